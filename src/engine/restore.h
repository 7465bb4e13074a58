#pragma once
// Bringing areas of a world back from a backup (or any copy of the same world):
// every chunk inside the named areas that the source holds comes back whole, with
// its digest, the entity records the digest lists and the portal records inside
// the areas. The world is changed like a trim changes it: under its lock, in one
// manifest edit, or not at all.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/previewscan.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "engine/run_outcome.h"
#include "engine/trim_world.h"
#include "leveldb/status.h"

struct RestoreRequest {
    // The world that gets the chunks back; a dimension with trim set names the
    // areas to bring back (the same rectangle, keep areas and margin a trim keeps).
    pruneValues values;
    std::string sourceDir;  // the backup: read, never written
    // A chunk the world still has is replaced by the source's; without it the
    // world's chunk stays and is counted as skipped.
    bool replace = false;
    // Accept a source whose level.dat has another RandomSeed (or none to compare).
    bool anySeed = false;
};

// What came back in one dimension (or would, in a dry run).
struct RestoreCounts {
    uint64_t chunks = 0;           // chunks brought back, replaced ones included
    uint64_t chunkRecords = 0;
    uint64_t digests = 0;
    uint64_t entities = 0;
    uint64_t portalRecords = 0;
    uint64_t skippedChunks = 0;    // the world has them and they were not replaced
    uint64_t replacedChunks = 0;   // of chunks, those the world had
    uint64_t skippedEntities = 0;  // ids the world holds already: never overwritten
};

struct RestoreResult {
    // How it ended: Refused (no area named, too many areas, the source is the
    // world itself), OtherWorld (the source's seed differs or cannot be read),
    // BackupFailed, or as a trim ends; ofSource when the damage or the failed
    // open is the backup's. message is one line for the user.
    RunOutcome outcome;
    BackupResult backup;
    RestoreCounts dims[3];
    bool wrote = false;          // the changes were added to the world
};

// Two lines per dimension named: what came back, and what was skipped. The
// log, the command line and the window say it in these words.
std::vector<std::string> restoreCountLines(const RestoreResult& result, const pruneValues& values);

// The seed in a world folder's level.dat; false when it cannot be read.
bool readWorldSeed(const std::string& worldDir, int64_t* seed);

// The one path of a restore. options.dryRun opens both read-only and counts what
// would come back; options.observer is not used. Never throws.
RestoreResult restoreWorld(const RestoreRequest& request, const BackupChoice& backup, Reporter& r,
                           const RunOptions& options = {});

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

// What a restore's map shows: the source's chunks of each dimension, and which
// of them the world still has.
struct RestoreMap {
    std::vector<chunkCell> chunks[3];     // sorted by x, then z
    std::vector<bool> inWorld[3];         // per cell of chunks
    leveldb::Status error;                // why it could not be read, if it could not
    bool sourceFailed = false;            // of the two, the source failed
    bool cancelled = false;
};

// Reads both databases read-only, with checksums verified; stops within a
// moment once cancel is set. sourceRecords, when given, sees every chunk record
// of the source in key order (the map's terrain is drawn from them).
RestoreMap readRestoreMap(const std::string& worldDir, const std::string& sourceDir,
                          const std::atomic<bool>* cancel = nullptr, PruneObserver* sourceRecords = nullptr);

// How many chunks each backup holds that the world lacks, in the order of
// backups; -1 for a backup that could not be read. Keys only, read-only, with
// checksums verified; the world is read once. Stops within a moment once cancel
// is set (what is not yet counted stays -1).
std::vector<int64_t> chunksMissingFromWorld(const std::string& worldDir, const std::vector<WorldBackup>& backups,
                                            const std::atomic<bool>* cancel = nullptr);

// The backup to offer first: the one that brings back the most chunks, the
// newest of those on a tie; -1 when none was counted. A backup that brings back
// nothing is offered only when none does better, so a newer copy that holds
// less never wins by its date.
int mostMissingBackup(const std::vector<int64_t>& missing);

// The chunks of cells whose flag is set, as few rectangles as runs along z
// allow: the keep rule of a map that shades the others.
std::shared_ptr<const keepMap> chunksAsKeepMap(const std::vector<chunkCell>& cells, const std::vector<bool>& flags);
