#pragma once
// One manifest record: the change from one version of the file set to the next.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "db/dbformat.h"
#include "leveldb/status.h"

namespace leveldb {

static constexpr int kNumLevels = 7;

struct FileMetaData {
    uint64_t number = 0;
    uint64_t file_size = 0;
    InternalKey smallest;
    InternalKey largest;
};

class VersionEdit {
public:
    void Clear() { *this = VersionEdit(); }

    void SetComparatorName(const Slice& name) { has_comparator_ = true; comparator_ = name.ToString(); }
    void SetLogNumber(uint64_t n) { has_log_number_ = true; log_number_ = n; }
    void SetPrevLogNumber(uint64_t n) { has_prev_log_number_ = true; prev_log_number_ = n; }
    void SetNextFile(uint64_t n) { has_next_file_number_ = true; next_file_number_ = n; }
    void SetLastSequence(SequenceNumber s) { has_last_sequence_ = true; last_sequence_ = s; }
    void SetCompactPointer(int level, const InternalKey& key) { compact_pointers_.emplace_back(level, key); }
    void AddFile(int level, const FileMetaData& f) { new_files_.emplace_back(level, f); }
    void RemoveFile(int level, uint64_t number) { deleted_files_.emplace(level, number); }

    void EncodeTo(std::string* dst) const;
    // Strict: an unknown tag (8 included), a level >= kNumLevels, a key shorter than
    // a tag or a truncated field is Corruption.
    Status DecodeFrom(const Slice& src);

    bool has_comparator_ = false;
    bool has_log_number_ = false;
    bool has_prev_log_number_ = false;
    bool has_next_file_number_ = false;
    bool has_last_sequence_ = false;
    std::string comparator_;
    uint64_t log_number_ = 0;
    uint64_t prev_log_number_ = 0;
    uint64_t next_file_number_ = 0;
    SequenceNumber last_sequence_ = 0;
    std::vector<std::pair<int, InternalKey>> compact_pointers_;
    std::set<std::pair<int, uint64_t>> deleted_files_;
    std::vector<std::pair<int, FileMetaData>> new_files_;
};

}  // namespace leveldb
