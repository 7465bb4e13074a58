#pragma once
// The whole trim of one world, and its steps: open, report the safe areas, count
// keys [1/6], scan and delete [2/6]-[5/6], portal records [6/6], optimize, close.
// Everything reaches the user through a Reporter; nothing here knows about widgets.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "engine/world_keys.h"
#include "leveldb/db.h"
#include "leveldb/options.h"
#include "leveldb/status.h"

// Database options for a game world: no creation, bloom filter 10 bits/key,
// 40 MiB block cache, 4 MiB write buffer, a logger that writes nothing, raw
// deflate (slot 0, what the game writes) and zlib (slot 1) compressors.
//
// The objects these options point at are shared and live until the process
// ends, so handles opened with them never outlive them. Prefer WorldOptions when
// the 40 MiB cache should be freed after the handle is closed.
leveldb::Options world_options();

// The same settings with objects owned by this value; keep it alive longer than
// every handle opened with `options`.
class WorldOptions {
public:
    explicit WorldOptions(bool readOnly = false);
    ~WorldOptions();
    WorldOptions(const WorldOptions&) = delete;
    WorldOptions& operator=(const WorldOptions&) = delete;
    leveldb::Options options;
};

enum class RunStatus {
    Completed,   // every step ran and every write succeeded
    OpenFailed,  // the database could not be opened; nothing was touched
    Failed,      // opened, but a step failed (a write, a read error, an exception)
    Damaged,     // a file of the database is damaged (a checksum, a missing or cut file)
};

// What the user is told when the world is held by the game or a server.
extern const char* const kWorldInUseMessage;

// Free bytes an optimize of the database folder dbDir needs: compaction writes the
// new tables before it deletes the old ones.
uint64_t optimizeSpaceNeeded(const std::string& dbDir);

// Whether a status from the storage engine means damage to the database's files,
// as opposed to a passing condition (in use, out of space, no permission).
bool isDamage(const leveldb::Status& s);

// The plain words for a damaged database, for the log, the window and the command
// line: "The world's database is damaged (db/000005.ldb: block checksum mismatch).
// Nothing was changed. Tessellon does not change a damaged database; restore a
// backup." dbDir is the database folder, shown as "db" in the message;
// nothingChanged says whether the middle sentence is true.
std::string damageMessage(const leveldb::Status& s, const std::string& dbDir, bool nothingChanged = true);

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
    bool deleted = false;               // the batch of deletions was written
    bool optimized = false;             // the compaction ran to its end
    bool wrote = false;                 // a write to the database was started: it may have changed
    std::string failure;                // why the run failed, in one line for the user
    uint64_t dbBytesBefore = 0;         // the db folder's files, before the run opened it
    uint64_t dbBytesAfter = 0;          // and after it closed it
    // Filled by runPrune when it ends as Damaged: damageMessage's text, which the
    // window shows as the run's outcome.
    std::string damage;
    // The first read of the database that failed, if one did.
    leveldb::Status readError;
};

// The bytes of the regular files in a database folder; 0 when it cannot be read.
uint64_t databaseBytes(const std::string& dbDir);

// 74776576 -> "71.3 MB".
std::string formatSize(uint64_t bytes);

class PruneObserver;

struct RunOptions {
    // Open read-only, scan, log the same counts and change no file.
    bool dryRun = false;
    // Follows the scan record by record (a dry run's summary by dimension).
    PruneObserver* observer = nullptr;
};

// The whole run. Never throws: an error becomes a log line, the database is
// closed, and the status says so. stats, when given, receives the counts.
RunStatus runPrune(const pruneValues& values, Reporter& r, const RunOptions& options = {},
                   PruneStats* stats = nullptr);

// A dry run: the counts a trim of these values would produce, nothing written.
inline RunStatus planPrune(const pruneValues& values, Reporter& r, PruneStats* stats) {
    RunOptions o;
    o.dryRun = true;
    return runPrune(values, r, o, stats);
}

