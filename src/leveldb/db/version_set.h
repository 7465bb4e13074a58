#pragma once
// The set of live tables per level (a Version) and the manifest that records how
// it came about (the VersionSet). Versions are immutable and shared: readers keep
// the one they started with, and a table is only deleted once no live version
// lists it.
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "db/dbformat.h"
#include "leveldb/iterator.h"
#include "leveldb/options.h"
#include "leveldb/status.h"
#include "db/log_writer.h"
#include "platform/platform.h"
#include "db/table_cache.h"
#include "db/version_edit.h"

namespace leveldb {

using FilePtr = std::shared_ptr<const FileMetaData>;

// Target size of a level >= 1 as stock LevelDB scores it: 10 MiB at level 1, ten
// times more per level below.
double MaxBytesForLevel(int level);

class Version {
public:
    // Level 0 in ascending file number (oldest first); other levels by smallest key.
    std::vector<FilePtr> files[kNumLevels];

    // Point lookup at the lookup key's sequence: OK with *value, NotFound, or an error.
    Status Get(const ReadOptions& options, const LookupKey& key, std::string* value, TableCache* cache) const;

    // One iterator per level-0 file (newest data can be in any of them), one
    // concatenating iterator per deeper level.
    void AddIterators(const ReadOptions& options, TableCache* cache, std::vector<std::unique_ptr<Iterator>>* out) const;

    // Files of level whose user-key range meets [begin, end] (null: unbounded).
    std::vector<FilePtr> Overlapping(int level, const Slice* begin, const Slice* end) const;
    // Whether any file of level covers user_key.
    bool Covers(int level, const Slice& user_key) const;

    int NumFiles(int level) const { return static_cast<int>(files[level].size()); }
    uint64_t LevelBytes(int level) const;
};

// Iterator over a sorted run of non-overlapping files, opening one table at a time.
Iterator* NewLevelIterator(const ReadOptions& options, TableCache* cache, std::vector<FilePtr> files);

class VersionSet {
public:
    VersionSet(const std::string& dbname, const Options* options, TableCache* cache);
    ~VersionSet();

    // Reads CURRENT and replays its manifest. Nothing is written.
    Status Recover();

    // Makes a new manifest-less state for a brand-new database: writes
    // MANIFEST-000001 and CURRENT.
    static Status CreateNew(const std::string& dbname);

    // Applies edit to the current version and makes it durable: the first call
    // after Recover writes a new manifest (snapshot + edit) and switches CURRENT to
    // it; later calls append the edit and sync. On failure the current version is
    // unchanged. Fills in log number, next file number and last sequence.
    Status LogAndApply(VersionEdit* edit);

    std::shared_ptr<const Version> current() const { return current_; }

    uint64_t NewFileNumber() { return next_file_number_++; }
    void MarkFileNumberUsed(uint64_t number) {
        if (next_file_number_ <= number) next_file_number_ = number + 1;
    }
    uint64_t NextFileNumber() const { return next_file_number_; }
    SequenceNumber LastSequence() const { return last_sequence_; }
    void SetLastSequence(SequenceNumber s) { last_sequence_ = s; }
    uint64_t LogNumber() const { return log_number_; }
    uint64_t PrevLogNumber() const { return prev_log_number_; }
    uint64_t ManifestFileNumber() const { return manifest_file_number_; }

    // Table numbers listed by any version that someone still holds.
    void AddLiveFiles(std::set<uint64_t>* live);

    const InternalKey& CompactPointer(int level) const { return compact_pointer_[level]; }

private:
    Status WriteSnapshot(log::Writer* writer) const;
    Status Apply(const Version& base, const VersionEdit& edit, std::shared_ptr<Version>* out) const;
    void Install(std::shared_ptr<Version> v);

    const std::string dbname_;
    const Options* options_;
    TableCache* cache_;

    uint64_t next_file_number_ = 2;
    uint64_t manifest_file_number_ = 0;
    SequenceNumber last_sequence_ = 0;
    uint64_t log_number_ = 0;
    uint64_t prev_log_number_ = 0;
    InternalKey compact_pointer_[kNumLevels];

    std::unique_ptr<platform::WritableFile> descriptor_file_;
    std::unique_ptr<log::Writer> descriptor_log_;

    std::shared_ptr<const Version> current_;
    std::list<std::weak_ptr<const Version>> versions_;
};

}  // namespace leveldb
