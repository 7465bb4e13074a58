#include "terrain/world_markers.h"

#include <memory>

#include "engine/world_options.h"
#include "engine/world_areas.h"
#include "leveldb/db.h"

namespace terrain {

const char* markerKindName(worldMarker::kind k) {
    switch (k) {
        case worldMarker::Player: return "Players";
        case worldMarker::Spawn: return "World spawn";
        case worldMarker::Portal: return "Portals";
        case worldMarker::Village: return "Villages";
        case worldMarker::TickingArea: return "Ticking areas";
        default: return "";
    }
}

bool readWorldMarkers(leveldb::DB* db, const std::string& worldDir, std::vector<worldMarker>* out,
                      std::string* error) {
    // One reading per group of kinds, so every area read comes back with its
    // kind known; players, villages and ticking areas share one pass over the
    // database and are told apart by what that reading makes of them.
    std::vector<worldMarker> result;
    const std::pair<unsigned, worldMarker::kind> single[] = {{kAreaSpawn, worldMarker::Spawn},
                                                             {kAreaPortals, worldMarker::Portal}};
    auto add = [&](const keepArea& a, int dim, worldMarker::kind k) {
        worldMarker m;
        m.type = k;
        m.dimension = dim;
        m.name = a.name;
        if (a.kind == keepArea::shape::circle) {
            m.x1 = m.x2 = a.x;
            m.z1 = m.z2 = a.z;
        } else {
            m.x1 = std::min(a.x1, a.x2), m.x2 = std::max(a.x1, a.x2);
            m.z1 = std::min(a.z1, a.z2), m.z2 = std::max(a.z1, a.z2);
        }
        result.push_back(std::move(m));
    };
    for (const auto& [bit, k] : single) {
        worldAreas areas;
        if (!readWorldAreas(db, worldDir, bit, 0, &areas, error)) return false;
        for (int d = 0; d < 3; ++d)
            for (const keepArea& a : areas.areas[d]) add(a, d, k);
    }
    worldAreas areas;
    if (!readWorldAreas(db, worldDir, kAreaPlayers | kAreaVillages | kAreaTickingAreas, 0, &areas, error))
        return false;
    for (int d = 0; d < 3; ++d)
        for (const keepArea& a : areas.areas[d]) {
            // Players are points; ticking areas and villages are the bounds the
            // reading names after them.
            const worldMarker::kind k = a.kind == keepArea::shape::circle       ? worldMarker::Player
                                        : a.name.rfind("Ticking area", 0) == 0 ? worldMarker::TickingArea
                                                                                : worldMarker::Village;
            add(a, d, k);
        }
    *out = std::move(result);
    return true;
}

bool readWorldMarkers(const std::string& worldDir, std::vector<worldMarker>* out, std::string* error) {
    WorldOptions options(true);
    leveldb::DB* raw = nullptr;
    const leveldb::Status s = leveldb::DB::Open(options.options, worldDir + "/db", &raw);
    if (!s.ok()) {
        *error = s.ToString();
        return false;
    }
    std::unique_ptr<leveldb::DB> db(raw);
    return readWorldMarkers(db.get(), worldDir, out, error);
}

}  // namespace terrain
