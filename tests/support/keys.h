#pragma once
// Database keys as the game writes them, built byte by byte for fixtures. Every
// chunk-related builder takes x, z first, then the dimension.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/world_keys.h"

namespace testsupport {

// Little-endian, as in chunk keys.
inline std::string i32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = char((uint32_t(v) >> (8 * i)) & 0xff);
    return s;
}

// Big-endian, as in actor ids.
inline std::string id64(int64_t v) {
    std::string s;
    appendActorId(&s, v);
    return s;
}

constexpr int kNoSubChunk = -100;

// x, z, [dim unless the Overworld], tag, [sub-chunk index for tag 47].
// Any sub-chunk index can follow any tag here, so fixtures can build the odd
// shapes a damaged or unknown world may hold.
inline std::string chunkKey(int32_t x, int32_t z, int32_t dim, char tag, int subChunk = kNoSubChunk) {
    std::string k = makeChunkKey(x, z, dim, uint8_t(tag));
    if (subChunk != kNoSubChunk) k += char(subChunk);
    return k;
}

inline std::string digestKey(int32_t x, int32_t z, int32_t dim = 0) { return makeDigestKey(x, z, dim); }

inline std::string actorKey(int64_t id) { return makeActorKey(id); }

// A digest value: the listed actor ids, one after another.
inline std::string ids(std::initializer_list<int64_t> list) {
    std::string v;
    for (int64_t id : list) v += id64(id);
    return v;
}

}  // namespace testsupport
