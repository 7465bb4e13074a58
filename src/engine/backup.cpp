#include "engine/backup.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/prune_run.h"
#include "nbt/leveldat.h"

namespace fs = std::filesystem;

namespace {

fs::path u8path(const std::string& s) { return fs::u8path(s); }

std::string describe(const std::error_code& ec, const fs::path& p) {
    return ec.message() + ": " + p.u8string();
}

// Bytes of the regular files below dir, links not followed. Errors are left for
// the copy itself to report.
uint64_t treeBytes(const fs::path& dir) {
    uint64_t total = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code sec;
        if (it->symlink_status(sec).type() == fs::file_type::regular) {
            const uint64_t size = it->file_size(sec);
            if (!sec) total += size;
        }
    }
    return total;
}

class TreeCopy {
public:
    TreeCopy(uint64_t total, const std::function<void(uint64_t, uint64_t)>& progress)
        : total_(total), progress_(progress) {}

    bool copyDir(const fs::path& from, const fs::path& to, std::string* error) {
        std::error_code ec;
        fs::create_directories(to, ec);
        if (ec || !fs::is_directory(to)) {
            *error = describe(ec ? ec : std::make_error_code(std::errc::not_a_directory), to);
            return false;
        }
        fs::directory_iterator it(from, ec);
        if (ec) {
            *error = describe(ec, from);
            return false;
        }
        for (fs::directory_iterator end; it != end; it.increment(ec)) {
            if (ec) break;
            if (!copyEntry(*it, to / it->path().filename(), error)) return false;
        }
        if (ec) {
            *error = describe(ec, from);
            return false;
        }
        return true;
    }

private:
    bool copyEntry(const fs::directory_entry& entry, const fs::path& to, std::string* error) {
        std::error_code ec;
        const fs::file_status st = entry.symlink_status(ec);
        if (ec) {
            *error = describe(ec, entry.path());
            return false;
        }
        switch (st.type()) {
            case fs::file_type::directory:
                return copyDir(entry.path(), to, error);
            case fs::file_type::symlink:
                return copyLink(entry.path(), to, error);
            case fs::file_type::regular:
                return copyFile(entry.path(), to, error);
            default:
                // A pipe or device would block or stream forever; a world never holds one.
                *error = "not a regular file, folder or link: " + entry.path().u8string();
                return false;
        }
    }

    // The link itself, as written: following it could pull in (or loop through)
    // files outside the world.
    bool copyLink(const fs::path& from, const fs::path& to, std::string* error) {
        std::error_code ec;
        const fs::path target = fs::read_symlink(from, ec);
        if (!ec) {
            std::error_code ignore;
            if (fs::symlink_status(to, ignore).type() != fs::file_type::not_found) fs::remove(to, ec);
        }
        if (!ec) {
            std::error_code dirEc;
            if (fs::is_directory(from, dirEc))
                fs::create_directory_symlink(target, to, ec);
            else
                fs::create_symlink(target, to, ec);
        }
        if (ec) {
            *error = describe(ec, from);
            return false;
        }
        return true;
    }

    bool copyFile(const fs::path& from, const fs::path& to, std::string* error) {
        std::error_code ec;
        // An existing link at the target must be replaced, not written through.
        if (fs::symlink_status(to, ec).type() == fs::file_type::symlink) fs::remove(to, ec);
        ec.clear();
        const uint64_t size = fs::file_size(from, ec);
        if (!ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            *error = describe(ec, from);
            return false;
        }
        done_ += size;
        if (progress_) progress_(done_ > total_ ? total_ : done_, total_);
        return true;
    }

    uint64_t done_ = 0;
    uint64_t total_;
    const std::function<void(uint64_t, uint64_t)>& progress_;
};

void splitWorldDir(std::string dir, std::string* parent, std::string* name) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const size_t slash = dir.rfind('/');
    if (slash == std::string::npos) {
        *parent = ".";  // a bare folder name lives in the working directory, not in "/"
        *name = dir;
    } else {
        *parent = dir.substr(0, slash);
        *name = dir.substr(slash + 1);
    }
}

