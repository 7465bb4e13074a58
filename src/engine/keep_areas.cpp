#include "engine/keep_areas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/prune_values.h"

namespace {

constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();

bool in32(int64_t v) { return v >= kMin32 && v <= kMax32; }

// The largest d with d * d <= v, for v >= 0.
int64_t isqrt(int64_t v) {
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

}  // namespace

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

void areaChunkRects(const keepArea& a, std::vector<keepMap::chunkRect>& out) {
    if (a.kind == keepArea::shape::rectangle) {
        out.push_back({blockToChunk(std::min(a.x1, a.x2)), blockToChunk(std::max(a.x1, a.x2)),
                       blockToChunk(std::min(a.z1, a.z2)), blockToChunk(std::max(a.z1, a.z2))});
        return;
    }
    if (a.radius < 0) return;
    const int64_t r2 = a.radius * a.radius;
    for (int64_t cx = blockToChunk(a.x - a.radius); cx <= blockToChunk(a.x + a.radius); ++cx) {
        // The column's block nearest the centre, along X.
        const int64_t first = cx * 16, last = first + 15;
        const int64_t dx = a.x < first ? first - a.x : a.x > last ? a.x - last : 0;
        if (dx * dx > r2) continue;
        const int64_t dz = isqrt(r2 - dx * dx);
        out.push_back({cx, cx, blockToChunk(a.z - dz), blockToChunk(a.z + dz)});
    }
}

keepMap::keepMap(std::vector<chunkRect> rects, int64_t margin) {
    for (chunkRect& r : rects) {
        r.x1 -= margin, r.z1 -= margin;
        r.x2 += margin, r.z2 += margin;
    }
    // Slab boundaries: where some rectangle starts or ends.
    std::vector<int64_t> edges;
    edges.reserve(rects.size() * 2);
    for (const chunkRect& r : rects) {
        edges.push_back(r.x1);
        edges.push_back(r.x2 + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    slabStart_ = edges;
    slabZ_.resize(edges.size());
    for (const chunkRect& r : rects) {
        const size_t from = size_t(std::lower_bound(edges.begin(), edges.end(), r.x1) - edges.begin());
        const size_t to = size_t(std::lower_bound(edges.begin(), edges.end(), r.x2 + 1) - edges.begin());
        for (size_t s = from; s < to; ++s) slabZ_[s].emplace_back(r.z1, r.z2);
    }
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
}

bool keepMap::contains(int32_t x, int32_t z) const {
    auto slab = std::upper_bound(slabStart_.begin(), slabStart_.end(), int64_t(x));
    if (slab == slabStart_.begin()) return false;
    const auto& intervals = slabZ_[size_t(slab - slabStart_.begin()) - 1];
    auto it = std::upper_bound(intervals.begin(), intervals.end(), std::make_pair(int64_t(z), kMax32 + int64_t(1)));
    if (it == intervals.begin()) return false;
    --it;
    return int64_t(z) >= it->first && int64_t(z) <= it->second;
}
