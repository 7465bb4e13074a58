/*
 * Runs classifyKey over a table of database keys and checks the kind it gives each one and the
 * fields it reads out. The rows set genuine keys beside near misses: names that happen to have the
 * length of a chunk key, keys cut short, and coordinates on either side of the accepted limit.
 * Helpers build most of the binary keys, and the loop at the end compares just the fields that
 * matter for the row's kind.
 */
#include <gtest/gtest.h>

#include "engine/world_keys.h"
#include "engine_test_util.h"

using namespace testutil;

TEST(WorldKeys, ClassificationTable) {
    // The explicit length gives four 0xff bytes, which read as a 32-bit -1. Two of these and a tag
    // byte spell out a chunk key by hand, so that row expects x = -1 and z = -1 without relying on
    // chunkKey.
    const std::string ff4("\xff\xff\xff\xff", 4);
    const struct {
        std::string key;
        KeyKind kind;
        // Compared for Chunk and Digest rows only; the zeros in other rows are filler, as is the
        // actor of a row that is not an Entity.
        int32_t x, z, dim;
        int64_t actor;
    } cases[] = {
        // Named records of chunk-key lengths are never chunks.
        {"Overworld", KeyKind::Named, 0, 0, 0, 0},
        {"BiomeData", KeyKind::Named, 0, 0, 0, 0},
        {"mobevents", KeyKind::Named, 0, 0, 0, 0},
        {"scoreboard", KeyKind::Named, 0, 0, 0, 0},
        {"~local_player", KeyKind::Named, 0, 0, 0, 0},
        {std::string("player_\x01\x02\x03", 10), KeyKind::Named, 0, 0, 0, 0},
        {"portals", KeyKind::Named, 0, 0, 0, 0},
        {"map_-661424963520", KeyKind::Named, 0, 0, 0, 0},
        // Unknown named keys of chunk-key lengths: implausible coordinates, so kept.
        {"dimension0", KeyKind::Other, 0, 0, 0, 0},
        {"dimension2", KeyKind::Other, 0, 0, 0, 0},
        {"mVillages", KeyKind::Other, 0, 0, 0, 0},
        {"villages", KeyKind::Other, 0, 0, 0, 0},
        {"PosTrackDB", KeyKind::Other, 0, 0, 0, 0},
        {"abcdefghijk", KeyKind::Other, 0, 0, 0, 0},   // 11 bytes
        {"abcdefghijkl", KeyKind::Other, 0, 0, 0, 0},  // 12 bytes
        // Entities, ids big-endian.
        {actorKey(1), KeyKind::Entity, 0, 0, 0, 1},
        {actorKey(-2), KeyKind::Entity, 0, 0, 0, -2},
        {actorKey(1).substr(0, 18), KeyKind::Other, 0, 0, 0, 0},  // too short to hold an id
        {"actorprefix", KeyKind::Other, 0, 0, 0, 0},
        // Digests.
        {digestKey(3, -2), KeyKind::Digest, 3, -2, 0, 0},
        {digestKey(5, 6, 1), KeyKind::Digest, 5, 6, 1, 0},
        {digestKey(5, 6, 1).substr(0, 13), KeyKind::Other, 0, 0, 0, 0},
        {digestKey(5, 6, 1).substr(0, 15), KeyKind::Other, 0, 0, 0, 0},
        {"digp", KeyKind::Other, 0, 0, 0, 0},
        // Chunks.
        {chunkKey(-1, 7, 0, 0x2f, 4), KeyKind::Chunk, -1, 7, 0, 0},
        {chunkKey(2, 3, 0, 0x2d), KeyKind::Chunk, 2, 3, 0, 0},
        {chunkKey(2, 3, 2, 0x2d), KeyKind::Chunk, 2, 3, 2, 0},
        {chunkKey(3, -2, 1, 0x2f, -4), KeyKind::Chunk, 3, -2, 1, 0},
        {ff4 + ff4 + "\x2c", KeyKind::Chunk, -1, -1, 0, 0},
        // The border region is real data; 2^24 and beyond is not a chunk.
        {chunkKey(1875008, 0, 0, 0x36), KeyKind::Chunk, 1875008, 0, 0, 0},
        {chunkKey((1 << 24) - 1, -((1 << 24) - 1), 0, 0x36), KeyKind::Chunk, (1 << 24) - 1, -((1 << 24) - 1), 0, 0},
        {chunkKey(1 << 24, 0, 0, 0x36), KeyKind::Other, 0, 0, 0, 0},
        {chunkKey(0, -(1 << 24), 1, 0x2f, 0), KeyKind::Other, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const KeyInfo info = classifyKey(c.key);
        EXPECT_EQ(int(info.kind), int(c.kind)) << "key of " << c.key.size() << " bytes: " << c.key;
        // After a wrong kind the other fields would only add noise, so the loop moves on to the
        // next row.
        if (info.kind != c.kind) continue;
        if (c.kind == KeyKind::Chunk || c.kind == KeyKind::Digest) {
            EXPECT_EQ(info.x, c.x) << c.key;
            EXPECT_EQ(info.z, c.z) << c.key;
            EXPECT_EQ(info.dim, c.dim) << c.key;
        }
        if (c.kind == KeyKind::Entity) {
            EXPECT_EQ(info.actorId, c.actor);
        }
    }
}
