#pragma once
// The scan behind the trim preview: a dry run of the engine's own scan, so every
// count it shows is the number a real trim would log, plus one small cell per
// chunk for the map and the counts split by dimension.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prune_scan.h"
#include "engine/trim_world.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"

// One chunk position of one dimension: what the map needs and nothing more, so a
// world of millions of records costs a few megabytes here.
struct chunkCell {
    int32_t x = 0;
    int32_t z = 0;
    uint64_t bytes = 0;  // keys and values of the chunk's records and its digest
};

// What a trim would delete from one dimension (or, at index 3 of previewResult::dims,
// from no dimension: entities that no digest lists at all).
struct previewCounts {
    uint64_t chunks = 0;            // chunk records
    uint64_t digests = 0;           // digest records
    uint64_t entities = 0;          // lost entity records
    uint64_t lostDigestValues = 0;  // ids cut out of kept digests
    uint64_t portals = 0;           // portal records
    uint64_t bytes = 0;             // keys and values of the deleted records
    // Their share of the stored (compressed) bytes of the tables that hold them:
    // about what the trim frees on disk once the world is optimized. Each stored
    // version of a record counts, and each block's bytes are split among its
    // records by the size of their keys and values; records that only the
    // write-ahead log holds count as the tables are compressed.
    uint64_t diskBytes = 0;
};

enum class previewStatus {
    Ok,
    InUse,       // the game (or another program) holds the database's lock
    OpenFailed,  // no database, or one that cannot be opened
    ReadFailed,  // the scan met a read error; the counts are incomplete
    Damaged,     // a file of the database is damaged; error holds the plain message to show
    Cancelled,
};

struct previewResult {
    previewStatus status = previewStatus::OpenFailed;
    std::string error;  // the storage engine's message when status is not Ok
    bool anySelected = false;  // without a ticked dimension a trim deletes nothing
    uint64_t keyCount = 0;
    PruneStats totals;       // straight from the engine: what a real run logs
    previewCounts dims[4];   // Overworld, Nether, The End, no dimension
    previewCounts found[3];  // every chunk and digest record met, kept or not, by dimension
    previewCounts total;     // the sum of dims; equals totals
    // The diskBytes of dims were measured (every table could be read).
    bool diskMeasured = false;
    std::vector<chunkCell> chunks[3];  // sorted by x, then z; one cell per position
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

// Collects, record by record, what a trim deletes from each dimension and one cell
// per chunk, into result. With cancel set it throws previewCancelled between
// records. finishPlan must be called once the scan is over.
class trimPlanObserver : public PruneObserver {
public:
    // Without keepCells only the counts are kept: a real trim needs no map.
    explicit trimPlanObserver(previewResult& result, const std::atomic<bool>* cancel = nullptr,
                              bool keepCells = true, PruneObserver* also = nullptr);
    void record(const KeyInfo& info, std::string_view key, std::string_view value, bool removed) override;
    // Counts alone need no order: a real trim's scan keeps both cores busy.
    bool needsKeyOrder() const override { return keepCells_ || also_ != nullptr; }
    bool takesChunkSums() const override { return !needsKeyOrder(); }
    void chunkSums(int dim, const ChunkSums& sums) override;
    void lostEntity(int64_t actorId, uint64_t keySize, uint64_t valueSize) override;
    void lostDigestValue(int64_t actorId, std::string_view digestKey) override;
    void portalRemoved(int32_t dim) override;
    // Lost entities by actor id and the column they were charged to, sorted (kept
    // only with keepCells: the preview measures their bytes on disk).
    const std::vector<std::pair<int64_t, int32_t>>& lostEntityColumns();

private:
    previewResult& result_;
    const std::atomic<bool>* cancel_;
    bool keepCells_;
    PruneObserver* also_;
    std::mutex mutex_;  // record's calls come from several threads without key order
    uint64_t seen_ = 0;
    std::vector<std::pair<int64_t, int32_t>> listedByRemoved_;
    std::vector<std::pair<int64_t, int32_t>> lost_;
    bool sorted_ = false;
};

// Sorts and merges the chunk cells and adds up the totals once a scan is over.
void finishPlan(previewResult& result);

// Index of the cell at (x, z) in a sorted cell list, or -1.
long findChunkCell(const std::vector<chunkCell>& cells, int32_t x, int32_t z);
