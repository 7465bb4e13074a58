#pragma once
// The trim request and the keep rule that every deleting step applies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/keep_areas.h"

// One dimension of the request: what the user asked to keep, in chunks. The form's
// row (dimensionBounds, in the world window) is converted into this, and the scan
// narrows it into a DimensionRule.
struct dimensionValues {
    bool trim = false;
    int64_t chunkX1 = 0;  // smallest chunk X kept
    int64_t chunkX2 = 0;  // chunk X bound, exclusive: the last chunk kept is chunkX2 - 1
    int64_t chunkZ1 = 0;
    int64_t chunkZ2 = 0;
    // Kept as well as the rectangle above. Without them and without a margin
    // the rectangle alone decides, exactly as it always has.
    std::vector<keepArea> areas;
    int32_t margin = 0;      // chunks kept around every area, the rectangle included
    bool rectangle = true;   // false: only the areas are kept (no rectangle was given)
    // All four block coordinates were given as 0, the form a new user starts
    // with: then only chunk 0,0 is kept, which the confirmation warns about.
    bool areaAllZeros = false;
};

struct pruneValues {
    std::string worldDir;  // UTF-8, "/" as separator; last component is the folder name
    bool optimize = false;
    dimensionValues overworld;  // dimension 0
    dimensionValues nether;     // dimension 1
    dimensionValues end;        // dimension 2

    // The values of dimension dim (0, 1 or 2), for code that walks all three.
    dimensionValues& dimension(int dim) { return dim == 0 ? overworld : dim == 1 ? nether : end; }
    const dimensionValues& dimension(int dim) const { return dim == 0 ? overworld : dim == 1 ? nether : end; }
};

// A dimension's name as every message, log and window shows it, by dimension
// number: "Overworld", "Nether", "The End"; empty for any other number.
const char* dimensionName(int dim);

// Block coordinate to the chunk that holds it: floor(block / 16), so blocks
// -16..-1 are chunk -1 and 0..15 chunk 0.
int64_t blockToChunk(int64_t block);

// Orders the two block values of each axis and converts them to chunk bounds.
// Both typed blocks are kept: the safe area is every chunk that holds at least
// one block of the range, so chunkX2 is the chunk of the larger X plus one.
// Sets areaAllZeros.
dimensionValues dimensionFromBlocks(bool trim, int64_t x1, int64_t x2, int64_t z1, int64_t z2);

// One dimension's keep rule as the scan applies it: 32-bit, saturated rather than
// wrapped, so a huge bound typed to mean "everything" never turns negative.
struct DimensionRule {
    bool trim = false;
    int32_t chunkX1 = 0, chunkX2 = 0, chunkZ1 = 0, chunkZ2 = 0;
    // Set when the dimension has keep areas or a margin: then it alone decides,
    // the rectangle above included.
    std::shared_ptr<const keepMap> areas;
};

// The rules of the three dimensions, as every deleting step takes them.
struct PruneBounds {
    DimensionRule dims[3];  // indexed by dimension number
};

int32_t saturateToInt32(int64_t v);
DimensionRule narrowBounds(const dimensionValues& d);
PruneBounds narrowBounds(const pruneValues& v);

// True when a record of dimension dim at chunk (x, z) is deleted: its dimension is
// selected and the chunk lies outside [x1, x2) x [z1, z2) and every keep area.
// Dimensions other than 0, 1 and 2 are always kept.
bool isRemoved(const PruneBounds& b, int32_t dim, int32_t x, int32_t z);

bool anyDimensionSelected(const pruneValues& v);

// Empty when every trimmed dimension's keep areas are within the bounds a trim
// judges (how many, and how much memory their map takes); else why not, in
// words for the user.
std::string checkKeepAreas(const pruneValues& v);

// True when some dimension keeps more than its rectangle.
bool anyKeepAreas(const pruneValues& v);
