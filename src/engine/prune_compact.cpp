#include "engine/prune_compact.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/portal_records.h"
#include "engine/prune_lost.h"
#include "engine/prune_scan_pass.h"
#include "engine/prune_write.h"
#include "leveldb/compressor.h"

namespace prunepass {

namespace {

// Records a stretch of a run's reports to give them later, in the same order:
// the steps that a trim with optimize works out before its one read of the
// database report only once that read has told the numbers that come first.
class Replay : public Reporter {
public:
    void log(const std::string& line) override { calls_.push_back({'L', line, 0}); }
    void progress(int percent) override { calls_.push_back({'P', std::string(), percent}); }
    void format(const std::string& text) override { calls_.push_back({'F', text, 0}); }
    void label(const std::string& text) override { calls_.push_back({'B', text, 0}); }
    void replay(Reporter& r) {
        for (const Call& c : calls_) {
            if (c.kind == 'L') r.log(c.text);
            else if (c.kind == 'P') r.progress(c.value);
            else if (c.kind == 'F') r.format(c.text);
            else r.label(c.text);
        }
        calls_.clear();
    }

private:
    struct Call {
        char kind;
        std::string text;
        int value;
    };
    std::vector<Call> calls_;
};

// Decides the trim inside the optimize's compaction: chunk and digest records
// by the keep rule, from the key alone (entities go as the changes' deletions),
// and counts per part of the compaction, each on its own thread, what a scan
// would have counted: every key, the chunk records found and deleted.
class TrimFilter : public leveldb::RecordFilter {
public:
    explicit TrimFilter(const PruneBounds& bounds) : bounds_(bounds) {}
    struct alignas(64) Tally {  // a cache line each: the parts' threads never share one
        uint64_t keys = 0;
        DimensionCounts found[4], removed[4];  // chunk records only
        bool finished = false;
    };
    void Parts(size_t parts) override {
        tallies_.assign(parts, Tally());
        started_ = true;
    }
    bool Drops(const leveldb::Slice& key) const override {
        const KeyInfo info = classifyKey(std::string_view(key.data(), key.size()));
        return (info.kind == KeyKind::Chunk || info.kind == KeyKind::Digest) &&
               isRemoved(bounds_, info.dim, info.x, info.z);
    }
    void Seen(size_t part, const leveldb::Slice& key, size_t valueSize, bool dropped) override {
        Tally& t = tallies_[part];
        ++t.keys;
        const KeyInfo info = classifyKey(std::string_view(key.data(), key.size()));
        if (info.kind != KeyKind::Chunk) return;  // digests and entities are counted before the compaction
        const uint64_t bytes = key.size() + valueSize;
        const int column = dimensionColumn(info.dim);
        ++t.found[column].chunks;
        t.found[column].bytes += bytes;
        if (!dropped) return;
        ++t.removed[column].chunks;
        t.removed[column].bytes += bytes;
    }
    void Finished(size_t part) override { tallies_[part].finished = true; }

    // Whether the compaction read anything, and whether it read everything.
    bool started() const { return started_; }
    bool whole() const {
        for (const Tally& t : tallies_)
            if (!t.finished) return false;
        return started_;
    }
    uint64_t keys() const {
        uint64_t sum = 0;
        for (const Tally& t : tallies_) sum += t.keys;
        return sum;
    }
    // The chunk records the parts met and dropped, into counts.
    void addTo(TrimCounts& counts) const {
        for (const Tally& t : tallies_)
            for (int c = 0; c < 4; ++c) {
                counts.found[c].add(t.found[c]);
                counts.dims[c].add(t.removed[c]);
            }
    }
    // Counts the records without a compaction, as a plain read: for a run whose
    // compaction could not start, so that the log still tells the whole scan.
    leveldb::Status countByReading(leveldb::DB* db) {
        Parts(1);
        leveldb::DecompressAllocator allocator;  // declared first: the iterator's blocks use it
        std::unique_ptr<leveldb::Iterator> it(db->NewIterator(scanReadOptions(&allocator)));
        for (it->SeekToFirst(); it->Valid(); it->Next()) Seen(0, it->key(), it->value().size(), Drops(it->key()));
        if (it->status().ok()) Finished(0);
        return it->status();
    }

private:
    const PruneBounds& bounds_;
    std::vector<Tally> tallies_;
    bool started_ = false;
};

// The optimize's compaction with the trim's changes; stats.wrote and
// stats.optimized as it went. A world whose lost entities were not read back
// is left as it is.
leveldb::Status compactWithTrim(leveldb::DB* db, Lost& lost, TrimFilter& filter, Reporter& r, PruneStats& stats) {
    leveldb::Status written = lost.entities.status;
    if (!written.ok()) return written;
    stats.wrote = true;
    // This read is nearly all of the trim, and its size is known: the bar shows
    // how far it is rather than dots.
    r.format("%p%");
    r.progress(0);
    const std::vector<KeySpill*> noScanned;  // the filter decides the scan's records
    written = writeTrim(db, noScanned, lost.entities.keys.get(), lost.digests.changes, stats.counts.total().entities,
                        true, &filter, r);
    stats.optimized = written.ok();
    return written;
}

// The first read cut short, or the compaction not reading everything: the run
// ends as a failed count.
bool countFailed(Reporter& r, CountInPass& count, uint64_t keys, const leveldb::Status& error) {
    r.format("%p%");
    r.progress(0);
    count.counted(keys, error);
    return false;
}

}  // namespace

bool trimInCompaction(leveldb::DB* db, const PruneRequest& request, Reporter& r, PruneStats* statsOut) {
    const PruneBounds& bounds = request.bounds;
    CountInPass& count = *request.count;
    PruneStats stats;
    std::vector<std::unique_ptr<ScanPart>> parts = readEntitiesAndDigests(db, bounds, r, request.observer);
    const auto [read, readStatus] = partsRead(parts);
    if (!readStatus.ok()) return countFailed(r, count, read, readStatus);

    Gathered g = gather(std::move(parts), stats.counts);
    // Steps [3/6] and [4/6] are worked out now, and their reports kept for their
    // place in the log.
    Replay later;
    Lost lost = findLost(db, g, later, stats.counts, false, request.observer);
    const PortalPlan portals = planPortalRecords(db, bounds);
    if (portals.removed() > 0) lost.digests.changes["portals"] = portals.value;

    TrimFilter filter(bounds);
    const leveldb::Status written = compactWithTrim(db, lost, filter, r, stats);
    Changes().swap(lost.digests.changes);
    if (!filter.started()) {
        // Nothing was read (the world could not be written, or the entities not
        // read back): a plain read still gives the scan's numbers for the log.
        const leveldb::Status counted = filter.countByReading(db);
        if (!counted.ok()) return countFailed(r, count, filter.keys(), counted);
    } else if (!filter.whole()) {
        return countFailed(r, count, filter.keys(), written);
    }
    filter.addTo(stats.counts);
    r.format("%p%");
    r.progress(0);
    if (!count.counted(filter.keys(), leveldb::Status::OK())) return false;
    stats.counts.keyCount = filter.keys();
    startScanStep(r, filter.keys());
    logScanCounts(r, stats.counts, bounds);
    r.log(" |- Scanning database complete.");
    later.replay(r);
    startWriteStep(r);
    if (written.ok()) r.progress(100);
    const DimensionCounts gone = stats.counts.total();
    const bool ok = finishTrim(portals, written, gone.chunks + gone.digests + gone.entities, r, stats, false);
    if (statsOut) *statsOut = stats;
    return ok;
}

}  // namespace prunepass
