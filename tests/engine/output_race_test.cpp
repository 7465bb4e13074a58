// The files a run writes besides the world, against a second process that
// swaps the output's folder for a link to the world's database while the run
// works, and against what killed runs and users leave beside an output.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "engine/scratch_files.h"
#include "engine_test_util.h"
#include "support/run_tool.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace testutil;

namespace {

const KeyValues kRecords = {
    {chunkKey(0, 0, 0, 0x2c), "in"}, {chunkKey(40, 0, 0, 0x2c), "out"}, {digestKey(0, 0), ids({1})},
    {actorKey(1), "a"},
};

bool exchange(const fs::path& a, const fs::path& b) {
#ifdef SYS_renameat2
    return ::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), 2 /* RENAME_EXCHANGE */) == 0;
#else
    return false;
#endif
}

std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

}  // namespace

// The output folder d is exchanged, again and again, with a link to the world's
// db (or to the folder of the input archive) while the run goes: every output is
// refused or lands in the folder that was checked, and the folder the link leads
// to never gains, loses or changes a file.
TEST(OutputRace, AFolderSwappedForALinkNeverSendsOutputsIntoTheWorld) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w", d = dir.path() / "d", link = dir.path() / "link";
    makeWorld(world, kRecords);
    fs::copy(world, dir.path() / "copy", fs::copy_options::recursive);
    fs::create_directories(d);
    fs::create_directory_symlink(world / "db", link);
    if (!exchange(d, link) || !exchange(d, link)) GTEST_SKIP() << "no atomic exchange of names here";
    const fs::path in = dir.path() / "in";
    fs::create_directories(in);
    ASSERT_EQ(
        testsupport::runTool({kTrim, world.string(), "--overworld", "0,0,16,16", "--out", (in / "in.mcworld").string()})
            .exitCode,
        0);
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::set<std::string> outputs;  // what may appear in d
        fs::path into;                  // where the link leads
    } modes[] = {
        {"dry run",
         {world.string(), "--overworld", "0,0,16,16", "--dry-run", "--report", (d / "CURRENT").string(), "--log",
          (d / "000999.log").string()},
         {"CURRENT", "000999.log"},
         world / "db"},
        {"packed copy",
         {world.string(), "--overworld", "0,0,16,16", "--out", (d / "x.mcworld").string(), "--report",
          (d / "CURRENT").string()},
         {"x.mcworld", "CURRENT"},
         world / "db"},
        {"an archive over its input",
         {(in / "in.mcworld").string(), "--overworld", "0,0,16,16", "--out", (d / "in.mcworld").string()},
         {"in.mcworld"},
         in},
        {"restore",
         {world.string(), "--restore-from", (dir.path() / "copy").string(), "--any-seed", "--overworld", "0,0,16,16",
          "--dry-run", "--report", (d / "CURRENT").string(), "--log", (d / "000999.log").string()},
         {"CURRENT", "000999.log"},
         world / "db"},
    };
    for (const auto& m : modes) {
        fs::remove(link);
        fs::create_directory_symlink(m.into, link);
        const auto into = snapshotFiles(m.into);
        int written = 0, refused = 0;
        for (int runNo = 0; runNo < 50; ++runNo) {
            for (const std::string& n : names(d)) fs::remove(d / n);
            std::atomic<bool> stop{false};
            std::atomic<int> swaps{0};
            // Half the runs make d a link for a millisecond, at a different
            // moment of the run each time (at the check, before a write, after
            // it); the rest swap all the time.
            const bool once = runNo % 2 == 0;
            std::thread swapper([&] {
                if (once) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(runNo % 40));
                    if (exchange(d, link)) ++swaps;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    if (exchange(d, link)) ++swaps;
                    return;
                }
                while (!stop)
                    if (exchange(d, link)) ++swaps;
            });
            std::vector<std::string> argv{kTrim};
            argv.insert(argv.end(), m.args.begin(), m.args.end());
            const testsupport::ToolResult r = testsupport::runTool(argv);
            stop = true;
            swapper.join();
            if (swaps % 2 == 1) {
                ASSERT_TRUE(exchange(d, link));  // d is the folder again
            }
            ASSERT_TRUE(fs::is_symlink(link)) << m.what;
            EXPECT_EQ(snapshotFiles(m.into), into) << m.what << " run " << runNo << ": " << r.err;
            // Only the outputs asked for, each whole, in the checked folder.
            for (const std::string& n : names(d)) EXPECT_TRUE(m.outputs.count(n)) << m.what << ": " << n;
            if (r.exitCode == 0) {
                ++written;
                for (const std::string& n : m.outputs) EXPECT_TRUE(fs::exists(d / n)) << m.what << ": " << n;
            } else {
                ++refused;
                EXPECT_NE(r.err.find("tessellon-trim: "), std::string::npos) << m.what;
            }
        }
        std::printf("%s: %d runs written, %d refused\n", m.what, written, refused);
    }
    // The world still opens as it was.
    EXPECT_EQ(testsupport::runTool({std::string(TESSELLON_BIN_DIR) + "/tessellon-db", "check", (world / "db").string()})
                  .exitCode,
              0);
}

