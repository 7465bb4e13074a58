// Runs every world test class in one temporary working folder, so the relative
// data/trim_settings.txt and data/about.txt never touch the repository's own.
#include <QApplication>
#include <QtTest>

#include "support/qt_test_main.h"
#include "test_classes.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A test closes the last shown window now and then; that must not quit
    // the event loops of later message boxes.
    app.setQuitOnLastWindowClosed(false);
    testsupport::ScratchWorkingFolder work;
    if (!work.isValid()) return 1;
    return testsupport::runTestClasses<trimSettingsTest, worldWindowTest, areasPanelTest, restoreWindowTest>(argc, argv);
}
