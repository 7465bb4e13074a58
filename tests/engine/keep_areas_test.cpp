#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

#include "engine/areas_file.h"
#include "engine/keep_areas.h"
#include "engine/prune_values.h"
#include "engine/trim_summary.h"
#include "engine/world_areas.h"
#include "engine_test_util.h"

using namespace testutil;

namespace {

// The definition, block by block: a chunk stays when a chunk within margin of it
// holds a block of some area. Slow and plain, to judge the fast map against.
bool keptByDefinition(const std::vector<keepArea>& areas, int64_t margin, int64_t cx, int64_t cz) {
    // Chunk to block goes by multiplication, which is right for negative chunks too: chunk -1
    // covers blocks -16 to -1. With margin 3 one call may visit 49 chunks of 256 blocks for each
    // area, so keep the tested window small.
    for (int64_t nx = cx - margin; nx <= cx + margin; ++nx)
        for (int64_t nz = cz - margin; nz <= cz + margin; ++nz)
            for (int64_t bx = nx * 16; bx < nx * 16 + 16; ++bx)
                for (int64_t bz = nz * 16; bz < nz * 16 + 16; ++bz)
                    for (const keepArea& a : areas) {
                        if (a.kind == keepArea::shape::circle) {
                            const int64_t dx = bx - a.x, dz = bz - a.z;
                            // The edge counts as inside, so a circle of radius 0 still holds its
                            // centre block and keeps one chunk.
                            if (dx * dx + dz * dz <= a.radius * a.radius) return true;
                        } else if (bx >= std::min(a.x1, a.x2) && bx <= std::max(a.x1, a.x2) &&
                                   bz >= std::min(a.z1, a.z2) && bz <= std::max(a.z1, a.z2)) {
                            return true;
                        }
                    }
    return false;
}

// Reads the chosen kinds from a copy of a sample world; false when the samples
// are not here.
bool readSampleAreas(const char* name, unsigned kinds, worldAreas* found) {
    const fs::path source = fs::path(TESSELLON_WORLDS_DIR) / name;
    if (!fs::exists(source)) return false;
    // Works on a copy, so the sample stays untouched. dir is declared before db and is therefore
    // destroyed after it, when the database is already closed.
    TempDir dir;
    const fs::path world = dir.path() / "w";
    fs::copy(source, world, fs::copy_options::recursive);
    std::unique_ptr<ReadOnlyDatabase> db;
    EXPECT_TRUE(openDatabaseReadOnly((world / "db").string(), &db).ok());
    std::string error;
    // The test of db guards the dereference when the open above failed. Failures are recorded as
    // expectations and the function still returns true; false means only that the sample is
    // absent.
    EXPECT_TRUE(db && readWorldAreas(db->get(), world.string(), kinds, 128, found, &error)) << error;
    return true;
}

}  // namespace

TEST(KeepAreas, ShapesAndMarginsKeepWhatTheDefinitionSays) {
    // Edges are where a fast map goes wrong. The circle of radius 16 at 0,0 reaches block 16,0
    // (256 <= 256) and so keeps chunk 1,0, but not chunk 1,-1, whose nearest block 16,-1 gives
    // 257. The rectangle from x -17 to 16 touches chunks -2 to 1.
    const struct {
        const char* what;
        std::vector<keepArea> areas;
        int64_t margin;
    } cases[] = {
        {"rectangle edges", {keepArea::rectangle("", -17, 0, 16, 15)}, 0},
        {"negative rectangle, swapped", {keepArea::rectangle("", -1, -40, -33, -17)}, 0},
        {"circle through chunk corners", {keepArea::circle("", 0, 0, 16)}, 0},
        {"circle off the grid", {keepArea::circle("", -7, 23, 37)}, 0},
        {"radius zero", {keepArea::circle("", 5, -5, 0)}, 0},
        {"overlapping", {keepArea::rectangle("", 0, 0, 40, 40), keepArea::circle("", 40, 40, 30)}, 0},
        {"apart, with margin", {keepArea::rectangle("", -80, -80, -70, -70), keepArea::circle("", 50, 60, 9)}, 1},
        {"margin two", {keepArea::circle("", 0, 0, 20)}, 2},
        {"circles overlapping, margin three",
         {keepArea::circle("", 0, 0, 50), keepArea::circle("", 60, 10, 45), keepArea::circle("", -30, 70, 33)},
         3},
        {"large circle, its edge in view", {keepArea::circle("", -100, 90, 150)}, 1},
        {"circle inside a rectangle", {keepArea::rectangle("", -40, -40, 40, 40), keepArea::circle("", 0, 0, 30)}, 0},
    };
    for (const auto& c : cases) {
        dimensionValues d = dimensionFromBlocks(true, 0, 0, 0, 0);
        // Only the areas may decide here. Left on, the rectangle of block 0,0 would keep chunk 0,0
        // as well, which the negative rectangle case expects to be removed.
        d.rectangle = false;
        d.areas = c.areas;
        d.margin = int32_t(c.margin);
        pruneValues v;
        v.overworld = d;
        const PruneBounds b = narrowBounds(v);
        // Chunks -10 to 10 are blocks -160 to 175. The large circle reaches x 50 and z -60, so
        // parts of its edge fall inside this window.
        for (int32_t x = -10; x <= 10; ++x)
            for (int32_t z = -10; z <= 10; ++z)
                ASSERT_EQ(!isRemoved(b, 0, x, z), keptByDefinition(c.areas, c.margin, x, z))
                    << c.what << " at chunk " << x << "," << z;
    }
}

