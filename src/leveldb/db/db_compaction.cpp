// Compaction: merging tables into fewer, non-overlapping ones at a deeper level
// while dropping versions no reader can see any more.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <system_error>
#include <thread>

#include "platform/worker_pool.h"
#include "table/block.h"
#include "util/coding.h"
#include "db/db_impl.h"
#include "leveldb/compressor.h"
#include "db/filename.h"
#include "leveldb/logger.h"
#include "table/merger.h"
#include "table/table_builder.h"
#include "db/table_writer.h"
#include "table/table.h"

namespace leveldb {

namespace {

// Below this much input, splitting the work across threads costs more than it saves.
constexpr uint64_t kMinParallelBytes = 4u << 20;
constexpr int kMaxCompactionThreads = 4;
constexpr int kRangesPerThread = 16;

int CompareUser(const Slice& a, const Slice& b) { return a.compare(b); }

}  // namespace

// One key range of a compaction, (lower, upper] in user keys; empty bounds are open.
struct DBImpl::Range {
    bool has_lower = false, has_upper = false;
    std::string lower, upper;
};

namespace {

// Stored bytes of the inputs that hold user keys up to ukey, from each table's index.
uint64_t BytesBelow(TableCache* cache, const std::vector<std::pair<int, FilePtr>>& inputs, const std::string& ukey) {
    const InternalKey probe(ukey, kMaxSequenceNumber, kValueTypeForSeek);
    uint64_t sum = 0;
    for (const auto& in : inputs) {
        const FileMetaData& f = *in.second;
        if (CompareUser(ukey, f.smallest.user_key()) < 0) continue;
        if (CompareUser(ukey, f.largest.user_key()) > 0) {
            sum += f.file_size;
            continue;
        }
        std::shared_ptr<Table> table;
        if (cache->FindTable(f.number, f.file_size, &table).ok()) sum += table->ApproximateOffsetOf(probe.Encode());
    }
    return sum;
}

// Keys as numbers: the 8 bytes after a shared prefix, big-endian, so that
// bisecting the number bisects the key order.
uint64_t KeyNumber(const std::string& key, size_t prefix) {
    uint64_t n = 0;
    for (size_t i = 0; i < 8; ++i)
        n = (n << 8) | (prefix + i < key.size() ? static_cast<unsigned char>(key[prefix + i]) : 0u);
    return n;
}

std::string NumberKey(const std::string& base, size_t prefix, uint64_t n) {
    std::string key = base.substr(0, prefix);
    for (int i = 7; i >= 0; --i) key.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
    return key;
}

}  // namespace

// Cuts the inputs' key space into ranges holding about the same number of stored
// bytes, one per thread. The cut keys need not exist: they only bound the ranges.
// Table boundaries alone are not enough, since level-0 tables usually span
// nearly the whole key space.
void DBImpl::SplitKeySpace(const Inputs& inputs, uint64_t total, int threads, std::vector<Range>* ranges) {
    std::string lo = inputs[0].second->smallest.user_key().ToString();
    std::string hi = inputs[0].second->largest.user_key().ToString();
    for (const auto& in : inputs) {
        if (CompareUser(in.second->smallest.user_key(), lo) < 0) lo = in.second->smallest.user_key().ToString();
        if (CompareUser(in.second->largest.user_key(), hi) > 0) hi = in.second->largest.user_key().ToString();
    }
    size_t prefix = 0;
    while (prefix < lo.size() && prefix < hi.size() && lo[prefix] == hi[prefix]) ++prefix;
    const uint64_t lo_n = KeyNumber(lo, prefix), hi_n = KeyNumber(hi, prefix);
    if (hi_n <= lo_n + 1) return;

    for (int part = 1; part < threads; ++part) {
        const uint64_t target = total * static_cast<uint64_t>(part) / static_cast<uint64_t>(threads);
        uint64_t a = lo_n, b = hi_n;  // smallest n with BytesBelow(key(n)) >= target lies in (a, b]
        while (b - a > 1) {
            const uint64_t mid = a + (b - a) / 2;
            if (BytesBelow(table_cache_.get(), inputs, NumberKey(lo, prefix, mid)) >= target) b = mid;
            else a = mid;
        }
        std::string cut = NumberKey(lo, prefix, b);
        if (CompareUser(cut, hi) >= 0) break;
        if (ranges->back().has_lower && CompareUser(cut, ranges->back().lower) <= 0) continue;
        ranges->back().has_upper = true;
        ranges->back().upper = cut;
        Range next;
        next.has_lower = true;
        next.lower = cut;
        ranges->push_back(next);
    }
}

Status DBImpl::CompactRange(const Slice* begin, const Slice* end) {
    std::lock_guard<std::mutex> lock(mu_);
    Status s = WriteAllowed();
    if (!s.ok()) return s;
    if (begin == nullptr && end == nullptr) return FullCompaction();
    return RangeCompaction(begin, end);
}

Status DBImpl::FullCompaction() {
    Status s;
    Inputs inputs;
    uint64_t total = 0;
    int out_level = 1;
    AllTables(&inputs, &total, &out_level);
    std::set<int> levels;
    std::set<uint64_t> numbers;
    for (const auto& in : inputs) {
        levels.insert(in.first);
        numbers.insert(in.second->number);
    }
    const bool with_mem = !mem_->Empty();
    if (inputs.empty() && !with_mem) return Status::OK();
    // Exactly what the previous full compaction produced: nothing to drop.
    if (!with_mem && levels.size() == 1 && !levels.count(0) && numbers == full_compaction_files_)
        return Status::OK();

    // The memtable is merged in the same pass rather than flushed first, so
    // nothing is written twice and one manifest edit takes the database from its
    // old tables to the compacted ones; a new log replaces the one it came from.
    VersionEdit edit;
    std::unique_ptr<platform::WritableFile> file;
    uint64_t new_log = 0;
    if (with_mem) {
        s = StartLogForEdit(&edit, &new_log, &file);
        if (!s.ok()) return s;
    }
    std::vector<uint64_t> outputs;
    s = DoCompaction(inputs, out_level, true, &edit, &outputs, with_mem ? mem_ : nullptr);
    if (with_mem) {
        if (!s.ok()) {
            file->close();
            std::string ignored;
            if (bg_error_.ok() && CheckFolder().ok()) platform::removeFile(LogFileName(dbname_, new_log), &ignored);
            return s;
        }
        SwitchLog(new_log, std::move(file));
        DeleteObsoleteFiles();  // the old log
    }
    if (s.ok()) full_compaction_files_ = std::set<uint64_t>(outputs.begin(), outputs.end());
    return s;
}

void DBImpl::AllTables(Inputs* inputs, uint64_t* total, int* out_level) {
    *total = 0;
    {
        // Not held past here: a version kept alive keeps its tables on disk, and a
        // compaction deletes the tables it replaced before it returns.
        auto v = versions_->current();
        for (int l = 0; l < kNumLevels; ++l)
            for (const auto& f : v->files[l]) {
                inputs->emplace_back(l, f);
                *total += f->file_size;
            }
    }
    // The shallowest level whose stock size target holds everything, so a stock
    // engine opening the result sees no level over its target and has no
    // compaction debt to pay back.
    *out_level = 1;
    while (*out_level < kNumLevels - 1 && static_cast<double>(*total) > MaxBytesForLevel(*out_level)) ++*out_level;
}

Status DBImpl::StartLogForEdit(VersionEdit* edit, uint64_t* number, std::unique_ptr<platform::WritableFile>* file) {
    *number = versions_->NewFileNumber();
    Status s = NewLogFile(*number, file);
    if (!s.ok()) return s;
    edit->SetLogNumber(*number);
    edit->SetPrevLogNumber(0);
    return Status::OK();
}

Status DBImpl::CompactWithChanges(ChangeSource* changes, const ProgressCallback& progress, RecordFilter* filter) {
    std::lock_guard<std::mutex> lock(mu_);
    // A snapshot would still see what the filter drops.
    if (filter && !snapshots_.empty()) return Status::InvalidArgument("a filtered compaction with a snapshot open");
    // A deferred open becomes writable here, without first writing the replayed
    // log as a table of its own: the memtable is one more input of the merge.
    bool recovering = false;
    Status s = BeginChange(&recovering);
    if (!s.ok()) return s;

    Inputs inputs;
    uint64_t total = 0;
    int out_level = 1;
    AllTables(&inputs, &total, &out_level);
    const bool with_mem = !mem_->Empty();
    const bool new_log_needed = recovering || with_mem;

    const SequenceNumber before = versions_->LastSequence();
    if (before >= kMaxSequenceNumber) {
        if (recovering) UndoBeginChange();
        return Status::InvalidArgument("sequence numbers exhausted");
    }
    VersionEdit edit;
    std::unique_ptr<platform::WritableFile> file;
    uint64_t new_log = 0;
    if (new_log_needed) {
        s = StartLogForEdit(&edit, &new_log, &file);
        if (!s.ok()) {
            if (recovering) UndoBeginChange();
            return s;
        }
    }
    // The changes are newer than everything stored, and no reader is older than
    // them, so whatever they delete or replace is dropped in the same pass.
    const SequenceNumber seq = before + 1;
    versions_->SetLastSequence(seq);
    std::vector<uint64_t> outputs;
    s = DoCompaction(inputs, out_level, true, &edit, &outputs, with_mem ? mem_ : nullptr, changes, seq, progress,
                     filter);
    if (!s.ok()) {
        if (bg_error_.ok()) versions_->SetLastSequence(before);  // nothing names the changes
        if (file) {
            file->close();
            std::string ignored;
            if (bg_error_.ok() && CheckFolder().ok()) platform::removeFile(LogFileName(dbname_, new_log), &ignored);
        }
        if (recovering) UndoBeginChange();
        return s;
    }
    if (new_log_needed) SwitchLog(new_log, std::move(file));
    writable_ = true;
    DeleteObsoleteFiles();  // the replaced log, and for a deferred open what recovery left
    full_compaction_files_ = std::set<uint64_t>(outputs.begin(), outputs.end());
    return Status::OK();
}

void DBImpl::UndoBeginChange() {
    if (!created_lock_ || !lock_ || !bg_error_.ok() || !CheckFolder().ok()) return;
    // Removed while still held, so no other process can have taken it meanwhile
    // (where the system refuses to remove a held file, it stays: only a stray name).
    std::string ignored;
    platform::removeFile(LockFileName(dbname_), &ignored);
    lock_.reset();
    created_lock_ = false;
}

Status DBImpl::RangeCompaction(const Slice* begin, const Slice* end) {
    Status s;
    if (!mem_->Empty()) {
        s = FlushMemTable();
        if (!s.ok()) return s;
    }
    // Push the range down one level at a time, as far as data exists below it.
    for (int level = 0; level < kNumLevels - 1; ++level) {
        auto v = versions_->current();
        int deepest = 0;
        for (int l = 0; l < kNumLevels; ++l)
            if (!v->files[l].empty()) deepest = l;
        if (level >= deepest && level > 0) break;
        std::vector<FilePtr> upper = v->Overlapping(level, begin, end);
        if (upper.empty()) continue;
        // Level-0 files may overlap each other: moving only some of them down could
        // put newer data below older data.
        if (level == 0) upper = v->files[0];
        std::string lo = upper[0]->smallest.user_key().ToString(), hi = upper[0]->largest.user_key().ToString();
        for (const auto& f : upper) {
            if (CompareUser(f->smallest.user_key(), lo) < 0) lo = f->smallest.user_key().ToString();
            if (CompareUser(f->largest.user_key(), hi) > 0) hi = f->largest.user_key().ToString();
        }
        Slice los(lo), his(hi);
        // Widen to every file of the level that the chosen files' range touches, so
        // no user key ends up split between what moves down and what stays.
        if (level > 0) upper = v->Overlapping(level, &los, &his);
        std::vector<FilePtr> lower = v->Overlapping(level + 1, &los, &his);
        Inputs inputs;
        for (const auto& f : upper) inputs.emplace_back(level, f);
        for (const auto& f : lower) inputs.emplace_back(level + 1, f);
        v.reset();  // so that the replaced tables can go
        VersionEdit edit;
        s = DoCompaction(inputs, level + 1, true, &edit, nullptr);
        if (!s.ok()) return s;
    }
    return Status::OK();
}

Status DBImpl::MaybeCompact(bool level0_only) {
    for (int round = 0; round < 1000; ++round) {
        auto v = versions_->current();
        int best = -1;
        double best_score = 1.0;
        const double l0 = static_cast<double>(v->NumFiles(0)) / kL0CompactionTrigger;
        if (l0 >= best_score) { best = 0; best_score = l0; }
        for (int l = 1; l < kNumLevels - 1 && !level0_only; ++l) {
            const double score = static_cast<double>(v->LevelBytes(l)) / MaxBytesForLevel(l);
            if (score > best_score) { best = l; best_score = score; }
        }
        if (best < 0) return Status::OK();

        std::vector<FilePtr> upper;
        if (best == 0) {
            upper = v->files[0];
        } else {
            // Round-robin through the level, resuming after the last compacted key.
            const InternalKey& ptr = versions_->CompactPointer(best);
            for (const auto& f : v->files[best]) {
                if (ptr.empty() || CompareInternalKey(f->largest.Encode(), ptr.Encode()) > 0) {
                    upper.push_back(f);
                    break;
                }
            }
            if (upper.empty()) upper.push_back(v->files[best][0]);
            // Pull in neighbours that continue the same user key.
            for (bool grew = true; grew;) {
                grew = false;
                for (const auto& f : v->files[best]) {
                    if (std::find(upper.begin(), upper.end(), f) != upper.end()) continue;
                    for (const auto& u : upper) {
                        if (f->smallest.user_key() == u->largest.user_key() || f->largest.user_key() == u->smallest.user_key()) {
                            upper.push_back(f);
                            grew = true;
                            break;
                        }
                    }
                }
            }
        }
        std::string lo = upper[0]->smallest.user_key().ToString(), hi = upper[0]->largest.user_key().ToString();
        InternalKey largest = upper[0]->largest;
        for (const auto& f : upper) {
            if (CompareUser(f->smallest.user_key(), lo) < 0) lo = f->smallest.user_key().ToString();
            if (CompareUser(f->largest.user_key(), hi) > 0) hi = f->largest.user_key().ToString();
            if (CompareInternalKey(f->largest.Encode(), largest.Encode()) > 0) largest = f->largest;
        }
        Slice los(lo), his(hi);
        std::vector<FilePtr> lower = v->Overlapping(best + 1, &los, &his);
        v.reset();  // so that the replaced tables can go

        VersionEdit edit;
        if (best > 0) edit.SetCompactPointer(best, largest);
        Status s;
        if (lower.empty() && (best > 0 || upper.size() == 1)) {
            // Nothing to merge with: move the files down without rewriting them.
            for (const auto& f : upper) {
                edit.RemoveFile(best, f->number);
                edit.AddFile(best + 1, *f);
            }
            s = versions_->LogAndApply(&edit);
            if (!s.ok()) bg_error_ = s;
        } else {
            Inputs inputs;
            for (const auto& f : upper) inputs.emplace_back(best, f);
            for (const auto& f : lower) inputs.emplace_back(best + 1, f);
            s = DoCompaction(inputs, best + 1, true, &edit, nullptr);
        }
        if (!s.ok()) return s;
    }
    return Status::OK();
}

namespace {

// Keys come from files: one too short to hold a tag compares bytewise rather
// than being read outside its buffer (the merge then reports it as damage).
int SafeCompare(const Slice& a, const Slice& b) {
    if (a.size() < 8 || b.size() < 8) return a.compare(b);
    return CompareInternalKey(a, b);
}

SequenceNumber ExtractSequence(const Slice& internal_key) {
    return DecodeFixed64(internal_key.data() + internal_key.size() - 8) >> 8;
}

// The data block an input run is in, as stored, with what deciding on a copy needs.
struct RunBlock {
    std::string stored;  // stored bytes and trailer
    unsigned char id = 0;
    // Every entry a live value with its own user key: passing the block through
    // drops nothing inside it.
    bool plain = false;
    std::string first, last;  // internal keys
    std::string user_keys;
    std::vector<uint32_t> key_lengths;
    std::vector<uint32_t> value_lengths;
};

// One sorted input of a compaction: a level-0 table, the tables of a deeper level
// in key order, or the memtable. It is walked entry by entry, but knows when it
// stands at the first entry of a stored data block, so that a block no other
// input reaches into can be copied whole instead of re-encoded.
class InputRun {
public:
    InputRun(TableCache* cache, std::vector<FilePtr> files, unsigned char copy_id, std::atomic<uint64_t>* read,
             const RecordFilter* filter)
        : cache_(cache), files_(std::move(files)), copy_id_(copy_id), read_(read), filter_(filter) {}
    explicit InputRun(Iterator* mem) : mem_(mem) {}
    // Changes from a source that already stands where this run starts, every one
    // at sequence seq: newer than anything stored.
    InputRun(ChangeSource* changes, SequenceNumber seq) : changes_(changes), seq_(seq) {}

