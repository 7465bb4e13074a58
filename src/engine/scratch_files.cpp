#include "engine/scratch_files.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kScratchPrefix = "tessellon-";
constexpr size_t kMaxMarkerBytes = 4096;
// The start part of a name made by a process that could not read its own start:
// such a name is judged by whether its process id still runs, nothing more.
constexpr const char* kUnknownStart = "0000000000000000";

uint64_t digest(std::string_view s) {
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string hexDigits(uint64_t v, int digits) {
    static const char* const hex = "0123456789abcdef";
    std::string s(size_t(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4) s[size_t(i)] = hex[v & 15];
    return s;
}

bool isHex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool isDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string placeTag(const platform::ProcessPlace& p) {
    return hexDigits(digest(p.host + '\n' + p.machine + '\n' + p.pidSpace), 8);
}

std::string startTag(const std::string& stamp) {
    return stamp.empty() ? kUnknownStart : hexDigits(digest(stamp) | 1, 16);
}

// The parts of a name ownedName made, after its prefix.
struct nameParts {
    int64_t pid = 0;
    std::string place, start, random;
};

bool parseOwned(const std::string& name, const std::string& prefix, nameParts* out) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash > 18 || !isDigits(rest.substr(0, dash))) return false;
    // <pid>-<8 hex>-<16 hex>-<16 hex>, nothing after.
    if (rest.size() != dash + 1 + 8 + 1 + 16 + 1 + 16) return false;
    const std::string_view place = rest.substr(dash + 1, 8), start = rest.substr(dash + 10, 16),
                           random = rest.substr(dash + 27, 16);
    if (rest[dash + 9] != '-' || rest[dash + 26] != '-' || !isHex(place) || !isHex(start) || !isHex(random))
        return false;
    out->pid = std::stoll(std::string(rest.substr(0, dash)));
    out->place = std::string(place);
    out->start = std::string(start);
    out->random = std::string(random);
    return true;
}

std::string randomPart() {
    static std::atomic<uint64_t> serial{0};
    uint64_t r = 0;
    try {
        std::random_device device;
        r = (uint64_t(device()) << 32) ^ uint64_t(device());
    } catch (...) {
    }
    r ^= uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) * 0x9e3779b97f4a7c15ull;
    r ^= digest(std::to_string(serial++) + "/" + std::to_string(platform::processId()));
    return hexDigits(r, 16);
}

// This process, read again after a fork.
const scratchOwner& self() {
    static std::mutex mutex;
    static scratchOwner owner;
    static bool known = false;
    std::lock_guard<std::mutex> lock(mutex);
    const int64_t pid = platform::processId();
    if (!known || owner.pid != pid) {
        owner = scratchOwner();
        owner.pid = pid;
        owner.place = platform::processPlace();
        std::string stamp;
        if (platform::processStartStamp(pid, &stamp)) owner.start = stamp;
        known = true;
    }
    return owner;
}

bool readSmall(const fs::path& p, std::string* text) {
    platform::PathInfo info;
    std::string error;
    if (!platform::pathInfo(p.u8string(), &info, &error) || info.kind != platform::PathKind::Regular) return false;
    uint64_t size = 0;
    if (!platform::fileSize(p.u8string(), &size, &error) || size > kMaxMarkerBytes) return false;
    return platform::readWholeFile(p.u8string(), text, &error) && text->size() <= kMaxMarkerBytes;
}

// The value of "key=" in the marker's lines, or nothing.
bool markerValue(const std::string& text, const std::string& key, std::string* value) {
    const std::string tag = "\n" + key + "=";
    const size_t at = text.find(tag);
    if (at == std::string::npos) return false;
    const size_t from = at + tag.size(), end = text.find('\n', from);
    if (end == std::string::npos) return false;
    *value = text.substr(from, end - from);
    return true;
}

