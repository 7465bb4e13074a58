#pragma once
// A watcher of the calls that decide what a power cut leaves on the disk: data
// forced out, folders forced out, renames and deletions. Only tests install one
// (to work out the disk at each of those moments); with none installed a call
// costs one atomic load. The watcher is called on the thread that makes the
// call, possibly on several threads at once, and platform calls it makes itself
// are not reported to it.
#include <string>

namespace platform {

class FileEvents {
public:
    virtual ~FileEvents() = default;
    // Around forcing a file's data to the disk (WritableFile::sync, syncFile);
    // synced only when that succeeded.
    virtual void beforeSync(const std::string& path) = 0;
    virtual void synced(const std::string& path) = 0;
    // Around forcing a folder's entries to the disk (syncDirectory).
    virtual void beforeFolderSync(const std::string& dir) = 0;
    virtual void folderSynced(const std::string& dir) = 0;
    // Before a rename (either kind) or a deletion is asked of the system.
    virtual void beforeRename(const std::string& from, const std::string& to) = 0;
    virtual void beforeRemove(const std::string& path) = 0;
    // After bytes reached a file through a WritableFile.
    virtual void written(const std::string& path) = 0;
};

// Installs events (nullptr removes it). Not for shipped programs.
void setFileEvents(FileEvents* events);

namespace detail {

// The installed watcher, or nullptr (also while the watcher itself runs on this
// thread, so its own reading and writing are not reported back to it).
FileEvents* fileEvents();

// Marks this thread as inside the watcher for as long as it lives.
class InsideFileEvents {
public:
    InsideFileEvents();
    ~InsideFileEvents();
    InsideFileEvents(const InsideFileEvents&) = delete;
    InsideFileEvents& operator=(const InsideFileEvents&) = delete;
};

template <class F>
void notifyFileEvents(F&& call) {
    if (FileEvents* e = fileEvents()) {
        InsideFileEvents inside;
        call(*e);
    }
}

}  // namespace detail
}  // namespace platform
