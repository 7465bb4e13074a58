// Chunks chosen by what players left in them: a fixture world with planted
// builds, a used and a never-opened chest, signs, beds, frames, a tamed, a named
// and a wild animal, an arrow with an owner, in every block format; the keep set is exactly the chunks
// with evidence, and the command line says so per kind.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "engine_test_util.h"
#include "engine/prune_values.h"
#include "engine/world_areas.h"
#include "engine/world_keys.h"
#include "support/run_tool.h"
#include "platform/platform.h"
#include "terrain/areas_from_world.h"
#include "terrain/evidence.h"
#include "worldgen.h"

namespace fs = std::filesystem;
using namespace terrain;
using namespace testutil;

namespace {

// The cast to signed keeps the bit pattern, so block words with the top bit set come out as the
// same four bytes.
std::string u32le(uint32_t v) { return i32(int32_t(v)); }
// An NBT compound (type 10): its header, the tags given as ready bytes, and the zero byte that
// ends it. With an empty name it serves as the root of a record.
std::string compound(const std::string& name, const std::string& body) {
    return named(10, name) + body + std::string(1, '\0');
}
// An NBT long (type 4), lowest byte first. The shift works on the unsigned value, so a negative
// number gives its two's complement bytes: -1 becomes eight times 0xff.
std::string longTag(const std::string& name, int64_t v) {
    std::string s = named(4, name);
    for (int i = 0; i < 8; ++i) s.push_back(char((uint64_t(v) >> (8 * i)) & 0xff));
    return s;
}
// An NBT list (type 9): the element type and the count stand once in front, and the elements
// follow without type or name of their own. All payloads must be of the given type.
std::string list(const std::string& name, uint8_t type, const std::vector<std::string>& payloads) {
    std::string s = named(9, name) + std::string(1, char(type)) + u32le(uint32_t(payloads.size()));
    for (const std::string& p : payloads) s += p;
    return s;
}
// The inside of a compound as a list element: no header, but still the closing zero byte, without
// which a reader would run on into the next element.
std::string body(const std::string& tags) { return tags + std::string(1, '\0'); }

// A sub-chunk of version 9 whose one storage holds `count` blocks of name and
// stone elsewhere, with states (new) or the data value "val" of 1.12 palettes.
std::string paletted(const std::string& name, int count, int val = -1) {
    // The last byte is the index width, one bit, shifted left by one. It has to agree with the 32
    // indices packed into each word below.
    std::string s = {char(9), char(1), char(0), char(1 << 1)};
    // 128 words of 32 one-bit indices make the 4096 blocks of a sub-chunk. Blocks below count get
    // index 1, the rest index 0: for count 40 the first word is all ones, the second has its low
    // eight bits set, and the others are zero.
    for (int w = 0; w < 128; ++w) {
        uint32_t word = 0;
        for (int j = 0; j < 32; ++j)
            if (w * 32 + j < count) word |= 1u << j;
        s += u32le(word);
    }
    // Two palette entries, in the order the indices expect: 0 is stone, 1 is the named block.
    s += u32le(2);
    for (const std::string& n : {std::string("minecraft:stone"), name}) {
        // The data value goes to the named block alone; stone keeps an empty states compound. The
        // default of -1 means no data value, so 0 can still be written as one.
        if (val >= 0 && n == name) s += compound("", stringTag("name", n) + named(2, "val") + u16(uint16_t(val)));
        else s += compound("", stringTag("name", n) + compound("states", ""));
    }
    return s;
}

// The numeric sub-chunk of worlds before palettes: ids, then data nibbles.
std::string numeric(uint8_t id, int count) {
    // One byte for each of the 4096 blocks, filled with id 1, and half a byte of data for each,
    // which makes 2048 bytes of zeros.
    std::string ids(4096, char(1)), data(2048, '\0');
    // An id above 127, such as 236, keeps its bits in the cast and is stored as the same byte. The
    // count may not go beyond 4096.
    for (int i = 0; i < count; ++i) ids[size_t(i)] = char(id);
    return std::string(1, char(0)) + ids + data;
}

// Built with body(), not compound(), because it goes into the Items list. The count is a signed
// byte, so at most 127.
std::string item(const std::string& name, int count) {
    return body(byteTag("Count", int8_t(count)) + stringTag("Name", name));
}
// A loot table is written when one is given: a chest nobody has opened yet has the table and an
// empty Items list.
std::string chest(const std::vector<std::string>& items, const std::string& lootTable = "") {
    std::string tags = stringTag("id", "Chest") + list("Items", 10, items);
    if (!lootTable.empty()) tags += stringTag("LootTable", lootTable);
    return compound("", tags);
}
// The extra tags are ready bytes put behind the id, so they must be whole tags.
std::string blockEntity(const std::string& id, const std::string& more = "") {
    return compound("", stringTag("id", id) + more);
}
// The back is blank in each of these signs, so the front text alone decides whether the sign
// counts.
std::string sign(const std::string& text) {
    return blockEntity("Sign", compound("FrontText", stringTag("Text", text)) + compound("BackText", stringTag("Text", "")));
}
// The actor's record as it is stored under its actor key; the chunk it stands in is told by the
// digest, not here.
std::string actor(const std::string& identifier, const std::string& more = "") {
    return compound("", stringTag("identifier", identifier) + more);
}

using place = std::tuple<int, int, int>;  // dimension, chunk x, chunk z

// Gathers the records of a world under their database keys, to be written out in one go by
// makeWorld().
struct fixture {
    KeyValues records;
    // A place starts with the dimension while the key builders take it last, hence the order of
    // the get calls. A second call for the same place replaces the first value.
    void sub(place p, const std::string& value) {
        records[chunkKey(std::get<1>(p), std::get<2>(p), std::get<0>(p), char(47), 0)] = value;
    }
    // Several block entities of one chunk go into a single value, one compound after another, as
    // kEmptyChest does.
    void entities(place p, const std::string& value) {
        records[chunkKey(std::get<1>(p), std::get<2>(p), std::get<0>(p), char(49))] = value;
    }
    // An animal needs two records: its data under its id, and its id in the digest of its chunk.
    // The digest is appended to, so a chunk can hold several; each id must be used once, or the
    // later animal replaces the earlier one's data.
    void animal(place p, int64_t id, const std::string& value) {
        records[actorKey(id)] = value;
        records[digestKey(std::get<1>(p), std::get<2>(p), std::get<0>(p))] += id64(id);
    }
};

// Chunk 0,0 is also the chunk that the command line tests name in their rectangle. The last two
// lie side by side, so a margin of one makes their surroundings overlap.
const place kConcrete{0, 0, 0}, kFewBlocks{0, 1, 0}, kOldPalette{0, 12, 12}, kNumeric{0, 13, 12};
const place kUsedChest{0, 5, 5}, kLootChest{0, 6, 5}, kEmptyChest{0, 7, 5};
const place kSign{0, 10, 0}, kBlankSign{0, 11, 0}, kBed{0, 2, 2}, kFrame{0, 3, 3}, kStand{0, 4, 4};
// Negative coordinates and the other two dimensions are covered here.
const place kTamed{0, -3, -3}, kWild{0, -4, -3}, kArrow{0, -5, -3}, kNamedNether{1, 20, 20}, kLeashed{2, -7, 9};
// The first and the last of these get records that are cut short; the middle one holds a sound
// record without a trace of a player.
const place kDamaged{0, 30, 30}, kPlainGround{0, 31, 30}, kCutChest{0, 32, 30};

// Each chunk holds one reason to be kept, or one thing that looks like a reason and is not. The
// tests below rely on these exact counts, so a chunk added here changes their expected numbers.
KeyValues fixtureWorld() {
    fixture f;
    f.sub(kConcrete, paletted("minecraft:white_concrete", 10));
    f.sub(kFewBlocks, paletted("minecraft:observer", 2));
    f.sub(kOldPalette, paletted("minecraft:concrete", 40, 14));  // red concrete, as 1.12 stored it
    f.sub(kNumeric, numeric(236, 5));                            // concrete, before palettes
    f.sub(kPlainGround, paletted("minecraft:grass_block", 900));
    // The header and the block words take 4 + 512 bytes, so at 200 bytes the record ends among the
    // words, before any palette.
    f.sub(kDamaged, paletted("minecraft:white_concrete", 10).substr(0, 200));
    // Cut before the chest is closed, so the diamonds must not count.
    f.entities(kCutChest, chest({item("minecraft:diamond", 3)}).substr(0, 40));
    f.entities(kUsedChest, chest({item("minecraft:diamond", 3)}));
    f.entities(kLootChest, chest({}, "loot_tables/chests/village/village_plains.json"));
    // A slot filled with zero air is an empty slot, and the furnace has no Items list at all;
    // neither makes the chunk used.
    f.entities(kEmptyChest, chest({item("minecraft:air", 0)}) + blockEntity("Furnace"));
    f.entities(kSign, sign("Home"));
    f.entities(kBlankSign, sign(""));
    f.entities(kBed, blockEntity("Bed", byteTag("color", 14)));
    f.entities(kFrame, blockEntity("ItemFrame"));
    // An armor stand is an actor, yet it is counted with the frames.
    f.animal(kStand, 1, actor("minecraft:armor_stand"));
    f.animal(kTamed, 2, actor("minecraft:wolf", longTag("OwnerNew", -4294967295LL)));
    // The same owner as the wolf above: an owner makes an animal a pet, but not an arrow.
    f.animal(kArrow, 6, actor("minecraft:arrow", longTag("OwnerNew", -4294967295LL)));  // who shot it
    // Both fields are present but hold -1, which must be read as no owner and no leash.
    f.animal(kWild, 3, actor("minecraft:cow", longTag("OwnerNew", -1) + longTag("LeasherID", -1)));
    f.animal(kNamedNether, 4, actor("minecraft:strider", stringTag("CustomName", "Lava Boat")));
    f.animal(kLeashed, 5, actor("minecraft:horse", longTag("LeasherID", 77)));
    return f.records;
}

// Kinds are numbers and the readers take a mask, so each one becomes the bit at its position: kind
// 2 adds the value 4.
unsigned bits(std::initializer_list<int> kinds) {
    unsigned b = 0;
    for (int k : kinds) b |= 1u << k;
    return b;
}

// Every chunk the keep map of these evidence areas keeps, over the fixture's span.
std::set<place> keptChunks(const worldEvidence& e, unsigned kinds, uint32_t minBlocks, int margin,
                           int32_t areaMargin = 0, uint64_t* shown = nullptr) {
    std::set<place> kept;
    // With the rectangle switched off, the areas alone decide what is kept. The margin belongs to
    // the dimension and areaMargin to the areas themselves; the two are separate so that a test
    // can compare them.
    for (int d = 0; d < 3; ++d) {
        dimensionValues v;
        v.trim = true;
        v.rectangle = false;
        v.margin = margin;
        uint64_t n = 0;
        v.areas = evidenceAreas(e.chunks[d], kinds, minBlocks, nullptr, areaMargin, &n);
        // The number of selected chunks is handed out for the Overworld alone.
        if (shown && d == 0) *shown = n;
        const DimensionRule rule = narrowBounds(v);
        // The fixture's chunks lie between -7 and 32, so this range leaves room for the margins in
        // use. A chunk kept outside it would go unseen.
        for (int x = -40; x <= 40; ++x)
            for (int z = -40; z <= 40; ++z)
                if (rule.areas->contains(x, z)) kept.emplace(d, x, z);
    }
    return kept;
}

worldEvidence readFixture(const fs::path& world, unsigned kinds) {
    // Declared before the database so that it is destroyed after it: LevelDB may use what its
    // options point to for as long as it is open.
    WorldOptions options(true);
    leveldb::DB* raw = nullptr;
    EXPECT_TRUE(leveldb::DB::Open(options.options, (world / "db").string(), &raw).ok());
    // Owned from here on, so the database is closed on return and the next reader can open the
    // same folder.
    std::unique_ptr<leveldb::DB> db(raw);
    worldEvidence e;
    std::string error;
    EXPECT_TRUE(readWorldEvidence(db.get(), kinds, nullptr, &e, &error)) << error;
    return e;
}

}  // namespace

