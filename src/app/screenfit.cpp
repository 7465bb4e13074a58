#include "app/screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Title bar and borders, before the window manager has said what they are.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;
constexpr int kFrameLeft = kFrameWidth / 2;
constexpr int kFrameTop = kFrameHeight - kFrameWidth / 2;

// The frame around window's client area: the real one once the window manager
// has drawn it, else the usual title bar and borders.
QMargins frameOf(const QWidget* window) {
    if (window->isVisible() && window->frameGeometry() != window->geometry()) {
        const QRect f = window->frameGeometry(), g = window->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    return QMargins(kFrameLeft, kFrameTop, kFrameWidth - kFrameLeft, kFrameHeight - kFrameTop);
}

// Places each top-level window or dialog as it is shown.
class onScreenKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow()) return false;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog) return false;
        // The first time a window is shown it is centred: a dialog over the
        // window it belongs to, anything else on the screen (left to itself, the
        // window manager may put it partly past the bottom, or with none in the
        // corner). Shown again, it stays where it was, only kept on the screen.
        const bool first = !w->property(placedProperty).toBool();
        w->setProperty(placedProperty, true);
        const QWidget* over = qobject_cast<QDialog*>(w) && w->parentWidget() ? w->parentWidget()->window() : nullptr;
        const QRect available = availableAreaFor(w);
        if (first && over && over->isVisible()) {
            QRect g = w->geometry();
            g.moveCenter(over->geometry().center());
            w->move(w->pos() + (g.topLeft() - w->geometry().topLeft()));
        }
        placeWindowInto(w, available, first && !w->testAttribute(Qt::WA_Moved) && !(over && over->isVisible()));
        return false;
    }
    static constexpr const char* placedProperty = "tessellonPlacedOnScreen";
};

// A default QRect is invalid, which here means that no override is set.
QRect& screenAreaOverride() {
    static QRect area;
    return area;
}

}  // namespace

void fitWindowInto(QWidget* window, const QRect& available) {
    if (window == nullptr || !available.isValid()) return;
    const QMargins frame = frameOf(window);
    const int width = std::min(window->width(), available.width() - frame.left() - frame.right());
    const int height = std::min(window->height(), available.height() - frame.top() - frame.bottom());
    if (width != window->width() || height != window->height()) window->resize(width, height);
}

void placeWindowInto(QWidget* window, const QRect& available, bool center) {
    if (window == nullptr || !available.isValid()) return;
    fitWindowInto(window, available);
    const QMargins frame = frameOf(window);
    const QRect inside = available.marginsRemoved(frame);
    QRect g = window->geometry();
    if (center) g.moveCenter(inside.center());
    // Past the right or bottom edge first, so a window too big for the screen
    // (its minimum size) keeps its title bar and left edge on it.
    if (g.right() > inside.right()) g.moveRight(inside.right());
    if (g.bottom() > inside.bottom()) g.moveBottom(inside.bottom());
    if (g.left() < inside.left()) g.moveLeft(inside.left());
    if (g.top() < inside.top()) g.moveTop(inside.top());
    // Moved by the difference: pos() is the frame's corner where the window
    // manager has drawn one, the client's where there is none.
    const QPoint by = g.topLeft() - window->geometry().topLeft();
    if (!by.isNull()) window->move(window->pos() + by);
}

void keepWindowsOnScreen() {
    static onScreenKeeper* keeper = nullptr;
    if (keeper != nullptr || qApp == nullptr) return;
    keeper = new onScreenKeeper(qApp);
    qApp->installEventFilter(keeper);
}

QRect availableAreaFor(const QWidget* window) {
    if (screenAreaOverride().isValid()) return screenAreaOverride();
    QScreen* screen = window ? window->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setScreenAreaOverride(const QRect& area) { screenAreaOverride() = area; }

void fitWindowToScreen(QWidget* window) { fitWindowInto(window, availableAreaFor(window)); }
