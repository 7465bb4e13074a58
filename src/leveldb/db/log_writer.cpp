/*
 * Cuts each record into fragments that fit the log's fixed-size blocks and writes every fragment
 * behind a header of checksum, length and type. AddRecord chooses the cuts and types, and
 * EmitPhysicalRecord builds the header and hands the bytes to the file. Both depend on
 * block_offset_, the write position inside the current block, so it has to agree with the file's
 * real end.
 */
#include "db/log_writer.h"

#include "util/coding.h"
#include "util/crc32c.h"

namespace leveldb {
namespace log {

Writer::Writer(platform::WritableFile* dest, uint64_t dest_length)
    : dest_(dest), block_offset_(static_cast<size_t>(dest_length % kBlockSize)) {
    for (int i = 0; i <= kMaxRecordType; ++i) {
        const char t = static_cast<char>(i);
        type_crc_[i] = crc32c::Value(&t, 1);
    }
}

Status Writer::AddRecord(const Slice& record) {
    const char* ptr = record.data();
    size_t left = record.size();
    bool begin = true;
    Status s;
    // An empty record still goes out, as one FULL record with no payload.
    do {
        const size_t leftover = kBlockSize - block_offset_;
        // A header never straddles two blocks: with 3 bytes left in the block, 3 zeros are written
        // and the fragment starts the next block.
        if (leftover < kHeaderSize) {
            if (leftover > 0) {
                static const char kZeros[kHeaderSize] = {0};
                if (!dest_->append(kZeros, leftover)) return Status::IOError("cannot write log file", Slice(), platform::lastErrorKind());
            }
            block_offset_ = 0;
        }
        // This can be 0 when exactly one header fits; a non-empty record then starts with an empty
        // first fragment.
        const size_t avail = kBlockSize - block_offset_ - kHeaderSize;
        const size_t fragment = left < avail ? left : avail;
        const bool end = (left == fragment);
        RecordType type;
        if (begin && end) type = kFullType;
        else if (begin) type = kFirstType;
        else if (end) type = kLastType;
        else type = kMiddleType;
        s = EmitPhysicalRecord(type, ptr, fragment);
        ptr += fragment;
        left -= fragment;
        begin = false;
    } while (s.ok() && left > 0);
    return s;
}

Status Writer::EmitPhysicalRecord(RecordType t, const char* data, size_t length) {
    char header[kHeaderSize];
    header[4] = static_cast<char>(length & 0xff);
    header[5] = static_cast<char>(length >> 8);
    header[6] = static_cast<char>(t);
    // The checksum covers the type byte and then the payload, so it continues from the precomputed
    // value for that type.
    const uint32_t crc = crc32c::Extend(type_crc_[t], data, length);
    EncodeFixed32(header, crc32c::Mask(crc));
    if (!dest_->append(header, kHeaderSize) || !dest_->append(data, length) || !dest_->flush()) {
        return Status::IOError("cannot write log file", Slice(), platform::lastErrorKind());
    }
    block_offset_ += kHeaderSize + length;
    return Status::OK();
}

}  // namespace log
}  // namespace leveldb
