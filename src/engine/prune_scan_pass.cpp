#include "engine/prune_scan_pass.h"

#include <algorithm>
#include <iterator>

#include "engine/progress.h"
#include "engine/scan_pass.h"
#include "leveldb/compressor.h"

namespace prunepass {

namespace {

// A chunk or digest record in the part's counts: met, and deleted when removed.
// A deleted digest's ids are noted, so that a lost entity among them is charged
// to its dimension.
void countRecord(ScanPart& part, const KeyInfo& info, std::string_view value, uint64_t bytes, bool removed) {
    const bool digest = info.kind == KeyKind::Digest;
    const int column = dimensionColumn(info.dim);
    DimensionCounts& f = part.counts.found[column];
    ++(digest ? f.digests : f.chunks);
    f.bytes += bytes;
    if (!removed) return;
    DimensionCounts& c = part.counts.dims[column];
    ++(digest ? c.digests : c.chunks);
    c.bytes += bytes;
    if (digest) forEachDigestId(value, [&](int64_t id) { part.listedByRemoved.emplace_back(id, column); });
}

// A kept digest that lists an id: the ids are matched against the entity keys
// later, each pointing back at its digest.
void noteKeptDigest(ScanPart& part, std::string_view key, std::string_view value) {
    if (value.size() < kActorIdBytes) return;
    const uint32_t at = part.digestKeys.add(key);
    forEachDigestId(value, [&](int64_t id) { part.listed.push_back(ListedId{id, at}); });
}

// A chunk or digest record met by a pass: observed, counted, and either kept
// aside to delete or, for a kept digest, its ids noted. Returns whether it goes.
bool judgeRecord(ScanPart& part, const KeyInfo& info, std::string_view key, const leveldb::Slice& v,
                 const PruneBounds& bounds, PruneObserver* observer) {
    const std::string_view value(v.data(), v.size());
    const bool removed = isRemoved(bounds, info.dim, info.x, info.z);
    if (observer) observer->record(info, key, value, removed);
    countRecord(part, info, value, key.size() + value.size(), removed);
    if (!removed && info.kind == KeyKind::Digest) noteKeptDigest(part, key, value);
    return removed;
}

// What the plain scan does with each key it meets.
struct KeyScan {
    const PruneRequest& request;
    void operator()(ScanPart& part, const leveldb::Slice& k, leveldb::Iterator* it) const {
        const std::string_view key(k.data(), k.size());
        const KeyInfo info = classifyKey(key);
        if (info.kind == KeyKind::Entity) {
            // A table entry's value is under 4 GiB.
            part.actors.add(key, static_cast<uint32_t>(it->value().size()));
        } else if (info.kind == KeyKind::Digest || info.kind == KeyKind::Chunk) {
            if (!judgeRecord(part, info, key, it->value(), request.bounds, request.observer)) return;
            if (!request.dryRun) part.deleted.add(key);
            ++part.deletions;
        }
    }
};

// The bar at the start of the pass: the count's dots, or the scan's percentage.
void startPass(Reporter& r, bool counting) {
    if (counting) {
        r.label("[1/6] Calculating Database Size...");
        r.format("Scanning...");
        r.progress(100);
    } else {
        r.label("[2/6] Scanning Database...");
        r.format("%p%");
        r.progress(0);
    }
}

// The pass on one thread, over the whole key space, into a single part.
void scanOnOneThread(leveldb::DB* db, const PruneRequest& request, Reporter& r, ScanPart& part) {
    const KeyScan scanKey{request};
    const bool counting = request.count != nullptr;
    ProgressRule rule(r);
    DotAnimation dots;
    uint64_t i = 0;
    part.status = walkRange(db, KeyRange(), [&](const leveldb::Slice& k, leveldb::Iterator* it) {
        if (!counting) rule.step(i, request.keyCount);
        else if (i % 10000 == 0) r.format(dots.next());  // a dot at every 10,000th key, the first included
        ++i;
        scanKey(part, k, it);
        part.seen.store(i, std::memory_order_relaxed);
    });
}

// The pass over ranges side by side; false when no thread could be started.
bool scanInParts(leveldb::DB* db, const PruneRequest& request, Reporter& r, const std::vector<KeyRange>& ranges,
                 std::vector<std::unique_ptr<ScanPart>>& parts) {
    const KeyScan scanKey{request};
    const bool counting = request.count != nullptr;
    ProgressRule rule(r);
    DotAnimation dots;
    uint64_t nextDot = 0;  // a dot at every 10,000th key, the first key included
    uint64_t emitted = 0;
    std::atomic<bool> stop{false};
    return runParts(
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
            if (counting)
                for (; nextDot < total; nextDot += 10000) r.format(dots.next());
            else
                for (; emitted < total; ++emitted) rule.step(emitted, request.keyCount);
        },
        &stop);
}

}  // namespace

