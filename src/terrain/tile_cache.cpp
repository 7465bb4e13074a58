/*
 * Stores the packed tiles of each world in a file of its own and turns away a file that is damaged
 * or belongs to another state of the database. saveTileCache writes a magic text, the fingerprint,
 * three tile lists and a closing hash, and loadTileCache reads them in the same order, so the two
 * must change together. The fingerprint is taken by the caller and compared as plain text. The
 * only shared state is the folder, where a file's write time stands for its last use and decides
 * what is dropped first.
 */
#include "terrain/tile_cache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace terrain {

namespace fs = std::filesystem;

namespace {

const char kMagic[] = "TESSELLON-TILES-1\n";
constexpr const char* kSuffix = ".tiles";

// This hash both names a world's file and checks its contents, so changing it makes existing cache
// files unreachable.
uint64_t fnv1a(const char* p, size_t n, uint64_t h = 1469598103934665603ull) {
    for (size_t i = 0; i < n; ++i) h = (h ^ uint8_t(p[i])) * 1099511628211ull;
    return h;
}

// Low byte first on every machine: 0x01020304 is stored as 04 03 02 01. The reader's get puts the
// bytes together in the same order.
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 255));
}
void put64(std::string& s, uint64_t v) {
    for (int i = 0; i < 8; ++i) s.push_back(char((v >> (8 * i)) & 255));
}

// Holds a reference, so the string must outlive the reader. Code that moves pos by hand must keep
// it within the string, or the subtraction in get wraps.
struct in {
    const std::string& d;
    size_t pos = 0;
    bool ok = true;
    uint64_t get(int bytes) {
        // A failure sticks: later reads also return 0 without moving, so a caller can read several
        // fields and test ok once.
        if (!ok || d.size() - pos < size_t(bytes)) return ok = false, 0;
        uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(d[pos + size_t(i)]);
        pos += size_t(bytes);
        return v;
    }
};

// The match is case-sensitive, so LevelDB's LOG and LOCK stay out and a change in them alone does
// not make the cache stale.
bool isDatabaseFile(const std::string& name) {
    auto ends = [&](const char* s) {
        const std::string t(s);
        return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
    };
    return ends(".ldb") || ends(".sst") || ends(".log") || name.rfind("MANIFEST-", 0) == 0 || name == "CURRENT";
}

}  // namespace

