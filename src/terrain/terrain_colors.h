#pragma once
// Our colours of blocks seen from above, and how a column's block, height and the
// water over it become one pixel of the map.
#include <cstdint>
#include <string_view>

namespace terrain {

// 0xRRGGBB.
using rgb = uint32_t;

constexpr rgb kUnknownColor = 0x8a8a8a;  // data that could not be read
constexpr rgb kVoidColor = 0x000000;     // a column with no block at all
constexpr rgb kWaterColor = 0x3358d8;

// The colour of a block by its name ("minecraft:" optional): our table for the
// common blocks, then a rule by family (*_log, *_planks, red_*, ...), then a
// neutral stone grey. Never fails.
rgb blockColor(std::string_view name);

// True when the name is found in the table or matches a family rule: for tests
// that check the common blocks are all covered.
bool blockColorKnown(std::string_view name);

// One pixel: the block's colour shaded by its height (higher is lighter) and by
// the slope towards the north-west (heightNW is the height of the column there,
// or the same height when unknown), then water over it by its depth.
rgb shadeColumn(rgb block, int height, int heightNW, int waterDepth, int dimension);

}  // namespace terrain