// Step [1/6]: counts the keys with a dot animation on the bar. Returns -1 when the
// iterator reports an error (the count would be wrong and so would the scan), and
// then gives that error in *error when asked.
int calculateDatabaseSize(leveldb::DB* db, Reporter& r, leveldb::Status* error = nullptr);

// Follows a scan record by record, for callers that show more than the totals
// (the trim preview draws every chunk and splits the counts by dimension). Called
// on the scanning thread, in scan order. During a dry run an observer may throw to
// abandon the scan: nothing has been written and the scan releases what it holds.
class PruneObserver {
public:
    virtual ~PruneObserver() = default;
    // Every chunk and digest record, and whether the trim deletes it.
    virtual void record(const KeyInfo& info, std::string_view key, std::string_view value, bool removed) {}
    // An entity record that no kept digest lists: it is deleted.
    virtual void lostEntity(int64_t actorId, uint64_t keySize, uint64_t valueSize) {}
    // An id that the kept digest digestKey lists without an entity record behind it.
    virtual void lostDigestValue(int64_t actorId, std::string_view digestKey) {}
    // A portal record that goes, by its DimId; reported only once the shortened
    // value is known to be sound enough to store.
    virtual void portalRemoved(int32_t dim) {}
};

// Steps [2/6] to [6/6]. keyCount is the progress denominator. dryRun skips every
// write (digest repairs, the deletion batch, the portal value) but logs the same
// numbers. Returns false when a write or a read of the database failed.
bool pruneDatabase(leveldb::DB* db, const PruneBounds& bounds, uint64_t keyCount, Reporter& r,
                   PruneStats* stats = nullptr, bool dryRun = false, PruneObserver* observer = nullptr);

// One portal compound of the "portals" value, with the texts of its position.
struct PortalRecord {
    int32_t startPos = 0;   // first payload byte of the compound in the value
    int32_t totalSize = 0;  // its bytes run from startPos through its end byte: totalSize + 1
    std::string dimText;    // "DimId", empty when absent
    std::string xText;      // "TpX"
    std::string zText;      // "TpZ"
};

// Where the "PortalRecords" list keeps its element count.
struct PortalListInfo {
    int32_t elementCount = 0;
    int32_t countPos = 0;
    int32_t countWidth = 0;  // 0 when the value holds no such list
};
// collectPortalRecords and findPortalList, which read an NBT document, are in
// engine/portal_records.h.

// Step [6/6]: removes the portal records that lie outside the safe areas from
// the "portals" value. Returns false only when the database failed to give or
// store the value; a value it cannot make sense of (unreadable NBT, a coordinate
// that is not a 32-bit number, no record list) is logged and left as it is.
bool prunePortalRecords(leveldb::DB* db, const PruneBounds& bounds, Reporter& r,
                        uint64_t* removedOut = nullptr, bool dryRun = false, PruneObserver* observer = nullptr);

// Compacts the whole database twice on a second thread while this thread animates
// the bar's dots every 100 ms; returns when the compaction is over. Returns false
// when a compaction failed.
bool runOptimize(leveldb::DB* db, Reporter& r, leveldb::Status* error = nullptr);

// The compaction task itself; returns 100 (or -1 when a compaction failed) after
// sending "Finished Optimizing...", "Optimized" and 100.
// The first failed compaction's status goes to *error when asked.
int optimizeWorld(leveldb::DB* db, Reporter& r, leveldb::Status* error = nullptr);

// The bar moves only when the whole percentage ceil(i / n * 100) grows.
class ProgressRule {
public:
    explicit ProgressRule(Reporter& r) : r_(r) {}
    void step(uint64_t i, uint64_t n);
private:
    Reporter& r_;
    int last_ = 0;
};

// The bar's "." to "....." animation; the first text shown is "..".
class DotAnimation {
public:
    const std::string& next();
private:
    int index_ = 0;
};

// The closing timing line's value and unit, e.g. (90 s) -> "1.5 minutes".
std::string formatElapsed(int64_t elapsedMs);
