#include "db/db_impl.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "util/coding.h"
#include "db/db_iter.h"
#include "db/filename.h"
#include "leveldb/logger.h"
#include "leveldb/write_batch.h"
#include "db/log_reader.h"
#include "table/merger.h"
#include "table/table_builder.h"
#include "db/table_writer.h"
#include "db/write_batch_internal.h"

namespace leveldb {

namespace {

// 8 MiB (8,388,608 bytes), used when the caller supplies no block cache.
constexpr size_t kDefaultBlockCacheBytes = 8u << 20;

// fcntl locks are per process, so a second open inside this process would not be
// refused by the OS; this registry refuses it (also for read-only opens, which
// may run without an OS lock).
std::mutex g_open_mu;
// Guarded by g_open_mu. DB::Open adds an entry and the destructor of that handle takes it out
// again.
std::set<std::string> g_open_dbs;

// Resolves links and dot segments so that two spellings of one folder give the same registry
// entry. If the path cannot be resolved, the name is used as given.
std::string RegistryName(const std::string& dbname) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::u8path(dbname), ec);
    if (ec) return dbname;
    return p.u8string();
}

const char* const kInUseText = "database is in use by another program (is the game or a server running?)";

}  // namespace

// A snapshot is just a sequence number: reads through it ignore entries with a higher one. The
// objects belong to snapshots_ and are freed by ReleaseSnapshot or, if still held then, by the
// DBImpl destructor.
struct DBImpl::SnapshotImpl : public Snapshot {
    explicit SnapshotImpl(SequenceNumber s) : sequence(s) {}
    ~SnapshotImpl() override = default;
    const SequenceNumber sequence;
};

// Works on its own copy of the options and raises values that are too small. table_cache_ and
// versions_ receive a pointer to that copy, so the limits and the cache pointer are settled before
// the two are built.
DBImpl::DBImpl(const Options& options, const std::string& dbname) : options_(options), dbname_(dbname) {
    if (options_.write_buffer_size < 64 * 1024) options_.write_buffer_size = 64 * 1024;
    if (options_.max_file_size < 64 * 1024) options_.max_file_size = 64 * 1024;
    if (options_.block_size < 1024) options_.block_size = 1024;
    if (options_.block_restart_interval < 1) options_.block_restart_interval = 1;
    // The floor of 64 also keeps the subtraction below positive: 64 gives 54 open tables and 1000
    // gives min(990, 500) = 500. A value under 10 would turn into a huge number in the cast to
    // size_t.
    if (options_.max_open_files < 64) options_.max_open_files = 64;
    // owned_cache_ holds just the cache made here; one passed in by the caller stays the caller's
    // to free.
    if (options_.block_cache == nullptr) {
        owned_cache_.reset(NewLRUCache(kDefaultBlockCacheBytes));
        options_.block_cache = owned_cache_.get();
    }
    // Each open table holds a file descriptor; staying well below the usual limit
    // of 1024 leaves room for the rest of the program even on huge worlds.
    const size_t open_tables = std::min<size_t>(static_cast<size_t>(options_.max_open_files - 10), 500);
    table_cache_ = std::make_unique<TableCache>(dbname_, &options_, open_tables);
    versions_ = std::make_unique<VersionSet>(dbname_, &options_, table_cache_.get());
    mem_ = std::make_shared<MemTable>();
}

// Flushes what is left in the memtable, then releases things in dependency order. A failed flush
// can only be logged here, but the old log is still on disk and the next open replays it.
DBImpl::~DBImpl() {
    {
        std::lock_guard<std::mutex> lock(mu_);
        if (writable_ && bg_error_.ok() && log_) {
            if (!mem_->Empty() && !options_.keep_log_at_close) {
                Status s = FlushMemTable();
                if (!s.ok()) Log(options_.info_log, "flush at close failed: %s", s.ToString().c_str());
            }
            // Needed for the case without a flush, where nothing else would clean up at close.
            DeleteObsoleteFiles();
        }
        for (SnapshotImpl* s : snapshots_) delete s;
        snapshots_.clear();
        // log_ writes through a raw pointer to logfile_, so it has to go first.
        log_.reset();
        if (logfile_) logfile_->close();
        logfile_.reset();
    }
    // versions_ was given a raw pointer to table_cache_ and goes before it. Both are gone before
    // the folder lock is released, and the registry entry is removed last, so a new open in this
    // process is refused until the lock is free.
    versions_.reset();
    table_cache_.reset();
    lock_.reset();
    // Empty when the open failed before registering, for example because another handle has the
    // folder. Erasing by name in that case would remove the entry of that other handle.
    if (!registered_name_.empty()) {
        std::lock_guard<std::mutex> lock(g_open_mu);
        g_open_dbs.erase(registered_name_);
    }
}