    void Seek(const Slice* target) {
        if (changes_) {
            PullChange();
            return;
        }
        if (mem_) {
            if (target) mem_->Seek(*target);
            else mem_->SeekToFirst();
            return;
        }
        file_ = 0;
        if (target) {
            while (file_ < files_.size() && SafeCompare(files_[file_]->largest.Encode(), *target) < 0) ++file_;
        }
        if (!OpenFile()) return;
        if (target) index_->Seek(*target);
        else index_->SeekToFirst();
        if (!LoadBlock()) return;
        if (target) {
            iter_->Seek(*target);
            at_start_ = false;
        }
        Settle();
    }

    bool IsChanges() const { return changes_ != nullptr; }
    bool Valid() const { return changes_ ? has_change_ : mem_ ? mem_->Valid() : (iter_ && iter_->Valid()); }
    Slice key() const { return changes_ ? Slice(change_key_) : mem_ ? mem_->key() : iter_->key(); }
    Slice value() const { return changes_ ? Slice(change_value_) : mem_ ? mem_->value() : iter_->value(); }
    Status status() const { return changes_ ? changes_->status() : mem_ ? mem_->status() : status_; }

    void Next() {
        if (changes_) {
            PullChange();
            return;
        }
        if (mem_) {
            mem_->Next();
            return;
        }
        iter_->Next();
        at_start_ = false;
        Settle();
    }

