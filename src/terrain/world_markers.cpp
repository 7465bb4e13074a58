/*
 * Turns the areas that readWorldAreas finds into map markers, one for each area. The overload that
 * takes only a folder opens the database read-only, passes it to the other overload and closes it
 * on return. Markers are gathered in a local list and moved to the caller's only at the end, so a
 * failed read leaves that list as it was.
 */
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
    std::vector<worldMarker> result;
    auto add = [&](const keepArea& a, int dim, worldMarker::kind k) {
        worldMarker m;
        m.type = k;
        m.dimension = dim;
        m.name = a.name;
        // A circle becomes a point at its centre; its radius is dropped, and the read below asks
        // for radius 0 anyway.
        if (a.kind == keepArea::shape::circle) {
            m.x1 = m.x2 = a.x;
            m.z1 = m.z2 = a.z;
        } else {
            // The corners may come in either order: 10 and -5 give x1 = -5 and x2 = 10.
            m.x1 = std::min(a.x1, a.x2), m.x2 = std::max(a.x1, a.x2);
            m.z1 = std::min(a.z1, a.z2), m.z2 = std::max(a.z1, a.z2);
        }
        result.push_back(std::move(m));
    };
    worldAreas areas;
    if (!readWorldAreas(db, worldDir, kAreaSpawn | kAreaPortals | kAreaPlayers | kAreaVillages | kAreaTickingAreas, 0,
                        &areas, error))
        return false;
    for (int d = 0; d < 3; ++d)
        for (size_t i = 0; i < areas.areas[d].size(); ++i) {
            // kinds runs parallel to areas, index by index. Whatever matches no branch below
            // becomes a village, so a kind added to the request above needs its own branch.
            const worldAreaKind kind = areas.kinds[d][i];
            const worldMarker::kind k = kind == kAreaSpawn          ? worldMarker::Spawn
                                        : kind == kAreaPortals      ? worldMarker::Portal
                                        : kind == kAreaPlayers      ? worldMarker::Player
                                        : kind == kAreaTickingAreas ? worldMarker::TickingArea
                                                                    : worldMarker::Village;
            add(areas.areas[d][i], d, k);
        }
    *out = std::move(result);
    return true;
}

bool readWorldMarkers(const std::string& worldDir, std::vector<worldMarker>* out, std::string* error) {
    std::unique_ptr<ReadOnlyDatabase> db;
    const leveldb::Status s = openDatabaseReadOnly(worldDir + "/db", &db);
    if (!s.ok()) {
        *error = s.ToString();
        return false;
    }
    return readWorldMarkers(db->get(), worldDir, out, error);
}

}  // namespace terrain
