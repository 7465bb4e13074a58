#pragma once
// How a run that reads or changes a world ended, as one small value: what kind
// of end it was, and the words that go with it. The trim, the restore, the
// preview and the command-line programs all end in one of these; the command
// line turns it into its exit status (exitCode), the windows into their words.
#include <string>
#include <utility>

#include "leveldb/status.h"

enum class OutcomeKind {
    Completed,     // every step ran and every write succeeded
    Cancelled,     // a dry run stopped by its cancel flag or its observer; nothing written
    Refused,       // the request itself was refused before anything was opened (a usage error)
    OtherWorld,    // the backup may be of another world (its seed differs); nothing changed
    InUse,         // the game, a server or another run holds the world; nothing touched
    ReadOnly,      // the world cannot be written; nothing touched
    OpenFailed,    // a database, folder or file could not be opened; nothing touched
    BackupFailed,  // the backup asked for was not made, so the run did not start
    ReadFailed,    // a read failed (not damage); nothing changed
    Failed,        // a step failed (a write, an exception)
    Damaged,       // a file of a database is damaged
};

struct RunOutcome {
    OutcomeKind kind = OutcomeKind::Failed;
    // Of a BackupFailed run: InUse or ReadOnly when the world could not be taken
    // for the copy, else Failed. Decides the exit status, never the words.
    OutcomeKind backupCause = OutcomeKind::Failed;
    // One line for the user in the log's words; empty when none is known.
    std::string message;
    // The storage engine's own word, when it had one; its kind travels with it.
    leveldb::Status error;
    // What met the failure in its own words (the storage engine's status, an
    // exception, the read cut short), for words that give them beside their own
    // sentence where message is the run's line for its log; empty when none.
    std::string detail;
    // The damage or failed open is the backup's (the restore's source), not the world's.
    bool ofSource = false;
    // The world's files were changed before the run ended (a failed optimize
    // after the trim's deletions): the words must not say "Nothing was changed".
    bool changed = false;

    bool ok() const { return kind == OutcomeKind::Completed; }
};

inline RunOutcome outcome(OutcomeKind kind, std::string message = {}) {
    RunOutcome o;
    o.kind = kind;
    o.message = std::move(message);
    return o;
}

// What a failed open or read of a database means for the run: in use, damaged,
// or another failure (ReadFailed), with the engine's status kept.
RunOutcome outcomeOfStatus(const leveldb::Status& s, std::string message = {});

// The exit status scripts read, the same for tessellon-trim and tessellon-db,
// kept stable from release to release.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCannotOpen = 3;
constexpr int kExitDamaged = 4;

// The one table from a run's end to its exit status.
int exitCode(const RunOutcome& outcome);
