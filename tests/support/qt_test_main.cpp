/*
 * Runs a test program's objects one after another, adding up their failures, and can move the
 * process into a temporary folder meanwhile.
 */
#include "qt_test_main.h"

#include <QDir>
#include <QtTest>
#include <memory>

namespace testsupport {

ScratchWorkingFolder::ScratchWorkingFolder(const QStringList& subfolders) {
    if (!dir_.isValid()) return;
    for (const QString& sub : subfolders)
        if (!QDir(dir_.path()).mkpath(sub)) return;
    valid_ = QDir::setCurrent(dir_.path());
}

ScratchWorkingFolder::~ScratchWorkingFolder() {
    // This body runs before dir_ is destroyed, so the folder is no longer the working one when its
    // removal starts.
    QDir::setCurrent(QDir::tempPath());
}

int runTestObjects(int argc, char** argv, const std::vector<std::function<QObject*()>>& makers) {
    int failures = 0;
    for (const auto& make : makers) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace testsupport
