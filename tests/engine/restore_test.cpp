// Bringing areas back from a backup: what comes back, what never is overwritten,
// which sources are refused, and that a damaged source or a kill at any disk
// change leaves the world whole.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <tuple>

#include "damage_util.h"
#include "engine/backup.h"
#include "engine/portal_records.h"
#include "engine/restore.h"
#include "engine/world_keys.h"
#include "engine_test_util.h"
#include "nbt/nbt.h"
#include "support/run_tool.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace testutil;

namespace {

// A level.dat holding only the seed: all a restore reads of it.
void writeLevelDat(const fs::path& world, int64_t seed) {
    // NBT: a compound (10) holding one long (4), its eight bytes, and the end tag 0. The file puts
    // two 32-bit numbers ahead of that, the second being the length of the body, so the body has
    // to be built first.
    std::string body = named(10, "") + named(4, "RandomSeed");
    // Little-endian, lowest byte first: seed 42 gives 0x2a and seven zero bytes. The unsigned cast
    // shifts a negative seed bit for bit without dragging its sign along.
    for (int i = 0; i < 8; ++i) body += char((uint64_t(seed) >> (8 * i)) & 0xff);
    body += '\0';
    damage::writeBytes(world / "level.dat", i32(10) + i32(int32_t(body.size())) + body);
}

void makeSeededWorld(const fs::path& world, const KeyValues& records, int64_t seed = 42) {
    makeWorld(world, records);
    writeLevelDat(world, seed);
}

// Takes two block corners, x and z of the first and then of the second, while dimensionFromBlocks
// wants both x before both z. Blocks 64 to 111 become chunks 4 to 6. dim indexes a table of three,
// so it has to be 0, 1 or 2; the other two dimensions keep their defaults.
RestoreRequest request(const fs::path& world, const fs::path& source, int32_t dim, int64_t x1, int64_t z1,
                       int64_t x2, int64_t z2) {
    RestoreRequest req;
    req.values.worldDir = world.string();
    req.sourceDir = source.string();
    dimensionValues* dims[3] = {&req.values.overworld, &req.values.nether, &req.values.end};
    *dims[dim] = dimensionFromBlocks(true, x1, x2, z1, z2);
    return req;
}

RestoreResult restore(const RestoreRequest& req, bool dryRun = false) {
    NullReporter quiet;
    RunOptions options;
    options.dryRun = dryRun;
    return restoreWorld(req, BackupChoice{}, quiet, options);
}

// Reduces the portals record to (dimension, x, z), so order and repeats in the list do not matter.
// A world without the record gives an empty set, and an incomplete document fails the calling test
// but still yields the positions that were read.
std::set<std::tuple<int, int, int>> portalPositions(const KeyValues& world) {
    std::set<std::tuple<int, int, int>> out;
    const auto it = world.find("portals");
    if (it == world.end()) return out;
    NbtTag doc;
    readDocument(it->second, 0, doc);
    EXPECT_FALSE(doc.incomplete);
    for (const PortalRecord& p : collectPortalRecords(doc))
        out.emplace(std::stoi(p.dimText), std::stoi(p.xText), std::stoi(p.zText));
    return out;
}

// Chunk (5,5) of the Overworld and (2,-3) of the Nether as a backup holds them,
// with their entities; the area restored is blocks 64..111 x 64..111 of the
// Overworld (chunks 4..6), and chunk 9,9 lies outside it.
KeyValues backupRecords() {
    // The portal at 80,90 stands in chunk 5,5 and comes back with the area; the one at 500,500,
    // chunk 9,9 and the player record must stay behind.
    return {
        {chunkKey(5, 5, 0, 0x2f, 0), "sub0"},
        {chunkKey(5, 5, 0, 0x2f, 1), "sub1"},
        {chunkKey(5, 5, 0, 0x2c), "v"},
        {digestKey(5, 5), ids({1, 2})},
        {actorKey(1), "cow"},
        {actorKey(2), "pig"},
        {chunkKey(9, 9, 0, 0x2c), "outside"},
        {digestKey(9, 9), ids({3})},
        {actorKey(3), "sheep"},
        {"portals", portalsValue({portal(0, 80, 90), portal(0, 500, 500)})},
        {"~local_player", "old player"},
    };
}

}  // namespace