Status DB::Open(const Options& options, const std::string& dbname, DB** dbptr) {
    *dbptr = nullptr;
    // Decide before touching the disk: a folder that holds no database must come
    // out of a failed open exactly as it went in.
    const bool has_current = platform::fileExists(CurrentFileName(dbname));
    const bool reading_first = options.read_only || options.deferred_writes;
    if (!has_current && (reading_first || !options.create_if_missing))
        return Status::InvalidArgument(dbname, "does not exist (create_if_missing is false)");
    if (has_current && options.error_if_exists) return Status::InvalidArgument(dbname, "exists (error_if_exists is true)");

    std::unique_ptr<DBImpl> impl(new DBImpl(options, dbname));
    std::string err;
    if (!has_current) {
        // A folder made here must keep its name through a power cut, or the
        // database written into it would be lost with it.
        const bool existed = platform::isDirectory(dbname);
        if (!platform::createDirectory(dbname, &err)) return Status::IOError(dbname, err, platform::lastErrorKind());
        if (!existed && !platform::syncDirectory(platform::parentFolder(dbname), &err))
            return Status::IOError(dbname, err, platform::lastErrorKind());
    }

    const std::string reg = RegistryName(dbname);
    {
        std::lock_guard<std::mutex> lock(g_open_mu);
        if (!g_open_dbs.insert(reg).second) return Status::InUse(dbname, kInUseText);
    }
    impl->registered_name_ = reg;

    // A read-only open must not create LOCK; when the file is there we still lock
    // it so that we never read a world the game is writing, and when it is not
    // there nobody can hold it (the game creates it before writing).
    const std::string lockname = LockFileName(dbname);
    const bool covered = options.read_only && options.lock_covered;
    if (!covered && (!reading_first || platform::fileExists(lockname))) {
        switch (platform::lockFile(lockname, &impl->lock_, &err)) {
            case platform::LockResult::Locked: break;
            case platform::LockResult::InUse: return Status::InUse(dbname, kInUseText);
            case platform::LockResult::Error: return Status::IOError(lockname, err, platform::lastErrorKind());
        }
    }

    if (!platform::fileIdentity(dbname, &impl->identity_, &err)) return Status::IOError(dbname, err, platform::lastErrorKind());

    // Only now, under the lock, is it certain that nobody else is creating it too.
    if (!has_current && !platform::fileExists(CurrentFileName(dbname))) {
        Status s = VersionSet::CreateNew(dbname);
        if (!s.ok()) return s;
    }
    std::lock_guard<std::mutex> lock(impl->mu_);
    Status s = impl->Recover();
    if (!s.ok()) return s;
    *dbptr = impl.release();
    return Status::OK();
}

// Loads the version from the manifest, checks that its tables exist and replays the logs into
// mem_. A read-only handle is then finished, a deferred one remembers the file listing, and a
// normal one goes on to become writable.
Status DBImpl::Recover() {
    Status s = versions_->Recover();
    if (!s.ok()) return s;

    std::vector<std::string> names;
    std::string err;
    if (!platform::listDirectory(dbname_, &names, &err)) return Status::IOError(dbname_, err, platform::lastErrorKind());
    // Begins as the tables named by the current version; those found in the folder are struck off
    // and the rest are missing. With tables 5, 7 and 9 in the version and 5 and 9 on disk, the
    // open fails with "1 missing table files, e.g. #7".
    std::set<uint64_t> expected;
    {
        auto v = versions_->current();
        for (int l = 0; l < kNumLevels; ++l)
            for (const auto& f : v->files[l]) expected.insert(f->number);
    }
    std::vector<uint64_t> logs;
    for (const std::string& name : names) {
        uint64_t number;
        FileType type;
        if (!ParseFileName(name, &number, &type)) continue;
        // Done for files of every type, including leftovers the manifest does not name, so that a
        // new file does not get a number already present on disk.
        versions_->MarkFileNumberUsed(number);
        if (type == FileType::Table) expected.erase(number);
        // Logs below LogNumber are already contained in tables. With LogNumber 12 and
        // PrevLogNumber 0, log 9 is skipped and log 12 is replayed. A previous number of 0 means
        // there is none, hence the test against 0.
        if (type == FileType::Log &&
            (number >= versions_->LogNumber() || (number != 0 && number == versions_->PrevLogNumber())))
            logs.push_back(number);
    }
    if (!expected.empty()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%zu missing table files, e.g. #%" PRIu64, expected.size(), *expected.begin());
        return Status::Corruption(dbname_, buf);
    }
    // Directory order is arbitrary, while log numbers grow as logs are created, so sorting replays
    // the older log first.
    std::sort(logs.begin(), logs.end());

    VersionEdit edit;
    // Writes go to the log without a manifest edit, so the logs may be ahead of the sequence
    // number stored in the manifest. The higher of the two is kept.
    SequenceNumber max_sequence = versions_->LastSequence();
    for (uint64_t number : logs) {
        s = ReplayLog(number, &edit, &max_sequence);
        if (!s.ok()) return s;
    }
    versions_->SetLastSequence(max_sequence);
    // The replayed entries stay in mem_, where Get and NewIterator find them, and nothing on disk
    // has changed.
    if (options_.read_only) return Status::OK();
    // BeginWrites compares this listing with a fresh one before the first change.
    if (options_.deferred_writes) return ListFiles(&opened_files_);
    // An open never compacts: rewriting a world is for the caller to ask for.
    return FinishRecovery();
}

