/*
 * Carries out the file, folder, lock and process operations of the platform layer with POSIX
 * calls, and with Linux ones where they tell more. An operation that changes the disk typically
 * passes a kill point, tells the file-event watcher, makes the system call and turns a failure
 * into a kind kept per thread plus an optional message. Opened files are handed out as objects
 * that own their descriptor and close it when destroyed. Functions taking a path look it up anew
 * on each call, while an output folder holds one descriptor and reaches its entries relative to
 * that. Database locks combine an fcntl lock with a table shared by the whole process under one
 * mutex.
 */
#include "platform/buffered_file.h"
#include "platform/file_events.h"
#include "platform/platform.h"
#include "platform/console.h"
#include "platform/output_folder.h"
#include "platform/user_folders.h"
#include "platform_locks.h"

#include <dirent.h>
#ifdef __linux__
#include <sched.h>
#endif
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/random.h>
#include <sys/types.h>
#include <unistd.h>

#include <signal.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace platform {
namespace {

// Set by failures and not cleared by success, so it says something only right after a call has
// failed, and only on the thread that made the call.
thread_local ErrorKind t_lastFailure = ErrorKind::Other;

// A used-up quota (EDQUOT) and a file over the size limit (EFBIG) count as a full disk, so
// writeFileAtomic words them that way. ENOTDIR is NotFound because a path leading through a plain
// file, such as "a.txt/b", cannot lead to anything.
ErrorKind kindOf(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrorKind::DiskFull;
        case EROFS: return ErrorKind::ReadOnly;
        case EACCES:
        case EPERM: return ErrorKind::NoPermission;
        case ENOENT:
        case ENOTDIR: return ErrorKind::NotFound;
        case EEXIST: return ErrorKind::Exists;
        default: return ErrorKind::Other;
    }
}

// Every failure this layer reports passes through here, so lastErrorKind tells
// the kind even when a later clean-up call (a close) has changed errno.
void noteFailure(int err) { t_lastFailure = kindOf(err); }

// Takes the error number as an argument, so a caller can save errno, clean up and then build the
// text. It notes the kind as a side effect; callers that build the text only when it is wanted
// call noteFailure themselves.
std::string errorText(const std::string& what, const std::string& path, int err) {
    noteFailure(err);
    return what + " " + path + ": " + std::strerror(err);
}

// The kind is noted whether or not the caller wants the words.
void fail(std::string* error, const std::string& what, const std::string& path, int err) {
    const std::string text = errorText(what, path, err);
    if (error) *error = text;
}

// For crash tests: with TESSELLON_KILL_AT=k in the environment the process kills
// itself just before its k-th call that changes the disk (create, write, sync,
// rename, delete), so a test can stop a run at every such point in turn.
void killPoint() {
    // Worked out once, on the first call, so later changes to the environment have no effect. An
    // unset variable, 0 or text that does not begin with a number gives 0, which turns the kill
    // points off.
    static const uint64_t at = [] {
        const char* env = std::getenv("TESSELLON_KILL_AT");
        return env ? std::strtoull(env, nullptr, 10) : 0ull;
    }();
    if (at == 0) return;
    static std::atomic<uint64_t> calls{0};
    // One counter for all threads: with the value 3, whichever thread makes the third call dies
    // before its change reaches the disk. SIGKILL cannot be caught, so no destructor runs and
    // buffered bytes are lost, as in a real crash.
    if (++calls == at) ::kill(::getpid(), SIGKILL);
}

// fsync of an open file or folder, told to the file-event watcher before it
// starts and once it has succeeded. On failure errno is still fsync's, for the
// caller's words.
bool syncOpen(int fd, const std::string& path, bool folder) {
    detail::notifyFileEvents([&](FileEvents& e) { folder ? e.beforeFolderSync(path) : e.beforeSync(path); });
    if (::fsync(fd) != 0) return false;
    detail::notifyFileEvents([&](FileEvents& e) { folder ? e.folderSynced(path) : e.synced(path); });
    return true;
}

// fcntl locks belong to the process, so a second open inside this process would
// succeed (and closing its descriptor would even drop the first lock). This table
// makes such opens fail as "in use" too.
std::mutex& lockedMutex() {
    static std::mutex mu;
    return mu;
}
// Holds "device:inode" keys, for instance "2049:77", of the files locked at present. lockFile adds
// a key once the lock is granted and ~PosixFileLock takes it out; both do so holding
// lockedMutex().
std::set<std::string>& lockedPaths() {
    static std::set<std::string> paths;
    return paths;
}

