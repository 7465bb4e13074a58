/*
 * Carries the platform layer's file, process, console and folder calls on Windows. A UTF-8 path
 * passes through widePath, a W function does the work, and a failure goes through fail or
 * noteFailure, which leave its kind in a thread-local that lastErrorKind reads. Files can be
 * reached by full path through the free functions, or by bare name through a WindowsOutputFolder,
 * which keeps the folder's handle open and rebuilds the path from that handle. The file objects
 * own their handles and tell the registered file events about writes, syncs, renames and removals.
 * In most operations the order matters: the event comes before the system call it announces, and
 * GetLastError is read before any clean-up call can replace it.
 */
#include "platform/buffered_file.h"
#include "platform/file_events.h"
#include "platform/platform.h"
#include "platform/console.h"
#include "platform/output_folder.h"
#include "platform/user_folders.h"
#include "platform_locks.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>
#include <bcrypt.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include <string>

// Paths arrive as UTF-8 and go to Windows as UTF-16 through the W functions only:
// the narrow functions would read them in the ANSI code page and mangle every world
// folder whose name is not plain ASCII.

namespace platform {
namespace {

// Converts in two passes: the first call only measures, the second fills a string of that size.
// The length is passed explicitly, so no terminator is counted. Empty input returns early because
// the API treats a length of 0 as an error. With flags 0, bytes that are not valid UTF-8 become
// replacement characters instead of failing.
std::wstring widen(const std::string& s) {
    if (s.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], n);
    return w;
}

// The reverse of widen, with the same measure-then-fill passes. len counts UTF-16 units without a
// terminator, so w need not be terminated. Half of a surrogate pair on its own becomes a
// replacement character, and such a name does not survive the trip back through widen.
std::string narrow(const wchar_t* w, size_t len) {
    if (len == 0) return std::string();
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(len), nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(len), &s[0], n, nullptr, nullptr);
    return s;
}

// Worlds live deep in the user profile, and a world's own folder name can be long,
// so table files may pass the classic 260-character limit. Such paths are made
// absolute and given the \\?\ prefix, which lifts the limit but also switches off
// the usual clean-up of the path: hence the separators are fixed here first.
constexpr size_t kLongPath = 240;

// Every path handed to a W function should come through here, unless it was built from finalPath
// and already has the prefix.
std::wstring widePath(const std::string& path) {
    std::wstring w = widen(path);
    for (wchar_t& c : w)
        if (c == L'/') c = L'\\';
    if (w.size() < kLongPath || w.compare(0, 4, L"\\\\?\\") == 0) return w;
    // With a buffer size of 0 the call returns the room needed, terminator included.
    const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) return w;
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(w.c_str(), n, &full[0], nullptr);
    // On success the count leaves the terminator out, so it is below n. A count of n or more means
    // the full path grew between the two calls, as when another thread changes the current folder;
    // the unprefixed path is used then.
    if (got == 0 || got >= n) return w;
    full.resize(got);
    // A network path needs its own form: \\server\share\w becomes \\?\UNC\server\share\w, with the
    // two leading backslashes dropped by substr(2). A drive path such as C:\w simply becomes
    // \\?\C:\w.
    if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::string systemMessage(DWORD err) {
    wchar_t* buf = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the
    // pointer argument, hence the cast of &buf; the block must go back through LocalFree.
    // IGNORE_INSERTS is needed because no arguments are supplied for placeholders such as %1.
    const DWORD len = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, err, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
    std::string text;
    if (len > 0 && buf != nullptr) text = narrow(buf, len);
    if (buf != nullptr) LocalFree(buf);
    // System messages usually end in a full stop and a line break. Both are cut so that the text
    // can stand at the end of a longer message.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    // Covers codes the system has no text for, and also a message that was nothing but the
    // characters trimmed above.
    if (text.empty()) text = "Windows error " + std::to_string(err);
    return text;
}

// One value per thread, so a failure on one thread does not overwrite the kind another thread is
// about to read.
thread_local ErrorKind t_lastFailure = ErrorKind::Other;

// Folds Windows codes into the kinds callers can act on. A code missing from the list becomes
// Other, so a new case belongs here and not at the place that met the error.
ErrorKind kindOf(DWORD err) {
    switch (err) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ErrorKind::DiskFull;
        case ERROR_WRITE_PROTECT: return ErrorKind::ReadOnly;
        case ERROR_ACCESS_DENIED: return ErrorKind::NoPermission;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ErrorKind::NotFound;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return ErrorKind::Exists;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return ErrorKind::NotShared;
        default: return ErrorKind::Other;
    }
}

// Every failure this layer reports passes through here, so lastErrorKind tells
// the kind even when a later clean-up call (a CloseHandle) has changed the
// thread's last error.
void noteFailure(DWORD err) { t_lastFailure = kindOf(err); }

// Builds one line in the form "cannot open C:/w/a: Access is denied". The code is passed in as a
// value, so what the formatting calls do to the thread's last error does not matter.
std::string errorText(const std::string& what, const std::string& path, DWORD err) {
    noteFailure(err);
    return what + " " + path + ": " + systemMessage(err);
}

// The kind is noted whether or not the caller wants the words.
void fail(std::string* error, const std::string& what, const std::string& path, DWORD err) {
    const std::string text = errorText(what, path, err);
    if (error) *error = text;
}

// Other readers, and deleting or renaming a file that is still open, are allowed
// as on POSIX systems; the database itself never writes one file twice at once.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Owns both the handle and the lock on it; the lock lasts as long as the object.
class WindowsFileLock : public FileLock {
public:
    explicit WindowsFileLock(HANDLE h) : h_(h) {}
    ~WindowsFileLock() override {
        OVERLAPPED ov{};
        // The range must match the one lockFile took: offset 0, with both length words at
        // MAXDWORD. Unlocking before CloseHandle frees the database at once, whereas locks left
        // for the system to drop at close may linger for a moment.
        UnlockFileEx(h_, 0, MAXDWORD, MAXDWORD, &ov);
        CloseHandle(h_);
    }

private:
    HANDLE h_;
};

