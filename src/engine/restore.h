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
#include "engine/backup_list.h"
#include "engine/previewscan.h"
#include "engine/restore_map.h"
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

// The one path of a restore. options.dryRun opens both read-only and counts what
// would come back; options.observer is not used. Never throws.
RestoreResult restoreWorld(const RestoreRequest& request, const BackupChoice& backup, Reporter& r,
                           const RunOptions& options = {});
