// Backups of a database that another process keeps writing, overwriting,
// deleting and compacting: every copy must open on its own, pass the separate
// checker, and hold exactly the writer's state after some whole number of its
// batches (each batch sets a tag to its own number, so the copy says which).
// Writers: our engine in a child process, and the system's LevelDB (ldbref).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "dbcheck/dbcheck.h"
#include "engine/backup.h"
#include "engine/reporter.h"
#include "helpers.h"
#include "leveldb/live_copy.h"
#include "leveldb/write_batch.h"
#include "ops.h"

using namespace testutil;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSeed = 20270104;
const std::string kTrim = TESSELLON_TRIM_TOOL;

std::string le32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(char(v >> (8 * i)));
    return s;
}

// A world folder around a database the writer makes: its name file and a
// level.dat that names it, as the game leaves them.
void makeWorldFiles(const fs::path& world) {
    fs::create_directories(world);
    std::ofstream(world / "levelname.txt") << "Live World\n";
    const std::string name = "Live World";
    std::string body = std::string("\x0a\x00\x00", 3) + "\x08" + std::string("\x09\x00", 2) + "LevelName" +
                       std::string(1, char(name.size())) + std::string(1, '\0') + name + std::string(1, '\0');
    std::ofstream(world / "level.dat", std::ios::binary) << le32(10) + le32(uint32_t(body.size())) + body;
}

// The writer's stream replayed as far as each copy asks; copies are taken one
// after another, so the batch count they hold never goes back.
class StreamModel {
public:
    // Checks the database in dir as a copy of the stream; adds a failure when
    // it is not one. Returns the number of batches it holds.
    uint64_t expectWholeBatches(const std::string& dir) {
        const tooling::CheckReport check = tooling::checkDatabase(dir);
        EXPECT_TRUE(check.problems.empty()) << dir << ": " << check.problems.front();
        TestOptions o(true, true);
        leveldb::Status s;
        auto db = openDb(dir, o.options, &s);
        if (!db) {
            ADD_FAILURE() << "the copy does not open: " << s.ToString();
            return 0;
        }
        std::string tag;
        s = db->Get(leveldb::ReadOptions(), ops::kBatchTag, &tag);
        if (!s.ok()) {
            ADD_FAILURE() << "the copy holds no batch tag: " << s.ToString();
            return 0;
        }
        const uint64_t last = std::stoull(tag);
        EXPECT_GE(last + 1, applied_) << "a later copy holds fewer batches than an earlier one";
        for (; applied_ <= last; ++applied_) ops::apply(&state_, ops::taggedBatch(kSeed, applied_));
        EXPECT_TRUE(dumpOf(db.get()) == ops::dump(state_))
            << "the copy tagged with batch " << last << " holds something else than batches 0.." << last;
        return last + 1;
    }

private:
    ops::State state_;
    uint64_t applied_ = 0;  // batches [0, applied_) are in state_
};

struct Writer {
    const char* name;
    bool reference;  // the system's LevelDB, else our engine
};

std::vector<std::string> writerArgv(const Writer& w, const fs::path& db) {
    if (w.reference) return {ldbref(), "livewrite", db.string(), std::to_string(kSeed)};
    return {selfExe(), "--live-writer", db.string(), std::to_string(kSeed)};
}

std::vector<fs::path> backupsIn(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name[0] != '.' && name.find("-Backup[") != std::string::npos) out.push_back(e.path());
    }
    return out;
}

std::string unzipTo(const fs::path& archive, const fs::path& dir) {
    const RunResult r = run({"/usr/bin/env", "python3", "-c",
                             "import sys,zipfile\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])",
                             archive.string(), dir.string()});
    return r.exitCode == 0 ? std::string() : "cannot unpack " + archive.string() + ": " + r.err;
}

class LiveBackupOfWriter : public ::testing::TestWithParam<Writer> {};

}  // namespace

