/*
 * Holds a model of what is durable below one folder, keyed by file identity: folders_ has each
 * folder's entries, data_ each file's bytes, and unsynced_ the path of a file written since its
 * last sync. The constructor fills the model from the real tree. After that beforeSync,
 * beforeFolderSync and beforeRename record a point from the model as it stands, and synced and
 * folderSynced then copy the real state into it. Points share the byte strings, which are replaced
 * and not edited, so later events leave them unchanged. The callbacks lock mu_, which is not
 * recursive, so private helpers must not lock it again.
 */
#include "platform/crash_images.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The root's entries are read at depth 0, so a path of up to 33 names gets into a point and deeper
// ones are left out.
constexpr int kMaxDepth = 32;

std::string join(const std::string& dir, const std::string& name) { return dir.empty() ? name : dir + "/" + name; }

// inside() expects a '/' right after root_, so root_ must not end in one; "/" alone is kept as it
// is.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

CrashImages::CrashImages(const std::string& root) : root_(withoutTrailingSlashes(root)) {
    detail::InsideFileEvents quiet;
    std::lock_guard<std::mutex> l(mu_);
    std::string ignored;
    fileIdentity(root_, &rootId_, &ignored);
    // Everything already there is on the disk: each folder's entries and each
    // file's bytes, read once now.
    std::vector<std::pair<std::string, FileIdentity>> todo{{root_, rootId_}};
    while (!todo.empty()) {
        // A copy, because pop_back destroys the element and emplace_back below may move the
        // others.
        const auto [dir, id] = todo.back();
        todo.pop_back();
        readFolder(dir, id);
        for (const auto& [name, e] : folders_[id]) {
            const std::string path = dir + "/" + name;
            if (e.folder) {
                todo.emplace_back(path, e.id);
            } else if (e.link.empty()) {
                auto bytes = std::make_shared<std::string>();
                readWholeFile(path, bytes.get(), &ignored);
                data_[e.id] = std::move(bytes);
            }
        }
    }
    // Installed only once the maps are filled; an event from another thread then waits on mu_
    // until the constructor is done.
    setFileEvents(this);
    installed_ = true;
}

CrashImages::~CrashImages() { stop(); }

void CrashImages::stop() {
    std::lock_guard<std::mutex> l(mu_);
    // Without this check a second stop, such as the destructor's, could remove a watcher that
    // someone else has installed since.
    if (!installed_) return;
    setFileEvents(nullptr);
    installed_ = false;
}

void CrashImages::mark(const std::string& what) {
    detail::InsideFileEvents quiet;
    std::lock_guard<std::mutex> l(mu_);
    take(what);
}

size_t CrashImages::points() const {
    std::lock_guard<std::mutex> l(mu_);
    return points_.size();
}

std::string CrashImages::what(size_t point) const {
    std::lock_guard<std::mutex> l(mu_);
    return point < points_.size() ? points_[point].what : std::string();
}

// Compares text only. With root_ "/t/db", "/t/db/x" is inside but "/t/db2" is not, because the
// character after the root must be '/'.
bool CrashImages::inside(const std::string& path) const {
    return path == root_ || (path.size() > root_.size() && path.compare(0, root_.size(), root_) == 0 &&
                             path[root_.size()] == '/');
}

// A path outside the root comes back whole, which happens when a rename has just one end inside.
std::string CrashImages::relative(const std::string& path) const {
    return path.size() > root_.size() && inside(path) ? path.substr(root_.size() + 1) : path == root_ ? "." : path;
}

// Replaces the whole set of entries, so names deleted since the last folder sync disappear along
// with new ones arriving.
void CrashImages::readFolder(const std::string& dir, const FileIdentity& id) { folders_[id] = listFolder(dir); }

CrashImages::Folder CrashImages::listFolder(const std::string& dir) const {
    std::vector<std::string> names;
    std::string ignored;
    Folder entries;
    if (listDirectory(dir, &names, &ignored))
        for (const std::string& name : names) {
            PathInfo info;
            // A name that can no longer be looked up is passed over; the rest of the folder is
            // still listed.
            if (!pathInfo(dir + "/" + name, &info, &ignored)) continue;
            if (info.kind == PathKind::Link) {
                std::error_code ec;
                const auto target = std::filesystem::read_symlink(std::filesystem::u8path(dir + "/" + name), ec);
                if (!ec) entries[name] = Entry{false, FileIdentity{}, target.u8string()};
                continue;
            }
            if (info.kind != PathKind::Regular && info.kind != PathKind::Directory) continue;
            entries[name] = Entry{info.kind == PathKind::Directory, info.id, {}};
        }
    return entries;
}

