/*
 * Keeps packed terrain tiles back to back in 1 MiB pages and paints them into an image. add()
 * appends an entry and records its offset in index_, through which pixels(), exportTiles() and
 * draw() find it again; an entry's length is not stored but worked out from the tile's first byte.
 * draw() settles which chunks to visit, and drawOne() clips, samples and tints each of them.
 * Entries are not freed one by one: clear() drops them together.
 */
#include "preview/terrainlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "terrain/terrain_tile.h"

namespace {
// An entry: the tile's average colour (RGB565, for far zoom) and the packed tile.
size_t packedSize(const char* p) {
    // A count of 256 does not fit in a byte, so 0 stands for it. The 256 pixels take 32 bytes per
    // bit of width: a count of 5 needs 4 bits and gives 1 + 10 + 128 = 139 bytes, a count of 1
    // just 3.
    const size_t n = uint8_t(p[0]) == 0 ? 256 : uint8_t(p[0]);
    const int bits = n == 1 ? 0 : n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    return 1 + 2 * n + size_t(bits) * 32;
}
}  // namespace

void terrainLayer::clear() {
    pages_.clear();
    used_ = 0;
    // Swapping with an empty map gives the bucket array back too, which clear() on the map need
    // not do.
    std::unordered_map<uint64_t, uint32_t>().swap(index_);
}

std::vector<uint64_t> terrainLayer::add(std::vector<terrain::packedTile> tiles) {
    std::vector<uint64_t> keys;
    keys.reserve(tiles.size());
    index_.reserve(index_.size() + tiles.size());
    for (const terrain::packedTile& t : tiles) {
        // Only tiles packTile made get in; their size follows from their first byte.
        if (t.packed.empty() || packedSize(t.packed.data()) != t.packed.size()) continue;
        const size_t need = 2 + t.packed.size();
        // An entry must not straddle two pages, since at() hands out one pointer to read it all
        // from; the tail of the old page stays unused.
        if (pages_.empty() || used_ + need > kPage) {
            pages_.emplace_back(new char[kPage]);
            used_ = 0;
        }
        char* p = pages_.back().get() + used_;
        const uint16_t avg = terrain::toRgb565(terrain::averageColor(t.packed));
        p[0] = char(avg & 255);
        p[1] = char(avg >> 8);
        std::memcpy(p + 2, t.packed.data(), t.packed.size());
        const uint64_t k = key(t.x, t.z);
        // For a chunk seen again only the offset changes; the old entry's bytes stay in their page
        // until clear().
        index_[k] = uint32_t((pages_.size() - 1) * kPage + used_);
        used_ += uint32_t(need);
        keys.push_back(k);
    }
    return keys;
}

const char* terrainLayer::at(uint32_t offset) const { return pages_[offset / kPage].get() + offset % kPage; }

bool terrainLayer::pixels(int32_t x, int32_t z, std::array<uint32_t, 256>& out) const {
    const auto it = index_.find(key(x, z));
    if (it == index_.end()) return false;
    const char* p = at(it->second);
    return terrain::unpackTile(std::string_view(p + 2, packedSize(p + 2)), out);
}

std::vector<terrain::packedTile> terrainLayer::exportTiles() const {
    std::vector<terrain::packedTile> out;
    out.reserve(index_.size());
    for (const auto& [k, offset] : index_) {
        const char* p = at(offset) + 2;
        // The two colour bytes are left out, as add() works them out afresh. The order of the
        // tiles is the hash map's.
        out.push_back({int32_t(uint32_t(k >> 32)), int32_t(uint32_t(k)), std::string(p, packedSize(p))});
    }
    return out;
}

size_t terrainLayer::memoryBytes() const {
    // Pages count in full however little is used; the index part is an estimate, with two pointers
    // allowed per node.
    return pages_.size() * kPage + index_.bucket_count() * sizeof(void*) +
           index_.size() * (sizeof(std::pair<const uint64_t, uint32_t>) + 2 * sizeof(void*));
}

