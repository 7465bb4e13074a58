// Our engine against the system LevelDB, in both directions, compared through
// dumps and point lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "gen.h"
#include "helpers.h"
#include "plain_reader.h"
#include "leveldb/iterator.h"
#include "leveldb/write_batch.h"
#include "dbcheck/sha1.h"

using namespace testutil;

namespace {

std::string hexKeyOf(const std::string& line) { return line.substr(0, line.find(' ')); }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Every probe answered the same way, and Seek to each probe lands on the first
// live key at or after it.
void expectSameLookups(leveldb::DB* db, const std::string& refDump, const std::vector<std::string>& probes) {
    std::vector<std::string> liveKeys;
    for (const auto& line : linesOf(refDump)) {
        std::string k;
        ASSERT_TRUE(tooling::fromHex(hexKeyOf(line), &k));
        liveKeys.push_back(k);
    }
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (const auto& probe : probes) {
        std::string key;
        ASSERT_TRUE(tooling::fromHex(hexKeyOf(probe), &key)) << probe;
        EXPECT_EQ(probeLine(db, key), probe);
        auto want = std::lower_bound(liveKeys.begin(), liveKeys.end(), key);
        it->Seek(key);
        if (want == liveKeys.end()) {
            EXPECT_FALSE(it->Valid()) << "seek past the end " << hexKeyOf(probe);
        } else {
            ASSERT_TRUE(it->Valid()) << "seek " << hexKeyOf(probe) << ": " << it->status().ToString();
            EXPECT_EQ(it->key().ToString(), *want) << "seek " << hexKeyOf(probe);
        }
    }
    EXPECT_TRUE(it->status().ok()) << it->status().ToString();
}

class ReferenceShape : public ::testing::TestWithParam<const char*> {};

}  // namespace

