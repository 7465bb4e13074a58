#pragma once
// The envelope every run that changes a world goes through, around its own
// middle: the refusals before anything is opened, whether the world can be
// written and its lock, the backup, the database opened for writing (the game's
// settings, deferred writes, the read-only and in-use checks and their words),
// the request's areas in the log, and the time it took. trimWorld and
// restoreWorld are each this envelope around their steps.
#include <chrono>
#include <memory>
#include <string>

#include "engine/backup.h"
#include "engine/prune_scan.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "engine/run_outcome.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "platform/platform.h"

// Logs a refusal as every run words one ("", an optional heading, the reason,
// then closing: "Nothing was changed.") and returns it.
RunOutcome logRefusal(Reporter& r, RunOutcome refused, const char* heading = nullptr,
                      const char* closing = " |- Nothing was changed.");

// The world held by a run that writes it, from before its backup to its end.
class WorldHold {
public:
    // Whether the world can be written, then its lock: ReadOnly (in the run's
    // readOnlyWords), InUse, or OpenFailed when the lock cannot be taken for
    // another reason; Completed once held. Nothing is logged. A world on
    // read-only media is told so before the lock, which would make a LOCK file
    // there, and a world without one would be refused in the words of a lock.
    RunOutcome take(const std::string& worldDir, const std::string& readOnlyWords);
    // Lets the world go. The LOCK file, when it was made only to be held, goes
    // too unless the run changed the database.
    void release(bool changed);
    ~WorldHold() { lock_.reset(); }

private:
    std::string worldDir_;
    bool hadLockFile_ = false;
    std::unique_ptr<platform::FileLock> lock_;
};

// The backup a run asked for, made under the hold: Completed, or BackupFailed
// with the backup's words and its cause (InUse or ReadOnly decide the exit).
RunOutcome backupForRun(const std::string& worldDir, const std::string& homeDir, Reporter& r, BackupResult* out);

// The world's database as a run opens it: the game's settings (read-only for a
// dry run), every write deferred until the run's changes are known, so a run
// that fails while reading leaves every file as it was, and, for writing,
// read-only media refused at the open: deferred writes would show it only at
// the write step, after the whole read. deflateLevel, when set, is the level
// the tables written are compressed at. *options owns what *db points at.
leveldb::Status openWorldDatabase(const std::string& dbDir, bool dryRun, int deflateLevel,
                                  std::unique_ptr<WorldOptions>* options, leveldb::DB** db);

// The trim's words for a database its open refused: the engine's reason, then
// in use, read-only or a full disk in plain words.
void logOpenRefused(Reporter& r, const std::string& worldName, const std::string& worldDir,
                    const leveldb::Status& opened);

// The request's areas as the run's log names them. A rule such as "every chunk
// with a block entity" makes thousands of areas: the first kAreasNamed are
// named and the rest counted. Trim: a heading per dimension with its kept
// blocks and chunks; Restore: a line per rectangle and area, led by the
// dimension's name.
enum class AreaLog { Trim, Restore };
constexpr size_t kAreasNamed = 20;
void logRequestAreas(Reporter& r, const pruneValues& values, const PruneBounds& bounds, AreaLog style);

// "Process took 1.2 seconds" since start, after an empty line.
void logElapsed(Reporter& r, std::chrono::steady_clock::time_point start);
