#pragma once
#include <cstdint>
#include "leveldb/slice.h"
#include "leveldb/status.h"
#include "db/log_format.h"
#include "platform/platform.h"

namespace leveldb {
namespace log {

// Appends records to a log or manifest. AddRecord hands the bytes to the OS
// (flush) but does not sync; call dest->sync() when the record must be durable.
class Writer {
public:
    // dest is not owned. dest_length is the file's current length when appending
    // to an existing file, so fragments keep to the 32 KiB grid.
    explicit Writer(platform::WritableFile* dest, uint64_t dest_length = 0);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    Status AddRecord(const Slice& record);

private:
    Status EmitPhysicalRecord(RecordType type, const char* data, size_t length);

    platform::WritableFile* dest_;
    size_t block_offset_;
    uint32_t type_crc_[kMaxRecordType + 1];  // crc of each type byte, precomputed
};

}  // namespace log
}  // namespace leveldb