// Databases the system LevelDB wrote, read back through our engine exactly, first
// read-only (touching nothing), then with a normal open that recovers the log.
TEST_P(ReferenceShape, WeSeeWhatItWrote) {
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    RunResult ref = run({ldbref(), "build", GetParam(), dir});
    ASSERT_EQ(ref.exitCode, 0) << ref.err;
    std::string refDump;
    std::vector<std::string> probes;
    splitReference(ref.out, &refDump, &probes);
    const auto before = fileDigests(dir);
    {
        // The plain reader vouches for worlds the system LevelDB cannot read, so
        // it must agree with it wherever it can.
        std::string plain, error;
        ASSERT_TRUE(plainDump(dir, &plain, &error)) << error;
        EXPECT_EQ(plain, refDump) << "the plain reader disagrees with the system LevelDB";
    }
    {
        TestOptions o(true, true);
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        EXPECT_EQ(dumpOf(db.get()), refDump);
        expectSameLookups(db.get(), refDump, probes);
    }
    EXPECT_EQ(fileDigests(dir), before) << "a read-only open changed the database";
    for (int pass = 0; pass < 2; ++pass) {
        TestOptions o;
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        EXPECT_EQ(dumpOf(db.get()), refDump) << "pass " << pass;
        if (pass == 1) expectSameLookups(db.get(), refDump, probes);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReferenceShape,
                         ::testing::Values("levels", "overwrite", "unflushed", "snappy", "none", "bigvalues", "empty"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// We write plain-block tables (flushes, a full compaction, a tail left for the
// close to flush); the system LevelDB must read exactly that, filters included.
// It then writes and compacts on top, and we must read its result exactly; a
// last compaction of ours must again be readable by it.
TEST(Interop, BothWaysThroughTheSameFiles) {
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    std::set<std::string> touched;
    std::string ours;
    {
        TestOptions o(false);
        o.options.create_if_missing = true;
        o.options.write_buffer_size = 64 << 10;
        o.options.block_size = 4096;
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        gen::Rng rng(42);
        for (int round = 0; round < 3; ++round) {
            for (int b = 0; b < 60; ++b) {
                leveldb::WriteBatch batch;
                for (int i = 0; i < 40; ++i) {
                    uint64_t n = rng.below(3000);
                    std::string k = gen::key(n);
                    touched.insert(k);
                    if (rng.chance(15)) batch.Delete(k);
                    else batch.Put(k, gen::value(n, round, rng.below(700)));
                }
                leveldb::WriteOptions wo;
                wo.sync = (b % 20 == 0);
                ASSERT_TRUE(db->Write(wo, &batch).ok());
            }
            if (round == 1) {
                ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
            }
        }
        ASSERT_TRUE(db->Put(leveldb::WriteOptions(), std::string(), "empty key").ok());
        touched.insert(std::string());
        ASSERT_TRUE(db->Put(leveldb::WriteOptions(), "zero-length value", std::string()).ok());
        touched.insert("zero-length value");
        touched.insert("never-written");
        ours = dumpOf(db.get());
    }
    std::string keysIn;
    for (const auto& k : touched) keysIn += tooling::toHex(k.data(), k.size()) + "\n";
    std::vector<std::string> ourProbes;
    {
        TestOptions o(false, true);
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        EXPECT_EQ(dumpOf(db.get()), ours) << "our own reopen differs";
        for (const auto& k : touched) ourProbes.push_back(probeLine(db.get(), k));
    }

    RunResult theirs = run({ldbref(), "dump", dir}, keysIn);
    ASSERT_EQ(theirs.exitCode, 0) << theirs.err;
    std::string theirDump;
    std::vector<std::string> theirProbes;
    splitReference(theirs.out, &theirDump, &theirProbes);
    EXPECT_EQ(theirDump, ours);
    EXPECT_EQ(theirProbes, ourProbes);

    RunResult mutated = run({ldbref(), "mutate", dir, "7"});
    ASSERT_EQ(mutated.exitCode, 0) << mutated.err;
    std::string refDump;
    std::vector<std::string> probes;
    splitReference(mutated.out, &refDump, &probes);
    {
        TestOptions o(false);
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        EXPECT_EQ(dumpOf(db.get()), refDump);
        expectSameLookups(db.get(), refDump, probes);
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        EXPECT_EQ(dumpOf(db.get()), refDump) << "after our compaction";
    }
    RunResult last = run({ldbref(), "dump", dir});
    ASSERT_EQ(last.exitCode, 0) << last.err;
    std::string lastDump;
    splitReference(last.out, &lastDump, &probes);
    EXPECT_EQ(lastDump, refDump) << "the system LevelDB after our compaction";
}

namespace {

// Sorted changes from a map; a missing value is a deletion.
class MapSource : public leveldb::ChangeSource {
public:
    explicit MapSource(const std::map<std::string, std::optional<std::string>>& m) : it_(m.begin()), end_(m.end()) {}
    bool Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) override {
        if (it_ == end_) return false;
        *key = it_->first;
        *deletion = !it_->second;
        *value = it_->second ? leveldb::Slice(*it_->second) : leveldb::Slice();
        ++it_;
        return true;
    }

private:
    std::map<std::string, std::optional<std::string>>::const_iterator it_, end_;
};

}  // namespace

// Changes added as level-0 tables over a compacted base and an unflushed
// memtable, the way a trim commits: the system LevelDB and the plain reader must
// read the result exactly as we do, and no table of the base may be rewritten.
TEST(Interop, AddedTablesReadTheSameEverywhere) {
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    std::map<std::string, std::string> model;
    std::set<std::string> touched;
    std::string ours;
    {
        TestOptions o(false);
        o.options.create_if_missing = true;
        o.options.block_size = 4096;
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        gen::Rng rng(15);
        for (uint64_t n = 0; n < 3000; ++n) {
            const std::string k = gen::key(n), v = gen::value(n, 0, rng.below(500));
            ASSERT_TRUE(db->Put(leveldb::WriteOptions(), k, v).ok());
            model[k] = v;
            touched.insert(k);
        }
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        const auto base = fileDigests(dir);
        for (uint64_t n = 2900; n < 3100; ++n) {  // left in the memtable
            const std::string k = gen::key(n), v = gen::value(n, 1, 40);
            ASSERT_TRUE(db->Put(leveldb::WriteOptions(), k, v).ok());
            model[k] = v;
            touched.insert(k);
        }
        // Two tables: deletions of every third key, then puts that overwrite
        // every seventh and revive a few of the deleted ones.
        std::map<std::string, std::optional<std::string>> first, second;
        for (uint64_t n = 0; n < 3100; n += 3) first[gen::key(n)] = std::nullopt;
        for (uint64_t n = 0; n < 3200; n += 7) second[gen::key(n)] = gen::value(n, 2, 60);
        for (const auto& [k, v] : first) model.erase(k);
        for (const auto& [k, v] : second) model[k] = *v, touched.insert(k);
        MapSource a(first), b(second);
        ASSERT_TRUE(db->AddTables({&a, &b}).ok());
        const auto now = fileDigests(dir);
        for (const auto& [name, digest] : base) {
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".ldb") != 0) continue;
            auto it = now.find(name);
            ASSERT_NE(it, now.end()) << name << " was rewritten";
            EXPECT_EQ(it->second, digest) << name;
        }
        ours = dumpOf(db.get());
        std::string expected;
        for (const auto& [k, v] : model) expected += tooling::dumpLine(k.data(), k.size(), v.data(), v.size()) + "\n";
        EXPECT_EQ(ours, expected);
    }
    std::string plain, error;
    ASSERT_TRUE(plainDump(dir, &plain, &error)) << error;
    EXPECT_EQ(plain, ours) << "the plain reader";

    std::string keysIn;
    std::vector<std::string> ourProbes;
    {
        TestOptions o(false, true);
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        for (const auto& k : touched) {
            keysIn += tooling::toHex(k.data(), k.size()) + "\n";
            ourProbes.push_back(probeLine(db.get(), k));
        }
    }
    RunResult theirs = run({ldbref(), "dump", dir}, keysIn);
    ASSERT_EQ(theirs.exitCode, 0) << theirs.err;
    std::string theirDump;
    std::vector<std::string> theirProbes;
    splitReference(theirs.out, &theirDump, &theirProbes);
    EXPECT_EQ(theirDump, ours) << "the system LevelDB";
    EXPECT_EQ(theirProbes, ourProbes);
}

