/*
 * Computes CRC-32C over data that may arrive in pieces, taking eight bytes per step through lookup
 * tables built on the first call and finishing the last zero to seven bytes singly.
 */
#include "crc32c.h"

#include <array>

namespace leveldb {
namespace crc32c {
namespace {

// Slicing-by-8 tables for the reflected Castagnoli polynomial. Logs and block
// trailers are checked on every read, so the byte-at-a-time loop is too slow.
struct Tables {
    uint32_t t[8][256];
    Tables() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0x82f63b78u : (c >> 1);
            t[0][i] = c;
        }
        for (uint32_t i = 0; i < 256; ++i) {
            // Entry t[s][i] stands for byte i followed by s zero bytes; t[0] must be complete
            // before this loop.
            for (int s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xff];
        }
    }
};

const Tables& tables() {
    static const Tables instance;
    return instance;
}

inline uint32_t load32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

uint32_t Extend(uint32_t init_crc, const char* data, size_t n) {
    const Tables& tb = tables();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
    // Undoes the closing inversion of an earlier call, so Extend(Extend(0, a), b) equals one pass
    // over both.
    uint32_t c = init_crc ^ 0xffffffffu;
    while (n >= 8) {
        const uint32_t lo = load32(p) ^ c;
        const uint32_t hi = load32(p + 4);
        // The earliest byte has seven more after it, hence t[7]; the last has none, hence t[0].
        c = tb.t[7][lo & 0xff] ^ tb.t[6][(lo >> 8) & 0xff] ^ tb.t[5][(lo >> 16) & 0xff] ^ tb.t[4][lo >> 24] ^
            tb.t[3][hi & 0xff] ^ tb.t[2][(hi >> 8) & 0xff] ^ tb.t[1][(hi >> 16) & 0xff] ^ tb.t[0][hi >> 24];
        p += 8;
        n -= 8;
    }
    while (n > 0) {
        c = tb.t[0][(c ^ *p++) & 0xff] ^ (c >> 8);
        --n;
    }
    return c ^ 0xffffffffu;
}

}  // namespace crc32c
}  // namespace leveldb
