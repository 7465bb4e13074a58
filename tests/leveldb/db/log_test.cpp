// Log writer and reader: fragmentation across 32 KiB blocks, trailer padding,
// and the damage rules (torn tails are silent, corruption is reported and skipped).
#include <gtest/gtest.h>

#include <dirent.h>

#include <memory>

#include "util/coding.h"
#include "util/crc32c.h"
#include "db/log_reader.h"
#include "db/log_writer.h"
#include "mem_files.h"

using namespace leveldb;
using namespace leveldb::log;
using fmttest::hex;
using fmttest::StringSink;
using fmttest::StringSource;

namespace {

// The tests look at whether and how often the reader complained. One instance passed to several
// reads keeps adding up, so a later zero check covers all of them.
struct Collect : Reader::Reporter {
    size_t dropped = 0;
    int reports = 0;
    void Corruption(size_t bytes, const Status&) override {
        dropped += bytes;
        ++reports;
    }
};

// Byte i is seed + 7i cut to eight bits, so seed 1 gives 1, 8, 15 and so on. Equal arguments give
// equal records, which lets a test rebuild the expected value instead of storing it.
std::string bigRecord(size_t n, char seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i * 7);
    return s;
}

// Each record is copied out at once, because the slice may point into the reader's buffer or
// scratch, which the next ReadRecord overwrites.
std::vector<std::string> readAll(const std::string& bytes, Collect* report) {
    StringSource src(bytes);
    Reader reader(&src, report);
    std::vector<std::string> out;
    Slice rec;
    std::string scratch;
    while (reader.ReadRecord(&rec, &scratch)) out.push_back(rec.ToString());
    return out;
}

// The writer starts at offset 0 of an empty sink, so positions in the result are file offsets.
// EXPECT is used since ASSERT needs a function returning void.
std::string writeAll(const std::vector<std::string>& records) {
    StringSink sink;
    Writer w(&sink);
    for (const auto& r : records) EXPECT_TRUE(w.AddRecord(r).ok());
    return sink.contents;
}

}  // namespace

TEST(Log, KnownRecordBytes) {
    const std::string payload = fmttest::unhex("64000000000000000100000001016b0176");
    // The header is 7 bytes: a four-byte checksum, the length low byte first (1100 is 17, the
    // payload size) and the type.
    EXPECT_EQ(hex(writeAll({payload})), "23e71977" "1100" "01" "64000000000000000100000001016b0176");
}

TEST(Log, RoundTripAcrossBlocks) {
    const std::vector<std::string> records = {
        "",
        bigRecord(kBlockSize - 3 * kHeaderSize, 1),  // leaves exactly 7 bytes in block 0
        bigRecord(100000, 2),                        // so this one opens with an empty FIRST
        "small",
        bigRecord(3 * kBlockSize, 4),
        "tail",
    };
    const std::string bytes = writeAll(records);
    // The empty record takes 7 bytes and the next 7 + 32747, ending at 32761. The 7 bytes left
    // just hold a header, so the third record starts there with length 0 and its payload begins in
    // block 1.
    const size_t first = kBlockSize - kHeaderSize;
    EXPECT_EQ(bytes[first + 4], 0);
    EXPECT_EQ(bytes[first + 5], 0);
    EXPECT_EQ(bytes[first + 6], kFirstType);
    Collect report;
    EXPECT_TRUE(readAll(bytes, &report) == records);
    EXPECT_EQ(report.reports, 0);

    // Fewer than 7 bytes left: zero padding, and the next record starts a block.
    const std::vector<std::string> padded = {bigRecord(kBlockSize - kHeaderSize - 3, 3), "next"};
    // 7 + 32758 bytes end at 32765, leaving 3, too few for a header.
    const std::string pbytes = writeAll(padded);
    EXPECT_EQ(pbytes.substr(kBlockSize - 3, 3), std::string(3, '\0'));
    EXPECT_EQ(pbytes[kBlockSize + 6], kFullType);
    EXPECT_TRUE(readAll(pbytes, &report) == padded);

    // Appending to an existing file keeps the block grid.
    StringSink sink;
    sink.contents = bytes;
    // The existing length tells the writer how far into the current block it starts. Without it,
    // fragments would be cut as if the file ended on a block boundary, and the reader would lose
    // its place.
    Writer w(&sink, bytes.size());
    ASSERT_TRUE(w.AddRecord(bigRecord(50000, 5)).ok());
    auto more = records;
    more.push_back(bigRecord(50000, 5));
    EXPECT_TRUE(readAll(sink.contents, &report) == more);
    EXPECT_EQ(report.reports, 0);
}