// A run killed while it packs leaves only its own temporary beside the output;
// the next run removes it, and nothing of a user's that only looks like one, nor
// a temporary of a run that may still run (in another space of process ids).
TEST(OutputRace, AKilledPackLeavesOnlyOurTemporaryAndTheNextRunRemovesIt) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w", o = dir.path() / "o";
    makeWorld(world, kRecords);
    fs::create_directories(o);
    const scratchOwner me = thisScratchOwner();
    auto tempName = [&](const std::string& output, int64_t pid, const std::string& start, const char* random,
                         const std::string& pidSpace = "") {
        scratchOwner w = me;
        w.pid = pid;
        w.start = start;
        w.random = random;
        if (!pidSpace.empty()) w.place.pidSpace = pidSpace;
        return ownedNameOf(w, output + ".tessellon-") + ".partial";
    };
    const std::string dead = tempName("x.mcworld", 999999999, "", "0123456789abcdef");
    std::set<std::string> users = {
        "x.mcworld.partial",                                                 // a user's, starting as an archive
        dead + ".zip",                                                       // not our form
        tempName("x.mcworld", 999999999, "", "0123456789ABCDEF"),           // not our form
        "x.mcworld.tessellon-999999999-0123456789abcdef.partial",            // not our form (no place, no start)
        tempName("x.mcworld", 999999999, "", "fedcba9876543210"),           // our form, not an archive
        tempName("y.mcworld", 999999999, "", "0123456789abcdef"),           // another output's
        tempName("x.mcworld", me.pid, me.start, "0123456789abcdef"),        // a running process's
        tempName("x.mcworld", 999999999, "", "0123456789abcdef", "pid:[1]"),  // another pid space's
    };
    for (const std::string& n : users)
        std::ofstream(o / n) << (n.find("fedcba") != std::string::npos ? "notes" : "PK\x03\x04 a user's archive");
    // Our form exactly, of a dead process, but another user's (when we may give it away).
    const std::string others = tempName("x.mcworld", 999999998, "", "0123456789abcdef");
    std::ofstream(o / others) << "PK\x03\x04";
    if (::chown((o / others).c_str(), 65534, 65534) == 0)
        users.insert(others);
    else
        fs::remove(o / others);
    const std::vector<std::string> args = {kTrim, world.string(), "--overworld", "0,0,16,16", "--out",
                                           (o / "x.mcworld").string()};
    auto runKilledAt = [&](int k) {
        testsupport::ToolOptions options;
        options.env = {"TESSELLON_KILL_AT=" + std::to_string(k)};
        return testsupport::runTool(args, options).exitCode;
    };
    auto ours = [&] {
        std::set<std::string> left;
        for (const std::string& n : names(o))
            if (!users.count(n)) left.insert(n);
        return left;
    };
    // Each run starts with no temporary of ours beside the output: removing one
    // adds disk changes, and so kill points, to the run.
    auto clearOurs = [&] {
        for (const std::string& n : ours()) fs::remove(o / n);
    };
    // The last point at which a kill still stops the run: the pack's last steps
    // lie just before it.
    int lo = 1, hi = 4096;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        clearOurs();
        if (runKilledAt(mid) == -1)
            lo = mid;
        else
            hi = mid - 1;
    }
    int leftovers = 0;
    for (int k = lo; k > lo - 12 && k > 0; --k) {
        clearOurs();
        ASSERT_EQ(runKilledAt(k), -1) << k;
        for (const std::string& n : ours()) {
            int64_t pid = 0;
            const bool temporary = n.rfind("x.mcworld.tessellon-", 0) == 0 && n.size() > 8 &&
                                   n.compare(n.size() - 8, 8, ".partial") == 0;
            EXPECT_TRUE(temporary || n == "x.mcworld") << k << ": " << n;
            leftovers += temporary ? 1 : 0;
            (void)pid;
        }
    }
    EXPECT_GT(leftovers, 0) << "no kill fell inside the pack";
    // Make sure one is there, then a whole run clears it.
    if (ours().empty() || ours() == std::set<std::string>{"x.mcworld"}) {
        ASSERT_EQ(runKilledAt(lo - 2), -1);
    }
    std::ofstream(o / dead) << "PK\x03\x04";  // ours exactly, of a process that is gone
    const testsupport::ToolResult r = testsupport::runTool(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ours(), std::set<std::string>{"x.mcworld"});
    for (const std::string& n : users) EXPECT_TRUE(fs::exists(o / n)) << n;
}

