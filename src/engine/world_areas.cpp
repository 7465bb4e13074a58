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
    if (doc->incomplete || !nbtRootCompound(*doc)) return nullptr;
    return doc;
}

// An integer field of the record's root compound, into *out; false when there is none.
bool intValue(const NbtTag& doc, int32_t root, const char* name, int64_t* out) {
    const std::optional<int64_t> v = nbtInteger(nbtChild(doc, root, name));
    if (v) *out = *v;
    return v.has_value();
}

bool inGame(double v) { return std::isfinite(v) && std::fabs(v) < 2147483647.0; }

int dimensionOfVillageKey(const std::string& key) {
    // Newer worlds name the dimension in the key: VILLAGE_Nether_<uuid>_INFO.
    if (key.rfind("VILLAGE_Nether_", 0) == 0) return 1;
    if (key.rfind("VILLAGE_TheEnd_", 0) == 0) return 2;
    return 0;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool parseWorldAreaKinds(const std::string& list, unsigned* kinds, std::string* error) {
    static const std::pair<const char*, unsigned> names[] = {
        {"players", kAreaPlayers},   {"spawn", kAreaSpawn},     {"tickingareas", kAreaTickingAreas},
        {"villages", kAreaVillages}, {"portals", kAreaPortals}, {"blockentities", kAreaBlockEntities},
    };
    unsigned result = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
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

bool readWorldAreas(leveldb::DB* db, const std::string& worldDir, unsigned kinds, int64_t radius, worldAreas* out,
                    std::string* error, const std::atomic<bool>* cancel) {
    worldAreas result;
    auto add = [&](int dim, keepArea a, worldAreaKind kind) {
        result.areas[dim].push_back(std::move(a));
        result.kinds[dim].push_back(kind);
    };
    auto point = [&](int dim, const std::string& name, double x, double z, worldAreaKind kind) {
        if (dim < 0 || dim > 2 || !inGame(x) || !inGame(z)) return false;
        keepArea a = keepArea::circle(name, int64_t(std::floor(x)), int64_t(std::floor(z)), radius);
        if (!checkArea(a).empty()) return false;
        add(dim, std::move(a), kind);
        return true;
    };

    if (kinds & kAreaSpawn) {
        const std::optional<worldSpawn> spawn = readWorldSpawn(worldDir);
        if (!spawn || !point(0, "World spawn", double(spawn->x), double(spawn->z), kAreaSpawn))
            result.skipped.push_back("level.dat (world spawn)");
    }

    // These records decide what a trim keeps: a damaged block must fail the read,
    // as in every other pass, not hand back whatever bytes it holds.
    const leveldb::ReadOptions ro = scanReadOptions();

    if (kinds & kAreaPortals) {
        std::string value;
        const leveldb::Status s = db->Get(ro, "portals", &value);
        if (s.ok()) {
            std::unique_ptr<NbtTag> doc = readNbt(value);
            if (!doc) {
                result.skipped.push_back("portals");
            } else {
                int n = 0;
                for (const PortalRecord& p : collectPortalRecords(*doc)) {
                    const std::string number = std::to_string(++n);
                    if (const std::optional<PortalPosition> at = portalPosition(p))
                        point(at->dim, "Portal " + number, double(at->x), double(at->z), kAreaPortals);
                    else
                        result.skipped.push_back("portals (record " + number + ")");
                }
            }
        } else if (!s.IsNotFound()) {
            *error = s.ToString();
            out->readError = s;
            return false;
        }
    }

    const bool scanNamed = kinds & (kAreaPlayers | kAreaTickingAreas | kAreaVillages);
    const bool scanChunks = kinds & kAreaBlockEntities;
    if (scanNamed || scanChunks) {
        std::set<std::tuple<int, int32_t, int32_t>> blockEntityChunks;
        const auto visit = [&](std::string_view keyBytes, std::string_view value) {
            const std::string key(keyBytes);
            if (scanChunks) {
                const KeyInfo info = classifyKey(key);
                if (info.kind == KeyKind::Chunk && info.tag == kBlockEntityTag) {
                    blockEntityChunks.emplace(info.dim, info.x, info.z);
                    return;
                }
            }
            if (!scanNamed) return;
            // player_<id> records only point at a player_server_<id> record, which
            // holds the position; both kinds are read, and the pointers skipped.
            const bool player = (kinds & kAreaPlayers) && (key == "~local_player" || key.rfind("player_", 0) == 0);
            const bool ticking = (kinds & kAreaTickingAreas) && key.rfind("tickingarea_", 0) == 0;
            const bool village =
                (kinds & kAreaVillages) && key.rfind("VILLAGE_", 0) == 0 && endsWith(key, "_INFO");
            if (!player && !ticking && !village) return;
            std::unique_ptr<NbtTag> doc = readNbt(value);
            if (!doc) {
                result.skipped.push_back(key);
                return;
            }
            const int32_t root = nbtRootCompound(*doc)->index;
            if (player) {
                const NbtTag* pos = nbtChild(*doc, root, "Pos");
                int64_t dim = 0;
                intValue(*doc, root, "DimensionId", &dim);
                std::vector<double> xyz;
                if (pos && pos->type == NbtType::List)
                    for (const NbtTag* r : nbtChildren(*doc, pos->index))
                        if (r->type == NbtType::Float) xyz.push_back(r->floatValue);
                const std::string name = key == "~local_player" ? "Player (local)" : "Player " + key.substr(7);
                if (!pos && nbtChild(*doc, root, "ServerId")) return;
                if (xyz.size() != 3 || !point(int(dim), name, xyz[0], xyz[2], kAreaPlayers))
                    result.skipped.push_back(key);
            } else {
                const bool isTicking = ticking;
                int64_t x0 = 0, z0 = 0, x1 = 0, z1 = 0, dim = 0;
                const bool ok = isTicking ? intValue(*doc, root, "MinX", &x0) && intValue(*doc, root, "MinZ", &z0) &&
                                                intValue(*doc, root, "MaxX", &x1) && intValue(*doc, root, "MaxZ", &z1)
                                          : intValue(*doc, root, "X0", &x0) && intValue(*doc, root, "Z0", &z0) &&
                                                intValue(*doc, root, "X1", &x1) && intValue(*doc, root, "Z1", &z1);
                if (isTicking) intValue(*doc, root, "Dimension", &dim);
                else dim = dimensionOfVillageKey(key);
                std::string name;
                if (const NbtTag* n = nbtChild(*doc, root, "Name"); n && !n->bytes.empty()) name = n->bytes;
                name = (isTicking ? "Ticking area" : "Village") + (name.empty() ? "" : " " + name);
                keepArea a = keepArea::rectangle(name, x0, z0, x1, z1);
                if (!ok || dim < 0 || dim > 2 || !checkArea(a).empty()) {
                    result.skipped.push_back(key);
                    return;
                }
                add(int(dim), std::move(a), isTicking ? kAreaTickingAreas : kAreaVillages);
            }
        };
        leveldb::Status read;
        if (scanChunks) {
            // Every chunk of the world: the one long read, so the one that stops when told.
            bool cancelled = false;
            read = walkDatabase(db, visit, cancel, &cancelled);
            if (cancelled) {
                *error = "the read was cancelled";
                return false;
            }
        } else {
            // Without block entities only named records are wanted: their key
            // ranges are read, not every chunk of the world.
            std::unique_ptr<leveldb::Iterator> it(db->NewIterator(ro));
            for (const char* prefix : {"VILLAGE_", "player_", "tickingarea_", "~local_player"}) {
                const std::string_view p(prefix);
                for (it->Seek(prefix); it->Valid() && std::string_view(it->key().data(), it->key().size())
                                                              .substr(0, p.size()) == p;
                     it->Next())
                    visit(std::string_view(it->key().data(), it->key().size()),
                          std::string_view(it->value().data(), it->value().size()));
                if (!it->status().ok()) break;
            }
            read = it->status();
        }
        if (!read.ok()) {
            *error = read.ToString();
            out->readError = read;
            return false;
        }
        for (const auto& [dim, x, z] : blockEntityChunks) {
            if (dim < 0 || dim > 2) continue;
            const int64_t bx = int64_t(x) * 16, bz = int64_t(z) * 16;
            add(dim, keepArea::rectangle("Block entities", bx, bz, bx + 15, bz + 15), kAreaBlockEntities);
        }
    }
    *out = std::move(result);
    return true;
}
