#pragma once
// The database: a write-ahead log and memtable in front of levels of tables
// described by the manifest. All public calls take one mutex; compaction may use
// helper threads while the caller waits inside CompactRange.
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "db/dbformat.h"
#include "leveldb/cache.h"
#include "leveldb/db.h"
#include "db/log_writer.h"
#include "db/memtable.h"
#include "platform/platform.h"
#include "db/table_cache.h"
#include "db/version_set.h"

namespace leveldb {

// Level 0 is compacted once it holds this many tables, as stock engines do (only
// for writers that ask for compaction on write).
constexpr int kL0CompactionTrigger = 4;

class DBImpl : public DB {
public:
    DBImpl(const Options& options, const std::string& dbname);
    ~DBImpl() override;

    Status Put(const WriteOptions& options, const Slice& key, const Slice& value) override;
    Status Delete(const WriteOptions& options, const Slice& key) override;
    Status Write(const WriteOptions& options, WriteBatch* updates) override;
    Status Get(const ReadOptions& options, const Slice& key, std::string* value) override;
    Iterator* NewIterator(const ReadOptions& options) override;
    const Snapshot* GetSnapshot() override;
    void ReleaseSnapshot(const Snapshot* snapshot) override;
    bool GetProperty(const Slice& property, std::string* value) override;
    Status CompactRange(const Slice* begin, const Slice* end) override;
    Status AddTables(const std::vector<ChangeSource*>& sources) override;
    Status CompactWithChanges(ChangeSource* changes, const ProgressCallback& progress,
                              RecordFilter* filter) override;
    std::vector<std::string> SplitKeys(int parts) override;

private:
    friend class DB;
    using Inputs = std::vector<std::pair<int, FilePtr>>;

