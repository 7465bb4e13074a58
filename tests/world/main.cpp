// Runs every world test class in one temporary working folder, so the relative
// data/trim_settings.txt and data/about.txt never touch the repository's own.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "test_classes.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A test closes the last shown window now and then; that must not quit
    // the event loops of later message boxes.
    app.setQuitOnLastWindowClosed(false);
    QTemporaryDir work;
    if (!work.isValid() || !QDir(work.path()).mkpath(QStringLiteral("data"))) return 1;
    QDir::setCurrent(work.path());

    int failures = 0;
    {
        trimSettingsTest t;
        failures += QTest::qExec(&t, argc, argv);
    }
    {
        worldWindowTest t;
        failures += QTest::qExec(&t, argc, argv);
    }
    {
        areasPanelTest t;
        failures += QTest::qExec(&t, argc, argv);
    }
    QDir::setCurrent(QDir::tempPath());
    return failures;
}