// Owns the locked descriptor and its entry in lockedPaths(); both go when the object is destroyed.
class PosixFileLock : public FileLock {
public:
    PosixFileLock(int fd, std::string key) : fd_(fd), key_(std::move(key)) {}
    ~PosixFileLock() override {
        struct flock f;
        // Start and length stay zero, which means the whole file, the same range lockFile locked.
        std::memset(&f, 0, sizeof(f));
        f.l_type = F_UNLCK;
        f.l_whence = SEEK_SET;
        // Unlocking, closing and erasing happen as one step for lockFile. If another thread could
        // lock the same file between them, the close here would drop its new lock too, since fcntl
        // locks belong to the process and not to a descriptor.
        std::lock_guard<std::mutex> l(lockedMutex());
        fcntl(fd_, F_SETLK, &f);
        close(fd_);
        lockedPaths().erase(key_);
    }

private:
    int fd_;
    std::string key_;
};

// Gives the buffered base class its way to the disk: writeAll passes bytes to the descriptor and
// isOpen tells whether there still is one. The destructor closes a file left open but has no way
// to report a failure, so a caller that must know its bytes arrived checks sync() and close()
// itself.
class PosixWritableFile : public BufferedWritableFile {
public:
    PosixWritableFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PosixWritableFile() override {
        if (fd_ >= 0) close();
    }

    bool sync() override {
        if (!flush()) return false;
        // Stands after flush, whose writeAll has a kill point of its own, so a test can also stop
        // the run between the write and the sync.
        killPoint();
        detail::notifyFileEvents([&](FileEvents& e) { e.beforeSync(path_); });
#if defined(__APPLE__)
        // On Apple systems fsync may leave the bytes in the drive's own cache. F_FULLFSYNC has the
        // drive write them out as well; where the file system does not support it, plain fsync is
        // the fallback.
        bool ok = ::fcntl(fd_, F_FULLFSYNC) == 0 || ::fsync(fd_) == 0;
#else
        bool ok = ::fsync(fd_) == 0;
#endif
        if (!ok) {
            noteFailure(errno);
            return false;
        }
        detail::notifyFileEvents([&](FileEvents& e) { e.synced(path_); });
        return true;
    }

    bool close() override {
        if (fd_ < 0) return true;
        // A failed flush is remembered but does not keep the descriptor open.
        const bool ok = flush();
        const bool closed = ::close(fd_) == 0;
        if (!closed) noteFailure(errno);
        // Forgotten even when close reports an error: Linux has released the number by then, and
        // closing it again could hit a file another thread has just opened. A second close() finds
        // -1 and returns true.
        fd_ = -1;
        return ok && closed;
    }

protected:
    bool isOpen() const override { return fd_ >= 0; }

    // Counts as one kill point however many write calls it takes. On failure some of the bytes may
    // already be in the file.
    bool writeAll(const char* data, size_t n) override {
        killPoint();
        while (n > 0) {
            // The system may take less than it was given: of 4096 bytes with 1000 accepted, data
            // moves on by 1000 and 3096 are left for the next round. EINTR only means a signal
            // came in between, so the call is repeated.
            const ssize_t w = ::write(fd_, data, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                noteFailure(errno);
                return false;
            }
            data += w;
            n -= static_cast<size_t>(w);
        }
        detail::notifyFileEvents([&](FileEvents& e) { e.written(path_); });
        return true;
    }

private:
    int fd_;
    std::string path_;
};

// The size is the one seen at opening. A file that grows later still reports the old size,
// although read can reach the new bytes.
class PosixRandomAccessFile : public RandomAccessFile {
public:
    PosixRandomAccessFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ~PosixRandomAccessFile() override { ::close(fd_); }

    int64_t read(uint64_t offset, size_t n, char* scratch) const override {
        size_t done = 0;
        while (done < n) {
            // pread is given its position and leaves the descriptor's own untouched, which is what
            // lets threads share the object.
            const ssize_t r = ::pread(fd_, scratch + done, n - done, static_cast<off_t>(offset + done));
            if (r < 0) {
                if (errno == EINTR) continue;
                noteFailure(errno);
                return -1;
            }
            if (r == 0) break;  // end of file
            done += static_cast<size_t>(r);
        }
        // Less than n only at the end of the file: from a file of 100 bytes, reading 20 at offset
        // 90 returns 10, and reading at offset 100 returns 0.
        return static_cast<int64_t>(done);
    }

    uint64_t size() const override { return size_; }

private:
    int fd_;
    uint64_t size_;
};

}  // namespace

