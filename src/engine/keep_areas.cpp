/*
 * Turns rectangles and circles given in blocks into a map that answers whether a chunk is kept,
 * with a margin in chunks around each shape. An area passes through checkArea, then areaShapes,
 * which sorts it into chunk rectangles and block circles, and the keepMap constructor builds its
 * tables from those. The tables cut the x axis into slabs within which the set of shapes does not
 * change, so contains finds one slab and then searches only its z intervals and circles. The range
 * checks are not repeated by areaShapes or keepMap, so they have to come first.
 */
#include "engine/keep_areas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/prune_values.h"

namespace {

// Held as 64-bit so that comparisons and sums with block coordinates are not made in 32 bits.
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();

bool in32(int64_t v) { return v >= kMin32 && v <= kMax32; }

// The largest d with d * d <= v, for v >= 0.
int64_t isqrt(int64_t v) {
    // The double is only a first guess: a large v is rounded on conversion, so the loops below
    // step r down or up to the exact whole root.
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

}  // namespace

// Corners are stored as given, in any order and unchecked; describeArea and areaShapes sort them
// when they read them.
keepArea keepArea::rectangle(std::string name, int64_t x1, int64_t z1, int64_t x2, int64_t z2) {
    keepArea a;
    a.kind = shape::rectangle;
    a.name = std::move(name);
    a.x1 = x1, a.z1 = z1, a.x2 = x2, a.z2 = z2;
    return a;
}

keepArea keepArea::circle(std::string name, int64_t x, int64_t z, int64_t radius) {
    keepArea a;
    a.kind = shape::circle;
    a.name = std::move(name);
    a.x = x, a.z = z, a.radius = radius;
    return a;
}

// Returns an empty string when the area can be used, else a sentence for the user.
std::string checkArea(const keepArea& a) {
    const std::string what = a.name.empty() ? std::string("an area") : "the area \"" + a.name + "\"";
    if (a.kind == keepArea::shape::rectangle) {
        if (!in32(a.x1) || !in32(a.z1) || !in32(a.x2) || !in32(a.z2))
            return "The corners of " + what + " lie past the 32-bit block range the game uses.";
        return "";
    }
    if (a.radius < 0) return "The radius of " + what + " is negative.";
    if (a.radius > kMaxCircleRadius)
        return "The radius of " + what + " is larger than " + std::to_string(kMaxCircleRadius) + " blocks.";
    // The centre is tested before the sums, and the radius was bounded above, so the additions
    // work on limited numbers.
    if (!in32(a.x) || !in32(a.z) || !in32(a.x - a.radius) || !in32(a.x + a.radius) || !in32(a.z - a.radius) ||
        !in32(a.z + a.radius))
        return "The circle of " + what + " reaches past the 32-bit block range the game uses.";
    return "";
}

std::string checkMargin(int64_t margin) {
    if (margin < 0) return "The margin cannot be negative.";
    if (margin > kMaxMargin) return "The margin is larger than " + std::to_string(kMaxMargin) + " chunks.";
    return "";
}

std::string describeArea(const keepArea& a) {
    const std::string name = a.name.empty() ? "" : " \"" + a.name + "\"";
    auto n = [](int64_t v) { return std::to_string(v); };
    if (a.kind == keepArea::shape::circle)
        return "Circle" + name + ": centre " + n(a.x) + "," + n(a.z) + ", radius " + n(a.radius) + " blocks";
    return "Rectangle" + name + ": blocks " + n(std::min(a.x1, a.x2)) + "," + n(std::min(a.z1, a.z2)) + " to " +
           n(std::max(a.x1, a.x2)) + "," + n(std::max(a.z1, a.z2));
}

namespace {

// Where a circle of blocks reaches, in chunks.
struct circleReach {
    int64_t cx1, cx2, centreX;  // its columns, and the one holding its centre
    int64_t z1, z2;             // the rows of the centre column, its widest
};

circleReach reach(const keepMap::blockCircle& c) {
    return {blockToChunk(c.x - c.radius), blockToChunk(c.x + c.radius), blockToChunk(c.x),
            blockToChunk(c.z - c.radius), blockToChunk(c.z + c.radius)};
}

// The rows of chunks the circle keeps in column cx, one of its columns. Columns
// narrow with their distance from the centre column, so each holds the rows of
// every column farther out.
std::pair<int64_t, int64_t> columnRows(const keepMap::blockCircle& c, int64_t cx) {
    // For a circle at x = z = 104 with radius 40, column 8 starts at block 128: dx is 24, dz is
    // the root of 1600 - 576, so 32, and blocks 72 to 136 give rows 4 to 8.
    const int64_t first = cx * 16, last = first + 15;
    const int64_t dx = c.x < first ? first - c.x : c.x > last ? c.x - last : 0;
    // The min keeps the root's argument from going negative for a column out of the circle's
    // reach.
    const int64_t dz = isqrt(c.radius * c.radius - std::min(dx * dx, c.radius * c.radius));
    return {blockToChunk(c.z - dz), blockToChunk(c.z + dz)};
}

// The chunks holding a block of the square inside the circle: all of them are
// kept, so most chunks inside a circle are settled by the rectangles' search.
keepMap::chunkRect innerSquare(const keepMap::blockCircle& c) {
    // Half the side of the square: a corner at (s, s) has 2 * s * s <= radius * radius. Radius 20
    // gives s = 14, and 196 + 196 = 392 is within 400.
    const int64_t s = isqrt(c.radius * c.radius / 2);
    return {blockToChunk(c.x - s), blockToChunk(c.x + s), blockToChunk(c.z - s), blockToChunk(c.z + s)};
}

}  // namespace

// Appends to both lists without clearing them, so several areas can be gathered by repeated calls.
// The margin is left out here because keepMap adds it.
void areaShapes(const keepArea& a, std::vector<keepMap::chunkRect>& rects,
                std::vector<keepMap::blockCircle>& circles) {
    if (a.kind == keepArea::shape::rectangle) {
        rects.push_back({blockToChunk(std::min(a.x1, a.x2)), blockToChunk(std::max(a.x1, a.x2)),
                         blockToChunk(std::min(a.z1, a.z2)), blockToChunk(std::max(a.z1, a.z2))});
        return;
    }
    // Radius 0 still passes and keeps the chunk of its one block.
    if (a.radius < 0) return;
    circles.push_back({a.x, a.z, a.radius});
}

namespace {

// The x slabs' edges of these shapes, and for each shape (rectangles first) the
// range of x it covers, margin included.
std::vector<std::pair<int64_t, int64_t>> shapeColumns(const std::vector<keepMap::chunkRect>& rects,
                                                      const std::vector<keepMap::blockCircle>& circles,
                                                      int64_t margin) {
    std::vector<std::pair<int64_t, int64_t>> columns;
    columns.reserve(rects.size() + 2 * circles.size());
    for (const keepMap::chunkRect& r : rects) columns.emplace_back(r.x1 - margin, r.x2 + margin);
    for (const keepMap::blockCircle& c : circles) {
        const keepMap::chunkRect inner = innerSquare(c);
        columns.emplace_back(inner.x1 - margin, inner.x2 + margin);
    }
    for (const keepMap::blockCircle& c : circles) {
        const circleReach cr = reach(c);
        columns.emplace_back(cr.cx1 - margin, cr.cx2 + margin);
    }
    return columns;
}

// Each range gives its start and the column just past its end, sorted without duplicates. Ranges 0
// to 3 and 2 to 5 give edges 0, 2, 4, 6: three slabs, and a last one from 6 on that no shape
// covers.
std::vector<int64_t> slabEdges(const std::vector<std::pair<int64_t, int64_t>>& columns) {
    std::vector<int64_t> edges;
    edges.reserve(columns.size() * 2);
    for (const auto& [x1, x2] : columns) {
        edges.push_back(x1);
        edges.push_back(x2 + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// Exact only for an x that is itself an edge, as the starts and ends from shapeColumns are.
size_t slabIndex(const std::vector<int64_t>& edges, int64_t x) {
    return size_t(std::lower_bound(edges.begin(), edges.end(), x) - edges.begin());
}

}  // namespace

// Counts the slab entries the constructor would store before merging, without building them, so
// the cost can be known beforehand. Ranges 0 to 3 and 2 to 5 cover two slabs each, which makes 4.
// A circle counts twice, for its inner square and for its full reach.
uint64_t keepMap::entries(const std::vector<chunkRect>& rects, const std::vector<blockCircle>& circles,
                          int64_t margin) {
    const auto columns = shapeColumns(rects, circles, margin);
    const std::vector<int64_t> edges = slabEdges(columns);
    uint64_t total = 0;
    for (const auto& [x1, x2] : columns) total += slabIndex(edges, x2 + 1) - slabIndex(edges, x1);
    return total;
}

keepMap::keepMap(std::vector<chunkRect> rects, std::vector<blockCircle> circles, int64_t margin)
    : margin_(margin), circles_(std::move(circles)) {
    // Reads circles_ because the parameter has been moved from. It must run before the margin is
    // added to rects below, since shapeColumns adds the margin itself.
    const auto columns = shapeColumns(rects, circles_, margin);
    for (const blockCircle& c : circles_) rects.push_back(innerSquare(c));
    for (chunkRect& r : rects) {
        r.x1 -= margin, r.z1 -= margin;
        r.x2 += margin, r.z2 += margin;
    }
    const std::vector<int64_t> edges = slabEdges(columns);
    slabStart_ = edges;
    slabZ_.resize(edges.size());
    slabCircles_.resize(edges.size());
    for (const chunkRect& r : rects)
        for (size_t s = slabIndex(edges, r.x1), to = slabIndex(edges, r.x2 + 1); s < to; ++s)
            slabZ_[s].emplace_back(r.z1, r.z2);
    // Each circle is listed in the slabs it reaches with the rows of its widest column, a quick
    // bound that contains tests before the exact inCircle.
    for (size_t i = 0; i < circles_.size(); ++i) {
        const circleReach cr = reach(circles_[i]);
        for (size_t s = slabIndex(edges, cr.cx1 - margin), to = slabIndex(edges, cr.cx2 + margin + 1); s < to; ++s)
            slabCircles_[s].push_back({cr.z1 - margin, cr.z2 + margin, uint32_t(i)});
    }
    // Merges overlapping or touching intervals in place: rows 0 to 3 and 4 to 7 become 0 to 7.
    // Afterwards they are sorted and disjoint, which lets contains look at a single one.
    for (auto& intervals : slabZ_) {
        std::sort(intervals.begin(), intervals.end());
        size_t out = 0;
        for (const auto& iv : intervals) {
            if (out > 0 && iv.first <= intervals[out - 1].second + 1)
                intervals[out - 1].second = std::max(intervals[out - 1].second, iv.second);
            else
                intervals[out++] = iv;
        }
        intervals.resize(out);
        intervals.shrink_to_fit();
    }
    // Ordered by first row so that contains can stop at the first circle starting past z.
    for (auto& refs : slabCircles_) {
        std::sort(refs.begin(), refs.end(), [](const circleRef& a, const circleRef& b) { return a.z1 < b.z1; });
        refs.shrink_to_fit();
    }
}

bool keepMap::inCircle(const blockCircle& c, int64_t x, int64_t z) const {
    // Kept when a column of the circle within the margin of x has a row within
    // the margin of z; the column nearest the centre has the most rows.
    const circleReach cr = reach(c);
    // With the circle at 104, 104, radius 40 and margin 1, chunk x = 10 leaves only column 9. That
    // column keeps row 6 alone, so z from 5 to 7 is kept, although the widest column would allow 3
    // to 10.
    const int64_t from = std::max(cr.cx1, x - margin_), to = std::min(cr.cx2, x + margin_);
    if (from > to) return false;
    const auto [z1, z2] = columnRows(c, std::clamp(cr.centreX, from, to));
    return z >= z1 - margin_ && z <= z2 + margin_;
}

bool keepMap::contains(int32_t x, int32_t z) const {
    // The slab holding x is the last one starting at or before it. An x before the first edge, or
    // a map without shapes, ends in the false below.
    auto slab = std::upper_bound(slabStart_.begin(), slabStart_.end(), int64_t(x));
    if (slab == slabStart_.begin()) return false;
    const size_t index = size_t(slab - slabStart_.begin()) - 1;
    const auto& intervals = slabZ_[index];
    // The large second value makes an interval that starts exactly at z sort before the key, so
    // the one just before the result is the last that can hold z. This relies on no interval
    // ending past kMax32 + 1.
    auto it = std::upper_bound(intervals.begin(), intervals.end(), std::make_pair(int64_t(z), kMax32 + int64_t(1)));
    if (it != intervals.begin() && int64_t(z) <= std::prev(it)->second) return true;
    for (const circleRef& ref : slabCircles_[index]) {
        if (ref.z1 > z) break;
        if (z <= ref.z2 && inCircle(circles_[ref.index], x, z)) return true;
    }
    return false;
}

// Counts the run of areas from first on that share its name and so form one place. An unnamed area
// stands alone, and a first past the end gives 0.
size_t placeLength(const std::vector<keepArea>& areas, size_t first) {
    if (first >= areas.size()) return 0;
    size_t n = 1;
    while (first + n < areas.size() && !areas[first].name.empty() && areas[first + n].name == areas[first].name) ++n;
    return n;
}

// The step is at least 1 while i is in range, so the loop ends. Only neighbours are joined: names
// A, A, B, A make three places.
size_t countPlaces(const std::vector<keepArea>& areas) {
    size_t places = 0;
    for (size_t i = 0; i < areas.size(); i += placeLength(areas, i)) ++places;
    return places;
}
