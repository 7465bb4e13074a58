#pragma once
// A generator of realistic Bedrock worlds for demos, tests and benchmarks. Everything
// written is a pure function of the plan (size and seed), and the plan and the
// per-chunk choices are public here, so a test can tell exactly which keys and
// values a generated world must hold.
//
// Layout: each dimension has a main area around the origin (where a player lives;
// what a typical trim keeps) and a few small outposts far away (what a trim cuts).
// Every chunk has Version, Data3D, FinalizedState, ActorDigestVersion, a digest
// (often empty, as in real worlds) and a run of sub-chunks; some also carry block
// entities, random ticks, a metadata hash, actors, an actor that no digest lists,
// or a digest entry whose actor record is missing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mkworld {

constexpr uint64_t kSmallBytes = 16ull << 20;  // keys + values, before compression
constexpr uint64_t kLargeBytes = 2ull << 30;

// Chunk record tags the generator writes.
enum ChunkTag : uint8_t {
    kData3D = 43,
    kVersion = 44,
    kSubChunkPrefix = 47,
    kLegacyTerrain = 48,
    kBlockEntity = 49,
    kLegacyEntity = 50,
    kFinalizedState = 54,
    kRandomTicks = 58,
    kMetaDataHash = 63,
    kActorDigestVersion = 65,
    kLegacyVersion = 118,
};

// How the chunks are stored. Current: as 1.21 writes them (sub-chunks, digests and
// actor records). Pocket: as Pocket Edition wrote worlds before 1.0 (2015-2016):
// one whole-chunk terrain record (tag 48, 128 blocks high, numeric block ids),
// block entities with the four lines of a sign in Text1..Text4 and numeric
// items, and the actors in the chunk's own record (tag 50) with numeric ids, a
// tamed wolf marked only by its owner and sitting; no digests, no actor records.
enum class ChunkFormat { Current, Pocket };

constexpr uint8_t kChunkVersion = 40;  // what 1.21 writes under tag 44

// Chunks [x0, x1) x [z0, z1) of one dimension.
struct ChunkArea {
    int32_t dim = 0;
    int32_t x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    bool outpost = false;  // far from the main area
    uint64_t chunkCount() const { return uint64_t(int64_t(x1) - x0) * uint64_t(int64_t(z1) - z0); }
};

// One entry of the "portals" value; block coordinates.
struct PortalSpec {
    int32_t dim = 0;
    int32_t x = 0, y = 0, z = 0;
    int8_t span = 2;
    int8_t xa = 1, za = 0;
    bool inMainArea = false;
};

struct WorldPlan {
    uint64_t seed = 0;
    uint64_t targetBytes = 0;
    std::string name;
    ChunkFormat format = ChunkFormat::Current;
    std::vector<ChunkArea> areas;  // main areas first; chunk ordinals run through them in order
    std::vector<PortalSpec> portals;
    std::vector<int64_t> mapIds;   // map_<id> records
    std::vector<std::string> playerUuids;

    uint64_t chunkCount() const;
    const ChunkArea& mainArea(int32_t dim) const;
};

// Sizes the main areas so that keys plus values come to roughly targetBytes.
// name defaults to "Demo World" for the small size and "Generated World" otherwise.
WorldPlan planWorld(uint64_t targetBytes, uint64_t seed, const std::string& name = std::string(),
                    ChunkFormat format = ChunkFormat::Current);

// What one chunk holds.
struct ChunkSpec {
    int32_t dim = 0, x = 0, z = 0;
    uint64_t ordinal = 0;      // position in generation order, unique in the world
    int subchunkLow = 0;       // SubChunkPrefix y indices, inclusive
    int subchunkHigh = 0;
    bool blockEntities = false;
    bool randomTicks = false;
    bool metaDataHash = false;
    int entities = 0;          // actors listed by the digest, each with a record
    bool orphan = false;       // one more actor record that no digest lists
    bool missingId = false;    // the digest lists one more id without a record
    // Pocket format only (the current one places its signs by its own dice):
    bool sign = false;         // the block entities hold a sign with text
    bool blankSign = false;    // ... or one whose four lines are empty
    int tamedWolves = 0;       // sitting wolves with an owner, among the chunk's actors
    bool wildWolf = false;     // a wolf nobody tamed
};

ChunkSpec chunkSpec(const WorldPlan& plan, const ChunkArea& area, int32_t x, int32_t z, uint64_t ordinal);
void forEachChunk(const WorldPlan& plan, const std::function<void(const ChunkSpec&)>& visit);

// Actor id bytes (as in digest values and after "actorprefix"). Slots 0 to
// entities-1 are the listed actors, kOrphanSlot the unlisted one, kMissingSlot
// the listed id that has no record.
constexpr int kOrphanSlot = 6;
constexpr int kMissingSlot = 7;
std::string actorId(const ChunkSpec& chunk, int slot);
// The actor's "UniqueID" for those id bytes: the low word minus the high word times 2^32.
int64_t uniqueIdOf(const std::string& idBytes);
// The digest value of a chunk: its listed ids, then the missing one.
std::string digestValue(const ChunkSpec& chunk);

std::string chunkKey(int32_t dim, int32_t x, int32_t z, uint8_t tag);
std::string subChunkKey(int32_t dim, int32_t x, int32_t z, int8_t y);
std::string digestKey(int32_t dim, int32_t x, int32_t z);
std::string actorKey(const std::string& idBytes);

// Every key that is not a chunk, digest or actor record, "portals" included.
std::vector<std::string> namedKeys(const WorldPlan& plan);

struct GenerateStats {
    uint64_t keys = 0;
    uint64_t bytes = 0;  // keys + values handed to the database
    uint64_t chunks = 0;
    uint64_t subchunks = 0;
    uint64_t actors = 0;
};

// Progress callback: bytes written so far and the plan's target.
using ProgressFn = std::function<void(uint64_t written, uint64_t target)>;

// Writes the world folder outDir (level.dat, levelname.txt, world_icon.jpeg, db/).
// Refuses a folder that already holds a level.dat or a db folder. Memory stays
// bounded: records go to the database in batches of a few MiB.
// How the records lie in the database: Leveled as a stock engine compacting as
// it writes leaves them; Game as the game leaves a world it has played on for a
// while: one compacted base, several level-0 tables over the whole key range
// holding chunks saved again later (same values), and a log not yet flushed.
// The content is the same either way.
enum class Layout { Leveled, Game };

bool generateWorld(const std::string& outDir, const WorldPlan& plan, std::string* error,
                   GenerateStats* stats = nullptr, const ProgressFn& progress = ProgressFn(),
                   Layout layout = Layout::Leveled);

// The file contents, for tests.
std::string levelDatBytes(const WorldPlan& plan);
std::string portalsValue(const WorldPlan& plan);
const std::string& worldIconJpeg();

}  // namespace mkworld
