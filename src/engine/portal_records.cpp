/*
 * Finds the portal records in a "portals" value and cuts out those in removed areas. Planning and
 * reporting are separate: the plan only reads the database and edits its own copy of the value,
 * while the report turns the outcome into log lines and a result. Between the two the value has to
 * be stored, which prunePortalRecords does itself. Any doubt about the data ends the plan with an
 * empty value, so a half-edited one never leaves it.
 */
#include "engine/portal_records.h"

#include <charconv>

#include "engine/prune_scan.h"
#include "engine/world_keys.h"

std::vector<PortalRecord> collectPortalRecords(const NbtTag& document) {
    std::vector<PortalRecord> result;
    for (const auto& [index, compound] : document.records) {
        // The list bears the same name as its compounds, so the type is what tells them apart.
        if (compound.type != NbtType::Compound || compound.name != "PortalRecords") continue;
        PortalRecord record;
        record.startPos = compound.startPos;
        record.totalSize = compound.totalSize;
        bool found = false;
        // Of a name given twice, the later tag counts.
        for (const NbtTag* child : nbtChildren(document, compound.index)) {
            if (child->kind != "value") continue;
            std::string* text = child->name == "DimId" ? &record.dimText
                                : child->name == "TpX" ? &record.xText
                                : child->name == "TpZ" ? &record.zText
                                                       : nullptr;
            if (!text) continue;
            *text = tagValueText(*child);
            found = true;
        }
        // One of the three tags is enough. A record lacking the others is kept with empty texts,
        // so that portalPosition refuses it instead of it going unnoticed.
        if (found) result.push_back(record);
    }
    return result;
}