TEST(KeepAreas, TheRectangleAloneDecidesAsBefore) {
    // With no areas and no margin the map is not even built: today's rule holds.
    pruneValues v;
    // The arguments run x, x, z, z, while keepArea::rectangle below takes x, z, x, z. Blocks -100
    // to 250 are chunks -7 to 15, and blocks 0 to 47 are chunks 0 to 2.
    v.overworld = dimensionFromBlocks(true, -100, 250, 0, 47);
    EXPECT_FALSE(narrowBounds(v).dims[0].areas);
    // The same rectangle given as an area keeps the same chunks.
    pruneValues w = v;
    w.overworld.rectangle = false;
    w.overworld.areas = {keepArea::rectangle("", -100, 0, 250, 47)};
    const PruneBounds a = narrowBounds(v), b = narrowBounds(w);
    // The window goes past the rectangle on all four sides, so kept and removed chunks are both
    // compared.
    for (int32_t x = -12; x <= 20; ++x)
        for (int32_t z = -5; z <= 8; ++z) EXPECT_EQ(isRemoved(a, 0, x, z), isRemoved(b, 0, x, z)) << x << "," << z;
    // The rectangle plus an area far away: both are kept, nothing between.
    w.overworld.rectangle = true;
    w.overworld.areas = {keepArea::circle("far", 10000, 10000, 1)};
    const PruneBounds c = narrowBounds(w);
    // Chunk -7 is the rectangle's first column, and block 10000 lies in chunk 625. Chunk 300,300
    // is in neither; a single box drawn around both shapes would wrongly keep it.
    EXPECT_FALSE(isRemoved(c, 0, -7, 0));
    EXPECT_FALSE(isRemoved(c, 0, 625, 625));
    EXPECT_TRUE(isRemoved(c, 0, 300, 300));
    EXPECT_FALSE(isRemoved(c, 1, 300, 300));  // the Nether is not trimmed
}

