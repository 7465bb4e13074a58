// Reading terrain from stored chunks: paletted storages of every width, damaged
// and short data, the sample worlds' every sub-chunk format, colours and tiles.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <filesystem>
#include <map>
#include <set>

#include "engine_test_util.h"
#include "terrain/terrain_collect.h"
#include "terrain/terrain_colors.h"
#include "terrain/terrain_decode.h"
#include "terrain/terrain_tile.h"
#include "terrain/tile_cache.h"
#include "terrain/world_markers.h"

namespace fs = std::filesystem;
using namespace terrain;

namespace {

// Both bytes are listed as chars, so a zero byte stays in the string and the length is 2 for every
// value: 0x0102 gives 02 01.
std::string u16le(uint16_t v) { return std::string{char(v & 255), char(v >> 8)}; }
// Appends the lowest byte first, by shifting 0, 8, 16 and 24 bits, so the bytes don't depend on
// the order in which the machine stores integers.
std::string u32le(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 255));
    return s;
}
// A little-endian NBT string tag: type 8, name length, name, value length, value. Both lengths are
// cut to 16 bits, so neither string may be longer than 65535 bytes.
std::string nbtString(const std::string& name, const std::string& v) {
    return std::string(1, char(8)) + u16le(uint16_t(name.size())) + name + u16le(uint16_t(v.size())) + v;
}

// A palette entry as the game stores it from 1.13 on.
std::string entry(const std::string& name, const std::string& states = std::string()) {
    // A type 10 compound with an empty name holds the name, a nested "states" compound and a type
    // 3 integer "version". Each compound ends with a zero byte. The states argument must already
    // be encoded tags, such as nbtString returns; the lengths 6 and 7 belong to the two fixed
    // names and must change with them.
    return std::string(1, char(10)) + u16le(0) + nbtString("name", name) + std::string(1, char(10)) +
           u16le(6) + "states" + states + std::string(1, char(0)) + std::string(1, char(3)) + u16le(7) +
           "version" + u32le(17959425) + std::string(1, char(0));
}

// One storage: indices packed at bits per block, the unused high bits of every
// word set (the game leaves them zero; a reader must ignore them either way).
std::string storage(int bits, const std::vector<uint16_t>& idx, const std::vector<std::string>& palette,
                    bool writeCount = true) {
    // The header keeps the width above the lowest bit, so width 4 is written as 8. The lowest bit
    // stays clear here; the damaged data test sets it to get a storage with runtime ids.
    std::string s(1, char(bits << 1));
    if (bits > 0) {
        // The division rounds down because an index is not split over two words. Width 5 fits 6
        // indices in a word with 2 bits spare, so 4096 blocks take 683 words, which have room for
        // 4098 indices: the last 2 slots are padding.
        const int perWord = 32 / bits;
        const size_t words = (4096 + size_t(perWord) - 1) / size_t(perWord);
        for (size_t w = 0; w < words; ++w) {
            // Sets just the bits above the last index: at width 3 ten indices use 30 bits and the
            // top 2 become ones. The condition is needed because shifting a 32-bit value by 32, as
            // widths 1, 2, 4, 8 and 16 would, is undefined.
            uint32_t word = perWord * bits < 32 ? ~0u << (perWord * bits) : 0;
            for (int j = 0; j < perWord; ++j) {
                const size_t i = w * size_t(perWord) + size_t(j);
                // The index is not masked, so it must fit in the width or it would spill into its
                // neighbour. With a width above 0, idx needs all 4096 entries.
                if (i < 4096) word |= uint32_t(idx[i]) << (j * bits);
                else word |= ((1u << bits) - 1) << (j * bits);  // padding after the last block
            }
            s += u32le(word);
        }
    }
    // Packed storages get a palette count whatever the caller asks. At width 0 there is one entry,
    // and the count can be left out to build the second form of a single-value storage.
    if (bits > 0 || writeCount) s += u32le(uint32_t(palette.size()));
    for (const std::string& p : palette) s += entry(p);
    return s;
}

// Within a sub-chunk y changes fastest, then z, then x: at(0, 6, 0) is 6 and at(1, 0, 0) is 256.
// The decoded columns are ordered differently, by z * 16 + x, so the two indices can't be
// exchanged.
size_t at(int x, int y, int z) { return size_t(x * 256 + z * 16 + y); }

}  // namespace

