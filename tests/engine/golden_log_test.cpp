/*
 * Builds small worlds record by record, runs runPrune on them with a RecordingReporter, and holds
 * the reported text to exact strings. The first test compares the whole log and the step labels,
 * after masking the figures that vary between runs. The second checks only the lines that split a
 * summed figure, once with optimize and once without. The expected counts follow from the records
 * each world is built with, so a changed record means changed counts.
 */
#include <gtest/gtest.h>

#include "engine/trim_world.h"
#include "engine_test_util.h"

using namespace testutil;

// One whole run, every console line in order; only the timing value is masked.
TEST(GoldenLog, WholeRunLineByLine) {
    TempDir dir;
    const fs::path world = dir.path() / "golden";
    // Eight records, the figure the log gives as keys to process: two digests, two actors, three
    // chunks and the portals. Id 2 is listed by a digest but has no actor record, while actor 3 is
    // listed only by the digest at 5,5, outside the kept area.
    makeWorld(world, {
        {digestKey(0, 0), ids({1, 2})},
        {digestKey(5, 5), ids({3})},
        {actorKey(1), "a1"}, {actorKey(3), "a3"},
        {chunkKey(0, 0, 0, 0x2c), "v"}, {chunkKey(5, 5, 0, 0x2c), "v"},
        {chunkKey(-9, 4, 1, 0x2c), "v"},  // Nether, not selected
        {"portals", portalsValue({portal(0, 8, 8), portal(0, -200, 8)})},
    });
    pruneValues v;
    v.worldDir = world.generic_string();
    v.optimize = true;
    // Blocks 0 to 31 are chunks 0 to 1 on both axes, so chunk 0,0 stays and 5,5 goes.
    v.overworld = dimensionFromBlocks(true, 0, 31, 0, 31);
    RecordingReporter rep;
    ASSERT_EQ(runPrune(v, rep), OutcomeKind::Completed);

    // Spaces count, including the run of them after the digest total. The found totals take in the
    // whole world, so the Nether chunk is one of the 3 chunks found but not of those outside the
    // safe area.
    const std::vector<std::string> expected = {
        "",
        "-> Starting Process...",
        "-> Setting LevelDB options...",
        " |- Loading golden world...",
        " |- Source World database opened successfully",
        "",
        "-> Overworld Dimension Coordinates...",
        " |- Block Coordinates: 0,0 to 31,31",
        " |- Chunk Coordinates: 0,0 to 1,1",
        "",
        "-> Calculating Database Size.",
        " | -Please wait...",
        " |- Source Database has 8 keys to process.",
        "",
        "-> Scanning database...",
        " |- Please wait...",
        " |- Digest data found in the world: 2                          ",
        " |- Digest data in this dimension, outside of safe area: 1",
        " |- Chunk data found in the world: 3",
        " |- Chunk data in this dimension, outside of safe area: 1",
        " |- Scanning database complete.",
        "",
        "-> Scanning entity data.",
        " |- Please wait...",
        " |- Found 1 lost entities in the world!",
        "",
        "-> Scanning entity digest values.",
        " |- Please wait...",
        " |- Found 1 lost entity digest values!",
        "",
        "-> Deleting data.",
        " |- Please wait...",
        " |- Deleted 1 chunk data keys from the world.",
        " |- Deleted 1 digest data keys from the world.",
        " |- Deleted 1 entity keys from world.",
        "",
        "-> Removing portal data...",
        " |- Found 1 portal records in this dimension, outside of the safe area.",
        " |- Deleted 1 portal records.",
        "",
        "-> Optimizing the database...",
        " |- Size before: #",
        " |- Optimizing complete. Size after: #",
        "",
        "->Process Complete.",
        " |- Closing Database...",
        " |- Done.",
        "\nProcess took # seconds to complete",
    };
    std::vector<std::string> lines = rep.logLines();
    // Calling back() on an empty vector is undefined, so an empty log has to stop the test here.
    ASSERT_FALSE(lines.empty());
    std::string& timing = lines.back();
    const size_t at = std::string("\nProcess took ").size();
    const size_t space = timing.find(' ', at);
    // The figure is masked only when the rest of the line matches exactly. Any other wording stays
    // as it is and fails the comparison below.
    if (space != std::string::npos && timing.compare(space, std::string::npos, " seconds to complete") == 0)
        timing.replace(at, space - at, "#");
    // Sizes depend on how the tables were written; only where they stand is fixed.
    for (std::string& line : lines) {
        if (line.find(" |- Size before: ") != 0 && line.find(" |- Optimizing complete. Size after: ") != 0) continue;
        // Both prefixes end in ": ", so rfind always finds one, and everything after it becomes
        // "#".
        line.replace(line.rfind(": ") + 2, std::string::npos, "#");
    }
    // Must stop the test on a mismatch, since the loop below indexes lines by the size of
    // expected.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;

    // The step labels, in order.
    std::vector<std::string> labels;
    for (const Call& c : rep.calls)
        if (c.kind == 'B') labels.push_back(c.text);
    // The numbered labels stop at 6; the optimizing labels follow without a number.
    const std::vector<std::string> expectedLabels = {
        "[1/6] Calculating Database Size...", "[2/6] Scanning Database...", "[3/6] Scanning Entity Data...",
        "[4/6] Scanning Digest Data...",      "[5/6] Deleting Data...",     "[6/6] Scanning Portal Data...",
        "Done...",                            "Optimizing World... This can take a long time!",
        "Finished Optimizing...",             "Done.",
    };
    EXPECT_EQ(labels, expectedLabels);
}