// Drops the current memtable, so call it only after the memtable's entries are in a table and the
// manifest names the new log. log_ is reset before logfile_ because it points into it.
void DBImpl::SwitchLog(uint64_t number, std::unique_ptr<platform::WritableFile> file) {
    log_.reset();
    if (logfile_) logfile_->close();
    logfile_ = std::move(file);
    logfile_number_ = number;
    log_ = std::make_unique<log::Writer>(logfile_.get());
    mem_ = std::make_shared<MemTable>();
}

// Moves the replayed entries into a table and starts a new log, even when the memtable is empty.
// writable_ has to be set before DeleteObsoleteFiles, which otherwise returns at once.
Status DBImpl::FinishRecovery() {
    Status s = CheckFolder();
    if (!s.ok()) return s;
    s = MemTableToNewLog();
    if (!s.ok()) return s;
    writable_ = true;
    DeleteObsoleteFiles();
    return Status::OK();
}

// Compares the folder now found at the path with the one seen at open. Files are created and
// deleted by name, so callers ask this before they touch the disk.
Status DBImpl::CheckFolder() const {
    platform::FileIdentity now;
    std::string err;
    if (!platform::fileIdentity(dbname_, &now, &err)) return Status::IOError(dbname_, err, platform::lastErrorKind());
    if (now != identity_)
        // Someone else moved or replaced it: to the caller, the same as a database
        // another program holds.
        return Status::InUse(dbname_, "the folder is no longer the database that was opened (moved or replaced)");
    return Status::OK();
}

// Builds a listing that can be compared with !=: names are sorted, and sizes are included so that
// an append shows up, such as a log growing from 300 to 340 bytes. LOCK and temporary files are
// left out, so creating LOCK does not count as a change.
Status DBImpl::ListFiles(std::vector<std::pair<std::string, uint64_t>>* files) const {
    files->clear();
    std::vector<std::string> names;
    std::string err;
    if (!platform::listDirectory(dbname_, &names, &err)) return Status::IOError(dbname_, err, platform::lastErrorKind());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        uint64_t number;
        FileType type;
        if (!ParseFileName(name, &number, &type)) continue;
        if (type != FileType::Log && type != FileType::Table && type != FileType::Manifest &&
            type != FileType::Current)
            continue;
        uint64_t size = 0;
        if (!platform::fileSize(dbname_ + "/" + name, &size, &err)) return Status::IOError(dbname_, err, platform::lastErrorKind());
        files->emplace_back(name, size);
    }
    return Status::OK();
}

// Turns a handle that has only read into one that may write: takes the lock if the open did not,
// then makes sure that nothing changed since the files were read. It does not set writable_; the
// caller still has to start a new log.
Status DBImpl::BeginWrites() {
    // Before the lock too: creating LOCK by name is already a write.
    Status s = CheckFolder();
    if (!s.ok()) return s;
    std::string err;
    if (!lock_) {
        // Has to be asked before lockFile, which creates the file when it is absent.
        created_lock_ = !platform::fileExists(LockFileName(dbname_));
        switch (platform::lockFile(LockFileName(dbname_), &lock_, &err)) {
            case platform::LockResult::Locked: break;
            case platform::LockResult::InUse: return Status::InUse(dbname_, kInUseText);
            case platform::LockResult::Error: return Status::IOError(LockFileName(dbname_), err, platform::lastErrorKind());
        }
    }
    // The folder could have been swapped between the first check and the locking by name, so it is
    // checked again now that the lock is held.
    s = CheckFolder();
    if (!s.ok()) return s;
    // What was read must still be what is there: the writes about to happen were
    // decided on it, and the manifest written next describes it.
    std::vector<std::pair<std::string, uint64_t>> now;
    s = ListFiles(&now);
    if (s.ok() && now != opened_files_)
        s = Status::InUse(dbname_, "the database changed while it was being read; nothing was written");
    // Refused before any change: a lock file made for it goes again.
    if (!s.ok()) UndoBeginChange();
    return s;
}

