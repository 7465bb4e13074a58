#include "engine/backup.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/progress.h"
#include "engine/world_options.h"
#include "leveldb/live_copy.h"
#include "leveldb/stored_sizes.h"
#include "platform/console.h"
#include "engine/run_messages.h"
#include "engine/scratch_files.h"
#include "nbt/leveldat.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

fs::path u8path(const std::string& s) { return fs::u8path(s); }

std::string describe(const std::error_code& ec, const fs::path& p) {
    return ec.message() + ": " + p.u8string();
}

bool fullDisk(const std::error_code& ec) {
    return ec == std::errc::no_space_on_device || ec == std::errc::file_too_large;
}

// A copy error names the side that failed: a full or read-only destination is
// about where the backup goes, not the world's file that was being read.
std::string copyError(const std::error_code& ec, const fs::path& from, const fs::path& to) {
    if (fullDisk(ec)) return "the disk is full: cannot write " + to.u8string();
    if (ec == std::errc::read_only_file_system) return "the backup's disk is read-only: cannot write " + to.u8string();
    return ec.message() + ": copying " + from.u8string() + " to " + to.u8string();
}

// True when inner is outer or lies inside it; both resolved, absolute paths.
bool pathWithin(const fs::path& inner, const fs::path& outer) {
    auto ii = inner.begin();
    for (auto oi = outer.begin(); oi != outer.end(); ++oi, ++ii) {
        if (oi->empty()) continue;  // a trailing separator
        if (ii == inner.end() || *ii != *oi) return false;
    }
    return true;
}

// A world's folder walked as its copy must hold it. A link is followed when
// what it leads to is the world's own: the "db" folder wherever it lives (moved
// to another disk to make room, it is still the world's database), or a file or
// folder inside the world or that database. Any other link (out of the world,
// leading nowhere, or to a folder that holds the link itself) is handed over as
// a link, never followed: it could drag files from elsewhere in, or never end.
class WorldWalk {
public:
    enum class Kind { Folder, File, Link, Other };
    // rel is the entry's path inside the copy; from is where its bytes are read.
    using Visit = std::function<bool(Kind kind, const fs::path& from, const fs::path& rel, std::string* error)>;

    // Entries whose path inside the copy skip() accepts are left out, with all they hold.
    bool run(const fs::path& root, const Visit& visit, std::string* error,
             const std::function<bool(const fs::path& rel)>& skip = {}) {
        skip_ = skip;
        std::error_code ec;
        const fs::path world = fs::canonical(root, ec);
        if (ec) {
            *error = describe(ec, root);
            return false;
        }
        worldFolders_ = {world};
        if (fs::symlink_status(root / "db", ec).type() == fs::file_type::symlink) {
            std::error_code dbEc;
            const fs::path db = fs::canonical(root / "db", dbEc);
            if (!dbEc) worldFolders_.push_back(db);
        }
        visit_ = &visit;
        return walk(root, world, fs::path(), error);
    }

private:
    // At most this many links are followed in one walk: links to folders that
    // hold links to the same folders would otherwise multiply without end.
    static constexpr size_t kMaxFollowed = 10000;

    bool walk(const fs::path& dir, const fs::path& real, const fs::path& rel, std::string* error) {
        stack_.push_back(real);
        std::error_code ec;
        fs::directory_iterator it(dir, ec);
        if (ec) {
            *error = describe(ec, dir);
            return false;
        }
        for (fs::directory_iterator end; it != end; it.increment(ec)) {
            if (ec) break;
            const fs::path entryRel = rel / it->path().filename();
            if (skip_ && skip_(entryRel)) continue;
            if (!entry(it->path(), entryRel, error)) return false;
        }
        if (ec) {
            *error = describe(ec, dir);
            return false;
        }
        stack_.pop_back();
        return true;
    }