    // At the first entry of a stored block that could go to the output unchanged.
    bool AtCopyableBlock() const { return !mem_ && at_start_ && Valid() && block_.plain; }
    const RunBlock& block() const { return block_; }
    void SkipBlock() {
        iter_.reset();
        index_->Next();
        if (LoadBlock()) Settle();
    }

private:
    void PullChange() {
        Slice key, value;
        bool deletion = false;
        has_change_ = changes_->Next(&key, &value, &deletion);
        if (!has_change_) return;
        change_key_.assign(key.data(), key.size());
        PutFixed64(&change_key_, PackSequenceAndType(seq_, deletion ? kTypeDeletion : kTypeValue));
        if (deletion) change_value_.clear();
        else change_value_.assign(value.data(), value.size());
    }

    bool OpenFile() {
        iter_.reset();
        index_.reset();
        table_.reset();
        if (file_ >= files_.size()) return false;
        status_ = cache_->FindTable(files_[file_]->number, files_[file_]->file_size, &table_);
        if (!status_.ok()) return false;
        index_.reset(table_->NewIndexIterator());
        return true;
    }

    // Loads the block the index stands at (or the next file's first one).
    bool LoadBlock() {
        iter_.reset();
        block_.plain = false;
        for (;;) {
            if (!index_) return false;
            if (index_->Valid()) break;
            if (!index_->status().ok()) {
                status_ = index_->status();
                return false;
            }
            ++file_;
            if (!OpenFile()) return false;
            index_->SeekToFirst();
        }
        std::string decoded;
        status_ = table_->ReadStoredBlock(index_->value(), &block_.stored, &block_.id, &decoded);
        if (!status_.ok()) return false;
        if (read_) read_->fetch_add(block_.stored.size(), std::memory_order_relaxed);
        data_.reset(new Block(std::move(decoded)));
        iter_.reset(data_->NewIterator(&SafeCompare));
        at_start_ = true;
        if (block_.id == copy_id_ && copy_id_ != kNoCompression) Inspect();
        iter_->SeekToFirst();
        return true;
    }

