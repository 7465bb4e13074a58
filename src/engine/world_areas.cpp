/*
 * Turns what a world records about itself into keep areas. readWorldAreas drives one
 * worldAreasReader through a fixed order: readNamed, then either a walk of the whole database or
 * readRanges, then finish. Both of the middle routes hand their records to visit, which picks by
 * key and decodes only what it needs. Areas gather in result_, while block entity chunks wait in a
 * set until finish. A record that cannot be decoded is named in skipped and the read goes on; a
 * database error or a cancel fails the whole read.
 */
#include "engine/world_areas.h"

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "engine/portal_records.h"
#include "engine/world_keys.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "nbt/leveldat.h"
#include "nbt/nbt.h"

namespace {


// The document of one NBT value, or nullptr when it cannot be read whole or holds
// no compound to look in.
std::unique_ptr<NbtTag> readNbt(std::string_view bytes) {
    auto doc = std::make_unique<NbtTag>();
    readDocument(bytes, 0, *doc);
    // A document cut short is refused even if some fields were parsed, so no area is built from
    // half a record.
    if (doc->incomplete || !nbtRootCompound(*doc)) return nullptr;
    return doc;
}

// An integer field of the record's root compound, into *out; false when there is none.
bool intValue(const NbtTag& doc, int32_t root, const char* name, int64_t* out) {
    // *out keeps its value when the field is absent, so callers preset the default they want: a
    // player without DimensionId stays in dimension 0.
    const std::optional<int64_t> v = nbtInteger(nbtChild(doc, root, name));
    if (v) *out = *v;
    return v.has_value();
}

// Must hold before a coordinate is cast to an integer: converting NaN, an infinity or a value too
// large for the type is undefined in C++.
bool inGame(double v) { return std::isfinite(v) && std::fabs(v) < 2147483647.0; }

int dimensionOfVillageKey(const std::string& key) {
    // Newer worlds name the dimension in the key: VILLAGE_Nether_<uuid>_INFO.
    if (key.rfind("VILLAGE_Nether_", 0) == 0) return 1;
    if (key.rfind("VILLAGE_TheEnd_", 0) == 0) return 2;
    // A key that names neither dimension counts as dimension 0.
    return 0;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap around for a string
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Words must match exactly, with no trimming of spaces. An empty list or a trailing comma yields
// an empty word and fails, a repeated word changes nothing, and *kinds is written only on success.
bool parseWorldAreaKinds(const std::string& list, unsigned* kinds, std::string* error) {
    static const std::pair<const char*, unsigned> names[] = {
        {"players", kAreaPlayers},   {"spawn", kAreaSpawn},     {"tickingareas", kAreaTickingAreas},
        {"villages", kAreaVillages}, {"portals", kAreaPortals}, {"blockentities", kAreaBlockEntities},
    };
    unsigned result = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        // For "players,spawn" the comma is at 7, so the first word is substr(0, 7) and the next
        // search starts at 8.
        const std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        bool known = false;
        for (const auto& [name, bit] : names)
            if (word == name) {
                result |= bit;
                known = true;
            }
        if (!known) {
            *error = "\"" + word +
                     "\" is not one of players, spawn, tickingareas, villages, portals, blockentities";
            return false;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    *kinds = result;
    return true;
}

worldAreasReader::worldAreasReader(std::string worldDir, unsigned kinds, int64_t radiusBlocks)
    : worldDir_(std::move(worldDir)), kinds_(kinds), radius_(radiusBlocks) {}

// The two vectors grow together so that kinds[d][i] keeps describing areas[d][i]. dim is not
// checked here: callers must have it within 0 to 2.
void worldAreasReader::add(int dim, keepArea area, worldAreaKind kind) {
    result_.areas[dim].push_back(std::move(area));
    result_.kinds[dim].push_back(kind);
}

// Adds nothing when it returns false, and leaves it to the caller to note the record in skipped.
bool worldAreasReader::point(int dim, const std::string& name, double x, double z, worldAreaKind kind) {
    if (dim < 0 || dim > 2 || !inGame(x) || !inGame(z)) return false;
    // floor, not a plain cast, finds the block on the negative side: -0.5 lies in block -1, where
    // truncation would give 0.
    keepArea a = keepArea::circle(name, int64_t(std::floor(x)), int64_t(std::floor(z)), radius_);
    if (!checkArea(a).empty()) return false;
    add(dim, std::move(a), kind);
    return true;
}

leveldb::Status worldAreasReader::readNamed(leveldb::DB* db) {
    if (kinds_ & kAreaSpawn) {
        const std::optional<worldSpawn> spawn = readWorldSpawn(worldDir_);
        if (!spawn || !point(0, "World spawn", double(spawn->x), double(spawn->z), kAreaSpawn))
            result_.skipped.push_back("level.dat (world spawn)");
    }
    if (!(kinds_ & kAreaPortals)) return leveldb::Status::OK();
    // These records decide what a trim keeps: a damaged block must fail the read,
    // as in every other pass, not hand back whatever bytes it holds.
    std::string value;
    const leveldb::Status s = db->Get(scanReadOptions(), "portals", &value);
    // A world with no portals record is an ordinary case, neither an error nor a skipped record.
    if (s.IsNotFound()) return leveldb::Status::OK();
    if (!s.ok()) return s;
    std::unique_ptr<NbtTag> doc = readNbt(value);
    if (!doc) {
        result_.skipped.push_back("portals");
        return s;
    }
    int n = 0;
    for (const PortalRecord& p : collectPortalRecords(*doc)) {
        // The number advances for records without a position too, so it matches the place in the
        // list: if the second of three has none, the areas are Portal 1 and Portal 3.
        const std::string number = std::to_string(++n);
        if (const std::optional<PortalPosition> at = portalPosition(p))
            point(at->dim, "Portal " + number, double(at->x), double(at->z), kAreaPortals);
        else
            result_.skipped.push_back("portals (record " + number + ")");
    }
    return s;
}

bool worldAreasReader::wantsEveryRecord() const { return kinds_ & kAreaBlockEntities; }

leveldb::Status worldAreasReader::readRanges(leveldb::DB* db) {
    if (!(kinds_ & (kAreaPlayers | kAreaTickingAreas | kAreaVillages))) return leveldb::Status::OK();
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(scanReadOptions()));
    // The prefixes are in byte order (V, p, t, ~), so records arrive in the order a full walk
    // would give them.
    for (const char* prefix : {"VILLAGE_", "player_", "tickingarea_", "~local_player"}) {
        const std::string_view p(prefix);
        for (it->Seek(prefix); it->Valid(); it->Next()) {
            const std::string_view key(it->key().data(), it->key().size());
            // Keys are sorted, so the first one without the prefix ends the range.
            if (key.substr(0, p.size()) != p) break;
            visit(key, classifyKey(key), std::string_view(it->value().data(), it->value().size()));
        }
        // An iterator turns invalid both at the end of the data and on an error; only the status
        // tells them apart.
        if (!it->status().ok()) break;
    }
    return it->status();
}

void worldAreasReader::visit(std::string_view keyBytes, const KeyInfo& info, std::string_view value) {
    if ((kinds_ & kAreaBlockEntities) && info.kind == KeyKind::Chunk && info.tag == kBlockEntityTag) {
        // The value is not looked at: the key alone marks the chunk. The areas themselves are made
        // in finish.
        blockEntityChunks_.emplace(info.dim, info.x, info.z);
        return;
    }
    if (!(kinds_ & (kAreaPlayers | kAreaTickingAreas | kAreaVillages))) return;
    auto starts = [&](std::string_view prefix) { return keyBytes.substr(0, prefix.size()) == prefix; };
    // player_<id> records only point at a player_server_<id> record, which
    // holds the position; both kinds are read, and the pointers skipped.
    const bool player = (kinds_ & kAreaPlayers) && (keyBytes == "~local_player" || starts("player_"));
    const bool ticking = (kinds_ & kAreaTickingAreas) && starts("tickingarea_");
    const bool village = (kinds_ & kAreaVillages) && starts("VILLAGE_") && endsWith(std::string(keyBytes), "_INFO");
    // Decided on the key alone, so a full walk does not decode the NBT of every record it passes.
    if (!player && !ticking && !village) return;
    const std::string key(keyBytes);
    std::unique_ptr<NbtTag> doc = readNbt(value);
    if (!doc) {
        result_.skipped.push_back(key);
        return;
    }
    const int32_t root = nbtRootCompound(*doc)->index;
    if (player) readPlayer(key, *doc, root);
    else readBounds(key, *doc, root, ticking);
}

void worldAreasReader::readPlayer(const std::string& key, const NbtTag& doc, int32_t root) {
    const NbtTag* pos = nbtChild(doc, root, "Pos");
    int64_t dim = 0;
    intValue(doc, root, "DimensionId", &dim);
    std::vector<double> xyz;
    if (pos && pos->type == NbtType::List)
        for (const NbtTag* r : nbtChildren(doc, pos->index))
            if (r->type == NbtType::Float) xyz.push_back(r->floatValue);
    // substr(7) drops "player_", which visit has already matched: "player_server_ab" becomes
    // "Player server_ab".
    const std::string name = key == "~local_player" ? "Player (local)" : "Player " + key.substr(7);
    // A pointer record has a ServerId and no Pos, and is passed over silently. A record with
    // neither falls through and is listed as skipped.
    if (!pos && nbtChild(doc, root, "ServerId")) return;
    // The size is tested before the indexing. xyz[1], the height, is unused because areas span
    // only x and z.
    if (xyz.size() != 3 || !point(int(dim), name, xyz[0], xyz[2], kAreaPlayers)) result_.skipped.push_back(key);
}

void worldAreasReader::readBounds(const std::string& key, const NbtTag& doc, int32_t root, bool ticking) {
    int64_t x0 = 0, z0 = 0, x1 = 0, z1 = 0, dim = 0;
    // The chain stops at the first missing field and leaves the rest at 0; ok then keeps that
    // rectangle from being added below.
    const bool ok = ticking ? intValue(doc, root, "MinX", &x0) && intValue(doc, root, "MinZ", &z0) &&
                                  intValue(doc, root, "MaxX", &x1) && intValue(doc, root, "MaxZ", &z1)
                            : intValue(doc, root, "X0", &x0) && intValue(doc, root, "Z0", &z0) &&
                                  intValue(doc, root, "X1", &x1) && intValue(doc, root, "Z1", &z1);
    if (ticking) intValue(doc, root, "Dimension", &dim);
    else dim = dimensionOfVillageKey(key);
    std::string name;
    if (const NbtTag* n = nbtChild(doc, root, "Name"); n && !n->bytes.empty()) name = n->bytes;
    name = (ticking ? "Ticking area" : "Village") + (name.empty() ? "" : " " + name);
    keepArea a = keepArea::rectangle(name, x0, z0, x1, z1);
    // dim is compared while still 64 bits wide, before it is narrowed to index the arrays.
    if (!ok || dim < 0 || dim > 2 || !checkArea(a).empty()) {
        result_.skipped.push_back(key);
        return;
    }
    add(int(dim), std::move(a), ticking ? kAreaTickingAreas : kAreaVillages);
}

// Moves the result out, so it is the last call on a reader.
worldAreas worldAreasReader::finish() {
    for (const auto& [dim, x, z] : blockEntityChunks_) {
        if (dim < 0 || dim > 2) continue;
        // Widened before multiplying, since a 32-bit chunk coordinate times 16 can overflow. Chunk
        // -3 covers blocks -48 to -33.
        const int64_t bx = int64_t(x) * 16, bz = int64_t(z) * 16;
        add(dim, keepArea::rectangle("Block entities", bx, bz, bx + 15, bz + 15), kAreaBlockEntities);
    }
    blockEntityChunks_.clear();
    return std::move(result_);
}

bool readWorldAreas(leveldb::DB* db, const std::string& worldDir, unsigned kinds, int64_t radius, worldAreas* out,
                    std::string* error, const std::atomic<bool>* cancel) {
    worldAreasReader reader(worldDir, kinds, radius);
    leveldb::Status read = reader.readNamed(db);
    if (read.ok() && reader.wantsEveryRecord()) {
        // Every chunk of the world: the one long read, so the one that stops when told.
        bool cancelled = false;
        read = walkDatabase(
            db, [&](std::string_view key, std::string_view value) { reader.visit(key, classifyKey(key), value); },
            cancel, &cancelled);
        // Tested ahead of the status, so a cancel gets its own message and leaves *out untouched.
        if (cancelled) {
            *error = "the read was cancelled";
            return false;
        }
    } else if (read.ok()) {
        // Without block entities only named records are wanted: their key
        // ranges are read, not every chunk of the world.
        read = reader.readRanges(db);
    }
    // Also catches a failure of readNamed, which skips both branches above. *out then receives
    // only readError, not the areas gathered so far.
    if (!read.ok()) {
        *error = read.ToString();
        out->readError = read;
        return false;
    }
    *out = reader.finish();
    return true;
}
