#include "preview/chunkmap.h"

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

namespace {
// Defined with the legends below.
QString evidenceText(const terrain::chunkEvidence& e);

// Dark blue for a nearly empty chunk, through teal and green to yellow and red
// for the chunks where players built and lived.
struct stop {
    double at;
    int r, g, b;
};
const stop kHeatStops[] = {
    {0.00, 28, 42, 110}, {0.35, 28, 140, 150}, {0.60, 110, 196, 70}, {0.82, 245, 205, 45}, {1.00, 235, 60, 35},
};

QRgb heatColor(double t) {
    t = std::clamp(t, 0.0, 1.0);
    for (size_t i = 1; i < std::size(kHeatStops); ++i) {
        const stop& a = kHeatStops[i - 1];
        const stop& b = kHeatStops[i];
        if (t <= b.at) {
            const double f = (t - a.at) / (b.at - a.at);
            return qRgb(int(a.r + (b.r - a.r) * f), int(a.g + (b.g - a.g) * f), int(a.b + (b.b - a.b) * f));
        }
    }
    return qRgb(kHeatStops[4].r, kHeatStops[4].g, kHeatStops[4].b);
}

// A deleted chunk keeps a trace of its heat in grey, washed with dark red, so the
// kept area stands out in colour and the doomed one reads as struck out.
QRgb deletedColor(QRgb heat, bool stripe) {
    const int grey = (qRed(heat) * 30 + qGreen(heat) * 59 + qBlue(heat) * 11) / 100;
    int r = int(grey * 0.45 + 120 * 0.55), g = int(grey * 0.45 + 30 * 0.55), b = int(grey * 0.45 + 34 * 0.55);
    if (stripe) r = r * 55 / 100, g = g * 55 / 100, b = b * 55 / 100;
    return qRgb(r, g, b);
}

const QRgb kBackground = qRgb(38, 38, 40);

bool sameBounds(const DimensionRule& a, const DimensionRule& b) {
    return a.trim == b.trim && a.chunkX1 == b.chunkX1 && a.chunkX2 == b.chunkX2 && a.chunkZ1 == b.chunkZ1 &&
           a.chunkZ2 == b.chunkZ2 && a.areas == b.areas;
}
const QColor kSafeArea(255, 255, 255);
const QColor kGridLine(255, 255, 255, 38);
const QColor kGridText(225, 225, 225);
const QColor kDrawing(80, 220, 255);

}  // namespace

QString formatBytes(uint64_t bytes) {
    // The one way sizes are written, in the log and the closing message too; a
    // translation writes the same figures its own way.
    return uiSize(bytes);
}

const QColor chunkMapWidget::kAxisColor(250, 250, 250);
const QColor chunkMapWidget::kSpawnColor(255, 200, 0);
const QColor chunkMapWidget::kAreaColor(120, 255, 170);

chunkMapWidget::chunkMapWidget(int dimension, QWidget* parent) : QWidget(parent), dimension_(dimension) {
    setMouseTracking(true);
    setMinimumSize(320, 120);
    // Tab reaches the map too: it zooms and pans from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
}

void chunkMapWidget::setCells(std::vector<chunkCell> cells) {
    // A recount keeps the view the user zoomed or panned to; a first scan (or a
    // view never touched) frames the world.
    const bool keepView = fitted_ && !cells_.empty();
    cells_ = std::move(cells);
    minBytes_ = maxBytes_ = 0;
    for (const chunkCell& c : cells_) {
        if (c.bytes == 0) continue;
        if (minBytes_ == 0 || c.bytes < minBytes_) minBytes_ = c.bytes;
        maxBytes_ = std::max(maxBytes_, c.bytes);
    }
    // Logarithmic, so a lived-in chunk stands out from the thousands of plain
    // generated ones around it.
    const double lo = std::log(double(std::max<uint64_t>(minBytes_, 1)));
    const double span = std::max(1e-9, std::log(double(std::max<uint64_t>(maxBytes_, 1))) - lo);
    heat_.resize(cells_.size());
    for (size_t i = 0; i < cells_.size(); ++i) {
        const double t = cells_[i].bytes == 0 ? 0.0 : (std::log(double(cells_[i].bytes)) - lo) / span;
        heat_[i] = uint8_t(std::clamp(t, 0.0, 1.0) * 255 + 0.5);
    }
    heat_.shrink_to_fit();
    cacheDirty_ = true;
    if (keepView) {
        update();
        return;
    }
    fitted_ = false;
    fitToContents();
}

void chunkMapWidget::setMode(mode m) {
    if (mode_ == m) return;
    mode_ = m;
    cacheDirty_ = true;
    update();
}

void chunkMapWidget::addTerrain(std::vector<terrain::packedTile> tiles) {
    if (tiles.empty()) return;
    std::vector<uint64_t> keys = terrain_.add(std::move(tiles));
    freshTiles_.insert(freshTiles_.end(), keys.begin(), keys.end());
    if (mode_ == mode::Terrain) update();
}

void chunkMapWidget::clearTerrain() {
    terrain_.clear();
    freshTiles_.clear();
    cacheDirty_ = true;
    update();
}

namespace {
constexpr unsigned kAllEvidence = (1u << terrain::kEvidenceKinds) - 1;

uint64_t evidenceTotal(const terrain::chunkEvidence& e) {
    uint64_t n = 0;
    for (uint32_t c : e.count) n += c;
    return n;
}
}  // namespace

void chunkMapWidget::setEvidence(std::vector<terrain::chunkEvidence> chunks) {
    evidence_ = std::move(chunks);
    maxEvidence_ = 0;
    for (const terrain::chunkEvidence& e : evidence_)
        if (e.shows(kAllEvidence, terrain::kDefaultMinBlocks)) maxEvidence_ = std::max(maxEvidence_, evidenceTotal(e));
    if (mode_ == mode::Activity) {
        cacheDirty_ = true;
        update();
    }
}

