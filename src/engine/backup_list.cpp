#include "engine/backup_list.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/world_locations.h"
#include "nbt/leveldat.h"
#include "platform/platform.h"

std::vector<WorldBackup> listWorldBackups(const std::string& worldDir, const std::string& homeDir) {
    namespace fs = std::filesystem;
    std::vector<WorldBackup> found;
    const fs::path world = fs::u8path(worldDir);
    // Where a backup goes and what it is called: beside the folder named, and,
    // for a world named through a link (or as "."), beside the folder it leads
    // to under that folder's name, which is where and how backupWorld makes it.
    std::vector<std::pair<fs::path, std::string>> places;  // folder, name prefix
    const WorldFolderPath named = splitWorldFolder(worldDir);
    std::vector<std::string> names{named.name};
    places.emplace_back(named.parent.empty() ? fs::path("/") : fs::u8path(named.parent), names.back());
    std::error_code resolveEc;
    const fs::path resolved = fs::canonical(world, resolveEc);
    if (!resolveEc) {  // the same folder found twice is listed once (by identity, below)
        names.push_back(resolved.filename().u8string());
        places.emplace_back(resolved.parent_path(), names.back());
    }
    if (!homeDir.empty())
        for (const std::string& name : names) places.emplace_back(fs::u8path(homeDir), name);
    std::vector<std::string> seen;
    for (const auto& [place, name] : places) {
        const std::string prefix = name + "-Backup[";
        std::error_code ec;
        for (fs::directory_iterator it(place, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().u8string();
            if (entry.size() < prefix.size() + 2 || entry.compare(0, prefix.size(), prefix) != 0 ||
                entry.back() != ']')
                continue;
            const std::string digits = entry.substr(prefix.size(), entry.size() - prefix.size() - 1);
            if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const std::string folder = it->path().generic_u8string();
            std::error_code timeEc;
            const fs::file_time_type written = fs::last_write_time(it->path() / "levelname.txt", timeEc);
            if (timeEc || !worldFolderParts(folder).isWorld()) continue;
            platform::FileIdentity id;
            std::string error;
            if (platform::fileIdentity(folder, &id, &error)) {
                const std::string key = std::to_string(id.device) + ":" + std::to_string(id.file);
                if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
                seen.push_back(key);
            }
            WorldBackup b;
            b.folder = folder;
            b.number = std::stoi(digits);
            // The file clock's epoch is not the system clock's before C++20: shift by now.
            const auto now = fs::file_time_type::clock::now();
            b.made = std::chrono::duration_cast<std::chrono::seconds>(
                         (std::chrono::system_clock::now() + (written - now)).time_since_epoch())
                         .count();
            b.name = worldDisplayName(folder);
            found.push_back(std::move(b));
        }
    }
    std::sort(found.begin(), found.end(), [](const WorldBackup& a, const WorldBackup& b) {
        if (a.made != b.made) return a.made > b.made;
        if (a.number != b.number) return a.number > b.number;
        return a.folder < b.folder;
    });
    return found;
}
