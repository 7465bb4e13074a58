/*
 * Holds the steps shared by runs that work on a world: checking and locking it, backing it up,
 * opening its database, and logging refusals, areas and elapsed time. Failures come back as a
 * RunOutcome or a leveldb::Status for the caller to act on, and the words for them are logged by
 * separate functions. WorldHold carries the lock between take and release, and remembers whether
 * the LOCK file was there beforehand.
 */
#include "engine/world_run.h"

#include <string>
#include <utility>

#include "engine/keep_areas.h"
#include "engine/progress.h"
#include "engine/run_messages.h"
#include "leveldb/compressor.h"

// Hands the outcome back unaltered, so a caller can log and return in one statement.
RunOutcome logRefusal(Reporter& r, RunOutcome refused, const char* heading, const char* closing) {
    r.log("");
    if (heading) r.log(heading);
    r.log(" |- " + refused.message);
    r.log(closing);
    return refused;
}

RunOutcome WorldHold::take(const std::string& worldDir, const std::string& readOnlyWords) {
    worldDir_ = worldDir;
    const std::string dbDir = worldDir + "/db";
    // Must be read before holdWorldLock, which may create the file; afterwards a LOCK made by this
    // run would look like one that was already there.
    hadLockFile_ = platform::fileExists(dbDir + "/LOCK");
    // A missing db folder skips this check and is left to the lock step, so it is not reported as
    // read-only.
    if (platform::isDirectory(dbDir) && !platform::mayWriteIn(dbDir)) return outcome(OutcomeKind::ReadOnly, readOnlyWords);
    bool inUse = false;
    std::string lockError;
    lock_ = holdWorldLock(worldDir, &inUse, &lockError);
    // Tested before the null lock, so a world in use gets its own outcome rather than the general
    // OpenFailed.
    if (inUse) return outcome(OutcomeKind::InUse, kWorldInUseMessage);
    if (!lock_) return outcome(OutcomeKind::OpenFailed, lockError);
    return outcome(OutcomeKind::Completed);
}

// The last argument is true only when the run changed nothing and no LOCK existed at take; a LOCK
// that was there before therefore stays even after an unchanged run.
void WorldHold::release(bool changed) { releaseWorldLock(lock_, worldDir_, !changed && !hadLockFile_); }

RunOutcome backupForRun(const std::string& worldDir, const std::string& homeDir, Reporter& r, BackupResult* out) {
    *out = backupWorld(worldDir, homeDir, r);
    if (out->ok) return outcome(OutcomeKind::Completed);
    RunOutcome failed = outcome(OutcomeKind::BackupFailed, out->error);
    // In use wins when both flags are set; with neither, the cause is the general Failed.
    failed.backupCause = out->inUse ? OutcomeKind::InUse : out->readOnly ? OutcomeKind::ReadOnly : OutcomeKind::Failed;
    return failed;
}

// The caller must delete *db before letting *options go, because the handle uses the cache,
// filter, logger and compressors they own.
leveldb::Status openWorldDatabase(const std::string& dbDir, bool dryRun, int deflateLevel,
                                  std::unique_ptr<WorldOptions>* options, leveldb::DB** db) {
    *db = nullptr;
    *options = std::make_unique<WorldOptions>(dryRun);
    (*options)->options.deferred_writes = !dryRun;
    // A negative level keeps the compressor WorldOptions made with -1; 0 counts as a chosen level.
    if (deflateLevel >= 0) {
        // Same stored format (raw deflate), so blocks written either way are
        // still copied as stored by later compactions. The options own their
        // compressors, and delete this one with them.
        delete (*options)->options.compressors[0];
        (*options)->options.compressors[0] = new leveldb::ZlibCompressorRaw(deflateLevel);
    }
    leveldb::Status opened = leveldb::DB::Open((*options)->options, dbDir, db);
    // A dry run skips this probe because it needs no write access. The error kind stored here is
    // what logOpenRefused later reads to choose its words.
    if (opened.ok() && !dryRun && !platform::mayWriteIn(dbDir))
        opened = leveldb::Status::IOError(dbDir, "Read-only file system", platform::lastErrorKind());
    // The handle can be non-null here, as when the open succeeded but the write probe failed. It
    // is closed while *options is still alive.
    if (!opened.ok()) {
        delete *db;
        *db = nullptr;
    }
    return opened;
}

