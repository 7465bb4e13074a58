#include "world/dimensionbounds.h"

#include "engine/prune_values.h"

dimensionBounds computeDimensionBounds(dimensionBounds in) {
    dimensionBounds out = in;
    // The same conversion the request uses, so what the form shows is exactly
    // what the trim will keep.
    const dimensionValues chunks = dimensionFromBlocks(false, in.x1, in.x2, in.z1, in.z2);
    out.chunkX1 = chunks.chunkX1;
    out.chunkX2 = chunks.chunkX2;
    out.chunkZ1 = chunks.chunkZ1;
    out.chunkZ2 = chunks.chunkZ2;
    out.blockX1 = out.chunkX1 * 16;
    out.blockX2 = out.chunkX2 * 16 - 1;  // the last block kept
    out.blockZ1 = out.chunkZ1 * 16;
    out.blockZ2 = out.chunkZ2 * 16 - 1;
    return out;
}
