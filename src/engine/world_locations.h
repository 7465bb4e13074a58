#pragma once
// Where the game and its launchers keep their worlds, what makes a folder one,
// and the scan that lists the worlds found there. Shared by the world chooser and
// the command-line trimmer, so both see the same worlds in the same order.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Looks up an environment variable as a path; an empty path when it is unset or
// empty. Tests pass their own lookup to stay independent of the machine.
using EnvironmentLookup = std::function<std::filesystem::path(const char* name)>;

// The process environment (wide-character on Windows, so non-ASCII user folders work).
std::filesystem::path processEnvironmentPath(const char* name);

// Every world folder location the program knows, in the order they are tried, with
// per-user folders expanded. Locations whose base variable is unset are left out;
// the rest are listed whether or not they exist.
std::vector<std::filesystem::path> knownWorldLocations(const EnvironmentLookup& env = processEnvironmentPath);

// The known locations that exist as folders, in the same order.
std::vector<std::filesystem::path> existingWorldLocations(const EnvironmentLookup& env = processEnvironmentPath);

// What of a world a folder holds: the one reading of "is this a world" for every
// caller. Each part counts as the game and the storage engine find it, through a
// link too (a db moved to another disk is still the world's database); a part of
// the wrong kind (a folder named levelname.txt) does not count.
struct WorldFolderParts {
    bool folder = false;    // the path is a folder
    bool nameFile = false;  // levelname.txt, a file
    bool levelDat = false;  // level.dat, a file
    bool database = false;  // db, a folder
    // A world that a run can open and change: its name file and its database.
    // The command line's trim and restore ask this of what they are given, the
    // restore of each backup it lists, and tessellon-db to suggest db/.
    bool isWorld() const { return folder && nameFile && database; }
    // Anything of a world: either of its files. OutputGuard protects a folder
    // this says of, since taking a world for something else would cost the world.
    bool looksLikeWorld() const { return folder && (nameFile || levelDat); }
    // The windows open a world's window by its name file (Browse), and list it
    // with level.dat too (the chooser): what they show comes from those files.
};
WorldFolderParts worldFolderParts(const std::string& folder);

struct WorldInfo {
    std::string name;               // worldDisplayName of the folder
    std::filesystem::path folder;   // the world folder itself
    // The world's last change, seconds since the Unix epoch: levelname.txt's, or
    // its db folder's when later (a trim or the game's save writes files there,
    // while a backup's copy gets a new levelname.txt).
    int64_t modified = 0;
    std::filesystem::path icon;     // world_icon.jpeg, or empty when the world has none
    // For a backup ("NAME-Backup[n]" beside the world folder NAME, which is
    // listed too): the name of the world it is a copy of; empty otherwise.
    std::string backupOf;
};

// Lists the worlds directly inside each location, newest first across all of them.
// A sub-folder counts as a world when its levelname.txt and level.dat are files
// (worldFolderParts) that can be read;
// anything else (stray files, broken or unreadable worlds, missing locations) is
// skipped without stopping the scan. A folder reached through two locations is
// listed once.
std::vector<WorldInfo> scanWorlds(const std::vector<std::filesystem::path>& locations);
