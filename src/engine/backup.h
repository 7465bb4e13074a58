#pragma once
// Copying a world folder to a numbered backup beside it before a trim.
// Qt-free: the window and the command-line trimmer both call this.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/reporter.h"

struct BackupResult {
    bool ok = false;
    std::string backupPath;  // where the copy went (or the partial copy, on failure)
    std::string error;       // the copy error's message when ok is false
};

// Copies source into target recursively, overwriting existing files. Symbolic
// links are recreated as links and never followed, so a link inside a world can
// not drag files from elsewhere into the backup. Stops at the first error, leaving
// what was copied; returns false with *error set. Never throws. progress, when
// given, is called with bytes copied so far and the total to copy.
bool copyWorldFolder(const std::string& source, const std::string& target, std::string* error,
                     const std::function<void(uint64_t done, uint64_t total)>& progress = {});

// Makes worldDir's parent + "/" + name + "-Backup[n]" with the smallest free n
// (falling back to homeDir when the parent cannot be written), copies the world
// there and gives the copy that name in levelname.txt and level.dat. Logs every
// step through r; never throws. ok is false when the copy failed; the world
// itself is never touched either way.
BackupResult backupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r);

// Same, with the writability test of the parent folder supplied by the caller
// (tests use it: running as root makes every folder look writable).
BackupResult backupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r,
                         const std::function<bool(const std::string& dir)>& isWritable);

// True when a file can be created in dir (tries it, then removes the probe).
bool folderIsWritable(const std::string& dir);