TEST(Log, DamageHandling) {
    const std::string a = bigRecord(1000, 1), b = bigRecord(70000, 2), c = bigRecord(500, 3);
    // Record a fills bytes 0 to 1006. The 70000 bytes of b split into 31754 in block 0, 32761 in
    // block 1 and 5485 in block 2, where c follows.
    const std::string good = writeAll({a, b, c});
    const size_t b_start = kHeaderSize + a.size();
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        std::vector<std::string> expect;
        bool reported;
    };
    // A bad checksum or length makes the reader give up the rest of that block, since the length
    // can't be relied on to find the next header. Damage in a therefore also costs b its FIRST
    // fragment, and its remaining pieces are skipped, leaving c.
    const std::vector<Case> cases = {
        {"torn tail: cut inside the last record", [&](std::string& s) { s.resize(s.size() - 10); }, {a, b}, false},
        {"torn tail: cut inside a header", [&](std::string& s) { s.resize(s.size() - c.size() - 3); }, {a, b}, false},
        {"torn chain: cut inside the MIDDLE of b", [&](std::string& s) { s.resize(kBlockSize + 100); }, {a}, false},
        {"checksum mismatch in a", [&](std::string& s) { s[kHeaderSize + 5] ^= 1; }, {c}, true},
        {"checksum mismatch in b's MIDDLE", [&](std::string& s) { s[kBlockSize + 20] ^= 1; }, {a, c}, true},
        {"unknown type", [&](std::string& s) {
             s[6] = 9;
             // The checksum covers the type byte and payload, so it is recomputed to match the new
             // type. The record is then rejected for its type alone, and b, in the same block,
             // survives.
             const uint32_t crc = crc32c::Value(s.data() + 6, 1 + a.size());
             EncodeFixed32(&s[0], crc32c::Mask(crc));
         }, {b, c}, true},
        {"length past a full block", [&](std::string& s) {
             // Both bytes at 0xff give a length of 65535, while a block has room for at most 32761
             // payload bytes.
             s[b_start + 4] = static_cast<char>(0xff);
             s[b_start + 5] = static_cast<char>(0xff);
         }, {a, c}, true},
        {"zeroed first block", [&](std::string& s) { std::fill(s.begin(), s.begin() + kBlockSize, '\0'); }, {c}, true},
    };
    for (const Case& tc : cases) {
        std::string bad = good;
        tc.damage(bad);
        Collect report;
        // Compare sizes first: whole records make unreadable failure messages.
        const auto got = readAll(bad, &report);
        std::vector<size_t> got_sizes, expect_sizes;
        for (const auto& r : got) got_sizes.push_back(r.size());
        for (const auto& r : tc.expect) expect_sizes.push_back(r.size());
        EXPECT_EQ(got_sizes, expect_sizes) << tc.name;
        EXPECT_TRUE(got == tc.expect) << tc.name;
        // Only the presence of a report is compared, as one damaged spot may lead to several.
        EXPECT_EQ(report.reports > 0, tc.reported) << tc.name;
    }
}

TEST(Log, ByteFlipsNeverYieldWrongRecords) {
    const std::vector<std::string> records = {bigRecord(300, 1), bigRecord(40000, 2), bigRecord(20, 3)};
    const std::string good = writeAll(records);
    for (size_t i = 0; i < good.size(); i += 13) {
        std::string bad = good;
        // One flipped bit may make records disappear, but must never alter one or join pieces of
        // two. The 40000-byte record spans two blocks, so fragment headers are hit too.
        bad[i] ^= 0x20;
        Collect report;
        for (const auto& r : readAll(bad, &report)) {
            EXPECT_TRUE(r == records[0] || r == records[1] || r == records[2]) << i;
        }
    }
    // Cuts start at 0, the empty log. Nothing is asserted about the records; the reads just have
    // to finish.
    for (size_t cut = 0; cut < good.size(); cut += 101) {
        Collect report;
        readAll(good.substr(0, cut), &report);
    }
}

TEST(Log, RealWorldLogsAndManifestsRewriteByteForByte) {
    // The game's logs and manifests, read and written again record by record,
    // come back identical: same fragmentation, same padding, same checksums.
    size_t files = 0;
    DIR* worlds = opendir(TESSELLON_WORLDS_DIR);
    if (worlds == nullptr) GTEST_SKIP() << "sample worlds not found";
    while (dirent* w = readdir(worlds)) {
        const std::string db = std::string(TESSELLON_WORLDS_DIR) + "/" + w->d_name + "/db";
        DIR* d = opendir(db.c_str());
        if (d == nullptr) continue;
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            // The size test comes first because size() - 4 would wrap around for shorter names and
            // make compare throw.
            const bool is_log = name.size() > 4 && name.compare(name.size() - 4, 4, ".log") == 0;
            // rfind with position 0 matches only at the start of the name. Manifests are included
            // because they use the same record format.
            if (!is_log && name.rfind("MANIFEST-", 0) != 0) continue;
            std::string original, error;
            ASSERT_TRUE(platform::readWholeFile(db + "/" + name, &original, &error)) << error;
            Collect report;
            StringSink sink;
            Writer writer(&sink);
            for (const auto& r : readAll(original, &report)) ASSERT_TRUE(writer.AddRecord(r).ok());
            EXPECT_EQ(report.reports, 0) << db << "/" << name;
            EXPECT_TRUE(sink.contents == original) << db << "/" << name;
            ++files;
        }
        closedir(d);
    }
    closedir(worlds);
    // Without this, a directory holding no logs or manifests would pass with nothing compared.
    EXPECT_GT(files, 0u);
}