namespace {

// Deletions of "key%09u" for n in [0, count), generated as they are asked for.
class CountedDeletions : public leveldb::ChangeSource {
public:
    explicit CountedDeletions(uint32_t count) : count_(count) {}
    bool Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) override {
        if (n_ == count_) return false;
        char buf[16];
        std::snprintf(buf, sizeof buf, "key%09u", n_++);
        key_ = buf;
        *key = key_;
        *value = leveldb::Slice();
        *deletion = true;
        return true;
    }

private:
    uint32_t count_, n_ = 0;
    std::string key_;
};

size_t tableCount(const std::string& dir) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.path().extension() == ".ldb";
    return n;
}

}  // namespace

// A source too long for one table is cut into several of consecutive key
// ranges, added in one edit with one sequence number: every reader must see
// every deletion in all of them.
TEST(Interop, LongSourceIsCutIntoTablesThatReadTheSameEverywhere) {
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    std::string ours;
    size_t added = 0;
    {
        TestOptions o(false);
        o.options.create_if_missing = true;
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        // Live keys spread over the whole range; the odd ones survive.
        for (uint32_t n = 0; n < 1200000; n += 4999) {
            char k[16];
            std::snprintf(k, sizeof k, "key%09u", n);
            ASSERT_TRUE(db->Put(leveldb::WriteOptions(), k, "v").ok());
            std::snprintf(k, sizeof k, "key%09u~", n);
            ASSERT_TRUE(db->Put(leveldb::WriteOptions(), k, "kept").ok());
        }
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        const size_t before = tableCount(dir);
        CountedDeletions deletions(1200000);
        ASSERT_TRUE(db->AddTables({&deletions}).ok());
        added = tableCount(dir) - before;
        ours = dumpOf(db.get());
    }
    EXPECT_GE(added, 2u);
    EXPECT_EQ(std::count(ours.begin(), ours.end(), '\n'), 241) << "only the kept keys remain";
    std::string plain, error;
    ASSERT_TRUE(plainDump(dir, &plain, &error)) << error;
    EXPECT_EQ(plain, ours) << "the plain reader";
    RunResult theirs = run({ldbref(), "dump", dir}, "");
    ASSERT_EQ(theirs.exitCode, 0) << theirs.err;
    std::string theirDump;
    std::vector<std::string> theirProbes;
    splitReference(theirs.out, &theirDump, &theirProbes);
    EXPECT_EQ(theirDump, ours) << "the system LevelDB";
}

