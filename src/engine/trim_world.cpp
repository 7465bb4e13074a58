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
        r.log("");
        r.log(" |- " + tooMany);
        r.log(" |- Nothing was changed.");
        result.stats.failure = tooMany;
        result.outcome = outcome(OutcomeKind::Refused, tooMany);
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
            result.outcome = outcome(OutcomeKind::ReadOnly, result.backup.error);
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
            result.backup.inUse = inUse;
            result.backup.error = inUse ? kWorldInUseMessage : lockError;
            result.outcome = outcome(inUse ? OutcomeKind::InUse : OutcomeKind::Failed, result.backup.error);
            return result;
        }
        result.backup = backupWorld(values.worldDir, backup.homeDir, r);
        if (!result.backup.ok) {
            // Trimming without the backup the user asked for could cost them their
            // world; the backup has logged why, and where a partial copy is.
            result.outcome = outcome(OutcomeKind::BackupFailed, result.backup.error);
            result.outcome.backupCause = result.backup.inUse    ? OutcomeKind::InUse
                                         : result.backup.readOnly ? OutcomeKind::ReadOnly
                                                                  : OutcomeKind::Failed;
            // The lock file was made only to be held; a refused run leaves none behind.
            releaseWorldLock(worldLock, values.worldDir, !hadLockFile);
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
        options = std::make_unique<WorldOptions>(runOptions.dryRun);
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
        const std::string name = worldName(values.worldDir);
        r.log(" |- Loading " + name + " world...");
        leveldb::Status opened = leveldb::DB::Open(options->options, dbDir, &db);
        // Opening defers every write, so read-only media would only show at the
        // trim's write step, after the whole scan: say so now instead.
        if (opened.ok() && !runOptions.dryRun && !platform::mayWriteIn(dbDir)) {
            delete db;
            db = nullptr;
            opened = leveldb::Status::IOError(dbDir, "Read-only file system", platform::lastErrorKind());
        }
        if (opened.ok()) {
            r.log(" |- Source World database opened successfully");
        } else {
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
            status = OutcomeKind::OpenFailed;
            stats->failure = opened.IsInUse() ? kWorldInUseMessage
                                              : "The world's database could not be opened (" + opened.ToString() + ").";
            if (isDamage(opened)) damage = opened;
            out.openError = opened;
        }
        if (db && (anyDimensionSelected(values) || runOptions.repair)) {
            const PruneBounds bounds = narrowBounds(values);
            r.log("");
            const char* headings[3] = {"-> Overworld Dimension Coordinates...",
                                       "-> Nether Dimension Coordinates...",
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
                    r.log(" |- Block Coordinates: " + first(b.chunkX1) + "," + first(b.chunkZ1) + " to " +
                          last(b.chunkX2) + "," + last(b.chunkZ2));
                    r.log(" |- Chunk Coordinates: " + std::to_string(b.chunkX1) + "," + std::to_string(b.chunkZ1) +
                          " to " + lastChunk(b.chunkX2) + "," + lastChunk(b.chunkZ2));
                } else {
                    r.log(" |- No rectangle: only the keep areas below.");
                }
                // A rule such as "every chunk with a block entity" makes thousands of
                // areas; the log names the first ones and counts the rest.
                constexpr size_t kAreasNamed = 20;
                for (size_t i = 0; i < dv.areas.size() && i < kAreasNamed; ++i)
                    r.log(" |- Keep " + describeArea(dv.areas[i]));
                if (dv.areas.size() > kAreasNamed)
                    r.log(" |- ... and " + std::to_string(dv.areas.size() - kAreasNamed) + " more keep areas");
                if (dv.margin > 0) r.log(" |- Margin: " + std::to_string(dv.margin) + " chunks around every area");
            }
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
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        r.log("\nProcess took " + formatElapsed(ms));
    } catch (...) {
    }
    out.outcome = outcome(status, stats->failure);
    if (status == OutcomeKind::Damaged) out.outcome.error = damage;
}

}  // namespace
