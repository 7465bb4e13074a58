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
#include "leveldb/compressor.h"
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

RunStatus runPrune(const pruneValues& values, Reporter& r, const RunOptions& options, PruneStats* stats) {
    TrimResult result = trimWorld(values, BackupChoice{}, r, options);
    if (stats) *stats = std::move(result.stats);
    return result.status;
}

TrimResult trimWorld(const pruneValues& values, const BackupChoice& backup, Reporter& r, const RunOptions& options) {
    TrimResult result;
    removeAbandonedScratch();  // what killed runs left in the temporary folder
    const std::string tooMany = checkKeepAreas(values);
    if (!tooMany.empty()) {
        r.log("");
        r.log(" |- " + tooMany);
        r.log(" |- Nothing was changed.");
        result.stats.failure = tooMany;
        result.status = RunStatus::Failed;
        return result;
    }
    // Held from before the copy to the end of the trim, so neither the game nor a
    // second run can change the world between the backup and the trim.
    std::unique_ptr<platform::FileLock> worldLock;
    if (backup.make && !options.dryRun) {
        const std::string lockFile = values.worldDir + "/db/LOCK";
        const bool hadLockFile = platform::fileExists(lockFile);
        // Read-only media first: holding the lock would make a LOCK file there,
        // and a world without one would be refused for that in the words of a
        // lock rather than as the read-only world it is (exit 3, as for a trim).
        if (backup.stopWithoutLock && platform::isDirectory(values.worldDir + "/db") &&
            !platform::mayWriteIn(values.worldDir + "/db")) {
            r.log("");
            r.log("->Creating Backup...");
            result.backup.readOnly = true;
            result.backup.error =
                "The world is read-only (read-only media or no permission to write it), so it cannot be trimmed.";
            r.log(" |- " + result.backup.error);
            r.log(" |- No backup was made and the world was not changed.");
            result.backupFailed = result.lockRefused = true;
            return result;
        }
        bool inUse = false;
        std::string lockError;
        worldLock = holdWorldLock(values.worldDir, &inUse, &lockError);
        if (!worldLock && backup.stopWithoutLock) {
            r.log("");
            r.log("->Creating Backup...");
            r.log(inUse ? std::string(" |- ") + kWorldInUseMessage : " |- " + lockError);
            r.log(" |- No backup was made and the world was not changed.");
            result.backupFailed = result.lockRefused = true;
            result.backup.inUse = inUse;
            result.backup.error = inUse ? kWorldInUseMessage : lockError;
            return result;
        }
        result.backup = backupWorld(values.worldDir, backup.homeDir, r);
        if (!result.backup.ok) {
            // Trimming without the backup the user asked for could cost them their
            // world; the backup has logged why, and where a partial copy is.
            result.backupFailed = true;
            // The lock file was made only to be held; a refused run leaves none behind.
            releaseWorldLock(worldLock, values.worldDir, !hadLockFile);
            return result;
        }
    }
    runSteps(values, r, options, result);
    return result;
}

