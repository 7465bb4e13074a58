/*
 * Checks the removal of portal records outside the kept area, comparing both the stored bytes and
 * the progress output. Most tests build a "portals" value from hand-made compounds, let PortalDb
 * store it in a temporary world, run prunePortalRecords with bounds from overworldBounds, then
 * read the value back and check what a RecordingReporter caught. One test goes through runPrune to
 * see what an unusable value does to a whole run. The last two need no database and check parsing,
 * byte offsets and number conversion directly.
 */
#include <gtest/gtest.h>

#include "engine/portal_records.h"
#include "engine/trim_world.h"
#include "engine/world_options.h"
#include "engine_test_util.h"

using namespace testutil;

namespace {

// An open fixture database holding only the given "portals" value (if any).
struct PortalDb {
    // A null value means the world has no "portals" key at all, a different case from a list with
    // nothing in it. BiomeData is written either way, so the database is not empty.
    explicit PortalDb(const std::string* value) {
        KeyValues records = {{"BiomeData", "b"}};
        if (value) records["portals"] = *value;
        makeWorld(dir.path() / "w", records);
        EXPECT_TRUE(leveldb::DB::Open(options.options, (dir.path() / "w" / "db").string(), &db).ok());
    }
    // The body runs before the members are destroyed, so the database is closed while its options
    // and its folder still exist.
    ~PortalDb() { delete db; }
    std::string portals() {
        std::string v;
        EXPECT_TRUE(db->Get(leveldb::ReadOptions(), "portals", &v).ok());
        return v;
    }
    TempDir dir;
    WorldOptions options;
    leveldb::DB* db = nullptr;
};

// Overworld chunks x 0..3 (blocks 0..63), z 0..3; Nether as given.
PruneBounds overworldBounds(bool nether = false) {
    // Blocks become chunks by dividing by 16: 0..63 gives chunks 0..3, and the upper bound chunkX2
    // is 4, which is itself outside.
    pruneValues v;
    v.overworld = dimensionFromBlocks(true, 0, 63, 0, 63);
    v.nether = dimensionFromBlocks(nether, 0, 63, 0, 63);
    return narrowBounds(v);
}

// A compound that is an element of the list but carries none of the three fields.
std::string spanOnly() { return byteTag("Span", 2) + std::string(1, '\0'); }

}  // namespace

