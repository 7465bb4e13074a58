#pragma once
// CRC-32C (Castagnoli), as stored in log records and table block trailers.
#include <cstddef>
#include <cstdint>

namespace leveldb {
namespace crc32c {

// crc of data[0, n) continuing from the crc init_crc of some earlier bytes.
// Uses the processor's crc32 instruction when it has one (checked once, at run
// time), a table otherwise; both give the same result.
uint32_t Extend(uint32_t init_crc, const char* data, size_t n);

// The table version alone, so tests can hold the two paths against each other.
uint32_t ExtendPortable(uint32_t init_crc, const char* data, size_t n);

// Whether Extend runs on the crc32 instruction.
bool HardwareAccelerated();

inline uint32_t Value(const char* data, size_t n) { return Extend(0, data, n); }

// Stored crcs are masked so that a crc of bytes that themselves contain crcs
// does not degenerate.
static constexpr uint32_t kMaskDelta = 0xa282ead8u;

inline uint32_t Mask(uint32_t crc) { return ((crc >> 15) | (crc << 17)) + kMaskDelta; }

inline uint32_t Unmask(uint32_t masked) {
    uint32_t rot = masked - kMaskDelta;
    return (rot >> 17) | (rot << 15);
}

}  // namespace crc32c
}  // namespace leveldb
