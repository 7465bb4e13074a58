#include "engine/trim_world.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/optimize.h"
#include "engine/progress.h"
#include "engine/run_messages.h"
#include "engine/scratch_files.h"
#include "engine/world_options.h"
#include "engine/world_run.h"
#include "leveldb/db.h"
#include "nbt/leveldat.h"
#include "platform/platform.h"

namespace {

// libdeflate's fastest level: on game worlds' blocks up to 2.7 times the speed
// of the default level 6, for 13% to 28% more bytes.
constexpr int kFastDeflateLevel = 1;

// Turns a set cancel flag into RunCancelled at the bar's reports, which every
// step sends often; log lines pass unchecked. Disarmed for the closing lines.
class CancelCheck : public Reporter {
public:
    CancelCheck(Reporter& inner, const std::atomic<bool>* cancel) : inner_(inner), cancel_(cancel) {}
    void log(const std::string& line) override { inner_.log(line); }
    void progress(int percent) override {
        check();
        inner_.progress(percent);
    }
    void format(const std::string& text) override {
        check();
        inner_.format(text);
    }
    void label(const std::string& text) override {
        check();
        inner_.label(text);
    }
    void disarm() { cancel_ = nullptr; }

private:
    void check() const {
        if (cancel_ && cancel_->load(std::memory_order_relaxed)) throw RunCancelled{};
    }
    Reporter& inner_;
    const std::atomic<bool>* cancel_;
};

void runSteps(const pruneValues& values, Reporter& reporter, const RunOptions& runOptions, TrimResult& out);

}  // namespace

OutcomeKind runPrune(const pruneValues& values, Reporter& r, const RunOptions& options, PruneStats* stats) {
    TrimResult result = trimWorld(values, BackupChoice{}, r, options);
    if (stats) *stats = std::move(result.stats);
    return result.outcome.kind;
}

TrimResult trimWorld(const pruneValues& values, const BackupChoice& backup, Reporter& r, const RunOptions& options) {
    TrimResult result;
    removeAbandonedScratch();  // what killed runs left in the temporary folder
    const std::string tooMany = checkKeepAreas(values);
    if (!tooMany.empty()) {
        result.outcome = logRefusal(r, outcome(OutcomeKind::Refused, tooMany));
        return result;
    }
    // Held from before the copy to the end of the trim, so neither the game nor a
    // second run can change the world between the backup and the trim. Without a
    // backup the database's own open takes the lock, and words its refusal.
    WorldHold hold;
    if (backup.make && !options.dryRun) {
        const RunOutcome held = hold.take(values.worldDir, kReadOnlyTrimMessage);
        if (!held.ok()) {
            // A copy of a world nothing can be written into, or of one the game
            // is writing, would only fill a disk or be torn: no copy starts.
            result.backup.inUse = held.kind == OutcomeKind::InUse;
            result.backup.readOnly = held.kind == OutcomeKind::ReadOnly;
            result.backup.error = held.message;
            result.outcome = logRefusal(r, held, "->Creating Backup...",
                                        " |- No backup was made and the world was not changed.");
            result.outcome.kind = OutcomeKind::BackupFailed;
            result.outcome.backupCause = held.kind;
            return result;
        }
        result.outcome = backupForRun(values.worldDir, backup.homeDir, r, &result.backup);
        if (!result.outcome.ok()) {
            // Trimming without the backup the user asked for could cost them their
            // world; the backup has logged why, and where a partial copy is.
            hold.release(false);
            return result;
        }
    }
    result.started = true;
    runSteps(values, r, options, result);
    return result;
}

