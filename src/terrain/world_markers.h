#pragma once
// The places a world records that users find their way by: players, the world
// spawn, portals, villages and ticking areas, as markers for the map.
#include <cstdint>
#include <string>
#include <vector>

namespace leveldb {
class DB;
}

namespace terrain {

struct worldMarker {
    enum kind { Player, Spawn, Portal, Village, TickingArea, KindCount };
    kind type = Player;
    int dimension = 0;
    std::string name;
    // Blocks; a point has x1 == x2 and z1 == z2, an area its two corners.
    int64_t x1 = 0, z1 = 0, x2 = 0, z2 = 0;
    bool isArea() const { return x1 != x2 || z1 != z2 || type == Village || type == TickingArea; }
};

// The kind's name as the legend shows it ("Players", "World spawn", ...).
const char* markerKindName(worldMarker::kind k);

// Reads the markers from an open database and worldDir/level.dat, with the same
// reading the keep areas use. A record that cannot be read is left out; false
// only when the database could not be read (*error then says why).
bool readWorldMarkers(leveldb::DB* db, const std::string& worldDir, std::vector<worldMarker>* out,
                      std::string* error);

// Opens the world's database read-only for the markers and closes it again.
bool readWorldMarkers(const std::string& worldDir, std::vector<worldMarker>* out, std::string* error);

}  // namespace terrain