// Packs a known pattern at each width from 1 to 16 and expects the same indices and palette back.
// Since storage() sets the unused bits and padding slots, a reader that failed to mask them would
// return wrong indices.
TEST(TerrainDecode, EveryWidthWithPadding) {
    for (int bits = 1; bits <= 16; ++bits) {
        SCOPED_TRACE(bits);
        // The palette is as large as the width can address, up to 300 entries: 2 at width 1, 256
        // at width 8 and 300 from width 9 on. This keeps width 16 from building 65536 names.
        const size_t n = std::min<size_t>(size_t(1) << bits, 300);
        std::vector<std::string> palette;
        for (size_t i = 0; i < n; ++i) palette.push_back("minecraft:b" + std::to_string(i));
        std::vector<uint16_t> idx(4096);
        // The i / 13 term shifts the pattern every 13 blocks, so it doesn't simply repeat with the
        // words. The modulo keeps each index inside the palette.
        for (size_t i = 0; i < 4096; ++i) idx[i] = uint16_t((i * 7 + i / 13) % n);
        const std::string s = storage(bits, idx, palette) + "trailing";
        blockStorage out;
        // The result is the number of bytes used, by which a caller finds the next storage. The 8
        // bytes of "trailing" must therefore not be counted.
        ASSERT_EQ(readBlockStorage(s, out), s.size() - 8);
        ASSERT_EQ(out.indices, idx);
        ASSERT_EQ(out.palette, palette);
    }
}

// A storage of width 0 has no index words: one palette entry stands for all 4096 blocks. Both ways
// of writing it must use up the whole input and give the same result.
TEST(TerrainDecode, SingleValueStorageWithAndWithoutCount) {
    for (bool count : {true, false}) {
        const std::string s = storage(0, {}, {"minecraft:stone"}, count);
        blockStorage out;
        ASSERT_EQ(readBlockStorage(s, out), s.size()) << count;
        // The reader leaves the indices empty for a single value rather than filling in 4096
        // zeros, so code that uses them has to handle the empty case.
        EXPECT_TRUE(out.indices.empty());
        EXPECT_EQ(out.palette, std::vector<std::string>{"minecraft:stone"});
        // Version 9, one storage, then the sub-chunk's own y index 2. None of these bytes is zero,
        // so the literal can be joined without a length; literals that contain a zero need one.
        const std::string sub = "\x09\x01\x02" + s;
        const chunkTerrain t = decodeChunk({{2, sub}}, {}, 0);
        EXPECT_EQ(t.nameAt(5, 9), "minecraft:stone");
        // Sub-chunk 2 covers y 32 to 47 and is full of stone, so the top is 47. The index is z *
        // 16 + x for x 5 and z 9, the same column that nameAt(5, 9) names.
        EXPECT_EQ(t.columns[9 * 16 + 5].y, 47);
    }
}

// Columns: (0,0) grass at y 70 over stone; (1,0) water 64..60 over sand at 59 (in the
// second storage, as waterlogged blocks are stored); (2,0) an index past the end of
// the palette at y 66; (3,0) nothing.
TEST(TerrainDecode, ColumnsFromStoragesAndPaletteShorterThanIndex) {
    std::vector<uint16_t> blocks(4096, 0), water(4096, 0);
    // Fills y 64 to 70 with stone; the next line then replaces the topmost block with grass, so
    // their order matters.
    for (int y = 0; y < 16; ++y) blocks[at(0, y, 0)] = y <= 6 ? 2 : 0;  // stone, sub-chunk 4 = y 64..79
    blocks[at(0, 6, 0)] = 1;                                              // grass at 70
    blocks[at(1, 0, 0)] = 3;                                              // seagrass at 64, in water
    // The same position is seagrass in the first storage and water in the second, which makes the
    // block waterlogged.
    water[at(1, 0, 0)] = 1;
    // Width 4 can hold 9 although the palette ends at index 3, so the reader has to check the
    // index. The block counts as unknown at 64 + 2 = 66, and the chunk is still not reported as
    // damaged.
    blocks[at(2, 2, 0)] = 9;  // palette has 4 entries
    const std::string upper = std::string("\x08\x02", 2) +
                              storage(4, blocks, {"minecraft:air", "minecraft:grass_block", "minecraft:stone",
                                                  "minecraft:seagrass"}) +
                              storage(1, water, {"minecraft:air", "minecraft:water"});
    // This is sub-chunk 3, which starts at y 48, so the local heights 12 to 15 are 60 to 63 and 11
    // is 59.
    std::vector<uint16_t> lower(4096, 0);
    for (int y = 12; y < 16; ++y) lower[at(1, y, 0)] = 1;  // water 60..63
    lower[at(1, 11, 0)] = 2;                                // sand at 59
    const std::string below =
        std::string("\x01", 1) + storage(2, lower, {"minecraft:air", "minecraft:water", "minecraft:sand"});
    // The lower sub-chunk comes first here, while the Nether test passes the higher one first: the
    // result must not depend on the order of the records.
    const chunkTerrain t = decodeChunk({{3, below}, {4, upper}}, {}, 0);
    EXPECT_EQ(t.nameAt(0, 0), "minecraft:grass_block");
    EXPECT_EQ(t.columns[0].y, 70);
    EXPECT_EQ(t.nameAt(1, 0), "minecraft:seagrass");
    EXPECT_EQ(t.columns[1].y, 64);
    EXPECT_EQ(t.columns[1].waterY, kNoHeight);  // waterlogged seagrass is the top
    EXPECT_EQ(t.nameAt(2, 0), kUnknownBlock);
    EXPECT_EQ(t.columns[2].y, 66);
    // A column of nothing but air has an empty name, which keeps it apart from an unknown block.
    EXPECT_EQ(t.nameAt(3, 0), "");
    EXPECT_FALSE(t.damaged);
}

