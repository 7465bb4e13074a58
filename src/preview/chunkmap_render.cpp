// The chunk map's cells drawn into an image by mode (data size, terrain, activity),
// and the paint that puts the image, the overlays and the legend on the widget.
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

namespace {

const QRgb kBackground = qRgb(38, 38, 40);

bool sameBounds(const DimensionRule& a, const DimensionRule& b) {
    return a.trim == b.trim && a.chunkX1 == b.chunkX1 && a.chunkX2 == b.chunkX2 && a.chunkZ1 == b.chunkZ1 &&
           a.chunkZ2 == b.chunkZ2 && a.areas == b.areas;
}

// An image of the map's size showing nothing yet.
QImage emptyImage(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(kBackground);
    return img;
}

// The trim's rule as it applies to this map's dimension alone.
PruneBounds boundsOf(int dimension, const DimensionRule& rule) {
    PruneBounds bounds;
    bounds.dims[dimension] = rule;
    return bounds;
}

// The rectangle being drawn, and the map's frame while it has the focus.
const QColor kDrawing(80, 220, 255);

}  // namespace

QRgb chunkMapWidget::evidenceColor(int kind) {
    // Far apart in hue, so a chunk's bands tell its kinds apart at a glance.
    static const QRgb colours[terrain::kEvidenceKinds] = {
        qRgb(240, 150, 40),   // built blocks
        qRgb(250, 225, 70),   // containers
        qRgb(80, 175, 255),   // signs
        qRgb(235, 60, 80),    // beds
        qRgb(190, 120, 240),  // frames and stands
        qRgb(80, 225, 120),   // pets
    };
    return kind >= 0 && kind < terrain::kEvidenceKinds ? colours[kind] : qRgb(128, 128, 128);
}

QImage chunkMapWidget::renderCells() const {
    QImage img = emptyImage(size());
    if (cells_.empty()) return img;
    // Colours by heat step, worked out once per frame rather than once per pixel.
    QRgb kept[256], deleted[256], deletedStripe[256];
    for (int i = 0; i < 256; ++i) {
        kept[i] = heatColor(i / 255.0);
        deleted[i] = deletedColor(kept[i], false);
        deletedStripe[i] = deletedColor(kept[i], true);
    }
    const int w = img.width(), h = img.height();
    const PruneBounds bounds = boundsOf(dimension_, safeArea_);
    // Gaps between cells once they are big enough to tell apart.
    const int gap = scale_ >= 6 ? 1 : 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const chunkCell& c = cells_[i];
        cellPixels p;
        if (!cellInView(c.x, c.z, w, h, gap, &p)) continue;
        const uint8_t t = heat_[i];
        const bool removed = isRemoved(bounds, dimension_, c.x, c.z);
        for (int y = p.y0; y < p.y1; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            if (!removed) {
                std::fill(line + p.x0, line + p.x1, kept[t]);
                continue;
            }
            for (int x = p.x0; x < p.x1; ++x) line[x] = ((x + y) & 7) < 3 ? deletedStripe[t] : deleted[t];
        }
    }
    return img;
}

QImage chunkMapWidget::renderTerrain() const {
    QImage img = emptyImage(size());
    const PruneBounds bounds = boundsOf(dimension_, safeArea_);
    // Chunks stored without blocks (only entities, or data of a kind we cannot
    // read) still show where the world is.
    const QRgb plain = qRgb(58, 60, 66);
    const int w = img.width(), h = img.height();
    for (const chunkCell& c : cells_) {
        cellPixels p;
        if (terrain_.has(c.x, c.z) || !cellInView(c.x, c.z, w, h, 0, &p)) continue;
        const bool removed = isRemoved(bounds, dimension_, c.x, c.z);
        for (int y = p.y0; y < p.y1; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = p.x0; x < p.x1; ++x)
                line[x] = removed ? 0xFF000000u | terrainLayer::deletedColor(plain, ((x + y) & 7) < 3) : plain;
        }
    }
    terrain_.draw(img, center_, scale_, bounds, dimension_);
    return img;
}

QImage chunkMapWidget::renderActivity() const {
    QImage img = emptyImage(size());
    const PruneBounds bounds = boundsOf(dimension_, safeArea_);
    const int w = img.width(), h = img.height();
    const int gap = scale_ >= 6 ? 1 : 0;
    // Fills a chunk's pixels; colourOf(column within the chunk, its width) gives the colour.
    auto fill = [&](int32_t cx, int32_t cz, auto colourOf) {
        cellPixels p;
        if (!cellInView(cx, cz, w, h, gap, &p)) return;
        const bool removed = isRemoved(bounds, dimension_, cx, cz);
        for (int y = p.y0; y < p.y1; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = p.x0; x < p.x1; ++x) {
                const uint32_t c = colourOf(x - p.left, p.width) & 0xFFFFFF;
                line[x] = 0xFF000000u | (removed ? terrainLayer::deletedColor(c, ((x + y) & 7) < 3) : c);
            }
        }
    };
    // Every stored chunk in grey, so the finds show where they lie in the world.
    const QRgb plain = qRgb(70, 72, 78);
    for (const chunkCell& c : cells_) fill(c.x, c.z, [&](int, int) { return plain; });
    const double span = std::log1p(double(std::max<uint64_t>(maxEvidence_, 1)));
    for (const terrain::chunkEvidence& e : evidence_) {
        if (!e.shows(kAllEvidence, terrain::kDefaultMinBlocks)) continue;
        // One band per kind the chunk holds, brighter the more it holds.
        int kinds[terrain::kEvidenceKinds];
        int n = 0;
        for (int k = 0; k < terrain::kEvidenceKinds; ++k)
            if (e.count[size_t(k)] && (k != terrain::kBuilt || e.count[size_t(k)] >= terrain::kDefaultMinBlocks))
                kinds[n++] = k;
        const double f = 0.45 + 0.55 * std::log1p(double(evidenceTotal(e))) / span;
        QRgb shades[terrain::kEvidenceKinds];
        for (int i = 0; i < n; ++i) {
            const QRgb c = evidenceColor(kinds[i]);
            shades[i] = qRgb(int(qRed(c) * f), int(qGreen(c) * f), int(qBlue(c) * f));
        }
        fill(e.x, e.z, [&](int column, int cellW) { return shades[std::min(n - 1, column * n / cellW)]; });
    }
    return img;
}

void chunkMapWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Hovering only moves the overlays; the cells are drawn again only when the
    // view, the cells or the safe area change.
    const QRect view(QPoint(0, 0), size());
    if (cache_.size() != size() || cacheCenter_ != center_ || cacheScale_ != scale_ ||
        !sameBounds(cacheSafeArea_, safeArea_) || cacheDirty_) {
        cache_ = mode_ == mode::Terrain    ? renderTerrain()
                 : mode_ == mode::Activity ? renderActivity()
                                           : renderCells();
        cacheCenter_ = center_;
        cacheScale_ = scale_;
        cacheSafeArea_ = safeArea_;
        cacheDirty_ = false;
        freshTiles_.clear();
    } else if (!freshTiles_.empty()) {
        // Tiles decoded since the last frame go on top of what is drawn.
        if (mode_ == mode::Terrain) {
            terrain_.draw(cache_, center_, scale_, boundsOf(dimension_, safeArea_), dimension_, &freshTiles_);
        }
        freshTiles_.clear();
    }
    p.drawImage(view, cache_);
    QFont gridFont = p.font();
    gridFont.setPointSizeF(8);
    p.setFont(gridFont);
    drawGrid(p);

    // The safe area exactly as the trim applies it: from the low edge of chunk
    // x1 to the low edge of chunk x2, which is itself outside.
    const DimensionRule& b = safeArea_;
    const QPointF a = widgetPos(QPointF(b.chunkX1, b.chunkZ1));
    const QPointF c = widgetPos(QPointF(b.chunkX2, b.chunkZ2));
    // Keep the outline on screen even for bounds near the 32-bit edge.
    auto clampX = [&](double v) { return std::clamp(v, -10.0, double(width()) + 10); };
    auto clampY = [&](double v) { return std::clamp(v, -10.0, double(height()) + 10); };
    const QRectF safe(QPointF(clampX(a.x()), clampY(a.y())), QPointF(clampX(c.x()), clampY(c.y())));
    QPen pen(kSafeArea, 2, b.trim ? Qt::SolidLine : Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (!outlineText_.isEmpty()) p.drawRect(safe);
    drawAreas(p);

    if (drag_ == drag::Draw) {
        const int x0 = std::min(drawStart_.x(), drawEnd_.x()), x1 = std::max(drawStart_.x(), drawEnd_.x()) + 1;
        const int z0 = std::min(drawStart_.y(), drawEnd_.y()), z1 = std::max(drawStart_.y(), drawEnd_.y()) + 1;
        const QColor colour = drawingArea_ ? kAreaColor : kDrawing;
        p.setPen(QPen(colour, 2, Qt::DashLine));
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 40));
        p.drawRect(QRectF(widgetPos(QPointF(x0, z0)), widgetPos(QPointF(x1, z1))));
    }

    // Outline the chunk under the pointer once cells are big enough to aim at.
    if (hoverPos_.x() >= 0 && scale_ >= 4) {
        const QPointF ch = chunkAt(hoverPos_);
        const QPointF tl = widgetPos(QPointF(std::floor(ch.x()), std::floor(ch.y())));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(tl, QSizeF(scale_, scale_)));
    }

    QFont font = p.font();
    font.setPointSizeF(9);
    p.setFont(font);
    const QFontMetrics fm(font);
    drawMarkers(p);
    drawSpawn(p);
    drawMarkerLegend(p);
    const QString& message = message_.isEmpty() && mode_ == mode::Activity ? evidenceNote_ : message_;
    if (!message.isEmpty()) {
        p.setPen(QColor(230, 230, 230));
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, message);
    }
    if (hoverPos_.x() >= 0) {
        const QString text = hoverText(hoverPos_);
        const QRect box = hoverBox(fm, text);
        p.fillRect(box, QColor(0, 0, 0, 170));
        p.setPen(QColor(240, 240, 240));
        p.drawText(box, Qt::AlignCenter, text);
    }
    if (const QRect box = untouchedBox(fm); box.isValid()) {
        p.fillRect(box, QColor(0, 0, 0, 170));
        p.setPen(QColor(240, 240, 240));
        p.drawText(box, Qt::AlignCenter, untouchedText_);
    }
    drawLegend(p);
    if (hasFocus()) {
        // The keys go to this map: say so with a frame, as a focused field does.
        p.setPen(QPen(kDrawing, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
