/*
 * Plans a Minecraft Bedrock world from a target size and a seed, then writes it as a LevelDB
 * database plus level.dat, a name file and an icon. The plan fixes the chunk areas, portals and
 * ids; walking it yields a small spec for each chunk, and value builders turn specs into records
 * that a sink batches into the database. Random choices come from hashes of the seed, a purpose
 * number and coordinates, so a chunk can be built again later without replaying the others. The
 * game layout relies on that: after compacting it closes, reopens and saves some chunks a second
 * time.
 */
#include "worldgen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/world_keys.h"
#include "leveldb/compressor.h"
#include "leveldb/db.h"
#include "leveldb/filter_policy.h"
#include "leveldb/options.h"
#include "leveldb/write_batch.h"
#include "nbt_writer.h"
#include "platform/platform.h"

namespace mkworld {

namespace {

#include "world_icon.inc"

// ---------------------------------------------------------------------------
// Deterministic randomness: splitmix64 only, never std:: distributions, whose
// output differs between standard libraries.

uint64_t mix(uint64_t z) {
    // The same steps as Rng::next applied to a given value instead of a running state. Unsigned
    // overflow wraps by definition in C++, so the result doesn't depend on the platform.
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Feeds the inputs in one at a time, so swapping a and b changes the result. The salt separates
// uses of the same coordinates: the two terrain layers use 1 and 2, chunkSpec uses 7. Reusing a
// salt for a new feature would tie its pattern to an existing one, and changing a salt changes the
// generated world.
uint64_t hashOf(uint64_t seed, uint64_t salt, int64_t a, int64_t b = 0, int64_t c = 0) {
    uint64_t h = mix(seed ^ mix(salt));
    h = mix(h ^ static_cast<uint64_t>(a));
    h = mix(h ^ static_cast<uint64_t>(b));
    return mix(h ^ static_cast<uint64_t>(c));
}

// A small sequential generator for code that needs several draws in a row. Builders seed it from
// hashOf with the chunk's coordinates, so adding a draw in one builder shifts later draws in that
// record but not in other chunks.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be positive: zero would divide by zero, and a negative value would turn into a huge
    // unsigned one. The result lies in 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }  // inclusive
    // Floats built from integers so every platform makes the same bits.
    float unit() { return static_cast<float>(next() >> 40) / 16777216.0f; }

private:
    uint64_t state_;
};

// Division rounding down, for positive b. Plain C++ division rounds toward zero, which would make
// lattice cell 0 twice as wide. For a = -1 and b = 64 this gives -((1 + 63) / 64) = -1.
int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Smooth value noise in [0, 1024): random lattice values every `cell` blocks,
// interpolated bilinearly in integers.
int noise(uint64_t seed, uint64_t salt, int64_t bx, int64_t bz, int64_t cell) {
    const int64_t ix = floorDiv(bx, cell), iz = floorDiv(bz, cell);
    // Offsets inside the cell, from 0 to cell - 1 even for negative coordinates, thanks to the
    // rounding in floorDiv. Block -1 with cell 64 has ix = -1 and fx = -1 + 64 = 63.
    const int64_t fx = bx - ix * cell, fz = bz - iz * cell;
    auto v = [&](int64_t a, int64_t b) { return static_cast<int64_t>(hashOf(seed, salt, a, b) & 1023); };
    const int64_t top = v(ix, iz) * (cell - fx) + v(ix + 1, iz) * fx;
    const int64_t bottom = v(ix, iz + 1) * (cell - fx) + v(ix + 1, iz + 1) * fx;
    // The four weights add up to cell * cell, so dividing by that gives a weighted mean of corner
    // values, at most 1023. Callers scale it as noise * n / 1024, which therefore yields 0 to n -
    // 1.
    return static_cast<int>((top * (cell - fz) + bottom * fz) / (cell * cell));
}

// ---------------------------------------------------------------------------
// Blocks and their palette entries.

enum Block {
    // These numbers index the name table in blockName and the cached palette entries, so a new
    // block goes before kBlockCount and its name goes at the same position in that table. They are
    // internal and don't reach the database.
    kAir, kStone, kDirt, kGrass, kDeepslate, kCoalOre, kIronOre, kCopperOre, kWater, kBedrock, kGravel,
    kSand, kDeepslateIronOre, kDeepslateDiamondOre, kNetherrack, kLava, kSoulSand, kQuartzOre,
    kNetherGoldOre, kGlowstone, kEndStone, kGranite, kDiorite, kAndesite, kTuff, kGoldOre, kRedstoneOre,
    kLapisOre, kDeepslateGoldOre, kDeepslateRedstoneOre, kDeepslateLapisOre, kBlackstone, kBasalt, kMagma,
    kSoulSoil, kObsidian, kBlockCount
};

// b must be below kBlockCount. The table is sized by that constant, so a name left out at the end
// would leave a null pointer rather than fail to compile.
const char* blockName(int b) {
    static const char* names[kBlockCount] = {
        "minecraft:air", "minecraft:stone", "minecraft:dirt", "minecraft:grass_block", "minecraft:deepslate",
        "minecraft:coal_ore", "minecraft:iron_ore", "minecraft:copper_ore", "minecraft:water",
        "minecraft:bedrock", "minecraft:gravel", "minecraft:sand", "minecraft:deepslate_iron_ore",
        "minecraft:deepslate_diamond_ore", "minecraft:netherrack", "minecraft:lava", "minecraft:soul_sand",
        "minecraft:quartz_ore", "minecraft:nether_gold_ore", "minecraft:glowstone", "minecraft:end_stone",
        "minecraft:granite", "minecraft:diorite", "minecraft:andesite", "minecraft:tuff", "minecraft:gold_ore",
        "minecraft:redstone_ore", "minecraft:lapis_ore", "minecraft:deepslate_gold_ore",
        "minecraft:deepslate_redstone_ore", "minecraft:deepslate_lapis_ore", "minecraft:blackstone",
        "minecraft:basalt", "minecraft:magma", "minecraft:soul_soil", "minecraft:obsidian",
    };
    return names[b];
}

constexpr int32_t kBlockStateVersion = 18168865;  // 1.21.x block state version

// Builds an unnamed compound holding the name, a nested states compound and the version. The
// states compound stays open across the switch so that a block can add its own state; a block with
// none gets an empty compound. The first endCompound below closes the states, the second the
// entry.
std::string paletteEntry(int b) {
    NbtWriter w;
    w.beginCompound("").stringTag("name", blockName(b)).beginCompound("states");
    switch (b) {
    case kDirt: w.stringTag("dirt_type", "normal"); break;
    case kDeepslate: case kBasalt: w.stringTag("pillar_axis", "y"); break;
    case kWater: case kLava: w.intTag("liquid_depth", 0); break;
    case kBedrock: w.byteTag("infiniburn_bit", 0); break;
    case kSand: w.stringTag("sand_type", "normal"); break;
    default: break;
    }
    w.endCompound().intTag("version", kBlockStateVersion).endCompound();
    return w.take();
}

// Sub-chunks repeat the same few entries, so they are built once, on the first call, and then
// shared by reference. The vector isn't changed afterwards, so the references stay valid.
const std::string& paletteEntryCached(int b) {
    static const std::vector<std::string> entries = [] {
        std::vector<std::string> v;
        for (int i = 0; i < kBlockCount; ++i) v.push_back(paletteEntry(i));
        return v;
    }();
    return entries[static_cast<size_t>(b)];
}

// Per-column shape of a chunk, computed once and used for every sub-chunk.
struct Columns {
    // All three arrays are indexed by lx * 16 + lz, with z running fastest, the same column order
    // that blockAt receives and subChunkValue walks.
    int16_t top[256];     // highest solid block (Overworld: the surface)
    int16_t bottom[256];  // End islands: lowest solid block; Nether: cave floor
    int16_t ceiling[256]; // Nether: cave ceiling
};

// Adds broad hills to fine detail: 52 plus 0 to 31 from the 64-block noise plus 0 to 7 from the
// 16-block noise, so heights run from 52 to 90. chunkSpec uses the same function to decide how
// many sub-chunks a chunk needs, so both follow a change made here.
int overworldSurface(uint64_t seed, int64_t bx, int64_t bz) {
    return 52 + noise(seed, 1, bx, bz, 64) * 32 / 1024 + noise(seed, 2, bx, bz, 16) * 8 / 1024;
}

// Fills the column heights that the block, height map and block entity builders share. It depends
// on world coordinates and the seed alone, so neighbouring chunks meet without a step at the
// border.
void shapeColumns(const WorldPlan& plan, int32_t dim, int32_t cx, int32_t cz, Columns* c) {
    for (int lx = 0; lx < 16; ++lx) {
        for (int lz = 0; lz < 16; ++lz) {
            const int i = lx * 16 + lz;
            const int64_t bx = int64_t(cx) * 16 + lx, bz = int64_t(cz) * 16 + lz;
            if (dim == 0) {
                c->top[i] = static_cast<int16_t>(overworldSurface(plan.seed, bx, bz));
                c->bottom[i] = -64;
                c->ceiling[i] = 0;
            } else if (dim == 1) {
                // The cave floor comes out at 28 to 51 and the ceiling below at 80 to 109. The two
                // ranges can't meet, so a Nether column has an open space.
                c->bottom[i] = static_cast<int16_t>(28 + noise(plan.seed, 11, bx, bz, 32) * 24 / 1024);
                c->ceiling[i] = static_cast<int16_t>(80 + noise(plan.seed, 12, bx, bz, 32) * 30 / 1024);
                c->top[i] = 127;
            } else {
                // The island top lies at 58 to 71 and its underside at 25 to 44, so a column has
                // some end stone. chunkSpec stores sub-chunks 1 to 4, y 16 to 79, which cover this
                // range; widening it means widening that one too.
                c->top[i] = static_cast<int16_t>(58 + noise(plan.seed, 21, bx, bz, 32) * 14 / 1024);
                c->bottom[i] = static_cast<int16_t>(44 - noise(plan.seed, 22, bx, bz, 16) * 20 / 1024);
                c->ceiling[i] = 0;
            }
        }
    }
}

// r: a per-block random number below 1000 (ores, bedrock edges); blob: a random
// number below 100 shared by a 4x4x4 cell of blocks (stone varieties, caves).
int blockAt(const WorldPlan& plan, int32_t dim, const Columns& c, int i, int64_t bx, int by, int64_t bz, int r,
            int blob) {
    // The tests run from the most specific to the least, and the first match wins. The limits on r
    // and blob are cumulative: a block's share is the gap to the previous limit, so moving one
    // limit also changes its neighbour's share.
    if (dim == 0) {
        const int h = c.top[i];
        if (by == -64) return kBedrock;
        // Frays the top of the bedrock. At y = -63 the right side is 3, so three in four blocks
        // are bedrock; at -62 it is two in four, and at -61 one in four.
        if (by <= -61 && r % 4 < -60 - by) return kBedrock;
        // Sea level: columns whose ground is below 62 are filled with water up to y 62. chunkSpec
        // starts its height search at 62 so that this water is stored.
        if (by > h) return by <= 62 ? kWater : kAir;
        // Ground lower than 63 is at or under the water line, so it gets sand instead of grass,
        // and the three blocks beneath follow the same rule.
        if (by == h) return h < 63 ? kSand : kGrass;
        if (by >= h - 3) return h < 63 ? kSand : kDirt;
        if (by < 0) {
            if (blob < 6) return kTuff;
            if (blob < 12) return kAir;  // caves
            // With tuff and caves already taken out by blob, r splits the rest in thousandths: 0
            // to 2 diamond, 3 to 9 iron, 10 to 12 gold, and so on up to 21.
            if (r < 3) return kDeepslateDiamondOre;
            if (r < 10) return kDeepslateIronOre;
            if (r < 13) return kDeepslateGoldOre;
            if (r < 20) return kDeepslateRedstoneOre;
            if (r < 22) return kDeepslateLapisOre;
            return kDeepslate;
        }
        if (blob < 5) return kGranite;
        if (blob < 10) return kDiorite;
        if (blob < 15) return kAndesite;
        // Caves stay at least seven blocks below the surface. Nearer to it, blob values 15 to 18
        // fail this test and fall into the next one, so those blocks become dirt.
        if (blob < 19 && by < h - 6) return kAir;
        if (blob < 22) return kDirt;
        if (blob < 24) return kGravel;
        if (r < 12) return kCoalOre;
        if (r < 20) return kIronOre;
        if (r < 26) return kCopperOre;
        if (r < 28) return kGoldOre;
        if (r < 31) return kRedstoneOre;
        if (r < 33) return kLapisOre;
        return kStone;
    }
    if (dim == 1) {
        if (by == 0 || by == 127) return kBedrock;
        // Frays both bedrock layers as in the Overworld: y = 1 has three chances in four and y = 3
        // has one, mirrored at y = 126 and 124.
        if ((by < 4 && r % 4 < 4 - by) || (by > 123 && r % 4 < by - 123)) return kBedrock;
        const int floor = c.bottom[i], ceil = c.ceiling[i];
        // The cave floor can be as low as 28, so columns with a floor below 31 get a lava pool
        // filled up to y 31, and higher floors stay dry.
        if (by > floor && by < ceil) return by <= 31 ? kLava : kAir;
        if (by == floor && noise(plan.seed, 13, bx, bz, 16) > 600) return kSoulSand;
        if (by == ceil && r < 60) return kGlowstone;
        // Tested before the other varieties, so between y 26 and 34 the blob values 0 to 19 become
        // magma and blackstone, basalt, soul soil and gravel don't appear in that band.
        if (by >= 26 && by <= 34 && blob < 20) return kMagma;
        if (blob < 6) return kBlackstone;
        if (blob < 11) return kBasalt;
        if (blob < 15) return kSoulSoil;
        if (blob < 17) return kGravel;
        if (r < 10) return kQuartzOre;
        if (r < 14) return kNetherGoldOre;
        return kNetherrack;
    }
    if (by >= c.bottom[i] && by <= c.top[i]) return r < 2 ? kObsidian : kEndStone;
    return kAir;
}

// A sub-chunk in the layout the game writes (version 9): version, layer count,
// y index, then one palettized block layer with its palette as NBT compounds.
std::string subChunkValue(const WorldPlan& plan, const ChunkSpec& ch, const Columns& c, int sy) {
    // Holds palette positions, not Block numbers. The order is x, then z, then y fastest, and the
    // packing loop below reads it straight through.
    uint16_t blocks[4096];
    // Maps a Block to its position in this sub-chunk's palette, with -1 for a block not met yet.
    // It makes the lookup a single array read instead of a search for each of the 4096 blocks.
    int localOf[kBlockCount];
    std::fill(localOf, localOf + kBlockCount, -1);
    std::vector<int> palette;
    // One hash per block (and one per 4x4x4 cell), seeded per sub-chunk: enough
    // variety for realistic compression without making gigabyte worlds slow.
    const uint64_t base = hashOf(plan.seed, 100 + ch.dim, ch.x, ch.z, sy);
    int blobs[64];
    // One value per 4x4x4 cell, so varieties and caves come in clumps instead of single blocks.
    // The constant changes the high bits, which keeps these hash inputs apart from the per-block
    // inputs base + idx.
    for (int k = 0; k < 64; ++k) blobs[k] = static_cast<int>(mix(base ^ (0xB10Bull << 32) ^ uint64_t(k)) % 100);
    for (int lx = 0; lx < 16; ++lx) {
        for (int lz = 0; lz < 16; ++lz) {
            const int col = lx * 16 + lz;
            const int64_t bx = int64_t(ch.x) * 16 + lx, bz = int64_t(ch.z) * 16 + lz;
            for (int ly = 0; ly < 16; ++ly) {
                const int idx = col * 16 + ly;
                const int r = static_cast<int>(mix(base + uint64_t(idx)) % 1000);
                // Dropping two bits from each coordinate finds the cell. For lx = 5, lz = 9, ly =
                // 14 the cells are 1, 2 and 3, giving (1 * 4 + 2) * 4 + 3 = 27.
                const int blob = blobs[((lx >> 2) * 4 + (lz >> 2)) * 4 + (ly >> 2)];
                const int b = blockAt(plan, ch.dim, c, col, bx, sy * 16 + ly, bz, r, blob);
                // Palette positions are given out in order of first appearance, so the palette
                // holds just the blocks in use and has no duplicates.
                if (localOf[b] < 0) {
                    localOf[b] = static_cast<int>(palette.size());
                    palette.push_back(b);
                }
                blocks[idx] = static_cast<uint16_t>(localOf[b]);
            }
        }
    }
    // Picks the narrowest index width that can number the whole palette. Nine blocks need 4 bits,
    // since 8 < 9 <= 16. A palette with one block still uses 1 bit here. The list has no 7,
    // because the format has no such width.
    int bits = 1;
    for (int candidate : {1, 2, 3, 4, 5, 6, 8, 16}) {
        bits = candidate;
        if ((size_t(1) << candidate) >= palette.size()) break;
    }
    // An index isn't split across two words, so widths that don't divide 32 leave unused high
    // bits. With 5 bits a word holds 6 indices, and 4096 of them take (4096 + 5) / 6 = 683 words.
    const int perWord = 32 / bits;
    const int words = (4096 + perWord - 1) / perWord;

    std::string out;
    // Three header bytes, the width byte, the index words and the palette count, then a guess of
    // 64 bytes per palette entry. A wrong guess costs at most a reallocation.
    out.reserve(3 + 1 + size_t(words) * 4 + 4 + palette.size() * 64);
    out.push_back(9);
    out.push_back(1);
    // The index is stored as a signed byte, so the lowest Overworld sub-chunk, -4, becomes 0xFC.
    out.push_back(static_cast<char>(static_cast<int8_t>(sy)));
    // The width sits above the lowest bit. That bit stays 0, which marks a palette of NBT entries
    // rather than runtime ids. A width of 4 gives the byte 8.
    out.push_back(static_cast<char>(bits << 1));
    for (int w = 0; w < words; ++w) {
        uint32_t word = 0;
        for (int k = 0; k < perWord; ++k) {
            const int idx = w * perWord + k;
            // The last word may be only partly used. With 5-bit indices, word 682 starts at index
            // 4092 and holds four of them; its remaining bits stay zero.
            if (idx >= 4096) break;
            word |= uint32_t(blocks[idx]) << (k * bits);
        }
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((word >> (8 * k)) & 0xFF));
    }
    NbtWriter count;
    count.rawInt(static_cast<int32_t>(palette.size()));
    out += count.bytes();
    // Entries follow one another without separators, in the order the indices refer to. Each ends
    // with its own closing tag, which is how a reader finds the next one.
    for (int b : palette) out += paletteEntryCached(b);
    return out;
}

// Gives one biome for the whole chunk. In the Overworld the column at 8, 8 decides about ocean;
// otherwise a hash of the chunk coordinates divided by 4 does, so land biomes form patches instead
// of changing at each chunk. biomeDataValue lists the ids returned here, so a new one belongs
// there too.
int biomeOf(const WorldPlan& plan, const ChunkSpec& ch, const Columns& c) {
    if (ch.dim == 1) return 8;   // hell
    if (ch.dim == 2) return 9;   // the_end
    if (c.top[8 * 16 + 8] < 60) return 0;  // ocean
    return (hashOf(plan.seed, 30, ch.x / 4, ch.z / 4) & 1) ? 4 : 1;  // forest / plains
}

// Heightmap (256 little-endian shorts) followed by one biome section per 16
// blocks of height; later sections repeat the first with the "same as below" byte.
std::string data3DValue(const WorldPlan& plan, const ChunkSpec& ch, const Columns& c) {
    NbtWriter w;
    const int minY = ch.dim == 0 ? -64 : 0;
    // Heights count from the bottom of the dimension and point one above the top block. An
    // Overworld surface at y 70 is stored as 70 + 1 + 64 = 135.
    for (int i = 0; i < 256; ++i) w.rawShort(static_cast<int16_t>(c.top[i] + 1 - minY));
    // The dimension's height divided by 16: 384 blocks in the Overworld, 128 in the Nether and 256
    // in the End.
    const int sections = ch.dim == 0 ? 24 : ch.dim == 1 ? 8 : 16;
    // A section with a single biome needs no index words: one header byte, then the id as four
    // bytes. An Overworld value is thus 512 + 5 + 23 = 540 bytes.
    w.rawByte(1).rawInt(biomeOf(plan, ch, c));
    for (int s = 1; s < sections; ++s) w.rawByte(static_cast<int8_t>(0xFF));
    return w.take();
}

// Writes one element of a compound list: the fields and the closing tag, without an opening
// header. The caller must already have opened the list with the exact number of elements. Empty
// slots are written too, with an empty name and a count of 0.
void itemCompound(NbtWriter& w, const char* name, int count, int slot, int damage = 0) {
    w.byteTag("Count", static_cast<int8_t>(count))
        .shortTag("Damage", static_cast<int16_t>(damage))
        .stringTag("Name", name)
        .byteTag("Slot", static_cast<int8_t>(slot))
        .byteTag("WasPickedUp", 0)
        .endCompound();
}

// Callers draw with below(8) and playerValue also takes the first three by position, so the table
// must keep at least eight entries.
const char* kLoot[] = {"minecraft:bread", "minecraft:iron_ingot", "minecraft:coal", "minecraft:oak_log",
                       "minecraft:torch", "minecraft:wheat_seeds", "minecraft:cobblestone", "minecraft:apple"};

// Block entities: a chest with a few stacks and, often, a sign next to it.
std::string blockEntityValue(const WorldPlan& plan, const ChunkSpec& ch, const Columns& c) {
    Rng rng(hashOf(plan.seed, 49, ch.dim, ch.x, ch.z));
    const int lx = rng.below(16), lz = rng.below(16);
    const int32_t x = ch.x * 16 + lx, z = ch.z * 16 + lz;
    // Outside the Overworld the height is a fixed 64, not taken from the terrain. In the Overworld
    // the chest stands one block above the surface.
    const int32_t y = ch.dim == 0 ? c.top[lx * 16 + lz] + 1 : 64;
    NbtWriter w;
    const int stacks = rng.range(1, 6);
    w.beginCompound("").byteTag("Findable", 0).stringTag("id", "Chest").byteTag("isMovable", 1);
    w.beginList("Items", kCompound, stacks);
    for (int s = 0; s < stacks; ++s) itemCompound(w, kLoot[rng.below(8)], rng.range(1, 64), s);
    w.intTag("x", x).intTag("y", y).intTag("z", z).endCompound();
    // About half the chests get a sign. Its compound is appended straight after the chest's: the
    // record is a plain run of top-level compounds with no count in front.
    if (rng.below(2)) {
        w.beginCompound("").stringTag("id", "Sign").byteTag("isMovable", 1);
        w.beginCompound("FrontText").intTag("SignTextColor", -16777216).stringTag("Text", "Home\nthis way")
            .stringTag("TextOwner", "").endCompound();
        w.byteTag("IsWaxed", 0).intTag("x", x + 1).intTag("y", y).intTag("z", z).endCompound();
    }
    return w.take();
}

std::string randomTicksValue(const WorldPlan& plan, const ChunkSpec& ch, const Columns& c) {
    Rng rng(hashOf(plan.seed, 58, ch.dim, ch.x, ch.z));
    const int n = rng.range(1, 4);
    NbtWriter w;
    // n goes into the list header, so the loop below has to write exactly that many elements; a
    // mismatch would make everything after the list unreadable.
    w.beginCompound("").intTag("currentTick", 0).beginList("tickList", kCompound, n);
    for (int i = 0; i < n; ++i) {
        const int lx = rng.below(16), lz = rng.below(16);
        // The element of a compound list has no header of its own, so the first thing written is
        // its blockState child. The last endCompound of the chain further down closes the element.
        w.beginCompound("blockState").stringTag("name", ch.dim == 1 ? "minecraft:nether_wart" : "minecraft:sweet_berry_bush")
            .beginCompound("states").intTag("growth", rng.below(4)).endCompound()
            .intTag("version", kBlockStateVersion).endCompound();
        w.longTag("time", 1000 + rng.below(100000))
            .intTag("x", ch.x * 16 + lx)
            .intTag("y", ch.dim == 0 ? c.top[lx * 16 + lz] + 1 : 40)
            .intTag("z", ch.z * 16 + lz)
            .endCompound();
    }
    w.endCompound();
    return w.take();
}

// Used from two sides: writeChunk stores one of these hashes with a chunk, and
// metaDataDictionaryValue stores both with their descriptions. Computing them in one place is what
// lets a chunk's reference be looked up. which is 0 or 1.
uint64_t metaDataHash(const WorldPlan& plan, int which) { return hashOf(plan.seed, 63, which); }

// Indexed by dimension and then by below(4), so repeating a name raises its share: three End draws
// in four give an enderman.
const char* kMobs[3][4] = {
    {"minecraft:cow", "minecraft:sheep", "minecraft:pig", "minecraft:zombie"},
    {"minecraft:piglin", "minecraft:zombie_pigman", "minecraft:strider", "minecraft:magma_cube"},
    {"minecraft:enderman", "minecraft:enderman", "minecraft:shulker", "minecraft:enderman"},
};

// Takes the element count from the values themselves, so the list header can't disagree with what
// follows.
void floatList(NbtWriter& w, const char* name, std::initializer_list<float> values) {
    w.beginList(name, kFloat, static_cast<int32_t>(values.size()));
    for (float v : values) w.rawFloat(v);
}

// Like itemCompound, this writes a list element without a header, including its closing tag. base
// is stored as both the base and the current value, and the minimum is 0.
void attribute(NbtWriter& w, const char* name, float base, float max) {
    w.floatTag("Base", base).floatTag("Current", base).floatTag("DefaultMax", max).floatTag("DefaultMin", 0.0f)
        .floatTag("Max", max).floatTag("Min", 0.0f).stringTag("Name", name).endCompound();
}

// The slot is part of the seed, so actors in the same chunk differ. id must be the same eight
// bytes that go into the record's key, because the UniqueID field is derived from it.
std::string actorValue(const WorldPlan& plan, const ChunkSpec& ch, int slot, const std::string& id) {
    Rng rng(hashOf(plan.seed, 200 + slot, ch.dim, ch.x, ch.z));
    const std::string identifier = kMobs[ch.dim][rng.below(4)];
    const float px = float(ch.x * 16 + rng.below(16)) + 0.5f;
    const float pz = float(ch.z * 16 + rng.below(16)) + 0.5f;
    const float py = ch.dim == 0 ? float(70 + rng.below(20)) : ch.dim == 1 ? float(40 + rng.below(30)) : 64.0f;
    NbtWriter w;
    w.beginCompound("");
    w.shortTag("Air", 300);
    // The count must match the three attribute calls that follow.
    w.beginList("Attributes", kCompound, 3);
    attribute(w, "minecraft:health", 10.0f, 10.0f);
    attribute(w, "minecraft:movement", 0.25f, 3.4e38f);
    attribute(w, "minecraft:follow_range", 16.0f, 2048.0f);
    w.floatTag("BodyRot", rng.unit() * 360.0f).byteTag("Chested", 0).byteTag("Color", 0).byteTag("Color2", 0);
    // substr(10) drops the ten characters of "minecraft:", so "minecraft:cow" becomes "+cow".
    // Names in kMobs must therefore keep that prefix.
    w.beginList("definitions", kString, 2).rawString("+" + identifier.substr(10)).rawString("+adult");
    w.floatTag("FallDistance", 0.0f).shortTag("Fire", 0).stringTag("identifier", identifier);
    w.byteTag("Invulnerable", 0).byteTag("IsAngry", 0).byteTag("IsBaby", 0).byteTag("IsEating", 0);
    w.byteTag("IsTamed", 0).longTag("LastDimensionId", ch.dim).intTag("MarkVariant", 0);
    floatList(w, "Motion", {0.0f, -0.0784f, 0.0f});
    w.byteTag("OnGround", 1).longTag("OwnerNew", -1).byteTag("Persistent", static_cast<int8_t>(rng.below(2)));
    w.intTag("PortalCooldown", 0);
    floatList(w, "Pos", {px, py, pz});
    floatList(w, "Rotation", {rng.unit() * 360.0f, 0.0f});
    w.byteTag("Saddled", 0).byteTag("Sheared", 0).byteTag("ShowBottom", 0).byteTag("Sitting", 0);
    w.intTag("SkinID", 0).intTag("Strength", 0).intTag("StrengthMax", 0);
    // uniqueIdOf turns the key bytes into the signed number stored here, which keeps the record
    // and its key in agreement.
    w.longTag("UniqueID", uniqueIdOf(id)).intTag("Variant", rng.below(3));
    w.endCompound();
    return w.take();
}

// ---------------------------------------------------------------------------
// Chunks as Pocket Edition stored them before 1.0.

// Numeric block ids of those worlds.
enum LegacyBlock : uint8_t {
    // These values are written directly as block bytes, unlike those of Block, which are internal
    // positions. They can't be renumbered.
    kOldAir = 0, kOldStone = 1, kOldGrass = 2, kOldDirt = 3, kOldBedrock = 7, kOldWater = 9, kOldSand = 12,
    kOldGravel = 13, kOldCoalOre = 16, kOldIronOre = 15, kOldChest = 54, kOldSign = 63, kOldNetherrack = 87,
    kOldEndStone = 121,
};

// Blocks (x, z, y order, 128 high), data nibbles, sky and block light, a height
// map and the biome colours: 83,200 bytes.
std::string legacyTerrainValue(const WorldPlan& plan, const ChunkSpec& ch, const Columns& c) {
    // 16 * 16 * 128 = 32768 blocks at one byte each, and half as many bytes for each of the three
    // 4-bit arrays. Block data and block light keep their zeros.
    std::string blocks(32768, char(kOldAir)), data(16384, '\0'), sky(16384, '\0'), light(16384, '\0');
    std::string heights(256, '\0'), biomes(1024, '\0');
    const uint64_t base = hashOf(plan.seed, 148, ch.dim, ch.x, ch.z);
    for (int lx = 0; lx < 16; ++lx) {
        for (int lz = 0; lz < 16; ++lz) {
            const int col = lx * 16 + lz;
            const int top = ch.dim == 1 ? 127 : std::min(120, std::max(1, int(c.top[col])));
            int highest = 0;
            for (int y = 0; y < 128; ++y) {
                const int r = static_cast<int>(mix(base + uint64_t(col * 128 + y)) % 1000);
                uint8_t b = kOldAir;
                if (ch.dim == 0) {
                    // The bedrock layer starts at y 0, as this format has no negative heights. At
                    // y = 1 three blocks in four are bedrock, at y = 3 one in four.
                    if (y == 0 || (y < 4 && r % 4 < 4 - y)) b = kOldBedrock;
                    else if (y > top) b = y <= 62 ? kOldWater : kOldAir;
                    else if (y == top) b = top < 63 ? kOldSand : kOldGrass;
                    else if (y >= top - 3) b = top < 63 ? kOldSand : kOldDirt;
                    else b = r < 12 ? kOldCoalOre : r < 20 ? kOldIronOre : r < 30 ? kOldGravel : kOldStone;
                } else if (ch.dim == 1) {
                    // Uses the same floor and ceiling as the current format, but leaves the cave
                    // empty, without lava.
                    const bool open = y > c.bottom[col] && y < c.ceiling[col];
                    b = y == 0 || y == 127 ? kOldBedrock : open ? kOldAir : kOldNetherrack;
                } else if (y >= c.bottom[col] && y <= c.top[col]) {
                    b = kOldEndStone;
                }
                blocks[size_t(lx * 2048 + lz * 128 + y)] = char(b);
                // Ends up one above the highest block that isn't air. Water counts, so over the
                // sea the column's height is 63, not the height of the sand.
                if (b != kOldAir) highest = y + 1;
            }
            // This map runs with x fastest, the reverse of the column order used for the blocks. A
            // Nether column reaches 128 because of its bedrock roof, and the limit stores that as
            // 127.
            heights[size_t(lz * 16 + lx)] = char(std::min(highest, 127));
            // Full sky light from the first open block upward. It starts from the unlimited
            // height, so a roofed Nether column with highest = 128 gets none.
            for (int y = highest; y < 128; ++y) {
                const size_t at = size_t(lx * 2048 + lz * 128 + y);
                // Two blocks share a byte: even positions use the low four bits and odd ones the
                // high four. For y 70 and 71 of a column the byte goes to 0x0F and then to 0xFF.
                // The OR keeps the half already written.
                sky[at >> 1] = char(uint8_t(sky[at >> 1]) | (15 << ((at & 1) * 4)));
            }
            // ARGB grass colour of plains, as the old format kept it per column.
            const uint32_t colour = ch.dim == 0 ? 0x018db253u : ch.dim == 1 ? 0x08bfb755u : 0x09808080u;
            // Lowest byte first: 0x018db253 is stored as 53 B2 8D 01.
            for (int k = 0; k < 4; ++k) biomes[size_t(col * 4 + k)] = char((colour >> (8 * k)) & 0xFF);
        }
    }
    return blocks + data + sky + light + heights + biomes;
}

// A chest with numeric items and, as the plan says, a sign beside it.
std::string legacyBlockEntityValue(const WorldPlan& plan, const ChunkSpec& ch, const Columns& c) {
    Rng rng(hashOf(plan.seed, 149, ch.dim, ch.x, ch.z));
    // x is drawn from 0 to 14 rather than 15, because a sign may be placed at x + 1 and must stay
    // inside the same chunk as its record.
    const int lx = rng.below(15), lz = rng.below(16);
    const int32_t x = ch.x * 16 + lx, z = ch.z * 16 + lz;
    // Applies the limit of 120 that legacyTerrainValue puts on the surface, so the chest rests on
    // the ground that was actually written.
    const int32_t y = ch.dim == 0 ? std::min(120, int(c.top[lx * 16 + lz])) + 1 : 64;
    static const int16_t kOldItems[] = {297, 265, 263, 17, 50, 295, 4, 260};  // bread, iron, coal, wood...
    NbtWriter w;
    const int stacks = rng.range(1, 5);
    w.beginCompound("").stringTag("id", "Chest");
    w.beginList("Items", kCompound, stacks);
    for (int s = 0; s < stacks; ++s)
        w.byteTag("Count", static_cast<int8_t>(rng.range(1, 64))).shortTag("Damage", 0)
            .shortTag("id", kOldItems[rng.below(8)]).byteTag("Slot", static_cast<int8_t>(s)).endCompound();
    w.intTag("x", x).intTag("y", y).intTag("z", z).endCompound();
    // chunkSpec sets at most one of the two flags. Both produce a sign; they differ in whether one
    // of its lines gets text.
    if (ch.sign || ch.blankSign) {
        w.beginCompound("").stringTag("id", "Sign");
        const char* lines[4] = {"", "", "", ""};
        // One of the four lines is filled and the other three stay empty. With blankSign this is
        // skipped and all four are empty.
        if (ch.sign) lines[rng.below(4)] = rng.below(2) ? "Home" : "Mine ->";
        w.stringTag("Text1", lines[0]).stringTag("Text2", lines[1]).stringTag("Text3", lines[2])
            .stringTag("Text4", lines[3]);
        w.intTag("x", x + 1).intTag("y", y).intTag("z", z).endCompound();
    }
    return w.take();
}

// One actor of the chunk's record: a numeric id (the kind in the low byte, its
// families above), the fields those worlds wrote, no identifier.
void legacyActor(NbtWriter& w, Rng& rng, const ChunkSpec& ch, int32_t id, int64_t owner, bool sitting,
                 int64_t uniqueId) {
    // Draws from the caller's generator, so the actors of a chunk depend on the order in which
    // legacyEntityValue writes them. The draws for position and rotation must stay in step for
    // later actors to keep their values.
    const float px = float(ch.x * 16 + rng.below(16)) + 0.5f, pz = float(ch.z * 16 + rng.below(16)) + 0.5f;
    w.beginCompound("");
    w.shortTag("Air", 300).floatTag("FallDistance", 0.0f).shortTag("Fire", 0);
    w.intTag("id", id).byteTag("Invulnerable", 0);
    floatList(w, "Motion", {0.0f, -0.0784f, 0.0f});
    w.byteTag("OnGround", 1).longTag("OwnerNew", owner).byteTag("Persistent", 1).intTag("PortalCooldown", 0);
    floatList(w, "Pos", {px, float(64 + rng.below(20)), pz});
    floatList(w, "Rotation", {rng.unit() * 360.0f, 0.0f});
    w.byteTag("Sitting", sitting ? 1 : 0).longTag("UniqueID", uniqueId);
    w.endCompound();
}

// Puts all actors of a chunk into one record as consecutive compounds, where the current format
// has one record per actor and a digest. writeChunk calls it when there is at least one actor and
// counts the same three groups for the statistics.
std::string legacyEntityValue(const WorldPlan& plan, const ChunkSpec& ch) {
    static const int32_t kOldMobs[3][4] = {{0x130B, 0x130D, 0x130C, 0xB20}, {0x10B24, 0x10B24, 0x10B2B, 0xB24},
                                           {0xB26, 0xB26, 0xB26, 0xB26}};  // cow, sheep, pig, zombie; ...
    constexpr int32_t kWolf = 0x5E0E;
    Rng rng(hashOf(plan.seed, 150, ch.dim, ch.x, ch.z));
    NbtWriter w;
    // Reserves 16 numbers per chunk, used from ordinal * 16 + 1 upward. Chunk 3 starts at 49. A
    // chunk has at most 3 mobs, 2 tamed wolves and 1 wild one, so six numbers are enough and
    // chunks don't overlap.
    int64_t unique = int64_t(ch.ordinal) * 16;
    for (int i = 0; i < ch.entities; ++i) legacyActor(w, rng, ch, kOldMobs[ch.dim][rng.below(4)], -1, false, ++unique);
    // The owner is the player's unique id, as the game wrote it.
    for (int i = 0; i < ch.tamedWolves; ++i) legacyActor(w, rng, ch, kWolf, -4294967295ll, true, ++unique);
    // An owner of -1 and no sitting flag set this wolf apart from the tamed ones, which carry the
    // local player's id.
    if (ch.wildWolf) legacyActor(w, rng, ch, kWolf, -1, false, ++unique);
    return w.take();
}

// ---------------------------------------------------------------------------
// Named records.

std::string uuidText(uint64_t a, uint64_t b) {
    // The text has 32 digits and 4 dashes, so with its terminator it needs 37 bytes.
    char buf[40];
    // The masks fix the digits that mark a random UUID: the third group starts with 4, and the
    // fourth with 8, 9, a or b.
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", unsigned(a >> 32), unsigned((a >> 16) & 0xFFFF),
                  unsigned(0x4000 | (a & 0x0FFF)), unsigned(0x8000 | ((b >> 48) & 0x3FFF)),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
    return buf;
}

// which is 0 for the local player and 1 and up for the others. It selects the random stream and is
// subtracted from the base id, so players get different UniqueID values. local just sets the
// operator flag.
std::string playerValue(const WorldPlan& plan, int which, bool local) {
    Rng rng(hashOf(plan.seed, 300, which));
    const ChunkArea& home = plan.mainArea(0);
    NbtWriter w;
    w.beginCompound("");
    w.beginCompound("abilities").byteTag("attackmobs", 1).byteTag("attackplayers", 1).byteTag("build", 1)
        .byteTag("doorsandswitches", 1).floatTag("flySpeed", 0.05f).byteTag("flying", 0).byteTag("instabuild", 0)
        .byteTag("invulnerable", 0).byteTag("lightning", 0).byteTag("mayfly", 0).byteTag("mine", 1)
        .byteTag("op", local ? 1 : 0).byteTag("opencontainers", 1).byteTag("teleport", 0)
        .floatTag("walkSpeed", 0.1f).endCompound();
    w.beginList("Armor", kCompound, 4);
    for (int s = 0; s < 4; ++s) itemCompound(w, s == 0 ? "minecraft:iron_helmet" : "", s == 0 ? 1 : 0, 0);
    w.beginList("Attributes", kCompound, 3);
    attribute(w, "minecraft:health", 20.0f, 20.0f);
    attribute(w, "minecraft:player.hunger", 20.0f, 20.0f);
    attribute(w, "minecraft:player.experience", 0.3f, 1.0f);
    w.intTag("DimensionId", 0);
    w.beginList("EnderChestInventory", kCompound, 27);
    // Slots are written even when empty, so the list keeps its 27 elements. The first three hold
    // 16 items each from the start of kLoot.
    for (int s = 0; s < 27; ++s) itemCompound(w, s < 3 ? kLoot[s] : "", s < 3 ? 16 : 0, s);
    w.beginList("Inventory", kCompound, 36);
    for (int s = 0; s < 36; ++s) {
        // About a third of the 36 slots are filled. Empty slots make no further draws.
        const bool filled = rng.below(3) == 0;
        itemCompound(w, filled ? kLoot[rng.below(8)] : "", filled ? rng.range(1, 64) : 0, s);
    }
    w.intTag("PlayerGameMode", 0).intTag("PlayerLevel", rng.range(0, 30)).floatTag("PlayerLevelProgress", 0.25f);
    // The position is 40 blocks in from the corner of the main area, centred on the block. SpawnX
    // and SpawnZ below and the spawn point in level.dat use the same offset.
    floatList(w, "Pos", {float(home.x0 * 16 + 40) + 0.5f, 72.62f, float(home.z0 * 16 + 40) + 0.5f});
    floatList(w, "Rotation", {rng.unit() * 360.0f, 10.0f});
    w.intTag("SpawnX", home.x0 * 16 + 40).intTag("SpawnY", 72).intTag("SpawnZ", home.z0 * 16 + 40);
    w.longTag("UniqueID", -4294967295ll - which).stringTag("identifier", "minecraft:player");
    w.endCompound();
    return w.take();
}

std::string mapValue(const WorldPlan& plan, int64_t id, int which) {
    Rng rng(hashOf(plan.seed, 400, which));
    NbtWriter w;
    const ChunkArea& home = plan.mainArea(0);
    std::string colors(65536, '\0');
    // Mostly a few terrain colours in bands, like an explored map.
    for (int i = 0; i < 16384; ++i) {
        // Pixels run row by row with x fastest. The 128 * 128 pixels take four bytes each, which
        // gives the 65536 bytes allocated above.
        const int px = i % 128, pz = i / 128;
        // One pixel stands for two blocks, so the picture spans 256 blocks each way of the same
        // terrain that the chunks contain.
        const int h = overworldSurface(plan.seed, home.x0 * 16 + px * 2, home.z0 * 16 + pz * 2);
        // The surface is at most 90, so the brightest land is 100 + 27 * 3 = 181 red and 150 + 27
        // * 2 = 204 green, both within a byte. Steeper or higher terrain would need these factors
        // checked.
        const uint8_t r = h < 63 ? 64 : 100 + (h - 63) * 3, g = h < 63 ? 64 : 150 + (h - 63) * 2,
                      b = h < 63 ? 255 : 60;
        colors[size_t(i) * 4] = static_cast<char>(r);
        colors[size_t(i) * 4 + 1] = static_cast<char>(g);
        colors[size_t(i) * 4 + 2] = static_cast<char>(b);
        colors[size_t(i) * 4 + 3] = static_cast<char>(0xFF);
    }
    w.beginCompound("").byteArrayTag("colors", colors).beginList("decorations", kCompound, 0);
    w.byteTag("dimension", 0).byteTag("fullyExplored", 0).shortTag("height", 128).longTag("mapId", id);
    w.byteTag("mapLocked", 0).longTag("parentMapId", -1).byteTag("scale", static_cast<int8_t>(rng.below(3)));
    w.byteTag("unlimitedTracking", 0).shortTag("width", 128).intTag("xCenter", home.x0 * 16 + 64)
        .intTag("zCenter", home.z0 * 16 + 64).endCompound();
    return w.take();
}

std::string scoreboardValue() {
    NbtWriter w;
    // An empty list is still written, with a count of 0; beginList then gives the end tag as its
    // element type. The elements of DisplayObjectives begin directly with their fields.
    w.beginCompound("").beginList("Criteria", kCompound, 0).beginList("DisplayObjectives", kCompound, 1)
        .stringTag("Name", "sidebar").stringTag("ObjectiveName", "deaths").byteTag("SortOrder", 1).endCompound();
    // PlayerId is the UniqueID that playerValue gives the local player. ScoreboardId 1 links this
    // entry to the score stored under the objective below.
    w.beginList("Entries", kCompound, 1).byteTag("IdentityType", 1).longTag("PlayerId", -4294967295ll)
        .longTag("ScoreboardId", 1).endCompound();
    w.longTag("LastUniqueID", 1).beginList("Objectives", kCompound, 1).stringTag("Criteria", "dummy")
        .stringTag("DisplayName", "Deaths").stringTag("Name", "deaths");
    w.beginList("Scores", kCompound, 1).intTag("Score", 3).longTag("ScoreboardId", 1).endCompound();
    // The first call closes the objective, which stayed open while its scores were written, and
    // the second closes the root.
    w.endCompound().endCompound();
    return w.take();
}

std::string mobEventsValue() {
    NbtWriter w;
    w.beginCompound("").byteTag("events_enabled", 1).byteTag("minecraft:ender_dragon_event", 1)
        .byteTag("minecraft:pillager_patrols_event", 1).byteTag("minecraft:wandering_trader_event", 1).endCompound();
    return w.take();
}

std::string biomeDataValue() {
    NbtWriter w;
    // The ids biomeOf can return. The 5 in the list header must change with them.
    const int ids[] = {0, 1, 4, 8, 9};
    w.beginCompound("").beginList("list", kCompound, 5);
    for (int id : ids) w.byteTag("id", static_cast<int8_t>(id)).floatTag("snowAccumulation", 0.0f).endCompound();
    w.endCompound();
    return w.take();
}

std::string dimensionValue(int dim) {
    NbtWriter w;
    w.beginCompound("").beginCompound("data").beginList("LimboEntities", kCompound, 0);
    // The End record alone carries the dragon fight. Its position lists hold plain integers, so
    // the numbers after each header must match the count given there.
    if (dim == 2) {
        w.beginCompound("DragonFight").byteTag("DragonFightVersion", 1).byteTag("DragonKilled", 1)
            .byteTag("DragonSpawned", 1).longTag("DragonUUID", -1).beginList("ExitPortalLocation", kInt, 3)
            .rawInt(0).rawInt(63).rawInt(0).beginList("Gateways", kInt, 2).rawInt(0).rawInt(13)
            .byteTag("IsRespawning", 0).byteTag("PreviouslyKilled", 1).endCompound();
    }
    w.endCompound().endCompound();
    return w.take();
}

std::string metaDataDictionaryValue(const WorldPlan& plan) {
    NbtWriter w;
    // The number of entries, then for each one an eight-byte hash followed directly by its
    // compound. It must equal the loop limit.
    w.rawInt(2);
    const char* versions[2] = {"1.21.50", "1.20.81"};
    for (int i = 0; i < 2; ++i) {
        // Written as the same eight little-endian bytes that writeChunk stores with a chunk, so
        // the two can be compared byte for byte.
        w.rawLong(static_cast<int64_t>(metaDataHash(plan, i)));
        w.beginCompound("").stringTag("BiomeBaseGameVersion", versions[i]).stringTag("DimensionName", "Overworld")
            .stringTag("GenerationSeed", std::to_string(plan.seed)).stringTag("GeneratorType", "5")
            .stringTag("LastSavedBaseGameVersion", versions[0])
            .stringTag("LastSavedDimensionHeightRange", "-64,320").stringTag("NeighborAwareBlockUpgradeVersion", "1")
            .stringTag("OriginalBaseGameVersion", versions[i]).stringTag("OriginalDimensionHeightRange", "-64,320")
            .stringTag("Overworld1_18HeightExtended", "1").stringTag("SkullFlatteningPerformed", "1")
            .stringTag("UnderwaterLavaLakeFixed", "1").stringTag("WorldGenBelowZeroFixed", "1").endCompound();
    }
    return w.take();
}

std::string autonomousValue() {
    NbtWriter w;
    w.beginCompound("").beginList("AutonomousEntityList", kCompound, 0).endCompound();
    return w.take();
}

std::string schedulerValue() {
    NbtWriter w;
    w.beginCompound("").byteTag("isSpawningWT", 0).longTag("nextWTSpawnCheckTick", 72000).endCompound();
    return w.take();
}

// Pre-1.0 leftovers that old worlds still carry.
std::string legacyDimensionValue() {
    NbtWriter w;
    w.beginCompound("").beginCompound("data").intTag("LimboEntities", 0).byteTag("mLegacyData", 1).endCompound()
        .endCompound();
    return w.take();
}

std::string legacyVillagesValue(const WorldPlan& plan) {
    NbtWriter w;
    const ChunkArea& home = plan.mainArea(0);
    w.beginCompound("").beginCompound("data").intTag("Tick", 2437).beginList("Villages", kCompound, 1)
        .intTag("ACX", 0).intTag("ACY", 0).intTag("ACZ", 0).intTag("CX", home.x0 * 16 + 80).intTag("CY", 68)
        .intTag("CZ", home.z0 * 16 + 80).beginList("Doors", kCompound, 0).intTag("Golems", 0)
        .intTag("MTick", 0).intTag("PopSize", 4).intTag("Radius", 32).intTag("Stable", 2437).intTag("Tick", 2437)
        .endCompound();
    w.endCompound().endCompound();
    return w.take();
}

// Four bytes, lowest first: 2 becomes 02 00 00 00.
std::string int32le(int32_t v) {
    NbtWriter w;
    w.rawInt(v);
    return w.take();
}

// ---------------------------------------------------------------------------

struct Sink {
    // Borrowed, not owned: generateWorld opens and deletes the database, and must flush the sink
    // before doing so or the waiting batch is lost.
    leveldb::DB* db = nullptr;
    leveldb::WriteBatch batch;
    // Counts puts, not distinct keys, so writing a record twice through one sink counts twice. The
    // later game layout passes use sinks of their own for this reason as well.
    GenerateStats stats;
    const WorldPlan* plan = nullptr;
    // Optional. flush checks both this pointer and the function it points to, and reads plan when
    // it calls that function.
    const ProgressFn* progress = nullptr;
    std::string error;
    size_t batchBytes = 4u << 20;