// Puts a Windows handle under the buffering base class, which supplies flush; this class supplies
// isOpen and writeAll. It owns the handle, and INVALID_HANDLE_VALUE in h_ means closed.
class WindowsWritableFile : public BufferedWritableFile {
public:
    WindowsWritableFile(HANDLE h, std::string path) : h_(h), path_(std::move(path)) {}
    ~WindowsWritableFile() override {
        // The close has to happen here and not in the base destructor, because by then calls to
        // writeAll would no longer reach this class. Its result is dropped, so a caller who needs
        // to know whether the last bytes got out must call close first.
        if (h_ != INVALID_HANDLE_VALUE) close();
    }

    bool sync() override {
        // Bytes still in the program's buffer are unknown to the system, so they are handed over
        // before FlushFileBuffers; otherwise a successful sync could leave the newest data behind.
        if (!flush()) return false;
        detail::notifyFileEvents([&](FileEvents& e) { e.beforeSync(path_); });
        if (FlushFileBuffers(h_) == 0) {
            noteFailure(GetLastError());
            return false;
        }
        // Reported only after the system has confirmed the flush, so a watcher that sees
        // beforeSync without synced knows that the data may not be on the disk.
        detail::notifyFileEvents([&](FileEvents& e) { e.synced(path_); });
        return true;
    }

    bool close() override {
        if (h_ == INVALID_HANDLE_VALUE) return true;
        // The flush result is kept and the handle is closed regardless, so a full disk does not
        // leak the handle. Success needs both steps.
        const bool ok = flush();
        const bool closed = CloseHandle(h_) != 0;
        if (!closed) noteFailure(GetLastError());
        // Cleared even if CloseHandle failed, so that a second close, or the destructor, returns
        // at once and cannot close a handle value that the system may have given to something
        // else.
        h_ = INVALID_HANDLE_VALUE;
        return ok && closed;
    }

protected:
    bool isOpen() const override { return h_ != INVALID_HANDLE_VALUE; }

    bool writeAll(const char* data, size_t n) override {
        while (n > 0) {
            // WriteFile takes a 32-bit count while n may be 64-bit, so one call is limited to 1
            // GiB. For example, 2 GiB + 5 bytes go out as 1 GiB, 1 GiB and 5 bytes. The loop also
            // carries on after a short write.
            const DWORD chunk = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
            DWORD written = 0;
            if (!WriteFile(h_, data, chunk, &written, nullptr)) {
                noteFailure(GetLastError());
                return false;
            }
            // A write that succeeds without moving any bytes would otherwise keep this loop
            // running forever.
            if (written == 0) return false;
            data += written;
            n -= written;
        }
        // Raised once for the whole block after its last chunk, not once per WriteFile. A block
        // that fails halfway raises no event, though some of its bytes may be in the file.
        detail::notifyFileEvents([&](FileEvents& e) { e.written(path_); });
        return true;
    }

private:
    HANDLE h_;
    std::string path_;
};

// Owns a read handle together with the length the file had when it was opened.
class WindowsRandomAccessFile : public RandomAccessFile {
public:
    WindowsRandomAccessFile(HANDLE h, uint64_t size) : h_(h), size_(size) {}
    ~WindowsRandomAccessFile() override { CloseHandle(h_); }

    // A read with its own offset in OVERLAPPED on a synchronous handle is
    // positional and serialised by the system, so threads may share the handle.
    int64_t read(uint64_t offset, size_t n, char* scratch) const override {
        // Counts the bytes delivered so far. The result equals n unless the file ends first, in
        // which case it is smaller, down to 0 for an offset at or past the end; -1 means that a
        // read failed.
        size_t done = 0;
        while (done < n) {
            const uint64_t at = offset + done;
            OVERLAPPED ov{};
            // OVERLAPPED takes the offset as two 32-bit halves. An offset of 5 GiB, 0x140000000,
            // is split into Offset 0x40000000 and OffsetHigh 1.
            ov.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
            ov.OffsetHigh = static_cast<DWORD>(at >> 32);
            const size_t want = n - done;
            const DWORD chunk = want > (1u << 30) ? (1u << 30) : static_cast<DWORD>(want);
            DWORD got = 0;
            if (!ReadFile(h_, scratch + done, chunk, &got, &ov)) {
                const DWORD err = GetLastError();
                // When an offset is given, reading at the end of the file comes back as a failed
                // call with this code instead of a success with 0 bytes. It is a normal end, so
                // what was read before it is returned and no failure is noted.
                if (err == ERROR_HANDLE_EOF) break;
                noteFailure(err);
                return -1;
            }
            if (got == 0) break;  // end of file
            done += got;
        }
        return static_cast<int64_t>(done);
    }

    // The length as of opening; it does not follow later growth of the file.
    uint64_t size() const override { return size_; }

private:
    HANDLE h_;
    uint64_t size_;
};

// POSIX systems delete and replace read-only files in a writable folder; Windows
// refuses both. World files copied from read-only media or a synced folder carry
// the flag, and leaving obsolete tables behind would make every trim leak space.
bool clearReadOnly(const std::wstring& path) {
    const DWORD attrs = GetFileAttributesW(path.c_str());
    // False also when there was no flag to clear. withRetries depends on that: true means that
    // something changed and an immediate retry makes sense.
    if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_READONLY)) return false;
    return SetFileAttributesW(path.c_str(), attrs & ~DWORD(FILE_ATTRIBUTE_READONLY)) != 0;
}

// Virus scanners, indexers and sync tools open files for a moment without sharing
// them; a rename or delete that meets one is tried again for about a second before
// it counts as failed, instead of failing a trim over a passing scan.
template <class Op>
bool withRetries(Op op, const std::wstring& target, DWORD* err) {
    // Attempts run from 0 to 10, so a file that stays blocked gets 11 tries with 10 sleeps of 100
    // ms between them, about one second. op must leave its error in GetLastError, which is read
    // straight after it.
    for (int attempt = 0;; ++attempt) {
        if (op()) return true;
        *err = GetLastError();
        // For a rename, target is the destination, since that is the file being replaced. Once the
        // flag is gone clearReadOnly returns false, and a further refusal falls through to the
        // timed retries.
        if (*err == ERROR_ACCESS_DENIED && clearReadOnly(target)) continue;
        // Access denied is included because Windows also gives it for a file whose deletion is
        // still pending. The price is that a real lack of permission is reported only after the
        // full second. Other codes, such as file not found, fail at once.
        const bool passing = *err == ERROR_SHARING_VIOLATION || *err == ERROR_LOCK_VIOLATION || *err == ERROR_ACCESS_DENIED;
        if (!passing || attempt >= 10) return false;
        Sleep(100);
    }
}


}  // namespace