// Each case: the world before the restore, whether chunks it still has are
// replaced, and the world after.
TEST(Restore, BringsBackTheAreaAndNeverOverwritesWhatTheWorldHolds) {
    // The first case expects one chunk of three records, one digest, two entities and one portal.
    // In the second the world owns id 2, so one entity comes back and one is skipped. In the third
    // nothing but the portal is added. In the fourth the later sub-chunk 7 and entity 7 disappear
    // along with the chunk they belong to.
    const KeyValues backup = backupRecords();
    struct Case {
        const char* name;
        KeyValues world;
        bool replace;
        KeyValues expected;
        RestoreCounts counts;
    };
    const std::string emptyPortals = portalsValue({});
    std::vector<Case> cases = {
        {"trimmed away: the chunk, its digest, its entities and its portal come back",
         {{"~local_player", "new player"}, {"portals", emptyPortals}},
         false,
         {{chunkKey(5, 5, 0, 0x2f, 0), "sub0"},
          {chunkKey(5, 5, 0, 0x2f, 1), "sub1"},
          {chunkKey(5, 5, 0, 0x2c), "v"},
          {digestKey(5, 5), ids({1, 2})},
          {actorKey(1), "cow"},
          {actorKey(2), "pig"},
          {"~local_player", "new player"}},
         {1, 3, 1, 2, 1, 0, 0, 0}},
        {"an id the world holds stays, and the digest that comes back leaves it out",
         {{actorKey(2), "the world's own pig"}, {"portals", portalsValue({portal(0, 80, 90)})}},
         false,
         {{chunkKey(5, 5, 0, 0x2f, 0), "sub0"},
          {chunkKey(5, 5, 0, 0x2f, 1), "sub1"},
          {chunkKey(5, 5, 0, 0x2c), "v"},
          {digestKey(5, 5), ids({1})},
          {actorKey(1), "cow"},
          {actorKey(2), "the world's own pig"}},
         {1, 3, 1, 1, 0, 0, 0, 1}},
        {"a chunk the world still has is kept without replace",
         {{chunkKey(5, 5, 0, 0x2c), "new"}, {digestKey(5, 5), ids({7})}, {actorKey(7), "wolf"}},
         false,
         {{chunkKey(5, 5, 0, 0x2c), "new"}, {digestKey(5, 5), ids({7})}, {actorKey(7), "wolf"}},
         {0, 0, 0, 0, 1, 1, 0, 0}},
        {"replace: the world's chunk and its entities give way to the backup's",
         {{chunkKey(5, 5, 0, 0x2c), "new"},
          {chunkKey(5, 5, 0, 0x2f, 7), "built later"},
          {digestKey(5, 5), ids({7})},
          {actorKey(7), "wolf"}},
         true,
         {{chunkKey(5, 5, 0, 0x2f, 0), "sub0"},
          {chunkKey(5, 5, 0, 0x2f, 1), "sub1"},
          {chunkKey(5, 5, 0, 0x2c), "v"},
          {digestKey(5, 5), ids({1, 2})},
          {actorKey(1), "cow"},
          {actorKey(2), "pig"}},
         {1, 3, 1, 2, 1, 0, 1, 0}},
    };
    // The world's portal list, when it has one, gets the backup's portal at 80,90.
    for (Case& c : cases)
        if (c.counts.portalRecords) c.expected["portals"] = portalsValue({portal(0, 80, 90)});
    // This world already lists the portal at 80,90, so its record has to stay byte for byte. The
    // third and fourth worlds start without a portals record and still end with one.
    cases[1].expected["portals"] = cases[1].world["portals"];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        makeSeededWorld(dir.path() / "backup", backup);
        makeSeededWorld(dir.path() / "world", c.world);
        RestoreRequest req = request(dir.path() / "world", dir.path() / "backup", 0, 64, 64, 111, 111);
        req.replace = c.replace;

        // The dry run goes first, as it must leave the world untouched and yet report the counts
        // of the real run. After a real restore the chunk would already be there and the counts
        // would differ.
        const RestoreResult dry = restore(req, true);
        ASSERT_EQ(dry.outcome.kind, OutcomeKind::Completed) << dry.outcome.message;
        EXPECT_EQ(readWorld(dir.path() / "world"), c.world) << "a dry run changed the world";

        const RestoreResult done = restore(req);
        ASSERT_EQ(done.outcome.kind, OutcomeKind::Completed) << done.outcome.message;
        EXPECT_EQ(readWorld(dir.path() / "world"), c.expected);
        for (const RestoreResult* r : {&dry, &done}) {
            const RestoreCounts& n = r->dims[0];
            EXPECT_EQ(std::make_tuple(n.chunks, n.chunkRecords, n.digests, n.entities, n.skippedChunks),
                      std::make_tuple(c.counts.chunks, c.counts.chunkRecords, c.counts.digests, c.counts.entities,
                                      c.counts.skippedChunks));
            EXPECT_EQ(n.portalRecords, c.counts.portalRecords);
            EXPECT_EQ(n.replacedChunks, c.counts.replacedChunks);
            EXPECT_EQ(n.skippedEntities, c.counts.skippedEntities);
        }
        EXPECT_EQ(readWorld(dir.path() / "backup"), backup) << "the backup was written";
    }
}

// Blocks 0 to 47 by -48 to -33 are chunks 0 to 2 by -3. The backup holds an Overworld chunk at the
// same x and z, which must stay out although its key begins with the same eight bytes.
TEST(Restore, TheNetherComesBackOnItsOwnKeys) {
    TempDir dir;
    const KeyValues backup = {{chunkKey(2, -3, 1, 0x2c), "nether"},
                              {chunkKey(2, -3, 0, 0x2c), "overworld"},
                              {digestKey(2, -3, 1), ids({9})},
                              {actorKey(9), "ghast"}};
    makeSeededWorld(dir.path() / "backup", backup);
    makeSeededWorld(dir.path() / "world", {});
    const RestoreResult r = restore(request(dir.path() / "world", dir.path() / "backup", 1, 0, -48, 47, -33));
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Completed) << r.outcome.message;
    EXPECT_EQ(readWorld(dir.path() / "world"), (KeyValues{{chunkKey(2, -3, 1, 0x2c), "nether"},
                                                          {digestKey(2, -3, 1), ids({9})},
                                                          {actorKey(9), "ghast"}}));
    EXPECT_EQ(r.dims[1].chunks, 1u);
    EXPECT_EQ(r.dims[0].chunks, 0u);
}

// A digest comes back listing only the entities that come back with it: an id
// the backup has no record for stays out, as the trim's own repair leaves it.
TEST(Restore, ADigestListsOnlyTheEntitiesThatComeBack) {
    TempDir dir;
    makeSeededWorld(dir.path() / "backup", {{chunkKey(5, 5, 0, 0x2c), "five"},
                                            {digestKey(5, 5, 0), ids({9, 10})},
                                            {actorKey(9), "wolf"}});
    makeSeededWorld(dir.path() / "world", {});
    // Blocks 80 to 95 are chunk 5,5 alone. Its digest lists 9 and 10, the backup has a record for
    // 9, and so the expected digest lists 9.
    const RestoreResult r = restore(request(dir.path() / "world", dir.path() / "backup", 0, 80, 80, 95, 95));
    ASSERT_EQ(r.outcome.kind, OutcomeKind::Completed) << r.outcome.message;
    EXPECT_EQ(readWorld(dir.path() / "world"), (KeyValues{{chunkKey(5, 5, 0, 0x2c), "five"},
                                                          {digestKey(5, 5, 0), ids({9})},
                                                          {actorKey(9), "wolf"}}));
    EXPECT_EQ(r.dims[0].entities, 1u);
}

