#include <gtest/gtest.h>

#include <cstdint>

#include "../common/rounding_cases.h"
#include "engine/prune_values.h"

TEST(BlockToChunk, RoundsDown) {
    const struct { int64_t block, chunk; } cases[] = {
        {-1, -1}, {-15, -1}, {-16, -1}, {-17, -2}, {-31, -2}, {-32, -2}, {-33, -3},
        {0, 0}, {15, 0}, {16, 1}, {17, 1}, {31, 1}, {100, 6}, {-100, -7},
        {INT64_MIN, INT64_MIN / 16},
    };
    for (const auto& c : cases) EXPECT_EQ(blockToChunk(c.block), c.chunk) << "block " << c.block;
}

TEST(DimensionFromBlocks, KeepsEveryChunkHoldingATypedBlock) {
    for (const RoundingCase& c : kRoundingCases) {
        const dimensionValues d = dimensionFromBlocks(true, c.from, c.to, c.to, c.from);
        EXPECT_TRUE(d.trim);
        EXPECT_EQ(d.chunkX1, c.firstChunk) << c.what;
        EXPECT_EQ(d.chunkX2, c.lastChunk + 1) << c.what;  // the request's upper bound is exclusive
        EXPECT_EQ(d.chunkZ1, c.firstChunk) << c.what;
        EXPECT_EQ(d.chunkZ2, c.lastChunk + 1) << c.what;
        // The typed corner blocks themselves are kept, whichever order they came in.
        const PruneBounds b = narrowBounds(pruneValues{"", false, d, {}, {}});
        for (int64_t x : {c.from, c.to})
            for (int64_t z : {c.from, c.to})
                EXPECT_FALSE(isRemoved(b, 0, int32_t(blockToChunk(x)), int32_t(blockToChunk(z)))) << c.what;
        EXPECT_TRUE(isRemoved(b, 0, int32_t(c.lastChunk + 1), int32_t(c.firstChunk))) << c.what;
        EXPECT_TRUE(isRemoved(b, 0, int32_t(c.firstChunk - 1), int32_t(c.firstChunk))) << c.what;
    }
}

TEST(KeepRule, Table) {
    pruneValues v;
    v.overworld = dimensionFromBlocks(true, -96, 95, 0, 31);  // x -6..5, z 0..1
    v.nether = dimensionFromBlocks(false, 0, 0, 0, 0);
    v.end = dimensionFromBlocks(true, 0, 0, 0, 0);  // one block: only chunk 0,0 stays
    const PruneBounds b = narrowBounds(v);
    const struct { int32_t dim, x, z; bool removed; } cases[] = {
        {0, -6, 0, false}, {0, 5, 1, false},   // corners inside
        {0, 6, 0, true}, {0, 0, 2, true},      // one chunk past the last kept
        {0, -7, 0, true}, {0, 0, -1, true},
        {1, 100000, 100000, false},            // unticked dimension is never touched
        {2, 0, 0, false}, {2, 1, 0, true}, {2, -1, 0, true},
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