// Takes the exclusive lock that marks a database as in use. InUse means that somebody else has it;
// Error covers everything else that went wrong.
LockResult lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, std::string* error) {
    // Drops whatever lock the caller's pointer still held before the new attempt, so on any result
    // other than Locked the pointer does not keep an old lock alive.
    lock->reset();
    if (detail::shareHeldLock(path, lock)) return LockResult::Locked;
    // Byte-range locks belong to the handle, so a second open of the same database,
    // whether in this process or another, is refused by the system itself.
    const std::wstring wpath = widePath(path);
    // OPEN_ALWAYS creates the file when it is missing. Opening it does not yet claim anything,
    // because the handle shares all access; the claim is the LockFileEx call further down.
    HANDLE h = CreateFileW(wpath.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    // A read-only LOCK (copied from read-only media) cannot be opened for writing,
    // but the byte-range lock needs only read access; its contents are never used.
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        h = CreateFileW(wpath.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        // Another program (the game's own storage, for one) may hold LOCK open
        // without sharing it at all.
        if (err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION) {
            if (error) *error = "database is in use by another program: " + path;
            return LockResult::InUse;
        }
        fail(error, "cannot open lock file", path, err);
        return LockResult::Error;
    }
    OVERLAPPED ov{};
    // Without FAIL_IMMEDIATELY the call would wait for the other holder. A range may reach past
    // the end of a file, so an empty LOCK can be locked as well. The zeroed OVERLAPPED makes the
    // range start at offset 0.
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &ov)) {
        // Read before CloseHandle, which may change the thread's last error.
        const DWORD err = GetLastError();
        CloseHandle(h);
        if (err == ERROR_LOCK_VIOLATION || err == ERROR_SHARING_VIOLATION || err == ERROR_IO_PENDING) {
            if (error) *error = "database is in use by another program: " + path;
            return LockResult::InUse;
        }
        fail(error, "cannot lock", path, err);
        return LockResult::Error;
    }
    // From here on the lock object owns the handle, and destroying it releases the database.
    lock->reset(new WindowsFileLock(h));
    return LockResult::Locked;
}

// With truncate an existing file is emptied; without it the contents stay and writing continues
// after them. In both cases a missing file is created. The handle passes to the returned object,
// or is closed here on failure.
std::unique_ptr<WritableFile> openWritable(const std::string& path, bool truncate, std::string* error) {
    // Full write access even for appending: FlushFileBuffers refuses a handle that
    // may only append. Each file has one writer, so starting at the end is enough.
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, truncate ? CREATE_ALWAYS : OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open for writing", path, GetLastError());
        return nullptr;
    }
    // Moves the handle's own position to the end. WindowsWritableFile writes without offsets, so
    // every WriteFile continues from this position. After CREATE_ALWAYS the position is already 0
    // in an empty file and the step is skipped.
    if (!truncate && !SetFilePointerEx(h, LARGE_INTEGER{}, nullptr, FILE_END)) {
        fail(error, "cannot open for appending", path, GetLastError());
        CloseHandle(h);
        return nullptr;
    }
    return std::unique_ptr<WritableFile>(new WindowsWritableFile(h, path));
}

std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& path, std::string* error) {
    // FILE_FLAG_RANDOM_ACCESS is a hint to the system cache and changes no result. OPEN_EXISTING
    // makes a missing file an error instead of creating an empty one.
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open", path, GetLastError());
        return nullptr;
    }
    LARGE_INTEGER size;
    // The size is read before the handle is wrapped, so until then this function must close the
    // handle itself on failure.
    if (!GetFileSizeEx(h, &size)) {
        fail(error, "cannot get the size of", path, GetLastError());
        CloseHandle(h);
        return nullptr;
    }
    return std::unique_ptr<RandomAccessFile>(new WindowsRandomAccessFile(h, static_cast<uint64_t>(size.QuadPart)));
}

bool readWholeFile(const std::string& path, std::string* contents, std::string* error) {
    // Cleared before the open, so old contents are gone even when the file cannot be opened. If a
    // later read fails, the bytes read up to then remain, and the return value must be checked
    // before using them.
    contents->clear();
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open", path, GetLastError());
        return false;
    }
    char buf[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(h, buf, sizeof(buf), &got, nullptr)) {
            fail(error, "cannot read", path, GetLastError());
            CloseHandle(h);
            return false;
        }
        // Without an offset, a successful read of 0 bytes marks the end of the file. An empty file
        // therefore gives an empty string and true.
        if (got == 0) break;
        contents->append(buf, got);
    }
    CloseHandle(h);
    return true;
}

bool renameReplace(const std::string& from, const std::string& to, std::string* error) {
    // Write-through: the call returns only once the new name is on the disk, which
    // is what syncDirectory does on POSIX systems.
    const std::wstring wfrom = widePath(from), wto = widePath(to);
    // MOVEFILE_COPY_ALLOWED is left out, so a rename to another volume fails instead of turning
    // into a copy, which could be interrupted halfway.
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    // Raised once, ahead of the first attempt; the retries below do not repeat it, and a rename
    // that fails in the end has still been announced.
    detail::notifyFileEvents([&](FileEvents& e) { e.beforeRename(from, to); });
    DWORD err = 0;
    if (withRetries([&] { return MoveFileExW(wfrom.c_str(), wto.c_str(), flags) != 0; }, wto, &err)) return true;
    fail(error, "cannot rename " + from + " to", to, err);
    return false;
}

bool syncFile(const std::string& path, std::string* error) {
    // FlushFileBuffers needs a handle with write access.
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open", path, GetLastError());
        return false;
    }
    detail::notifyFileEvents([&](FileEvents& e) { e.beforeSync(path); });
    const bool ok = FlushFileBuffers(h) != 0;
    // Saved before CloseHandle for the message below; the value means something only when ok is
    // false.
    const DWORD err = GetLastError();
    CloseHandle(h);
    if (!ok) fail(error, "cannot write", path, err);
    if (ok) detail::notifyFileEvents([&](FileEvents& e) { e.synced(path); });
    return ok;
}

