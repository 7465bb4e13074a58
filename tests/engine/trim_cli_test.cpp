#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <functional>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../common/rounding_cases.h"
#include "engine/prune_scan.h"
#include "engine/run_messages.h"
#include "engine/scratch_files.h"
#include "engine/trim_world.h"
#include "engine/world_holder.h"
#include "platform/file_events.h"
#include "engine_test_util.h"
#include "support/run_tool.h"

// The trimmer is run through a POSIX shell; these tests are for POSIX hosts.
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>

using namespace testutil;

namespace {

// Runs a python3 script with its arguments, to build archives the way other zip
// tools do, hostile ones included; true when it exits with 0.
bool python(const std::string& script, const std::vector<std::string>& args = {}) {
    std::vector<std::string> argv{"/usr/bin/env", "python3", "-c", script};
    argv.insert(argv.end(), args.begin(), args.end());
    return testsupport::runTool(argv).exitCode == 0;
}

// A report as a strict JSON reader takes it (one that refuses text that is not
// UTF-8); null when it does not. Every report begins the same way, so a
// temporary one that a killed run left is known by its first bytes, whatever
// version of the program wrote it.
nlohmann::json readReport(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("{\n  \"format\": \"tessellon-trim-report\",\n", 0), 0u) << text.str();
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << text.str();
    return json;
}

const char* const kUnzip = "import sys,zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])";

const KeyValues kRecords = {
    {chunkKey(0, 0, 0, 0x2c), "in"}, {chunkKey(40, 0, 0, 0x2c), "out"}, {chunkKey(40, 0, 1, 0x2c), "nether"},
    {digestKey(0, 0), ids({1})}, {actorKey(1), "a"}, {actorKey(2), "orphan"}, {"dimension0", "legacy"},
};

}  // namespace

TEST(TrimCli, BadInputIsRefusedAndChangesNothing) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const std::string world = (dir.path() / "w").string();
    makeWorld(world, kRecords);
    const auto before = snapshotFiles(world);
    const std::vector<std::vector<std::string>> cases = {
        {},
        {world},                                              // nothing to do
        {world, "--overworld"},                               // missing value
        {world, "--overworld", "1,2,3"},                      // three numbers
        {world, "--overworld", "1,2,3,4,5"},
        {world, "--overworld", "a,0,16,16"},                  // not a number
        {world, "--overworld", "0,0,16,1e3"},
        {world, "--overworld", "0,0,16,"},
        {world, "--nether", "99999999999999999999,0,0,0"},    // beyond 64 bits
        {world, "--overworld", "0,0,16,16", "--overworld", "0,0,32,32"},
        {world, "--bogus"},
        {world, "--optimize=yes"},
        {world, world, "--optimize"},
        {world, "--optimize", "--dry-run", "--backup"},
        {world, "--optimize", "--optimize-level", "9"},       // only fast or default
        {world, "--optimize", "--optimize-level"},
        {world, "--optimize", "--optimize-level", "fast", "--optimize-level", "fast"},
        {world, "--overworld", "0,0,16,16", "--optimize-level", "fast"},  // without --optimize
        {world, "--live-backup", "--overworld", "0,0,16,16"},  // a world in use is never trimmed
        {world, "--live-backup", "--optimize"},
        {world, "--live-backup", "--backup"},
        {world, "--live-backup", "--keep-backups", "0"},
        {world, "--live-backup", "--keep-backups", "2", "--out", world + ".mcworld"},
        {world, "--overworld", "0,0,16,16", "--keep-backups", "2"},  // without a backup
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        const Outcome o = runTrim(args);
        EXPECT_EQ(o.code, 2) << shown << "\n" << o.err;
        EXPECT_NE(o.err.find("tessellon-trim: "), std::string::npos) << shown;
        EXPECT_EQ(o.out, "") << shown;
    }
    // A log file that would overwrite a file of the world.
    const Outcome o = runTrim({world, "--overworld", "0,0,16,16", "--log", world + "/db/CURRENT"});
    EXPECT_EQ(o.code, 2) << o.err;
    EXPECT_EQ(snapshotFiles(world), before);
}

// Which command a line asks for does not depend on where its words stand:
// --help answers even as another option's value, a restore is any line with
// --restore-from and has its own usage, and a refusal is followed by the
// usage of the command it was for.
TEST(TrimCli, TheCommandIsChosenWhereverItsWordStands) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    const std::string trimUsage = "usage: tessellon-trim WORLD [--overworld";
    const std::string restoreUsage = "usage: tessellon-trim WORLD --restore-from BACKUP";
    const struct {
        std::vector<std::string> args;
        int code;
        std::string out, err;  // how stdout begins; what stderr holds
    } cases[] = {
        {{"w", "--log", "--help"}, 0, trimUsage, ""},
        {{"--help", "--version"}, 0, trimUsage, ""},
        {{"w", "--version", "-h"}, 0, "tessellon-trim ", ""},
        {{"w", "-h", "--restore-from", "b"}, 0, restoreUsage, ""},
        {{"w", "--restore-from", "b", "--version"}, 2, "",
         "tessellon-trim: unknown option --version for --restore-from\n\n" + restoreUsage},
        {{"w", "--restore-from=b"}, 2, "",
         "tessellon-trim: --restore-from needs an area: name --overworld, --nether, --end or --keep\n\n" +
             restoreUsage},
        {{"w", "--list"}, 2, "", "tessellon-trim: --list takes no world folder or other options\n\n" + trimUsage},
        {{"w", "--help=yes"}, 2, "", "tessellon-trim: unknown option --help\n\n" + trimUsage},
    };
    for (const auto& c : cases) {
        const Outcome o = runTrim(c.args);
        const std::string shown = c.args[0] + " " + c.args[1];
        EXPECT_EQ(o.code, c.code) << shown << "\n" << o.err;
        EXPECT_EQ(o.out.rfind(c.out, 0), 0u) << shown << "\n" << o.out;
        EXPECT_EQ(c.err.empty() ? o.err.empty() : o.err.rfind(c.err, 0) == 0, true) << shown << "\n" << o.err;
    }
}

TEST(TrimCli, WorldsThatCannotBeOpenedExitThree) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    fs::create_directories(dir.path() / "notaworld");
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    EXPECT_EQ(runTrim({(dir.path() / "missing").string(), "--optimize"}).code, 3);
    EXPECT_EQ(runTrim({(dir.path() / "notaworld").string(), "--optimize"}).code, 3);
    EXPECT_FALSE(fs::exists(dir.path() / "notaworld" / "db"));

    // Held open by another process (this one), as a running game would.
    {
        WorldOptions wo;
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(wo.options, (world / "db").string(), &db).ok());
        const Outcome o = runTrim({world.string(), "--overworld", "0,0,16,16"});
        EXPECT_EQ(o.code, 3) << o.out;
        EXPECT_NE(o.out.find(" |- Opening Source World : w failed."), std::string::npos) << o.out;
        delete db;
    }
}

TEST(TrimCli, DryRunThenRealRun) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    const auto before = snapshotFiles(world);

    const Outcome dry = runTrim({world.string(), "--overworld", "0,0,16,16", "--optimize", "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.out << dry.err;
    EXPECT_NE(dry.out.find(" |- Would delete 1 chunk data keys from the world."), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find(" |- Found 1 lost entities in the world!"), std::string::npos);
    // The same summary the window's confirmation shows, after the log.
    const std::string summary = "\n-> Summary of what a trim would delete:\n"
                                " |- World: fixture\n"
                                " |- Overworld: keep blocks X 0 to 31, Z 0 to 31 (chunks 0,0 to 1,1).\n"
                                " |-   Deletes 1 of 2 chunks, 0 digests, 0 entities and 0 portal records.\n"
                                " |- Entities that no chunk digest lists: 1 will be deleted.\n";
    EXPECT_NE(dry.out.find(summary), std::string::npos) << dry.out;
    EXPECT_EQ(snapshotFiles(world), before);

    const fs::path logFile = dir.path() / "trim.log";
    // Blocks are ordered and every chunk holding one of them stays: -15 lies in
    // chunk -1 and 16 in chunk 1.
    const Outcome real = runTrim({world.string(), "--overworld", "16,16,-15,-15", "--optimize", "--log", logFile.string()});
    EXPECT_EQ(real.code, 0) << real.out << real.err;
    EXPECT_NE(real.out.find(" |- Chunk Coordinates: -1,-1 to 1,1"), std::string::npos) << real.out;
    EXPECT_NE(real.out.find(" |- Deleted 1 chunk data keys from the world."), std::string::npos);
    std::ifstream lf(logFile);
    std::stringstream logText;
    logText << lf.rdbuf();
    EXPECT_EQ(logText.str(), real.out);
    KeyValues expected = kRecords;
    expected.erase(chunkKey(40, 0, 0, 0x2c));
    expected.erase(actorKey(2));
    EXPECT_EQ(readWorld(world), expected);
}

// The warning follows what was typed: 0,0,0,15 keeps the same chunk as 0,0,0,0.
TEST(TrimCli, DryRunWarnsOfAnAreaLeftAtZeros) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    const std::string warning = " |-   The Overworld safe area is still all zeros: only chunk 0,0 is kept.\n";
    for (const auto& [area, warned] : {std::pair<const char*, bool>{"0,0,0,0", true}, {"0,0,0,15", false}}) {
        const Outcome o = runTrim({world.string(), "--overworld", area, "--dry-run"});
        EXPECT_EQ(o.code, 0) << area << o.err;
        EXPECT_EQ(o.out.find(warning) != std::string::npos, warned) << area << "\n" << o.out;
    }
}

