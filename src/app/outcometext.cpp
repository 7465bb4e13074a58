#include "app/outcometext.h"

#include <QCoreApplication>

#include "app/language.h"
#include "app/worldpresence.h"
#include "engine/run_messages.h"

namespace {

OutcomeWords trimWords(const RunOutcome& o) {
    OutcomeWords w;
    const bool backupFailed = o.kind == OutcomeKind::BackupFailed;
    if (o.ok()) {
        //: Title of the closing box of a trim that completed.
        w.title = QCoreApplication::translate("pruneWindow", "Prune Completed...");
        return w;
    }
    //: On the progress bar of a trim that did not complete.
    w.bar = QCoreApplication::translate("pruneWindow", "Failed");
    // A run refused at the start never names a step: the label must not keep
    // saying "Starting...".
    w.label = backupFailed ? QCoreApplication::translate("pruneWindow", "The backup failed; the trim was not started.")
                           : QCoreApplication::translate("pruneWindow", "The trim did not complete.");
    if (backupFailed) {
        //: Title of the closing box when the backup failed and the trim never started.
        w.title = QCoreApplication::translate("pruneWindow", "Prune Stopped...");
        w.text = QCoreApplication::translate("pruneWindow", "The backup could not be made, so the trim was not started.") +
                 QLatin1Char('\n') + QCoreApplication::translate("pruneWindow", "The world was not changed.");
        return w;
    }
    //: Title of the closing box of a trim that did not complete.
    w.title = QCoreApplication::translate("pruneWindow", "Prune Failed...");
    const QString reason =
        o.message.empty()
            //: Follows "The trim did not complete:" when no reason is known.
            ? QCoreApplication::translate("pruneWindow", "an unexpected error stopped it; the log says which.")
            : QString::fromStdString(o.message);
    //: Followed by the reason, in English when it comes from the trim's log.
    w.text = QCoreApplication::translate("pruneWindow", "The trim did not complete:") + QLatin1Char(' ') + reason;
    // A damaged database's message already says whether anything was changed.
    if (!o.changed && o.kind != OutcomeKind::Damaged)
        w.text += QLatin1Char('\n') + QCoreApplication::translate("pruneWindow", "Nothing was changed.");
    return w;
}

QString previewInUse(const QString& worldDir) {
    // Another copy of Tessellon may be the one reading it: then say so.
    const QString held = worldInUseText(worldDir);
    if (held != uiWorldInUseMessage())
        //: Follows the message that names the other copy of the program holding the world.
        return held + QLatin1Char(' ') + QCoreApplication::translate("previewWindow", "Then press Recount.");
    return QCoreApplication::translate("previewWindow",
                                       "This world is open in Minecraft (or another program is using it), so it "
                                       "cannot be read now. Close the world in the game, then press Recount.");
}

OutcomeWords previewWords(const RunOutcome& o, const QString& worldDir) {
    OutcomeWords w;
    // The storage engine's or the exception's own words follow the preview's sentence.
    const QString error = QString::fromStdString(o.detail);
    switch (o.kind) {
        case OutcomeKind::Completed: return w;
        case OutcomeKind::InUse: w.text = previewInUse(worldDir); break;
        case OutcomeKind::OpenFailed:
            //: Followed by the storage engine's reason, in English.
            w.text = QCoreApplication::translate("previewWindow", "The world's database could not be opened:") +
                     QLatin1Char(' ') + error;
            break;
        case OutcomeKind::Damaged:
            // already the whole plain message: which file, what damage, what to do
            w.text = QString::fromStdString(o.message);
            break;
        case OutcomeKind::Cancelled:
            w.text = QCoreApplication::translate("previewWindow", "Preview cancelled. Press Recount to scan again.");
            break;
        default:
            w.text = QCoreApplication::translate("previewWindow",
                                                 "The world's database could not be read completely; the numbers "
                                                 "below are incomplete:") +
                     QLatin1Char(' ') + error;
            break;
    }
    w.bar = o.kind == OutcomeKind::Cancelled ? QCoreApplication::translate("previewWindow", "Cancelled")
                                             : QCoreApplication::translate("previewWindow", "Failed");
    return w;
}

// The world window's box when its count before a trim did not complete: no
// trim starts, and the box says why.
OutcomeWords trimCountWords(const RunOutcome& o, const QString& worldDir) {
    OutcomeWords w;
    switch (o.kind) {
        case OutcomeKind::Completed:
        case OutcomeKind::Cancelled: return w;
        case OutcomeKind::InUse:
            w.title = QCoreApplication::translate("worldWindow", "World in use");
            w.text = worldInUseText(worldDir) + QLatin1Char('\n') +
                     QCoreApplication::translate("worldWindow", "Nothing was changed.");
            return w;
        case OutcomeKind::Damaged:
            //: Title of the box that says the world's database is damaged; its text is the core's reason, in English.
            w.title = QCoreApplication::translate("worldWindow", "World damaged");
            w.text = QString::fromStdString(o.message);
            return w;
        default: break;
    }
    //: %1 is the storage engine's reason, in English.
    w.title = QCoreApplication::translate("worldWindow", "World not readable");
    w.text = QCoreApplication::translate("worldWindow", "The world's database could not be read (%1).\nNothing was changed.")
                 .arg(QString::fromStdString(o.detail));
    return w;
}

OutcomeWords restoreWords(const RunOutcome& o, bool plan, const QString& worldDir) {
    OutcomeWords w;
    if (o.ok()) return w;
    if (!plan) {
        w.title = QCoreApplication::translate("restoreWindow", "Restore Failed");
        w.text = QString::fromStdString(o.message);
        return w;
    }
    // Held by another copy of Tessellon, the words say so.
    w.title = QCoreApplication::translate("restoreWindow", "Restore not possible");
    w.text = o.message == kWorldInUseMessage ? worldInUseText(worldDir) : QString::fromStdString(o.message);
    return w;
}

}  // namespace

OutcomeWords outcomeText(const RunOutcome& outcome, RunWords run, const QString& worldDir) {
    switch (run) {
        case RunWords::Trim: return trimWords(outcome);
        case RunWords::Preview: return previewWords(outcome, worldDir);
        case RunWords::TrimCount: return trimCountWords(outcome, worldDir);
        case RunWords::RestorePlan: return restoreWords(outcome, true, worldDir);
        case RunWords::Restore: break;
    }
    return restoreWords(outcome, false, worldDir);
}