    // Only adds to the batch in memory. Callers write a whole chunk and then call flushIfFull, so
    // the records of one chunk aren't divided between batches.
    void put(const std::string& key, const std::string& value) {
        batch.Put(key, value);
        stats.keys += 1;
        stats.bytes += key.size() + value.size();
    }
    // Returns true when there is nothing to do yet, and otherwise the result of the write. A batch
    // can go over batchBytes by up to one chunk.
    bool flushIfFull() { return batch.ApproximateSize() < batchBytes || flush(); }
    bool flush() {
        // Skips an empty batch, so a final flush is harmless when the last chunk has just been
        // written.
        if (batch.Count() == 0) return true;
        leveldb::Status s = db->Write(leveldb::WriteOptions(), &batch);
        // Cleared after a failure too. Those records are gone, so a caller must stop when this
        // returns false instead of trying again.
        batch.Clear();
        if (!s.ok()) {
            error = "write failed: " + s.ToString();
            return false;
        }
        if (progress && *progress) (*progress)(stats.bytes, plan->targetBytes);
        return true;
    }
};

void writeChunk(const WorldPlan& plan, const ChunkSpec& ch, Sink& sink) {
    Columns cols;
    // Computed once per chunk and before any value, since the terrain, height map and block entity
    // builders all read it.
    shapeColumns(plan, ch.dim, ch.x, ch.z, &cols);
    // The old format uses a different set of records and leaves through its own return, so nothing
    // below applies to it.
    if (plan.format == ChunkFormat::Pocket) {
        sink.put(chunkKey(ch.dim, ch.x, ch.z, kLegacyTerrain), legacyTerrainValue(plan, ch, cols));
        if (ch.blockEntities)
            sink.put(chunkKey(ch.dim, ch.x, ch.z, kBlockEntity), legacyBlockEntityValue(plan, ch, cols));
        if (ch.entities > 0 || ch.tamedWolves > 0 || ch.wildWolf) {
            sink.put(chunkKey(ch.dim, ch.x, ch.z, kLegacyEntity), legacyEntityValue(plan, ch));
            // Must add the same three groups that legacyEntityValue writes, or the printed actor
            // count would be off.
            sink.stats.actors += uint64_t(ch.entities + ch.tamedWolves + (ch.wildWolf ? 1 : 0));
        }
        sink.put(chunkKey(ch.dim, ch.x, ch.z, kFinalizedState), int32le(2));
        sink.put(chunkKey(ch.dim, ch.x, ch.z, kLegacyVersion), std::string(1, '\x02'));
        sink.stats.chunks += 1;
        return;
    }
    sink.put(chunkKey(ch.dim, ch.x, ch.z, kVersion), std::string(1, static_cast<char>(kChunkVersion)));
    sink.put(chunkKey(ch.dim, ch.x, ch.z, kData3D), data3DValue(plan, ch, cols));
    // The range comes from chunkSpec. A terrain height outside it would simply not be stored, so
    // the two have to agree.
    for (int y = ch.subchunkLow; y <= ch.subchunkHigh; ++y) {
        sink.put(subChunkKey(ch.dim, ch.x, ch.z, static_cast<int8_t>(y)), subChunkValue(plan, ch, cols, y));
        sink.stats.subchunks += 1;
    }
    if (ch.blockEntities) sink.put(chunkKey(ch.dim, ch.x, ch.z, kBlockEntity), blockEntityValue(plan, ch, cols));
    sink.put(chunkKey(ch.dim, ch.x, ch.z, kFinalizedState), int32le(2));
    if (ch.randomTicks) sink.put(chunkKey(ch.dim, ch.x, ch.z, kRandomTicks), randomTicksValue(plan, ch, cols));
    if (ch.metaDataHash) {
        NbtWriter h;
        // A hash bit chooses which of the two dictionary entries this chunk refers to, so both are
        // in use across a larger world.
        h.rawLong(static_cast<int64_t>(metaDataHash(plan, int(hashOf(plan.seed, 64, ch.x, ch.z) & 1))));
        sink.put(chunkKey(ch.dim, ch.x, ch.z, kMetaDataHash), h.take());
    }
    sink.put(chunkKey(ch.dim, ch.x, ch.z, kActorDigestVersion), std::string(1, '\0'));
    // Written for chunks without actors too, in which case the value may be empty.
    sink.put(digestKey(ch.dim, ch.x, ch.z), digestValue(ch));
    for (int slot = 0; slot < ch.entities; ++slot) {
        const std::string id = actorId(ch, slot);
        sink.put(actorKey(id), actorValue(plan, ch, slot, id));
        sink.stats.actors += 1;
    }
    // This actor gets a record, but digestValue leaves its slot out, so no chunk refers to it. The
    // opposite case is missingId, where the digest names an actor for which no record is written.
    if (ch.orphan) {
        const std::string id = actorId(ch, kOrphanSlot);
        sink.put(actorKey(id), actorValue(plan, ch, kOrphanSlot, id));
        sink.stats.actors += 1;
    }
    sink.stats.chunks += 1;
}

bool inArea(const ChunkArea& a, int32_t blockX, int32_t blockZ) {
    // Portals are matched to chunks by division toward zero.
    const int32_t cx = blockX / 16, cz = blockZ / 16;
    // The upper bounds are exclusive. The division above turns block -8 into chunk 0, where
    // rounding down would give -1.
    return cx >= a.x0 && cx < a.x1 && cz >= a.z0 && cz < a.z1;
}

}  // namespace