bool syncDirectory(const std::string& dir, std::string* error) {
    // Windows has no call to flush a folder's entries; renames are written through
    // and new files are made durable by FlushFileBuffers on the file. A missing
    // folder is still an error, as elsewhere.
    const DWORD attrs = GetFileAttributesW(widePath(dir.empty() ? "." : dir).c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
        // GetLastError belongs to this failure only if the attribute call itself failed. If the
        // path exists but is a file, no call has failed, so ERROR_DIRECTORY is supplied instead.
        fail(error, "cannot open folder", dir, attrs == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_DIRECTORY);
        return false;
    }
    detail::notifyFileEvents([&](FileEvents& e) { e.beforeFolderSync(dir); });
    detail::notifyFileEvents([&](FileEvents& e) { e.folderSynced(dir); });
    return true;
}

// True for folders as well as files. False means that the attributes could not be read, which
// includes a path that may not be examined, not just a missing one.
bool fileExists(const std::string& path) {
    return GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool mayWriteIn(const std::string&) {
    // Windows has no cheap, reliable test short of writing; the write itself tells.
    return true;
}

bool isDirectory(const std::string& path) {
    const DWORD attrs = GetFileAttributesW(widePath(path).c_str());
    return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool createDirectory(const std::string& path, std::string* error) {
    if (CreateDirectoryW(widePath(path).c_str(), nullptr)) return true;
    const DWORD err = GetLastError();
    // A folder that is already there counts as success, so the call can be repeated. A file of
    // that name is still an error, of kind Exists. One level is made per call; a missing parent
    // fails as NotFound.
    if (err == ERROR_ALREADY_EXISTS && isDirectory(path)) return true;
    fail(error, "cannot create folder", path, err);
    return false;
}

// A missing file counts as a failure, of kind NotFound and without any waiting. The event is
// raised before the attempt and so says nothing about its result.
bool removeFile(const std::string& path, std::string* error) {
    const std::wstring wpath = widePath(path);
    detail::notifyFileEvents([&](FileEvents& e) { e.beforeRemove(path); });
    DWORD err = 0;
    if (withRetries([&] { return DeleteFileW(wpath.c_str()) != 0; }, wpath, &err)) return true;
    fail(error, "cannot delete", path, err);
    return false;
}

bool listDirectory(const std::string& dir, std::vector<std::string>* names, std::string* error) {
    names->clear();
    std::string pattern = dir;
    if (pattern.empty()) pattern = ".";
    if (pattern.back() != '/' && pattern.back() != '\\') pattern += '/';
    pattern += '*';
    WIN32_FIND_DATAW data;
    // FindExInfoBasic leaves out the short 8.3 names, which are not used here, and LARGE_FETCH
    // asks for bigger batches; both only save time.
    HANDLE h = FindFirstFileExW(widePath(pattern).c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        // Only a drive's root can be empty of even "." and "..".
        if (err == ERROR_FILE_NOT_FOUND && isDirectory(dir.empty() ? "." : dir)) return true;
        fail(error, "cannot list folder", dir, err);
        return false;
    }
    // The opening call has already delivered the first entry, so it is handled before
    // FindNextFileW is asked for another. Files and subfolders are listed alike, as bare names in
    // the order the system gives.
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..") names->push_back(narrow(name.data(), name.size()));
    } while (FindNextFileW(h, &data));
    // FindNextFileW returns 0 both at the end and on an error, and only the code tells them apart.
    // It has to be read before FindClose.
    const DWORD err = GetLastError();
    FindClose(h);
    if (err != ERROR_NO_MORE_FILES) {
        // A partial list is emptied so that it cannot be mistaken for the whole folder.
        names->clear();
        fail(error, "cannot list folder", dir, err);
        return false;
    }
    return true;
}

// Follows links, so two paths that lead to the same file give the same identity. pathInfo differs
// here: it describes the link itself.
bool fileIdentity(const std::string& path, FileIdentity* id, std::string* error) {
    // No access asked for: only the file's identity is read. Backup semantics
    // lets the same call open a folder.
    HANDLE h = CreateFileW(widePath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open", path, GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(h, &info) != 0;
    const DWORD err = GetLastError();
    CloseHandle(h);
    if (!ok) {
        fail(error, "cannot stat", path, err);
        return false;
    }
    // A file index is unique only within its volume, so both fields are needed to compare two
    // files.
    id->device = info.dwVolumeSerialNumber;
    // Joins two 32-bit halves; high 1 and low 2 give 0x100000002. The cast comes first because
    // shifting a 32-bit value by 32 is undefined.
    id->file = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool fileSize(const std::string& path, uint64_t* size, std::string* error) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    // Reads the size by path without opening the file, so it also works while another program
    // holds the file open without sharing it.
    if (!GetFileAttributesExW(widePath(path).c_str(), GetFileExInfoStandard, &data)) {
        fail(error, "cannot stat", path, GetLastError());
        return false;
    }
    *size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}

// Works on the text alone and accepts both kinds of slash: "a/b/c" gives "a/b", "LOCK" gives ".",
// "/x" gives "/" and "C:/x" gives "C:/". A root gives itself back, which the loop in
// WindowsOutputFolder::ancestors uses as a stop.
std::string parentFolder(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return ".";
    if (slash == 0) return path.substr(0, 1);
    // "C:/" is a folder of its own; "C:" alone would mean that drive's current folder.
    if (slash == 2 && path[1] == ':') return path.substr(0, 3);
    return path.substr(0, slash);
}

bool pathInfo(const std::string& path, PathInfo* info, std::string* error) {
    *info = PathInfo();
    const std::wstring wide = widePath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD err = GetLastError();
        // A missing path is an answer, not a failure: the result is true and *info keeps its
        // default values.
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return true;
        fail(error, "cannot examine", path, err);
        return false;
    }
    // The link itself, not what it leads to.
    HANDLE h = CreateFileW(wide.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    BY_HANDLE_FILE_INFORMATION hi{};
    // Failing to open is tolerated, because the kind comes from the attributes read above. links
    // and id then keep their defaults, so a caller that compares identities must allow for that.
    if (h != INVALID_HANDLE_VALUE) {
        if (GetFileInformationByHandle(h, &hi)) {
            info->links = hi.nNumberOfLinks;
            info->id.device = hi.dwVolumeSerialNumber;
            info->id.file = (static_cast<uint64_t>(hi.nFileIndexHigh) << 32) | hi.nFileIndexLow;
        }
        CloseHandle(h);
    }
    // The reparse test has to come first: a link to a folder carries the directory attribute too
    // and would otherwise be taken for a real folder. Reparse points of every sort count as Link.
    info->kind = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? PathKind::Link
                 : (attributes & FILE_ATTRIBUTE_DIRECTORY)   ? PathKind::Directory
                 : (attributes & FILE_ATTRIBUTE_DEVICE)      ? PathKind::Other
                                                             : PathKind::Regular;
    return true;
}

std::unique_ptr<WritableFile> createNewFile(const std::string& path, bool* exists, std::string* error) {
    *exists = false;
    // CREATE_NEW checks and creates in one step, so of two callers racing for one name a single
    // one succeeds. The other gets nullptr with *exists set, and the error is filled in as for any
    // failure.
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        *exists = err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS;
        fail(error, "cannot create", path, err);
        return nullptr;
    }
    return std::unique_ptr<WritableFile>(new WindowsWritableFile(h, path));
}

std::unique_ptr<WritableFile> openAppendRegular(const std::string& path, FileIdentity* id, std::string* error) {
    // OPEN_REPARSE_POINT opens a link itself instead of its target, which lets the attribute check
    // below see the link and refuse it.
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open for writing", path, GetLastError());
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION hi{};
    // The checks use the open handle and not the path, so they describe the very object that will
    // be written, even if the name is changed meanwhile. FILE_TYPE_DISK rules out pipes and
    // consoles.
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &hi) ||
        (hi.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))) {
        if (error) *error = path + " is not a regular file";
        CloseHandle(h);
        return nullptr;
    }
    if (!SetFilePointerEx(h, LARGE_INTEGER{}, nullptr, FILE_END)) {
        fail(error, "cannot open for appending", path, GetLastError());
        CloseHandle(h);
        return nullptr;
    }
    // Filled in only on success; after a failure *id is left as the caller had it.
    id->device = hi.dwVolumeSerialNumber;
    id->file = (static_cast<uint64_t>(hi.nFileIndexHigh) << 32) | hi.nFileIndexLow;
    return std::unique_ptr<WritableFile>(new WindowsWritableFile(h, path));
}

