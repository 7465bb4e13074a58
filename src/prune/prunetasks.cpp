// The trim as the window runs it: banner, backup, prune run, log file, closing
// box; and the worker tasks, which only adapt the engine's Reporter to this
// window's signals.
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "app/constants.h"
#include "engine/backup.h"
#include "engine/prune_run.h"
#include "prune/prunewindow.h"

namespace {

// Turns each report into one of the window's signals. Tasks run on pool
// threads while the window lives on the UI thread, so every emission becomes a
// queued call and the reports arrive in the order they were made.
class windowReporter : public Reporter {
public:
    explicit windowReporter(pruneWindow* window) : window_(window) {}
    void log(const std::string& line) override { emit window_->sendPLog(QString::fromStdString(line)); }
    void progress(int percent) override { emit window_->sendProgress(percent); }
    void format(const std::string& text) override {
        emit window_->sendProgressFormat(QString::fromStdString(text));
    }
    void label(const std::string& text) override {
        emit window_->sendProgressLabel(QString::fromStdString(text));
    }

private:
    pruneWindow* window_;
};

// An exception leaving a task would be rethrown on the UI thread when the
// result is read, taking the program down halfway through a trim.
template <typename Task>
int guarded(Reporter& r, Task task) {
    try {
        return task();
    } catch (const std::exception& e) {
        r.log(std::string("Unexpected error: ") + e.what());
    } catch (...) {
        r.log("Unexpected error.");
    }
    return 0;
}

}  // namespace

int pruneWindow::backupWorld(QString worldDir) {
    windowReporter r(this);
    return guarded(r, [&] {
        const BackupResult result =
            ::backupWorld(worldDir.toStdString(), QDir::homePath().toStdString(), r);
        return result.ok ? 100 : 0;
    });
}

void pruneWindow::copyWorldFolder(QString source, QString target) {
    std::string error;
    if (!::copyWorldFolder(source.toStdString(), target.toStdString(), &error))
        qDebug().noquote() << QStringLiteral("File Copy Error: ") + QString::fromStdString(error);
}

int pruneWindow::runPrune(pruneValues values) {
    windowReporter r(this);
    return guarded(r, [&] { return ::runPrune(values, r) == RunStatus::Completed ? 100 : 0; });
}

int pruneWindow::calculateDatabaseSize(leveldb::DB* db) {
    windowReporter r(this);
    return ::calculateDatabaseSize(db, r);
}

void pruneWindow::pruneDatabase(leveldb::DB* db, const PruneBounds& bounds, uint64_t keyCount) {
    windowReporter r(this);
    ::pruneDatabase(db, bounds, keyCount, r);
}

void pruneWindow::runOptimize(leveldb::DB* db) {
    windowReporter r(this);
    ::runOptimize(db, r);
}

int pruneWindow::optimizeWorld(leveldb::DB* db) {
    windowReporter r(this);
    return ::optimizeWorld(db, r);
}

int pruneWindow::waitFor(QFuture<int> future) {
    QFutureWatcher<int> watcher;
    QEventLoop loop;
    // Queued, so the quit is handled after every report the task queued before
    // it finished: the console is complete once the loop returns.
    connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    watcher.setFuture(future);
    loop.exec();
    // The loop also ends when the program is quitting (the user closed the last
    // window). A trim is never abandoned halfway, and the task's last reports
    // still belong in the console before the log is saved.
    future.waitForFinished();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return future.result();
}

void pruneWindow::receivePruneValues(pruneValues values, bool backup) {
    appendPLog(QString(65, QLatin1Char('#')));
    appendPLog(QStringLiteral("# Prune v") + pruneVersion);
    appendPLog(QStringLiteral("# "));
    appendPLog(QStringLiteral("# Tessellon trims a Bedrock world down to the areas you keep."));
    appendPLog(QStringLiteral("# Written and maintained by the Tessellon developers."));
    appendPLog(QString(60, QLatin1Char('#')));
    appendPLog(QString());
    appendPLog(QStringLiteral("Prune Program Started."));

    // Unique, so a window handed a second request does not show every line twice.
    const auto type = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
    connect(this, &pruneWindow::sendPLog, this, &pruneWindow::receivePLog, type);
    connect(this, &pruneWindow::sendProgress, this, &pruneWindow::receiveProgress, type);
    connect(this, &pruneWindow::sendProgressFormat, this, &pruneWindow::receiveProgressFormat, type);
    connect(this, &pruneWindow::sendProgressLabel, this, &pruneWindow::receiveProgressLabel, type);

    // The compaction runs as a second task while the prune task waits for it;
    // a one-thread pool would leave it queued forever.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->maxThreadCount() < 2)
        pool->setMaxThreadCount(2);

    bool backupFailed = false;
    if (backup) {
        const QString worldDir = QString::fromStdString(values.worldDir);
        const int result = waitFor(QtConcurrent::run(pool, this, &pruneWindow::backupWorld, worldDir));
        backupFailed = result != 100;
    }

    bool pruneCompleted = false;
    if (backupFailed) {
        // Trimming without the backup the user asked for could cost them their
        // world. The backup task has already logged the error and where the
        // partial copy is; it stays there for inspection.
        appendPLog(QString());
        appendPLog(QStringLiteral("-> The backup failed, so the trim was not started."));
    } else {
        const int result = waitFor(QtConcurrent::run(pool, this, &pruneWindow::runPrune, values));
        pruneCompleted = result == 100;
    }

    // One clock reading, so a run ending at midnight never mixes two days.
    const QDateTime now = QDateTime::currentDateTime();
    const QString name = QStringLiteral("Prune ") + now.date().toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral(" ") + now.time().toString(QStringLiteral("HH-mm-ss")) +
                         QStringLiteral(".txt");
    const QString path = logsFolder + QStringLiteral("/") + name;
    qDebug().noquote() << path;

    const QByteArray text = ui.console->toPlainText().toUtf8();
    QFile file(path);
    bool saved = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        // A full disk shows up in the write or the flush, not the open.
        saved = file.write(text) == text.size() && file.flush();
        file.close();
        saved = saved && file.error() == QFileDevice::NoError;
    }
    if (saved)
        appendPLog(QStringLiteral("Log file saved at: ") + path);
    else
        appendPLog(QStringLiteral("There was an error saving the log file!"));

    if (backupFailed) {
        QMessageBox::warning(this, QStringLiteral("Prune Stopped..."),
                             QStringLiteral("The backup could not be made, so the world was not changed.\n"
                                            "See the log for details."));
    } else if (!pruneCompleted) {
        QMessageBox::warning(this, QStringLiteral("Prune Failed..."),
                             QStringLiteral("The prune process did not complete.\n"
                                            "See the log for details."));
    } else {
        QMessageBox::information(this, QStringLiteral("Prune Completed..."),
                                 QStringLiteral("The prune process is complete.\nYou can now safely exit the app."));
    }
}