TEST(KeepAreas, FileRoundTripAndBadInput) {
    areasFile f;
    // The End is marked present without areas or margin, and the Nether is left out. The round
    // trip has to keep these two states apart.
    f.present[0] = f.present[2] = true;
    f.areas[0] = {keepArea::rectangle("Base \"one\"", -100, -80, 250, 40), keepArea::circle("Spawn", 0, 0, 128)};
    f.margin[0] = 2;
    areasFile back;
    std::string error;
    ASSERT_TRUE(parseAreasJson(areasJson(f), &back, &error)) << error << "\n" << areasJson(f);
    EXPECT_TRUE(back.present[0] && !back.present[1] && back.present[2]);
    ASSERT_EQ(back.areas[0].size(), 2u);
    EXPECT_EQ(back.areas[0][0].name, "Base \"one\"");
    EXPECT_EQ(back.areas[0][0].x2, 250);
    EXPECT_EQ(back.areas[0][1].radius, 128);
    EXPECT_EQ(back.margin[0], 2);

    // Leaves the outer object open; each case that uses it adds one section and the closing brace.
    const std::string head = R"({"format": "tessellon-keep-areas", "version": 1, )";
    // says is a fragment that the error must contain, so the messages can be reworded around it.
    // Each text has one thing wrong, such as 3000000000, which is above the 32-bit limit of
    // 2147483647.
    const struct {
        std::string text;
        const char* says;
    } bad[] = {
        {"{", "not valid JSON"},
        {R"({"format": "other", "version": 1})", "not a keep-areas file"},
        {R"({"format": "tessellon-keep-areas", "version": 2})", "version"},
        {head + R"("overworld": {"areas": [{"shape": "circle", "x": 0, "z": 0, "radius": -1}]}})", "negative"},
        {head + R"("overworld": {"areas": [{"shape": "circle", "x": 0, "z": 0, "radius": 1.5}]}})", "whole number"},
        {head + R"("nether": {"areas": [{"shape": "rectangle", "x1": 0, "z1": 0, "x2": 3000000000, "z2": 0}]}})",
         "32-bit"},
        {head + R"("end": {"areas": [{"shape": "square"}]}})", "\"shape\""},
        {head + R"("end": {"margin": -2}})", "negative"},
        {head + R"("end": {"areas": [{"shape": "circle", "x": 0, "z": 0}]}})", "\"radius\""},
        // Readers disagree on which of two equal names wins, so neither does.
        {head + R"("overworld": {"areas": []}, "overworld": {"margin": 1}})", "\"overworld\" given twice"},
        {head + R"("end": {"margin": 1, "margin": 2}})", "\"margin\" given twice"},
        {head + "\"end\": {\"areas\": [{\"name\": \"W\xE9rld\", \"shape\": \"circle\", \"x\": 0, \"z\": 0, "
                "\"radius\": 1}]}}",
         "not valid UTF-8"},
    };
    // A name that is not UTF-8 (a world folder in another code page) still
    // makes JSON that every reader takes; good UTF-8 is kept as it is.
    areasFile odd;
    // The name mixes both cases: E9 followed by "r" is no valid UTF-8 sequence, while C3 A9 is
    // one. Only the first is replaced, by EF BF BD, the encoding of the replacement character
    // U+FFFD.
    odd.areas[1] = {keepArea::circle("W\xE9rld \xC3\xA9", 0, 0, 1)};
    ASSERT_TRUE(parseAreasJson(areasJson(odd), &back, &error)) << error << "\n" << areasJson(odd);
    ASSERT_EQ(back.areas[1].size(), 1u);
    EXPECT_EQ(back.areas[1][0].name, "W\xEF\xBF\xBDrld \xC3\xA9");
    for (const auto& c : bad) {
        areasFile out;
        std::string why;
        EXPECT_FALSE(parseAreasJson(c.text, &out, &why)) << c.text;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.text << " -> " << why;
    }
}

TEST(KeepAreas, WorldRecordsGiveTheirPlaces) {
    unsigned kinds = 0;
    std::string error;
    // One unknown name makes the whole list fail, although "players" is valid, and the error names
    // the culprit.
    EXPECT_FALSE(parseWorldAreaKinds("players,castles", &kinds, &error));
    EXPECT_NE(error.find("castles"), std::string::npos);
    ASSERT_TRUE(parseWorldAreaKinds("players,spawn,portals", &kinds, &error)) << error;
    worldAreas found;
    if (!readSampleAreas("w10-fresh-1.16.40", kinds, &found)) GTEST_SKIP() << "sample worlds not found";
    // front() is evaluated only when the check fails, which is when skipped has an entry.
    EXPECT_TRUE(found.skipped.empty()) << found.skipped.front();
    // kinds and areas are parallel vectors, and has() below indexes both with the same i, so
    // unequal sizes must end the test here.
    ASSERT_EQ(found.kinds[0].size(), found.areas[0].size());
    ASSERT_EQ(found.kinds[1].size(), found.areas[1].size());
    // True when one entry matches in name, centre, kind and radius together; 128 is the radius
    // that readSampleAreas passes in. Further areas in the world do not make the test fail.
    auto has = [&](int dim, const std::string& name, int64_t x, int64_t z, worldAreaKind kind) {
        for (size_t i = 0; i < found.areas[dim].size(); ++i) {
            const keepArea& a = found.areas[dim][i];
            if (a.name == name && a.x == x && a.z == z && a.radius == 128 && found.kinds[dim][i] == kind) return true;
        }
        return false;
    };
    // Where the records say, each with the kind it was read as: the two portals
    // of the world, its spawn and its player.
    EXPECT_TRUE(has(0, "Portal 1", 196, -27, kAreaPortals));
    EXPECT_TRUE(has(1, "Portal 2", 26, 11, kAreaPortals));
    EXPECT_TRUE(has(0, "World spawn", 216, 4, kAreaSpawn));
    EXPECT_TRUE(has(0, "Player (local)", 203, -13, kAreaPlayers));
    EXPECT_TRUE(has(0, "Player server_fe57bb4b-2eab-40a8-808a-73a5a1015b1f", 194, -36, kAreaPlayers));
}