// From a working folder deeper than a path may spell out (4,096 characters),
// outputs named by plain relative names are written there, and the world's and
// the backup's files are still refused, the world named absolutely or from there.
TEST(OutputRace, OutputsFromAVeryDeepWorkingFolder) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w", backup = dir.path() / "b";
    makeWorld(world, kRecords);
    makeWorld(backup, kRecords);
    const std::string part(200, 'd');
    // Made step by step: the whole path is too long for one call.
    std::vector<int> levels = {::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY)};
    ASSERT_GE(levels.back(), 0);
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(::mkdirat(levels.back(), part.c_str(), 0755), 0);
        levels.push_back(::openat(levels.back(), part.c_str(), O_RDONLY | O_DIRECTORY));
        ASSERT_GE(levels.back(), 0);
    }
    const int at = levels.back();
    // The world's db reached from there by a link, so a relative name leads into
    // it; the world and the backup too, so they can be named from there.
    ASSERT_EQ(::symlinkat((world / "db").c_str(), at, "db"), 0);
    ASSERT_EQ(::symlinkat(world.c_str(), at, "w"), 0);
    ASSERT_EQ(::symlinkat(backup.c_str(), at, "b"), 0);
    const int saved = ::open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::fchdir(at), 0);
    const auto worldFiles = snapshotFiles(world), backupFiles = snapshotFiles(backup);
    auto trim = [&](const std::string& named, const std::vector<std::string>& extra) {
        std::vector<std::string> argv{kTrim, named, "--overworld", "0,0,16,16", "--dry-run"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return testsupport::runTool(argv);
    };
    const testsupport::ToolResult ok = trim(world.string(), {"--report", "r.json", "--log", "l.txt"});
    const bool wrote = ::faccessat(at, "r.json", F_OK, 0) == 0 && ::faccessat(at, "l.txt", F_OK, 0) == 0;
    const struct {
        std::string world;
        std::vector<std::string> extra;
        std::string owner;
    } refused[] = {
        {world.string(), {"--report", "db/r.json"}, "the world"},
        {"w", {"--report", "w/level.dat"}, "the world"},
        {"w", {"--report", "w/db/CURRENT"}, "the world"},
        {"w", {"--log", "w/db/000999.log"}, "the world"},
        {"w", {"--restore-from", "b", "--report", "b/db/CURRENT"}, "the backup"},
        {"w", {"--restore-from", "b", "--log", "b/levelname.txt"}, "the backup"},
    };
    std::vector<testsupport::ToolResult> results;
    for (const auto& c : refused) results.push_back(trim(c.world, c.extra));
    ASSERT_EQ(::fchdir(saved), 0);
    ::close(saved);
    // Taken down the same way, from the bottom: no whole path would reach it.
    for (const char* n : {"r.json", "l.txt", "db", "w", "b"}) ::unlinkat(at, n, 0);
    for (size_t i = levels.size() - 1; i > 0; --i) {
        ::close(levels[i]);
        ::unlinkat(levels[i - 1], part.c_str(), AT_REMOVEDIR);
    }
    ::close(levels[0]);
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_TRUE(wrote);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].exitCode, 2) << refused[i].extra.back() << ": " << results[i].err;
        EXPECT_NE(results[i].err.find("is a file of " + refused[i].owner), std::string::npos)
            << refused[i].extra.back() << ": " << results[i].err;
    }
    EXPECT_EQ(snapshotFiles(world), worldFiles);
    EXPECT_EQ(snapshotFiles(backup), backupFiles);
}