bool renameNoReplace(const std::string& from, const std::string& to, bool* taken, std::string* error) {
    *taken = false;
    const std::wstring wfrom = widePath(from), wto = widePath(to);
    detail::notifyFileEvents([&](FileEvents& e) { e.beforeRename(from, to); });
    DWORD err = 0;
    // Without MOVEFILE_REPLACE_EXISTING a target that exists makes the call fail. That code is not
    // one withRetries waits on, so the answer comes at once and *taken separates it from other
    // failures.
    if (withRetries([&] { return MoveFileExW(wfrom.c_str(), wto.c_str(), MOVEFILE_WRITE_THROUGH) != 0; }, wto, &err))
        return true;
    *taken = err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS;
    fail(error, "cannot rename " + from + " to", to, err);
    return false;
}

bool linkFile(const std::string& from, const std::string& to, std::string* error) {
    // CreateHardLinkW takes the new name first and the existing file second, the reverse of this
    // function's parameters. Both must be on one volume, and an existing target is an error.
    if (CreateHardLinkW(widePath(to).c_str(), widePath(from).c_str(), nullptr) != 0) return true;
    fail(error, "cannot link " + from + " as", to, GetLastError());
    return false;
}

int64_t processId() { return static_cast<int64_t>(GetCurrentProcessId()); }

unsigned usableCores() {
    // The mask covers the process's processor group, which is every core a
    // process can use unless it asks for more groups itself.
    DWORD_PTR process = 0, system = 0;
    // The mask can come back as 0 when the process has threads in several processor groups. That
    // is not a count of zero cores, so the code falls through to the system's number.
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
        unsigned n = 0;
        // process & (process - 1) clears the lowest set bit, so the loop runs once per allowed
        // core: 1011 becomes 1010, 1000 and then 0, giving 3.
        for (; process != 0; process &= process - 1) ++n;
        return n;
    }
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors > 0 ? static_cast<unsigned>(info.dwNumberOfProcessors) : 1u;
}

bool processRunning(int64_t pid) {
    // Process ids are 32-bit here. Without the upper bound the cast below would cut 0x100000004
    // down to 4 and ask about a different process.
    if (pid <= 0 || pid > 0xFFFFFFFFll) return false;
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (h == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;  // there, but not ours to open
    // A process handle becomes signalled when the process ends, so a wait of 0 ms that times out
    // means it is still running. Opening it is not proof enough, since an ended process can still
    // be opened while somebody holds a handle to it.
    const bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return running;
}

ProcessPlace processPlace() {
    ProcessPlace place;
    wchar_t name[256];
    DWORD size = 256;
    // size goes in as the room in the buffer and comes back as the length without the terminator,
    // which is what narrow expects. On failure host keeps its default.
    if (GetComputerNameExW(ComputerNamePhysicalDnsHostname, name, &size)) place.host = narrow(name, size);
    place.pidSpace = "system";  // process ids are the machine's
    return place;
}

// Three answers are possible: true with a stamp for a running process, true with an empty stamp
// when no such process runs, and false when it cannot be told. Comparing stamps detects an id that
// has been given to a new process.
bool processStartStamp(int64_t pid, std::string* stamp) {
    stamp->clear();
    if (pid <= 0 || pid > 0xFFFFFFFFll) return true;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (h == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process; else cannot tell
    FILETIME created, exited, kernel, user;
    const bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    // All four pointers are required by the call although only the creation time is used. The
    // handle must still be open, so the result is kept and judged after CloseHandle.
    const bool timed = GetProcessTimes(h, &created, &exited, &kernel, &user) != 0;
    CloseHandle(h);
    if (!running) return true;
    if (!timed) return false;
    // The creation time, in 100 ns since 1601: unique for a process id at a time.
    *stamp = std::to_string((uint64_t(created.dwHighDateTime) << 32) | created.dwLowDateTime);
    return true;
}

bool ownedByThisUser(const std::string&) { return true; }

// Meaningful only straight after a failure on the same thread: a successful call does not reset
// it, and before the first failure it is Other.
ErrorKind lastErrorKind() { return t_lastFailure; }

// The process heap is already shared by every thread.
void shareOneHeap() {}

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    int n = 0;
    // argv holds the arguments in the ANSI code page, where some characters are already lost, so
    // the UTF-16 command line is split again. argv serves only as the fallback when that fails.
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n);
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < n; ++i) args.push_back(narrow(wide[i], wcslen(wide[i])));
    // The array and all its strings are one block, so a single LocalFree releases them, after the
    // copies have been made.
    LocalFree(wide);
    return args;
}

