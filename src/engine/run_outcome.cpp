/*
 * Classifies an engine status as a run outcome, keeping the status in it, and reduces an outcome's
 * kind to a process exit status.
 */
#include "engine/run_outcome.h"

#include "engine/run_messages.h"

RunOutcome outcomeOfStatus(const leveldb::Status& s, std::string message) {
    // An ok status would also land on ReadFailed, so this is for failures only.
    RunOutcome o = outcome(s.IsInUse() ? OutcomeKind::InUse : isDamage(s) ? OutcomeKind::Damaged : OutcomeKind::ReadFailed,
                           std::move(message));
    o.error = s;
    return o;
}

int exitCode(const RunOutcome& o) {
    switch (o.kind) {
        case OutcomeKind::Completed: return kExitOk;
        case OutcomeKind::Refused: return kExitUsage;
        case OutcomeKind::InUse:
        case OutcomeKind::ReadOnly:
        case OutcomeKind::OpenFailed: return kExitCannotOpen;
        case OutcomeKind::Damaged: return kExitDamaged;
        case OutcomeKind::BackupFailed:
            // A world held or read-only at backup time gives 3, as when the run itself meets it;
            // other causes give 1.
            return o.backupCause == OutcomeKind::InUse || o.backupCause == OutcomeKind::ReadOnly ? kExitCannotOpen
                                                                                                 : kExitFailure;
        case OutcomeKind::Cancelled:
        case OutcomeKind::OtherWorld:
        case OutcomeKind::ReadFailed:
        case OutcomeKind::Failed: break;
    }
    return kExitFailure;
}