void logOpenRefused(Reporter& r, const std::string& worldName, const std::string& worldDir,
                    const leveldb::Status& opened) {
    r.log(" |- Opening Source World : " + worldName + " failed.");
    r.log(" |- " + opened.ToString());
    if (opened.IsInUse()) r.log(std::string(" |- ") + kWorldInUseMessage);
    // The engine's own text is logged above in every case; the error kind only adds a plainer
    // line.
    const platform::ErrorKind why = opened.errorKind();
    if (why == platform::ErrorKind::ReadOnly || why == platform::ErrorKind::NoPermission)
        r.log(std::string(" |- ") + kReadOnlyTrimMessage + " --dry-run and the preview can still read it.");
    if (why == platform::ErrorKind::DiskFull)
        r.log(" |- The disk is full: the world's database needs some free space on " + worldDir +
              "'s disk to be opened for a trim.");
}

namespace {

// Both ends inclusive, as the user typed them: the first block of the first
// chunk kept to the last block of the last chunk kept. 64-bit, so a saturated
// bound times 16 never wraps in the log.
std::string firstBlock(int32_t c) { return std::to_string(int64_t(c) * 16); }
// The upper bound is exclusive, hence the -1: chunkX2 = 10 gives last block 159 and last chunk 9.
std::string lastBlock(int32_t c) { return std::to_string(int64_t(c) * 16 - 1); }
std::string lastChunk(int32_t c) { return std::to_string(int64_t(c) - 1); }

// d indexes the three headings, so it must be 0 to 2.
void logTrimDimension(Reporter& r, int d, const dimensionValues& dv, const DimensionRule& b) {
    const char* headings[3] = {"-> Overworld Dimension Coordinates...", "-> Nether Dimension Coordinates...",
                               "-> End Dimension Coordinates..."};
    r.log(headings[d]);
    if (dv.rectangle) {
        r.log(" |- Block Coordinates: " + firstBlock(b.chunkX1) + "," + firstBlock(b.chunkZ1) + " to " +
              lastBlock(b.chunkX2) + "," + lastBlock(b.chunkZ2));
        r.log(" |- Chunk Coordinates: " + std::to_string(b.chunkX1) + "," + std::to_string(b.chunkZ1) + " to " +
              lastChunk(b.chunkX2) + "," + lastChunk(b.chunkZ2));
    } else {
        r.log(" |- No rectangle: only the keep areas below.");
    }
    for (size_t i = 0; i < dv.areas.size() && i < kAreasNamed; ++i) r.log(" |- Keep " + describeArea(dv.areas[i]));
    // With 23 areas, the loop names 20 and this line counts the other 3.
    if (dv.areas.size() > kAreasNamed)
        r.log(" |- ... and " + std::to_string(dv.areas.size() - kAreasNamed) + " more keep areas");
    if (dv.margin > 0) r.log(" |- Margin: " + std::to_string(dv.margin) + " chunks around every area");
}

// Repeats the dimension's name on each line because, unlike the trim log, there is no heading
// above them.
void logRestoreDimension(Reporter& r, int d, const dimensionValues& dv, const DimensionRule& b) {
    const std::string name = dimensionName(d);
    if (dv.rectangle)
        r.log(" |- " + name + ": chunks " + std::to_string(b.chunkX1) + "," + std::to_string(b.chunkZ1) + " to " +
              lastChunk(b.chunkX2) + "," + lastChunk(b.chunkZ2));
    for (size_t i = 0; i < dv.areas.size() && i < kAreasNamed; ++i)
        r.log(" |- " + name + ": " + describeArea(dv.areas[i]));
    if (dv.areas.size() > kAreasNamed)
        r.log(" |- " + name + ": ... and " + std::to_string(dv.areas.size() - kAreasNamed) + " more areas");
}

}  // namespace

void logRequestAreas(Reporter& r, const pruneValues& values, const PruneBounds& bounds, AreaLog style) {
    for (int d = 0; d < 3; ++d) {
        const dimensionValues& dv = values.dimension(d);
        // Trim goes by the flag in the computed bounds, Restore by the one in the request's
        // values; a dimension without its flag logs nothing.
        if (style == AreaLog::Trim && bounds.dims[d].trim) logTrimDimension(r, d, dv, bounds.dims[d]);
        if (style == AreaLog::Restore && dv.trim) logRestoreDimension(r, d, dv, bounds.dims[d]);
    }
}

void logElapsed(Reporter& r, std::chrono::steady_clock::time_point start) {
    // start must come from the same steady clock, which does not jump when the system time is
    // changed.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    r.log("\nProcess took " + formatElapsed(ms));
}
