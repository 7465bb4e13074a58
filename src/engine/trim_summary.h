#pragma once
// What a trim is about to delete, in plain words: the window's confirmation and
// the command line's dry run show the same lines.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/previewscan.h"
#include "engine/prune_values.h"

// One line of the summary as values, so the windows can word it in the user's
// language; lines[i] is items[i] in English.
struct trimSummaryItem {
    enum class kind {
        World,           // text: the world's name
        KeepBlocks,      // numbers: block X from, to, Z from, to; chunk X, Z from, chunk X, Z to
        KeepOnlyAreas,   // the dimension keeps only its areas
        KeepArea,        // area: one keep area
        KeepNamedAreas,  // text: the name; numbers: how many areas share it
        KeepMoreAreas,   // numbers: how many more areas are not named, in how many more places
        KeepAreasInPlaces,  // numbers: how many areas, in how many places (none named)
        Margin,          // numbers: the margin in chunks
        Deletes,         // numbers: chunks gone, chunks stored, digests, entities, portal records
        AllZeros,        // the safe area is still all zeros
        AllDeleted,      // numbers: every stored chunk of the dimension goes
        SpawnDeleted,    // numbers: the world spawn's block X, Z, whose chunk the trim deletes
        NothingTrimmed,  // no dimension is ticked
        Unlisted,        // numbers: entities no digest lists
        LostIds,         // numbers: lost ids in all; perDimension: where
    };
    kind what = kind::World;
    int dimension = -1;
    std::vector<int64_t> numbers;
    std::string text;
    keepArea area;
    std::vector<std::pair<int, uint64_t>> perDimension;
};

struct trimSummary {
    std::vector<std::string> lines;
    std::vector<trimSummaryItem> items;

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
