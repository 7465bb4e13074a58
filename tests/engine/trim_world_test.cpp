#include <gtest/gtest.h>

#include <atomic>

#include "engine/progress.h"
#include "engine/trim_world.h"
#include "engine_test_util.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace testutil;

namespace {

// A world with one chunk inside the kept rectangle and one far outside it.
pruneValues trimmable(const fs::path& world) {
    makeWorld(world, {{chunkKey(0, 0, 0, 0x2f), "kept"}, {chunkKey(90, 90, 0, 0x2f), "outside"}});
    pruneValues v;
    v.worldDir = world.generic_string();
    v.overworld = dimensionFromBlocks(true, 0, 15, 0, 15);
    return v;
}

}  // namespace

#ifndef _WIN32
// A backup that cannot be made stops everything: no trim step runs and not a
// byte of the world changes.
TEST(TrimWorld, FailedBackupStartsNoTrim) {
    TempDir dir;
    const fs::path world = dir.path() / "w";
    const pruneValues values = trimmable(world);
    // A named pipe cannot be copied as a file, which fails the copy even for root.
    ASSERT_EQ(mkfifo((world / "zz-pipe").c_str(), 0644), 0);
    // Nor is a LOCK file left that the world did not have: the lock taken for
    // the copy goes with the refused run.
    fs::remove(world / "db" / "LOCK");
    const auto before = snapshotFiles(world);
    RecordingReporter rep;
    BackupChoice backup;
    backup.make = true;
    backup.homeDir = dir.str();
    const TrimResult result = trimWorld(values, backup, rep, {});
    EXPECT_EQ(result.outcome.kind, OutcomeKind::BackupFailed);
    EXPECT_FALSE(result.backup.ok);
    EXPECT_NE(result.outcome.kind, OutcomeKind::Completed);
    EXPECT_FALSE(rep.logged("-> Starting Process..."));
    EXPECT_EQ(snapshotFiles(world), before);
    EXPECT_EQ(readWorld(world).size(), 2u);
}
#endif

// The cancel flag stops a dry run (the preview's Cancel) and is never honoured by
// a real trim, which must not stop halfway.
TEST(TrimWorld, CancelStopsOnlyADryRun) {
    struct Case {
        bool dryRun;
        OutcomeKind status;
        size_t recordsLeft;
    };
    for (const Case& c : {Case{true, OutcomeKind::Cancelled, 2}, Case{false, OutcomeKind::Completed, 1}}) {
        SCOPED_TRACE(c.dryRun ? "dry run" : "real trim");
        TempDir dir;
        const fs::path world = dir.path() / "w";
        const pruneValues values = trimmable(world);
        const std::atomic<bool> cancel{true};
        RunOptions options;
        options.dryRun = c.dryRun;
        options.cancel = &cancel;
        RecordingReporter rep;
        const TrimResult result = trimWorld(values, BackupChoice{}, rep, options);
        EXPECT_EQ(result.outcome.kind, c.status);
        // A cancelled dry run counts nothing it would delete: its scan never finished.
        if (c.dryRun) EXPECT_EQ(result.stats.counts.total().bytes, 0u);
        // Either way the database is closed again: the world can be opened.
        EXPECT_EQ(readWorld(world).size(), c.recordsLeft);
    }
}

// The log's two size lines are the run's own figures (those the report and the
// closing message give): the database before the run, and after it with the
// replaced tables gone, so an optimize that shrank the world never reads as grown.
TEST(TrimWorld, SizeLinesGiveTheDatabaseAsFoundAndAsLeft) {
    struct Case {
        const char* name;
        bool trim;
    };
    for (const Case& c : {Case{"trim and optimize", true}, Case{"optimize only", false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path world = dir.path() / "w";
        KeyValues records;
        std::mt19937 rng(7);
        for (int x = 0; x < 60; ++x)
            for (int z = 0; z < 20; ++z) {
                std::string value(400, '\0');
                for (char& ch : value) ch = char(rng() % 16);
                records[chunkKey(x, z, 0, 0x2f)] = value;
            }
        makeWorld(world, records);
        // Older versions of every record, which an optimize drops too.
        {
            WorldOptions wo;
            leveldb::DB* db = nullptr;
            ASSERT_TRUE(leveldb::DB::Open(wo.options, (world / "db").string(), &db).ok());
            for (const auto& [k, value] : records) db->Put(leveldb::WriteOptions(), k, value + "x");
            delete db;
        }
        pruneValues v;
        v.worldDir = world.generic_string();
        v.optimize = true;
        if (c.trim) v.overworld = dimensionFromBlocks(true, 0, 15, 0, 15);
        uint64_t found = 0;
        for (const auto& e : fs::directory_iterator(world / "db"))
            if (e.is_regular_file()) found += e.file_size();
        RecordingReporter rep;
        PruneStats stats;
        ASSERT_EQ(runPrune(v, rep, {}, &stats), OutcomeKind::Completed);
        uint64_t left = 0;
        for (const auto& e : fs::directory_iterator(world / "db"))
            if (e.is_regular_file()) left += e.file_size();
        EXPECT_EQ(stats.dbBytesBefore, found);
        EXPECT_EQ(stats.dbBytesAfter, left);
        EXPECT_LT(left, found);
        EXPECT_TRUE(rep.logged(" |- Size before: " + formatSize(found)));
        EXPECT_TRUE(rep.logged(" |- Optimizing complete. Size after: " + formatSize(left)));
    }
}

// Sizes are binary and named so (KiB, MiB), the same in the log, the closing
// message and the preview: 3,988,317 bytes are 3.80 MiB, never "3.80 MB".
TEST(TrimWorld, SizesAreBinaryAndSaySo) {
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},           {1023, "1023 bytes"},         {1024, "1.00 KiB"},
        {492275, "481 KiB"},      {3988317, "3.80 MiB"},        {uint64_t(5) << 30, "5.00 GiB"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatSize(c.bytes), c.text) << c.bytes;
}

// A space needed rounds up and a space free down, in the figures shown: a
// backup one byte too large for the disk never reads as fitting.
TEST(TrimWorld, SizesRoundTheWayTheyAreMeant) {
    const uint64_t MiB = uint64_t(1) << 20;
    const struct {
        uint64_t bytes;
        const char* up;
        const char* down;
    } cases[] = {
        {1000, "1000 bytes", "1000 bytes"},
        {1024, "1.00 KiB", "1.00 KiB"},
        {1025, "1.01 KiB", "1.00 KiB"},
        {3988317, "3.81 MiB", "3.80 MiB"},
        {50 * MiB + 1, "50.1 MiB", "50.0 MiB"},
        {500 * MiB - 1, "500 MiB", "499 MiB"},
        {(uint64_t(3) << 40) + 1, "3.01 TiB", "3.00 TiB"},
        {~uint64_t(0), "16777216 TiB", "16777215 TiB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatSize(c.bytes, SizeRounding::Up), c.up) << c.bytes;
        EXPECT_EQ(formatSize(c.bytes, SizeRounding::Down), c.down) << c.bytes;
    }
}
