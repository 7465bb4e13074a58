// Codecs and the block cache: both inflate paths agree, damaged or oversized
// streams are refused within bounds, and cached blocks stay valid while held.
#include <gtest/gtest.h>

#include <random>

#include "util/compression.h"
#include "table/format.h"
#include "leveldb/cache.h"
#include "leveldb/compressor.h"

using namespace leveldb;

namespace {

// Runs of 100 equal bytes with a random byte at each multiple of 53: compressible, but not
// trivial. The fixed seed gives the same text on each call.
std::string sample(size_t n) {
    std::mt19937 rng(5);
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i % 53 == 0 ? rng() : (i / 100) & 0xff);
    return s;
}

}  // namespace

TEST(Codec, DeflateRoundTripsThroughBothInflaters) {
    // Sizes 0 and 1 test the smallest streams; the largest, 600000, stays well below the 1 << 24
    // output limit.
    for (size_t n : {size_t{0}, size_t{1}, size_t{5000}, size_t{600000}}) {
        const std::string in = sample(n);
        // The flag chooses between a zlib stream, with header and Adler-32, and bare deflate;
        // packing and unpacking must use the same value.
        for (bool wrapper : {false, true}) {
            std::string packed, a, b;
            compression::Deflate(in.data(), in.size(), 6, wrapper, &packed);
            ASSERT_TRUE(compression::Inflate(packed.data(), packed.size(), wrapper, 1 << 24, &a));
            ASSERT_TRUE(compression::InflateWithZlib(packed.data(), packed.size(), wrapper, 1 << 24, &b));
            EXPECT_TRUE(a == in && b == in) << n << " " << wrapper;
        }
    }
    ZlibCompressorRaw raw(6);
    ZlibCompressor zlib(6);
    const std::string in = sample(100000);
    for (const Compressor* c : {static_cast<const Compressor*>(&raw), static_cast<const Compressor*>(&zlib)}) {
        // The old content shows that decompress replaces the output: if it appended, "stale" would
        // remain in front.
        std::string packed, out = "stale";
        c->compress(in.data(), in.size(), packed);
        ASSERT_TRUE(c->decompress(packed.data(), packed.size(), out));
        EXPECT_TRUE(out == in);
        EXPECT_TRUE(DecompressBlock(nullptr, static_cast<unsigned char>(c->uniqueCompressionID), packed.data(),
                                    packed.size(), &out)
                        .ok());
        EXPECT_TRUE(out == in);
    }
}

TEST(Codec, DamagedAndOversizedStreamsAreRefused) {
    const std::string in = sample(300000);
    std::string raw, wrapped;
    compression::Deflate(in.data(), in.size(), 6, false, &raw);
    compression::Deflate(in.data(), in.size(), 6, true, &wrapped);
    std::string bad_adler = wrapped;
    // The last byte belongs to the Adler-32, so the data still inflates correctly and only the
    // checksum gives the damage away.
    bad_adler.back() ^= 1;
    // The cut zlib stream loses two of its four Adler-32 bytes, not data. The last case is a good
    // stream of 300000 bytes held to a limit of 100000.
    const struct {
        const char* name;
        std::string bytes;
        bool wrapper;
        size_t max_output;
    } cases[] = {
        {"truncated raw", raw.substr(0, raw.size() / 2), false, 1 << 24},
        {"truncated zlib", wrapped.substr(0, wrapped.size() - 2), true, 1 << 24},
        {"bad adler-32", bad_adler, true, 1 << 24},
        {"zlib header on raw stream", raw, true, 1 << 24},
        {"garbage", std::string(100, '\xff'), false, 1 << 24},
        {"output over the bound", raw, false, 100000},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_FALSE(compression::Inflate(c.bytes.data(), c.bytes.size(), c.wrapper, c.max_output, &out)) << c.name;
        EXPECT_FALSE(compression::InflateWithZlib(c.bytes.data(), c.bytes.size(), c.wrapper, c.max_output, &out))
            << c.name;
    }
    // A tiny stream that inflates hugely stops at the bound instead of eating memory.
    const std::string zeros(64 << 20, '\0');
    std::string bomb, out;
    compression::Deflate(zeros.data(), zeros.size(), 9, false, &bomb);
    // Deflate reaches about 1032 to 1 at best, so 64 MiB of zeros shrink to roughly 65 KB.
    EXPECT_LT(bomb.size(), 200000u);
    EXPECT_TRUE(DecompressBlock(nullptr, kZlibRawCompression, bomb.data(), bomb.size(), &out, 1 << 20).IsCorruption());
    // The stream is intact; the call must fail because no codec has id 5.
    EXPECT_TRUE(DecompressBlock(nullptr, 5, bomb.data(), bomb.size(), &out).IsCorruption());
}

TEST(Codec, AllocatorLendsBuffersBack) {
    DecompressAllocator alloc;
    std::string a = alloc.get();
    // Long enough to need a heap buffer. Very short strings live inside the object itself, so
    // their address would not survive the moves.
    a.assign(1000, 'x');
    const char* data = a.data();
    alloc.release(std::move(a));
    std::string b = alloc.get();
    EXPECT_EQ(b.data(), data);  // the same buffer came back
    alloc.prune();
    EXPECT_TRUE(alloc.get().empty());
}

TEST(Cache, EvictsByChargeButKeepsHeldEntries) {
    std::unique_ptr<Cache> cache(NewLRUCache(100));
    // Static because the deleter captures nothing, as a plain function pointer requires. It is
    // reset below since its value would outlast a repeated run of the test.
    static int deleted;
    deleted = 0;
    auto del = [](const Slice&, void* v) {
        ++deleted;
        delete static_cast<int*>(v);
    };
    Cache::Handle* held = cache->Insert("a", new int(1), 60, del);
    // Insert returns a handle that the caller must release; doing so at once leaves the cache as
    // the only holder.
    cache->Release(cache->Insert("b", new int(2), 30, del));
    // The charges 60 + 30 fit into 100, but another 30 makes 120, so the oldest entry goes.
    cache->Release(cache->Insert("c", new int(3), 30, del));  // over capacity: "a" leaves the cache
    EXPECT_EQ(cache->Lookup("a"), nullptr);
    EXPECT_EQ(*static_cast<int*>(cache->Value(held)), 1);  // but stays valid while held
    EXPECT_EQ(deleted, 0);
    // The cache has already let go of "a", so giving back the last handle is what runs the
    // deleter.
    cache->Release(held);
    EXPECT_EQ(deleted, 1);
    Cache::Handle* b = cache->Lookup("b");
    ASSERT_NE(b, nullptr);
    // Erase only removes the entry from the cache. The value lives until the handle is released,
    // which brings the count to 2.
    cache->Erase("b");
    EXPECT_EQ(*static_cast<int*>(cache->Value(b)), 2);
    cache->Release(b);
    EXPECT_EQ(deleted, 2);
    // Only "c" is left, with its charge of 30.
    EXPECT_EQ(cache->TotalCharge(), 30u);
    EXPECT_NE(cache->NewId(), cache->NewId());
}
