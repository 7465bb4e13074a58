/*
 * Hashes a key in four-byte little-endian words, then mixes in up to three leftover bytes; an
 * empty key yields the seed itself.
 */
#include "util/hash.h"

#include "util/coding.h"

namespace leveldb {

uint32_t BloomHash(const char* data, size_t n, uint32_t seed) {
    const uint32_t m = 0xc6a4a793u;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* limit = p + n;
    uint32_t h = seed ^ static_cast<uint32_t>(n * m);
    while (limit - p >= 4) {
        h += DecodeFixed32(reinterpret_cast<const char*>(p));
        h *= m;
        h ^= (h >> 16);
        p += 4;
    }
    // The tail bytes are unsigned: the game's filters were built that way.
    switch (limit - p) {
        // The cases fall through so that the tail is added like a little-endian number and mixed
        // once: bytes 01 02 03 add 0x030201.
        case 3:
            h += static_cast<uint32_t>(p[2]) << 16;
            [[fallthrough]];
        case 2:
            h += static_cast<uint32_t>(p[1]) << 8;
            [[fallthrough]];
        case 1:
            h += p[0];
            h *= m;
            h ^= (h >> 24);
            break;
        default:
            break;
    }
    return h;
}

}  // namespace leveldb
