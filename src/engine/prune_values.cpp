/*
 * Turns the block coordinates of a trim request into chunk bounds, and those into the rule that
 * says for each chunk whether it is deleted. dimensionFromBlocks builds the 64-bit request,
 * checkKeepAreas can turn it down in words, narrowBounds saturates it to 32 bits and adds a keep
 * map where a rectangle is not enough, and isRemoved applies the result. checkKeepAreas belongs
 * before narrowBounds, since it measures the map that narrowBounds would build.
 */
#include "engine/prune_values.h"

#include <algorithm>
#include <limits>

int64_t blockToChunk(int64_t block) {
    // C++ division truncates toward zero; the chunk of block -1 is -1, not 0.
    const int64_t q = block / 16;
    // Block -17 gives q = -1 with remainder -1, so chunk -2; block -16 divides evenly and stays at
    // chunk -1.
    return (block % 16 != 0 && block < 0) ? q - 1 : q;
}

dimensionValues dimensionFromBlocks(bool trim, int64_t x1, int64_t x2, int64_t z1, int64_t z2) {
    dimensionValues d;
    d.trim = trim;
    // Blocks 20 and -5, typed in either order, give chunkX1 = -1 and chunkX2 = 2, which keeps
    // chunks -1, 0 and 1.
    d.chunkX1 = blockToChunk(std::min(x1, x2));
    d.chunkX2 = blockToChunk(std::max(x1, x2)) + 1;  // the chunk of the last block typed stays
    d.chunkZ1 = blockToChunk(std::min(z1, z2));
    d.chunkZ2 = blockToChunk(std::max(z1, z2)) + 1;
    d.areaAllZeros = x1 == 0 && x2 == 0 && z1 == 0 && z2 == 0;
    return d;
}

int32_t saturateToInt32(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

namespace {

// The rectangle (when the dimension has one) and every keep area, as the keep
// map takes them.
void dimensionShapes(const dimensionValues& d, std::vector<keepMap::chunkRect>& rects,
                     std::vector<keepMap::blockCircle>& circles) {
    // A rectangle without any chunk adds no shape. The bounds become inclusive ends here, and the
    // 1 is subtracted in 64 bits so that a bound saturated to the lowest int32 cannot overflow.
    if (d.rectangle && d.chunkX1 < d.chunkX2 && d.chunkZ1 < d.chunkZ2)
        rects.push_back({saturateToInt32(d.chunkX1), int64_t(saturateToInt32(d.chunkX2)) - 1,
                         saturateToInt32(d.chunkZ1), int64_t(saturateToInt32(d.chunkZ2)) - 1});
    for (const keepArea& a : d.areas) areaShapes(a, rects, circles);
}

}  // namespace

DimensionRule narrowBounds(const dimensionValues& d) {
    DimensionRule b;
    b.trim = d.trim;
    b.chunkX1 = saturateToInt32(d.chunkX1);
    b.chunkX2 = saturateToInt32(d.chunkX2);
    b.chunkZ1 = saturateToInt32(d.chunkZ1);
    b.chunkZ2 = saturateToInt32(d.chunkZ2);
    // A plain rectangle without margin leaves areas null, and isRemoved then compares the four
    // bounds instead of asking a map.
    if (!d.areas.empty() || d.margin > 0 || !d.rectangle) {
        std::vector<keepMap::chunkRect> rects;
        std::vector<keepMap::blockCircle> circles;
        dimensionShapes(d, rects, circles);
        b.areas = std::make_shared<const keepMap>(std::move(rects), std::move(circles), std::max<int64_t>(0, d.margin));
    }
    return b;
}

const char* dimensionName(int dim) {
    static const char* const names[3] = {"Overworld", "Nether", "The End"};
    return dim >= 0 && dim < 3 ? names[dim] : "";
}

std::string checkKeepAreas(const pruneValues& v) {
    for (int i = 0; i < 3; ++i) {
        const dimensionValues& d = v.dimension(i);
        if (!d.trim) continue;
        // "The Nether has", and "The End has": that name brings its article along.
        const std::string subject = i == 2 ? dimensionName(i) : std::string("The ") + dimensionName(i);
        if (d.areas.size() > kMaxKeepAreas)
            return subject + " has " + std::to_string(d.areas.size()) +
                   " keep areas; a trim keeps at most " + std::to_string(kMaxKeepAreas) +
                   " per dimension. Use fewer, larger areas.";
        std::vector<keepMap::chunkRect> rects;
        std::vector<keepMap::blockCircle> circles;
        dimensionShapes(d, rects, circles);
        // Measured from the same shapes and margin that narrowBounds passes on, so the size is
        // known before a map is built.
        if (keepMap::entries(rects, circles, std::max<int64_t>(0, d.margin)) > kMaxKeepMapEntries)
            return subject +
                   "'s keep areas overlap along X so much that judging them would take too much memory. Merge "
                   "areas that lie side by side into fewer, larger ones.";
    }
    return "";
}

PruneBounds narrowBounds(const pruneValues& v) {
    PruneBounds b;
    for (int d = 0; d < 3; ++d) b.dims[d] = narrowBounds(v.dimension(d));
    return b;
}

bool isRemoved(const PruneBounds& b, int32_t dim, int32_t x, int32_t z) {
    if (dim < 0 || dim > 2) return false;
    const DimensionRule& d = b.dims[dim];
    if (!d.trim) return false;
    // A map already contains the rectangle, added by dimensionShapes, so the bounds below are not
    // consulted as well.
    if (d.areas) return !d.areas->contains(x, z);
    const bool inside = d.chunkX1 <= x && x < d.chunkX2 && d.chunkZ1 <= z && z < d.chunkZ2;
    return !inside;
}

bool anyKeepAreas(const pruneValues& v) {
    for (int d = 0; d < 3; ++d) {
        const dimensionValues& dv = v.dimension(d);
        if (!dv.areas.empty() || dv.margin > 0 || !dv.rectangle) return true;
    }
    return false;
}

bool anyDimensionSelected(const pruneValues& v) {
    return v.overworld.trim || v.nether.trim || v.end.trim;
}
