#pragma once
// The command line of tessellon-trim: what each option means, checked whole
// before anything is opened, so a typo never touches a world.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/prune_values.h"
#include "engine/run_outcome.h"  // the exit statuses, kExitOk ... kExitDamaged
#include "engine/trim_world.h"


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
    bool liveBackup = false;               // back up (or with --out pack) a world in use; no trim
    std::optional<int64_t> keepBackups;    // after the backup, keep this many of the world's own
};

struct UsageError {
    std::string message;
};

// The options of one trim; throws UsageError for anything it refuses. --help
// and --list are answered before this is called.
Args parseArgs(int argc, char** argv);

// A name ending in .mcworld: an archive to unpack, never a world folder.
bool isArchiveName(const std::string& path);

// The command line one argument at a time, as both of tessellon-trim's commands
// read it: an option's value follows it or comes after "=" ("--log=FILE").
class OptionReader {
public:
    OptionReader(int argc, char** argv) : argc_(argc), argv_(argv) {}
    // Moves to the next argument; false after the last.
    bool next();
    const std::string& arg() const { return arg_; }
    // The option's value; UsageError when there is none.
    std::string value();
    // An option that takes no value sets *target.
    void flag(bool* target);
    // An option naming a file: once, and not empty.
    void fileName(std::optional<std::string>* target);
    // --overworld, --nether or --end with its four block coordinates, into
    // dims; false (nothing read) for any other argument.
    bool area(std::optional<dimensionValues> (&dims)[3]);

private:
    int argc_;
    char** argv_;
    int i_ = 0;
    std::string arg_, inline_;
    bool hasInline_ = false;
};

// A whole signed 64-bit decimal number, nothing before or after it.
bool parseInt64(const std::string& text, int64_t* out);

// A world folder as given, with forward slashes and no trailing one.
std::string normalizeWorldPath(std::string path);
