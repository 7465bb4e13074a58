#pragma once
// Keep areas taken from the world itself, for --keep-from-world and the Areas
// dialog's "Add from World" alike: what the world records (players, spawn,
// ticking areas, villages, portals, block entities) and what players left in
// its chunks, read from the database, opened read-only, in one pass.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/world_areas.h"
#include "leveldb/status.h"
#include "terrain/evidence.h"

namespace terrain {

struct worldAreasRequest {
    std::string worldDir;
    unsigned kinds = 0;          // worldAreaKind bits: what the world records
    int64_t radiusBlocks = 0;    // the circle kept around a player, the spawn, a portal
    unsigned evidenceKinds = 0;  // bits 1 << evidenceKind: what players left
    const builtBlockList* builtBlocks = nullptr;  // null: the shipped list
};

// How the read ended. A failure's kind comes from the storage engine's status:
// held by the game or a server, damaged, or any other reason.
enum class worldAreasStatus { Ok, InUse, Damaged, Failed, Cancelled };

struct worldAreasRead {
    worldAreasStatus status = worldAreasStatus::Ok;
    // Whether the database was opened: a failure then happened in the read.
    bool opened = false;
    // InUse, Damaged, Failed: what the storage engine said, and in words: for
    // damage damageMessage's, which say nothing was changed; else the status's.
    leveldb::Status failure;
    std::string error;
    worldAreas found;         // the recorded places, empty unless kinds
    worldEvidence evidence;   // the chunks' evidence, empty unless evidenceKinds
};

// Reads what request names; cancel, when set, stops the read with nothing found.
// An unreadable record is named in found.skipped or evidence.skipped, never fatal.
worldAreasRead readAreasFromWorld(const worldAreasRequest& request, const std::atomic<bool>* cancel = nullptr);

}  // namespace terrain
