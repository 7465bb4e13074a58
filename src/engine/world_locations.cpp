#include "engine/world_locations.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "nbt/leveldat.h"

namespace fs = std::filesystem;

namespace {

enum class Base {
    AppData,       // %APPDATA% (Windows roaming profile)
    LocalAppData,  // %LOCALAPPDATA% (Windows local profile)
    XdgDataHome,   // $XDG_DATA_HOME, or ~/.local/share when unset
    Home,          // $HOME
};

struct LocationRule {
    Base base;
    const char* path;  // "/"-separated; a "*" component stands for every sub-folder
};

// Adding a location is adding a line here.
const LocationRule kLocations[] = {
    {Base::AppData, "Minecraft Bedrock/Users/*/games/com.mojang/minecraftWorlds"},
    {Base::AppData, "Minecraft Bedrock Preview/Users/*/games/com.mojang/minecraftWorlds"},
    {Base::LocalAppData, "Packages/Microsoft.MinecraftUWP_8wekyb3d8bbwe/LocalState/games/com.mojang/minecraftWorlds"},
    {Base::LocalAppData, "Packages/Microsoft.MinecraftWindowsBeta_8wekyb3d8bbwe/LocalState/games/com.mojang/minecraftWorlds"},
    {Base::XdgDataHome, "mcpelauncher/games/com.mojang/minecraftWorlds"},
    {Base::Home, ".var/app/io.mrarm.mcpelauncher/data/mcpelauncher/games/com.mojang/minecraftWorlds"},
    {Base::Home, "Library/Application Support/mcpelauncher/games/com.mojang/minecraftWorlds"},
};

// An empty path means the base is not available here, and the caller drops the rule. This is how
// one table serves all platforms.
fs::path basePath(Base base, const EnvironmentLookup& env) {
    switch (base) {
    case Base::AppData: return env("APPDATA");
    case Base::LocalAppData: return env("LOCALAPPDATA");
    case Base::XdgDataHome: {
        fs::path xdg = env("XDG_DATA_HOME");
        // The XDG rules say a relative value is invalid and must be ignored.
        if (!xdg.empty() && xdg.is_absolute()) return xdg;
        fs::path home = env("HOME");
        return home.empty() ? fs::path() : home / ".local" / "share";
    }
    case Base::Home: return env("HOME");
    }
    return {};
}

std::vector<std::string> splitPattern(const char* pattern) {
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = pattern;; ++p) {
        // The terminating zero is treated as a separator too, so the last component is stored
        // before the loop ends. Empty components are dropped.
        if (*p == '/' || *p == '\0') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
            if (*p == '\0') break;
        } else {
            part += *p;
        }
    }
    return parts;
}

// Sub-folders of dir, sorted by name so the order does not depend on the file system.
std::vector<fs::path> subFolders(const fs::path& dir) {
    std::vector<fs::path> result;
    std::error_code ec;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    // A directory that cannot be opened sets ec and yields an empty list; an error midway keeps
    // the entries found so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_directory(typeEc)) result.push_back(it->path());
    }
    std::sort(result.begin(), result.end());
    return result;
}

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool canOpen(const fs::path& p) {
    // The file is really opened, because its type says nothing about whether this process may read
    // it.
    std::ifstream in(p, std::ios::binary);
    return in.is_open();
}

// The file clock's epoch differs from the Unix epoch by a whole number of seconds
// on every library we build with; rounding the measured offset makes the result
// exact instead of off by one whenever a time falls on a whole second.
int64_t toUnixSeconds(fs::file_time_type t) {
    using namespace std::chrono;
    const auto sysNow = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
    const auto fileNow = duration_cast<nanoseconds>(fs::file_time_type::clock::now().time_since_epoch());
    const seconds offset = round<seconds>(sysNow - fileNow);
    // floor rounds toward the past for negative counts too, which a file clock with its epoch in
    // the future produces: -1.5 s becomes -2, where a duration_cast would give -1.
    return (floor<seconds>(t.time_since_epoch()) + offset).count();
}

// One key for one folder however it is reached: symbolic links and ".." are resolved where they
// exist on disk. If that fails, the path as given is only tidied up.
std::string pathKey(const fs::path& p) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(p, ec);
    return (ec ? p : canonical).lexically_normal().generic_u8string();
}

}  // namespace

fs::path processEnvironmentPath(const char* name) {
#ifdef _WIN32
    // Widens the name character by character, which is right for plain ASCII names.
    std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wide.c_str());
#else
    const char* value = std::getenv(name);
#endif
    // A variable set to nothing counts as unset.
    if (value == nullptr || *value == 0) return {};
    return fs::path(value);
}

