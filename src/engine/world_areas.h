#pragma once
#include <atomic>
// Keep areas taken from what the world itself records: where the players are,
// the world spawn, ticking areas, villages, portals, and the chunks that hold
// block entities (chests, signs, beds...).
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/keep_areas.h"
#include "leveldb/status.h"

struct KeyInfo;
struct NbtTag;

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
// readWorldAreas in its parts, so that one walk over the database can feed
// another reader as well: first the records read by name (level.dat's spawn,
// the portals record), then the walk, which visits every record, or, when no
// chunk is wanted, only the key ranges of the named records; then finish.
class worldAreasReader {
public:
    worldAreasReader(std::string worldDir, unsigned kinds, int64_t radiusBlocks);
    // The spawn and the portals; what the database said when it could not be read.
    leveldb::Status readNamed(leveldb::DB* db);
    // Whether the kinds need every record (the chunks with block entities).
    bool wantsEveryRecord() const;
    // Reads only the key ranges of players, ticking areas and villages, as the
    // walk would have met them; the iterator's status.
    leveldb::Status readRanges(leveldb::DB* db);
    // One record of the walk, in key order.
    void visit(std::string_view key, const KeyInfo& info, std::string_view value);
    // The areas read, once the walk or the ranges are done.
    worldAreas finish();

private:
    bool point(int dim, const std::string& name, double x, double z, worldAreaKind kind);
    void add(int dim, keepArea area, worldAreaKind kind);
    void readPlayer(const std::string& key, const NbtTag& doc, int32_t root);
    void readBounds(const std::string& key, const NbtTag& doc, int32_t root, bool ticking);

    std::string worldDir_;
    unsigned kinds_;
    int64_t radius_;
    worldAreas result_;
    std::set<std::tuple<int, int32_t, int32_t>> blockEntityChunks_;  // dimension, x, z
};

bool readWorldAreas(leveldb::DB* db, const std::string& worldDir, unsigned kinds, int64_t radiusBlocks,
                    worldAreas* out, std::string* error, const std::atomic<bool>* cancel = nullptr);