    bool entry(const fs::path& from, const fs::path& rel, std::string* error) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(from, ec);
        if (ec) {
            *error = describe(ec, from);
            return false;
        }
        switch (st.type()) {
            case fs::file_type::directory: {
                const fs::path real = stack_.back() / from.filename();
                return (*visit_)(Kind::Folder, from, rel, error) && walk(from, real, rel, error);
            }
            case fs::file_type::regular: return (*visit_)(Kind::File, from, rel, error);
            case fs::file_type::symlink: return link(from, rel, error);
            default: return (*visit_)(Kind::Other, from, rel, error);
        }
    }

    bool link(const fs::path& from, const fs::path& rel, std::string* error) {
        std::error_code ec;
        const fs::path target = fs::canonical(from, ec);  // fails for a link that leads nowhere or loops
        bool ours = !ec && rel == fs::path("db");
        for (size_t i = 0; !ec && !ours && i < worldFolders_.size(); ++i) ours = pathWithin(target, worldFolders_[i]);
        // A file of the database that is a link (a table moved to another disk)
        // is read through it by the engine: it is the database's file wherever
        // it lives, as the db folder is.
        if (!ec && !ours && rel.parent_path() == fs::path("db")) {
            std::error_code fileEc;
            ours = fs::status(target, fileEc).type() == fs::file_type::regular && !fileEc;
        }
        if (!ours) return (*visit_)(Kind::Link, from, rel, error);
        const fs::file_status st = fs::status(target, ec);
        if (ec) return (*visit_)(Kind::Link, from, rel, error);
        if (st.type() == fs::file_type::regular) return (*visit_)(Kind::File, from, rel, error);
        if (st.type() != fs::file_type::directory) return (*visit_)(Kind::Other, from, rel, error);
        // A folder that holds this link (or is being walked) would be copied into itself.
        for (const fs::path& walking : stack_)
            if (pathWithin(walking, target)) return (*visit_)(Kind::Link, from, rel, error);
        if (++followed_ > kMaxFollowed) {
            *error = "more than " + std::to_string(kMaxFollowed) + " links to follow in " + stack_.front().u8string();
            return false;
        }
        return (*visit_)(Kind::Folder, from, rel, error) && walk(from, target, rel, error);
    }

    std::vector<fs::path> worldFolders_;  // resolved: the world's folder, and its database's when a link
    std::vector<fs::path> stack_;         // resolved folders being walked, outermost first
    const Visit* visit_ = nullptr;
    std::function<bool(const fs::path&)> skip_;
    size_t followed_ = 0;
};

// Bytes of the files a copy of the world holds (see WorldWalk). Errors are left
// for the copy itself to report. With onDisk, what a copy takes on a disk: every
// file and folder rounded up to whole blocks of 4 KiB, as the common file systems
// store them, so a world of many small files is not taken for a few bytes.
uint64_t treeBytes(const fs::path& dir, bool onDisk = false) {
    constexpr uint64_t kBlock = 4096;
    uint64_t total = 0;
    std::string ignored;
    WorldWalk().run(dir,
                    [&](WorldWalk::Kind kind, const fs::path& from, const fs::path&, std::string*) {
                        std::error_code ec;
                        if (kind == WorldWalk::Kind::File) {
                            const uint64_t size = fs::file_size(from, ec);
                            if (!ec) total += onDisk ? (size + kBlock - 1) / kBlock * kBlock : size;
                        } else if (onDisk && kind == WorldWalk::Kind::Folder) {
                            total += kBlock;
                        }
                        return true;
                    },
                    &ignored);
    return total;
}

class TreeCopy {
public:
    TreeCopy(uint64_t total, const std::function<void(uint64_t, uint64_t)>& progress)
        : total_(total), progress_(progress) {}

    // Folders created by the copy, deepest last, for syncing once their files are in.
    std::vector<fs::path> folders;
    // Set when a write failed for want of space (or of room for one more file).
    bool diskFull = false;

    bool copyWorld(const fs::path& from, const fs::path& to, std::string* error,
                   const std::function<bool(const fs::path& rel)>& skip = {}) {
        haveLock_ = platform::fileIdentity((from / "db" / "LOCK").u8string(), &lockId_, nullptr);
        if (!makeFolder(to, error)) return false;
        return WorldWalk().run(
            from,
            [&](WorldWalk::Kind kind, const fs::path& source, const fs::path& rel, std::string* err) {
                switch (kind) {
                    case WorldWalk::Kind::Folder: return makeFolder(to / rel, err);
                    case WorldWalk::Kind::File: return copyFile(source, to / rel, rel, err);
                    case WorldWalk::Kind::Link: return copyLink(source, to / rel, err);
                    case WorldWalk::Kind::Other: break;
                }
                // A pipe or device would block or stream forever; a world never holds one.
                *err = "not a regular file, folder or link: " + source.u8string();
                return false;
            },
            error, skip);
    }

    // Folders the caller made in the copy, synced with the copy's own.
    void addFolder(const fs::path& dir) { folders.push_back(dir); }

private:
    bool makeFolder(const fs::path& to, std::string* error) {
        std::error_code ec;
        // A link standing where a folder goes is replaced, never written through.
        if (fs::symlink_status(to, ec).type() == fs::file_type::symlink) fs::remove(to, ec);
        ec.clear();
        fs::create_directories(to, ec);
        if (ec || !fs::is_directory(fs::symlink_status(to, ec))) {
            diskFull |= ec && fullDisk(ec);
            *error = describe(ec ? ec : std::make_error_code(std::errc::not_a_directory), to);
            return false;
        }
        folders.push_back(to);
        return true;
    }