TEST(Evidence, ExactlyTheChunksWithEvidenceAreKept) {
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, fixtureWorld());
    const auto before = snapshotFiles(world);
    const unsigned all = bits({kBuilt, kContainers, kSigns, kBeds, kFrames, kPets});
    const worldEvidence e = readFixture(world, all);
    // Reading for evidence must leave every file of the world as it was.
    EXPECT_EQ(snapshotFiles(world), before);
    // The damaged records are named and skipped; everything else still counts.
    EXPECT_EQ(e.skipped, (std::vector<std::string>{"chunk 30,30 tag 47 sub-chunk 0", "chunk 32,30 tag 49"}));

    const struct {
        const char* what;
        unsigned kinds;
        uint32_t minBlocks;
        std::set<place> kept;
    } cases[] = {
        {"built blocks from the minimum on, every format", bits({kBuilt}), 4, {kConcrete, kOldPalette, kNumeric}},
        {"a lower minimum takes the chunk with two", bits({kBuilt}), 2, {kConcrete, kFewBlocks, kOldPalette, kNumeric}},
        {"used containers, not loot or empty ones", bits({kContainers}), 4, {kUsedChest}},
        {"signs with text", bits({kSigns}), 4, {kSign}},
        {"beds, frames and armor stands", bits({kBeds, kFrames}), 4, {kBed, kFrame, kStand}},
        {"tamed, named and leashed animals, in every dimension", bits({kPets}), 4,
         {kTamed, kNamedNether, kLeashed}},
        {"everything", all, 4,
         {kConcrete, kOldPalette, kNumeric, kUsedChest, kSign, kBed, kFrame, kStand, kTamed, kNamedNether, kLeashed}},
    };
    // One reading serves all the cases: it took in every kind, and the kinds and the minimum are
    // applied when the areas are made from it.
    for (const auto& c : cases) EXPECT_EQ(keptChunks(e, c.kinds, c.minBlocks, 0), c.kept) << c.what;

    // A margin widens every chunk on its own: chunks between two of them that
    // no margin reaches stay out (the built chunk and the sign lie 10 apart).
    std::set<place> widened;
    // Three chunks, each grown to 3 by 3. The blocks around 12,12 and 13,12 overlap and cover 12
    // chunks together, so with the 9 around 0,0 the set holds 21.
    for (const place& p : cases[0].kept)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz)
                widened.emplace(std::get<0>(p), std::get<1>(p) + dx, std::get<2>(p) + dz);
    EXPECT_EQ(keptChunks(e, bits({kBuilt}), 4, 1), widened);
    // The areas' own margin (the Areas dialog's) keeps the same chunks as the
    // dimension's, and the chunks selected are counted before it widens them.
    uint64_t shown = 0;
    EXPECT_EQ(keptChunks(e, bits({kBuilt}), 4, 0, 1, &shown), widened);
    // The three built chunks themselves, not the 21 kept around them.
    EXPECT_EQ(shown, 3u);

    std::array<uint64_t, kEvidenceKinds> perKind{};
    evidenceAreas(e.chunks[0], all, 4, &perKind);
    // Counts of the Overworld alone. The chunk with two observers misses the minimum of four, the
    // frame and the armor stand make the 2, and of the pets just the wolf is left, as the strider
    // and the horse are in other dimensions.
    EXPECT_EQ(perKind, (std::array<uint64_t, kEvidenceKinds>{3, 1, 1, 1, 2, 1}));
}

