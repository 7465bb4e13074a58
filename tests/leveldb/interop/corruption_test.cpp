// Damaged files: bytes flipped and files cut short in a table, a log and a
// manifest. Whatever the damage, opening and reading end in a status, never in a
// crash, a hang or a read out of bounds (the sanitizer build checks the latter).
// Where checksums make it possible, damage is also never passed off as data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "helpers.h"
#include "dbcheck/layout.h"
#include "leveldb/salvage.h"
#include "ops.h"

#include <set>

using namespace testutil;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSeed = 99;
constexpr uint64_t kTableBatches = 120, kLogBatches = 30;

struct Fixture {
    TempDir tmp;
    std::string dir;
    std::string table, log, manifest;  // file names inside dir
    std::string content;               // the intact dump
    std::vector<std::string> logPrefixDumps;  // content with the first j log batches, j = 0..kLogBatches
};

std::string largestLog(const std::string& dir) {
    const std::string suffix = ".log";
    std::string best;
    uintmax_t bestSize = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            e.file_size() >= bestSize) {
            best = name;
            bestSize = e.file_size();
        }
    }
    return best;
}

Fixture& fixture() {
    static Fixture* f = [] {
        auto* fx = new Fixture;
        fx->dir = fx->tmp.sub("db");
        RunResult w = run({selfExe(), "--fixture-writer", fx->dir, std::to_string(kSeed),
                           std::to_string(kTableBatches), std::to_string(kLogBatches)});
        EXPECT_EQ(w.exitCode, 0) << w.err;
        ops::State s;
        for (uint64_t i = 0; i < kTableBatches; ++i) ops::apply(&s, ops::batch(kSeed, i, 400));
        for (uint64_t j = 0; j <= kLogBatches; ++j) {
            fx->logPrefixDumps.push_back(ops::dump(s));
            if (j < kLogBatches) ops::apply(&s, ops::batch(kSeed, kTableBatches + j, 400));
        }
        fx->content = fx->logPrefixDumps.back();
        tooling::ManifestState state;  // only a live table's damage matters
        std::string error;
        EXPECT_TRUE(tooling::readManifest(fx->dir, &state, &error)) << error;
        uint64_t biggest = 0;
        for (const auto& t : state.tables) {
            if (t.size < biggest) continue;
            biggest = t.size;
            fx->table = fs::path(tooling::tablePath(fx->dir, t.number)).filename().string();
        }
        fx->log = largestLog(fx->dir);
        std::string current;
        std::ifstream(fx->dir + "/CURRENT") >> current;
        fx->manifest = current;
        return fx;
    }();
    return *f;
}

enum class Damage { Flip, Truncate };

struct Outcome {
    bool opened = false;
    bool readOk = false;
    std::string dump;
};

// Applies one damage to a fresh copy and reads it every way a caller might.
Outcome tryDamaged(const std::string& file, Damage damage, uint64_t at, bool readOnly) {
    Fixture& f = fixture();
    TempDir tmp;
    const std::string dir = tmp.sub("db");
    copyTree(f.dir, dir);
    const std::string path = dir + "/" + file;
    if (damage == Damage::Flip) {
        std::fstream io(path, std::ios::in | std::ios::out | std::ios::binary);
        io.seekg(std::streamoff(at));
        char c = 0;
        io.get(c);
        io.seekp(std::streamoff(at));
        static const char masks[] = {char(0x01), char(0x80), char(0xff), char(0x24)};
        io.put(char(c ^ masks[at % 4]));
    } else {
        fs::resize_file(path, at);
    }
    Outcome out;
    TestOptions o(true, readOnly);
    o.options.paranoid_checks = (at % 3 == 0);
    leveldb::Status s;
    auto db = openDb(dir, o.options, &s);
    if (!db) {
        EXPECT_FALSE(s.ok());
        return out;
    }
    out.opened = true;
    leveldb::Status checked, unchecked;
    out.dump = dumpOf(db.get(), true, &checked);
    dumpOf(db.get(), false, &unchecked);
    out.readOk = checked.ok();
    // Point reads through index, filter and data blocks, with and without checks.
    for (uint64_t k = 0; k < 1500; k += 37) {
        std::string v;
        for (bool verify : {false, true}) {
            leveldb::ReadOptions ro;
            ro.verify_checksums = verify;
            db->Get(ro, gen::key(k), &v);
        }
    }
    return out;
}