TEST(TrimCli, RoundsTypedBlocksOutward) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    for (const RoundingCase& c : kRoundingCases) {
        const std::string from = std::to_string(c.from), to = std::to_string(c.to);
        const Outcome o = runTrim({world.string(), "--overworld", from + "," + to + "," + to + "," + from, "--dry-run"});
        EXPECT_EQ(o.code, 0) << c.what << o.err;
        const std::string fb = std::to_string(c.firstBlock), lb = std::to_string(c.lastBlock);
        const std::string fc = std::to_string(c.firstChunk), lc = std::to_string(c.lastChunk);
        EXPECT_NE(o.out.find(" |- Block Coordinates: " + fb + "," + fb + " to " + lb + "," + lb + "\n"), std::string::npos)
            << c.what << "\n" << o.out;
        EXPECT_NE(o.out.find(" |- Chunk Coordinates: " + fc + "," + fc + " to " + lc + "," + lc + "\n"), std::string::npos)
            << c.what << "\n" << o.out;
    }
}

TEST(TrimCli, KeepAreasFromAFile) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    KeyValues records;
    for (int32_t x = -6; x <= 6; ++x)
        for (int32_t z = -6; z <= 6; ++z) {
            records[chunkKey(x, z, 0, 0x2c)] = "o";
            records[chunkKey(x, z, 1, 0x2c)] = "n";
        }
    const fs::path keep = dir.path() / "areas.json";
    {
        std::ofstream f(keep);
        f << R"({"format": "tessellon-keep-areas", "version": 1,
                 "overworld": {"areas": [
                   {"name": "A", "shape": "rectangle", "x1": -96, "z1": -96, "x2": -81, "z2": -81},
                   {"name": "B", "shape": "rectangle", "x1": 80, "z1": -96, "x2": 95, "z2": -81},
                   {"name": "C", "shape": "circle", "x": 8, "z": 72, "radius": 4}]}})";
    }
    const fs::path world = dir.path() / "w";
    makeWorld(world, records);
    const Outcome dry = runTrim({world.string(), "--keep", keep.string(), "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.out << dry.err;
    EXPECT_NE(dry.out.find(" |- Would delete 166 chunk data keys from the world."), std::string::npos) << dry.out;
    const Outcome real = runTrim({world.string(), "--keep", keep.string()});
    ASSERT_EQ(real.code, 0) << real.out << real.err;
    EXPECT_NE(real.out.find(" |- Keep Circle \"C\": centre 8,72, radius 4 blocks"), std::string::npos) << real.out;
    EXPECT_NE(real.out.find(" |- Deleted 166 chunk data keys from the world."), std::string::npos) << real.out;
    KeyValues expected;
    for (const auto& [k, v] : records)
        if (v == "n") expected[k] = v;  // the Nether is not named: untouched
    expected[chunkKey(-6, -6, 0, 0x2c)] = "o";
    expected[chunkKey(5, -6, 0, 0x2c)] = "o";
    expected[chunkKey(0, 4, 0, 0x2c)] = "o";
    EXPECT_EQ(readWorld(world), expected);

    // One rectangle given as an area keeps exactly what --overworld keeps.
    const fs::path a = dir.path() / "a", b = dir.path() / "b";
    makeWorld(a, records);
    makeWorld(b, records);
    {
        std::ofstream f(keep);
        f << R"({"format": "tessellon-keep-areas", "version": 1,
                 "overworld": {"areas": [{"shape": "rectangle", "x1": -20, "z1": 3, "x2": 40, "z2": -37}]}})";
    }
    ASSERT_EQ(runTrim({a.string(), "--overworld", "-20,3,40,-37"}).code, 0);
    ASSERT_EQ(runTrim({b.string(), "--keep", keep.string()}).code, 0);
    EXPECT_EQ(readWorld(a), readWorld(b));
}

TEST(TrimCli, BadKeepAreasChangeNothing) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    const auto before = snapshotFiles(world);
    const std::string files[] = {
        "{ not json",
        R"({"format": "tessellon-keep-areas", "version": 1,
            "overworld": {"areas": [{"shape": "circle", "x": 0, "z": 0, "radius": -5}]}})",
        R"({"format": "tessellon-keep-areas", "version": 1,
            "overworld": {"areas": [{"shape": "rectangle", "x1": 0, "z1": 0, "x2": 99999999999, "z2": 0}]}})",
    };
    for (const std::string& text : files) {
        const fs::path keep = dir.path() / "bad.json";
        std::ofstream(keep) << text;
        const Outcome o = runTrim({world.string(), "--keep", keep.string(), "--backup"});
        EXPECT_EQ(o.code, 2) << text << o.out << o.err;
        EXPECT_NE(o.err.find("tessellon-trim: "), std::string::npos) << o.err;
    }
    EXPECT_EQ(runTrim({world.string(), "--overworld", "0,0,0,0", "--radius", "-1"}).code, 2);
    EXPECT_EQ(runTrim({world.string(), "--keep-from-world", "players"}).code, 2);  // no dimension named
    EXPECT_EQ(snapshotFiles(world), before);
    EXPECT_FALSE(fs::exists(dir.path() / "w-Backup[1]"));
}

