#include "leveldb/live_copy.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "db/filename.h"
#include "db/log_reader.h"
#include "db/version_edit.h"
#include "platform/platform.h"

namespace leveldb {
namespace {

// CURRENT holds one file name; anything longer is not a database's.
constexpr uint64_t kMaxCurrentBytes = 4096;
// Bytes moved per read when a file is copied.
constexpr size_t kCopyChunk = 1 << 20;

Status ioError(const std::string& what, const std::string& err) {
    return Status::IOError(what, err, platform::lastErrorKind());
}

// The writer removed a file that the set being copied still named.
Status movedOn(const std::string& file) { return Status::NotFound(file, "gone: the database moved on"); }

bool isMovedOn(const Status& s) { return s.IsNotFound(); }

struct ManifestReporter : log::Reader::Reporter {
    Status status;
    void Corruption(size_t, const Status& s) override {
        if (status.ok()) status = s;
    }
};

// What CURRENT and its manifest said at one moment.
struct FileSet {
    std::string current;  // the manifest's name
    std::unique_ptr<platform::RandomAccessFile> manifest;
    uint64_t manifestEnd = 0;  // just past its last whole record
    uint64_t logNumber = 0, prevLogNumber = 0;
    std::map<uint64_t, uint64_t> tables;  // number -> size

    bool sameLogs(const FileSet& o) const {
        return current == o.current && logNumber == o.logNumber && prevLogNumber == o.prevLogNumber;
    }
};

Status readFileSet(const std::string& source, FileSet* set) {
    const std::string currentPath = CurrentFileName(source);
    uint64_t size = 0;
    std::string err, current;
    if (!platform::fileSize(currentPath, &size, &err)) return ioError(currentPath, err);
    if (size > kMaxCurrentBytes) return Status::Corruption(currentPath, "too long to name a manifest");
    if (!platform::readWholeFile(currentPath, &current, &err)) return ioError(currentPath, err);
    if (current.empty() || current.back() != '\n') return Status::Corruption(currentPath, "does not end with a newline");
    current.pop_back();
    uint64_t number = 0;
    FileType type;
    if (!ParseFileName(current, &number, &type) || type != FileType::Manifest)
        return Status::Corruption(currentPath, "does not name a manifest");
    const std::string path = source + "/" + current;
    set->current = current;
    set->manifest = platform::openRandomAccess(path, &err);
    if (!set->manifest) {
        // Replaced by a newer one (and removed) since CURRENT was read.
        if (platform::lastErrorKind() == platform::ErrorKind::NotFound) return movedOn(path);
        return ioError(path, err);
    }
    ManifestReporter reporter;
    log::Reader reader(set->manifest.get(), &reporter);
    Slice record;
    std::string scratch;
    bool haveLog = false;
    while (reader.ReadRecord(&record, &scratch)) {
        VersionEdit edit;
        const Status s = edit.DecodeFrom(record);
        if (!s.ok()) return Status::Corruption(path, s.ToString());
        if (edit.has_log_number_) {
            haveLog = true;
            set->logNumber = edit.log_number_;
        }
        if (edit.has_prev_log_number_) set->prevLogNumber = edit.prev_log_number_;
        // Removals first: a table moved down a level is removed and added in one edit.
        for (const auto& removed : edit.deleted_files_) set->tables.erase(removed.second);
        for (const auto& added : edit.new_files_) set->tables[added.second.number] = added.second.file_size;
    }
    // A record the writer is still appending is a torn tail, which the reader
    // leaves out as recovery would; damage before the end is the world's.
    if (!reporter.status.ok()) return Status::Corruption(path, reporter.status.ToString());
    if (!haveLog) return Status::Corruption(path, "no log-number entry");
    set->manifestEnd = reader.LastRecordEnd();
    return Status::OK();
}

// Copies bytes [0, length) of from into a new file at to, synced.
Status copyPrefix(const platform::RandomAccessFile& from, const std::string& fromName, uint64_t length,
                  const std::string& to, uint64_t* bytes) {
    bool exists = false;
    std::string err;
    std::unique_ptr<platform::WritableFile> out = platform::createNewFile(to, &exists, &err);
    if (!out) return ioError(to, err);
    std::string buffer(size_t(std::min<uint64_t>(length, kCopyChunk)), '\0');
    for (uint64_t at = 0; at < length;) {
        const size_t want = size_t(std::min<uint64_t>(length - at, kCopyChunk));
        const int64_t got = from.read(at, want, &buffer[0]);
        if (got < 0) return Status::IOError(fromName, "cannot read", platform::lastErrorKind());
        if (got == 0) return Status::Corruption(fromName, "shorter than its manifest says");
        if (!out->append(buffer.data(), size_t(got))) return Status::IOError(to, "cannot write", platform::lastErrorKind());
        at += uint64_t(got);
        *bytes += uint64_t(got);
    }
    if (!out->sync() || !out->close()) return Status::IOError(to, "cannot write", platform::lastErrorKind());
    return Status::OK();
}

Status writeSmallFile(const std::string& path, const std::string& contents) {
    bool exists = false;
    std::string err;
    std::unique_ptr<platform::WritableFile> out = platform::createNewFile(path, &exists, &err);
    if (!out) return ioError(path, err);
    if (!out->append(contents.data(), contents.size()) || !out->sync() || !out->close())
        return Status::IOError(path, "cannot write", platform::lastErrorKind());
    return Status::OK();
}

class LiveCopy {
public:
    LiveCopy(const std::string& source, const std::string& target, const LiveCopyOptions& options,
             LiveCopyStats* stats)
        : source_(source), target_(target), options_(options), stats_(stats) {}

