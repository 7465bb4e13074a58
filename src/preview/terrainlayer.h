#pragma once
// The terrain drawn on a chunk map: every decoded chunk's packed 16 x 16 tile in
// pages of memory (no allocation per chunk), and the drawing of them at any zoom.
#include <QImage>
#include <QPointF>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/prune_values.h"
#include "terrain/terrain_collect.h"

class terrainLayer {
public:
    void clear();
    // Adds tiles (a chunk seen again replaces its tile); returns their keys.
    std::vector<uint64_t> add(std::vector<terrain::packedTile> tiles);
    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    bool has(int32_t x, int32_t z) const { return index_.count(key(x, z)) != 0; }
    // The chunk's pixels (index z * 16 + x, 0xRRGGBB); false when it has no tile.
    bool pixels(int32_t x, int32_t z, std::array<uint32_t, 256>& out) const;
    // Every tile as added (for the cache file).
    std::vector<terrain::packedTile> exportTiles() const;
    // Bytes held: the pages and the index.
    size_t memoryBytes() const;

    // Draws the tiles (all, or only those of keys) into img for a view centred on
    // chunk center at scale pixels per chunk; chunks bounds deletes are washed
    // dark red, every other line of them striped.
    void draw(QImage& img, QPointF center, double scale, const PruneBounds& bounds, int dimension,
              const std::vector<uint64_t>* keys = nullptr) const;

    static uint64_t key(int32_t x, int32_t z) { return uint64_t(uint32_t(x)) << 32 | uint32_t(z); }
    // What a deleted chunk's pixel turns into.
    static uint32_t deletedColor(uint32_t c, bool stripe);

private:
    const char* at(uint32_t offset) const;
    void drawOne(QImage& img, uint64_t k, uint32_t offset, double ox, double oz, double scale,
                 const PruneBounds& bounds, int dimension) const;

    static constexpr uint32_t kPage = 1u << 20;
    std::vector<std::unique_ptr<char[]>> pages_;
    uint32_t used_ = 0;  // bytes used in the last page
    std::unordered_map<uint64_t, uint32_t> index_;  // chunk -> offset of its entry
};