// Entry check for changes that bring their own manifest edit. Unlike EnsureWritable it does not
// run FinishRecovery; it sets *recovering so that the caller puts the replayed memtable and a new
// log into that edit. On the two early errors *recovering is left as it was.
Status DBImpl::BeginChange(bool* recovering) {
    if (options_.read_only) return Status::NotSupported("the database was opened read-only");
    if (!bg_error_.ok()) return bg_error_;
    *recovering = !writable_;
    return *recovering ? BeginWrites() : CheckFolder();
}

// Entry check for ordinary writes. bg_error_ is sticky: once set, later changes through this
// handle get the same error back. The first write on a deferred handle runs the whole recovery
// here.
Status DBImpl::EnsureWritable() {
    if (options_.read_only) return Status::NotSupported("the database was opened read-only");
    if (!bg_error_.ok()) return bg_error_;
    if (writable_) return Status::OK();
    Status s = BeginWrites();
    if (!s.ok()) return s;
    return FinishRecovery();
}

namespace {

// Remembers the first damage reported and ignores later reports; ReplayLog stops reading once
// status is no longer OK.
class LogReporter : public log::Reader::Reporter {
public:
    void Corruption(size_t bytes, const Status& s) override {
        if (status.ok()) status = s;
    }
    Status status;
};

}  // namespace

// Inserts each batch of one log into mem_ and raises *max_sequence to the highest number used. A
// record that is read whole but does not decode fails the replay instead of being skipped.
Status DBImpl::ReplayLog(uint64_t number, VersionEdit* edit, SequenceNumber* max_sequence) {
    const std::string fname = LogFileName(dbname_, number);
    std::string err;
    auto file = platform::openRandomAccess(fname, &err);
    if (!file) return Status::IOError(fname, err, platform::lastErrorKind());
    Log(options_.info_log, "Recovering log #%" PRIu64, number);

    LogReporter reporter;
    log::Reader reader(file.get(), &reporter);
    Slice record;
    std::string scratch;
    WriteBatch batch;
    while (reader.ReadRecord(&record, &scratch) && reporter.status.ok()) {
        Status s = WriteBatchInternal::SetContents(&batch, record);
        if (s.ok()) s = WriteBatchInternal::InsertInto(&batch, mem_.get());
        if (!s.ok()) return Status::Corruption(fname, s.ToString());
        // One past the last number used: a batch of 3 starting at 100 uses 100 to 102, so last is
        // 103 and last - 1 is 102. The count test below keeps an empty batch out, where last - 1
        // would lie before the batch or wrap around at 0.
        const SequenceNumber last = WriteBatchInternal::Sequence(&batch) + WriteBatchInternal::Count(&batch);
        if (WriteBatchInternal::Count(&batch) > 0 && last - 1 > *max_sequence) *max_sequence = last - 1;
        if (writable_ && mem_->ApproximateMemoryUsage() > options_.write_buffer_size) {
            s = WriteLevel0Table(mem_, edit);
            if (!s.ok()) return s;
            mem_ = std::make_shared<MemTable>();
        }
    }
    // A record cut off at the end of the file is a write that never completed and
    // is dropped silently by the reader; anything reported is real damage, and
    // carrying on would lose the records behind it for good once the log is retired.
    if (!reporter.status.ok()) return Status::Corruption(fname, reporter.status.ToString());
    return Status::OK();
}

// Creates the file without making it current. It starts to count when the manifest names its
// number, and until then the caller has to remove it on failure.
Status DBImpl::NewLogFile(uint64_t number, std::unique_ptr<platform::WritableFile>* file) {
    Status s = CheckFolder();
    if (!s.ok()) return s;
    std::string err;
    *file = platform::openWritable(LogFileName(dbname_, number), true, &err);
    if (!*file) return Status::IOError(LogFileName(dbname_, number), err, platform::lastErrorKind());
    return Status::OK();
}