// Walks the real folders for the names but takes bytes from data_, so a file renamed before its
// first sync shows up empty. kept stays null here, as NamesKept uses synced.
void CrashImages::collectNow(const std::string& dir, const std::string& prefix, int depth,
                             std::vector<Item>* items) const {
    if (depth > kMaxDepth) return;
    for (const auto& [name, e] : listFolder(dir)) {
        Item item;
        item.path = join(prefix, name);
        item.folder = e.folder;
        item.link = e.link;
        if (e.folder) {
            // A folder goes in before its contents, since write creates the items in this order.
            items->push_back(item);
            collectNow(dir + "/" + name, item.path, depth + 1, items);
            continue;
        }
        if (e.link.empty()) {
            const auto d = data_.find(e.id);
            item.synced = d != data_.end() ? d->second : std::make_shared<const std::string>();
        }
        items->push_back(std::move(item));
    }
}

// Walks the durable entries from folders_, not the disk, so a name created since the folder's last
// sync is absent and a deleted one is still there.
void CrashImages::collect(const FileIdentity& folder, const std::string& prefix, int depth,
                          std::vector<Item>* items) const {
    const auto f = folders_.find(folder);
    // A folder whose own entries were never synced comes back empty.
    if (f == folders_.end() || depth > kMaxDepth) return;
    for (const auto& [name, e] : f->second) {
        Item item;
        item.path = join(prefix, name);
        item.folder = e.folder;
        item.link = e.link;
        if (!e.link.empty()) {
            items->push_back(item);
            continue;
        }
        if (e.folder) {
            items->push_back(item);
            collect(e.id, item.path, depth + 1, items);
            continue;
        }
        const auto d = data_.find(e.id);
        // A name made durable before any of its data is an empty file.
        item.synced = d != data_.end() ? d->second : std::make_shared<const std::string>();
        item.kept = item.synced;
        const auto u = unsynced_.find(e.id);
        if (u != unsynced_.end())
            // Where it was written, or where it is now if it was renamed since.
            for (const std::string& at : {u->second, root_ + "/" + item.path}) {
                FileIdentity now;
                std::string ignored;
                auto bytes = std::make_shared<std::string>();
                // The identity must match because another file may stand at that path by now. When
                // neither path leads to this file, kept stays equal to synced.
                if (fileIdentity(at, &now, &ignored) && now == e.id && readWholeFile(at, bytes.get(), &ignored)) {
                    item.kept = std::move(bytes);
                    break;
                }
            }
        items->push_back(std::move(item));
    }
}

void CrashImages::take(const std::string& what) {
    Point p;
    p.what = what;
    collect(rootId_, "", 0, &p.items);
    collectNow(root_, "", 0, &p.named);
    points_.push_back(std::move(p));
}

void CrashImages::forget(const std::string& path) {
    // The system may give a deleted file's number to the next new file; whatever
    // a durable entry still names moves to a number no live file can have.
    PathInfo info;
    std::string ignored;
    if (!pathInfo(path, &info, &ignored) || info.kind != PathKind::Regular) return;
    // Device all ones with a counter from 1, so each forgotten file gets a number of its own.
    const FileIdentity ghost{~0ull, ++ghosts_};
    bool named = false;
    for (auto& [id, folder] : folders_)
        for (auto& [name, e] : folder)
            if (!e.folder && e.link.empty() && e.id == info.id) {
                e.id = ghost;
                named = true;
            }
    const auto d = data_.find(info.id);
    if (d != data_.end()) {
        // The bytes are kept only if a durable entry still leads to them. Inserting into a
        // std::map leaves d valid for the erase below.
        if (named) data_[ghost] = d->second;
        data_.erase(info.id);
    }
    unsynced_.erase(info.id);
}

void CrashImages::beforeSync(const std::string& path) {
    std::lock_guard<std::mutex> l(mu_);
    if (inside(path)) take("sync " + relative(path));
}

void CrashImages::synced(const std::string& path) {
    std::lock_guard<std::mutex> l(mu_);
    FileIdentity id;
    std::string ignored;
    if (!inside(path) || !fileIdentity(path, &id, &ignored)) return;
    auto bytes = std::make_shared<std::string>();
    if (!readWholeFile(path, bytes.get(), &ignored)) return;
    // A new string takes the place of the old one, which points already taken may still hold.
    data_[id] = std::move(bytes);
    unsynced_.erase(id);
}