    Status run() {
        Status s;
        for (int attempt = 1; attempt <= std::max(1, options_.max_attempts); ++attempt) {
            stats_->attempts = attempt;
            s = attemptCopy(attempt);
            if (s.ok()) return finish();
            removeMade(/*keepTables=*/true);
            if (!isMovedOn(s)) break;
        }
        removeMade(false);
        if (isMovedOn(s))
            return Status::IOError(source_, "its files kept changing under the copy (" +
                                                std::to_string(stats_->attempts) + " tries); last: " + s.ToString());
        return s;
    }

private:
    Status attemptCopy(int attempt) {
        FileSet first;
        Status s = readFileSet(source_, &first);
        if (!s.ok()) return s;

        // The logs still to be replayed are opened before the set is read again:
        // the writer removes one only after a manifest edit that moves the log
        // number past it, so an unchanged number means none went before it was
        // opened, and an open file stays readable after its name goes.
        std::vector<std::string> names;
        std::string err;
        if (!platform::listDirectory(source_, &names, &err)) return ioError(source_, err);
        std::map<uint64_t, std::unique_ptr<platform::RandomAccessFile>> logs;
        for (const std::string& name : names) {
            uint64_t number = 0;
            FileType type;
            if (!ParseFileName(name, &number, &type) || type != FileType::Log) continue;
            if (number < first.logNumber && !(number != 0 && number == first.prevLogNumber)) continue;
            const std::string path = LogFileName(source_, number);
            std::unique_ptr<platform::RandomAccessFile> f = platform::openRandomAccess(path, &err);
            if (!f) {
                if (platform::lastErrorKind() == platform::ErrorKind::NotFound) return movedOn(path);
                return ioError(path, err);
            }
            logs[number] = std::move(f);
        }
        FileSet set;
        s = readFileSet(source_, &set);
        if (!s.ok()) return s;
        if (!set.sameLogs(first)) return movedOn(source_ + "/" + first.current);

        if (options_.before_tables) options_.before_tables(attempt);
        for (const auto& table : set.tables) {
            s = takeTable(table.first, table.second);
            if (!s.ok()) return s;
        }
        for (const auto& log : logs) {
            const std::string from = LogFileName(source_, log.first);
            log::Reader reader(log.second.get(), nullptr);
            Slice record;
            std::string scratch;
            while (reader.ReadRecord(&record, &scratch)) {
            }
            const std::string to = LogFileName(target_, log.first);
            made_.insert(to);
            s = copyPrefix(*log.second, from, reader.LastRecordEnd(), to, &stats_->bytes);
            if (!s.ok()) return s;
        }
        stats_->logs = logs.size();

        const std::string manifest = target_ + "/" + set.current;
        made_.insert(manifest);
        s = copyPrefix(*set.manifest, source_ + "/" + set.current, set.manifestEnd, manifest, &stats_->bytes);
        if (!s.ok()) return s;
        finalTables_.clear();
        for (const auto& table : set.tables) finalTables_.insert(table.first);
        stats_->tables = set.tables.size();
        made_.insert(LockFileName(target_));
        s = writeSmallFile(LockFileName(target_), std::string());
        if (!s.ok()) return s;
        // CURRENT last: until it is there the copy names no file set at all.
        made_.insert(CurrentFileName(target_));
        return writeSmallFile(CurrentFileName(target_), set.current + "\n");
    }