// Writes the memtable as a level-0 table and adds it to the edit; the table becomes part of the
// database when the caller applies that edit. An empty memtable succeeds and adds nothing.
Status DBImpl::WriteLevel0Table(const std::shared_ptr<MemTable>& mem, VersionEdit* edit) {
    if (mem->Empty()) return Status::OK();
    Status s = CheckFolder();
    if (!s.ok()) return s;
    const uint64_t number = versions_->NewFileNumber();
    // Keeps DeleteObsoleteFiles from removing a table that no version names yet. The caller clears
    // the set after its edit succeeds or fails.
    pending_outputs_.insert(number);
    std::unique_ptr<Iterator> iter(NewMemTableIterator(mem));
    TableWriter w;
    // Compress on a second thread while this one keeps building blocks.
    s = w.Open(dbname_, options_, number, 1);
    if (s.ok()) {
        for (iter->SeekToFirst(); iter->Valid(); iter->Next()) w.Add(iter->key(), iter->value());
        s = w.Finish();
    }
    std::shared_ptr<Table> check;
    // Opening the finished file through the cache finds a table that cannot be read back before
    // the manifest depends on it.
    if (s.ok()) s = table_cache_->FindTable(number, w.meta.file_size, &check);
    if (!s.ok()) {
        w.Abandon();
        std::string ignored;
        platform::removeFile(w.fname, &ignored);
        return s;
    }
    Log(options_.info_log, "Level-0 table #%" PRIu64 ": %" PRIu64 " bytes", number, w.meta.file_size);
    edit->AddFile(0, w.meta);
    return Status::OK();
}

// The deletion has to come second: only after the manifest moves to the new log does the old one
// count as obsolete.
Status DBImpl::FlushMemTable() {
    const Status s = MemTableToNewLog();
    if (!s.ok()) return s;
    DeleteObsoleteFiles();
    return Status::OK();
}

// Creates the new log, writes the table, then commits both with one edit. If LogNumber is 7 and
// the new log is 12, the edit adds the table and moves LogNumber to 12 together, so log 7 is
// replayed until its entries are in a committed table.
Status DBImpl::MemTableToNewLog() {
    const uint64_t new_log = versions_->NewFileNumber();
    std::unique_ptr<platform::WritableFile> file;
    Status s = NewLogFile(new_log, &file);
    if (!s.ok()) return s;
    VersionEdit edit;
    s = WriteLevel0Table(mem_, &edit);
    if (s.ok()) {
        edit.SetLogNumber(new_log);
        edit.SetPrevLogNumber(0);
        s = versions_->LogAndApply(&edit);
        // A failed manifest write stops later changes. A failed table write does not, because the
        // old log and memtable are still in use and a later flush can try again.
        if (!s.ok()) bg_error_ = s;
    }
    pending_outputs_.clear();
    if (!s.ok()) {
        file->close();
        std::string ignored;
        platform::removeFile(LogFileName(dbname_, new_log), &ignored);
        return s;
    }
    SwitchLog(new_log, std::move(file));
    return Status::OK();
}

// Removes files that neither the manifest numbers nor a live version need. After an error the
// state on disk is uncertain, so nothing is deleted then.
void DBImpl::DeleteObsoleteFiles() {
    if (!writable_ || !bg_error_.ok()) return;
    // Deleting by name in a folder that is no longer ours would destroy another
    // database's files.
    if (!CheckFolder().ok()) return;
    std::set<uint64_t> live = pending_outputs_;
    versions_->AddLiveFiles(&live);
    std::vector<std::string> names;
    std::string err;
    if (!platform::listDirectory(dbname_, &names, &err)) return;
    for (const std::string& name : names) {
        uint64_t number;
        FileType type;
        if (!ParseFileName(name, &number, &type)) continue;
        bool keep = true;
        switch (type) {
            case FileType::Log:
                // With LogNumber 12 and no previous log, log 9 goes while 12 and anything newer
                // stay.
                keep = number >= versions_->LogNumber() || number == versions_->PrevLogNumber();
                break;
            case FileType::Manifest: keep = number >= versions_->ManifestFileNumber(); break;
            case FileType::Table: keep = live.count(number) > 0; break;
            case FileType::Temp: keep = false; break;
            default: keep = true; break;
        }
        if (keep) continue;
        // The cache may hold the table open, and some platforms refuse to remove an open file.
        if (type == FileType::Table) table_cache_->Evict(number);
        Log(options_.info_log, "Delete %s", name.c_str());
        // A failure is ignored: the file is listed again on the next call and gets another try.
        platform::removeFile(dbname_ + "/" + name, &err);
    }
}

Status DBImpl::WriteAllowed() {
    return EnsureWritable();
}

Status DBImpl::Put(const WriteOptions& options, const Slice& key, const Slice& value) {
    WriteBatch batch;
    batch.Put(key, value);
    return Write(options, &batch);
}