TEST_P(LiveBackupOfWriter, EveryCopyHoldsAWholeNumberOfBatches) {
    TempDir tmp;
    const fs::path world = tmp.path() / "world";
    makeWorldFiles(world);
    Child writer(writerArgv(GetParam(), world / "db"));
    std::string line;
    ASSERT_TRUE(writer.readLine(&line) && line == "ready") << "the writer did not start";

    StreamModel model;
    int retried = 0;
    uint64_t first = 0, last = 0;
    const int kBackups = 50, kPacked = 2;
    for (int i = 0; i < kBackups + kPacked; ++i) {
        SCOPED_TRACE("backup " + std::to_string(i));
        fs::path copy;
        if (i < kBackups) {
            NullReporter quiet;
            const BackupResult b = liveBackupWorld(world.string(), tmp.str(), quiet);
            ASSERT_TRUE(b.ok) << b.error;
            EXPECT_TRUE(b.whileInUse);
            retried += b.live.attempts > 1;
            copy = b.backupPath;
        } else {
            // The same through the command line, packed: the archive of a running world.
            const fs::path archive = tmp.path() / "live.mcworld";
            const RunResult r = run({kTrim, world.string(), "--live-backup", "--out", archive.string()});
            ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_NE(r.out.find("Backed up while in use; consistent as of "), std::string::npos) << r.out;
            copy = tmp.path() / "unpacked";
            const std::string error = unzipTo(archive, copy);
            ASSERT_TRUE(error.empty()) << error;
            fs::remove(archive);
        }
        EXPECT_TRUE(fs::exists(copy / "level.dat") && fs::exists(copy / "levelname.txt"));
        const uint64_t held = model.expectWholeBatches((copy / "db").string());
        if (i == 0) first = held;
        last = held;
        fs::remove_all(copy);
    }
    EXPECT_GT(last, first) << "the writer stood still: nothing was copied while it wrote";
    std::printf("[ figures  ] %s writer: batches %llu..%llu, %d of %d copies started again\n", GetParam().name,
                (unsigned long long)first, (unsigned long long)last, retried, kBackups);
    writer.kill();
    writer.wait();
}

INSTANTIATE_TEST_SUITE_P(Writers, LiveBackupOfWriter,
                         ::testing::Values(Writer{"our engine", false}, Writer{"reference", true}),
                         [](const auto& info) { return info.param.reference ? "Reference" : "OurEngine"; });

// The writer compacts (so the tables the copy's file set names go) right after
// the copy has read that set: the copy starts again and succeeds, or, when the
// writer does so every time, gives up with nothing published and nothing left.
TEST(LiveBackup, TablesRemovedUnderTheCopy) {
    struct Case {
        const char* what;
        int compactions;  // in the first this many attempts
        bool ok;
    };
    for (const Case& c : {Case{"once", 1, true}, Case{"every time", 1000, false}}) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        const fs::path world = tmp.path() / "world";
        makeWorldFiles(world);
        TestOptions o;
        o.options.create_if_missing = true;
        auto db = openDb((world / "db").string(), o.options);
        ASSERT_TRUE(db);
        uint64_t next = 0;
        auto write = [&](uint64_t n) {
            for (uint64_t end = next + n; next < end; ++next) {
                leveldb::WriteBatch b;
                for (const ops::Entry& e : ops::taggedBatch(kSeed, next)) {
                    if (e.erase) b.Delete(e.key);
                    else b.Put(e.key, e.value);
                }
                ASSERT_TRUE(db->Write(leveldb::WriteOptions(), &b).ok());
            }
        };
        write(60);
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        write(5);
        LiveBackupOptions options;
        options.maxAttempts = 4;
        options.beforeTables = [&](int attempt) {
            if (attempt > c.compactions) return;
            write(30);
            ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        };
        NullReporter quiet;
        const BackupResult b = liveBackupWorld(world.string(), tmp.str(), quiet, options);
        EXPECT_EQ(b.ok, c.ok) << b.error;
        if (c.ok) {
            EXPECT_EQ(b.live.attempts, 2);
            StreamModel model;
            EXPECT_EQ(model.expectWholeBatches(b.backupPath + "/db"), next);
        } else {
            EXPECT_EQ(b.live.attempts, 4);
            EXPECT_NE(b.error.find("kept changing"), std::string::npos) << b.error;
            std::vector<std::string> left;
            for (const auto& e : fs::directory_iterator(tmp.path())) left.push_back(e.path().filename().string());
            EXPECT_EQ(left, std::vector<std::string>{"world"}) << "a failed backup left something behind";
        }
    }
}