LockResult lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, std::string* error) {
    // Must come before the mutex is taken: if the caller's pointer still holds an older lock, its
    // destructor locks the same mutex, which cannot be taken twice by one thread.
    lock->reset();
    if (detail::shareHeldLock(path, lock)) return LockResult::Locked;
    // Held throughout: the in-process check must come before any descriptor to the
    // file is opened, because closing one would drop a lock this process holds.
    std::lock_guard<std::mutex> l(lockedMutex());
    struct stat st;
    // Looks without opening. When the file does not exist there is nothing this process could have
    // locked under that name, and the open below creates it.
    if (::stat(path.c_str(), &st) == 0) {
        const std::string key = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
        if (lockedPaths().count(key)) {
            if (error) *error = "database is already open in this process: " + path;
            return LockResult::InUse;
        }
    }
    killPoint();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A world on read-only media (or a LOCK we may not write) can still be read:
    // a shared lock needs only read access and still conflicts with a writer's.
    bool readOnly = false;
    int openError = errno;
    if (fd < 0 && (errno == EROFS || errno == EACCES)) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        readOnly = fd >= 0;
        // No LOCK to read on read-only media: why it could not be made is the news.
        if (fd < 0 && errno != ENOENT) openError = errno;
    }
    if (fd < 0) {
        fail(error, "cannot open lock file", path, openError);
        return LockResult::Error;
    }
    if (::fstat(fd, &st) != 0) {
        fail(error, "cannot stat", path, errno);
        ::close(fd);
        return LockResult::Error;
    }
    // Keyed by file identity so two spellings of one path agree.
    const std::string key = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    struct flock f;
    std::memset(&f, 0, sizeof(f));
    // Read locks of several processes can stand side by side, so programs that can only read the
    // lock file do not shut each other out. A write lock is refused while any other process holds
    // either kind.
    f.l_type = readOnly ? F_RDLCK : F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    // Length 0 reaches to the end of the file however far it grows, so an empty lock file is
    // covered too.
    f.l_len = 0;
    // F_SETLK answers at once where F_SETLKW would wait. Systems differ in the error they give for
    // a lock held elsewhere, hence the several codes taken as "in use".
    if (::fcntl(fd, F_SETLK, &f) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EAGAIN || err == EACCES || err == EWOULDBLOCK) {
            if (error) *error = "database is in use by another program: " + path;
            return LockResult::InUse;
        }
        fail(error, "cannot lock", path, err);
        return LockResult::Error;
    }
    // Entered only once the system has granted the lock, so a failed attempt leaves no key behind
    // that would block later ones.
    lockedPaths().insert(key);
    lock->reset(new PosixFileLock(fd, key));
    return LockResult::Locked;
}

std::unique_ptr<WritableFile> openWritable(const std::string& path, bool truncate, std::string* error) {
    killPoint();
    // With O_APPEND the system puts each write at the current end of the file, even if something
    // else has added to it since.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        fail(error, "cannot open for writing", path, errno);
        return nullptr;
    }
    return std::unique_ptr<WritableFile>(new PosixWritableFile(fd, path));
}

// Uses lstat, so a link is reported as a link, with its own identity; fileIdentity follows it and
// gives the target's.
bool pathInfo(const std::string& path, PathInfo* info, std::string* error) {
    *info = PathInfo();
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        // ENOTDIR too means nothing can stand there. The info was reset above and already says
        // Missing.
        if (errno == ENOENT || errno == ENOTDIR) return true;
        fail(error, "cannot examine", path, errno);
        return false;
    }
    info->kind = S_ISREG(st.st_mode)   ? PathKind::Regular
                 : S_ISDIR(st.st_mode) ? PathKind::Directory
                 : S_ISLNK(st.st_mode) ? PathKind::Link
                                       : PathKind::Other;
    info->links = static_cast<uint64_t>(st.st_nlink);
    info->id.device = static_cast<uint64_t>(st.st_dev);
    info->id.file = static_cast<uint64_t>(st.st_ino);
    return true;
}

std::unique_ptr<WritableFile> createNewFile(const std::string& path, bool* exists, std::string* error) {
    *exists = false;
    killPoint();
    // O_CREAT with O_EXCL makes the check and the creation one step, and a link counts as a taken
    // name even when it leads nowhere.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        *exists = errno == EEXIST;
        fail(error, "cannot create", path, errno);
        return nullptr;
    }
    return std::unique_ptr<WritableFile>(new PosixWritableFile(fd, path));
}

std::unique_ptr<WritableFile> openAppendRegular(const std::string& path, FileIdentity* id, std::string* error) {
    killPoint();
    // Non-blocking only for the open itself: a pipe with no reader fails at once
    // instead of hanging the run, and whatever was opened is looked at below.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // ELOOP is the answer to a link at the last component and ENXIO to a pipe without a reader;
    // both get the plain wording. The kind is noted separately because errorText runs only for the
    // other errors, and only when a message is wanted.
    if (fd < 0) {
        const int err = errno;
        noteFailure(err);
        if (error) *error = err == ELOOP || err == ENXIO ? path + " is not a regular file"
                                                         : errorText("cannot open for writing", path, err);
        return nullptr;
    }
    struct stat st;
    // Asked of the open descriptor and not of the path, so the file checked is the file that will
    // be written, whatever happens to the name meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = path + " is not a regular file";
        ::close(fd);
        return nullptr;
    }
    // Ordinary blocking writes from here on; writeAll has no handling for a descriptor that
    // answers "try again".
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    id->device = static_cast<uint64_t>(st.st_dev);
    id->file = static_cast<uint64_t>(st.st_ino);
    return std::unique_ptr<WritableFile>(new PosixWritableFile(fd, path));
}

