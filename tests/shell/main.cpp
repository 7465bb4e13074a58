// Runs every shell test class in one process, from a scratch working folder that
// holds data/ and logs/ as the program expects, so no test touches the repository.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/appresources.h"

QObject* makeWorldLocationsTest();
QObject* makeListDelegateTest();
QObject* makeWorldChooserTest();
QObject* makeCorvaneTest();
QObject* makeScreenshotTest();
QObject* makeEndToEndTest();
QObject* makeScreenFitTest();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    initAppResources();
    QApplication app(argc, argv);
    installAppFonts();

    QTemporaryDir work;
    if (!work.isValid()) return 1;
    QDir(work.path()).mkpath("data");
    QDir(work.path()).mkpath("logs");
    QFile::copy(QStringLiteral(TESSELLON_SOURCE_DIR "/data/about.txt"), work.path() + "/data/about.txt");
    QDir::setCurrent(work.path());

    int failures = 0;
    QObject* tests[] = {makeWorldLocationsTest(), makeListDelegateTest(), makeWorldChooserTest(),
                        makeCorvaneTest(),        makeScreenshotTest(),   makeEndToEndTest(),
                        makeScreenFitTest()};
    for (QObject* test : tests) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures == 0 ? 0 : 1;
}