TEST(TerrainDecode, WaterOverGroundAndNetherBelowRoof) {
    std::vector<uint16_t> idx(4096, 0);
    // In sub-chunk 3 this puts sand at y 48 to 52 and water at 53 to 57. The column must report
    // both: the ground under the water as its block, and the water's surface as waterY.
    for (int y = 0; y < 16; ++y) idx[at(0, y, 0)] = y < 5 ? 2 : y < 10 ? 1 : 0;
    const std::string s = std::string("\x08\x01", 2) +
                          storage(2, idx, {"minecraft:air", "minecraft:water", "minecraft:sand"});
    const chunkTerrain t = decodeChunk({{3, s}}, {}, 0);
    EXPECT_EQ(t.nameAt(0, 0), "minecraft:sand");
    EXPECT_EQ(t.columns[0].y, 52);
    EXPECT_EQ(t.columns[0].waterY, 57);

    // Nether: a roof of netherrack from 127 down to 120, air, floor at 100.
    std::vector<uint16_t> roof(4096, 1), floor(4096, 0);
    // The roof starts as solid netherrack from 112 to 127, and clearing its lower eight layers
    // leaves 120 to 127. The floor is a single layer at 96 + 4 = 100, with air above and below it.
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) {
            for (int y = 0; y < 8; ++y) roof[at(x, y, z)] = 0;
            floor[at(x, 4, z)] = 2;
        }
    const std::vector<std::string> pal{"minecraft:air", "minecraft:netherrack", "minecraft:soul_sand"};
    const std::string top = std::string("\x08\x01", 2) + storage(2, roof, pal);
    const std::string low = std::string("\x08\x01", 2) + storage(2, floor, pal);
    // In dimension 1 the search has to pass through the solid roof and the air under it before it
    // takes a block as the top.
    const chunkTerrain n = decodeChunk({{7, top}, {6, low}}, {}, 1);
    EXPECT_EQ(n.nameAt(3, 3), "minecraft:soul_sand");
    EXPECT_EQ(n.columns[3 * 16 + 3].y, 100);
    // Overworld rules would show the roof.
    EXPECT_EQ(decodeChunk({{7, top}, {6, low}}, {}, 0).nameAt(3, 3), "minecraft:netherrack");
}

// Every prefix of valid sub-chunks of each format, and a few bytes changed: never
// a crash or a read past the end (the sanitizer build checks), and anything
// unreadable is the unknown block.
TEST(TerrainDecode, DamagedSubChunksDrawUnknown) {
    // Every index is 1, so every block is dirt and an intact sub-chunk has a known answer to
    // compare with.
    std::vector<uint16_t> idx(4096, 1);
    const std::string paletted =
        std::string("\x09\x01\x00", 3) + storage(3, idx, {"minecraft:air", "minecraft:dirt"});
    // The numeric form is version byte 0, 4096 one-byte block ids and 2048 bytes with a 4-bit data
    // value for each block. The fill on the next line starts after the version byte and makes each
    // id 3, which is dirt.
    std::string numeric(1 + 4096 + 2048, '\0');
    std::memset(&numeric[1], 3, 4096);
    for (const std::string& whole : {paletted, numeric}) {
        // Tries every length up to 64, where the headers lie, then each 37th to keep the run
        // short. The full length is excluded. Cuts among the numeric form's data values are
        // included, so missing data values count as damage even when all ids are there.
        for (size_t len = 0; len < whole.size(); len += len < 64 ? 1 : 37) {
            const std::string cut = whole.substr(0, len);
            const chunkTerrain t = decodeChunk({{0, cut}}, {}, 0);
            EXPECT_TRUE(t.damaged) << len;
            EXPECT_EQ(t.nameAt(7, 7), kUnknownBlock) << len;
            EXPECT_EQ(renderTile(t, 0)[7 * 16 + 7], kUnknownColor);
        }
        // The uncut input must decode; otherwise the loop above would pass for a decoder that
        // refuses everything.
        EXPECT_EQ(decodeChunk({{0, whole}}, {}, 0).nameAt(7, 7), "minecraft:dirt");
    }
    // The first input has version 10. The other two are version 8 with one storage: header 3 is
    // width 1 with the lowest bit set, and header 0x40 is 64, so width 32.
    for (const std::string& bad : {std::string("\x0a", 1), std::string("\x08\x01\x03", 3),  // runtime ids
                                   std::string("\x08\x01\x40", 3)}) {                        // 32 bits
        // The filler keeps these inputs from ending right after the header, unlike the cuts above.
        const chunkTerrain t = decodeChunk({{0, bad + std::string(3000, '\x01')}}, {}, 0);
        EXPECT_EQ(t.nameAt(0, 0), kUnknownBlock);
    }
    // LegacyTerrain too short to hold its block ids.
    EXPECT_EQ(decodeChunk({}, std::string(1000, '\x02'), 0).nameAt(0, 0), kUnknownBlock);
}

