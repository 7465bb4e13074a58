// The known world locations and the scan that the chooser and the command-line
// trimmer share.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include "engine/world_locations.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

// Starts with a slash because it is joined to plain strings. It must stay above kLocationCases,
// whose initialisation uses it: globals of one file are initialised in the order they are defined.
const std::string kGames = "/games/com.mojang/minecraftWorlds";

// Replaces the process environment, so results do not depend on the variables of the machine
// running the tests. The lambda holds its own copy of the map and so outlives this call; a name
// missing from the map gives an empty path, which stands for an unset variable.
EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values) {
    return [values](const char* name) -> fs::path {
        auto it = values.find(name);
        return it == values.end() ? fs::path() : fs::u8path(it->second);
    };
}

// The generic form uses forward slashes on every platform, so results compare directly with the
// expected strings. Order is kept, and the tests check it.
std::vector<std::string> toStrings(const std::vector<fs::path>& paths) {
    std::vector<std::string> out;
    for (const fs::path& p : paths) out.push_back(p.generic_u8string());
    return out;
}

// "R/" at the start of a value stands for the temporary root.
std::string underRoot(const std::string& value, const TempDir& root) {
    // Searching from position 0 backwards matches a prefix only. substr(1) drops the R but keeps
    // the slash: with the root /tmp/t, "R/home" becomes "/tmp/t/home", while "relative/xdg" comes
    // back unchanged.
    return value.rfind("R/", 0) == 0 ? root.path().generic_u8string() + value.substr(1) : value;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so a caller can set the file's
    // time right afterwards. The parent folder must already exist.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Sets a file's modification time, in seconds since the Unix epoch.
void setModified(const fs::path& file, int64_t seconds) {
#ifndef _WIN32
    const struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
#else
    using namespace std::chrono;
    // The file clock may count from another epoch than the system clock, so their distance is
    // measured now and subtracted below. If the system clock reads 1000 and the file clock 400,
    // the offset is 600 and Unix second 900 becomes file time 300. Rounding removes the small gap
    // between the two clock readings.
    const auto offset = round<std::chrono::seconds>(system_clock::now().time_since_epoch() -
                                                    fs::file_time_type::clock::now().time_since_epoch());
    fs::last_write_time(file, fs::file_time_type(duration_cast<fs::file_time_type::duration>(
                                  std::chrono::seconds(seconds) - offset)));
#endif
}

// levelname.txt with `nameBytes`, a level.dat unless told not to, and optionally a
// world_icon.jpeg; the name file's modification time is `modified`.
void writeWorldFolder(const fs::path& folder, const std::string& nameBytes, int64_t modified,
                      bool withLevelDat = true, bool withIcon = false) {
    fs::create_directories(folder);
    writeFile(folder / "levelname.txt", nameBytes);
    if (withLevelDat) writeFile(folder / "level.dat", std::string(8, '\0'));
    if (withIcon) writeFile(folder / "world_icon.jpeg", "\xFF\xD8\xFF");
    // Has to follow the write, which would otherwise stamp the file with the current time.
    setModified(folder / "levelname.txt", modified);
}

struct LocationsCase {
    const char* what;
    std::vector<std::string> env;          // NAME=value
    std::vector<std::string> userFolders;  // made under APPDATA/Minecraft Bedrock/Users
    // The complete result in order. These world folders are never created, so a known location is
    // expected whether or not it exists.
    std::vector<std::string> expected;
};

// Every row runs on every platform: the variables that are set decide which locations are
// expected, not the system the test was built for.
const LocationsCase kLocationCases[] = {
    {"linux, XDG_DATA_HOME set",
     {"HOME=R/home", "XDG_DATA_HOME=R/xdg"},
     {},
     {"R/xdg/mcpelauncher" + kGames, "R/home/.var/app/io.mrarm.mcpelauncher/data/mcpelauncher" + kGames,
      "R/home/Library/Application Support/mcpelauncher" + kGames}},
    {"linux, XDG_DATA_HOME unset falls back to ~/.local/share",
     {"HOME=R/home"},
     {},
     {"R/home/.local/share/mcpelauncher" + kGames, "R/home/.var/app/io.mrarm.mcpelauncher/data/mcpelauncher" + kGames,
      "R/home/Library/Application Support/mcpelauncher" + kGames}},
    {"relative XDG_DATA_HOME is ignored",
     {"HOME=R/home", "XDG_DATA_HOME=relative/xdg"},
     {},
     {"R/home/.local/share/mcpelauncher" + kGames, "R/home/.var/app/io.mrarm.mcpelauncher/data/mcpelauncher" + kGames,
      "R/home/Library/Application Support/mcpelauncher" + kGames}},
    {"windows: every user folder, Shared included, then the old packages",
     {"APPDATA=R/roaming", "LOCALAPPDATA=R/local"},
     {"123456", "Shared"},
     {"R/roaming/Minecraft Bedrock/Users/123456" + kGames, "R/roaming/Minecraft Bedrock/Users/Shared" + kGames,
      "R/local/Packages/Microsoft.MinecraftUWP_8wekyb3d8bbwe/LocalState" + kGames,
      "R/local/Packages/Microsoft.MinecraftWindowsBeta_8wekyb3d8bbwe/LocalState" + kGames}},
    {"nothing set, nothing known", {}, {}, {}},
};

}  // namespace

