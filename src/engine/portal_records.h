#pragma once
// Step [6/6] and what it reads: the portal records in the "portals" value's NBT
// document, and removing those that lie outside the safe areas.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "leveldb/db.h"
#include "nbt/nbt.h"

// One portal compound of the "portals" value, with the texts of its position.
struct PortalRecord {
    int32_t startPos = 0;   // first payload byte of the compound in the value
    int32_t totalSize = 0;  // its bytes run from startPos through its end byte: totalSize + 1
    std::string dimText;    // "DimId", empty when absent
    std::string xText;      // "TpX"
    std::string zText;      // "TpZ"
};

// Where a portal record stands: its dimension and its block column.
struct PortalPosition {
    int32_t dim = 0;
    int32_t x = 0;
    int32_t z = 0;
};

// A record's position as the game stores it (Int tags): DimId, TpX and TpZ each a
// whole number of 32 bits, written out in full. Nothing when one is missing, not
// a number (a word, a fraction, anything after the digits) or beyond 32 bits: a record that
// cannot be placed is never placed by a guess, and never stops a run.
std::optional<PortalPosition> portalPosition(const PortalRecord& record);

// Where the "PortalRecords" list keeps its element count.
struct PortalListInfo {
    int32_t elementCount = 0;
    int32_t countPos = 0;
    int32_t countWidth = 0;  // 0 when the value holds no such list
    int32_t endPos = 0;      // just past its last element, where one more goes
};

// Every "PortalRecords" compound that has a DimId, TpX or TpZ child, in document order.
std::vector<PortalRecord> collectPortalRecords(const NbtTag& document);

// The last list of kind "List" named "PortalRecords"; all zero when there is none.
PortalListInfo findPortalList(const NbtTag& document);

// What step [6/6] does to the "portals" value, worked out from the database as
// the trim found it, before anything is written: the shortened value goes with
// the trim's other changes, and the step's log comes once they are written.
struct PortalPlan {
    enum class Outcome {
        Absent,           // the world has no "portals" value
        ReadFailed,       // the database failed to give it (readError)
        Unreadable,       // not NBT, or a record outside the value: left as it is
        NotWholeNumber,   // a record's DimId, TpX or TpZ (badRecord) is not a 32-bit number
        NothingToRemove,  // every record lies in a kept area
        NoList,           // records to remove, but no element count to lower
        Shortened,        // value is the value without the records that go
    };
    Outcome outcome = Outcome::Absent;
    leveldb::Status readError;
    PortalRecord badRecord;
    std::vector<int32_t> removedDims;  // the DimId of each record that goes, in document order
    std::string value;
    uint64_t removed() const { return outcome == Outcome::Shortened ? removedDims.size() : 0; }
};

// Reads the "portals" value and decides which of its records lie outside the safe areas.
PortalPlan planPortalRecords(leveldb::DB* db, const PruneBounds& bounds);

// Step [6/6] in the log and on the bar, once the plan's value was written with
// the trim's other changes (written: how that went; not looked at in a dry
// run). Returns false when the value could not be read or stored.
bool reportPortalRecords(const PortalPlan& plan, const leveldb::Status& written, bool dryRun, Reporter& r);

// Step [6/6] on its own: plans, stores the shortened value, and reports.
bool prunePortalRecords(leveldb::DB* db, const PruneBounds& bounds, Reporter& r,
                        uint64_t* removedOut = nullptr, bool dryRun = false);