TEST(TerrainDecode, OldFormsBecomeTodaysNames) {
    // 1.16 stores wool's colour in a state; worlds of 1.2-1.12 a data value.
    const std::string states = nbtString("color", "red");
    // The palette entry is built by hand because entry() always adds a version tag, and this one
    // has none. Width 0 with a count of 1 makes the whole sub-chunk this single block.
    std::string s = std::string("\x08\x01", 2) + std::string(1, char(0)) + u32le(1) +
                    std::string(1, char(10)) + u16le(0) + nbtString("name", "minecraft:wool") +
                    std::string(1, char(10)) + u16le(6) + "states" + states + std::string(1, char(0)) +
                    std::string(1, char(0));
    EXPECT_EQ(decodeChunk({{0, s}}, {}, 0).nameAt(0, 0), "minecraft:red_wool");
    // The older entry has a type 2 short "val" in place of the states compound. Value 2 on a log
    // must select birch.
    s = std::string("\x01", 1) + std::string(1, char(0)) + u32le(1) + std::string(1, char(10)) + u16le(0) +
        nbtString("name", "minecraft:log") + std::string(1, char(2)) + u16le(3) + "val" + u16le(2) +
        std::string(1, char(0));
    EXPECT_EQ(decodeChunk({{0, s}}, {}, 0).nameAt(0, 0), "minecraft:birch_log");
    // The arguments are the numeric block id and its data value: 35 with 14 is red wool, and 159
    // with 1 is orange terracotta.
    EXPECT_EQ(legacyBlockName(2, 0), "minecraft:grass");
    EXPECT_EQ(legacyBlockName(9, 0), "minecraft:water");
    EXPECT_EQ(legacyBlockName(35, 14), "minecraft:red_wool");
    EXPECT_EQ(legacyBlockName(87, 0), "minecraft:netherrack");
    EXPECT_EQ(legacyBlockName(121, 0), "minecraft:end_stone");
    EXPECT_EQ(legacyBlockName(159, 1), "minecraft:orange_terracotta");
    EXPECT_EQ(legacyBlockName(172, 0), "minecraft:hardened_clay");
    EXPECT_EQ(legacyBlockName(243, 0), "minecraft:podzol");
    EXPECT_EQ(legacyBlockName(255, 0), "minecraft:reserved6");
}

TEST(TerrainDecode, StoredNamesOfRealWorldsGetTheirColours) {
    // Names and states as real worlds store them; each must decode to a block
    // with a colour of its own (grey is only for what is unknown).
    struct stored {
        const char* name;
        const char* state;  // stone_type, or none
        const char* value;
        const char* expect;  // the decoded name
    };
    // The cases cover a variant moved from a state into the name, a "_smooth" ending that becomes
    // a "polished_" beginning, capitals inside a name turned into underscores, and names that must
    // stay as they are.
    const stored cases[] = {
        {"minecraft:stone", "stone_type", "granite_smooth", "minecraft:polished_granite"},
        {"minecraft:stone", "stone_type", "diorite_smooth", "minecraft:polished_diorite"},
        {"minecraft:stone", "stone_type", "andesite_smooth", "minecraft:polished_andesite"},
        {"minecraft:stone", "stone_type", "granite", "minecraft:granite"},
        {"minecraft:seaLantern", nullptr, nullptr, "minecraft:sea_lantern"},
        {"minecraft:concretePowder", "color", "red", "minecraft:red_concrete_powder"},
        {"minecraft:pistonArmCollision", nullptr, nullptr, "minecraft:piston_arm_collision"},
        {"minecraft:wall_banner", nullptr, nullptr, "minecraft:wall_banner"},
        {"minecraft:standing_banner", nullptr, nullptr, "minecraft:standing_banner"},
        {"minecraft:wooden_door", nullptr, nullptr, "minecraft:wooden_door"},
        {"minecraft:iron_door", nullptr, nullptr, "minecraft:iron_door"},
        {"minecraft:spruce_door", nullptr, nullptr, "minecraft:spruce_door"},
        {"minecraft:lever", nullptr, nullptr, "minecraft:lever"},
        {"minecraft:trip_wire", nullptr, nullptr, "minecraft:trip_wire"},
    };
    for (const stored& c : cases) {
        // Cases without a state get an empty states compound, so the tag is present but has no
        // members.
        const std::string states = c.state ? nbtString(c.state, c.value) : std::string();
        const std::string s = std::string("\x01", 1) + std::string(1, char(0)) + u32le(1) + std::string(1, char(10)) +
                              u16le(0) + nbtString("name", c.name) + std::string(1, char(10)) + u16le(6) + "states" +
                              states + std::string(1, char(0)) + std::string(1, char(0));
        const std::string decoded = decodeChunk({{0, s}}, {}, 0).nameAt(0, 0);
        EXPECT_EQ(decoded, c.expect) << c.name;
        // A right name is not enough: if the colour table lacks it, the block would be drawn like
        // an unknown one. Using the decoded name here ties the two tables together.
        EXPECT_TRUE(blockColorKnown(decoded)) << decoded;
    }
    // Shows that the decoded variant has its own colour and doesn't fall back to that of plain
    // stone.
    EXPECT_NE(blockColor("minecraft:polished_granite"), blockColor("minecraft:stone"));
}

