/*
 * Shrinks a window to the space a screen offers and never asks for a larger size.
 * fitWindowToScreen picks the area: a valid override first, then the window's own screen, then the
 * primary one. fitWindowInto then subtracts the frame and resizes.
 */
#include "app/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Title bar and borders, before the window manager has said what they are.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

// A default QRect is invalid, which here means that no override is set.
QRect& screenAreaOverride() {
    static QRect area;
    return area;
}

}  // namespace

void fitWindowInto(QWidget* window, const QRect& available) {
    if (window == nullptr || !available.isValid()) return;
    int frameW = kFrameWidth, frameH = kFrameHeight;
    if (window->isVisible()) {
        // Shown: the real frame is known.
        frameW = std::max(0, window->frameGeometry().width() - window->width());
        frameH = std::max(0, window->frameGeometry().height() - window->height());
    }
    // A hidden 1600 x 1000 window in an 800 x 500 area becomes 784 x 452.
    const int width = std::min(window->width(), available.width() - frameW);
    const int height = std::min(window->height(), available.height() - frameH);
    if (width != window->width() || height != window->height()) window->resize(width, height);
}

void setScreenAreaOverride(const QRect& area) { screenAreaOverride() = area; }

void fitWindowToScreen(QWidget* window) {
    if (screenAreaOverride().isValid()) return fitWindowInto(window, screenAreaOverride());
    QScreen* screen = window ? window->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) fitWindowInto(window, screen->availableGeometry());
}