// A backup of many tables is walked in pieces on several threads: every record
// of the area comes back once, in order, with or without replace, whatever
// piece holds it. Chunks x 0..39, z 0..39, four records of 2 KiB each that do
// not compress, a digest listing one entity each; the world lost x >= 20,
// holds chunk 30,30 as it was built later and the id of chunk 25,5 for an
// entity of its own.
TEST(Restore, ABackupOfManyTablesComesBackWholeInOneWalk) {
    TempDir dir;
    const fs::path backupDir = dir.path() / "backup", worldDir = dir.path() / "world";
    // A fixed seed gives the same bytes on every run, and random bytes hardly compress, so 1600
    // chunks of 8 KiB fill about 12.5 MiB and spread over several tables.
    std::mt19937 random(7);
    auto noise = [&random] {
        std::string v(2048, '\0');
        for (char& c : v) c = char(random());
        return v;
    };
    // z + 1 stays within 1 to 40, so ids are unique and id / 100 gives x back: chunk 25,5 has
    // 2506, and 2506 / 100 = 25. The highest id is 3940, which leaves 9999 free for the world's
    // own entity.
    auto idOf = [](int x, int z) { return int64_t(x * 100 + z + 1); };
    KeyValues backup, world;
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 40; ++z) {
            KeyValues& chunk = x < 20 ? world : backup;  // the world's part is the backup's too
            for (int sub = 0; sub < 3; ++sub) chunk[chunkKey(x, z, 0, 0x2f, sub)] = noise();
            chunk[chunkKey(x, z, 0, 0x2c)] = noise();
            chunk[digestKey(x, z)] = ids({idOf(x, z)});
            chunk[actorKey(idOf(x, z))] = "entity " + std::to_string(idOf(x, z));
        }
    // Has to come before the changes to world below; inserted later, the backup would take in the
    // wolf and the sub-chunk built later.
    backup.insert(world.begin(), world.end());
    world[chunkKey(30, 30, 0, 0x2c)] = "built later";
    world[chunkKey(30, 30, 0, 0x2f, 9)] = "built later, higher";
    world[digestKey(30, 30)] = ids({9999});
    world[actorKey(9999)] = "the world's wolf";
    // Chunk 25,5 is missing from the world, but its entity's id 2506 is taken, which makes for the
    // one skipped entity in both cases.
    world[actorKey(idOf(25, 5))] = "the world's own entity";
    makeSeededWorld(backupDir, backup);
    {
        // The compaction moves records still in the log into tables, which are what the walk is
        // cut at. Deleting db releases the database's lock before the restore opens the folder.
        WorldOptions wo;
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(wo.options, (backupDir / "db").string(), &db).ok());
        ASSERT_TRUE(db->CompactRange(nullptr, nullptr).ok());
        // With too few keys to cut at, the walk would not run in several pieces and the test would
        // miss its subject.
        ASSERT_GE(db->SplitKeys(64).size(), 4u) << "the backup should span several tables";
        delete db;
    }
    // Built from the backup by rule, not from what the restore returns. Chunk 30,30 and its entity
    // are left out since the world has that chunk; id 2506 is left out since the world has that
    // entity.
    KeyValues comesBack;  // without replace
    for (const auto& [key, value] : backup) {
        const KeyInfo k = classifyKey(key);
        const bool areaChunk = (k.kind == KeyKind::Chunk || k.kind == KeyKind::Digest) && k.x >= 20 &&
                               !(k.x == 30 && k.z == 30);
        const bool areaEntity = k.kind == KeyKind::Entity && k.actorId / 100 >= 20 && k.actorId != idOf(30, 30) &&
                                k.actorId != idOf(25, 5);
        if (areaChunk || areaEntity) comesBack[key] = value;
    }
    comesBack[digestKey(25, 5)] = "";  // its entity's id is the world's
    struct Case {
        bool replace;
        KeyValues expected;
        uint64_t chunks, replaced, skipped, entities;
    };
    KeyValues kept = world, replaced = world;
    for (const auto& kv : comesBack) kept[kv.first] = kv.second, replaced[kv.first] = kv.second;
    // With replace the chunk is cleared out: the sub-chunk the backup lacks and the entity of the
    // old digest go, and the backup's records and entity 3031 take their place.
    replaced.erase(chunkKey(30, 30, 0, 0x2f, 9));
    replaced.erase(actorKey(9999));
    for (const auto& [key, value] : backup) {
        const KeyInfo k = classifyKey(key);
        if (((k.kind == KeyKind::Chunk || k.kind == KeyKind::Digest) && k.x == 30 && k.z == 30) ||
            key == actorKey(idOf(30, 30)))
            replaced[key] = value;
    }
    // The area has 20 * 40 = 800 chunks. Without replace 30,30 is skipped, which leaves 799, and
    // id 2506 is skipped too, which leaves 798 entities. With replace the figures are 800 and 799.
    const Case cases[] = {{false, kept, 799, 0, 1, 798}, {true, replaced, 800, 1, 0, 799}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace ? "replace" : "keep the world's chunks");
        fs::remove_all(worldDir);
        makeSeededWorld(worldDir, world);
        // Blocks 320 to 639 by 0 to 639 are chunks 20 to 39 by 0 to 39.
        RestoreRequest req = request(worldDir, backupDir, 0, 320, 0, 639, 639);
        req.replace = c.replace;
        const RestoreResult dry = restore(req, true);
        const RestoreResult done = restore(req);
        ASSERT_EQ(done.outcome.kind, OutcomeKind::Completed) << done.outcome.message;
        EXPECT_TRUE(readWorld(worldDir) == c.expected) << "the world differs from what should have come back";
        for (const RestoreResult* r : {&dry, &done}) {
            const RestoreCounts& n = r->dims[0];
            EXPECT_EQ(std::make_tuple(n.chunks, n.replacedChunks, n.skippedChunks, n.entities, n.skippedEntities),
                      std::make_tuple(c.chunks, c.replaced, c.skipped, c.entities, uint64_t(1)));
            // Three sub-chunks and one more record per chunk: 799 chunks make 3196 records.
            EXPECT_EQ(n.chunkRecords, 4 * c.chunks);
            EXPECT_EQ(n.digests, c.chunks);
        }
    }
}