TEST(TerrainColors, CommonBlocksAndFamilies) {
    for (const char* n :
         {"grass_block", "grass", "dirt", "stone", "sand", "water", "lava", "oak_log", "dark_oak_leaves",
          "wheat", "diamond_ore", "lime_wool", "black_concrete", "glass", "snow", "ice", "netherrack",
          "end_stone", "mangrove_planks", "cherry_fence", "stone_brick_stairs", "exposed_cut_copper_slab",
          "blue_stained_glass_pane", "pink_terracotta", "crimson_hyphae", "polished_blackstone_bricks",
          "minecraft:birch_trapdoor", "tube_coral_block"}) {
        // The list mixes names with and without the "minecraft:" prefix, and both must be found.
        EXPECT_TRUE(blockColorKnown(n)) << n;
    }
    EXPECT_NE(blockColor("minecraft:red_wool"), blockColor("minecraft:blue_wool"));
    // A fence takes the colour of its wood's planks, so the members of a family can't drift apart.
    EXPECT_EQ(blockColor("minecraft:spruce_fence"), blockColor("minecraft:spruce_planks"));
    EXPECT_EQ(blockColor(kUnknownBlock), kUnknownColor);
    // Water is blue over sand: more blue than red, and darker with depth.
    const rgb shallow = shadeColumn(blockColor("sand"), 60, 60, 2, 0);
    const rgb deep = shadeColumn(blockColor("sand"), 40, 40, 22, 0);
    // An rgb value keeps red from bit 16 up and blue in the lowest byte, so this compares blue
    // with red. The deeper column below must show a gap of more than 60.
    EXPECT_GT(shallow & 255, shallow >> 16);
    EXPECT_GT(deep & 255, (deep >> 16) + 60);
}

TEST(TerrainTile, PackRoundTrip) {
    // The counts include 1, 2, 16 and 256 as well as 3, 5 and 17, which lie just above a power of
    // two, where the number of bits needed for an index goes up.
    for (size_t colours : {1, 2, 3, 5, 16, 17, 256}) {
        tilePixels px;
        // The colours come from 16-bit values, so packing in that form loses nothing and the round
        // trip can be exact. The largest is 255 * 97 + 1 = 24736, which fits in 16 bits.
        for (size_t i = 0; i < 256; ++i) px[i] = fromRgb565(uint16_t((i % colours) * 97 + 1));
        const std::string packed = packTile(px);
        tilePixels back;
        ASSERT_TRUE(unpackTile(packed, back)) << colours;
        EXPECT_EQ(back, px) << colours;
        // At most one leading byte, two bytes for each colour and one index byte for each pixel:
        // with 5 colours no more than 267 bytes.
        EXPECT_LE(packed.size(), 1 + 2 * colours + 256);
        uint32_t r = 0, g = 0, b = 0;
        for (rgb c : px) r += c >> 16 & 255, g += c >> 8 & 255, b += c & 255;
        // The average is taken for each channel on its own and rounded down, directly from the
        // packed form. Averaging whole rgb values would carry from one channel into the next.
        EXPECT_EQ(averageColor(packed), (r / 256) << 16 | (g / 256) << 8 | (b / 256)) << colours;
    }
    tilePixels back;
    // Two bytes can't hold a tile. Besides the false result, the output must be set to the unknown
    // colour, so a caller that draws it anyway doesn't show uninitialised pixels.
    EXPECT_FALSE(unpackTile(std::string("\x02\x01", 2), back));
    EXPECT_EQ(back[0], kUnknownColor);
}