// Writes a deletion entry without looking whether the key exists; the entry hides older values.
Status DBImpl::Delete(const WriteOptions& options, const Slice& key) {
    WriteBatch batch;
    batch.Delete(key);
    return Write(options, &batch);
}

// Order matters: log, then memtable, then LastSequence, which is what reads without a snapshot go
// by. The caller's batch is modified, since its sequence number is set here.
Status DBImpl::Write(const WriteOptions& options, WriteBatch* updates) {
    std::lock_guard<std::mutex> lock(mu_);
    Status s = WriteAllowed();
    if (!s.ok()) return s;
    // Tested after WriteAllowed, so even an empty or null batch makes a deferred handle writable.
    if (updates == nullptr || WriteBatchInternal::Count(updates) == 0) return Status::OK();
    // Each operation gets its own number. With LastSequence at 100, a batch of 3 uses 101 to 103,
    // and 101 + 3 - 1 = 103 becomes the new LastSequence.
    const SequenceNumber first = versions_->LastSequence() + 1;
    const SequenceNumber count = static_cast<SequenceNumber>(WriteBatchInternal::Count(updates));
    if (first + count - 1 > kMaxSequenceNumber) return Status::InvalidArgument("sequence numbers exhausted");
    WriteBatchInternal::SetSequence(updates, first);
    s = log_->AddRecord(WriteBatchInternal::Contents(updates));
    if (s.ok() && options.sync && !logfile_->sync()) s = Status::IOError(LogFileName(dbname_, logfile_number_), "sync failed", platform::lastErrorKind());
    if (!s.ok()) {
        // The log may hold part of this record; nothing may follow it.
        bg_error_ = s;
        return s;
    }
    s = WriteBatchInternal::InsertInto(updates, mem_.get());
    if (!s.ok()) {
        // The log already holds the record while the memtable may have only part of it, so no
        // further writes are taken.
        bg_error_ = s;
        return s;
    }
    versions_->SetLastSequence(first + count - 1);
    // The batch is already in the log and the memtable at this point, so an error from the flush
    // or the compaction does not mean that it was lost.
    if (mem_->ApproximateMemoryUsage() > options_.write_buffer_size) {
        s = FlushMemTable();
        if (s.ok() && options_.compact_on_write) s = MaybeCompact();
    }
    return s;
}

Status DBImpl::AddTables(const std::vector<ChangeSource*>& sources) {
    std::lock_guard<std::mutex> lock(mu_);
    bool recovering = false;
    Status s = BeginChange(&recovering);
    if (!s.ok()) return s;

    // The memtable goes into the same edit, so the new tables are newer than
    // everything else and no reader ever looks at a memtable behind them.
    const bool new_log_needed = recovering || !mem_->Empty();
    VersionEdit edit;
    std::vector<std::string> created;
    std::unique_ptr<platform::WritableFile> file;
    uint64_t new_log = 0;
    auto fail = [&](const Status& why) {
        if (file) file->close();
        std::string ignored;
        if (CheckFolder().ok())
            for (const auto& name : created) platform::removeFile(name, &ignored);
        pending_outputs_.clear();
        // A deferred open that changed nothing leaves no lock file behind either.
        if (recovering) UndoBeginChange();
        return why;
    };
    if (new_log_needed) {
        new_log = versions_->NewFileNumber();
        s = NewLogFile(new_log, &file);
        if (!s.ok()) return fail(s);
        created.push_back(LogFileName(dbname_, new_log));
        s = WriteLevel0Table(mem_, &edit);
        if (!s.ok()) return fail(s);
        for (const auto& f : edit.new_files_) created.push_back(TableFileName(dbname_, f.second.number));
    }

    const SequenceNumber before = versions_->LastSequence();
    SequenceNumber seq = before;
    for (ChangeSource* source : sources) {
        if (seq >= kMaxSequenceNumber) return fail(Status::InvalidArgument("sequence numbers exhausted"));
        ++seq;  // one per source: its keys are distinct, and later sources are newer
        s = WriteSourceTables(source, seq, &edit, &created);
        if (!s.ok()) return fail(s);
    }
    if (edit.new_files_.empty() && !new_log_needed) return fail(Status::OK());

    if (new_log_needed) {
        edit.SetLogNumber(new_log);
        edit.SetPrevLogNumber(0);
    }
    versions_->SetLastSequence(seq);
    s = versions_->LogAndApply(&edit);
    if (!s.ok()) {
        // The manifest may or may not name the new files now: leave them be.
        versions_->SetLastSequence(before);
        bg_error_ = s;
        if (file) file->close();
        pending_outputs_.clear();
        return s;
    }
    pending_outputs_.clear();
    if (new_log_needed) SwitchLog(new_log, std::move(file));
    writable_ = true;
    DeleteObsoleteFiles();
    return Status::OK();
}