// Areas from the world: the one walk finds what the two readers find alone,
// and a read that cannot be made ends in the storage engine's kind of failure.
TEST(Evidence, AreasFromTheWorldInOneWalk) {
    TempDir dir;
    const fs::path world = dir.path() / "w";
    KeyValues records = fixtureWorld();
    // An NBT int (type 3).
    const auto int32Tag = [](const char* name, int32_t v) { return named(3, name) + i32(v); };
    records["tickingarea_1"] = compound("", int32Tag("MinX", 0) + int32Tag("MinZ", 0) + int32Tag("MaxX", 31) +
                                                int32Tag("MaxZ", 31) + int32Tag("Dimension", 0) +
                                                stringTag("Name", "Farm"));
    makeWorld(world, records);
    const unsigned all = bits({kBuilt, kContainers, kSigns, kBeds, kFrames, kPets});
    // Turns areas into text with their kinds, so that a mismatch can be read in the test output.
    // Areas and kinds run in parallel, and the order counts in the comparison.
    auto describe = [](const worldAreas& w, int d) {
        std::vector<std::string> out;
        for (size_t i = 0; i < w.areas[d].size(); ++i)
            out.push_back(describeArea(w.areas[d][i]) + " kind " + std::to_string(w.kinds[d][i]));
        return out;
    };
    // With and without the chunks among the places: the walk, and the ranges
    // of the named records beside the evidence's walk.
    for (const unsigned kinds : {unsigned(kAreaBlockEntities | kAreaTickingAreas | kAreaSpawn),
                                 unsigned(kAreaTickingAreas | kAreaPlayers)}) {
        worldAreasRequest request;
        request.worldDir = world.string();
        request.kinds = kinds;
        // Must be the same radius as in the call of readWorldAreas() below, or the two results
        // could not be compared.
        request.radiusBlocks = 32;
        request.evidenceKinds = all;
        const worldAreasRead read = readAreasFromWorld(request);
        ASSERT_EQ(read.status, worldAreasStatus::Ok) << read.error;
        worldAreas alone;
        {
            // The inner scope closes this database before readFixture() opens the same folder
            // again through LevelDB.
            std::unique_ptr<ReadOnlyDatabase> db;
            ASSERT_TRUE(openDatabaseReadOnly((world / "db").string(), &db).ok());
            std::string error;
            ASSERT_TRUE(readWorldAreas(db->get(), world.string(), kinds, 32, &alone, &error)) << error;
        }
        for (int d = 0; d < 3; ++d) EXPECT_EQ(describe(read.found, d), describe(alone, d)) << kinds;
        // With block entities asked for, more than one area is expected; otherwise at least one,
        // so two empty results cannot pass as equal.
        EXPECT_GT(read.found.areas[0].size(), kinds & kAreaBlockEntities ? 1u : 0u);
        EXPECT_EQ(read.found.skipped, alone.skipped);
        const worldEvidence evidence = readFixture(world, all);
        EXPECT_EQ(read.evidence.skipped, evidence.skipped);
        // The evidence is compared by what it leads to, the chunks kept, after the skipped records
        // have been compared by name.
        EXPECT_EQ(keptChunks(read.evidence, all, 4, 0), keptChunks(evidence, all, 4, 0));
    }

    const auto before = snapshotFiles(world);
    // Lives outside the cases because the lock has to last from the moment it is taken until the
    // read is over.
    std::unique_ptr<platform::FileLock> held;
    std::string lockError;
    const struct {
        const char* what;
        std::function<void(worldAreasRequest&, std::atomic<bool>&)> make;
        worldAreasStatus status;
        const char* errorStart;
    } cases[] = {
        {"cancelled", [](worldAreasRequest&, std::atomic<bool>& cancel) { cancel = true; },
         worldAreasStatus::Cancelled, ""},
        {"held by the game",
         [&](worldAreasRequest&, std::atomic<bool>&) {
             // A failed ASSERT leaves this lambda, not the whole test; the status check below then
             // reports the case.
             ASSERT_EQ(platform::lockFile((world / "db" / "LOCK").string(), &held, &lockError),
                       platform::LockResult::Locked);
         },
         worldAreasStatus::InUse, ""},
        {"damaged", [&](worldAreasRequest& r, std::atomic<bool>&) {
             const fs::path copy = dir.path() / "damaged";
             fs::copy(world, copy, fs::copy_options::recursive);
             // CURRENT names the manifest LevelDB starts from. Naming one that does not exist
             // damages the copy, while the world itself stays whole for the other cases and the
             // final comparison.
             std::ofstream(copy / "db" / "CURRENT", std::ios::binary | std::ios::trunc) << "MANIFEST-000999\n";
             r.worldDir = copy.string();
         },
         worldAreasStatus::Damaged, "The world's database is damaged ("},
        {"no database", [&](worldAreasRequest& r, std::atomic<bool>&) { r.worldDir = (dir.path() / "none").string(); },
         worldAreasStatus::Failed, ""},
    };
    for (const auto& c : cases) {
        worldAreasRequest request;
        request.worldDir = world.string();
        request.kinds = kAreaBlockEntities;
        request.evidenceKinds = all;
        // A fresh flag for each case, so the cancelled one does not stop those after it. It is set
        // before the read begins.
        std::atomic<bool> cancel{false};
        c.make(request, cancel);
        const worldAreasRead read = readAreasFromWorld(request, &cancel);
        // Released before the next case, which copies or reads the world again.
        held.reset();
        EXPECT_EQ(read.status, c.status) << c.what << ": " << read.error;
        // rfind() from position 0 can match at the start alone, so this asks whether the message
        // begins with the expected words.
        EXPECT_EQ(read.error.rfind(c.errorStart, 0), 0u) << c.what << ": " << read.error;
        // A read that did not succeed hands back nothing, not the part it had found so far.
        EXPECT_TRUE(read.found.areas[0].empty() && read.evidence.chunks[0].empty()) << c.what;
    }
    EXPECT_EQ(snapshotFiles(world), before);
}