    // A table is never changed once named, so a second name for it is as good as
    // a copy, and survives the writer removing the first.
    Status takeTable(uint64_t number, uint64_t size) {
        if (taken_.count(number)) return Status::OK();
        std::string err;
        std::string from = TableFileName(source_, number);
        std::string to = TableFileName(target_, number);
        if (!platform::fileExists(from) && platform::fileExists(SstTableFileName(source_, number))) {
            from = SstTableFileName(source_, number);
            to = SstTableFileName(target_, number);
        }
        if (!linksFail_) {
            if (platform::linkFile(from, to, &err)) {
                made_.insert(to);
                taken_[number] = to;
                uint64_t linkedSize = 0;
                if (!platform::fileSize(to, &linkedSize, &err)) return ioError(to, err);
                if (linkedSize != size) return Status::Corruption(from, "not the size its manifest says");
                linked_.insert(number);
                return Status::OK();
            }
            if (platform::lastErrorKind() == platform::ErrorKind::NotFound) return movedOn(from);
            // No links on this file system, or the copy is on another volume.
            linksFail_ = true;
        }
        std::unique_ptr<platform::RandomAccessFile> in = platform::openRandomAccess(from, &err);
        if (!in) {
            if (platform::lastErrorKind() == platform::ErrorKind::NotFound) return movedOn(from);
            return ioError(from, err);
        }
        if (in->size() != size) return Status::Corruption(from, "not the size its manifest says");
        made_.insert(to);
        const Status s = copyPrefix(*in, from, size, to, &stats_->bytes);
        if (s.ok()) taken_[number] = to;
        return s;
    }

    Status finish() {
        // Tables an earlier attempt took that this set no longer names.
        for (auto it = taken_.begin(); it != taken_.end();) {
            if (finalTables_.count(it->first)) {
                ++it;
                continue;
            }
            std::string err;
            if (!platform::removeFile(it->second, &err)) return ioError(it->second, err);
            made_.erase(it->second);
            it = taken_.erase(it);
        }
        // A linked table is the writer's file: its bytes were synced by the
        // writer before its manifest named it, but a copy on another writer's
        // terms is synced here too before the folder names it for good.
        for (const auto& table : taken_) {
            std::string err;
            if (!platform::syncFile(table.second, &err)) return ioError(table.second, err);
        }
        stats_->linked = 0;
        for (const auto& table : taken_) stats_->linked += linked_.count(table.first);
        std::string err;
        if (!platform::syncDirectory(target_, &err)) return ioError(target_, err);
        return Status::OK();
    }

    void removeMade(bool keepTables) {
        std::set<std::string> tables;
        for (const auto& t : taken_) tables.insert(t.second);
        for (auto it = made_.begin(); it != made_.end();) {
            if (keepTables && tables.count(*it)) {
                ++it;
                continue;
            }
            platform::removeFile(*it, nullptr);
            it = made_.erase(it);
        }
        if (!keepTables) {
            taken_.clear();
            linked_.clear();
        }
    }

    const std::string source_, target_;
    const LiveCopyOptions& options_;
    LiveCopyStats* stats_;
    std::set<std::string> made_;              // every file this copy created in target
    std::map<uint64_t, std::string> taken_;   // tables in target, by number
    std::set<uint64_t> finalTables_;
    std::set<uint64_t> linked_;
    bool linksFail_ = false;
};

}  // namespace

Status CopyLiveDatabase(const std::string& source, const std::string& target, const LiveCopyOptions& options,
                        LiveCopyStats* stats) {
    LiveCopyStats scratch;
    if (!stats) stats = &scratch;
    *stats = LiveCopyStats();
    return LiveCopy(source, target, options, stats).run();
}

}  // namespace leveldb