// ---------------------------------------------------------------------------

uint64_t WorldPlan::chunkCount() const {
    uint64_t n = 0;
    for (const ChunkArea& a : areas) n += a.chunkCount();
    return n;
}

// Falls back to the first area when the dimension has no main one; planWorld makes that the
// Overworld's. The list must not be empty, as front() has nothing to return then.
const ChunkArea& WorldPlan::mainArea(int32_t dim) const {
    for (const ChunkArea& a : areas)
        if (a.dim == dim && !a.outpost) return a;
    return areas.front();
}

WorldPlan planWorld(uint64_t targetBytes, uint64_t seed, const std::string& name, ChunkFormat format) {
    WorldPlan p;
    p.seed = seed;
    p.targetBytes = targetBytes;
    p.format = format;
    p.name = !name.empty() ? name : targetBytes == kSmallBytes ? "Demo World" : "Generated World";

    // Rough bytes per chunk (keys and values, before compression), measured on
    // generated worlds: Overworld chunks hold about 8 sub-chunks, Nether 8 with
    // bigger palettes, End 4 mostly empty ones.
    const double t = static_cast<double>(std::max<uint64_t>(targetBytes, 1));
    // Turns a share of the byte budget into the side of a square, with a minimum of 2 chunks. A
    // very small target therefore still gets 2 * 2 chunks in each of the three dimensions, plus
    // the fixed outposts.
    auto side = [](double bytes, double perChunk) {
        return std::max<int32_t>(2, static_cast<int32_t>(std::lround(std::sqrt(bytes / perChunk))));
    };
    // A chunk of the old format is one terrain record of 83 KB in every dimension.
    const bool pocket = format == ChunkFormat::Pocket;
    // Splits the target 70, 22 and 8 percent. For 100,000,000 bytes in the current format the
    // Overworld gets sqrt(70,000,000 / 26,000) = 51.9, so 52 chunks a side, the Nether 31 and the
    // End 45.
    const int32_t ow = side(t * 0.70, pocket ? 84000.0 : 26000.0), ne = side(t * 0.22, pocket ? 84000.0 : 23500.0),
                  en = side(t * 0.08, pocket ? 84000.0 : 3900.0);
    // Works for odd sides too: 31 runs from -15 up to but not including 16. Computing the upper
    // bound as s - s / 2 keeps the full width.
    auto centred = [](int32_t dim, int32_t s) { return ChunkArea{dim, -s / 2, -s / 2, s - s / 2, s - s / 2, false}; };
    // The order of these pushes matters. The portals below pick areas by position: 0 and 1 are the
    // main Overworld and Nether, 3 and 4 the first two outposts, 6 the Nether hub.
    p.areas.push_back(centred(0, ow));
    p.areas.push_back(centred(1, ne));
    p.areas.push_back(centred(2, en));
    // Outposts, what a trim is for: a camp just outside the main area, an
    // expedition two thousand chunks out, a few chunks at the world border
    // (chunk 1,875,000), a Nether hub and an End outer island.
    p.areas.push_back({0, ow - ow / 2 + 30, -8, ow - ow / 2 + 33, -5, true});
    p.areas.push_back({0, -ow / 2 - 2000, 1500, -ow / 2 - 1996, 1504, true});
    p.areas.push_back({0, 1874990, -1874992, 1874992, -1874990, true});
    // Placed relative to the edge of the main Nether area, so it stays apart from it at any target
    // size. The camp and the End island are placed the same way.
    p.areas.push_back({1, ne - ne / 2 + 100, -ne / 2 - 150, ne - ne / 2 + 103, -ne / 2 - 147, true});
    p.areas.push_back({2, en - en / 2 + 40, en - en / 2 + 40, en - en / 2 + 44, en - en / 2 + 44, true});

    // Portals: two at home, one in each of the first two outposts, one linked to a
    // place with no terrain, and a Nether pair inside and outside.
    const ChunkArea& home = p.areas[0];
    // home and nether refer to elements of p.areas, so no area may be added from here on: the
    // vector could move its elements and leave the references dangling.
    const ChunkArea& nether = p.areas[1];
    auto portal = [&](int32_t dim, int32_t bx, int32_t by, int32_t bz, bool alongX) {
        PortalSpec s;
        s.dim = dim;
        s.x = bx;
        s.y = by;
        s.z = bz;
        s.xa = alongX ? 1 : 0;
        s.za = alongX ? 0 : 1;
        // Records whether the portal counts as inside a main area, using the same rounding as
        // inArea, so the answer for negative coordinates near a border follows that rule.
        for (const ChunkArea& a : p.areas)
            if (a.dim == dim && !a.outpost && inArea(a, bx, bz)) s.inMainArea = true;
        p.portals.push_back(s);
    };
    portal(0, home.x0 * 16 + 37, 71, home.z0 * 16 + 21, true);
    // Block -8 is chosen on the negative side of the origin, where rounding toward zero and
    // rounding down give different chunks, 0 and -1.
    portal(0, -8, 68, (home.z1 - 1) * 16 + 3, false);
    portal(0, p.areas[3].x0 * 16 + 20, 75, p.areas[3].z0 * 16 + 20, true);
    portal(0, p.areas[4].x0 * 16 + 9, 80, p.areas[4].z0 * 16 + 30, false);
    portal(0, -29984, 64, 12005, true);
    portal(1, nether.x0 * 16 + 18, 45, nether.z0 * 16 + 18, true);
    portal(1, p.areas[6].x0 * 16 + 8, 50, p.areas[6].z0 * 16 + 8, false);

    Rng rng(hashOf(seed, 500, 0));
    // The ids are of mixed sign and size, so key handling meets both "map_-..." and "map_..."
    // names.
    p.mapIds = {-static_cast<int64_t>(rng.next() % 1000000000000ull), static_cast<int64_t>(rng.next() % 100000000000ull),
                -static_cast<int64_t>(rng.next() % 10000000ull)};
    for (int i = 0; i < 2; ++i) p.playerUuids.push_back(uuidText(rng.next(), rng.next()));
    return p;
}

