#include "engine/output_paths.h"

#include <algorithm>

#include "engine/world_locations.h"

namespace fs = std::filesystem;

namespace {

// A world folder holds tens to thousands of entries; a folder with more than
// this named by mistake (a home folder, "/") is not walked to its end.
constexpr size_t kMaxWalk = 200000;

// Absolute, with links, "." and ".." resolved as far as the path exists.
fs::path resolvedPath(const std::string& path, std::error_code& ec) {
    // Made absolute first, since weakly_canonical may leave a path relative when no leading part
    // of it exists.
    const fs::path absolute = fs::absolute(fs::u8path(path), ec);
    if (ec) return {};
    return fs::weakly_canonical(absolute, ec);
}

// What a world, backup or input is known by: resolved where it can be; from a
// working folder deeper than a path may spell out, a relative name as given,
// which every call still reaches (*named says so). Its files are then known by
// identity alone, as outputs named from there are judged.
fs::path protectedPath(const std::string& path, bool* named, std::error_code& ec) {
    fs::path resolved = resolvedPath(path, ec);
    *named = ec && fs::u8path(path).is_relative();
    if (*named) {
        ec.clear();
        resolved = fs::u8path(path);
    }
    return resolved;
}

}  // namespace

bool beginsAsOurs(const std::string& path, const std::string& signature) {
    std::string error;
    std::unique_ptr<platform::RandomAccessFile> f = platform::openRandomAccess(path, &error);
    if (!f) return false;
    // A file shorter than the signature is compared over its own length: 3 bytes on disk must
    // equal the signature's first 3. This accepts a file cut off while its signature was being
    // written.
    std::string head(std::min<uint64_t>(f->size(), signature.size()), '\0');
    return f->read(0, head.size(), &head[0]) == int64_t(head.size()) && signature.compare(0, head.size(), head) == 0;
}

void OutputGuard::addIdentity(const platform::FileIdentity& id, const std::string& role) {
    ids_.push_back(id);
    idRoles_.push_back(role);
}