    void Inspect() {
        RunBlock& b = block_;
        b.user_keys.clear();
        b.key_lengths.clear();
        b.value_lengths.clear();
        b.plain = true;
        std::string prev;
        bool any = false;
        for (iter_->SeekToFirst(); iter_->Valid(); iter_->Next()) {
            ParsedInternalKey ik;
            if (!ParseInternalKey(iter_->key(), &ik) || ik.type != kTypeValue ||
                (any && ik.user_key.compare(Slice(prev)) <= 0) || (filter_ && filter_->Drops(ik.user_key))) {
                b.plain = false;
                return;
            }
            if (!any) b.first.assign(iter_->key().data(), iter_->key().size());
            b.last.assign(iter_->key().data(), iter_->key().size());
            prev.assign(ik.user_key.data(), ik.user_key.size());
            b.user_keys.append(ik.user_key.data(), ik.user_key.size());
            b.key_lengths.push_back(static_cast<uint32_t>(ik.user_key.size()));
            b.value_lengths.push_back(static_cast<uint32_t>(iter_->value().size()));
            any = true;
        }
        if (!any || !iter_->status().ok()) b.plain = false;
    }

    // Moves past exhausted blocks; stops at a valid entry, the end or an error.
    void Settle() {
        while (iter_ && !iter_->Valid()) {
            if (!iter_->status().ok()) {
                status_ = iter_->status();
                iter_.reset();
                return;
            }
            iter_.reset();
            index_->Next();
            if (!LoadBlock()) return;
        }
    }

