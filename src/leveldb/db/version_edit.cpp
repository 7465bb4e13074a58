/*
 * Turns a set of changes to the database's file layout into a manifest record and back. A record
 * is a run of fields, each a varint tag followed by its values, with no field count and no end
 * mark. EncodeTo and DecodeFrom must therefore agree exactly on the tags and on the order of
 * values within a field.
 */
#include "db/version_edit.h"

#include "util/coding.h"

namespace leveldb {

namespace {

// These numbers are stored in manifests, so changing one makes existing files unreadable.
enum Tag : uint32_t {
    kComparator = 1,
    kLogNumber = 2,
    kNextFileNumber = 3,
    kLastSequence = 4,
    kCompactPointer = 5,
    kDeletedFile = 6,
    kNewFile = 7,
    // 8 was a large-value reference in very old versions; we treat it as damage.
    kPrevLogNumber = 9,
};

// The range check comes before the cast, so a huge value cannot turn into a negative level. *level
// is written only on success.
bool GetLevel(Slice* input, int* level) {
    uint32_t v;
    if (!GetVarint32(input, &v) || v >= static_cast<uint32_t>(kNumLevels)) return false;
    *level = static_cast<int>(v);
    return true;
}

// Fails both when the length prefix runs past the input and when the key itself does not decode.
bool GetInternalKey(Slice* input, InternalKey* key) {
    Slice s;
    return GetLengthPrefixedSlice(input, &s) && key->DecodeFrom(s);
}

}  // namespace

void VersionEdit::EncodeTo(std::string* dst) const {
    // The field order stock writers use, so our manifests look like theirs.
    if (has_comparator_) { PutVarint32(dst, kComparator); PutLengthPrefixedSlice(dst, comparator_); }
    // A single-valued field is written only if it was set, which lets a reader tell an absent
    // number from a stored 0.
    if (has_log_number_) { PutVarint32(dst, kLogNumber); PutVarint64(dst, log_number_); }
    if (has_prev_log_number_) { PutVarint32(dst, kPrevLogNumber); PutVarint64(dst, prev_log_number_); }
    if (has_next_file_number_) { PutVarint32(dst, kNextFileNumber); PutVarint64(dst, next_file_number_); }
    if (has_last_sequence_) { PutVarint32(dst, kLastSequence); PutVarint64(dst, last_sequence_); }
    for (const auto& cp : compact_pointers_) {
        PutVarint32(dst, kCompactPointer);
        PutVarint32(dst, static_cast<uint32_t>(cp.first));
        PutLengthPrefixedSlice(dst, cp.second.Encode());
    }
    // Repeated fields carry the tag again for each item. Deleting file 300 at level 2 gives the
    // bytes 6, 2, 0xAC, 0x02, as 300 needs a two-byte varint.
    for (const auto& d : deleted_files_) {
        PutVarint32(dst, kDeletedFile);
        PutVarint32(dst, static_cast<uint32_t>(d.first));
        PutVarint64(dst, d.second);
    }
    for (const auto& nf : new_files_) {
        PutVarint32(dst, kNewFile);
        PutVarint32(dst, static_cast<uint32_t>(nf.first));
        PutVarint64(dst, nf.second.number);
        PutVarint64(dst, nf.second.file_size);
        PutLengthPrefixedSlice(dst, nf.second.smallest.Encode());
        PutLengthPrefixedSlice(dst, nf.second.largest.Encode());
    }
}

// Old contents are cleared first. Fields are accepted in any order, and a single-valued field that
// occurs twice keeps the later value. After an error the fields read so far remain set, so the
// edit should be used only when the status is OK.
Status VersionEdit::DecodeFrom(const Slice& src) {
    Clear();
    Slice input = src;
    const char* bad = nullptr;
    // Ends cleanly only when the input is used up at a field boundary. An empty input gives OK and
    // an edit with nothing set.
    while (bad == nullptr && !input.empty()) {
        uint32_t tag;
        if (!GetVarint32(&input, &tag)) { bad = "tag"; break; }
        Slice str;
        int level;
        uint64_t number;
        InternalKey key;
        switch (tag) {
            case kComparator:
                if (GetLengthPrefixedSlice(&input, &str)) { comparator_ = str.ToString(); has_comparator_ = true; }
                else bad = "comparator name";
                break;
            case kLogNumber:
                if (GetVarint64(&input, &log_number_)) has_log_number_ = true;
                else bad = "log number";
                break;
            case kPrevLogNumber:
                if (GetVarint64(&input, &prev_log_number_)) has_prev_log_number_ = true;
                else bad = "previous log number";
                break;
            case kNextFileNumber:
                if (GetVarint64(&input, &next_file_number_)) has_next_file_number_ = true;
                else bad = "next file number";
                break;
            case kLastSequence:
                if (GetVarint64(&input, &last_sequence_)) has_last_sequence_ = true;
                else bad = "last sequence number";
                break;
            case kCompactPointer:
                // Evaluation from left to right matters: each call consumes its bytes from input,
                // so the level has to be read before the key.
                if (GetLevel(&input, &level) && GetInternalKey(&input, &key)) compact_pointers_.emplace_back(level, key);
                else bad = "compaction pointer";
                break;
            case kDeletedFile:
                if (GetLevel(&input, &level) && GetVarint64(&input, &number)) deleted_files_.emplace(level, number);
                else bad = "deleted file";
                break;
            case kNewFile: {
                FileMetaData f;
                // The same order as in EncodeTo: level, number, size, smallest key, largest key.
                // The file is added only if all five are read.
                if (GetLevel(&input, &level) && GetVarint64(&input, &f.number) && GetVarint64(&input, &f.file_size) &&
                    GetInternalKey(&input, &f.smallest) && GetInternalKey(&input, &f.largest))
                    new_files_.emplace_back(level, f);
                else
                    bad = "new-file entry";
                break;
            }
            // Fields have no overall length, so an unknown one cannot be skipped and decoding
            // stops here.
            default:
                bad = "unknown tag";
                break;
        }
    }
    // The message names the first field that failed.
    if (bad != nullptr) return Status::Corruption("damaged manifest record", bad);
    return Status::OK();
}

}  // namespace leveldb
