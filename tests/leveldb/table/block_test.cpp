// Block builder and reader: seeks land on the first key >= target at and between
// restart points, and damaged blocks give Corruption without reading out of bounds.
#include <gtest/gtest.h>

#include <memory>

#include "table/block.h"
#include "table/block_builder.h"
#include "util/coding.h"

using namespace leveldb;

namespace {

// Zero padding makes byte order agree with number order: key00009 sorts before key00010, while
// unpadded "key9" would sort after "key10".
std::string keyOf(int i) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "key%05d", i);
    return buf;
}

// Uses even numbers only, which leaves the odd ones free as seek targets between stored keys. With
// n = 3 the keys are key00000, key00002 and key00004.
std::string buildBlock(int n, int interval) {
    BlockBuilder b(interval);
    for (int i = 0; i < n; ++i) b.Add(keyOf(i * 2), "v" + std::to_string(i));
    return b.Release();
}

}  // namespace

TEST(Block, EmptyBlockLayout) {
    BlockBuilder b(16);
    // Even without entries there is one restart point: offset 0, then the count 1, both as
    // little-endian 32-bit numbers.
    EXPECT_EQ(b.Release(), std::string("\x00\x00\x00\x00\x01\x00\x00\x00", 8));
    // A restart count of zero with nothing before it must read as an empty block, not as damage.
    Block zero_restarts(std::string("\x00\x00\x00\x00", 4));
    std::unique_ptr<Iterator> it(zero_restarts.NewIterator(&BytewiseCompare));
    it->SeekToFirst();
    EXPECT_FALSE(it->Valid());
    EXPECT_TRUE(it->status().ok());
}

TEST(Block, SeekTable) {
    // Interval 1 makes each key a restart point; the sizes 15, 16 and 17 lie around the boundary
    // of interval 16.
    for (int interval : {1, 2, 16}) {
        for (int n : {1, 15, 16, 17, 100}) {
            Block block(buildBlock(n, interval));
            ASSERT_TRUE(block.ok());
            std::unique_ptr<Iterator> it(block.NewIterator(&BytewiseCompare));
            int count = 0;
            for (it->SeekToFirst(); it->Valid(); it->Next()) {
                EXPECT_EQ(it->key().ToString(), keyOf(count * 2));
                EXPECT_EQ(it->value().ToString(), "v" + std::to_string(count));
                ++count;
            }
            EXPECT_EQ(count, n);
            // Targets before, on and between every key, and past the end.
            for (int t = -1; t <= 2 * n; ++t) {
                const std::string target = t < 0 ? std::string() : keyOf(t);
                it->Seek(target);
                // Entry i holds number 2i, so the answer is t / 2 rounded up: t = 3 and t = 4 both
                // give entry 2, key00004. For t = 2n - 1 and t = 2n it gives n, past the end.
                const int expect = t < 0 ? 0 : (t + 1) / 2;
                if (expect >= n) {
                    EXPECT_FALSE(it->Valid()) << interval << " " << n << " " << t;
                } else {
                    ASSERT_TRUE(it->Valid()) << interval << " " << n << " " << t;
                    EXPECT_EQ(it->key().ToString(), keyOf(expect * 2));
                }
                EXPECT_TRUE(it->status().ok());
            }
        }
    }
}

TEST(Block, RestartIntervalSixteen) {
    const std::string b = buildBlock(33, 16);
    // The restart count is the last four bytes; here entries 0, 16 and 32 start a new run.
    EXPECT_EQ(DecodeFixed32(b.data() + b.size() - 4), 3u);  // ceil(33 / 16)
}

TEST(Block, DamageGivesStatusNotCrash) {
    const std::string good = buildBlock(40, 4);
    // The step limit ends the scan even if damaged lengths make the iterator go round in circles.
    auto walk = [](const std::string& bytes) {
        Block block{std::string(bytes)};
        std::unique_ptr<Iterator> it(block.NewIterator(&BytewiseCompare));
        int steps = 0;
        for (it->SeekToFirst(); it->Valid() && steps < 1000; it->Next()) ++steps;
        it->Seek("key00031");
        if (it->Valid()) (void)it->key();
        return it->status();
    };
    EXPECT_TRUE(walk(good).ok());
    // The status is ignored for cuts and flips, because some of them may still leave a readable
    // block; the walk only has to return.
    for (size_t cut = 0; cut < good.size(); ++cut) walk(good.substr(0, cut));
    for (size_t i = 0; i < good.size(); ++i) {
        for (unsigned char x : {0x01, 0x80, 0xff}) {
            std::string bad = good;
            bad[i] = static_cast<char>(bad[i] ^ x);
            walk(bad);
        }
    }
    // Specific faults must be reported, not ignored.
    std::string huge_restarts = good;
    // Four bytes per restart times 0x40000000 is 2^32, which wraps to 0 in 32-bit arithmetic, so a
    // size check done that way would let this count through.
    EncodeFixed32(&huge_restarts[huge_restarts.size() - 4], 0x40000000u);
    EXPECT_TRUE(walk(huge_restarts).IsCorruption());
    std::string bad_restart = good;
    EncodeFixed32(&bad_restart[bad_restart.size() - 8], 0x7fffffffu);  // last restart offset
    EXPECT_TRUE(walk(bad_restart).IsCorruption());
    std::string long_value = good;
    // An entry starts with shared length, unshared length and value length. In a varint 0xff also
    // means another byte follows, so the key's 'k' (0x6b) is drawn in: 127 + 107 * 128 = 13823,
    // far more than the block holds.
    long_value[2] = static_cast<char>(0xff);  // first value length now runs past the block
    EXPECT_TRUE(walk(long_value).IsCorruption());
    // Two bytes cannot even hold the four-byte restart count.
    EXPECT_TRUE(walk(std::string("\x01\x00", 2)).IsCorruption());
}