// Whether folder (named name, already judged abandoned) is a run's scratch
// folder as a run leaves it, and nothing more.
enum class verdict { Ours, Empty, EmptyMarker, NotOurs };
verdict judgeFolder(const fs::path& folder, const std::string& name, const nameParts& parts) {
    platform::PathInfo info;
    std::string error;
    if (!platform::pathInfo(folder.u8string(), &info, &error) || info.kind != platform::PathKind::Directory ||
        !platform::ownedByThisUser(folder.u8string()))
        return verdict::NotOurs;
    bool marker = false, anything = false, more = false;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
        if (ec) return verdict::NotOurs;
        anything = true;
        const std::string entry = it->path().filename().u8string();
        std::error_code sec;
        const fs::file_type type = it->symlink_status(sec).type();
        if (sec || !platform::ownedByThisUser(it->path().u8string())) return verdict::NotOurs;
        if (entry == kScratchMarkerName) {
            if (type != fs::file_type::regular) return verdict::NotOurs;
            marker = true;
            continue;
        }
        // What a run puts there: "<n>.keys" key lists and "<n>" folders (a world
        // unpacked or copied to be packed).
        const size_t dot = entry.find('.');
        const bool keyList = dot != std::string::npos && entry.compare(dot, std::string::npos, ".keys") == 0 &&
                             isDigits(std::string_view(entry).substr(0, dot)) && type == fs::file_type::regular;
        const bool workFolder = isDigits(entry) && type == fs::file_type::directory;
        if (!keyList && !workFolder) return verdict::NotOurs;
        more = true;
    }
    if (ec) return verdict::NotOurs;
    // Killed between making the folder and writing its marker.
    if (!anything) return verdict::Empty;
    if (!marker) return verdict::NotOurs;
    std::string text, start;
    // Killed while writing its marker, before anything else went in.
    uint64_t markerSize = 0;
    std::string sizeError;
    if (!more && platform::fileSize((folder / kScratchMarkerName).u8string(), &markerSize, &sizeError) &&
        markerSize == 0)
        return verdict::EmptyMarker;
    if (!readSmall(folder / kScratchMarkerName, &text) || !markerValue(text, "start", &start)) return verdict::NotOurs;
    scratchOwner owner;
    owner.pid = parts.pid;
    owner.place = self().place;  // the name's place is ours, or it was not judged abandoned
    owner.start = start;
    owner.random = parts.random;
    if (startTag(start) != parts.start || ownedNameOf(owner, kScratchPrefix) != name ||
        scratchMarkerText(owner, name) != text)
        return verdict::NotOurs;
    return verdict::Ours;
}

// The scratch folders this process made, one per temporary folder it was given;
// those left with only their marker go when the process ends.
class runFolders {
public:
    fs::path folderIn(const fs::path& tmp) {
        std::lock_guard<std::mutex> lock(mutex_);
        const int64_t pid = platform::processId();
        if (pid != owner_) {
            made_.clear();  // a forked child makes its own
            owner_ = pid;
        }
        for (const auto& [in, folder] : made_)
            if (in == tmp) return folder;
        const std::string name = ownedName(kScratchPrefix);
        const fs::path folder = tmp / fs::u8path(name);
        std::error_code ec;
        if (!fs::create_directory(folder, ec) || ec) return {};
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
        bool exists = false;
        std::string error;
        std::unique_ptr<platform::WritableFile> f =
            platform::createNewFile((folder / kScratchMarkerName).u8string(), &exists, &error);
        const std::string text = scratchMarkerText(ownerWithRandom(name), name);
        const bool written = f && f->append(text.data(), text.size()) && f->close();
        if (!written) {
            f.reset();
            fs::remove(folder / kScratchMarkerName, ec);
            fs::remove(folder, ec);
            return {};
        }
        made_.emplace_back(tmp, folder);
        return folder;
    }
    ~runFolders() {
        if (owner_ != platform::processId()) return;
        for (const auto& [in, folder] : made_) {
            std::error_code ec;
            bool onlyMarker = true;
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                if (it->path().filename() != kScratchMarkerName) onlyMarker = false;
            if (ec || !onlyMarker) continue;  // left for a later run, marker and all
            fs::remove(folder / kScratchMarkerName, ec);
            fs::remove(folder, ec);
        }
    }

private:
    static scratchOwner ownerWithRandom(const std::string& name) {
        scratchOwner o = self();
        o.random = name.substr(name.size() - 16);
        return o;
    }
    std::mutex mutex_;
    int64_t owner_ = 0;
    std::vector<std::pair<fs::path, fs::path>> made_;
};

