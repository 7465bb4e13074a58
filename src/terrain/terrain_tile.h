#pragma once
// A chunk's 16 x 16 pixels as the map keeps them: a few colours and an index per
// pixel, so the map of a world of 200,000 chunks fits in a few tens of megabytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "terrain/terrain_colors.h"
#include "terrain/terrain_decode.h"

namespace terrain {

using tilePixels = std::array<rgb, 256>;  // index z * 16 + x

// The chunk's columns as pixels: block colours shaded by height and slope, water
// over them, unknown data grey and unshaded.
tilePixels renderTile(const chunkTerrain& t, int dimension);

// Packs pixels into: colour count n (1 byte, 0 meaning 256), n RGB565 colours,
// then one index per pixel in 0, 1, 2, 4 or 8 bits. Colours are first rounded to
// RGB565, which the eye does not miss on a map.
std::string packTile(const tilePixels& pixels);
// The pixels back; false (and grey pixels) for bytes that are no packed tile.
bool unpackTile(std::string_view packed, tilePixels& out);
// The tile's average colour, for views where a chunk is a pixel or less.
rgb averageColor(std::string_view packed);

rgb fromRgb565(uint16_t c);
uint16_t toRgb565(rgb c);

}  // namespace terrain
