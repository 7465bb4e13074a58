#include "app/dialogstyle.h"

#include <QProgressDialog>

QString dialogStyleSheet() {
    // Each widget keeps a border of the same width with the focus and without it,
    // only its colour changes: a focused widget is marked, not moved.
    return QStringLiteral(
        "QDialog { background-color: #48494a; }\n"
        "QDialog QLabel { color: #e0e0e0; }\n"
        "QDialog QCheckBox, QDialog QRadioButton { color: #e0e0e0; border: 1px solid transparent; padding: 2px; }\n"
        "QDialog QCheckBox:disabled, QDialog QRadioButton:disabled, QDialog QLabel:disabled { color: #8a8a8a; }\n"
        "QDialog QCheckBox:focus, QDialog QRadioButton:focus { border: 1px dashed #ffffff; }\n"
        "QDialog QPushButton { background-color: #5a5b5c; color: #e8e8e8; border: 2px solid #6e6f70; "
        "border-radius: 3px; padding: 4px 14px; min-width: 60px; }\n"
        "QDialog QPushButton:hover { background-color: #646566; }\n"
        "QDialog QPushButton:pressed { background-color: #3f4041; }\n"
        "QDialog QPushButton:focus { border: 2px solid #ffffff; }\n"
        "QDialog QPushButton:disabled { background-color: #525354; color: #8a8a8a; border-color: #4a4b4c; }\n"
        "QDialog QLineEdit, QDialog QAbstractSpinBox, QDialog QComboBox, QDialog QAbstractItemView { "
        "background-color: #313233; color: #e8e8e8; border: 1px solid #1e1e1f; "
        "selection-background-color: #2f6b3f; selection-color: #ffffff; }\n"
        "QDialog QLineEdit:focus, QDialog QAbstractSpinBox:focus, QDialog QComboBox:focus, "
        "QDialog QAbstractItemView:focus { border: 1px solid #ffffff; }\n"
        "QDialog QLineEdit:disabled, QDialog QAbstractSpinBox:disabled { color: #8a8a8a; }\n"
        "QDialog QComboBox QAbstractItemView { border: 1px solid #5a5b5c; }\n"
        "QDialog QTabWidget::pane { border: 1px solid #5a5b5c; }\n"
        "QDialog QTabBar::tab { background-color: #3a3a3b; color: #e0e0e0; border: 1px solid #5a5b5c; "
        "padding: 5px 12px; }\n"
        "QDialog QTabBar::tab:selected { background-color: #5a5b5c; color: #ffffff; }\n"
        "QDialog QTabBar::tab:focus { border: 1px dashed #ffffff; }\n"
        "QDialog QProgressBar { background-color: #313233; color: #e8e8e8; border: 1px solid #1e1e1f; "
        "text-align: center; }\n"
        "QDialog QProgressBar::chunk { background-color: #2f6b3f; }\n"
        "QDialog QScrollArea, QDialog QScrollArea > QWidget > QWidget { background-color: transparent; }\n");
}

void showProgressSoon(QProgressDialog* progress) {
    progress->setMinimumDuration(300);
    progress->setValue(progress->minimum());
}
