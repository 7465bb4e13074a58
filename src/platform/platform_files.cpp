// File operations built from the system calls of platform_posix.cpp and
// platform_windows.cpp, the same on every system.
#include "platform/file_events.h"
#include "platform/platform.h"
#include "platform/output_folder.h"

#include <algorithm>

#include <atomic>

namespace platform {
namespace {

// A borrowed pointer: setFileEvents only stores it and nothing here deletes it, so a watcher has
// to stay alive as long as it is set. Null means nobody is watching.
std::atomic<FileEvents*> g_fileEvents{nullptr};
// A depth and not a flag, so that InsideFileEvents objects can nest: after 1, 2, 1 the watcher is
// still hidden, and only at 0 does fileEvents() return it again. Each thread has its own count, so
// one thread being inside does not hide the watcher from the others.
thread_local int t_insideFileEvents = 0;

}  // namespace

void setFileEvents(FileEvents* events) { g_fileEvents.store(events); }

namespace detail {

// The acquire load pairs with the store in setFileEvents: a thread that sees the new pointer also
// sees what was written to the watcher before it was set.
FileEvents* fileEvents() { return t_insideFileEvents ? nullptr : g_fileEvents.load(std::memory_order_acquire); }

InsideFileEvents::InsideFileEvents() { ++t_insideFileEvents; }
InsideFileEvents::~InsideFileEvents() { --t_insideFileEvents; }

}  // namespace detail

// Both creations go through createNewFile, so a file that turns up between the removal and the
// second attempt makes the call fail and is not overwritten. Go by the returned pointer: after a
// leftover was replaced, *error may still hold the words of the first attempt.
std::unique_ptr<WritableFile> createTemporary(const std::string& tmp,
                                              const std::function<bool(const std::string&)>& ours,
                                              std::string* error) {
    bool exists = false;
    std::unique_ptr<WritableFile> f = createNewFile(tmp, &exists, error);
    if (f || !exists) return f;
    // A killed run leaves its temporary file behind. Another name for the same
    // file (a hard link), a link or anything but a plain file there was put by
    // someone else, and writing over it would change what it leads to.
    PathInfo info;
    if (!pathInfo(tmp, &info, error)) return nullptr;
    // The caller's test comes last, so it is asked only about a regular file with a single name.
    if (info.kind != PathKind::Regular || info.links != 1 || (ours && !ours(tmp))) {
        if (error)
            *error = tmp + " already exists and is not a file this program left behind; remove it or choose "
                     "another name";
        return nullptr;
    }
    if (!removeFile(tmp, error)) return nullptr;
    return createNewFile(tmp, &exists, error);
}

bool writeFileAtomic(const std::string& path, const std::string& contents, std::string* error,
                     const std::string& suffix, const std::function<bool(const std::string&)>& ours) {
    const std::string tmp = path + suffix;
    {
        std::unique_ptr<WritableFile> f = createTemporary(tmp, ours, error);
        if (!f) return false;
        if (!f->append(contents.data(), contents.size()) || !f->sync() || !f->close()) {
            // Read before the clean-up below, since closing or deleting can note a failure of its
            // own.
            const ErrorKind kind = lastErrorKind();
            if (error)
                *error = kind == ErrorKind::DiskFull ? "the disk is full: cannot write " + tmp : "cannot write " + tmp;
            // Closed before it is deleted, because Windows can refuse to delete a file that is
            // still open.
            f.reset();
            removeFile(tmp, nullptr);
            return false;
        }
    }
    if (!renameReplace(tmp, path, error)) {
        removeFile(tmp, nullptr);
        return false;
    }
    // A false from here comes after the rename: path already leads to the new bytes, but the new
    // name may not survive a crash.
    return syncDirectory(parentFolder(path), error);
}

// A file shorter than the signature matches when it is the start of it, as a run killed in
// mid-write may leave. With the signature "ABCDEF", a file holding "ABC" matches, an empty one
// too, and "ABX" does not.
bool beginsWith(const RandomAccessFile& file, const std::string& signature) {
    std::string head(std::min<uint64_t>(file.size(), signature.size()), '\0');
    return file.read(0, head.size(), &head[0]) == int64_t(head.size()) && signature.compare(0, head.size(), head) == 0;
}

std::unique_ptr<WritableFile> createTemporaryIn(OutputFolder& folder, const std::string& name,
                                                const std::string& signature, std::string* error) {
    bool exists = false;
    std::unique_ptr<WritableFile> f = folder.createNew(name, &exists, error);
    if (f || !exists) return f;
    // The same rule as createTemporary, decided on what stands in this folder.
    PathInfo info;
    if (!folder.info(name, &info, error)) return nullptr;
    bool ours = info.kind == PathKind::Regular && info.links == 1 && folder.ownedBySelf(name);
    if (ours && !signature.empty()) {
        // A leftover that cannot be opened counts as foreign. The handle is closed at the end of
        // this block, before the file is removed.
        std::unique_ptr<RandomAccessFile> old = folder.openRead(name, nullptr);
        ours = old && beginsWith(*old, signature);
    }
    if (!ours) {
        if (error)
            *error = folder.path() + "/" + name +
                     " already exists and is not a file this program left behind; remove it or choose another name";
        return nullptr;
    }
    if (!folder.remove(name, error)) return nullptr;
    return folder.createNew(name, &exists, error);
}

bool writeFileAtomicIn(OutputFolder& folder, const std::string& name, const std::string& contents,
                       std::string* error, const std::string& suffix, const std::string& signature) {
    const std::string tmp = name + suffix;
    const std::string shown = folder.path() + "/" + tmp;
    {
        std::unique_ptr<WritableFile> f = createTemporaryIn(folder, tmp, signature, error);
        if (!f) return false;
        if (!f->append(contents.data(), contents.size()) || !f->sync() || !f->close()) {
            const ErrorKind kind = lastErrorKind();
            if (error)
                *error =
                    kind == ErrorKind::DiskFull ? "the disk is full: cannot write " + shown : "cannot write " + shown;
            f.reset();
            folder.remove(tmp, nullptr);
            return false;
        }
    }
    // Data on the disk before the name points to it, and the name on the disk
    // before anyone is told the file is there.
    if (!folder.rename(tmp, name, error)) {
        folder.remove(tmp, nullptr);
        return false;
    }
    return folder.sync(error);
}

bool publishFile(const std::string& path, const std::string& contents, std::string* error,
                 const std::string& suffix, const std::string& signature) {
#ifdef _WIN32
    const size_t cut = path.find_last_of("/\\");
#else
    const size_t cut = path.find_last_of('/');
#endif
    const std::string dir = parentFolder(path);
    // "out/a.txt" splits into folder "out" and name "a.txt"; a bare "a.txt" is its own name. From
    // here on the work goes through the opened folder, not through path.
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    std::unique_ptr<OutputFolder> folder = openOutputFolder(dir, nullptr, error);
    if (!folder) return false;
    return writeFileAtomicIn(*folder, name, contents, error, suffix, signature);
}

}  // namespace platform
