#pragma once
// The scan's read of the database, for the steps after it: what each part of
// the key space gathered, merged in key order. Used inside the engine only.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/key_spill.h"
#include "engine/prune_scan.h"
#include "engine/reporter.h"
#include "engine/trim_counts.h"
#include "engine/world_keys.h"
#include "leveldb/db.h"
#include "leveldb/status.h"

namespace prunepass {

// An id that a kept digest lists, which digest, and whether an entity record
// backs it. The ids of kept digests are the one part of a trim held in memory
// that grows with the world, so each costs 16 bytes.
struct ListedId {
    int64_t id = 0;
    uint32_t digest = 0;  // place in the digest keys
    uint32_t backed = 0;
};

// Entity keys sort by their id's bytes: unsigned, big-endian.
inline bool idBefore(int64_t a, int64_t b) { return static_cast<uint64_t>(a) < static_cast<uint64_t>(b); }

inline int64_t entityId(const std::string& key) { return actorIdOfKey(key); }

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
    TrimCounts counts;
    // The ids that deleted digests list, with the dimension's column: a lost
    // entity among them is charged to that dimension.
    std::vector<std::pair<int64_t, int32_t>> listedByRemoved;
    leveldb::Status status;
    std::atomic<uint64_t> seen{0};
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

// Merges the parts, in order, and their counts into counts.
Gathered gather(std::vector<std::unique_ptr<ScanPart>> scanned, TrimCounts& counts);

// Steps [1/6] and [2/6]: one pass over every key, in parts on every core unless
// the observer follows the records in key order. Only keys are kept for the
// records that go; values are read only for digests that stay, to learn whom
// they list. With counting, the bar shows the count's dots meanwhile, and the
// parts' seen counts are the number of keys.
std::vector<std::unique_ptr<ScanPart>> scanDatabase(leveldb::DB* db, const PruneRequest& request, Reporter& r);

// The first read of a trim inside the optimize's compaction: the entity keys
// and the digest keys (few, in two key ranges of their own, since what goes of
// them depends on more than the key), each range on a thread of its own. In key
// order, so the entity list comes out sorted as a scan's would. The bar shows
// the count's dots.
std::vector<std::unique_ptr<ScanPart>> readEntitiesAndDigests(leveldb::DB* db, const PruneBounds& bounds,
                                                              Reporter& r, PruneObserver* observer);

// The keys the parts saw and the first read error among them.
std::pair<uint64_t, leveldb::Status> partsRead(const std::vector<std::unique_ptr<ScanPart>>& parts);

// The scan's four counts, as the log gives them.
void logScanCounts(Reporter& r, const TrimCounts& counts, const PruneBounds& bounds);

// Step [2/6] on the bar once the pass that counted the keys is behind it.
void startScanStep(Reporter& r, uint64_t keys);

}  // namespace prunepass