// Derives everything about a chunk from the plan and its position, without shared state.
// generateWorld walks the chunks up to three times and depends on getting the same spec each time.
ChunkSpec chunkSpec(const WorldPlan& plan, const ChunkArea& area, int32_t x, int32_t z, uint64_t ordinal) {
    ChunkSpec c;
    c.dim = area.dim;
    c.x = x;
    c.z = z;
    c.ordinal = ordinal;
    // One hash serves all the choices below. Each reads it from a different bit position, so that,
    // for example, having an orphan says little about having a chest.
    const uint64_t h = hashOf(plan.seed, 7, area.dim, x, z);
    if (area.dim == 0) {
        // Starts at sea level, since water reaches y 62 even where the ground is lower. The top
        // sub-chunk is therefore at least 62 / 16 = 3 and, with ground at 90, at most 5.
        int top = 62;
        for (int lx = 0; lx < 16; ++lx)
            for (int lz = 0; lz < 16; ++lz) top = std::max(top, overworldSurface(plan.seed, int64_t(x) * 16 + lx, int64_t(z) * 16 + lz));
        c.subchunkLow = -4;
        c.subchunkHigh = top / 16;
    } else if (area.dim == 1) {
        c.subchunkLow = 0;
        c.subchunkHigh = 7;
    } else {
        // Covers y 16 to 79, which contains the island heights of 25 to 71 from shapeColumns.
        c.subchunkLow = 1;
        c.subchunkHigh = 4;
    }
    // Eight equally likely cases per dimension. The rows add up to 7, 4 and 2, so the averages are
    // 0.875, 0.5 and 0.25 actors per chunk.
    static const int kEntities[3][8] = {{0, 0, 0, 0, 1, 1, 2, 3}, {0, 0, 0, 0, 0, 1, 1, 2}, {0, 0, 0, 0, 0, 0, 1, 1}};
    c.entities = kEntities[area.dim][h % 8];
    c.orphan = (h >> 8) % 9 == 0;
    c.missingId = (h >> 16) % 13 == 0;
    c.blockEntities = (h >> 24) % 5 == 0;
    c.randomTicks = (h >> 32) % 3 == 0;
    c.metaDataHash = !area.outpost;  // outposts are older terrain, from before the hash existed
    if (plan.format == ChunkFormat::Pocket) {
        c.randomTicks = c.metaDataHash = c.orphan = c.missingId = false;  // no such records yet
        // A sign needs a chest beside it, because both are in the block entity record. About half
        // of those chunks get text, and a third or so of the rest get a blank sign.
        c.sign = c.blockEntities && (h >> 40) % 2 == 0;
        c.blankSign = c.blockEntities && !c.sign && (h >> 41) % 3 == 0;
        // About one chunk in 17 has tamed wolves, either one or two. legacyEntityValue relies on
        // this small number when it hands out ids.
        c.tamedWolves = (h >> 44) % 17 == 0 ? 1 + int((h >> 50) % 2) : 0;
        c.wildWolf = (h >> 52) % 13 == 0;
    }
    return c;
}