TEST(DbCheck, FindsDamageTheEngineWouldMeet) {
    const std::string db = std::string(TESSELLON_BIN_DIR) + "/tessellon-db";
    if (!fs::exists(db)) GTEST_SKIP() << "tessellon-db not built";
    TempDir dir;
    KeyValues records;
    for (int32_t x = 0; x < 400; ++x) records[chunkKey(x, 0, 0, 0x2f, 0)] = std::string(600, char('a' + x % 26));
    const fs::path world = dir.path() / "w";
    makeWorld(world, records);
    auto checkDb = [&](const fs::path& w) {
        // Its report goes to stdout and stderr together, as a user at a terminal sees it.
        const testsupport::ToolResult r = testsupport::runTool({db, "check", (w / "db").string()});
        return Outcome{r.exitCode, r.out + r.err, ""};
    };
    const Outcome sound = checkDb(world);
    EXPECT_EQ(sound.code, 0) << sound.out;
    EXPECT_NE(sound.out.find("The database is sound."), std::string::npos);
    // Every world the game wrote passes (each read from a copy).
    if (fs::exists(TESSELLON_WORLDS_DIR))
        for (const auto& sample : fs::directory_iterator(TESSELLON_WORLDS_DIR)) {
            if (!fs::is_directory(sample.path() / "db")) continue;
            const fs::path copy = dir.path() / "sample";
            fs::remove_all(copy);
            fs::copy(sample.path(), copy, fs::copy_options::recursive);
            const Outcome o = checkDb(copy);
            EXPECT_EQ(o.code, 0) << sample.path() << "\n" << o.out;
        }

    fs::path table;
    for (const auto& e : fs::directory_iterator(world / "db"))
        if (e.path().extension() == ".ldb") table = e.path();
    ASSERT_FALSE(table.empty());
    const struct {
        const char* what;
        std::function<void(const fs::path& db, const fs::path& table)> damage;
        const char* says;
    } cases[] = {
        {"a flipped byte", [](const fs::path&, const fs::path& t) {
             std::fstream f(t, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(200);
             f.put('\x7f');
         }, "checksum"},
        {"a truncated table", [](const fs::path&, const fs::path& t) { fs::resize_file(t, fs::file_size(t) / 2); },
         "bytes; the manifest says"},
        {"a missing table", [](const fs::path&, const fs::path& t) { fs::remove(t); }, "missing"},
    };
    for (const auto& c : cases) {
        const fs::path copy = dir.path() / "copy";
        fs::remove_all(copy);
        fs::copy(world, copy, fs::copy_options::recursive);
        c.damage(copy / "db", copy / "db" / table.filename());
        const Outcome o = checkDb(copy);
        // Damage is exit 4, as tessellon-trim says of the same database.
        EXPECT_EQ(o.code, 4) << c.what << "\n" << o.out;
        EXPECT_NE(o.out.find(c.says), std::string::npos) << c.what << "\n" << o.out;
        const testsupport::ToolResult dumped = testsupport::runTool({db, "dump", (copy / "db").string()});
        EXPECT_EQ(dumped.exitCode, 4) << c.what << "\n" << dumped.err;
        const testsupport::ToolResult trimmed = testsupport::runTool(
            {std::string(TESSELLON_BIN_DIR) + "/tessellon-trim", copy.string(), "--overworld", "0,0,0,0", "--dry-run"});
        EXPECT_EQ(trimmed.exitCode, 4) << c.what << "\n" << trimmed.err;
    }
    // Not a database is exit 3, as a folder that is not a world is for the trim.
    EXPECT_EQ(testsupport::runTool({db, "check", world.string()}).exitCode, 3);
    EXPECT_EQ(testsupport::runTool({db, "dump", (dir.path() / "none").string()}).exitCode, 3);
    EXPECT_EQ(testsupport::runTool({db, "dump"}).exitCode, 2);
}

TEST(TrimCli, McworldInAndOut) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    const fs::path packed = dir.path() / "w.mcworld", out = dir.path() / "out.mcworld";
    const std::string zipDir = "import os,sys,zipfile\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                               "for r,ds,fs in os.walk(sys.argv[2]):\n for f in fs:\n  p=os.path.join(r,f)\n"
                               "  z.write(p,os.path.relpath(p,sys.argv[2]))\nz.close()";
    if (!python(zipDir, {packed.string(), world.string()}))
        GTEST_SKIP() << "python3 cannot make zip files here";
    const auto packedBytes = fs::file_size(packed);
    const fs::path report = dir.path() / "r.json";
    const Outcome o = runTrim({packed.string(), "--overworld", "0,0,16,16", "--out", out.string(), "--report", report.string()});
    ASSERT_EQ(o.code, 0) << o.out << o.err;
    EXPECT_EQ(fs::file_size(packed), packedBytes);  // the input is never changed

    // Unpacked again, it holds what a folder trim gives.
    const fs::path again = dir.path() / "again";
    ASSERT_TRUE(python(kUnzip, {out.string(), again.string()}));
    const fs::path folder = dir.path() / "folder";
    makeWorld(folder, kRecords);
    ASSERT_EQ(runTrim({folder.string(), "--overworld", "0,0,16,16"}).code, 0);
    EXPECT_EQ(readWorld(again), readWorld(folder));

    // The report's counts are the log's.
    const nlohmann::json json = readReport(report);
    EXPECT_EQ(json["dimensions"]["overworld"]["deleted"]["chunkRecords"], 1) << json.dump(2);
    EXPECT_EQ(json["exitStatus"], 0);
    EXPECT_NE(o.out.find(" |- Deleted 1 chunk data keys from the world."), std::string::npos);

    // A folder with --out is packed from a copy and stays as it was.
    const auto before = snapshotFiles(world);
    ASSERT_EQ(runTrim({world.string(), "--overworld", "0,0,16,16", "--out", (dir.path() / "f.mcworld").string()}).code, 0);
    EXPECT_EQ(snapshotFiles(world), before);
    EXPECT_TRUE(fs::exists(dir.path() / "f.mcworld"));
}

TEST(TrimCli, McworldOfAGameWorldTrimsAsItsFolderDoes) {
    const fs::path sample = fs::path(TESSELLON_WORLDS_DIR) / "w10-fresh-1.16.40";
    if (!fs::exists(kTrim) || !fs::exists(sample)) GTEST_SKIP() << "tessellon-trim or the sample worlds missing";
    TempDir dir;
    const fs::path folder = dir.path() / "folder", packed = dir.path() / "w.mcworld", out = dir.path() / "out.mcworld";
    fs::copy(sample, folder, fs::copy_options::recursive);
    const std::string zipDir = "import os,sys,zipfile\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                               "for r,ds,fs in os.walk(sys.argv[2]):\n for f in fs:\n  p=os.path.join(r,f)\n"
                               "  z.write(p,os.path.relpath(p,sys.argv[2]))\nz.close()";
    ASSERT_TRUE(python(zipDir, {packed.string(), sample.string()}));
    const std::vector<std::string> request = {"--overworld", "-100,-100,100,100", "--nether", "0,0,50,50", "--optimize"};
    std::vector<std::string> a = {packed.string(), "--out", out.string()}, b = {folder.string()};
    a.insert(a.end(), request.begin(), request.end());
    b.insert(b.end(), request.begin(), request.end());
    ASSERT_EQ(runTrim(a).code, 0);
    ASSERT_EQ(runTrim(b).code, 0);
    const fs::path again = dir.path() / "again";
    ASSERT_TRUE(python(kUnzip, {out.string(), again.string()}));
    EXPECT_EQ(readWorld(again), readWorld(folder));
}

TEST(TrimCli, HostileArchivesAreRefused) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const std::string make = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                             "z.writestr('levelname.txt','x')\n";
    const struct {
        const char* what;
        std::string entry;
    } cases[] = {
        {"traversal", "z.writestr('../evil.txt','x')"},
        {"absolute", "z.writestr('/tmp/evil-abs.txt','x')"},
        {"symlink", "i=zipfile.ZipInfo('db/link')\ni.create_system=3\ni.external_attr=(0o120777<<16)\n"
                    "z.writestr(i,'/etc/passwd')"},
    };
    for (const auto& c : cases) {
        const fs::path archive = dir.path() / (std::string(c.what) + ".mcworld");
        const std::string script = make + c.entry + "\nz.close()";
        ASSERT_TRUE(python(script, {archive.string()})) << c.what;
        const Outcome o = runTrim({archive.string(), "--optimize", "--out", (dir.path() / "o.mcworld").string()});
        EXPECT_EQ(o.code, 2) << c.what << o.out << o.err;
        EXPECT_NE(o.err.find("tessellon-trim: "), std::string::npos) << c.what;
        EXPECT_FALSE(fs::exists(dir.path() / "o.mcworld")) << c.what;
        EXPECT_FALSE(fs::exists(dir.path() / "evil.txt")) << c.what;
    }
    EXPECT_FALSE(fs::exists("/tmp/evil-abs.txt"));

    // A bomb: a few kilobytes that inflate past the limit.
    const fs::path bomb = dir.path() / "bomb.mcworld";
    ASSERT_TRUE(python("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                       "z.writestr('levelname.txt','x')\nz.writestr('db/big',b'\\0'*(3<<20))\nz.close()",
                       {bomb.string()}));
    ASSERT_LT(fs::file_size(bomb), 100000u);
    const Outcome o = runTrim({bomb.string(), "--optimize", "--out", (dir.path() / "o.mcworld").string(),
                           "--max-unpacked", "2"});
    EXPECT_EQ(o.code, 2) << o.out << o.err;
    EXPECT_NE(o.err.find("would unpack to more than 2 MB"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(dir.path() / "o.mcworld"));
}

