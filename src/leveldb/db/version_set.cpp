/*
 * Rebuilds the set of live tables from the manifest, answers lookups against it, and makes each
 * change to it durable. Recover replays the manifest's edits through a Builder, whose Finish
 * yields a checked Version; LogAndApply does the same for one new edit, but installs the result
 * only once the edit is synced. Level 0 tables may overlap, so lookups try them one by one from
 * the newest, while deeper levels are sorted and disjoint, which the binary searches rely on and
 * Finish enforces. Nothing here takes a lock, so calls that change one VersionSet must not
 * overlap.
 */
#include "db/version_set.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <map>

#include "db/filename.h"
#include "db/log_reader.h"

namespace leveldb {

// The loop multiplies level - 1 times: level 3 gives 10 MiB * 10 * 10 = 1000 MiB. Level 0 does not
// enter it and gets the same 10 MiB as level 1.
double MaxBytesForLevel(int level) {
    double result = 10.0 * 1048576.0;
    for (int l = level; l > 1; --l) result *= 10.0;
    return result;
}

namespace {

int CompareUser(const Slice& a, const Slice& b) { return a.compare(b); }

// Both ends are inclusive and sequence numbers play no part, so true means the key may be in the
// table, not that it is.
bool FileCovers(const FileMetaData& f, const Slice& user_key) {
    return CompareUser(user_key, f.smallest.user_key()) >= 0 && CompareUser(user_key, f.largest.user_key()) <= 0;
}

// Index of the first file whose largest key is >= ikey (files sorted, disjoint).
size_t FindFile(const std::vector<FilePtr>& files, const Slice& ikey) {
    // Files before lo end below ikey, and files from hi on end at or above it. With largest keys
    // c, f, k and a search for g, mid 1 moves lo to 2, mid 2 moves hi to 2, and the result is 2.
    // When every file ends below ikey the result is files.size(), so callers must check it.
    size_t lo = 0, hi = files.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (CompareInternalKey(files[mid]->largest.Encode(), ikey) < 0) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

// Joins the tables of one sorted level into a single run, holding one table iterator at a time. A
// null iter_ means not yet positioned or past the last table. Next, key and value use iter_
// unchecked, so they may only be called while Valid() is true.
class LevelIterator : public Iterator {
public:
    LevelIterator(const ReadOptions& options, TableCache* cache, std::vector<FilePtr> files)
        : options_(options), cache_(cache), files_(std::move(files)) {}

    bool Valid() const override { return iter_ && iter_->Valid(); }
    void SeekToFirst() override {
        Open(0);
        if (iter_) iter_->SeekToFirst();
        SkipEmpty();
    }
    void Seek(const Slice& target) override {
        Open(FindFile(files_, target));
        if (iter_) iter_->Seek(target);
        SkipEmpty();
    }
    void Next() override {
        iter_->Next();
        SkipEmpty();
    }
    Slice key() const override { return iter_->key(); }
    Slice value() const override { return iter_->value(); }
    // A null iter_ can report OK because SkipEmpty does not step over a table whose iterator has
    // failed.
    Status status() const override { return iter_ ? iter_->status() : Status::OK(); }

private:
    void Open(size_t index) {
        // A seek inside the table already open keeps its iterator, and with it
        // the block that iterator has inflated.
        if (iter_ && index == index_ && iter_->status().ok()) return;
        // Also reached when the iterator of this same table holds an error, so a new seek gets a
        // fresh iterator instead of the old failure.
        index_ = index;
        if (index_ >= files_.size()) {
            // Dropping the iterator is what makes Valid() false and ends the loop in SkipEmpty
            // after the last table.
            iter_.reset();
            return;
        }
        const FileMetaData& f = *files_[index_];
        iter_.reset(cache_->NewIterator(options_, f.number, f.file_size));
    }
    // Moves past exhausted tables; stops on an error so it stays visible.
    void SkipEmpty() {
        while (iter_ && !iter_->Valid()) {
            if (!iter_->status().ok()) return;
            Open(index_ + 1);
            if (iter_) iter_->SeekToFirst();
        }
    }

    const ReadOptions options_;
    TableCache* cache_;
    // These pointers keep the metadata alive, not the Version. AddLiveFiles looks only at
    // versions, so whoever iterates must hold the version as well, or the tables no longer count
    // as live.
    const std::vector<FilePtr> files_;
    size_t index_ = 0;
    std::unique_ptr<Iterator> iter_;
};

// Accumulates edits on top of a version without copying it once per edit.
class Builder {
public:
    // Starts from the base's own metadata pointers, so tables that no edit touches are shared
    // between the old and the new version.
    explicit Builder(const Version& base) {
        for (int l = 0; l < kNumLevels; ++l)
            for (const auto& f : base.files[l]) levels_[l][f->number] = f;
    }
    void Apply(const VersionEdit& edit) {
        // Deletions go first, so an edit that removes and adds the same number at one level leaves
        // the table present. Moving table 9 from level 1 to 2 erases it from levels_[1] and enters
        // it in levels_[2]. The level is used as an index unchecked; DecodeFrom rejects levels out
        // of range for edits read from disk.
        for (const auto& d : edit.deleted_files_) levels_[d.first].erase(d.second);
        for (const auto& nf : edit.new_files_) levels_[nf.first][nf.second.number] = std::make_shared<FileMetaData>(nf.second);
    }
    // Sets *out only when every check has passed, so a caller never gets a half-built version.
    Status Finish(std::shared_ptr<Version>* out) const {
        auto v = std::make_shared<Version>();
        // Shared by all levels. Within one level the map already keeps numbers unique, so a repeat
        // can only come from a second level.
        std::set<uint64_t> seen;
        for (int l = 0; l < kNumLevels; ++l) {
            for (const auto& e : levels_[l]) {
                const FileMetaData& f = *e.second;
                if (!seen.insert(f.number).second) return Status::Corruption("manifest lists a table at two levels");
                if (f.smallest.empty() || f.largest.empty() ||
                    CompareInternalKey(f.smallest.Encode(), f.largest.Encode()) > 0)
                    return Status::Corruption("manifest gives a table an inverted key range");
                v->files[l].push_back(e.second);
            }
            if (l > 0) {
                std::sort(v->files[l].begin(), v->files[l].end(), [](const FilePtr& a, const FilePtr& b) {
                    return CompareInternalKey(a->smallest.Encode(), b->smallest.Encode()) < 0;
                });
                for (size_t i = 1; i < v->files[l].size(); ++i) {
                    // Comparing neighbours is enough, since the files are sorted and each has
                    // smallest <= largest. Internal keys are compared, so one user key may span
                    // two tables: an end at k with sequence 9 followed by a start at k with
                    // sequence 5 passes, as higher sequences sort first.
                    if (CompareInternalKey(v->files[l][i - 1]->largest.Encode(), v->files[l][i]->smallest.Encode()) >= 0) {
                        char buf[80];
                        std::snprintf(buf, sizeof buf, "overlapping tables at level %d", l);
                        return Status::Corruption("manifest", buf);
                    }
                }
            }
            // Level 0 stays in file-number order (std::map), oldest first.
        }
        *out = std::move(v);
        return Status::OK();
    }

private:
    std::map<uint64_t, FilePtr> levels_[kNumLevels];
};

class ManifestReporter : public log::Reader::Reporter {
public:
    void Corruption(size_t, const Status& s) override {
        // Keeps the first report, so later damage does not hide where the trouble began.
        if (status.ok()) status = s;
    }
    Status status;
};

// *renamed tells whether CURRENT may already name the new manifest, in which case
// that manifest must not be removed even though the switch reported an error.
Status SetCurrentFile(const std::string& dbname, uint64_t manifest_number, bool* renamed) {
    *renamed = false;
    char buf[64];
    // Number 7 gives "MANIFEST-000007" and a newline. Recover refuses a CURRENT without that
    // newline.
    std::snprintf(buf, sizeof buf, "MANIFEST-%06llu\n", static_cast<unsigned long long>(manifest_number));
    const std::string tmp = TempFileName(dbname, manifest_number);
    std::string err;
    // The name is written, synced and closed under a temporary name before the rename, so CURRENT
    // is not replaced by partly written contents.
    auto file = platform::openWritable(tmp, true, &err);
    bool ok = file != nullptr;
    if (ok) ok = file->append(buf, std::strlen(buf)) && file->sync();
    if (file && !file->close()) ok = false;
    // Set by the rename alone. If the directory sync after it fails, the function returns an error
    // with *renamed still true.
    if (ok) ok = *renamed = platform::renameReplace(tmp, CurrentFileName(dbname), &err);
    if (ok) ok = platform::syncDirectory(dbname, &err);
    if (!ok) {
        std::string ignored;
        platform::removeFile(tmp, &ignored);
        return Status::IOError(CurrentFileName(dbname), err.empty() ? "could not replace" : err, platform::lastErrorKind());
    }
    return Status::OK();
}

}  // namespace

// The first table that holds a value or a deletion for the key decides, which is right only
// because tables are tried from newest data to oldest: level 0 backwards, then each deeper level.
Status Version::Get(const ReadOptions& options, const LookupKey& key, std::string* value, TableCache* cache) const {
    const Slice ikey = key.internal_key();
    const Slice ukey = key.user_key();
    enum { kNotFound, kFound, kDeleted, kCorrupt } state;
    auto search = [&](const FileMetaData& f) -> Status {
        // Reset for each table, because the callback may not run, or may return early on a record
        // of another user key.
        state = kNotFound;
        Status s = cache->Get(options, f.number, f.file_size, ikey, [&](const Slice& k, const Slice& v) {
            ParsedInternalKey parsed;
            if (!ParseInternalKey(k, &parsed)) { state = kCorrupt; return; }
            if (parsed.user_key != ukey) return;
            if (parsed.type == kTypeValue) {
                state = kFound;
                value->assign(v.data(), v.size());
            } else {
                state = kDeleted;
            }
        });
        if (s.ok() && state == kCorrupt) s = Status::Corruption("bad internal key in table");
        return s;
    };
    auto decided = [&](Status* out) {
        if (state == kFound) { *out = Status::OK(); return true; }
        // A deletion ends the search. Going on would bring back an older value from a deeper
        // level.
        if (state == kDeleted) { *out = Status::NotFound(Slice()); return true; }
        return false;
    };

    Status result;
    for (auto it = files[0].rbegin(); it != files[0].rend(); ++it) {
        if (!FileCovers(**it, ukey)) continue;
        Status s = search(**it);
        if (!s.ok()) return s;
        if (decided(&result)) return result;
    }
    for (int l = 1; l < kNumLevels; ++l) {
        const auto& fl = files[l];
        // Searching by internal key picks the right table when a user key spans two. If one ends
        // at k with sequence 9 and the next starts at k with sequence 5, a lookup of k at 7 goes
        // to the second.
        const size_t i = FindFile(fl, ikey);
        // FindFile looks only at the largest keys, so the key may fall in a gap. With tables a..c
        // and m..p, key f gives index 1, but f < m, so the level is skipped.
        if (i >= fl.size() || CompareUser(ukey, fl[i]->smallest.user_key()) < 0) continue;
        Status s = search(*fl[i]);
        if (!s.ok()) return s;
        if (decided(&result)) return result;
    }
    return Status::NotFound(Slice());
}

void Version::AddIterators(const ReadOptions& options, TableCache* cache,
                           std::vector<std::unique_ptr<Iterator>>* out) const {
    for (const auto& f : files[0]) out->emplace_back(cache->NewIterator(options, f->number, f->file_size));
    for (int l = 1; l < kNumLevels; ++l)
        if (!files[l].empty()) out->emplace_back(NewLevelIterator(options, cache, files[l]));
}

// Both bounds are inclusive: a table d..h meets the range h..m. At level 0 the result is not
// widened to tables that overlap the chosen ones, so a caller that needs those must ask again with
// a wider range.
std::vector<FilePtr> Version::Overlapping(int level, const Slice* begin, const Slice* end) const {
    std::vector<FilePtr> result;
    for (const auto& f : files[level]) {
        if (begin && CompareUser(f->largest.user_key(), *begin) < 0) continue;
        if (end && CompareUser(f->smallest.user_key(), *end) > 0) continue;
        result.push_back(f);
    }
    return result;
}

bool Version::Covers(int level, const Slice& user_key) const {
    if (level == 0) {
        for (const auto& f : files[0])
            if (FileCovers(*f, user_key)) return true;
        return false;
    }
    const auto& fl = files[level];
    // Searches by user key alone, unlike FindFile, since there is no sequence number to build an
    // internal key from.
    size_t lo = 0, hi = fl.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (CompareUser(fl[mid]->largest.user_key(), user_key) < 0) lo = mid + 1;
        else hi = mid;
    }
    return lo < fl.size() && CompareUser(fl[lo]->smallest.user_key(), user_key) <= 0;
}

uint64_t Version::LevelBytes(int level) const {
    uint64_t sum = 0;
    for (const auto& f : files[level]) sum += f->file_size;
    return sum;
}

// The caller owns the returned iterator.
Iterator* NewLevelIterator(const ReadOptions& options, TableCache* cache, std::vector<FilePtr> files) {
    return new LevelIterator(options, cache, std::move(files));
}

VersionSet::VersionSet(const std::string& dbname, const Options* options, TableCache* cache)
    : dbname_(dbname), options_(options), cache_(cache) {
    // An empty version keeps current_ from being null and gives Recover a base to build on.
    Install(std::make_shared<Version>());
}

VersionSet::~VersionSet() {
    // The writer holds a plain pointer to the file, so it goes first.
    descriptor_log_.reset();
    if (descriptor_file_) descriptor_file_->close();
}

// current_ holds the version strongly, versions_ only weakly. A replaced version therefore dies
// with its last outside holder.
void VersionSet::Install(std::shared_ptr<Version> v) {
    current_ = std::move(v);
    versions_.push_back(current_);
}

// Adds to *live without clearing it, and drops entries of dead versions on the way. The locked
// pointer keeps each version alive while its files are read.
void VersionSet::AddLiveFiles(std::set<uint64_t>* live) {
    for (auto it = versions_.begin(); it != versions_.end();) {
        std::shared_ptr<const Version> v = it->lock();
        if (!v) {
            it = versions_.erase(it);
            continue;
        }
        for (int l = 0; l < kNumLevels; ++l)
            for (const auto& f : v->files[l]) live->insert(f->number);
        ++it;
    }
}

Status VersionSet::CreateNew(const std::string& dbname) {
    VersionEdit edit;
    edit.SetComparatorName(kBytewiseComparatorName);
    edit.SetLogNumber(0);
    // The manifest itself takes number 1.
    edit.SetNextFile(2);
    edit.SetLastSequence(0);
    std::string record;
    edit.EncodeTo(&record);

    const std::string manifest = DescriptorFileName(dbname, 1);
    std::string err;
    auto file = platform::openWritable(manifest, true, &err);
    if (!file) return Status::IOError(manifest, err, platform::lastErrorKind());
    Status s;
    {
        log::Writer writer(file.get());
        s = writer.AddRecord(record);
    }
    if (s.ok() && !file->sync()) s = Status::IOError(manifest, "sync failed", platform::lastErrorKind());
    if (!file->close() && s.ok()) s = Status::IOError(manifest, "close failed", platform::lastErrorKind());
    // The manifest's name is on the disk before CURRENT can name it.
    if (s.ok() && !platform::syncDirectory(dbname, &err)) s = Status::IOError(dbname, err, platform::lastErrorKind());
    bool renamed = false;
    if (s.ok()) s = SetCurrentFile(dbname, 1, &renamed);
    // Once CURRENT may name this manifest, removing it would leave a database that cannot be
    // opened.
    if (!s.ok() && !renamed) platform::removeFile(manifest, &err);
    return s;
}

Status VersionSet::Recover() {
    std::string current;
    std::string err;
    if (!platform::readWholeFile(CurrentFileName(dbname_), &current, &err))
        return Status::IOError(CurrentFileName(dbname_), err, platform::lastErrorKind());
    if (current.empty() || current.back() != '\n')
        return Status::Corruption(CurrentFileName(dbname_), "does not end with a newline");
    current.pop_back();
    uint64_t manifest_number;
    FileType type;
    if (!ParseFileName(current, &manifest_number, &type) || type != FileType::Manifest)
        return Status::Corruption(CurrentFileName(dbname_), "does not name a manifest");
    const std::string manifest = dbname_ + "/" + current;
    auto file = platform::openRandomAccess(manifest, &err);
    if (!file) return Status::Corruption(manifest, "CURRENT names a manifest that cannot be opened: " + err);

    // Replay builds on current_, so this expects a freshly constructed set; a second call would
    // apply the manifest on top of the tables already recovered.
    Builder builder(*current_);
    bool have_log = false, have_prev = false, have_next = false, have_last = false;
    uint64_t log_number = 0, prev_log = 0, next_file = 0;
    SequenceNumber last_seq = 0;
    InternalKey pointers[kNumLevels];
    ManifestReporter reporter;
    {
        log::Reader reader(file.get(), &reporter);
        Slice record;
        std::string scratch;
        while (reader.ReadRecord(&record, &scratch)) {
            VersionEdit edit;
            Status s = edit.DecodeFrom(record);
            if (!s.ok()) return Status::Corruption(manifest, s.ToString());
            if (edit.has_comparator_ && edit.comparator_ != kBytewiseComparatorName)
                return Status::InvalidArgument(manifest, "uses comparator " + edit.comparator_ +
                                                             ", this engine only knows " + kBytewiseComparatorName);
            builder.Apply(edit);
            // The last record that carries a field wins. The flags are needed because not every
            // record has every field: the one WriteSnapshot writes has none of these four.
            if (edit.has_log_number_) { have_log = true; log_number = edit.log_number_; }
            if (edit.has_prev_log_number_) { have_prev = true; prev_log = edit.prev_log_number_; }
            if (edit.has_next_file_number_) { have_next = true; next_file = edit.next_file_number_; }
            if (edit.has_last_sequence_) { have_last = true; last_seq = edit.last_sequence_; }
            for (const auto& cp : edit.compact_pointers_) pointers[cp.first] = cp.second;
        }
    }
    // The read loop can end normally although damage was reported. Going on could mean working
    // from a table list with an edit missing.
    if (!reporter.status.ok()) return Status::Corruption(manifest, reporter.status.ToString());
    if (!have_next) return Status::Corruption(manifest, "no next-file-number entry");
    if (!have_log) return Status::Corruption(manifest, "no log-number entry");
    if (!have_last) return Status::Corruption(manifest, "no last-sequence entry");
    if (!have_prev) prev_log = 0;
    if (last_seq > kMaxSequenceNumber) return Status::Corruption(manifest, "last sequence out of range");

    std::shared_ptr<Version> v;
    Status s = builder.Finish(&v);
    if (!s.ok()) return s;

    // Members change only from here on, after the last check, so a failed recovery leaves the set
    // as it was.
    manifest_file_number_ = manifest_number;
    next_file_number_ = next_file;
    // Guards against a recorded next number that is too low. If it says 5 but a table 9 is listed,
    // the next number becomes 10, so a new file cannot take the name of a live one.
    MarkFileNumberUsed(manifest_number);
    MarkFileNumberUsed(log_number);
    MarkFileNumberUsed(prev_log);
    for (int l = 0; l < kNumLevels; ++l)
        for (const auto& f : v->files[l]) MarkFileNumberUsed(f->number);
    log_number_ = log_number;
    prev_log_number_ = prev_log;
    last_sequence_ = last_seq;
    for (int l = 0; l < kNumLevels; ++l) compact_pointer_[l] = pointers[l];
    Install(std::move(v));
    return Status::OK();
}

// Describes current_ as it is before the pending edit, and leaves out the log number, next file
// number and last sequence. Recover insists on those, so the edit's own record must follow.
Status VersionSet::WriteSnapshot(log::Writer* writer) const {
    VersionEdit edit;
    edit.SetComparatorName(kBytewiseComparatorName);
    for (int l = 0; l < kNumLevels; ++l)
        if (!compact_pointer_[l].empty()) edit.SetCompactPointer(l, compact_pointer_[l]);
    for (int l = 0; l < kNumLevels; ++l)
        for (const auto& f : current_->files[l]) edit.AddFile(l, *f);
    std::string record;
    edit.EncodeTo(&record);
    return writer->AddRecord(record);
}

Status VersionSet::LogAndApply(VersionEdit* edit) {
    if (!edit->has_log_number_) edit->SetLogNumber(log_number_);
    if (!edit->has_prev_log_number_) edit->SetPrevLogNumber(prev_log_number_);

    uint64_t new_manifest = 0;
    // The number is taken before SetNextFile so that the edit records a value above it: with 12
    // next, the manifest becomes 12 and the edit stores 13. A failure later on does not give the
    // number back.
    if (!descriptor_log_) new_manifest = NewFileNumber();
    edit->SetNextFile(next_file_number_);
    edit->SetLastSequence(last_sequence_);

    // The new version is built and checked before anything is written, so an edit that Finish
    // rejects never reaches the manifest.
    Builder builder(*current_);
    builder.Apply(*edit);
    std::shared_ptr<Version> v;
    Status s = builder.Finish(&v);
    if (!s.ok()) return s;

    std::string record;
    edit->EncodeTo(&record);
    std::string manifest_name;
    if (new_manifest != 0) {
        manifest_name = DescriptorFileName(dbname_, new_manifest);
        std::string err;
        descriptor_file_ = platform::openWritable(manifest_name, true, &err);
        if (!descriptor_file_) return Status::IOError(manifest_name, err, platform::lastErrorKind());
        descriptor_log_ = std::make_unique<log::Writer>(descriptor_file_.get());
    }
    // The edit names tables and a log made since the folder was last synced, and
    // a new manifest is itself such a file. Their names go to the disk before any
    // byte of the edit can: a manifest synced ahead of them would, after a power
    // cut, name files the folder never kept, and the database would not open. A
    // file's own sync (done when each was finished) makes its data durable, never
    // its name. Through a link, the folder synced is the one it leads to.
    std::string dir_err;
    if (s.ok() && !platform::syncDirectory(dbname_, &dir_err))
        s = Status::IOError(dbname_, dir_err, platform::lastErrorKind());
    // Replay applies records in order, so the snapshot must come before the edit that changes it.
    if (s.ok() && new_manifest != 0) s = WriteSnapshot(descriptor_log_.get());
    if (s.ok()) s = descriptor_log_->AddRecord(record);
    if (s.ok() && !descriptor_file_->sync()) s = Status::IOError("manifest", "sync failed", platform::lastErrorKind());
    bool renamed = false;
    // Runs only after the new manifest is synced, so CURRENT does not switch to one whose records
    // might still be lost.
    if (s.ok() && new_manifest != 0) s = SetCurrentFile(dbname_, new_manifest, &renamed);

    if (!s.ok()) {
        // Keep the previous state; the next edit starts a fresh manifest.
        descriptor_log_.reset();
        // With the writer gone, the next call takes a new number and writes a full snapshot,
        // rather than appending after a record that may be incomplete.
        if (descriptor_file_) descriptor_file_->close();
        descriptor_file_.reset();
        if (new_manifest != 0 && !renamed) {
            std::string ignored;
            platform::removeFile(manifest_name, &ignored);
        }
        return s;
    }
    // The edit is durable at this point, so the members may follow it.
    if (new_manifest != 0) manifest_file_number_ = new_manifest;
    log_number_ = edit->log_number_;
    prev_log_number_ = edit->prev_log_number_;
    // Compact pointers are not part of a Version, so they are carried over here; levels the edit
    // does not mention keep theirs.
    for (const auto& cp : edit->compact_pointers_) compact_pointer_[cp.first] = cp.second;
    Install(std::move(v));
    return Status::OK();
}

}  // namespace leveldb