// Numbers the chunks across all areas in list order. Actor ids and the choice of chunks to save
// again depend on that number, so changing the order of areas or loops changes both. visit can't
// stop the walk.
void forEachChunk(const WorldPlan& plan, const std::function<void(const ChunkSpec&)>& visit) {
    uint64_t ordinal = 0;
    for (const ChunkArea& a : plan.areas)
        for (int32_t x = a.x0; x < a.x1; ++x)
            for (int32_t z = a.z0; z < a.z1; ++z) visit(chunkSpec(plan, a, x, z, ordinal++));
}

// Ordinal 7 and slot 2 give high = 1 + 7 % 5 = 3 and low = 7 * 8 + 2 = 58, so the bytes are 00 00
// 00 03 00 00 00 3A. The high half comes first, each half with its highest byte first.
std::string actorId(const ChunkSpec& chunk, int slot) {
    // The high word is a small "session" number as in the game's ids; the low
    // word makes the id unique across the world.
    const uint32_t high = 1 + static_cast<uint32_t>(chunk.ordinal % 5);
    // Leaves eight slots per chunk. A slot of 8 would equal slot 0 of the next chunk, so slots
    // must stay below 8, and ordinals below 2^29 for the value to fit 32 bits.
    const uint32_t low = static_cast<uint32_t>(chunk.ordinal * 8 + static_cast<uint64_t>(slot));
    std::string id(8, '\0');
    for (int i = 0; i < 4; ++i) {
        id[size_t(i)] = static_cast<char>((high >> (24 - 8 * i)) & 0xFF);
        id[size_t(4 + i)] = static_cast<char>((low >> (24 - 8 * i)) & 0xFF);
    }
    return id;
}

