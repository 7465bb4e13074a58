/*
 * Turns a chunk's 256 columns into coloured pixels and squeezes these into a palette format that
 * can be expanded again or averaged. renderTile makes the pixels, packTile encodes them, and
 * unpackTile and averageColor each read the packed bytes on their own. The width of an index is
 * not stored: the encoder and both readers derive it from the colour count with the same
 * expression, so the three must change together. Nothing is remembered between calls.
 */
#include "terrain/terrain_tile.h"

#include <algorithm>
#include <vector>

namespace terrain {

uint16_t toRgb565(rgb c) {
    return uint16_t(((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 | ((c >> 3) & 31));
}

rgb fromRgb565(uint16_t c) {
    const rgb r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    // The top bits are repeated in the low ones, so full brightness stays full: 31 becomes 248 | 7
    // = 255, where a plain shift would stop at 248. Packing the result again gives the same 16
    // bits.
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

tilePixels renderTile(const chunkTerrain& t, int dimension) {
    tilePixels px{};
    std::vector<rgb> colours(t.names.size());
    for (size_t i = 0; i < t.names.size(); ++i) colours[i] = i == 0 ? kVoidColor : blockColor(t.names[i]);
    for (int z = 0; z < 16; ++z) {
        for (int x = 0; x < 16; ++x) {
            const columnTop& c = t.columns[size_t(z * 16 + x)];
            rgb& out = px[size_t(z * 16 + x)];
            if (c.block != 0 && t.names[c.block] == kUnknownBlock) {
                out = kUnknownColor;
                continue;
            }
            if (c.y == kNoHeight) {
                // Water over nothing we could see (a world's floor that was never
                // stored), or nothing at all.
                out = c.waterY != kNoHeight ? kWaterColor : kVoidColor;
                continue;
            }
            // The slope towards the north-west; at the tile's edge the column itself.
            int nw = c.y;
            // Inside the tile this is the diagonal neighbour. On the first row or column it is the
            // one neighbour at hand: x 5, z 0 looks at x 4. The corner has none, and a neighbour
            // without a height is skipped, so both count as level ground.
            if (x > 0 && z > 0) {
                const columnTop& n = t.columns[size_t((z - 1) * 16 + x - 1)];
                if (n.y != kNoHeight) nw = n.y;
            } else if (x > 0 || z > 0) {
                const columnTop& n = t.columns[size_t(z > 0 ? (z - 1) * 16 + x : z * 16 + x - 1)];
                if (n.y != kNoHeight) nw = n.y;
            }
            const int depth = c.waterY != kNoHeight ? c.waterY - c.y : 0;
            out = shadeColumn(colours[c.block], c.y, nw, depth, dimension);
        }
    }
    return px;
}

std::string packTile(const tilePixels& pixels) {
    uint16_t colours[256];
    size_t n = 0;
    uint8_t index[256];
    for (size_t i = 0; i < 256; ++i) {
        const uint16_t c = toRgb565(pixels[i]);
        size_t k = 0;
        while (k < n && colours[k] != c) ++k;
        if (k == n) colours[n++] = c;
        index[i] = uint8_t(k);
    }
    // Only widths that divide 8 are used, so no index straddles two bytes: 5 colours take 4 bits,
    // 17 take 8.
    const int bits = n == 1 ? 0 : n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    std::string out;
    out.reserve(1 + 2 * n + size_t(bits) * 32);
    // 256 colours are written as 0, which is free because a tile has at least one.
    out.push_back(char(uint8_t(n & 255)));
    for (size_t k = 0; k < n; ++k) {
        out.push_back(char(colours[k] & 255));
        out.push_back(char(colours[k] >> 8));
    }
    if (bits == 0) return out;
    const int perByte = 8 / bits;
    for (size_t i = 0; i < 256; i += size_t(perByte)) {
        uint8_t b = 0;
        // The first pixel goes into the lowest bits: at 2 bits the indices 1, 2, 3, 0 make 1 + 8 +
        // 48 = 57.
        for (int j = 0; j < perByte; ++j) b = uint8_t(b | index[i + size_t(j)] << (j * bits));
        out.push_back(char(b));
    }
    return out;
}

bool unpackTile(std::string_view packed, tilePixels& out) {
    out.fill(kUnknownColor);
    if (packed.empty()) return false;
    const size_t n = uint8_t(packed[0]) == 0 ? 256 : uint8_t(packed[0]);
    const int bits = n == 1 ? 0 : n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    const size_t need = 1 + 2 * n + size_t(bits) * 32;
    // The exact length keeps the reads below in range; 3 colours need 1 + 6 + 64 = 71 bytes.
    if (packed.size() != need) return false;
    rgb colours[256];
    for (size_t k = 0; k < n; ++k)
        colours[k] = fromRgb565(uint16_t(uint8_t(packed[1 + 2 * k]) | uint8_t(packed[2 + 2 * k]) << 8));
    if (bits == 0) {
        out.fill(colours[0]);
        return true;
    }
    const int perByte = 8 / bits;
    const uint8_t mask = uint8_t((1 << bits) - 1);
    const char* idx = packed.data() + 1 + 2 * n;
    for (size_t i = 0; i < 256; ++i) {
        const size_t k = (uint8_t(idx[i / size_t(perByte)]) >> ((i % size_t(perByte)) * size_t(bits))) & mask;
        // Three colours use 2-bit indices, so a stray 3 can occur and names no colour.
        out[i] = k < n ? colours[k] : kUnknownColor;
    }
    return true;
}

rgb averageColor(std::string_view packed) {
    // By how often each colour is used, without unpacking every pixel: the map
    // works this out for every tile it is given.
    if (packed.empty()) return kUnknownColor;
    const size_t n = uint8_t(packed[0]) == 0 ? 256 : uint8_t(packed[0]);
    const int bits = n == 1 ? 0 : n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    if (packed.size() != 1 + 2 * n + size_t(bits) * 32) return kUnknownColor;
    uint32_t uses[256] = {};
    if (bits == 0) {
        // A single colour has no index bytes, so it counts for all 256 pixels.
        uses[0] = 256;
    } else {
        const int perByte = 8 / bits;
        const uint8_t mask = uint8_t((1 << bits) - 1);
        const char* idx = packed.data() + 1 + 2 * n;
        for (size_t i = 0; i < size_t(bits) * 32; ++i)
            for (int j = 0; j < perByte; ++j) ++uses[(uint8_t(idx[i]) >> (j * bits)) & mask];
    }
    uint32_t r = 0, g = 0, b = 0;
    for (size_t k = 0; k < n; ++k) {
        if (!uses[k]) continue;
        const rgb c = fromRgb565(uint16_t(uint8_t(packed[1 + 2 * k]) | uint8_t(packed[2 + 2 * k]) << 8));
        r += (c >> 16 & 255) * uses[k], g += (c >> 8 & 255) * uses[k], b += (c & 255) * uses[k];
    }
    return (r / 256) << 16 | (g / 256) << 8 | (b / 256);
}

}  // namespace terrain