namespace {

class BlockCopyCompression : public ::testing::TestWithParam<const char*> {};

}  // namespace

// A full compaction copies the data blocks that pass through whole as they are
// stored and re-encodes the rest. Stripes of sorted keys alternate between
// untouched and sparsely changed, and one dense range is shadowed entirely by a
// newer level next to untouched blocks, so copied and re-encoded blocks sit side
// by side in the same tables. Snappy is what the system LevelDB can check; raw
// deflate, as in game worlds, is checked by the plain reader.
TEST_P(BlockCopyCompression, CopiedBlocksReadTheSameEverywhere) {
    const bool snappy = std::string(GetParam()) == "snappy";
    leveldb::SnappyCompressor snappyCompressor;
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    TestOptions o(!snappy);
    if (snappy) o.options.compressors[0] = &snappyCompressor;
    o.options.create_if_missing = true;
    o.options.block_size = 4096;
    std::map<std::string, std::string> model;
    std::vector<std::string> sorted;
    {
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        gen::Rng rng(7);
        for (uint64_t n = 0; n < 6000; ++n) {
            const std::string k = gen::key(n), v = gen::value(n, 0, 100 + rng.below(400));
            ASSERT_TRUE(db->Put(leveldb::WriteOptions(), k, v).ok());
            model[k] = v;
        }
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
    }
    for (const auto& kv : model) sorted.push_back(kv.first);
    {
        auto db = openDb(dir, o.options);  // changes flushed at close: a newer level-0 table
        ASSERT_TRUE(db);
        for (size_t i = 0; i < sorted.size(); ++i) {
            const bool shadowed = i >= 2000 && i < 2400;
            const bool sparse = (i / 150) % 2 == 0 && i % 25 == 0;
            if (shadowed || sparse) {
                const std::string v = gen::value(i, 1, 50);
                if (i % 50 == 0) {
                    ASSERT_TRUE(db->Delete(leveldb::WriteOptions(), sorted[i]).ok());
                    model.erase(sorted[i]);
                } else {
                    ASSERT_TRUE(db->Put(leveldb::WriteOptions(), sorted[i], v).ok());
                    model[sorted[i]] = v;
                }
            }
        }
    }
    std::string expected;
    for (const auto& [k, v] : model) expected += tooling::dumpLine(k.data(), k.size(), v.data(), v.size()) + "\n";
    uint64_t copiedBlocks = 0;
    {
        auto db = openDb(dir, o.options);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        std::string copied;
        ASSERT_TRUE(db->GetProperty("leveldb.copied-blocks", &copied));
        copiedBlocks = std::stoull(copied);
        EXPECT_GT(copiedBlocks, 100u) << "untouched blocks were re-encoded";
        std::string stats;
        ASSERT_TRUE(db->GetProperty("leveldb.num-files-at-level0", &stats));
        EXPECT_EQ(stats, "0");
        EXPECT_EQ(dumpOf(db.get()), expected);
    }
    // Changed stripes and the shadowed range were re-encoded: the output holds
    // more data blocks than were copied, all in the database's compression.
    RunResult tool = run({dbTool(), "stats", dir});
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    const std::string id = snappy ? "compression id 1: " : "compression id 4: ";
    const size_t at = tool.out.find(id);
    ASSERT_NE(at, std::string::npos) << tool.out;
    EXPECT_GT(std::stoull(tool.out.substr(at + id.size())), copiedBlocks) << tool.out;

    std::string plain, error;
    ASSERT_TRUE(plainDump(dir, &plain, &error)) << error;
    EXPECT_EQ(plain, expected) << "the plain reader";
    if (snappy) {
        RunResult theirs = run({ldbref(), "dump", dir});
        ASSERT_EQ(theirs.exitCode, 0) << theirs.err;
        std::string theirDump;
        std::vector<std::string> probes;
        splitReference(theirs.out, &theirDump, &probes);
        EXPECT_EQ(theirDump, expected) << "the system LevelDB";
    }
}

INSTANTIATE_TEST_SUITE_P(Compressions, BlockCopyCompression, ::testing::Values("snappy", "rawdeflate"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
