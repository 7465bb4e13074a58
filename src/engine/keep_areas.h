#pragma once
// Keep areas: besides the form's rectangle, each dimension may keep any number of
// rectangles and circles, with a margin of whole chunks around every one of them.
// They are compiled once into a keepMap, so judging a key costs two binary
// searches however many areas there are.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct keepArea {
    enum class shape { rectangle, circle };
    shape kind = shape::rectangle;
    std::string name;
    // Rectangle: two corner blocks in any order; every chunk holding one of the
    // blocks between them, both included, is kept.
    int64_t x1 = 0, z1 = 0, x2 = 0, z2 = 0;
    // Circle: a chunk is kept when any of its blocks lies within radius blocks of
    // the centre block (x, z).
    int64_t x = 0, z = 0, radius = 0;

    static keepArea rectangle(std::string name, int64_t x1, int64_t z1, int64_t x2, int64_t z2);
    static keepArea circle(std::string name, int64_t x, int64_t z, int64_t radius);
};

// The limits an area must keep: the game's coordinates are 32-bit, and a circle's
// radius is bounded like the rest of a keep-areas file.
constexpr int64_t kMaxCircleRadius = 100000;  // blocks
constexpr int32_t kMaxMargin = 1000;          // chunks
// Areas one dimension may keep: far more than the chunks with a block entity of a
// large world, and few enough that judging every key stays fast.
constexpr size_t kMaxKeepAreas = 200000;

// Empty when the area is usable, else what is wrong with it in one sentence.
std::string checkArea(const keepArea& area);
std::string checkMargin(int64_t margin);

// One line for the log and the summaries: `Circle "Base": centre 10,-20, radius 64 blocks`.
std::string describeArea(const keepArea& area);

// Areas of one name next to each other in a list are one place (the chunks of
// one find of player evidence): how many areas, from first, make the place that
// starts there. Every list and count of places groups areas this way.
size_t placeLength(const std::vector<keepArea>& areas, size_t first);
// The places of a list of areas.
size_t countPlaces(const std::vector<keepArea>& areas);

// A set of chunks: rectangles, and circles kept as circles, each widened by a
// margin. Stored as x slabs, each holding sorted, disjoint z intervals that are
// certainly kept (the rectangles, and the square inside every circle) and the
// circles that may reach into the slab beyond them. Judging a chunk costs two
// binary searches, then an exact test of the few circles whose edge is near it;
// memory grows with the number of areas, not with their size.
class keepMap {
public:
    // A rectangle of chunks, both ends inclusive.
    struct chunkRect {
        int64_t x1, x2, z1, z2;
    };
    // A circle of blocks: every chunk holding a block within radius of the
    // centre block (x, z) is kept.
    struct blockCircle {
        int64_t x, z, radius;
    };
    // Every shape is grown by margin chunks on every side before they are merged.
    keepMap(std::vector<chunkRect> rects, std::vector<blockCircle> circles, int64_t margin);
    keepMap(std::vector<chunkRect> rects, int64_t margin) : keepMap(std::move(rects), {}, margin) {}
    bool contains(int32_t x, int32_t z) const;

    // How many slab entries these shapes make: what the map's memory grows with.
    // Shapes that overlap along X share slabs, so this can grow faster than their
    // number; keepMapFits bounds it.
    static uint64_t entries(const std::vector<chunkRect>& rects, const std::vector<blockCircle>& circles,
                            int64_t margin);

private:
    struct circleRef {
        int64_t z1, z2;  // the circle's reach in this slab (margin included)
        uint32_t index;
    };
    bool inCircle(const blockCircle& c, int64_t x, int64_t z) const;

    int64_t margin_ = 0;
    std::vector<blockCircle> circles_;
    std::vector<int64_t> slabStart_;  // first x of each slab, ascending
    std::vector<std::vector<std::pair<int64_t, int64_t>>> slabZ_;
    std::vector<std::vector<circleRef>> slabCircles_;  // by z1, ascending
};

// The largest number of slab entries a dimension's keep map may hold (about 16
// bytes each).
constexpr uint64_t kMaxKeepMapEntries = 16u << 20;

// The shapes an area covers.
void areaShapes(const keepArea& area, std::vector<keepMap::chunkRect>& rects,
                std::vector<keepMap::blockCircle>& circles);
