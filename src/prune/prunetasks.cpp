// The trim as the window runs it: banner, backup and prune run on a pool
// thread, log file, closing box; and the worker task, which only adapts the
// engine's Reporter to this window's signals.
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "app/constants.h"
#include "app/language.h"
#include "app/outcometext.h"
#include "engine/backup.h"
#include "engine/progress.h"
#include "engine/trim_world.h"
#include "engine/trim_summary.h"
#include "platform/output_folder.h"
#include "prune/prunewindow.h"

namespace {

// Turns each report into one of the window's signals. The task runs on a pool
// thread while the window lives on the UI thread, so every emission becomes a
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

// An exception leaving the task would be rethrown on the UI thread when the
// result is read, taking the program down halfway through a trim.
template <typename Task>
pruneOutcome guarded(Reporter& r, Task task) {
    try {
        return task();
    } catch (const std::exception& e) {
        r.log(std::string("Unexpected error: ") + e.what());
    } catch (...) {
        r.log("Unexpected error.");
    }
    pruneOutcome failed;
    return failed;
}

}  // namespace

pruneOutcome pruneWindow::runPrune(pruneValues values, bool backup) {
    windowReporter r(this);
    return guarded(r, [&] {
        pruneOutcome outcome;
        outcome.plan.anySelected = anyDimensionSelected(values);
        RunOptions options;
        BackupChoice choice;
        choice.make = backup;
        choice.homeDir = QDir::homePath().toStdString();
        TrimResult result = trimWorld(values, choice, r, options);
        // Counts by dimension for the closing message.
        finishPlan(outcome.plan, result.stats);
        outcome.backupPath = QString::fromStdString(result.backup.backupPath);
        outcome.stats = std::move(result.stats);
        outcome.outcome = std::move(result.outcome);
        return outcome;
    });
}

void pruneWindow::receivePruneValues(pruneValues values, bool backup) {
    // One console and one log per run.
    if (running_) return;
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

    ui.closeButton->setEnabled(false);
    running_ = true;
    // The engine holds the world's lock from before the backup copy to the end
    // of the trim, and starts no trim when the backup failed.
    run_.setFuture(QtConcurrent::run(this, &pruneWindow::runPrune, values, backup));
}

void pruneWindow::finishBeforeQuit() {
    if (!running_) return;
    quitting_ = true;
    run_.waitForFinished();
    pruneFinished();
}

void pruneWindow::pruneFinished() {
    if (!running_) return;  // finished already, as the program quit
    running_ = false;
    // The watcher's news was posted after the task's last report; whatever is
    // still queued belongs in the console before the log is saved.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    const pruneOutcome outcome = run_.result();
    lastStats_ = outcome.stats;
    lastOutcome_ = outcome.outcome;
    lastPlan_ = outcome.plan;
    backupPath_ = outcome.backupPath;
    const bool backupFailed = outcome.outcome.kind == OutcomeKind::BackupFailed;
    const bool pruneCompleted = outcome.outcome.ok();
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
    // Written whole inside the logs folder, synced and then named, so the log the
    // closing message points to is on the disk.
#ifdef Q_OS_WIN
    const QByteArray lines = QByteArray(text).replace("\n", "\r\n");
#else
    const QByteArray& lines = text;
#endif
    std::string why;
    const bool saved =
        platform::publishFile(QDir::toNativeSeparators(path).toStdString(), lines.toStdString(), &why, ".partial");
    if (saved)
        appendPLog(QStringLiteral("Log file saved at: ") + path);
    else
        appendPLog(QStringLiteral("There was an error saving the log file!"));

    const OutcomeWords words = outcomeText(lastOutcome_, RunWords::Trim);
    const QString message = closingText(words, path, saved);
    if (!pruneCompleted) {
        // A full bar reads as success; a failed run must not leave one behind.
        ui.progressBar->setValue(0);
        ui.progressBar->setFormat(words.bar);
        ui.progressLabel->setText(words.label);
    }
    ui.closeButton->setEnabled(true);
    ui.closeButton->setDefault(true);
    ui.closeButton->setFocus();
    if (quitting_) return;
    if (!pruneCompleted)
        QMessageBox::warning(this, words.title, message);
    else
        QMessageBox::information(this, words.title, message);
}

QString pruneWindow::closingText(const OutcomeWords& words, const QString& logPath, bool logSaved) const {
    QStringList lines;
    // English keeps the log's grouping ("4,167"); a translation its own.
    auto number = [](uint64_t n) {
        return currentLanguage().isEmpty() ? QString::fromStdString(groupedNumber(n)) : uiNumber(n);
    };
    const bool backupFailed = lastOutcome_.kind == OutcomeKind::BackupFailed;
    if (!lastOutcome_.ok()) {
        lines << words.text;
    } else {
        lines << tr("The trim is complete.");
        for (int d = 0; d < 3; ++d) {
            const previewCounts& c = lastPlan_.dims[d];
            if (c.chunks + c.digests + c.entities + c.portals == 0) continue;
            //: %1 is a dimension; the others are counts. A digest is the game's list of a chunk's entities.
            lines << tr("%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.")
                         .arg(uiDimensionName(d), number(c.chunks), number(c.digests), number(c.entities),
                              number(c.portals));
        }
        if (lastPlan_.dims[3].entities > 0)
            lines << tr("Entities that no digest listed: %1 deleted.").arg(number(lastPlan_.dims[3].entities));
        if (lastPlan_.anySelected && lastPlan_.total.chunks + lastPlan_.total.digests + lastPlan_.total.entities +
                                             lastPlan_.total.portals == 0)
            lines << tr("Nothing lay outside the safe areas; nothing was deleted.");
        //: The world's database size before and after the trim, such as "1.2 GiB".
        lines << tr("Database size: %1 before, %2 after.")
                     .arg(uiSize(lastStats_.dbBytesBefore), uiSize(lastStats_.dbBytesAfter));

        if (lastPlan_.anySelected && !lastStats_.optimized && lastStats_.deleted)
            //: "Optimize after Trim" is the world window's box of that name.
            lines << tr("The deleted records free their disk space once the world is optimized "
                        "(\"Optimize after Trim\") or the game compacts it.");
    }
    //: Followed by the backup's folder.
    if (!backupPath_.isEmpty() && !backupFailed) lines << tr("Backup:") + QLatin1Char(' ') + backupPath_;
    //: Followed by the log file's path.
    lines << (logSaved ? tr("Log file:") + QLatin1Char(' ') + QDir(logPath).absolutePath()
                       : tr("The log file could not be saved."));

    return lines.join(QLatin1Char('\n'));
}
