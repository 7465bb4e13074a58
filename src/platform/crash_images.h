#pragma once
// For power-loss tests only (its own library, which no shipped program links):
// follows every sync, folder sync, rename and deletion below one folder and
// writes out, for each of those moments, what the disk would hold had the power
// gone just before it.
//
// The model is what a file system promises and no more:
// - a file's data is on the disk as of its last sync; bytes written since are
//   lost (in the image of kind Synced) or have all made it (Kept);
// - a folder's entries (each name and the file or folder it leads to) are on the
//   disk as of the folder's last sync; names created, renamed or deleted since
//   are as they were then;
// - a file sync makes its data durable, never its name.
// Files are told apart by identity (device and file number), so a rename moves a
// file with its synced data, and a deleted file that a durable entry still names
// keeps its synced data under that entry. Whatever stood below the folder when
// the recorder was made counts as on the disk. Bytes it never saw written (by a
// copy the platform layer did not make) are taken to be on the disk only once
// synced, in every kind of image. A link is an entry like a file's,
// written back as the same link; syncing a folder through one syncs its target.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/file_events.h"
#include "platform/platform.h"

namespace platform {

class CrashImages : public FileEvents {
public:
    enum class Data {
        Synced,  // unsynced bytes dropped
        Kept,    // every byte written so far made it, names still only as synced
        // Every name as it stands (creations, renames and deletions all made it),
        // bytes only as synced: what a file system that orders its entries but
        // not its data may leave, and where a rename before a sync shows.
        NamesKept,
    };

    // Takes everything below root as durable and installs itself as the watcher.
    explicit CrashImages(const std::string& root);
    ~CrashImages() override;

    // Stops watching (also done by the destructor); the points taken stay.
    void stop();
    // Takes a point by hand: the end of a run, after its last sync.
    void mark(const std::string& what);

    size_t points() const;
    // "sync db/000012.ldb", "folder sync db", "rename db/000004.dbtmp to db/CURRENT".
    std::string what(size_t point) const;
    // Equal for two images that write out the same names, links and bytes, so a
    // test can check each distinct image once.
    uint64_t fingerprint(size_t point, Data data) const;
    // Writes the image of one point into out (created; it must not exist yet).
    bool write(size_t point, Data data, const std::string& out, std::string* error) const;

    void beforeSync(const std::string& path) override;
    void synced(const std::string& path) override;
    void beforeFolderSync(const std::string& dir) override;
    void folderSynced(const std::string& dir) override;
    void beforeRename(const std::string& from, const std::string& to) override;
    void beforeRemove(const std::string& path) override;
    void written(const std::string& path) override;

private:
    struct IdLess {
        bool operator()(const FileIdentity& a, const FileIdentity& b) const {
            return a.device != b.device ? a.device < b.device : a.file < b.file;
        }
    };
    struct Entry {
        bool folder = false;
        FileIdentity id;
        std::string link;  // the target of a link, which is neither file nor folder here
    };
    using Folder = std::map<std::string, Entry>;
    using Bytes = std::shared_ptr<const std::string>;
    struct Item {
        std::string path;  // relative to root, "/" between names
        bool folder = false;
        std::string link;
        Bytes synced, kept;
    };
    struct Point {
        std::string what;
        std::vector<Item> items;
        std::vector<Item> named;  // for NamesKept
    };

    bool inside(const std::string& path) const;
    std::string relative(const std::string& path) const;
    void take(const std::string& what);  // mu_ held
    void collect(const FileIdentity& folder, const std::string& prefix, int depth, std::vector<Item>* items) const;
    void readFolder(const std::string& dir, const FileIdentity& id);  // mu_ held
    Folder listFolder(const std::string& dir) const;
    void collectNow(const std::string& dir, const std::string& prefix, int depth, std::vector<Item>* items) const;
    void forget(const std::string& path);                               // mu_ held

    mutable std::mutex mu_;
    std::string root_;
    FileIdentity rootId_;
    bool installed_ = false;
    std::map<FileIdentity, Folder, IdLess> folders_;  // durable entries of each folder
    std::map<FileIdentity, Bytes, IdLess> data_;      // durable data of each file
    std::map<FileIdentity, std::string, IdLess> unsynced_;  // written since its last sync, under this name
    uint64_t ghosts_ = 0;
    mutable std::map<const std::string*, uint64_t> hashes_;  // of the bytes kept alive by points_
    std::vector<Point> points_;
};

}  // namespace platform