    TableCache* cache_ = nullptr;
    std::vector<FilePtr> files_;
    unsigned char copy_id_ = kNoCompression;
    std::atomic<uint64_t>* read_ = nullptr;  // stored bytes of the blocks read, for progress
    const RecordFilter* filter_ = nullptr;    // a block with a record it drops is never copied
    std::unique_ptr<Iterator> mem_;
    ChangeSource* changes_ = nullptr;
    SequenceNumber seq_ = 0;
    bool has_change_ = false;
    std::string change_key_, change_value_;
    size_t file_ = 0;
    std::shared_ptr<Table> table_;
    std::unique_ptr<Iterator> index_;
    std::unique_ptr<Block> data_;
    std::unique_ptr<Iterator> iter_;
    RunBlock block_;
    bool at_start_ = false;
    Status status_;
};

}  // namespace

// What one compaction merges and how its key space is cut, decided before any
// range is merged; the ranges only read it.
struct DBImpl::CompactionPlan {
    const Inputs* inputs = nullptr;
    int out_level = 1;
    // The newest inputs, when given: the memtable, then the changes above it.
    std::shared_ptr<MemTable> mem;
    ChangeSource* changes = nullptr;
    SequenceNumber changes_seq = 0;
    RecordFilter* filter = nullptr;

    SequenceNumber smallest_snapshot = 0;
    // Files below the output level that stay: a deletion must be kept while one of
    // them may still hold an older value of its key.
    Version rest;
    uint64_t total = 0;  // stored bytes of the inputs
    int threads = 1;
    std::vector<Range> ranges;
    // The changes read from each range's start (none for the first, which reads
    // the source itself).
    std::vector<std::unique_ptr<ChangeSource>> change_readers;
    std::vector<FilePtr> by_level[kNumLevels];  // deeper levels in key order
    unsigned char copy_id = kNoCompression;     // the stored blocks that may be copied
    int builder_threads = 1;

    bool IsBaseLevel(const Slice& user_key) const {
        for (int l = out_level + 1; l < kNumLevels; ++l)
            if (rest.Covers(l, user_key)) return false;
        return true;
    }
};

// What the ranges' merges report, from their threads.
struct DBImpl::CompactionOutput {
    explicit CompactionOutput(size_t ranges) : results(ranges) {}

    std::mutex mu;  // guards file numbers and the lists below
    std::vector<FileMetaData> produced;
    std::vector<std::string> created;
    std::vector<Status> results;  // one per range
    std::atomic<uint64_t> bytes_read{0};
    std::atomic<uint64_t> copied_blocks{0}, copied_bytes{0}, written_blocks{0};
};

// The merge of one key range of a compaction into tables of its own: every input
// sought to the range's start, the newest version of each key kept unless no
// reader can see it, whole stored blocks copied where nothing else reaches into
// them.
class DBImpl::RangeMerge {
public:
    RangeMerge(DBImpl* db, const CompactionPlan& plan, CompactionOutput* out, size_t index)
        : db_(db), plan_(plan), out_(out), index_(index), range_(plan.ranges[index]) {}

