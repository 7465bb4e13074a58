#pragma once
// Steps [2/6] to [6/6]: one pass over the database that decides what goes, then
// the lost entities and digest ids, the write and the portal records.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "engine/world_keys.h"
#include "leveldb/db.h"
#include "leveldb/status.h"

// What a trim deletes from one dimension (or, at index 3 of PruneStats::dims,
// from no dimension: entities that no digest lists at all).
struct DimensionCounts {
    uint64_t chunks = 0;            // chunk records
    uint64_t digests = 0;           // digest records
    uint64_t entities = 0;          // lost entity records
    uint64_t lostDigestValues = 0;  // ids cut out of kept digests
    uint64_t portals = 0;           // portal records
    uint64_t bytes = 0;             // keys and values of the deleted records
    void add(const DimensionCounts& c) {
        chunks += c.chunks;
        digests += c.digests;
        entities += c.entities;
        lostDigestValues += c.lostDigestValues;
        portals += c.portals;
        bytes += c.bytes;
    }
};

// The index into PruneStats::dims a record of dimension dim is counted at:
// dimension numbers outside 0..2 are never deleted, and land in the fourth.
inline int dimensionColumn(int32_t dim) { return dim >= 0 && dim <= 2 ? dim : 3; }

// What a scan found, the same numbers a real run logs. A dry run fills it without
// writing anything, so a preview shows exactly what a trim would do.
struct PruneStats {
    uint64_t keyCount = 0;
    uint64_t digestsFound = 0;
    uint64_t digestsOutside = 0;
    uint64_t chunksFound = 0;
    uint64_t chunksOutside = 0;
    uint64_t lostEntities = 0;
    uint64_t lostDigestValues = 0;      // ids listed by kept digests without an entity record
    uint64_t portalRecordsRemoved = 0;  // (or that would be removed, in a dry run)
    uint64_t bytesToDelete = 0;         // keys + values of the records deleted
    // The same split by dimension (Overworld, Nether, The End, no dimension), and
    // every chunk and digest record met in each, kept or not.
    DimensionCounts dims[4];
    DimensionCounts found[3];
    bool deleted = false;               // the batch of deletions was written
    bool optimized = false;             // the compaction ran to its end (with the trim's changes, or after them)
    bool wrote = false;                 // a write to the database was started: it may have changed
    std::string failure;                // why the run failed, in one line for the user
    // Data blocks the optimize wrote, and of those the ones it copied as stored.
    uint64_t blocksWritten = 0, blocksCopied = 0;
    uint64_t dbBytesBefore = 0;         // the db folder's files, before the run opened it
    uint64_t dbBytesAfter = 0;          // and after it closed it
    // Filled by runPrune when it ends as Damaged: damageMessage's text, which the
    // window shows as the run's outcome.
    std::string damage;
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
    // PruneStats::dims at column.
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

// Steps [2/6] to [6/6]. keyCount is the progress denominator. dryRun skips every
// write (digest repairs, the deletion batch, the portal value) but logs the same
// numbers. Returns false when a write or a read of the database failed.
// With count, the pass is step [1/6] as well and keyCount is not used. With
// compact, step [5/6] writes the trim by a full compaction that applies it (the
// optimize, done: stats->optimized), rather than as new level-0 tables.
bool pruneDatabase(leveldb::DB* db, const PruneBounds& bounds, uint64_t keyCount, Reporter& r,
                   PruneStats* stats = nullptr, bool dryRun = false, PruneObserver* observer = nullptr,
                   CountInPass* count = nullptr, bool compact = false);
