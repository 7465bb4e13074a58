#include "engine/prune_scan.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/portal_records.h"
#include "engine/progress.h"
#include "engine/run_messages.h"
#include "engine/scan_pass.h"
#include "engine/trim_changes.h"
#include "leveldb/compressor.h"

namespace {

// An id that a kept digest lists, which digest, and whether an entity record
// backs it. The ids of kept digests are the one part of a trim held in memory
// that grows with the world, so each costs 16 bytes.
struct ListedId {
    int64_t id = 0;
    uint32_t digest = 0;  // place in the digest keys
    uint32_t backed = 0;
};

// Entity keys sort by their id's bytes: unsigned, big-endian.
bool idBefore(int64_t a, int64_t b) { return static_cast<uint64_t>(a) < static_cast<uint64_t>(b); }

int64_t entityId(const std::string& key) { return actorIdOfKey(key); }

// Keys back to back in chunks of a fixed size, so that a short key costs its
// bytes and a reference, and the list never doubles its memory to grow.
class KeyList {
public:
    uint32_t add(std::string_view key) {
        constexpr size_t kChunk = 64 * 1024;
        if (chunks_.empty() || chunks_.back().size() + key.size() > chunks_.back().capacity()) {
            chunks_.emplace_back();
            chunks_.back().reserve(std::max(kChunk, key.size()));
        }
        std::string& chunk = chunks_.back();
        refs_.push_back(Ref{static_cast<uint32_t>(chunks_.size() - 1), static_cast<uint32_t>(chunk.size()),
                            static_cast<uint32_t>(key.size())});
        chunk.append(key.data(), key.size());
        return static_cast<uint32_t>(refs_.size() - 1);
    }
    std::string_view operator[](uint32_t i) const {
        const Ref& r = refs_[i];
        return std::string_view(chunks_[r.chunk]).substr(r.offset, r.size);
    }
    uint32_t size() const { return static_cast<uint32_t>(refs_.size()); }
    void append(KeyList&& other) {
        const auto base = static_cast<uint32_t>(chunks_.size());
        for (std::string& chunk : other.chunks_) chunks_.push_back(std::move(chunk));
        for (; !other.refs_.empty(); other.refs_.pop_front()) {
            Ref r = other.refs_.front();
            r.chunk += base;
            refs_.push_back(r);
        }
        other = KeyList();
    }

private:
    struct Ref {
        uint32_t chunk, offset, size;
    };
    std::deque<std::string> chunks_;
    std::deque<Ref> refs_;
};

// Reads the parts' entity lists one after the other (they hold consecutive key
// ranges) and gives each entity once: of the keys of one id, the one the scan
// met last, as a later key replaces an earlier one in a single pass.
class EntityWalk {
public:
    explicit EntityWalk(const std::vector<KeySpill*>& lists) : lists_(lists) {
        for (KeySpill* list : lists_) ok_ = list->rewind() && ok_;
        have_ = pull(&next_, &nextSize_);
    }
    bool next(std::string* key, uint32_t* valueSize) {
        if (!have_) return false;
        key->swap(next_);
        *valueSize = nextSize_;
        while ((have_ = pull(&next_, &nextSize_)) && entityId(next_) == entityId(*key)) {
            key->swap(next_);
            *valueSize = nextSize_;
        }
        return true;
    }
    bool ok() const { return ok_; }

private:
    bool pull(std::string* key, uint32_t* valueSize) {
        for (; at_ < lists_.size(); ++at_) {
            if (lists_[at_]->next(key, valueSize)) return true;
            if (lists_[at_]->failed()) ok_ = false;
        }
        return false;
    }
    const std::vector<KeySpill*>& lists_;
    size_t at_ = 0;
    bool ok_ = true, have_ = false;
    std::string next_;
    uint32_t nextSize_ = 0;
};

// What a scan gathered over one part of the key space, in key order. Each part
// is scanned into its own sets; merged in key order afterwards, a later part's
// entries replacing an earlier part's just as later keys replace earlier ones
// in a single pass.
struct ScanPart {
    // Entity keys with their value sizes, in key order, outside memory.
    KeySpill actors;
    // A deque grows without copying, and is handed on a piece at a time.
    std::deque<ListedId> listed;  // in key order of the digests
    KeyList digestKeys;            // kept digests that list an id
    // Chunk and digest records that go, in key order.
    KeySpill deleted;
    uint64_t deletions = 0;
    PruneStats counts;
    // The ids that deleted digests list, with the dimension's column: a lost
    // entity among them is charged to that dimension.
    std::vector<std::pair<int64_t, int32_t>> listedByRemoved;
    leveldb::Status status;
    std::atomic<uint64_t> seen{0};
};

// A chunk or digest record in the part's counts by dimension.
void countByDimension(ScanPart& part, const KeyInfo& info, std::string_view value, uint64_t bytes, bool removed) {
    const bool digest = info.kind == KeyKind::Digest;
    if (info.dim >= 0 && info.dim <= 2) {
        DimensionCounts& f = part.counts.found[info.dim];
        ++(digest ? f.digests : f.chunks);
        f.bytes += bytes;
    }
    if (!removed) return;
    const int column = dimensionColumn(info.dim);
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
        uint64_t keys = 0, chunksFound = 0, chunksOutside = 0, bytesToDelete = 0;
        DimensionCounts found[3], removed[3];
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
        ++t.chunksFound;
        const uint64_t bytes = key.size() + valueSize;
        const bool known = info.dim >= 0 && info.dim <= 2;
        if (known) {
            ++t.found[info.dim].chunks;
            t.found[info.dim].bytes += bytes;
        }
        if (!dropped) return;
        ++t.chunksOutside;
        t.bytesToDelete += bytes;
        if (known) {
            ++t.removed[info.dim].chunks;
            t.removed[info.dim].bytes += bytes;
        }
    }
    void Finished(size_t part) override { tallies_[part].finished = true; }

