#include "engine/restore_plan.h"

#include <algorithm>
#include <atomic>
#include <string_view>

#include "engine/scan_pass.h"
#include "engine/world_keys.h"
#include "platform/platform.h"
#include "platform/worker_pool.h"

void sortUnique(std::vector<ChunkPos>* positions) {
    std::sort(positions->begin(), positions->end());
    positions->erase(std::unique(positions->begin(), positions->end()), positions->end());
}

bool containsChunk(const std::vector<ChunkPos>& sorted, const ChunkPos& pos) {
    return std::binary_search(sorted.begin(), sorted.end(), pos);
}

bool insideAreas(const PruneBounds& b, int32_t dim, int32_t x, int32_t z) {
    if (dim < 0 || dim > 2 || !b.dims[dim].trim) return false;
    return !isRemoved(b, dim, x, z);
}

namespace {

bool startsWith(const leveldb::Slice& key, std::string_view prefix) {
    return key.size() >= prefix.size() && std::string_view(key.data(), prefix.size()) == prefix;
}

std::vector<int64_t> digestIds(std::string_view value) {
    std::vector<int64_t> ids;
    forEachDigestId(value, [&](int64_t id) { ids.push_back(id); });
    return ids;
}

// One key range of the world's walk; the parts are joined in key order.
struct WorldPart {
    std::vector<ChunkPos> chunks;
    std::vector<int64_t> entities;
    std::vector<std::pair<std::string, ChunkPos>> keys;
    std::vector<std::pair<ChunkPos, std::vector<int64_t>>> digests;
    leveldb::Status status;
};

void readWorldPart(leveldb::DB* world, const KeyRange& range, const RestoreGround& g, WorldPart& part) {
    part.status = walkRange(world, range, [&](const leveldb::Slice& k, leveldb::Iterator* it) {
        const std::string_view key(k.data(), k.size());
        const KeyInfo info = classifyKey(key);
        if (info.kind == KeyKind::Entity) {
            if (g.sourceListed.count(info.actorId)) part.entities.push_back(info.actorId);
            return;
        }
        if (info.kind != KeyKind::Chunk && info.kind != KeyKind::Digest) return;
        if (!insideAreas(g.bounds, info.dim, info.x, info.z)) return;
        const ChunkPos pos{info.dim, info.x, info.z};
        if (part.chunks.empty() || !(part.chunks.back() == pos)) part.chunks.push_back(pos);
        if (!g.replace) return;
        part.keys.emplace_back(std::string(key), pos);
        if (info.kind == KeyKind::Digest)
            part.digests.emplace_back(pos, digestIds(std::string_view(it->value().data(), it->value().size())));
    });
}

}  // namespace

leveldb::Status readSourceDigests(leveldb::DB* source, RestoreGround* ground) {
    leveldb::DecompressAllocator allocator;  // declared first: the iterator's blocks use it
    std::unique_ptr<leveldb::Iterator> it(source->NewIterator(scanReadOptions(&allocator)));
    for (it->Seek(leveldb::Slice(kDigestKeyPrefix.data(), kDigestKeyPrefix.size()));
         it->Valid() && startsWith(it->key(), kDigestKeyPrefix); it->Next()) {
        const std::string_view key(it->key().data(), it->key().size());
        const KeyInfo info = classifyKey(key);
        if (info.kind != KeyKind::Digest || !insideAreas(ground->bounds, info.dim, info.x, info.z)) continue;
        RestoreGround::Digest d{std::string(key), ChunkPos{info.dim, info.x, info.z},
                                digestIds(std::string_view(it->value().data(), it->value().size()))};
        ground->sourceListed.insert(d.ids.begin(), d.ids.end());
        ground->sourceDigests.push_back(std::move(d));
    }
    return it->status();
}

leveldb::Status readWorldSide(leveldb::DB* world, RestoreGround* ground) {
    // Inflating the blocks is most of a walk's time: up to four threads share
    // it. The key space is cut, at table boundaries, into a few ranges per
    // thread, which the threads take as they come free: ranges of equal stored
    // size do not take equal time, and the backup's walk waits for the last.
    const unsigned threads = std::min(4u, std::max(1u, platform::usableCores()));
    const std::vector<KeyRange> ranges = passRanges(world, int(4 * threads));
    std::vector<WorldPart> parts(ranges.size());
    bool walked = false;
    if (ranges.size() >= 2 && threads >= 2) {
        platform::WorkerPool pool(threads, ranges.size());
        if (pool.size() > 0) {
            for (size_t i = 0; i < ranges.size(); ++i)
                pool.submit([&, i](unsigned) { readWorldPart(world, ranges[i], *ground, parts[i]); });
            pool.wait();
            walked = true;
        }
    }
    if (!walked) {
        parts.assign(1, WorldPart());
        readWorldPart(world, KeyRange(), *ground, parts[0]);
    }
    for (WorldPart& part : parts) {
        if (!part.status.ok()) return part.status;
        ground->worldChunks.insert(ground->worldChunks.end(), part.chunks.begin(), part.chunks.end());
        ground->worldEntities.insert(part.entities.begin(), part.entities.end());
        std::move(part.keys.begin(), part.keys.end(), std::back_inserter(ground->worldKeys));
        std::move(part.digests.begin(), part.digests.end(), std::back_inserter(ground->worldDigests));
        part = WorldPart();
    }
    sortUnique(&ground->worldChunks);
    return leveldb::Status::OK();
}

RestoreTail::RestoreTail(leveldb::DB* source, const RestoreGround& ground, const ChunkWalkTally& tally,
                         std::optional<std::string> portals, RestoreResult& out)
    : source_(source), ground_(ground), tally_(tally), portals_(std::move(portals)), out_(out) {}

