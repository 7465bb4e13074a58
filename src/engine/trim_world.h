#pragma once
// The whole trim of one world: the backup asked for, then open, report the safe
// areas, count keys [1/6], scan and delete [2/6]-[5/6], portal records [6/6],
// optimize, close. The window, the command-line trimmer and the preview all run
// it; everything reaches the user through a Reporter, and nothing here knows
// about widgets.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/backup.h"
#include "engine/prune_scan.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "engine/run_outcome.h"


// Thrown by an observer (or on behalf of RunOptions::cancel) to abandon a dry
// run; the run ends Cancelled, having written nothing.
struct RunCancelled {};

enum class OptimizeLevel { Default, Fast };

struct RunOptions {
    // Open read-only, scan, log the same counts and change no file.
    bool dryRun = false;
    // Follows the scan record by record (a dry run's summary by dimension).
    PruneObserver* observer = nullptr;
    // Scan and clean up even with no dimension ticked: entities no digest lists
    // and digest ids without an entity go, and no chunk does.
    bool repair = false;
    // Checked at every report of the bar and every few thousand keys: once set, a
    // dry run stops within a moment and ends Cancelled. A real trim ignores it, so
    // it is never left halfway.
    const std::atomic<bool>* cancel = nullptr;
    // How hard an optimize compresses the tables it writes. Fast deflates the
    // kept data 1.1 to 2.7 times as fast for 13% to 28% more bytes on disk
    // (measured on game worlds' blocks); the game reads both alike.
    OptimizeLevel optimizeLevel = OptimizeLevel::Default;
};

// Whether a copy of the world is made before the trim, and where it may go.
struct BackupChoice {
    bool make = false;
    std::string homeDir;  // where the copy goes when the world's own folder cannot take it
};

struct TrimResult {
    // How the run ended. BackupFailed: a backup was asked for and not made, so the
    // trim was not started and the world was not changed; backup says why, and
    // backupCause is InUse, ReadOnly or OpenFailed when the world could not be
    // taken for the copy, which then never started.
    RunOutcome outcome;
    // The trim's steps ran: it was not refused before them (the areas, the lock,
    // the backup), so stats hold what they counted.
    bool started = false;
    BackupResult backup;
    PruneStats stats;
    // The database did not open or its keys could not be counted, so the scan
    // read no record: whatever an observer was given is not the world's. The
    // preview then keeps no map.
    bool stoppedBeforeScan = false;
};

// The one path of a trim: with backup.make, takes the world's lock (refusing a
// world in use or read-only before anything is copied), copies the world and
// stops, changing nothing, when the copy failed; then runs the trim and
// releases the lock at its end, so that nothing can change the world between the
// copy and the trim. A dry run makes no backup. Never throws.
TrimResult trimWorld(const pruneValues& values, const BackupChoice& backup, Reporter& r,
                     const RunOptions& options = {});

// The whole run. Never throws: an error becomes a log line, the database is
// closed, and the status says so. stats, when given, receives the counts.
OutcomeKind runPrune(const pruneValues& values, Reporter& r, const RunOptions& options = {},
                   PruneStats* stats = nullptr);

// A dry run: the counts a trim of these values would produce, nothing written.
inline OutcomeKind planPrune(const pruneValues& values, Reporter& r, PruneStats* stats) {
    RunOptions o;
    o.dryRun = true;
    return runPrune(values, r, o, stats);
}
