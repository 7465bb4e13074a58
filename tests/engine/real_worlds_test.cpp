/*
 * Trims copies of the sample worlds under TESSELLON_WORLDS_DIR and judges the outcome by their
 * records before and after. cutThrough derives a safe area from what a world holds, and
 * narrowBounds turns the same values the engine gets into the bounds isRemoved tests, so the
 * checks and the trim agree on what lies outside. One test holds the result of runPrune against
 * the source records, one compares a single-pass dry run with a split one call by call, and one
 * compares trimWorld with and without optimize. A test skips when the samples it needs are absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/previewscan.h"
#include "engine/prune_scan.h"
#include "engine/trim_world.h"
#include "engine/world_options.h"
#include "engine/world_keys.h"
#include "engine_test_util.h"

using namespace testutil;

namespace {

// A missing samples folder gives an empty list instead of an exception, because the iterator takes
// an error code; the tests that walk the list skip on that. A folder counts as a world when it
// holds a db directory.
std::vector<fs::path> worlds() {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(TESSELLON_WORLDS_DIR, ec))
        if (fs::is_directory(e.path() / "db")) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A safe area that keeps the lower half (by X) of what each dimension holds, so
// the trim both deletes and keeps something wherever there is terrain.
pruneValues cutThrough(const fs::path& world, const KeyValues& records) {
    // The corners stay uninitialised until any[d] is set; the first chunk record of a dimension
    // fills both, and the loop at the end skips a dimension whose flag is still false.
    int32_t lo[3][2], hi[3][2];
    bool any[3] = {false, false, false};
    for (const auto& [k, v] : records) {
        const KeyInfo info = classifyKey(k);
        if (info.kind != KeyKind::Chunk || info.dim < 0 || info.dim > 2) continue;
        const int d = info.dim;
        if (!any[d]) {
            lo[d][0] = hi[d][0] = info.x;
            lo[d][1] = hi[d][1] = info.z;
            any[d] = true;
        }
        lo[d][0] = std::min(lo[d][0], info.x), hi[d][0] = std::max(hi[d][0], info.x);
        lo[d][1] = std::min(lo[d][1], info.z), hi[d][1] = std::max(hi[d][1], info.z);
    }
    pruneValues v;
    v.worldDir = world.generic_string();
    // Callers that want a plain trim have to clear this again, as the optimized-trim test does for
    // its first run.
    v.optimize = true;
    dimensionValues* dims[3] = {&v.overworld, &v.nether, &v.end};
    for (int d = 0; d < 3; ++d) {
        dims[d]->trim = true;
        if (!any[d]) continue;
        dims[d]->chunkX1 = lo[d][0];
        // chunkX2 is exclusive. Chunks -3 to 4 give a width of 8 and an upper bound of -3 + 4 = 1,
        // so -3 to 0 stay and 1 to 4 go; an odd width keeps the smaller half. A single column at 5
        // gives 5 + 1 / 2 = 5, an empty range that keeps nothing. Widening to 64 bits stops hi -
        // lo from overflowing when the corners lie far apart.
        dims[d]->chunkX2 = lo[d][0] + (int64_t(hi[d][0]) - lo[d][0] + 1) / 2;
        dims[d]->chunkZ1 = lo[d][1];
        // Z is not cut: the bound is one past the last chunk, widened first so that the largest
        // int32 cannot overflow.
        dims[d]->chunkZ2 = int64_t(hi[d][1]) + 1;
    }
    return v;
}

// Terrain keys as the game writes them, judged independently of the engine's own
// classifier: a known record tag, 47 exactly for sub-chunks, and an explicit
// dimension only for the Nether and the End.
bool looksLikeTerrain(const std::string& k) {
    // Eight bytes of x and z plus a tag make 9, a sub-chunk index after the tag makes 10, and a
    // four-byte dimension before the tag adds 4 to either, giving 13 and 14.
    const size_t n = k.size();
    if (n != 9 && n != 10 && n != 13 && n != 14) return false;
    // The tag is last, or last but one when a sub-chunk index follows: k[8] for lengths 9 and 10,
    // k[12] for 13 and 14. Without the cast a byte above 127 could come out negative and turn into
    // a huge unsigned number.
    const unsigned tag = static_cast<unsigned char>(k[n == 10 || n == 14 ? n - 2 : n - 1]);
    const bool known = (tag >= 43 && tag <= 65) || (tag >= 118 && tag <= 120);
    if (!known || (tag == 47) != (n == 10 || n == 14)) return false;
    if (n >= 13) {
        const int32_t dim = readInt32LE(k.data() + 8);
        if (dim != 1 && dim != 2) return false;
    }
    return true;
}

// Compares 8-byte ids greedily: j runs through before once and does not go back, so order and
// repeats count. With before A B C, after A C passes, while C A fails because the search for A
// starts behind C.
bool isSubsequence(const std::string& after, const std::string& before) {
    size_t j = 0;
    for (size_t i = 0; i + 8 <= after.size(); i += 8) {
        while (j + 8 <= before.size() && before.compare(j, 8, after, i, 8) != 0) j += 8;
        if (j + 8 > before.size()) return false;
        j += 8;
    }
    // Bytes behind the last whole id were not compared, so at least their number has to agree:
    // lengths 16 and 24 pass, 20 and 24 do not.
    return after.size() % 8 == before.size() % 8;
}

}  // namespace

TEST(RealWorlds, TrimThroughTheMiddleKeepsEverythingElse) {
    const std::vector<fs::path> list = worlds();
    if (list.empty()) GTEST_SKIP() << "no worlds in " << TESSELLON_WORLDS_DIR;
    for (const fs::path& source : list) {
        SCOPED_TRACE(source.filename().string());
        TempDir dir;
        const fs::path world = dir.path() / source.filename();
        fs::copy(source, world, fs::copy_options::recursive);
        const KeyValues before = readWorld(world);
        ASSERT_FALSE(before.empty());
        const pruneValues v = cutThrough(world, before);
        const PruneBounds bounds = narrowBounds(v);

        RecordingReporter rep;
        PruneStats stats;
        ASSERT_EQ(runPrune(v, rep, {}, &stats), OutcomeKind::Completed);
        EXPECT_GT(stats.counts.total().chunks, 0u);
        const KeyValues after = readWorld(world);  // also proves the database reopens
        EXPECT_LT(after.size(), before.size());

        for (const auto& [k, value] : after) {
            auto was = before.find(k);
            ASSERT_NE(was, before.end()) << "new key after the trim";
            const KeyInfo info = classifyKey(k);
            if (info.kind == KeyKind::Chunk || info.kind == KeyKind::Digest) {
                EXPECT_FALSE(isRemoved(bounds, info.dim, info.x, info.z)) << "record outside kept";
            }
            if (info.kind == KeyKind::Digest) {
                EXPECT_TRUE(isSubsequence(value, was->second)) << "digest gained ids";
            } else if (k == "portals") {
                // Records of lost portals may be taken out of the list, so only growth is an error
                // here.
                EXPECT_LE(value.size(), was->second.size());
            } else {
                EXPECT_EQ(value, was->second) << "record changed";
            }
        }
        // Keys that are not terrain, digests or entities are never deleted or changed.
        for (const auto& [k, value] : before) {
            const KeyInfo info = classifyKey(k);
            // looksLikeTerrain decides here instead of classifyKey, so a key the engine wrongly
            // takes for a chunk and deletes is still caught. rfind with position 0 is a
            // starts-with test.
            if (!looksLikeTerrain(k) && k.rfind("digp", 0) != 0 && k.rfind("actorprefix", 0) != 0) {
                auto now = after.find(k);
                ASSERT_NE(now, after.end()) << "kept key deleted: " << k;
                if (k != "portals") {
                    EXPECT_EQ(now->second, value) << k;
                }
            }
            // The other half: chunk records inside the bounds must survive. Their values were
            // compared in the loop over after.
            if (info.kind == KeyKind::Chunk && !isRemoved(bounds, info.dim, info.x, info.z)) {
                EXPECT_EQ(after.count(k), 1u) << "chunk inside deleted";
            }
        }
    }
}

// The count and the scan share their pass between two threads when the world's
// tables allow a cut; what the user sees (every log line, progress value, bar
// text and label, in order) and the counts are those of a single pass, which
// the scan still makes when an observer follows it record by record.
TEST(RealWorlds, TwoThreadPassesReportExactlyAsOnePass) {
    const fs::path source = fs::path(TESSELLON_WORLDS_DIR) / "creamersive-mcpe-2017";
    if (!fs::exists(source / "db")) GTEST_SKIP() << "no sample world " << source;
    TempDir dir;
    const fs::path world = dir.path() / "w";
    fs::copy(source, world, fs::copy_options::recursive);
    const KeyValues records = readWorld(world);
    const PruneBounds bounds = narrowBounds(cutThrough(world, records));

    // Declared before db so that the database closes before the options it was opened with are
    // destroyed.
    WorldOptions wo(true);
    leveldb::DB* raw = nullptr;
    ASSERT_TRUE(leveldb::DB::Open(wo.options, (world / "db").string(), &raw).ok());
    std::unique_ptr<leveldb::DB> db(raw);
    // Without a key to cut at, the second pass would run like the first and the comparison would
    // show nothing.
    ASSERT_FALSE(db->SplitKeys(2).empty()) << "the world no longer has tables to cut at";

    // The pass counts the keys [1/6] as it scans them; the count and its dots
    // are those of a single pass too.
    class Count : public CountInPass {
    public:
        bool counted(uint64_t n, const leveldb::Status& error) override {
            keys = n;
            return error.ok();
        }
        uint64_t keys = 0;
    };
    class Follower : public PruneObserver {};
    Follower follower;
    Count singleCount, parallelCount;
    RecordingReporter single, parallel;
    PruneStats singleStats, parallelStats;
    PruneRequest inOrder;
    inOrder.bounds = bounds;
    // Both passes read the same open database, so the first must not delete what the second is to
    // count.
    inOrder.dryRun = true;
    inOrder.observer = &follower;
    inOrder.count = &singleCount;
    // The copy carries the pointers too; observer and count are both replaced, or the two passes
    // would write into one Count.
    PruneRequest inParts = inOrder;
    inParts.observer = nullptr;
    inParts.count = &parallelCount;
    EXPECT_TRUE(pruneDatabase(db.get(), inOrder, single, &singleStats));
    EXPECT_TRUE(pruneDatabase(db.get(), inParts, parallel, &parallelStats));
    EXPECT_EQ(singleCount.keys, records.size());
    EXPECT_EQ(parallelCount.keys, records.size());
    size_t dots = 0;
    for (const Call& c : parallel.calls) dots += c.kind == 'F' && !c.text.empty() && c.text.find_first_not_of('.') == std::string::npos;
    // One line per 10000 keys begun: 10000 records give 9999 / 10000 + 1 = 1, and 10001 give 2.
    EXPECT_EQ(dots, (records.size() - 1) / 10000 + 1);
    ASSERT_EQ(parallel.calls.size(), single.calls.size());
    for (size_t i = 0; i < single.calls.size(); ++i) {
        EXPECT_EQ(parallel.calls[i].kind, single.calls[i].kind) << "call " << i;
        EXPECT_EQ(parallel.calls[i].text, single.calls[i].text) << "call " << i;
        EXPECT_EQ(parallel.calls[i].value, single.calls[i].value) << "call " << i;
    }
    EXPECT_GT(parallelStats.counts.total().chunks, 0u);
    EXPECT_EQ(parallelStats.counts.total().chunks, singleStats.counts.total().chunks);
    EXPECT_EQ(parallelStats.counts.total().entities, singleStats.counts.total().entities);
    EXPECT_EQ(parallelStats.counts.total().lostDigestValues, singleStats.counts.total().lostDigestValues);
    EXPECT_EQ(parallelStats.counts.total().bytes, singleStats.counts.total().bytes);
}

// With optimize, a trim reads every block once: the compaction decides the chunk
// records itself and counts them. At either level it must leave the records the
// plain trim leaves, log the same lines (besides the optimize's own) and give an
// observer that takes sums the same counts per dimension, on every sample world.
TEST(RealWorlds, OptimizedTrimLeavesAndSaysWhatThePlainTrimDoes) {
    const std::vector<fs::path> list = worlds();
    if (list.empty()) GTEST_SKIP() << "no worlds in " << TESSELLON_WORLDS_DIR;
    for (const fs::path& source : list) {
        SCOPED_TRACE(source.filename().string());
        TempDir dir;
        // The defaulted members let the table below name three values per run; the loop fills the
        // rest.
        struct Run {
            const char* name;
            bool optimize;
            OptimizeLevel level;
            KeyValues records{};
            std::vector<std::string> lines{};
            PruneStats stats{};
            previewResult plan{};
            uint64_t tableBytes = 0;
        } runs[3] = {{"plain", false, OptimizeLevel::Default},
                     {"optimized", true, OptimizeLevel::Default},
                     {"fast", true, OptimizeLevel::Fast}};
        for (Run& run : runs) {
            const fs::path world = dir.path() / run.name / source.filename();
            fs::create_directories(world.parent_path());
            fs::copy(source, world, fs::copy_options::recursive);
            pruneValues v = cutThrough(world, readWorld(world));
            v.optimize = run.optimize;
            RunOptions options;
            options.optimizeLevel = run.level;
            RecordingReporter rep;
            const TrimResult result = trimWorld(v, BackupChoice{}, rep, options);
            ASSERT_EQ(result.outcome.kind, OutcomeKind::Completed);
            run.plan.anySelected = anyDimensionSelected(v);  // else the plan is left all zero
            finishPlan(run.plan, result.stats);
            run.stats = result.stats;
            run.records = readWorld(world);
            for (const auto& e : fs::directory_iterator(world / "db"))
                if (e.path().extension() == ".ldb") run.tableBytes += fs::file_size(e.path());
            // Drops the lines from the optimize heading through the next blank one, and ends at
            // the "Process took" line, so that what is left can be equal between runs.
            bool optimizeLines = false;
            for (const std::string& line : rep.logLines()) {
                if (line == "-> Optimizing the database...") optimizeLines = true;
                if (line.rfind("\nProcess took ", 0) == 0) break;
                if (!optimizeLines) run.lines.push_back(line);
                else if (line.empty()) optimizeLines = false;  // the blank line before it stays
            }
        }
        const Run& plain = runs[0];
        // Every step counts by dimension what it logs in all: the columns add up
        // to the log's figures.
        for (const Run& run : runs) {
            SCOPED_TRACE(run.name);
            // Returns the number between before and after in the first line that has both, or 0
            // when none has. " |- Found 12 lost entities in the world!" yields 12; a line that is
            // missing passes only for a sum of 0.
            auto logged = [&run](const std::string& before, const std::string& after) -> uint64_t {
                for (const std::string& line : run.lines)
                    if (line.size() > before.size() + after.size() && line.rfind(before, 0) == 0 &&
                        line.compare(line.size() - after.size(), after.size(), after) == 0)
                        return std::stoull(line.substr(before.size(), line.size() - before.size() - after.size()));
                return 0;
            };
            const DimensionCounts sum = run.plan.counts.total();
            EXPECT_GT(sum.chunks, 0u);
            EXPECT_EQ(sum.chunks, logged(" |- Chunk data in this dimension, outside of safe area: ", ""));
            EXPECT_EQ(sum.digests, logged(" |- Digest data in this dimension, outside of safe area: ", ""));
            EXPECT_EQ(sum.entities, logged(" |- Found ", " lost entities in the world!"));
            EXPECT_EQ(sum.lostDigestValues, logged(" |- Found ", " lost entity digest values!"));
            EXPECT_EQ(sum.chunks, logged(" |- Deleted ", " chunk data keys from the world."));
            EXPECT_EQ(sum.entities, logged(" |- Deleted ", " entity keys from world."));
        }
        // Different sizes show that the level chosen in RunOptions reaches the tables written;
        // equal records alone would not tell.
        EXPECT_NE(runs[1].tableBytes, runs[2].tableBytes) << "the fast level wrote what the default writes";
        for (const Run* optimized : {&runs[1], &runs[2]}) {
            SCOPED_TRACE(optimized->name);
            const PruneStats &a = optimized->stats, &b = plain.stats;
            EXPECT_GT(a.counts.total().chunks, 0u);
            // Written as a truth test so that a failure prints the message and not two whole
            // worlds.
            EXPECT_TRUE(optimized->records == plain.records) << "the records differ";
            EXPECT_EQ(optimized->lines, plain.lines);
            EXPECT_EQ(a.counts.keyCount, b.counts.keyCount);
            EXPECT_EQ(a.counts.foundTotal().chunks, b.counts.foundTotal().chunks);
            EXPECT_EQ(a.counts.total().chunks, b.counts.total().chunks);
            EXPECT_EQ(a.counts.total().digests, b.counts.total().digests);
            EXPECT_EQ(a.counts.total().entities, b.counts.total().entities);
            EXPECT_EQ(a.counts.total().lostDigestValues, b.counts.total().lostDigestValues);
            EXPECT_EQ(a.counts.total().portals, b.counts.total().portals);
            EXPECT_EQ(a.counts.total().bytes, b.counts.total().bytes);
            EXPECT_TRUE(a.optimized);
            for (int d = 0; d < 4; ++d) {
                SCOPED_TRACE("column " + std::to_string(d));
                const DimensionCounts &x = optimized->plan.counts.dims[d], &y = plain.plan.counts.dims[d];
                EXPECT_EQ(x.chunks, y.chunks);
                EXPECT_EQ(x.digests, y.digests);
                EXPECT_EQ(x.entities, y.entities);
                EXPECT_EQ(x.lostDigestValues, y.lostDigestValues);
                EXPECT_EQ(x.portals, y.portals);
                EXPECT_EQ(x.bytes, y.bytes);
                if (d == 3) continue;
                EXPECT_EQ(optimized->plan.counts.found[d].chunks, plain.plan.counts.found[d].chunks);
                EXPECT_EQ(optimized->plan.counts.found[d].digests, plain.plan.counts.found[d].digests);
                EXPECT_EQ(optimized->plan.counts.found[d].bytes, plain.plan.counts.found[d].bytes);
            }
        }
    }
}