// The world starts without records, so finding it empty afterwards shows that a refused restore
// wrote nothing.
TEST(Restore, RefusesAnotherSeedAndTheWorldItself) {
    struct Case {
        const char* name;
        int64_t backupSeed;  // 0: the backup has no level.dat
        bool anySeed;
        // The link cases use the matching seed and anySeed as well, so a refusal there can come
        // only from the source being the world itself.
        enum { Copy, FolderLink, DbLink } link;  // the source named, or its db, is a link to the world's
        OutcomeKind kind;
    };
    const Case cases[] = {
        {"same seed", 42, false, Case::Copy, OutcomeKind::Completed},
        {"another seed", 43, false, Case::Copy, OutcomeKind::OtherWorld},
        {"another seed, forced", 43, true, Case::Copy, OutcomeKind::Completed},
        {"no level.dat in the backup", 0, false, Case::Copy, OutcomeKind::OtherWorld},
        {"a link to the world", 42, true, Case::FolderLink, OutcomeKind::Refused},
        {"a backup whose db is a link to the world's", 42, true, Case::DbLink, OutcomeKind::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        makeSeededWorld(dir.path() / "world", {});
        fs::path source = dir.path() / "backup";
        if (c.link == Case::FolderLink) {
            fs::create_directory_symlink(dir.path() / "world", source);
        } else if (c.link == Case::DbLink) {
            // The folder and its level.dat are its own here and only db leads to the world, so
            // comparing the two folders would not find it.
            fs::create_directories(source);
            damage::writeBytes(source / "levelname.txt", "backup");
            writeLevelDat(source, 42);
            fs::create_directory_symlink(dir.path() / "world" / "db", source / "db");
        } else {
            makeWorld(source, backupRecords());
            if (c.backupSeed) writeLevelDat(source, c.backupSeed);
        }
        RestoreRequest req = request(dir.path() / "world", source, 0, 64, 64, 111, 111);
        req.anySeed = c.anySeed;
        const RestoreResult r = restore(req);
        EXPECT_EQ(r.outcome.kind, c.kind) << r.outcome.message;
        if (c.kind != OutcomeKind::Completed) {
            EXPECT_TRUE(readWorld(dir.path() / "world").empty());
        }
    }
}

// Only whole backups of this world are listed, the newest first.
#ifndef _WIN32
// A restore that writes nothing (nothing in the areas to bring back, or a backup
// of the world that fails first) leaves every file of the world as it was, not
// even the LOCK file it made to hold the world.
TEST(Restore, ARestoreThatWritesNothingLeavesTheWorldsFilesAlone) {
    // Both runs ask for the same area. With the backup switched on, its failure decides the
    // outcome even though the area has nothing to bring back, so the backup comes before the run
    // can end for lack of anything to restore.
    for (const bool failingBackup : {false, true}) {
        SCOPED_TRACE(failingBackup ? "a failing backup" : "nothing to bring back");
        TempDir dir;
        const fs::path world = dir.path() / "world", source = dir.path() / "backup";
        makeSeededWorld(world, {{chunkKey(0, 0, 0, 0x2c), "kept"}});
        makeSeededWorld(source, backupRecords());
        // Opening a LevelDB database leaves a LOCK file behind. It is taken away before the
        // snapshot, so one left by the restore shows up as a difference.
        fs::remove(world / "db" / "LOCK");
        // A named pipe cannot be copied as a file, which fails the copy even for root.
        if (failingBackup) ASSERT_EQ(mkfifo((world / "zz-pipe").c_str(), 0644), 0);
        const auto before = snapshotFiles(world);
        BackupChoice backup;
        backup.make = failingBackup;
        backup.homeDir = dir.str();
        NullReporter quiet;
        // Blocks 1600 to 1615 are chunk 100,100, which neither folder holds.
        const RestoreResult r = restoreWorld(request(world, source, 0, 1600, 1600, 1615, 1615), backup, quiet, {});
        EXPECT_EQ(r.outcome.kind, failingBackup ? OutcomeKind::BackupFailed : OutcomeKind::Completed)
            << r.outcome.message;
        EXPECT_FALSE(r.wrote);
        EXPECT_EQ(snapshotFiles(world), before);
    }
}
#endif

TEST(Restore, ListsTheWorldsBackupsNewestFirst) {
    TempDir dir;
    makeSeededWorld(dir.path() / "W", {});
    struct Folder {
        const char* name;
        int hoursAgo;
        bool hasDb;
    };
    // Two of the six folders qualify. The others lack a db, carry a letter for a number, belong to
    // a world named Wx, or start with a dot and end in partial-1-1.
    const Folder folders[] = {
        {"W-Backup[1]", 1, true},   {"W-Backup[2]", 30, true},  {"W-Backup[3]", 5, false},
        {"W-Backup[x]", 2, true},   {"Wx-Backup[4]", 2, true},  {".W-Backup[5].partial-1-1", 0, true},
    };
    for (const Folder& f : folders) {
        const fs::path p = dir.path() / f.name;
        if (f.hasDb) fs::create_directories(p / "db");
        else fs::create_directories(p);
        // Writing the file sets its time to now, so the age is set afterwards.
        damage::writeBytes(p / "levelname.txt", std::string("W - ") + f.name);
        fs::last_write_time(p / "levelname.txt",
                            fs::file_time_type::clock::now() - std::chrono::hours(f.hoursAgo));
    }
    const std::vector<WorldBackup> got = listWorldBackups((dir.path() / "W").string());
    std::vector<int> numbers;
    for (const WorldBackup& b : got) numbers.push_back(b.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].name, "W - W-Backup[1]");
    EXPECT_GT(got[0].made, got[1].made);
}