    // Whether the compaction read anything, and whether it read everything.
    bool started() const { return started_; }
    bool whole() const {
        for (const Tally& t : tallies_)
            if (!t.finished) return false;
        return started_;
    }
    Tally total() const {
        Tally sum;
        for (const Tally& t : tallies_) {
            sum.keys += t.keys;
            sum.chunksFound += t.chunksFound;
            sum.chunksOutside += t.chunksOutside;
            sum.bytesToDelete += t.bytesToDelete;
            for (int d = 0; d < 3; ++d) {
                sum.found[d].add(t.found[d]);
                sum.removed[d].add(t.removed[d]);
            }
        }
        return sum;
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

// What the scan's parts gathered, merged for the steps after it: the read's
// result, holding the parts whose lists it refers to.
struct Gathered {
    std::vector<std::unique_ptr<ScanPart>> parts;
    std::vector<KeySpill*> actorLists;
    uint64_t actorRecords = 0;
    std::deque<ListedId> listed;
    KeyList digestKeys;
    std::vector<KeySpill*> deleteLists;
    uint64_t scanDeletions = 0;
    std::vector<std::pair<int64_t, int32_t>> listedByRemoved;  // sorted
    leveldb::Status scanStatus;
};

Gathered gather(std::vector<std::unique_ptr<ScanPart>> scanned, PruneStats& stats) {
    Gathered g;
    g.parts = std::move(scanned);
    const std::vector<std::unique_ptr<ScanPart>>& parts = g.parts;
    std::vector<KeySpill*>& actorLists = g.actorLists;
    uint64_t& actorRecords = g.actorRecords;
    std::deque<ListedId>& listed = g.listed;
    KeyList& digestKeys = g.digestKeys;
    std::vector<KeySpill*>& deleteLists = g.deleteLists;
    uint64_t& scanDeletions = g.scanDeletions;
    leveldb::Status& scanStatus = g.scanStatus;
    // The parts cover consecutive key ranges: appended in order, their records
    // stay in key order and the places in the key lists stay in scan order.
    for (auto& part : parts) {
        actorLists.push_back(&part->actors);
        actorRecords += part->actors.size();
        const uint32_t digestBase = digestKeys.size();
        for (; !part->listed.empty(); part->listed.pop_front()) {
            ListedId l = part->listed.front();
            l.digest += digestBase;
            listed.push_back(l);
        }
        digestKeys.append(std::move(part->digestKeys));
        deleteLists.push_back(&part->deleted);
        scanDeletions += part->deletions;
        stats.digestsFound += part->counts.digestsFound;
        stats.chunksFound += part->counts.chunksFound;
        stats.digestsOutside += part->counts.digestsOutside;
        stats.chunksOutside += part->counts.chunksOutside;
        stats.bytesToDelete += part->counts.bytesToDelete;
        for (int c = 0; c < 4; ++c) stats.dims[c].add(part->counts.dims[c]);
        for (int d = 0; d < 3; ++d) stats.found[d].add(part->counts.found[d]);
        g.listedByRemoved.insert(g.listedByRemoved.end(), part->listedByRemoved.begin(),
                                 part->listedByRemoved.end());
        std::vector<std::pair<int64_t, int32_t>>().swap(part->listedByRemoved);
        if (scanStatus.ok() && !part->status.ok()) scanStatus = part->status;
    }
    std::sort(g.listedByRemoved.begin(), g.listedByRemoved.end());
    // In entity key order; of the digests that list one id, the one scanned last
    // counts, as a later key replaces an earlier one in a single pass.
    std::sort(listed.begin(), listed.end(), [](const ListedId& a, const ListedId& b) {
        return a.id != b.id ? idBefore(a.id, b.id) : a.digest < b.digest;
    });
    {
        auto out = listed.begin();
        for (auto it = listed.begin(); it != listed.end(); ++it)
            if (std::next(it) == listed.end() || std::next(it)->id != it->id) *out++ = *it;
        listed.erase(out, listed.end());
        listed.shrink_to_fit();
    }
    return g;
}

// The scan's four counts, as the log gives them.
void logScanCounts(Reporter& r, const PruneStats& stats, const PruneBounds& bounds) {
    r.log(" |- Digest data found in the world: " + std::to_string(stats.digestsFound) + std::string(26, ' '));
    r.log(" |- Digest data in this dimension, outside of safe area: " + std::to_string(stats.digestsOutside));
    r.log(" |- Chunk data found in the world: " + std::to_string(stats.chunksFound));
    r.log(" |- Chunk data in this dimension, outside of safe area: " + std::to_string(stats.chunksOutside));
    // "In this dimension" adds up every trimmed dimension: with more than one,
    // a line of our own splits the two figures.
    std::string split;
    int trimmed = 0;
    for (int d = 0; d < 3; ++d) {
        if (!bounds.dims[d].trim) continue;
        ++trimmed;
        split += std::string(split.empty() ? "" : "; ") + dimensionName(d) + " " + std::to_string(stats.dims[d].chunks) +
                 " chunk records and " + std::to_string(stats.dims[d].digests) + " digests";
    }
    if (trimmed > 1) r.log(" |-   Outside of the safe areas, by dimension: " + split + ".");
}

// Step [3/6]'s outcome: the entities that no kept digest lists.
struct LostEntities {
    std::unique_ptr<KeySpill> keys{new KeySpill};  // to delete, in key order (none in a dry run)
    uint64_t count = 0;
    uint64_t bytes = 0;  // their keys and values
    DimensionCounts dims[4];  // the same, charged to the dimension whose deleted digest listed them
    // Entities not read back cannot be told from lost ones: when this is not ok,
    // nothing may go.
    leveldb::Status status;
};

// Step [3/6]: walks the scan's entity keys against the ids that kept digests
// list, marking in g.listed the ids an entity backs; gives the entity lists back.
LostEntities findLostEntities(Gathered& g, Reporter& r, bool dryRun, PruneObserver* observer) {
    LostEntities lost;
    std::vector<KeySpill*>& actorLists = g.actorLists;
    const uint64_t actorRecords = g.actorRecords;
    std::deque<ListedId>& listed = g.listed;
    r.progress(0);
    r.label("[3/6] Scanning Entity Data...");
    r.format("%p%");
    r.log("");
    r.log("-> Scanning entity data.");
    r.log(" |- Please wait...");
    // Entities and listed ids both in key order: one walk matches them. The lost
    // entities' keys come out in key order, into a list outside memory like the
    // scan's deletions.
    {
        ProgressRule rule(r);
        uint64_t i = 0;
        EntityWalk walk(actorLists);
        std::string key;
        uint32_t valueSize = 0;
        size_t at = 0;
        while (walk.next(&key, &valueSize)) {
            rule.step(i++, actorRecords);
            const int64_t id = entityId(key);
            while (at < listed.size() && idBefore(listed[at].id, id)) ++at;
            if (at < listed.size() && listed[at].id == id) {
                listed[at].backed = 1;
                continue;
            }
            // Of the deleted digests that listed it, the lowest column's.
            auto by = std::lower_bound(g.listedByRemoved.begin(), g.listedByRemoved.end(),
                                       std::make_pair(id, INT32_MIN));
            const int column = by != g.listedByRemoved.end() && by->first == id ? by->second : 3;
            ++lost.count;
            ++lost.dims[column].entities;
            lost.dims[column].bytes += key.size() + valueSize;
            if (observer) observer->lostEntity(id, column);
            if (!dryRun) lost.keys->add(key);
            lost.bytes += key.size() + valueSize;
        }
        if (!walk.ok()) lost.status = leveldb::Status::IOError("cannot read back the entity list");
    }
    for (KeySpill* list : actorLists) list->clear();
    std::vector<std::pair<int64_t, int32_t>>().swap(g.listedByRemoved);
    if (lost.count < 1)
        r.log(" |- No lost entities found. ");
    else
        r.log(" |- Found " + std::to_string(lost.count) + " lost entities in the world!");
    // The figure holds two kinds: say how many of each, when it holds both.
    const uint64_t unlisted = lost.dims[3].entities;
    if (unlisted > 0 && unlisted < lost.count)
        r.log(" |-   Of these, " + std::to_string(lost.count - unlisted) + " were listed by the digests of deleted "
              "chunks and " + std::to_string(unlisted) + " by no digest at all.");
    return lost;
}

// Step [4/6]'s outcome: the kept digests without the ids no entity backs.
struct DigestRepairs {
    Changes changes;  // the repaired digests (none in a dry run)
    uint64_t lostValues = 0;
    uint64_t byColumn[4] = {};  // the same, by the dimension of the digest that lists them
};

// Step [4/6]: the ids that kept digests list but no entity record backs (after
// step [3/6] marked the backed ones); gives the digest lists back.
DigestRepairs repairDigests(leveldb::DB* db, Gathered& g, Reporter& r, bool dryRun) {
    DigestRepairs repairs;
    std::deque<ListedId>& listed = g.listed;
    KeyList& digestKeys = g.digestKeys;
    r.log("");
    r.log("-> Scanning entity digest values.");
    r.log(" |- Please wait...");
    r.progress(0);
    r.label("[4/6] Scanning Digest Data...");
    r.format("%p%");
    if (listed.empty()) {
        r.log(" |- No lost entity digest values found.");
    } else {
        // Each missing id is cut out of the digest that lists it; a digest that
        // lists several loses them all. (place in the digest keys, id)
        std::vector<std::pair<uint64_t, int64_t>> cuts;
        {
            ProgressRule rule(r);
            uint64_t i = 0;
            for (const ListedId& l : listed) {
                rule.step(i++, listed.size());
                if (l.backed) continue;
                ++repairs.lostValues;
                ++repairs.byColumn[dimensionColumn(classifyKey(digestKeys[l.digest]).dim)];
                if (!dryRun) cuts.emplace_back(l.digest, l.id);
            }
        }
        // The digests are read in key order through one iterator, so neighbours
        // share a block that is inflated once, and nothing fills the cache.
        std::sort(cuts.begin(), cuts.end());
        leveldb::DecompressAllocator allocator;  // declared first: the iterator's blocks use it
        std::unique_ptr<leveldb::Iterator> it(cuts.empty() ? nullptr : db->NewIterator(scanReadOptions(&allocator)));
        for (size_t c = 0; c < cuts.size();) {
            size_t end = c;
            while (end < cuts.size() && cuts[end].first == cuts[c].first) ++end;
            const std::string_view digestKey = digestKeys[cuts[c].first];
            it->Seek(leveldb::Slice(digestKey.data(), digestKey.size()));
            if (it->Valid() && it->key() == leveldb::Slice(digestKey.data(), digestKey.size())) {
                const leveldb::Slice value = it->value();
                auto missing = [&](int64_t id) {
                    for (size_t k = c; k < end; ++k)
                        if (cuts[k].second == id) return true;
                    return false;
                };
                const std::string_view listed(value.data(), value.size());
                std::string kept;
                kept.reserve(listed.size());
                forEachDigestId(listed, [&](int64_t id) {
                    if (!missing(id)) appendActorId(&kept, id);
                });
                kept.append(digestTail(listed));  // a ragged tail is not ours to judge
                repairs.changes[std::string(digestKey)] = std::move(kept);
            }
            c = end;
        }
        if (repairs.lostValues < 1)
            r.log(" |- No lost entity digest values found.");
        else
            r.log(" |- Found " + std::to_string(repairs.lostValues) + " lost entity digest values!");
    }
    std::deque<ListedId>().swap(listed);
    digestKeys = KeyList();
    return repairs;
}

// Steps [3/6] and [4/6] one after the other, their counts into stats.
struct Lost {
    LostEntities entities;
    DigestRepairs digests;
};
Lost findLost(leveldb::DB* db, Gathered& g, Reporter& r, PruneStats& stats, bool dryRun, PruneObserver* observer) {
    Lost lost{findLostEntities(g, r, dryRun, observer), {}};
    lost.digests = repairDigests(db, g, r, dryRun);
    stats.lostEntities = lost.entities.count;
    stats.bytesToDelete += lost.entities.bytes;
    stats.lostDigestValues = lost.digests.lostValues;
    for (int c = 0; c < 4; ++c) {
        stats.dims[c].add(lost.entities.dims[c]);
        stats.dims[c].lostDigestValues += lost.digests.byColumn[c];
    }
    return lost;
}

// Step [5/6] on the bar and in the log, before its write.
void startWriteStep(Reporter& r) {
    r.log("");
    r.log("-> Deleting data.");
    r.log(" |- Please wait...");
    r.progress(0);
    r.label("[5/6] Deleting Data...");
    r.format("%p%");
}

// Step [5/6]'s write: every change of the trim in one stream in key order (the
// scan's deletions, the lost entities', the repaired digests and the portal
// value). Either as new tables that a single manifest edit adds, so that after
// a crash the world holds all of the trim or none, the bar counting the
// deletions; or applied by the optimize's full compaction as it merges, so
// that no deletion is written only to be compacted away, the bar following the
// merge and filter leaving out the records it decides by itself.
leveldb::Status writeTrim(leveldb::DB* db, const std::vector<KeySpill*>& scanned, KeySpill* lost,
                          const Changes& changes, uint64_t deletions, bool compact, leveldb::RecordFilter* filter,
                          Reporter& r) {
    if (!compact) {
        TrimChanges source(scanned, lost, changes, &r, deletions);
        return db->AddTables({&source});
    }
    TrimChanges source(scanned, lost, changes, nullptr, deletions);
    ProgressRule rule(r);
    return db->CompactWithChanges(&source, [&](uint64_t done, uint64_t total) { rule.step(done, total); }, filter);
}

// Step [5/6]'s outcome in the log; written is how writing the trim went.
// Returns false when the write failed.
bool reportWrite(const leveldb::Status& written, uint64_t deletions, Reporter& r, PruneStats& stats, bool dryRun) {
    if (!dryRun && !written.ok()) stats.writeError = written;
    if (deletions == 0) {
        r.log(" |- No Chunk, digest or entity keys to delete.");
        if (written.ok()) return true;
        r.log("Error writing the database: " + written.ToString());
        if (written.IsInUse()) r.log(std::string(" |- ") + kWorldInUseMessage);
        return false;
    }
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
        return true;
    }
    if (!written.ok()) {
        r.log("Error deleting database keys!");
        if (written.IsInUse()) r.log(std::string(" |- ") + kWorldInUseMessage);
        return false;
    }
    stats.deleted = true;
    r.log(" |- Deleted " + chunkLine);
    r.log(" |- Deleted " + digestLine);
    r.log(" |- Deleted " + entityLine);
    return true;
}

// Step [5/6]'s outcome, then step [6/6] in the log. Returns false when a read
// or a write failed.
bool finishTrim(const PortalPlan& portals, const leveldb::Status& written, uint64_t deletions, Reporter& r,
                PruneStats& stats, bool dryRun) {
    const bool wrote = reportWrite(written, deletions, r, stats, dryRun);
    const bool portalsOk = reportPortalRecords(portals, written, dryRun, r);
    stats.portalRecordsRemoved = portals.removed();
    for (int32_t dim : portals.removedDims) ++stats.dims[dimensionColumn(dim)].portals;
    if (portals.removed() > 0 && !dryRun) stats.wrote = true;
    return wrote && portalsOk;
}

// Steps [1/6] and [2/6]: one pass over every key, in parts on every core unless
// the observer follows the records in key order. Only keys are kept for the
// records that go; values are read only for digests that stay, to learn whom
// they list. With counting, the bar shows the count's dots meanwhile, and the
// parts' seen counts are the number of keys.
std::vector<std::unique_ptr<ScanPart>> scanDatabase(leveldb::DB* db, const PruneBounds& bounds, uint64_t keyCount,
                                                    Reporter& r, bool dryRun, PruneObserver* observer,
                                                    bool counting) {
    if (counting) {
        r.label("[1/6] Calculating Database Size...");
        r.format("Scanning...");
        r.progress(100);
    } else {
        r.label("[2/6] Scanning Database...");
        r.format("%p%");
        r.progress(0);
    }
    DotAnimation dots;
    uint64_t nextDot = 0;  // a dot at every 10,000th key, the first key included
    auto scanKey = [&](ScanPart& part, const leveldb::Slice& k, leveldb::Iterator* it) {
        const std::string_view key(k.data(), k.size());
        const KeyInfo info = classifyKey(key);
        switch (info.kind) {
            case KeyKind::Named:
            case KeyKind::Other:
                break;
            case KeyKind::Entity:
                // A table entry's value is under 4 GiB.
                part.actors.add(key, static_cast<uint32_t>(it->value().size()));
                break;
            case KeyKind::Digest:
            case KeyKind::Chunk: {
                const bool digest = info.kind == KeyKind::Digest;
                ++(digest ? part.counts.digestsFound : part.counts.chunksFound);
                const leveldb::Slice v = it->value();
                const bool removed = isRemoved(bounds, info.dim, info.x, info.z);
                if (observer) observer->record(info, key, std::string_view(v.data(), v.size()), removed);
                countByDimension(part, info, std::string_view(v.data(), v.size()), key.size() + v.size(), removed);
                if (removed) {
                    if (!dryRun) part.deleted.add(key);
                    part.counts.bytesToDelete += key.size() + v.size();
                    ++(digest ? part.counts.digestsOutside : part.counts.chunksOutside);
                    ++part.deletions;
                } else if (digest) {
                    noteKeptDigest(part, key, std::string_view(v.data(), v.size()));
                }
                break;
            }
        }
    };
    const std::vector<KeyRange> ranges =
        observer && observer->needsKeyOrder() ? std::vector<KeyRange>(1) : passRanges(db);
    std::vector<std::unique_ptr<ScanPart>> parts;
    for (size_t i = 0; i < ranges.size(); ++i) parts.emplace_back(new ScanPart);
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
                if (counting)
                    for (; nextDot < total; nextDot += 10000) r.format(dots.next());
                else
                    for (; emitted < total; ++emitted) rule.step(emitted, keyCount);
            },
            &stop);
    }
    if (!ran) {
        parts.resize(1);
        ScanPart& part = *parts[0];
        uint64_t i = 0;
        part.status = walkRange(db, KeyRange(), [&](const leveldb::Slice& k, leveldb::Iterator* it) {
            if (!counting) rule.step(i, keyCount);
            else if (i % 10000 == 0) r.format(dots.next());
            ++i;
            scanKey(part, k, it);
            part.seen.store(i, std::memory_order_relaxed);
        });
    }
    return parts;
}

