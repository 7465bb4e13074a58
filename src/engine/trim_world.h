#pragma once
// The whole trim of one world: open, report the safe areas, count keys [1/6],
// scan and delete [2/6]-[5/6], portal records [6/6], optimize, close. Everything
// reaches the user through a Reporter; nothing here knows about widgets.
#include "engine/prune_scan.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"

enum class RunStatus {
    Completed,   // every step ran and every write succeeded
    OpenFailed,  // the database could not be opened; nothing was touched
    Failed,      // opened, but a step failed (a write, a read error, an exception)
    Damaged,     // a file of the database is damaged (a checksum, a missing or cut file)
};

struct RunOptions {
    // Open read-only, scan, log the same counts and change no file.
    bool dryRun = false;
    // Follows the scan record by record (a dry run's summary by dimension).
    PruneObserver* observer = nullptr;
    // Scan and clean up even with no dimension ticked: entities no digest lists
    // and digest ids without an entity go, and no chunk does.
    bool repair = false;
};

// The whole run. Never throws: an error becomes a log line, the database is
// closed, and the status says so. stats, when given, receives the counts.
RunStatus runPrune(const pruneValues& values, Reporter& r, const RunOptions& options = {},
                   PruneStats* stats = nullptr);

// A dry run: the counts a trim of these values would produce, nothing written.
inline RunStatus planPrune(const pruneValues& values, Reporter& r, PruneStats* stats) {
    RunOptions o;
    o.dryRun = true;
    return runPrune(values, r, o, stats);
}