TEST(TrimCli, RepairRemovesWhatTheGameLeftBehind) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    KeyValues records = {
        {chunkKey(0, 0, 0, 0x2c), "c"}, {chunkKey(900, 900, 0, 0x2c), "far"},
        {digestKey(0, 0), ids({1, 7, 2})}, {actorKey(1), "a"}, {actorKey(2), "b"}, {actorKey(3), "orphan"},
    };
    makeWorld(world, records);
    const fs::path report = dir.path() / "r.json";
    const Outcome o = runTrim({world.string(), "--repair", "--report", report.string(), "--verify"});
    ASSERT_EQ(o.code, 0) << o.out << o.err;
    EXPECT_NE(o.out.find(" |- Entity records that no digest lists: 1 removed"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find(" |- Digest ids without an entity record: 1 removed"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find(" |- The database is sound."), std::string::npos) << o.out;
    KeyValues expected = records;
    expected.erase(actorKey(3));
    expected[digestKey(0, 0)] = ids({1, 2});
    EXPECT_EQ(readWorld(world), expected);  // no chunk goes, however far

    // A failed run still writes its report, with the reason.
    const Outcome failed = runTrim({(dir.path() / "missing").string(), "--repair", "--report", report.string()});
    EXPECT_EQ(failed.code, 3);
    std::ifstream r(report);
    std::stringstream json;
    json << r.rdbuf();
    EXPECT_NE(json.str().find("\"exitStatus\": 3"), std::string::npos) << json.str();
    EXPECT_NE(json.str().find("is not a folder"), std::string::npos) << json.str();
}

// A world folder named in another code page (not UTF-8) still gives a report
// that JSON readers take, whether the run succeeds or fails naming it.
TEST(TrimCli, AReportIsJsonWhateverTheWorldIsCalled) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    makeWorld(dir.path() / "W\xE9rld", kRecords);
    const std::string shown = "W\xEF\xBF\xBDrld";  // U+FFFD for the byte that is not UTF-8
    const struct {
        const char* folder;
        int code;
    } cases[] = {{"W\xE9rld", 0}, {"W\xE9rld-missing", 3}};
    for (const auto& c : cases) {
        const fs::path report = dir.path() / "r.json";
        const Outcome o = runTrim({(dir.path() / c.folder).string(), "--overworld", "0,0,16,16", "--dry-run", "--report",
                               report.string()});
        ASSERT_EQ(o.code, c.code) << o.out << o.err;
        const nlohmann::json json = readReport(report);
        ASSERT_TRUE(json["world"].is_string()) << c.folder;
        const std::string world = json["world"];
        EXPECT_EQ(world.substr(world.size() - std::strlen(c.folder) - 2), shown + (c.code ? "-missing" : ""));
        EXPECT_EQ(json["exitStatus"], c.code);
        if (c.code) {
            EXPECT_NE(json["error"].get<std::string>().find(shown), std::string::npos) << json.dump();
        }
        // The bytes themselves come back from "worldBytes", and lead to the world.
        ASSERT_TRUE(json["worldBytes"].is_string()) << json.dump();
        const std::string escaped = json["worldBytes"];
        std::string bytes;
        for (size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] != '\\') {
                bytes += escaped[i];
            } else if (escaped[i + 1] == '\\') {
                bytes += '\\';
                ++i;
            } else {
                ASSERT_EQ(escaped[i + 1], 'x') << escaped;
                bytes += char(std::stoi(escaped.substr(i + 2, 2), nullptr, 16));
                i += 3;
            }
        }
        EXPECT_EQ(bytes, (dir.path() / c.folder).string());
        EXPECT_EQ(fs::is_directory(bytes), c.code == 0);
    }
    // A name that is UTF-8, backslash and all, is as it was: no second member.
    makeWorld(dir.path() / "W\xC3\xB6rld\\1", kRecords);
    const fs::path report = dir.path() / "r.json";
    ASSERT_EQ(runTrim({(dir.path() / "W\xC3\xB6rld\\1").string(), "--overworld", "0,0,16,16", "--dry-run", "--report",
                   report.string()})
                  .code,
              0);
    const nlohmann::json json = readReport(report);
    EXPECT_EQ(json["world"], (dir.path() / "W\xC3\xB6rld\\1").string());
    EXPECT_FALSE(json.contains("worldBytes")) << json.dump();
}

TEST(TrimCli, BackupComesFirst) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    const Outcome o = runTrim({world.string(), "--overworld", "0,0,16,16", "--backup"});
    EXPECT_EQ(o.code, 0) << o.out << o.err;
    EXPECT_LT(o.out.find("->Creating Backup..."), o.out.find("-> Starting Process..."));
    EXPECT_EQ(readWorld(dir.path() / "w-Backup[1]"), kRecords);

    // A backup that cannot be completed stops everything (a pipe cannot be copied).
    ASSERT_EQ(mkfifo((world / "pipe").c_str(), 0644), 0);
    const auto before = snapshotFiles(world / "db");
    const Outcome failed = runTrim({world.string(), "--overworld", "0,0,16,16", "--backup"});
    EXPECT_EQ(failed.code, 1) << failed.out;
    EXPECT_NE(failed.out.find("File Copy Error: "), std::string::npos) << failed.out;
    EXPECT_NE(failed.out.find(" |- The trim was not started."), std::string::npos);
    EXPECT_EQ(failed.out.find("-> Starting Process..."), std::string::npos);
    EXPECT_EQ(snapshotFiles(world / "db"), before);
}
#endif  // _WIN32

#ifndef _WIN32
// The log file is ours alone: a world file reached by any route is refused before
// anything is written, an existing file is appended to, never emptied, and a log
// that cannot be written fails the run.
TEST(TrimCli, LogFileNeverTouchesTheWorldAndItsErrorsAreSaid) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    fs::create_hard_link(world / "db" / "CURRENT", dir.path() / "hard");
    fs::create_symlink(world / "db" / "CURRENT", dir.path() / "soft");
    const auto before = snapshotFiles(world);
    for (const fs::path& log : {dir.path() / "hard", dir.path() / "soft"}) {
        const Outcome o = runTrim({world.string(), "--overworld", "0,0,16,16", "--log", log.string()});
        EXPECT_EQ(o.code, 2) << log << o.err;
        EXPECT_NE(o.err.find("is a file of the world"), std::string::npos) << o.err;
        EXPECT_EQ(snapshotFiles(world), before) << log;
    }
    // A relative name given from inside the world folder.
    testsupport::ToolOptions inWorld;
    inWorld.workingDir = world.string();
    EXPECT_EQ(testsupport::runTool({kTrim, ".", "--overworld", "0,0,16,16", "--log", "x.log"}, inWorld).exitCode, 2);
    EXPECT_FALSE(fs::exists(world / "x.log"));
    EXPECT_EQ(snapshotFiles(world), before);

    // An existing file keeps what it held; the run's lines follow.
    const fs::path kept = dir.path() / "kept.log";
    std::ofstream(kept) << "earlier run\n";
    const Outcome appended = runTrim({world.string(), "--overworld", "0,0,16,16", "--dry-run", "--log", kept.string()});
    EXPECT_EQ(appended.code, 0) << appended.err;
    std::ifstream lf(kept);
    std::stringstream text;
    text << lf.rdbuf();
    EXPECT_EQ(text.str(), "earlier run\n" + appended.out);

    // Only a plain file is a log: a device is refused before the run starts
    // and stays the device it was.
    if (fs::exists("/dev/full")) {
        const Outcome full = runTrim({world.string(), "--overworld", "0,0,16,16", "--dry-run", "--log", "/dev/full"});
        EXPECT_EQ(full.code, 2) << full.err;
        EXPECT_NE(full.err.find("/dev/full is not a regular file"), std::string::npos) << full.err;
        EXPECT_EQ(full.out, "");
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

// With --backup the world's lock is checked before anything is copied: a world
// the game holds gets the plain words, exit 3, and no copy.
TEST(TrimCli, BackupOfAWorldInUseCopiesNothing) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    WorldOptions wo;
    leveldb::DB* db = nullptr;
    ASSERT_TRUE(leveldb::DB::Open(wo.options, (world / "db").string(), &db).ok());
    const Outcome o = runTrim({world.string(), "--overworld", "0,0,16,16", "--backup"});
    delete db;
    EXPECT_EQ(o.code, 3) << o.out << o.err;
    EXPECT_NE(o.out.find(" |- The world is open in the game or a server. Close it and try again."), std::string::npos)
        << o.out;
    EXPECT_EQ(o.out.find("Copying Files"), std::string::npos) << o.out;
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("Backup"), std::string::npos) << e.path();
}
#endif

#ifndef _WIN32
namespace {

// A mount made for one test and undone with it; tests that need one skip where
// mounting is not allowed.
class TestMount {
public:
    // Runs the mount commands in turn (arguments after "mount"); `at` is unmounted
    // afterwards if the first one worked.
    TestMount(const std::vector<std::vector<std::string>>& commands, const fs::path& at) : at_(at) {
        ok_ = true;
        for (const auto& args : commands) {
            std::vector<std::string> argv{"/usr/bin/env", "mount"};
            argv.insert(argv.end(), args.begin(), args.end());
            if (testsupport::runTool(argv).exitCode != 0) {
                ok_ = false;
                break;
            }
            mounted_ = true;
        }
    }
    ~TestMount() {
        if (mounted_) testsupport::runTool({"/usr/bin/env", "umount", at_.string()});
    }
    bool ok() const { return ok_; }

private:
    fs::path at_;
    bool ok_ = false;
    bool mounted_ = false;
};

}  // namespace

