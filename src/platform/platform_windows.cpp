#include "platform/buffered_file.h"
#include "platform/platform.h"
#include "platform/console.h"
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
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include <string>

// Paths arrive as UTF-8 and go to Windows as UTF-16 through the W functions only:
// the narrow functions would read them in the ANSI code page and mangle every world
// folder whose name is not plain ASCII.

namespace platform {
namespace {

std::wstring widen(const std::string& s) {
    if (s.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], n);
    return w;
}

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

std::wstring widePath(const std::string& path) {
    std::wstring w = widen(path);
    for (wchar_t& c : w)
        if (c == L'/') c = L'\\';
    if (w.size() < kLongPath || w.compare(0, 4, L"\\\\?\\") == 0) return w;
    const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) return w;
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(w.c_str(), n, &full[0], nullptr);
    if (got == 0 || got >= n) return w;
    full.resize(got);
    if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::string systemMessage(DWORD err) {
    wchar_t* buf = nullptr;
    const DWORD len = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, err, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
    std::string text;
    if (len > 0 && buf != nullptr) text = narrow(buf, len);
    if (buf != nullptr) LocalFree(buf);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    if (text.empty()) text = "Windows error " + std::to_string(err);
    return text;
}

thread_local ErrorKind t_lastFailure = ErrorKind::Other;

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
        default: return ErrorKind::Other;
    }
}

// Every failure this layer reports passes through here, so lastErrorKind tells
// the kind even when a later clean-up call (a CloseHandle) has changed the
// thread's last error.
void noteFailure(DWORD err) { t_lastFailure = kindOf(err); }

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

class WindowsFileLock : public FileLock {
public:
    explicit WindowsFileLock(HANDLE h) : h_(h) {}
    ~WindowsFileLock() override {
        OVERLAPPED ov{};
        UnlockFileEx(h_, 0, MAXDWORD, MAXDWORD, &ov);
        CloseHandle(h_);
    }

private:
    HANDLE h_;
};

class WindowsWritableFile : public BufferedWritableFile {
public:
    WindowsWritableFile(HANDLE h, std::string path) : h_(h), path_(std::move(path)) {}
    ~WindowsWritableFile() override {
        if (h_ != INVALID_HANDLE_VALUE) close();
    }

    bool sync() override {
        if (!flush()) return false;
        if (FlushFileBuffers(h_) != 0) return true;
        noteFailure(GetLastError());
        return false;
    }

    bool close() override {
        if (h_ == INVALID_HANDLE_VALUE) return true;
        const bool ok = flush();
        const bool closed = CloseHandle(h_) != 0;
        if (!closed) noteFailure(GetLastError());
        h_ = INVALID_HANDLE_VALUE;
        return ok && closed;
    }

protected:
    bool isOpen() const override { return h_ != INVALID_HANDLE_VALUE; }

    bool writeAll(const char* data, size_t n) override {
        while (n > 0) {
            const DWORD chunk = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
            DWORD written = 0;
            if (!WriteFile(h_, data, chunk, &written, nullptr)) {
                noteFailure(GetLastError());
                return false;
            }
            if (written == 0) return false;
            data += written;
            n -= written;
        }
        return true;
    }

private:
    HANDLE h_;
    std::string path_;
};

class WindowsRandomAccessFile : public RandomAccessFile {
public:
    WindowsRandomAccessFile(HANDLE h, uint64_t size) : h_(h), size_(size) {}
    ~WindowsRandomAccessFile() override { CloseHandle(h_); }

    // A read with its own offset in OVERLAPPED on a synchronous handle is
    // positional and serialised by the system, so threads may share the handle.
    int64_t read(uint64_t offset, size_t n, char* scratch) const override {
        size_t done = 0;
        while (done < n) {
            const uint64_t at = offset + done;
            OVERLAPPED ov{};
            ov.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
            ov.OffsetHigh = static_cast<DWORD>(at >> 32);
            const size_t want = n - done;
            const DWORD chunk = want > (1u << 30) ? (1u << 30) : static_cast<DWORD>(want);
            DWORD got = 0;
            if (!ReadFile(h_, scratch + done, chunk, &got, &ov)) {
                const DWORD err = GetLastError();
                if (err == ERROR_HANDLE_EOF) break;
                noteFailure(err);
                return -1;
            }
            if (got == 0) break;  // end of file
            done += got;
        }
        return static_cast<int64_t>(done);
    }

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
    if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_READONLY)) return false;
    return SetFileAttributesW(path.c_str(), attrs & ~DWORD(FILE_ATTRIBUTE_READONLY)) != 0;
}

