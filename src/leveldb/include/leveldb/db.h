#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "leveldb/iterator.h"
#include "leveldb/options.h"
#include "leveldb/slice.h"
#include "leveldb/status.h"

namespace leveldb {

class WriteBatch;

// Changes in ascending user-key order, each key at most once, for AddTables.
class ChangeSource {
public:
    virtual ~ChangeSource() = default;
    // The next change: false when there is none. *value is unused for deletions.
    // The slices stay valid until the next call.
    virtual bool Next(Slice* key, Slice* value, bool* deletion) = 0;
    // An error that ended the source early; AddTables then writes nothing.
    virtual Status status() const { return Status::OK(); }
    // A second, independent reader of the same changes that starts after the user
    // key *after (nullptr: at the first change), so that a compaction can apply
    // them on several key ranges at once. nullptr when the source can only be
    // read once; it is then read once, from the start.
    virtual std::unique_ptr<ChangeSource> ReadFrom(const Slice* after) { return nullptr; }
};

// Leaves live records out of a full compaction by their key alone, and is told
// of every record that was live before it, once, so that a caller can count
// what it keeps and drops without a read pass of its own. A compaction cut into
// key ranges (parts) runs them on threads of their own: each part calls Seen
// and Finished from its thread only, in key order within the part.
class RecordFilter {
public:
    virtual ~RecordFilter() = default;
    // Called once, before anything else, with the number of parts.
    virtual void Parts(size_t parts) {}
    // Whether a live record with this user key is left out. The same key must
    // get the same answer every time, from any thread.
    virtual bool Drops(const Slice& user_key) const = 0;
    // A record that was live before the compaction: the size of its value, and
    // whether the result leaves it out (by Drops or by a change that deletes
    // it; one a change puts is kept).
    virtual void Seen(size_t part, const Slice& user_key, size_t value_size, bool dropped) = 0;
    // The part has passed its last record: every record of its range was seen.
    virtual void Finished(size_t part) {}
};

// How far a long operation has come: bytes of input done out of total. Called
// on the thread that started the operation only.
using ProgressCallback = std::function<void(uint64_t done, uint64_t total)>;

// A consistent read view; obtained from GetSnapshot().
class Snapshot {
protected:
    virtual ~Snapshot() = default;
};

// An open database. Closing is deleting the handle: it flushes the memtable to a
// table and releases the lock. Safe for one thread at a time.
class DB {
public:
    // Opens the database in folder name. Takes an exclusive OS lock on name/LOCK;
    // a database that another process holds gives Status::InUse.
    static Status Open(const Options& options, const std::string& name, DB** dbptr);

    DB() = default;
    DB(const DB&) = delete;
    DB& operator=(const DB&) = delete;
    virtual ~DB() = default;

    virtual Status Put(const WriteOptions& options, const Slice& key, const Slice& value) = 0;
    virtual Status Delete(const WriteOptions& options, const Slice& key) = 0;
    virtual Status Write(const WriteOptions& options, WriteBatch* updates) = 0;
    // NotFound when the key has no live value.
    virtual Status Get(const ReadOptions& options, const Slice& key, std::string* value) = 0;
    virtual Iterator* NewIterator(const ReadOptions& options) = 0;
    virtual const Snapshot* GetSnapshot() = 0;
    virtual void ReleaseSnapshot(const Snapshot* snapshot) = 0;
    // "leveldb.num-files-at-level<N>", "leveldb.stats", "leveldb.approximate-memory-usage",
    // "leveldb.copied-blocks" (data blocks, and their stored bytes, that this
    // handle's compactions copied into new tables as stored, without re-encoding,
    // then every data block they wrote, copied or not).
    virtual bool GetProperty(const Slice& property, std::string* value) = 0;
    // Rewrites the key range [*begin, *end] (nullptr: unbounded) so that deleted and
    // overwritten records no longer take space. Returns when done.
    virtual Status CompactRange(const Slice* begin, const Slice* end) = 0;
    // Up to parts - 1 user keys, ascending, that cut the key space at table
    // boundaries into ranges of about equal stored size, for reading the ranges
    // (k-1, k] on separate threads. Empty when there is nothing to cut.
    virtual std::vector<std::string> SplitKeys(int parts) { return {}; }
    // Writes each source into new level-0 tables (later sources are newer; a
    // long source is cut into tables of consecutive key ranges) and adds them,
    // together with whatever the memtable holds, to the database in one manifest
    // edit: after a crash either all of the changes are there or none. Nothing
    // is compacted. Synced before it returns.
    virtual Status AddTables(const std::vector<ChangeSource*>& sources) {
        return Status::NotSupported("AddTables");
    }
    // A full compaction (as CompactRange(nullptr, nullptr)) that applies changes in
    // the same pass: a key changes deletes is left out of the result with all its
    // versions, a key it puts holds the new value, and blocks no change reaches
    // are copied as stored. The memtable is merged too, and one manifest edit
    // replaces every table with the result: after a crash the database holds
    // either all it held before or the compacted result with every change. When
    // the source fails, nothing changes. With a filter, the records it drops are
    // left out as well (no snapshot may be open then), and a write that fails
    // lets the merge read on to its end, so the filter still sees every record.
    virtual Status CompactWithChanges(ChangeSource* changes, const ProgressCallback& progress = {},
                                      RecordFilter* filter = nullptr) {
        return Status::NotSupported("CompactWithChanges");
    }
};

}  // namespace leveldb