std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(error, "cannot open", path, errno);
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        fail(error, "cannot stat", path, errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<RandomAccessFile>(new PosixRandomAccessFile(fd, static_cast<uint64_t>(st.st_size)));
}

bool readWholeFile(const std::string& path, std::string* contents, std::string* error) {
    contents->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(error, "cannot open", path, errno);
        return false;
    }
    // Reads until the system reports the end and does not rely on a size asked beforehand, so
    // files that report size 0, as many under /proc do, come out whole. After a read error
    // contents keeps the part read so far.
    char buf[65536];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof(buf));
        if (r < 0) {
            if (errno == EINTR) continue;
            fail(error, "cannot read", path, errno);
            ::close(fd);
            return false;
        }
        if (r == 0) break;
        contents->append(buf, static_cast<size_t>(r));
    }
    ::close(fd);
    return true;
}

// Works only within one file system; across two, rename fails and nothing is copied. The new name
// is sure to survive a crash only after syncDirectory on its folder.
bool renameReplace(const std::string& from, const std::string& to, std::string* error) {
    killPoint();
    detail::notifyFileEvents([&](FileEvents& e) { e.beforeRename(from, to); });
    if (::rename(from.c_str(), to.c_str()) != 0) {
        fail(error, "cannot rename " + from + " to", to, errno);
        return false;
    }
    return true;
}

bool renameNoReplace(const std::string& from, const std::string& to, bool* taken, std::string* error) {
    *taken = false;
    killPoint();
    detail::notifyFileEvents([&](FileEvents& e) { e.beforeRename(from, to); });
#ifdef RENAME_NOREPLACE
    // Here the kernel checks the target and renames in one step, so nothing can appear at to in
    // between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL comes from a file system that does not know the flag and ENOSYS from a kernel without
    // the call; both go on to the check by hand. Other errors are final.
    if (errno != EINVAL && errno != ENOSYS) {
        *taken = errno == EEXIST;
        fail(error, "cannot rename " + from + " to", to, errno);
        return false;
    }
#endif
    // Without the system's own check, rename would replace an empty folder or a
    // file standing there; look first. Two runs of this program never pick one
    // target at once (each checks under its own name first), so the gap is small.
    struct stat st;
    // lstat, so that a link leading nowhere also counts as taken; rename would replace it.
    if (::lstat(to.c_str(), &st) == 0) {
        *taken = true;
        fail(error, "cannot rename " + from + " to", to, EEXIST);
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        fail(error, "cannot rename " + from + " to", to, errno);
        return false;
    }
    return true;
}

// link never replaces: when something stands at to it fails, and lastErrorKind() is then Exists.
bool linkFile(const std::string& from, const std::string& to, std::string* error) {
    killPoint();
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    fail(error, "cannot link " + from + " as", to, errno);
    return false;
}

bool syncFile(const std::string& path, std::string* error) {
    // Read access is enough for fsync, so a file copied read-only can be synced too.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(error, "cannot open", path, errno);
        return false;
    }
    const bool ok = syncOpen(fd, path, false);
    // Saved before close, which may change errno.
    const int err = errno;
    ::close(fd);
    if (!ok) fail(error, "cannot write", path, err);
    return ok;
}

bool syncDirectory(const std::string& dir, std::string* error) {
    killPoint();
    // An empty name stands for the current folder. O_DIRECTORY makes the open fail if something
    // other than a folder is there.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0) {
        fail(error, "cannot open folder", dir, errno);
        return false;
    }
    const bool ok = syncOpen(fd, dir, true);
    const int err = errno;
    ::close(fd);
    if (!ok) fail(error, "cannot sync folder", dir, err);
    return ok;
}

// "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".". The root needs its own case
// because cutting at position 0 would leave an empty string.
std::string parentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Follows links, so a link leading nowhere counts as missing here while pathInfo reports a Link.
// False as well when a folder on the way may not be entered.
bool fileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool fileIdentity(const std::string& path, FileIdentity* id, std::string* error) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        fail(error, "cannot stat", path, errno);
        return false;
    }
    id->device = static_cast<uint64_t>(st.st_dev);
    id->file = static_cast<uint64_t>(st.st_ino);
    return true;
}

