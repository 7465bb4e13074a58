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
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "app/constants.h"
#include "engine/backup.h"
#include "engine/progress.h"
#include "engine/trim_world.h"
#include "engine/trim_summary.h"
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

int pruneWindow::runTrim(pruneValues values, bool backup) {
    windowReporter r(this);
    return guarded(r, [&] {
        lastStats_ = PruneStats{};
        lastStatus_ = RunStatus::Failed;
        lastPlan_ = previewResult{};
        lastPlan_.anySelected = anyDimensionSelected(values);
        // Counts by dimension for the closing message, without the preview's map.
        trimPlanObserver observer(lastPlan_, nullptr, false);
        RunOptions options;
        options.observer = &observer;
        BackupChoice choice;
        choice.make = backup;
        choice.homeDir = QDir::homePath().toStdString();
        TrimResult result = trimWorld(values, choice, r, options);
        backupPath_ = QString::fromStdString(result.backup.backupPath);
        lastBackupFailed_ = result.backupFailed;
        lastStats_ = std::move(result.stats);
        lastStatus_ = result.status;
        finishPlan(lastPlan_);
        return result.status == RunStatus::Completed ? 100 : 0;
    });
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

    backupPath_.clear();
    lastBackupFailed_ = false;
    ui.closeButton->setEnabled(false);
    // The engine holds the world's lock from before the backup copy to the end
    // of the trim, and starts no trim when the backup failed.
    const int result = waitFor(QtConcurrent::run(pool, this, &pruneWindow::runTrim, values, backup));
    const bool backupFailed = lastBackupFailed_;
    const bool pruneCompleted = result == 100;
    if (backupFailed) {
        // The backup has already logged the error and where the partial copy is;
        // it stays there for inspection.
        appendPLog(QString());
        appendPLog(QStringLiteral("-> The backup failed, so the trim was not started."));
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

    const QString message = closingText(backupFailed, pruneCompleted, path, saved);
    if (!pruneCompleted) {
        // A full bar reads as success; a failed run must not leave one behind.
        ui.progressBar->setValue(0);
        ui.progressBar->setFormat(QStringLiteral("Failed"));
        // A run refused at the start never names a step: the label must not
        // keep saying "Starting...".
        ui.progressLabel->setText(backupFailed ? QStringLiteral("The backup failed; the trim was not started.")
                                               : QStringLiteral("The trim did not complete."));
    }
    ui.closeButton->setEnabled(true);
    ui.closeButton->setDefault(true);
    ui.closeButton->setFocus();
    if (backupFailed)
        QMessageBox::warning(this, QStringLiteral("Prune Stopped..."), message);
    else if (!pruneCompleted)
        QMessageBox::warning(this, QStringLiteral("Prune Failed..."), message);
    else
        QMessageBox::information(this, QStringLiteral("Prune Completed..."), message);
}

QString pruneWindow::closingText(bool backupFailed, bool completed, const QString& logPath, bool logSaved) const {
    QStringList lines;
    auto number = [](uint64_t n) { return QString::fromStdString(groupedNumber(n)); };
    if (backupFailed) {
        lines << QStringLiteral("The backup could not be made, so the trim was not started.")
              << QStringLiteral("The world was not changed.");
    } else if (!completed) {
        const QString reason = lastStats_.failure.empty()
                                   ? QStringLiteral("an unexpected error stopped it; the log says which.")
                                   : QString::fromStdString(lastStats_.failure);
        lines << QStringLiteral("The trim did not complete: ") + reason;
        // A damaged database's message already says whether anything was changed.
        if (!lastStats_.wrote && lastStatus_ != RunStatus::Damaged)
            lines << QStringLiteral("Nothing was changed.");
    } else {
        lines << QStringLiteral("The trim is complete.");
        const char* const names[3] = {"Overworld", "Nether", "The End"};
        for (int d = 0; d < 3; ++d) {
            const previewCounts& c = lastPlan_.dims[d];
            if (c.chunks + c.digests + c.entities + c.portals == 0) continue;
            lines << QStringLiteral("%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.")
                         .arg(QLatin1String(names[d]), number(c.chunks), number(c.digests), number(c.entities),
                              number(c.portals));
        }
        if (lastPlan_.dims[3].entities > 0)
            lines << QStringLiteral("Entities that no digest listed: %1 deleted.").arg(number(lastPlan_.dims[3].entities));
        if (lastPlan_.anySelected && lastPlan_.total.chunks + lastPlan_.total.digests + lastPlan_.total.entities +
                                             lastPlan_.total.portals == 0)
            lines << QStringLiteral("Nothing lay outside the safe areas; nothing was deleted.");
        lines << QStringLiteral("Database size: %1 before, %2 after.")
                     .arg(QString::fromStdString(formatSize(lastStats_.dbBytesBefore)),
                          QString::fromStdString(formatSize(lastStats_.dbBytesAfter)));
        if (lastPlan_.anySelected && !lastStats_.optimized && lastStats_.deleted)
            lines << QStringLiteral("The deleted records free their disk space once the world is optimized "
                                    "(\"Optimize after Trim\") or the game compacts it.");
    }
    if (!backupPath_.isEmpty() && !backupFailed) lines << QStringLiteral("Backup: ") + backupPath_;
    lines << (logSaved ? QStringLiteral("Log file: ") + QDir(logPath).absolutePath()
                       : QStringLiteral("The log file could not be saved."));
    return lines.join(QLatin1Char('\n'));
}