// Nearby finds are named and listed as one place; far ones apart. Every area
// still holds only its own chunks.
TEST(Evidence, NearbyFindsShareAName) {
    // Hides the record builder of the same name above: here the evidence is made directly, without
    // a world.
    auto sign = [](int32_t x, int32_t z) {
        chunkEvidence c;
        c.x = x, c.z = z;
        c.count[kSigns] = 1;
        return c;
    };
    // Sorted by x then z, as the reader gives them: a base of four chunks (the
    // one five chunks off is still near), then two finds far from it and from
    // each other.
    const std::vector<chunkEvidence> chunks = {sign(-5, -1), sign(0, 0), sign(0, 1), sign(1, 0), sign(100, 100),
                                               sign(101, 5)};
    const std::vector<keepArea> areas = evidenceAreas(chunks, bits({kSigns}), 4);
    // The description is kept beside the name, since several areas share a name and must still be
    // told apart.
    std::vector<std::pair<std::string, std::string>> got;
    for (const keepArea& a : areas) got.emplace_back(a.name, describeArea(a));
    // Areas are in blocks, 16 to a chunk: chunk -5,-1 covers -80 to -65 and -16 to -1. Chunks 0,0
    // and 0,1 follow each other along z and become one area, while 1,0 gets its own. The last two
    // finds are one chunk apart in x but 95 in z, so they are not near each other.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"Player evidence 1", describeArea(keepArea::rectangle("Player evidence 1", -80, -16, -65, -1))},
        {"Player evidence 1", describeArea(keepArea::rectangle("Player evidence 1", 0, 0, 15, 31))},
        {"Player evidence 1", describeArea(keepArea::rectangle("Player evidence 1", 16, 0, 31, 15))},
        {"Player evidence 2", describeArea(keepArea::rectangle("Player evidence 2", 1600, 1600, 1615, 1615))},
        {"Player evidence 3", describeArea(keepArea::rectangle("Player evidence 3", 1616, 80, 1631, 95))},
    };
    EXPECT_EQ(got, want);
}