void chunkMapWidget::setEvidenceNote(const QString& text) {
    evidenceNote_ = text;
    if (mode_ == mode::Activity) update();
}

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

const terrain::chunkEvidence* chunkMapWidget::evidenceAt(int32_t x, int32_t z) const {
    const auto it = std::lower_bound(evidence_.begin(), evidence_.end(), std::make_pair(x, z),
                                     [](const terrain::chunkEvidence& e, const std::pair<int32_t, int32_t>& p) {
                                         return std::make_pair(e.x, e.z) < p;
                                     });
    return it != evidence_.end() && it->x == x && it->z == z ? &*it : nullptr;
}

void chunkMapWidget::setMarkers(std::vector<terrain::worldMarker> markers) {
    markers_ = std::move(markers);
    update();
}

void chunkMapWidget::setMarkerKindVisible(terrain::worldMarker::kind k, bool visible) {
    if (visible) hiddenKinds_ &= ~(1u << k);
    else hiddenKinds_ |= 1u << k;
    update();
}

QColor chunkMapWidget::markerColor(terrain::worldMarker::kind k) {
    switch (k) {
        case terrain::worldMarker::Player: return QColor(80, 230, 255);
        case terrain::worldMarker::Spawn: return kSpawnColor;
        case terrain::worldMarker::Portal: return QColor(200, 110, 255);
        case terrain::worldMarker::Village: return QColor(255, 150, 60);
        case terrain::worldMarker::TickingArea: return QColor(255, 90, 160);
        default: return QColor(255, 255, 255);
    }
}

int chunkMapWidget::markerAt(QPointF pos) const {
    int best = -1;
    double bestDistance = 10;  // pixels: a point marker is a target this wide
    double bestArea = -1;
    for (size_t i = 0; i < markers_.size(); ++i) {
        const terrain::worldMarker& m = markers_[i];
        if (!markerKindVisible(m.type)) continue;
        if (!m.isArea()) {
            const QPointF at = widgetPos(QPointF((m.x1 + 0.5) / 16.0, (m.z1 + 0.5) / 16.0));
            const double d = std::hypot(at.x() - pos.x(), at.y() - pos.y());
            if (d < bestDistance) best = int(i), bestDistance = d, bestArea = 0;
            continue;
        }
        if (bestArea == 0) continue;  // a point under the pointer wins
        const QRectF r(widgetPos(QPointF(m.x1 / 16.0, m.z1 / 16.0)), widgetPos(QPointF((m.x2 + 1) / 16.0, (m.z2 + 1) / 16.0)));
        const double area = r.width() * r.height();
        if (r.adjusted(-3, -3, 3, 3).contains(pos) && (bestArea < 0 || area < bestArea)) best = int(i), bestArea = area;
    }
    return best;
}

void chunkMapWidget::drawMarkers(QPainter& p) const {
    if (markers_.empty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(p.font());
    const QRectF view = QRectF(rect()).adjusted(-20, -20, 20, 20);
    // The spawn's name is drawn last, over everything: no other name goes under it.
    std::vector<QRectF> labels = areaLabels_;
    if (const std::optional<QRectF> spawnLabel = spawnLabelBox(fm)) labels.push_back(*spawnLabel);
    for (const terrain::worldMarker& m : markers_) {
        if (!markerKindVisible(m.type)) continue;
        const QColor c = markerColor(m.type);
        QPointF labelAt;
        if (m.isArea()) {
            const QRectF r(widgetPos(QPointF(m.x1 / 16.0, m.z1 / 16.0)),
                           widgetPos(QPointF((m.x2 + 1) / 16.0, (m.z2 + 1) / 16.0)));
            if (!view.intersects(r.adjusted(-1, -1, 1, 1))) continue;
            p.setPen(QPen(c, 2, Qt::DashDotLine));
            QColor fill = c;
            fill.setAlpha(40);
            p.setBrush(fill);
            p.drawRect(r.width() < 4 || r.height() < 4 ? QRectF(r.center() - QPointF(3, 3), QSizeF(6, 6)) : r);
            labelAt = QPointF(r.left(), r.top() - 2);
        } else {
            const QPointF at = widgetPos(QPointF((m.x1 + 0.5) / 16.0, (m.z1 + 0.5) / 16.0));
            if (!view.contains(at)) continue;
            p.setPen(QPen(QColor(20, 20, 20), 2));
            p.setBrush(c);
            if (m.type == terrain::worldMarker::Portal) {
                const QPointF d[4] = {at + QPointF(0, -7), at + QPointF(6, 0), at + QPointF(0, 7), at + QPointF(-6, 0)};
                p.drawPolygon(d, 4);
            } else {
                p.drawRect(QRectF(at - QPointF(5, 5), QSizeF(10, 10)));
            }
            labelAt = at + QPointF(9, -fm.height() / 2.0);
        }
        // Names only where there is room for them: zoomed in, and never over
        // another name (a server keeps dozens of players in one spot).
        if (scale_ >= 8) {
            const QString t = QString::fromStdString(m.name);
            const QRectF box(labelAt.x(), labelAt.y() - (m.isArea() ? fm.height() : 0), fm.horizontalAdvance(t) + 6,
                             fm.height() + 2);
            if (std::any_of(labels.begin(), labels.end(), [&](const QRectF& r) { return r.intersects(box); }))
                continue;
            labels.push_back(box);
            p.fillRect(box, QColor(0, 0, 0, 150));
            p.setPen(c);
            p.drawText(box, Qt::AlignCenter, t);
        }
    }
    p.restore();
}

void chunkMapWidget::drawMarkerLegend(QPainter& p) const {
    // The kinds this map shows, bottom right, so the main legend keeps its place.
    std::vector<terrain::worldMarker::kind> kinds;
    for (int k = 0; k < terrain::worldMarker::KindCount; ++k) {
        const auto kind = terrain::worldMarker::kind(k);
        const bool present = kind == terrain::worldMarker::Spawn
                                 ? spawn_.has_value()
                                 : std::any_of(markers_.begin(), markers_.end(),
                                               [kind](const terrain::worldMarker& m) { return m.type == kind; });
        if (present && markerKindVisible(kind)) kinds.push_back(kind);
    }
    if (kinds.empty()) return;
    const QFontMetrics fm(p.font());
    const int lineH = fm.height() + 4;
    if (compactLegend()) {
        // One row, beside the folded legend where it fits, else just above it.
        int rowW = 12;
        for (terrain::worldMarker::kind k : kinds) rowW += 20 + fm.horizontalAdvance(markerKindText(k)) + 12;
        const int besideLegend = compactLegendWidth(fm) + 16;
        const int boxH = lineH + 8;
        const int top = besideLegend + rowW + 8 <= width() ? height() - boxH - 8 : height() - 2 * boxH - 12;
        const QRect box(width() - rowW - 8, top, rowW, boxH);
        p.fillRect(box, QColor(0, 0, 0, 170));
        int x = box.left() + 10;
        for (terrain::worldMarker::kind k : kinds) {
            const QString name = markerKindText(k);
            p.fillRect(QRect(x, box.top() + 4 + 4, 12, lineH - 8), markerColor(k));
            p.setPen(QColor(230, 230, 230));
            p.drawText(QRect(x + 18, box.top() + 4, fm.horizontalAdvance(name) + 4, lineH), Qt::AlignVCenter, name);
            x += 20 + fm.horizontalAdvance(name) + 12;
        }
        return;
    }
    int widest = 0;
    for (terrain::worldMarker::kind k : kinds) widest = std::max(widest, fm.horizontalAdvance(markerKindText(k)));
    const int boxW = std::max(150, 36 + widest + 8), boxH = int(kinds.size()) * lineH + 12;
    const QRect box(width() - boxW - 8, height() - boxH - 8, boxW, boxH);
    p.fillRect(box, QColor(0, 0, 0, 170));
    int y = box.top() + 6;
    for (terrain::worldMarker::kind k : kinds) {
        p.fillRect(QRect(box.left() + 10, y + 4, 12, lineH - 8), markerColor(k));
        p.setPen(QColor(230, 230, 230));
        p.drawText(QRect(box.left() + 30, y, boxW - 36, lineH), Qt::AlignVCenter, markerKindText(k));
        y += lineH;
    }
}

bool chunkMapWidget::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int i = markerAt(help->pos());
        if (i < 0) {
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        const terrain::worldMarker& m = markers_[size_t(i)];
        const QString where = m.isArea() ? QStringLiteral("%1, %2 to %3, %4").arg(m.x1).arg(m.z1).arg(m.x2).arg(m.z2)
                                         : QStringLiteral("%1, %2").arg(m.x1).arg(m.z1);
        QToolTip::showText(help->globalPos(), QString::fromStdString(m.name) + QStringLiteral("\n") + where, this);
        return true;
    }
    return QWidget::event(e);
}

