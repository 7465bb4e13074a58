// Rescue of a damaged sample world's database: one table of damage, each on a
// fresh copy. The new database must pass our check, read back the same through
// the reference library, hold every record the damage did not reach with its
// newest value, hold nothing that was not in the input, and name the loss.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "dbcheck/dbcheck.h"
#include "helpers.h"
#include "leveldb/salvage.h"
#include "support/varint.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

const char* kWorld = "w10-fresh-1.16.40";

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
void writeAll(const fs::path& p, const std::string& b) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(b.data(), std::streamsize(b.size()));
}
void flip(const fs::path& p, uint64_t at) {
    std::string b = readAll(p);
    b[size_t(at)] = char(b[size_t(at)] ^ 0x10);
    writeAll(p, b);
}
fs::path first(const fs::path& db, const std::string& ext) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(db))
        if (e.path().extension() == ext) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found.at(0);
}
using testsupport::varint;

// The footer's two handles: metaindex and index (offset, size).
void handles(const fs::path& table, uint64_t h[4]) {
    const std::string b = readAll(table);
    size_t pos = b.size() - 48;
    for (int i = 0; i < 4; ++i) h[i] = varint(b, &pos);
}

// hex key -> dump line.
std::map<std::string, std::string> lines(const std::string& dump) {
    std::map<std::string, std::string> m;
    size_t pos = 0;
    while (pos < dump.size()) {
        const size_t nl = dump.find('\n', pos);
        const std::string line = dump.substr(pos, nl - pos);
        m[line.substr(0, line.find(' '))] = line;
        pos = nl + 1;
    }
    return m;
}

std::string hexOf(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string o;
    for (unsigned char c : s) {
        o += d[c >> 4];
        o += d[c & 15];
    }
    return o;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& db)> apply;
    bool recordsLost;
    std::string file;  // the loss names it (a prefix of the name)
    // A normal open reads it (a torn tail is a write that never finished): the
    // rescue must hold exactly what that open shows.
    bool opens = false;
};

std::vector<Damage> damages() {
    return {
        {"flipped byte in a log record", [](const fs::path& db) {
             const fs::path log = first(db, ".log");
             flip(log, fs::file_size(log) / 3);
         }, true, ".log"},
        {"torn log tail", [](const fs::path& db) {
             const fs::path log = first(db, ".log");
             fs::resize_file(log, fs::file_size(log) - 100);
         }, true, ".log", true},
        {"data block", [](const fs::path& db) { flip(first(db, ".ldb"), 1000); }, true, ".ldb"},
        {"index block", [](const fs::path& db) {
             uint64_t h[4];
             handles(first(db, ".ldb"), h);
             flip(first(db, ".ldb"), h[2] + h[3] / 2);
         }, false, ".ldb"},
        {"filter block", [](const fs::path& db) {
             uint64_t h[4];
             handles(first(db, ".ldb"), h);
             flip(first(db, ".ldb"), h[0] - 10);  // the filter ends where the metaindex starts
         }, false, ".ldb"},
        {"table footer", [](const fs::path& db) {
             const fs::path t = first(db, ".ldb");
             flip(t, fs::file_size(t) - 3);
         }, false, ".ldb"},
        {"missing table", [](const fs::path& db) { fs::remove(first(db, ".ldb")); }, true, ".ldb"},
        {"damaged manifest", [](const fs::path& db) {
             const fs::path m = db / readAll(db / "CURRENT").substr(0, readAll(db / "CURRENT").size() - 1);
             flip(m, fs::file_size(m) / 2);
         }, false, "MANIFEST"},
    };
}

bool within(const std::string& key, const leveldb::SalvageLoss& l) {
    return (l.from_key.empty() || key >= l.from_key) && (l.to_key.empty() || key <= l.to_key);
}

TEST(Salvage, EveryKindOfDamageOnASampleWorld) {
    const fs::path source = fs::path(worldsDir()) / kWorld / "db";
    if (!fs::exists(source)) GTEST_SKIP() << "no sample worlds";
    TempDir tmp;
    const fs::path intact = fs::path(tmp.path()) / "intact";
    copyTree(source.string(), intact.string());
    const auto newest = lines(dumpDir(intact.string()));
    // What the tables alone hold: the older version of every key the log changes.
    const fs::path tablesOnly = fs::path(tmp.path()) / "tables-only";
    copyTree(source.string(), tablesOnly.string());
    for (const auto& e : fs::directory_iterator(tablesOnly))
        if (e.path().extension() == ".log") fs::remove(e.path());
    const auto older = lines(dumpDir(tablesOnly.string()));
    ASSERT_GT(newest.size(), 100u);

    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        const fs::path db = fs::path(tmp.path()) / d.name / "db";
        const fs::path out = fs::path(tmp.path()) / d.name / "out";
        fs::create_directories(out);
        copyTree(source.string(), db.string());
        d.apply(db);
        const auto before = fileDigests(db.string());
        const std::string opened = d.opens ? dumpDir(db.string()) : std::string();

        TestOptions plain(false);  // blocks the reference library can read
        leveldb::SalvageResult result;
        ASSERT_TRUE(leveldb::SalvageDatabase(db.string(), out.string(), plain.options, {}, &result).ok());
        EXPECT_EQ(fileDigests(db.string()), before) << "the damaged database was changed";
        EXPECT_EQ(result.lost(), d.recordsLost);
        bool named = false;
        for (const auto& l : result.losses) named = named || l.file.find(d.file) != std::string::npos;
        EXPECT_TRUE(named) << "no loss names the damaged file";

        const tooling::CheckReport check = tooling::checkDatabase(out.string());
        EXPECT_TRUE(check.problems.empty()) << check.problems.front();
        const std::string ours = dumpDir(out.string());
        const fs::path refCopy = fs::path(tmp.path()) / d.name / "ref";
        copyTree(out.string(), refCopy.string());
        const RunResult ref = run({ldbref(), "dump", refCopy.string()});
        ASSERT_EQ(ref.exitCode, 0) << ref.err;
        std::string refDump;
        std::vector<std::string> probes;
        splitReference(ref.out, &refDump, &probes);
        EXPECT_EQ(refDump, ours);

        if (d.opens) EXPECT_EQ(ours, opened);
        const auto rescued = lines(ours);
        for (const auto& r : rescued) {
            const bool input = (newest.count(r.first) && newest.at(r.first) == r.second) ||
                               (older.count(r.first) && older.at(r.first) == r.second) ||
                               (d.opens && lines(opened).count(r.first));
            EXPECT_TRUE(input) << "a record that was not in the input: " << r.first;
        }
        for (const auto& n : newest) {
            auto found = rescued.find(n.first);
            if (found != rescued.end() && found->second == n.second) continue;
            // Missing or older: only where a loss says records may be.
            bool explained = false;
            const bool logTouched = !older.count(n.first) || older.at(n.first) != n.second;
            for (const auto& l : result.losses) {
                if (!l.records) continue;
                const bool isLog = l.file.find(".log") != std::string::npos;
                explained = explained || (isLog ? logTouched : within(n.first, {l.file, 0, 0, "", true,
                                                                                  hexOf(l.from_key), hexOf(l.to_key)}));
            }
            EXPECT_TRUE(explained) << "lost without a word: " << n.first;
        }
    }
}

}  // namespace

