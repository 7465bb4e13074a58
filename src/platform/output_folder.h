#pragma once
// A folder opened once, by handle, to write the files a user names in it. Every
// file is then created, written, synced and renamed inside that very folder, so a
// folder swapped for a link (or another folder) after it was checked can never
// send the bytes anywhere else: at worst the open is refused.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// A new file written at chosen offsets (an archive whose headers are filled in
// after their data).
class PositionedFile {
public:
    virtual ~PositionedFile() = default;
    virtual bool write(uint64_t offset, const char* data, size_t n) = 0;
    virtual bool sync() = 0;
    virtual bool close() = 0;
};

// Names given to these calls are single names inside the folder: one with a
// separator, "." or ".." is refused.
class OutputFolder {
public:
    virtual ~OutputFolder() = default;
    // The folder actually opened, and the path it was opened by (for messages).
    virtual const FileIdentity& identity() const = 0;
    virtual const std::string& path() const = 0;
    // What stands at name, a link not followed; Missing is true too.
    virtual bool info(const std::string& name, PathInfo* info, std::string* error) const = 0;
    // Whether name belongs to the user this process runs as (true where the
    // system keeps no owner that a program can compare simply).
    virtual bool ownedBySelf(const std::string& name) const = 0;
    // A new file, never through a link or over anything (*exists when the name is taken).
    virtual std::unique_ptr<WritableFile> createNew(const std::string& name, bool* exists, std::string* error) = 0;
    virtual std::unique_ptr<PositionedFile> createNewPositioned(const std::string& name, bool* exists,
                                                                std::string* error) = 0;
    // Appends to a regular file, creating it: no link, device or pipe (as openAppendRegular).
    // *created when the file was made by this call.
    virtual std::unique_ptr<WritableFile> openAppend(const std::string& name, FileIdentity* id, bool* created,
                                                     std::string* error) = 0;
    virtual std::unique_ptr<RandomAccessFile> openRead(const std::string& name, std::string* error) const = 0;
    virtual bool list(std::vector<std::string>* names, std::string* error) const = 0;
    virtual bool remove(const std::string& name, std::string* error) = 0;
    // Renames from to to inside the folder, replacing a file at to.
    virtual bool rename(const std::string& from, const std::string& to, std::string* error) = 0;
    // Makes the folder's entries durable (a no-op where the system has no such call).
    virtual bool sync(std::string* error) = 0;
    // The identities of the folders that hold this one, its parent first, up to
    // the root: which folders it lies inside, however long its path is.
    virtual bool ancestors(std::vector<FileIdentity>* ids, std::string* error) const = 0;
};

// Opens dir to write in, a link at its last component not followed (unless
// followLink). With expected, the folder opened must be that one: a folder that
// is not what was checked is refused (*error says so) and nothing in it is touched.
std::unique_ptr<OutputFolder> openOutputFolder(const std::string& dir, const FileIdentity* expected,
                                               std::string* error, bool followLink = false);

// Whether the file begins with signature, or holds only the start of it (or nothing).
bool beginsWith(const RandomAccessFile& file, const std::string& signature);

// Creates name in folder as createTemporary does by path: a leftover there is
// replaced only when it is a plain file with one name, of this user, that begins
// as signature (any such file when signature is empty).
std::unique_ptr<WritableFile> createTemporaryIn(OutputFolder& folder, const std::string& name,
                                                const std::string& signature, std::string* error);

// writeFileAtomic inside folder: name + suffix written, synced, renamed over
// name, the folder synced.
bool writeFileAtomicIn(OutputFolder& folder, const std::string& name, const std::string& contents,
                       std::string* error, const std::string& suffix = ".tmp", const std::string& signature = "");

// writeFileAtomic with path's folder opened once: the file lands in the folder
// that was opened, whatever is renamed meanwhile.
bool publishFile(const std::string& path, const std::string& contents, std::string* error,
                 const std::string& suffix = ".tmp", const std::string& signature = "");

// n lowercase hex digits from the system's source of randomness.
std::string randomHex(size_t n);

}  // namespace platform
