#include "terrain/terrain_decode.h"

#include <algorithm>
#include <cstring>

namespace terrain {

// The extern declaration in the header gives this const external linkage; without that include it
// would be private to this source file.
const std::string_view kUnknownBlock = "tessellon:unknown";

// Returns the index of a name, adding it when it is new, so equal names share one index. The
// search starts at 1 because names[0] is the empty entry that means "nothing"; a real block
// therefore gets a positive index and cannot clash with block 0 or with the negative codes for air
// and water.
uint16_t chunkTerrain::intern(std::string_view name) {
    for (size_t i = 1; i < names.size(); ++i)
        if (names[i] == name) return uint16_t(i);
    names.emplace_back(name);
    return uint16_t(names.size() - 1);
}

namespace {

// ---- bounded little-endian reads ------------------------------------------

struct reader {
    // A view, not a copy: the bytes must outlive the reader and any view that bytes() hands out.
    std::string_view d;
    size_t pos = 0;
    // Once false it stays false, because has() tests it first. Later reads then give 0 or an empty
    // view and leave pos alone, so a caller may check it once after a run of reads.
    bool ok = true;

    // Compares n with what is left rather than testing pos + n, which could wrap around for a huge
    // n.
    bool has(size_t n) const { return ok && d.size() - pos >= n && pos <= d.size(); }
    uint8_t u8() {
        // The comma operator clears the flag and then yields 0. A failed read thus looks like a
        // real zero, and callers for whom zero has a meaning must look at ok first.
        if (!has(1)) return ok = false, 0;
        return uint8_t(d[pos++]);
    }
    uint16_t u16() {
        if (!has(2)) return ok = false, 0;
        const uint16_t v = uint16_t(uint8_t(d[pos]) | (uint8_t(d[pos + 1]) << 8));
        pos += 2;
        return v;
    }
    uint32_t u32() {
        if (!has(4)) return ok = false, 0;
        uint32_t v = 0;
        // Starts at the last byte and shifts upward, so the first byte ends up lowest: 01 02 00 00
        // gives 0x0201, which is 513.
        for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(d[pos + size_t(i)]);
        pos += 4;
        return v;
    }
    std::string_view bytes(size_t n) {
        if (!has(n)) return ok = false, std::string_view();
        std::string_view v = d.substr(pos, n);
        pos += n;
        return v;
    }
    void skip(size_t n) {
        if (!has(n)) ok = false;
        else pos += n;
    }
};

// Skips one payload of an NBT type. Palette entries are tiny; depth is bounded so
// a hostile value cannot recurse without end.
bool skipPayload(reader& r, uint8_t type, int depth);

// Reads the fields of a compound (type byte, name length, name, payload) until the end tag, type
// 0. The opening type and name must already have been consumed.
bool skipCompoundBody(reader& r, int depth) {
    for (;;) {
        const uint8_t t = r.u8();
        // Must come before the test for 0: a read past the end also returns 0 and would pass for a
        // proper end tag, making a truncated compound look complete.
        if (!r.ok) return false;
        if (t == 0) return true;
        r.skip(r.u16());
        if (!skipPayload(r, t, depth + 1)) return false;
    }
}

// Steps over one payload whose type and name were already read, and returns false for an unknown
// type, an oversized length or data that runs out. Each list or compound level adds one to depth,
// and a value deeper than 32 is refused.
bool skipPayload(reader& r, uint8_t type, int depth) {
    if (depth > 32) return false;
    switch (type) {
        case 1: r.skip(1); break;
        case 2: r.skip(2); break;
        case 3: case 5: r.skip(4); break;
        case 4: case 6: r.skip(8); break;
        // Lengths are unsigned here, so one written as a negative number becomes huge and fails
        // the limit.
        case 7: { const uint32_t n = r.u32(); if (n > 1u << 24) return false; r.skip(n); break; }
        case 8: r.skip(r.u16()); break;
        case 9: {
            const uint8_t et = r.u8();
            const uint32_t n = r.u32();
            if (!r.ok || n > 1u << 20) return false;
            // Each accepted element type takes at least one byte, so a false count stops at the
            // end of the data. An empty list may carry element type 0, since the loop then never
            // runs; with a count above zero, type 0 is refused.
            for (uint32_t i = 0; i < n && r.ok; ++i)
                if (!skipPayload(r, et, depth + 1)) return false;
            break;
        }
        case 10: return skipCompoundBody(r, depth);
        // The length counts elements of 4 bytes, so it is widened to size_t before the
        // multiplication.
        case 11: { const uint32_t n = r.u32(); if (n > 1u << 22) return false; r.skip(size_t(n) * 4); break; }
        case 12: { const uint32_t n = r.u32(); if (n > 1u << 21) return false; r.skip(size_t(n) * 8); break; }
        default: return false;
    }
    return r.ok;
}

// Drops the "minecraft:" prefix and turns camel case into snake case: "minecraft:seaLantern"
// becomes "sea_lantern". A capital at the very start gets no underscore. Callers put the prefix
// back themselves.
std::string stripped(std::string_view name) {
    constexpr std::string_view ns = "minecraft:";
    if (name.substr(0, ns.size()) == ns) name.remove_prefix(ns.size());
    // Older worlds wrote some names in camel case ("seaLantern", "concretePowder"):
    // the same block as today's snake-case name.
    std::string out;
    out.reserve(name.size() + 4);
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            if (!out.empty()) out += '_';
            out += char(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

// Blocks whose kind lived in a state until the game split them into names of
// their own (1.16's "wool" with color "red" is today's "red_wool"). The result is
// the newer name, so one colour table serves every version.
std::string splitName(const std::string& base, const std::string& state, const std::string& value) {
    // No state was found, or its value was empty, so the name stands as it is.
    if (value.empty()) return base;
    if (state == "color") {
        const std::string v = value == "silver" ? "light_gray" : value;
        if (base == "wool" || base == "carpet" || base == "concrete" || base == "concrete_powder" ||
            base == "stained_glass" || base == "stained_glass_pane" || base == "shulker_box")
            return v + "_" + base;
        if (base == "stained_hardened_clay") return v + "_terracotta";
    }
    // Slabs take the name of their planks, so afterwards a slab and a full plank block of the same
    // wood cannot be told apart.
    if (state == "wood_type" && (base == "planks" || base == "wooden_slab" || base == "double_wooden_slab"))
        return value + "_planks";
    if ((state == "old_log_type" || state == "new_log_type") && (base == "log" || base == "log2"))
        return value + "_log";
    if ((state == "old_leaf_type" || state == "new_leaf_type") && (base == "leaves" || base == "leaves2"))
        return value + "_leaves";
    if (state == "stone_type" && base == "stone") {
        if (value == "stone") return "stone";
        // Polished kinds are stored both ways round: "smooth_granite" and
        // "granite_smooth".
        if (value.rfind("smooth_", 0) == 0) return "polished_" + value.substr(7);
        constexpr std::string_view smooth = "_smooth";
        // The value must be longer than the suffix: otherwise the unsigned subtraction could wrap,
        // and a bare "_smooth" would leave no kind. "granite_smooth" has 14 characters, so the
        // first 7 are kept and give "polished_granite".
        if (value.size() > smooth.size() && value.compare(value.size() - smooth.size(), smooth.size(), smooth) == 0)
            return "polished_" + value.substr(0, value.size() - smooth.size());
        return value;
    }
    if (state == "sand_type" && base == "sand") return value == "red" ? "red_sand" : "sand";
    if (state == "sand_stone_type" && base == "red_sandstone") return "red_sandstone";
    return base;
}

// Selects the states that readPaletteEntry keeps for splitName; others are skipped. A new split in
// splitName has no effect on palette entries until its state is listed here as well.
bool isSplitState(std::string_view s) {
    return s == "color" || s == "wood_type" || s == "old_log_type" || s == "new_log_type" ||
           s == "old_leaf_type" || s == "new_leaf_type" || s == "stone_type" || s == "sand_type";
}

// One palette entry: a compound holding "name" and either "states" (newer) or
// "val" (the data value of worlds from 1.2 to 1.12). Returns false when damaged.
bool readPaletteEntry(reader& r, std::string& out) {
    if (r.u8() != 10) return false;
    r.skip(r.u16());
    std::string name, state, value;
    // Stays -1 when the entry has no "val" field; this is what later separates the numeric form
    // from the states form.
    int val = -1;
    for (;;) {
        const uint8_t t = r.u8();
        if (!r.ok) return false;
        if (t == 0) break;
        const std::string_view tag = r.bytes(r.u16());
        if (!r.ok) return false;
        // Type and name must both match. A "name" field of another type is skipped like any
        // unknown field, which leaves name empty and the entry rejected.
        if (t == 8 && tag == "name") {
            name = std::string(r.bytes(r.u16()));
        } else if (t == 2 && tag == "val") {
            val = int16_t(r.u16());
        } else if (t == 10 && tag == "states") {
            for (;;) {
                const uint8_t st = r.u8();
                if (!r.ok) return false;
                if (st == 0) break;
                const std::string_view sname = r.bytes(r.u16());
                // The first split state wins; a second one goes to skipPayload, which keeps the
                // reader in step.
                if (st == 8 && isSplitState(sname) && state.empty()) {
                    state = std::string(sname);
                    // A string cut short here gives an empty value and clears r.ok, which the
                    // check at the top of the loop catches on its next pass.
                    value = std::string(r.bytes(r.u16()));
                } else if (!skipPayload(r, st, 1)) {
                    return false;
                }
            }
        } else if (!skipPayload(r, t, 1)) {
            return false;
        }
        if (!r.ok) return false;
    }
    if (name.empty()) return false;
    // Values outside 0 to 15 would index past the colour table, so they take the states route
    // below, as entries without "val" do.
    if (val >= 0 && val < 16) {
        // The old palettes pair a name with the numeric data value; the
        // numeric table knows what that value meant.
        static const char* const colours[16] = {"white", "orange", "magenta", "light_blue", "yellow", "lime",
                                                "pink", "gray", "light_gray", "cyan", "purple", "blue",
                                                "brown", "green", "red", "black"};
        // The first four woods belong to "log" and "leaves", the last two to "log2" and "leaves2".
        // Masking keeps only the wood bits: a "log" with val 5 gives 5 & 3 = 1, spruce, and a
        // "log2" with val 1 gives woods[5], dark_oak.
        static const char* const woods[6] = {"oak", "spruce", "birch", "jungle", "acacia", "dark_oak"};
        const std::string base = stripped(name);
        if (base == "wool" || base == "carpet" || base == "concrete" || base == "stained_hardened_clay" ||
            base == "stained_glass" || base == "concrete_powder")
            out = "minecraft:" + splitName(base, "color", colours[val]);
        else if (base == "planks" && val < 6) out = "minecraft:" + std::string(woods[val]) + "_planks";
        else if (base == "log") out = "minecraft:" + std::string(woods[val & 3]) + "_log";
        else if (base == "log2") out = "minecraft:" + std::string(woods[4 + (val & 1)]) + "_log";
        else if (base == "leaves") out = "minecraft:" + std::string(woods[val & 3]) + "_leaves";
        else if (base == "leaves2") out = "minecraft:" + std::string(woods[4 + (val & 1)]) + "_leaves";
        else if (base == "sand") out = val == 1 ? "minecraft:red_sand" : "minecraft:sand";
        else out = name;
        return true;
    }
    // The prefix is added again because stripped removed it, and isAirName and isWaterName compare
    // full names.
    out = "minecraft:" + splitName(stripped(name), state, value);
    return true;
}

// ---- a decoded sub-chunk ----------------------------------------------------

// Codes of what a palette entry is, as the column scan needs it.
constexpr int32_t kAir = -1;
constexpr int32_t kWater = -2;
// Cannot collide with a real code: codeOf yields only -1, -2 or an index that fits 16 bits.
constexpr int32_t kUnresolved = INT32_MIN;

// Blocks the column scan looks through. Besides real air this covers invisible ones such as
// barriers and light blocks, so they neither end a column nor count as part of the Nether roof.
bool isAirName(std::string_view n) {
    return n == "minecraft:air" || n == "minecraft:cave_air" || n == "minecraft:void_air" ||
           n == "minecraft:structure_void" || n == "minecraft:barrier" || n == "minecraft:light_block" ||
           n.rfind("minecraft:light_block_", 0) == 0 || n == "minecraft:info_update";
}
bool isWaterName(std::string_view n) {
    return n == "minecraft:water" || n == "minecraft:flowing_water" || n == "minecraft:bubble_column";
}

// Interns only what is neither air nor water, so those names do not enter the names list by this
// path.
int32_t codeOf(chunkTerrain& t, std::string_view name) {
    if (isAirName(name)) return kAir;
    if (isWaterName(name)) return kWater;
    return t.intern(name);
}

struct layer {
    std::vector<uint16_t> idx;  // 4096 or empty (all 0)
    std::vector<int32_t> pal;   // codes; kUnresolved for numeric ids not looked up yet
    bool numeric = false;       // idx holds id << 4 | data
};

struct subChunk {
    int y = 0;
    layer layers[2];
    int layerCount = 0;
    bool damaged = false;
};

// Gives the code of block i in a layer. A numeric entry is looked up on first use and stored back
// through the reference, so later blocks with the same id and data reuse it. Index 574, for
// instance, is 35 << 4 | 14: id 35 with data 14, red wool.
int32_t codeAt(chunkTerrain& t, layer& l, size_t i, int32_t unknown) {
    const size_t p = l.idx.empty() ? 0 : l.idx[i];
    if (p >= l.pal.size()) return unknown;  // an index past the palette's end
    int32_t& c = l.pal[p];
    if (c == kUnresolved) c = codeOf(t, legacyBlockName(uint8_t(p >> 4), uint8_t(p & 15)));
    return c;
}

// Decodes the storage at the reader's position and moves past it, so the next storage can be read
// straight after. A result of 0 can only mean damage, as a valid storage has at least its header
// byte.
bool readStorageInto(reader& r, chunkTerrain& t, layer& l) {
    blockStorage s;
    const size_t used = readBlockStorage(r.d.substr(r.pos), s);
    if (used == 0) return false;
    r.pos += used;
    l.idx = std::move(s.indices);
    l.pal.reserve(s.palette.size());
    for (const std::string& n : s.palette) l.pal.push_back(codeOf(t, n));
    return true;
}

// Numeric sub-chunks: 4096 block ids, then 2048 bytes of data nibbles (the light
// arrays that may follow are not needed).
bool readNumeric(reader& r, layer& l) {
    const std::string_view ids = r.bytes(4096);
    const std::string_view data = r.bytes(2048);
    if (!r.ok) return false;
    l.numeric = true;
    l.idx.resize(4096);
    for (size_t i = 0; i < 4096; ++i) {
        // Two blocks share a byte, the even one in the low half. Block 5 uses data[2] shifted
        // right by 4, block 4 the same byte unshifted.
        const uint8_t nib = uint8_t(uint8_t(data[i >> 1]) >> ((i & 1) * 4)) & 15;
        l.idx[i] = uint16_t(uint8_t(ids[i]) << 4 | nib);
    }
    // One slot for each of the 256 ids times 16 data values, so no index built above can fall
    // outside. Names are resolved only for blocks the scan reaches.
    l.pal.assign(4096, kUnresolved);
    return true;
}

// Fills sc from one record, choosing the layout by its first byte. Failure is reported only
// through sc.damaged; layers read before it may hold data, so the flag must be checked before they
// are used.
void readSubChunk(std::string_view value, chunkTerrain& t, subChunk& sc) {
    reader r{value};
    const uint8_t version = r.u8();
    if (!r.ok) return void(sc.damaged = true);
    switch (version) {
        case 1:
            sc.layerCount = 1;
            if (!readStorageInto(r, t, sc.layers[0])) sc.damaged = true;
            return;
        case 8:
        case 9: {
            const uint8_t count = r.u8();
            if (version == 9) r.u8();  // the y index again; the key's is used
            if (!r.ok) return void(sc.damaged = true);
            // Only the first two storages can be seen: the blocks and the water
            // they stand in. Further ones are not read.
            sc.layerCount = std::min<int>(count, 2);
            for (int i = 0; i < sc.layerCount; ++i)
                if (!readStorageInto(r, t, sc.layers[i])) return void(sc.damaged = true);
            return;
        }
        case 0: case 2: case 3: case 4: case 5: case 6: case 7:
            sc.layerCount = 1;
            if (!readNumeric(r, sc.layers[0])) sc.damaged = true;
            return;
        default:
            sc.damaged = true;
    }
}

// ---- the column scan ---------------------------------------------------------

struct columnState {
    bool done = false;
    bool roof = false;         // Nether: still inside the roof
    int16_t roofY = kNoHeight; // the roof's top block, if the column never leaves it
    uint16_t roofBlock = 0;
};

// One block of one column, from the top down.
inline void step(columnTop& c, columnState& s, int32_t code, int y) {
    if (s.roof) {
        // Only air opens the roof. Water inside it is passed over without being recorded, and the
        // first solid block is remembered in case the column never opens.
        if (code == kAir) s.roof = false;
        else if (s.roofY == kNoHeight && code > 0) s.roofY = int16_t(y), s.roofBlock = uint16_t(code);
        return;
    }
    if (code == kAir) return;
    if (code == kWater) {
        // Keeps the highest water only; water further down, below an air gap, does not move the
        // surface.
        if (c.waterY == kNoHeight) c.waterY = int16_t(y);
        return;
    }
    c.y = int16_t(y);
    c.block = uint16_t(code);
    s.done = true;
}

}  // namespace

namespace {

// The parts of one paletted block storage: its index words (left packed) and
// its palette. Every reader of storages goes through this, so they agree on
// what a storage is and on what counts as damaged.
struct packedStorage {
    int bits = 0;                // 0: a single block fills the storage
    // Points into the data given to readPackedStorage, which must stay alive until the indices
    // have been walked.
    std::string_view words;      // bits > 0: the packed indices
    std::vector<std::string> palette;
};

// Parses header, index words and palette in that order, and returns the bytes used or 0 on damage.
// After a 0, out may be partly filled and must not be used.
size_t readPackedStorage(std::string_view data, packedStorage& out) {
    out = packedStorage();
    reader r{data};
    const uint8_t header = r.u8();
    if (!r.ok || (header & 1)) return 0;  // network ids are never stored on disk
    const int bits = header >> 1;
    // Indices are handed on as uint16_t, so wider ones would not fit.
    if (bits > 16) return 0;
    size_t count = 1;
    if (bits == 0) {
        // A single block fills the storage: no index words. The palette's count
        // is written by some versions and left out by others.
        if (r.has(1) && uint8_t(data[r.pos]) != 10) {
            count = r.u32();
            if (count != 1) return 0;
        }
    } else {
        const int perWord = 32 / bits;
        // Indices never straddle two words, so the division rounds up. With 5 bits, 6 indices fit
        // in a word, and 4096 of them need 683 words, or 2732 bytes.
        const size_t words = (4096 + size_t(perWord) - 1) / size_t(perWord);
        out.words = r.bytes(words * 4);
        if (!r.ok) return 0;
        count = r.u32();
        // Checked before the resize below, so a damaged count cannot ask for a huge palette. A
        // storage of 4096 blocks cannot use more entries than that.
        if (!r.ok || count == 0 || count > 4096) return 0;
    }
    out.bits = bits;
    out.palette.resize(count);
    for (size_t p = 0; p < count; ++p)
        if (!readPaletteEntry(r, out.palette[p]) || !r.ok) return 0;
    return r.pos;
}

// Calls f(i, paletteIndex) for the 4096 blocks of a storage with index words.
template <class F>
void forEachIndex(const packedStorage& s, F f) {
    const int perWord = 32 / s.bits;
    const uint32_t mask = (1u << s.bits) - 1;
    const size_t words = s.words.size() / 4;
    size_t i = 0;
    for (size_t k = 0; k < words && i < 4096; ++k) {
        uint32_t word = 0;
        // Copied rather than read through a cast pointer, as the words may start at any address
        // within the record.
        std::memcpy(&word, s.words.data() + k * 4, 4);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        word = __builtin_bswap32(word);
#endif
        // The lowest bits hold the first index. The test on i drops the spare slots of the last
        // word: at 5 bits, 683 words hold 4098 slots and the last two are padding.
        for (int j = 0; j < perWord && i < 4096; ++j, ++i) f(i, uint16_t((word >> (j * s.bits)) & mask));
    }
}

// Blocks of one storage whose palette entry wanted accepts; an index past the
// palette's end names no block.
int64_t countStorage(const packedStorage& s, const blockNameTest& wanted) {
    std::vector<uint8_t> hit(s.palette.size());
    bool any = false;
    for (size_t p = 0; p < s.palette.size(); ++p) {
        hit[p] = wanted(s.palette[p]);
        any = any || hit[p];
    }
    if (!any) return 0;
    // A storage without index words is one block repeated, and its sole entry has matched by now.
    if (s.bits == 0) return 4096;
    int64_t n = 0;
    forEachIndex(s, [&](size_t, uint16_t p) { n += p < hit.size() && hit[p]; });
    return n;
}

// Numeric blocks (id << 4 | data) that wanted accepts, each name asked once.
struct numericCounter {
    // Held by reference, so the test must outlive the counter.
    const blockNameTest& wanted;
    // One slot for each id and data pair: -1 not asked yet, 0 refused, 1 accepted. The test must
    // give the same answer for the same name, since the first answer is reused.
    std::vector<int8_t> seen = std::vector<int8_t>(4096, -1);
    bool operator()(uint8_t id, uint8_t data) {
        int8_t& s = seen[size_t(id) << 4 | data];
        if (s < 0) s = wanted(legacyBlockName(id, data)) ? 1 : 0;
        return s == 1;
    }
};

}  // namespace

size_t readBlockStorage(std::string_view data, blockStorage& out) {
    // Cleared first, so a damaged storage leaves an empty result rather than that of an earlier
    // call.
    out = blockStorage();
    packedStorage s;
    const size_t used = readPackedStorage(data, s);
    if (used == 0) return 0;
    if (s.bits > 0) {
        out.indices.resize(4096);
        // Indices are stored as found, even past the palette's end. Users must check them against
        // the palette size, as codeAt does.
        forEachIndex(s, [&](size_t i, uint16_t p) { out.indices[i] = p; });
    }
    out.palette = std::move(s.palette);
    return used;
}

// Follows the same version layouts as readSubChunk, so a format added to one has to be added to
// the other. Storages are counted separately and summed, so a sub-chunk with two of them can give
// more than 4096.
int64_t countSubChunkBlocks(std::string_view value, const blockNameTest& wanted) {
    reader r{value};
    const uint8_t version = r.u8();
    if (!r.ok) return -1;
    int storages = 1;
    switch (version) {
        case 1: break;
        case 8:
        case 9:
            storages = r.u8();
            if (version == 9) r.u8();
            if (!r.ok) return -1;
            break;
        case 0: case 2: case 3: case 4: case 5: case 6: case 7: {
            const std::string_view ids = r.bytes(4096);
            const std::string_view data = r.bytes(2048);
            if (!r.ok) return -1;
            numericCounter count{wanted};
            int64_t n = 0;
            for (size_t i = 0; i < 4096; ++i)
                n += count(uint8_t(ids[i]), uint8_t(uint8_t(data[i >> 1]) >> ((i & 1) * 4)) & 15);
            return n;
        }
        default: return -1;
    }
    // Every storage counts here, not only the two a map can see: a block put
    // into water is a block someone placed all the same.
    int64_t n = 0;
    for (int i = 0; i < storages; ++i) {
        packedStorage s;
        const size_t used = readPackedStorage(value.substr(r.pos), s);
        // One damaged storage voids the whole count; a partial sum is never returned.
        if (used == 0) return -1;
        r.pos += used;
        n += countStorage(s, wanted);
    }
    return n;
}

// The record has no version byte: 32768 ids start at offset 0 and 16384 bytes of nibbles follow.
// Anything shorter than those 49152 bytes gives -1, and extra bytes are ignored.
int64_t countLegacyTerrainBlocks(std::string_view value, const blockNameTest& wanted) {
    if (value.size() < 32768 + 16384) return -1;
    numericCounter count{wanted};
    int64_t n = 0;
    for (size_t i = 0; i < 32768; ++i)
        n += count(uint8_t(value[i]), uint8_t(uint8_t(value[32768 + (i >> 1)]) >> ((i & 1) * 4)) & 15);
    return n;
}

namespace {

using columnStates = std::array<columnState, 256>;

// Every column still open gets the unknown block at y: its top cannot be read.
void markUnreadable(chunkTerrain& t, columnStates& state, int y, int32_t unknown) {
    for (size_t c = 0; c < 256; ++c) {
        if (state[c].done) continue;
        t.columns[c].y = int16_t(y);
        t.columns[c].block = uint16_t(unknown);
        state[c].done = true;
    }
}

// The sub-chunks from the top down, each column until its top block is found.
void topsFromSubChunks(const std::vector<subChunkRecord>& subChunks, bool nether, int32_t unknown, chunkTerrain& t,
                       columnStates& state) {
    int remaining = 256;
    std::vector<const subChunkRecord*> order;
    for (const subChunkRecord& s : subChunks) order.push_back(&s);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->y > b->y; });
    int above = nether ? 8 : 1000;  // the sub-chunk index just above the last one read
    for (const subChunkRecord* rec : order) {
        if (remaining == 0) break;
        if (nether && rec->y >= 8) continue;  // above the roof
        if (rec->y + 1 < above && nether)     // a missing sub-chunk is all air
            for (columnState& s : state) s.roof = false;
        above = rec->y;
        subChunk sc;
        sc.y = rec->y;
        readSubChunk(rec->value, t, sc);
        if (sc.damaged) {
            t.damaged = true;
            markUnreadable(t, state, rec->y * 16 + 15, unknown);
            return;
        }
        for (size_t c = 0; c < 256; ++c) {
            columnState& s = state[c];
            if (s.done) continue;
            columnTop& top = t.columns[c];
            const size_t x = c & 15, z = c >> 4;
            const size_t base = x * 256 + z * 16;
            for (int ly = 15; ly >= 0 && !s.done; --ly) {
                const size_t i = base + size_t(ly);
                int32_t code = sc.layerCount > 0 ? codeAt(t, sc.layers[0], i, unknown) : kAir;
                if (code == kAir && sc.layerCount > 1 && codeAt(t, sc.layers[1], i, unknown) == kWater)
                    code = kWater;
                step(top, s, code, rec->y * 16 + ly);
            }
            if (s.done) --remaining;
        }
    }
}

// 16 x 16 x 128 block ids (x, then z, then y fastest), then the data nibbles;
// the light, height and colour arrays after them are not needed.
void topsFromLegacyTerrain(std::string_view legacyTerrain, int32_t unknown, chunkTerrain& t, columnStates& state) {
    if (legacyTerrain.size() < 32768 + 16384) {
        t.damaged = true;
        markUnreadable(t, state, 127, unknown);
        return;
    }
    layer l;
    l.pal.assign(4096, kUnresolved);
    for (size_t c = 0; c < 256; ++c) {
        columnState& s = state[c];
        const size_t x = c & 15, z = c >> 4;
        for (int y = 127; y >= 0 && !s.done; --y) {
            const size_t i = x * 2048 + z * 128 + size_t(y);
            const uint8_t id = uint8_t(legacyTerrain[i]);
            const uint8_t nib = uint8_t(uint8_t(legacyTerrain[32768 + (i >> 1)]) >> ((i & 1) * 4)) & 15;
            int32_t& code = l.pal[size_t(id) << 4 | nib];
            if (code == kUnresolved) code = codeOf(t, legacyBlockName(id, nib));
            step(t.columns[c], s, code, y);
        }
    }
}

}  // namespace

chunkTerrain decodeChunk(const std::vector<subChunkRecord>& subChunks, std::string_view legacyTerrain, int dimension) {
    chunkTerrain t;
    const bool nether = dimension == 1;
    const int32_t unknown = t.intern(kUnknownBlock);
    columnStates state{};
    for (columnState& s : state) s.roof = nether;
    if (!subChunks.empty())
        topsFromSubChunks(subChunks, nether, unknown, t, state);
    else if (!legacyTerrain.empty())
        topsFromLegacyTerrain(legacyTerrain, unknown, t, state);
    // A Nether column that is roof all the way down shows the roof.
    for (size_t c = 0; c < 256; ++c) {
        if (!state[c].done && state[c].roof && state[c].roofY != kNoHeight) {
            t.columns[c].y = state[c].roofY;
            t.columns[c].block = state[c].roofBlock;
        }
    }
    return t;
}

// Ids whose data value picks a kind are answered by the switch; the rest come from the table,
// where data is ignored. Data must be below 16, as it indexes the colour table directly; callers
// here pass a 4-bit nibble.
std::string legacyBlockName(uint8_t id, uint8_t data) {
    static const char* const colours[16] = {"white", "orange", "magenta", "light_blue", "yellow", "lime",
                                            "pink", "gray", "light_gray", "cyan", "purple", "blue",
                                            "brown", "green", "red", "black"};
    static const char* const woods[6] = {"oak", "spruce", "birch", "jungle", "acacia", "dark_oak"};
    static const char* const stones[7] = {"stone", "granite", "polished_granite", "diorite",
                                          "polished_diorite", "andesite", "polished_andesite"};
    const std::string ns = "minecraft:";
    switch (id) {
        // A data value past the known kinds falls back to the first entry, plain stone here and
        // oak for planks.
        case 1: return ns + stones[data < 7 ? data : 0];
        case 5: return ns + woods[data < 6 ? data : 0] + "_planks";
        case 12: return ns + (data == 1 ? "red_sand" : "sand");
        // Only the low two bits choose the wood, so data 1, 5 and 9 all give spruce_log.
        case 17: return ns + woods[data & 3] + "_log";
        case 18: return ns + woods[data & 3] + "_leaves";
        case 35: return ns + colours[data] + "_wool";
        case 241: return ns + colours[data] + "_stained_glass";
        case 160: return ns + colours[data] + "_stained_glass_pane";
        case 159: return ns + colours[data] + "_terracotta";
        case 161: return ns + woods[4 + (data & 1)] + "_leaves";
        case 162: return ns + woods[4 + (data & 1)] + "_log";
        case 171: return ns + colours[data] + "_carpet";
        case 236: return ns + colours[data] + "_concrete";
        case 237: return ns + colours[data] + "_concrete_powder";
        default: break;
    }
    // Numeric ids of the blocks a map shows, as the game numbered them before
    // palettes; the gaps are ids the game never used.
    static const char* const names[256] = {
        "air", "stone", "grass", "dirt", "cobblestone", "planks", "sapling", "bedrock",  // 0
        "flowing_water", "water", "flowing_lava", "lava", "sand", "gravel", "gold_ore", "iron_ore",  // 8
        "coal_ore", "log", "leaves", "sponge", "glass", "lapis_ore", "lapis_block", "dispenser",  // 16
        "sandstone", "noteblock", "bed", "golden_rail", "detector_rail", "sticky_piston", "web", "tallgrass",  // 24
        "deadbush", "piston", "piston_arm", "wool", nullptr, "yellow_flower", "red_flower", "brown_mushroom",  // 32
        "red_mushroom", "gold_block", "iron_block", "double_stone_slab", "stone_slab", "brick_block", "tnt", "bookshelf",  // 40
        "mossy_cobblestone", "obsidian", "torch", "fire", "mob_spawner", "oak_stairs", "chest", "redstone_wire",  // 48
        "diamond_ore", "diamond_block", "crafting_table", "wheat", "farmland", "furnace", "lit_furnace", "standing_sign",  // 56
        "wooden_door", "ladder", "rail", "stone_stairs", "wall_sign", "lever", "stone_pressure_plate", "iron_door",  // 64
        "wooden_pressure_plate", "redstone_ore", "lit_redstone_ore", "unlit_redstone_torch", "redstone_torch", "stone_button", "snow_layer", "ice",  // 72
        "snow", "cactus", "clay", "reeds", "jukebox", "fence", "pumpkin", "netherrack",  // 80
        "soul_sand", "glowstone", "portal", "lit_pumpkin", "cake", "unpowered_repeater", "powered_repeater", "invisible_bedrock",  // 88
        "trapdoor", "monster_egg", "stonebrick", "brown_mushroom_block", "red_mushroom_block", "iron_bars", "glass_pane", "melon_block",  // 96
        "pumpkin_stem", "melon_stem", "vine", "fence_gate", "brick_stairs", "stone_brick_stairs", "mycelium", "waterlily",  // 104
        "nether_brick", "nether_brick_fence", "nether_brick_stairs", "nether_wart", "enchanting_table", "brewing_stand", "cauldron", "end_portal",  // 112
        "end_portal_frame", "end_stone", "dragon_egg", "redstone_lamp", "lit_redstone_lamp", "dropper", "activator_rail", "cocoa",  // 120
        "sandstone_stairs", "emerald_ore", "ender_chest", "tripwire_hook", "tripwire", "emerald_block", "spruce_stairs", "birch_stairs",  // 128
        "jungle_stairs", "command_block", "beacon", "cobblestone_wall", "flower_pot", "carrots", "potatoes", "wooden_button",  // 136
        "skull", "anvil", "trapped_chest", "light_weighted_pressure_plate", "heavy_weighted_pressure_plate", "unpowered_comparator", "powered_comparator", "daylight_detector",  // 144
        "redstone_block", "quartz_ore", "hopper", "quartz_block", "quartz_stairs", "double_wooden_slab", "wooden_slab", "stained_hardened_clay",  // 152
        "stained_glass_pane", "leaves2", "log2", "acacia_stairs", "dark_oak_stairs", "slime", nullptr, "iron_trapdoor",  // 160
        "prismarine", "sea_lantern", "hay_block", "carpet", "hardened_clay", "coal_block", "packed_ice", "double_plant",  // 168
        "standing_banner", "wall_banner", "daylight_detector_inverted", "red_sandstone", "red_sandstone_stairs", "double_stone_slab2", "stone_slab2", "spruce_fence_gate",  // 176
        "birch_fence_gate", "jungle_fence_gate", "dark_oak_fence_gate", "acacia_fence_gate", "repeating_command_block", "chain_command_block", "hard_glass_pane", "hard_stained_glass_pane",  // 184
        "chemical_heat", "spruce_door", "birch_door", "jungle_door", "acacia_door", "dark_oak_door", "grass_path", "frame",  // 192
        "chorus_flower", "purpur_block", "colored_torch_rg", "purpur_stairs", "colored_torch_bp", "undyed_shulker_box", "end_bricks", "frosted_ice",  // 200
        "end_rod", "end_gateway", nullptr, nullptr, nullptr, "magma", "nether_wart_block", "red_nether_brick",  // 208
        "bone_block", "structure_void", "shulker_box", "purple_glazed_terracotta", "white_glazed_terracotta", "orange_glazed_terracotta", "magenta_glazed_terracotta", "light_blue_glazed_terracotta",  // 216
        "yellow_glazed_terracotta", "lime_glazed_terracotta", "pink_glazed_terracotta", "gray_glazed_terracotta", "silver_glazed_terracotta", "cyan_glazed_terracotta", nullptr, "blue_glazed_terracotta",  // 224
        "brown_glazed_terracotta", "green_glazed_terracotta", "red_glazed_terracotta", "black_glazed_terracotta", "concrete", "concrete_powder", "chemistry_table", "underwater_torch",  // 232
        "chorus_plant", "stained_glass", "camera", "podzol", "beetroot", "stonecutter", "glowingobsidian", "netherreactor",  // 240
        "info_update", "info_update2", "movingBlock", "observer", "structure_block", "hard_glass", "hard_stained_glass", "reserved6",  // 248
    };
    const char* n = names[id];
    // Empty slots such as id 36 give the unknown name, which already carries its own prefix and so
    // must not get ns in front.
    if (!n) return std::string(kUnknownBlock);
    return ns + n;
}

}  // namespace terrain