    void Run() {
        OpenRuns();
        for (;;) {
            InputRun* run = Smallest();
            if (!s_.ok() || run == nullptr) break;
            const Slice key = run->key();
            ParsedInternalKey ik;
            if (!ParseInternalKey(key, &ik)) {
                s_ = Status::Corruption("bad internal key in table during compaction");
                break;
            }
            if (range_.has_lower && CompareUser(ik.user_key, range_.lower) <= 0) {
                run->Next();
                continue;
            }
            if (range_.has_upper && CompareUser(ik.user_key, range_.upper) > 0) break;
            if (run->AtCopyableBlock() && Whole(run, ik)) {
                CopyBlock(run);
                if (stop_) break;
                continue;
            }
            Take(run, key, ik);
            if (stop_) break;
            run->Next();
        }
        Close();
    }

private:
    void OpenRuns() {
        TableCache* cache = db_->table_cache_.get();
        if (plan_.changes)
            runs_.emplace_back(
                new InputRun(index_ == 0 ? plan_.changes : plan_.change_readers[index_].get(), plan_.changes_seq));
        if (plan_.mem) runs_.emplace_back(new InputRun(NewMemTableIterator(plan_.mem)));
        for (const auto& f : plan_.by_level[0])
            runs_.emplace_back(new InputRun(cache, {f}, plan_.copy_id, &out_->bytes_read, plan_.filter));
        for (int l = 1; l < kNumLevels; ++l)
            if (!plan_.by_level[l].empty())
                runs_.emplace_back(
                    new InputRun(cache, plan_.by_level[l], plan_.copy_id, &out_->bytes_read, plan_.filter));
        const InternalKey lower_key(range_.lower, kMaxSequenceNumber, kValueTypeForSeek);
        const Slice lower_slice = lower_key.Encode();
        for (auto& run : runs_) run->Seek(range_.has_lower ? &lower_slice : nullptr);
    }

    // The input at the smallest key; null at the end or after a failed read.
    InputRun* Smallest() {
        InputRun* run = nullptr;
        for (auto& r : runs_) {
            if (!r->status().ok()) {
                s_ = r->status();
                return nullptr;
            }
            if (r->Valid() && (run == nullptr || SafeCompare(r->key(), run->key()) < 0)) run = r.get();
        }
        return run;
    }

    // Whether the block run stands at goes out whole: no other input reaches into
    // its key range, its first key is not a newer version's shadow, and it ends
    // inside this range.
    bool Whole(InputRun* run, const ParsedInternalKey& ik) const {
        const Slice last_user = ExtractUserKey(run->block().last);
        if (has_current_ && ik.user_key == Slice(current_)) return false;
        if (range_.has_upper && CompareUser(last_user, range_.upper) > 0) return false;
        for (auto& r : runs_)
            if (r.get() != run && r->Valid() && CompareUser(ExtractUserKey(r->key()), last_user) <= 0) return false;
        return true;
    }

    void CopyBlock(InputRun* run) {
        const RunBlock& b = run->block();
        const Slice last_user = ExtractUserKey(b.last);
        if (plan_.filter) {
            size_t at = 0;
            for (size_t i = 0; i < b.key_lengths.size(); at += b.key_lengths[i], ++i)
                plan_.filter->Seen(index_, Slice(b.user_keys.data() + at, b.key_lengths[i]), b.value_lengths[i], false);
        }
        // Tables end only between blocks here, as between user keys in Take.
        if (Writable(true)) {
            w_.AddStoredBlock(b.stored, b.first, b.last, b.user_keys, b.key_lengths);
            out_->copied_blocks.fetch_add(1, std::memory_order_relaxed);
            out_->copied_bytes.fetch_add(b.stored.size(), std::memory_order_relaxed);
        }
        if (stop_) return;
        current_.assign(last_user.data(), last_user.size());
        has_current_ = true;
        last_seq_ = ExtractSequence(b.last);
        changed_ = false;
        stored_seen_ = true;
        run->SkipBlock();
    }

    // One entry: written unless a newer version hides it from every reader, a
    // deletion has nothing left below to hide, or the filter drops it.
    void Take(InputRun* run, const Slice& key, const ParsedInternalKey& ik) {
        bool new_key = false;
        if (!has_current_ || ik.user_key != Slice(current_)) {
            new_key = true;  // tables end only between user keys, so a key's versions stay together
            current_.assign(ik.user_key.data(), ik.user_key.size());
            has_current_ = true;
            last_seq_ = kMaxSequenceNumber + 1;
            changed_ = stored_seen_ = false;
        }
        bool drop = false;
        if (last_seq_ <= plan_.smallest_snapshot) {
            drop = true;  // a newer version is visible to every reader
        } else if (ik.type == kTypeDeletion && ik.sequence <= plan_.smallest_snapshot &&
                   plan_.IsBaseLevel(ik.user_key)) {
            drop = true;  // nothing older is left below for it to hide
        }
        if (run->IsChanges()) {
            changed_ = true;
            change_deletes_ = ik.type == kTypeDeletion;
        } else if (plan_.filter && !stored_seen_) {
            stored_seen_ = true;
            if (ik.type == kTypeValue) {
                const bool filtered = !changed_ && plan_.filter->Drops(ik.user_key);
                plan_.filter->Seen(index_, ik.user_key, run->value().size(), changed_ ? change_deletes_ : filtered);
                if (filtered) drop = true;  // and its older versions below, as shadowed
            }
        }
        last_seq_ = ik.sequence;
        if (!drop && Writable(new_key)) w_.Add(key, run->value());
    }