// The flags stand in the same order as the compounds. With chunks 0..3 kept, x 5000 is chunk 312
// and z -40 is chunk -3, both outside, while 63 is still chunk 3. Division has to round down: -8 /
// 16 cut towards zero would give chunk 0, and that record would stay.
TEST(PortalRecords, RemovesExactlyTheCompoundsOutside) {
    const struct {
        const char* name;
        std::vector<std::string> compounds;
        std::vector<bool> removed;
    } cases[] = {
        {"five, two apart outside",
         {portal(0, 8, 8), portal(0, 5000, 8), portal(0, 20, 20), portal(0, 8, -40), portal(0, 63, 63)},
         {false, true, false, true, false}},
        {"neighbours", {portal(0, 8, 8), portal(0, 900, 8), portal(0, 8, 900), portal(0, 8, 8)},
         {false, true, true, false}},
        {"block -8 lies in chunk -1", {portal(0, -8, 8), portal(0, 0, 8), portal(0, 8, -1)}, {true, false, true}},
        {"other dimensions", {portal(1, 9000, 9000), portal(3, 9000, 9000), portal(2, 9000, 9000)},
         {false, false, false}},
        {"x at chunkX2 is outside", {portal(0, 64, 8), portal(0, 63, 8), portal(0, 8, 64)}, {true, false, true}},
        {"unlisted compounds still counted", {spanOnly(), portal(0, 9000, 0)}, {false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string value = portalsValue(c.compounds);
        PortalDb fixture(&value);
        std::vector<std::string> kept;
        for (size_t i = 0; i < c.compounds.size(); ++i)
            if (!c.removed[i]) kept.push_back(c.compounds[i]);
        const size_t removed = c.compounds.size() - kept.size();
        RecordingReporter rep;
        // Starts at a value no case expects, so a run that removes nothing must still write 0.
        uint64_t count = 99;
        EXPECT_TRUE(prunePortalRecords(fixture.db, overworldBounds(), rep, &count));
        EXPECT_EQ(count, removed);
        // The whole value is compared, so kept compounds must stay byte for byte and in order,
        // with a matching list count. In the last case the compound without position fields stays
        // and counts as 1.
        EXPECT_EQ(fixture.portals(), portalsValue(kept, int32_t(kept.size())));
        std::vector<std::string> expectedLines = {"", "-> Removing portal data..."};
        if (removed == 0) {
            expectedLines.push_back(" |- No portal data to remove.");
        } else {
            expectedLines.push_back(" |- Found " + std::to_string(removed) +
                                    " portal records in this dimension, outside of the safe area.");
            expectedLines.push_back(" |- Deleted " + std::to_string(removed) + " portal records.");
        }
        EXPECT_EQ(rep.logLines(), expectedLines);
    }
}

TEST(PortalRecords, FiveWithTwoOutsideGivesCountThree) {
    const std::vector<std::string> five = {portal(0, 8, 8), portal(0, 5000, 8), portal(0, 20, 20),
                                           portal(0, 8, -40), portal(0, 63, 63)};
    const std::string value = portalsValue(five);
    PortalDb fixture(&value);
    RecordingReporter rep;
    prunePortalRecords(fixture.db, overworldBounds(), rep);
    const std::string after = fixture.portals();
    // Three bytes open the root, 7 the next tag, 16 the list's header (type byte, two length
    // bytes, 13 letters), and 1 gives the element type. The little-endian count thus starts at
    // byte 27.
    const size_t countPos = 3 + 7 + 16 + 1;
    EXPECT_EQ(after.substr(countPos, 4), std::string("\x03\x00\x00\x00", 4));
    EXPECT_EQ(after.size(), value.size() - five[1].size() - five[3].size());
}

TEST(PortalRecords, NothingToDoLeavesTheValueAlone) {
    const std::string empty = portalsValue({});
    ASSERT_EQ(empty.size(), 33u);
    // The elements start at byte 31, so 40 bytes end nine bytes into the first compound and the
    // document breaks off there.
    const std::string truncated = portalsValue({portal(0, 9000, 0)}).substr(0, 40);
    // The first record could be removed on its own, but the second has an x that is no number. One
    // such record holds back the removal of the others: the value changes for all of them or not
    // at all.
    const std::string badX = portalsValue({portal(0, 9000, 0), intTag("DimId", 0) + stringTag("TpX", "east") +
                                                                    intTag("TpZ", 0) + std::string(1, '\0')});
    const std::string noZ = portalsValue({portal(0, 9000, 0), intTag("DimId", 0) + intTag("TpX", 9000) +
                                                                   std::string(1, '\0')});
    const std::string hugeX = portalsValue({portal(0, 9000, 0), intTag("DimId", 0) + stringTag("TpX", "99999999999") +
                                                                     intTag("TpZ", 0) + std::string(1, '\0')});
    // Portal-looking compound, but no list of that name to fix the count of.
    const std::string noList = named(10, "") + named(10, "PortalRecords") + intTag("DimId", 0) +
                               intTag("TpX", 9000) + intTag("TpZ", 0) + std::string(2, '\0');
    const struct {
        const char* name;
        const std::string* value;
        std::vector<std::string> lines;
    } cases[] = {
        {"no key", nullptr, {}},
        {"no compounds", &empty, {"", "-> Removing portal data...", " |- No portal data to remove."}},
        {"incomplete", &truncated,
         {"", "-> Removing portal data...", " |- The portal data could not be read; it was left unchanged."}},
        {"not a number", &badX,
         {"", "-> Removing portal data...",
          " |- A portal record has a DimId, TpX or TpZ that is not a whole number (DimId \"0\", TpX \"east\", "
          "TpZ \"0\"); the portal data was left unchanged."}},
        {"missing field", &noZ,
         {"", "-> Removing portal data...",
          " |- A portal record has a DimId, TpX or TpZ that is not a whole number (DimId \"0\", TpX \"9000\", "
          "TpZ \"\"); the portal data was left unchanged."}},
        {"beyond 32 bits", &hugeX,
         {"", "-> Removing portal data...",
          " |- A portal record has a DimId, TpX or TpZ that is not a whole number (DimId \"0\", TpX "
          "\"99999999999\", TpZ \"0\"); the portal data was left unchanged."}},
        {"no list", &noList,
         {"", "-> Removing portal data...",
          " |- No list of portal records found; the portal data was left unchanged."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PortalDb fixture(c.value);
        RecordingReporter rep;
        prunePortalRecords(fixture.db, overworldBounds(true), rep);
        EXPECT_EQ(rep.logLines(), c.lines);
        if (c.value) {
            EXPECT_EQ(fixture.portals(), *c.value);
        }
        // This holds for the missing key too: the bar announces the step and closes it with 100,
        // "Done..." and an empty text even when nothing is logged.
        ASSERT_GE(rep.calls.size(), 6u);
        EXPECT_EQ(rep.calls[1].text, "[6/6] Scanning Portal Data...");
        const size_t n = rep.calls.size();
        EXPECT_EQ(rep.calls[n - 3].value, 100);
        EXPECT_EQ(rep.calls[n - 2].text, "Done...");
        EXPECT_EQ(rep.calls[n - 1].text, "");
    }
}

TEST(PortalRecords, BadCoordinateEndsTheStepNotTheRun) {
    TempDir dir;
    const std::string badX = portalsValue({intTag("DimId", 0) + stringTag("TpX", "x") + intTag("TpZ", 0) +
                                           std::string(1, '\0')});
    makeWorld(dir.path() / "w", {{"portals", badX}, {chunkKey(50, 50, 0, 0x2c), "v"}});
    pruneValues v;
    v.worldDir = (dir.path() / "w").generic_string();
    v.overworld = dimensionFromBlocks(true, 0, 63, 0, 63);
    RecordingReporter rep;
    // An unusable portal list stops nothing else: chunk (50, 50) is outside chunks 0..3 and is
    // still deleted, the portals value stays, and the result is Completed.
    EXPECT_EQ(runPrune(v, rep), OutcomeKind::Completed);
    EXPECT_TRUE(rep.logged("->Process Complete."));
    EXPECT_EQ(readWorld(dir.path() / "w"), (KeyValues{{"portals", badX}}));
}

TEST(PortalRecords, CollectAndFindReadTheDocument) {
    // The list holds two compounds but yields one record, as the second has no position fields. A
    // new list count must therefore start from elementCount, not from the number of records
    // collected.
    const std::string value = portalsValue({portal(1, -5, 7), spanOnly()}, 2);
    NbtTag doc;
    readDocument(value, 0, doc);
    const std::vector<PortalRecord> records = collectPortalRecords(doc);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].dimText, "1");
    EXPECT_EQ(records[0].xText, "-5");
    EXPECT_EQ(records[0].zText, "7");
    // Byte 31 is the first one after the count, which starts at 27 and takes four bytes. totalSize
    // leaves out one byte of the compound, so a whole record covers totalSize + 1 bytes from
    // startPos.
    EXPECT_EQ(records[0].startPos, 3 + 7 + 16 + 5);
    EXPECT_EQ(records[0].totalSize + 1, int32_t(portal(1, -5, 7).size()));
    const PortalListInfo info = findPortalList(doc);
    EXPECT_EQ(info.elementCount, 2);
    EXPECT_EQ(info.countPos, 3 + 7 + 16 + 1);
    EXPECT_EQ(info.countWidth, 4);
}

// The one reading of a record's position, for the trim, the restore and the
// areas taken from the world: the game's Int tags, and nothing half read.
TEST(PortalRecords, PositionIsThreeWholeNumbersOrNothing) {
    // The 32-bit limits 2147483647 and -2147483648 are accepted, and 2147483648 is one too many.
    // An empty text is what a missing field leaves. Partly numeric text such as 12abc has to fail
    // rather than read as 12.
    const struct {
        const char* dim;
        const char* x;
        const char* z;
        bool read;
    } cases[] = {
        {"0", "-5", "7", true},
        {"2", "2147483647", "-2147483648", true},
        {"1", "2147483648", "0", false},
        {"0", "99999999999", "0", false},
        {"0", "12abc", "0", false},
        {"0", "3.5", "0", false},
        {"0", "+5", "0", false},
        {"0", " 5", "0", false},
        {"0", "east", "0", false},
        {"", "5", "5", false},
        {"0", "5", "", false},
    };
    for (const auto& c : cases) {
        PortalRecord record;
        record.dimText = c.dim;
        record.xText = c.x;
        record.zText = c.z;
        const std::optional<PortalPosition> at = portalPosition(record);
        ASSERT_EQ(at.has_value(), c.read) << c.dim << " " << c.x << " " << c.z;
        if (!at) continue;
        EXPECT_EQ(std::to_string(at->dim), c.dim);
        EXPECT_EQ(std::to_string(at->x), c.x);
        EXPECT_EQ(std::to_string(at->z), c.z);
    }
}