Status DBImpl::WriteSourceTables(ChangeSource* source, SequenceNumber seq, VersionEdit* edit,
                                 std::vector<std::string>* created) {
    // A table's filter and index stay in memory until it is finished, so a long
    // source is cut into tables of a bounded number of entries: the memory of
    // adding does not grow with the number of changes. The cut tables hold
    // consecutive key ranges and share the source's sequence number.
    constexpr uint64_t kMaxEntriesPerTable = uint64_t{1} << 20;
    TableWriter w;
    // Compressing the blocks is most of the work of a long source (a restore
    // writes every record anew): it runs on the cores the reading thread
    // leaves free, and the tables come out the same bytes as from one thread.
    const int compressors = int(std::min(3u, std::max(2u, platform::usableCores()) - 1));
    auto startTable = [&] {
        const uint64_t number = versions_->NewFileNumber();
        pending_outputs_.insert(number);
        created->push_back(TableFileName(dbname_, number));
        return w.Open(dbname_, options_, number, compressors);
    };
    auto finishTable = [&] {
        const uint64_t number = w.meta.number;
        Status fs = w.Finish();
        std::shared_ptr<Table> check;
        if (fs.ok()) fs = table_cache_->FindTable(number, w.meta.file_size, &check);
        if (fs.ok()) {
            Log(options_.info_log, "Added level-0 table #%" PRIu64 ": %" PRIu64 " bytes", number, w.meta.file_size);
            edit->AddFile(0, w.meta);
        }
        return fs;
    };
    Status s = startTable();
    if (!s.ok()) return s;
    std::string ikey;
    Slice key, value;
    bool deletion = false;
    while (source->Next(&key, &value, &deletion)) {
        if (w.builder->NumEntries() >= kMaxEntriesPerTable) {
            s = finishTable();
            if (s.ok()) s = startTable();
            if (!s.ok()) {
                w.Abandon();
                return s;
            }
        }
        ikey.assign(key.data(), key.size());
        PutFixed64(&ikey, PackSequenceAndType(seq, deletion ? kTypeDeletion : kTypeValue));
        w.Add(ikey, deletion ? Slice() : value);
    }
    s = source->status();
    if (!s.ok()) {
        w.Abandon();
        return s;
    }
    if (w.builder->NumEntries() == 0) {
        // A source with nothing in it adds no table.
        w.Abandon();
        std::string ignored;
        platform::removeFile(w.fname, &ignored);
        return Status::OK();
    }
    return finishTable();
}

// Returns up to parts - 1 ascending user keys that cut the data into ranges of roughly equal size;
// each key is the last one of its range. The result is empty when parts is below 2 or no level
// under 0 has tables.
std::vector<std::string> DBImpl::SplitKeys(int parts) {
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<std::string> cuts;
    auto v = versions_->current();
    // Level-0 tables usually span the whole key space; the biggest deeper level
    // holds most of the data in order, so its table boundaries cut it evenly.
    int level = -1;
    for (int l = 1; l < kNumLevels; ++l)
        if (!v->files[l].empty() && (level < 0 || v->LevelBytes(l) > v->LevelBytes(level))) level = l;
    if (level < 0 || parts < 2) return cuts;
    const uint64_t total = v->LevelBytes(level);
    uint64_t sum = 0;
    int next = 1;
    const auto& files = v->files[level];
    // Cuts after a file once the running sum reaches next/parts of the total, multiplied out to
    // stay in integers. Eight files of 10 MB and 4 parts give cuts after 20, 40 and 60 MB. The
    // last file is left out because nothing follows it, and a file yields at most one cut, so a
    // few large files give fewer cuts than asked for.
    for (size_t i = 0; i + 1 < files.size() && next < parts; ++i) {
        sum += files[i]->file_size;
        if (sum * static_cast<uint64_t>(parts) >= total * static_cast<uint64_t>(next)) {
            cuts.push_back(files[i]->largest.user_key().ToString());
            ++next;
        }
    }
    return cuts;
}