// Read-only media: a dry run reads the world although LOCK is there and cannot be
// opened for writing; a trim and a backup say the world is read-only and write
// nowhere, not even a backup in the home folder. A copy without LOCK (the game
// never opened it there) is told the same way.
TEST(TrimCli, ReadOnlyMediaAreReadAndNeverWritten) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path source = dir.path() / "source", media = dir.path() / "media";
    makeWorld(source / "w", kRecords);
    std::ofstream(source / "w" / "db" / "LOCK").flush();  // left by the game
    makeWorld(source / "bare", kRecords);
    fs::remove(source / "bare" / "db" / "LOCK");
    fs::create_directories(media);
    const fs::path home = dir.path() / "home";
    fs::create_directories(home);
    TestMount mount({{"--bind", source.string(), media.string()}, {"-o", "remount,bind,ro", media.string()}},
                    media);
    if (!mount.ok()) GTEST_SKIP() << "cannot make a read-only mount here";
    const std::string world = (media / "w").string();
    const Outcome dry = runTrim({world, "--overworld", "0,0,16,16", "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.out << dry.err;
    EXPECT_NE(dry.out.find(" |- Would delete 1 chunk data keys from the world."), std::string::npos) << dry.out;
    const Outcome trim = runTrim({world, "--overworld", "0,0,16,16"});
    EXPECT_EQ(trim.code, 3) << trim.out;
    EXPECT_NE(trim.out.find(" |- The world is read-only"), std::string::npos) << trim.out;
    testsupport::ToolOptions withHome;
    withHome.env = {"HOME=" + home.string()};
    for (const std::string& w : {world, (media / "bare").string()}) {
        const testsupport::ToolResult backup =
            testsupport::runTool({kTrim, w, "--overworld", "0,0,16,16", "--backup"}, withHome);
        EXPECT_EQ(backup.exitCode, 3) << w << ": " << backup.err;
        EXPECT_NE(backup.err.find("tessellon-trim: The world is read-only"), std::string::npos) << w << ": " << backup.err;
    }
    EXPECT_TRUE(fs::is_empty(home));
}

// A disk without room: the backup and the optimize say so, with figures, before
// they start; the trim's own deletions still happen and are said to be complete.
TEST(TrimCli, AFullDiskIsForeseen) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path disk = dir.path() / "disk";
    fs::create_directories(disk);
    TestMount mount({{"-t", "tmpfs", "-o", "size=3m", "tmpfs", disk.string()}}, disk);
    if (!mount.ok()) GTEST_SKIP() << "cannot mount a small file system here";
    const fs::path world = disk / "w";
    KeyValues records = kRecords;
    std::mt19937_64 noise(7);
    for (int i = 0; i < 300; ++i) {  // about 1.5 MB that does not compress
        std::string v(5000, '\0');
        for (char& c : v) c = char(noise());
        records[chunkKey(100 + i, 0, 0, 0x2c)] = v;
    }
    makeWorld(world, records);
    const auto before = snapshotFiles(world);
    const Outcome backup = runTrim({world.string(), "--overworld", "0,0,16,16", "--backup"});
    EXPECT_EQ(backup.code, 1) << backup.out;
    EXPECT_NE(backup.out.find(" |- The backup needs about "), std::string::npos) << backup.out;
    EXPECT_NE(backup.err.find("tessellon-trim: The backup needs about "), std::string::npos) << backup.err;
    EXPECT_NE(backup.err.find(" free on the disk of " + disk.string() + "; "), std::string::npos) << backup.err;
    EXPECT_TRUE(snapshotFiles(world) == before);
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1);

    const Outcome optimize = runTrim({world.string(), "--overworld", "0,0,16,16", "--optimize"});
    EXPECT_EQ(optimize.code, 1) << optimize.out;
    EXPECT_NE(optimize.out.find(" |- Deleted 301 chunk data keys from the world."), std::string::npos) << optimize.out;
    EXPECT_NE(optimize.out.find("Optimize needs about "), std::string::npos) << optimize.out;
    EXPECT_NE(optimize.out.find("The trim itself is complete."), std::string::npos) << optimize.out;
}
// A disk that fills while the backup copies (here: no room for one more file,
// though bytes are free) is named on stderr with the space the backup needs and
// the space free; no partial copy stays and the world is not trimmed.
TEST(TrimCli, ABackupThatFillsTheDiskNamesItAndTheSpace) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path disk = dir.path() / "disk";
    fs::create_directories(disk);
    TestMount mount({{"-t", "tmpfs", "-o", "size=8m,nr_inodes=64", "tmpfs", disk.string()}}, disk);
    if (!mount.ok()) GTEST_SKIP() << "cannot mount a small file system here";
    const fs::path world = disk / "w";
    makeWorld(world, kRecords);
    int fill = 0;
    while (std::ofstream(disk / ("fill" + std::to_string(fill)))) ++fill;
    // Room for the partial folder and a file or two of the copy, not for all.
    for (int i = 0; i < 3 && fill > 0; ++i) fs::remove(disk / ("fill" + std::to_string(--fill)));
    const auto before = snapshotFiles(world);
    const Outcome o = runTrim({world.string(), "--overworld", "0,0,16,16", "--backup"});
    EXPECT_EQ(o.code, 1) << o.out << o.err;
    EXPECT_NE(o.err.find("tessellon-trim: The disk of " + disk.string() + " is full: the backup needs about "),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find(" are free, but it has no room for more files."), std::string::npos) << o.err;
    EXPECT_NE(o.out.find(" |- The trim was not started."), std::string::npos) << o.out;
    EXPECT_TRUE(snapshotFiles(world) == before);
    for (const auto& e : fs::directory_iterator(disk))
        EXPECT_EQ(e.path().filename().string().find("Backup"), std::string::npos) << e.path();
}

// The disk fills partway through one of the backup's files (another program
// takes the space between two files): the copy stops short, which the system
// library reports as an I/O error, and it is still told as a full disk with
// the space needed and free.
TEST(TrimCli, ABackupThatRunsOutOfBytesInsideAFileNamesTheDisk) {
    TempDir dir;
    const fs::path disk = dir.path() / "disk";
    fs::create_directories(disk);
    TestMount mount({{"-t", "tmpfs", "-o", "size=8m", "tmpfs", disk.string()}}, disk);
    if (!mount.ok()) GTEST_SKIP() << "cannot mount a small file system here";
    const fs::path world = disk / "w";
    makeWorld(world, kRecords);
    std::mt19937 random(7);
    for (int i = 0; i < 4; ++i) {
        std::string bytes(512 * 1024, '\0');
        for (char& c : bytes) c = char(random());
        std::ofstream(world / ("big" + std::to_string(i) + ".bin"), std::ios::binary) << bytes;
    }
    // Once the first copied file is synced, all but 32 KiB of the disk is taken.
    struct Filler : platform::FileEvents {
        fs::path disk;
        bool filled = false;
        void beforeSync(const std::string&) override {}
        void synced(const std::string& path) override {
            if (filled || path.find(".partial-") == std::string::npos) return;
            filled = true;
            const uintmax_t free = fs::space(disk).available;
            std::ofstream(disk / "fill", std::ios::binary) << std::string(free > 32768 ? free - 32768 : 0, 'x');
        }
        void beforeFolderSync(const std::string&) override {}
        void folderSynced(const std::string&) override {}
        void beforeRename(const std::string&, const std::string&) override {}
        void beforeRemove(const std::string&) override {}
        void written(const std::string&) override {}
    } filler;
    filler.disk = disk;
    const auto before = snapshotFiles(world);
    pruneValues values;
    values.worldDir = world.generic_string();
    values.overworld = dimensionFromBlocks(true, 0, 15, 0, 15);
    BackupChoice backup;
    backup.make = true;
    backup.homeDir = dir.path().string();
    RecordingReporter rep;
    platform::setFileEvents(&filler);
    const TrimResult result = trimWorld(values, backup, rep);
    platform::setFileEvents(nullptr);
    ASSERT_TRUE(filler.filled);
    EXPECT_EQ(result.outcome.kind, OutcomeKind::BackupFailed);
    EXPECT_EQ(result.backup.error.rfind("The disk of " + disk.generic_string() + " is full: the backup needs about ", 0),
              0u)
        << result.backup.error;
    EXPECT_TRUE(snapshotFiles(world) == before);
    for (const auto& e : fs::directory_iterator(disk))
        EXPECT_EQ(e.path().filename().string().find("Backup"), std::string::npos) << e.path();
}