// Killed at every point where it changes the disk in turn, a live backup never
// publishes a partial copy (one killed after it was renamed into place is
// whole) and never touches the writer's world (compared byte for byte while the
// writer is paused); the next run cleans up and succeeds.
TEST(LiveBackup, KilledAtEveryPointPublishesNothing) {
    TempDir tmp;
    const fs::path world = tmp.path() / "world";
    makeWorldFiles(world);
    Child writer(writerArgv(Writer{"our engine", false}, world / "db"));
    std::string line;
    ASSERT_TRUE(writer.readLine(&line) && line == "ready");
    ASSERT_EQ(::kill(writer.pid(), SIGSTOP), 0);
    usleep(20000);  // a stop is delivered a moment after it is sent
    const auto before = fileDigests(world.string());
    // What the paused writer's files hold, read by a copy that is not killed.
    uint64_t paused = 0;
    {
        const fs::path probe = tmp.path() / "probe";
        fs::create_directories(probe);
        const leveldb::Status s =
            leveldb::CopyLiveDatabase((world / "db").string(), probe.string(), leveldb::LiveCopyOptions(), nullptr);
        ASSERT_TRUE(s.ok()) << s.ToString();
        StreamModel model;
        paused = model.expectWholeBatches(probe.string());
        fs::remove_all(probe);
    }
    ASSERT_GE(paused, ops::kLiveReadyAfter);
    bool finished = false;
    for (uint64_t k = 1; k < 2000 && !finished; ++k) {
        SCOPED_TRACE("killed at point " + std::to_string(k));
        testsupport::ToolOptions options;
        options.env = {"TESSELLON_KILL_AT=" + std::to_string(k)};
        const RunResult r = testsupport::runTool({kTrim, world.string(), "--live-backup", "--quiet"}, options);
        finished = r.exitCode != -1;
        ASSERT_TRUE(!finished || r.exitCode == 0) << r.out << r.err;
        EXPECT_EQ(fileDigests(world.string()), before) << "the world was changed";
        if (finished) break;
        for (const fs::path& published : backupsIn(tmp.path())) {
            StreamModel model;
            EXPECT_EQ(model.expectWholeBatches((published / "db").string()), paused)
                << "a killed backup was published unfinished";
            fs::remove_all(published);
        }
    }
    ASSERT_TRUE(finished);
    const std::vector<fs::path> made = backupsIn(tmp.path());
    ASSERT_EQ(made.size(), 1u);
    for (const auto& e : fs::directory_iterator(tmp.path()))
        EXPECT_TRUE(e.path() == world || e.path() == made[0]) << "left behind: " << e.path();
    StreamModel model;
    EXPECT_EQ(model.expectWholeBatches((made[0] / "db").string()), paused);
    ::kill(writer.pid(), SIGCONT);
    writer.kill();
    writer.wait();
}

// A table the world holds damaged fails the check of the copy, so no backup of
// it is ever published.
TEST(LiveBackup, DamageInTheWorldPublishesNothing) {
    TempDir tmp;
    const fs::path world = tmp.path() / "world";
    makeWorldFiles(world);
    {
        TestOptions o;
        o.options.create_if_missing = true;
        auto db = openDb((world / "db").string(), o.options);
        ASSERT_TRUE(db);
        for (uint64_t i = 0; i < 60; ++i) {
            leveldb::WriteBatch b;
            for (const ops::Entry& e : ops::taggedBatch(kSeed, i)) {
                if (e.erase) b.Delete(e.key);
                else b.Put(e.key, e.value);
            }
            ASSERT_TRUE(db->Write(leveldb::WriteOptions(), &b).ok());
        }
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
    }
    for (const auto& e : fs::directory_iterator(world / "db")) {
        if (e.path().extension() != ".ldb") continue;
        std::fstream f(e.path(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(100);
        f.put('\x5a');
    }
    NullReporter quiet;
    const BackupResult b = liveBackupWorld(world.string(), tmp.str(), quiet);
    EXPECT_FALSE(b.ok);
    EXPECT_NE(b.error.find("did not read back whole"), std::string::npos) << b.error;
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(tmp.path())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"world"});
}