// Looks in the memtable first, since it holds the newest entries, then in the tables of the
// current version. The lock is held throughout, disk reads included.
Status DBImpl::Get(const ReadOptions& options, const Slice& key, std::string* value) {
    std::lock_guard<std::mutex> lock(mu_);
    const SequenceNumber seq = options.snapshot ? static_cast<const SnapshotImpl*>(options.snapshot)->sequence
                                                : versions_->LastSequence();
    LookupKey lookup(key, seq);
    Status s;
    // Also true when the memtable holds a deletion for the key; s is then NotFound and older
    // tables must not be asked.
    if (mem_->Get(lookup, value, &s)) return s;
    return versions_->current()->Get(options, lookup, value, table_cache_.get());
}

// Merges the memtable with the tables and shows the state as of seq. The lock covers only the
// construction; the version is handed to the iterator so that its tables remain in use while it
// lives. The caller owns the result.
Iterator* DBImpl::NewIterator(const ReadOptions& options) {
    std::lock_guard<std::mutex> lock(mu_);
    const SequenceNumber seq = options.snapshot ? static_cast<const SnapshotImpl*>(options.snapshot)->sequence
                                                : versions_->LastSequence();
    std::vector<std::unique_ptr<Iterator>> children;
    // Later writes are newer than this view, so an empty memtable has nothing to
    // add; leaving it out lets a single-level database skip the merge entirely.
    if (!mem_->Empty()) children.emplace_back(NewMemTableIterator(mem_));
    std::shared_ptr<const Version> v = versions_->current();
    v->AddIterators(options, table_cache_.get(), &children);
    return NewDBIterator(std::unique_ptr<Iterator>(NewMergingIterator(std::move(children))), seq, std::move(v));
}

const Snapshot* DBImpl::GetSnapshot() {
    std::lock_guard<std::mutex> lock(mu_);
    auto* s = new SnapshotImpl(versions_->LastSequence());
    snapshots_.push_back(s);
    return s;
}

// A pointer that is not in the list, null included, is ignored.
void DBImpl::ReleaseSnapshot(const Snapshot* snapshot) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = std::find(snapshots_.begin(), snapshots_.end(), snapshot);
    if (it == snapshots_.end()) return;
    delete *it;
    snapshots_.erase(it);
}

// The lowest sequence number a snapshot still reads at, or LastSequence without snapshots: with
// 200 as the last and snapshots at 150 and 180 it is 150. Does not lock, so mu_ must be held.
SequenceNumber DBImpl::SmallestSnapshot() const {
    SequenceNumber smallest = versions_->LastSequence();
    for (const SnapshotImpl* s : snapshots_) smallest = std::min(smallest, s->sequence);
    return smallest;
}

// Answers names starting with "leveldb." and returns false for unknown ones; value is cleared in
// either case.
bool DBImpl::GetProperty(const Slice& property, std::string* value) {
    std::lock_guard<std::mutex> lock(mu_);
    value->clear();
    const Slice prefix("leveldb.");
    if (!property.starts_with(prefix)) return false;
    Slice in = property;
    in.remove_prefix(prefix.size());
    auto v = versions_->current();
    const Slice files_at("num-files-at-level");
    if (in.starts_with(files_at)) {
        in.remove_prefix(files_at.size());
        // Accepts exactly one digit within the level range: "leveldb.num-files-at-level2" leaves
        // "2", while "12" is refused for its length.
        if (in.size() != 1 || in[0] < '0' || in[0] >= '0' + kNumLevels) return false;
        *value = std::to_string(v->NumFiles(in[0] - '0'));
        return true;
    }
    if (in == Slice("stats")) {
        char buf[128];
        *value = "Level  Files  Size(MB)\n";
        for (int l = 0; l < kNumLevels; ++l) {
            std::snprintf(buf, sizeof buf, "%5d %6d %9.3f\n", l, v->NumFiles(l), v->LevelBytes(l) / 1048576.0);
            *value += buf;
        }
        return true;
    }
    // The block cache counts in full, even if the caller shares it with other databases.
    if (in == Slice("approximate-memory-usage")) {
        *value = std::to_string(mem_->ApproximateMemoryUsage() + options_.block_cache->TotalCharge());
        return true;
    }
    // Three numbers separated by spaces: copied blocks, copied bytes and compacted blocks.
    if (in == Slice("copied-blocks")) {
        *value = std::to_string(copied_blocks_) + " " + std::to_string(copied_bytes_) + " " +
                 std::to_string(compacted_blocks_);
        return true;
    }
    // One header line per level, then a number:size line for each table in it.
    if (in == Slice("sstables")) {
        for (int l = 0; l < kNumLevels; ++l) {
            *value += "--- level " + std::to_string(l) + " ---\n";
            for (const auto& f : v->files[l])
                *value += std::to_string(f->number) + ":" + std::to_string(f->file_size) + "\n";
        }
        return true;
    }
    return false;
}

}  // namespace leveldb
