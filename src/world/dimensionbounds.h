#pragma once
// The working record behind one dimension's row of the form: what was typed and
// the chunk and block bounds that follow from it.
#include <cstdint>

struct dimensionBounds {
    int64_t dimension = 0;  // 0 Overworld, 1 Nether, 2 End
    int64_t x1 = 0, x2 = 0;  // as typed, in field order
    int64_t z1 = 0, z2 = 0;
    int64_t blockX1 = 0, blockX2 = 0;  // first and last block kept, both inclusive
    int64_t blockZ1 = 0, blockZ2 = 0;
    int64_t chunkX1 = 0, chunkX2 = 0;  // chunk bounds as the request holds them: X2 exclusive
    int64_t chunkZ1 = 0, chunkZ2 = 0;
};

// Fills the block and chunk fields from dimension, x1, x2, z1 and z2.
dimensionBounds computeDimensionBounds(dimensionBounds in);
