#include "util/crc32c.h"

#include <atomic>
#include <cstring>

#if (defined(__x86_64__) || defined(_M_X64)) && (defined(__GNUC__) || defined(__clang__))
#define TESSELLON_CRC32C_SSE42 1
#include <nmmintrin.h>
#endif

namespace leveldb {
namespace crc32c {
namespace {

// Slicing-by-8 tables for the reflected Castagnoli polynomial: the fallback for
// processors without the crc32 instruction.
struct Tables {
    uint32_t t[8][256];
    Tables() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0x82f63b78u : (c >> 1);
            t[0][i] = c;
        }
        for (uint32_t i = 0; i < 256; ++i) {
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

// Works on the inverted crc, as both paths do.
uint32_t extendTable(uint32_t c, const unsigned char* p, size_t n) {
    const Tables& tb = tables();
    while (n >= 8) {
        const uint32_t lo = load32(p) ^ c;
        const uint32_t hi = load32(p + 4);
        c = tb.t[7][lo & 0xff] ^ tb.t[6][(lo >> 8) & 0xff] ^ tb.t[5][(lo >> 16) & 0xff] ^ tb.t[4][lo >> 24] ^
            tb.t[3][hi & 0xff] ^ tb.t[2][(hi >> 8) & 0xff] ^ tb.t[1][(hi >> 16) & 0xff] ^ tb.t[0][hi >> 24];
        p += 8;
        n -= 8;
    }
    while (n > 0) {
        c = tb.t[0][(c ^ *p++) & 0xff] ^ (c >> 8);
        --n;
    }
    return c;
}

#ifdef TESSELLON_CRC32C_SSE42
// Every block trailer is checked on every read, so the checksum must cost little
// next to inflating the block: the SSE4.2 instruction does 8 bytes per step.
// Compiled for SSE4.2 on its own, so the rest of the program still runs on any
// x86-64 processor; it is only called once cpuid says the instruction exists.
__attribute__((target("sse4.2"))) uint32_t extendHardware(uint32_t c, const unsigned char* p, size_t n) {
    while (n > 0 && (reinterpret_cast<uintptr_t>(p) & 7) != 0) {
        c = _mm_crc32_u8(c, *p++);
        --n;
    }
    uint64_t c64 = c;
    while (n >= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        c64 = _mm_crc32_u64(c64, word);
        p += 8;
        n -= 8;
    }
    c = static_cast<uint32_t>(c64);
    while (n > 0) {
        c = _mm_crc32_u8(c, *p++);
        --n;
    }
    return c;
}

bool cpuHasSse42() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse4.2") != 0;
}
#endif

using ExtendFn = uint32_t (*)(uint32_t, const unsigned char*, size_t);

ExtendFn chooseExtend() {
#ifdef TESSELLON_CRC32C_SSE42
    if (cpuHasSse42()) return extendHardware;
#endif
    return extendTable;
}

}  // namespace

bool HardwareAccelerated() {
#ifdef TESSELLON_CRC32C_SSE42
    static const bool has = cpuHasSse42();
    return has;
#else
    return false;
#endif
}

uint32_t ExtendPortable(uint32_t init_crc, const char* data, size_t n) {
    return extendTable(init_crc ^ 0xffffffffu, reinterpret_cast<const unsigned char*>(data), n) ^ 0xffffffffu;
}

uint32_t Extend(uint32_t init_crc, const char* data, size_t n) {
    static const ExtendFn extend = chooseExtend();
    return extend(init_crc ^ 0xffffffffu, reinterpret_cast<const unsigned char*>(data), n) ^ 0xffffffffu;
}

}  // namespace crc32c
}  // namespace leveldb
