#pragma once
// The areas a trim keeps besides the rectangles on its command line: those of
// --keep, of --keep-from-world, and --margin around them all.
#include <string>

#include "arguments.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "engine/run_outcome.h"

// Fills them into values, reading the world (without changing it) for
// --keep-from-world and logging what it found. A bad areas or block-list file
// is a UsageError, found before anything is opened for writing. Returns how a
// read of the world that stops the run ended (its message says why), or
// Completed.
RunOutcome addKeepAreas(const Args& args, pruneValues& values, Reporter& reporter);
