#pragma once
// What a restore knows before it walks the backup's chunks, and what it writes
// after them. Used inside the engine only (restore.cpp).
//
// Whether a chunk record comes back is a function of its key: inside the areas,
// and either the world lacks the chunk or replace is on. So the restore reads
// the world whole (which chunks it has, its entity ids) and of the backup only
// the short digest key range, then walks the backup once, writing the chunk
// records it meets (restore_stream). Everything that depends on which chunks
// the backup holds (the deletions of replaced chunks, the entities and digests
// that come with the chunks, the counts) is decided once that walk is over,
// and written as a second, newer change source (RestoreTail).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/prune_values.h"
#include "engine/restore.h"
#include "leveldb/compressor.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "leveldb/status.h"

struct ChunkPos {
    int32_t dim = 0, x = 0, z = 0;
    bool operator==(const ChunkPos& o) const { return dim == o.dim && x == o.x && z == o.z; }
    bool operator<(const ChunkPos& o) const {
        if (dim != o.dim) return dim < o.dim;
        if (x != o.x) return x < o.x;
        return z < o.z;
    }
};

// Sorts and drops repeats.
void sortUnique(std::vector<ChunkPos>* positions);
bool containsChunk(const std::vector<ChunkPos>& sorted, const ChunkPos& pos);

// Whether a record of this dimension and chunk lies inside the areas to bring back.
bool insideAreas(const PruneBounds& b, int32_t dim, int32_t x, int32_t z);

// The facts every later step reads; filled by readSourceDigests and
// readWorldSide, then only read (by several threads at once).
struct RestoreGround {
    PruneBounds bounds;
    bool replace = false;
    // The backup's digests inside the areas, in key order.
    struct Digest {
        std::string key;
        ChunkPos pos;
        std::vector<int64_t> ids;
    };
    std::vector<Digest> sourceDigests;
    std::unordered_set<int64_t> sourceListed;  // every id those digests list
    // The world: its chunks inside the areas (sorted), the entity ids of
    // sourceListed it holds, and with replace the keys of its chunks inside the
    // areas (key order, with their chunk) and the ids its digests there list.
    std::vector<ChunkPos> worldChunks;
    std::unordered_set<int64_t> worldEntities;
    std::vector<std::pair<std::string, ChunkPos>> worldKeys;
    std::vector<std::pair<ChunkPos, std::vector<int64_t>>> worldDigests;

    // A chunk record of the backup at pos (inside the areas) comes back.
    bool comesBack(const ChunkPos& pos) const { return replace || !containsChunk(worldChunks, pos); }
};

// The backup's digest key range. Checksums verified.
leveldb::Status readSourceDigests(leveldb::DB* source, RestoreGround* ground);
// One verified walk of the world, on several threads where it can.
leveldb::Status readWorldSide(leveldb::DB* world, RestoreGround* ground);

// What the walk of the backup's chunk records found: the chunks inside the
// areas (repeats allowed), the records written per dimension, and with replace
// which of ground.worldKeys the backup holds too (those are written, not deleted).
struct ChunkWalkTally {
    std::vector<ChunkPos> found;
    uint64_t records[3] = {0, 0, 0};
    std::vector<char> worldKeyWritten;  // per ground.worldKeys
};

// The second change source: the deletions of replaced chunks, the entities and
// digests that come back and the new "portals" value, in key order. Decided on
// its first call, once the chunk walk is over; it fills the counts of out then
// (the entities' as it passes them). Reads the backup's entity key range.
class RestoreTail : public leveldb::ChangeSource {
public:
    RestoreTail(leveldb::DB* source, const RestoreGround& ground, const ChunkWalkTally& tally,
                std::optional<std::string> portals, RestoreResult& out);
    bool Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) override;
    // Whether it holds any change at all (decides first).
    bool any();
    leveldb::Status status() const override { return status_; }

private:
    void decide();
    void pullEntity();
    std::string digestValue(const RestoreGround::Digest& d) const;

    leveldb::DB* source_;
    const RestoreGround& ground_;
    const ChunkWalkTally& tally_;
    std::optional<std::string> portals_;
    RestoreResult& out_;
    bool decided_ = false, portalDone_ = false, haveEntity_ = false;
    std::vector<const RestoreGround::Digest*> digests_;  // those that come back
    std::unordered_map<int64_t, int32_t> wanted_;  // ids whose record comes back if the backup has one, by dimension
    std::unordered_set<int64_t> written_;          // of those, the ones met
    std::vector<std::string> deletions_;                 // sorted, unique
    size_t del_ = 0, dig_ = 0;
    std::unique_ptr<leveldb::DecompressAllocator> allocator_;  // before it_: its blocks use it
    std::unique_ptr<leveldb::Iterator> it_;                    // the backup's entity keys
    std::string entityKey_, entityValue_, current_, value_;
    leveldb::Status status_;
};
