/*
 * Logs the start of a trim's write step, performs the write and turns its status into log lines,
 * counters and a success flag. startWriteStep resets the bar, writeTrim streams the changes into
 * the database, and finishTrim takes the returned status and reports the deletions first, then the
 * portal records. The outcome collects in the PruneStats passed in, while a dry run goes through
 * the same reporting with other wording.
 */
#include "engine/prune_write.h"

#include <string>

#include "engine/progress.h"
#include "engine/run_messages.h"

namespace prunepass {

namespace {

// Step [5/6]'s outcome in the log. Returns false when the write failed.
bool reportWrite(const leveldb::Status& written, uint64_t deletions, Reporter& r, PruneStats& stats, bool dryRun) {
    // Kept before the early return below, so a failed write is recorded even when there were no
    // keys to delete.
    if (!dryRun && !written.ok()) stats.writeError = written;
    // No deletions doesn't mean an empty write: the stream may still carry repaired digests or the
    // portal value, so its status is still looked at.
    if (deletions == 0) {
        r.log(" |- No Chunk, digest or entity keys to delete.");
        if (written.ok()) return true;
        r.log("Error writing the database: " + written.ToString());
        if (written.IsInUse()) r.log(std::string(" |- ") + kWorldInUseMessage);
        return false;
    }
    // A dry run has no write to move the bar, so it is stepped once per would-be deletion.
    if (dryRun) {
        ProgressRule rule(r);
        for (uint64_t i = 0; i < deletions; ++i) rule.step(i, deletions);
    }
    const DimensionCounts gone = stats.counts.total();
    const std::string chunkLine = std::to_string(gone.chunks) + " chunk data keys from the world.";
    const std::string digestLine = std::to_string(gone.digests) + " digest data keys from the world.";
    const std::string entityLine = std::to_string(gone.entities) + " entity keys from world.";
    if (dryRun) {
        r.log(" |- Would delete " + chunkLine);
        r.log(" |- Would delete " + digestLine);
        r.log(" |- Would delete " + entityLine);
        r.log(" |- Dry run: nothing was deleted.");
        return true;
    }
    if (!written.ok()) {
        r.log("Error deleting database keys!");
        if (written.IsInUse()) r.log(std::string(" |- ") + kWorldInUseMessage);
        return false;
    }
    // Reached only after a successful write with at least one deletion, so a run that only changed
    // portal records leaves this false.
    stats.deleted = true;
    r.log(" |- Deleted " + chunkLine);
    r.log(" |- Deleted " + digestLine);
    r.log(" |- Deleted " + entityLine);
    return true;
}

}  // namespace

void startWriteStep(Reporter& r) {
    r.log("");
    r.log("-> Deleting data.");
    r.log(" |- Please wait...");
    r.progress(0);
    r.label("[5/6] Deleting Data...");
    r.format("%p%");
}

leveldb::Status writeTrim(leveldb::DB* db, const std::vector<KeySpill*>& scanned, KeySpill* lost,
                          const Changes& changes, uint64_t deletions, bool compact, leveldb::RecordFilter* filter,
                          Reporter& r) {
    if (!compact) {
        // AddTables takes no progress callback, so the source gets the reporter and the deletion
        // count. The compaction below reports through its own callback, and its source gets a null
        // reporter to keep the two from both driving the bar.
        TrimChanges source(scanned, lost, changes, &r, deletions);
        return db->AddTables({&source});
    }
    TrimChanges source(scanned, lost, changes, nullptr, deletions);
    ProgressRule rule(r);
    return db->CompactWithChanges(&source, [&](uint64_t done, uint64_t total) { rule.step(done, total); }, filter);
}

bool finishTrim(const PortalPlan& portals, const leveldb::Status& written, uint64_t deletions, Reporter& r,
                PruneStats& stats, bool dryRun) {
    // Both reports run before their results are combined; joining the calls with && would leave
    // out the portal report after a failed write.
    const bool wrote = reportWrite(written, deletions, r, stats, dryRun);
    const bool portalsOk = reportPortalRecords(portals, written, dryRun, r);
    // Adds one per list entry, so a dimension listed twice gains two.
    for (int32_t dim : portals.removedDims) ++stats.counts.dims[dimensionColumn(dim)].portals;
    if (portals.removed() > 0 && !dryRun) stats.wrote = true;
    return wrote && portalsOk;
}

}  // namespace prunepass
