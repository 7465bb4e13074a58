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
#include "platform/platform.h"

namespace {

// libdeflate's fastest level: on game worlds' blocks up to 2.7 times the speed
// of the default level 6, for 13% to 28% more bytes.
constexpr int kFastDeflateLevel = 1;

std::string worldName(const std::string& worldDir) {
    const size_t slash = worldDir.rfind('/');
    return slash == std::string::npos ? worldDir : worldDir.substr(slash + 1);
}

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
        result.stats.failure = tooMany;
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

void runSteps(const pruneValues& values, Reporter& reporter, const RunOptions& runOptions, TrimResult& out) {
    const auto start = std::chrono::steady_clock::now();
    PruneStats* const stats = &out.stats;
    CancelCheck r(reporter, runOptions.dryRun ? runOptions.cancel : nullptr);
    const std::string dbDir = values.worldDir + "/db";
    const uint64_t bytesBefore = databaseBytes(dbDir);
    std::optional<uint64_t> bytesAfter;  // measured once, when the database is closed
    OutcomeKind status = OutcomeKind::Completed;
    leveldb::DB* db = nullptr;
    std::unique_ptr<WorldOptions> options;
    leveldb::Status damage;        // the first sign of a damaged database, if any
    bool changedBeforeDamage = false;
    try {
        r.log("");
        r.log("-> Starting Process...");
        r.log("-> Setting LevelDB options...");
        const int deflateLevel =
            values.optimize && runOptions.optimizeLevel == OptimizeLevel::Fast ? kFastDeflateLevel : -1;
        const std::string name = worldName(values.worldDir);
        r.log(" |- Loading " + name + " world...");
        leveldb::Status opened = openWorldDatabase(dbDir, runOptions.dryRun, deflateLevel, &options, &db);
        if (opened.ok()) {
            r.log(" |- Source World database opened successfully");
        } else {
            logOpenRefused(r, name, values.worldDir, opened);
            status = OutcomeKind::OpenFailed;
            stats->failure = opened.IsInUse() ? kWorldInUseMessage
                                              : "The world's database could not be opened (" + opened.ToString() + ").";
            if (isDamage(opened)) damage = opened;
            out.openError = opened;
        }
        if (db && (anyDimensionSelected(values) || runOptions.repair)) {
            const PruneBounds bounds = narrowBounds(values);
            r.log("");
            logRequestAreas(r, values, bounds, AreaLog::Trim);
            r.log("");
            r.log("-> Calculating Database Size.");
            r.log(" | -Please wait...");
            // One read of the database counts the keys [1/6] and scans them [2/6]:
            // the count's lines come as soon as the pass knows the number, and the
            // scan's lines follow from the same pass.
            class CountLines : public CountInPass {
            public:
                CountLines(Reporter& r, TrimResult& out, OutcomeKind& status, leveldb::Status& damage)
                    : r_(r), out_(out), status_(status), damage_(damage) {}
                bool counted(uint64_t keys, const leveldb::Status& error) override {
                    if (!error.ok()) {
                        out_.countError = error;
                        if (isDamage(error)) damage_ = error;
                        r_.log("Error reading the database while counting its keys; nothing was changed.");
                        status_ = OutcomeKind::Failed;
                        failed = true;
                        return false;
                    }
                    const uint64_t count = keys;
                    out_.stats.keyCount = count;
                    r_.log(" |- Source Database has " + std::to_string(count) + " keys to process.");
                    r_.log("");
                    r_.log("-> Scanning database...");
                    r_.log(" |- Please wait...");
                    return true;
                }
                bool failed = false;

            private:
                Reporter& r_;
                TrimResult& out_;
                OutcomeKind& status_;
                leveldb::Status& damage_;
            } countLines(r, out, status, damage);
            // With optimize, the trim's changes are written by the optimize's own
            // compaction, which applies them as it merges; without the room for
            // it, the trim is written as usual and the optimize says why it cannot run.
            const bool compact = values.optimize && !runOptions.dryRun && optimizeHasRoom(dbDir);
            const bool scanOk = pruneDatabase(db, bounds, 0, r, stats, runOptions.dryRun, runOptions.observer,
                                              &countLines, compact);
            if (!countLines.failed) {
                out.scanOk = scanOk;
                out.scanned = true;
                if (!out.scanOk) {
                    status = OutcomeKind::Failed;
                    if (isDamage(stats->readError)) damage = stats->readError;
                    // Another run or the game took the world while it was read,
                    // or it was moved: nothing was written, as with a refused open.
                    if (stats->writeError.IsInUse()) {
                        status = OutcomeKind::OpenFailed;
                        stats->failure = kWorldInUseMessage;
                    } else if (stats->writeError.errorKind() == platform::ErrorKind::DiskFull) {
                        r.log(" |- The disk is full: the trim's changes need some free space on " + values.worldDir +
                              "'s disk to be written.");
                        stats->failure = "The disk is full, so the trim's changes could not be written.";
                    }
                }
            }
        }
        if (db && values.optimize) {
            if (status != OutcomeKind::Completed) {
                // Compacting rewrites every table; not on a database that just failed us.
                r.log("");
                r.log("-> Optimize skipped because of the error above.");
            } else if (runOptions.dryRun) {
                r.log("");
                r.log("-> Dry run: the database is not optimized.");
            } else if (!stats->optimized && !optimizeFits(dbDir, anyDimensionSelected(values), r)) {
                status = OutcomeKind::Failed;
                stats->failure = std::string("There is not enough free disk space to optimize the world.") +
                                 (anyDimensionSelected(values) ? " The trim itself is complete." : "");
            } else {
                r.log("");
                r.log("-> Optimizing the database...");
                // The same figures the closing message and the report give: the
                // database as the run found it, and as it leaves it.
                r.log(" |- Size before: " + formatSize(bytesBefore));
                stats->wrote = true;
                leveldb::Status optimizeError;
                if (runOptimize(db, r, &optimizeError)) {
                    stats->optimized = true;
                    std::string blocks;
                    unsigned long long copied = 0, bytes = 0, written = 0;
                    if (db->GetProperty("leveldb.copied-blocks", &blocks) &&
                        std::sscanf(blocks.c_str(), "%llu %llu %llu", &copied, &bytes, &written) == 3) {
                        stats->blocksCopied = copied;
                        stats->blocksWritten = written;
                    }
                    // Nothing writes after the optimize: closing now lets the replaced
                    // files go, so the size measured is the one the run ends with.
                    delete db;
                    db = nullptr;
                    bytesAfter = databaseBytes(dbDir);
                    r.log(" |- Optimizing complete. Size after: " + formatSize(*bytesAfter));
                } else {
                    status = OutcomeKind::Failed;
                    stats->failure = anyDimensionSelected(values)
                                         ? "Optimizing the database failed. The trim itself is complete."
                                         : "Optimizing the database failed.";
                    if (stats->deleted)
                        r.log(" |- The trim's deletions were written before the optimize failed: the world is "
                              "trimmed, only not compacted.");
                    if (isDamage(optimizeError)) {
                        damage = optimizeError;
                        changedBeforeDamage = true;  // the trim's writes, and tables already rewritten
                    }
                }
            }
        }
    } catch (const RunCancelled&) {
        // Only a dry run can be cancelled (a real one never checks the flag, and
        // an observer may throw only in a dry run): nothing was written.
        status = OutcomeKind::Cancelled;
        stats->failure = "The dry run was cancelled.";
    } catch (const std::exception& e) {
        out.threw = true;
        out.exception = e.what();
        r.log(std::string("Error: ") + e.what());
        if (status == OutcomeKind::Completed) status = OutcomeKind::Failed;
    } catch (...) {
        out.threw = true;
        r.log("Error: the run stopped unexpectedly.");
        if (status == OutcomeKind::Completed) status = OutcomeKind::Failed;
    }
    r.disarm();
    // Closing never throws past here: reporting is the caller's code, so guard it too.
    try {
        if (!damage.ok()) {
            status = OutcomeKind::Damaged;
            stats->damage = damageMessage(damage, values.worldDir + "/db", !changedBeforeDamage);
            r.log("");
            r.log(stats->damage);
        }
        r.log("");
        r.log(status == OutcomeKind::Completed ? "->Process Complete." : "->Process Failed.");
        r.label(status == OutcomeKind::Completed ? "Done." : "Failed.");
        r.log(" |- Closing Database...");
    } catch (...) {
    }
    delete db;  // only what was opened
    options.reset();
    if (status == OutcomeKind::Damaged) stats->failure = stats->damage;
    if (status != OutcomeKind::Completed && stats->failure.empty())
        stats->failure = "The trim stopped because of an error; the log says which.";
    stats->dbBytesBefore = bytesBefore;  // the scan's counts replaced the whole record
    stats->dbBytesAfter = bytesAfter ? *bytesAfter : databaseBytes(dbDir);
    try {
        r.log(" |- Done.");
        logElapsed(r, start);
    } catch (...) {
    }
    out.outcome = outcome(status, stats->failure);
    out.outcome.changed = stats->wrote;
    if (status == OutcomeKind::Damaged) out.outcome.error = damage;
}

}  // namespace
