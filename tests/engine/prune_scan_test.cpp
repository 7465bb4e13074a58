/*
 * Runs trims over small worlds built record by record and compares what is left with what should
 * be. The helper trim makes a world in a temporary folder, calls runPrune on it and reads it back,
 * so many tests just state records in, records out and the expected log lines. Entities are
 * followed through digests: one stays while a kept digest lists it. The PruneRun tests look at the
 * run around the scan: damage and failed opens that must leave the files alone, dry runs, and
 * progress texts. One test calls pruneDatabase itself so that its writes fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/progress.h"
#include "engine/prune_scan.h"
#include "engine/trim_world.h"
#include "engine/world_options.h"
#include "engine_test_util.h"

using namespace testutil;

namespace {

const std::string kValue = "v";

struct RunResult {
    OutcomeKind status;
    KeyValues after;
    RecordingReporter reporter;
    PruneStats stats;
};

// Overworld only, keeping chunks x 0..1 and z 0..1 unless told otherwise.
pruneValues request(const fs::path& world) {
    pruneValues v;
    v.worldDir = world.generic_string();
    v.overworld = dimensionFromBlocks(true, 0, 31, 0, 31);
    return v;
}

// makeRequest is a function rather than a finished request because the world's path is known only
// once the temporary folder is made. It is a plain function pointer, so a lambda passed here
// cannot capture anything.
RunResult trim(const KeyValues& records, pruneValues (*makeRequest)(const fs::path&) = request,
               bool dryRun = false) {
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, records);
    RunResult r;
    RunOptions o;
    o.dryRun = dryRun;
    r.status = runPrune(makeRequest(world), r.reporter, o, &r.stats);
    // The TempDir is local to this function, so the records have to be read before it returns.
    r.after = readWorld(world);
    return r;
}

}  // namespace

// Entity 3 is listed only by the digest at (5, 5); when that digest goes, 3 has no listing left
// and counts as lost. Entity 2 survives through the digest at (0, 0). The log therefore shows one
// digest and one entity deleted, and two chunk keys: (5, 5) and (2, 1).
TEST(PruneScan, DigestOutsideTakesItsUnsharedEntitiesAlong) {
    const KeyValues records = {
        {digestKey(0, 0), ids({1, 2})},  // kept
        {digestKey(5, 5), ids({2, 3})},  // outside: 2 is still listed by the kept digest
        {actorKey(1), "a1"}, {actorKey(2), "a2"}, {actorKey(3), "a3"},
        {chunkKey(0, 0, 0, 0x2c), kValue}, {chunkKey(5, 5, 0, 0x2c), kValue},
        {chunkKey(1, 1, 0, 0x2f, 0), kValue}, {chunkKey(2, 1, 0, 0x2f, 0), kValue},  // x == chunkX2: outside
    };
    RunResult r = trim(records);
    EXPECT_EQ(r.status, OutcomeKind::Completed);
    const KeyValues expected = {
        {digestKey(0, 0), ids({1, 2})}, {actorKey(1), "a1"}, {actorKey(2), "a2"},
        {chunkKey(0, 0, 0, 0x2c), kValue}, {chunkKey(1, 1, 0, 0x2f, 0), kValue},
    };
    EXPECT_EQ(r.after, expected);
    EXPECT_TRUE(r.reporter.logged(" |- Found 1 lost entities in the world!"));
    EXPECT_TRUE(r.reporter.logged(" |- Deleted 2 chunk data keys from the world."));
    EXPECT_TRUE(r.reporter.logged(" |- Deleted 1 digest data keys from the world."));
    EXPECT_TRUE(r.reporter.logged(" |- Deleted 1 entity keys from world."));
}

// Only the Nether is selected. Its chunk (3, 3) lies outside chunks 0..1 and goes, while the
// Overworld digest and chunk at 900 stay and keep entity 1. Entities 7 and -2 are in no digest,
// and since an entity key is made from the id alone, with no dimension, they go as well.
TEST(PruneScan, UnlistedEntitiesGoWhicheverDimensionIsSelected) {
    const KeyValues records = {
        {digestKey(900, 900), ids({1})},  // Overworld, far away, but the Overworld is not selected
        {actorKey(1), "a1"}, {actorKey(7), "orphan"}, {actorKey(-2), "orphan"},
        {chunkKey(900, 900, 0, 0x2c), kValue}, {chunkKey(3, 3, 1, 0x2c), kValue},
    };
    RunResult r = trim(records, [](const fs::path& w) {
        pruneValues v;
        v.worldDir = w.generic_string();
        v.nether = dimensionFromBlocks(true, 0, 31, 0, 31);
        return v;
    });
    const KeyValues expected = {
        {digestKey(900, 900), ids({1})}, {actorKey(1), "a1"}, {chunkKey(900, 900, 0, 0x2c), kValue},
    };
    EXPECT_EQ(r.after, expected);
    EXPECT_TRUE(r.reporter.logged(" |- Found 2 lost entities in the world!"));
    EXPECT_TRUE(r.reporter.logged(" |- Deleted 1 chunk data keys from the world."));
}

TEST(PruneScan, DigestsLosingIdsAreRewrittenLastScannedOnly) {
    // 7 has no entity: the digest keeps 5 and 9 in order. 4 is listed by two
    // digests; only the one scanned last is rewritten.
    const KeyValues records = {
        {digestKey(0, 0), ids({5, 7, 9})},
        {digestKey(1, 0), ids({4})},
        {digestKey(1, 1), ids({4, 6, 4})},
        {actorKey(5), "a"}, {actorKey(6), "a"}, {actorKey(9), "a"},
    };
    RunResult r = trim(records);
    EXPECT_EQ(r.after.at(digestKey(0, 0)), ids({5, 9}));
    EXPECT_EQ(r.after.at(digestKey(1, 0)), ids({4}));
    EXPECT_EQ(r.after.at(digestKey(1, 1)), ids({6}));
    // This counts distinct ids, not places: 7 and 4 make 2, although 4 is listed three times. In
    // the digest at (1, 1) both copies of 4 are dropped, leaving 6.
    EXPECT_TRUE(r.reporter.logged(" |- Found 2 lost entity digest values!"));
    EXPECT_EQ(r.stats.counts.total().lostDigestValues, 2u);
}

TEST(PruneScan, WithoutDigestsEveryEntityIsLost) {
    RunResult r = trim({{actorKey(1), "a"}, {actorKey(2), "b"}, {"BiomeData", "x"}});
    EXPECT_EQ(r.after, (KeyValues{{"BiomeData", "x"}}));
    EXPECT_TRUE(r.reporter.logged(" |- Found 2 lost entities in the world!"));
    EXPECT_TRUE(r.reporter.logged(" |- No lost entity digest values found."));
}

// Five entities are stored and the digest lists only 7, so four are lost. The two extreme ids
// check that the full 64-bit range survives being noted as lost and turned back into a key; one
// wrong byte would leave that record behind.
TEST(PruneScan, LostEntityKeysAreWrittenBackExactly) {
    // Entity keys sort by the id's unsigned bytes, so -2 comes after 9; a key
    // longer than the usual 19 bytes is deleted as it is stored.
    const KeyValues records = {
        {digestKey(0, 0), ids({7})}, {actorKey(-2), "a"}, {actorKey(7), "b"},
        {actorKey(9) + "tail", "c"}, {actorKey(INT64_MIN), "d"}, {actorKey(INT64_MAX), "e"},
    };
    RunResult r = trim(records);
    EXPECT_EQ(r.after, (KeyValues{{digestKey(0, 0), ids({7})}, {actorKey(7), "b"}}));
    EXPECT_TRUE(r.reporter.logged(" |- Found 4 lost entities in the world!"));
    EXPECT_TRUE(r.reporter.logged(" |- Deleted 4 entity keys from world."));
}

// Digest (5, 5) is outside, so entity 2 joins 9 and -4 as the 3 lost entities. Id 7 has no entity
// and is dropped from digest (0, 0), the 1 lost digest value. The expected records are spelled out
// as well as compared between the runs, so two runs with the same mistake would not pass.
TEST(PruneScan, WithoutATemporaryFolderTheKeysStayInMemoryAndTheResultIsTheSame) {
    const KeyValues records = {
        {digestKey(0, 0), ids({1, 7})}, {digestKey(5, 5), ids({2})}, {actorKey(1), "a"}, {actorKey(2), "b"},
        {actorKey(9) + "tail", "c"}, {actorKey(-4), "d"}, {chunkKey(0, 0, 0, 0x2c), kValue},
        {chunkKey(5, 5, 0, 0x2c), kValue}, {chunkKey(9, 9, 1, 0x2f, 0), kValue},
    };
    const RunResult spilled = trim(records);
    RunResult inMemory;
    {
        TempDir dir;
        const fs::path world = dir.path() / "w";
        makeWorld(world, records);
        // Restored even if the trim throws, so later tests keep their folder.
        struct TmpDirGuard {
            // No value means the variable was not set, which differs from being set to an empty
            // text; the destructor then unsets it. The text is copied because setenv may
            // invalidate the pointer that getenv returned.
            std::optional<std::string> saved;
            explicit TmpDirGuard(const std::string& to) {
                if (const char* had = std::getenv("TMPDIR")) saved = had;
                ::setenv("TMPDIR", to.c_str(), 1);
            }
            ~TmpDirGuard() {
                if (saved) ::setenv("TMPDIR", saved->c_str(), 1);
                else ::unsetenv("TMPDIR");
            }
        };
        {
            // This folder is never created, so a temporary file cannot be made in it. The inner
            // scope puts the old setting back before the world is read again.
            TmpDirGuard guard((dir.path() / "missing").string());
            inMemory.status = runPrune(request(world), inMemory.reporter, {}, &inMemory.stats);
        }
        inMemory.after = readWorld(world);
    }
    EXPECT_EQ(inMemory.status, OutcomeKind::Completed);
    EXPECT_EQ(inMemory.after, spilled.after);
    EXPECT_EQ(inMemory.after, (KeyValues{{digestKey(0, 0), ids({1})}, {actorKey(1), "a"},
                                         {chunkKey(0, 0, 0, 0x2c), kValue}, {chunkKey(9, 9, 1, 0x2f, 0), kValue}}));
    // The cast gives both elements the type const RunResult*; with two different pointer types the
    // list's element type could not be deduced.
    for (const RunResult* r : {&spilled, static_cast<const RunResult*>(&inMemory)}) {
        EXPECT_TRUE(r->reporter.logged(" |- Found 3 lost entities in the world!"));
        EXPECT_TRUE(r->reporter.logged(" |- Found 1 lost entity digest values!"));
        EXPECT_TRUE(r->reporter.logged(" |- Deleted 3 entity keys from world."));
    }
}

// A dimension number the game does not have is never trimmed, yet its records
// belong to the world: the log's "found" figures count them, in the fourth
// column, whether the trim is written as new tables or inside the optimize's
// compaction (which counts the chunk records itself).
TEST(PruneScan, RecordsOfAnUnknownDimensionAreFoundAndKept) {
    const KeyValues records = {
        {chunkKey(0, 0, 0, 0x2c), kValue},    {chunkKey(5, 5, 0, 0x2c), kValue},
        {chunkKey(5, 5, 7, 0x2c), kValue},    {chunkKey(5, 5, 7, 0x2f, 0), kValue},
        {digestKey(5, 5, 7), ids({1})},       {actorKey(1), "a1"},
    };
    for (const bool optimize : {false, true}) {
        SCOPED_TRACE(optimize ? "with optimize" : "without optimize");
        // The unary plus turns the lambda into a plain function pointer, the type trim takes.
        RunResult r = trim(records, optimize ? +[](const fs::path& w) {
            pruneValues v = request(w);
            v.optimize = true;
            return v;
        } : request);
        EXPECT_EQ(r.status, OutcomeKind::Completed);
        // Just one record goes: chunk (5, 5) of the Overworld. Entity 1 is listed only by the
        // digest in dimension 7, so it stays only if that digest is read and treated as kept.
        KeyValues kept = records;
        kept.erase(chunkKey(5, 5, 0, 0x2c));
        EXPECT_EQ(r.after, kept);
        // The four are two Overworld chunk records and two of dimension 7. In the next line the 26
        // spaces after the figure belong to the logged text.
        EXPECT_TRUE(r.reporter.logged(" |- Chunk data found in the world: 4"));
        EXPECT_TRUE(r.reporter.logged(" |- Digest data found in the world: 1" + std::string(26, ' ')));
        EXPECT_TRUE(r.reporter.logged(" |- Chunk data in this dimension, outside of safe area: 1"));
        const TrimCounts& c = r.stats.counts;
        EXPECT_EQ(c.found[3].chunks, 2u);
        EXPECT_EQ(c.found[3].digests, 1u);
        EXPECT_EQ(c.found[0].chunks, 2u);
        EXPECT_EQ(c.dims[3].chunks + c.dims[3].digests + c.dims[3].entities, 0u);
    }
}

TEST(PruneScan, OnlyNamedRecordsChangesNothing) {
    const KeyValues records = {{"Overworld", "o"}, {"scoreboard", "s"}, {"~local_player", "p"}, {"mobevents", "m"}};
    RunResult r = trim(records);
    EXPECT_EQ(r.status, OutcomeKind::Completed);
    EXPECT_EQ(r.after, records);
    for (const char* line : {" |- No lost entities found. ", " |- No lost entity digest values found.",
                             " |- No Chunk, digest or entity keys to delete."})
        EXPECT_TRUE(r.reporter.logged(line)) << line;
}

// An Overworld chunk key is two 4-byte coordinates and a type byte, so 9 bytes, or 10 with a
// sub-chunk index; mVillages and dimension0 have just those lengths. Read as coordinates, their
// letters would give chunks far outside the single kept one, and the records would be deleted.
// Shortened keys, such as an entity key of 15 bytes instead of 19, must stay too.
TEST(PruneScan, UnknownKeysOfChunkLengthsSurviveATinyOverworldTrim) {
    const KeyValues records = {
        {"dimension0", "legacy"}, {"dimension2", "legacy"}, {"mVillages", "legacy"}, {"villages", "legacy"},
        {actorKey(1).substr(0, 15), "short"}, {digestKey(1, 1, 1).substr(0, 14), "short"},
        {"PosTrackDB-0x00000001", "lodestone"}, {chunkKey(40, 40, 0, 0x2c), kValue},
    };
    RunResult r = trim(records, [](const fs::path& w) {
        pruneValues v;
        v.worldDir = w.generic_string();
        v.overworld = dimensionFromBlocks(true, 0, 15, 0, 15);  // one chunk
        return v;
    });
    KeyValues expected = records;
    expected.erase(chunkKey(40, 40, 0, 0x2c));
    EXPECT_EQ(r.after, expected);
}

TEST(PruneScan, FailedBatchWriteLogsOnlyTheErrorAndPortalsStillRun) {
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, {{chunkKey(9, 9, 0, 0x2c), kValue}, {"portals", portalsValue({portal(0, 500, 500)})}});
    // A read-only handle refuses every write, like a full disk would.
    WorldOptions wo(true);
    leveldb::DB* db = nullptr;
    ASSERT_TRUE(leveldb::DB::Open(wo.options, (world / "db").string(), &db).ok());
    RecordingReporter rep;
    // This has to come before the next declaration, whose variable is also called request and
    // hides the function from there on.
    pruneValues v = request(world);
    PruneRequest request;
    request.bounds = narrowBounds(v);
    request.keyCount = 2;
    // The failed batch makes pruneDatabase return false, yet it goes on to the portal step, whose
    // own write fails as well. Neither step may claim a deletion, so no log line may begin with
    // the "Deleted" text.
    EXPECT_FALSE(pruneDatabase(db, request, rep));
    delete db;
    const auto lines = rep.logLines();
    EXPECT_TRUE(rep.logged("Error deleting database keys!"));
    for (const std::string& line : lines) EXPECT_EQ(line.rfind(" |- Deleted ", 0), std::string::npos) << line;
    EXPECT_TRUE(rep.logged("-> Removing portal data..."));
    EXPECT_TRUE(rep.logged("Error deleting portal data!"));
    ASSERT_GE(rep.calls.size(), 3u);
    const auto& last = rep.calls;
    EXPECT_EQ(last[last.size() - 3].value, 100);
    EXPECT_EQ(last[last.size() - 2].text, "Done...");
    EXPECT_EQ(last[last.size() - 1].kind, 'F');
    EXPECT_EQ(readWorld(world).size(), 2u);
}

// The count and the scan read every block, checksums included, before anything
// is written: a damaged block stops the run with every file as it was, and the
// LOCK file that the game had not left behind is not created either.
TEST(PruneRun, DamagedBlockStopsTheRunBeforeAnyFileChanges) {
    TempDir dir;
    const fs::path world = dir.path() / "w";
    KeyValues records;
    // A constant seed gives the same bytes on each run, so the damage hits the same data. It must
    // not be 0, because the shifts and XORs below would then yield nothing but zeros.
    uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 300; ++i) {
        std::string value(1000, '\0');
        for (char& c : value) {  // incompressible, so the data blocks fill the table
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            c = char(x);
        }
        // With z at 40 each record is outside chunks 0..1, so an undamaged run would delete all
        // 300.
        records[chunkKey(i, 40, 0, 0x2c)] = value;
    }
    makeWorld(world, records);
    fs::remove(world / "db" / "LOCK");
    fs::path table;
    for (const auto& e : fs::directory_iterator(world / "db"))
        if (e.path().extension() == ".ldb" && (table.empty() || fs::file_size(e.path()) > fs::file_size(table)))
            table = e.path();
    ASSERT_FALSE(table.empty());
    const fs::path pristine = dir.path() / "pristine";
    fs::copy(world, pristine, fs::copy_options::recursive);
    // The first data block, one in the middle, and the last: a trim with optimize
    // meets each in its one read, after its first write has begun.
    const uint64_t size = fs::file_size(table);
    for (const uint64_t at : {uint64_t(100), size / 3, size * 9 / 10}) {
        SCOPED_TRACE("damage at " + std::to_string(at) + " of " + std::to_string(size));
        fs::remove_all(world);
        fs::copy(pristine, world, fs::copy_options::recursive);
        {
            // The XOR flips one bit, so the byte is sure to change whatever it was. A file stream
            // needs a seek between reading and writing, hence the seekp to the same place. The
            // inner scope closes the file, which puts the change on disk before the snapshot is
            // taken.
            std::fstream f(table, std::ios::in | std::ios::out | std::ios::binary);
            f.seekg(std::streamoff(at));
            const char c = char(f.peek() ^ 0x10);
            f.seekp(std::streamoff(at));
            f.put(c);
        }
        const auto files = snapshotFiles(world);
        for (const bool optimize : {false, true}) {
            pruneValues v = request(world);
            v.optimize = optimize;
            RecordingReporter rep;
            EXPECT_EQ(runPrune(v, rep), OutcomeKind::Damaged);  // a checksum mismatch is damage
            EXPECT_TRUE(rep.logged("->Process Failed."));
            EXPECT_FALSE(rep.logged(" |- Deleted 300 chunk data keys from the world."));
            EXPECT_EQ(snapshotFiles(world), files);
            EXPECT_FALSE(fs::exists(world / "db" / "LOCK"));
        }
    }
}

// The world folder exists but holds no db folder. The run has to end at the open, before the count
// and the optimize step, and must not create db on the way. The elapsed time is still the last
// line logged; rfind with position 0 tests that the line begins with that text.
TEST(PruneRun, FailedOpenTouchesNothingAndSaysSo) {
    TempDir dir;
    const fs::path world = dir.path() / "nodb";
    fs::create_directories(world);
    RecordingReporter rep;
    pruneValues v = request(world);
    v.optimize = true;
    EXPECT_EQ(runPrune(v, rep), OutcomeKind::OpenFailed);
    EXPECT_TRUE(rep.logged(" |- Opening Source World : nodb failed."));
    EXPECT_TRUE(rep.logged("->Process Failed."));
    EXPECT_FALSE(rep.logged("->Process Complete."));
    EXPECT_FALSE(rep.logged("-> Calculating Database Size."));
    EXPECT_FALSE(fs::exists(world / "db"));
    EXPECT_EQ(rep.logLines().back().rfind("\nProcess took ", 0), 0u);

    // The name in the log is whatever follows the last "/", whole.
    const struct { std::string dir, name; } names[] = {
        {"tessellon-no-such-world", "tessellon-no-such-world"},
        {(dir.path() / "Welt \xc3\xa4\xc3\xb6\xc3\xbc \xe4\xb8\x96\xe7\x95\x8c").generic_string(),
         "Welt \xc3\xa4\xc3\xb6\xc3\xbc \xe4\xb8\x96\xe7\x95\x8c"},
    };
    // The first path has no "/" at all, so the whole text is the name. The second ends in a name
    // with spaces and multi-byte UTF-8 letters, which must come through uncut.
    for (const auto& n : names) {
        RecordingReporter r2;
        pruneValues p;
        p.worldDir = n.dir;
        p.optimize = true;
        EXPECT_EQ(runPrune(p, r2), OutcomeKind::OpenFailed);
        EXPECT_TRUE(r2.logged(" |- Loading " + n.name + " world...")) << n.name;
        EXPECT_TRUE(r2.logged(" |- Opening Source World : " + n.name + " failed.")) << n.name;
        EXPECT_FALSE(fs::exists(fs::u8path(n.dir))) << n.dir;
    }
}

// Entity 2 loses its digest at (7, 0) and entity 3 was in none, which gives 2 lost entities; id 8
// has no entity, which gives 1 lost digest value. The dry run comes first because the real one
// changes the world.
TEST(PruneRun, DryRunLogsTheSameCountsAndChangesNoFile) {
    const KeyValues records = {
        {digestKey(0, 0), ids({1, 8})}, {digestKey(7, 0), ids({2})}, {actorKey(1), "a"}, {actorKey(2), "b"},
        {actorKey(3), "c"}, {chunkKey(7, 0, 0, 0x2c), kValue},
        {"portals", portalsValue({portal(0, 8, 8), portal(0, 5000, 8)})},
    };
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, records);
    const auto before = snapshotFiles(world);
    RecordingReporter dry;
    PruneStats planned;
    EXPECT_EQ(planPrune(request(world), dry, &planned), OutcomeKind::Completed);
    EXPECT_EQ(snapshotFiles(world), before);

    RecordingReporter real;
    PruneStats done;
    pruneValues v = request(world);
    // With optimize the trim is written during the compaction, so the dry run's figures are
    // compared with that way of writing.
    v.optimize = true;
    EXPECT_EQ(runPrune(v, real, {}, &done), OutcomeKind::Completed);
    for (const char* line : {" |- Found 2 lost entities in the world!", " |- Found 1 lost entity digest values!",
                             " |- Found 1 portal records in this dimension, outside of the safe area."}) {
        EXPECT_TRUE(dry.logged(line)) << line;
        EXPECT_TRUE(real.logged(line)) << line;
    }
    EXPECT_TRUE(dry.logged(" |- Would delete 1 chunk data keys from the world."));
    EXPECT_EQ(planned.counts.total().chunks, done.counts.total().chunks);
    EXPECT_EQ(planned.counts.total().digests, done.counts.total().digests);
    EXPECT_EQ(planned.counts.total().entities, done.counts.total().entities);
    EXPECT_EQ(planned.counts.total().lostDigestValues, done.counts.total().lostDigestValues);
    EXPECT_EQ(planned.counts.total().portals, 1u);
    EXPECT_EQ(done.counts.total().portals, 1u);
    EXPECT_EQ(planned.counts.total().bytes, done.counts.total().bytes);
    EXPECT_FALSE(planned.deleted);
    EXPECT_TRUE(done.deleted);
}

// 60000 ms still counts as seconds, and seconds are cut off, so 7999 ms gives 7. Longer times show
// minutes with two significant digits: 61000 ms is 1.017, shown as 1, and 125000 ms is 2.08, shown
// as 2.1. For 100 minutes two digits are too few for plain notation, so 1e+02 appears.
TEST(PruneRun, ElapsedTimeText) {
    const struct { int64_t ms; const char* text; } cases[] = {
        {7999, "7 seconds to complete"},     {60000, "60 seconds to complete"},
        {61000, "1 minutes to complete"},    {90000, "1.5 minutes to complete"},
        {125000, "2.1 minutes to complete"}, {6000000, "1e+02 minutes to complete"},
        {0, "0 seconds to complete"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatElapsed(c.ms), c.text) << c.ms;
}

// The percentage is rounded up and sent only when it grows: item 1 of 1000 is 0.1, sent as 1, and
// item 999 is 99.9, sent as 100. Items count from 0, so a short run ends below 100: the last of 3
// items is 66.67, sent as 67.
TEST(PruneRun, ProgressRuleSendsOnlyGrowingWholePercentages) {
    RecordingReporter rep;
    ProgressRule rule(rep);
    for (uint64_t i = 0; i < 1000; ++i) rule.step(i, 1000);
    std::vector<int> sent;
    for (const Call& c : rep.calls) sent.push_back(c.value);
    ASSERT_EQ(sent.size(), 100u);  // 1..100: item 0 sends nothing
    for (size_t k = 0; k < sent.size(); ++k) EXPECT_EQ(sent[k], int(k) + 1);
    RecordingReporter three;
    ProgressRule small(three);
    for (uint64_t i = 0; i < 3; ++i) small.step(i, 3);
    ASSERT_EQ(three.calls.size(), 2u);
    EXPECT_EQ(three.calls[0].value, 34);  // ceil(33.33)
    EXPECT_EQ(three.calls[1].value, 67);
}

// The count [1/6] is made by the scan's own pass; the bar still shows the
// count's dots while it runs, and the count line comes before the scan's lines.
TEST(PruneRun, KeyCountAnimatesEveryTenThousandKeys) {
    // The dots change at item 0 and again at item 10000. So 10000 keys, items 0 to 9999, show one
    // change, one more key adds a second, and an empty database shows none.
    const struct { int keys; std::vector<std::string> formats; } cases[] = {
        {0, {"Scanning...", "%p%"}},
        {10000, {"Scanning...", "..", "%p%"}},
        {10001, {"Scanning...", "..", "...", "%p%"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        KeyValues records;
        for (int i = 0; i < c.keys; ++i) records["k" + std::to_string(100000 + i)] = "";
        makeWorld(dir.path() / "w", records);
        RecordingReporter rep;
        PruneStats stats;
        ASSERT_EQ(planPrune(request(dir.path() / "w"), rep, &stats), OutcomeKind::Completed);
        EXPECT_EQ(stats.counts.keyCount, uint64_t(c.keys));
        // The bar between the count's label and the scan's.
        std::vector<std::string> formats;
        int section = 0;
        const Call* lastOfCount = nullptr;
        for (const Call& call : rep.calls) {
            // A 'B' call sets the bar's label. section is 0 before the count's label, 1 while that
            // label stands and 2 from the next label on; 2 * (section > 0) keeps it at 0 for
            // labels that come earlier.
            if (call.kind == 'B') section = call.text == "[1/6] Calculating Database Size..." ? 1 : 2 * (section > 0);
            if (section != 1) continue;
            if (call.kind == 'F') formats.push_back(call.text);
            if (call.kind != 'L') lastOfCount = &call;
        }
        EXPECT_EQ(formats, c.formats) << c.keys;
        ASSERT_NE(lastOfCount, nullptr);
        EXPECT_EQ(lastOfCount->kind, 'P');
        EXPECT_EQ(lastOfCount->value, 0);
        const std::vector<std::string> lines = rep.logLines();
        const auto counted = std::find(lines.begin(), lines.end(),
                                       " |- Source Database has " + std::to_string(c.keys) + " keys to process.");
        ASSERT_NE(counted, lines.end());
        // One other line stands between the count line and the scan's heading, hence + 2.
        EXPECT_EQ(*(counted + 2), "-> Scanning database...");
    }
}

TEST(PruneRun, OptimizeEndsOnItsFinalTexts) {
    TempDir dir;
    KeyValues records;
    for (int i = 0; i < 3000; ++i) records[chunkKey(i, 0, 0, 0x2c)] = std::string(200, char(i));
    makeWorld(dir.path() / "w", records);
    RecordingReporter rep;
    pruneValues v;
    v.worldDir = (dir.path() / "w").generic_string();
    v.optimize = true;  // optimize-only: no coordinates, no count
    EXPECT_EQ(runPrune(v, rep), OutcomeKind::Completed);
    EXPECT_FALSE(rep.logged("-> Calculating Database Size."));
    // The last bar texts before the closing label are the compaction's own.
    std::vector<const Call*> bar;
    for (const Call& c : rep.calls)
        if (c.kind != 'L') bar.push_back(&c);
    ASSERT_GE(bar.size(), 5u);
    EXPECT_EQ(bar.front()->text, "Optimizing World... This can take a long time!");
    EXPECT_EQ(bar[bar.size() - 4]->text, "Finished Optimizing...");
    EXPECT_EQ(bar[bar.size() - 3]->text, "Optimized");
    EXPECT_EQ(bar[bar.size() - 2]->value, 100);
    EXPECT_EQ(bar.back()->text, "Done.");
    // Compaction rewrites files, not records, so the 3000 entries must come back unchanged.
    EXPECT_EQ(readWorld(dir.path() / "w"), records);
}
