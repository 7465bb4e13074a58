#include "engine/restore.h"

#include "engine/trim_summary.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/portal_records.h"
#include "engine/progress.h"
#include "engine/restore_plan.h"
#include "engine/restore_stream.h"
#include "engine/run_messages.h"
#include "engine/scan_pass.h"
#include "engine/world_keys.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "nbt/leveldat.h"
#include "nbt/nbt.h"
#include "platform/platform.h"

namespace {

// The restore's words for a world it cannot write; the trim says the same of
// itself ("so it cannot be trimmed").
const char* const kReadOnlyWorld =
    "The world is read-only (read-only media or no permission to write it), so nothing can be brought back "
    "into it. --dry-run can still read it.";

leveldb::ReadOptions verified() {
    leveldb::ReadOptions ro;
    ro.verify_checksums = true;
    return ro;
}

struct PortalPosition {
    int32_t dim, x, z;
};

// Reads the position of every portal record of a "portals" value; false when the
// value cannot be read whole or a position is not a number.
bool portalPositions(const std::string& value, NbtTag* document, std::vector<PortalRecord>* records,
                     std::vector<PortalPosition>* positions) {
    readDocument(value, 0, *document);
    if (document->incomplete) return false;
    *records = collectPortalRecords(*document);
    positions->clear();
    for (const PortalRecord& p : *records) {
        try {
            positions->push_back({std::stoi(p.dimText), std::stoi(p.xText), std::stoi(p.zText)});
        } catch (const std::logic_error&) {
            return false;
        }
        if (p.startPos < 0 || p.totalSize < 0 || int64_t(p.startPos) + p.totalSize + 1 > int64_t(value.size()))
            return false;
    }
    return true;
}

// An empty "portals" value, as the game writes one for a world without portals.
std::string emptyPortals() {
    std::string v;
    v += '\x0a';
    v += std::string(2, '\0');
    v += '\x0a';
    v += encodeUint16LE(4) + "data";
    v += '\x09';
    v += encodeUint16LE(13) + "PortalRecords";
    v += '\0' + encodeInt32LE(0);
    v += std::string(2, '\0');
    return v;
}

// The world's portal value with the source's records inside the areas that the
// world lacks appended to its list; empty when nothing is added. Unreadable values
// are left alone and said so.
std::optional<std::string> portalsToAdd(leveldb::DB* source, leveldb::DB* world, const PruneBounds& bounds,
                                        Reporter& r, RestoreResult& out, leveldb::Status* readError,
                                        bool* readOfSource) {
    std::string sourceValue, worldValue;
    leveldb::Status s = source->Get(verified(), "portals", &sourceValue);
    if (s.IsNotFound()) return std::nullopt;
    if (!s.ok()) {
        *readError = s;
        *readOfSource = true;
        return std::nullopt;
    }
    NbtTag sourceDoc;
    std::vector<PortalRecord> sourceRecords;
    std::vector<PortalPosition> sourcePos;
    if (!portalPositions(sourceValue, &sourceDoc, &sourceRecords, &sourcePos)) {
        r.log(" |- The backup's portal data could not be read; no portal records come back.");
        return std::nullopt;
    }
    s = world->Get(verified(), "portals", &worldValue);
    if (s.IsNotFound()) worldValue = emptyPortals();
    else if (!s.ok()) {
        *readError = s;
        *readOfSource = false;
        return std::nullopt;
    }
    NbtTag worldDoc;
    std::vector<PortalRecord> worldRecords;
    std::vector<PortalPosition> worldPos;
    if (!portalPositions(worldValue, &worldDoc, &worldRecords, &worldPos)) {
        r.log(" |- The world's portal data could not be read; it was left unchanged.");
        return std::nullopt;
    }
    const NbtTag* list = nullptr;
    for (const auto& [index, tag] : worldDoc.records)
        if (tag.kind == "List" && tag.name == "PortalRecords") list = &tag;
    if (!list || list->dataSize != 4 || list->dataPos < 1 || list->endPos > int32_t(worldValue.size())) {
        r.log(" |- The world's portal data holds no list of portal records; it was left unchanged.");
        return std::nullopt;
    }
    const unsigned char elementType = static_cast<unsigned char>(worldValue[size_t(list->dataPos - 1)]);
    if (list->childCount > 0 && elementType != 10) {
        r.log(" |- The world's portal data could not be read; it was left unchanged.");
        return std::nullopt;
    }
    std::string added;
    int32_t count = 0;
    for (size_t i = 0; i < sourceRecords.size(); ++i) {
        const PortalPosition& p = sourcePos[i];
        if (!insideAreas(bounds, p.dim, int32_t(blockToChunk(p.x)), int32_t(blockToChunk(p.z)))) continue;
        const bool present = std::any_of(worldPos.begin(), worldPos.end(), [&](const PortalPosition& w) {
            return w.dim == p.dim && w.x == p.x && w.z == p.z;
        });
        if (present) continue;
        added.append(sourceValue, size_t(sourceRecords[i].startPos), size_t(sourceRecords[i].totalSize) + 1);
        ++count;
        ++out.dims[p.dim].portalRecords;
    }
    if (count == 0) return std::nullopt;
    std::string value = worldValue;
    value.insert(size_t(list->endPos), added);
    value.replace(size_t(list->dataPos), 4, encodeInt32LE(list->childCount + count));
    value[size_t(list->dataPos - 1)] = '\x0a';
    return value;
}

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

bool readWorldSeed(const std::string& worldDir, int64_t* seed) {
    LevelDat level;
    if (!readLevelDat(worldDir, &level)) return false;
    const NbtTag* root = nbtRootCompound(level.document);
    const NbtTag* found = root ? nbtChild(level.document, root->index, "RandomSeed", NbtType::Long) : nullptr;
    if (!found) return false;
    *seed = found->longValue;
    return true;
}

std::vector<WorldBackup> listWorldBackups(const std::string& worldDir, const std::string& homeDir) {
    namespace fs = std::filesystem;
    std::vector<WorldBackup> found;
    const fs::path world = fs::u8path(worldDir);
    // Where a backup goes and what it is called: beside the folder named, and,
    // for a world named through a link (or as "."), beside the folder it leads
    // to under that folder's name, which is where and how backupWorld makes it.
    std::vector<std::pair<fs::path, std::string>> places;  // folder, name prefix
    std::vector<std::string> names{world.filename().u8string()};
    places.emplace_back(world.parent_path().empty() ? fs::path(".") : world.parent_path(), names.back());
    std::error_code resolveEc;
    const fs::path resolved = fs::canonical(world, resolveEc);
    if (!resolveEc) {  // the same folder found twice is listed once (by identity, below)
        names.push_back(resolved.filename().u8string());
        places.emplace_back(resolved.parent_path(), names.back());
    }
    if (!homeDir.empty())
        for (const std::string& name : names) places.emplace_back(fs::u8path(homeDir), name);
    std::vector<std::string> seen;
    for (const auto& [place, name] : places) {
        const std::string prefix = name + "-Backup[";
        std::error_code ec;
        for (fs::directory_iterator it(place, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().u8string();
            if (entry.size() < prefix.size() + 2 || entry.compare(0, prefix.size(), prefix) != 0 ||
                entry.back() != ']')
                continue;
            const std::string digits = entry.substr(prefix.size(), entry.size() - prefix.size() - 1);
            if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const std::string folder = it->path().generic_u8string();
            std::error_code timeEc;
            const fs::file_time_type written = fs::last_write_time(it->path() / "levelname.txt", timeEc);
            if (timeEc || !platform::isDirectory(folder + "/db")) continue;
            platform::FileIdentity id;
            std::string error;
            if (platform::fileIdentity(folder, &id, &error)) {
                const std::string key = std::to_string(id.device) + ":" + std::to_string(id.file);
                if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
                seen.push_back(key);
            }
            WorldBackup b;
            b.folder = folder;
            b.number = std::stoi(digits);
            // The file clock's epoch is not the system clock's before C++20: shift by now.
            const auto now = fs::file_time_type::clock::now();
            b.made = std::chrono::duration_cast<std::chrono::seconds>(
                         (std::chrono::system_clock::now() + (written - now)).time_since_epoch())
                         .count();
            b.name = worldDisplayName(folder);
            found.push_back(std::move(b));
        }
    }
    std::sort(found.begin(), found.end(), [](const WorldBackup& a, const WorldBackup& b) {
        if (a.made != b.made) return a.made > b.made;
        if (a.number != b.number) return a.number > b.number;
        return a.folder < b.folder;
    });
    return found;
}

RestoreResult restoreWorld(const RestoreRequest& req, const BackupChoice& backup, Reporter& r,
                           const RunOptions& options) {
    RestoreResult out;
    try {
        auto refuse = [&](RestoreRefusal why, const std::string& line) {
            out.refusal = why;
            out.failure = line;
            r.log("");
            r.log(" |- " + line);
            r.log(" |- Nothing was changed.");
            return out;
        };
        if (!anyDimensionSelected(req.values))
            return refuse(RestoreRefusal::NothingNamed, "No area to bring back was named.");
        const std::string tooMany = checkKeepAreas(req.values);
        if (!tooMany.empty()) return refuse(RestoreRefusal::TooManyAreas, tooMany);
        const std::string& world = req.values.worldDir;
        if (sameFile(world, req.sourceDir) || sameFile(world + "/db", req.sourceDir + "/db"))
            return refuse(RestoreRefusal::SameWorld,
                          "The backup to restore from is the world itself; choose one of its backups.");
        if (!req.anySeed) {
            int64_t ours = 0, theirs = 0;
            const bool haveOurs = readWorldSeed(world, &ours), haveTheirs = readWorldSeed(req.sourceDir, &theirs);
            if (!haveOurs || !haveTheirs)
                return refuse(RestoreRefusal::OtherSeed,
                              std::string("The seed of ") + (haveOurs ? "the backup" : "the world") +
                                  " cannot be read from its level.dat, so it may be another world.");
            if (ours != theirs)
                return refuse(RestoreRefusal::OtherSeed,
                              "The backup has another seed than the world (backup " + std::to_string(theirs) +
                                  ", world " + std::to_string(ours) + "): its chunks would not fit.");
        }
        const PruneBounds bounds = narrowBounds(req.values);
        // Held from before the copy to the end, so neither the game nor a trim can
        // change the world between the backup and the restore.
        std::unique_ptr<platform::FileLock> lock;
        const std::string lockFile = world + "/db/LOCK";
        const bool hadLockFile = platform::fileExists(lockFile);
        if (!options.dryRun) {
            // Refused as the trim refuses it at its open (exit 3), before the lock
            // and the backup: a copy of a world nothing can be written into would
            // only fill a disk, and its words would speak of a trim.
            if (!platform::mayWriteIn(world + "/db")) {
                out.status = RunStatus::OpenFailed;
                out.failure = kReadOnlyWorld;
                r.log("");
                r.log(" |- " + out.failure);
                r.log(" |- Nothing was changed.");
                return out;
            }
            bool inUse = false;
            std::string lockError;
            lock = holdWorldLock(world, &inUse, &lockError);
            if (!lock) {
                out.status = RunStatus::OpenFailed;
                out.failure = inUse ? kWorldInUseMessage : lockError;
                r.log("");
                r.log(" |- " + out.failure);
                r.log(" |- Nothing was changed.");
                return out;
            }
            if (backup.make) {
                out.backup = backupWorld(world, backup.homeDir, r);
                if (!out.backup.ok) {
                    out.backupFailed = true;
                    out.failure = out.backup.error.empty() ? "The backup failed; the restore was not started."
                                                           : out.backup.error;
                    releaseWorldLock(lock, world, !hadLockFile);
                    return out;
                }
            }
        }
        runRestore(req, bounds, r, options.dryRun, out);
        releaseWorldLock(lock, world, !out.wrote && !hadLockFile);
    } catch (const std::exception& e) {
        out.status = RunStatus::Failed;
        out.failure = std::string("The restore stopped: ") + e.what();
        r.log("Error: " + std::string(e.what()));
    }
    return out;
}

namespace {

// The request's areas, as the log names them.
void logAreas(const RestoreRequest& req, const PruneBounds& bounds, Reporter& r) {
    for (int d = 0; d < 3; ++d) {
        const dimensionValues& dv = d == 0 ? req.values.overworld : d == 1 ? req.values.nether : req.values.end;
        if (!dv.trim) continue;
        const DimensionRule& b = bounds.dims[d];
        if (dv.rectangle)
            r.log(" |- " + std::string(dimensionName(d)) + ": chunks " + std::to_string(b.chunkX1) + "," +
                  std::to_string(b.chunkZ1) + " to " + std::to_string(int64_t(b.chunkX2) - 1) + "," +
                  std::to_string(int64_t(b.chunkZ2) - 1));
        // A world's keep areas can be thousands: the first ones are named, the rest counted.
        constexpr size_t kAreasNamed = 20;
        for (size_t i = 0; i < dv.areas.size() && i < kAreasNamed; ++i)
            r.log(" |- " + std::string(dimensionName(d)) + ": " + describeArea(dv.areas[i]));
        if (dv.areas.size() > kAreasNamed)
            r.log(" |- " + std::string(dimensionName(d)) + ": ... and " + std::to_string(dv.areas.size() - kAreasNamed) +
                  " more areas");
    }
}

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
        out.error = s;
        out.sourceOpenFailed = true;
        out.sourceDamaged = isDamage(s);
        out.status = out.sourceDamaged ? RunStatus::Damaged : RunStatus::OpenFailed;
        out.failure = out.sourceDamaged ? sourceDamageMessage(s, req.sourceDir) : "The backup could not be opened (" + s.ToString() + ").";
        r.log(" |- " + out.failure);
        return false;
    }
    pair->worldOptions = std::make_unique<WorldOptions>(dryRun);
    leveldb::Options& options = pair->worldOptions->options;
    options.deferred_writes = !dryRun;
    if (!dryRun) {
        // The options own their compressors, and delete this one with them.
        delete options.compressors[0];
        options.compressors[0] = new leveldb::ZlibCompressorRaw(kRestoreDeflateLevel);
    }
    leveldb::DB* rawWorld = nullptr;
    s = leveldb::DB::Open(options, worldDir + "/db", &rawWorld);
    if (!s.ok()) {
        out.error = s;
        out.status = isDamage(s) ? RunStatus::Damaged : RunStatus::OpenFailed;
        out.failure = isDamage(s) ? damageMessage(s, worldDir + "/db")
                      : s.IsInUse() ? kWorldInUseMessage
                                    : "The world's database could not be opened (" + s.ToString() + ").";
        r.log(" |- " + out.failure);
        return false;
    }
    pair->world.reset(rawWorld);
    return true;
}

// A read error: whose database it is decides the words and the exit.
void failedRead(const leveldb::Status& e, bool ofSource, const std::string& worldDir, const std::string& sourceDir,
                Reporter& r, RestoreResult& out) {
    out.error = e;
    if (isDamage(e)) {
        out.status = RunStatus::Damaged;
        out.sourceDamaged = ofSource;
        out.failure = ofSource ? sourceDamageMessage(e, sourceDir) : damageMessage(e, worldDir + "/db");
    } else {
        out.status = RunStatus::Failed;
        out.failure = std::string("Reading ") + (ofSource ? "the backup" : "the world") + " failed (" +
                      e.ToString() + "). Nothing was changed.";
    }
    r.log(" |- " + out.failure);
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
    *portals = portalsToAdd(source, world, bounds, r, out, &portalError, &portalErrorOfSource);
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
        out.status = RunStatus::Completed;
        return;
    }
    if (!anyRecord && !tail.any()) {
        if (!drain(records, tail, req, r, out)) return;
        logCounts(r, out, req.values, false);
        r.log(" |- Nothing to bring back: the world was not changed.");
        out.status = RunStatus::Completed;
        return;
    }
    const std::string& worldDir = req.values.worldDir;
    if (!platform::mayWriteIn(worldDir + "/db")) {
        if (!drain(records, tail, req, r, out)) return;
        logCounts(r, out, req.values, false);
        out.status = RunStatus::OpenFailed;
        out.failure = kReadOnlyWorld;
        r.log(" |- " + out.failure);
        return;
    }
    const leveldb::Status wrote = world->AddTables({&records, &tail});
    if (!wrote.ok() || !records.status().ok() || !tail.status().ok()) {
        // A source that failed is the backup's damage; otherwise the counts are
        // made whole before the write's failure is told.
        if (!drain(records, tail, req, r, out)) return;
        logCounts(r, out, req.values, false);
        out.error = wrote;
        out.status = RunStatus::Failed;
        out.failure = wrote.IsInUse() ? kWorldInUseMessage
                                      : "Writing the chunks into the world failed (" + wrote.ToString() +
                                            "). The world was not changed.";
        r.log(" |- " + out.failure);
        return;
    }
    r.progress(100);
    logCounts(r, out, req.values, false);
    out.wrote = true;
    out.status = RunStatus::Completed;
    r.log(" |- Done: the chunks are back in the world.");
}

