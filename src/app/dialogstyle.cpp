#include "app/dialogstyle.h"

#include <QProgressDialog>
#include <QStringList>

namespace {

// The dialogs that take the look: the program's own and Qt's boxes. A file
// dialog is left as the platform draws it, opened on a window or on none.
const char* const kDialogs[] = {"QMessageBox", "QProgressDialog", "QInputDialog", "areasDialog",
                                "worldAreasPicker", "areaEditor", "restoreWindow"};

// Each "%D" of rule stands for every dialog above in turn, joined into one rule.
QString forEveryDialog(const char* rule) {
    const QString text = QString::fromLatin1(rule);
    const int brace = text.indexOf(QLatin1Char('{'));
    const QStringList selectors = text.left(brace).split(QLatin1Char(','));
    QStringList all;
    for (const char* dialog : kDialogs)
        for (const QString& selector : selectors)
            all << selector.trimmed().replace(QStringLiteral("%D"), QLatin1String(dialog));
    return all.join(QStringLiteral(", ")) + QLatin1Char(' ') + text.mid(brace) + QLatin1Char('\n');
}

}  // namespace

QString dialogStyleSheet() {
    // Each widget keeps a border of the same width with the focus and without it,
    // only its colour changes: a focused widget is marked, not moved.
    const char* const rules[] = {
        "%D { background-color: #48494a; }",
        "%D QLabel { color: #e0e0e0; }",
        "%D QCheckBox, %D QRadioButton { color: #e0e0e0; border: 1px solid transparent; padding: 2px; }",
        "%D QCheckBox:disabled, %D QRadioButton:disabled, %D QLabel:disabled { color: #8a8a8a; }",
        "%D QCheckBox:focus, %D QRadioButton:focus { border: 1px dashed #ffffff; }",
        "%D QPushButton { background-color: #5a5b5c; color: #e8e8e8; border: 2px solid #6e6f70; "
        "border-radius: 3px; padding: 4px 14px; min-width: 60px; }",
        "%D QPushButton:hover { background-color: #646566; }",
        "%D QPushButton:pressed { background-color: #3f4041; }",
        "%D QPushButton:focus { border: 2px solid #ffffff; }",
        "%D QPushButton:disabled { background-color: #525354; color: #8a8a8a; border-color: #4a4b4c; }",
        "%D QLineEdit, %D QAbstractSpinBox, %D QComboBox, %D QAbstractItemView, %D QTextEdit { "
        "background-color: #313233; color: #e8e8e8; border: 1px solid #1e1e1f; "
        "selection-background-color: #2f6b3f; selection-color: #ffffff; }",
        "%D QLineEdit:focus, %D QAbstractSpinBox:focus, %D QComboBox:focus, %D QAbstractItemView:focus, "
        "%D QTextEdit:focus { border: 1px solid #ffffff; }",
        "%D QLineEdit:disabled, %D QAbstractSpinBox:disabled { color: #8a8a8a; }",
        "%D QComboBox QAbstractItemView { border: 1px solid #5a5b5c; }",
        "%D QTabWidget::pane { border: 1px solid #5a5b5c; }",
        "%D QTabBar::tab { background-color: #3a3a3b; color: #e0e0e0; border: 1px solid #5a5b5c; "
        "padding: 5px 12px; }",
        "%D QTabBar::tab:selected { background-color: #5a5b5c; color: #ffffff; }",
        "%D QTabBar::tab:focus { border: 1px dashed #ffffff; }",
        "%D QProgressBar { background-color: #313233; color: #e8e8e8; border: 1px solid #1e1e1f; "
        "text-align: center; }",
        "%D QProgressBar::chunk { background-color: #2f6b3f; }",
        "%D QScrollArea, %D QScrollArea > QWidget > QWidget { background-color: transparent; }",
    };
    QString sheet;
    for (const char* rule : rules) sheet += forEveryDialog(rule);
    return sheet;
}

QString barStyleSheet() {
    // The menus open as windows of their own but are children of the bar, so
    // the rules reach them from the window's sheet. An item keeps a border of
    // the same width with the keyboard on it and without: marked, not moved.
    return QStringLiteral(
        "QMenuBar { background-color: #3a3a3b; color: #e0e0e0; border-bottom: 1px solid #5a5b5c; }\n"
        "QMenuBar::item { background: transparent; color: #e0e0e0; border: 1px solid transparent; "
        "padding: 3px 8px; }\n"
        "QMenuBar::item:selected { background-color: #5a5b5c; color: #ffffff; border: 1px dashed #ffffff; }\n"
        "QMenuBar::item:pressed { background-color: #2f6b3f; color: #ffffff; }\n"
        "QMenu { background-color: #3a3a3b; color: #e0e0e0; border: 1px solid #5a5b5c; }\n"
        "QMenu::item { padding: 4px 24px 4px 20px; border: 1px solid transparent; }\n"
        "QMenu::item:selected { background-color: #2f6b3f; color: #ffffff; border: 1px dashed #ffffff; }\n"
        "QMenu::item:disabled { color: #8a8a8a; }\n"
        "QMenu::separator { height: 1px; background-color: #5a5b5c; margin: 3px 6px; }\n"
        "QStatusBar { background-color: #3a3a3b; color: #e0e0e0; border-top: 1px solid #5a5b5c; }\n"
        "QStatusBar QLabel { color: #e0e0e0; padding: 0px; font-size: 8pt; }\n");
}

void showProgressSoon(QProgressDialog* progress) {
    progress->setMinimumDuration(300);
    progress->setValue(progress->minimum());
}