TEST(WorldLocations, KnownLocations) {
    for (const LocationsCase& c : kLocationCases) {
        // A fresh root for each row keeps one row's user folders out of the next.
        TempDir root("tessellon-locations");
        std::map<std::string, std::string> values;
        for (const std::string& pair : c.env) {
            const size_t eq = pair.find('=');
            // For "HOME=R/home" eq is 4, so the name is "HOME" and the value "R/home", which then
            // gets the real root.
            values[pair.substr(0, eq)] = underRoot(pair.substr(eq + 1), root);
        }
        // Has to agree with the APPDATA=R/roaming entry of the table, or the user folders would
        // not be found.
        const fs::path users = root.path() / "roaming" / "Minecraft Bedrock" / "Users";
        for (const std::string& user : c.userFolders) fs::create_directories(users / user);
        // A stray file beside the user folders is no user folder.
        if (!c.userFolders.empty()) writeFile(users / "notes.txt", "");

        std::vector<std::string> want;
        for (const std::string& e : c.expected) want.push_back(underRoot(e, root));
        EXPECT_EQ(toStrings(knownWorldLocations(fakeEnvironment(values))), want) << c.what;
    }
}

TEST(WorldLocations, ExistingLocationsOnly) {
    TempDir root("tessellon-locations");
    const std::string base = root.path().generic_u8string();
    const std::string xdgWorlds = base + "/xdg/mcpelauncher" + kGames;
    fs::create_directories(fs::u8path(xdgWorlds));
    const auto env = fakeEnvironment({{"HOME", base + "/home"}, {"XDG_DATA_HOME", base + "/xdg"}});
    // Only the XDG folder was created, so the locations derived from HOME must drop out.
    EXPECT_EQ(toStrings(existingWorldLocations(env)), std::vector<std::string>{xdgWorlds});
}

