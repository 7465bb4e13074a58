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

// plan is a finished dry run of values.
trimSummary summarizeTrim(const std::string& worldName, const pruneValues& values, const previewResult& plan);

// 4167 -> "4,167".
std::string groupedNumber(uint64_t n);
