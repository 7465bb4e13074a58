#include "engine/prune_scan.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/portal_records.h"
#include "engine/progress.h"
#include "engine/prune_delete.h"
#include "engine/scan_pass.h"
#include "leveldb/compressor.h"

namespace {

struct ActorEntry {
    std::string key;
    uint64_t valueSize = 0;
};

}  // namespace

bool pruneDatabase(leveldb::DB* db, const PruneBounds& bounds, uint64_t keyCount, Reporter& r,
                   PruneStats* statsOut, bool dryRun, PruneObserver* observer) {
    PruneStats stats;
    stats.keyCount = keyCount;
    bool ok = true;

    // Step [2/6]: one pass over every key. Only keys are kept for the records that
    // go; values are read only for digests that stay, to learn whom they list.
    r.label("[2/6] Scanning Database...");
    r.format("%p%");
    r.progress(0);
    // Each part of the key space is scanned into its own sets; merged in key
    // order afterwards, a later part's entries replacing an earlier part's just
    // as later keys replace earlier ones in a single pass.
    struct ScanPart {
        std::map<int64_t, ActorEntry> actorIndex;
        std::map<int64_t, std::string> digestIndex;
        // Chunk and digest records that go, in key order.
        DeletedKeys deleted;
        uint64_t deletions = 0;
        PruneStats counts;
        leveldb::Status status;
        std::atomic<uint64_t> seen{0};
    };
    auto scanKey = [&](ScanPart& part, const leveldb::Slice& k, leveldb::Iterator* it) {
        const std::string_view key(k.data(), k.size());
        const KeyInfo info = classifyKey(key);
        switch (info.kind) {
            case KeyKind::Named:
            case KeyKind::Other:
                break;
            case KeyKind::Entity:
                part.actorIndex[info.actorId] = ActorEntry{std::string(key), it->value().size()};
                break;
            case KeyKind::Digest:
            case KeyKind::Chunk: {
                const bool digest = info.kind == KeyKind::Digest;
                ++(digest ? part.counts.digestsFound : part.counts.chunksFound);
                const leveldb::Slice v = it->value();
                const bool removed = isRemoved(bounds, info.dim, info.x, info.z);
                if (observer) observer->record(info, key, std::string_view(v.data(), v.size()), removed);
                if (removed) {
                    if (!dryRun) part.deleted.add(key);
                    part.counts.bytesToDelete += key.size() + v.size();
                    ++(digest ? part.counts.digestsOutside : part.counts.chunksOutside);
                    ++part.deletions;
                } else if (digest) {
                    for (size_t off = 0; off + 8 <= v.size(); off += 8)
                        part.digestIndex[readActorIdBE(v.data() + off)] = std::string(key);
                }
                break;
            }
        }
    };
    // An observer follows the records in scan order, so it gets a single pass.
    const std::vector<KeyRange> ranges = observer ? std::vector<KeyRange>(1) : passRanges(db);
    std::vector<std::unique_ptr<ScanPart>> parts;
    for (size_t i = 0; i < ranges.size(); ++i) parts.emplace_back(new ScanPart);
    {
        ProgressRule rule(r);
        bool ran = false;
        if (ranges.size() > 1) {
            uint64_t emitted = 0;
            std::atomic<bool> stop{false};
            ran = runParts(
                ranges.size(),
                [&](size_t i) {
                    ScanPart& part = *parts[i];
                    part.status = walkRange(db, ranges[i], [&](const leveldb::Slice& k, leveldb::Iterator* it) {
                        scanKey(part, k, it);
                        part.seen.fetch_add(1, std::memory_order_relaxed);
                    }, &stop);
                },
                [&] {
                    uint64_t total = 0;
                    for (auto& part : parts) total += part->seen.load(std::memory_order_relaxed);
                    for (; emitted < total; ++emitted) rule.step(emitted, keyCount);
                },
                &stop);
        }
        if (!ran) {
            parts.resize(1);
            ScanPart& part = *parts[0];
            uint64_t i = 0;
            part.status = walkRange(db, KeyRange(), [&](const leveldb::Slice& k, leveldb::Iterator* it) {
                rule.step(i++, keyCount);
                scanKey(part, k, it);
            });
        }
    }
    std::map<int64_t, ActorEntry> actorIndex;
    std::map<int64_t, std::string> digestIndex;
    std::vector<DeletedKeys*> deleteLists;
    uint64_t scanDeletions = 0;
    leveldb::Status scanStatus;
    for (auto& part : parts) {
        for (auto& [id, entry] : part->actorIndex) actorIndex[id] = std::move(entry);
        std::map<int64_t, ActorEntry>().swap(part->actorIndex);
        for (auto& [id, key] : part->digestIndex) digestIndex[id] = std::move(key);
        std::map<int64_t, std::string>().swap(part->digestIndex);
        deleteLists.push_back(&part->deleted);
        scanDeletions += part->deletions;
        stats.digestsFound += part->counts.digestsFound;
        stats.chunksFound += part->counts.chunksFound;
        stats.digestsOutside += part->counts.digestsOutside;
        stats.chunksOutside += part->counts.chunksOutside;
        stats.bytesToDelete += part->counts.bytesToDelete;
        if (scanStatus.ok() && !part->status.ok()) scanStatus = part->status;
    }
    // Every other write of the trim.
    Changes changes;
    if (!scanStatus.ok()) stats.readError = scanStatus;
    r.log(" |- Digest data found in the world: " + std::to_string(stats.digestsFound) + std::string(26, ' '));
    r.log(" |- Digest data in this dimension, outside of safe area: " + std::to_string(stats.digestsOutside));
    r.log(" |- Chunk data found in the world: " + std::to_string(stats.chunksFound));
    r.log(" |- Chunk data in this dimension, outside of safe area: " + std::to_string(stats.chunksOutside));
    if (!scanStatus.ok()) {
        // A scan that stopped early has not seen every digest, so entities it
        // thinks are unlisted may be listed after all: deleting anything now
        // could destroy live data.
        r.log("Error reading the database: " + scanStatus.ToString());
        r.log(" |- Nothing was deleted.");
        r.progress(100);
        r.label("Done...");
        r.format("");
        if (statsOut) *statsOut = stats;
        return false;
    }
    r.log(" |- Scanning database complete.");

    // Step [3/6]: entities that no kept digest lists.
    r.progress(0);
    r.label("[3/6] Scanning Entity Data...");
    r.format("%p%");
    r.log("");
    r.log("-> Scanning entity data.");
    r.log(" |- Please wait...");
    {
        ProgressRule rule(r);
        uint64_t i = 0;
        for (const auto& [id, entry] : actorIndex) {
            rule.step(i++, actorIndex.size());
            if (digestIndex.find(id) == digestIndex.end()) {
                ++stats.lostEntities;
                if (observer) observer->lostEntity(id, entry.key.size(), entry.valueSize);
                changes[entry.key] = std::nullopt;
                stats.bytesToDelete += entry.key.size() + entry.valueSize;
            }
        }
    }
    if (stats.lostEntities < 1)
        r.log(" |- No lost entities found. ");
    else
        r.log(" |- Found " + std::to_string(stats.lostEntities) + " lost entities in the world!");

    // Step [4/6]: ids that kept digests list but no entity record backs.
    r.log("");
    r.log("-> Scanning entity digest values.");
    r.log(" |- Please wait...");
    r.progress(0);
    r.label("[4/6] Scanning Digest Data...");
    r.format("%p%");
    if (digestIndex.empty()) {
        r.log(" |- No lost entity digest values found.");
    } else {
        ProgressRule rule(r);
        uint64_t i = 0;
        for (const auto& [id, digestKey] : digestIndex) {
            rule.step(i++, digestIndex.size());
            if (actorIndex.find(id) != actorIndex.end()) continue;
            ++stats.lostDigestValues;
            if (observer) observer->lostDigestValue(id, digestKey);
            // A digest listing several missing ids is repaired once per id, each
            // time from the previous repair.
            std::string value;
            const auto staged = changes.find(digestKey);
            if (staged != changes.end() && staged->second) value = *staged->second;
            else if (!db->Get(leveldb::ReadOptions(), digestKey, &value).ok()) continue;
            std::string kept;
            kept.reserve(value.size());
            size_t off = 0;
            for (; off + 8 <= value.size(); off += 8)
                if (readActorIdBE(value.data() + off) != id) kept.append(value, off, 8);
            kept.append(value, off, std::string::npos);  // a ragged tail is not ours to judge
            if (!dryRun) changes[digestKey] = std::move(kept);
        }
        if (stats.lostDigestValues < 1)
            r.log(" |- No lost entity digest values found.");
        else
            r.log(" |- Found " + std::to_string(stats.lostDigestValues) + " lost entity digest values!");
    }
    actorIndex.clear();
    digestIndex.clear();

    // The portal step's write joins the others; its log lines come in step [6/6].
    PortalStage portals(db);
    if (!dryRun) {
        NullReporter quiet;
        prunePortalRecords(&portals, bounds, quiet, nullptr, false, nullptr);
        for (auto& [key, value] : portals.staged) changes[key] = std::move(value);
    }

    // Step [5/6]: everything picked, written as one new table that a single
    // manifest edit adds: after a crash the world holds all of the trim or none.
    r.log("");
    r.log("-> Deleting data.");
    r.log(" |- Please wait...");
    r.progress(0);
    r.label("[5/6] Deleting Data...");
    r.format("%p%");
    const uint64_t deletions = scanDeletions + stats.lostEntities;
    leveldb::Status written;
    if (!dryRun && (scanDeletions > 0 || !changes.empty())) {
        stats.wrote = true;
        TrimChanges source(deleteLists, changes, r, deletions);
        written = db->AddTables({&source});
        Changes().swap(changes);
    }
    portals.commit(written);
    if (deletions == 0) {
        r.log(" |- No Chunk, digest or entity keys to delete.");
        if (!written.ok()) {
            r.log("Error writing the database: " + written.ToString());
            ok = false;
        }
    } else {
        if (dryRun) {
            ProgressRule rule(r);
            for (uint64_t i = 0; i < deletions; ++i) rule.step(i, deletions);
        }
        const std::string chunkLine = std::to_string(stats.chunksOutside) + " chunk data keys from the world.";
        const std::string digestLine = std::to_string(stats.digestsOutside) + " digest data keys from the world.";
        const std::string entityLine = std::to_string(stats.lostEntities) + " entity keys from world.";
        if (dryRun) {
            r.log(" |- Would delete " + chunkLine);
            r.log(" |- Would delete " + digestLine);
            r.log(" |- Would delete " + entityLine);
            r.log(" |- Dry run: nothing was deleted.");
        } else {
            if (written.ok()) {
                stats.deleted = true;
                r.log(" |- Deleted " + chunkLine);
                r.log(" |- Deleted " + digestLine);
                r.log(" |- Deleted " + entityLine);
            } else {
                r.log("Error deleting database keys!");
                ok = false;
            }
        }
    }

    // Step [6/6].
    uint64_t portalsRemoved = 0;
    if (!prunePortalRecords(dryRun ? db : &portals, bounds, r, &portalsRemoved, dryRun, observer)) ok = false;
    stats.portalRecordsRemoved = portalsRemoved;
    if (portalsRemoved > 0 && !dryRun) stats.wrote = true;
    if (statsOut) *statsOut = stats;
    return ok;
}

