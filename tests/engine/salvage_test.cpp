// The rescue of a whole world from the command line (exit status, report, the
// world's other files, refusals) and the seeded mutations of a small world
// through the rescue: no crash, and never a record that was not in the input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "damage_util.h"
#include "engine/salvage.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Checks the rescue from two sides. The first test runs the tessellon-db program on a copied
// sample world, where exit codes, printed text and the JSON report can be seen; the others call
// salvageWorld in process, where a lock, a cancel flag or a chosen mutation can be set up
// beforehand. Each test works inside its own TempDir, so the sample world is only read.
const std::string kDb = std::string(TESSELLON_BIN_DIR) + "/tessellon-db";

testsupport::ToolResult db(const std::vector<std::string>& args) {
    std::vector<std::string> argv{kDb};
    argv.insert(argv.end(), args.begin(), args.end());
    return testsupport::runTool(argv, {});
}

// Maps each file's path relative to dir to its whole contents, not to a hash. Comparing two maps
// therefore shows a changed, added or removed file, but not an added empty folder.
std::map<std::string, std::string> digests(const fs::path& dir) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) m[fs::relative(e.path(), dir).string()] = damage::readBytes(e.path());
    return m;
}

// The steps build on each other: the damaged world and the "rescued" folder made from it serve
// again as input for the refusals at the end.
TEST(SalvageCommand, ExitStatusReportAndWorldFiles) {
    const fs::path sample = fs::path(TESSELLON_WORLDS_DIR) / "amulet-1.16.200";
    if (!fs::exists(sample)) GTEST_SKIP() << "no sample worlds";
    testsupport::TempDir tmp;
    const fs::path world = tmp.path() / "world";
    fs::copy(sample, world, fs::copy_options::recursive);

    // Intact: everything comes over, exit 0.
    auto r = db({"salvage", world.string(), (tmp.path() / "whole").string()});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // Compares what dump prints, not the database files, so the copy may store the same records in
    // other files.
    EXPECT_EQ(db({"dump", (tmp.path() / "whole/db").string()}).out, db({"dump", (world / "db").string()}).out);
    for (const char* f : {"level.dat", "levelname.txt", "world_icon.jpeg"})
        EXPECT_EQ(damage::readBytes(tmp.path() / "whole" / f), damage::readBytes(world / f)) << f;

    // A damaged data block: the copy is still made, exit 4, and the report says where.
    damage::flip(world / "db/000005.ldb", 5000);
    // Taken after the flip, so it records the damaged state that both the rescue and the refused
    // runs must leave alone.
    const auto before = digests(world);
    const fs::path report = tmp.path() / "report.json";
    r = db({"salvage", world.string(), (tmp.path() / "rescued").string(), "--report", report.string()});
    EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
    EXPECT_EQ(digests(world), before) << "the damaged world was changed";
    EXPECT_EQ(db({"check", (tmp.path() / "rescued/db").string()}).exitCode, 0);
    // The range is expected to start at 0 although the flip was given 5000: the loss is told as a
    // range, not as one byte.
    EXPECT_NE(r.out.find("Lost: db/000005.ldb, bytes 0 to "), std::string::npos) << r.out;
    const auto json = nlohmann::json::parse(damage::readBytes(report));
    EXPECT_EQ(json["exitStatus"], 4);
    // Must be an ASSERT: json is const, and indexing an empty const array is undefined, so the
    // test has to stop here.
    ASSERT_FALSE(json["losses"].empty());
    EXPECT_EQ(json["losses"][0]["file"], "db/000005.ldb");
    EXPECT_TRUE(json["losses"][0]["recordsLost"].get<bool>());
    EXPECT_FALSE(json["losses"][0]["chunks"].empty());
    // Checks one direction only: stdout may hold more than the report's lines.
    for (const auto& line : json["lines"]) EXPECT_NE(r.out.find(line.get<std::string>()), std::string::npos);

    // OUT that exists, a report inside the world, no arguments: refused, nothing written.
    const auto rescued = digests(tmp.path() / "rescued");
    r = db({"salvage", world.string(), (tmp.path() / "rescued").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(digests(tmp.path() / "rescued"), rescued);
    r = db({"salvage", world.string(), (tmp.path() / "other").string(), "--report", (world / "level.dat").string()});
    EXPECT_EQ(r.exitCode, 2);
    // The missing folder shows that the report path is judged before any copy is made.
    EXPECT_FALSE(fs::exists(tmp.path() / "other"));
    EXPECT_EQ(db({"salvage", world.string()}).exitCode, 2);
    EXPECT_EQ(digests(world), before);
}

TEST(SalvageInUse, AWorldTheGameHoldsIsNotRead) {
    testsupport::TempDir tmp;
    const damage::Intact intact = damage::makeIntact(tmp.path() / "world");
    std::unique_ptr<platform::FileLock> held;
    std::string error;
    // The lock belongs to this same process and stays in held until the test ends, so the rescue
    // must respect even that.
    ASSERT_EQ(platform::lockFile((intact.world / "db/LOCK").string(), &held, &error), platform::LockResult::Locked);
    SalvageRequest req;
    req.world = intact.world.string();
    req.out = (tmp.path() / "out").string();
    NullReporter quiet;
    const SalvageOutcome o = salvageWorld(req, quiet);
    EXPECT_EQ(o.exitCode(), 1);
    EXPECT_NE(o.error.find(kWorldInUseMessage), std::string::npos) << o.error;
    EXPECT_FALSE(fs::exists(req.out));
    for (const auto& e : fs::directory_iterator(tmp.path()))
        EXPECT_EQ(e.path().filename().string().find(".out.partial"), std::string::npos) << "a partial folder was left";
}

// The flag is already set before the call, so the result does not depend on timing. Exit code 1
// also stands for a world in use, hence the separate check of the status.
TEST(SalvageCancel, CancelledLeavesNoCopyAndNoPartialFolder) {
    testsupport::TempDir tmp;
    const damage::Intact intact = damage::makeIntact(tmp.path() / "world");
    std::atomic<bool> cancel{true};
    SalvageRequest req;
    req.world = intact.world.string();
    req.out = (tmp.path() / "out").string();
    req.cancel = &cancel;
    NullReporter quiet;
    const SalvageOutcome o = salvageWorld(req, quiet);
    EXPECT_EQ(o.status, SalvageStatus::Cancelled);
    EXPECT_EQ(o.exitCode(), 1);
    EXPECT_FALSE(fs::exists(req.out));
    for (const auto& e : fs::directory_iterator(tmp.path()))
        EXPECT_EQ(e.path().filename().string().find(".out.partial"), std::string::npos) << "a partial folder was left";
}

TEST(SalvageMutations, NoCrashAndNothingThatWasNotThere) {
    testsupport::TempDir tmp;
    const damage::Intact intact = damage::makeIntact(tmp.path() / "intact");
    ASSERT_FALSE(intact.content.empty());
    // One generator serves all rounds, so a round's mutation depends on the draws before it; to
    // repeat round 12, run rounds 0 to 11 first.
    damage::Rng rng(37);
    for (int i = 0; i < 40; ++i) {
        const fs::path work = tmp.path() / ("m" + std::to_string(i));
        // Starts each round from the intact world, so mutations do not pile up.
        fs::copy(intact.world, work, fs::copy_options::recursive);
        const damage::Mutation m = damage::mutate(work / "db", rng);
        SCOPED_TRACE(m.file + " " + m.what + " at " + std::to_string(m.offset));
        SalvageRequest req;
        req.world = work.string();
        req.out = (tmp.path() / ("out" + std::to_string(i))).string();
        NullReporter quiet;
        const SalvageOutcome o = salvageWorld(req, quiet);
        ASSERT_TRUE(o.status == SalvageStatus::Whole || o.status == SalvageStatus::Lost) << o.error;
        std::map<std::string, std::string> got;
        leveldb::Status s;
        ASSERT_TRUE(damage::verifiedRead(fs::path(req.out) / "db", &got, &s)) << s.ToString();
        for (const auto& kv : got) {
            auto it = intact.content.find(kv.first);
            EXPECT_TRUE(it != intact.content.end() && it->second == kv.second) << "a record that was not in the input";
        }
        // Each record read was matched above, so equal counts mean equal contents: 9 matching
        // records out of 10 would pass as Lost but not as Whole.
        if (o.status == SalvageStatus::Whole) EXPECT_EQ(got.size(), intact.content.size());
        fs::remove_all(work);
        fs::remove_all(req.out);
    }
}

}  // namespace
