#pragma once
// What the main() of a QtTest program shares: a scratch working folder, so the
// relative data/ and logs/ the program uses never touch the repository, and
// running several test classes in one process.
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace testsupport {

// A temporary folder holding the given sub-folders, made the working folder for
// the object's life; on destruction the working folder moves out so it can go.
class ScratchWorkingFolder {
public:
    explicit ScratchWorkingFolder(const QStringList& subfolders = {QStringLiteral("data")});
    ~ScratchWorkingFolder();
    ScratchWorkingFolder(const ScratchWorkingFolder&) = delete;
    ScratchWorkingFolder& operator=(const ScratchWorkingFolder&) = delete;
    bool isValid() const { return valid_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool valid_ = false;
};

// Makes, runs and deletes each test object in turn; 0 when every one passed.
int runTestObjects(int argc, char** argv, const std::vector<std::function<QObject*()>>& makers);

template <typename... Tests>
int runTestClasses(int argc, char** argv) {
    return runTestObjects(argc, argv, {[]() -> QObject* { return new Tests; }...});
}

}  // namespace testsupport