// Virus scanners, indexers and sync tools open files for a moment without sharing
// them; a rename or delete that meets one is tried again for about a second before
// it counts as failed, instead of failing a trim over a passing scan.
template <class Op>
bool withRetries(Op op, const std::wstring& target, DWORD* err) {
    for (int attempt = 0;; ++attempt) {
        if (op()) return true;
        *err = GetLastError();
        if (*err == ERROR_ACCESS_DENIED && clearReadOnly(target)) continue;
        const bool passing = *err == ERROR_SHARING_VIOLATION || *err == ERROR_LOCK_VIOLATION || *err == ERROR_ACCESS_DENIED;
        if (!passing || attempt >= 10) return false;
        Sleep(100);
    }
}


}  // namespace

LockResult lockFile(const std::string& path, std::unique_ptr<FileLock>* lock, std::string* error) {
    lock->reset();
    if (detail::shareHeldLock(path, lock)) return LockResult::Locked;
    // Byte-range locks belong to the handle, so a second open of the same database,
    // whether in this process or another, is refused by the system itself.
    const std::wstring wpath = widePath(path);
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
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &ov)) {
        const DWORD err = GetLastError();
        CloseHandle(h);
        if (err == ERROR_LOCK_VIOLATION || err == ERROR_SHARING_VIOLATION || err == ERROR_IO_PENDING) {
            if (error) *error = "database is in use by another program: " + path;
            return LockResult::InUse;
        }
        fail(error, "cannot lock", path, err);
        return LockResult::Error;
    }
    lock->reset(new WindowsFileLock(h));
    return LockResult::Locked;
}

std::unique_ptr<WritableFile> openWritable(const std::string& path, bool truncate, std::string* error) {
    // Full write access even for appending: FlushFileBuffers refuses a handle that
    // may only append. Each file has one writer, so starting at the end is enough.
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, truncate ? CREATE_ALWAYS : OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open for writing", path, GetLastError());
        return nullptr;
    }
    if (!truncate && !SetFilePointerEx(h, LARGE_INTEGER{}, nullptr, FILE_END)) {
        fail(error, "cannot open for appending", path, GetLastError());
        CloseHandle(h);
        return nullptr;
    }
    return std::unique_ptr<WritableFile>(new WindowsWritableFile(h, path));
}

std::unique_ptr<RandomAccessFile> openRandomAccess(const std::string& path, std::string* error) {
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open", path, GetLastError());
        return nullptr;
    }
    LARGE_INTEGER size;
    if (!GetFileSizeEx(h, &size)) {
        fail(error, "cannot get the size of", path, GetLastError());
        CloseHandle(h);
        return nullptr;
    }
    return std::unique_ptr<RandomAccessFile>(new WindowsRandomAccessFile(h, static_cast<uint64_t>(size.QuadPart)));
}

bool readWholeFile(const std::string& path, std::string* contents, std::string* error) {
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
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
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
    const bool ok = FlushFileBuffers(h) != 0;
    const DWORD err = GetLastError();
    CloseHandle(h);
    if (!ok) fail(error, "cannot write", path, err);
    return ok;
}

bool syncDirectory(const std::string& dir, std::string* error) {
    // Windows has no call to flush a folder's entries; renames are written through
    // and new files are made durable by FlushFileBuffers on the file. A missing
    // folder is still an error, as elsewhere.
    const DWORD attrs = GetFileAttributesW(widePath(dir.empty() ? "." : dir).c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
        fail(error, "cannot open folder", dir, attrs == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_DIRECTORY);
        return false;
    }
    return true;
}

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
    if (err == ERROR_ALREADY_EXISTS && isDirectory(path)) return true;
    fail(error, "cannot create folder", path, err);
    return false;
}