// Where the log's own words sum two things, a line of ours splits the figure:
// the "outside of safe area" counts of two trimmed dimensions, and lost entities
// that deleted digests listed beside those no digest lists. The same lines with
// and without optimize, whose runs read the world differently.
TEST(GoldenLog, SummedFiguresAreSplit) {
    for (bool optimize : {false, true}) {
        SCOPED_TRACE(optimize ? "optimize" : "no optimize");
        // Each pass gets its own folder and world, because the run deletes records from the one it
        // is given.
        TempDir dir;
        const fs::path world = dir.path() / "split";
        makeWorld(world, {
            {digestKey(5, 5), ids({1})},      // deleted: entity 1 goes with it
            {actorKey(1), "a1"},
            {actorKey(2), "a2"},              // listed by no digest
            {chunkKey(0, 0, 0, 0x2c), "v"}, {chunkKey(5, 5, 0, 0x2c), "v"}, {chunkKey(6, 5, 0, 0x2c), "v"},
            {chunkKey(-9, 4, 1, 0x2c), "v"},  // Nether, outside
            {digestKey(-9, 4, 1), ids({})},
        });
        pruneValues v;
        v.worldDir = world.generic_string();
        v.optimize = optimize;
        v.overworld = dimensionFromBlocks(true, 0, 31, 0, 31);
        // Only chunk 0,0 of the Nether is kept, so its records at -9,4 fall outside.
        v.nether = dimensionFromBlocks(true, 0, 15, 0, 15);
        RecordingReporter rep;
        ASSERT_EQ(runPrune(v, rep), OutcomeKind::Completed);
        // Overworld chunks 5,5 and 6,5 plus Nether chunk -9,4 make 3.
        EXPECT_TRUE(rep.logged(" |- Chunk data in this dimension, outside of safe area: 3"));
        // The two literals join into one log line. The Nether digest lists no ids, yet it still
        // counts as a digest.
        EXPECT_TRUE(rep.logged(" |-   Outside of the safe areas, by dimension: Overworld 2 chunk records and 1 "
                               "digests; Nether 1 chunk records and 1 digests."));
        // Entity 1, from the deleted digest, and entity 2, which no digest lists, make 2.
        EXPECT_TRUE(rep.logged(" |- Found 2 lost entities in the world!"));
        EXPECT_TRUE(rep.logged(" |-   Of these, 1 were listed by the digests of deleted chunks and 1 by no digest at "
                               "all."));
    }
}
