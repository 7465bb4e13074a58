// A trim is killed at each point where it changes the disk in turn (the storage
// engine kills itself before its k-th create, write, sync, rename or delete when
// TESSELLON_KILL_AT=k). After every kill the world must open and hold either
// exactly what it held before or exactly the finished trim, and a second run
// must finish the job: without optimize (the trim's tables added in one edit)
// and with it, at either level (one read: a compaction that decides the trim
// and applies it as it merges).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine_test_util.h"
#include "support/run_tool.h"

#ifndef _WIN32
#include <sys/wait.h>

#include <csignal>

using namespace testutil;

namespace {

// A sample world whose log still holds records, so the trim's commit also
// carries the replayed memtable.
const fs::path kWorld = fs::path(TESSELLON_WORLDS_DIR) / "w10-fresh-1.16.40";

void copyWorld(const fs::path& to) {
    fs::copy(kWorld, to, fs::copy_options::recursive);
    for (const auto& e : fs::recursive_directory_iterator(to))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
}

// Exit code of the trimmer, or -1 when it was killed.
struct Mode {
    const char* name;
    bool optimize;
    const char* level;  // for --optimize-level, or nullptr
};

int runTrim(const fs::path& world, const Mode& mode, uint64_t killAt) {
    std::vector<std::string> argv{kTrim, world.string(), "--overworld", "-64,-64,64,64", "--nether", "-16,-16,16,16"};
    if (mode.optimize) argv.push_back("--optimize");
    if (mode.level) argv.insert(argv.end(), {"--optimize-level", mode.level});
    testsupport::ToolOptions options;
    if (killAt > 0) options.env = {"TESSELLON_KILL_AT=" + std::to_string(killAt)};
    return testsupport::runTool(argv, options).exitCode;
}

}  // namespace

TEST(TrimCrash, EveryKillLeavesTheOriginalOrTheFinishedTrim) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    if (!fs::exists(kWorld / "db")) GTEST_SKIP() << "no sample world " << kWorld;
    TempDir dir;
    const fs::path original = dir.path() / "original";
    copyWorld(original);
    const KeyValues before = readWorld(original);
    ASSERT_FALSE(before.empty());

    KeyValues trimmedWithoutOptimize;
    for (const Mode& mode : {Mode{"without optimize", false, nullptr}, Mode{"with optimize", true, nullptr},
                             Mode{"with optimize, fast level", true, "fast"}}) {
        SCOPED_TRACE(mode.name);
        const bool optimize = mode.optimize;
        const fs::path finished = dir.path() / "finished";
        copyWorld(finished);
        ASSERT_EQ(runTrim(finished, mode, 0), 0);
        const KeyValues trimmed = readWorld(finished);
        ASSERT_LT(trimmed.size(), before.size());
        fs::remove_all(finished);
        // With optimize the compaction applies the trim itself (deletions, digest
        // repairs, the portal value and the log's records): the same records.
        if (!optimize) trimmedWithoutOptimize = trimmed;
        else EXPECT_EQ(trimmed, trimmedWithoutOptimize);

        int kills = 0, sawBefore = 0, sawTrimmed = 0;
        for (uint64_t k = 1; k < 1000; ++k) {
            SCOPED_TRACE("killed before disk change #" + std::to_string(k));
            const fs::path world = dir.path() / "w";
            copyWorld(world);
            const int code = runTrim(world, mode, k);
            if (code == 0) {  // the run got past its last change of the disk
                EXPECT_EQ(readWorld(world), trimmed);
                fs::remove_all(world);
                break;
            }
            ASSERT_EQ(code, -1) << "the trim failed instead of being killed";
            ++kills;
            const KeyValues seen = readWorld(world, false);
            if (seen == before) ++sawBefore;
            else if (seen == trimmed) ++sawTrimmed;
            else FAIL() << "the world holds neither the original nor the trimmed content";
            ASSERT_EQ(runTrim(world, mode, 0), 0) << "a second run after the kill";
            EXPECT_EQ(readWorld(world), trimmed);
            fs::remove_all(world);
        }
        // Kills fell both before and after the commit.
        EXPECT_GT(sawBefore, 0);
        EXPECT_GT(sawTrimmed, 0);
        EXPECT_EQ(kills, sawBefore + sawTrimmed);
    }
}

#endif