    // The link itself, as written: following it could pull in (or loop through)
    // files outside the world.
    bool copyLink(const fs::path& from, const fs::path& to, std::string* error) {
        std::error_code ec;
        const fs::path target = fs::read_symlink(from, ec);
        if (!ec) {
            std::error_code ignore;
            if (fs::symlink_status(to, ignore).type() != fs::file_type::not_found) fs::remove(to, ec);
        }
        if (!ec) {
            std::error_code dirEc;
            if (fs::is_directory(from, dirEc))
                fs::create_directory_symlink(target, to, ec);
            else
                fs::create_symlink(target, to, ec);
        }
        if (ec) {
            diskFull |= fullDisk(ec);
            *error = describe(ec, from);
            return false;
        }
        return true;
    }

    bool copyFile(const fs::path& from, const fs::path& to, const fs::path& rel, std::string* error) {
        std::error_code ec;
        // An existing link at the target must be replaced, not written through.
        if (fs::symlink_status(to, ec).type() == fs::file_type::symlink) fs::remove(to, ec);
        ec.clear();
        platform::FileIdentity id;
        if (rel == fs::path("db") / "LOCK" ||
            (haveLock_ && platform::fileIdentity(from.u8string(), &id, nullptr) && id == lockId_)) {
            // Opening and closing the database's LOCK (under any name) would drop
            // the lock this process holds on it (POSIX record locks die with any
            // descriptor of the file); its contents mean nothing, so an empty one
            // is made.
            std::string err;
            if (!platform::writeFileAtomic(to.u8string(), std::string(), &err)) {
                diskFull |= platform::lastErrorKind() == platform::ErrorKind::DiskFull;
                *error = err;
                return false;
            }
            return true;
        }
        const uint64_t size = fs::file_size(from, ec);
        if (ec) {
            *error = describe(ec, from);
            return false;
        }
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (ec == std::errc::io_error) {
            // A copy that stops short inside a file is reported as an I/O error,
            // the system's own reason lost: when the rest of the file has no room
            // on the backup's disk, that is why.
            std::error_code spaceError, sizeError;
            const fs::space_info room = fs::space(to.parent_path(), spaceError);
            const uint64_t copied = fs::file_size(to, sizeError);
            if (!spaceError && !sizeError && copied < size && room.available < size - copied)
                ec = std::make_error_code(std::errc::no_space_on_device);
        }
        if (ec) {
            diskFull |= fullDisk(ec);
            *error = copyError(ec, from, to);
            return false;
        }
        // On stable storage before the backup is published under its name.
        std::string err;
        if (!platform::syncFile(to.u8string(), &err)) {
            diskFull |= platform::lastErrorKind() == platform::ErrorKind::DiskFull;
            *error = err;
            return false;
        }
        done_ += size;
        if (progress_) progress_(done_ > total_ ? total_ : done_, total_);
        return true;
    }

    uint64_t done_ = 0;
    uint64_t total_;
    std::function<void(uint64_t, uint64_t)> progress_;
    platform::FileIdentity lockId_;
    bool haveLock_ = false;
};


// How many times level.dat is read again when the game was rewriting it.
constexpr int kLevelDatReads = 5;

std::string localNow() {
    std::tm tm{};
    if (!platform::localTime(int64_t(std::time(nullptr)), &tm)) return "?";
    char text[32];
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm) == 0) return "?";
    return text;
}

// A live copy's failure in the user's words: a file the running program keeps
// to itself is named with the reason, anything else as the engine put it.
std::string liveCopyError(const leveldb::Status& s) {
    if (s.errorKind() == platform::ErrorKind::NotShared)
        return "the program that has the world open does not let others read its files (" + s.ToString() +
               "); nothing was backed up";
    return s.ToString();
}