uint64_t sizeOf(const std::string& file) { return fs::file_size(fixture().dir + "/" + file); }

// `count` offsets spread over [0, size), plus every offset of the last `tail` bytes.
std::vector<uint64_t> offsets(uint64_t size, int count, uint64_t tail) {
    std::vector<uint64_t> at;
    for (int i = 0; i < count; ++i) at.push_back(size * uint64_t(i) / uint64_t(count) + uint64_t(i % 7));
    for (uint64_t t = 1; t <= tail && t <= size; ++t) at.push_back(size - t);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    while (!at.empty() && at.back() >= size) at.pop_back();
    return at;
}

}  // namespace

TEST(Corruption, FixtureHasEveryKindOfFile) {
    Fixture& f = fixture();
    ASSERT_FALSE(f.table.empty());
    ASSERT_FALSE(f.log.empty());
    ASSERT_FALSE(f.manifest.empty());
    ASSERT_GT(sizeOf(f.log), 0u) << "the fixture's log holds nothing";
    EXPECT_EQ(dumpDir(f.dir), f.content);
}

// Block checksums cover every table byte that carries data, so with checks on,
// a damaged table either fails somewhere or still reads exactly the same.
TEST(Corruption, DamagedTableFailsOrReadsTheSame) {
    Fixture& f = fixture();
    const uint64_t size = sizeOf(f.table);
    std::string contents, error;
    std::vector<tooling::BlockInfo> blocks;
    ASSERT_TRUE(tooling::readFile(f.dir + "/" + f.table, &contents, &error)) << error;
    ASSERT_TRUE(tooling::walkTable(contents, &blocks, &error)) << error;
    std::vector<uint64_t> at = offsets(size, 70, 48);
    for (const auto& b : blocks) {  // both trailer bytes and the first byte of each kind of block
        if (b.kind == tooling::BlockKind::Data && b.offset > 0) continue;
        at.push_back(b.offset);
        at.push_back(b.offset + b.size);
        at.push_back(b.offset + b.size + 2);
    }
    for (uint64_t a : at) {
        SCOPED_TRACE("flip at " + std::to_string(a) + " of " + f.table);
        Outcome o = tryDamaged(f.table, Damage::Flip, a, a % 2 == 0);
        if (o.opened && o.readOk) {
            EXPECT_EQ(o.dump, f.content) << "damage read as data";
        }
    }
    for (uint64_t a : offsets(size, 24, 3)) {
        SCOPED_TRACE("truncate to " + std::to_string(a) + " of " + f.table);
        Outcome o = tryDamaged(f.table, Damage::Truncate, a, a % 2 == 1);
        EXPECT_FALSE(o.opened && o.readOk) << "a cut-off table read without error";
    }
}

// A log cut short loses only whole batches from its end: what is read is the
// table content plus a prefix of the logged batches.
TEST(Corruption, TruncatedLogKeepsWholeBatchesOnly) {
    Fixture& f = fixture();
    for (uint64_t a : offsets(sizeOf(f.log), 30, 9)) {
        SCOPED_TRACE("truncate to " + std::to_string(a) + " of " + f.log);
        Outcome o = tryDamaged(f.log, Damage::Truncate, a, a % 2 == 0);
        ASSERT_TRUE(o.opened) << "a torn log tail must not stop the open";
        ASSERT_TRUE(o.readOk);
        EXPECT_NE(std::find(f.logPrefixDumps.begin(), f.logPrefixDumps.end(), o.dump), f.logPrefixDumps.end())
            << "not the table content plus whole log batches";
    }
}

TEST(Corruption, DamagedLogGivesAStatus) {
    Fixture& f = fixture();
    for (uint64_t a : offsets(sizeOf(f.log), 50, 8)) {
        SCOPED_TRACE("flip at " + std::to_string(a) + " of " + f.log);
        tryDamaged(f.log, Damage::Flip, a, a % 2 == 1);
    }
}

