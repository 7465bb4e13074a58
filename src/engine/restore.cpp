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
#include "engine/run_messages.h"
#include "engine/scan_pass.h"
#include "engine/world_keys.h"
#include "engine/world_locations.h"
#include "engine/world_options.h"
#include "engine/world_run.h"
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

struct ChunkPos {
    int32_t dim, x, z;
    bool operator==(const ChunkPos& o) const { return dim == o.dim && x == o.x && z == o.z; }
};

struct ChunkPosHash {
    size_t operator()(const ChunkPos& c) const {
        uint64_t h = uint64_t(uint32_t(c.x)) * 0x9e3779b97f4a7c15ull;
        h ^= uint64_t(uint32_t(c.z)) * 0xc2b2ae3d27d4eb4full;
        h ^= uint64_t(uint32_t(c.dim)) * 0x165667b19e3779f9ull;
        return size_t(h ^ (h >> 31));
    }
};

std::string actorKey(int64_t id) {
    std::string k = "actorprefix";
    for (int i = 7; i >= 0; --i) k += char((uint64_t(id) >> (8 * i)) & 0xff);
    return k;
}

std::vector<int64_t> digestIds(std::string_view value) {
    std::vector<int64_t> ids;
    for (size_t at = 0; at + 8 <= value.size(); at += 8) ids.push_back(readActorIdBE(value.data() + at));
    return ids;
}

// Whether a record of this dimension and chunk lies inside the areas to bring back.
bool inside(const PruneBounds& b, int32_t dim, int32_t x, int32_t z) {
    if (dim < 0 || dim > 2 || !b.dims[dim].trim) return false;
    return !isRemoved(b, dim, x, z);
}

leveldb::ReadOptions verified() {
    leveldb::ReadOptions ro;
    ro.verify_checksums = true;
    return ro;
}

// For a walk of a whole database or range: every block is read once, so
// keeping them in the block cache would only grow memory.
leveldb::ReadOptions walked() {
    leveldb::ReadOptions ro = verified();
    ro.fill_cache = false;
    return ro;
}

// Which of ids have a record ("actorprefix" + id) in db: one walk of the entity
// keys in order instead of a seek into every table for each id.
leveldb::Status entitiesPresent(leveldb::DB* db, const std::map<int64_t, int32_t>& ids,
                                std::unordered_set<int64_t>* present) {
    static const std::string kPrefix = "actorprefix";
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(walked()));
    for (it->Seek(kPrefix); it->Valid(); it->Next()) {
        const leveldb::Slice key = it->key();
        if (key.size() < kPrefix.size() || std::memcmp(key.data(), kPrefix.data(), kPrefix.size()) != 0) break;
        if (key.size() != kPrefix.size() + 8) continue;
        const int64_t id = readActorIdBE(key.data() + kPrefix.size());
        if (ids.count(id)) present->insert(id);
    }
    return it->status();
}

struct ChunkDecision {
    bool restore = false;
};

// What the run has decided before it writes: which chunks come back, which
// entity ids come with them, which of the world's keys go (a replaced chunk's),
// and the world's new "portals" value.
struct Plan {
    std::unordered_map<ChunkPos, ChunkDecision, ChunkPosHash> chunks;
    std::unordered_set<int64_t> entities;  // ids whose source record comes back
    std::vector<std::string> deletions;    // sorted, unique
    std::optional<std::string> portals;
    bool any() const { return !deletions.empty() || portals || !entities.empty() || anyChunk; }
    bool anyChunk = false;
};

// The source's records the plan brings back, the world's keys it deletes and the
// new portal value, in key order, for one AddTables. Reads the source again
// with every checksum verified: should a block fail now, nothing is written.
class RestoreChanges : public leveldb::ChangeSource {
public:
    RestoreChanges(leveldb::DB* source, const Plan& plan, Reporter& r, uint64_t sourceKeys)
        : plan_(plan), it_(source->NewIterator(walked())), rule_(r), total_(sourceKeys) {
        it_->SeekToFirst();
        pullSource();
    }
    bool Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) override {
        if (!status_.ok()) return false;
        const bool haveDelete = del_ < plan_.deletions.size();
        const bool havePortal = plan_.portals && !portalDone_;
        const std::string* least = nullptr;
        if (haveSource_) least = &sourceKey_;
        if (haveDelete && (!least || plan_.deletions[del_] < *least)) least = &plan_.deletions[del_];
        static const std::string kPortals = "portals";
        if (havePortal && (!least || kPortals < *least)) least = &kPortals;
        if (!least) return false;
        current_ = *least;
        if (havePortal && current_ == kPortals) {
            portalDone_ = true;
            value_ = *plan_.portals;
            *deletion = false;
        } else if (haveSource_ && current_ == sourceKey_) {
            value_.swap(sourceValue_);
            *deletion = false;
            pullSource();
        } else {
            *deletion = true;
            value_.clear();
        }
        // A replaced chunk's key that the source also holds is written, not deleted.
        while (del_ < plan_.deletions.size() && plan_.deletions[del_] <= current_) ++del_;
        *key = current_;
        *value = value_;
        return status_.ok();
    }
    leveldb::Status status() const override { return status_; }

