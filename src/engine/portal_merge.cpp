/*
 * Works out what a world's "portals" value becomes once the backup's missing records are added,
 * and writes to neither database: the result is handed back and storing it is left to the caller.
 * Both values go through the same reader, which parses the NBT and checks that each record has a
 * position and lies within the value's bytes. Records are then copied as raw bytes, so fields this
 * code does not look at come along unchanged. The world's list is patched in place using the
 * offsets found by parsing.
 */
#include "engine/portal_merge.h"

#include <algorithm>
#include <vector>

#include "engine/portal_records.h"
#include "engine/restore_plan.h"
#include "engine/world_keys.h"
#include "nbt/nbt.h"

namespace {

// Reads the position of every portal record of a "portals" value; false when the
// value cannot be read whole or a position is not a number.
bool portalPositions(const std::string& value, NbtTag* document, std::vector<PortalRecord>* records,
                     std::vector<PortalPosition>* positions) {
    readDocument(value, 0, *document);
    if (document->incomplete) return false;
    *records = collectPortalRecords(*document);
    positions->clear();
    for (const PortalRecord& p : *records) {
        const std::optional<PortalPosition> at = portalPosition(p);
        if (!at) return false;
        positions->push_back(*at);
        // The merge copies these bytes by offset, so a record reaching past the value is refused
        // here. The sum is made in 64 bits because two large 32-bit numbers could overflow.
        if (p.startPos < 0 || p.totalSize < 0 || int64_t(p.startPos) + p.totalSize + 1 > int64_t(value.size()))
            return false;
    }
    return true;
}

// An empty "portals" value, as the game writes one for a world without portals.
std::string emptyPortals() {
    std::string v;
    v += '\x0a';
    v += std::string(2, '\0');
    v += '\x0a';
    v += encodeUint16LE(4) + "data";
    v += '\x09';
    v += encodeUint16LE(13) + "PortalRecords";
    // Element type 0 and a count of zero. The type is at offset 26, the count at 27 to 30 and the
    // two closing end bytes at 31 and 32, so a first record goes in at 31.
    v += '\0' + encodeInt32LE(0);
    v += std::string(2, '\0');
    return v;
}

// A "portals" value with its records and their positions.
struct PortalValue {
    std::string value;
    NbtTag document;
    std::vector<PortalRecord> records;
    std::vector<PortalPosition> positions;
};

enum class PortalRead { Read, Absent, Failed, Unreadable };

// Reads db's "portals" value (a missing one is the empty list when
// emptyWhenMissing, else Absent); Failed sets *error.
PortalRead readPortals(leveldb::DB* db, bool emptyWhenMissing, PortalValue* out, leveldb::Status* error) {
    const leveldb::Status s = db->Get(scanReadOptions(), "portals", &out->value);
    if (s.IsNotFound()) {
        if (!emptyWhenMissing) return PortalRead::Absent;
        out->value = emptyPortals();
    } else if (!s.ok()) {
        *error = s;
        return PortalRead::Failed;
    }
    // The made-up empty value is parsed like a stored one, so its offsets come from the same code.
    return portalPositions(out->value, &out->document, &out->records, &out->positions) ? PortalRead::Read
                                                                                          : PortalRead::Unreadable;
}

}  // namespace

// A nullopt can mean nothing to add, unreadable data or a failed read, and only the last sets
// *readError. addedPerDim is added to and not cleared first, so it must come in initialised.
std::optional<std::string> mergePortalRecords(leveldb::DB* source, leveldb::DB* world, const PruneBounds& bounds,
                                              Reporter& r, uint64_t addedPerDim[3], leveldb::Status* readError,
                                              bool* readOfSource) {
    PortalValue from, into;
    switch (readPortals(source, false, &from, readError)) {
    case PortalRead::Read: break;
    case PortalRead::Absent: return std::nullopt;
    case PortalRead::Failed: *readOfSource = true; return std::nullopt;
    case PortalRead::Unreadable:
        r.log(" |- The backup's portal data could not be read; no portal records come back.");
        return std::nullopt;
    }
    switch (readPortals(world, true, &into, readError)) {
    case PortalRead::Read:
    case PortalRead::Absent: break;
    case PortalRead::Failed: *readOfSource = false; return std::nullopt;
    case PortalRead::Unreadable:
        r.log(" |- The world's portal data could not be read; it was left unchanged.");
        return std::nullopt;
    }
    const std::string& sourceValue = from.value;
    const std::string& worldValue = into.value;
    const std::vector<PortalRecord>& sourceRecords = from.records;
    const std::vector<PortalPosition>& sourcePos = from.positions;
    const std::vector<PortalPosition>& worldPos = into.positions;
    const NbtTag& worldDoc = into.document;
    const PortalListInfo list = findPortalList(worldDoc);
    // countPos must be at least 1 because the byte before the count is read and written below.
    if (list.countWidth != 4 || list.countPos < 1 || list.endPos > int32_t(worldValue.size())) {
        r.log(" |- The world's portal data holds no list of portal records; it was left unchanged.");
        return std::nullopt;
    }
    const unsigned char elementType = static_cast<unsigned char>(worldValue[size_t(list.countPos - 1)]);
    // An empty list may declare another element type, so the type matters only once there are
    // elements.
    if (list.elementCount > 0 && elementType != 10) {
        r.log(" |- The world's portal data could not be read; it was left unchanged.");
        return std::nullopt;
    }
    std::string added;
    int32_t count = 0;
    for (size_t i = 0; i < sourceRecords.size(); ++i) {
        const PortalPosition& p = sourcePos[i];
        if (!insideAreas(bounds, p.dim, int32_t(blockToChunk(p.x)), int32_t(blockToChunk(p.z)))) continue;
        // Height plays no part: a world record in the same block column keeps the backup's out.
        const bool present = std::any_of(worldPos.begin(), worldPos.end(), [&](const PortalPosition& w) {
            return w.dim == p.dim && w.x == p.x && w.z == p.z;
        });
        if (present) continue;
        // The extra byte is the compound's end tag. With startPos 40 and totalSize 59, bytes 40 to
        // 99 are copied, 60 in all.
        added.append(sourceValue, size_t(sourceRecords[i].startPos), size_t(sourceRecords[i].totalSize) + 1);
        ++count;
        ++addedPerDim[p.dim];
    }
    if (count == 0) return std::nullopt;
    std::string value = worldValue;
    // The insertion comes after the count, so countPos still holds for the two edits below. Three
    // elements and two added give a count of 5.
    value.insert(size_t(list.endPos), added);
    value.replace(size_t(list.countPos), 4, encodeInt32LE(list.elementCount + count));
    value[size_t(list.countPos - 1)] = '\x0a';
    return value;
}