TEST(Evidence, WhatAChunkHoldsInWords) {
    using counts = std::array<uint32_t, kEvidenceKinds>;
    // The counts follow the order of the kinds: built blocks, containers, signs, beds, frames,
    // pets. The pet's text is written in the singular, and the plural has to be right for words
    // such as wolf, fox and sheep.
    const struct {
        counts count;
        const char* pet;
        const char* says;
    } cases[] = {
        {{12, 0, 2, 0, 0, 1}, "tamed wolf", "12 built blocks, 2 signs, 1 tamed wolf"},
        {{0, 0, 0, 0, 0, 2}, "tamed wolf", "2 tamed wolves"},
        {{0, 0, 0, 0, 0, 3}, "leashed fox", "3 leashed foxes"},
        {{0, 0, 0, 0, 0, 2}, "named sheep", "2 named sheep"},
        {{0, 0, 0, 0, 0, 2}, "", "2 pets"},  // of several kinds
        {{1, 1, 1, 1, 1, 1}, "", "1 built block, 1 used container, 1 sign, 1 bed, 1 frame or stand, 1 pet"},
        {{0, 3, 0, 2, 4, 0}, "", "3 used containers, 2 beds, 4 frames and stands"},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        chunkEvidence e;
        e.count = c.count;
        e.pet = c.pet;
        EXPECT_EQ(describeEvidence(e), c.says);
    }

    // Read from the fixture: how each pet is held, and by what kind.
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, fixtureWorld());
    const worldEvidence e = readFixture(world, bits({kPets}));
    const struct {
        place at;
        const char* says;
    } pets[] = {{kTamed, "1 tamed wolf"}, {kNamedNether, "1 named strider"}, {kLeashed, "1 leashed horse"}};
    for (const auto& p : pets) {
        const auto& chunks = e.chunks[std::get<0>(p.at)];
        // The chunks are kept per dimension, so within one list x and z are enough to find the
        // right one.
        const auto it = std::find_if(chunks.begin(), chunks.end(), [&](const chunkEvidence& c) {
            return c.x == std::get<1>(p.at) && c.z == std::get<2>(p.at);
        });
        // Has to stop the test here, as the next line reads through the iterator.
        ASSERT_NE(it, chunks.end()) << p.says;
        EXPECT_EQ(describeEvidence(*it), p.says);
    }
}