void RestoreTail::decide() {
    decided_ = true;
    std::vector<ChunkPos> found = tally_.found;
    for (const RestoreGround::Digest& d : ground_.sourceDigests) found.push_back(d.pos);
    sortUnique(&found);
    for (const ChunkPos& pos : found) {
        RestoreCounts& c = out_.dims[pos.dim];
        const bool had = containsChunk(ground_.worldChunks, pos);
        if (had && !ground_.replace) {
            ++c.skippedChunks;
            continue;
        }
        ++c.chunks;
        if (had) ++c.replacedChunks;
    }
    for (int d = 0; d < 3; ++d) out_.dims[d].chunkRecords += tally_.records[d];
    // An id the world holds is another entity, or the same one living elsewhere
    // now: it is never overwritten, and the digest that comes back does not list
    // it; unless the world's record goes with a chunk that is replaced.
    std::unordered_set<int64_t> gone;
    if (ground_.replace) {
        for (const auto& [pos, ids] : ground_.worldDigests) {
            if (!containsChunk(found, pos)) continue;
            for (int64_t id : ids) {
                gone.insert(id);
                deletions_.push_back(makeActorKey(id));
            }
        }
        for (size_t i = 0; i < ground_.worldKeys.size(); ++i)
            if (!tally_.worldKeyWritten[i] && containsChunk(found, ground_.worldKeys[i].second))
                deletions_.push_back(ground_.worldKeys[i].first);
        std::sort(deletions_.begin(), deletions_.end());
        deletions_.erase(std::unique(deletions_.begin(), deletions_.end()), deletions_.end());
    }
    std::unordered_set<int64_t> skipped;
    for (const RestoreGround::Digest& d : ground_.sourceDigests) {
        if (!ground_.comesBack(d.pos)) continue;
        ++out_.dims[d.pos.dim].digests;
        digests_.push_back(&d);
        for (int64_t id : d.ids) {
            if (wanted_.count(id) || skipped.count(id)) continue;
            if (!gone.count(id) && ground_.worldEntities.count(id)) {
                skipped.insert(id);
                ++out_.dims[d.pos.dim].skippedEntities;
            } else {
                wanted_.emplace(id, d.pos.dim);
            }
        }
    }
    if (!wanted_.empty()) {
        allocator_ = std::make_unique<leveldb::DecompressAllocator>();
        it_.reset(source_->NewIterator(scanReadOptions(allocator_.get())));
        it_->Seek(leveldb::Slice(kActorKeyPrefix.data(), kActorKeyPrefix.size()));
        pullEntity();
    }
}

// The next entity record of the backup that comes back: a listed id with a
// record of its own (a longer key of the same id comes along with it).
void RestoreTail::pullEntity() {
    haveEntity_ = false;
    if (!it_) return;
    for (; it_->Valid() && startsWith(it_->key(), kActorKeyPrefix); it_->Next()) {
        const std::string_view key(it_->key().data(), it_->key().size());
        const KeyInfo info = classifyKey(key);
        if (info.kind != KeyKind::Entity) continue;
        const auto at = wanted_.find(info.actorId);
        if (at == wanted_.end()) continue;
        if (key.size() == kActorKeyPrefix.size() + kActorIdBytes) {
            written_.insert(info.actorId);
            ++out_.dims[at->second].entities;
        } else if (!written_.count(info.actorId)) {
            continue;
        }
        entityKey_.assign(key.data(), key.size());
        entityValue_.assign(it_->value().data(), it_->value().size());
        haveEntity_ = true;
        it_->Next();
        return;
    }
    if (!it_->status().ok()) status_ = it_->status();
    it_.reset();
    allocator_.reset();
}

// A digest lists only entities whose records come back with it: not the ids
// the world holds (another entity), nor ids the backup had no record for,
// which the trim's own repair would cut out again. Every entity key sorts
// before every digest key, so all of them have been met by now.
std::string RestoreTail::digestValue(const RestoreGround::Digest& d) const {
    std::string kept;
    for (int64_t id : d.ids)
        if (written_.count(id)) appendActorId(&kept, id);
    return kept;
}

bool RestoreTail::any() {
    if (!decided_) decide();
    return status_.ok() && (!deletions_.empty() || !digests_.empty() || haveEntity_ || portals_);
}

bool RestoreTail::Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) {
    if (!decided_) decide();
    if (!status_.ok()) return false;
    static const std::string kPortals = "portals";
    const std::string* least = nullptr;
    auto consider = [&least](const std::string* k) {
        if (!least || *k < *least) least = k;
    };
    if (haveEntity_) consider(&entityKey_);
    if (dig_ < digests_.size()) consider(&digests_[dig_]->key);
    if (del_ < deletions_.size()) consider(&deletions_[del_]);
    if (portals_ && !portalDone_) consider(&kPortals);
    if (!least) return false;
    current_ = *least;
    *deletion = false;
    if (haveEntity_ && current_ == entityKey_) {
        value_.swap(entityValue_);
        pullEntity();
    } else if (dig_ < digests_.size() && current_ == digests_[dig_]->key) {
        value_ = digestValue(*digests_[dig_++]);
    } else if (portals_ && !portalDone_ && current_ == kPortals) {
        portalDone_ = true;
        value_ = *portals_;
    } else {
        *deletion = true;
        value_.clear();
    }
    // A key of a replaced chunk that comes back from the backup is written, not deleted.
    while (del_ < deletions_.size() && deletions_[del_] <= current_) ++del_;
    *key = current_;
    *value = value_;
    return status_.ok();
}