Gathered gather(std::vector<std::unique_ptr<ScanPart>> scanned, TrimCounts& counts) {
    Gathered g;
    g.parts = std::move(scanned);
    // The parts cover consecutive key ranges: appended in order, their records
    // stay in key order and the places in the key lists stay in scan order.
    for (auto& part : g.parts) {
        g.actorLists.push_back(&part->actors);
        g.actorRecords += part->actors.size();
        const uint32_t digestBase = g.digestKeys.size();
        for (; !part->listed.empty(); part->listed.pop_front()) {
            ListedId l = part->listed.front();
            l.digest += digestBase;
            g.listed.push_back(l);
        }
        g.digestKeys.append(std::move(part->digestKeys));
        g.deleteLists.push_back(&part->deleted);
        g.scanDeletions += part->deletions;
        counts.add(part->counts);
        g.listedByRemoved.insert(g.listedByRemoved.end(), part->listedByRemoved.begin(),
                                 part->listedByRemoved.end());
        std::vector<std::pair<int64_t, int32_t>>().swap(part->listedByRemoved);
        if (g.scanStatus.ok() && !part->status.ok()) g.scanStatus = part->status;
    }
    std::sort(g.listedByRemoved.begin(), g.listedByRemoved.end());
    // In entity key order; of the digests that list one id, the one scanned last
    // counts, as a later key replaces an earlier one in a single pass.
    std::deque<ListedId>& listed = g.listed;
    std::sort(listed.begin(), listed.end(), [](const ListedId& a, const ListedId& b) {
        return a.id != b.id ? idBefore(a.id, b.id) : a.digest < b.digest;
    });
    auto out = listed.begin();
    for (auto it = listed.begin(); it != listed.end(); ++it)
        if (std::next(it) == listed.end() || std::next(it)->id != it->id) *out++ = *it;
    listed.erase(out, listed.end());
    listed.shrink_to_fit();
    return g;
}

std::vector<std::unique_ptr<ScanPart>> scanDatabase(leveldb::DB* db, const PruneRequest& request, Reporter& r) {
    startPass(r, request.count != nullptr);
    const PruneObserver* observer = request.observer;
    const std::vector<KeyRange> ranges =
        observer && observer->needsKeyOrder() ? std::vector<KeyRange>(1) : passRanges(db);
    std::vector<std::unique_ptr<ScanPart>> parts;
    for (size_t i = 0; i < ranges.size(); ++i) parts.emplace_back(new ScanPart);
    if (ranges.size() > 1 && scanInParts(db, request, r, ranges, parts)) return parts;
    parts.resize(1);
    scanOnOneThread(db, request, r, *parts[0]);
    return parts;
}

std::vector<std::unique_ptr<ScanPart>> readEntitiesAndDigests(leveldb::DB* db, const PruneBounds& bounds,
                                                              Reporter& r, PruneObserver* observer) {
    startPass(r, true);
    DotAnimation dots;
    const leveldb::Slice prefixes[2] = {leveldb::Slice(kActorKeyPrefix.data(), kActorKeyPrefix.size()),
                                        leveldb::Slice(kDigestKeyPrefix.data(), kDigestKeyPrefix.size())};
    std::vector<std::unique_ptr<ScanPart>> parts;
    for (int i = 0; i < 2; ++i) parts.emplace_back(new ScanPart);
    auto readRange = [&](size_t i) {
        ScanPart& part = *parts[i];
        leveldb::DecompressAllocator allocator;  // declared first: the iterator's blocks use it
        std::unique_ptr<leveldb::Iterator> it(db->NewIterator(scanReadOptions(&allocator)));
        for (it->Seek(prefixes[i]); it->Valid() && it->key().starts_with(prefixes[i]); it->Next()) {
            part.seen.fetch_add(1, std::memory_order_relaxed);
            const leveldb::Slice k = it->key();
            const std::string_view key(k.data(), k.size());
            const KeyInfo info = classifyKey(key);
            if (info.kind == KeyKind::Entity)
                part.actors.add(key, static_cast<uint32_t>(it->value().size()));
            else if (info.kind == KeyKind::Digest)
                // One that goes is left out by the compaction's own rule, not as a deletion.
                judgeRecord(part, info, key, it->value(), bounds, observer);
        }
        part.status = it->status();
    };
    uint64_t nextDot = 0;
    auto dotsSoFar = [&] {
        const uint64_t read =
            parts[0]->seen.load(std::memory_order_relaxed) + parts[1]->seen.load(std::memory_order_relaxed);
        for (; nextDot < read; nextDot += 10000) r.format(dots.next());
    };
    std::atomic<bool> stop{false};
    if (!runParts(2, readRange, dotsSoFar, &stop)) {
        readRange(0);
        readRange(1);
        dotsSoFar();
    }
    return parts;
}

std::pair<uint64_t, leveldb::Status> partsRead(const std::vector<std::unique_ptr<ScanPart>>& parts) {
    uint64_t keys = 0;
    leveldb::Status status;
    for (const auto& part : parts) {
        keys += part->seen.load();
        if (status.ok() && !part->status.ok()) status = part->status;
    }
    return {keys, status};
}

void logScanCounts(Reporter& r, const TrimCounts& counts, const PruneBounds& bounds) {
    const DimensionCounts found = counts.foundTotal(), gone = counts.total();
    r.log(" |- Digest data found in the world: " + std::to_string(found.digests) + std::string(26, ' '));
    r.log(" |- Digest data in this dimension, outside of safe area: " + std::to_string(gone.digests));
    r.log(" |- Chunk data found in the world: " + std::to_string(found.chunks));
    r.log(" |- Chunk data in this dimension, outside of safe area: " + std::to_string(gone.chunks));
    // "In this dimension" adds up every trimmed dimension: with more than one,
    // a line of our own splits the two figures.
    std::string split;
    int trimmed = 0;
    for (int d = 0; d < 3; ++d) {
        if (!bounds.dims[d].trim) continue;
        ++trimmed;
        split += std::string(split.empty() ? "" : "; ") + dimensionName(d) + " " +
                 std::to_string(counts.dims[d].chunks) + " chunk records and " +
                 std::to_string(counts.dims[d].digests) + " digests";
    }
    if (trimmed > 1) r.log(" |-   Outside of the safe areas, by dimension: " + split + ".");
}

void startScanStep(Reporter& r, uint64_t keys) {
    r.label("[2/6] Scanning Database...");
    r.format("%p%");
    r.progress(0);
    if (keys > 0) r.progress(100);  // the pass is behind it already
}

}  // namespace prunepass