// A world named through a link is backed up beside the folder the link leads
// to, under that folder's name: that is where its backups are looked for too.
TEST(Restore, ListsTheBackupsOfAWorldNamedThroughALink) {
    TempDir dir;
    fs::create_directories(dir.path() / "disk2");
    makeSeededWorld(dir.path() / "disk2" / "W", {});
    fs::create_directory_symlink(dir.path() / "disk2" / "W", dir.path() / "L");
    NullReporter quiet;
    const BackupResult made = backupWorld((dir.path() / "L").string(), dir.str(), quiet);
    ASSERT_TRUE(made.ok) << made.error;
    const std::vector<WorldBackup> got = listWorldBackups((dir.path() / "L").string(), dir.str());
    ASSERT_EQ(got.size(), 1u);
    // Compares the folders on disk and not their paths, since one may be spelled through the link
    // and the other through disk2.
    EXPECT_TRUE(fs::equivalent(got[0].folder, made.backupPath)) << got[0].folder;
}

#ifndef _WIN32
namespace {

// Starts tessellon-trim with argv and returns its exit code, which the crash test expects to be -1
// for a killed run. A killAt above 0 is passed on in TESSELLON_KILL_AT; 0 leaves the variable
// unset. err receives stderr when given.
int runTool(std::vector<std::string> argv, uint64_t killAt = 0, std::string* err = nullptr) {
    argv.insert(argv.begin(), kTrim);
    testsupport::ToolOptions options;
    if (killAt > 0) options.env = {"TESSELLON_KILL_AT=" + std::to_string(killAt)};
    const testsupport::ToolResult r = testsupport::runTool(argv, options);
    if (err) *err = r.err;
    return r.exitCode;
}

// A copy takes over the permissions of its source, so samples that are read-only would give files
// that cannot be opened for writing; the owner's write bit is added to the entries below the
// target folder.
void copyWorld(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive);
    for (const auto& e : fs::recursive_directory_iterator(to))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
}

// Whether a record lies in Overworld chunks [x1, x2] x [z1, z2].
bool inArea(const KeyInfo& k, int x1, int z1, int x2, int z2) {
    // Both ends are inclusive, unlike the chunkX2 and chunkZ2 of dimensionValues, which lie one
    // past the last chunk.
    return (k.kind == KeyKind::Chunk || k.kind == KeyKind::Digest) && k.dim == 0 && k.x >= x1 && k.x <= x2 &&
           k.z >= z1 && k.z <= z2;
}

// Whether the world holds a record of Overworld chunk (x, z).
bool hasChunk(const KeyValues& world, int32_t x, int32_t z) {
    if (world.count(digestKey(x, z))) return true;
    const std::string prefix = i32(x) + i32(z);
    // Keys are sorted, so those with the same x and z follow one another from lower_bound on.
    // Nether and End keys share these eight bytes and can lie in between, hence the check of dim
    // and not just of the prefix.
    for (auto it = world.lower_bound(prefix); it != world.end() && it->first.compare(0, 8, prefix) == 0; ++it) {
        const KeyInfo k = classifyKey(it->first);
        if (k.kind == KeyKind::Chunk && k.dim == 0 && k.x == x && k.z == z) return true;
    }
    return false;
}

}  // namespace

// A real trim with its backup, then one area back: inside it the world holds
// the backup's records, outside it the trimmed world's, and a second restore
// changes nothing.
TEST(RestoreCli, ATrimmedAreaComesBackFromTheTrimsBackup) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    struct Case {
        const char* world;
        // Chunks are the blocks divided by 16 and rounded down: 300 gives 18, 150 gives 9, -60
        // gives -4. The four numbers have to be changed along with the string.
        const char* area;  // blocks, and the same in chunks below
        int x1, z1, x2, z2;
    };
    const Case cases[] = {
        {"skywars-edu-1.21", "64,64,300,300", 4, 4, 18, 18},
        {"w10-fresh-1.16.40", "150,-60,250,0", 9, -4, 15, 0},  // holds a portal record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        const fs::path sample = fs::path(TESSELLON_WORLDS_DIR) / c.world;
        if (!fs::exists(sample / "db")) GTEST_SKIP() << "no sample world " << sample;
        TempDir dir;
        const fs::path world = dir.path() / "w";
        copyWorld(sample, world);
        ASSERT_EQ(runTool({world.string(), "--overworld", "-64,-64,64,64", "--backup"}), 0);
        const fs::path backupDir = dir.path() / "w-Backup[1]";
        const KeyValues backup = readWorld(backupDir), trimmed = readWorld(world);
        ASSERT_LT(trimmed.size(), backup.size());

        // Works out the expected world without the engine's restore: the trimmed world plus the
        // backup's records for chunks in the area that are missing.
        KeyValues expected = trimmed;
        for (const auto& [key, value] : backup) {
            const KeyInfo k = classifyKey(key);
            if (!inArea(k, c.x1, c.z1, c.x2, c.z2)) continue;
            // Asks trimmed and not expected: once the first record of a chunk is in expected, the
            // chunk would seem present and its other records would be left out.
            if (hasChunk(trimmed, k.x, k.z)) continue;
            expected[key] = value;
            // A digest's value is a row of 8-byte ids, and actorprefix plus an id is the key of
            // the entity. The digest is expected unchanged, so a sample fits this test when the
            // entities listed in the digests it brings back come back too.
            if (k.kind == KeyKind::Digest)
                for (size_t at = 0; at + 8 <= value.size(); at += 8) {
                    const std::string actor = "actorprefix" + value.substr(at, 8);
                    if (backup.count(actor) && !trimmed.count(actor)) expected[actor] = backup.at(actor);
                }
        }
        const std::string report = (dir.path() / "restore.json").string();
        const std::vector<std::string> restoreArgs = {world.string(), "--restore-from", backupDir.string(),
                                                      "--overworld", c.area, "--report", report};
        std::string err;
        ASSERT_EQ(runTool(restoreArgs, 0, &err), 0) << err;
        KeyValues got = readWorld(world);
        // Portals are compared as positions, because missing records are appended and the bytes
        // may then be in another order; both sides drop the key before the exact comparison.
        EXPECT_EQ(portalPositions(got), portalPositions(backup));
        expected.erase("portals");
        got.erase("portals");
        EXPECT_EQ(got, expected);
        EXPECT_EQ(readWorld(backupDir), backup) << "the backup was written";
        const std::string json = damage::readBytes(report);
        EXPECT_NE(json.find("\"changed\": true"), std::string::npos) << json;

        // Compares the files and not just the records, so a run that rewrites the same data would
        // fail here too.
        const auto before = damage::snapshot(world / "db");
        ASSERT_EQ(runTool(restoreArgs), 0);
        EXPECT_EQ(damage::snapshot(world / "db"), before) << "a second restore changed the world";
    }
}