namespace {

// Where a run stands as its steps go: each step reads it and may end the run's
// success, saying how where it knows, and the closing lines tell it.
struct RunState {
    TrimResult& out;
    leveldb::Status damage;            // the first sign of a damaged database, if any
    bool changedBeforeDamage = false;  // the run had written when it met the damage
    PruneStats& stats() { return out.stats; }
    bool failed() const { return !out.outcome.ok(); }
    // The run ends as kind: message for the log's reader, detail in the words
    // of what met the failure, error the storage engine's status.
    void fail(OutcomeKind kind, std::string message, const leveldb::Status& error = leveldb::Status::OK(),
              std::string detail = {}) {
        out.outcome.kind = kind;
        out.outcome.message = std::move(message);
        out.outcome.error = error;
        out.outcome.detail = std::move(detail);
    }
    // A read that failed on damage: whichever step met it, the run ends Damaged.
    void noteRead(const leveldb::Status& s) {
        if (isDamage(s)) damage = s;
    }
};

// Step [1/6]'s lines, said by the scan's own pass as soon as it knows the
// number of keys (or the read error that cut it short), before the scan says
// anything, so the log reads as a count followed by a scan.
class KeyCountLines : public CountInPass {
public:
    KeyCountLines(Reporter& r, RunState& run) : r_(r), run_(run) {}
    bool counted(uint64_t keys, const leveldb::Status& error) override {
        if (!error.ok()) {
            // A preview of a damaged world must say so, not draw whatever the
            // damaged blocks happen to decode to: the run stops before its scan.
            r_.log("Error reading the database while counting its keys; nothing was changed.");
            run_.fail(OutcomeKind::ReadFailed, {}, error, error.ToString());
            run_.noteRead(error);
            run_.out.stoppedBeforeScan = true;
            failed_ = true;
            return false;
        }
        run_.stats().counts.keyCount = keys;
        r_.log(" |- Source Database has " + std::to_string(keys) + " keys to process.");
        r_.log("");
        r_.log("-> Scanning database...");
        r_.log(" |- Please wait...");
        return true;
    }
    bool failed() const { return failed_; }

private:
    Reporter& r_;
    RunState& run_;
    bool failed_ = false;
};

// Opens the world's database into db, or says why it cannot and leaves db null.
// db is the caller's from the moment it opens, so that it is closed whatever
// happens next.
void openWorld(const pruneValues& values, const RunOptions& runOptions, std::unique_ptr<WorldOptions>* options,
               Reporter& r, RunState& run, leveldb::DB*& db) {
    // The optimize's tables at the fastest level when asked: the same stored
    // format, so later compactions still copy them as stored.
    const int deflateLevel =
        values.optimize && runOptions.optimizeLevel == OptimizeLevel::Fast ? kFastDeflateLevel : -1;
    const std::string name = worldFolderName(values.worldDir);
    r.log(" |- Loading " + name + " world...");
    const leveldb::Status opened =
        openWorldDatabase(values.worldDir + "/db", runOptions.dryRun, deflateLevel, options, &db);
    if (opened.ok()) {
        r.log(" |- Source World database opened successfully");
        return;
    }
    db = nullptr;
    logOpenRefused(r, name, values.worldDir, opened);
    if (opened.IsInUse())
        run.fail(OutcomeKind::InUse, kWorldInUseMessage, opened, opened.ToString());
    else
        run.fail(OutcomeKind::OpenFailed, "The world's database could not be opened (" + opened.ToString() + ").",
                 opened, opened.ToString());
    run.noteRead(opened);
    run.out.stoppedBeforeScan = true;
}

// Steps [1/6] to [6/6] on the open database.
void trimDatabase(leveldb::DB* db, const pruneValues& values, const RunOptions& runOptions, Reporter& r,
                  RunState& run) {
    PruneRequest request;
    request.bounds = narrowBounds(values);
    r.log("");
    logRequestAreas(r, values, request.bounds, AreaLog::Trim);
    r.log("");
    r.log("-> Calculating Database Size.");
    r.log(" | -Please wait...");
    // One read of the database counts the keys [1/6] and scans them [2/6]: the
    // count's lines come as soon as the pass knows the number, and the scan's
    // lines follow from the same pass.
    KeyCountLines countLines(r, run);
    request.count = &countLines;
    request.dryRun = runOptions.dryRun;
    request.observer = runOptions.observer;
    // With optimize, the trim's changes are written by the optimize's own
    // compaction, which applies them as it merges; without the room for it,
    // the trim is written as usual and the optimize says why it cannot run.
    request.compact = values.optimize && !runOptions.dryRun && optimizeHasRoom(values.worldDir + "/db");
    PruneStats& stats = run.stats();
    const bool scanOk = pruneDatabase(db, request, r, &stats);
    if (countLines.failed() || scanOk) return;
    run.noteRead(stats.readError);
    // Another run or the game took the world while it was read, or it was
    // moved: nothing was written, as with a refused open.
    if (stats.writeError.IsInUse()) {
        run.fail(OutcomeKind::OpenFailed, kWorldInUseMessage, stats.writeError);
    } else if (stats.writeError.errorKind() == platform::ErrorKind::DiskFull) {
        r.log(" |- The disk is full: the trim's changes need some free space on " + values.worldDir +
              "'s disk to be written.");
        run.fail(OutcomeKind::Failed, "The disk is full, so the trim's changes could not be written.",
                 stats.writeError);
    } else if (stats.writeError.ok()) {
        run.fail(OutcomeKind::ReadFailed, {}, stats.readError, "The database could not be read completely.");
    } else {
        run.fail(OutcomeKind::Failed, {}, stats.writeError);
    }
}

// The optimize after the trim (or instead of it, with no dimension ticked),
// unless the trim's own compaction did it already. Closes the database when
// it succeeds, so that the size measured into *bytesAfter is the one the run
// ends with.
void optimizeDatabase(leveldb::DB*& db, const pruneValues& values, uint64_t bytesBefore,
                      std::optional<uint64_t>* bytesAfter, Reporter& r, RunState& run) {
    const std::string dbDir = values.worldDir + "/db";
    const bool trimmed = anyDimensionSelected(values);
    PruneStats& stats = run.stats();
    if (!stats.optimized && !optimizeFits(dbDir, trimmed, r)) {
        run.fail(OutcomeKind::Failed, std::string("There is not enough free disk space to optimize the world.") +
                                          (trimmed ? " The trim itself is complete." : ""));
        return;
    }
    r.log("");
    r.log("-> Optimizing the database...");
    // The same figures the closing message and the report give: the database
    // as the run found it, and as it leaves it.
    r.log(" |- Size before: " + formatSize(bytesBefore));
    stats.wrote = true;
    leveldb::Status optimizeError;
    if (!runOptimize(db, r, &optimizeError)) {
        run.fail(OutcomeKind::Failed,
                 trimmed ? "Optimizing the database failed. The trim itself is complete."
                         : "Optimizing the database failed.",
                 optimizeError);
        if (stats.deleted)
            r.log(" |- The trim's deletions were written before the optimize failed: the world is trimmed, only "
                  "not compacted.");
        if (isDamage(optimizeError)) {
            run.noteRead(optimizeError);
            run.changedBeforeDamage = true;  // the trim's writes, and tables already rewritten
        }
        return;
    }
    stats.optimized = true;
    std::string blocks;
    unsigned long long copied = 0, bytes = 0, written = 0;
    if (db->GetProperty("leveldb.copied-blocks", &blocks) &&
        std::sscanf(blocks.c_str(), "%llu %llu %llu", &copied, &bytes, &written) == 3) {
        stats.blocksCopied = copied;
        stats.blocksWritten = written;
    }
    // Nothing writes after the optimize: closing now lets the replaced files
    // go, so the size measured is the one the run ends with.
    delete db;
    db = nullptr;
    *bytesAfter = databaseBytes(dbDir);
    r.log(" |- Optimizing complete. Size after: " + formatSize(**bytesAfter));
}

// Whether the optimize step runs, and if not, why not in the log.
bool optimizeWanted(const RunOptions& runOptions, Reporter& r, const RunState& run) {
    if (run.failed()) {
        // Compacting rewrites every table; not on a database that just failed us.
        r.log("");
        r.log("-> Optimize skipped because of the error above.");
        return false;
    }
    if (runOptions.dryRun) {
        r.log("");
        r.log("-> Dry run: the database is not optimized.");
        return false;
    }
    return true;
}

// The run's last lines: the damage, if any, and whether it completed.
// The run's last lines: the damage, if any, and whether it completed. Damage
// decides the run's end whichever step met it, and its message is the run's.
void logOutcome(const pruneValues& values, Reporter& r, RunState& run) {
    RunOutcome& end = run.out.outcome;
    if (!run.damage.ok()) {
        end.kind = OutcomeKind::Damaged;
        end.message = damageMessage(run.damage, values.worldDir + "/db", !run.changedBeforeDamage);
        end.error = run.damage;
        r.log("");
        r.log(end.message);
    }
    r.log("");
    r.log(end.ok() ? "->Process Complete." : "->Process Failed.");
    r.label(end.ok() ? "Done." : "Failed.");
    r.log(" |- Closing Database...");
}

// The failure in one line, when a step that failed gave none.
void settleFailure(RunState& run) {
    RunOutcome& end = run.out.outcome;
    if (!end.ok() && end.message.empty()) end.message = "The trim stopped because of an error; the log says which.";
    end.changed = run.stats().wrote;
}

// An exception that stopped the run: a dry run only reads, so whatever stopped
// it stopped a read, and its words say what.
void stoppedBy(const char* what, const RunOptions& runOptions, Reporter& r, RunState& run) {
    r.log(what ? std::string("Error: ") + what : std::string("Error: the run stopped unexpectedly."));
    if (run.failed()) return;
    run.fail(runOptions.dryRun ? OutcomeKind::ReadFailed : OutcomeKind::Failed, {}, leveldb::Status::OK(),
             what && *what ? what : "The scan stopped unexpectedly.");
}

void runSteps(const pruneValues& values, Reporter& reporter, const RunOptions& runOptions, TrimResult& out) {
    const auto start = std::chrono::steady_clock::now();
    CancelCheck r(reporter, runOptions.dryRun ? runOptions.cancel : nullptr);
    const std::string dbDir = values.worldDir + "/db";
    const uint64_t bytesBefore = databaseBytes(dbDir);
    std::optional<uint64_t> bytesAfter;  // measured once, when the database is closed
    out.outcome = outcome(OutcomeKind::Completed);
    RunState run{out, {}, false};
    leveldb::DB* db = nullptr;
    std::unique_ptr<WorldOptions> options;
    try {
        r.log("");
        r.log("-> Starting Process...");
        r.log("-> Setting LevelDB options...");
        openWorld(values, runOptions, &options, r, run, db);
        if (db && (anyDimensionSelected(values) || runOptions.repair)) trimDatabase(db, values, runOptions, r, run);
        if (db && values.optimize && optimizeWanted(runOptions, r, run))
            optimizeDatabase(db, values, bytesBefore, &bytesAfter, r, run);
    } catch (const RunCancelled&) {
        // Only a dry run can be cancelled (a real one never checks the flag, and
        // an observer may throw only in a dry run): nothing was written.
        run.fail(OutcomeKind::Cancelled, "The dry run was cancelled.");
    } catch (const std::exception& e) {
        stoppedBy(e.what(), runOptions, r, run);
    } catch (...) {
        stoppedBy(nullptr, runOptions, r, run);
    }
    r.disarm();
    // Closing never throws past here: reporting is the caller's code, so guard it too.
    try {
        logOutcome(values, r, run);
    } catch (...) {
    }
    delete db;  // only what was opened
    options.reset();
    settleFailure(run);
    out.stats.dbBytesBefore = bytesBefore;  // the scan's counts replaced the whole record
    out.stats.dbBytesAfter = bytesAfter ? *bytesAfter : databaseBytes(dbDir);
    try {
        r.log(" |- Done.");
        logElapsed(r, start);
    } catch (...) {
    }
}

}  // namespace