// The first read of a trim inside the optimize's compaction: the entity keys
// and the digest keys (few, in two key ranges of their own, since what goes of
// them depends on more than the key), each range on a thread of its own. In key
// order, so the entity list comes out sorted as a scan's would. The bar shows
// the count's dots.
std::vector<std::unique_ptr<ScanPart>> readEntitiesAndDigests(leveldb::DB* db, const PruneBounds& bounds,
                                                              Reporter& r, PruneObserver* observer) {
    r.label("[1/6] Calculating Database Size...");
    r.format("Scanning...");
    r.progress(100);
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
            if (info.kind == KeyKind::Entity) {
                part.actors.add(key, static_cast<uint32_t>(it->value().size()));
            } else if (info.kind == KeyKind::Digest) {
                ++part.counts.digestsFound;
                const leveldb::Slice v = it->value();
                const bool removed = isRemoved(bounds, info.dim, info.x, info.z);
                if (observer) observer->record(info, key, std::string_view(v.data(), v.size()), removed);
                countByDimension(part, info, std::string_view(v.data(), v.size()), key.size() + v.size(), removed);
                if (removed) {
                    // Left out by the compaction's own rule, not as a deletion.
                    part.counts.bytesToDelete += key.size() + v.size();
                    ++part.counts.digestsOutside;
                } else {
                    noteKeptDigest(part, key, std::string_view(v.data(), v.size()));
                }
            }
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

// The keys the parts saw and the first read error among them.
std::pair<uint64_t, leveldb::Status> partsRead(const std::vector<std::unique_ptr<ScanPart>>& parts) {
    uint64_t keys = 0;
    leveldb::Status status;
    for (const auto& part : parts) {
        keys += part->seen.load();
        if (status.ok() && !part->status.ok()) status = part->status;
    }
    return {keys, status};
}

// A real trim with optimize, reading every block once: the entity and digest
// records are read first, then one compaction decides the chunk and digest
// records by the keep rule as it merges, applies the lost entities' deletions,
// the digest repairs and the portal value, and counts what the scan would have
// counted. The log is the scan's, line for line, given once the numbers it
// starts with are known.
bool trimInCompaction(leveldb::DB* db, const PruneBounds& bounds, Reporter& r, PruneStats* statsOut,
                      PruneObserver* observer, CountInPass& count) {
    PruneStats stats;
    std::vector<std::unique_ptr<ScanPart>> parts = readEntitiesAndDigests(db, bounds, r, observer);
    auto countFailed = [&](uint64_t keys, const leveldb::Status& error) {
        r.format("%p%");
        r.progress(0);
        count.counted(keys, error);  // a pass cut short ends the run as a failed count
        return false;
    };
    const auto [read, readStatus] = partsRead(parts);
    if (!readStatus.ok()) return countFailed(read, readStatus);

    Gathered g = gather(std::move(parts), stats);
    // Steps [3/6] and [4/6] are worked out now, and their reports kept for their
    // place in the log.
    Replay later;
    Lost lost = findLost(db, g, later, stats, false, observer);
    Changes& changes = lost.digests.changes;
    const PortalPlan portals = planPortalRecords(db, bounds);
    if (portals.removed() > 0) changes["portals"] = portals.value;

    TrimFilter filter(bounds);
    const uint64_t entityDeletions = stats.lostEntities;
    leveldb::Status written = lost.entities.status;
    if (written.ok()) {
        stats.wrote = true;
        // This read is nearly all of the trim, and its size is known: the bar
        // shows how far it is rather than dots.
        r.format("%p%");
        r.progress(0);
        const std::vector<KeySpill*> noScanned;  // the filter decides the scan's records
        written = writeTrim(db, noScanned, lost.entities.keys.get(), changes, entityDeletions, true, &filter, r);
        stats.optimized = written.ok();
    }
    Changes().swap(changes);
    if (!filter.started()) {
        // Nothing was read (the world could not be written, or the entities not
        // read back): a plain read still gives the scan's numbers for the log.
        const leveldb::Status counted = filter.countByReading(db);
        if (!counted.ok()) return countFailed(filter.total().keys, counted);
    } else if (!filter.whole()) {
        return countFailed(filter.total().keys, written);
    }
    const TrimFilter::Tally t = filter.total();
    stats.chunksFound = t.chunksFound;
    stats.chunksOutside = t.chunksOutside;
    stats.bytesToDelete += t.bytesToDelete;
    for (int d = 0; d < 3; ++d) {
        stats.found[d].add(t.found[d]);
        stats.dims[d].add(t.removed[d]);
    }
    r.format("%p%");
    r.progress(0);
    if (!count.counted(t.keys, leveldb::Status::OK())) return false;
    stats.keyCount = t.keys;
    r.label("[2/6] Scanning Database...");
    r.format("%p%");
    r.progress(0);
    if (t.keys > 0) r.progress(100);
    logScanCounts(r, stats, bounds);
    r.log(" |- Scanning database complete.");
    later.replay(r);
    startWriteStep(r);
    if (written.ok()) r.progress(100);
    const uint64_t deletions = stats.chunksOutside + stats.digestsOutside + stats.lostEntities;
    const bool ok = finishTrim(portals, written, deletions, r, stats, false);
    if (statsOut) *statsOut = stats;
    return ok;
}

}  // namespace

