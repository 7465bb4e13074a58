#pragma once
// How the windows word the end of a run, from its one outcome value: the prune
// window's closing box, bar and step line, the preview's line above its counts,
// and the restore window's refusal and failure. A completed run's words are its
// counts, which each window writes itself.
#include <QString>

#include "engine/run_outcome.h"

// Whose end is worded: each window words the same outcome its own way.
enum class RunWords {
    Trim,         // the prune window
    Preview,      // the count before a trim, in the preview
    TrimCount,    // the count before a trim, in the world window: why no trim starts
    RestorePlan,  // the restore window's dry run before its confirmation
    Restore,      // the restore window's restore
};

struct OutcomeWords {
    QString title;  // the closing box's title
    QString text;   // what happened, in plain words; the engine's own words stay English
    QString bar;    // on the progress bar of a run that did not complete
    QString label;  // the step line of a trim that did not complete
};

// worldDir names the world whose holder an in-use message names.
OutcomeWords outcomeText(const RunOutcome& outcome, RunWords run, const QString& worldDir = QString());