bool OutputGuard::isProtected(const platform::FileIdentity& id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

std::string OutputGuard::whose(const platform::FileIdentity& id) const {
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    return found == ids_.end() ? std::string() : idRoles_[size_t(found - ids_.begin())];
}

void OutputGuard::protectTree(const fs::path& root, const std::string& role) {
    std::error_code ec;
    bool named = false;
    const fs::path resolved = protectedPath(root.u8string(), &named, ec);
    if (ec) return;
    platform::FileIdentity id;
    if (platform::fileIdentity(resolved.u8string(), &id, nullptr)) addIdentity(id, role);
    if (!platform::isDirectory(resolved.u8string())) return;
    if (!named) {  // a relative name is no prefix of the resolved paths outputs are compared as
        folders_.push_back(resolved);
        folderRoles_.push_back(role);
    }
    rootIds_.push_back(id);
    rootRoles_.push_back(role);
    // Every entry by identity, so a hard link or another mount of a world file is
    // known whatever path reaches it; links inside are not followed out of it.
    size_t walked = 0;
    for (fs::recursive_directory_iterator it(resolved, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (++walked > kMaxWalk) {
            walkCut_ = true;
            break;
        }
        platform::PathInfo info;
        if (platform::pathInfo(it->path().u8string(), &info, nullptr) && info.kind != platform::PathKind::Missing)
            addIdentity(info.id, role);
        // A file the world reads through a link (a table moved to another disk)
        // is the world's wherever it lives.
        platform::FileIdentity target;
        if (info.kind == platform::PathKind::Link && !platform::isDirectory(it->path().u8string()) &&
            platform::fileIdentity(it->path().u8string(), &target, nullptr))
            addIdentity(target, role);
    }
}

void OutputGuard::protectWorld(const std::string& named, const std::string& role) {
    std::error_code ec;
    bool relative = false;
    const fs::path resolved = protectedPath(named, &relative, ec);
    if (ec) return;
    protectTree(resolved, role);
    // A database that is a link (moved to another disk) is the world's wherever
    // it lives; the walk above does not follow links out of the folder.
    platform::PathInfo db;
    if (platform::pathInfo((resolved / "db").u8string(), &db, nullptr) && db.kind == platform::PathKind::Link)
        protectTree(resolved / "db", role);
    // A part of a world named in its place (its db folder): the world around it
    // is just as much at stake.
    const fs::path parent = relative ? resolved / ".." : resolved.parent_path();
    if (!parent.empty() && parent != resolved && worldFolderParts(parent.u8string()).looksLikeWorld())
        protectTree(parent, role);
}

void OutputGuard::protectFile(const std::string& path) {
    std::error_code ec;
    bool named = false;
    const fs::path resolved = protectedPath(path, &named, ec);
    platform::FileIdentity id;
    if (!ec && platform::fileIdentity(resolved.u8string(), &id, nullptr)) {
        addIdentity(id, "the input");
        inputIds_.push_back(id);
    }
    if (!ec && !named) outputs_.push_back(resolved);  // no output may take its name either
}

const std::string* OutputGuard::insideProtectedFolder(const fs::path& resolved) const {
    for (size_t i = 0; i < folders_.size(); ++i) {
        const fs::path& folder = folders_[i];
        auto r = resolved.begin();
        bool inside = true;
        for (auto f = folder.begin(); f != folder.end(); ++f, ++r) {
            if (f->empty()) continue;  // a trailing separator
            if (r == resolved.end() || *r != *f) {
                inside = false;
                break;
            }
        }
        if (inside) return &folderRoles_[i];
    }
    return nullptr;
}

namespace {

// Why what stands at an output's name may not be written over, else empty.
std::string refusalOfKind(const platform::PathInfo& info, bool deep) {
    switch (info.kind) {
        case platform::PathKind::Missing:
        case platform::PathKind::Regular: return std::string();
        case platform::PathKind::Directory: return "is a folder; name a file.";
        case platform::PathKind::Link:
            return deep ? "is a link; name the file it leads to." : "is a link that leads nowhere; name a file.";
        case platform::PathKind::Other: return "is not a regular file (a device or a pipe); name a file.";
    }
    return std::string();
}

}  // namespace

bool OutputGuard::folderOwner(const fs::path& resolved, bool deep, const platform::OutputFolder& folder,
                              std::string* owner, std::string* error) const {
    owner->clear();
    if (!deep)
        if (const std::string* role = insideProtectedFolder(resolved)) *owner = *role;
    if (owner->empty()) *owner = whose(folder.identity());
    std::vector<platform::FileIdentity> above;
    if (!folder.ancestors(&above, error)) return !deep;
    for (const platform::FileIdentity& id : above) {
        if (!owner->empty()) break;
        const auto root = std::find(rootIds_.begin(), rootIds_.end(), id);
        if (root != rootIds_.end()) *owner = rootRoles_[size_t(root - rootIds_.begin())];
    }
    return true;
}

std::string OutputGuard::clashWithOutputs(const fs::path& resolved, bool deep, const platform::OutputFolder& folder,
                                          const std::string& name, const platform::PathInfo& info) {
    const std::string another = "is also the input or another output of this run; name another file.";
    if (info.kind == platform::PathKind::Regular) {
        const auto same = std::find(outputIds_.begin(), outputIds_.end(), info.id);
        if (same != outputIds_.end()) {
            clashedWith_ = outputIdPaths_[size_t(same - outputIds_.begin())];
            return another;
        }
    }
    // Another name of a file in a folder too large to walk cannot be ruled out.
    if (walkCut_ && info.kind == platform::PathKind::Regular && info.links > 1)
        return "has more than one name and may be a file of the world; choose one outside it.";
    for (const fs::path& other : outputs_)
        if (!deep && other == resolved) {
            clashedWith_ = other.u8string();
            return another;
        }
    for (const auto& [shown, place] : approved_)
        if (place.folderId == folder.identity() && place.name == name) {
            clashedWith_ = shown;
            return another;
        }
    return std::string();
}

bool OutputGuard::accept(const std::string& path, const std::string& what, const std::string& partialSuffix,
                         const std::function<bool(const std::string&)>& ours, std::string* resolvedOut,
                         std::string* error) {
    clashedWith_.clear();
    auto refuse = [&](const std::string& why) {
        *error = what + " " + path + " " + why;
        return false;
    };
    std::error_code ec;
    const fs::path resolved = resolvedPath(path, ec);
    // A working folder deeper than a path may spell out cannot be resolved by
    // name; a relative path is then judged from the folder handles alone.
    const bool deep = ec && fs::u8path(path).is_relative();
    // (A path that changes while it is resolved, a folder swapped meanwhile, is said as such.)
    if (ec && !deep) return refuse("cannot be examined (" + ec.message() + ").");
    const fs::path named = deep ? fs::u8path(path) : resolved;
    const std::string name = named.filename().u8string();
    if (name.empty() || name == "." || name == "..") return refuse("is not a file name.");
    const std::string folderPath = deep ? (named.has_parent_path() ? named.parent_path().u8string() : ".")
                                        : resolved.parent_path().u8string();
    const std::string target = deep ? path : resolved.u8string();

    std::string why;
    // Resolved paths hold no links; a deep one's folder is as the user named it,
    // and is held to what was opened here by identity alone.
    std::unique_ptr<platform::OutputFolder> folder = platform::openOutputFolder(folderPath, nullptr, &why, deep);
    if (!folder) {
        if (!platform::isDirectory(folderPath))
            return refuse("cannot be written: the folder " + folderPath + " does not exist.");
        return refuse("cannot be written: " + why + ".");
    }
    if (!platform::mayWriteIn(folderPath))
        return refuse("cannot be written: the folder " + folderPath + " is not writable.");

    platform::PathInfo info;
    if (!folder->info(name, &info, &why)) return refuse("cannot be examined (" + why + ").");
    const std::string wrongKind = refusalOfKind(info, deep);
    if (!wrongKind.empty()) return refuse(wrongKind);
    // Whose file it would be (the world's, the backup's), named in the refusal.
    std::string owner;
    if (!folderOwner(resolved, deep, *folder, &owner, &why)) return refuse("cannot be examined (" + why + ").");
    const bool regular = info.kind == platform::PathKind::Regular;
    if (regular && std::find(inputIds_.begin(), inputIds_.end(), info.id) != inputIds_.end())
        return refuse("is the input, which is never changed; name another file.");
    if (owner.empty() && regular) owner = whose(info.id);
    if (!owner.empty()) return refuse("is a file of " + owner + "; choose one outside it.");
    const std::string clash = clashWithOutputs(resolved, deep, *folder, name, info);
    if (!clash.empty()) return refuse(clash);

    if (!partialSuffix.empty()) {
        const std::string partial = target + partialSuffix;
        platform::PathInfo p;
        if (!folder->info(name + partialSuffix, &p, &why)) return refuse("cannot be examined (" + why + ").");
        const bool stale = p.kind == platform::PathKind::Regular && p.links == 1 && !isProtected(p.id) &&
                           folder->ownedBySelf(name + partialSuffix) && (!ours || ours(partial));
        if (p.kind != platform::PathKind::Missing && !stale)
            return refuse("cannot be written: " + partial +
                          " already exists and is not a file this program left behind; remove it or choose another "
                          "name.");
    }
    if (regular) {
        outputIds_.push_back(info.id);
        outputIdPaths_.push_back(target);
    }
    if (!deep) outputs_.push_back(resolved);
    approved_[target] = Approved{folderPath, name, folder->identity(), deep};
    *resolvedOut = target;
    return true;
}

std::unique_ptr<platform::OutputFolder> OutputGuard::openFolder(const std::string& resolved, std::string* name,
                                                                std::string* error) const {
    const auto it = approved_.find(resolved);
    if (it == approved_.end()) {
        *error = resolved + " was never checked as an output";
        return nullptr;
    }
    *name = it->second.name;
    return platform::openOutputFolder(it->second.folder, &it->second.folderId, error, it->second.followLink);
}

bool OutputGuard::publish(const std::string& resolved, const std::string& contents, const std::string& partialSuffix,
                          const std::string& signature, std::string* error) const {
    std::string name;
    std::unique_ptr<platform::OutputFolder> folder = openFolder(resolved, &name, error);
    return folder && platform::writeFileAtomicIn(*folder, name, contents, error, partialSuffix, signature);
}

std::unique_ptr<platform::WritableFile> OutputGuard::openAppend(const std::string& resolved,
                                                                platform::FileIdentity* id,
                                                                std::string* error) const {
    std::string name;
    std::unique_ptr<platform::OutputFolder> folder = openFolder(resolved, &name, error);
    if (!folder) return nullptr;
    bool created = false;
    std::unique_ptr<platform::WritableFile> file = folder->openAppend(name, id, &created, error);
    // A new log's name reaches the disk before the run goes on.
    if (file && created && !folder->sync(error)) return nullptr;
    return file;
}
