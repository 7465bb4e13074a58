// What the chunk map draws over its cells: the grid, the spawn, the keep areas and
// the world's markers, and where their labels go.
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
const QColor kGridLine(255, 255, 255, 38);
const QColor kGridText(225, 225, 225);

}  // namespace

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
