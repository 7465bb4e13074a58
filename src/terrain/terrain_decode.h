#pragma once
// Reading the blocks of one chunk from its stored records, just far enough to
// tell, for every column, which block is seen from above and how deep the water
// over it is. Every format the game has written is read: paletted sub-chunks
// (versions 1 and 8/9, several storages, palettes of NBT compounds), the numeric
// sub-chunks before palettes (version 0 and 2-7) and the whole-chunk terrain of
// the first Pocket Edition worlds. Nothing here trusts a length: damaged or
// unknown data ends as the "unknown" block, never as a read past the end.
#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace terrain {

// The name given to columns whose data could not be read.
extern const std::string_view kUnknownBlock;
constexpr int16_t kNoHeight = INT16_MIN;

// What one column looks like from above.
struct columnTop {
    int16_t y = kNoHeight;       // the highest block that is neither air nor water
    int16_t waterY = kNoHeight;  // the water surface over it, if any
    uint16_t block = 0;          // index into chunkTerrain::names; 0 is "nothing" (void)
};

struct chunkTerrain {
    // names[0] is empty: a column with nothing in it at all.
    std::vector<std::string> names{std::string()};
    std::array<columnTop, 256> columns{};  // index z * 16 + x
    bool damaged = false;                  // some record could not be read

    const std::string& nameAt(int x, int z) const { return names[columns[size_t(z * 16 + x)].block]; }
    uint16_t intern(std::string_view name);
};

// One stored sub-chunk (tag 47) of a chunk: the y index from its key and its value.
struct subChunkRecord {
    int8_t y = 0;
    std::string_view value;
};

// The chunk's columns from its sub-chunks (any order) or, when it has none, its
// LegacyTerrain record (tag 48; empty when absent). In the Nether (dimension 1)
// the view starts below the roof: the first block under the highest air gap below
// y = 128, as maps of the Nether show it.
chunkTerrain decodeChunk(const std::vector<subChunkRecord>& subChunks, std::string_view legacyTerrain,
                         int dimension);

// One block storage of a paletted sub-chunk, decoded: 4096 palette indices in the
// stored order (x, then z, then y fastest) and the palette's block names. Exposed
// for tests. Returns the bytes consumed, or 0 when the storage is damaged.
struct blockStorage {
    std::vector<uint16_t> indices;  // empty for a single-value storage (all index 0)
    std::vector<std::string> palette;
};
size_t readBlockStorage(std::string_view data, blockStorage& out);

// Counting blocks by name, for telling built chunks from generated ones. The
// test sees the same names the map does (today's names, "minecraft:" prefixed).
using blockNameTest = std::function<bool(const std::string& name)>;
// Blocks of one stored sub-chunk (tag 47 value, every storage and format)
// whose name wanted accepts; -1 when the value is damaged.
int64_t countSubChunkBlocks(std::string_view value, const blockNameTest& wanted);
// The same for a whole-chunk LegacyTerrain record (tag 48).
int64_t countLegacyTerrainBlocks(std::string_view value, const blockNameTest& wanted);

// Block name of a numeric block id and data value, as worlds before palettes
// stored them ("minecraft:" prefixed; unknown ids give kUnknownBlock).
std::string legacyBlockName(uint8_t id, uint8_t data);

}  // namespace terrain
