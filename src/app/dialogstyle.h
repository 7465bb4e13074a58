#pragma once
// The look every dialog and message box of the world's windows shares with the
// form: dark, like the form, the preview and the prune window, and with the
// keyboard focus drawn on every button, box and field.
#include <QString>

// Rules for QDialog and what it holds; a window appends them to its own style
// sheet, so the dialogs and message boxes it opens take them.
QString dialogStyleSheet();