// A copy of a world that another program may be writing: the files beside the
// database as now (level.dat read until it reads whole), then the database as
// one consistent moment, then that copy opened on its own with every checksum
// verified and every table read. Only then is the copy any good.
bool copyWhileInUse(const fs::path& from, const fs::path& to, TreeCopy& copy, const LiveBackupOptions& options,
                    LiveCopySummary* summary, std::string* error) {
    const fs::path db("db"), levelDat("level.dat");
    if (!copy.copyWorld(from, to, error, [&](const fs::path& rel) { return rel == db || rel == levelDat; }))
        return false;
    if (platform::fileExists((from / levelDat).u8string())) {
        // The game rewrites level.dat in place while it runs: a read that does
        // not parse is tried again, and a copy is never made of a torn one.
        LevelDat dat;
        bool read = false;
        for (int i = 0; i < kLevelDatReads && !read; ++i) {
            if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            read = readLevelDat(from.u8string(), &dat);
        }
        if (!read) {
            *error = "level.dat could not be read whole: " + (from / levelDat).u8string();
            return false;
        }
        if (!platform::writeFileAtomic((to / levelDat).u8string(), dat.bytes, error)) return false;
    }
    const fs::path toDb = to / db;
    std::error_code ec;
    fs::create_directory(toDb, ec);
    if (ec) {
        *error = copyError(ec, from / db, toDb);
        return false;
    }
    copy.addFolder(toDb);
    leveldb::LiveCopyOptions copyOptions;
    copyOptions.max_attempts = options.maxAttempts;
    copyOptions.before_tables = options.beforeTables;
    leveldb::LiveCopyStats stats;
    const leveldb::Status copied =
        leveldb::CopyLiveDatabase((from / db).u8string(), toDb.u8string(), copyOptions, &stats);
    summary->attempts = stats.attempts;
    summary->tables = stats.tables;
    summary->linked = stats.linked;
    if (!copied.ok()) {
        *error = liveCopyError(copied);
        summary->notShared = copied.errorKind() == platform::ErrorKind::NotShared;
        return false;
    }
    summary->consistentAsOf = localNow();
    return verifyDatabaseCopy(toDb.u8string(), &summary->blocks, error);
}

// Whether anything stands at path. An error other than "not found" (a name too long
// for the file system, a folder we may not search) is reported rather than taken as
// "exists", or the search for a free backup number would never end.
bool exists(const std::string& path, std::error_code* error) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(u8path(path), ec);
    if (st.type() == fs::file_type::not_found) return false;
    if (ec) *error = ec;
    return true;
}

// A copy out of the folder source, which must be one; whatever it throws
// becomes its error, so a caller only ever sees false and why.
bool copyOutOf(const std::string& source, std::string* error, const std::function<bool(const fs::path&)>& copy) {
    try {
        const fs::path from = u8path(source);
        std::error_code ec;
        if (!fs::is_directory(from, ec)) {
            *error = describe(ec ? ec : std::make_error_code(std::errc::not_a_directory), from);
            return false;
        }
        return copy(from);
    } catch (const std::exception& e) {
        *error = e.what();
    } catch (...) {
        *error = "unknown error";
    }
    return false;
}

}  // namespace

bool copyWorldFolder(const std::string& source, const std::string& target, std::string* error,
                     const std::function<void(uint64_t, uint64_t)>& progress) {
    std::string scratch;
    if (!error) error = &scratch;
    return copyOutOf(source, error, [&](const fs::path& from) {
        TreeCopy copy(progress ? treeBytes(from) : 0, progress);
        return copy.copyWorld(from, u8path(target), error);
    });
}


bool verifyDatabaseCopy(const std::string& dbDir, uint64_t* blocks, std::string* error) {
    *blocks = 0;
    WorldOptions wo(true);
    wo.options.paranoid_checks = true;
    // The open reads the manifest and replays the logs, checking every record.
    leveldb::DB* raw = nullptr;
    leveldb::Status s = leveldb::DB::Open(wo.options, dbDir, &raw);
    std::unique_ptr<leveldb::DB> db(raw);
    std::vector<std::string> names;
    std::string listError;
    if (s.ok() && !platform::listDirectory(dbDir, &names, &listError)) s = leveldb::Status::IOError(dbDir, listError);
    // Every table is read once, block by block with its checksum, on every core
    // the process may use: tables are independent, and one merged walk of them
    // would leave the other cores idle while the copy is checked. The blocks are
    // not inflated: their checksums cover the stored bytes, which are all a copy
    // can get wrong, and inflating took four times as long as reading.
    std::vector<std::string> tables;
    for (const std::string& name : names) {
        const size_t dot = name.rfind('.');
        const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
        if (ext == ".ldb" || ext == ".sst") tables.push_back(dbDir + "/" + name);
    }
    std::atomic<size_t> next{0};
    std::atomic<uint64_t> counted{0};
    std::mutex mu;
    leveldb::Status firstBad;
    auto work = [&] {
        for (size_t i; (i = next++) < tables.size();) {
            uint64_t n = 0;
            const leveldb::Status t = leveldb::VerifyTableBlocks(wo.options, tables[i], &n);
            counted += n;
            if (!t.ok()) {
                std::lock_guard<std::mutex> l(mu);
                if (firstBad.ok()) firstBad = t;
                next = tables.size();
            }
        }
    };
    if (s.ok()) {
        const size_t threads = std::max<size_t>(1, std::min<size_t>({platform::usableCores(), tables.size(), 8}));
        std::vector<std::thread> pool;
        for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
        s = firstBad;
    }
    *blocks = counted;
    if (!s.ok()) *error = "the copy did not read back whole: " + s.ToString();
    return s.ok();
}