namespace {

struct worldChunks {
    // The key is dimension, chunk x and chunk z.
    std::map<std::tuple<int, int32_t, int32_t>, chunkTerrain> chunks;
    // Maps each version to its number of records; a record with no bytes is counted under -1.
    std::map<int, uint64_t> versions;  // first byte of every sub-chunk
    // Counts the LegacyTerrain records, while damaged below counts whole chunks.
    uint64_t legacy = 0;
    uint64_t damaged = 0;
    // The game's own height map of each Overworld column (Data2D, Data3D or the
    // one inside LegacyTerrain): one past the highest block that stops light.
    std::map<std::tuple<int32_t, int32_t>, std::array<int, 256>> heights;
};

// Every chunk of a copy of the sample world, decoded.
worldChunks decodeWorld(const std::string& name) {
    // Reading from a temporary copy keeps whatever happens to the database away from the sample
    // folder.
    testutil::TempDir tmp;
    fs::copy(fs::path(TESSELLON_WORLDS_DIR) / name, tmp.path() / "w", fs::copy_options::recursive);
    // This map has to live until the decoding below is finished, because the grouped LegacyTerrain
    // values are views into it.
    const testutil::KeyValues all = testutil::readWorld(tmp.path() / "w");
    worldChunks out;
    // A chunk's sub-chunks are separate records, but decodeChunk needs them together, so the first
    // pass only sorts them by chunk and the second decodes.
    std::map<std::tuple<int, int32_t, int32_t>, std::pair<std::vector<subChunkRecord>, std::string_view>> grouped;
    for (const auto& [k, v] : all) {
        const KeyInfo info = classifyKey(k);
        uint8_t tag = 0;
        int8_t y = 0;
        if (info.kind != KeyKind::Chunk || !chunkKeyTag(k, &tag, &y)) continue;
        // The group is created for any tagged chunk key, so a chunk that has no terrain records is
        // still decoded, as an empty one, and counted.
        auto& g = grouped[{info.dim, info.x, info.z}];
        if (tag == 47) {
            g.first.push_back({y, v});
            // The cast keeps first bytes above 127 positive, so they can't be mistaken for the -1
            // of an empty record.
            ++out.versions[v.empty() ? -1 : uint8_t(v[0])];
        } else if (tag == 48) {
            g.second = v;
            ++out.legacy;
            // The old form keeps its height map from byte 81920 on, one byte for each column. The
            // size check keeps the loop inside the value.
            if (info.dim == 0 && v.size() >= 81920 + 256) {
                auto& h = out.heights[{info.x, info.z}];
                for (size_t i = 0; i < 256; ++i) h[i] = uint8_t(v[81920 + i]);
            }
        } else if ((tag == 45 || tag == 43) && info.dim == 0 && v.size() >= 512) {
            // Data3D counts from the world's floor at -64.
            auto& h = out.heights[{info.x, info.z}];
            // Each height is two bytes, low byte first, and the cast to 16 bits preserves a
            // negative value. For tag 43 the floor is added: stored bytes AB 00 are 171, which
            // becomes y 107. Afterwards all the height maps use the same scale as columnTop::y.
            for (size_t i = 0; i < 256; ++i)
                h[i] = int16_t(uint8_t(v[2 * i]) | uint8_t(v[2 * i + 1]) << 8) + (tag == 43 ? -64 : 0);
        }
    }
    for (const auto& [pos, g] : grouped) {
        chunkTerrain t = decodeChunk(g.first, g.second, std::get<0>(pos));
        if (t.damaged) ++out.damaged;
        out.chunks.emplace(pos, std::move(t));
    }
    return out;
}

}  // namespace

TEST(TerrainWorlds, EveryFormatOfTheSampleWorldsDecodes) {
    std::set<int> versions;
    uint64_t legacy = 0;
    for (const char* w : {"amulet-1.16.200", "creamersive-mcpe-2017", "rbedrock-example2-1.21.72",
                          "skywars-edu-1.21", "w10-fresh-1.16.40"}) {
        const worldChunks c = decodeWorld(w);
        EXPECT_EQ(c.damaged, 0u) << w;
        uint64_t unknown = 0, columns = 0;
        std::map<std::string, uint64_t> unnamed;
        for (const auto& [pos, t] : c.chunks)
            for (const columnTop& col : t.columns) {
                // Columns with block 0 are left out of both the count and the name checks.
                if (col.block == 0) continue;
                ++columns;
                if (t.names[col.block] == kUnknownBlock) ++unknown;
                else if (!blockColorKnown(t.names[col.block])) ++unnamed[t.names[col.block]];
            }
        EXPECT_EQ(unknown, 0u) << w;
        // Missing colours are collected first and reported together with their counts, so one run
        // lists every name that has to be added.
        for (const auto& [n, count] : unnamed) ADD_FAILURE() << w << ": no colour for " << n << " (" << count << ")";
        // The versions are merged over all the worlds because no single one has to contain every
        // format.
        for (const auto& [v, n] : c.versions) versions.insert(v);
        legacy += c.legacy;
        std::printf("%s: %zu chunks, %llu columns, legacy %llu\n", w, c.chunks.size(), (unsigned long long)columns,
                    (unsigned long long)c.legacy);
    }
    // Version 1 is in none of the samples; the table tests cover it.
    EXPECT_EQ(versions, (std::set<int>{0, 8, 9}));
    EXPECT_GT(legacy, 0u);
}