bool pruneDatabase(leveldb::DB* db, const PruneBounds& bounds, uint64_t keyCount, Reporter& r,
                   PruneStats* statsOut, bool dryRun, PruneObserver* observer, CountInPass* count, bool compact) {
    if (compact && !dryRun && count && (!observer || !observer->needsChunkRecords()))
        return trimInCompaction(db, bounds, r, statsOut, observer, *count);
    PruneStats stats;
    stats.keyCount = keyCount;
    std::vector<std::unique_ptr<ScanPart>> parts = scanDatabase(db, bounds, keyCount, r, dryRun, observer, count);
    if (count) {
        const auto [keys, passStatus] = partsRead(parts);
        r.format("%p%");
        r.progress(0);
        // A pass cut short has not counted every key: the run ends as a failed count.
        if (!count->counted(keys, passStatus)) return false;
        stats.keyCount = keys;
        r.label("[2/6] Scanning Database...");
        r.format("%p%");
        r.progress(0);
        if (keys > 0) r.progress(100);  // the pass is behind it already
    }
    Gathered g = gather(std::move(parts), stats);
    if (!g.scanStatus.ok()) stats.readError = g.scanStatus;
    logScanCounts(r, stats, bounds);
    if (!g.scanStatus.ok()) {
        // A scan that stopped early has not seen every digest, so entities it
        // thinks are unlisted may be listed after all: deleting anything now
        // could destroy live data.
        r.log("Error reading the database: " + g.scanStatus.ToString());
        r.log(" |- Nothing was deleted.");
        r.progress(100);
        r.label("Done...");
        r.format("");
        if (statsOut) *statsOut = stats;
        return false;
    }
    r.log(" |- Scanning database complete.");

    Lost lost = findLost(db, g, r, stats, dryRun, observer);
    Changes& changes = lost.digests.changes;
    // The portal step's write joins the others; its log lines come in step [6/6].
    const PortalPlan portals = planPortalRecords(db, bounds);
    if (!dryRun && portals.removed() > 0) changes["portals"] = portals.value;

    startWriteStep(r);
    KeySpill& lostKeys = *lost.entities.keys;
    const uint64_t deletions = g.scanDeletions + stats.lostEntities;
    leveldb::Status written = lost.entities.status;
    if (!dryRun && written.ok() && (g.scanDeletions > 0 || !lostKeys.empty() || !changes.empty())) {
        stats.wrote = true;
        written = writeTrim(db, g.deleteLists, &lostKeys, changes, deletions, compact, nullptr, r);
        if (compact) stats.optimized = written.ok();
        Changes().swap(changes);
    }
    const bool ok = finishTrim(portals, written, deletions, r, stats, dryRun);
    if (statsOut) *statsOut = stats;
    return ok;
}