namespace {

// Log records past the memory bound go to sorted scratch tables, read back in
// the merge and removed: the result is the same, and no scratch file is left.
TEST(Salvage, LogRecordsSpilledPastTheMemoryBoundGiveTheSameResult) {
    const fs::path source = fs::path(worldsDir()) / kWorld / "db";
    if (!fs::exists(source)) GTEST_SKIP() << "no sample worlds";
    TempDir tmp;
    const fs::path db = fs::path(tmp.path()) / "db";
    copyTree(source.string(), db.string());
    std::string dumps[2];
    for (int spill = 0; spill < 2; ++spill) {
        const fs::path out = fs::path(tmp.path()) / ("out" + std::to_string(spill));
        fs::create_directories(out);
        leveldb::SalvageControl control;
        if (spill) control.log_memory = 16 << 10;
        TestOptions plain(false);
        leveldb::SalvageResult result;
        ASSERT_TRUE(leveldb::SalvageDatabase(db.string(), out.string(), plain.options, control, &result).ok());
        EXPECT_FALSE(result.lost());
        dumps[spill] = dumpDir(out.string());
        size_t tables = 0;
        for (const auto& e : fs::directory_iterator(out)) tables += e.path().extension() == ".ldb";
        EXPECT_EQ(tables, result.tables_written) << "a scratch table was left";
    }
    EXPECT_EQ(dumps[1], dumps[0]);
    EXPECT_EQ(dumps[0], dumpDir(db.string()));
}

}  // namespace

namespace {

// Blocks the merge passes through whole are copied as stored rather than
// inflated and deflated again: for every kind of damage the new database holds
// the same records, and the account (counts, losses) is the same, as when every
// block is written anew.
TEST(Salvage, BlocksCopiedAsStoredGiveTheSameResult) {
    const fs::path source = fs::path(worldsDir()) / kWorld / "db";
    if (!fs::exists(source)) GTEST_SKIP() << "no sample worlds";
    TempDir tmp;
    uint64_t copied = 0;
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        const fs::path db = fs::path(tmp.path()) / d.name / "db";
        fs::create_directories(db.parent_path());
        copyTree(source.string(), db.string());
        d.apply(db);
        std::string dumps[2];
        leveldb::SalvageResult results[2];
        for (int copy = 0; copy < 2; ++copy) {
            const fs::path out = fs::path(tmp.path()) / d.name / ("out" + std::to_string(copy));
            fs::create_directories(out);
            TestOptions compressed(true);  // the compression the game writes, as the world's blocks hold
            compressed.options.copy_unchanged_blocks = copy == 1;
            ASSERT_TRUE(leveldb::SalvageDatabase(db.string(), out.string(), compressed.options, {}, &results[copy]).ok());
            const tooling::CheckReport check = tooling::checkDatabase(out.string());
            EXPECT_TRUE(check.problems.empty()) << check.problems.front();
            dumps[copy] = dumpDir(out.string());
        }
        EXPECT_EQ(dumps[1], dumps[0]);
        const leveldb::SalvageResult &anew = results[0], &copying = results[1];
        EXPECT_EQ(anew.blocks_copied, 0u);
        copied += copying.blocks_copied;
        EXPECT_EQ(copying.records_read, anew.records_read);
        EXPECT_EQ(copying.records_kept, anew.records_kept);
        EXPECT_EQ(copying.blocks_read, anew.blocks_read);
        ASSERT_EQ(copying.losses.size(), anew.losses.size());
        for (size_t i = 0; i < anew.losses.size(); ++i) {
            const leveldb::SalvageLoss &a = anew.losses[i], &c = copying.losses[i];
            EXPECT_EQ(std::tie(c.file, c.offset, c.length, c.what, c.records, c.from_key, c.to_key),
                      std::tie(a.file, a.offset, a.length, a.what, a.records, a.from_key, a.to_key));
        }
    }
    EXPECT_GT(copied, 0u) << "no block was ever copied: the test tried nothing";
}

}  // namespace
