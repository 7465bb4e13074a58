// Runs every shell test class in one process, from a scratch working folder that
// holds data/ and logs/ as the program expects, so no test touches the repository.
#include <QApplication>
#include <QFile>
#include <QtTest>

#include "app/appresources.h"
#include "support/qt_test_main.h"

QObject* makeListDelegateTest();
QObject* makeWorldChooserTest();
QObject* makeCorvaneTest();
QObject* makeScreenshotTest();
QObject* makeEndToEndTest();
QObject* makeScreenFitTest();
QObject* makeAppLocationsTest();
QObject* makeBackgroundTaskTest();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    initAppResources();
    QApplication app(argc, argv);
    installAppFonts();

    testsupport::ScratchWorkingFolder work({QStringLiteral("data"), QStringLiteral("logs")});
    if (!work.isValid()) return 1;
    QFile::copy(QStringLiteral(TESSELLON_SOURCE_DIR "/data/about.txt"), work.path() + "/data/about.txt");

    return testsupport::runTestObjects(argc, argv,
                                       {makeListDelegateTest, makeWorldChooserTest, makeCorvaneTest,
                                        makeScreenshotTest, makeEndToEndTest, makeScreenFitTest,
                                        makeAppLocationsTest, makeBackgroundTaskTest});
}