// GetConsoleOutputCP gives 0 when the process has no console; previous_ then stays 0 and both
// constructor and destructor leave everything alone.
Utf8Console::Utf8Console() : previous_(GetConsoleOutputCP()) {
    if (previous_ != 0) SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() {
    // The code page belongs to the console and outlasts this process, so leaving UTF-8 set would
    // change how later programs in the same window print.
    if (previous_ != 0) SetConsoleOutputCP(previous_);
}

bool stderrShowsProgress() {
    // _isatty is true for any character device, the NUL device included. GetConsoleMode below
    // succeeds only for a real console and sorts those out.
    if (_isatty(_fileno(stderr)) == 0) return false;
    const HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return false;
    // Progress output needs escape sequences, so they are switched on if they are off, and a
    // console that refuses gives false. The mode stays on after the call.
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) ||
           SetConsoleMode(h, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

std::string homeFolder() {
    const wchar_t* home = _wgetenv(L"USERPROFILE");
    // An empty variable is treated like a missing one. The fallback is the current folder, so the
    // result can be joined with further names in every case.
    if (home == nullptr || *home == L'\0') return ".";
    return forwardSlashes(narrow(home, wcslen(home)));
}

bool localTime(int64_t unixSeconds, std::tm* out) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    // The Microsoft localtime_s takes the result first and the time second, the reverse of the C11
    // function, and returns 0 on success. It rejects times before 1970, which gives false here.
    return localtime_s(out, &t) == 0;
}

std::string forwardSlashes(std::string path) {
    // Changing single bytes is correct in UTF-8, because a backslash byte cannot occur inside a
    // longer character. widePath turns the slashes back before Windows sees the path.
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// ---- Writing inside a folder opened once ----

namespace {

bool plainName(const std::string& name, std::string* error, const std::string& dir) {
    // A name has to stay inside the folder it is joined to, so separators, "." and ".." are
    // refused. The colon is refused because "a:b" would mean a stream of the file a, or a path on
    // another drive.
    if (!name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos) return true;
    fail(error, "not a file name in", dir + ": " + name, ERROR_INVALID_NAME);
    return false;
}

// Fills the same two fields as fileIdentity, so identities from either can be compared.
FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& hi) {
    FileIdentity id;
    id.device = hi.dwVolumeSerialNumber;
    id.file = (static_cast<uint64_t>(hi.nFileIndexHigh) << 32) | hi.nFileIndexLow;
    return id;
}

// The path the system has for an open handle, as \\?\C:\... .
std::wstring finalPath(HANDLE h) {
    // The first guess fits most paths. Each round of the loop asks again, because the object may
    // be renamed to something longer between two calls. An empty result means that the system gave
    // no path.
    std::wstring buf(512, L'\0');
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(h, &buf[0], static_cast<DWORD>(buf.size()), FILE_NAME_NORMALIZED);
        if (n == 0) return std::wstring();
        // Below the buffer size, n is the length without the terminator. Otherwise it is the room
        // needed, and the buffer is enlarged for the next round.
        if (n < buf.size()) {
            buf.resize(n);
            return buf;
        }
        buf.resize(n + 1);
    }
}

// Writes at given offsets with no buffer of its own, so sync has nothing to flush first. It owns
// the handle in the same way as WindowsWritableFile.
class WindowsPositionedFile : public PositionedFile {
public:
    WindowsPositionedFile(HANDLE h, std::string path) : h_(h), path_(std::move(path)) {}
    ~WindowsPositionedFile() override { close(); }

    bool write(uint64_t offset, const char* data, size_t n) override {
        while (n > 0) {
            // The offset is set afresh for each chunk and moves on by what was really written, so
            // a short write continues at the right place.
            OVERLAPPED ov{};
            ov.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
            ov.OffsetHigh = static_cast<DWORD>(offset >> 32);
            const DWORD chunk = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
            DWORD written = 0;
            if (!WriteFile(h_, data, chunk, &written, &ov)) {
                noteFailure(GetLastError());
                return false;
            }
            if (written == 0) return false;
            data += written;
            n -= written;
            offset += written;
        }
        detail::notifyFileEvents([&](FileEvents& e) { e.written(path_); });
        return true;
    }
    bool sync() override {
        detail::notifyFileEvents([&](FileEvents& e) { e.beforeSync(path_); });
        if (FlushFileBuffers(h_) != 0) {
            detail::notifyFileEvents([&](FileEvents& e) { e.synced(path_); });
            return true;
        }
        noteFailure(GetLastError());
        return false;
    }
    bool close() override {
        if (h_ == INVALID_HANDLE_VALUE) return true;
        const bool ok = CloseHandle(h_) != 0;
        if (!ok) noteFailure(GetLastError());
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
    std::string path_;
};

// The folder's handle is held without FILE_SHARE_DELETE, so while it is open
// nobody can rename, move or remove the folder: the path the system gives for
// the handle stays the folder's, and every file is made by that path. A file
// just made is checked to be in this folder before it is used.
class WindowsOutputFolder : public OutputFolder {
public:
    // Takes over the handle. id_ and path_ describe the folder as opened: path_ is the caller's
    // wording, used in messages and events, while the files themselves are reached through
    // finalPath.
    WindowsOutputFolder(HANDLE h, FileIdentity id, std::string path) : h_(h), id_(id), path_(std::move(path)) {}
    ~WindowsOutputFolder() override { CloseHandle(h_); }

    const FileIdentity& identity() const override { return id_; }
    const std::string& path() const override { return path_; }

    bool info(const std::string& name, PathInfo* out, std::string* error) const override {
        *out = PathInfo();
        // Checked before the name is joined to a path, as in the other methods that take a name.
        if (!plainName(name, error, path_)) return false;
        // The joined path already starts with \\?\, and widePath inside pathInfo leaves it so;
        // long names therefore work without another conversion.
        return pathInfo(childUtf8(name), out, error);
    }

    bool ownedBySelf(const std::string& name) const override {
        PathInfo info;
        return plainName(name, nullptr, path_) && pathInfo(childUtf8(name), &info, nullptr) &&
               info.kind != PathKind::Missing;
    }

    std::unique_ptr<WritableFile> createNew(const std::string& name, bool* exists, std::string* error) override {
        HANDLE h = createHandle(name, exists, error);
        if (h == INVALID_HANDLE_VALUE) return nullptr;
        return std::unique_ptr<WritableFile>(new WindowsWritableFile(h, shown(name)));
    }

    std::unique_ptr<PositionedFile> createNewPositioned(const std::string& name, bool* exists,
                                                        std::string* error) override {
        HANDLE h = createHandle(name, exists, error);
        if (h == INVALID_HANDLE_VALUE) return nullptr;
        return std::unique_ptr<PositionedFile>(new WindowsPositionedFile(h, shown(name)));
    }

    std::unique_ptr<WritableFile> openAppend(const std::string& name, FileIdentity* id, bool* created,
                                             std::string* error) override {
        *created = false;
        if (!plainName(name, error, path_)) return nullptr;
        const std::wstring wide = child(name);
        // When OPEN_ALWAYS succeeds on a file that already existed, it still sets the last error
        // to ERROR_ALREADY_EXISTS. *created is worked out from that, so no other call may come
        // between the open and that line.
        HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            fail(error, "cannot open for writing", shown(name), GetLastError());
            return nullptr;
        }
        *created = GetLastError() != ERROR_ALREADY_EXISTS;
        BY_HANDLE_FILE_INFORMATION hi{};
        // Besides the type checks of openAppendRegular, the file's real location is compared with
        // the folder's. *created is already set at this point and keeps its value if the file is
        // refused.
        if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &hi) ||
            (hi.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) ||
            !inThisFolder(h)) {
            if (error) *error = shown(name) + " is not a regular file";
            CloseHandle(h);
            return nullptr;
        }
        if (!SetFilePointerEx(h, LARGE_INTEGER{}, nullptr, FILE_END)) {
            fail(error, "cannot open for appending", shown(name), GetLastError());
            CloseHandle(h);
            return nullptr;
        }
        *id = identityOf(hi);
        return std::unique_ptr<WritableFile>(new WindowsWritableFile(h, shown(name)));
    }

    std::unique_ptr<RandomAccessFile> openRead(const std::string& name, std::string* error) const override {
        if (!plainName(name, error, path_)) return nullptr;
        // A link is opened as itself and not followed.
        HANDLE h = CreateFileW(child(name).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            fail(error, "cannot open", shown(name), GetLastError());
            return nullptr;
        }
        LARGE_INTEGER size{};
        if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
            // GetFileType gives no dependable error code when the type is simply not a disk file,
            // so a fixed code stands in for both tests.
            fail(error, "cannot read", shown(name), ERROR_INVALID_FUNCTION);
            CloseHandle(h);
            return nullptr;
        }
        return std::unique_ptr<RandomAccessFile>(new WindowsRandomAccessFile(h, static_cast<uint64_t>(size.QuadPart)));
    }

    bool list(std::vector<std::string>* names, std::string* error) const override {
        // The path is asked from the handle at the time of the call, not taken from path_, which
        // may be relative to a current folder that has since changed.
        return listDirectory(narrowPath(finalPath(h_)), names, error);
    }

    bool remove(const std::string& name, std::string* error) override {
        if (!plainName(name, error, path_)) return false;
        const std::wstring wide = child(name);
        detail::notifyFileEvents([&](FileEvents& e) { e.beforeRemove(shown(name)); });
        DWORD err = 0;
        if (withRetries([&] { return DeleteFileW(wide.c_str()) != 0; }, wide, &err)) return true;
        fail(error, "cannot delete", shown(name), err);
        return false;
    }

    bool rename(const std::string& from, const std::string& to, std::string* error) override {
        // Both names are plain, so source and destination lie in this one folder and the rename
        // cannot cross volumes.
        if (!plainName(from, error, path_) || !plainName(to, error, path_)) return false;
        const std::wstring wfrom = child(from), wto = child(to);
        const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
        detail::notifyFileEvents([&](FileEvents& e) { e.beforeRename(shown(from), shown(to)); });
        DWORD err = 0;
        if (withRetries([&] { return MoveFileExW(wfrom.c_str(), wto.c_str(), flags) != 0; }, wto, &err))
            return true;
        fail(error, "cannot rename " + shown(from) + " to", shown(to), err);
        return false;
    }

    // Renames are written through; a folder has no flush of its own here. The
    // watcher is still told, as on POSIX, so a power-loss test sees the same
    // order of events on either system.
    bool sync(std::string*) override {
        detail::notifyFileEvents([&](FileEvents& e) { e.beforeFolderSync(path_); });
        detail::notifyFileEvents([&](FileEvents& e) { e.folderSynced(path_); });
        return true;
    }

    // Lists the identities of the folders above this one, nearest first and without the folder
    // itself. From \\?\C:\a\b\c the first two steps are \\?\C:\a\b and \\?\C:\a.
    bool ancestors(std::vector<FileIdentity>* ids, std::string* error) const override {
        ids->clear();
        // Starting from the handle's path means that links in the caller's path are already
        // resolved, so these are the real parents.
        std::string at = narrowPath(finalPath(h_));
        for (int depth = 0; depth < 4096; ++depth) {
            const std::string up = parentFolder(at);
            // parentFolder returns its input at a root and "." when no separator is left; either
            // one ends the climb. The depth limit in the loop is a backstop.
            if (up == at || up == "." || up.empty()) return true;
            FileIdentity id;
            // Past the drive's root the \\?\ prefix is all that is left.
            if (!fileIdentity(up, &id, ids->empty() ? error : nullptr)) return !ids->empty();
            // A parent with the same identity as the last one means that the climb has stopped
            // getting anywhere.
            if (!ids->empty() && ids->back() == id) return true;
            ids->push_back(id);
            at = up;
        }
        return true;
    }

