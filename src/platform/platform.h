#pragma once
// The few operating-system calls that durability and locking need, in one place so
// that the core builds for Windows as well as POSIX systems. Every path is UTF-8;
// the Windows side converts to UTF-16 for each call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/error_kind.h"

namespace platform {

// An exclusive advisory lock held on a file as long as the object lives.
class FileLock {
public:
    virtual ~FileLock() = default;
};

enum class LockResult { Locked, InUse, Error };

// Creates path if missing and takes an exclusive lock on it without waiting.
// InUse when another process (or another handle in this process) holds it.
LockResult lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, std::string* error);

// A file open for appending or writing from the start, with explicit sync.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    virtual bool append(const char* data, size_t n) = 0;
    virtual bool flush() = 0;  // hand buffered bytes to the OS
    virtual bool sync() = 0;   // flush, then force to stable storage (fsync / FlushFileBuffers)
    virtual bool close() = 0;
};

// Takes path's lock for a task made of several opens of one database (a backup
// and the trim that follows it): while the returned lock lives, other processes
// are locked out as by lockFile, and lockFile on the same file from this process
// succeeds for one holder at a time, sharing this lock instead of failing as "in
// use". So nobody else can take the database between the task's steps.
LockResult holdLock(const std::string& path, std::unique_ptr<FileLock>* lock, std::string* error);

// Which file or folder a path leads to, links followed: device and inode (volume
// serial and file index on Windows). Equal identities are one file, whatever the
// spellings or hard links that reach it, so a folder renamed or replaced after it
// was opened is noticed too.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t file = 0;
    bool operator==(const FileIdentity& o) const { return device == o.device && file == o.file; }
    bool operator!=(const FileIdentity& o) const { return !(*this == o); }
};
bool fileIdentity(const std::string& path, FileIdentity* id, std::string* error);

// truncate=true empties or creates the file; false appends to it (creating it).
std::unique_ptr<WritableFile> openWritable(const std::string& path, bool truncate, std::string* error);

// Reads at an offset; the object can be shared by threads.
class RandomAccessFile {
public:
    virtual ~RandomAccessFile() = default;
    // Reads up to n bytes at offset into scratch; returns bytes read, or -1 on error.
    virtual int64_t read(uint64_t offset, size_t n, char* scratch) const = 0;
    virtual uint64_t size() const = 0;
};

std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& path, std::string* error);

bool readWholeFile(const std::string& path, std::string* contents, std::string* error);

// Replaces to with from in one step (rename / MoveFileExW with write-through).
bool renameReplace(const std::string& from, const std::string& to, std::string* error);

// Forces a file's bytes, written by anyone, to stable storage.
bool syncFile(const std::string& path, std::string* error);

// Makes a completed rename or file creation in dir durable (no-op where the OS has no such call).
bool syncDirectory(const std::string& dir, std::string* error);

// Creates tmp, a temporary name beside a file that a later rename puts into
// place. It is made new, never opened through a link or over another file; what
// already stands there is taken for one an interrupted earlier write left, and
// replaced, only when it is a regular file with no other name and ours(tmp) agrees
// (no test given: any such file). Anything else there is refused and left alone.
std::unique_ptr<WritableFile> createTemporary(const std::string& tmp,
                                              const std::function<bool(const std::string&)>& ours,
                                              std::string* error);

// Writes contents to a temporary file beside path (path + suffix, made by
// createTemporary), syncs it, renames it over path and syncs the folder, so path
// holds either the old or the new bytes after a crash.
bool writeFileAtomic(const std::string& path, const std::string& contents, std::string* error,
                     const std::string& suffix = ".tmp",
                     const std::function<bool(const std::string&)>& ours = nullptr);

// The folder that holds path ("." for a bare name).
std::string parentFolder(const std::string& path);

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);

// False when files plainly cannot be written in dir (a read-only mount, no
// permission); true when they can or when the system cannot tell beforehand.
bool mayWriteIn(const std::string& dir);
bool createDirectory(const std::string& path, std::string* error);  // one level; true if it exists
bool removeFile(const std::string& path, std::string* error);
bool listDirectory(const std::string& dir, std::vector<std::string>* names, std::string* error);
bool fileSize(const std::string& path, uint64_t* size, std::string* error);

// What stands at a path itself, a link at its last component not followed.
enum class PathKind { Missing, Regular, Directory, Link, Other };
struct PathInfo {
    PathKind kind = PathKind::Missing;
    uint64_t links = 0;  // hard links to a regular file
    FileIdentity id;
};
// False (with *error) only when the path cannot be examined; a missing path is
// PathKind::Missing and true.
bool pathInfo(const std::string& path, PathInfo* info, std::string* error);

// Creates path as a new, empty regular file for writing: never through a link,
// never over anything that already stands there. *exists is set when the name is
// taken (and nothing was opened), so the caller can decide what the old file is.
std::unique_ptr<WritableFile> createNewFile(const std::string& path, bool* exists, std::string* error);

// Opens a file the user named to append to it, creating it when missing. Only a
// regular file is accepted: a link at the last component, a device or a pipe is
// refused (a pipe without a reader is refused at once, never waited on). *id is
// the identity of the file actually opened.
std::unique_ptr<WritableFile> openAppendRegular(const std::string& path, FileIdentity* id, std::string* error);

// Renames from to to only when nothing stands at to (a file or a folder); *taken
// when something does, and nothing was renamed.
bool renameNoReplace(const std::string& from, const std::string& to, bool* taken, std::string* error);

// Gives the file at from a second name, to (a hard link): both names lead to
// one file, which lives on while either does. Fails where the file system has no
// such links or the two lie on different volumes; lastErrorKind() is NotFound
// when from is gone.
bool linkFile(const std::string& from, const std::string& to, std::string* error);

// This process's id, and whether a process with that id still runs on this
// machine (true when the system cannot tell, so nothing is taken for abandoned
// on a guess).
int64_t processId();
bool processRunning(int64_t pid);

// Where this process runs, as far as a later run can tell it from others: the
// machine (its host name and, where the system keeps one, its machine id) and
// the space of process ids it lives in (a container or sandbox may have its
// own). Two processes of one place see the same process ids. A part the system
// does not tell is empty; an empty pidSpace means the place cannot be known.
struct ProcessPlace {
    std::string host;
    std::string machine;
    std::string pidSpace;
};
ProcessPlace processPlace();

// When process pid of this place started, as a text no other process of this
// machine shares, before or after a restart; empty when no such process runs.
// False when the system cannot tell.
bool processStartStamp(int64_t pid, std::string* stamp);

// Whether what stands at path (a link itself, not followed) belongs to the user
// this process runs as. Windows: true, its temporary folder being the user's own.
bool ownedByThisUser(const std::string& path);

// The processor cores this process may run on (its affinity mask), at least 1.
// Thread counts come from here: std::thread::hardware_concurrency counts every
// core of the machine, also those a user or a container left out.
unsigned usableCores();

// Call first thing in main, before any thread starts. A trim's steps run on
// different threads, one after another; where the C library keeps a heap per
// thread, what one step frees stays with its thread and the next step takes new
// memory. One heap for all lets each step reuse what the one before gave back,
// so the program's memory is that of its largest step, not their sum.
void shareOneHeap();


}  // namespace platform