// What the command line refuses, with the exit status scripts read, the world
// and the backup left as they were.
TEST(RestoreCli, RefusalsExitWithTheirStatusAndChangeNothing) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    struct Case {
        const char* name;
        int64_t backupSeed;
        std::vector<std::string> extra;  // after WORLD --restore-from BACKUP; "@B" is the backup's folder
        // Exit status 1 stands for a backup of another world and 2 for arguments that are refused.
        int code;
        const char* said = "";  // in what stderr says
    };
    const Case cases[] = {
        {"another seed", 43, {"--overworld", "64,64,111,111"}, 1},
        {"another seed, forced", 43, {"--overworld", "64,64,111,111", "--any-seed"}, 0},
        {"no area", 42, {}, 2},
        {"the report inside the backup", 42, {"--overworld", "64,64,111,111", "--report", "@B/r.json"}, 2,
         "is a file of the backup;"},
        {"the log is the backup's", 42, {"--overworld", "64,64,111,111", "--log", "@B/levelname.txt"}, 2,
         "is a file of the backup;"},
        {"the report is the backup's CURRENT", 42, {"--overworld", "64,64,111,111", "--report", "@B/db/CURRENT"}, 2,
         "is a file of the backup;"},
        {"the report is the world's CURRENT", 42, {"--overworld", "64,64,111,111", "--report", "@W/db/CURRENT"}, 2,
         "is a file of the world;"},
        {"the log is the world's", 42, {"--overworld", "64,64,111,111", "--log", "@W/levelname.txt"}, 2,
         "is a file of the world;"},
        {"the report and the log are one file", 42,
         {"--overworld", "64,64,111,111", "--report", "@D/same.json", "--log", "@D/same.json"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path world = dir.path() / "world", backup = dir.path() / "backup";
        makeSeededWorld(world, {});
        makeSeededWorld(backup, backupRecords(), c.backupSeed);
        const auto worldFiles = damage::snapshot(world), backupFiles = damage::snapshot(backup);
        std::vector<std::string> argv{world.string(), "--restore-from", backup.string()};
        // Takes a copy because the marker is replaced in place: @B/r.json becomes the backup's
        // path plus /r.json, and likewise @W for the world and @D for the folder that holds both.
        for (std::string a : c.extra) {
            if (a.compare(0, 2, "@B") == 0) a = backup.string() + a.substr(2);
            if (a.compare(0, 2, "@D") == 0) a = dir.path().string() + a.substr(2);
            if (a.compare(0, 2, "@W") == 0) a = world.string() + a.substr(2);
            argv.push_back(a);
        }
        std::string err;
        EXPECT_EQ(runTool(argv, 0, &err), c.code) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(damage::snapshot(backup), backupFiles);
        EXPECT_FALSE(fs::exists(dir.path() / "same.json")) << "a refused name was written";
        // The forced run with exit status 0 is the one that may write; the chunk must then have
        // arrived.
        if (c.code != 0) {
            EXPECT_EQ(damage::snapshot(world), worldFiles);
        } else {
            EXPECT_EQ(readWorld(world).count(chunkKey(5, 5, 0, 0x2c)), 1u);
        }
    }
}

// A world on read-only media is refused as the trim refuses one, exit 3, in
// the restore's own words, with and without a backup, and nothing is written
// anywhere (not even a backup in the home folder).
TEST(RestoreCli, AReadOnlyWorldIsRefusedAsTheTrimRefusesIt) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path source = dir.path() / "source", media = dir.path() / "media", home = dir.path() / "home";
    makeSeededWorld(source / "world", {});
    makeSeededWorld(dir.path() / "backup", backupRecords());
    fs::create_directories(media);
    fs::create_directories(home);
    auto mount = [](std::vector<std::string> args) {
        args.insert(args.begin(), {"/usr/bin/env", "mount"});
        return testsupport::runTool(args).exitCode == 0;
    };
    if (!mount({"--bind", source.string(), media.string()})) GTEST_SKIP() << "cannot mount here";
    // Unmounts on every way out of the test, including the skip below. It is declared after dir
    // and so destroyed first, before the temporary folder that holds the mount is deleted.
    struct Unmount {
        fs::path at;
        ~Unmount() { testsupport::runTool({"/usr/bin/env", "umount", at.string()}); }
    } unmount{media};
    // The bind mount is made read-only in a second step; the same files reached through source
    // stay writable.
    if (!mount({"-o", "remount,bind,ro", media.string()})) GTEST_SKIP() << "cannot make a read-only mount here";
    const fs::path world = media / "world";
    const auto before = damage::snapshot(world);
    for (const bool withBackup : {false, true}) {
        SCOPED_TRACE(withBackup ? "with --backup" : "without a backup");
        std::vector<std::string> argv{kTrim, world.string(), "--restore-from", (dir.path() / "backup").string(),
                                      "--overworld", "64,64,111,111"};
        if (withBackup) argv.push_back("--backup");
        testsupport::ToolOptions options;
        // HOME leads to an empty folder, so a backup that turned to it because the media cannot
        // take one would be found there.
        options.env = {"HOME=" + home.string()};
        const testsupport::ToolResult r = testsupport::runTool(argv, options);
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
        EXPECT_NE(r.err.find("tessellon-trim: The world is read-only (read-only media or no permission to write it), "
                             "so nothing can be brought back into it."),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.out.find("trimmed"), std::string::npos) << r.out;
        EXPECT_EQ(damage::snapshot(world), before);
        EXPECT_TRUE(fs::is_empty(home));
    }
    // Looking is still allowed.
    EXPECT_EQ(runTool({world.string(), "--restore-from", (dir.path() / "backup").string(), "--overworld",
                       "64,64,111,111", "--dry-run"}),
              0);
}