private:
    std::string shown(const std::string& name) const { return path_ + "/" + name; }
    static std::string narrowPath(const std::wstring& w) { return narrow(w.data(), w.size()); }
    // Asks the system for the folder's path on each call instead of storing it.
    std::wstring child(const std::string& name) const { return finalPath(h_) + L"\\" + widen(name); }
    std::string childUtf8(const std::string& name) const { return narrowPath(child(name)); }

    // Whether an open file's folder is this one.
    bool inThisFolder(HANDLE file) const {
        const std::wstring p = finalPath(file), base = finalPath(h_);
        // With the folder at \\?\C:\w, the file \\?\C:\w\a passes. \\?\C:\w2\a shares the prefix
        // but has no backslash after it, and \\?\C:\w\s\a has one backslash too many. The size
        // test comes first, so p[base.size()] is within the string.
        return !p.empty() && !base.empty() && p.size() > base.size() + 1 && p.compare(0, base.size(), base) == 0 &&
               p[base.size()] == L'\\' && p.find(L'\\', base.size() + 1) == std::wstring::npos;
    }

    // Shared by the two create methods. It returns a raw handle, which the caller must wrap at
    // once, or INVALID_HANDLE_VALUE with the error already reported.
    HANDLE createHandle(const std::string& name, bool* exists, std::string* error) {
        *exists = false;
        if (!plainName(name, error, path_)) return INVALID_HANDLE_VALUE;
        HANDLE h = CreateFileW(child(name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD err = GetLastError();
            *exists = err == ERROR_FILE_EXISTS || err == ERROR_ALREADY_EXISTS;
            fail(error, "cannot create", shown(name), err);
            return INVALID_HANDLE_VALUE;
        }
        // The path was built before the file was made, so the result is checked through the new
        // handle. A mismatch is reported as a path that was not found, with *exists still false.
        if (!inThisFolder(h)) {
            CloseHandle(h);
            fail(error, "cannot create", shown(name), ERROR_PATH_NOT_FOUND);
            return INVALID_HANDLE_VALUE;
        }
        return h;
    }

    HANDLE h_;
    FileIdentity id_;
    std::string path_;
};

}  // namespace