bool copyWorldWhileInUse(const std::string& source, const std::string& target, std::string* error,
                         LiveCopySummary* summary, const LiveBackupOptions& options) {
    std::string scratch;
    if (!error) error = &scratch;
    LiveCopySummary ignored;
    if (!summary) summary = &ignored;
    return copyOutOf(source, error, [&](const fs::path& from) {
        TreeCopy copy(0, {});
        if (!copyWhileInUse(from, u8path(target), copy, options, summary, error)) return false;
        for (auto it = copy.folders.rbegin(); it != copy.folders.rend(); ++it)
            if (!platform::syncDirectory(it->u8string(), error)) return false;
        return true;
    });
}

bool folderIsWritable(const std::string& dir) {
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(u8path(dir), ec)) return false;
    // Probes a killed run left beside a world go first; the name says whose.
    const std::string prefix = ".tessellon-write-test-";
    removeAbandoned(u8path(dir), prefix);
    const std::string probe = dir + "/" + ownedName(prefix);
    bool exists = false;
    std::unique_ptr<platform::WritableFile> f = platform::createNewFile(probe, &exists, nullptr);
    if (!f) return false;
    f->close();
    f.reset();
    platform::removeFile(probe, nullptr);
    return true;
}

BackupResult backupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r) {
    return backupWorld(worldDir, homeDir, r, folderIsWritable);
}

void releaseWorldLock(std::unique_ptr<platform::FileLock>& lock, const std::string& worldDir, bool removeLockFile) {
    const std::string lockFile = worldDir + "/db/LOCK";
    if (removeLockFile && lock && platform::fileExists(lockFile)) platform::removeFile(lockFile, nullptr);
    lock.reset();
}

std::unique_ptr<platform::FileLock> holdWorldLock(const std::string& worldDir, bool* inUse, std::string* error) {
    *inUse = false;
    std::unique_ptr<platform::FileLock> lock;
    switch (platform::holdLock(worldDir + "/db/LOCK", &lock, error)) {
        case platform::LockResult::Locked: return lock;
        case platform::LockResult::InUse: *inUse = true; return nullptr;
        case platform::LockResult::Error: return nullptr;
    }
    return nullptr;
}

namespace {

// ".W-Backup[n].partial-<pid>-<...>" for the backup folder name "W-Backup[n]":
// hidden, not a name the numbering ever looks at, and owned by one run, so two
// runs backing up worlds of the same folder name into one place never share it.
std::string partialName(const std::string& backupName) { return ownedName("." + backupName + ".partial-"); }

// Removes the partial folders that interrupted backups of this world left in
// parent: only names of exactly that form, and only when the run that made one
// is gone; a running backup's folder is its own.
void removeLeftoverPartials(const std::string& parent, const std::string& name, Reporter& r) {
    const std::string prefix = "." + name + "-Backup[";
    const std::string middle = "].partial-";
    std::error_code ec;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(u8path(parent), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().u8string();
        if (entry.compare(0, prefix.size(), prefix) != 0) continue;
        const size_t digitsEnd = entry.find_first_not_of("0123456789", prefix.size());
        if (digitsEnd == prefix.size() || digitsEnd == std::string::npos ||
            entry.compare(digitsEnd, middle.size(), middle) != 0)
            continue;
        // Another user's is never ours to judge: their processes may be hidden from us.
        if (abandonedName(entry, entry.substr(0, digitsEnd + middle.size())) &&
            platform::ownedByThisUser(it->path().u8string()))
            found.push_back(it->path());
    }
    for (const fs::path& p : found) {
        std::error_code rec;
        fs::remove_all(p, rec);
        if (rec)
            r.log(" |- Could not remove an unfinished earlier backup: " + describe(rec, p));
        else
            r.log(" |- Removed an unfinished earlier backup: " + p.u8string());
    }
}

// The world's folder as the file system knows it: ".", "..", a trailing slash or
// a link would otherwise name the backup "." or put it inside the world.
std::string resolvedFolder(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::canonical(u8path(dir), ec);
    if (ec) p = fs::weakly_canonical(fs::absolute(u8path(dir), ec), ec);
    if (ec) return dir;
    return p.generic_u8string();
}

// True when inner is outer or lies inside it (both resolved).
bool within(const std::string& inner, const std::string& outer) {
    return pathWithin(u8path(resolvedFolder(inner)), u8path(resolvedFolder(outer)));
}

}  // namespace

bool folderWithin(const std::string& inner, const std::string& outer) { return within(inner, outer); }