// Worlds of 2015-2016 keep a sign's text in Text1..Text4 and the actors inside
// the chunk's own record, with numeric ids; a tamed wolf there has only an owner
// and sits. The generator makes such a world (with blank signs and wild wolves
// beside them), and its plan says which chunks hold what.
TEST(Evidence, SignsAndPetsOfPocketEditionWorlds) {
    TempDir dir;
    const fs::path world = dir.path() / "pocket";
    const mkworld::WorldPlan plan = mkworld::planWorld(3u << 20, 11, "Pocket", mkworld::ChunkFormat::Pocket);
    std::string error;
    ASSERT_TRUE(mkworld::generateWorld(world.string(), plan, &error)) << error;
    std::set<place> signs, pets, decoys, all;
    std::map<place, int> wolves;
    // The plan is the yardstick: the expected chunks come from what the generator meant to plant,
    // not from reading the world back.
    mkworld::forEachChunk(plan, [&](const mkworld::ChunkSpec& c) {
        const place p{c.dim, c.x, c.z};
        all.insert(p);
        if (c.sign) signs.insert(p);
        if (c.tamedWolves > 0) pets.insert(p), wolves[p] = c.tamedWolves;
        // Chunks with a blank sign and no written one, or a wild wolf and no tamed one. Such a
        // chunk may still belong to the other set, for instance with a blank sign beside a tamed
        // wolf, so decoys are not checked as a set of their own.
        if ((c.blankSign && !c.sign) || (c.wildWolf && c.tamedWolves == 0)) decoys.insert(p);
    });
    // Empty sets would let the comparisons below pass without showing anything.
    ASSERT_FALSE(signs.empty() || pets.empty() || decoys.empty()) << "the seed plants too little";

    const worldEvidence e = readFixture(world, bits({kSigns, kPets}));
    EXPECT_EQ(e.skipped, std::vector<std::string>{});
    const struct {
        const char* what;
        int kind;
        const std::set<place>& chunks;
    } cases[] = {{"signs with text in their four lines", kSigns, signs}, {"sitting wolves with an owner", kPets, pets}};
    for (const auto& c : cases) {
        std::set<place> found;
        for (int d = 0; d < 3; ++d)
            for (const chunkEvidence& ch : e.chunks[d])
                if (ch.count[size_t(c.kind)] > 0) found.emplace(d, ch.x, ch.z);
        // Equality works both ways: no planted chunk is missed, and no decoy is counted under its
        // kind.
        EXPECT_EQ(found, c.chunks) << c.what;
    }
    for (const auto& [p, n] : wolves) {
        const auto& chunks = e.chunks[std::get<0>(p)];
        const auto it = std::find_if(chunks.begin(), chunks.end(), [&](const chunkEvidence& c) {
            return c.x == std::get<1>(p) && c.z == std::get<2>(p);
        });
        ASSERT_NE(it, chunks.end());
        // Searched within the text because the same chunk may hold signs as well. The wording
        // covers one wolf or two; a plan with more in a chunk would need another expected text.
        EXPECT_NE(describeEvidence(*it).find(n == 1 ? "1 tamed wolf" : "2 tamed wolves"), std::string::npos)
            << describeEvidence(*it);
    }

#ifdef TESSELLON_BIN_DIR
    // The command line keeps exactly those chunks, and their actors with them.
    const std::string trim = std::string(TESSELLON_BIN_DIR) + "/tessellon-trim";
    // A plain return, not a skip: the part of the test above has already run and should count.
    if (!fs::exists(trim)) return;
    // Each rectangle covers just chunk 0,0, so whatever else survives does so because of the
    // evidence. This run changes the world, so it comes after the readings above.
    const auto out = testsupport::runTool({trim, world.string(), "--overworld", "0,0,0,0", "--nether", "0,0,0,0",
                                           "--end", "0,0,0,0", "--keep-from-world", "signs,pets"});
    ASSERT_EQ(out.exitCode, 0) << out.out << out.err;
    // Each comparison adds 0 or 1, which counts the Overworld chunks; the line looked for below
    // gives the numbers of that dimension.
    size_t overworldSigns = 0, overworldPets = 0;
    for (const place& p : signs) overworldSigns += std::get<0>(p) == 0;
    for (const place& p : pets) overworldPets += std::get<0>(p) == 0;
    EXPECT_NE(out.out.find("(signs " + std::to_string(overworldSigns) + ", pets " + std::to_string(overworldPets) +
                           ")"),
              std::string::npos)
        << out.out;
    // Starts with the chunk that each dimension's rectangle keeps.
    std::set<place> kept = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, left, leftActors;
    kept.insert(signs.begin(), signs.end());
    kept.insert(pets.begin(), pets.end());
    // A rectangle may name a chunk that the generated world does not have. The loop runs over a
    // copy because it erases from the set itself.
    for (const place& p : std::set<place>(kept)) if (!all.count(p)) kept.erase(p);
    for (const auto& [k, v] : readWorld(world)) {
        const KeyInfo info = classifyKey(k);
        if (info.kind != KeyKind::Chunk) continue;
        left.emplace(info.dim, info.x, info.z);
        // In a chunk key without a sub-chunk index the tag is the last byte.
        if (uint8_t(k.back()) == mkworld::kLegacyEntity) leftActors.emplace(info.dim, info.x, info.z);
    }
    EXPECT_EQ(left, kept);
    // A chunk that survives without its actor record would have lost its pets, so that record is
    // checked on its own.
    for (const place& p : pets) EXPECT_TRUE(leftActors.count(p)) << std::get<1>(p) << "," << std::get<2>(p);
#endif
}