void runRestore(const RestoreRequest& req, const PruneBounds& bounds, Reporter& r, bool dryRun, RestoreResult& out) {
    r.log("");
    r.log("-> Restoring from " + req.sourceDir + "...");
    logAreas(req, bounds, r);
    OpenedPair pair;
    if (!openBoth(req, r, dryRun, out, &pair)) return;
    leveldb::DB* const source = pair.source->get();
    RestoreGround ground;
    std::optional<std::string> portals;
    if (!readGround(req, bounds, source, pair.world.get(), r, out, &ground, &portals)) return;
    bringBack(req, source, pair.world.get(), ground, std::move(portals), r, dryRun, out);
}

}  // namespace

namespace {

// Every chunk of a database, with the bytes of its records, by dimension.
leveldb::Status readChunkCells(const std::string& dbDir, std::vector<chunkCell> (&out)[3],
                               const std::atomic<bool>* cancel, bool* cancelled, PruneObserver* observer) {
    std::unique_ptr<ReadOnlyDatabase> handle;
    const leveldb::Status opened = openDatabaseReadOnly(dbDir, &handle);
    if (!opened.ok()) return opened;
    leveldb::DB* const db = handle->get();
    std::map<std::pair<int32_t, int32_t>, uint64_t> bytes[3];
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(verified()));
    uint64_t n = 0;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        if ((++n & 4095) == 0 && cancel && cancel->load(std::memory_order_relaxed)) {
            *cancelled = true;
            return leveldb::Status::OK();
        }
        const std::string_view key(it->key().data(), it->key().size());
        const KeyInfo info = classifyKey(key);
        if ((info.kind != KeyKind::Chunk && info.kind != KeyKind::Digest) || info.dim < 0 || info.dim > 2) continue;
        bytes[info.dim][{info.x, info.z}] += it->key().size() + it->value().size();
        if (observer && info.kind == KeyKind::Chunk)
            observer->record(info, key, std::string_view(it->value().data(), it->value().size()), false);
    }
    if (!it->status().ok()) return it->status();
    for (int d = 0; d < 3; ++d) {
        out[d].clear();
        out[d].reserve(bytes[d].size());
        for (const auto& [pos, size] : bytes[d]) out[d].push_back(chunkCell{pos.first, pos.second, size});
    }
    return leveldb::Status::OK();
}

}  // namespace

