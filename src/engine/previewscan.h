#pragma once
// The scan behind the trim preview: a dry run of the engine's own scan, so every
// count it shows, by dimension too, is the number a real trim would log, plus
// one small cell per chunk for the map and the bytes on disk.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prune_scan.h"
#include "engine/trim_world.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "engine/trim_counts.h"

// One chunk position of one dimension: what the map needs and nothing more, so a
// world of millions of records costs a few megabytes here.
struct chunkCell {
    int32_t x = 0;
    int32_t z = 0;
    uint64_t bytes = 0;  // keys and values of the chunk's records and its digest
};

struct previewResult {
    // How the count ended: Completed, InUse (the game or another program holds
    // the database's lock), OpenFailed (no database, or one that cannot be
    // opened), ReadFailed (the counts are incomplete), Damaged (message holds
    // the plain words to show) or Cancelled. message holds the storage engine's
    // words when it did not complete.
    RunOutcome outcome = ::outcome(OutcomeKind::OpenFailed);
    bool anySelected = false;  // without a ticked dimension a trim deletes nothing
    // Straight from the engine's dry run: what a real run logs, by dimension too.
    TrimCounts counts;
    // Each column's share of the stored (compressed) bytes of the tables that
    // hold what it deletes: about what the trim frees on disk once the world is
    // optimized. Only a record's newest stored version counts (older ones and
    // deletion markers go with any optimize), each block's bytes are split among
    // its records by the size of their keys and values, and the scan's size of
    // the deleted records is taken at that compression, so records the
    // write-ahead log alone holds count too.
    uint64_t diskBytes[4] = {};
    // The diskBytes were measured (every table could be read).
    bool diskMeasured = false;
    std::vector<chunkCell> chunks[3];  // sorted by x, then z; one cell per position
    // Chunk positions the trim deletes (each holds several chunk records), from
    // the cells (deletedCells): the preview's Chunks row. Counted by
    // scanWorldPreview only.
    uint64_t wholeChunks[3] = {};

    uint64_t diskBytesTotal() const { return diskBytes[0] + diskBytes[1] + diskBytes[2] + diskBytes[3]; }
    uint64_t wholeChunksTotal() const { return wholeChunks[0] + wholeChunks[1] + wholeChunks[2]; }
};

// Thrown out of the scan when cancel is set; the dry run has written nothing.
using previewCancelled = RunCancelled;

// A dry run of the trim (trimWorld) with the request's safe areas: opens the
// world's database read-only, counts and scans it, and closes it (releasing its
// lock) before it returns. Reports progress through r; checks cancel often enough that a scan of
// millions of keys stops within a moment. Never throws. When also is given it sees
// every chunk and digest record too, on the scanning thread (the map's terrain
// is read from them while the scan runs). With measureDisk the tables are also
// read block by block, on a second thread, for the counts' diskBytes.
previewResult scanWorldPreview(const pruneValues& values, const std::atomic<bool>& cancel, Reporter& r,
                               PruneObserver* also = nullptr, bool measureDisk = true);

// Collects one cell per chunk for the map, and the lost entities' columns for
// the figures on disk. With cancel set it throws previewCancelled between records.
class trimPlanObserver : public PruneObserver {
public:
    explicit trimPlanObserver(previewResult& result, const std::atomic<bool>* cancel = nullptr,
                              PruneObserver* also = nullptr);
    void record(const KeyInfo& info, std::string_view key, std::string_view value, bool removed) override;
    void lostEntity(int64_t actorId, int column) override;
    // Lost entities by actor id and the column they were charged to, sorted.
    const std::vector<std::pair<int64_t, int32_t>>& lostEntityColumns();

private:
    previewResult& result_;
    const std::atomic<bool>* cancel_;
    PruneObserver* also_;
    uint64_t seen_ = 0;
    std::vector<std::pair<int64_t, int32_t>> lost_;
};

// Takes a run's counts into result (keeping its diskBytes), then sorts and
// merges the chunk cells, once a run is over. Without a ticked dimension
// nothing is deleted, whatever the run's repair did.
void finishPlan(previewResult& result, const PruneStats& stats);

// The cells of dimension dim that the trim deletes.
uint64_t deletedCells(const std::vector<chunkCell>& cells, const PruneBounds& bounds, int dim);

// Index of the cell at (x, z) in a sorted cell list, or -1.
long findChunkCell(const std::vector<chunkCell>& cells, int32_t x, int32_t z);