void chunkMapWidget::setSafeArea(const DimensionRule& bounds) {
    safeArea_ = bounds;
    update();
}

void chunkMapWidget::setLegendTexts(const QString& shaded, const QString& outline) {
    shadedText_ = shaded;
    outlineText_ = outline;
    update();
}

void chunkMapWidget::setUntouchedText(const QString& text) {
    untouchedText_ = text;
    update();
}

void chunkMapWidget::setAreas(std::vector<keepArea> areas) {
    areas_ = std::move(areas);
    update();
}

void chunkMapWidget::setAreaNamesVisible(bool visible) {
    areaNames_ = visible;
    update();
}

QRect chunkMapWidget::untouchedBox(const QFontMetrics& fm) const {
    if (safeArea_.trim || untouchedText_.isEmpty()) return QRect();
    const int w = fm.horizontalAdvance(untouchedText_) + 16;
    // Below the top ruler's labels, left of the right ruler's.
    return QRect(width() - w - 60, fm.height() + 10, w, fm.height() + 8);
}

QRect chunkMapWidget::hoverBox(const QFontMetrics& fm, const QString& text) const {
    QRect box(8, fm.height() + 10, fm.horizontalAdvance(text) + 16, fm.height() + 8);
    // A long line under the label of an untouched dimension goes a row lower.
    const QRect label = untouchedBox(fm);
    if (label.isValid() && box.intersects(label)) box.moveTop(label.bottom() + 4);
    return box;
}