TEST(KeepAreas, TickingAreasKeepTheirBounds) {
    worldAreas found;
    if (!readSampleAreas("skywars-edu-1.21", kAreaTickingAreas, &found)) GTEST_SKIP() << "sample worlds not found";
    EXPECT_EQ(found.areas[0].size(), 4u);
    // Set when one of the areas has both this name and these four corners, so the order in which
    // areas are read does not matter.
    bool commands = false;
    for (const keepArea& a : found.areas[0])
        commands |= a.name == "Ticking area commands" && a.x1 == -80 && a.z1 == -80 && a.x2 == 48 && a.z2 == 48;
    EXPECT_TRUE(commands);
}

// The confirmation names each area, a run of one name (one place of player
// evidence) in one line, and counts what it leaves out.
TEST(KeepAreas, TheConfirmationNamesOnePlaceOnce) {
    pruneValues v;
    v.overworld.trim = true;
    v.overworld.rectangle = false;
    v.overworld.areas = {keepArea::rectangle("Base", 0, 0, 15, 15)};
    for (int i = 0; i < 3; ++i) v.overworld.areas.push_back(keepArea::rectangle("Player evidence 1", 16 * i, 64, 16 * i + 15, 79));
    for (int i = 0; i < 12; ++i) v.overworld.areas.push_back(keepArea::circle("Farm " + std::to_string(i), 0, 0, 16));
    const trimSummary s = summarizeTrim("W", v, previewResult());
    std::vector<std::string> keeps;
    for (const std::string& l : s.lines)
        if (l.rfind("  Keep ", 0) == 0) keeps.push_back(l);
    ASSERT_EQ(keeps.size(), 11u);
    EXPECT_EQ(keeps[0], "  Keep " + describeArea(v.overworld.areas[0]) + ".");
    EXPECT_EQ(keeps[1], "  Keep \"Player evidence 1\": 3 areas.");
    EXPECT_EQ(keeps[2], "  Keep " + describeArea(v.overworld.areas[4]) + ".");
    EXPECT_EQ(keeps[10], "  Keep 4 more areas in 4 more places.");
}

// A trim that deletes the world spawn's chunk says so: players who join there
// would get new terrain. The spawn's chunk is found by floor division, so a
// spawn at X -1 is in chunk -1, not 0.
TEST(KeepAreas, TheConfirmationWarnsWhenTheSpawnIsDeleted) {
    const struct {
        const char* what;
        int32_t spawnX, spawnZ;
        bool overworld;  // the Overworld is trimmed
        bool warned;
    } cases[] = {
        {"spawn kept", 8, 8, true, false},
        {"spawn outside", 400, -900, true, true},
        {"just west of the kept chunks", -1, 8, true, true},
        {"Overworld not trimmed", 400, -900, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string body = named(10, "") + intTag("SpawnX", c.spawnX) + intTag("SpawnY", 70) +
                           intTag("SpawnZ", c.spawnZ) + '\0';
        std::ofstream(dir.sub("level.dat"), std::ios::binary) << i32(10) + i32(int32_t(body.size())) + body;
        pruneValues v;
        v.worldDir = dir.str();
        v.overworld = dimensionFromBlocks(c.overworld, 0, 31, 0, 31);
        const trimSummary s = summarizeTrim("W", v, previewResult());
        bool line = false;
        for (const std::string& l : s.lines) line |= l.find("world spawn") != std::string::npos;
        EXPECT_EQ(line, c.warned);
        EXPECT_EQ(s.warning, c.warned);
    }
}

// A safe area left at four zeros is named once, "The End" too.
TEST(KeepAreas, TheConfirmationNamesAnAllZeroDimensionOnce) {
    for (int d : {0, 2}) {
        pruneValues v;
        v.dimension(d) = dimensionFromBlocks(true, 0, 0, 0, 0);
        const trimSummary s = summarizeTrim("W", v, previewResult());
        const std::string expected = d == 0 ? "  The Overworld safe area is still all zeros: only chunk 0,0 is kept."
                                            : "  The End safe area is still all zeros: only chunk 0,0 is kept.";
        EXPECT_NE(std::find(s.lines.begin(), s.lines.end(), expected), s.lines.end()) << d;
        EXPECT_TRUE(s.warning);
    }
}