// Columns near each world's spawn (level.dat), and the share of all Overworld
// columns whose top agrees with the height map the game stored beside the blocks.
// The game's map skips blocks that let light through (flowers, glass, leaves), so
// a share, not every column.
TEST(TerrainWorlds, KnownColumnsAndTheGamesHeightMap) {
    struct known {
        // x and z are block coordinates, y is the expected top, and waterY is the water's surface
        // or kNoHeight for a dry column.
        const char* world;
        int x, z;
        const char* name;
        int y, waterY;
    };
    const known cases[] = {
        {"amulet-1.16.200", 84, 4, "minecraft:grass", 70, kNoHeight},
        {"amulet-1.16.200", 80, 12, "minecraft:sand", 70, kNoHeight},
        {"creamersive-mcpe-2017", 1580, -4, "minecraft:grass", 63, kNoHeight},
        {"creamersive-mcpe-2017", 1580, 0, "minecraft:tallgrass", 64, kNoHeight},
        {"rbedrock-example2-1.21.72", 0, 0, "minecraft:grass_block", 107, kNoHeight},
        {"rbedrock-example2-1.21.72", 4, 4, "minecraft:kelp", 107, 108},
        {"skywars-edu-1.21", 0, 0, "minecraft:white_stained_glass", 99, kNoHeight},
        {"skywars-edu-1.21", 4, -4, "minecraft:dark_oak_fence", 100, kNoHeight},
        {"w10-fresh-1.16.40", 216, 4, "minecraft:grass", 70, kNoHeight},
    };
    // Keeps each decoded world, since several cases share one and the height map comparison below
    // uses them all again.
    std::map<std::string, worldChunks> worlds;
    for (const known& k : cases) {
        SCOPED_TRACE(std::string(k.world) + " " + std::to_string(k.x) + "," + std::to_string(k.z));
        if (!worlds.count(k.world)) worlds.emplace(k.world, decodeWorld(k.world));
        const worldChunks& w = worlds.at(k.world);
        // The shift rounds down for negative coordinates, which a division would not: z -4 belongs
        // to chunk -1, not 0.
        const auto it = w.chunks.find({0, k.x >> 4, k.z >> 4});
        ASSERT_NE(it, w.chunks.end());
        // The mask gives the place inside the chunk for negative values too. For x 1580 and z -4
        // it is 12 and 12, so column 204 of chunk (98, -1).
        const columnTop& c = it->second.columns[size_t((k.z & 15) * 16 + (k.x & 15))];
        EXPECT_EQ(it->second.names[c.block], k.name);
        EXPECT_EQ(c.y, k.y);
        EXPECT_EQ(c.waterY, k.waterY);
    }
    for (const auto& [name, w] : worlds) {
        uint64_t same = 0, above = 0, total = 0;
        for (const auto& [pos, t] : w.chunks) {
            if (std::get<0>(pos) != 0) continue;
            const auto h = w.heights.find({std::get<1>(pos), std::get<2>(pos)});
            // Chunks without a stored height map have nothing to compare with and don't count in
            // the total.
            if (h == w.heights.end()) continue;
            for (size_t i = 0; i < 256; ++i) {
                const columnTop& c = t.columns[i];
                if (c.y == kNoHeight) continue;
                ++total;
                // Adds one because the game's map stores the height just past the top block. Where
                // there is water its surface counts: kelp at 107 under water at 108 gives 109.
                const int top = (c.waterY != kNoHeight ? c.waterY : c.y) + 1;
                if (h->second[i] == top) ++same;
                if (h->second[i] > top) ++above;
            }
        }
        // Stops before the divisions below when too few columns were compared, so a share is never
        // taken of zero or of a handful.
        ASSERT_GT(total, 10000u) << name;
        // Newer worlds are carpeted with grass and flowers that the game's map looks through.
        EXPECT_GT(double(same) / double(total), 0.65) << name << ": " << same << " of " << total;
        // Nothing the game counts as stopping light may lie above what we see.
        EXPECT_LT(double(above) / double(total), 0.01) << name << ": " << above << " of " << total;
        std::printf("%s: top agrees with the game's height map in %llu of %llu columns, %llu below it\n",
                    name.c_str(), (unsigned long long)same, (unsigned long long)total, (unsigned long long)above);
    }
}

// The markers come from the keep areas' own reading, each with its kind.
TEST(TerrainMarkers, SampleWorldsMarkersByKind) {
    testutil::TempDir tmp;
    for (const char* w : {"w10-fresh-1.16.40", "skywars-edu-1.21"})
        fs::copy(fs::path(TESSELLON_WORLDS_DIR) / w, tmp.path() / w, fs::copy_options::recursive);
    // Taken before the first read and compared at the end: reading markers must leave every file
    // of both worlds as it was.
    const auto before = testutil::snapshotFiles(tmp.path());
    std::vector<worldMarker> m;
    std::string error;
    ASSERT_TRUE(readWorldMarkers((tmp.path() / "w10-fresh-1.16.40").string(), &m, &error)) << error;
    // Refers to m itself and not to a copy. Besides kind and position it requires a single point,
    // so an area that starts at the same corner doesn't match.
    auto has = [&](worldMarker::kind k, int dim, int64_t x, int64_t z) {
        return std::any_of(m.begin(), m.end(), [&](const worldMarker& w) {
            return w.type == k && w.dimension == dim && w.x1 == x && w.z1 == z && !w.isArea();
        });
    };
    EXPECT_TRUE(has(worldMarker::Portal, 0, 196, -27));
    EXPECT_TRUE(has(worldMarker::Portal, 1, 26, 11));
    EXPECT_TRUE(has(worldMarker::Spawn, 0, 216, 4));
    EXPECT_GE(std::count_if(m.begin(), m.end(), [](const worldMarker& w) { return w.type == worldMarker::Player; }), 1);

    ASSERT_TRUE(readWorldMarkers((tmp.path() / "skywars-edu-1.21").string(), &m, &error)) << error;
    const auto ticking = std::count_if(m.begin(), m.end(), [](const worldMarker& w) {
        // Searching backwards from position 0 can match only at the start, so this tests whether
        // the name begins with the text.
        return w.type == worldMarker::TickingArea && w.isArea() && w.name.rfind("Ticking area", 0) == 0;
    });
    EXPECT_GE(ticking, 1);
    EXPECT_EQ(std::count_if(m.begin(), m.end(), [](const worldMarker& w) { return w.type == worldMarker::Village; }), 0);
    EXPECT_EQ(testutil::snapshotFiles(tmp.path()), before);
}

