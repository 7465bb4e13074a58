// tessellon-wincheck: helper for the Wine tests of the Windows build.
//
//   tessellon-wincheck hold lock|share DBDIR STOPFILE
//       Holds DBDIR's LOCK file until STOPFILE is deleted, printing "held" once it
//       does. "lock" takes a byte-range lock, as a second copy of this program
//       would; "share" opens the file with no sharing at all, as programs that rely
//       on share modes do. Either must make a trim of that world refuse to start.
//   tessellon-wincheck platform DIR
//       Checks the platform layer inside the empty folder DIR; prints each failure
//       and exits with 1 if there was one.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/output_folder.h"
#include "platform/platform.h"

namespace {

// Win32 W calls need UTF-16. u8path reads the bytes as UTF-8 instead of the active code page, so a
// raw call here names the same file as the platform call given the same string.
std::wstring wide(const std::string& utf8) { return std::filesystem::u8path(utf8).wstring(); }

// Shared by every check and read once at the end of main to pick the exit code. It is a plain int,
// so check() must stay on the main thread; the helper thread in checkFiles only sleeps and closes
// a handle.
int failures = 0;

// A failure is counted and printed but does not stop the run, so one broken step can produce
// several FAIL lines. Code that would crash after a failed check needs its own guard, as with the
// null tests on the folder and the reader.
void check(bool ok, const std::string& what) {
    if (ok) return;
    ++failures;
    std::printf("FAIL %s\n", what.c_str());
}

// A failed read comes back as the error text in angle brackets, so a caller's comparison with the
// expected contents fails without a separate test.
std::string readAll(const std::string& path) {
    std::string s, err;
    if (!platform::readWholeFile(path, &s, &err)) return "<" + err + ">";
    return s;
}

// Opens with truncation unless append is set, and succeeds only if every step through close does.
// The chain stops at the first failure, so a null f is never dereferenced.
bool writeNew(const std::string& path, const std::string& bytes, bool append = false) {
    std::string err;
    auto f = platform::openWritable(path, !append, &err);
    return f && f->append(bytes.data(), bytes.size()) && f->sync() && f->close();
}

// Adds the read-only bit to the attributes already present. The failure value has to be ruled out
// first, since it is all ones and would otherwise be written back as attributes.
bool setReadOnly(const std::string& path) {
    const DWORD attrs = GetFileAttributesW(wide(path).c_str());
    return attrs != INVALID_FILE_ATTRIBUTES && SetFileAttributesW(wide(path).c_str(), attrs | FILE_ATTRIBUTE_READONLY);
}

void checkNonAsciiNames(const std::string& dir) {
    // Spelled as byte escapes so the name does not depend on the source character set the compiler
    // assumes. A hex escape swallows every hex digit that follows, so a letter from a to f
    // straight after one would change the byte; here an r or a space ends each run.
    const std::string name = "W\xC3\xB6rld \xE4\xB8\x96\xE7\x95\x8C \xE2\x9C\x93";  // "Wörld 世界 ✓"
    const std::string sub = dir + "/" + name;
    std::string err;
    check(platform::createDirectory(sub, &err), "create a folder with a non-ASCII name: " + err);
    check(platform::isDirectory(sub), "a non-ASCII folder is a folder");
    check(platform::writeFileAtomic(sub + "/levelname.txt", name, &err), "atomic write in it: " + err);
    check(readAll(sub + "/levelname.txt") == name, "read back the name written in it");
    std::vector<std::string> names;
    check(platform::listDirectory(dir, &names, &err), "list the parent: " + err);
    check(std::find(names.begin(), names.end(), name) != names.end(), "listing spells the name in UTF-8");
    uint64_t size = 0;
    // The file holds its own folder's name, 10 characters but 17 bytes in UTF-8, so a size counted
    // in characters would fail here.
    check(platform::fileSize(sub + "/levelname.txt", &size, &err) && size == name.size(), "size of a file in it");
}

// The steps depend on order: first must stay alive through both refusals, and destroying it is
// what frees the file for the last attempt.
void checkLocks(const std::string& dir) {
    const std::string lock = dir + "/LOCK";
    std::unique_ptr<platform::FileLock> first, second;
    std::string err;
    check(platform::lockFile(lock, &first, &err) == platform::LockResult::Locked, "first lock: " + err);
    check(platform::lockFile(lock, &second, &err) == platform::LockResult::InUse, "second lock in this process is in use");
    std::string backslashed = lock;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    check(platform::lockFile(backslashed, &second, &err) == platform::LockResult::InUse,
          "the same file spelled with backslashes is in use");
    check(!second, "a refused lock leaves no lock object");
    first.reset();
    check(platform::lockFile(lock, &second, &err) == platform::LockResult::Locked, "lock again after release: " + err);
}

// A folder opened to write outputs in: written inside, held against renames,
// refused when it is not the folder that was checked.
void checkOutputFolder(const std::string& dir) {
    std::string err;
    const std::string out = dir + "/out \xc3\xa9", other = dir + "/other";
    check(platform::createDirectory(out, &err) && platform::createDirectory(other, &err), "output folders: " + err);
    platform::FileIdentity outId, otherId;
    check(platform::fileIdentity(out, &outId, &err) && platform::fileIdentity(other, &otherId, &err), "ids: " + err);
    // Both folders exist and can be opened; only the identity differs, so the refusal has to come
    // from comparing it.
    check(!platform::openOutputFolder(other, &outId, &err), "another folder than the one checked is refused");
    std::unique_ptr<platform::OutputFolder> folder = platform::openOutputFolder(out, &outId, &err);
    check(folder != nullptr, "open the checked folder: " + err);
    if (!folder) return;
    // Works only while folder is alive, as the open object is what blocks the rename. The later
    // checks also rely on out still having its name.
    check(!platform::renameReplace(out, dir + "/moved", nullptr), "a held output folder cannot be renamed");
    check(platform::writeFileAtomicIn(*folder, "r.json", "{}", &err, ".partial"), "publish inside it: " + err);
    check(readAll(out + "/r.json") == "{}", "the published file is in the folder");
    std::vector<platform::FileIdentity> above;
    platform::FileIdentity top;
    // The nearest ancestor comes first. Comparing identities instead of paths keeps the spelling
    // of DIR out of the result.
    check(folder->ancestors(&above, &err) && platform::fileIdentity(dir, &top, &err) && !above.empty() &&
              above.front() == top,
          "the folder above is found: " + err);
    bool exists = false;
    check(!folder->createNew("a/b", &exists, nullptr), "a name with a separator is refused");
    check(platform::publishFile(other + "/s.txt", "settings", &err), "publish by path: " + err);
    check(readAll(other + "/s.txt") == "settings", "the file published by path reads back");
}

// Two names, a and b, are reused throughout, and each step relies on what the one before left
// behind. For example, the read-only target further down is the a that still holds "x" from the
// truncation check.
void checkFiles(const std::string& dir) {
    std::string err;
    const std::string a = dir + "/a", b = dir + "/b";
    check(writeNew(a, "ab") && writeNew(a, "cd", true), "write then append");
    check(readAll(a) == "abcd", "append lands at the end");
    check(writeNew(a, "x") && readAll(a) == "x", "truncating open empties the file");

    // Each byte is the digit of its own offset, so a wrong offset shows in the data: reading 8
    // bytes at 8 must give just "89".
    check(writeNew(b, "0123456789"), "write b");
    auto r = platform::openRandomAccess(b, &err);
    check(r && r->size() == 10, "random access size: " + err);
    if (r) {
        char buf[16];
        check(r->read(3, 4, buf) == 4 && std::string(buf, 4) == "3456", "read inside the file");
        check(r->read(8, 8, buf) == 2 && std::string(buf, 2) == "89", "read across the end is short");
        check(r->read(20, 4, buf) == 0, "read past the end is empty");
        // Obsolete tables are deleted while a reader may still hold them.
        check(platform::removeFile(b, &err), "delete a file that is open for reading: " + err);
    }
    // Windows can keep a deleted file's name around until its last handle closes, so the reader
    // has to go before the name is tested.
    r.reset();
    check(!platform::fileExists(b), "deleted file is gone once closed");

    check(writeNew(b, "new") && setReadOnly(a), "prepare a read-only target");
    check(platform::renameReplace(b, a, &err), "rename over a read-only file: " + err);
    check(readAll(a) == "new" && !platform::fileExists(b), "rename replaced the target");
    // The rename put the former b, which was never read-only, in a's place, so the attribute must
    // be set again for this case and once more before the delete.
    check(setReadOnly(a) && platform::writeFileAtomic(a, "atomic", &err), "atomic write over a read-only file: " + err);
    check(readAll(a) == "atomic", "atomic write replaced the contents");
    check(setReadOnly(a) && platform::removeFile(a, &err), "delete a read-only file: " + err);
    check(!platform::fileExists(a), "read-only file is gone");
    check(!platform::removeFile(a, &err) && !err.empty(), "deleting a missing file fails with a reason");

    // A scanner holding the target without sharing it for a moment only delays a
    // rename or a delete.
    for (const bool rename : {true, false}) {
        check(writeNew(a, "old") && writeNew(b, "new"), "prepare a briefly held target");
        // A share mode of 0 makes other opens of the file fail with a sharing violation until this
        // handle is closed.
        HANDLE held = CreateFileW(wide(a).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        check(held != INVALID_HANDLE_VALUE, "hold the target");
        // The main thread is busy inside the platform call, so another thread must let go. The
        // call passes only if it keeps trying for the roughly 300 ms the handle is held.
        std::thread release([held] {
            Sleep(300);
            CloseHandle(held);
        });
        const bool ok = rename ? platform::renameReplace(b, a, &err) : platform::removeFile(a, &err);
        // A std::thread destroyed while still joinable ends the program, so the join comes before
        // anything else. It also ensures the handle is closed before the cleanup below.
        release.join();
        check(ok, std::string(rename ? "rename over" : "delete") + " a briefly held file: " + err);
        // Results are ignored because one of the two files is normally gone already: b after the
        // rename, a after the delete.
        platform::removeFile(a, &err);
        platform::removeFile(b, &err);
    }
    // Callers decide by the kind, never by the words, which are in the user's language.
    bool exists = false;
    // The kind describes the latest failure, so it is read straight after the failing call, with
    // no other platform call between them.
    check(writeNew(a, "x") && !platform::createNewFile(a, &exists, nullptr) &&
              platform::lastErrorKind() == platform::ErrorKind::Exists,
          "a new file over an old one fails as Exists");
    check(!platform::openWritable(dir + "/missing/f", true, nullptr) &&
              platform::lastErrorKind() == platform::ErrorKind::NotFound,
          "a file in a missing folder fails as NotFound");
    platform::removeFile(a, &err);
    check(platform::createDirectory(dir, &err), "creating an existing folder succeeds");
    check(!platform::syncDirectory(dir + "/missing", &err), "syncing a missing folder fails");
}

void checkLongPaths(const std::string& dir) {
    std::string deep = dir;
    std::string err;
    // Each pass adds 41 bytes, a slash and 40 letters. A DIR of 30 bytes reaches 317 after seven
    // passes and stops at 358 after eight. If a create fails, deep already includes the folder
    // that was not made, which is why the check below tests for a directory as well as the length.
    while (deep.size() < 320) {
        deep += "/" + std::string(40, 'd');
        if (!platform::createDirectory(deep, &err)) break;
    }
    check(deep.size() >= 320 && platform::isDirectory(deep), "create folders past 260 characters: " + err);
    const std::string f = deep + "/000005.ldb";
    check(writeNew(f, "table"), "write a file past 260 characters");
    check(platform::renameReplace(f, deep + "/000006.ldb", &err), "rename past 260 characters: " + err);
    check(readAll(deep + "/000006.ldb") == "table", "read past 260 characters");
    std::vector<std::string> names;
    // Exact equality also proves the old name is gone. The lock is taken only afterwards, since
    // its file would add a second entry.
    check(platform::listDirectory(deep, &names, &err) && names == std::vector<std::string>{"000006.ldb"},
          "list past 260 characters: " + err);
    std::unique_ptr<platform::FileLock> lock;
    check(platform::lockFile(deep + "/LOCK", &lock, &err) == platform::LockResult::Locked, "lock past 260 characters");
    check(platform::removeFile(deep + "/000006.ldb", &err), "delete past 260 characters: " + err);
}

// Returns 0 after a normal hold, 1 if the file could not be taken and 2 for an unknown mode.
// STOPFILE must exist beforehand, or the wait ends at once. The wait is at most 6000 sleeps of 50
// ms, about five minutes.
int hold(const std::string& mode, const std::string& db, const std::string& stop) {
    const std::string lockPath = db + "/LOCK";
    // Declared outside the branch so that the lock lasts through the wait; it is released when the
    // function returns.
    std::unique_ptr<platform::FileLock> lock;
    HANDLE exclusive = INVALID_HANDLE_VALUE;
    if (mode == "lock") {
        std::string err;
        if (platform::lockFile(lockPath, &lock, &err) != platform::LockResult::Locked) {
            std::fprintf(stderr, "cannot lock %s: %s\n", lockPath.c_str(), err.c_str());
            return 1;
        }
    } else if (mode == "share") {
        // OPEN_ALWAYS creates LOCK if it is missing, so this mode also works on a folder that has
        // none yet.
        exclusive = CreateFileW(wide(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (exclusive == INVALID_HANDLE_VALUE) {
            std::fprintf(stderr, "cannot open %s: error %lu\n", lockPath.c_str(), GetLastError());
            return 1;
        }
    } else {
        std::fprintf(stderr, "unknown hold mode %s\n", mode.c_str());
        return 2;
    }
    std::printf("held\n");
    // Output to a pipe is normally buffered in full, so without the flush a test waiting for
    // "held" would not see it until this process exits.
    std::fflush(stdout);
    // Bounded, so a test that dies early cannot leave a holder behind for long.
    for (int i = 0; i < 20 * 300 && platform::fileExists(stop); ++i) Sleep(50);
    if (exclusive != INVALID_HANDLE_VALUE) CloseHandle(exclusive);
    return 0;
}

}  // namespace

int main() {
    int argc = 0;
    // The arguments are taken from the wide command line because a narrow argv would be in the
    // active code page and could lose characters. If the split fails, args stays empty and the
    // usage text is printed.
    LPWSTR* wargv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 0; wargv && i < argc; ++i) args.push_back(std::filesystem::path(wargv[i]).u8string());
    // The array and its strings are one block, so a single LocalFree releases everything, and it
    // may run only after the copies are made.
    if (wargv) LocalFree(wargv);

    // The counts include the program name in args[0], so hold with its three operands makes five.
    if (args.size() == 5 && args[1] == "hold") return hold(args[2], args[3], args[4]);
    if (args.size() == 3 && args[1] == "platform") {
        const std::string dir = args[2];
        checkNonAsciiNames(dir);
        checkLocks(dir);
        checkFiles(dir);
        checkOutputFolder(dir);
        checkLongPaths(dir);
        std::printf("%s\n", failures == 0 ? "platform checks passed" : "platform checks failed");
        return failures == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: tessellon-wincheck hold lock|share DBDIR STOPFILE\n"
                         "       tessellon-wincheck platform DIR\n");
    return 2;
}