runFolders& folders() {
    static runFolders f;
    return f;
}

std::atomic<uint64_t> g_serial{0};

}  // namespace

scratchOwner thisScratchOwner() { return self(); }

std::string ownedNameOf(const scratchOwner& owner, const std::string& prefix) {
    return prefix + std::to_string(owner.pid) + "-" + placeTag(owner.place) + "-" + startTag(owner.start) + "-" +
           owner.random;
}

std::string scratchMarkerText(const scratchOwner& owner, const std::string& folderName) {
    return "tessellon scratch folder\nname=" + folderName + "\npid=" + std::to_string(owner.pid) +
           "\nhost=" + owner.place.host + "\nmachine=" + owner.place.machine + "\npid-space=" +
           owner.place.pidSpace + "\nstart=" + owner.start + "\n";
}

std::string ownedName(const std::string& prefix) {
    scratchOwner o = self();
    o.random = randomPart();
    return ownedNameOf(o, prefix);
}

fs::path newScratchPath(const std::string& suffix) {
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec);
    if (ec) return {};
    const fs::path folder = folders().folderIn(dir);
    if (folder.empty()) return {};
    return folder / (std::to_string(g_serial++) + suffix);
}

bool abandonedName(const std::string& name, const std::string& prefix) {
    nameParts parts;
    if (!parseOwned(name, prefix, &parts)) return false;
    const scratchOwner& me = self();
    // Where our own place cannot be known, no name can be proved to be of it.
    if (me.place.host.empty() || me.place.pidSpace.empty()) return false;
    // Another machine, or another space of process ids (a container): its process
    // ids mean nothing here, and its owner may well still run.
    if (parts.place != placeTag(me.place)) return false;
    if (parts.pid == me.pid && parts.start == startTag(me.start)) return false;  // ours
    std::string stamp;
    if (!platform::processStartStamp(parts.pid, &stamp)) return false;  // cannot tell
    if (stamp.empty()) return true;                                     // no such process
    // The id runs again: another process unless its start is the maker's.
    return parts.start != kUnknownStart && startTag(stamp) != parts.start;
}

void removeAbandoned(const fs::path& dir, const std::string& prefix) {
    std::error_code ec;
    std::vector<fs::path> abandoned;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!abandonedName(it->path().filename().u8string(), prefix)) continue;
        platform::PathInfo info;
        std::string error;
        uint64_t size = 0;
        const std::string p = it->path().u8string();
        if (platform::pathInfo(p, &info, &error) && info.kind == platform::PathKind::Regular && info.links == 1 &&
            platform::ownedByThisUser(p) && platform::fileSize(p, &size, &error) && size == 0)
            abandoned.push_back(it->path());
    }
    for (const fs::path& p : abandoned) platform::removeFile(p.u8string(), nullptr);
}

void removeAbandonedScratch() {
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec);
    if (ec) return;
    std::vector<std::pair<fs::path, verdict>> found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().u8string();
        nameParts parts;
        if (!parseOwned(name, kScratchPrefix, &parts) || !abandonedName(name, kScratchPrefix)) continue;
        const verdict v = judgeFolder(it->path(), name, parts);
        if (v != verdict::NotOurs) found.emplace_back(it->path(), v);
    }
    for (const auto& [p, v] : found) {
        std::error_code rec;
        if (v == verdict::EmptyMarker) platform::removeFile((p / kScratchMarkerName).u8string(), nullptr);
        if (v == verdict::Ours) fs::remove_all(p, rec);
        else fs::remove(p, rec);  // removes only a folder that is still empty
    }
}
