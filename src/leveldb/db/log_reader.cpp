/*
 * Turns the blocks of a log or manifest back into logical records, in one forward pass. ReadRecord
 * joins the fragments it gets from ReadPhysicalRecord, which refills buffer_ through ReadNextBlock
 * and checks length and checksum before handing a fragment up. All positions rest on one relation:
 * buffer_ is the unread end of backing_, so file_offset_ - buffer_.size() is the file offset of
 * the next unread byte. Damage is reported and passed over, so a record returned after it need not
 * adjoin the one before.
 */
#include "db/log_reader.h"

#include "util/coding.h"
#include "util/crc32c.h"

namespace leveldb {
namespace log {

Reader::Reader(const platform::RandomAccessFile* file, Reporter* reporter) : file_(file), reporter_(reporter) {}

// Without a reporter the drop goes unmentioned, but reading carries on just the same. extent
// counts file bytes, headers included; bytes is the loss as the caller measures it, often payload
// alone.
void Reader::ReportDrop(uint64_t offset, uint64_t extent, uint64_t bytes, const Status& reason) {
    if (reporter_ != nullptr) reporter_->Dropped(offset, extent, static_cast<size_t>(bytes), reason);
}

void Reader::ReportTorn(uint64_t offset, uint64_t bytes) {
    if (reporter_ != nullptr && bytes > 0) reporter_->TornTail(offset, static_cast<size_t>(bytes));
}

bool Reader::ReadNextBlock() {
    backing_.resize(kBlockSize);
    const int64_t got = file_->read(file_offset_, kBlockSize, &backing_[0]);
    if (got < 0) {
        backing_.clear();
        buffer_.clear();
        // The whole block is reported as lost, since no count of readable bytes is known. Setting
        // eof_ then keeps later calls from trying the file again.
        ReportDrop(file_offset_, kBlockSize, Status::IOError("cannot read log file", Slice(), platform::lastErrorKind()));
        eof_ = true;
        return false;
    }
    backing_.resize(static_cast<size_t>(got));
    buffer_ = Slice(backing_);
    file_offset_ += static_cast<uint64_t>(got);
    // A short read marks the end, and eof_ is never reset, so bytes appended later are not seen by
    // this reader. A file of exactly 65536 bytes takes a third read, which returns 0, to get here.
    if (static_cast<size_t>(got) < kBlockSize) eof_ = true;
    return true;
}

// here must be worked out by the caller before buffer_ shrinks. Without resync_ the whole rest of
// the block goes, and the next call starts on a fresh block.
void Reader::DropDamaged(uint64_t here, const char* why) {
    size_t skip = buffer_.size();
    if (resync_) {
        const char* p = buffer_.data();
        const size_t n = buffer_.size();
        // Starts at 1 so that the damaged header itself is passed over and every call makes
        // progress. The cheap type and length tests come first, leaving the checksum for offsets
        // that could hold a whole record.
        for (size_t at = 1; at + kHeaderSize <= n; ++at) {
            const unsigned int type = static_cast<unsigned char>(p[at + 6]);
            if (type < kFullType || type > kMaxRecordType) continue;
            const size_t length = static_cast<unsigned char>(p[at + 4]) |
                                  (static_cast<size_t>(static_cast<unsigned char>(p[at + 5])) << 8);
            if (at + kHeaderSize + length > n) continue;
            if (crc32c::Unmask(DecodeFixed32(p + at)) != crc32c::Value(p + at + 6, 1 + length)) continue;
            skip = at;
            break;
        }
    }
    buffer_.remove_prefix(skip);
    ReportDrop(here, skip, Status::Corruption(why));
}

int Reader::ReadPhysicalRecord(Slice* result) {
    for (;;) {
        if (buffer_.size() < kHeaderSize) {
            if (!eof_) {
                // The rest of a full block is trailer padding.
                buffer_.clear();
                if (!ReadNextBlock()) return kEof;
                continue;
            }
            // A header cut off by the end of the file: the writer died mid-record.
            // (Zeros there are padding a writer left, not a record.)
            if (buffer_.size() > 0 && buffer_.ToString().find_first_not_of('\0') != std::string::npos)
                ReportTorn(file_offset_ - buffer_.size(), buffer_.size());
            buffer_.clear();
            return kEof;
        }
        const char* header = buffer_.data();
        // With one full block read and 32668 bytes unread, this is 32768 - 32668 = 100.
        const uint64_t here = file_offset_ - buffer_.size();
        // Little-endian. The casts through unsigned char stop a byte such as 0x80 from being
        // sign-extended where char is signed.
        const uint32_t length = static_cast<unsigned char>(header[4]) |
                                (static_cast<uint32_t>(static_cast<unsigned char>(header[5])) << 8);
        const unsigned int type = static_cast<unsigned char>(header[6]);
        if (kHeaderSize + length > buffer_.size()) {
            const size_t drop = buffer_.size();
            // A writer that died mid-record leaves a header it wrote whole: a
            // known type and a fragment that fits in its block. Anything else
            // at the end of the file is damage, and the records it hides were
            // written and acknowledged; dropping them quietly would lose them.
            const size_t inBlock = static_cast<size_t>(header - backing_.data());
            // backing_ begins on a block boundary, so inBlock is the true place in the block. At
            // 32000 a length of 761 just fits (32000 + 7 + 761 = 32768) and may be a torn write;
            // 762 could not have been written there and counts as damage.
            const bool plausible = type >= kFullType && type <= kMaxRecordType &&
                                   inBlock + kHeaderSize + length <= kBlockSize;
            if (!eof_ || !plausible) {
                DropDamaged(here, "bad record length");
                return kBadRecord;
            }
            buffer_.clear();
            ReportTorn(here, drop);
            return kEof;  // torn tail
        }
        if (type == kZeroType && length == 0) {
            // Preallocated, zero-filled space: nothing more in this block.
            buffer_.clear();
            // Nothing is reported here, but ReadRecord still drops an open chain, because its next
            // fragment should have stood in this place.
            return kBadRecord;
        }
        const uint32_t expected = crc32c::Unmask(DecodeFixed32(header));
        // The checksum covers the type byte and the payload, which lie side by side from header +
        // 6; hence 1 + length.
        const uint32_t actual = crc32c::Value(header + 6, 1 + length);
        if (expected != actual) {
            // The length itself may be damaged, so nothing later in this block can
            // be trusted, unless a record whose own checksum holds is found in it.
            DropDamaged(here, "checksum mismatch");
            return kBadRecord;
        }
        // Only the view moves on; the payload stays in backing_, so the result holds until the
        // next block is read.
        buffer_.remove_prefix(kHeaderSize + length);
        fragment_offset_ = here;
        *result = Slice(header + kHeaderSize, length);
        return static_cast<int>(type);
    }
}

bool Reader::ReadRecord(Slice* record, std::string* scratch) {
    scratch->clear();
    record->clear();
    bool in_fragmented = false;
    uint64_t chain_offset = 0;  // where the unfinished chain in *scratch began
    uint64_t chain_end = 0;     // and where its last fragment so far ends
    // Extent of the chain in the file, headers included: a FIRST fragment at 100 with 50 payload
    // bytes ends at 157, giving 57, while scratch holds 50.
    auto chain_bytes = [&] { return chain_end - chain_offset; };
    Slice fragment;
    for (;;) {
        const int type = ReadPhysicalRecord(&fragment);
        switch (type) {
            case kFullType:
                // A FIRST fragment with an empty payload loses no data when abandoned, so it is
                // passed over without a report.
                if (in_fragmented && !scratch->empty()) {
                    if (reporter_ != nullptr) reporter_->Prefix(chain_offset, Slice(*scratch));
                    ReportDrop(chain_offset, chain_bytes(), scratch->size(), Status::Corruption("partial record without end"));
                }
                scratch->clear();
                *record = fragment;
                // buffer_ already starts after this record, so the difference is its end. The live
                // copy uses this as the length to copy, which leaves out a torn tail.
                last_record_end_ = file_offset_ - buffer_.size();
                return true;
            case kFirstType:
                if (in_fragmented && !scratch->empty()) {
                    if (reporter_ != nullptr) reporter_->Prefix(chain_offset, Slice(*scratch));
                    ReportDrop(chain_offset, chain_bytes(), scratch->size(), Status::Corruption("partial record without end"));
                }
                // Copied, not referenced, because reading the next fragment may overwrite
                // backing_.
                scratch->assign(fragment.data(), fragment.size());
                chain_offset = fragment_offset_;
                chain_end = fragment_offset_ + kHeaderSize + fragment.size();
                in_fragmented = true;
                break;
            case kMiddleType:
                if (!in_fragmented) {
                    // Also reached by the remaining fragments of a chain given up after damage;
                    // each is reported by itself.
                    ReportDrop(fragment_offset_, kHeaderSize + fragment.size(), fragment.size(),
                               Status::Corruption("missing start of fragmented record"));
                } else {
                    scratch->append(fragment.data(), fragment.size());
                    chain_end = fragment_offset_ + kHeaderSize + fragment.size();
                }
                break;
            case kLastType:
                if (!in_fragmented) {
                    ReportDrop(fragment_offset_, kHeaderSize + fragment.size(), fragment.size(),
                               Status::Corruption("missing start of fragmented record"));
                } else {
                    scratch->append(fragment.data(), fragment.size());
                    *record = Slice(*scratch);
                    last_record_end_ = file_offset_ - buffer_.size();
                    return true;
                }
                break;
            case kEof:
                // An unfinished chain at the end is a torn write, not damage.
                if (in_fragmented) ReportTorn(chain_offset, file_offset_ - chain_offset);
                // Fragments gathered so far are never returned as a record.
                scratch->clear();
                return false;
            case kBadRecord:
                if (in_fragmented) {
                    // Prefix must run before scratch is cleared, since the slice points into it.
                    // The damaged bytes were already reported by DropDamaged; this drop covers the
                    // good fragments before them.
                    if (reporter_ != nullptr && !scratch->empty()) reporter_->Prefix(chain_offset, Slice(*scratch));
                    ReportDrop(chain_offset, chain_bytes(), scratch->size(), Status::Corruption("error in middle of record"));
                    in_fragmented = false;
                    scratch->clear();
                }
                break;
            // Reached by a fragment whose checksum held but whose type has no case above, such as
            // type 0 with a nonzero length.
            default:
                ReportDrop(in_fragmented ? chain_offset : fragment_offset_,
                           fragment.size() + (in_fragmented ? scratch->size() : 0),
                           Status::Corruption("unknown record type " + std::to_string(type)));
                in_fragmented = false;
                scratch->clear();
                break;
        }
    }
}

}  // namespace log
}  // namespace leveldb
