#pragma once
// Typed block ranges and the chunks a trim keeps for them. The form, the engine
// and the command-line trimmer must all agree with this one table: every chunk
// holding a block of the typed range stays, both ends included.
#include <cstdint>

struct RoundingCase {
    const char* what;
    int64_t from, to;              // as typed, in field order
    int64_t firstChunk, lastChunk; // kept, both inclusive
    int64_t firstBlock, lastBlock; // the blocks those chunks cover, as the labels show them
};

inline constexpr RoundingCase kRoundingCases[] = {
    {"across zero", -100, 250, -7, 15, -112, 255},
    {"swapped", 100, -100, -7, 6, -112, 111},
    {"positive", 5, 40, 0, 2, 0, 47},
    {"negative", -40, -5, -3, -1, -48, -1},
    {"single block at zero", 0, 0, 0, 0, 0, 15},
    {"single negative block", -1, -1, -1, -1, -16, -1},
    {"chunk edges", -16, 15, -1, 0, -16, 15},
    {"one past the edges", -17, 16, -2, 1, -32, 31},
};
