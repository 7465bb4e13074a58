#pragma once
#include <cstdint>
#include <string>
#include "leveldb/slice.h"
#include "leveldb/status.h"
#include "db/log_format.h"
#include "platform/platform.h"

namespace leveldb {
namespace log {

// Reads logical records back. Checksums are always verified. Damage is handled
// the way LevelDB does it: a bad block remainder or broken fragment chain is
// reported to the reporter and skipped, and a torn tail (a header or record cut
// off by the end of the file) is a clean end of file, dropped silently.
class Reader {
public:
    class Reporter {
    public:
        virtual ~Reporter() = default;
        // bytes were dropped because of status (a Corruption).
        virtual void Corruption(size_t bytes, const Status& status) = 0;
        // The same drop with the stretch of the file it covers (headers
        // included), for readers that must say which bytes they lost.
        virtual void Dropped(uint64_t offset, uint64_t extent, size_t bytes, const Status& status) {
            Corruption(bytes, status);
        }
        // A record cut off by the end of the file (a write that never finished):
        // not damage, so not reported above, but its bytes are not read either.
        virtual void TornTail(uint64_t offset, size_t bytes) {}
        // A record whose later fragments are damaged: the fragments before the
        // damage, each with a checksum that held, about to be dropped with it.
        virtual void Prefix(uint64_t offset, const Slice& verified) {}
    };

    // file and reporter (may be null) are not owned and must outlive the reader.
    Reader(const platform::RandomAccessFile* file, Reporter* reporter);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Next record into *record (valid until the next call; may point into
    // *scratch). False at end of file. Read errors are reported as dropped
    // bytes with an IOError status and end the reading.
    bool ReadRecord(Slice* record, std::string* scratch);

    // File offset just past the last record returned.
    uint64_t LastRecordEnd() const { return last_record_end_; }

    // After damage, look on in the same block for the next physical record whose
    // checksum holds instead of dropping the rest of the block: for a rescue,
    // which wants every record that can be read. (An open stops at the first
    // damage anyway.)
    void ResyncAfterDamage(bool on) { resync_ = on; }

private:
    enum : int { kEof = kMaxRecordType + 1, kBadRecord = kMaxRecordType + 2 };

    int ReadPhysicalRecord(Slice* result);
    // With resync_: drops the damaged bytes at the front of buffer_ up to the
    // next whole record whose checksum holds (or all of it), reporting them.
    void DropDamaged(uint64_t here, const char* why);
    void ReportDrop(uint64_t offset, uint64_t bytes, const Status& reason) { ReportDrop(offset, bytes, bytes, reason); }
    void ReportDrop(uint64_t offset, uint64_t extent, uint64_t bytes, const Status& reason);
    void ReportTorn(uint64_t offset, uint64_t bytes);
    bool ReadNextBlock();

    const platform::RandomAccessFile* file_;
    Reporter* reporter_;
    std::string backing_;    // current block
    Slice buffer_;           // unread part of it
    uint64_t file_offset_ = 0;  // offset just past backing_
    bool eof_ = false;
    uint64_t last_record_end_ = 0;
    uint64_t fragment_offset_ = 0;  // where the last fragment returned began
    bool resync_ = false;
};

}  // namespace log
}  // namespace leveldb