// Whether anything stands at path. An error other than "not found" (a name too long
// for the file system, a folder we may not search) is reported rather than taken as
// "exists", or the search for a free backup number would never end.
bool exists(const std::string& path, std::error_code* error) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(u8path(path), ec);
    if (st.type() == fs::file_type::not_found) return false;
    if (ec) *error = ec;
    return true;
}

}  // namespace

bool copyWorldFolder(const std::string& source, const std::string& target, std::string* error,
                     const std::function<void(uint64_t, uint64_t)>& progress) {
    std::string scratch;
    if (!error) error = &scratch;
    try {
        const fs::path from = u8path(source);
        std::error_code ec;
        if (!fs::is_directory(from, ec)) {
            *error = describe(ec ? ec : std::make_error_code(std::errc::not_a_directory), from);
            return false;
        }
        TreeCopy copy(progress ? treeBytes(from) : 0, progress);
        return copy.copyDir(from, u8path(target), error);
    } catch (const std::exception& e) {
        *error = e.what();
    } catch (...) {
        *error = "unknown error";
    }
    return false;
}

bool folderIsWritable(const std::string& dir) {
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(u8path(dir), ec)) return false;
    static std::atomic<unsigned> serial{0};
    const std::string probe = dir + "/.tessellon-write-test-" +
                              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" +
                              std::to_string(serial++);
    bool ok = false;
    {
        std::ofstream f(u8path(probe), std::ios::binary);
        ok = f.good();
    }
    fs::remove(u8path(probe), ec);
    return ok;
}

BackupResult backupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r) {
    return backupWorld(worldDir, homeDir, r, folderIsWritable);
}

BackupResult backupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r,
                         const std::function<bool(const std::string&)>& isWritable) {
    BackupResult result;
    try {
        r.log("");
        r.log("->Creating Backup...");
        std::string parent, name;
        splitWorldDir(worldDir, &parent, &name);
        r.log(" |- World Folder Name: " + name);
        if (!isWritable(parent)) {
            r.log(" |- Your world folder is not writable. Defaulting to user home directory.");
            r.log(" |- Consider running this app with Administrator Privileges to fix.");
            parent = homeDir;
        }
        int n = 1;
        std::string backupName, backupPath;
        for (;; ++n) {
            backupName = name + "-Backup[" + std::to_string(n) + "]";
            backupPath = parent + "/" + backupName;
            std::error_code probeError;
            if (!exists(backupPath, &probeError)) break;
            if (probeError) {
                result.error = describe(probeError, u8path(backupPath));
                r.log("File Copy Error: " + result.error);
                r.log(" |- The world was not changed.");
                return result;
            }
        }
        result.backupPath = backupPath;
        r.log(" |- Copying Files...");
        r.label("Creating Backup...");
        r.format("%p%");
        r.progress(0);
        ProgressRule rule(r);
        std::string error;
        const bool copied = copyWorldFolder(worldDir, backupPath, &error,
                                            [&](uint64_t done, uint64_t total) { rule.step(done, total); });
        if (!copied) {
            result.error = error;
            r.log("File Copy Error: " + error);
            r.log(" |- The backup is incomplete; what was copied is in " + backupPath);
            r.log(" |- The world was not changed.");
            return result;
        }
        rule.step(1, 1);  // an empty world copies no bytes but is still done
        r.log(" |- Backup saved at " + backupPath);
        writeLevelNameFile(backupPath, backupName);
        if (!renameLevelDat(backupPath, backupName))
            r.log("There was an error saving updating the backup world name!");
        r.log(" |- Backup Complete.");
        result.ok = true;
    } catch (const std::exception& e) {
        result.ok = false;
        result.error = e.what();
        try {
            r.log("File Copy Error: " + result.error);
            r.log(" |- The world was not changed.");
        } catch (...) {
        }
    }
    return result;
}