TEST(RestoreCli, ADamagedBackupChangesNothingAndExitsFour) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    TempDir dir;
    const fs::path intact = dir.path() / "intact", world = dir.path() / "world";
    damage::makeWorld(intact);
    copyWorld(intact, world);
    {
        // The world lost the chunks the restore would bring back.
        WorldOptions wo;
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(wo.options, (world / "db").string(), &db).ok());
        // Chunks 0 to 3 by 0 to 3 are blocks 0 to 63, the area asked for below.
        for (int32_t x = 0; x < 4; ++x)
            for (int32_t z = 0; z < 4; ++z) db->Delete(leveldb::WriteOptions(), damage::le32(x) + damage::le32(z) + "/");
        delete db;
    }
    // One snapshot serves for the whole loop: the world is not rebuilt between kinds, so a change
    // by one run would fail the later ones as well.
    const auto worldFiles = damage::snapshot(world);
    for (const damage::Kind& kind : damage::kinds()) {
        if (!kind.detectable) continue;
        SCOPED_TRACE(kind.name);
        const fs::path source = dir.path() / "source";
        fs::remove_all(source);
        copyWorld(intact, source);
        kind.apply(source / "db");
        std::string err;
        // The --any-seed option takes the seed check out of the way, so the exit status 4 comes
        // from the damaged db.
        EXPECT_EQ(runTool({world.string(), "--restore-from", source.string(), "--overworld", "0,0,63,63", "--any-seed"},
                          0, &err),
                  4)
            << err;
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        EXPECT_EQ(damage::snapshot(world), worldFiles) << "the world changed";
    }
}

// Killed before each change of the disk in turn, the world holds either the
// trimmed content or the finished restore, and a second run finishes it.
TEST(RestoreCrash, EveryKillLeavesTheTrimmedWorldOrTheFinishedRestore) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    const fs::path sample = fs::path(TESSELLON_WORLDS_DIR) / "w10-fresh-1.16.40";
    if (!fs::exists(sample / "db")) GTEST_SKIP() << "no sample world " << sample;
    TempDir dir;
    const fs::path trimmedWorld = dir.path() / "t";
    copyWorld(sample, trimmedWorld);
    ASSERT_EQ(runTool({trimmedWorld.string(), "--overworld", "-64,-64,64,64", "--backup"}), 0);
    const fs::path backupDir = dir.path() / "t-Backup[1]";
    const KeyValues trimmed = readWorld(trimmedWorld);
    auto restoreArgs = [&](const fs::path& world) {
        return std::vector<std::string>{world.string(), "--restore-from", backupDir.string(), "--overworld",
                                        "-300,-300,300,300"};
    };
    const fs::path finished = dir.path() / "finished";
    copyWorld(trimmedWorld, finished);
    ASSERT_EQ(runTool(restoreArgs(finished)), 0);
    const KeyValues restored = readWorld(finished);
    ASSERT_GT(restored.size(), trimmed.size());

    int kills = 0, sawTrimmed = 0, sawRestored = 0;
    // Raises the kill point by one per turn until the tool finishes with 0, which means it made
    // fewer than k changes. The limit of 1000 keeps the loop from running on forever.
    for (uint64_t k = 1; k < 1000; ++k) {
        SCOPED_TRACE("killed before disk change #" + std::to_string(k));
        const fs::path world = dir.path() / "w";
        fs::remove_all(world);
        copyWorld(trimmedWorld, world);
        const int code = runTool(restoreArgs(world), k);
        if (code == 0) {
            EXPECT_EQ(readWorld(world), restored);
            break;
        }
        ASSERT_EQ(code, -1) << "the restore failed instead of being killed";
        ++kills;
        WorldOptions wo;
        // Opening the database makes LevelDB recover from whatever the kill left, and the content
        // is read after that. It has to be closed before the second run, which needs the lock.
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(wo.options, (world / "db").string(), &db).ok());
        const KeyValues seen = readAll(db);
        delete db;
        // Whole contents are compared, so a half-written restore matches neither and stops the
        // test.
        if (seen == trimmed) ++sawTrimmed;
        else if (seen == restored) ++sawRestored;
        else FAIL() << "the world holds neither the trimmed content nor the restored one";
        ASSERT_EQ(runTool(restoreArgs(world)), 0) << "a second run after the kill";
        EXPECT_EQ(readWorld(world), restored);
    }
    // Kills have to fall on both sides of the moment the restore takes effect; otherwise one of
    // the two outcomes went untested.
    EXPECT_GT(sawTrimmed, 0);
    EXPECT_GT(sawRestored, 0);
    EXPECT_EQ(kills, sawTrimmed + sawRestored);
}
#endif

