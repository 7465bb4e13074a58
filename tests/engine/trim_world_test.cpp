#include <gtest/gtest.h>

#include <atomic>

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
    const auto before = snapshotFiles(world);
    RecordingReporter rep;
    BackupChoice backup;
    backup.make = true;
    backup.homeDir = dir.str();
    const TrimResult result = trimWorld(values, backup, rep, {});
    EXPECT_TRUE(result.backupFailed);
    EXPECT_FALSE(result.backup.ok);
    EXPECT_NE(result.status, RunStatus::Completed);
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
        RunStatus status;
        size_t recordsLeft;
    };
    for (const Case& c : {Case{true, RunStatus::Cancelled, 2}, Case{false, RunStatus::Completed, 1}}) {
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
        EXPECT_EQ(result.status, c.status);
        EXPECT_FALSE(result.scanned && c.dryRun);
        // Either way the database is closed again: the world can be opened.
        EXPECT_EQ(readWorld(world).size(), c.recordsLeft);
    }
}