// Needs at least eight bytes. The low half counts up from minus the high half times 2^32: the
// halves 3 and 58 give 58 - 12884901888 = -12884901830.
int64_t uniqueIdOf(const std::string& idBytes) {
    uint32_t a = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise
        // extend its sign over the bits already collected.
        a = (a << 8) | static_cast<uint8_t>(idBytes[size_t(i)]);
        b = (b << 8) | static_cast<uint8_t>(idBytes[size_t(4 + i)]);
    }
    return static_cast<int64_t>(b) - static_cast<int64_t>(a) * (int64_t(1) << 32);
}

// Ids are joined with no count or separator, eight bytes each, so two actors and a missing one
// make 24 bytes. The orphan is left out on purpose of its role: nothing points to it.
std::string digestValue(const ChunkSpec& chunk) {
    std::string v;
    for (int slot = 0; slot < chunk.entities; ++slot) v += actorId(chunk, slot);
    if (chunk.missingId) v += actorId(chunk, kMissingSlot);
    return v;
}

// The helpers here take the dimension first, while the key functions of the engine take it after x
// and z. All three are integers, so a swapped argument would compile without a warning.
std::string chunkKey(int32_t dim, int32_t x, int32_t z, uint8_t tag) { return makeChunkKey(x, z, dim, tag); }

