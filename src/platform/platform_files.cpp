// File operations built from the system calls of platform_posix.cpp and
// platform_windows.cpp, the same on every system.
#include "platform/file_events.h"
#include "platform/platform.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<FileEvents*> g_fileEvents{nullptr};
thread_local int t_insideFileEvents = 0;

}  // namespace

void setFileEvents(FileEvents* events) { g_fileEvents.store(events); }

namespace detail {

FileEvents* fileEvents() { return t_insideFileEvents ? nullptr : g_fileEvents.load(std::memory_order_acquire); }

InsideFileEvents::InsideFileEvents() { ++t_insideFileEvents; }
InsideFileEvents::~InsideFileEvents() { --t_insideFileEvents; }

}  // namespace detail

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
            const ErrorKind kind = lastErrorKind();
            if (error)
                *error = kind == ErrorKind::DiskFull ? "the disk is full: cannot write " + tmp : "cannot write " + tmp;
            f.reset();
            removeFile(tmp, nullptr);
            return false;
        }
    }
    if (!renameReplace(tmp, path, error)) {
        removeFile(tmp, nullptr);
        return false;
    }
    return syncDirectory(parentFolder(path), error);
}

}  // namespace platform