// A backup taken while another program holds the world open is a backup like
// any other: a trim of the world, then a restore of the whole overworld from
// it, gives the world back as the holder saw it.
TEST(Restore, FromALiveBackup) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    const fs::path sample = fs::path(TESSELLON_WORLDS_DIR) / "w10-fresh-1.16.40";
    if (!fs::exists(sample / "db")) GTEST_SKIP() << "no sample world " << sample;
    TempDir dir;
    const fs::path world = dir.path() / "w";
    copyWorld(sample, world);
    // Read before the backup is made, from the same open database, and used as the yardstick for
    // both the backup and the restored world.
    KeyValues held;
    {
        // The block's end closes the database. The tool has to find it open for --live-backup and
        // closed for the trim that follows.
        WorldOptions wo;
        leveldb::DB* raw = nullptr;
        const leveldb::Status s = leveldb::DB::Open(wo.options, (world / "db").string(), &raw);
        ASSERT_TRUE(s.ok()) << s.ToString();
        std::unique_ptr<leveldb::DB> db(raw);
        held = readAll(db.get());
        std::string out;
        ASSERT_EQ(runTool({world.string(), "--live-backup"}, 0, &out), 0) << out;
    }
    const fs::path backup = dir.path() / "w-Backup[1]";
    ASSERT_TRUE(fs::exists(backup / "db"));
    EXPECT_TRUE(readWorld(backup) == held) << "the backup is not what the holder saw";
    // Keeps chunks -2 to 2; the restore's area of 30000 blocks each way reaches far beyond that,
    // up to chunk 1875.
    ASSERT_EQ(runTool({world.string(), "--overworld", "-32,-32,32,32"}), 0);
    ASSERT_LT(readWorld(world).size(), held.size());
    ASSERT_EQ(runTool({world.string(), "--restore-from", backup.string(), "--overworld", "-30000,-30000,30000,30000"}),
              0);
    const KeyValues restored = readWorld(world);
    std::vector<std::string> differ;
    // The portal records come back as a set: the restore appends the missing ones.
    EXPECT_EQ(portalPositions(restored), portalPositions(held));
    for (const auto& [k, v] : held)
        if (k != "portals" && (!restored.count(k) || restored.at(k) != v)) differ.push_back(k);
    for (const auto& kv : restored)
        if (!held.count(kv.first)) differ.push_back(kv.first);
    // The message is put together only on failure, when differ has at least one entry, so front()
    // is valid.
    EXPECT_TRUE(differ.empty()) << differ.size() << " keys differ, first of " << differ.front().size() << " bytes";
}

// Each backup is told by how many chunks it holds that the world lacks, over
// every dimension; one that cannot be read counts as unknown, never as empty.
// The backup offered first brings back the most, the newest of those on a tie.
TEST(Restore, BackupsAreCountedByWhatTheWorldLacks) {
    TempDir dir;
    const fs::path world = dir.path() / "W";
    makeWorld(world, {{chunkKey(9, 9, 0, 0x2c), "nine"}});
    const fs::path older = dir.path() / "W-Backup[1]", newer = dir.path() / "W-Backup[2]",
                   broken = dir.path() / "W-Backup[3]";
    // Lacking in the world are chunk 5,5, which counts once for its two records, and the Nether's
    // 2,-3, so this backup is worth 2.
    makeWorld(older, {{chunkKey(5, 5, 0, 0x2c), "a"},
                      {chunkKey(5, 5, 0, 0x2f, 0), "a0"},  // one chunk, two records
                      {chunkKey(9, 9, 0, 0x2c), "nine"},
                      {chunkKey(2, -3, 1, 0x2c), "nether"}});
    makeWorld(newer, {{chunkKey(9, 9, 0, 0x2c), "nine"}});
    fs::create_directories(broken / "db");
    damage::writeBytes(broken / "db" / "CURRENT", "MANIFEST-000009\n");  // names a manifest that is not there
    // The result keeps the order of this list: -1 for the unreadable one, 0 for the newer, 2 for
    // the older.
    std::vector<WorldBackup> backups(3);
    backups[0].folder = broken.string();
    backups[1].folder = newer.string();
    backups[2].folder = older.string();
    const std::vector<int64_t> missing = chunksMissingFromWorld(world.string(), backups);
    EXPECT_EQ(missing, (std::vector<int64_t>{-1, 0, 2}));
    EXPECT_EQ(mostMissingBackup(missing), 2);
    // The world's own files are read, never written.
    EXPECT_EQ(readWorld(world), (KeyValues{{chunkKey(9, 9, 0, 0x2c), "nine"}}));

    // Set before the call, so nothing is counted and even the readable backups come out as -1.
    std::atomic<bool> cancel{true};
    EXPECT_EQ(chunksMissingFromWorld(world.string(), backups, &cancel), (std::vector<int64_t>{-1, -1, -1}));

    // The index of the largest count wins, the first one on a tie: 0, 3, 3 gives 1. Counts of 0
    // still yield an index, while a list with no known count gives -1. The tie rule picks the
    // newest when the backups are listed newest first.
    const struct {
        std::vector<int64_t> missing;
        int best;
    } cases[] = {{{}, -1}, {{-1, -1}, -1}, {{0, 0}, 0}, {{0, 3, 3}, 1}, {{-1, 0, 4}, 2}, {{5, -1, 2}, 0}};
    for (const auto& c : cases) EXPECT_EQ(mostMissingBackup(c.missing), c.best);
}
