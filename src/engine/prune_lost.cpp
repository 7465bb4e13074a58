#include "engine/prune_lost.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/progress.h"

namespace prunepass {

namespace {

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

// Step [3/6]'s log once the walk is over.
void logLostEntities(Reporter& r, const LostEntities& lost) {
    uint64_t count = 0;
    for (const DimensionCounts& c : lost.dims) count += c.entities;
    if (count < 1)
        r.log(" |- No lost entities found. ");
    else
        r.log(" |- Found " + std::to_string(count) + " lost entities in the world!");
    // The figure holds two kinds: say how many of each, when it holds both.
    const uint64_t unlisted = lost.dims[3].entities;
    if (unlisted > 0 && unlisted < count)
        r.log(" |-   Of these, " + std::to_string(count - unlisted) + " were listed by the digests of deleted "
              "chunks and " + std::to_string(unlisted) + " by no digest at all.");
}

// Step [3/6]: walks the scan's entity keys against the ids that kept digests
// list, marking in g.listed the ids an entity backs; gives the entity lists back.
LostEntities findLostEntities(Gathered& g, Reporter& r, bool dryRun, PruneObserver* observer) {
    LostEntities lost;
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
        EntityWalk walk(g.actorLists);
        std::string key;
        uint32_t valueSize = 0;
        size_t at = 0;
        while (walk.next(&key, &valueSize)) {
            rule.step(i++, g.actorRecords);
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
            ++lost.dims[column].entities;
            lost.dims[column].bytes += key.size() + valueSize;
            if (observer) observer->lostEntity(id, column);
            if (!dryRun) lost.keys->add(key);
        }
        if (!walk.ok()) lost.status = leveldb::Status::IOError("cannot read back the entity list");
    }
    for (KeySpill* list : g.actorLists) list->clear();
    std::vector<std::pair<int64_t, int32_t>>().swap(g.listedByRemoved);
    logLostEntities(r, lost);
    return lost;
}

// Cuts the missing ids (place in the digest keys, id; sorted) out of the
// digests that list them; a digest that lists several loses them all.
void cutDigests(leveldb::DB* db, const KeyList& digestKeys, const std::vector<std::pair<uint64_t, int64_t>>& cuts,
                Changes& changes) {
    // The digests are read in key order through one iterator, so neighbours
    // share a block that is inflated once, and nothing fills the cache.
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
            changes[std::string(digestKey)] = std::move(kept);
        }
        c = end;
    }
}

// Step [4/6]: the ids that kept digests list but no entity record backs (after
// step [3/6] marked the backed ones); gives the digest lists back.
DigestRepairs repairDigests(leveldb::DB* db, Gathered& g, Reporter& r, bool dryRun) {
    DigestRepairs repairs;
    const std::deque<ListedId>& listed = g.listed;
    r.log("");
    r.log("-> Scanning entity digest values.");
    r.log(" |- Please wait...");
    r.progress(0);
    r.label("[4/6] Scanning Digest Data...");
    r.format("%p%");
    if (listed.empty()) {
        r.log(" |- No lost entity digest values found.");
    } else {
        uint64_t lostValues = 0;
        std::vector<std::pair<uint64_t, int64_t>> cuts;  // (place in the digest keys, id)
        ProgressRule rule(r);
        uint64_t i = 0;
        for (const ListedId& l : listed) {
            rule.step(i++, listed.size());
            if (l.backed) continue;
            ++lostValues;
            ++repairs.byColumn[dimensionColumn(classifyKey(g.digestKeys[l.digest]).dim)];
            if (!dryRun) cuts.emplace_back(l.digest, l.id);
        }
        std::sort(cuts.begin(), cuts.end());
        cutDigests(db, g.digestKeys, cuts, repairs.changes);
        if (lostValues < 1)
            r.log(" |- No lost entity digest values found.");
        else
            r.log(" |- Found " + std::to_string(lostValues) + " lost entity digest values!");
    }
    std::deque<ListedId>().swap(g.listed);
    g.digestKeys = KeyList();
    return repairs;
}

}  // namespace

Lost findLost(leveldb::DB* db, Gathered& g, Reporter& r, TrimCounts& counts, bool dryRun, PruneObserver* observer) {
    Lost lost{findLostEntities(g, r, dryRun, observer), {}};
    lost.digests = repairDigests(db, g, r, dryRun);
    for (int c = 0; c < 4; ++c) {
        counts.dims[c].add(lost.entities.dims[c]);
        counts.dims[c].lostDigestValues += lost.digests.byColumn[c];
    }
    return lost;
}

}  // namespace prunepass