// The window program runs in the user's language, so the system's own words for
// a read-only or full disk are German on a German desktop: the hints must still
// come. The run is made in process, as the window makes it, with the locale set
// from the environment as the window's toolkit sets it.
TEST(TrimCli, ReadOnlyAndFullDisksAreSaidInGerman) {
    struct Locale {
        std::string before = std::setlocale(LC_ALL, nullptr);
        ~Locale() { std::setlocale(LC_ALL, before.c_str()); }
    } restore;
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    const bool german = std::setlocale(LC_ALL, "") != nullptr;
    ::unsetenv("LC_ALL");
    ASSERT_TRUE(german) << "the de_DE.UTF-8 locale is missing: tools/deps.sh generates it";
    ASSERT_STRNE(std::strerror(ENOSPC), "No space left on device");

    struct Case {
        const char* what;
        bool readOnly;  // else a disk with no room for one more file
        const char* hint;
        const char* failure;
    };
    const Case cases[] = {
        {"read-only media", true, " |- The world is read-only (read-only media or no permission to write it)",
         "The world's database could not be opened"},
        {"a full disk", false, " |- The disk is full: the trim's changes need some free space on ",
         "The disk is full, so the trim's changes could not be written."},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path source = dir.path() / "source", disk = dir.path() / "disk";
        fs::create_directories(source);
        fs::create_directories(disk);
        std::unique_ptr<TestMount> mount;
        if (c.readOnly) {
            makeWorld(source / "w", kRecords);
            mount = std::make_unique<TestMount>(
                std::vector<std::vector<std::string>>{{"--bind", source.string(), disk.string()},
                                                      {"-o", "remount,bind,ro", disk.string()}},
                disk);
        } else {
            mount = std::make_unique<TestMount>(
                std::vector<std::vector<std::string>>{{"-t", "tmpfs", "-o", "size=4m,nr_inodes=64", "tmpfs",
                                                       disk.string()}},
                disk);
        }
        if (!mount->ok()) GTEST_SKIP() << "cannot mount here";
        const fs::path world = disk / "w";
        if (!c.readOnly) {
            makeWorld(world, kRecords);
            fs::remove(world / "db" / "LOCK");
            // Every inode taken: the trim's first new file fails with ENOSPC.
            for (int i = 0; std::ofstream(disk / ("fill" + std::to_string(i))); ++i) {
            }
        }
        const auto before = snapshotFiles(world);
        pruneValues values;
        values.worldDir = world.generic_string();
        values.overworld = dimensionFromBlocks(true, 0, 15, 0, 15);
        RecordingReporter rep;
        const TrimResult result = trimWorld(values, BackupChoice{}, rep);
        EXPECT_NE(result.outcome.kind, OutcomeKind::Completed) << c.what;
        bool hinted = false;
        for (const std::string& line : rep.logLines()) hinted = hinted || line.rfind(c.hint, 0) == 0;
        EXPECT_TRUE(hinted) << c.what;
        EXPECT_EQ(result.outcome.message.rfind(c.failure, 0), 0u) << c.what << ": " << result.outcome.message;
        EXPECT_TRUE(snapshotFiles(world) == before) << c.what;
    }
}

// Every file the run writes besides the world is judged before anything is read
// or written, in every mode, and a refused one is never written: not a file of
// the world by any route, not a device or a pipe, not the temporary file beside
// it when that leads elsewhere, not another output, not into a missing folder.
TEST(TrimCli, OutputsNeverTouchTheWorldAndAreCheckedFirst) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w", broken = dir.path() / "broken", o = dir.path() / "o";
    makeWorld(world, kRecords);
    makeWorld(broken, kRecords);
    fs::remove(broken / "levelname.txt");  // the world check fails first
    fs::create_directories(o);
    const std::string area = "0,0,16,16";
    const struct {
        const char* what;
        fs::path target;  // the world whose files must stay as they were
        std::vector<std::string> args;
    } modes[] = {
        {"trim", world, {world.string(), "--overworld", area}},
        {"dry run", world, {world.string(), "--overworld", area, "--dry-run"}},
        {"packed copy", world, {world.string(), "--overworld", area, "--out", (o / "o.mcworld").string()}},
        {"its db folder named", world, {(world / "db").string(), "--overworld", area}},
        {"world check fails", broken, {broken.string(), "--overworld", area}},
    };
    for (const auto& m : modes) {
        const fs::path w = m.target;
        fs::remove_all(o);
        fs::create_directories(o);
        fs::create_hard_link(w / "db" / "CURRENT", o / "hard");
        fs::create_symlink(w / "db" / "CURRENT", o / "soft");
        fs::create_hard_link(w / "db" / "CURRENT", o / "r.json.partial");
        fs::create_symlink(w / "db" / "CURRENT", o / "s.json.partial");
        ASSERT_EQ(::mkfifo((o / "fifo").c_str(), 0644), 0);
        const std::vector<std::vector<std::string>> outputs = {
            {"--report", (w / "db" / "CURRENT").string()},
            {"--report", (w / "levelname.txt").string()},
            {"--report", (w / "new.json").string()},
            {"--log", (w / "db" / "CURRENT").string()},
            {"--report", (o / "hard").string()},
            {"--log", (o / "soft").string()},
            {"--report", (o / "r.json").string()},
            {"--report", (o / "s.json").string()},
            {"--report", (o / "fifo").string()},
            {"--log", (o / "fifo").string()},
            {"--report", "/dev/null"},
            {"--report", (o / "missing" / "r.json").string()},
            {"--report", (o / "twice.mcworld").string(), "--out", (o / "twice.mcworld").string()},
            // The report is accepted first, the log then refused as the same file:
            // neither may be written.
            {"--report", (o / "twice.json").string(), "--log", (o / "twice.json").string()},
        };
        const auto world = snapshotFiles(w);
        const auto outside = snapshotFiles(o);
        for (const auto& out : outputs) {
            std::vector<std::string> args = m.args;
            args.insert(args.end(), out.begin(), out.end());
            const std::string shown = std::string(m.what) + ": " + out[0] + " " + out[1];
            const Outcome r = runTrim(args);
            EXPECT_EQ(r.code, 2) << shown << "\n" << r.out << r.err;
            EXPECT_EQ(r.out, "") << shown;
            EXPECT_NE(r.err.find("tessellon-trim: "), std::string::npos) << shown;
            EXPECT_EQ(snapshotFiles(w), world) << shown;
            EXPECT_EQ(snapshotFiles(o), outside) << shown;
            EXPECT_TRUE(fs::is_fifo(o / "fifo")) << shown;
            EXPECT_TRUE(fs::is_character_file("/dev/null")) << shown;
            EXPECT_FALSE(fs::exists(w / "new.json")) << shown;
            EXPECT_FALSE(fs::exists(o / "twice.mcworld")) << shown;
            EXPECT_FALSE(fs::exists(o / "twice.json")) << shown;
        }
    }
}

// A .mcworld input is never changed: no output may take its name.
TEST(TrimCli, TheInputArchiveIsNeverAnOutput) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w", packed = dir.path() / "in.mcworld";
    makeWorld(world, kRecords);
    const std::string zipDir = "import os,sys,zipfile\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                               "for r,ds,fs in os.walk(sys.argv[2]):\n for f in fs:\n  p=os.path.join(r,f)\n"
                               "  z.write(p,os.path.relpath(p,sys.argv[2]))\nz.close()";
    if (!python(zipDir, {packed.string(), world.string()})) GTEST_SKIP() << "python3 cannot make zip files here";
    std::ifstream in(packed, std::ios::binary);
    const std::string before(std::istreambuf_iterator<char>(in), {});
    const std::string other = (dir.path() / "other.mcworld").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--out", packed.string()},
        {"--out", other, "--report", packed.string()},
        {"--out", other, "--log", packed.string()},
        {"--dry-run", "--report", packed.string()},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {packed.string(), "--overworld", "0,0,16,16"};
        args.insert(args.end(), c.begin(), c.end());
        const Outcome r = runTrim(args);
        EXPECT_EQ(r.code, 2) << c[0] << " " << c[1] << "\n" << r.err;
        std::ifstream again(packed, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), before) << c[0] << " " << c[1];
        EXPECT_FALSE(fs::exists(other));
    }
}

// What a run reads has a bound, and bad input says what is wrong on stderr
// with exit 2, changing nothing.
TEST(TrimCli, InputsHaveBounds) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    const auto before = snapshotFiles(world);
    auto circles = [&](const std::string& name, int count, int radius, int margin) {
        std::ofstream f(dir.path() / name);
        f << R"({"format": "tessellon-keep-areas", "version": 1, "overworld": {"margin": )" << margin
          << R"(, "areas": [)";
        for (int i = 0; i < count; ++i)
            f << (i ? "," : "") << R"({"shape": "circle", "x": )" << (i * 997) % 200000 - 100000 << R"(, "z": )"
              << (i * 1009) % 200000 - 100000 << R"(, "radius": )" << radius << "}";
        f << "]}}";
        return (dir.path() / name).string();
    };
    // Large circles cost what small ones do: this once took a minute and 800 MB.
    const Outcome big = runTrim({world.string(), "--keep", circles("big.json", 1000, 100000, 0), "--dry-run"});
    EXPECT_EQ(big.code, 0) << big.err;
    EXPECT_NE(big.out.find("Would delete 0 chunk data keys"), std::string::npos) << big.out;

    const struct {
        const char* what;
        std::string keep;
        const char* says;
    } cases[] = {
        {"areas overlapping along X without end", circles("many.json", 115000, 100000, 1000), "overlap along X"},
        {"a device", "/dev/zero", "is not a regular file"},
        {"a folder", dir.str(), "is a folder"},
        {"missing", (dir.path() / "none.json").string(), "does not exist"},
    };
    for (const auto& c : cases) {
        const Outcome r = runTrim({world.string(), "--keep", c.keep, "--dry-run"});
        EXPECT_EQ(r.code, 2) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_EQ(snapshotFiles(world), before) << c.what;
    }

    // A small archive that inflates past any world's ratio is refused without a
    // limit given; a temporary folder that fills is exit 1, naming it.
    const fs::path bomb = dir.path() / "bomb.mcworld";
    ASSERT_TRUE(python("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                       "z.writestr('levelname.txt','x')\nz.writestr('db/big',b'\\0'*(64<<20))\nz.close()",
                       {bomb.string()}));
    const Outcome b = runTrim({bomb.string(), "--optimize", "--out", (dir.path() / "o.mcworld").string()});
    EXPECT_EQ(b.code, 2) << b.err;
    EXPECT_NE(b.err.find("refused as a zip bomb"), std::string::npos) << b.err;

    const fs::path tmp = dir.path() / "tmp";
    fs::create_directories(tmp);
    TestMount mount({{"-t", "tmpfs", "-o", "size=1m", "tmpfs", tmp.string()}}, tmp);
    if (mount.ok()) {
        const fs::path fill = dir.path() / "fill.mcworld";
        ASSERT_TRUE(python("import zipfile,sys,os\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                           "z.writestr('levelname.txt','x')\nz.writestr('db/big',os.urandom(3<<20))\nz.close()",
                           {fill.string()}));
        testsupport::ToolOptions small;
        small.env = {"TMPDIR=" + tmp.string()};
        const testsupport::ToolResult r =
            testsupport::runTool({kTrim, fill.string(), "--optimize", "--out", (dir.path() / "f.mcworld").string()},
                                 small);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("is full"), std::string::npos) << r.err;
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);
    }
}