namespace {

// What a backup that stops short says last: nothing was copied yet, or a copy
// was begun and removed again.
constexpr const char* kNoBackupMade = " |- No backup was made and the world was not changed.";
constexpr const char* kWorldUnchanged = " |- The world was not changed.";

// One backup: a plain copy under the world's lock, or with live set a copy of
// a world another program may hold and write (never written to, lock or not).
// Each step logs why it stops; the lock is held until the run is destroyed,
// after the copy is published.
class BackupRun {
public:
    BackupRun(const std::string& worldDir, const std::string& homeDir, Reporter& r,
              const std::function<bool(const std::string&)>& isWritable, const LiveBackupOptions* live)
        : worldDir_(worldDir), homeDir_(homeDir), r_(r), isWritable_(isWritable), live_(live) {}

    BackupResult run() {
        try {
            r_.log("");
            r_.log("->Creating Backup...");
            findPlace();
            if (lockWorld() && worldIsWritable() && chooseFolder() && chooseNumber() && roomForCopy() &&
                makePartialFolder())
                copyAndPublish();
        } catch (const std::exception& e) {
            lock_.reset();
            result_.ok = false;
            result_.error = e.what();
            try {
                if (!partialPath_.empty()) {
                    std::error_code rec;
                    fs::remove_all(u8path(partialPath_), rec);
                }
                r_.log("File Copy Error: " + result_.error);
                r_.log(kWorldUnchanged);
            } catch (...) {
            }
        }
        return result_;
    }

private:
    bool refuse(const std::string& error, const std::string& line, const char* closing) {
        result_.error = error;
        r_.log(line);
        r_.log(closing);
        return false;
    }

    void findPlace() {
        place_ = splitWorldFolder(worldDir_);
        // ".", ".." or a link name no folder: the backup takes the name, and goes
        // beside, the folder they lead to.
        platform::PathInfo named;
        if (place_.name == "." || place_.name == ".." ||
            (platform::pathInfo(worldDir_, &named, nullptr) && named.kind == platform::PathKind::Link))
            place_ = splitWorldFolder(resolvedFolder(worldDir_));
        r_.log(" |- World Folder Name: " + place_.name);
    }

    // A world the game is writing would be copied half old, half new: check
    // first, and keep the lock through the copy (the caller may hold it longer).
    // A database without a LOCK file was never opened by the game (it makes the
    // file before it writes), so nobody can hold it, and none is created here.
    bool lockWorld() {
        bool inUse = false;
        std::string lockError;
        const std::string lockFile = worldDir_ + "/db/LOCK";
        const bool lockable = platform::fileExists(lockFile);
        if (lockable) {
            // A plain lock: when the caller holds the world (holdWorldLock) this
            // shares that hold instead of being refused.
            const platform::LockResult got = platform::lockFile(lockFile, &lock_, &lockError);
            inUse = got == platform::LockResult::InUse;
            if (got != platform::LockResult::Locked) lock_.reset();
        }
        // A live backup goes on without the lock: it reads only files the
        // writer never changes once named, and the ends of those it appends to.
        heldElsewhere_ = lockable && !lock_ && inUse;
        if (!lockable || lock_ || (live_ && heldElsewhere_)) return true;
        result_.inUse = inUse;
        return refuse(inUse ? kWorldInUseMessage : lockError,
                      inUse ? std::string(" |- ") + kWorldInUseMessage : "File Copy Error: " + lockError,
                      kNoBackupMade);
    }

    // A backup is made for the trim that follows it; a world that cannot be
    // written cannot be trimmed, so a copy of it would only fill the disk.
    // Opening CURRENT for appending writes nothing; a probe file would put a
    // stray name into the world, and LOCK must not be opened (see copyFile).
    // A live backup is for a world that goes on running, not a trim: it
    // never opens the world for writing, read-only or not.
    bool worldIsWritable() {
        std::string probeError;
        const std::string current = worldDir_ + "/db/CURRENT";
        std::unique_ptr<platform::WritableFile> probe =
            live_ ? nullptr : platform::openWritable(current, false, &probeError);
        const bool writable = live_ || probe != nullptr || !platform::fileExists(current);
        if (probe) probe->close();
        if (writable) return true;
        result_.readOnly = true;
        return refuse(kReadOnlyTrimMessage, std::string(" |- ") + kReadOnlyTrimMessage, kNoBackupMade);
    }

    bool chooseFolder() {
        std::string& parent = place_.parent;
        if (!isWritable_(parent)) {
            r_.log(" |- Your world folder is not writable. Defaulting to user home directory.");
            r_.log(" |- Consider running this app with Administrator Privileges to fix.");
            parent = homeDir_;
        }
        // A backup inside the world would copy itself without end; a database
        // that is a link to another folder is the world's as much.
        if (within(parent, worldDir_) || within(parent, worldDir_ + "/db")) {
            const std::string why = "The backup would go inside the world's own folder (" + parent + ").";
            return refuse(why, " |- " + why, kNoBackupMade);
        }
        removeLeftoverPartials(parent, place_.name, r_);
        return true;
    }

