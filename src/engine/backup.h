#pragma once
// Copying a world folder to a numbered backup beside it before a trim.
// Qt-free: the window and the command-line trimmer both call this.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

#include "engine/reporter.h"

struct BackupResult {
    bool ok = false;
    std::string backupPath;  // where the copy went (or the partial copy, on failure)
    std::string error;       // what went wrong, in words for the user, when ok is false
    bool inUse = false;      // refused because the game or a server holds the world
    bool readOnly = false;   // refused because the world cannot be written, so not trimmed either
};

// Takes the world's database lock and keeps it while the result lives, so that
// nobody else can open the world between a backup and the trim that follows; the
// trim's own open in this process still succeeds. nullptr when it cannot be had:
// *inUse when another program holds it, else *error says why.
std::unique_ptr<platform::FileLock> holdWorldLock(const std::string& worldDir, bool* inUse, std::string* error);

// Lets the world's lock go. With removeLockFile, a LOCK file the run made only to
// hold goes too, while still held: removed after the release, it could be
// another program's lock by then.
void releaseWorldLock(std::unique_ptr<platform::FileLock>& lock, const std::string& worldDir, bool removeLockFile);

// True when inner is outer or lies inside it, both resolved ("." and "..",
// links and trailing separators).
bool folderWithin(const std::string& inner, const std::string& outer);

// Copies the world folder source into target recursively, overwriting existing
// files. A symbolic link to the world's own files is followed and what it leads
// to copied: the "db" folder wherever it lives (a database moved to another disk
// is still the world's), a file of the database that is a link (a table moved
// there), and files and folders inside the world or that database. Every other link (leading out of the world, nowhere, or back into a
// folder that holds it) is recreated as a link and never followed, so it can
// not drag files from elsewhere into the copy. Stops at the first error, leaving
// what was copied; returns false with *error set. Never throws. progress, when
// given, is called with bytes copied so far and the total to copy.
bool copyWorldFolder(const std::string& source, const std::string& target, std::string* error,
                     const std::function<void(uint64_t done, uint64_t total)>& progress = {});

// Makes worldDir's parent + "/" + name + "-Backup[n]" with the smallest free n
// (falling back to homeDir when the parent cannot be written) and copies the world
// there, naming the copy "<world's name> - Backup <n>" in levelname.txt and
// level.dat. Refuses, copying nothing, a world the game holds (the lock is held
// through the copy) and a disk without room for the copy. The copy is made in a
// hidden ".<name>-Backup[n].partial" folder, synced and renamed into place, so
// the backup folder exists whole or not at all; partial folders an interrupted
// backup left behind are removed first. Logs every step through r; never throws.
// ok is false when no backup was made; the world itself is never changed.
BackupResult backupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r);

// Same, with the writability test of the parent folder supplied by the caller
// (tests use it: running as root makes every folder look writable).
BackupResult backupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r,
                         const std::function<bool(const std::string& dir)>& isWritable);

// True when a file can be created in dir (tries it, then removes the probe).
bool folderIsWritable(const std::string& dir);