namespace {

std::optional<int32_t> wholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end must be reached: "-12"
    // gives -12, "12.5" stops at the point, and "2147483648" is out of range.
    if (text.empty() || read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PortalPosition> portalPosition(const PortalRecord& record) {
    const std::optional<int32_t> dim = wholeNumber(record.dimText), x = wholeNumber(record.xText),
                                 z = wholeNumber(record.zText);
    if (!dim || !x || !z) return std::nullopt;
    return PortalPosition{*dim, *x, *z};
}

PortalListInfo findPortalList(const NbtTag& document) {
    PortalListInfo info;
    for (const auto& [index, list] : document.records) {
        if (list.type != NbtType::List || list.name != "PortalRecords") continue;
        info.elementCount = list.childCount;
        // The data of a list's entry is its element count, so these two say where the count lies
        // and how wide it is.
        info.countPos = list.dataPos;
        info.countWidth = list.dataSize;
        info.endPos = list.endPos;
    }
    return info;
}

PortalPlan planPortalRecords(leveldb::DB* db, const PruneBounds& bounds) {
    using Outcome = PortalPlan::Outcome;
    PortalPlan plan;
    std::string& value = plan.value;
    // A damaged block must fail the step, not be rewritten as if sound.
    const leveldb::Status got = db->Get(scanReadOptions(), "portals", &value);
    // Each return goes through here. Records are erased from plan.value as the loop runs, so an
    // outcome other than Shortened must drop both the partly cut value and the dimensions gathered
    // so far.
    auto ending = [&](Outcome outcome) {
        plan.outcome = outcome;
        if (outcome != Outcome::Shortened) {
            plan.value.clear();
            plan.removedDims.clear();
        }
        return plan;
    };
    if (got.IsNotFound()) return ending(Outcome::Absent);
    if (!got.ok()) {
        plan.readError = got;
        return ending(Outcome::ReadFailed);
    }
    NbtTag document;
    readDocument(value, 0, document);
    if (document.incomplete) return ending(Outcome::Unreadable);
    const std::vector<PortalRecord> records = collectPortalRecords(document);

    struct Erased { int32_t startPos; int32_t size; };
    std::vector<Erased> erased;
    // Bytes erased so far. The document's offsets belong to the value as it was read, so later
    // records must be moved back by this much. With records of 60 bytes at 40 and 100 both going,
    // the second is erased at 100 - 60 = 40. This relies on the records coming in ascending order.
    int32_t shift = 0;
    for (const PortalRecord& p : records) {
        // Checked before the areas are, so a bad record stops the step even if others have already
        // been cut.
        const std::optional<PortalPosition> where = portalPosition(p);
        if (!where) {
            // One unreadable record makes the whole list suspect: keep it all.
            plan.badRecord = p;
            return ending(Outcome::NotWholeNumber);
        }
        const int32_t dim = where->dim;
        if (!isRemoved(bounds, dim, int32_t(blockToChunk(where->x)), int32_t(blockToChunk(where->z)))) continue;
        const int64_t at = int64_t(p.startPos) - shift;
        const int64_t size = int64_t(p.totalSize) + 1;
        // Compared with the value's present, already shortened size, which is why the shifted
        // offset is used.
        if (p.startPos < 0 || p.totalSize < 0 || at < 0 || at + size > int64_t(value.size()))
            return ending(Outcome::Unreadable);
        value.erase(static_cast<size_t>(at), static_cast<size_t>(size));
        erased.push_back({p.startPos, static_cast<int32_t>(size)});
        plan.removedDims.push_back(dim);
        shift += static_cast<int32_t>(size);
    }
    if (erased.empty()) return ending(Outcome::NothingToRemove);
    const PortalListInfo info = findPortalList(document);
    // The count of the list's elements lies before them, but should another list of
    // that name come first, its erased bytes move the count too.
    int64_t countPos = info.countPos;
    // A count at 200 behind two erased records of 60 bytes is now at 80; one that lies before them
    // does not move.
    for (const Erased& e : erased)
        if (e.startPos < info.countPos) countPos -= e.size;
    if (info.countWidth != 4 || countPos < 0 || countPos + 4 > int64_t(value.size())) return ending(Outcome::NoList);
    // Overwrites four bytes with four, so nothing else moves: five elements with two erased leave
    // 3.
    value.replace(static_cast<size_t>(countPos), 4,
                  encodeInt32LE(static_cast<int32_t>(info.elementCount - static_cast<int64_t>(erased.size()))));
    return ending(Outcome::Shortened);
}

bool reportPortalRecords(const PortalPlan& plan, const leveldb::Status& written, bool dryRun, Reporter& r) {
    using Outcome = PortalPlan::Outcome;
    r.progress(0);
    r.label("[6/6] Scanning Portal Data...");
    r.format("%p%");
    // Its destructor finishes the bar at whichever return is taken below. Exceptions are swallowed
    // there because one leaving a destructor would end the program.
    struct Endpoints {
        Reporter& r;
        ~Endpoints() {
            try {
                r.progress(100);
                r.label("Done...");
                r.format("");
            } catch (...) {
            }
        }
    } end{r};

    // A world without the value is no failure and gets no log line.
    if (plan.outcome == Outcome::Absent) return true;
    if (plan.outcome == Outcome::ReadFailed) {
        r.log("");
        r.log("Error reading portal data: " + plan.readError.ToString());
        return false;
    }
    r.log("");
    r.log("-> Removing portal data...");
    // Data that was left unchanged still returns true; false is kept for a database that failed to
    // read or write. Only Shortened gets past this switch, as Absent and ReadFailed have returned
    // above.
    switch (plan.outcome) {
        case Outcome::Unreadable:
            r.log(" |- The portal data could not be read; it was left unchanged.");
            return true;
        case Outcome::NotWholeNumber: {
            const PortalRecord& p = plan.badRecord;
            r.log(" |- A portal record has a DimId, TpX or TpZ that is not a whole number (DimId \"" + p.dimText +
                  "\", TpX \"" + p.xText + "\", TpZ \"" + p.zText + "\"); the portal data was left unchanged.");
            return true;
        }
        case Outcome::NothingToRemove:
            r.log(" |- No portal data to remove.");
            return true;
        case Outcome::NoList:
            r.log(" |- No list of portal records found; the portal data was left unchanged.");
            return true;
        default:
            break;
    }
    const std::string removed = std::to_string(plan.removed());
    r.log(" |- Found " + removed + " portal records in this dimension, outside of the safe area.");
    if (dryRun) {
        r.log(" |- Dry run: the portal data was not changed.");
        return true;
    }
    if (!written.ok()) {
        r.log("Error deleting portal data!");
        return false;
    }
    r.log(" |- Deleted " + removed + " portal records.");
    return true;
}

bool prunePortalRecords(leveldb::DB* db, const PruneBounds& bounds, Reporter& r, uint64_t* removedOut,
                        bool dryRun) {
    const PortalPlan plan = planPortalRecords(db, bounds);
    // Set before the write, so it tells how many records the plan removes, also in a dry run or
    // when the write then fails.
    if (removedOut) *removedOut = plan.removed();
    leveldb::Status written;
    // Without a write, written keeps its default, which is ok. A sync write returns once the
    // change has been flushed to disk, so the success line is not logged ahead of it.
    if (!dryRun && plan.removed() > 0) {
        leveldb::WriteOptions wo;
        wo.sync = true;
        written = db->Put(wo, "portals", plan.value);
    }
    return reportPortalRecords(plan, written, dryRun, r);
}
