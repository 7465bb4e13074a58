#include <gtest/gtest.h>

#include <cstdint>

#include "engine/prune_values.h"

TEST(BlockToChunk, RoundsTowardZero) {
    const struct { int64_t block, chunk; } cases[] = {
        {-1, 0}, {-15, 0}, {-16, -1}, {-17, -1}, {-31, -1}, {-32, -2},
        {0, 0}, {15, 0}, {16, 1}, {17, 1}, {31, 1}, {100, 6}, {-100, -6},
    };
    for (const auto& c : cases) EXPECT_EQ(blockToChunk(c.block), c.chunk) << "block " << c.block;
}

TEST(DimensionFromBlocks, WorkedExampleAndSwappedBounds) {
    // Blocks X 100 down to -100, Z 0 to 40 keep chunks x -6..5 and z 0..1.
    const dimensionValues a = dimensionFromBlocks(true, 100, -100, 0, 40);
    const dimensionValues b = dimensionFromBlocks(true, -100, 100, 40, 0);
    for (const dimensionValues& d : {a, b}) {
        EXPECT_TRUE(d.trim);
        EXPECT_EQ(d.chunkX1, -6);
        EXPECT_EQ(d.chunkX2, 6);
        EXPECT_EQ(d.chunkZ1, 0);
        EXPECT_EQ(d.chunkZ2, 2);
    }
}

TEST(KeepRule, Table) {
    pruneValues v;
    v.overworld = dimensionFromBlocks(true, -100, 100, 0, 40);  // x -6..5, z 0..1
    v.nether = dimensionFromBlocks(false, 0, 0, 0, 0);
    v.end = dimensionFromBlocks(true, 0, 0, 0, 0);  // equal bounds: nothing kept
    const PruneBounds b = narrowBounds(v);
    const struct { int32_t dim, x, z; bool removed; } cases[] = {
        {0, -6, 0, false}, {0, 5, 1, false},   // corners inside
        {0, 6, 0, true}, {0, 0, 2, true},      // upper bounds are exclusive
        {0, -7, 0, true}, {0, 0, -1, true},
        {1, 100000, 100000, false},            // unticked dimension is never touched
        {2, 0, 0, true},                       // empty safe area removes everything
        {3, 100000, 100000, false},            // unknown dimension always kept
        {-1, 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRemoved(b, c.dim, c.x, c.z), c.removed) << c.dim << " " << c.x << "," << c.z;
}

TEST(KeepRule, HugeBoundsSaturateInsteadOfWrapping) {
    pruneValues v;
    // 40000000000 blocks "to the east" must keep the whole east, not wrap negative.
    v.overworld = dimensionFromBlocks(true, -40000000000LL, 40000000000LL, -40000000000LL, 40000000000LL);
    const PruneBounds b = narrowBounds(v);
    EXPECT_EQ(b.dims[0].chunkX1, INT32_MIN);
    EXPECT_EQ(b.dims[0].chunkX2, INT32_MAX);
    EXPECT_FALSE(isRemoved(b, 0, 0, 0));
    EXPECT_FALSE(isRemoved(b, 0, 1 << 23, -(1 << 23)));
}