void CrashImages::beforeFolderSync(const std::string& dir) {
    std::lock_guard<std::mutex> l(mu_);
    if (inside(withoutTrailingSlashes(dir))) take("folder sync " + relative(withoutTrailingSlashes(dir)));
}

void CrashImages::folderSynced(const std::string& dir) {
    std::lock_guard<std::mutex> l(mu_);
    // By identity, links followed: syncing a folder reached through a link makes
    // the entries of the folder it leads to durable.
    FileIdentity id;
    std::string ignored;
    // A folder outside the root is recorded too, but a point shows it only if the walk from
    // rootId_ reaches it.
    if (fileIdentity(dir, &id, &ignored)) readFolder(dir, id);
}

void CrashImages::beforeRename(const std::string& from, const std::string& to) {
    std::lock_guard<std::mutex> l(mu_);
    if (inside(from) || inside(to)) take("rename " + relative(from) + " to " + relative(to));
    PathInfo a, b;
    std::string ignored;
    // The file replaced at to loses its number as a deleted one does; with equal ids both names
    // are one file, which lives on. The point is taken first, because forget drops the unsynced_
    // note that kept bytes depend on.
    if (pathInfo(from, &a, &ignored) && pathInfo(to, &b, &ignored) && b.kind == PathKind::Regular && a.id != b.id)
        forget(to);
}

void CrashImages::beforeRemove(const std::string& path) {
    std::lock_guard<std::mutex> l(mu_);
    forget(path);
}

void CrashImages::written(const std::string& path) {
    std::lock_guard<std::mutex> l(mu_);
    FileIdentity id;
    std::string ignored;
    // Only the path is noted; the bytes are read when a point is taken.
    if (inside(path) && fileIdentity(path, &id, &ignored)) unsynced_[id] = path;
}

uint64_t CrashImages::fingerprint(size_t point, Data data) const {
    std::lock_guard<std::mutex> l(mu_);
    if (point >= points_.size()) return 0;
    uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](const std::string& s) {
        // The length in front keeps neighbours apart: "ab", "c" gives "2:ab1:c", while "a", "bc"
        // gives "1:a2:bc".
        for (unsigned char c : std::to_string(s.size()) + ":" + s) h = (h ^ c) * 1099511628211ull;
    };
    for (const Item& item : data == Data::NamesKept ? points_[point].named : points_[point].items) {
        mix(item.path);
        mix(item.folder ? "/" : item.link.empty() ? "=" : ">" + item.link);
        const Bytes& bytes = data == Data::Kept ? item.kept : item.synced;
        if (item.folder || !item.link.empty() || !bytes) continue;
        // Caching by address holds because points_ keeps each string alive and unchanged, so an
        // address is not reused for other bytes.
        auto [at, fresh] = hashes_.emplace(bytes.get(), 0);
        if (fresh) {
            uint64_t b = 14695981039346656037ull;
            for (unsigned char c : *bytes) b = (b ^ c) * 1099511628211ull;
            at->second = b;
        }
        mix(std::to_string(at->second));
    }
    return h;
}

bool CrashImages::write(size_t point, Data data, const std::string& out, std::string* error) const {
    // The files made here go through the platform layer too; if reported, written would try to
    // lock mu_ again on this thread.
    detail::InsideFileEvents quiet;
    std::lock_guard<std::mutex> l(mu_);
    if (point >= points_.size()) {
        if (error) *error = "no such point";
        return false;
    }
    if (!createDirectory(out, error)) return false;
    for (const Item& item : data == Data::NamesKept ? points_[point].named : points_[point].items) {
        const std::string path = out + "/" + item.path;
        if (item.folder) {
            if (!createDirectory(path, error)) return false;
            continue;
        }
        if (!item.link.empty()) {
            std::error_code ec;
            std::filesystem::create_symlink(std::filesystem::u8path(item.link), std::filesystem::u8path(path), ec);
            if (ec) {
                if (error) *error = "cannot link " + path + ": " + ec.message();
                return false;
            }
            continue;
        }
        // Not null for a file: collect sets both fields, and collectNow sets synced, the one
        // picked for NamesKept.
        const Bytes& bytes = data == Data::Kept ? item.kept : item.synced;
        std::unique_ptr<WritableFile> f = openWritable(path, true, error);
        if (!f || !f->append(bytes->data(), bytes->size()) || !f->close()) {
            if (error && error->empty()) *error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

}  // namespace platform
