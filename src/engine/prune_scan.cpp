#include "engine/prune_scan.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/portal_records.h"
#include "engine/prune_compact.h"
#include "engine/prune_lost.h"
#include "engine/prune_scan_pass.h"
#include "engine/prune_write.h"

using namespace prunepass;

namespace {

// A scan that stopped early has not seen every digest, so entities it thinks
// are unlisted may be listed after all: deleting anything now could destroy
// live data.
bool stopAfterReadError(Reporter& r, const leveldb::Status& error) {
    r.log("Error reading the database: " + error.ToString());
    r.log(" |- Nothing was deleted.");
    r.progress(100);
    r.label("Done...");
    r.format("");
    return false;
}

// Steps [3/6] to [6/6] after the scan: the lost records, then every change in
// one write, and the portal records' log.
bool trimAfterScan(leveldb::DB* db, const PruneRequest& request, Gathered& g, Reporter& r, PruneStats& stats) {
    const bool dryRun = request.dryRun;
    Lost lost = findLost(db, g, r, stats.counts, dryRun, request.observer);
    Changes& changes = lost.digests.changes;
    // The portal step's write joins the others; its log lines come in step [6/6].
    const PortalPlan portals = planPortalRecords(db, request.bounds);
    if (!dryRun && portals.removed() > 0) changes["portals"] = portals.value;

    startWriteStep(r);
    KeySpill& lostKeys = *lost.entities.keys;
    const uint64_t deletions = g.scanDeletions + stats.counts.total().entities;
    leveldb::Status written = lost.entities.status;
    if (!dryRun && written.ok() && (g.scanDeletions > 0 || !lostKeys.empty() || !changes.empty())) {
        stats.wrote = true;
        written = writeTrim(db, g.deleteLists, &lostKeys, changes, deletions, request.compact, nullptr, r);
        if (request.compact) stats.optimized = written.ok();
        Changes().swap(changes);
    }
    return finishTrim(portals, written, deletions, r, stats, dryRun);
}

}  // namespace

bool pruneDatabase(leveldb::DB* db, const PruneRequest& request, Reporter& r, PruneStats* statsOut) {
    const PruneObserver* observer = request.observer;
    if (request.compact && !request.dryRun && request.count && (!observer || !observer->needsChunkRecords()))
        return trimInCompaction(db, request, r, statsOut);
    PruneStats stats;
    stats.counts.keyCount = request.keyCount;
    std::vector<std::unique_ptr<ScanPart>> parts = scanDatabase(db, request, r);
    if (request.count) {
        const auto [keys, passStatus] = partsRead(parts);
        r.format("%p%");
        r.progress(0);
        // A pass cut short has not counted every key: the run ends as a failed count.
        if (!request.count->counted(keys, passStatus)) return false;
        stats.counts.keyCount = keys;
        startScanStep(r, keys);
    }
    Gathered g = gather(std::move(parts), stats.counts);
    if (!g.scanStatus.ok()) stats.readError = g.scanStatus;
    logScanCounts(r, stats.counts, request.bounds);
    bool ok = false;
    if (!g.scanStatus.ok()) {
        ok = stopAfterReadError(r, g.scanStatus);
    } else {
        r.log(" |- Scanning database complete.");
        ok = trimAfterScan(db, request, g, r, stats);
    }
    if (statsOut) *statsOut = std::move(stats);
    return ok;
}
