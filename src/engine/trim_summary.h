#pragma once
// What a trim is about to delete, in plain words: the window's confirmation and
// the command line's dry run show the same lines.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/previewscan.h"
#include "engine/prune_values.h"

struct trimSummary {
    std::vector<std::string> lines;
    // A ticked dimension loses every chunk, or its safe area was never set: the
    // user must not miss it.
    bool warning = false;
};

// plan is a finished dry run of values. Each dimension names its first
// areasNamed places one line each and counts the rest; with 0 it gives one line
// of how many areas in how many places it keeps (a box that must fit a screen).
trimSummary summarizeTrim(const std::string& worldName, const pruneValues& values, const previewResult& plan,
                          size_t areasNamed = 10);

// 4167 -> "4,167".
std::string groupedNumber(uint64_t n);
