#pragma once
// What the restore window shows of a backup: its chunks, which of them the
// world still has, and which backup brings back the most.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backup_list.h"
#include "engine/keep_areas.h"
#include "engine/previewscan.h"
#include "engine/prune_scan.h"
#include "leveldb/status.h"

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
