/*
 * Checks how a world database key is told apart by its bytes alone, how keys are built, how a
 * digest's value splits into entity ids, and how a whole database is walked. The first three tests
 * run tables of literal keys and values through the engine and touch no disk. The last makes a
 * world in a temporary folder and walks it three times: whole, cancelled partway, and with a table
 * damaged. Those walks share one folder and one result flag, so their order matters.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "damage_util.h"
#include "engine/world_keys.h"
#include "engine_test_util.h"

using namespace testutil;

// A fitting length does not make a chunk key; the coordinates must be plausible too. "dimension0"
// has the 10 bytes of a sub-chunk key, but its first four, "dime", read as a little-endian number
// give x = 1701669220, far past 2^24, so it must come out as Other. The limit is exclusive on both
// sides: 16777215 and -16777215 still make a chunk, 16777216 and -16777216 do not.
TEST(WorldKeys, ClassificationTable) {
    const std::string ff4("\xff\xff\xff\xff", 4);
    const struct {
        std::string key;
        KeyKind kind;
        // Compared for chunks and digests only; the zeros in other rows are filler.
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
        // With the wrong kind, already reported, the other fields mean nothing. The loop goes on,
        // so one bad row does not hide the later ones.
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

// The builders are checked against the bytes the game writes, spelled out, and
// the reader against the same bytes, so neither can drift with the other.
TEST(WorldKeys, BuiltKeysAreTheGamesBytesAndReadBack) {
    // The length is passed because the keys contain zero bytes: built from a bare pointer, the
    // first key below would end after 5 of its 10 bytes.
    const auto b = [](const char* bytes, size_t n) { return std::string(bytes, n); };
    const struct {
        // In the first row x = -1 is ff ff ff ff, z = 7 is 07 00 00 00, the tag 47 is 2f and the
        // index -4 is fc. Dimension 0 is not written at all, while any other takes four bytes
        // before the tag, which makes the second row 14 bytes long.
        std::string built, bytes;
        KeyKind kind;
        int32_t x, z, dim;
        uint8_t tag;
        // Index 0 is a sub-chunk like any other, so subChunk alone could not tell it from a key
        // that has no index.
        bool hasSubChunk;
        int8_t subChunk;
        int64_t actor;
    } cases[] = {
        {makeSubChunkKey(-1, 7, 0, -4), b("\xff\xff\xff\xff\x07\0\0\0\x2f\xfc", 10), KeyKind::Chunk, -1, 7, 0, 47,
         true, -4, 0},
        {makeSubChunkKey(3, -2, 2, 5), b("\x03\0\0\0\xfe\xff\xff\xff\x02\0\0\0\x2f\x05", 14), KeyKind::Chunk, 3, -2,
         2, 47, true, 5, 0},
        {makeChunkKey(2, 3, 1, kBlockEntityTag), b("\x02\0\0\0\x03\0\0\0\x01\0\0\0\x31", 13), KeyKind::Chunk, 2,
         3, 1, 49, false, 0, 0},
        {makeChunkKey(0x020304, 0, 0, kLegacyTerrainTag), b("\x04\x03\x02\0\0\0\0\0\x30", 9), KeyKind::Chunk,
         0x020304, 0, 0, 48, false, 0, 0},
        // A sub-chunk index after another tag: the reader reports what is there
        // and leaves the judgement to whoever reads that tag.
        {chunkKey(0, 0, 0, char(kBlockEntityTag), 3), b("\0\0\0\0\0\0\0\0\x31\x03", 10), KeyKind::Chunk, 0, 0, 0,
         49, true, 3, 0},
        {makeDigestKey(1, -1, 0), b("digp\x01\0\0\0\xff\xff\xff\xff", 12), KeyKind::Digest, 1, -1, 0, 0, false, 0,
         0},
        {makeDigestKey(1, -1, 1), b("digp\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0", 16), KeyKind::Digest, 1, -1, 1, 0,
         false, 0, 0},
        {makeActorKey(-2), b("actorprefix\xff\xff\xff\xff\xff\xff\xff\xfe", 19), KeyKind::Entity, 0, 0, 0, 0, false,
         0, -2},
        {makeActorKey(0x0102030405060708), b("actorprefix\x01\x02\x03\x04\x05\x06\x07\x08", 19), KeyKind::Entity, 0,
         0, 0, 0, false, 0, 0x0102030405060708},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, c.bytes);
        const KeyInfo info = classifyKey(c.bytes);
        ASSERT_EQ(int(info.kind), int(c.kind)) << c.bytes;
        // Unlike the table test above, this compares every field whatever the kind, so classifyKey
        // must leave those a kind does not use at zero or false.
        EXPECT_EQ(info.x, c.x) << c.bytes;
        EXPECT_EQ(info.z, c.z) << c.bytes;
        EXPECT_EQ(info.dim, c.dim) << c.bytes;
        EXPECT_EQ(int(info.tag), int(c.tag)) << c.bytes;
        EXPECT_EQ(info.hasSubChunk, c.hasSubChunk) << c.bytes;
        EXPECT_EQ(int(info.subChunk), int(c.subChunk)) << c.bytes;
        EXPECT_EQ(info.actorId, c.actor) << c.bytes;
        if (c.kind == KeyKind::Entity) {
            EXPECT_EQ(actorIdOfKey(c.bytes), c.actor);
            std::string listed;
            appendActorId(&listed, c.actor);
            EXPECT_EQ(actorIdBytesOfKey(c.bytes), listed);  // a digest lists the key's own bytes
        }
    }
}

// An id takes 8 bytes. Two ids and 3 stray bytes make 19: the ids come out in stored order and the
// 3 bytes are the tail. A value of 7 bytes holds no id and is all tail.
TEST(WorldKeys, DigestIdsLeaveARaggedTailAlone) {
    const struct {
        std::string value;
        std::vector<int64_t> ids;
        std::string tail;
    } cases[] = {
        {"", {}, ""},
        {ids({1}), {1}, ""},
        {ids({1, -2}) + "\x07\x07\x07", {1, -2}, "\x07\x07\x07"},
        {"\x01\x02\x03\x04\x05\x06\x07", {}, "\x01\x02\x03\x04\x05\x06\x07"},
    };
    for (const auto& c : cases) {
        std::vector<int64_t> got;
        forEachDigestId(c.value, [&](int64_t id) { got.push_back(id); });
        EXPECT_EQ(got, c.ids) << c.value.size() << " bytes";
        EXPECT_EQ(digestTail(c.value), c.tail) << c.value.size() << " bytes";
    }
}

// The walk every whole-database reader shares: all records in key order, a
// stop when told, and a damaged block that fails the walk instead of being read.
TEST(WorldKeys, WalkReadsEverythingStopsWhenToldAndFailsOnDamage) {
    TempDir dir;
    const fs::path world = dir.path() / "w";
    damage::makeWorld(world);
    std::map<std::string, std::string> expected;
    leveldb::Status status;
    ASSERT_TRUE(damage::verifiedRead(world / "db", &expected, &status)) << status.ToString();

    // Sets *cancel once stopAfter keys are in.
    const auto walk = [&](std::atomic<bool>* cancel, size_t stopAfter, std::vector<std::string>* keys,
                          bool* cancelled) {
        // Opened anew for each walk and closed when the lambda returns, so the last walk reads the
        // damaged file from disk.
        std::unique_ptr<ReadOnlyDatabase> db;
        const leveldb::Status opened = openDatabaseReadOnly((world / "db").string(), &db);
        if (!opened.ok()) return opened;
        return walkDatabase(
            db->get(),
            [&](std::string_view key, std::string_view) {
                keys->emplace_back(key);
                if (cancel && keys->size() == stopAfter) cancel->store(true);
            },
            cancel, cancelled);
    };
    std::vector<std::string> keys;
    // Starts as true, so the check below passes only if the walk itself clears it.
    bool cancelled = true;
    leveldb::Status read = walk(nullptr, 0, &keys, &cancelled);
    EXPECT_TRUE(read.ok()) << read.ToString();
    EXPECT_FALSE(cancelled);
    std::vector<std::string> all;
    for (const auto& [k, v] : expected) all.push_back(k);
    // The map sorts its keys by unsigned bytes, as leveldb does by default, so this also catches a
    // record out of order or delivered twice.
    EXPECT_EQ(keys, all);

    std::atomic<bool> cancel{false};
    keys.clear();
    read = walk(&cancel, 3, &keys, &cancelled);
    // Being cancelled is no error: the status stays ok and only the flag tells a partial walk from
    // a whole one.
    EXPECT_TRUE(read.ok()) << read.ToString();
    EXPECT_TRUE(cancelled);
    // The flag is raised while the third record is being handled, so the walk must look at it
    // before handing out a fourth.
    EXPECT_EQ(keys, std::vector<std::string>(all.begin(), all.begin() + 3));

    // The damage comes last because the walks above need whole tables.
    damage::flip(damage::firstWithSuffix(world / "db", ".ldb"), 1000);
    keys.clear();
    read = walk(nullptr, 0, &keys, &cancelled);
    EXPECT_TRUE(read.IsCorruption()) << read.ToString();
    // The flag still holds true from the cancelled walk. Had the open failed, it would have stayed
    // so; false shows that the walk ran and met the corruption itself.
    EXPECT_FALSE(cancelled);
}