// Opens a folder and holds it for as long as the returned object lives. expected may be null,
// which skips the identity comparison; followLink decides whether a link to a folder is accepted.
std::unique_ptr<OutputFolder> openOutputFolder(const std::string& dir, const FileIdentity* expected,
                                               std::string* error, bool followLink) {
    const std::string path = dir.empty() ? "." : dir;
    // No FILE_SHARE_DELETE: the folder cannot be renamed or removed while held.
    HANDLE h = CreateFileW(widePath(path).c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open folder", path, GetLastError());
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION hi{};
    // When followLink is false the handle refers to the link itself, whose attributes then show
    // the reparse point. When it is true the handle refers to the target, so the directory test
    // applies to that.
    if (!GetFileInformationByHandle(h, &hi) || !(hi.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (!followLink && (hi.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))) {
        noteFailure(ERROR_DIRECTORY);
        if (error) *error = "the folder " + path + " is no longer a folder (it was replaced)";
        CloseHandle(h);
        return nullptr;
    }
    const FileIdentity id = identityOf(hi);
    // Compared only once the handle is held. From then on the folder cannot be swapped, so a match
    // stays true for the life of the object.
    if (expected && id != *expected) {
        noteFailure(ERROR_PATH_NOT_FOUND);
        if (error) *error = "the folder " + path + " was replaced after it was checked";
        CloseHandle(h);
        return nullptr;
    }
    return std::unique_ptr<OutputFolder>(new WindowsOutputFolder(h, id, path));
}

std::string randomHex(size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    unsigned char buf[32];
    // One round gives up to 32 digits, one per byte, so n = 40 takes two rounds, of 32 and 8. With
    // n = 0 the loop is skipped and the result is empty.
    while (out.size() < n) {
        if (BCryptGenRandom(nullptr, buf, sizeof(buf), BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0) {
            const uint64_t v = GetTickCount64() ^ (static_cast<uint64_t>(GetCurrentProcessId()) << 32);
            for (size_t i = 0; i < 8; ++i) buf[i] = static_cast<unsigned char>(v >> (8 * i));
        }
        // The low four bits of a byte choose the digit: 0xA7 gives 7. Since 16 divides 256, evenly
        // spread bytes give evenly spread digits.
        for (size_t i = 0; i < sizeof(buf) && out.size() < n; ++i) out += digits[buf[i] & 15];
    }
    return out;
}

std::string executablePath() {
    // Grown until the name fits: a long-path install can pass MAX_PATH.
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        // A name that does not fit is cut off and the call returns the buffer size, so only n
        // below that size means a complete name.
        const DWORD n = GetModuleFileNameW(nullptr, &buf[0], static_cast<DWORD>(buf.size()));
        if (n == 0) return std::string();
        if (n < buf.size()) return forwardSlashes(narrow(buf.data(), n));
        // From 260 the buffer doubles through 520, 1040 and so on to 33280, the first size at or
        // above 32768. That size is still tried once before an empty string is returned.
        if (buf.size() >= 32768) return std::string();
        buf.resize(buf.size() * 2);
    }
}

UserFolders userFolders() {
    std::string base;
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    // The environment's string is copied at once, as the pointer may not stay valid if the
    // environment changes later.
    if (local != nullptr && *local != L'\0') base = forwardSlashes(narrow(local, wcslen(local)));
    // Every Windows since Vista sets it; a stripped environment falls back to
    // where it would be.
    if (base.empty()) base = homeFolder() + "/AppData/Local";
    // All four folders are the same one here, so callers that use several of them must pick names
    // that do not clash.
    return UserFolders{base, base, base, base};
}

}  // namespace platform