private:
    void pullSource() {
        haveSource_ = false;
        for (; it_->Valid(); it_->Next()) {
            rule_.step(++read_, total_);
            const std::string_view key(it_->key().data(), it_->key().size());
            const KeyInfo info = classifyKey(key);
            if (info.kind == KeyKind::Entity) {
                if (!plan_.entities.count(info.actorId)) continue;
                sourceValue_.assign(it_->value().data(), it_->value().size());
            } else if (info.kind == KeyKind::Chunk || info.kind == KeyKind::Digest) {
                const auto at = plan_.chunks.find(ChunkPos{info.dim, info.x, info.z});
                if (at == plan_.chunks.end() || !at->second.restore) continue;
                sourceValue_.assign(it_->value().data(), it_->value().size());
                if (info.kind == KeyKind::Digest) sourceValue_ = onlyComingBack(sourceValue_);
            } else {
                continue;
            }
            sourceKey_.assign(key.data(), key.size());
            haveSource_ = true;
            it_->Next();
            break;
        }
        if (!haveSource_ && !it_->status().ok()) status_ = it_->status();
    }
    // A digest lists only entities whose records come back with it: not the ids
    // the world holds (another entity), nor ids the backup had no record for,
    // which the trim's own repair would cut out again.
    std::string onlyComingBack(const std::string& value) const {
        std::string kept;
        for (size_t at = 0; at + 8 <= value.size(); at += 8)
            if (plan_.entities.count(readActorIdBE(value.data() + at))) kept.append(value, at, 8);
        return kept;
    }

    const Plan& plan_;
    std::unique_ptr<leveldb::Iterator> it_;
    ProgressRule rule_;
    uint64_t total_, read_ = 0;
    bool haveSource_ = false, portalDone_ = false;
    size_t del_ = 0;
    std::string sourceKey_, sourceValue_, current_, value_;
    leveldb::Status status_;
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
        const std::optional<PortalPosition> at = portalPosition(p);
        if (!at) return false;
        positions->push_back(*at);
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
    const PortalListInfo list = findPortalList(worldDoc);
    if (list.countWidth != 4 || list.countPos < 1 || list.endPos > int32_t(worldValue.size())) {
        r.log(" |- The world's portal data holds no list of portal records; it was left unchanged.");
        return std::nullopt;
    }
    const unsigned char elementType = static_cast<unsigned char>(worldValue[size_t(list.countPos - 1)]);
    if (list.elementCount > 0 && elementType != 10) {
        r.log(" |- The world's portal data could not be read; it was left unchanged.");
        return std::nullopt;
    }
    std::string added;
    int32_t count = 0;
    for (size_t i = 0; i < sourceRecords.size(); ++i) {
        const PortalPosition& p = sourcePos[i];
        if (!inside(bounds, p.dim, int32_t(blockToChunk(p.x)), int32_t(blockToChunk(p.z)))) continue;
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
    value.insert(size_t(list.endPos), added);
    value.replace(size_t(list.countPos), 4, encodeInt32LE(list.elementCount + count));
    value[size_t(list.countPos - 1)] = '\x0a';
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
    const WorldFolderPath named = splitWorldFolder(worldDir);
    std::vector<std::string> names{named.name};
    places.emplace_back(named.parent.empty() ? fs::path("/") : fs::u8path(named.parent), names.back());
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
            if (timeEc || !worldFolderParts(folder).isWorld()) continue;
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

void runRestore(const RestoreRequest& req, const PruneBounds& bounds, Reporter& r, bool dryRun, RestoreResult& out) {
    const std::string& worldDir = req.values.worldDir;
    r.log("");
    r.log("-> Restoring from " + req.sourceDir + "...");
    logRequestAreas(r, req.values, bounds, AreaLog::Restore);
    // A snapshot made with hard links (cp -al, rsync --link-dest) shares the
    // world's LOCK file: that is no sign of use, and the world's lock, held
    // here or taken by the world's open below, covers the backup's too.
    const bool sharedLock = sameFile(req.sourceDir + "/db/LOCK", worldDir + "/db/LOCK");
    std::unique_ptr<ReadOnlyDatabase> sourceDb;
    leveldb::Status s = openDatabaseReadOnly(req.sourceDir + "/db", &sourceDb, sharedLock);
    if (!s.ok()) {
        out.outcome.error = s;
        out.outcome.ofSource = true;
        out.outcome.kind = isDamage(s) ? OutcomeKind::Damaged : OutcomeKind::OpenFailed;
        out.outcome.message = isDamage(s) ? sourceDamageMessage(s, req.sourceDir) : "The backup could not be opened (" + s.ToString() + ").";
        r.log(" |- " + out.outcome.message);
        return;
    }
    leveldb::DB* const source = sourceDb->get();
    // Nothing is written until the whole plan is known: a read that fails
    // leaves every file of the world as it was.
    std::unique_ptr<WorldOptions> worldOptions;
    leveldb::DB* rawWorld = nullptr;
    s = openWorldDatabase(worldDir + "/db", dryRun, -1, &worldOptions, &rawWorld);
    if (!s.ok()) {
        out.outcome.error = s;
        out.outcome.kind = isDamage(s) ? OutcomeKind::Damaged : OutcomeKind::OpenFailed;
        out.outcome.message = isDamage(s) ? damageMessage(s, worldDir + "/db")
                      : s.IsInUse() ? kWorldInUseMessage
                                    : "The world's database could not be opened (" + s.ToString() + ").";
        r.log(" |- " + out.outcome.message);
        return;
    }
    std::unique_ptr<leveldb::DB> world(rawWorld);

    // A read error: whose database it is decides the words and the exit.
    auto failedRead = [&](const leveldb::Status& e, bool ofSource) {
        out.outcome.error = e;
        if (isDamage(e)) {
            out.outcome.kind = OutcomeKind::Damaged;
            out.outcome.ofSource = ofSource;
            out.outcome.message = ofSource ? sourceDamageMessage(e, req.sourceDir) : damageMessage(e, worldDir + "/db");
        } else {
            out.outcome.kind = OutcomeKind::Failed;
            out.outcome.message = std::string("Reading ") + (ofSource ? "the backup" : "the world") + " failed (" +
                          e.ToString() + "). Nothing was changed.";
        }
        r.log(" |- " + out.outcome.message);
    };

    Plan plan;
    std::map<int64_t, int32_t> listed;  // ids the digests that come back list, by dimension
    std::unordered_set<int64_t> worldIdsGone;  // entities of replaced chunks
    uint64_t sourceKeys = 0;
    // The backup's chunks inside the areas, then one walk of the world for which
    // of them it still has: two reads in key order cost far less than a seek
    // into every table of the world for each chunk.
    struct SourceChunk {
        uint64_t records = 0;
        bool digest = false;
        std::vector<int64_t> ids;
    };
    std::unordered_map<ChunkPos, SourceChunk, ChunkPosHash> found;
    // How many keys each database holds is known only once it is read: no percentage yet.
    r.label("[1/3] Reading the backup...");
    r.format("");
    {
        // Two threads share the read, each on a key range of its own (inflating
        // the blocks is most of its time). Each part keeps its chunks in the
        // order it first met them, and the parts are joined in key order, so the
        // plan is the one a single walk would make.
        struct SourcePart {
            std::unordered_map<ChunkPos, SourceChunk, ChunkPosHash> chunks;
            std::vector<ChunkPos> order;
            uint64_t keys = 0;
            leveldb::Status status;
        };
        auto readPart = [&bounds](leveldb::DB* db, const KeyRange& range, SourcePart& part) {
            part.status = walkRange(db, range, [&](const leveldb::Slice& k, leveldb::Iterator* it) {
                ++part.keys;
                const KeyInfo info = classifyKey(std::string_view(k.data(), k.size()));
                if (info.kind != KeyKind::Chunk && info.kind != KeyKind::Digest) return;
                if (!inside(bounds, info.dim, info.x, info.z)) return;
                const ChunkPos pos{info.dim, info.x, info.z};
                auto [at, added] = part.chunks.try_emplace(pos);
                if (added) part.order.push_back(pos);
                SourceChunk& chunk = at->second;
                if (info.kind == KeyKind::Chunk) {
                    ++chunk.records;
                } else {
                    chunk.digest = true;
                    chunk.ids = digestIds(std::string_view(it->value().data(), it->value().size()));
                }
            });
        };
        const std::vector<KeyRange> ranges = passRanges(source);
        std::vector<SourcePart> parts(ranges.size());
        std::atomic<bool> stop{false};
        if (ranges.size() < 2 || !runParts(ranges.size(), [&](size_t i) { readPart(source, ranges[i], parts[i]); },
                                           [] {}, &stop)) {
            parts.assign(1, SourcePart());
            readPart(source, KeyRange(), parts[0]);
        }
        for (SourcePart& part : parts) {
            if (!part.status.ok()) return failedRead(part.status, true);
            sourceKeys += part.keys;
            for (const ChunkPos& pos : part.order) {
                SourceChunk& from = part.chunks[pos];
                SourceChunk& chunk = found[pos];
                chunk.records += from.records;
                if (from.digest) {
                    chunk.digest = true;
                    chunk.ids = std::move(from.ids);
                }
            }
            part.chunks.clear();
        }
    }
    r.label("[2/3] Reading the world...");
    std::unordered_set<ChunkPos, ChunkPosHash> present;
    if (!found.empty()) {
        std::unique_ptr<leveldb::Iterator> it(world->NewIterator(walked()));
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            const std::string_view key(it->key().data(), it->key().size());
            const KeyInfo info = classifyKey(key);
            if (info.kind != KeyKind::Chunk && info.kind != KeyKind::Digest) continue;
            const ChunkPos pos{info.dim, info.x, info.z};
            if (!found.count(pos)) continue;
            present.insert(pos);
            if (!req.replace) continue;
            plan.deletions.emplace_back(key);
            if (info.kind == KeyKind::Digest)
                for (int64_t id : digestIds(std::string_view(it->value().data(), it->value().size()))) {
                    plan.deletions.push_back(actorKey(id));
                    worldIdsGone.insert(id);
                }
        }
        if (!it->status().ok()) return failedRead(it->status(), false);
    }
    for (const auto& [pos, chunk] : found) {
        RestoreCounts& c = out.dims[pos.dim];
        const bool had = present.count(pos) > 0;
        if (had && !req.replace) {
            ++c.skippedChunks;
            plan.chunks.emplace(pos, ChunkDecision{false});
            continue;
        }
        plan.chunks.emplace(pos, ChunkDecision{true});
        plan.anyChunk = true;
        ++c.chunks;
        if (had) ++c.replacedChunks;
        c.chunkRecords += chunk.records;
        if (chunk.digest) ++c.digests;
        for (int64_t id : chunk.ids) listed.emplace(id, pos.dim);
    }
    std::sort(plan.deletions.begin(), plan.deletions.end());
    plan.deletions.erase(std::unique(plan.deletions.begin(), plan.deletions.end()), plan.deletions.end());

    // An id the world holds is another entity, or the same one living elsewhere
    // now: it is never overwritten, and the digest that comes back does not list it.
    std::unordered_set<int64_t> inWorld, inSource;
    if (!listed.empty()) {
        const leveldb::Status w = entitiesPresent(world.get(), listed, &inWorld);
        if (!w.ok()) return failedRead(w, false);
        const leveldb::Status b = entitiesPresent(source, listed, &inSource);
        if (!b.ok()) return failedRead(b, true);
    }
    for (const auto& [id, dim] : listed) {
        if (!worldIdsGone.count(id) && inWorld.count(id)) {
            ++out.dims[dim].skippedEntities;
            continue;
        }
        if (inSource.count(id)) {
            plan.entities.insert(id);
            ++out.dims[dim].entities;
        }
    }
    leveldb::Status portalError;
    bool portalErrorOfSource = false;
    plan.portals = portalsToAdd(source, world.get(), bounds, r, out, &portalError, &portalErrorOfSource);
    if (!portalError.ok()) return failedRead(portalError, portalErrorOfSource);

    logCounts(r, out, req.values, dryRun);
    if (dryRun) {
        r.log(" |- Dry run: the world was not changed.");
        out.outcome.kind = OutcomeKind::Completed;
        return;
    }
    if (!plan.any()) {
        r.log(" |- Nothing to bring back: the world was not changed.");
        out.outcome.kind = OutcomeKind::Completed;
        return;
    }
    if (!platform::mayWriteIn(worldDir + "/db")) {
        out.outcome.kind = OutcomeKind::OpenFailed;
        out.outcome.message = kReadOnlyWorld;
        r.log(" |- " + out.outcome.message);
        return;
    }
    r.label("[3/3] Writing the chunks that come back...");
    r.format("%p%");
    r.progress(0);
    RestoreChanges changes(source, plan, r, sourceKeys);
    const leveldb::Status wrote = world->AddTables({&changes});
    r.progress(100);
    if (!changes.status().ok()) return failedRead(changes.status(), true);
    if (!wrote.ok()) {
        out.outcome.error = wrote;
        out.outcome.kind = OutcomeKind::Failed;
        out.outcome.message = wrote.IsInUse() ? kWorldInUseMessage
                                      : "Writing the chunks into the world failed (" + wrote.ToString() +
                                            "). The world was not changed.";
        r.log(" |- " + out.outcome.message);
        return;
    }
    out.wrote = true;
    out.outcome.kind = OutcomeKind::Completed;
    r.log(" |- Done: the chunks are back in the world.");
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