bool mayWriteIn(const std::string& dir) {
    if (::access(dir.c_str(), W_OK) == 0) return true;
    // Only these errors are a plain no. For anything else, a missing folder for example, the
    // answer is true and the write itself will report what is wrong.
    if (errno != EROFS && errno != EACCES && errno != EPERM) return true;
    noteFailure(errno);
    return false;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool createDirectory(const std::string& path, std::string* error) {
    killPoint();
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    // mkdir gives EEXIST for whatever stands there, so a file of that name must not pass for the
    // folder.
    if (errno == EEXIST && isDirectory(path)) return true;
    fail(error, "cannot create folder", path, errno);
    return false;
}

// Deletes the name itself: for a link its target stays, and with further hard links the file lives
// on. A missing file is a failure of the kind NotFound.
bool removeFile(const std::string& path, std::string* error) {
    killPoint();
    detail::notifyFileEvents([&](FileEvents& e) { e.beforeRemove(path); });
    if (::unlink(path.c_str()) == 0) return true;
    fail(error, "cannot delete", path, errno);
    return false;
}

// Gives bare names without the folder, in the order the system returns them, which is not sorted.
bool listDirectory(const std::string& dir, std::vector<std::string>* names, std::string* error) {
    names->clear();
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) {
        fail(error, "cannot list folder", dir, errno);
        return false;
    }
    while (struct dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names->push_back(name);
    }
    ::closedir(d);
    return true;
}

bool fileSize(const std::string& path, uint64_t* size, std::string* error) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        fail(error, "cannot stat", path, errno);
        return false;
    }
    *size = static_cast<uint64_t>(st.st_size);
    return true;
}

int64_t processId() { return static_cast<int64_t>(::getpid()); }

unsigned usableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the cores the calling thread may use: on a machine with 16, a program confined to 4
    // gets 4. The call fails when the machine has more cores than cpu_set_t can hold; then the
    // count of online cores below is used.
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return static_cast<unsigned>(n);
    }
#endif
    const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<unsigned>(n) : 1u;
}

