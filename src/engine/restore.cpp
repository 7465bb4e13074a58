#include "engine/restore.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/portal_merge.h"
#include "engine/progress.h"
#include "engine/restore_plan.h"
#include "engine/restore_stream.h"
#include "engine/run_messages.h"
#include "engine/trim_summary.h"
#include "engine/world_locations.h"
#include "engine/world_options.h"
#include "engine/world_run.h"
#include "leveldb/db.h"
#include "nbt/leveldat.h"
#include "platform/platform.h"

namespace {

// The restore's words for a world it cannot write; the trim says the same of
// itself ("so it cannot be trimmed").
const char* const kReadOnlyWorld =
    "The world is read-only (read-only media or no permission to write it), so nothing can be brought back "
    "into it. --dry-run can still read it.";

// Named as the backup: the user must know which of the two folders is damaged.
std::string sourceDamageMessage(const leveldb::Status& s, const std::string& sourceDir) {
    return "The backup's database is damaged (" + damageDetail(s, sourceDir + "/db") +
           "). Nothing was changed. Choose another backup.";
}

bool sameFile(const std::string& a, const std::string& b) {
    platform::FileIdentity ia, ib;
    std::string error;
    return platform::fileIdentity(a, &ia, &error) && platform::fileIdentity(b, &ib, &error) && ia == ib;
}

void logCounts(Reporter& r, const RestoreResult& out, const pruneValues& values, bool dryRun) {
    r.log("");
    r.log(dryRun ? "-> What a restore would bring back (dry run, nothing was changed):" : "-> What came back:");
    for (const std::string& line : restoreCountLines(out, values)) r.log(" |- " + line);
}

// Declared ahead because restoreWorld calls it; the body follows in a later unnamed namespace,
// which within one source file is the same namespace.
void runRestore(const RestoreRequest& req, const PruneBounds& bounds, Reporter& r, bool dryRun, RestoreResult& out);

}  // namespace

std::vector<std::string> restoreCountLines(const RestoreResult& out, const pruneValues& values) {
    std::vector<std::string> lines;
    const dimensionValues* dims[3] = {&values.overworld, &values.nether, &values.end};
    // Grouped as the trim's own figures are ("147,512").
    auto n = [](uint64_t v) { return groupedNumber(v); };
    for (int d = 0; d < 3; ++d) {
        if (!dims[d]->trim) continue;
        const RestoreCounts& c = out.dims[d];
        lines.push_back(std::string(dimensionName(d)) + ": " + n(c.chunks) + " chunks (" + n(c.replacedChunks) +
                        " replaced), " + n(c.chunkRecords) + " chunk records, " + n(c.digests) + " digests, " +
                        n(c.entities) + " entities, " + n(c.portalRecords) + " portal records");
        lines.push_back(std::string(dimensionName(d)) + ": skipped " + n(c.skippedChunks) +
                        " chunks the world still has, " + n(c.skippedEntities) + " entities whose id the world holds");
    }
    return lines;
}



namespace {

// Why the request cannot be restored as asked, before anything is opened:
// Completed when it can.
RunOutcome refusalOf(const RestoreRequest& req) {
    if (!anyDimensionSelected(req.values)) return outcome(OutcomeKind::Refused, "No area to bring back was named.");
    const std::string tooMany = checkKeepAreas(req.values);
    if (!tooMany.empty()) return outcome(OutcomeKind::Refused, tooMany);
    const std::string& world = req.values.worldDir;
    if (sameFile(world, req.sourceDir) || sameFile(world + "/db", req.sourceDir + "/db"))
        return outcome(OutcomeKind::Refused, "The backup to restore from is the world itself; choose one of its backups.");
    if (req.anySeed) return outcome(OutcomeKind::Completed);
    int64_t ours = 0, theirs = 0;
    const bool haveOurs = readWorldSeed(world, &ours), haveTheirs = readWorldSeed(req.sourceDir, &theirs);
    if (!haveOurs || !haveTheirs)
        return outcome(OutcomeKind::OtherWorld, std::string("The seed of ") + (haveOurs ? "the backup" : "the world") +
                                                    " cannot be read from its level.dat, so it may be another world.");
    if (ours != theirs)
        return outcome(OutcomeKind::OtherWorld, "The backup has another seed than the world (backup " +
                                                    std::to_string(theirs) + ", world " + std::to_string(ours) +
                                                    "): its chunks would not fit.");
    return outcome(OutcomeKind::Completed);
}

}  // namespace