// Worlds from two locations are merged newest first; everything that is not a
// readable world is skipped without ending the scan.
TEST(WorldLocations, ScanMergesAndSkips) {
    TempDir root("tessellon-locations");
    const fs::path a = root.path() / "a", b = root.path() / "b";
    // Whole days apart, so the order cannot hinge on the file system's time resolution. The
    // expected order, mm, aa, zz, also differs from the alphabetical one.
    const int64_t day = 1700000000, oneDay = 24 * 3600;
    writeWorldFolder(a / "zz_oldest", "Oldest", day);
    // The name begins with a UTF-8 byte order mark, which must be gone from the result, while the
    // two-byte é after it must survive.
    writeWorldFolder(b / "mm_newest", "\xEF\xBB\xBFNewest \xC3\xA9", day + 2 * oneDay, true, true);
    writeWorldFolder(a / "aa_middle", "Middle", day + oneDay);
    // Things to skip, placed so that a scan which stopped at them would lose worlds.
    writeWorldFolder(a / "00_no_level_dat", "No level.dat", day + 3 * oneDay, false);
    fs::create_directories(a / "01_no_name_file");
    fs::create_directories(a / "02_name_is_folder" / "levelname.txt");
    // With level.dat present, the unreadable name is what rules this folder out.
    writeFile(a / "02_name_is_folder" / "level.dat", "");
    writeFile(a / "03_stray.txt", "");
    // A complete world that only its leading dot excludes. Its time is the newest of all, so if it
    // were listed it would come first.
    writeWorldFolder(a / ".hidden", "Hidden", day + 4 * oneDay);

    const std::vector<WorldInfo> worlds =
        scanWorlds({a, b, root.path() / "missing", a});  // a repeated location lists its worlds once
    std::vector<std::string> names, folders;
    for (const WorldInfo& w : worlds) {
        names.push_back(w.name);
        folders.push_back(w.folder.filename().u8string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Newest \xC3\xA9", "Middle", "Oldest"}));
    // An assertion that ends the test on failure, because the lines below index worlds[0] to
    // worlds[2].
    ASSERT_EQ(folders, (std::vector<std::string>{"mm_newest", "aa_middle", "zz_oldest"}));
    // Only levelname.txt was given this time, so the value must come from that file and not from
    // the folder or level.dat.
    EXPECT_EQ(worlds[0].modified, day + 2 * oneDay);
    EXPECT_EQ(worlds[2].modified, day);
    EXPECT_EQ(worlds[0].icon.filename().u8string(), "world_icon.jpeg");
    EXPECT_TRUE(worlds[1].icon.empty());
}

// After a trim with a backup the world comes first (its db folder changed after
// the copy got its name) and the backup says whose copy it is; a folder merely
// named like a backup of a world not listed is a world of its own.
TEST(WorldLocations, ATrimmedWorldComesBeforeItsBackup) {
    TempDir root;
    const fs::path games = root.path() / "games";
    writeWorldFolder(games / "Sky", "Sky", 1000);
    fs::create_directories(games / "Sky" / "db");
    setModified(games / "Sky" / "db", 3000);  // trimmed after the backup
    writeWorldFolder(games / "Sky-Backup[1]", "Sky-Backup[1]", 2000);
    fs::create_directories(games / "Sky-Backup[1]" / "db");
    setModified(games / "Sky-Backup[1]" / "db", 1900);
    writeWorldFolder(games / "Gone-Backup[2]", "Gone-Backup[2]", 500);
    const std::vector<WorldInfo> worlds = scanWorlds({games});
    ASSERT_EQ(worlds.size(), 3u);
    EXPECT_EQ(worlds[0].name, "Sky");
    EXPECT_EQ(worlds[0].modified, 3000);
    EXPECT_EQ(worlds[0].backupOf, "");
    EXPECT_EQ(worlds[1].name, "Sky-Backup[1]");
    EXPECT_EQ(worlds[1].backupOf, "Sky");
    EXPECT_EQ(worlds[2].name, "Gone-Backup[2]");
    EXPECT_EQ(worlds[2].backupOf, "");
}

// What makes a folder a world, for the trim, the restore, the chooser and the
// outputs alike: each part as it is found through links, and of the right kind.
TEST(WorldLocations, WorldFolderPartsFollowLinksAndKinds) {
    TempDir root;
    const fs::path elsewhere = root.path() / "elsewhere";
    fs::create_directories(elsewhere / "db");
    writeFile(elsewhere / "name.txt", "World");
    const struct {
        const char* what;
        std::vector<std::string> folders, files;
        std::vector<std::pair<std::string, std::string>> links;  // name -> target under elsewhere
        bool nameFile, levelDat, database, isWorld, looksLikeWorld;
    } cases[] = {
        {"empty", {}, {}, {}, false, false, false, false, false},
        {"as the game leaves it", {"db"}, {"levelname.txt", "level.dat"}, {}, true, true, true, true, true},
        {"no database", {}, {"levelname.txt", "level.dat"}, {}, true, true, false, false, true},
        {"database only", {"db"}, {}, {}, false, false, true, false, false},
        {"level.dat only", {}, {"level.dat"}, {}, false, true, false, false, true},
        {"name file is a folder", {"db", "levelname.txt"}, {}, {}, false, false, true, false, false},
        {"db is a file", {}, {"levelname.txt", "db"}, {}, true, false, false, false, true},
#ifndef _WIN32
        {"db is a link", {}, {"levelname.txt"}, {{"db", "db"}}, true, false, true, true, true},
        {"name file is a link", {"db"}, {}, {{"levelname.txt", "name.txt"}}, true, false, true, true, true},
        {"db leads nowhere", {}, {"levelname.txt"}, {{"db", "gone"}}, true, false, false, false, true},
#endif
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path world = root.path() / std::to_string(++n);
        fs::create_directories(world);
        for (const std::string& f : c.folders) fs::create_directories(world / f);
        for (const std::string& f : c.files) writeFile(world / f, "x");
        for (const auto& [name, target] : c.links) fs::create_symlink(elsewhere / target, world / name);
        const WorldFolderParts parts = worldFolderParts(world.u8string());
        EXPECT_TRUE(parts.folder);
        EXPECT_EQ(parts.nameFile, c.nameFile);
        EXPECT_EQ(parts.levelDat, c.levelDat);
        EXPECT_EQ(parts.database, c.database);
        EXPECT_EQ(parts.isWorld(), c.isWorld);
        EXPECT_EQ(parts.looksLikeWorld(), c.looksLikeWorld);
    }
    writeFile(root.path() / "a file", "x");
    for (const fs::path& p : {root.path() / "a file", root.path() / "missing"}) {
        const WorldFolderParts parts = worldFolderParts(p.u8string());
        EXPECT_FALSE(parts.folder || parts.isWorld() || parts.looksLikeWorld()) << p;
    }
}