// The cache gives back exactly what was saved, and only for the database files it
// was written for; a damaged file is no cache; the folder keeps to its limit.
TEST(TileCache, RoundTripFingerprintDamageAndLimit) {
    testutil::TempDir tmp;
    const fs::path world = tmp.path() / "world";
    fs::copy(fs::path(TESSELLON_WORLDS_DIR) / "w10-fresh-1.16.40", world, fs::copy_options::recursive);
    // Neither "data" nor "terrain-cache" exists yet, so the first save has to create the folders.
    const std::string cache = (tmp.path() / "data" / "terrain-cache").string();
    const std::string fp = databaseFingerprint(world.string());
    // The fingerprint must cover both the CURRENT file and a log, since the later step changes
    // nothing but the log.
    ASSERT_NE(fp.find("CURRENT:"), std::string::npos);
    ASSERT_NE(fp.find(".log:"), std::string::npos);

    // One list for each dimension. The third stays empty, so the round trip covers a dimension
    // without tiles as well.
    std::vector<packedTile> tiles[3];
    tilePixels px;
    for (size_t i = 0; i < 256; ++i) px[i] = fromRgb565(uint16_t(i % 7 * 1000));
    tiles[0].push_back({-3, 5, packTile(px)});
    // Far tile positions of both signs: 1875000 chunks are 30 million blocks.
    tiles[0].push_back({1875000, -1875000, packTile(px)});
    px.fill(kWaterColor);
    tiles[1].push_back({7, 7, packTile(px)});
    ASSERT_TRUE(saveTileCache(cache, world.string(), fp, tiles));
    std::vector<packedTile> back[3];
    ASSERT_TRUE(loadTileCache(cache, world.string(), fp, back));
    for (int d = 0; d < 3; ++d) {
        ASSERT_EQ(back[d].size(), tiles[d].size());
        for (size_t i = 0; i < tiles[d].size(); ++i) {
            EXPECT_EQ(back[d][i].x, tiles[d][i].x);
            EXPECT_EQ(back[d][i].z, tiles[d][i].z);
            EXPECT_EQ(back[d][i].packed, tiles[d][i].packed);
        }
    }

    // The game saved: a log grew.
    for (const auto& e : fs::directory_iterator(world / "db"))
        if (e.path().extension() == ".log") std::ofstream(e.path(), std::ios::app) << 'x';
    const std::string changed = databaseFingerprint(world.string());
    EXPECT_NE(changed, fp);
    // Asks with the new fingerprint while the cache holds the old one. The vectors still contain
    // the tiles of the load above, so the refusal must also clear them.
    EXPECT_FALSE(loadTileCache(cache, world.string(), changed, back));
    EXPECT_TRUE(back[0].empty());

    // Damage: cut short, or one byte changed.
    const std::string file = tileCachePath(cache, world.string());
    std::string bytes;
    {
        std::ifstream f(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Cuts off the last byte, the last 9 and half of the content. The original fingerprint is
    // passed, so a refusal can only come from the damage and not from the changed log.
    for (size_t cut : {size_t(1), size_t(9), bytes.size() / 2}) {
        // The temporary stream is closed at the end of the statement, so all bytes are on disk
        // before the load reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size() - cut));
        EXPECT_FALSE(loadTileCache(cache, world.string(), fp, back)) << cut;
    }
    std::string flipped = bytes;
    // Flips a single bit in the middle and leaves the length alone, so a check of the size would
    // not notice it.
    flipped[bytes.size() / 2] ^= 0x10;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(flipped.data(), std::streamsize(flipped.size()));
    EXPECT_FALSE(loadTileCache(cache, world.string(), fp, back));

    // A limit smaller than two files: the newest stays, older ones go.
    ASSERT_TRUE(saveTileCache(cache, "/worlds/a", fp, tiles, 1));
    // A limit of 1 byte is less than any one cache, so this also shows that the limit never
    // removes what was just saved.
    ASSERT_TRUE(saveTileCache(cache, "/worlds/b", fp, tiles, 1));
    EXPECT_TRUE(loadTileCache(cache, "/worlds/b", fp, back));
    EXPECT_FALSE(loadTileCache(cache, "/worlds/a", fp, back));
    EXPECT_GT(tileCacheSize(cache), 0u);
    EXPECT_GT(clearTileCache(cache), 0u);
    EXPECT_EQ(tileCacheSize(cache), 0u);
    EXPECT_FALSE(loadTileCache(cache, "/worlds/b", fp, back));
}
