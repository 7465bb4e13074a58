#pragma once
// The look every dialog and message box of the world's windows shares with the
// form: dark, like the form, the preview and the prune window, and with the
// keyboard focus drawn on every button, box and field.
#include <QString>

class QProgressDialog;

// Rules for the program's dialogs, Qt's message, progress and input boxes, and
// what they hold (never a file dialog); a window appends them to its own style
// sheet, so the dialogs and boxes it opens take them.
QString dialogStyleSheet();

// Rules for a main window's menu bar, its menus and its status bar, in the same
// dark look; the item the keyboard is on (Alt, then the arrows) is outlined.
QString barStyleSheet();

// Makes a progress dialog for work of unknown length come up once the work has
// taken a moment (300 ms). Qt shows one only after its first value is set, so
// without this a dialog that is never given a value never appears, and the
// window looks hung with no Cancel.
void showProgressSoon(QProgressDialog* progress);
