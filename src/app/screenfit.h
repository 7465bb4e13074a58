#pragma once
// Windows keep their designed size where the screen has room for it, and shrink
// to the screen where it has not (a 1024 x 700 laptop, or a 1600 x 1000 screen at
// 200 % scaling, which leaves 800 x 500 for the layout). Each window's minimum
// size and scroll areas make sure its main buttons stay on screen when shrunk.
#include <QRect>

class QWidget;

// Resizes window so that it, with room for the title bar and borders, fits in
// available (logical pixels): each side keeps its current length where that fits.
void fitWindowInto(QWidget* window, const QRect& available);

// fitWindowInto the available area of the screen the window is on. Every window
// calls it once when it is made.
void fitWindowToScreen(QWidget* window);

// Sizes window down to available (its frame included, as fitWindowInto) and
// moves it so that the whole frame lies inside: centred in available when center
// is set, otherwise only as far as it must.
void placeWindowInto(QWidget* window, const QRect& available, bool center);

// From now on every window and dialog the application shows is placed within the
// available area of its screen each time it is shown: a main window the first
// time in the middle of it, a dialog where Qt put it (over its parent) but never
// past an edge. The window program calls it once at start.
void keepWindowsOnScreen();

// The available area fitWindowToScreen and keepWindowsOnScreen use for window.
QRect availableAreaFor(const QWidget* window);

// Makes fitWindowToScreen use area instead of the screen's (an invalid rectangle
// goes back to the screen). For tests: the offscreen platform has one fixed
// screen, so small screens and high scaling are simulated by their area.
void setScreenAreaOverride(const QRect& area);
