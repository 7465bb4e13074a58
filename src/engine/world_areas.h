#pragma once
#include <atomic>
// Keep areas taken from what the world itself records: where the players are,
// the world spawn, ticking areas, villages, portals, and the chunks that hold
// block entities (chests, signs, beds...).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/keep_areas.h"
#include "leveldb/status.h"

namespace leveldb {
class DB;
}

enum worldAreaKind : unsigned {
    kAreaPlayers = 1u << 0,
    kAreaSpawn = 1u << 1,
    kAreaTickingAreas = 1u << 2,
    kAreaVillages = 1u << 3,
    kAreaPortals = 1u << 4,
    kAreaBlockEntities = 1u << 5,
};

// "players,spawn,tickingareas,villages,portals,blockentities" (any subset, in any
// order) to a set of kinds; false with *error naming the word it does not know.
bool parseWorldAreaKinds(const std::string& list, unsigned* kinds, std::string* error);

struct worldAreas {
    std::vector<keepArea> areas[3];    // by dimension
    std::vector<worldAreaKind> kinds[3];  // kinds[d][i]: what areas[d][i] was read from
    std::vector<std::string> skipped;  // records that could not be read, by key or file
    leveldb::Status readError;         // why the database could not be read to the end
};

// Reads the chosen kinds from an open database and worldDir/level.dat. Points
// (players, spawn, portals) become circles of radiusBlocks; ticking areas and
// villages keep their bounds; a chunk with block entities becomes a one-chunk
// rectangle. An unreadable record is named in skipped, never fatal. Returns false
// only when the database could not be read to the end (*error then says why),
// or when cancel was set meanwhile.
bool readWorldAreas(leveldb::DB* db, const std::string& worldDir, unsigned kinds, int64_t radiusBlocks,
                    worldAreas* out, std::string* error, const std::atomic<bool>* cancel = nullptr);
