// The chunk map's input: mouse, wheel and keys, and the pointer's line.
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

}  // namespace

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
            text += QStringLiteral("  |  ") + uiSize(cells_[size_t(i)].bytes);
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
