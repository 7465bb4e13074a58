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

// The limits an area must keep: the game's coordinates are 32-bit, and a circle is
// laid out column by column, so its radius is bounded.
constexpr int64_t kMaxCircleRadius = 100000;  // blocks
constexpr int32_t kMaxMargin = 1000;          // chunks

// Empty when the area is usable, else what is wrong with it in one sentence.
std::string checkArea(const keepArea& area);
std::string checkMargin(int64_t margin);

// One line for the log and the summaries: `Circle "Base": centre 10,-20, radius 64 blocks`.
std::string describeArea(const keepArea& area);

// A set of chunks, stored as x slabs holding sorted, disjoint z intervals.
class keepMap {
public:
    // A rectangle of chunks, both ends inclusive.
    struct chunkRect {
        int64_t x1, x2, z1, z2;
    };
    // rects are grown by margin chunks on every side before they are merged.
    keepMap(std::vector<chunkRect> rects, int64_t margin);
    bool contains(int32_t x, int32_t z) const;

private:
    std::vector<int64_t> slabStart_;  // first x of each slab, ascending
    std::vector<std::vector<std::pair<int64_t, int64_t>>> slabZ_;
};

// The chunk rectangles an area covers (one per column for a circle).
void areaChunkRects(const keepArea& area, std::vector<keepMap::chunkRect>& out);