std::string databaseFingerprint(const std::string& worldDir) {
    std::error_code ec;
    std::vector<std::pair<std::string, uint64_t>> files;
    for (fs::directory_iterator it(fs::u8path(worldDir) / "db", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().u8string();
        if (!isDatabaseFile(name)) continue;
        const uint64_t size = it->file_size(ec);
        // A partial list could pass for a real state, so a failure gives the empty text that
        // saving and loading both refuse.
        if (ec) return std::string();
        files.emplace_back(name, size);
    }
    if (ec || files.empty()) return std::string();
    // Directories are listed in no fixed order; sorting gives the same files the same text.
    std::sort(files.begin(), files.end());
    std::string out;
    for (const auto& [name, size] : files) out += name + ":" + std::to_string(size) + "\n";
    return out;
}

std::string tileCachePath(const std::string& cacheDir, const std::string& worldDir) {
    std::error_code ec;
    // Resolves links and dots, so different spellings of one folder lead to the same cache file.
    fs::path world = fs::weakly_canonical(fs::u8path(worldDir), ec);
    if (ec) world = fs::absolute(fs::u8path(worldDir));
    const std::string key = world.u8string();
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", (unsigned long long)fnv1a(key.data(), key.size()));
    return (fs::u8path(cacheDir) / (std::string(name) + kSuffix)).u8string();
}

bool saveTileCache(const std::string& cacheDir, const std::string& worldDir, const std::string& fingerprint,
                   const std::vector<packedTile> (&tiles)[3], uint64_t limit) {
    if (fingerprint.empty()) return false;
    std::string body;
    size_t total = 0;
    for (const auto& list : tiles) total += list.size() * 24;
    body.reserve(total + fingerprint.size() + 64);
    body += kMagic;
    put32(body, uint32_t(fingerprint.size()));
    body += fingerprint;
    for (const auto& list : tiles) {
        put32(body, uint32_t(list.size()));
        for (const packedTile& t : list) {
            put32(body, uint32_t(t.x));
            put32(body, uint32_t(t.z));
            put32(body, uint32_t(t.packed.size()));
            body += t.packed;
        }
    }
    // Covers every byte before it, so it has to be appended last.
    put64(body, fnv1a(body.data(), body.size()));

    std::error_code ec;
    fs::create_directories(fs::u8path(cacheDir), ec);
    const fs::path target = fs::u8path(tileCachePath(cacheDir, worldDir));
    std::random_device rd;
    // Written beside the target, so the rename swaps in a finished file, and the random ending
    // keeps two writers apart. The extension is no longer .tiles, so the clean-up below and
    // tileCacheSize pass over it.
    const fs::path temp = target.string() + ".tmp" + std::to_string(rd());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(body.data(), std::streamsize(body.size()));
        // Closed before the test, because buffered bytes may fail to reach the disk only now.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    // Keep the folder within its limit: the files read or written longest ago go
    // first, never the one just written.
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    uint64_t size = 0;
    for (fs::directory_iterator it(fs::u8path(cacheDir), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != kSuffix) continue;
        size += it->file_size(ec);
        files.emplace_back(it->last_write_time(ec), it->path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& [time, path] : files) {
        // With a limit of 256 and files totalling 300, dropping the oldest of 30 leaves 270 and
        // the next of 20 leaves 250, where it stops.
        if (size <= limit) break;
        if (path == target) continue;
        const uint64_t s = fs::file_size(path, ec);
        if (fs::remove(path, ec)) size -= std::min(size, s);
    }
    return true;
}

bool loadTileCache(const std::string& cacheDir, const std::string& worldDir, const std::string& fingerprint,
                   std::vector<packedTile> (&tiles)[3]) {
    for (auto& list : tiles) list.clear();
    if (fingerprint.empty()) return false;
    const fs::path path = fs::u8path(tileCachePath(cacheDir, worldDir));
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff length = file.tellg();
    if (length <= 0 || uint64_t(length) > (uint64_t(1) << 32)) return false;
    std::string d(size_t(length), '\0');
    file.seekg(0);
    if (!file.read(&d[0], length)) return false;
    const size_t magic = sizeof kMagic - 1;
    // The 12 bytes are the least that must follow the magic: a 4-byte length and the 8-byte hash.
    if (d.size() < magic + 12 || d.compare(0, magic, kMagic) != 0) return false;
    in r{d, d.size() - 8};
    if (r.get(8) != fnv1a(d.data(), d.size() - 8)) return false;
    in rd{d, magic};
    const uint64_t fpSize = rd.get(4);
    if (!rd.ok || fpSize > d.size() - rd.pos || d.compare(rd.pos, fpSize, fingerprint) != 0 ||
        fpSize != fingerprint.size())
        return false;
    rd.pos += fpSize;
    const size_t end = d.size() - 8;
    for (auto& list : tiles) {
        const uint64_t count = rd.get(4);
        // A tile takes at least 12 bytes even when its data is empty, so 240 bytes left can hold
        // 20 at most. This bounds the reserve below.
        if (!rd.ok || count > (end - rd.pos) / 12) return false;
        list.reserve(size_t(count));
        for (uint64_t i = 0; i < count; ++i) {
            packedTile t;
            // Going through 32 unsigned bits brings negative coordinates back: -1 was stored as
            // 0xFFFFFFFF.
            t.x = int32_t(uint32_t(rd.get(4)));
            t.z = int32_t(uint32_t(rd.get(4)));
            const uint64_t n = rd.get(4);
            if (!rd.ok || n > end - rd.pos) {
                for (auto& l : tiles) l.clear();
                return false;
            }
            t.packed.assign(d, rd.pos, size_t(n));
            rd.pos += size_t(n);
            list.push_back(std::move(t));
        }
    }
    if (rd.pos != end) {
        for (auto& l : tiles) l.clear();
        return false;
    }
    // A file used now is kept longer than one nobody opened for a while.
    std::error_code ec;
    // saveTileCache sorts by this time. A failure to set it is ignored, since the tiles are
    // already read.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    return true;
}

uint64_t clearTileCache(const std::string& cacheDir) {
    std::error_code ec;
    uint64_t freed = 0;
    // Collected first, so the folder is not changed while it is being listed. Temporary files left
    // by an interrupted save go too.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(fs::u8path(cacheDir), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == kSuffix || it->path().filename().string().find(".tiles.tmp") != std::string::npos)
            files.push_back(it->path());
    for (const fs::path& p : files) {
        const uint64_t s = fs::file_size(p, ec);
        if (fs::remove(p, ec)) freed += s;
    }
    return freed;
}

uint64_t tileCacheSize(const std::string& cacheDir) {
    std::error_code ec;
    uint64_t size = 0;
    for (fs::directory_iterator it(fs::u8path(cacheDir), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == kSuffix) size += it->file_size(ec);
    return size;
}

}  // namespace terrain