RestoreResult restoreWorld(const RestoreRequest& req, const BackupChoice& backup, Reporter& r,
                           const RunOptions& options) {
    RestoreResult out;
    try {
        const RunOutcome refused = refusalOf(req);
        if (!refused.ok()) {
            out.outcome = logRefusal(r, refused);
            return out;
        }
        const std::string& world = req.values.worldDir;
        // Held from before the copy to the end, so neither the game nor a trim can
        // change the world between the backup and the restore. Unlike a trim, it
        // is held without a backup too: the source is opened before the world,
        // and a source that shares the world's LOCK file (a hard-link snapshot)
        // is opened under the world's lock; and a world that cannot be written is
        // refused before the source is read (a dry run takes it at its open).
        WorldHold hold;
        if (!options.dryRun) {
            const RunOutcome held = hold.take(world, kReadOnlyWorld);
            if (!held.ok()) {
                out.outcome = logRefusal(r, held);
                return out;
            }
            if (backup.make) {
                out.outcome = backupForRun(world, backup.homeDir, r, &out.backup);
                if (!out.outcome.ok()) {
                    if (out.outcome.message.empty())
                        out.outcome.message = "The backup failed; the restore was not started.";
                    hold.release(false);
                    return out;
                }
            }
        }
        runRestore(req, narrowBounds(req.values), r, options.dryRun, out);
        hold.release(out.wrote);
        out.outcome.changed = out.wrote;
    } catch (const std::exception& e) {
        out.outcome = outcome(OutcomeKind::Failed, std::string("The restore stopped: ") + e.what());
        r.log("Error: " + std::string(e.what()));
    }
    return out;
}