namespace {

// Where a run stands as its steps go: each step reads it and may end the run's
// success, and the closing lines tell it.
struct RunState {
    TrimResult& out;
    RunStatus status = RunStatus::Completed;
    leveldb::Status damage;            // the first sign of a damaged database, if any
    bool changedBeforeDamage = false;  // the run had written when it met the damage
    PruneStats& stats() { return out.stats; }
};

// Step [1/6]'s lines, said by the scan's own pass as soon as it knows the
// number of keys (or the read error that cut it short), before the scan says
// anything, so the log reads as a count followed by a scan.
class KeyCountLines : public CountInPass {
public:
    KeyCountLines(Reporter& r, RunState& run) : r_(r), run_(run) {}
    bool counted(uint64_t keys, const leveldb::Status& error) override {
        if (!error.ok()) {
            run_.out.countError = error;
            if (isDamage(error)) run_.damage = error;
            r_.log("Error reading the database while counting its keys; nothing was changed.");
            run_.status = RunStatus::Failed;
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

// The options the trim opens the world with, and the deflate level of the
// tables an optimize writes.
std::unique_ptr<WorldOptions> trimOptions(const pruneValues& values, const RunOptions& runOptions) {
    auto options = std::make_unique<WorldOptions>(runOptions.dryRun);
    // Count and scan read a database that nothing has touched yet: the lock,
    // the log and the tables are written only once the trim's changes are
    // known, so a run that fails while reading leaves every file as it was.
    options->options.deferred_writes = !runOptions.dryRun;
    if (values.optimize && runOptions.optimizeLevel == OptimizeLevel::Fast) {
        // Same stored format (raw deflate), so blocks written either way are
        // still copied as stored by later compactions.
        // The options own their compressors, and delete this one with them.
        delete options->options.compressors[0];
        options->options.compressors[0] = new leveldb::ZlibCompressorRaw(kFastDeflateLevel);
    }
    return options;
}

// Opens the world's database into db, or says why it cannot and leaves db null.
// db is the caller's from the moment it opens, so that it is closed whatever
// happens next.
void openWorld(const pruneValues& values, const RunOptions& runOptions, const WorldOptions& options, Reporter& r,
               RunState& run, leveldb::DB*& db) {
    const std::string dbDir = values.worldDir + "/db";
    const std::string name = worldFolderName(values.worldDir);
    r.log(" |- Loading " + name + " world...");
    leveldb::Status opened = leveldb::DB::Open(options.options, dbDir, &db);
    // Opening defers every write, so read-only media would only show at the
    // trim's write step, after the whole scan: say so now instead.
    if (opened.ok() && !runOptions.dryRun && !platform::mayWriteIn(dbDir)) {
        delete db;
        db = nullptr;
        opened = leveldb::Status::IOError(dbDir, "Read-only file system", platform::lastErrorKind());
    }
    if (opened.ok()) {
        r.log(" |- Source World database opened successfully");
        return;
    }
    db = nullptr;
    r.log(" |- Opening Source World : " + name + " failed.");
    r.log(" |- " + opened.ToString());
    if (opened.IsInUse()) r.log(std::string(" |- ") + kWorldInUseMessage);
    const platform::ErrorKind why = opened.errorKind();
    if (why == platform::ErrorKind::ReadOnly || why == platform::ErrorKind::NoPermission)
        r.log(" |- The world is read-only (read-only media or no permission to write it), so it cannot be "
              "trimmed. --dry-run and the preview can still read it.");
    if (why == platform::ErrorKind::DiskFull)
        r.log(" |- The disk is full: the world's database needs some free space on " + values.worldDir +
              "'s disk to be opened for a trim.");
    run.status = RunStatus::OpenFailed;
    run.stats().failure = opened.IsInUse() ? kWorldInUseMessage
                                           : "The world's database could not be opened (" + opened.ToString() + ").";
    if (isDamage(opened)) run.damage = opened;
    run.out.openError = opened;
}

// The kept areas of every trimmed dimension, in the log.
void logKeptAreas(const pruneValues& values, const PruneBounds& bounds, Reporter& r) {
    r.log("");
    const char* headings[3] = {"-> Overworld Dimension Coordinates...", "-> Nether Dimension Coordinates...",
                               "-> End Dimension Coordinates..."};
    for (int d = 0; d < 3; ++d) {
        const DimensionRule& b = bounds.dims[d];
        if (!b.trim) continue;
        // Both ends inclusive, as the user typed them: the first block of the
        // first chunk kept to the last block of the last chunk kept. 64-bit,
        // so a saturated bound times 16 never wraps in the log.
        auto first = [](int32_t c) { return std::to_string(int64_t(c) * 16); };
        auto last = [](int32_t c) { return std::to_string(int64_t(c) * 16 - 1); };
        auto lastChunk = [](int32_t c) { return std::to_string(int64_t(c) - 1); };
        r.log(headings[d]);
        const dimensionValues& dv = values.dimension(d);
        if (dv.rectangle) {
            r.log(" |- Block Coordinates: " + first(b.chunkX1) + "," + first(b.chunkZ1) + " to " + last(b.chunkX2) +
                  "," + last(b.chunkZ2));
            r.log(" |- Chunk Coordinates: " + std::to_string(b.chunkX1) + "," + std::to_string(b.chunkZ1) + " to " +
                  lastChunk(b.chunkX2) + "," + lastChunk(b.chunkZ2));
        } else {
            r.log(" |- No rectangle: only the keep areas below.");
        }
        // A rule such as "every chunk with a block entity" makes thousands of
        // areas; the log names the first ones and counts the rest.
        constexpr size_t kAreasNamed = 20;
        for (size_t i = 0; i < dv.areas.size() && i < kAreasNamed; ++i) r.log(" |- Keep " + describeArea(dv.areas[i]));
        if (dv.areas.size() > kAreasNamed)
            r.log(" |- ... and " + std::to_string(dv.areas.size() - kAreasNamed) + " more keep areas");
        if (dv.margin > 0) r.log(" |- Margin: " + std::to_string(dv.margin) + " chunks around every area");
    }
}

// Steps [1/6] to [6/6] on the open database.
void trimDatabase(leveldb::DB* db, const pruneValues& values, const RunOptions& runOptions, Reporter& r,
                  RunState& run) {
    PruneRequest request;
    request.bounds = narrowBounds(values);
    logKeptAreas(values, request.bounds, r);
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
    if (countLines.failed()) return;
    run.out.scanOk = scanOk;
    run.out.scanned = true;
    if (scanOk) return;
    run.status = RunStatus::Failed;
    if (isDamage(stats.readError)) run.damage = stats.readError;
    // Another run or the game took the world while it was read, or it was
    // moved: nothing was written, as with a refused open.
    if (stats.writeError.IsInUse()) {
        run.status = RunStatus::OpenFailed;
        stats.failure = kWorldInUseMessage;
    } else if (stats.writeError.errorKind() == platform::ErrorKind::DiskFull) {
        r.log(" |- The disk is full: the trim's changes need some free space on " + values.worldDir +
              "'s disk to be written.");
        stats.failure = "The disk is full, so the trim's changes could not be written.";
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
        run.status = RunStatus::Failed;
        stats.failure = std::string("There is not enough free disk space to optimize the world.") +
                        (trimmed ? " The trim itself is complete." : "");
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
        run.status = RunStatus::Failed;
        stats.failure = trimmed ? "Optimizing the database failed. The trim itself is complete."
                                : "Optimizing the database failed.";
        if (stats.deleted)
            r.log(" |- The trim's deletions were written before the optimize failed: the world is trimmed, only "
                  "not compacted.");
        if (isDamage(optimizeError)) {
            run.damage = optimizeError;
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
    if (run.status != RunStatus::Completed) {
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
void logOutcome(const pruneValues& values, Reporter& r, RunState& run) {
    PruneStats& stats = run.stats();
    if (!run.damage.ok()) {
        run.status = RunStatus::Damaged;
        stats.damage = damageMessage(run.damage, values.worldDir + "/db", !run.changedBeforeDamage);
        r.log("");
        r.log(stats.damage);
    }
    r.log("");
    r.log(run.status == RunStatus::Completed ? "->Process Complete." : "->Process Failed.");
    r.label(run.status == RunStatus::Completed ? "Done." : "Failed.");
    r.log(" |- Closing Database...");
}

// The failure in one line, when a step that failed gave none.
void settleFailure(RunState& run) {
    PruneStats& stats = run.stats();
    if (run.status == RunStatus::Damaged) stats.failure = stats.damage;
    if (run.status != RunStatus::Completed && stats.failure.empty())
        stats.failure = "The trim stopped because of an error; the log says which.";
}

void runSteps(const pruneValues& values, Reporter& reporter, const RunOptions& runOptions, TrimResult& out) {
    const auto start = std::chrono::steady_clock::now();
    CancelCheck r(reporter, runOptions.dryRun ? runOptions.cancel : nullptr);
    const std::string dbDir = values.worldDir + "/db";
    const uint64_t bytesBefore = databaseBytes(dbDir);
    std::optional<uint64_t> bytesAfter;  // measured once, when the database is closed
    RunState run{out, RunStatus::Completed, {}, false};
    leveldb::DB* db = nullptr;
    std::unique_ptr<WorldOptions> options;
    try {
        r.log("");
        r.log("-> Starting Process...");
        r.log("-> Setting LevelDB options...");
        options = trimOptions(values, runOptions);
        openWorld(values, runOptions, *options, r, run, db);
        if (db && (anyDimensionSelected(values) || runOptions.repair)) trimDatabase(db, values, runOptions, r, run);
        if (db && values.optimize && optimizeWanted(runOptions, r, run))
            optimizeDatabase(db, values, bytesBefore, &bytesAfter, r, run);
    } catch (const RunCancelled&) {
        // Only a dry run can be cancelled (a real one never checks the flag, and
        // an observer may throw only in a dry run): nothing was written.
        run.status = RunStatus::Cancelled;
        out.stats.failure = "The dry run was cancelled.";
    } catch (const std::exception& e) {
        out.threw = true;
        out.exception = e.what();
        r.log(std::string("Error: ") + e.what());
        if (run.status == RunStatus::Completed) run.status = RunStatus::Failed;
    } catch (...) {
        out.threw = true;
        r.log("Error: the run stopped unexpectedly.");
        if (run.status == RunStatus::Completed) run.status = RunStatus::Failed;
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
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        r.log("\nProcess took " + formatElapsed(ms));
    } catch (...) {
    }
    out.status = run.status;
}

}  // namespace
