#include "engine/world_holder.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/run_messages.h"
#include "engine/scratch_files.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxMarkBytes = 4096;
constexpr size_t kMaxMarksLooked = 4096;  // a temporary folder may hold anything

// "tessellon-held-<device>-<file>-": the same for every spelling of the folder.
bool markPrefix(const std::string& dbDir, std::string* prefix) {
    platform::FileIdentity id;
    std::string error;
    if (!platform::fileIdentity(dbDir, &id, &error)) return false;
    char buf[64];
    std::snprintf(buf, sizeof buf, "tessellon-held-%016llx-%016llx-", static_cast<unsigned long long>(id.device),
                  static_cast<unsigned long long>(id.file));
    *prefix = buf;
    return true;
}

fs::path tempFolder() {
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec);
    return ec ? fs::path() : dir;
}

// The value of "key=" on a line of its own, or false.
bool value(const std::string& text, const std::string& key, std::string* out) {
    const std::string tag = "\n" + key + "=";
    const std::string body = "\n" + text;
    const size_t at = body.find(tag);
    if (at == std::string::npos) return false;
    const size_t from = at + tag.size(), end = body.find('\n', from);
    if (end == std::string::npos) return false;
    *out = body.substr(from, end - from);
    return true;
}

// Removes the marks that killed runs left, of any world: each run sweeps, as it
// does its scratch folders, so a temporary folder never fills with them.
void removeAbandonedMarks(const fs::path& dir) {
    static const std::string kStem = "tessellon-held-";
    constexpr size_t kPrefixLength = 15 + 16 + 1 + 16 + 1;  // kStem, device, '-', file, '-'
    std::error_code ec;
    size_t looked = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end && looked < kMaxMarksLooked; it.increment(ec)) {
        const std::string name = it->path().filename().u8string();
        if (name.size() <= kPrefixLength || name.compare(0, kStem.size(), kStem) != 0) continue;
        ++looked;
        const std::string path = it->path().u8string();
        platform::PathInfo info;
        std::string error;
        if (abandonedName(name, name.substr(0, kPrefixLength)) && platform::pathInfo(path, &info, &error) &&
            info.kind == platform::PathKind::Regular && platform::ownedByThisUser(path)) {
            // Removed as the scratch sweep removes: not one of the run's own disk
            // changes, whose number must not depend on what other runs left.
            std::error_code removed;
            fs::remove(it->path(), removed);
        }
    }
}

}  // namespace

worldHoldMark::worldHoldMark(const std::string& dbDir, const std::string& program) {
    std::string prefix;
    const fs::path dir = tempFolder();
    if (dir.empty() || !markPrefix(dbDir, &prefix)) return;
    removeAbandonedMarks(dir);
    const fs::path path = dir / fs::u8path(ownedName(prefix));
    const scratchOwner me = thisScratchOwner();
    const std::string text = "pid=" + std::to_string(me.pid) + "\nstart=" + me.start + "\nprogram=" + program + "\n";
    bool exists = false;
    std::string error;
    std::unique_ptr<platform::WritableFile> f = platform::createNewFile(path.u8string(), &exists, &error);
    if (!f) return;
    const bool written = f->append(text.data(), text.size()) && f->close();
    f.reset();
    if (!written) {
        platform::removeFile(path.u8string(), &error);
        return;
    }
    path_ = path.u8string();
    owner_ = me.pid;
}

worldHoldMark::~worldHoldMark() {
    // A forked child leaves its parent's mark alone.
    if (path_.empty() || owner_ != platform::processId()) return;
    std::string error;
    platform::removeFile(path_, &error);
}

worldHolder whoHoldsWorld(const std::string& dbDir) {
    worldHolder found;
    std::string prefix;
    const fs::path dir = tempFolder();
    if (dir.empty() || !markPrefix(dbDir, &prefix)) return found;
    const int64_t me = platform::processId();
    std::error_code ec;
    size_t looked = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end && looked < kMaxMarksLooked; it.increment(ec)) {
        const std::string name = it->path().filename().u8string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        ++looked;
        const std::string path = it->path().u8string();
        if (abandonedName(name, prefix)) {
            // A killed run's mark: proven so by its name, and ours to remove.
            std::error_code removed;
            if (platform::ownedByThisUser(path)) fs::remove(it->path(), removed);
            continue;
        }
        platform::PathInfo info;
        std::string error, text, pidText, start, program;
        uint64_t size = 0;
        if (!platform::pathInfo(path, &info, &error) || info.kind != platform::PathKind::Regular ||
            !platform::fileSize(path, &size, &error) || size > kMaxMarkBytes ||
            !platform::readWholeFile(path, &text, &error) || text.size() > kMaxMarkBytes)
            continue;
        if (!value(text, "pid", &pidText) || !value(text, "start", &start) || !value(text, "program", &program) ||
            program.empty() || pidText.empty() || pidText.size() > 18 ||
            pidText.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int64_t pid = std::stoll(pidText);
        if (pid == me || name.compare(prefix.size(), pidText.size() + 1, pidText + "-") != 0) continue;
        // Believed only while that very process runs: same id, same start.
        std::string now;
        if (start.empty() || !platform::processStartStamp(pid, &now) || now != start) continue;
        found.who = worldHolder::kind::CommandLine;
        found.pid = pid;
        found.program = program;
        return found;
    }
    return found;
}

std::string worldInUseMessageFor(const std::string& dbDir) {
    const worldHolder h = whoHoldsWorld(dbDir);
    if (h.who == worldHolder::kind::Unknown) return kWorldInUseMessage;
    return "The world is in use by " + h.program + " (process " + std::to_string(h.pid) +
           "), another Tessellon run. Wait for it to finish and try again.";
}