bool processRunning(int64_t pid) {
    // kill takes 0 and negative numbers for process groups, so they must not reach it. The cast
    // back and forth catches numbers too large for pid_t: 4294967297 would shrink to 1 and ask
    // about a different process.
    if (pid <= 0 || pid != static_cast<int64_t>(static_cast<pid_t>(pid))) return false;
    // Signal 0 delivers nothing and only checks. EPERM means the process exists but belongs to
    // somebody else, so ESRCH alone counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

namespace {

// The first line of a small system file, or empty.
std::string firstLine(const char* path) {
    std::FILE* f = std::fopen(path, "re");
    if (!f) return {};
    char buf[256];
    // At most 256 bytes are read, so a longer line comes back cut.
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    std::string line(buf, n);
    const size_t end = line.find('\n');
    if (end != std::string::npos) line.resize(end);
    return line;
}

}  // namespace

ProcessPlace processPlace() {
    ProcessPlace place;
    char host[256] = {};
    // One byte is held back and the buffer starts zeroed, so a host name cut to fit still ends in
    // a zero.
    if (::gethostname(host, sizeof host - 1) == 0) place.host = host;
#ifdef __linux__
    place.machine = firstLine("/etc/machine-id");
    // "pid:[4026531836]": the namespace's inode, the same for every process in it.
    char ns[128] = {};
    // readlink writes no closing zero, hence the explicit length. Without /proc the text stays
    // empty, which tells the caller that the place is unknown.
    const ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
    if (n > 0) place.pidSpace.assign(ns, size_t(n));
#else
    place.pidSpace = "system";  // one space of process ids per machine
#endif
    return place;
}

bool processStartStamp(int64_t pid, std::string* stamp) {
    stamp->clear();
    // No process can have such an id, so the answer is known: true with an empty stamp.
    if (pid <= 0 || pid != static_cast<int64_t>(static_cast<pid_t>(pid))) return true;
#ifdef __linux__
    // The boot's id and the start in clock ticks since that boot: unique on the
    // machine, also for a process id used again.
    const std::string boot = firstLine("/proc/sys/kernel/random/boot_id");
    // Makes sure /proc works at all. Only then does a missing file for pid, below, mean that the
    // process is gone and not that the system cannot tell.
    if (boot.empty() || ::access("/proc/self/stat", R_OK) != 0) return false;
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    std::FILE* f = std::fopen(path.c_str(), "re");
    if (!f) return errno == ENOENT || errno == ESRCH;
    char buf[1024];
    const size_t got = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    const std::string line(buf, got);
    // The name in parentheses may hold anything; the fields follow the last ')'.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return false;
    // In "42 (a b) S 1" the last ')' is at 7, so this gives 9, the S. Counting blanks from the
    // start would go wrong on the one inside the name.
    size_t at = close + 2;  // field 3, the state
    // Each round moves to the start of the next field, so 19 rounds lead from field 3 to field 22,
    // the start time.
    for (int field = 3; field < 22 && at < line.size(); ++field) {
        at = line.find(' ', at);
        if (at == std::string::npos) return false;
        ++at;
    }
    const size_t end = line.find(' ', at);
    // A blank has to follow the number. Without one the text may have been cut in the middle of
    // it, and half a number would be a wrong stamp.
    if (at >= line.size() || end == std::string::npos || end == at) return false;
    *stamp = boot + "/" + line.substr(at, end - at);
    return true;
#else
    // Without a way to read a start time, only a process that is gone is told.
    return !processRunning(pid);
#endif
}

// Compares with the effective user, the one that files made by this process belong to.
bool ownedByThisUser(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

ErrorKind lastErrorKind() { return t_lastFailure; }

void shareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

// Arguments are taken over byte for byte, the program's name in element 0 included.
std::vector<std::string> utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

// False when the error output goes to a file or a pipe, where a progress line redrawn in place
// would only leave clutter.
bool stderrShowsProgress() { return ::isatty(STDERR_FILENO) != 0; }

// An empty HOME is treated like an unset one, so the result is never an empty string.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

bool localTime(int64_t unixSeconds, std::tm* out) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    // localtime_r fills the caller's own structure, while localtime would share one among all
    // threads.
    return ::localtime_r(&t, out) != nullptr;
}

// Nothing to convert: on POSIX systems a backslash is an ordinary character in a file name, and
// changing it would name another file.
std::string forwardSlashes(std::string path) { return path; }

// ---- Writing inside a folder opened once ----

namespace {

// Guards the folder methods that take a name. The system calls behind them accept whole paths, so
// "../x" or "a/b" would reach outside the opened folder; only a single component gets through.
bool plainName(const std::string& name, std::string* error, const std::string& dir) {
    if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos) return true;
    fail(error, "not a file name in", dir + ": " + name, EINVAL);
    return false;
}

FileIdentity identityOf(const struct stat& st) {
    FileIdentity id;
    id.device = static_cast<uint64_t>(st.st_dev);
    id.file = static_cast<uint64_t>(st.st_ino);
    return id;
}

// Has no buffer: write hands its bytes to the system before it returns, so sync has nothing to
// flush first.
class PosixPositionedFile : public PositionedFile {
public:
    PosixPositionedFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PosixPositionedFile() override { close(); }

    bool write(uint64_t offset, const char* data, size_t n) override {
        killPoint();
        while (n > 0) {
            // As in writeAll, but the offset moves along: of 50 bytes at 100 with 20 accepted, the
            // next round writes 30 at 120.
            const ssize_t w = ::pwrite(fd_, data, n, static_cast<off_t>(offset));
            if (w < 0) {
                if (errno == EINTR) continue;
                noteFailure(errno);
                return false;
            }
            data += w;
            n -= static_cast<size_t>(w);
            offset += static_cast<uint64_t>(w);
        }
        detail::notifyFileEvents([&](FileEvents& e) { e.written(path_); });
        return true;
    }
    bool sync() override {
        killPoint();
        if (syncOpen(fd_, path_, false)) return true;
        // syncOpen leaves errno as fsync set it, so it can still be read here.
        noteFailure(errno);
        return false;
    }
    bool close() override {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        if (!ok) noteFailure(errno);
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
    std::string path_;
};

// The descriptor keeps hold of the folder itself. If the folder is renamed or another is put at
// its path, the entries are still made and found in the one that was opened. path_ serves only
// messages and file events and is not used to reach a file.
class PosixOutputFolder : public OutputFolder {
public:
    PosixOutputFolder(int fd, FileIdentity id, std::string path) : fd_(fd), id_(id), path_(std::move(path)) {}
    ~PosixOutputFolder() override { ::close(fd_); }

    const FileIdentity& identity() const override { return id_; }
    const std::string& path() const override { return path_; }

    bool info(const std::string& name, PathInfo* info, std::string* error) const override {
        *info = PathInfo();
        if (!plainName(name, error, path_)) return false;
        struct stat st;
        if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only ENOENT is needed here, unlike in pathInfo: the name is a single component, so
            // no plain file can stand in the way.
            if (errno == ENOENT) return true;
            fail(error, "cannot examine", shown(name), errno);
            return false;
        }
        info->kind = S_ISREG(st.st_mode)   ? PathKind::Regular
                     : S_ISDIR(st.st_mode) ? PathKind::Directory
                     : S_ISLNK(st.st_mode) ? PathKind::Link
                                           : PathKind::Other;
        info->links = static_cast<uint64_t>(st.st_nlink);
        info->id = identityOf(st);
        return true;
    }

    // False also for an unusable name or a missing file, so a leftover that cannot be examined is
    // not taken for one's own.
    bool ownedBySelf(const std::string& name) const override {
        struct stat st;
        return plainName(name, nullptr, path_) && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
               st.st_uid == ::geteuid();
    }

    std::unique_ptr<WritableFile> createNew(const std::string& name, bool* exists, std::string* error) override {
        const int fd = createFd(name, exists, error);
        if (fd < 0) return nullptr;
        return std::unique_ptr<WritableFile>(new PosixWritableFile(fd, shown(name)));
    }

    std::unique_ptr<PositionedFile> createNewPositioned(const std::string& name, bool* exists,
                                                        std::string* error) override {
        const int fd = createFd(name, exists, error);
        if (fd < 0) return nullptr;
        return std::unique_ptr<PositionedFile>(new PosixPositionedFile(fd, shown(name)));
    }

    std::unique_ptr<WritableFile> openAppend(const std::string& name, FileIdentity* id, bool* created,
                                             std::string* error) override {
        *created = false;
        if (!plainName(name, error, path_)) return nullptr;
        killPoint();
        // As openAppendRegular: a pipe without a reader fails at once.
        int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // Creating is a second step of its own so that *created is certain; a single open with
        // O_CREAT would not tell. O_EXCL makes it fail if something has taken the name since the
        // first attempt.
        if (fd < 0 && errno == ENOENT) {
            fd = ::openat(fd_, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            *created = fd >= 0;
        }
        if (fd < 0) {
            const int err = errno;
            noteFailure(err);
            if (error)
                *error = err == ELOOP || err == ENXIO || err == EEXIST
                             ? shown(name) + " is not a regular file"
                             : errorText("cannot open for writing", shown(name), err);
            return nullptr;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (error) *error = shown(name) + " is not a regular file";
            ::close(fd);
            return nullptr;
        }
        // Undoes the non-blocking mode of the first open, as in openAppendRegular; a file made by
        // the second open never had it.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        *id = identityOf(st);
        return std::unique_ptr<WritableFile>(new PosixWritableFile(fd, shown(name)));
    }

    std::unique_ptr<RandomAccessFile> openRead(const std::string& name, std::string* error) const override {
        if (!plainName(name, error, path_)) return nullptr;
        // Without O_NONBLOCK, opening a pipe for reading would wait for a writer. This way it
        // opens at once and the check below turns it away.
        const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            fail(error, "cannot open", shown(name), errno);
            return nullptr;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            fail(error, "cannot read", shown(name), EINVAL);
            ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<RandomAccessFile>(new PosixRandomAccessFile(fd, static_cast<uint64_t>(st.st_size)));
    }

    bool list(std::vector<std::string>* names, std::string* error) const override {
        names->clear();
        // Opens the folder once more because fdopendir takes the descriptor over and closedir
        // closes it, which would cost the object its own. A dup would not do either: it shares the
        // reading position, so a second listing would start where the first one ended.
        const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* d = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (d == nullptr) {
            fail(error, "cannot list folder", path_, errno);
            // When fdopendir fails, the descriptor still belongs to this function.
            if (fd >= 0) ::close(fd);
            return false;
        }
        while (struct dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names->push_back(name);
        }
        ::closedir(d);
        return true;
    }

    bool remove(const std::string& name, std::string* error) override {
        if (!plainName(name, error, path_)) return false;
        killPoint();
        detail::notifyFileEvents([&](FileEvents& e) { e.beforeRemove(shown(name)); });
        // With flags 0 unlinkat deletes files and links but refuses a folder.
        if (::unlinkat(fd_, name.c_str(), 0) == 0) return true;
        fail(error, "cannot delete", shown(name), errno);
        return false;
    }

    bool rename(const std::string& from, const std::string& to, std::string* error) override {
        if (!plainName(from, error, path_) || !plainName(to, error, path_)) return false;
        killPoint();
        detail::notifyFileEvents([&](FileEvents& e) { e.beforeRename(shown(from), shown(to)); });
        // An existing file at to is replaced in one step. Both names are looked up in the held
        // folder, so the file cannot end up elsewhere.
        if (::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0) return true;
        fail(error, "cannot rename " + shown(from) + " to", shown(to), errno);
        return false;
    }

    bool sync(std::string* error) override {
        killPoint();
        if (syncOpen(fd_, path_, true)) return true;
        fail(error, "cannot sync folder", path_, errno);
        return false;
    }

    // Lists the folders above, nearest first and without the folder itself: opened as /a/b/c it
    // gives those of /a/b, /a and /, and for the root nothing. After a failure ids may hold only
    // part of the chain.
    bool ancestors(std::vector<FileIdentity>* ids, std::string* error) const override {
        ids->clear();
#ifdef O_PATH
        // Only passing through is asked, so a folder above that may not be listed still counts.
        constexpr int kUpFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
        constexpr int kUpFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
        // Up by "..", one handle at a time, so no path is ever spelled out.
        FileIdentity below = id_;
        int at = fd_;
        // The limit ends the walk even if the root is never recognised.
        for (int depth = 0; depth < 4096; ++depth) {
            const int up = ::openat(at, "..", kUpFlags);
            // The handle below is no longer needed once the next one is open, but fd_ belongs to
            // the object and must stay open.
            if (at != fd_) ::close(at);
            if (up < 0) {
                fail(error, "cannot open the folders above", path_, errno);
                return false;
            }
            struct stat st;
            if (::fstat(up, &st) != 0) {
                fail(error, "cannot examine the folders above", path_, errno);
                ::close(up);
                return false;
            }
            const FileIdentity id = identityOf(st);
            if (id == below) {  // the root is its own parent
                ::close(up);
                return true;
            }
            ids->push_back(id);
            below = id;
            at = up;
        }
        if (at != fd_) ::close(at);
        fail(error, "too many folders above", path_, ELOOP);
        return false;
    }

private:
    // The root already ends in a slash, so "/" and "x" give "/x" and not "//x".
    std::string shown(const std::string& name) const { return path_ == "/" ? "/" + name : path_ + "/" + name; }

    // The shared first half of createNew and createNewPositioned. Returns a descriptor the caller
    // must take over, or -1 with *exists telling whether the name was taken.
    int createFd(const std::string& name, bool* exists, std::string* error) {
        *exists = false;
        if (!plainName(name, error, path_)) return -1;
        killPoint();
        const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            *exists = errno == EEXIST;
            fail(error, "cannot create", shown(name), errno);
        }
        return fd;
    }

    int fd_;
    FileIdentity id_;
    std::string path_;
};

}  // namespace

