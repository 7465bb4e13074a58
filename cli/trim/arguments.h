#pragma once
// The command line of tessellon-trim: what each option means, checked whole
// before anything is opened, so a typo never touches a world.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/prune_values.h"
#include "engine/run_outcome.h"  // the exit statuses, kExitOk ... kExitDamaged
#include "engine/trim_world.h"


// --help, and what follows a usage error; the restore's own.
extern const char* const kUsage;
extern const char* const kRestoreUsage;

// What a trim and a restore are both told: the world, the areas, the files the
// run writes, and whether it only counts, backs up first or keeps quiet.
struct SharedArgs {
    std::string world;
    std::optional<dimensionValues> dims[3];
    std::optional<std::string> keepFile, logFile, reportFile;
    bool dryRun = false;
    bool backup = false;
    bool quiet = false;
};

// A trim, or with liveBackup a backup of a world in use.
struct Args : SharedArgs {
    bool optimize = false;
    std::optional<OptimizeLevel> optimizeLevel;
    unsigned worldKinds = 0;
    unsigned evidenceKinds = 0;  // bits 1 << terrain::evidenceKind
    std::optional<std::string> builtBlocksFile;
    std::optional<int64_t> minBlocks;
    int64_t radiusChunks = 8;
    std::optional<int64_t> margin;
    bool repair = false;
    bool verify = false;
    uint64_t maxUnpackedMB = 65536;
    std::optional<std::string> outFile;
    bool liveBackup = false;               // back up (or with --out pack) a world in use; no trim
    std::optional<int64_t> keepBackups;    // after the backup, keep this many of the world's own
};

// WORLD --restore-from BACKUP: areas brought back from a backup. The world and
// the backup are already in the shape normalizeWorldPath gives.
struct RestoreArgs : SharedArgs {
    std::string source;
    bool replace = false;
    bool anySeed = false;
};

// Thrown by a run for an input it refuses once it is read (a keep file, a list),
// which is a usage error as much as a bad option is.
struct UsageError {
    std::string message;
};

// What the command line asks for. Help, the version and --list are answered
// whatever else is given, so a script's "--help" never starts a run.
enum class Command { Trim, LiveBackup, Restore, List, Help, Version, Invalid };

struct CommandLine {
    Command command = Command::Invalid;
    Args trim;            // Trim and LiveBackup
    RestoreArgs restore;  // Restore
    std::string error;    // Invalid: what is wrong with it
    // The usage that answers Help and follows the error of Invalid: the
    // restore's own when the words ask for a restore.
    const char* usage = kUsage;
};

// The whole command line, checked before anything is opened, so a typo never
// touches a world. The one place argv is read.
CommandLine parseCommandLine(int argc, char** argv);

// A name ending in .mcworld: an archive to unpack, never a world folder.
bool isArchiveName(const std::string& path);

// A whole signed 64-bit decimal number, nothing before or after it.
bool parseInt64(const std::string& text, int64_t* out);

// A world folder as given, with forward slashes and no trailing one.
std::string normalizeWorldPath(std::string path);