TEST(Evidence, BuiltBlockLists) {
    // The shipped list reads whole and names today's blocks.
    builtBlockList shipped;
    std::string error;
    ASSERT_TRUE(shipped.parse(defaultBuiltBlocksText(), &error)) << error;
    // The text form and the built-in list must agree, with no entry lost or merged in parsing.
    EXPECT_EQ(shipped.size(), defaultBuiltBlocks().size());
    EXPECT_TRUE(shipped.contains("minecraft:white_concrete"));
    EXPECT_TRUE(shipped.contains("minecraft:undyed_shulker_box"));
    // Stone and sea lanterns are also placed by the game's own world generation, so finding them
    // says nothing about a player.
    EXPECT_FALSE(shipped.contains("minecraft:stone"));
    EXPECT_FALSE(shipped.contains("minecraft:sea_lantern"));

    TempDir dir;
    const fs::path good = dir.path() / "good.txt", bad = dir.path() / "bad.txt", big = dir.path() / "big.txt";
    // What an edited file may hold: comment lines, comments behind a name, trailing blanks, a
    // Windows line end, an empty line, and a name without its namespace, which is read as
    // minecraft:glass.
    std::ofstream(good) << "# mine\nminecraft:stone  \r\nglass # windows\n\n";
    std::ofstream(bad) << "stone\nStone Bricks\n";
    // One byte above the limit and nothing but a comment, so its size is the one reason to refuse
    // it.
    std::ofstream(big) << std::string(kMaxListBytes + 1, '#');
    builtBlockList l;
    EXPECT_TRUE(loadBuiltBlockList(good.string(), &l, &error)) << error;
    EXPECT_TRUE(l.contains("minecraft:glass") && l.contains("minecraft:stone"));
    const struct {
        fs::path path;
        const char* says;
    } refused[] = {
        {bad, "line 2"}, {big, "larger than"}, {dir.path(), "not a plain file"}, {dir.path() / "none", "does not exist"}};
    for (const auto& r : refused) {
        // Cleared so that the message of an earlier file cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(loadBuiltBlockList(r.path.string(), &l, &error)) << r.path;
        EXPECT_NE(error.find(r.says), std::string::npos) << error;
    }
}