    uint64_t NewNumber() {
        std::lock_guard<std::mutex> lock(out_->mu);
        const uint64_t n = db_->versions_->NewFileNumber();
        db_->pending_outputs_.insert(n);
        out_->created.push_back(TableFileName(db_->dbname_, n));
        return n;
    }

    Status FinishTable() {
        open_ = false;
        Status fs = w_.Finish();
        std::shared_ptr<Table> check;
        if (fs.ok()) fs = db_->table_cache_->FindTable(w_.meta.number, w_.meta.file_size, &check);
        if (fs.ok()) {
            mine_.push_back(w_.meta);
            out_->written_blocks.fetch_add(w_.data_blocks, std::memory_order_relaxed);
        }
        return fs;
    }

    Status EnsureOpen() {
        if (open_) return Status::OK();
        Status os = db_->CheckFolder();
        if (os.ok()) os = w_.Open(db_->dbname_, db_->options_, NewNumber(), plan_.builder_threads);
        if (os.ok()) open_ = true;
        return os;
    }

    // With a filter the merge reads on past a failed write, so that the filter
    // still sees every record; without one there is nothing to read on for.
    void WriteFailed(const Status& ws) {
        if (write_error_.ok()) write_error_ = ws;
        if (open_) w_.Abandon();
        open_ = false;
        stop_ = plan_.filter == nullptr;
    }

    // Ready to take an entry: false when nothing is written any more.
    bool Writable(bool may_roll) {
        if (!write_error_.ok()) return false;
        if (may_roll && open_ && w_.builder->FileSize() >= db_->options_.max_file_size) {
            const Status fs = FinishTable();
            if (!fs.ok()) {
                WriteFailed(fs);
                return false;
            }
        }
        const Status os = EnsureOpen();
        if (!os.ok()) {
            WriteFailed(os);
            return false;
        }
        return true;
    }

    void Close() {
        if (open_) {
            if (s_.ok() && write_error_.ok()) {
                const Status fs = FinishTable();
                if (!fs.ok()) write_error_ = fs;
            } else {
                w_.Abandon();
            }
        }
        if (plan_.filter && s_.ok() && !stop_) plan_.filter->Finished(index_);
        std::lock_guard<std::mutex> lock(out_->mu);
        out_->results[index_] = s_.ok() ? write_error_ : s_;
        out_->produced.insert(out_->produced.end(), mine_.begin(), mine_.end());
    }

