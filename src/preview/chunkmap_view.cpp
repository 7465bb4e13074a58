// The chunk map's view: chunk positions to widget pixels and back, framing and zoom.
#include "preview/chunkmap.h"
#include "preview/chunkmap_parts.h"

#include "engine/progress.h"
#include "app/language.h"

#include <QLinearGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace chunkMapParts;

qint64 chunkMapWidget::gridStep() const {
    // Chunk and region boundaries: 16 blocks times a power of two, at least 70
    // pixels apart so the labels do not collide.
    const double pxPerBlock = scale_ / 16;
    qint64 step = 16;
    while (step * pxPerBlock < 70 && step < (qint64(1) << 40)) step *= 2;
    return step;
}

void chunkMapWidget::setView(QPointF centerChunk, double pixelsPerChunk) {
    center_ = centerChunk;
    scale_ = std::clamp(pixelsPerChunk, kMinScale, kMaxScale);
    fitted_ = true;  // the caller chose the view; a resize must not undo it
    update();
}

void chunkMapWidget::fitToContents() {
    if (cells_.empty()) {
        center_ = QPointF(0, 0);
        scale_ = 8;
        return;
    }
    // Frame the biggest connected group of regions (16 x 16 chunks), not every
    // chunk: one far-off outpost or a few chunks written at the world border would
    // otherwise shrink the place people live in to a dot. The rest is a pan or a
    // zoom away.
    constexpr int kRegion = 16;
    auto regionKey = [](int64_t rx, int64_t rz) { return (uint64_t(uint32_t(rx)) << 32) | uint32_t(rz); };
    auto regionOf = [](int32_t c) { return int64_t(std::floor(double(c) / kRegion)); };
    std::unordered_map<uint64_t, int> regions;
    regions.reserve(cells_.size() / 8 + 16);
    for (const chunkCell& c : cells_) ++regions[regionKey(regionOf(c.x), regionOf(c.z))];
    uint64_t best = 0;
    int bestCount = -1;
    for (const auto& [key, count] : regions)
        if (count > bestCount || (count == bestCount && key < best)) best = key, bestCount = count;
    // Flood over occupied regions, bridging gaps of one empty region.
    std::unordered_map<uint64_t, bool> seen;
    std::vector<std::pair<int64_t, int64_t>> todo{{int32_t(best >> 32), int32_t(best & 0xFFFFFFFFu)}};
    seen[best] = true;
    int64_t rx0 = todo[0].first, rx1 = rx0, rz0 = todo[0].second, rz1 = rz0;
    while (!todo.empty()) {
        const auto [rx, rz] = todo.back();
        todo.pop_back();
        rx0 = std::min(rx0, rx), rx1 = std::max(rx1, rx), rz0 = std::min(rz0, rz), rz1 = std::max(rz1, rz);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dz = -2; dz <= 2; ++dz) {
                const uint64_t k = regionKey(rx + dx, rz + dz);
                if ((dx || dz) && regions.count(k) && !seen[k]) {
                    seen[k] = true;
                    todo.push_back({rx + dx, rz + dz});
                }
            }
    }
    // Within those regions, the chunks themselves.
    double x0 = 1e18, x1 = -1e18, z0 = 1e18, z1 = -1e18;
    for (const chunkCell& c : cells_) {
        const int64_t rx = regionOf(c.x), rz = regionOf(c.z);
        if (rx < rx0 || rx > rx1 || rz < rz0 || rz > rz1) continue;
        x0 = std::min(x0, double(c.x)), x1 = std::max(x1, double(c.x) + 1);
        z0 = std::min(z0, double(c.z)), z1 = std::max(z1, double(c.z) + 1);
    }
    center_ = QPointF((x0 + x1) / 2, (z0 + z1) / 2);
    // Frame it above the legend, so the legend does not hide the world at first;
    // a short map has a one-line legend, and the world always gets most of it.
    const double legend = std::min(legendHeight() + 16.0, height() / 3.0);
    const double w = std::max(1.0, double(width()) - 40), h = std::max(1.0, double(height()) - 24 - legend);
    scale_ = std::clamp(std::min(w / (x1 - x0), h / (z1 - z0)), kMinScale, kMaxScale);
    center_.ry() += legend / 2 / scale_;
    update();
}

QPointF chunkMapWidget::chunkAt(QPointF pos) const {
    return QPointF(center_.x() + (pos.x() - width() / 2.0) / scale_, center_.y() + (pos.y() - height() / 2.0) / scale_);
}

QPointF chunkMapWidget::widgetPos(QPointF chunk) const {
    return QPointF((chunk.x() - center_.x()) * scale_ + width() / 2.0, (chunk.y() - center_.y()) * scale_ + height() / 2.0);
}

bool chunkMapWidget::cellInView(int32_t cx, int32_t cz, int w, int h, int gap, cellPixels* out) const {
    const double ox = width() / 2.0 - center_.x() * scale_, oz = height() / 2.0 - center_.y() * scale_;
    const double left = cx * scale_ + ox, top = cz * scale_ + oz;
    if (left >= w || top >= h || left + scale_ < 0 || top + scale_ < 0) return false;
    const int l = int(std::floor(left)), t = int(std::floor(top));
    out->x0 = std::max(0, l);
    out->y0 = std::max(0, t);
    out->x1 = std::min(w, std::max(l + 1, int(std::floor(left + scale_)) - gap));
    out->y1 = std::min(h, std::max(t + 1, int(std::floor(top + scale_)) - gap));
    out->left = l;
    out->width = std::max(1, int(std::floor(left + scale_)) - gap - l);
    return true;
}

void chunkMapWidget::zoomAt(QPointF pos, double factor) {
    const QPointF before = chunkAt(pos);
    scale_ = std::clamp(scale_ * factor, kMinScale, kMaxScale);
    // Keep the chunk under the pointer where it was.
    center_ = QPointF(before.x() - (pos.x() - width() / 2.0) / scale_, before.y() - (pos.y() - height() / 2.0) / scale_);
    fitted_ = true;
    update();
}

void chunkMapWidget::frameWorld() {
    fitted_ = false;
    fitToContents();
}