std::unique_ptr<OutputFolder> openOutputFolder(const std::string& dir, const FileIdentity* expected,
                                               std::string* error, bool followLink) {
    const std::string path = dir.empty() ? "." : dir;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | (followLink ? 0 : O_NOFOLLOW) | O_CLOEXEC);
    if (fd < 0) {
        // Where a link is refused, it can show up as ELOOP or, because of O_DIRECTORY, as ENOTDIR,
        // so both get the same wording. A missing folder gets the system's own words.
        const int err = errno;
        noteFailure(err);
        if (error)
            *error = err == ELOOP || err == ENOTDIR ? "the folder " + path + " is no longer a folder (it was replaced)"
                                                    : errorText("cannot open folder", path, err);
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        fail(error, "cannot examine folder", path, errno);
        ::close(fd);
        return nullptr;
    }
    const FileIdentity id = identityOf(st);
    // Compares what was actually opened with what the caller examined earlier, so a folder swapped
    // in between is noticed. Without an expected identity, whichever folder is there is accepted.
    // The kind noted is NotFound.
    if (expected && id != *expected) {
        noteFailure(ENOENT);
        if (error) *error = "the folder " + path + " was replaced after it was checked";
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<OutputFolder>(new PosixOutputFolder(fd, id, path));
}

std::string randomHex(size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    unsigned char buf[32];
    while (out.size() < n) {
        ssize_t got = ::getrandom(buf, sizeof(buf), 0);
        if (got <= 0) {
            // No randomness to be had: time and address still make a collision unlikely.
            const uint64_t v = static_cast<uint64_t>(::time(nullptr)) ^ (reinterpret_cast<uintptr_t>(&out) << 16) ^
                               static_cast<uint64_t>(::getpid());
            for (size_t i = 0; i < 8; ++i) buf[i] = static_cast<unsigned char>(v >> (8 * i));
            got = 8;
        }
        // Each byte gives one digit from its low four bits, so 0x3b gives "b". With 32 bytes a
        // round, n = 40 takes two rounds, 32 digits and then 8.
        for (ssize_t i = 0; i < got && out.size() < n; ++i) out += digits[buf[i] & 15];
    }
    return out;
}