std::string subChunkKey(int32_t dim, int32_t x, int32_t z, int8_t y) { return makeSubChunkKey(x, z, dim, y); }

std::string digestKey(int32_t dim, int32_t x, int32_t z) { return makeDigestKey(x, z, dim); }

// The id is raw binary and may contain zero bytes, so it has to stay a std::string with its
// length.
std::string actorKey(const std::string& idBytes) { return std::string(kActorKeyPrefix) + idBytes; }

// Must name the same keys that generateWorld writes for the format. The current format has 1 local
// player, 4 player records, 3 maps and 12 fixed names, 20 in all; the old one has 4.
std::vector<std::string> namedKeys(const WorldPlan& plan) {
    if (plan.format == ChunkFormat::Pocket) return {"~local_player", "dimension0", "mVillages", "portals"};
    std::vector<std::string> keys = {"~local_player"};
    for (const std::string& u : plan.playerUuids) {
        keys.push_back("player_" + u);
        keys.push_back("player_server_" + u);
    }
    for (int64_t id : plan.mapIds) keys.push_back("map_" + std::to_string(id));
    for (const char* k : {"scoreboard", "mobevents", "BiomeData", "Overworld", "Nether", "TheEnd",
                          "LevelChunkMetaDataDictionary", "AutonomousEntities", "schedulerWT", "portals",
                          "dimension0", "mVillages"})
        keys.push_back(k);
    return keys;
}

std::string portalsValue(const WorldPlan& plan) {
    NbtWriter w;
    w.beginCompound("").beginCompound("data");
    w.beginList("PortalRecords", kCompound, static_cast<int32_t>(plan.portals.size()));
    for (const PortalSpec& s : plan.portals)
        w.intTag("DimId", s.dim).byteTag("Span", s.span).intTag("TpX", s.x).intTag("TpY", s.y).intTag("TpZ", s.z)
            .byteTag("Xa", s.xa).byteTag("Za", s.za).endCompound();
    w.endCompound().endCompound();
    return w.take();
}

std::string levelDatBytes(const WorldPlan& plan) {
    const ChunkArea& home = plan.mainArea(0);
    // The same point as the local player's position and spawn in playerValue, so a change of
    // offset belongs in both places.
    const int32_t spawnX = home.x0 * 16 + 40, spawnZ = home.z0 * 16 + 40;
    NbtWriter w;
    w.beginCompound("");
    w.beginCompound("abilities").byteTag("attackmobs", 1).byteTag("attackplayers", 1).byteTag("build", 1)
        .byteTag("doorsandswitches", 1).floatTag("flySpeed", 0.05f).byteTag("flying", 0).byteTag("instabuild", 0)
        .byteTag("invulnerable", 0).byteTag("lightning", 0).byteTag("mayfly", 0).byteTag("mine", 1)
        .byteTag("op", 0).byteTag("opencontainers", 1).byteTag("teleport", 0).floatTag("walkSpeed", 0.1f)
        .endCompound();
    w.stringTag("BiomeOverride", "").byteTag("bonusChestEnabled", 0).byteTag("bonusChestSpawned", 0);
    w.byteTag("CenterMapsToOrigin", 0).byteTag("commandblockoutput", 1).byteTag("commandblocksenabled", 1);
    w.byteTag("commandsEnabled", 0).byteTag("ConfirmedPlatformLockedContent", 0);
    w.longTag("currentTick", 1843207).intTag("daylightCycle", 0).intTag("Difficulty", 2);
    w.byteTag("dodaylightcycle", 1).byteTag("doentitydrops", 1).byteTag("dofiretick", 1);
    w.byteTag("doimmediaterespawn", 0).byteTag("doinsomnia", 1).byteTag("domobloot", 1);
    w.byteTag("domobspawning", 1).byteTag("dotiledrops", 1).byteTag("doweathercycle", 1);
    w.byteTag("drowningdamage", 1).intTag("eduOffer", 0).byteTag("educationFeaturesEnabled", 0);
    w.beginCompound("experiments").byteTag("experiments_ever_used", 0)
        .byteTag("saved_with_toggled_experiments", 0).endCompound();
    w.byteTag("falldamage", 1).byteTag("firedamage", 1).stringTag(
        "FlatWorldLayers",
        "{\"biome_id\":1,\"block_layers\":[{\"block_name\":\"minecraft:bedrock\",\"count\":1},"
        "{\"block_name\":\"minecraft:dirt\",\"count\":2},{\"block_name\":\"minecraft:grass_block\",\"count\":1}],"
        "\"encoding_version\":6,\"structure_options\":null,\"world_version\":\"version.post_1_18\"}\n");
    w.byteTag("ForceGameType", 0).byteTag("freezedamage", 1).intTag("functioncommandlimit", 10000);
    w.intTag("GameType", 0).intTag("Generator", 1).byteTag("hasBeenLoadedInCreative", 0);
    w.byteTag("hasLockedBehaviorPack", 0).byteTag("hasLockedResourcePack", 0).byteTag("immutableWorld", 0);
    w.stringTag("InventoryVersion", "1.21.50").byteTag("isFromLockedTemplate", 0).byteTag("isFromWorldTemplate", 0);
    w.byteTag("isSingleUseWorld", 0).byteTag("isWorldTemplateOptionLocked", 0).byteTag("keepinventory", 0);
    // Derived from the seed instead of the clock, so the time of the run doesn't alter the file.
    w.byteTag("LANBroadcast", 1).byteTag("LANBroadcastIntent", 1).longTag("LastPlayed", 1733000000 + int64_t(plan.seed % 100000));
    w.stringTag("LevelName", plan.name);
    w.beginList("lastOpenedWithVersion", kInt, 5).rawInt(1).rawInt(21).rawInt(50).rawInt(7).rawInt(0);
    w.floatTag("lightningLevel", 0.0f).intTag("lightningTime", 104721);
    w.intTag("limitedWorldOriginX", spawnX).intTag("limitedWorldOriginY", 32767).intTag("limitedWorldOriginZ", spawnZ);
    w.beginList("MinimumCompatibleClientVersion", kInt, 5).rawInt(1).rawInt(21).rawInt(50).rawInt(0).rawInt(0);
    w.byteTag("mobgriefing", 1).byteTag("MultiplayerGame", 1).byteTag("MultiplayerGameIntent", 1);
    w.byteTag("naturalregeneration", 1).intTag("NetherScale", 8).intTag("NetworkVersion", 766);
    w.intTag("Platform", 2).intTag("PlatformBroadcastIntent", 3).stringTag("prid", "").byteTag("pvp", 1);
    w.floatTag("rainLevel", 0.0f).intTag("rainTime", 62013);
    w.longTag("RandomSeed", static_cast<int64_t>(mix(plan.seed)));
    w.intTag("randomtickspeed", 1).byteTag("requiresCopiedPackRemovalCheck", 0);
    w.byteTag("sendcommandfeedback", 1).intTag("serverChunkTickRange", 4).byteTag("showcoordinates", 1);
    w.byteTag("showdeathmessages", 1).byteTag("showtags", 1).byteTag("spawnMobs", 1).intTag("spawnradius", 5);
    w.byteTag("SpawnV1Villagers", 0).intTag("SpawnX", spawnX).intTag("SpawnY", 32767).intTag("SpawnZ", spawnZ);
    w.byteTag("startWithMapEnabled", 0).intTag("StorageVersion", plan.format == ChunkFormat::Pocket ? 4 : 10);
    w.byteTag("texturePacksRequired", 0);
    w.longTag("Time", 1843207).byteTag("tntexplodes", 1).byteTag("useMsaGamertagsOnly", 0);
    w.longTag("worldStartCount", 4294967290ll).intTag("XBLBroadcastIntent", 3);
    w.endCompound();
    const std::string body = w.take();
    NbtWriter header;
    // An eight-byte header: a version number, then the length of the body without the header. The
    // length is known only once the body is complete, which is why the header has its own writer.
    header.rawInt(10).rawInt(static_cast<int32_t>(body.size()));
    return header.take() + body;
}