TEST(Corruption, DamagedManifestGivesAStatus) {
    Fixture& f = fixture();
    const uint64_t size = sizeOf(f.manifest);
    for (uint64_t a : offsets(size, 60, 16)) {
        SCOPED_TRACE("flip at " + std::to_string(a) + " of " + f.manifest);
        tryDamaged(f.manifest, Damage::Flip, a, a % 2 == 0);
    }
    for (uint64_t a : offsets(size, 30, 4)) {
        SCOPED_TRACE("truncate to " + std::to_string(a) + " of " + f.manifest);
        tryDamaged(f.manifest, Damage::Truncate, a, a % 2 == 0);
    }
    // CURRENT naming nothing, or something that is not a manifest.
    for (const char* current : {"", "MANIFEST-999999\n", "MANIFEST-000001", "../../etc/passwd\n"}) {
        TempDir tmp;
        const std::string dir = tmp.sub("db");
        copyTree(f.dir, dir);
        std::ofstream(dir + "/CURRENT", std::ios::binary | std::ios::trunc) << current;
        TestOptions o(true, true);
        leveldb::Status s;
        EXPECT_FALSE(openDb(dir, o.options, &s)) << "CURRENT = " << current;
        EXPECT_FALSE(s.ok());
    }
}

namespace {

// Every (key, value) the fixture's batches ever wrote, as dump lines.
std::set<std::string> everyVersionWritten() {
    std::set<std::string> lines;
    for (uint64_t i = 0; i < kTableBatches + kLogBatches; ++i)
        for (const auto& e : ops::batch(kSeed, i, 400))
            if (!e.erase) lines.insert(tooling::dumpLine(e.key.data(), e.key.size(), e.value.data(), e.value.size()));
    return lines;
}

}  // namespace

// The same damage through the rescue: it never fails or crashes on damage, never
// writes a record that was not written, and when it says nothing was lost, the
// rescued database holds exactly what the intact one does.
TEST(Corruption, SalvageKeepsOnlyWhatWasWritten) {
    Fixture& f = fixture();
    const std::set<std::string> written = everyVersionWritten();
    for (const std::string& file : {f.table, f.log, f.manifest}) {
        const uint64_t size = sizeOf(file);
        std::vector<std::pair<Damage, uint64_t>> cases;
        for (uint64_t a : offsets(size, 24, 6)) cases.emplace_back(Damage::Flip, a);
        for (uint64_t a : offsets(size, 8, 2)) cases.emplace_back(Damage::Truncate, a);
        for (const auto& c : cases) {
            SCOPED_TRACE((c.first == Damage::Flip ? "flip at " : "truncate to ") + std::to_string(c.second) + " of " +
                         file);
            TempDir tmp;
            const std::string dir = tmp.sub("db"), out = tmp.sub("out");
            copyTree(f.dir, dir);
            const std::string path = dir + "/" + file;
            if (c.first == Damage::Flip) {
                std::fstream io(path, std::ios::in | std::ios::out | std::ios::binary);
                io.seekg(std::streamoff(c.second));
                char ch = 0;
                io.get(ch);
                io.seekp(std::streamoff(c.second));
                io.put(char(ch ^ 0x24));
            } else {
                fs::resize_file(path, c.second);
            }
            fs::create_directories(out);
            TestOptions o(true);
            leveldb::SalvageResult result;
            ASSERT_TRUE(leveldb::SalvageDatabase(dir, out, o.options, {}, &result).ok());
            const std::string dump = dumpDir(out);
            size_t pos = 0;
            while (pos < dump.size()) {
                const size_t nl = dump.find('\n', pos);
                EXPECT_TRUE(written.count(dump.substr(pos, nl - pos))) << "not written: " << dump.substr(pos, nl - pos);
                pos = nl + 1;
            }
            // A log cut to nothing looks like one that never held a record.
            const bool tellable = !(file == f.log && c.first == Damage::Truncate && c.second == 0);
            if (!result.lost() && tellable) EXPECT_EQ(dump, f.content) << "nothing said lost, yet not the whole content";
        }
    }
}
