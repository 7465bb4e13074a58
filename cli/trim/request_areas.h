#pragma once
// The areas a trim keeps besides the rectangles on its command line: those of
// --keep, of --keep-from-world, and --margin around them all.
#include <string>

#include "arguments.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"

// Fills them into values, reading the world (without changing it) for
// --keep-from-world and logging what it found. A bad areas or block-list file
// is a UsageError, found before anything is opened for writing. Returns the
// exit code that stops the run (*why then says why), or kExitOk.
int addKeepAreas(const Args& args, pruneValues& values, Reporter& reporter, std::string* why);