void chunkMapWidget::drawAreas(QPainter& p) const {
    areaLabels_.clear();
    if (areas_.empty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(p.font());
    const QRectF view = QRectF(rect()).adjusted(-10, -10, 10, 10);
    // Areas of one name in a row are one place (nearby chunks with player
    // evidence): named once, on the first of them in view.
    const std::string* labelled = nullptr;
    std::vector<std::pair<QRectF, QString>> labels;
    for (const keepArea& a : areas_) {
        // In widget pixels; far-off or huge shapes are cut to just past the view
        // so the painter never sees coordinates it cannot hold.
        QRectF box;
        const bool circle = a.kind == keepArea::shape::circle;
        if (circle) {
            const double r = double(a.radius) / 16;
            const QPointF c((double(a.x) + 0.5) / 16, (double(a.z) + 0.5) / 16);
            box = QRectF(widgetPos(c - QPointF(r, r)), widgetPos(c + QPointF(r, r)));
        } else {
            box = QRectF(widgetPos(QPointF(double(blockToChunk(std::min(a.x1, a.x2))),
                                           double(blockToChunk(std::min(a.z1, a.z2))))),
                         widgetPos(QPointF(double(blockToChunk(std::max(a.x1, a.x2)) + 1),
                                           double(blockToChunk(std::max(a.z1, a.z2)) + 1))));
        }
        if (!box.intersects(view)) continue;
        p.setPen(QPen(kAreaColor, 2, safeArea_.trim ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        if (circle && box.width() < 1e5) p.drawEllipse(box);
        else if (!circle) p.drawRect(box.intersected(view));
        if (labelled && *labelled != a.name) labelled = nullptr;
        // Names where there is room for them.
        if (areaNames_ && !a.name.empty() && box.width() >= 40 && !labelled) {
            labelled = &a.name;
            const QString t = QString::fromStdString(a.name);
            const QSizeF size(fm.horizontalAdvance(t) + 6, fm.height() + 2);
            // A circle's name sits inside its top; a rectangle's in its corner.
            const QPointF at = circle && view.contains(box.center())
                                   ? QPointF(box.center().x() - size.width() / 2, box.top() + 6)
                                   : box.intersected(view).topLeft() + QPointF(3, 3);
            labels.emplace_back(QRectF(at, size), t);
        }
    }
    // On top of every outline, so the areas after one never cross out its name.
    for (const auto& [label, t] : labels) {
        areaLabels_.push_back(label);
        p.fillRect(label, QColor(0, 0, 0, 170));
        p.setPen(kAreaColor);
        p.drawText(label, Qt::AlignCenter, t);
    }
    p.restore();
}

void chunkMapWidget::setMessage(const QString& text) {
    message_ = text;
    update();
}

void chunkMapWidget::setSpawn(std::optional<QPoint> blocks) {
    spawn_ = blocks;
    update();
}

qint64 chunkMapWidget::gridStep() const {
    // Chunk and region boundaries: 16 blocks times a power of two, at least 70
    // pixels apart so the labels do not collide.
    const double pxPerBlock = scale_ / 16;
    qint64 step = 16;
    while (step * pxPerBlock < 70 && step < (qint64(1) << 40)) step *= 2;
    return step;
}

void chunkMapWidget::drawGrid(QPainter& p) const {
    const qint64 step = gridStep();
    const QPointF topLeft = chunkAt(QPointF(0, 0)), bottomRight = chunkAt(QPointF(width(), height()));
    const auto firstLine = [step](double chunk) { return qint64(std::ceil(chunk * 16 / double(step))) * step; };
    const QFontMetrics fm(p.font());
    p.setBrush(Qt::NoBrush);
    // Lines first, labels on top; block coordinates, as the game shows them.
    for (int pass = 0; pass < 2; ++pass) {
        for (qint64 b = firstLine(topLeft.x()); b <= bottomRight.x() * 16; b += step) {
            const int x = qRound(widgetPos(QPointF(b / 16.0, 0)).x());
            if (pass == 0) {
                p.setPen(QPen(b == 0 ? kAxisColor : kGridLine, 1));
                p.drawLine(x, 0, x, height());
            } else {
                const QString t = QString::number(b);
                const QRect box(x + 3, 2, fm.horizontalAdvance(t) + 6, fm.height() + 2);
                p.fillRect(box, QColor(0, 0, 0, 140));
                p.setPen(kGridText);
                p.drawText(box, Qt::AlignCenter, t);
            }
        }
        for (qint64 b = firstLine(topLeft.y()); b <= bottomRight.y() * 16; b += step) {
            const int y = qRound(widgetPos(QPointF(0, b / 16.0)).y());
            if (pass == 0) {
                p.setPen(QPen(b == 0 ? kAxisColor : kGridLine, 1));
                p.drawLine(0, y, width(), y);
            } else {
                const QString t = QString::number(b);
                const QRect box(width() - fm.horizontalAdvance(t) - 10, y + 2, fm.horizontalAdvance(t) + 6,
                                fm.height() + 2);
                p.fillRect(box, QColor(0, 0, 0, 140));
                p.setPen(kGridText);
                p.drawText(box, Qt::AlignCenter, t);
            }
        }
    }
}

void chunkMapWidget::drawSpawn(QPainter& p) const {
    if (!spawn_ || !markerKindVisible(terrain::worldMarker::Spawn)) return;
    const QPointF at = widgetPos(QPointF(spawn_->x() / 16.0, spawn_->y() / 16.0));
    if (!rect().adjusted(-10, -10, 10, 10).contains(at.toPoint())) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(kSpawnColor);
    p.drawEllipse(at, 6, 6);
    const QFontMetrics fm(p.font());
    const QRectF box = *spawnLabelBox(fm);
    p.fillRect(box, QColor(0, 0, 0, 170));
    p.setPen(kSpawnColor);
    p.drawText(box, Qt::AlignCenter, spawnText());
    p.restore();
}

QString chunkMapWidget::spawnText() {
    //: The label beside the world spawn's marker on the map.
    return tr("Spawn");
}

std::optional<QRectF> chunkMapWidget::spawnLabelBox(const QFontMetrics& fm) const {
    if (!spawn_ || !markerKindVisible(terrain::worldMarker::Spawn)) return std::nullopt;
    const QPointF at = widgetPos(QPointF(spawn_->x() / 16.0, spawn_->y() / 16.0));
    if (!rect().adjusted(-10, -10, 10, 10).contains(at.toPoint())) return std::nullopt;
    return QRectF(at.x() + 10, at.y() - fm.height() / 2.0 - 1, fm.horizontalAdvance(spawnText()) + 6,
                  fm.height() + 2);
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

QString chunkMapWidget::hoverText(QPointF pos) const {
    const QPointF c = chunkAt(pos);
    // Blocks and chunks on the map are the game's: chunk c holds blocks 16c to 16c + 15.
    const qint64 bx = qint64(std::floor(c.x() * 16)), bz = qint64(std::floor(c.y() * 16));
    const qint64 cx = qint64(std::floor(c.x())), cz = qint64(std::floor(c.y()));
    //: Under the mouse on the map: the chunk's and the block's X and Z coordinates.
    QString text = tr("Chunk %1, %2  |  Block %3, %4").arg(cx).arg(cz).arg(bx).arg(bz);
    if (cx >= INT32_MIN && cx <= INT32_MAX && cz >= INT32_MIN && cz <= INT32_MAX) {
        const long i = findChunkCell(cells_, int32_t(cx), int32_t(cz));
        if (mode_ == mode::Activity) {
            const terrain::chunkEvidence* e = evidenceAt(int32_t(cx), int32_t(cz));
            const QString held = e ? evidenceText(*e) : QString();
            if (!held.isEmpty()) {
                text += QStringLiteral("  |  ") + held;

                // A few built blocks alone are what villages and ruins have too.
                if (!e->shows(kAllEvidence, terrain::kDefaultMinBlocks))
                    text += QLatin1Char(' ') +
                            tr("(fewer than %1 built blocks: not counted)").arg(terrain::kDefaultMinBlocks);
            } else if (i >= 0 && !evidence_.empty()) {
                text += QStringLiteral("  |  ") + tr("no player evidence");
            }
        }
        if (i >= 0) {
            text += QStringLiteral("  |  ") + formatBytes(cells_[size_t(i)].bytes);
            if (isRemoved(PruneBounds{{safeArea_, safeArea_, safeArea_}}, dimension_, int32_t(cx), int32_t(cz)))
                text += QStringLiteral("  |  ") + shadedText_;
        } else {
            //: Under the mouse on the map: the world stores no chunk here.
            text += QStringLiteral("  |  ") + tr("no chunk");
        }
    }
    if (const int i = markerAt(pos); i >= 0) text += QStringLiteral("  |  ") + QString::fromStdString(markers_[size_t(i)].name);
    return text;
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

QImage chunkMapWidget::renderCells() const {
    QImage img(size(), QImage::Format_RGB32);
    img.fill(kBackground);
    if (cells_.empty()) return img;
    // Colours by heat step, worked out once per frame rather than once per pixel.
    QRgb kept[256], deleted[256], deletedStripe[256];
    for (int i = 0; i < 256; ++i) {
        kept[i] = heatColor(i / 255.0);
        deleted[i] = deletedColor(kept[i], false);
        deletedStripe[i] = deletedColor(kept[i], true);
    }
    const int w = img.width(), h = img.height();
    PruneBounds bounds;
    bounds.dims[dimension_] = safeArea_;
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
    QImage img(size(), QImage::Format_RGB32);
    img.fill(kBackground);
    PruneBounds bounds;
    bounds.dims[dimension_] = safeArea_;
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
    QImage img(size(), QImage::Format_RGB32);
    img.fill(kBackground);
    PruneBounds bounds;
    bounds.dims[dimension_] = safeArea_;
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
            PruneBounds bounds;
            bounds.dims[dimension_] = safeArea_;
            terrain_.draw(cache_, center_, scale_, bounds, dimension_, &freshTiles_);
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

namespace {

}  // namespace

QString chunkMapWidget::markerKindText(int kind) {
    // The names the core gives the marker kinds (terrain::markerKindName).
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("chunkMapWidget", "Players"), QT_TRANSLATE_NOOP("chunkMapWidget", "World spawn"),
        QT_TRANSLATE_NOOP("chunkMapWidget", "Portals"), QT_TRANSLATE_NOOP("chunkMapWidget", "Villages"),
        //: Areas the game keeps loaded (its /tickingarea command).
        QT_TRANSLATE_NOOP("chunkMapWidget", "Ticking areas")};
    const char* name = terrain::markerKindName(terrain::worldMarker::kind(kind));
    for (const char* n : names)
        if (qstrcmp(n, name) == 0) return tr(n);
    return QString::fromUtf8(name);
}

namespace {

// The terrain legend's swatches: the colours that are not blocks.

const char* const kTerrainLegend[4] = {
    QT_TRANSLATE_NOOP("chunkMapWidget", "water"), QT_TRANSLATE_NOOP("chunkMapWidget", "unreadable data"),
    QT_TRANSLATE_NOOP("chunkMapWidget", "no blocks stored"),
    //: A lighter colour means higher ground.
    QT_TRANSLATE_NOOP("chunkMapWidget", "lighter = higher")};

// The compact activity legend's one word per kind of evidence.
QString evidenceShortWord(int kind) {
    static const char* const words[terrain::kEvidenceKinds] = {
        //: One word per kind of player evidence, in the map's one-line legend.
        QT_TRANSLATE_NOOP("chunkMapWidget", "built"), QT_TRANSLATE_NOOP("chunkMapWidget", "containers"),
        QT_TRANSLATE_NOOP("chunkMapWidget", "signs"), QT_TRANSLATE_NOOP("chunkMapWidget", "beds"),
        QT_TRANSLATE_NOOP("chunkMapWidget", "frames"), QT_TRANSLATE_NOOP("chunkMapWidget", "pets")};
    return kind >= 0 && kind < terrain::kEvidenceKinds ? chunkMapWidget::tr(words[kind]) : QString();
}

// What a chunk holds, under the mouse: the core's words in English ("12 built
// blocks, 1 tamed wolf"), the counts by kind in a translation; what the pets are
// keeps the core's English name.
QString evidenceText(const terrain::chunkEvidence& e) {
    if (currentLanguage().isEmpty()) return QString::fromStdString(terrain::describeEvidence(e));
    static const char* const kinds[terrain::kEvidenceKinds] = {
        //: Under the mouse on the map: how many of each kind of player evidence a chunk holds.
        QT_TRANSLATE_NOOP("chunkMapWidget", "built blocks: %1"),
        QT_TRANSLATE_NOOP("chunkMapWidget", "used containers: %1"), QT_TRANSLATE_NOOP("chunkMapWidget", "signs: %1"),
        QT_TRANSLATE_NOOP("chunkMapWidget", "beds: %1"), QT_TRANSLATE_NOOP("chunkMapWidget", "frames and stands: %1"),
        QT_TRANSLATE_NOOP("chunkMapWidget", "pets: %1")};
    QStringList parts;
    for (int k = 0; k < terrain::kEvidenceKinds; ++k) {
        const uint32_t n = e.count[size_t(k)];
        if (!n) continue;
        QString part = chunkMapWidget::tr(kinds[k]).arg(uiNumber(uint64_t(n)));
        if (k == terrain::kPets && !e.pet.empty()) part += QStringLiteral(" (%1)").arg(QString::fromStdString(e.pet));
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

QString scaleBarText(double blocks) {

    //: Beside the map's scale bar; %1 is a round number of blocks.
    return chunkMapWidget::tr("%1 blocks, north up").arg(uiNumber(int64_t(blocks)));

}

QString bytesPerChunkText() {
    //: Legend of the data-size map's colour scale.
    return chunkMapWidget::tr("bytes per chunk");
}

// A round number of blocks (1, 2 or 5 times a power of ten) at least 60 pixels long.

double scaleBarBlocks(double pxPerBlock) {
    for (double m = 1; m < 1e9; m *= 10)
        for (double f : {1.0, 2.0, 5.0})
            if (m * f * pxPerBlock >= 60) return m * f;
    return 1e9;
}

}  // namespace

int chunkMapWidget::compactLegendWidth(const QFontMetrics& fm) const {
    if (mode_ == mode::Activity) {
        int w = 10 + 32 + fm.horizontalAdvance(shadedText_) + 16;
        for (int k = 0; k < terrain::kEvidenceKinds; ++k)
            w += 20 + fm.horizontalAdvance(evidenceShortWord(k)) + 12;
        return w;
    }
    const double pxPerBlock = scale_ / 16;
    const double blocks = scaleBarBlocks(pxPerBlock);
    const QString scaleText = scaleBarText(blocks);
    return 32 + fm.horizontalAdvance(shadedText_) + 16 + (outlineText_.isEmpty() ? 0 : 32 +
           fm.horizontalAdvance(outlineText_) + 16) + int(blocks * pxPerBlock) + 8 +
           fm.horizontalAdvance(scaleText) + 4 + 20;
}

bool chunkMapWidget::compactLegend() const {
    // A short map (a small window, or a high scale factor) keeps its height for
    // the world: the legend folds to one line.
    return height() < 3 * fullLegendHeight();
}

void chunkMapWidget::drawLegend(QPainter& p) const {
    const QFontMetrics fm(p.font());
    const int lineH = fm.height() + 4;
    const bool compact = compactLegend();
    // Wide enough for every line's text: a translation may be longer than English.
    const double rowBlocks = scaleBarBlocks(scale_ / 16);
    const int rowsW = std::max({32 + fm.horizontalAdvance(shadedText_), 32 + fm.horizontalAdvance(outlineText_),
                                int(rowBlocks * scale_ / 16) + 8 + fm.horizontalAdvance(scaleBarText(rowBlocks))}) +
                      24;
    const int boxW = compact                  ? 0
                     : mode_ == mode::Terrain  ? std::max(rowsW, terrainLegendWidth(fm))
                     : mode_ == mode::Activity ? std::max(rowsW, activityLegendWidth(fm))
                                               : std::max({rowsW, 290, 170 + fm.horizontalAdvance(bytesPerChunkText()) + 14}),
              boxH = legendHeight();
    int x = 18, y = height() - boxH;
    const QRgb sample = mode_ == mode::Terrain    ? qRgb(106, 159, 67)
                        : mode_ == mode::Activity ? evidenceColor(terrain::kBuilt)
                                                  : heatColor(0.5);
    const auto washed = [this](QRgb c, bool stripe) {
        return mode_ != mode::DataSize ? QColor(QRgb(terrainLayer::deletedColor(c & 0xFFFFFF, stripe)))
                                       : QColor(deletedColor(c, stripe));
    };
    const QString deletedText = shadedText_, safeText = outlineText_;
    const double pxPerBlock = scale_ / 16;
    const double blocks = scaleBarBlocks(pxPerBlock);
    const int len = int(blocks * pxPerBlock);
    const QString scaleText = scaleBarText(blocks);
    auto drawDeleted = [&](int at, int row) {
        const QRect del(at, row + 3, 24, lineH - 6);
        p.fillRect(del, washed(sample, false));
        for (int i = 0; i < del.width(); i += 8)
            p.fillRect(QRect(del.left() + i, del.top(), 3, del.height()), washed(sample, true));
        p.setPen(QColor(230, 230, 230));
        p.drawText(QRect(at + 32, row, fm.horizontalAdvance(deletedText) + 4, lineH), Qt::AlignVCenter, deletedText);
    };
    auto drawSafe = [&](int at, int row) {
        p.setPen(QPen(kSafeArea, 2));
        p.drawRect(QRect(at + 1, row + 4, 22, lineH - 8));
        p.setPen(QColor(230, 230, 230));
        p.drawText(QRect(at + 32, row, fm.horizontalAdvance(safeText) + 4, lineH), Qt::AlignVCenter, safeText);
    };
    auto drawScale = [&](int at, int row) {
        p.setPen(QPen(QColor(230, 230, 230), 2));
        p.drawLine(at, row + lineH / 2, at + len, row + lineH / 2);
        p.drawLine(at, row + 4, at, row + lineH - 4);
        p.drawLine(at + len, row + 4, at + len, row + lineH - 4);
        p.drawText(QRect(at + len + 8, row, fm.horizontalAdvance(scaleText) + 4, lineH), Qt::AlignVCenter, scaleText);
    };

    if (compact && mode_ == mode::Activity) {
        // One line: the colours are what this map is read by; what goes after them.
        p.fillRect(QRect(8, y - 8, compactLegendWidth(fm), boxH), QColor(0, 0, 0, 170));
        y -= 4;
        for (int k = 0; k < terrain::kEvidenceKinds; ++k) {
            const QString word = evidenceShortWord(k);
            p.fillRect(QRect(x, y + 3, 14, lineH - 6), QColor(evidenceColor(k)));
            p.setPen(QColor(230, 230, 230));
            p.drawText(QRect(x + 20, y, fm.horizontalAdvance(word) + 4, lineH), Qt::AlignVCenter, word);
            x += 20 + fm.horizontalAdvance(word) + 12;
        }
        drawDeleted(x, y);
        return;
    }
    if (compact) {
        // One line: what goes, what stays, and the scale.
        const int wDeleted = 32 + fm.horizontalAdvance(deletedText) + 16;
        const int wSafe = safeText.isEmpty() ? 0 : 32 + fm.horizontalAdvance(safeText) + 16;
        p.fillRect(QRect(8, y - 8, compactLegendWidth(fm), boxH), QColor(0, 0, 0, 170));
        y -= 4;
        drawDeleted(x, y);
        if (!safeText.isEmpty()) drawSafe(x + wDeleted, y);
        drawScale(x + wDeleted + wSafe, y);
        return;
    }
    const QRect box(8, height() - boxH - 8, boxW, boxH);
    p.fillRect(box, QColor(0, 0, 0, 170));
    y = box.top() + 8;
    x = box.left() + 10;
    if (mode_ == mode::Terrain) {
        drawTerrainLegend(p, x, y, lineH, boxW);
        y += 2 * lineH;
    } else if (mode_ == mode::Activity) {
        drawActivityLegend(p, x, y, lineH, boxW);
        y += 3 * lineH;
    } else {
        // Heat: the colour scale is logarithmic, so a lived-in chunk stands out
        // from the thousands of plain generated ones around it.
        QLinearGradient g(x, 0, x + 150, 0);
        for (const stop& s : kHeatStops) g.setColorAt(s.at, QColor(s.r, s.g, s.b));
        p.fillRect(QRect(x, y + 2, 150, lineH - 6), g);
        p.setPen(QColor(230, 230, 230));
        p.drawText(QRect(x + 156, y, boxW - 170, lineH), Qt::AlignVCenter, bytesPerChunkText());
        y += lineH;
        p.drawText(QRect(x, y, 75, lineH), Qt::AlignLeft | Qt::AlignVCenter, formatBytes(minBytes_));
        p.drawText(QRect(x + 75, y, 75, lineH), Qt::AlignRight | Qt::AlignVCenter, formatBytes(maxBytes_));
        y += lineH;
    }
    drawDeleted(x, y);
    y += lineH;
    if (!safeText.isEmpty()) {
        drawSafe(x, y);
        y += lineH;
    }
    drawScale(x, y);
}

void chunkMapWidget::drawTerrainLegend(QPainter& p, int x, int y, int lineH, int boxW) const {
    // Two rows of swatches: what the colours that are not blocks mean.
    struct swatch {
        QRgb colour;
        const char* text;
    };
    const swatch rows[2][2] = {{{qRgb(0x33, 0x58, 0xd8), kTerrainLegend[0]}, {qRgb(0x8a, 0x8a, 0x8a), kTerrainLegend[1]}},
                               {{qRgb(58, 60, 66), kTerrainLegend[2]}, {qRgb(0xb0, 0xb0, 0xb0), kTerrainLegend[3]}}};
    p.setPen(QColor(230, 230, 230));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const int left = x + c * (boxW / 2 - 4);
            const swatch& s = rows[r][c];
            if (r == 1 && c == 1) {
                QLinearGradient g(left, 0, left + 24, 0);
                g.setColorAt(0, QColor(70, 110, 45));
                g.setColorAt(1, QColor(150, 200, 110));
                p.fillRect(QRect(left, y + 3, 24, lineH - 6), g);
            } else {
                p.fillRect(QRect(left, y + 3, 24, lineH - 6), QColor(s.colour));
            }
            p.drawText(QRect(left + 30, y, boxW / 2 - 40, lineH), Qt::AlignVCenter, tr(s.text));
        }
        y += lineH;
    }
}

int chunkMapWidget::terrainLegendWidth(const QFontMetrics& fm) const {
    int column = 0;
    for (const char* t : kTerrainLegend) column = std::max(column, 30 + fm.horizontalAdvance(tr(t)) + 14);
    return std::max(340, 2 * column + 8);
}

namespace {
// The activity legend's swatches: the kinds, then what no colour and brightness mean.
const char* const kActivityLegend[] = {
    QT_TRANSLATE_NOOP("chunkMapWidget", "built blocks"),  QT_TRANSLATE_NOOP("chunkMapWidget", "used containers"),
    QT_TRANSLATE_NOOP("chunkMapWidget", "signs with text"), QT_TRANSLATE_NOOP("chunkMapWidget", "beds"),
    //: Item frames and armor stands.
    QT_TRANSLATE_NOOP("chunkMapWidget", "frames, stands"), QT_TRANSLATE_NOOP("chunkMapWidget", "pets"),
    QT_TRANSLATE_NOOP("chunkMapWidget", "nothing found"),
    //: A brighter colour means more player evidence in the chunk.
    QT_TRANSLATE_NOOP("chunkMapWidget", "brighter = more")};
}  // namespace

int chunkMapWidget::activityLegendWidth(const QFontMetrics& fm) const {
    int column = 0;
    for (const char* t : kActivityLegend) column = std::max(column, 30 + fm.horizontalAdvance(tr(t)) + 12);
    return std::max(340, 3 * column + 20);
}

void chunkMapWidget::drawActivityLegend(QPainter& p, int x, int y, int lineH, int boxW) const {
    const int column = (boxW - 20) / 3;
    p.setPen(QColor(230, 230, 230));
    for (int i = 0; i < int(std::size(kActivityLegend)); ++i) {
        const int left = x + (i % 3) * column, top = y + (i / 3) * lineH;
        const QRect swatch(left, top + 3, 24, lineH - 6);
        if (i < terrain::kEvidenceKinds) {
            p.fillRect(swatch, QColor(evidenceColor(i)));
        } else if (i == terrain::kEvidenceKinds) {
            p.fillRect(swatch, QColor(70, 72, 78));
        } else {
            QLinearGradient g(left, 0, left + 24, 0);
            const QRgb c = evidenceColor(terrain::kBuilt);
            g.setColorAt(0, QColor(int(qRed(c) * 0.45), int(qGreen(c) * 0.45), int(qBlue(c) * 0.45)));
            g.setColorAt(1, QColor(c));
            p.fillRect(swatch, g);
        }
        p.drawText(QRect(left + 30, top, column - 34, lineH), Qt::AlignVCenter, tr(kActivityLegend[i]));
    }
}

int chunkMapWidget::fullLegendHeight() const {
    QFont font = this->font();
    font.setPointSizeF(9);
    return (QFontMetrics(font).height() + 4) * ((mode_ == mode::Activity ? 6 : 5) - (outlineText_.isEmpty() ? 1 : 0)) +
           16;
}

int chunkMapWidget::legendHeight() const {
    if (!compactLegend()) return fullLegendHeight();
    QFont font = this->font();
    font.setPointSizeF(9);
    return QFontMetrics(font).height() + 4 + 8;
}

void chunkMapWidget::zoomAt(QPointF pos, double factor) {
    const QPointF before = chunkAt(pos);
    scale_ = std::clamp(scale_ * factor, kMinScale, kMaxScale);
    // Keep the chunk under the pointer where it was.
    center_ = QPointF(before.x() - (pos.x() - width() / 2.0) / scale_, before.y() - (pos.y() - height() / 2.0) / scale_);
    fitted_ = true;
    update();
}

void chunkMapWidget::wheelEvent(QWheelEvent* event) {
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0) zoomAt(event->position(), std::pow(1.25, steps));
    event->accept();
}

void chunkMapWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressPos_ = event->localPos();
    pressCenter_ = center_;
    if (event->modifiers() & Qt::ShiftModifier) {
        drag_ = drag::Draw;
        drawingArea_ = drawAddsArea_ || (event->modifiers() & Qt::ControlModifier);
        const QPointF c = chunkAt(pressPos_);
        drawStart_ = drawEnd_ = QPoint(int(std::floor(c.x())), int(std::floor(c.y())));
        setCursor(Qt::CrossCursor);
    } else {
        drag_ = drag::Pan;
        setCursor(Qt::ClosedHandCursor);
    }
    update();
}

void chunkMapWidget::mouseMoveEvent(QMouseEvent* event) {
    hoverPos_ = event->localPos();
    if (drag_ == drag::Pan) {
        const QPointF d = event->localPos() - pressPos_;
        center_ = pressCenter_ - d / scale_;
        fitted_ = true;
    } else if (drag_ == drag::Draw) {
        const QPointF c = chunkAt(event->localPos());
        drawEnd_ = QPoint(int(std::floor(c.x())), int(std::floor(c.y())));
    }
    emit hoverChanged(hoverText(hoverPos_));
    update();
}

void chunkMapWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_ == drag::None) return QWidget::mouseReleaseEvent(event);
    if (drag_ == drag::Draw) {
        const QPointF c = chunkAt(event->localPos());
        drawEnd_ = QPoint(int(std::floor(c.x())), int(std::floor(c.y())));
        const qint64 x0 = std::min(drawStart_.x(), drawEnd_.x()), x1 = std::max(drawStart_.x(), drawEnd_.x());
        const qint64 z0 = std::min(drawStart_.y(), drawEnd_.y()), z1 = std::max(drawStart_.y(), drawEnd_.y());
        drag_ = drag::None;
        // The first and last blocks of the chunks drawn: typed back into the form
        // they keep exactly those chunks.
        if (drawingArea_)
            emit areaDrawn(dimension_, x0 * 16, (x1 + 1) * 16 - 1, z0 * 16, (z1 + 1) * 16 - 1);
        else
            emit safeAreaDrawn(dimension_, x0 * 16, (x1 + 1) * 16 - 1, z0 * 16, (z1 + 1) * 16 - 1);
    }
    drag_ = drag::None;
    setCursor(Qt::OpenHandCursor);
    update();
}

void chunkMapWidget::leaveEvent(QEvent*) {
    hoverPos_ = QPointF(-1, -1);
    emit hoverChanged(QString());
    update();
}

void chunkMapWidget::resizeEvent(QResizeEvent*) {
    // Until the user moves the view, it follows the widget's size.
    if (!fitted_) fitToContents();
}

void chunkMapWidget::keyPressEvent(QKeyEvent* event) {
    const QPointF middle(width() / 2.0, height() / 2.0);
    // An arrow moves the view by an eighth of the map, as a short drag would.
    const double stepX = width() / 8.0 / scale_, stepZ = height() / 8.0 / scale_;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // + without Shift on most layouts
            zoomAt(middle, 1.25);
            break;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            zoomAt(middle, 0.8);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int k = event->key();
            center_ += QPointF(k == Qt::Key_Left ? -stepX : k == Qt::Key_Right ? stepX : 0,
                               k == Qt::Key_Up ? -stepZ : k == Qt::Key_Down ? stepZ : 0);
            fitted_ = true;
            update();
            break;
        }
        case Qt::Key_Home:
            frameWorld();
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    if (hoverPos_.x() >= 0) emit hoverChanged(hoverText(hoverPos_));
    event->accept();
}

void chunkMapWidget::frameWorld() {
    fitted_ = false;
    fitToContents();
}

void chunkMapWidget::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void chunkMapWidget::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void chunkMapWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    frameWorld();
}
