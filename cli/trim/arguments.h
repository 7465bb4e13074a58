#pragma once
// The command line of tessellon-trim: what each option means, checked whole
// before anything is opened, so a typo never touches a world.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/prune_values.h"
#include "engine/trim_world.h"

// The exit status scripts read; kept stable from release to release.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCannotOpen = 3;
constexpr int kExitDamaged = 4;

// --help, and what follows a usage error.
extern const char* const kUsage;

struct Args {
    std::string world;
    std::optional<dimensionValues> dims[3];
    bool optimize = false;
    std::optional<OptimizeLevel> optimizeLevel;
    bool backup = false;
    bool dryRun = false;
    std::optional<std::string> logFile;
    std::optional<std::string> keepFile;
    unsigned worldKinds = 0;
    unsigned evidenceKinds = 0;  // bits 1 << terrain::evidenceKind
    std::optional<std::string> builtBlocksFile;
    std::optional<int64_t> minBlocks;
    int64_t radiusChunks = 8;
    std::optional<int64_t> margin;
    bool repair = false;
    bool quiet = false;
    bool verify = false;
    uint64_t maxUnpackedMB = 65536;
    std::optional<std::string> reportFile;
    std::optional<std::string> outFile;
};

struct UsageError {
    std::string message;
};

// The options of one trim; throws UsageError for anything it refuses. --help
// and --list are answered before this is called.
Args parseArgs(int argc, char** argv);

// A name ending in .mcworld: an archive to unpack, never a world folder.
bool isArchiveName(const std::string& path);