uint32_t terrainLayer::deletedColor(uint32_t c, bool stripe) {
    // The land stays recognisable, darkened and washed with red, so the kept area
    // stands out and the doomed one reads as struck out.
    const double f = stripe ? 0.42 : 0.62;
    // White turns into 198, 126, 126, or 147, 85, 85 on a stripe.
    const int r = int((c >> 16 & 255) * f + 40), g = int((c >> 8 & 255) * f * 0.8), b = int((c & 255) * f * 0.8);
    return uint32_t(std::min(r, 255)) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

void terrainLayer::drawOne(QImage& img, uint64_t k, uint32_t offset, double ox, double oz, double scale,
                           const PruneBounds& bounds, int dimension) const {
    const int32_t cx = int32_t(uint32_t(k >> 32)), cz = int32_t(uint32_t(k));
    const double left = cx * scale + ox, top = cz * scale + oz;
    const int w = img.width(), h = img.height();
    if (left >= w || top >= h || left + scale < 0 || top + scale < 0) return;
    const int x0 = std::max(0, int(std::floor(left))), y0 = std::max(0, int(std::floor(top)));
    // The right edge is the next chunk's left edge, so neighbours leave no gap. Far out, a chunk
    // still gets one pixel: at scale 0.5, chunks at 10.0 and 10.5 both paint column 10 and the
    // later one stays.
    const int x1 = std::min(w, std::max(int(std::floor(left)) + 1, int(std::floor(left + scale))));
    const int y1 = std::min(h, std::max(int(std::floor(top)) + 1, int(std::floor(top + scale))));
    const bool removed = isRemoved(bounds, dimension, cx, cz);
    const char* p = at(offset);
    std::array<uint32_t, 256> px;
    if (scale < 3) {
        // A chunk is a few pixels or less: its average colour.
        px.fill(terrain::fromRgb565(uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8)));
    } else {
        terrain::unpackTile(std::string_view(p + 2, packedSize(p + 2)), px);
    }
    const double perBlock = 16.0 / scale;
    for (int y = y0; y < y1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Samples at the pixel's centre. The first pixel's centre can lie before the chunk's edge:
        // with top 10.75 and scale 4, row 10 gives -1, hence the clamp.
        const int bz = std::clamp(int((y + 0.5 - top) * perBlock), 0, 15);
        for (int x = x0; x < x1; ++x) {
            const int bx = std::clamp(int((x + 0.5 - left) * perBlock), 0, 15);
            uint32_t c = px[size_t(bz * 16 + bx)];
            // Image coordinates, not the chunk's, so the diagonal bands run on across chunk
            // borders: 3 pixels in 8 are darker.
            if (removed) c = deletedColor(c, ((x + y) & 7) < 3);
            line[x] = 0xFF000000u | c;
        }
    }
}

void terrainLayer::draw(QImage& img, QPointF center, double scale, const PruneBounds& bounds, int dimension,
                        const std::vector<uint64_t>* keys) const {
    // Puts chunk coordinate center in the middle of the image: 800 pixels wide, scale 16 and
    // center 10 give ox 240, so chunk 10 starts at 400.
    const double ox = img.width() / 2.0 - center.x() * scale, oz = img.height() / 2.0 - center.y() * scale;
    if (keys) {
        for (uint64_t k : *keys) {
            const auto it = index_.find(k);
            if (it != index_.end()) drawOne(img, k, it->second, ox, oz, scale, bounds, dimension);
        }
        return;
    }
    // Zoomed in, looking up the few chunks in view beats walking every tile.
    const double x0 = std::floor(center.x() - img.width() / 2.0 / scale) - 1;
    const double z0 = std::floor(center.y() - img.height() / 2.0 / scale) - 1;
    const double nx = img.width() / scale + 3, nz = img.height() / scale + 3;
    // An 800 x 600 view at scale 16 comes to 53 x 40.5, about 2147 lookups, worth it only when
    // more tiles than that are held. The range checks keep the casts to int32_t below from
    // wrapping.
    if (nx * nz < double(index_.size()) && x0 > INT32_MIN && x0 + nx < INT32_MAX && z0 > INT32_MIN &&
        z0 + nz < INT32_MAX) {
        for (int64_t x = int64_t(x0); x <= int64_t(x0 + nx); ++x)
            for (int64_t z = int64_t(z0); z <= int64_t(z0 + nz); ++z) {
                const uint64_t k = key(int32_t(x), int32_t(z));
                const auto it = index_.find(k);
                if (it != index_.end()) drawOne(img, k, it->second, ox, oz, scale, bounds, dimension);
            }
        return;
    }
    // Chunks out of view cost little here, as drawOne() returns before unpacking them.
    for (const auto& [k, offset] : index_) drawOne(img, k, offset, ox, oz, scale, bounds, dimension);
}
