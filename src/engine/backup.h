#pragma once
// Copying a world folder to a numbered backup beside it before a trim.
// Qt-free: the window and the command-line trimmer both call this.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

#include "engine/reporter.h"

// What a copy of a world in use found.
struct LiveCopySummary {
    int attempts = 0;             // reads of the database's file set it took
    uint64_t tables = 0;          // tables in the copy
    uint64_t linked = 0;          // of them, hard-linked rather than copied
    uint64_t blocks = 0;          // table blocks read back from the copy, checksums verified
    std::string consistentAsOf;   // local time, "YYYY-MM-DD HH:MM:SS"
    bool notShared = false;       // a file the running program does not let others read
};

// For a backup of a world in use; the defaults are what users get.
struct LiveBackupOptions {
    int maxAttempts = 10;  // fresh starts when the database moves on under the copy
    // Tests only: called in each attempt once the file set is known, before the
    // tables are taken.
    std::function<void(int attempt)> beforeTables;
};

struct BackupResult {
    bool ok = false;
    std::string backupPath;  // where the copy went (or the partial copy, on failure)
    std::string error;       // what went wrong, in words for the user, when ok is false
    bool inUse = false;      // refused because the game or a server holds the world
    bool readOnly = false;   // refused because the world cannot be written, so not trimmed either
    bool whileInUse = false; // a live backup of a world another program held
    LiveCopySummary live;    // for a live backup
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

// The backup of a world that the game or a server may hold open and keep
// writing, made as backupWorld makes one but without the lock and without ever
// writing to the world: the files beside the database as now, the database as
// it stood at one moment (leveldb::CopyLiveDatabase), that copy opened on its
// own with every checksum verified and every record read, and only then
// published. The log says how consistent the copy is and as of when.
BackupResult liveBackupWorld(const std::string& worldDir, const std::string& homeDir, Reporter& r,
                             const LiveBackupOptions& options = {});

// Copies the world in source into the new folder target as liveBackupWorld
// does (for an archive of a running world); target's folders are synced.
bool copyWorldWhileInUse(const std::string& source, const std::string& target, std::string* error,
                         LiveCopySummary* summary = nullptr, const LiveBackupOptions& options = {});

// Opens the database in dbDir on its own, read-only (the manifest and every log
// record checked), and reads every block of every table once with its checksum;
// *blocks counts the blocks. False with *error when anything does not read back.
bool verifyDatabaseCopy(const std::string& dbDir, uint64_t* blocks, std::string* error);

// Keeps the newest keep of this program's own backups of the world whose backup
// is backupPath ("<folder>/<name>-Backup[n]"), in that folder, and removes the
// older ones. A backup is this program's when its name is exactly
// "<name>-Backup[<n>]", it is a folder (not a link) holding a db folder, and the
// first line of its levelname.txt ends in " - Backup <n>" as written when it was
// made; nothing else is ever removed. Oldest goes first by the time its folder
// last changed, then by number. Logs each one removed; returns how many.
size_t keepNewestBackups(const std::string& backupPath, size_t keep, Reporter& r);

// True when a file can be created in dir (tries it, then removes the probe).
bool folderIsWritable(const std::string& dir);
