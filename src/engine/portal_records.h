#pragma once
// Step [6/6] and what it reads: the portal records in the "portals" value's NBT
// document, and removing those that lie outside the safe areas.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "leveldb/db.h"
#include "nbt/nbt.h"

class PruneObserver;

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

// Every "PortalRecords" compound that has a DimId, TpX or TpZ child, in document order.
std::vector<PortalRecord> collectPortalRecords(const NbtTag& document);

// The last list of kind "List" named "PortalRecords"; all zero when there is none.
PortalListInfo findPortalList(const NbtTag& document);

// Step [6/6]: removes the portal records that lie outside the safe areas from
// the "portals" value. Returns false only when the database failed to give or
// store the value; a value it cannot make sense of (unreadable NBT, a coordinate
// that is not a 32-bit number, no record list) is logged and left as it is.
bool prunePortalRecords(leveldb::DB* db, const PruneBounds& bounds, Reporter& r,
                        uint64_t* removedOut = nullptr, bool dryRun = false, PruneObserver* observer = nullptr);