// Lists every location the rules lead to, in table order and without repeats. Fixed components are
// appended without looking at the disk, so a returned path need not exist.
std::vector<fs::path> knownWorldLocations(const EnvironmentLookup& env) {
    std::vector<fs::path> result;
    std::set<std::string> seen;
    for (const LocationRule& rule : kLocations) {
        const fs::path base = basePath(rule.base, env);
        if (base.empty()) continue;
        // The set of paths reached so far, advanced one component at a time. With sub-folders A
        // and B under Users, the single path ending in Users becomes two at the "*", and both
        // receive the remaining components. With no sub-folder the set becomes empty and the rule
        // gives nothing.
        std::vector<fs::path> candidates{base};
        for (const std::string& part : splitPattern(rule.path)) {
            std::vector<fs::path> next;
            for (const fs::path& c : candidates) {
                if (part == "*") {
                    const std::vector<fs::path> subs = subFolders(c);
                    next.insert(next.end(), subs.begin(), subs.end());
                } else {
                    next.push_back(c / fs::u8path(part));
                }
            }
            candidates.swap(next);
        }
        for (const fs::path& c : candidates)
            if (seen.insert(c.lexically_normal().generic_u8string()).second) result.push_back(c);
    }
    return result;
}

std::vector<fs::path> existingWorldLocations(const EnvironmentLookup& env) {
    std::vector<fs::path> result;
    for (const fs::path& p : knownWorldLocations(env)) {
        std::error_code ec;
        // A path that cannot be examined counts as absent.
        if (fs::is_directory(p, ec)) result.push_back(p);
    }
    return result;
}

WorldFolderParts worldFolderParts(const std::string& folder) {
    const fs::path dir = fs::u8path(folder);
    WorldFolderParts parts;
    parts.folder = isFolder(dir);
    if (!parts.folder) return parts;
    parts.nameFile = isRegularFile(dir / "levelname.txt");
    parts.levelDat = isRegularFile(dir / "level.dat");
    parts.database = isFolder(dir / "db");
    return parts;
}

std::vector<WorldInfo> scanWorlds(const std::vector<fs::path>& locations) {
    std::vector<WorldInfo> worlds;
    std::set<std::string> seen;
    for (const fs::path& location : locations) {
        std::error_code ec;
        fs::directory_iterator it(location, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const fs::path folder = it->path();
            const std::string folderName = folder.filename().u8string();
            // Hidden entries are not worlds, as in the game's own list.
            if (folderName.empty() || folderName[0] == '.') continue;
            std::error_code typeEc;
            if (!it->is_directory(typeEc)) continue;

            const fs::path nameFile = folder / "levelname.txt";
            const fs::path levelDat = folder / "level.dat";
            WorldInfo info;
            // The list needs only what it shows and what opens the world's window:
            // the name and level.dat; the database is the trim's to look at.
            const WorldFolderParts parts = worldFolderParts(folder.u8string());
            if (!parts.nameFile || !parts.levelDat) continue;
            if (!readLevelName(folder.u8string()) || !canOpen(levelDat)) continue;
            std::error_code timeEc;
            const fs::file_time_type written = fs::last_write_time(nameFile, timeEc);
            if (timeEc) continue;
            if (!seen.insert(pathKey(folder)).second) continue;

            info.name = worldDisplayName(folder.u8string());
            info.folder = folder;
            info.modified = toUnixSeconds(written);
            std::error_code dbEc;
            const fs::file_time_type dbWritten = fs::last_write_time(folder / "db", dbEc);
            if (!dbEc) info.modified = std::max(info.modified, toUnixSeconds(dbWritten));
            const fs::path icon = folder / "world_icon.jpeg";
            if (isRegularFile(icon)) info.icon = icon;
            worlds.push_back(std::move(info));
        }
    }
    // A backup is named after its world's folder; with that world in the list it
    // says whose copy it is.
    std::map<std::string, std::string> names;  // folder path -> display name
    for (const WorldInfo& w : worlds) names[w.folder.generic_u8string()] = w.name;
    for (WorldInfo& w : worlds) {
        const std::string entry = w.folder.filename().u8string();
        const size_t at = entry.rfind("-Backup[");
        if (at == std::string::npos || at == 0 || entry.back() != ']') continue;
        const std::string digits = entry.substr(at + 8, entry.size() - at - 9);
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto world = names.find((w.folder.parent_path() / entry.substr(0, at)).generic_u8string());
        if (world != names.end()) w.backupOf = world->second;
    }
    // Ties keep a stable, readable order instead of the file system's.
    std::sort(worlds.begin(), worlds.end(), [](const WorldInfo& a, const WorldInfo& b) {
        if (a.modified != b.modified) return a.modified > b.modified;
        if (a.name != b.name) return a.name < b.name;
        return a.folder < b.folder;
    });
    return worlds;
}
