#pragma once
// The hash of LevelDB's bloom filters: a filter read with any other hash rejects
// keys its table holds.
#include <cstddef>
#include <cstdint>

namespace leveldb {

uint32_t BloomHash(const char* data, size_t n, uint32_t seed = 0xbc9f1d34u);

}  // namespace leveldb