#ifdef TESSELLON_BIN_DIR
// The command line: the kinds beside the recorded ones, the per-kind counts of a
// dry run, and every refused list file a usage error that reads nothing.
TEST(Evidence, CommandLine) {
    const std::string trim = std::string(TESSELLON_BIN_DIR) + "/tessellon-trim";
    if (!fs::exists(trim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, fixtureWorld());
    const auto before = snapshotFiles(world);
    // Takes the arguments by value, since it puts the program's path in front of them.
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), trim);
        return testsupport::runTool(args);
    };
    const auto dry = run({world.string(), "--overworld", "0,0,0,0", "--keep-from-world",
                          "built,containers,signs,pets,spawn", "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.out << dry.err;
    // Three built chunks, one container, one sign and one pet. Beds and frames were not asked for
    // and do not show up. There are six areas because 12,12 and 13,12 lie side by side along x,
    // and neighbours are joined along z alone.
    EXPECT_NE(dry.out.find(" |- Overworld: 6 chunks with player evidence (built 3, containers 1, signs 1, pets 1), 6 areas"),
              std::string::npos)
        << dry.out;
    EXPECT_NE(dry.out.find(" |- Skipped an unreadable record: chunk 30,30 tag 47 sub-chunk 0"), std::string::npos);

    fs::create_directories(dir.path() / "folder");
    std::ofstream(dir.path() / "list.txt") << "observer\n";
    // The third case names a valid list, so it is refused for want of the built kind, not for the
    // file.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } refused[] = {
        {{"--keep-from-world", "built", "--built-blocks", (dir.path() / "folder").string()}, "not a plain file"},
        {{"--keep-from-world", "built", "--built-blocks", (dir.path() / "none").string()}, "does not exist"},
        {{"--keep-from-world", "pets", "--built-blocks", (dir.path() / "list.txt").string()}, "give --keep-from-world built"},
        {{"--keep-from-world", "built", "--min-blocks", "0"}, "--min-blocks needs"},
        {{"--keep-from-world", "built,ships"}, "\"ships\" is not one of"},
        {{"--keep-from-world", "built,,pets"}, "\"\" is not one of"},
    };
    for (const auto& r : refused) {
        std::vector<std::string> args = {world.string(), "--overworld", "0,0,0,0"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        const auto out = run(args);
        // Exit code 2 stands for a usage error, with the reason on the error output.
        EXPECT_EQ(out.exitCode, 2) << r.says << out.err;
        EXPECT_NE(out.err.find(r.says), std::string::npos) << out.err;
    }
    // An edited list and a lower minimum take the chunk with two observers.
    const auto listed = run({world.string(), "--overworld", "0,0,0,0", "--keep-from-world", "built", "--built-blocks",
                             (dir.path() / "list.txt").string(), "--min-blocks", "2", "--dry-run"});
    // Just one chunk is left although the lower minimum is easier to meet: the given list replaces
    // the shipped one, so concrete no longer counts as built.
    EXPECT_NE(listed.out.find(" |- Overworld: 1 chunks with player evidence (built 1), 1 areas"), std::string::npos)
        << listed.out << listed.err;
    // Covers the dry runs and all the refusals, so it has to come before the real trim.
    EXPECT_EQ(snapshotFiles(world), before);

    // A real trim leaves exactly the chunks with evidence (the rectangle's
    // chunk 0,0 is one of them), and every other chunk goes.
    const auto trimmed = run({world.string(), "--overworld", "0,0,0,0", "--keep-from-world",
                              "built,containers,signs,pets"});
    ASSERT_EQ(trimmed.exitCode, 0) << trimmed.out << trimmed.err;
    std::set<place> left;
    const KeyValues after = readWorld(world);
    // The tamed wolf stays with its digest; the wild cow goes with its chunk.
    EXPECT_EQ(after.count(actorKey(2)), 1u);
    EXPECT_EQ(after.count(actorKey(3)), 0u);
    for (const auto& [k, v] : after) {
        const KeyInfo info = classifyKey(k);
        // Overworld chunks alone are compared, as that is the one dimension the command named.
        if (info.kind == KeyKind::Chunk && info.dim == 0) left.emplace(0, info.x, info.z);
    }
    // The wolf's chunk is missing here because the fixture gives it a digest and an actor but no
    // chunk record; its survival is shown by the actor key above.
    EXPECT_EQ(left, (std::set<place>{kConcrete, kOldPalette, kNumeric, kUsedChest, kSign}));
}
#endif