    void nameBackup() {
        backupName_ = place_.name + "-Backup[" + std::to_string(number_) + "]";
        backupPath_ = place_.parent + "/" + backupName_;
    }

    bool chooseNumber() {
        for (;; ++number_) {
            nameBackup();
            std::error_code probeError;
            if (!exists(backupPath_, &probeError)) return true;
            if (probeError) {
                const std::string why = describe(probeError, u8path(backupPath_));
                return refuse(why, "File Copy Error: " + why, kWorldUnchanged);
            }
        }
    }

    // A disk that cannot hold the copy is found out before anything is written.
    bool roomForCopy() {
        needed_ = treeBytes(u8path(worldDir_), true);
        margin_ = needed_ / 20 + 1000000;  // folders, name files, rounding to blocks
        std::error_code spaceError;
        const fs::space_info space = fs::space(u8path(place_.parent), spaceError);
        if (spaceError || space.available >= needed_ + margin_) return true;
        const std::string why = "The backup needs about " + formatSize(needed_ + margin_, SizeRounding::Up) +
                                " free on the disk of " + place_.parent + "; " +
                                formatSize(space.available, SizeRounding::Down) + " are free.";
        return refuse(why, " |- " + why, kNoBackupMade);
    }

    // The copy is made under a hidden name and published by one rename once
    // it is whole and on disk, so an interrupted backup never shows up as a
    // world, nor takes a number.
    bool makePartialFolder() {
        partialPath_ = place_.parent + "/" + partialName(backupName_);
        std::error_code made;
        if (fs::create_directory(u8path(partialPath_), made)) return true;
        const std::string why =
            made ? copyError(made, u8path(worldDir_), u8path(partialPath_)) : partialPath_ + " already exists";
        partialPath_.clear();  // not this run's: never removed
        return refuse(why, "File Copy Error: " + why, kNoBackupMade);
    }

    // The copy carries the world's own name, so the game lists "My World - Backup 1"
    // rather than the folder's code. Unreadable name files are left as copied.
    void nameCopy() {
        const std::string displayName = worldDisplayName(worldDir_) + " - Backup " + std::to_string(number_);
        writeLevelNameFile(partialPath_, displayName);
        levelDatRenamed_ = renameLevelDat(partialPath_, displayName);
    }

    // Published only from this run's own folder, and never over anything: a
    // number another run took meanwhile moves this backup to the next one.
    bool publish(std::string* error) {
        for (int tries = 0;; ++tries) {
            bool taken = false;
            if (platform::renameNoReplace(partialPath_, backupPath_, &taken, error)) break;
            if (!taken || tries >= 100) return false;
            std::error_code probeError;
            do {
                ++number_;
                nameBackup();
            } while (exists(backupPath_, &probeError) && !probeError);
            nameCopy();
            if (!platform::syncDirectory(partialPath_, error)) return false;
        }
        return platform::syncDirectory(place_.parent, error);
    }

    void copyAndPublish() {
        r_.log(" |- Copying Files...");
        r_.label("Creating Backup...");
        r_.format("%p%");
        r_.progress(0);
        ProgressRule rule(r_);
        std::string error;
        TreeCopy copy(needed_, [&](uint64_t done, uint64_t total) { rule.step(done, total); });
        LiveCopySummary summary;
        bool ok = live_ ? copyWhileInUse(u8path(worldDir_), u8path(partialPath_), copy, *live_, &summary, &error)
                        : copy.copyWorld(u8path(worldDir_), u8path(partialPath_), &error);
        const bool copied = ok;  // a later failure is a sync's or the rename's, with its kind
        if (live_) {
            result_.whileInUse = heldElsewhere_;
            result_.live = summary;
            if (summary.attempts > 1)
                r_.log(" |- The database moved on during the copy; tries: " + std::to_string(summary.attempts));
        }
        if (ok) {
            r_.label("Finishing Backup...");
            nameCopy();
        }
        for (auto it = copy.folders.rbegin(); ok && it != copy.folders.rend(); ++it)
            ok = platform::syncDirectory(it->u8string(), &error);
        if (ok) ok = publish(&error);
        if (!ok) {
            // Asked at once: any later call may set the last error's kind again.
            const bool full = copy.diskFull || (copied && platform::lastErrorKind() == platform::ErrorKind::DiskFull);
            return removeFailedCopy(error, full);
        }
        result_.backupPath = backupPath_;
        rule.step(1, 1);  // an empty world copies no bytes but is still done
        if (live_)
            r_.log(std::string(" |- ") +
                   (heldElsewhere_ ? "Backed up while in use" : "Backed up (the world was not in use)") +
                   "; consistent as of " + summary.consistentAsOf + ", " + std::to_string(summary.blocks) +
                   " blocks read back and verified.");
        r_.log(" |- Backup saved at " + backupPath_);
        if (!levelDatRenamed_) r_.log("There was an error saving updating the backup world name!");
        r_.log(" |- Backup Complete.");
        result_.ok = true;
    }