const std::string& worldIconJpeg() {
    // sizeof gives the byte count because kWorldIconJpeg is an array; with a pointer it would be
    // wrong. Passing the length also keeps zero bytes inside the image.
    static const std::string icon(reinterpret_cast<const char*>(kWorldIconJpeg), sizeof kWorldIconJpeg);
    return icon;
}

bool generateWorld(const std::string& outDir, const WorldPlan& plan, std::string* error, GenerateStats* stats,
                   const ProgressFn& progress, Layout layout) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Never write into an existing world: this tool makes new folders only.
    if (fs::exists(fs::path(outDir) / "level.dat") || fs::exists(fs::path(outDir) / "db")) {
        *error = outDir + " already holds a world";
        return false;
    }
    fs::create_directories(outDir, ec);
    // An existing folder isn't an error for create_directories, so an empty or unrelated folder is
    // accepted. error must not be null, as the failure paths write to it.
    if (ec) {
        *error = "cannot create " + outDir + ": " + ec.message();
        return false;
    }

    // The options store plain pointers to both compressors and the filter. They are declared
    // before the database is opened and outlive each open handle, including the later reopenings.
    leveldb::ZlibCompressorRaw raw(-1);
    leveldb::ZlibCompressor zlib(-1);
    std::unique_ptr<const leveldb::FilterPolicy> filter(leveldb::NewBloomFilterPolicy(10));
    leveldb::Options options;
    options.create_if_missing = true;
    options.error_if_exists = true;
    options.compressors[0] = &raw;
    options.compressors[1] = &zlib;
    options.filter_policy = filter.get();
    options.write_buffer_size = 4 << 20;
    options.compact_on_write = true;  // leave the leveled layout a stock engine would

    leveldb::DB* db = nullptr;
    leveldb::Status s = leveldb::DB::Open(options, outDir + "/db", &db);
    if (!s.ok()) {
        *error = "cannot create the database: " + s.ToString();
        return false;
    }
    Sink sink;
    sink.db = db;
    sink.plan = &plan;
    sink.progress = &progress;

    bool ok = true;
    auto named = [&](const std::string& key, const std::string& value) { sink.put(key, value); };
    named("~local_player", playerValue(plan, 0, true));
    if (plan.format == ChunkFormat::Pocket) {
        // Worlds of those years held little else by name.
        named("portals", portalsValue(plan));
        named("dimension0", legacyDimensionValue());
        named("mVillages", legacyVillagesValue(plan));
    } else {
        // Number 0 is the local player, so these start at 1. Each gets a player record and a
        // second one whose ServerId holds that record's own key.
        for (size_t i = 0; i < plan.playerUuids.size(); ++i) {
            named("player_" + plan.playerUuids[i], playerValue(plan, int(i) + 1, false));
            NbtWriter server;
            server.beginCompound("").stringTag("MsaId", "").stringTag("PlatformOfflineId", "")
                .stringTag("PlatformOnlineId", "").stringTag("SelfSignedId", plan.playerUuids[i])
                .stringTag("ServerId", "player_server_" + plan.playerUuids[i]).endCompound();
            named("player_server_" + plan.playerUuids[i], server.take());
        }
        for (size_t i = 0; i < plan.mapIds.size(); ++i)
            named("map_" + std::to_string(plan.mapIds[i]), mapValue(plan, plan.mapIds[i], int(i)));
        named("scoreboard", scoreboardValue());
        named("mobevents", mobEventsValue());
        named("BiomeData", biomeDataValue());
        named("Overworld", dimensionValue(0));
        named("Nether", dimensionValue(1));
        named("TheEnd", dimensionValue(2));
        named("LevelChunkMetaDataDictionary", metaDataDictionaryValue(plan));
        named("AutonomousEntities", autonomousValue());
        named("schedulerWT", schedulerValue());
        named("portals", portalsValue(plan));
        named("dimension0", legacyDimensionValue());
        named("mVillages", legacyVillagesValue(plan));
    }
    // The named records go out as a batch of their own, and their result decides whether any chunk
    // is written.
    ok = sink.flush();

    if (ok) {
        forEachChunk(plan, [&](const ChunkSpec& ch) {
            // The walk can't be broken off, so after a failed write the remaining visits return at
            // once and sink.error keeps the first message.
            if (!ok) return;
            writeChunk(plan, ch, sink);
            ok = sink.flushIfFull();
        });
    }
    // Writes the last, partly filled batch, which flushIfFull left waiting.
    if (ok) ok = sink.flush();
    if (ok && layout == Layout::Game) {
        // Merges the whole key range before anything is saved again, so the newer tables written
        // below lie on top of a settled base.
        leveldb::Status cs = db->CompactRange(nullptr, nullptr);
        // LevelDB allows one open handle per database, so this one must be closed before reopening
        // with other options. Setting db to null keeps the deletes on the error paths harmless.
        delete db;
        db = nullptr;
        // Every 16th chunk saved again, spread over the whole key range, in a
        // write buffer sized to leave about five level-0 tables.
        options.create_if_missing = false;
        options.error_if_exists = false;
        options.compact_on_write = false;
        // A sixteenth of the data is about five times an eightieth of it, hence about five
        // buffers. For 1 GiB the buffer is 1073741824 / 80, roughly 12.8 MiB; below 80 MiB the
        // minimum of 1 MiB applies.
        options.write_buffer_size = std::max<size_t>(1 << 20, size_t(plan.targetBytes / 80));
        // Skipped when the compaction failed, so the check below reports either error.
        if (cs.ok()) cs = leveldb::DB::Open(options, outDir + "/db", &db);
        if (!cs.ok()) {
            *error = "cannot lay the world out as the game does: " + cs.ToString();
            delete db;
            return false;
        }
        // A separate sink, so chunks saved again aren't counted twice in the returned statistics,
        // and no progress is reported for them.
        Sink again;
        again.db = db;
        again.plan = &plan;
        // A quarter of the write buffer, so a single batch doesn't overfill it and make tables
        // much larger than planned.
        again.batchBytes = options.write_buffer_size / 4;
        forEachChunk(plan, [&](const ChunkSpec& ch) {
            if (!ok || ch.ordinal % 16 != 0) return;
            writeChunk(plan, ch, again);
            ok = again.flushIfFull();
        });
        if (ok) ok = again.flush();
        // The common error path at the end reads sink.error, so the message has to be carried
        // over.
        if (!ok) sink.error = again.error;
        // Then a log tail no bigger than the game's: it flushes its memtable at
        // 4 MiB, so a played world's log holds a few MB at most, whatever the
        // world's size. Closing above wrote the rest out as a level-0 table.
        delete db;
        db = nullptr;
        constexpr uint64_t kTailBytes = 2u << 20;
        options.keep_log_at_close = true;
        // Twice the tail's 2 MiB, so the tail fits in the memtable and stays in the log instead of
        // being turned into a table.
        options.write_buffer_size = 4u << 20;
        if (ok) {
            cs = leveldb::DB::Open(options, outDir + "/db", &db);
            if (!cs.ok()) {
                *error = "cannot lay the world out as the game does: " + cs.ToString();
                delete db;
                return false;
            }
            Sink tail;
            tail.db = db;
            tail.plan = &plan;
            tail.batchBytes = 256u << 10;
            forEachChunk(plan, [&](const ChunkSpec& ch) {
                // Remainder 8 picks chunks other than those saved in the pass above. The limit is
                // tested before each chunk, so the tail can go over it by one chunk. It comes from
                // the start of the walk, unlike the previous pass.
                if (!ok || tail.stats.bytes >= kTailBytes || ch.ordinal % 16 != 8) return;
                writeChunk(plan, ch, tail);
                ok = tail.flushIfFull();
            });
            if (ok) ok = tail.flush();
            if (!ok) sink.error = tail.error;
        }
    }
    delete db;  // closing writes the memtable out as a table (kept in the log for the game layout)
    // Reached with db already deleted or null. Files written so far stay on disk, so another run
    // into the same folder is refused by the check at the top.
    if (!ok) {
        *error = sink.error;
        return false;
    }

    std::string fileError;
    // These come last, after the database is closed, so a folder with a level.dat has a finished
    // database. The || stops at the first failure, and fileError then describes that one.
    if (!platform::writeFileAtomic(outDir + "/level.dat", levelDatBytes(plan), &fileError) ||
        !platform::writeFileAtomic(outDir + "/levelname.txt", plan.name, &fileError) ||
        !platform::writeFileAtomic(outDir + "/world_icon.jpeg", worldIconJpeg(), &fileError)) {
        *error = "cannot write the world files: " + fileError;
        return false;
    }
    // Optional for the caller, and filled in only on success. The numbers are those of the first
    // full pass.
    if (stats) *stats = sink.stats;
    return true;
}

}  // namespace mkworld