std::string executablePath() {
#ifdef __linux__
    // The kernel's own link names the file this process was started from.
    std::string buf(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", &buf[0], buf.size());
    // readlink cuts a long path without saying so. A completely filled buffer may therefore be
    // half a path, and an empty result is returned in its place.
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return std::string();
    buf.resize(static_cast<size_t>(n));
    return buf;
#else
    return std::string();
#endif
}

namespace {

// An XDG base directory: the variable when it holds an absolute path (a
// relative one is to be ignored), else the default under the home folder.
std::string xdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    // With XDG_CACHE_HOME set to "/var/c" the result is "/var/c"; unset, empty or "c", it is the
    // home folder followed by "/.cache".
    if (value != nullptr && value[0] == '/') return value;
    return homeFolder() + "/" + underHome;
}

}  // namespace

// Only works out the paths, reading the environment on each call; it neither creates the folders
// nor checks that they exist.
UserFolders userFolders() {
    UserFolders f;
    f.config = xdgFolder("XDG_CONFIG_HOME", ".config");
    f.data = xdgFolder("XDG_DATA_HOME", ".local/share");
    f.cache = xdgFolder("XDG_CACHE_HOME", ".cache");
    f.state = xdgFolder("XDG_STATE_HOME", ".local/state");
    return f;
}

}  // namespace platform
