#pragma once
// Steps [2/6] to [6/6]: one pass over the database that decides what goes, then
// the lost entities and digest ids, the write and the portal records.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "engine/trim_counts.h"
#include "engine/world_keys.h"
#include "leveldb/db.h"
#include "leveldb/status.h"

// What a scan found, the same numbers a real run logs, and how the run went. A
// dry run fills it without writing anything, so a preview shows exactly what a
// trim would do.
struct PruneStats {
    TrimCounts counts;
    bool deleted = false;               // the batch of deletions was written
    bool optimized = false;             // the compaction ran to its end (with the trim's changes, or after them)
    bool wrote = false;                 // a write to the database was started: it may have changed
    // Data blocks the optimize wrote, and of those the ones it copied as stored.
    uint64_t blocksWritten = 0, blocksCopied = 0;
    uint64_t dbBytesBefore = 0;         // the db folder's files, before the run opened it
    uint64_t dbBytesAfter = 0;          // and after it closed it
    // The first read of the database that failed, if one did.
    leveldb::Status readError;
    // Why the trim's changes could not be written, if they could not.
    leveldb::Status writeError;
};

// Follows a scan record by record, for callers that show more than the counts
// (the trim preview draws every chunk). Called on the scanning thread, in scan
// order. During a dry run an observer may throw to abandon the scan: nothing has
// been written and the scan releases what it holds.
class PruneObserver {
public:
    virtual ~PruneObserver() = default;
    // Every chunk and digest record, and whether the trim deletes it.
    virtual void record(const KeyInfo& info, std::string_view key, std::string_view value, bool removed) {}
    // Whether record must see the records one at a time in key order. An
    // observer that answers false takes calls from several threads at once, in
    // no particular order, and lets the scan use every core.
    virtual bool needsKeyOrder() const { return true; }
    // An entity record that no kept digest lists: it is deleted, and counted in
    // PruneStats::counts.dims at column.
    virtual void lostEntity(int64_t actorId, int column) {}
    // Whether record must see the chunk records. An observer that answers false
    // lets a trim with optimize decide and count them inside its compaction,
    // reading every block once; digest records still come through record.
    virtual bool needsChunkRecords() const { return true; }
};

// The key count of step [1/6] taken by the scan's own pass, so that every block
// is read and inflated once: the pass runs under the count's label and dots, and
// counted() gets the number of keys (or the read error that cut the pass short)
// before the scan says anything. Returning false ends the scan right there, as a
// failed count ends a run, with nothing written.
class CountInPass {
public:
    virtual ~CountInPass() = default;
    virtual bool counted(uint64_t keys, const leveldb::Status& error) = 0;
};

// What pruneDatabase is asked to do.
struct PruneRequest {
    PruneBounds bounds;
    uint64_t keyCount = 0;  // the progress denominator; not used with count
    // Skips every write (digest repairs, the deletion batch, the portal value)
    // but logs the same numbers.
    bool dryRun = false;
    PruneObserver* observer = nullptr;
    // With count, the pass is step [1/6] as well.
    CountInPass* count = nullptr;
    // Step [5/6] writes the trim by a full compaction that applies it (the
    // optimize, done: PruneStats::optimized), rather than as new level-0 tables.
    bool compact = false;
};

// Steps [2/6] to [6/6] of the request on db, reported through r. Returns false
// when a write or a read of the database failed.
bool pruneDatabase(leveldb::DB* db, const PruneRequest& request, Reporter& r, PruneStats* stats = nullptr);
