// The trim as the window runs it: banner, backup and prune run on a pool
// thread, log file, closing box.
#include <QCoreApplication>
#include <QMessageBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/constants.h"
#include "app/language.h"
#include "app/runlog.h"
#include "app/outcometext.h"
#include "engine/backup.h"
#include "engine/progress.h"
#include "engine/trim_world.h"
#include "engine/trim_summary.h"
#include "platform/console.h"
#include "prune/prunewindow.h"

pruneOutcome pruneWindow::runPrune(const pruneValues& values, bool backup, Reporter& r) {
    pruneOutcome outcome;
    outcome.anySelected = anyDimensionSelected(values);
    RunOptions options;
    BackupChoice choice;
    choice.make = backup;
    choice.homeDir = platform::homeFolder();
    TrimResult result = trimWorld(values, choice, r, options);
    outcome.backupPath = QString::fromStdString(result.backup.backupPath);
    outcome.stats = std::move(result.stats);
    outcome.outcome = std::move(result.outcome);
    return outcome;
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

    ui.closeButton->setEnabled(false);
    running_ = true;
    // The engine holds the world's lock from before the backup copy to the end
    // of the trim, and starts no trim when the backup failed.
    run_.start([values, backup](const std::atomic<bool>&, Reporter& r) { return runPrune(values, backup, r); });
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
    last_ = run_.result();
    const pruneOutcome& outcome = last_;
    const bool backupFailed = outcome.outcome.kind == OutcomeKind::BackupFailed;
    const bool pruneCompleted = outcome.outcome.ok();
    if (backupFailed) {
        // The backup has already logged the error and where the partial copy is;
        // it stays there for inspection.
        appendPLog(QString());
        appendPLog(QStringLiteral("-> The backup failed, so the trim was not started."));
    }

    QString path;
    const bool saved = saveRunLog(QStringLiteral("Prune"), ui.console->toPlainText(), &path);
    if (saved)
        appendPLog(QStringLiteral("Log file saved at: ") + path);
    else
        appendPLog(QStringLiteral("There was an error saving the log file!"));

    const OutcomeWords words = outcomeText(last_.outcome, RunWords::Trim);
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
    const bool backupFailed = last_.outcome.kind == OutcomeKind::BackupFailed;
    if (!last_.outcome.ok()) {
        lines << words.text;
    } else {
        lines << tr("The trim is complete.");
        for (int d = 0; d < 3; ++d) {
            const DimensionCounts& c = last_.stats.counts.dims[d];
            if (c.chunks + c.digests + c.entities + c.portals == 0) continue;
            //: %1 is a dimension; the others are counts. A digest is the game's list of a chunk's entities.
            lines << tr("%1: %2 chunk records, %3 digests, %4 entities and %5 portal records deleted.")
                         .arg(uiDimensionName(d), number(c.chunks), number(c.digests), number(c.entities),
                              number(c.portals));
        }
        const TrimCounts& counts = last_.stats.counts;
        if (counts.dims[3].entities > 0)
            lines << tr("Entities that no digest listed: %1 deleted.").arg(number(counts.dims[3].entities));
        const DimensionCounts gone = counts.total();
        if (last_.anySelected && gone.chunks + gone.digests + gone.entities + gone.portals == 0)
            lines << tr("Nothing lay outside the safe areas; nothing was deleted.");
        //: The world's database size before and after the trim, such as "1.2 GiB".
        lines << tr("Database size: %1 before, %2 after.")
                     .arg(uiSize(last_.stats.dbBytesBefore), uiSize(last_.stats.dbBytesAfter));

        if (last_.anySelected && !last_.stats.optimized && last_.stats.deleted)
            //: "Optimize after Trim" is the world window's box of that name.
            lines << tr("The deleted records free their disk space once the world is optimized "
                        "(\"Optimize after Trim\") or the game compacts it.");
    }
    //: Followed by the backup's folder.
    if (!last_.backupPath.isEmpty() && !backupFailed) lines << tr("Backup:") + QLatin1Char(' ') + last_.backupPath;
    lines << runLogLine(logPath, logSaved);

    return lines.join(QLatin1Char('\n'));
}