    Status Recover();
    // A deferred open turning writable: takes the lock, then checks that the
    // folder is the one opened and holds the files it held then. Writes nothing.
    Status BeginWrites();
    // The writable tail of a recovery: the replayed log as a level-0 table and a
    // fresh log, recorded in a new manifest; the old log goes.
    Status FinishRecovery();
    // Refuses writes on read-only handles, and makes a deferred one writable.
    Status EnsureWritable();
    // The start of a change that writes whole tables (added, or a compaction's):
    // refuses read-only and failed handles, and takes a deferred open's lock
    // without its recovery writes (*recovering then says so).
    Status BeginChange(bool* recovering);
    // After a deferred open's first change failed with nothing written: the lock
    // file that change created goes again, so the folder is as it was found.
    void UndoBeginChange();
    // Whether dbname_ still leads to the folder that was opened; checked before
    // any file is created or deleted by name.
    Status CheckFolder() const;
    // The database files (tables, logs, manifests, CURRENT) with their sizes.
    Status ListFiles(std::vector<std::pair<std::string, uint64_t>>* files) const;
    Status ReplayLog(uint64_t number, VersionEdit* edit, SequenceNumber* max_sequence);
    Status NewLogFile(uint64_t number, std::unique_ptr<platform::WritableFile>* file);
    // A new log file for a compaction that empties the memtable, named in edit as
    // the log from which on writes are replayed.
    Status StartLogForEdit(VersionEdit* edit, uint64_t* number, std::unique_ptr<platform::WritableFile>* file);
    // Once the manifest names it: writes go to the new log file, over an empty
    // memtable (what the old one held is in the tables now).
    void SwitchLog(uint64_t number, std::unique_ptr<platform::WritableFile> file);
    // Writes mem as a level-0 table and records it in edit (nothing for an empty memtable).
    Status WriteLevel0Table(const std::shared_ptr<MemTable>& mem, VersionEdit* edit);
    // Flushes the memtable and starts a new log; the old log goes once the manifest says so.
    Status FlushMemTable();
    // FlushMemTable without the clean-up: the memtable as a level-0 table and a
    // new log, both named in one manifest edit; on failure the new log is removed.
    Status MemTableToNewLog();
    // Leveled compaction as stock LevelDB would schedule it, run in the caller's
    // thread, so level 0 stays small and level sizes stay near their targets.
    // level0_only limits it to emptying a crowded level 0.
    Status MaybeCompact(bool level0_only = false);
    Status FullCompaction();
    // Every table of the current version, with the total of their sizes, and the
    // shallowest level whose stock size target holds that total.
    void AllTables(Inputs* inputs, uint64_t* total, int* out_level);
    Status RangeCompaction(const Slice* begin, const Slice* end);
    // AddTables' writing of one source: its entries at sequence seq into level-0
    // tables named in edit, each file's name noted in created as it is made.
    Status WriteSourceTables(ChangeSource* source, SequenceNumber seq, VersionEdit* edit,
                             std::vector<std::string>* created);
    // Merges inputs into non-overlapping tables at out_level, dropping what no
    // snapshot can see, and commits the result with edit.
    // mem, when given, is merged in as the newest input.
    // changes, when given, are the newest input of all, at sequence changes_seq.
    // filter, when given, drops live records by key (a full compaction only).
    Status DoCompaction(const Inputs& inputs, int out_level, bool parallel, VersionEdit* edit,
                        std::vector<uint64_t>* outputs, const std::shared_ptr<MemTable>& mem = nullptr,
                        ChangeSource* changes = nullptr, SequenceNumber changes_seq = 0,
                        const ProgressCallback& progress = {}, RecordFilter* filter = nullptr);
    struct Range;
    struct CompactionPlan;
    struct CompactionOutput;
    class RangeMerge;
    void SplitKeySpace(const Inputs& inputs, uint64_t total, int threads, std::vector<Range>* ranges);
    // DoCompaction's steps: what is merged and how its key space is cut into
    // ranges; the ranges merged on the worker pool, each into tables of its own;
    // their tables committed with edit, or removed when any range failed.
    void PlanCompaction(const Inputs& inputs, int out_level, bool parallel, CompactionPlan* plan);
    void MergeRanges(const CompactionPlan& plan, const ProgressCallback& progress, CompactionOutput* out);
    Status InstallCompaction(const CompactionPlan& plan, VersionEdit* edit, CompactionOutput* out,
                             std::vector<uint64_t>* outputs);
    void DeleteObsoleteFiles();
    SequenceNumber SmallestSnapshot() const;
    Status WriteAllowed();

    Options options_;
    const std::string dbname_;
    std::unique_ptr<Cache> owned_cache_;
    std::unique_ptr<platform::FileLock> lock_;
    bool created_lock_ = false;  // by the first change of a deferred open, which may still fail
    platform::FileIdentity identity_;
    // False until recovery has written its tables and log (never for read_only,
    // only at the first write for deferred_writes).
    bool writable_ = false;
    std::vector<std::pair<std::string, uint64_t>> opened_files_;  // deferred opens only
    std::string registered_name_;
    std::unique_ptr<TableCache> table_cache_;
    std::unique_ptr<VersionSet> versions_;

    std::mutex mu_;
    std::shared_ptr<MemTable> mem_;
    std::unique_ptr<platform::WritableFile> logfile_;
    std::unique_ptr<log::Writer> log_;
    uint64_t logfile_number_ = 0;

    struct SnapshotImpl;
    std::list<SnapshotImpl*> snapshots_;
    std::set<uint64_t> pending_outputs_;
    // A failed log or manifest write leaves the on-disk state uncertain: from then
    // on we refuse writes and delete nothing, so the files stay as they are.
    Status bg_error_;
    // Output of the last full compaction; when the database still consists of
    // exactly these tables, another full compaction has nothing to do.
    std::set<uint64_t> full_compaction_files_;
    // Data blocks that compactions passed through as stored, and their bytes.
    uint64_t copied_blocks_ = 0, copied_bytes_ = 0;
    // Data blocks that compactions wrote, copied or re-encoded.
    uint64_t compacted_blocks_ = 0;
};

}  // namespace leveldb