// A temporary folder inside the world (TMPDIR set to it, or to its database)
// would take --out's copy of the world into the world, and into itself without
// end: refused before anything is made, naming TMPDIR, the world left as it was.
TEST(TrimCli, OutWithTheTemporaryFolderInsideTheWorldIsRefused) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    const auto before = snapshotFiles(world);
    for (const fs::path& tmp : {world, world / "db", world / "db" / "."}) {
        testsupport::ToolOptions options;
        options.env = {"TMPDIR=" + tmp.string()};
        const fs::path out = dir.path() / "o.mcworld";
        const testsupport::ToolResult r =
            testsupport::runTool({kTrim, world.string(), "--overworld", "0,0,16,16", "--out", out.string()}, options);
        EXPECT_EQ(r.exitCode, 1) << tmp << ": " << r.err;
        EXPECT_NE(r.err.find("set TMPDIR to a folder outside it"), std::string::npos) << tmp << ": " << r.err;
        EXPECT_FALSE(fs::exists(out)) << tmp;
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(world)) names.insert(e.path().string());
        for (const auto& [name, bytes] : before) names.erase((world / name).string());
        names.erase((world / "db").string());
        EXPECT_TRUE(names.empty()) << tmp << ": " << (names.empty() ? std::string() : *names.begin());
        EXPECT_TRUE(snapshotFiles(world) == before) << tmp;
    }
}

// "." and a trailing "/." name the world's own folder: the backup goes beside
// it under the world's folder name.
TEST(TrimCli, BackupOfAWorldNamedByDot) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    const struct {
        const char* world;
        bool fromInside;
    } cases[] = {{".", true}, {"w/.", false}, {"w/", false}, {"./w/../w", false}};
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path world = dir.path() / "w";
        makeWorld(world, kRecords);
        testsupport::ToolOptions where;
        where.workingDir = (c.fromInside ? world : dir.path()).string();
        const testsupport::ToolResult r =
            testsupport::runTool({kTrim, c.world, "--overworld", "0,0,16,16", "--backup"}, where);
        EXPECT_EQ(r.exitCode, 0) << c.world << "\n" << r.out << r.err;
        EXPECT_TRUE(fs::exists(dir.path() / "w-Backup[1]" / "levelname.txt")) << c.world;
        EXPECT_FALSE(fs::exists(world / "w-Backup[1]")) << c.world;
    }
}

// Two trims of one world at once: the one that writes second is told the world
// is in use (exit 3 from the command line), not that its deletions failed, and
// writes nothing over what the first one did.
TEST(TrimCli, TheSecondOfTwoTrimsAtOnceIsToldTheWorldIsInUse) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    // While this run scans, another trims the same world to its end.
    struct OtherRun : PruneObserver {
        std::string world;
        int code = -1;
        void record(const KeyInfo&, std::string_view, std::string_view, bool) override {
            if (code == -1) code = runTrim({world, "--overworld", "0,0,16,16"}).code;
        }
    };
    for (const bool optimize : {false, true}) {  // deletions written as a table, or inside the compaction
        TempDir dir;
        const fs::path world = dir.path() / "w";
        makeWorld(world, kRecords);
        fs::remove(world / "db" / "LOCK");  // a run takes the lock only at its first write
        OtherRun other;
        other.world = world.string();
        pruneValues values;
        values.worldDir = world.generic_string();
        values.overworld = dimensionFromBlocks(true, 0, 15, 0, 15);
        values.optimize = optimize;
        RunOptions options;
        options.observer = &other;
        RecordingReporter rep;
        const TrimResult result = trimWorld(values, BackupChoice{}, rep, options);
        EXPECT_EQ(other.code, 0) << optimize;
        EXPECT_EQ(result.outcome.kind, OutcomeKind::OpenFailed) << optimize;
        EXPECT_NE(result.outcome.message.find("open in the game or a server"), std::string::npos)
            << optimize << " " << result.outcome.message;
        EXPECT_TRUE(rep.logged(std::string(" |- ") + kWorldInUseMessage)) << optimize;
        // What the other run left is what stays.
        KeyValues expected = kRecords;
        for (const auto& key : {chunkKey(40, 0, 0, 0x2c), std::string(actorKey(2))}) expected.erase(key);
        EXPECT_EQ(readWorld(world), expected) << optimize;
    }
}

// A log that fills its disk: said on stderr, and the run fails though the trim
// succeeded.
TEST(TrimCli, ALogOnAFullDiskIsSaid) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w", disk = dir.path() / "disk";
    makeWorld(world, kRecords);
    fs::create_directories(disk);
    TestMount mount({{"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk.string()}}, disk);
    if (!mount.ok()) GTEST_SKIP() << "cannot mount a small file system here";
    {
        std::ofstream fill(disk / "fill", std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), std::streamsize(block.size())) && fill.flush()) {
        }
    }
    const Outcome full = runTrim({world.string(), "--overworld", "0,0,16,16", "--dry-run", "--log", (disk / "log").string()});
    EXPECT_EQ(full.code, 1) << full.err;
    EXPECT_NE(full.err.find(": the disk is full"), std::string::npos) << full.err;
    EXPECT_NE(full.out.find("->Process Complete."), std::string::npos);
}

