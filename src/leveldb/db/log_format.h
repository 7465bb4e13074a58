#pragma once
// Log files and manifests: a sequence of 32 KiB blocks holding physical records
//   fixed32 masked crc32c(type, payload) | fixed16 length | uint8 type | payload
// A logical record that does not fit in the rest of a block is split into
// FIRST, MIDDLE*, LAST fragments. Fewer than 7 bytes at the end of a block are
// zero padding.
#include <cstddef>

namespace leveldb {
namespace log {

enum RecordType : unsigned char {
    kZeroType = 0,  // preallocated or padding space
    kFullType = 1,
    kFirstType = 2,
    kMiddleType = 3,
    kLastType = 4,
};
static constexpr int kMaxRecordType = kLastType;

static constexpr size_t kBlockSize = 32768;
static constexpr size_t kHeaderSize = 4 + 2 + 1;

}  // namespace log
}  // namespace leveldb