bool removeFile(const std::string& path, std::string* error) {
    const std::wstring wpath = widePath(path);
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
    HANDLE h = FindFirstFileExW(widePath(pattern).c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        // Only a drive's root can be empty of even "." and "..".
        if (err == ERROR_FILE_NOT_FOUND && isDirectory(dir.empty() ? "." : dir)) return true;
        fail(error, "cannot list folder", dir, err);
        return false;
    }
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..") names->push_back(narrow(name.data(), name.size()));
    } while (FindNextFileW(h, &data));
    const DWORD err = GetLastError();
    FindClose(h);
    if (err != ERROR_NO_MORE_FILES) {
        names->clear();
        fail(error, "cannot list folder", dir, err);
        return false;
    }
    return true;
}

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
    id->device = info.dwVolumeSerialNumber;
    id->file = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool fileSize(const std::string& path, uint64_t* size, std::string* error) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(widePath(path).c_str(), GetFileExInfoStandard, &data)) {
        fail(error, "cannot stat", path, GetLastError());
        return false;
    }
    *size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}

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
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return true;
        fail(error, "cannot examine", path, err);
        return false;
    }
    // The link itself, not what it leads to.
    HANDLE h = CreateFileW(wide.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    BY_HANDLE_FILE_INFORMATION hi{};
    if (h != INVALID_HANDLE_VALUE) {
        if (GetFileInformationByHandle(h, &hi)) {
            info->links = hi.nNumberOfLinks;
            info->id.device = hi.dwVolumeSerialNumber;
            info->id.file = (static_cast<uint64_t>(hi.nFileIndexHigh) << 32) | hi.nFileIndexLow;
        }
        CloseHandle(h);
    }
    info->kind = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? PathKind::Link
                 : (attributes & FILE_ATTRIBUTE_DIRECTORY)   ? PathKind::Directory
                 : (attributes & FILE_ATTRIBUTE_DEVICE)      ? PathKind::Other
                                                             : PathKind::Regular;
    return true;
}

std::unique_ptr<WritableFile> createNewFile(const std::string& path, bool* exists, std::string* error) {
    *exists = false;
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
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot open for writing", path, GetLastError());
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION hi{};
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
    id->device = hi.dwVolumeSerialNumber;
    id->file = (static_cast<uint64_t>(hi.nFileIndexHigh) << 32) | hi.nFileIndexLow;
    return std::unique_ptr<WritableFile>(new WindowsWritableFile(h, path));
}

bool renameNoReplace(const std::string& from, const std::string& to, bool* taken, std::string* error) {
    *taken = false;
    const std::wstring wfrom = widePath(from), wto = widePath(to);
    DWORD err = 0;
    if (withRetries([&] { return MoveFileExW(wfrom.c_str(), wto.c_str(), MOVEFILE_WRITE_THROUGH) != 0; }, wto, &err))
        return true;
    *taken = err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS;
    fail(error, "cannot rename " + from + " to", to, err);
    return false;
}

int64_t processId() { return static_cast<int64_t>(GetCurrentProcessId()); }

unsigned usableCores() {
    // The mask covers the process's processor group, which is every core a
    // process can use unless it asks for more groups itself.
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
        unsigned n = 0;
        for (; process != 0; process &= process - 1) ++n;
        return n;
    }
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors > 0 ? static_cast<unsigned>(info.dwNumberOfProcessors) : 1u;
}

bool processRunning(int64_t pid) {
    if (pid <= 0 || pid > 0xFFFFFFFFll) return false;
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (h == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;  // there, but not ours to open
    const bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return running;
}

ErrorKind lastErrorKind() { return t_lastFailure; }

// The process heap is already shared by every thread.
void shareOneHeap() {}

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    int n = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n);
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < n; ++i) args.push_back(narrow(wide[i], wcslen(wide[i])));
    LocalFree(wide);
    return args;
}

Utf8Console::Utf8Console() : previous_(GetConsoleOutputCP()) {
    if (previous_ != 0) SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() {
    if (previous_ != 0) SetConsoleOutputCP(previous_);
}

bool stderrShowsProgress() {
    if (_isatty(_fileno(stderr)) == 0) return false;
    const HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) ||
           SetConsoleMode(h, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

std::string homeFolder() {
    const wchar_t* home = _wgetenv(L"USERPROFILE");
    if (home == nullptr || *home == L'\0') return ".";
    return forwardSlashes(narrow(home, wcslen(home)));
}

bool localTime(int64_t unixSeconds, std::tm* out) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    return localtime_s(out, &t) == 0;
}

std::string forwardSlashes(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string executablePath() {
    // Grown until the name fits: a long-path install can pass MAX_PATH.
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, &buf[0], static_cast<DWORD>(buf.size()));
        if (n == 0) return std::string();
        if (n < buf.size()) return forwardSlashes(narrow(buf.data(), n));
        if (buf.size() >= 32768) return std::string();
        buf.resize(buf.size() * 2);
    }
}

UserFolders userFolders() {
    std::string base;
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local != nullptr && *local != L'\0') base = forwardSlashes(narrow(local, wcslen(local)));
    // Every Windows since Vista sets it; a stripped environment falls back to
    // where it would be.
    if (base.empty()) base = homeFolder() + "/AppData/Local";
    return UserFolders{base, base, base, base};
}

}  // namespace platform