    DBImpl* const db_;
    const CompactionPlan& plan_;
    CompactionOutput* const out_;
    const size_t index_;
    const Range& range_;
    std::vector<std::unique_ptr<InputRun>> runs_;
    Status s_;            // a read that failed: the merge stops there
    Status write_error_;  // a write that failed: nothing more is written
    bool stop_ = false;   // the merge stops (a failed write without a filter)
    TableWriter w_;
    bool open_ = false;
    std::string current_;  // the user key last taken
    bool has_current_ = false;
    SequenceNumber last_seq_ = kMaxSequenceNumber + 1;
    // For the filter: whether a change came first for the current key (and
    // deletes it), and whether its newest stored version was met.
    bool changed_ = false, change_deletes_ = false, stored_seen_ = false;
    std::vector<FileMetaData> mine_;
};

Status DBImpl::DoCompaction(const Inputs& inputs, int out_level, bool parallel, VersionEdit* edit,
                            std::vector<uint64_t>* outputs, const std::shared_ptr<MemTable>& mem, ChangeSource* changes,
                            SequenceNumber changes_seq, const ProgressCallback& progress, RecordFilter* filter) {
    Status checked = CheckFolder();
    if (!checked.ok()) return checked;
    CompactionPlan plan;
    plan.mem = mem;
    plan.changes = changes;
    plan.changes_seq = changes_seq;
    plan.filter = filter;
    PlanCompaction(inputs, out_level, parallel, &plan);
    CompactionOutput out(plan.ranges.size());
    MergeRanges(plan, progress, &out);
    return InstallCompaction(plan, edit, &out, outputs);
}

void DBImpl::PlanCompaction(const Inputs& inputs, int out_level, bool parallel, CompactionPlan* plan) {
    plan->inputs = &inputs;
    plan->out_level = out_level;
    plan->smallest_snapshot = SmallestSnapshot();
    std::set<uint64_t> input_numbers;
    for (const auto& in : inputs) {
        input_numbers.insert(in.second->number);
        plan->total += in.second->file_size;
    }
    {
        // Released before the end, where the replaced tables are deleted: a version
        // still held would keep them on disk until the next compaction or the close.
        auto v = versions_->current();
        for (int l = out_level + 1; l < kNumLevels; ++l)
            for (const auto& f : v->files[l])
                if (!input_numbers.count(f->number)) plan->rest.files[l].push_back(f);
    }

    if (parallel && plan->total >= kMinParallelBytes)
        plan->threads = std::max(1, std::min(kMaxCompactionThreads, static_cast<int>(platform::usableCores())));
    // More ranges than threads, taken in turn: what a range costs depends on how
    // much of it is re-encoded rather than copied, which its stored size does
    // not tell, so equal shares of input would leave a thread idle at the end.
    plan->ranges.resize(1);
    if (plan->threads > 1) SplitKeySpace(inputs, plan->total, plan->threads * kRangesPerThread, &plan->ranges);
    // Each range reads the changes from its own start; a source that cannot be
    // read that way is read once, by a single range.
    plan->change_readers.resize(plan->ranges.size());
    for (size_t i = 1; plan->changes && i < plan->ranges.size(); ++i) {
        const Slice after(plan->ranges[i].lower);
        plan->change_readers[i] = plan->changes->ReadFrom(&after);
        if (!plan->change_readers[i]) {
            plan->ranges.resize(1);
            plan->ranges[0] = Range();
            plan->change_readers.resize(1);
            break;
        }
    }
    plan->builder_threads = plan->ranges.size() == 1 ? 1 : 0;
    if (plan->filter) plan->filter->Parts(plan->ranges.size());

    for (const auto& in : inputs) plan->by_level[in.first].push_back(in.second);
    for (int l = 1; l < kNumLevels; ++l)
        std::sort(plan->by_level[l].begin(), plan->by_level[l].end(), [](const FilePtr& a, const FilePtr& b) {
            return CompareInternalKey(a->smallest.Encode(), b->smallest.Encode()) < 0;
        });
    // Blocks stored with the compression this database writes can be copied as
    // they are; any other block is re-encoded, so the output holds only blocks
    // that every reader of this database understands.
    plan->copy_id = options_.compressors[0] && options_.copy_unchanged_blocks
                        ? static_cast<unsigned char>(options_.compressors[0]->uniqueCompressionID)
                        : static_cast<unsigned char>(kNoCompression);
}

void DBImpl::MergeRanges(const CompactionPlan& plan, const ProgressCallback& progress, CompactionOutput* out) {
    // The pool's threads take the ranges in order until none is left. With
    // progress, this thread reports how far they are instead; should no thread
    // start, or without progress, it takes ranges too.
    const size_t wanted = std::min(static_cast<size_t>(plan.threads), plan.ranges.size());
    {
        platform::WorkerPool pool(unsigned(progress ? wanted : wanted - 1), plan.ranges.size());
        for (size_t i = 0; i < plan.ranges.size(); ++i)
            pool.submit([this, &plan, out, i](unsigned) { RangeMerge(this, plan, out, i).Run(); });
        while (progress && pool.busy()) {
            // Blocks at the seams of the ranges are read twice: never past the end.
            progress(std::min(out->bytes_read.load(std::memory_order_relaxed), plan.total), plan.total);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pool.wait(/*help=*/true);
    }
    if (progress) progress(plan.total, plan.total);
}

Status DBImpl::InstallCompaction(const CompactionPlan& plan, VersionEdit* edit, CompactionOutput* out,
                                 std::vector<uint64_t>* outputs) {
    Status s;
    for (const Status& r : out->results)
        if (s.ok() && !r.ok()) s = r;
    // The tables were written by name: make sure they went into this database.
    if (s.ok()) s = CheckFolder();
    if (s.ok()) {
        for (const auto& in : *plan.inputs) edit->RemoveFile(in.first, in.second->number);
        for (const auto& m : out->produced) edit->AddFile(plan.out_level, m);
        s = versions_->LogAndApply(edit);
        if (!s.ok()) bg_error_ = s;
    }
    if (!s.ok()) {
        if (bg_error_.ok() && CheckFolder().ok()) {
            std::string ignored;
            for (const auto& name : out->created) platform::removeFile(name, &ignored);
        }
        pending_outputs_.clear();
        return s;
    }
    copied_blocks_ += out->copied_blocks.load();
    compacted_blocks_ += out->written_blocks.load();
    copied_bytes_ += out->copied_bytes.load();
    uint64_t out_bytes = 0;
    for (const auto& m : out->produced) out_bytes += m.file_size;
    Log(options_.info_log, "Compacted %zu files (%" PRIu64 " bytes) to %zu files (%" PRIu64 " bytes) at level %d",
        plan.inputs->size(), plan.total, out->produced.size(), out_bytes, plan.out_level);
    if (outputs)
        for (const auto& m : out->produced) outputs->push_back(m.number);
    pending_outputs_.clear();
    DeleteObsoleteFiles();
    return Status::OK();
}

}  // namespace leveldb