namespace {

// Restored tables are written anew, every record compressed again, which is
// most of a restore's time. The fast level compresses more than twice as fast
// for about 15% more disk on what comes back (until an optimize), and keeps
// the stored format, so later compactions still copy the blocks as stored.
constexpr int kRestoreDeflateLevel = 1;

// The two databases of a run: the backup read-only, the world with deferred
// writes (nothing is written until the plan is known, so a read that fails
// leaves every file of the world as it was). False, with out filled, when one
// cannot be opened.
struct OpenedPair {
    std::unique_ptr<ReadOnlyDatabase> source;
    std::unique_ptr<WorldOptions> worldOptions;
    std::unique_ptr<leveldb::DB> world;
};

bool openBoth(const RestoreRequest& req, Reporter& r, bool dryRun, RestoreResult& out, OpenedPair* pair) {
    const std::string& worldDir = req.values.worldDir;
    // A snapshot made with hard links (cp -al, rsync --link-dest) shares the
    // world's LOCK file: that is no sign of use, and the world's lock, held
    // here or taken by the world's open below, covers the backup's too.
    const bool sharedLock = sameFile(req.sourceDir + "/db/LOCK", worldDir + "/db/LOCK");
    leveldb::Status s = openDatabaseReadOnly(req.sourceDir + "/db", &pair->source, sharedLock);
    if (!s.ok()) {
        out.outcome.error = s;
        out.outcome.ofSource = true;
        out.outcome.kind = isDamage(s) ? OutcomeKind::Damaged : OutcomeKind::OpenFailed;
        out.outcome.message = isDamage(s) ? sourceDamageMessage(s, req.sourceDir)
                                          : "The backup could not be opened (" + s.ToString() + ").";
        r.log(" |- " + out.outcome.message);
        return false;
    }
    leveldb::DB* rawWorld = nullptr;
    s = openWorldDatabase(worldDir + "/db", dryRun, dryRun ? -1 : kRestoreDeflateLevel, &pair->worldOptions,
                          &rawWorld);
    if (!s.ok()) {
        out.outcome.error = s;
        out.outcome.kind = isDamage(s) ? OutcomeKind::Damaged : OutcomeKind::OpenFailed;
        out.outcome.message = isDamage(s) ? damageMessage(s, worldDir + "/db")
                      : s.IsInUse() ? kWorldInUseMessage
                                    : "The world's database could not be opened (" + s.ToString() + ").";
        r.log(" |- " + out.outcome.message);
        return false;
    }
    pair->world.reset(rawWorld);
    return true;
}

// A read error: whose database it is decides the words and the exit.
void failedRead(const leveldb::Status& e, bool ofSource, const std::string& worldDir, const std::string& sourceDir,
                Reporter& r, RestoreResult& out) {
    out.outcome.error = e;
    if (isDamage(e)) {
        out.outcome.kind = OutcomeKind::Damaged;
        out.outcome.ofSource = ofSource;
        out.outcome.message = ofSource ? sourceDamageMessage(e, sourceDir) : damageMessage(e, worldDir + "/db");
    } else {
        out.outcome.kind = OutcomeKind::Failed;
        out.outcome.message = std::string("Reading ") + (ofSource ? "the backup" : "the world") + " failed (" +
                      e.ToString() + "). Nothing was changed.";
    }
    r.log(" |- " + out.outcome.message);
}

// What is known before the backup's chunks are walked: the backup's digests,
// the world's side and the portal value. False, with out filled, on a failed read.
bool readGround(const RestoreRequest& req, const PruneBounds& bounds, leveldb::DB* source, leveldb::DB* world,
                Reporter& r, RestoreResult& out, RestoreGround* ground, std::optional<std::string>* portals) {
    ground->bounds = bounds;
    ground->replace = req.replace;
    // How many keys each database holds is known only once it is read: no percentage yet.
    r.label("[1/3] Reading the backup...");
    r.format("");
    leveldb::Status s = readSourceDigests(source, ground);
    if (!s.ok()) {
        failedRead(s, true, req.values.worldDir, req.sourceDir, r, out);
        return false;
    }
    r.label("[2/3] Reading the world...");
    s = readWorldSide(world, ground);
    if (!s.ok()) {
        failedRead(s, false, req.values.worldDir, req.sourceDir, r, out);
        return false;
    }
    leveldb::Status portalError;
    bool portalErrorOfSource = false;
    uint64_t added[3] = {0, 0, 0};
    *portals = mergePortalRecords(source, world, bounds, r, added, &portalError, &portalErrorOfSource);
    for (int d = 0; d < 3; ++d) out.dims[d].portalRecords += added[d];
    if (!portalError.ok()) {
        failedRead(portalError, portalErrorOfSource, req.values.worldDir, req.sourceDir, r, out);
        return false;
    }
    return true;
}

// Reads what is left of both change sources, where nothing is written, so
// that the counts are whole. False, with out filled, on a failed read.
bool drain(ChunkRecordStream& records, RestoreTail& tail, const RestoreRequest& req, Reporter& r, RestoreResult& out) {
    leveldb::Slice key, value;
    bool deletion = false;
    while (records.Next(&key, &value, &deletion)) {
    }
    if (records.status().ok())
        while (tail.Next(&key, &value, &deletion)) {
        }
    const leveldb::Status s = records.status().ok() ? tail.status() : records.status();
    if (s.ok()) return true;
    failedRead(s, true, req.values.worldDir, req.sourceDir, r, out);
    return false;
}

// One walk of the backup's chunk records straight into one AddTables, followed
// by the tail the walk decides; or, in a dry run, the same walk only counted.
void bringBack(const RestoreRequest& req, leveldb::DB* source, leveldb::DB* world, const RestoreGround& ground,
               std::optional<std::string> portals, Reporter& r, bool dryRun, RestoreResult& out) {
    r.label(dryRun ? "[1/3] Reading the backup..." : "[3/3] Writing the chunks that come back...");
    r.format("%p%");
    r.progress(0);
    ChunkRecordStream records(source, ground, r);
    RestoreTail tail(source, ground, records.tally(), std::move(portals), out);
    const bool anyRecord = records.Peek();
    if (dryRun || !records.status().ok()) {
        if (!drain(records, tail, req, r, out)) return;
        logCounts(r, out, req.values, true);
        r.log(" |- Dry run: the world was not changed.");
        out.outcome.kind = OutcomeKind::Completed;
        return;
    }
    if (!anyRecord && !tail.any()) {
        if (!drain(records, tail, req, r, out)) return;
        logCounts(r, out, req.values, false);
        r.log(" |- Nothing to bring back: the world was not changed.");
        out.outcome.kind = OutcomeKind::Completed;
        return;
    }
    const std::string& worldDir = req.values.worldDir;
    if (!platform::mayWriteIn(worldDir + "/db")) {
        if (!drain(records, tail, req, r, out)) return;
        logCounts(r, out, req.values, false);
        out.outcome.kind = OutcomeKind::OpenFailed;
        out.outcome.message = kReadOnlyWorld;
        r.log(" |- " + out.outcome.message);
        return;
    }
    const leveldb::Status wrote = world->AddTables({&records, &tail});
    if (!wrote.ok() || !records.status().ok() || !tail.status().ok()) {
        // A source that failed is the backup's damage; otherwise the counts are
        // made whole before the write's failure is told.
        if (!drain(records, tail, req, r, out)) return;
        logCounts(r, out, req.values, false);
        out.outcome.error = wrote;
        out.outcome.kind = OutcomeKind::Failed;
        out.outcome.message = wrote.IsInUse() ? kWorldInUseMessage
                                      : "Writing the chunks into the world failed (" + wrote.ToString() +
                                            "). The world was not changed.";
        r.log(" |- " + out.outcome.message);
        return;
    }
    r.progress(100);
    logCounts(r, out, req.values, false);
    out.wrote = true;
    out.outcome.kind = OutcomeKind::Completed;
    r.log(" |- Done: the chunks are back in the world.");
}

void runRestore(const RestoreRequest& req, const PruneBounds& bounds, Reporter& r, bool dryRun, RestoreResult& out) {
    r.log("");
    r.log("-> Restoring from " + req.sourceDir + "...");
    logRequestAreas(r, req.values, bounds, AreaLog::Restore);
    OpenedPair pair;
    if (!openBoth(req, r, dryRun, out, &pair)) return;
    leveldb::DB* const source = pair.source->get();
    RestoreGround ground;
    std::optional<std::string> portals;
    if (!readGround(req, bounds, source, pair.world.get(), r, out, &ground, &portals)) return;
    bringBack(req, source, pair.world.get(), ground, std::move(portals), r, dryRun, out);
}

}  // namespace
