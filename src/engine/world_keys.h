#pragma once
// The world's key format, read and written in one place: sorting database keys
// into the kinds the trim cares about by their bytes alone, building the same
// keys, the actor ids a digest lists, and how a pass over the whole database
// reads. Only entity, digest and chunk records can ever be deleted; everything
// else, including keys nobody has seen yet, falls into Named or Other and is kept.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "leveldb/compressor.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "leveldb/options.h"

enum class KeyKind { Named, Entity, Digest, Chunk, Other };

struct KeyInfo {
    KeyKind kind = KeyKind::Other;
    int32_t x = 0;        // chunk X (Digest, Chunk)
    int32_t z = 0;        // chunk Z (Digest, Chunk)
    int32_t dim = 0;      // dimension number (Digest, Chunk)
    int64_t actorId = 0;  // Entity
    uint8_t tag = 0;           // the record's tag (Chunk)
    bool hasSubChunk = false;  // a 10- or 14-byte key: a sub-chunk index follows the tag (Chunk)
    int8_t subChunk = 0;       // that index (Chunk)
};

// The game never reaches chunks this far out (its border sits near 1.9 million);
// a 9/10/13/14-byte key claiming such a position is some named record we do not
// know, not terrain, and must not be deleted as "far away".
constexpr int32_t kChunkCoordinateLimit = 1 << 24;

KeyInfo classifyKey(std::string_view key);

// The tags of chunk records that the trim's readers look inside.
constexpr uint8_t kSubChunkTag = 47;       // one 16-block slice; its index follows the tag
constexpr uint8_t kLegacyTerrainTag = 48;  // worlds before 1.0: the whole chunk's blocks
constexpr uint8_t kBlockEntityTag = 49;
constexpr uint8_t kLegacyActorTag = 50;  // worlds before 1.0: the chunk's actors

// The tail of a chunk-shaped key (9, 10, 13 or 14 bytes), by its length alone.
struct ChunkKeyTail {
    bool valid = false;  // one of the four lengths
    uint8_t tag = 0;
    bool hasSubChunk = false;
    int8_t subChunk = 0;
};
ChunkKeyTail chunkKeyTail(std::string_view key);

// The named-record prefixes, in the order they are tested.
constexpr int kNamedPrefixCount = 17;
extern const std::string_view kNamedPrefixes[kNamedPrefixCount];

constexpr std::string_view kActorKeyPrefix = "actorprefix";
constexpr std::string_view kDigestKeyPrefix = "digp";
constexpr size_t kActorIdBytes = 8;

int32_t readInt32LE(const char* p);
// Actor ids are stored most significant byte first, both in entity keys and in
// digest values, so the same id read from either place compares equal.
int64_t readActorIdBE(const char* p);

// Keys as the game writes them. The Overworld (dimension 0) carries no
// dimension bytes; every other dimension does.
std::string makeChunkKey(int32_t x, int32_t z, int32_t dim, uint8_t tag);
std::string makeSubChunkKey(int32_t x, int32_t z, int32_t dim, int8_t subChunk);
std::string makeDigestKey(int32_t x, int32_t z, int32_t dim);
std::string makeActorKey(int64_t id);

// The id bytes of an entity key (KeyKind::Entity), as a digest value lists them.
inline std::string_view actorIdBytesOfKey(std::string_view key) { return key.substr(kActorKeyPrefix.size()); }
inline int64_t actorIdOfKey(std::string_view key) { return readActorIdBE(key.data() + kActorKeyPrefix.size()); }

// Appends an actor id as entity keys and digest values store it.
void appendActorId(std::string* value, int64_t id);
// A digest value lists actor ids back to back; a ragged tail shorter than an id
// belongs to nobody and is left as it is.
template <class F>
void forEachDigestId(std::string_view value, F onId) {
    for (size_t off = 0; off + kActorIdBytes <= value.size(); off += kActorIdBytes) onId(readActorIdBE(value.data() + off));
}
inline std::string_view digestTail(std::string_view value) {
    return value.substr(value.size() - value.size() % kActorIdBytes);
}

// How every pass over the whole database reads: every block's checksum verified
// (a damaged block must stop the run before it decides anything), buffers reused
// across blocks. The blocks stay out of the cache: a pass reads each block once,
// in order, so a cached block is evicted long before another pass could use it,
// and filling the cache would only make memory grow with the world.
inline leveldb::ReadOptions scanReadOptions(leveldb::DecompressAllocator* allocator = nullptr) {
    leveldb::ReadOptions ro;
    ro.verify_checksums = true;
    ro.fill_cache = false;
    ro.decompress_allocator = allocator;
    return ro;
}

// Calls onRecord(key, value) for every record in key order, reading as above.
// Stops before the next record once *cancel is set, and then says so in
// *cancelled. Returns the iterator's status.
template <class F>
leveldb::Status walkDatabase(leveldb::DB* db, F onRecord, const std::atomic<bool>* cancel, bool* cancelled) {
    *cancelled = false;
    leveldb::DecompressAllocator allocator;  // declared first: the iterator's blocks use it
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(scanReadOptions(&allocator)));
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            *cancelled = true;
            return leveldb::Status::OK();
        }
        onRecord(std::string_view(it->key().data(), it->key().size()),
                 std::string_view(it->value().data(), it->value().size()));
    }
    return it->status();
}
