/*
 * Sorts raw database keys into kinds and builds keys in the same byte layout. classifyKey tests
 * names first, then the entity and digest prefixes, and only then the chunk lengths, leaving what
 * fits nothing as Other. Chunk coordinates and dimensions are little-endian while actor ids are
 * big-endian, so the two families of helpers must not be mixed. The readers check no lengths;
 * their callers do that first.
 */
#include "engine/world_keys.h"

#include <cstring>

// Keep the entry count equal to kNamedPrefixCount: a missing entry would be an empty prefix, which
// matches every key and makes everything Named.
const std::string_view kNamedPrefixes[kNamedPrefixCount] = {
    "AutonomousEntities", "BiomeData", "Nether", "Overworld", "TheEnd", "scoreboard",
    "mobevents", "schedulerWT", "LevelChunkMetaDataDictionary", "VILLAGE_", "map_",
    "~local_player", "player_", "tickingarea_", "portals", "game_flatworldlayers",
    "structuretemplate_",
};

int32_t readInt32LE(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    // Going through unsigned bytes avoids sign extension: FE FF FF FF gives 0xFFFFFFFE, which is
    // -2.
    const uint32_t v = uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
    return static_cast<int32_t>(v);
}

int64_t readActorIdBE(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | u[i];
    return static_cast<int64_t>(v);
}

namespace {

void appendInt32LE(std::string* s, int32_t v) {
    for (int i = 0; i < 4; ++i) s->push_back(char((uint32_t(v) >> (8 * i)) & 0xff));
}

// x, z and, outside the Overworld, the dimension: what chunk and digest keys share.
std::string chunkPosition(int32_t x, int32_t z, int32_t dim) {
    std::string k;
    // The longest chunk key is 12 position bytes, a tag and a sub-chunk index, so the callers'
    // appends fit.
    k.reserve(14);
    appendInt32LE(&k, x);
    appendInt32LE(&k, z);
    if (dim != 0) appendInt32LE(&k, dim);
    return k;
}

bool startsWith(std::string_view key, std::string_view prefix) {
    return key.size() >= prefix.size() && key.compare(0, prefix.size(), prefix) == 0;
}

bool plausibleChunk(int32_t v) { return v > -kChunkCoordinateLimit && v < kChunkCoordinateLimit; }

}  // namespace

KeyInfo classifyKey(std::string_view key) {
    KeyInfo info;
    for (std::string_view prefix : kNamedPrefixes) {
        if (startsWith(key, prefix)) {
            info.kind = KeyKind::Named;
            return info;
        }
    }
    if (startsWith(key, kActorKeyPrefix)) {
        // Too short to carry an id: we cannot tell which entity it is, so keep it.
        if (key.size() >= kActorKeyPrefix.size() + kActorIdBytes) {
            info.kind = KeyKind::Entity;
            info.actorId = actorIdOfKey(key);
        }
        // Returning here even when too short keeps a 13- or 14-byte key with this prefix from
        // reaching the chunk length test.
        return info;
    }
    if (startsWith(key, kDigestKeyPrefix)) {
        // 12 bytes is an Overworld digest, 16 and more carry a dimension; anything
        // between would need bytes that are not there.
        if (key.size() == 12 || key.size() >= 16) {
            info.kind = KeyKind::Digest;
            info.x = readInt32LE(key.data() + 4);
            info.z = readInt32LE(key.data() + 8);
            info.dim = key.size() > 12 ? readInt32LE(key.data() + 12) : 0;
        }
        return info;
    }
    const size_t n = key.size();
    if (n == 9 || n == 10 || n == 13 || n == 14) {
        const int32_t x = readInt32LE(key.data());
        const int32_t z = readInt32LE(key.data() + 4);
        // Length alone proves little, so a key with either coordinate out of range stays Other.
        if (plausibleChunk(x) && plausibleChunk(z)) {
            info.kind = KeyKind::Chunk;
            info.x = x;
            info.z = z;
            info.dim = n >= 13 ? readInt32LE(key.data() + 8) : 0;
            const ChunkKeyTail tail = chunkKeyTail(key);
            info.tag = tail.tag;
            info.hasSubChunk = tail.hasSubChunk;
            info.subChunk = tail.subChunk;
        }
    }
    return info;
}

ChunkKeyTail chunkKeyTail(std::string_view key) {
    ChunkKeyTail t;
    const size_t n = key.size();
    if (n != 9 && n != 10 && n != 13 && n != 14) return t;
    t.valid = true;
    t.hasSubChunk = n == 10 || n == 14;
    // The tag follows the position: offset 8 without a dimension, 12 with one. In a 14-byte key
    // the index is then byte 13.
    t.tag = uint8_t(key[n < 13 ? 8 : 12]);
    if (t.hasSubChunk) t.subChunk = int8_t(key[n - 1]);
    return t;
}

std::string makeChunkKey(int32_t x, int32_t z, int32_t dim, uint8_t tag) {
    std::string k = chunkPosition(x, z, dim);
    k.push_back(char(tag));
    return k;
}

std::string makeSubChunkKey(int32_t x, int32_t z, int32_t dim, int8_t subChunk) {
    std::string k = makeChunkKey(x, z, dim, kSubChunkTag);
    k.push_back(char(subChunk));
    return k;
}

std::string makeDigestKey(int32_t x, int32_t z, int32_t dim) {
    return std::string(kDigestKeyPrefix) + chunkPosition(x, z, dim);
}

void appendActorId(std::string* value, int64_t id) {
    // Mirrors readActorIdBE: the first shift is 56, so id 1 becomes seven zero bytes and then 01.
    for (int i = 0; i < 8; ++i) value->push_back(char((uint64_t(id) >> (8 * (7 - i))) & 0xff));
}

std::string makeActorKey(int64_t id) {
    std::string k(kActorKeyPrefix);
    appendActorId(&k, id);
    return k;
}
