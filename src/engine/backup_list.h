#pragma once
// The backups of a world that a restore can bring areas back from.
#include <cstdint>
#include <string>
#include <vector>

// One backup of a world: a "NAME-Backup[n]" folder beside it (or in the home
// folder, where a backup goes when the world's own folder cannot take it).
struct WorldBackup {
    std::string folder;    // UTF-8, "/" as separator
    int number = 0;        // the n of its name
    int64_t made = 0;      // Unix seconds: when the copy was named, its levelname.txt written
    std::string name;      // as the game shows it
};

// The world's backups that hold a database, newest first. homeDir may be empty.
std::vector<WorldBackup> listWorldBackups(const std::string& worldDir, const std::string& homeDir = {});