    void removeFailedCopy(const std::string& error, bool diskFull) {
        result_.error = error;
        r_.log("File Copy Error: " + error);
        std::error_code rec;
        fs::remove_all(u8path(partialPath_), rec);  // frees the space again; the next backup would anyway
        if (diskFull) {
            // The disk filled during the copy (another program wrote to it, or
            // it ran out of room for files): named with the figures, as
            // before the copy, measured once the partial copy is gone.
            std::error_code nowError;
            const fs::space_info now = fs::space(u8path(place_.parent), nowError);
            const uint64_t want = needed_ + margin_;
            result_.error = "The disk of " + place_.parent + " is full: the backup needs about " +
                            formatSize(want, SizeRounding::Up) + " there";
            if (!nowError)
                result_.error += now.available >= want
                                     ? " and " + formatSize(now.available, SizeRounding::Down) +
                                           " are free, but it has no room for more files"
                                     : "; " + formatSize(now.available, SizeRounding::Down) + " are free";
            result_.error += ".";
            r_.log(" |- " + result_.error);
        }
        r_.log(" |- No backup was made; the world was not changed.");
    }

    const std::string& worldDir_;
    const std::string& homeDir_;
    Reporter& r_;
    const std::function<bool(const std::string&)> isWritable_;
    const LiveBackupOptions* live_;
    BackupResult result_;
    WorldFolderPath place_;
    std::unique_ptr<platform::FileLock> lock_;
    bool heldElsewhere_ = false;
    int number_ = 1;
    std::string backupName_, backupPath_, partialPath_;
    uint64_t needed_ = 0, margin_ = 0;
    bool levelDatRenamed_ = true;
};

}  // namespace

BackupResult backupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r,
                         const std::function<bool(const std::string&)>& isWritable) {
    return BackupRun(worldDir, homeDir, r, isWritable, nullptr).run();
}

BackupResult liveBackupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r,
                             const LiveBackupOptions& options) {
    return BackupRun(worldDir, homeDir, r, folderIsWritable, &options).run();
}


size_t keepNewestBackups(const std::string& backupPath, size_t keep, Reporter& r) {
    size_t removed = 0;
    try {
        const WorldFolderPath place = splitWorldFolder(backupPath);
        const std::string& parent = place.parent;
        const std::string& backupName = place.name;
        const size_t cut = backupName.rfind("-Backup[");
        if (cut == std::string::npos) return 0;
        const std::string prefix = backupName.substr(0, cut) + "-Backup[";
        struct Found {
            fs::file_time_type changed;
            uint64_t number;
            fs::path path;
        };
        std::vector<Found> ours;
        std::error_code ec;
        for (fs::directory_iterator it(u8path(parent), ec), end; !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().u8string();
            if (entry.size() <= prefix.size() + 1 || entry.compare(0, prefix.size(), prefix) != 0 || entry.back() != ']')
                continue;
            const std::string digits = entry.substr(prefix.size(), entry.size() - prefix.size() - 1);
            if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos ||
                digits[0] == '0')
                continue;
            std::error_code sec;
            // A link could lead anywhere; only a folder of its own is a backup.
            if (fs::symlink_status(it->path(), sec).type() != fs::file_type::directory) continue;
            if (fs::symlink_status(it->path() / "db", sec).type() != fs::file_type::directory) continue;
            const std::optional<std::string> name = readLevelName(it->path().u8string());
            const std::string mark = " - Backup " + digits;
            if (!name || name->size() < mark.size() || name->compare(name->size() - mark.size(), mark.size(), mark) != 0)
                continue;
            const fs::file_time_type changed = fs::last_write_time(it->path(), sec);
            if (sec) continue;
            ours.push_back({changed, std::stoull(digits), it->path()});
        }
        if (ours.size() <= keep) return 0;
        std::sort(ours.begin(), ours.end(), [](const Found& a, const Found& b) {
            return a.changed != b.changed ? a.changed < b.changed : a.number < b.number;
        });
        for (size_t i = 0; i + keep < ours.size(); ++i) {
            std::error_code rec;
            fs::remove_all(ours[i].path, rec);
            if (rec) {
                r.log(" |- Could not remove an older backup: " + describe(rec, ours[i].path));
                continue;
            }
            ++removed;
            r.log(" |- Removed an older backup: " + ours[i].path.u8string());
        }
        std::string ignored;
        platform::syncDirectory(parent, &ignored);
    } catch (const std::exception& e) {
        r.log(std::string(" |- Could not remove older backups: ") + e.what());
    }
    return removed;
}