RestoreMap readRestoreMap(const std::string& worldDir, const std::string& sourceDir,
                          const std::atomic<bool>* cancel, PruneObserver* sourceRecords) {
    RestoreMap map;
    try {
        map.error = readChunkCells(sourceDir + "/db", map.chunks, cancel, &map.cancelled, sourceRecords);
        if (!map.error.ok() || map.cancelled) {
            map.sourceFailed = !map.error.ok();
            return map;
        }
        std::vector<chunkCell> world[3];
        map.error = readChunkCells(worldDir + "/db", world, cancel, &map.cancelled, nullptr);
        if (!map.error.ok() || map.cancelled) return map;
        for (int d = 0; d < 3; ++d) {
            map.inWorld[d].resize(map.chunks[d].size());
            for (size_t i = 0; i < map.chunks[d].size(); ++i)
                map.inWorld[d][i] = findChunkCell(world[d], map.chunks[d][i].x, map.chunks[d][i].z) >= 0;
        }
    } catch (const std::exception& e) {
        map.error = leveldb::Status::IOError(e.what());
    }
    return map;
}

std::vector<int64_t> chunksMissingFromWorld(const std::string& worldDir, const std::vector<WorldBackup>& backups,
                                            const std::atomic<bool>* cancel) {
    std::vector<int64_t> missing(backups.size(), -1);
    try {
        // The reads look at cancel only every so many keys: a small backup
        // would be read whole after Cancel without this look before each.
        const auto stopped = [cancel] { return cancel && cancel->load(); };
        bool cancelled = false;
        if (stopped()) return missing;
        std::vector<chunkCell> world[3];
        if (!readChunkCells(worldDir + "/db", world, cancel, &cancelled, nullptr).ok() || cancelled) return missing;
        for (size_t b = 0; b < backups.size() && !stopped(); ++b) {
            std::vector<chunkCell> source[3];
            if (!readChunkCells(backups[b].folder + "/db", source, cancel, &cancelled, nullptr).ok()) continue;
            if (cancelled) break;
            int64_t lacking = 0;
            for (int d = 0; d < 3; ++d)
                for (const chunkCell& c : source[d])
                    if (findChunkCell(world[d], c.x, c.z) < 0) ++lacking;
            missing[b] = lacking;
        }
    } catch (const std::exception&) {
        // What was counted stands; the rest stays unknown.
    }
    return missing;
}

int mostMissingBackup(const std::vector<int64_t>& missing) {
    int best = -1;
    for (size_t i = 0; i < missing.size(); ++i)
        if (missing[i] >= 0 && (best < 0 || missing[i] > missing[size_t(best)])) best = int(i);
    return best;
}

std::shared_ptr<const keepMap> chunksAsKeepMap(const std::vector<chunkCell>& cells, const std::vector<bool>& flags) {
    std::vector<keepMap::chunkRect> rects;
    for (size_t i = 0; i < cells.size() && i < flags.size(); ++i) {
        if (!flags[i]) continue;
        const chunkCell& c = cells[i];
        if (!rects.empty() && rects.back().x1 == c.x && rects.back().z2 + 1 == c.z) rects.back().z2 = c.z;
        else rects.push_back({c.x, c.x, c.z, c.z});
    }
    return std::make_shared<const keepMap>(std::move(rects), 0);
}
