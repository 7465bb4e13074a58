/*
 * Builds temporary names that embed the process id, and deletes the entries whose embedded process
 * has ended. Naming and parsing must agree: the digits straight after the prefix, closed by a
 * dash, are what the cleanup reads back.
 */
#include "engine/scratch_files.h"

#include <atomic>
#include <chrono>
#include <vector>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kScratchPrefix = "tessellon-";
}

std::string ownedName(const std::string& prefix) {
    // Atomic, so threads that ask within one clock tick still get different names.
    static std::atomic<uint64_t> serial{0};
    // The clock keeps names of a reused process id apart from a dead run's.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return prefix + std::to_string(platform::processId()) + "-" + std::to_string(now) + "x" +
           std::to_string(serial++);
}

fs::path newScratchPath(const std::string& suffix) {
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec);
    if (ec) return {};
    return dir / (ownedName(kScratchPrefix) + suffix);
}

bool abandonedName(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const size_t end = name.find_first_not_of("0123456789", prefix.size());
    // At most 18 digits, so stoll cannot overflow: "tessellon-412-9x0" gives end 13 and pid 412.
    if (end == prefix.size() || end == std::string::npos || name[end] != '-' || end - prefix.size() > 18) return false;
    const int64_t pid = std::stoll(name.substr(prefix.size(), end - prefix.size()));
    return pid != platform::processId() && !platform::processRunning(pid);
}

void removeAbandoned(const fs::path& dir, const std::string& prefix) {
    std::error_code ec;
    // Collected first, since removing entries during the iteration could affect what it still
    // returns.
    std::vector<fs::path> abandoned;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (abandonedName(it->path().filename().u8string(), prefix)) abandoned.push_back(it->path());
    for (const fs::path& p : abandoned) {
        // One code per entry: a failed removal does not stop the rest.
        std::error_code rec;
        fs::remove_all(p, rec);
    }
}

void removeAbandonedScratch() {
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec);
    if (!ec) removeAbandoned(dir, kScratchPrefix);
}