// What killed runs left (key lists, scratch worlds, a probe beside the world)
// is removed by the next run, a dry run too; nothing else is: not a folder of a
// run that still runs, nor one from another machine, another space of process
// ids or another user, nor a user's own folder that happens to share the prefix,
// nor a run's folder that holds anything a run does not put there.
TEST(TrimCli, LeftoversOfKilledRunsAreRemoved) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w", tmp = dir.path() / "tmp";
    makeWorld(world, kRecords);
    fs::create_directories(tmp);
    const scratchOwner me = thisScratchOwner();
    auto owner = [&](int64_t pid, std::string start, const char* random) {
        scratchOwner o = me;
        o.pid = pid;
        o.start = std::move(start);
        o.random = random;
        return o;
    };
    const scratchOwner dead = owner(999999999, "", "00000000000000d1");
    // A folder as a run leaves it: marker, key lists, a world unpacked into "<n>".
    auto plant = [&](const scratchOwner& o, const std::string& marker = std::string()) {
        const std::string name = ownedNameOf(o, "tessellon-");
        fs::create_directories(tmp / name / "1" / "world" / "db");
        std::ofstream(tmp / name / kScratchMarkerName) << (marker.empty() ? scratchMarkerText(o, name) : marker);
        std::ofstream(tmp / name / "0.keys") << "keys";
        std::ofstream(tmp / name / "1" / "world" / "levelname.txt") << "W";
        return name;
    };
    scratchOwner otherSpace = owner(999999999, "", "00000000000000d2");
    otherSpace.place.pidSpace = "pid:[1]";
    scratchOwner otherHost = owner(999999999, "", "00000000000000d3");
    otherHost.place.host = "elsewhere";
    const struct {
        const char* what;
        std::string name;
        bool removed;
    } cases[] = {
        {"a killed run's", plant(dead), true},
        {"a process id now used by another process", plant(owner(me.pid, "another-boot/1", "00000000000000d4")), true},
        {"a run that still runs", plant(owner(me.pid, me.start, "00000000000000d5")), false},
        {"another space of process ids", plant(otherSpace), false},
        {"another machine", plant(otherHost), false},
        {"a marker naming another process", plant(owner(999999999, "", "00000000000000d6"), "tessellon scratch folder\n"),
         false},
        {"a killed run's with a user's file added", plant(owner(999999999, "", "00000000000000d7")), false},
        {"another user's", plant(owner(999999999, "", "00000000000000d8")), false},
        {"a user's own folder", "tessellon-2024-05-01", false},
        {"a killed run's, empty", ownedNameOf(owner(999999999, "", "00000000000000d9"), "tessellon-"), true},
        {"a link named as a killed run's", ownedNameOf(owner(999999999, "", "00000000000000da"), "tessellon-"), false},
        {"a killed run's, its marker not yet written", ownedNameOf(owner(999999999, "", "00000000000000dc"), "tessellon-"),
         true},
    };
    std::ofstream(tmp / cases[6].name / "notes.txt") << "mine";
    ASSERT_EQ(::chown((tmp / cases[7].name).c_str(), 12345, 12345), 0);
    fs::create_directories(tmp / "tessellon-2024-05-01" / "worlds");
    std::ofstream(tmp / "tessellon-2024-05-01" / "worlds" / "notes.txt") << "my notes";
    fs::create_directories(tmp / cases[9].name);
    fs::create_directory_symlink(tmp / "tessellon-2024-05-01", tmp / cases[10].name);
    fs::create_directories(tmp / cases[11].name);
    std::ofstream(tmp / cases[11].name / kScratchMarkerName).flush();
    // Probes beside the world: a killed run's empty one goes, anything else stays.
    const std::string deadProbe = ownedNameOf(dead, ".tessellon-write-test-");
    const std::string keptProbe = ownedNameOf(owner(999999999, "", "00000000000000db"), ".tessellon-write-test-");
    std::ofstream(dir.path() / deadProbe).flush();
    std::ofstream(dir.path() / keptProbe) << "a user's words";
    std::ofstream(dir.path() / ".tessellon-write-test-999999999-4x3").flush();  // not a name of ours

    testsupport::ToolOptions options;
    options.env = {"TMPDIR=" + tmp.string()};
    const testsupport::ToolResult r =
        testsupport::runTool({kTrim, world.string(), "--overworld", "0,0,16,16", "--dry-run"}, options);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const auto& c : cases)
        EXPECT_EQ(!fs::exists(fs::symlink_status(tmp / c.name)), c.removed) << c.what << ": " << c.name;
    std::ifstream notes(tmp / "tessellon-2024-05-01" / "worlds" / "notes.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "my notes");
    EXPECT_TRUE(fs::exists(tmp / cases[6].name / "notes.txt"));
    EXPECT_TRUE(fs::exists(dir.path() / deadProbe)) << "a dry run makes no probe, so it judges none";

    // From another space of process ids sharing the folder, this process is
    // not to be seen: its folder stays all the same.
    const std::string running = cases[2].name;
    const testsupport::ToolResult contained = testsupport::runTool(
        {"/usr/bin/env", "unshare", "--pid", "--fork", "--mount-proc", kTrim, world.string(), "--overworld",
         "0,0,16,16", "--dry-run"},
        options);
    if (contained.exitCode == 0) EXPECT_TRUE(fs::exists(tmp / running)) << "removed from another pid space";

    const testsupport::ToolResult backup =
        testsupport::runTool({kTrim, world.string(), "--overworld", "0,0,16,16", "--backup"}, options);
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_FALSE(fs::exists(dir.path() / deadProbe));
    EXPECT_TRUE(fs::exists(dir.path() / keptProbe));
    EXPECT_TRUE(fs::exists(dir.path() / ".tessellon-write-test-999999999-4x3"));
    // Runs that end leave no folder of their own behind.
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(tmp)) left.insert(e.path().filename().string());
    std::set<std::string> kept;
    for (const auto& c : cases)
        if (!c.removed) kept.insert(c.name);
    EXPECT_EQ(left, kept);
}

// Reading the world for --keep-from-world meets damage the way the trim does:
// exit 4, named on stderr, nothing changed.
TEST(TrimCli, KeepFromWorldOnADamagedWorldExitsFour) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    fs::path table;  // a byte of its first block, so its checksum fails
    for (const auto& e : fs::directory_iterator(world / "db"))
        if (e.path().extension() == ".ldb") table = e.path();
    ASSERT_FALSE(table.empty());
    {
        std::fstream f(table, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(5);
        const char c = char(f.get());
        f.seekp(5);
        f.put(char(c ^ 0x5a));
    }
    const auto before = snapshotFiles(world);
    // Recorded places and player evidence are read each their own way.
    for (const std::string kinds : {"", "players", "built,containers,pets"}) {
        std::vector<std::string> args = {world.string(), "--overworld", "0,0,16,16"};
        if (!kinds.empty()) args.insert(args.end(), {"--keep-from-world", kinds});
        const Outcome r = runTrim(args);
        EXPECT_EQ(r.code, 4) << kinds << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
        EXPECT_EQ(snapshotFiles(world), before);
    }
}

// Both programs say the build's version, the project's one number, and nothing
// else: scripts and package checks compare it.
TEST(TrimCli, VersionIsTheProjects) {
    for (const std::string program : {"tessellon-trim", "tessellon-db"}) {
        const auto r = testsupport::runTool({std::string(TESSELLON_BIN_DIR) + "/" + program, "--version"});
        EXPECT_EQ(r.exitCode, 0) << program;
        EXPECT_EQ(r.out, program + " " TESSELLON_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
}

// A world held by one of our command-line runs is named as such to the run it
// refuses (the same exit 3); once that run is gone, its mark is not believed
// but removed, and the usual words come back.
TEST(TrimCli, AWorldHeldByAnotherRunNamesIt) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    const std::string kDb = std::string(TESSELLON_BIN_DIR) + "/tessellon-db";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, kRecords);
    const std::string db = (world / "db").string();
    // A temporary folder of this test's own: every run sweeps the dead marks it
    // finds, so a test running beside this one could take the holder's first.
    const fs::path tmp = dir.path() / "tmp";
    fs::create_directories(tmp);
    struct TmpDirGuard {
        std::string saved;
        bool had;
        explicit TmpDirGuard(const fs::path& to) : had(std::getenv("TMPDIR") != nullptr) {
            if (had) saved = std::getenv("TMPDIR");
            setenv("TMPDIR", to.c_str(), 1);
        }
        ~TmpDirGuard() {
            if (had)
                setenv("TMPDIR", saved.c_str(), 1);
            else
                unsetenv("TMPDIR");
        }
    } tmpGuard(tmp);
    // The holder: a child that takes the world's lock and marks it as a trim does.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        std::unique_ptr<platform::FileLock> lock;
        std::string error;
        if (platform::lockFile(db + "/LOCK", &lock, &error) != platform::LockResult::Locked) _exit(1);
        const worldHoldMark mark(db, "tessellon-trim");
        if (write(ready[1], "x", 1) != 1) _exit(1);
        for (;;) pause();
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    close(ready[1]);
    const std::string named = "tessellon-trim (process " + std::to_string(holder) + ")";
    const testsupport::ToolResult trim = testsupport::runTool({kTrim, world.string(), "--overworld", "0,0,16,16"});
    const testsupport::ToolResult check = testsupport::runTool({kDb, "stats", db});
    const worldHolder seen = whoHoldsWorld(db);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(trim.exitCode, 3) << trim.err;
    EXPECT_NE(trim.err.find("The world is in use by " + named + ", another Tessellon run."), std::string::npos)
        << trim.err;
    EXPECT_EQ(check.exitCode, 3) << check.err;
    EXPECT_NE(check.err.find("in use by " + named), std::string::npos) << check.err;
    EXPECT_EQ(seen.who, worldHolder::kind::CommandLine);
    EXPECT_EQ(seen.pid, holder);
    EXPECT_EQ(seen.program, "tessellon-trim");

    // The holder was killed and left its mark; the lock is now someone else's.
    std::unique_ptr<platform::FileLock> lock;
    std::string error;
    ASSERT_EQ(platform::lockFile(db + "/LOCK", &lock, &error), platform::LockResult::Locked) << error;
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
        if (e.path().filename().string().find("tessellon-held-") == 0 &&
            e.path().filename().string().find("-" + std::to_string(holder) + "-") != std::string::npos)
            left.push_back(e.path());
    ASSERT_FALSE(left.empty());
    const testsupport::ToolResult again = testsupport::runTool({kTrim, world.string(), "--overworld", "0,0,16,16"});
    EXPECT_EQ(again.exitCode, 3) << again.err;
    EXPECT_EQ(again.err.find("tessellon-trim (process"), std::string::npos) << again.err;
    EXPECT_NE(again.err.find(kWorldInUseMessage), std::string::npos) << again.err;
    EXPECT_EQ(whoHoldsWorld(db).who, worldHolder::kind::Unknown);
    for (const fs::path& p : left) EXPECT_FALSE(fs::exists(p)) << p;
    lock.reset();
    EXPECT_EQ(readWorld(world), kRecords);
}

#endif
