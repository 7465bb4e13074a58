#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>

#include "engine/backup.h"
#include "engine/run_messages.h"
#include "engine/scratch_files.h"
#include "engine/trim_world.h"
#include "engine_test_util.h"
#include "nbt/nbt.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace testutil;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string levelName(const fs::path& world) {
    const std::string dat = readFile(world / "level.dat");
    NbtTag doc;
    readDocument(std::string_view(dat).substr(8), 0, doc);
    for (const auto& [i, tag] : doc.records)
        if (tag.name == "LevelName") return tag.bytes;
    return "<none>";
}

// A copy of a small real world (for a real level.dat), or a fixture if none is there.
fs::path makeSourceWorld(const fs::path& parent, const std::string& name) {
    const fs::path world = parent / name;
    const fs::path real = fs::path(TESSELLON_WORLDS_DIR) / "w10-fresh-1.16.40";
    if (fs::exists(real / "level.dat"))
        fs::copy(real, world, fs::copy_options::recursive);
    else
        makeWorld(world, {{"BiomeData", "b"}});
    return world;
}

}  // namespace

TEST(Backup, NextFreeNumberAndTheCopyIsRenamed) {
    TempDir dir;
    const fs::path world = makeSourceWorld(dir.path(), "abc");
    fs::create_directories(dir.path() / "abc-Backup[1]");
    fs::create_directories(dir.path() / "abc-Backup[2]");
    // What an interrupted backup leaves: removed, and it takes no number. A
    // look-alike of another world is not touched.
    // Partial folders carry who made them: one whose run is gone is removed;
    // one of a running backup (this process stands for it), or of a run in
    // another space of process ids (a container sharing the folder), is not.
    scratchOwner me = thisScratchOwner(), gone = me, contained = me;
    me.random = "0000000000000001";
    gone.pid = 999999999;
    gone.random = "0000000000000002";
    contained.pid = 999999999;
    contained.place.pidSpace = "pid:[1]";
    contained.random = "0000000000000003";
    const std::string dead = ownedNameOf(gone, ".abc-Backup[3].partial-"),
                      running = ownedNameOf(me, ".abc-Backup[7].partial-"),
                      elsewhere = ownedNameOf(contained, ".abc-Backup[8].partial-"),
                      otherWorld = ownedNameOf(gone, ".abcd-Backup[1].partial-");
    fs::create_directories(dir.path() / dead / "db");
    for (const std::string& n : {running, elsewhere, otherWorld}) fs::create_directories(dir.path() / n);
    const std::string worldName = readFile(world / "levelname.txt").substr(0, readFile(world / "levelname.txt").find('\n'));
    RecordingReporter rep;
    const BackupResult b = backupWorld(world.generic_string(), (dir.path() / "home").string(), rep);
    ASSERT_TRUE(b.ok) << b.error;
    const fs::path copy = dir.path() / "abc-Backup[3]";
    EXPECT_EQ(b.backupPath, copy.generic_string());
    EXPECT_TRUE(rep.logged(" |- World Folder Name: abc"));
    EXPECT_TRUE(rep.logged(" |- Backup saved at " + copy.generic_string()));
    EXPECT_TRUE(rep.logged(" |- Backup Complete."));
    EXPECT_EQ(rep.logLines().front(), "");
    EXPECT_EQ(rep.logLines()[1], "->Creating Backup...");

    // The world's own name with the suffix in both places (the folder keeps its
    // numbered name); every other file byte for byte.
    EXPECT_EQ(readFile(copy / "levelname.txt"), worldName + " - Backup 3\n");
    if (fs::exists(world / "level.dat")) {
        EXPECT_EQ(levelName(copy), worldName + " - Backup 3");
    }
    EXPECT_FALSE(fs::exists(dir.path() / dead));
    for (const std::string& n : {running, elsewhere, otherWorld}) EXPECT_TRUE(fs::exists(dir.path() / n)) << n;
    auto source = snapshotFiles(world), copied = snapshotFiles(copy);
    for (const char* renamed : {"levelname.txt", "level.dat"}) source.erase(renamed), copied.erase(renamed);
    EXPECT_EQ(copied, source);

    // The bar: "Creating Backup...", growing percentages ending at 100.
    int last = 0;
    bool labelled = false;
    for (const Call& c : rep.calls) {
        if (c.kind == 'B') labelled |= c.text == "Creating Backup...";
        if (c.kind == 'P') {
            EXPECT_TRUE(c.value >= last || c.value == 0);
            last = c.value;
        }
    }
    EXPECT_TRUE(labelled);
    EXPECT_EQ(last, 100);
}

TEST(Backup, UnwritableParentFallsBackToHome) {
    // Tests run as root, which writes anywhere, so the writability check is
    // injected here; folderIsWritable itself is checked on a missing folder.
    TempDir dir;
    const fs::path world = makeSourceWorld(dir.path(), "abc");
    const fs::path home = dir.path() / "home";
    fs::create_directories(home);
    RecordingReporter rep;
    const BackupResult b = backupWorld(world.generic_string(), home.generic_string(), rep,
                                       [](const std::string&) { return false; });
    ASSERT_TRUE(b.ok) << b.error;
    EXPECT_EQ(b.backupPath, (home / "abc-Backup[1]").generic_string());
    EXPECT_TRUE(rep.logged(" |- Your world folder is not writable. Defaulting to user home directory."));
    EXPECT_TRUE(rep.logged(" |- Consider running this app with Administrator Privileges to fix."));
    EXPECT_TRUE(fs::is_directory(home / "abc-Backup[1]" / "db"));
    EXPECT_FALSE(folderIsWritable((dir.path() / "missing").string()));
    EXPECT_TRUE(folderIsWritable(dir.str()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);  // no probe left
}

#ifndef _WIN32
TEST(Backup, FailedCopyReportsAndLeavesTheWorldAlone) {
    // A named pipe cannot be copied as a file (reading it would block), which makes
    // the copy fail even for root.
    TempDir dir;
    const fs::path world = makeSourceWorld(dir.path(), "abc");
    ASSERT_EQ(mkfifo((world / "zz-pipe").c_str(), 0644), 0);
    const auto before = snapshotFiles(world);
    RecordingReporter rep;
    const BackupResult b = backupWorld(world.generic_string(), dir.str(), rep);
    EXPECT_FALSE(b.ok);
    EXPECT_FALSE(b.error.empty());
    bool errorLine = false;
    for (const std::string& line : rep.logLines()) errorLine |= line == "File Copy Error: " + b.error;
    EXPECT_TRUE(errorLine);
    EXPECT_TRUE(rep.logged(" |- No backup was made; the world was not changed."));
    EXPECT_FALSE(rep.logged(" |- Backup Complete."));
    // Nothing half-made is left: no backup folder, no hidden partial one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(snapshotFiles(world), before);
}

TEST(Backup, AWorldInUseIsNotCopied) {
    TempDir dir;
    const fs::path world = makeSourceWorld(dir.path(), "abc");
    WorldOptions wo;
    leveldb::DB* db = nullptr;
    ASSERT_TRUE(leveldb::DB::Open(wo.options, (world / "db").string(), &db).ok());  // as the game holds it
    RecordingReporter rep;
    const BackupResult b = backupWorld(world.generic_string(), dir.str(), rep);
    delete db;
    EXPECT_FALSE(b.ok);
    EXPECT_TRUE(b.inUse);
    EXPECT_TRUE(rep.logged(std::string(" |- ") + kWorldInUseMessage));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// The world's lock is held from before the backup to the end of the trim: the
// backup and the trim's own open share it, anyone else is refused in between.
TEST(Backup, HeldWorldLockSharesWithTheRunAndRefusesOthers) {
    TempDir dir;
    const fs::path world = dir.path() / "w";
    makeWorld(world, {{"BiomeData", "b"}});
    bool inUse = false;
    std::string error;
    std::unique_ptr<platform::FileLock> held = holdWorldLock(world.string(), &inUse, &error);
    ASSERT_TRUE(held) << error;
    RecordingReporter rep;
    EXPECT_TRUE(backupWorld(world.generic_string(), dir.str(), rep).ok);
    std::unique_ptr<platform::FileLock> other;
    EXPECT_EQ(platform::lockFile((world / "db" / "LOCK").string(), &other, nullptr), platform::LockResult::Locked);
    // While the run holds its share, a second open is refused.
    std::unique_ptr<platform::FileLock> second;
    EXPECT_EQ(platform::lockFile((world / "db" / "LOCK").string(), &second, nullptr), platform::LockResult::InUse);
    other.reset();
    pruneValues values;
    values.worldDir = world.string();
    values.optimize = true;
    EXPECT_EQ(runPrune(values, rep), OutcomeKind::Completed);
    held.reset();
    EXPECT_FALSE(holdWorldLock(world.string(), &inUse, &error) == nullptr);
}

// Killed at every step of a backup in turn (each report marks one: the start,
// each file copied, the naming, the publishing): afterwards there is either no
// backup folder or a whole one carrying its name in both name files, and the
// next backup cleans up and takes the first number.
TEST(Backup, KilledBackupLeavesNoFolderOrAWholeOne) {
    TempDir dir;
    const fs::path world = makeSourceWorld(dir.path(), "abc");
    const std::string worldName = readFile(world / "levelname.txt").substr(0, readFile(world / "levelname.txt").find('\n'));
    const auto source = snapshotFiles(world);
    class KillAt : public Reporter {
    public:
        explicit KillAt(int k) : k_(k) {}
        void log(const std::string&) override { tick(); }
        void progress(int) override { tick(); }
        void format(const std::string&) override { tick(); }
        void label(const std::string&) override { tick(); }
    private:
        void tick() {
            if (++n_ == k_) ::kill(::getpid(), SIGKILL);
        }
        int k_, n_ = 0;
    };
    int kills = 0;
    for (int k = 1;; ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillAt r(k);
            const BackupResult b = backupWorld(world.generic_string(), dir.str(), r);
            _exit(b.ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status);
        const fs::path copy = dir.path() / "abc-Backup[1]";
        if (fs::exists(copy)) {
            EXPECT_EQ(readFile(copy / "levelname.txt"), worldName + " - Backup 1\n") << k;
            if (fs::exists(world / "level.dat")) {
                EXPECT_EQ(levelName(copy), worldName + " - Backup 1") << k;
            }
            auto copied = snapshotFiles(copy), expected = source;
            for (const char* renamed : {"levelname.txt", "level.dat"}) expected.erase(renamed), copied.erase(renamed);
            EXPECT_EQ(copied, expected) << k;
        }
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name == "abc" || name == "abc-Backup[1]" || name.rfind(".abc-Backup[1].partial-", 0) == 0)
                << name << " " << k;
        }
        EXPECT_EQ(snapshotFiles(world), source) << k;
        if (!killed) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ++kills;
        // The next backup of a world whose backup was killed: removes the leftover,
        // publishes [1] whole if the kill left none.
        if (!fs::exists(copy)) {
            RecordingReporter rep;
            ASSERT_TRUE(backupWorld(world.generic_string(), dir.str(), rep).ok);
            EXPECT_TRUE(fs::exists(copy / "levelname.txt"));
            for (const auto& e : fs::directory_iterator(dir.path()))
                EXPECT_NE(e.path().filename().string().rfind(".abc-Backup[1].partial-", 0), 0u) << k;
        }
        fs::remove_all(copy);
    }
    EXPECT_GT(kills, 5);
}

// Two worlds with one folder name, backed up into one home folder at the same
// time: each backup holds exactly one world, whole, under its own number.
TEST(Backup, SameNamedWorldsBackedUpAtOnceKeepTheirOwnData) {
    TempDir dir;
    fs::create_directories(dir.path() / "a");
    fs::create_directories(dir.path() / "b");
    const fs::path a = makeSourceWorld(dir.path() / "a", "W"), b = makeSourceWorld(dir.path() / "b", "W");
    std::ofstream(a / "marker") << "a";
    std::ofstream(b / "marker") << "b";
    const auto sourceA = snapshotFiles(a), sourceB = snapshotFiles(b);
    const fs::path home = dir.path() / "home";
    for (int round = 0; round < 5; ++round) {
        fs::remove_all(home);
        fs::create_directories(home);
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = fork();
            ASSERT_GE(children[i], 0);
            if (children[i] == 0) {
                RecordingReporter rep;
                const BackupResult r = backupWorld((i ? b : a).generic_string(), home.generic_string(), rep,
                                                   [](const std::string&) { return false; });
                _exit(r.ok ? 0 : 1);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << round;
        }
        std::set<std::string> markers;
        for (const char* name : {"W-Backup[1]", "W-Backup[2]"}) {
            const fs::path copy = home / name;
            ASSERT_TRUE(fs::exists(copy / "marker")) << name << " " << round;
            const std::string marker = readFile(copy / "marker");
            markers.insert(marker);
            auto copied = snapshotFiles(copy), expected = marker == "a" ? sourceA : sourceB;
            for (const char* renamed : {"levelname.txt", "level.dat"}) expected.erase(renamed), copied.erase(renamed);
            EXPECT_EQ(copied, expected) << name << " " << round;
        }
        EXPECT_EQ(markers, (std::set<std::string>{"a", "b"})) << round;
        EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 2) << round;
    }
}

TEST(Backup, BackupNameTooLongForTheFileSystemFailsInsteadOfSearchingForever) {
    // The world's own name fits (255 bytes is the usual limit), but with "-Backup[1]"
    // appended it does not: the probe for a free number errors out instead of
    // answering "exists", and the backup must stop rather than loop.
    TempDir dir;
    const fs::path world = dir.path() / std::string(250, 'w');
    makeWorld(world, {{"BiomeData", "b"}});
    const auto before = snapshotFiles(world);
    RecordingReporter rep;
    const BackupResult b = backupWorld(world.generic_string(), dir.str(), rep);
    EXPECT_FALSE(b.ok);
    EXPECT_TRUE(rep.logged("File Copy Error: " + b.error));
    EXPECT_TRUE(rep.logged(" |- The world was not changed."));
    EXPECT_EQ(snapshotFiles(world), before);
}

TEST(Backup, SymbolicLinksAreCopiedAsLinks) {
    TempDir dir;
    const fs::path outside = dir.path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "secret") << "not part of the world";
    const fs::path src = dir.path() / "src";
    fs::create_directories(src / "sub");
    std::ofstream(src / "sub" / "file") << "data";
    fs::create_symlink(outside / "secret", src / "link-to-file");
    fs::create_directory_symlink(outside, src / "link-to-dir");
    fs::create_symlink("missing-target", src / "dangling");
    fs::create_directory_symlink("..", src / "sub" / "loop");
    std::string error;
    ASSERT_TRUE(copyWorldFolder(src.string(), (dir.path() / "dst").string(), &error)) << error;
    const fs::path dst = dir.path() / "dst";
    EXPECT_EQ(readFile(dst / "sub" / "file"), "data");
    for (const auto& [link, target] : std::vector<std::pair<fs::path, fs::path>>{
             {dst / "link-to-file", outside / "secret"}, {dst / "link-to-dir", outside},
             {dst / "dangling", "missing-target"}, {dst / "sub" / "loop", ".."}}) {
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(fs::read_symlink(link), target) << link;
    }
    // Copying again over the existing copy replaces the links rather than writing through them.
    ASSERT_TRUE(copyWorldFolder(src.string(), dst.string(), &error)) << error;
    EXPECT_EQ(readFile(outside / "secret"), "not part of the world");
}
#endif

// --keep-backups: the oldest of the world's own backups go, newest kept;
// folders that only look like one (another world's, a number written another
// way, no db, a name file that does not say so, a link) are never touched.
TEST(Backup, KeepNewestRemovesOnlyTheWorldsOwnOldest) {
    TempDir dir;
    const fs::path world = makeSourceWorld(dir.path(), "W");
    NullReporter quiet;
    std::vector<std::string> made;
    for (int i = 0; i < 4; ++i) {
        const BackupResult b = backupWorld(world.string(), dir.str(), quiet);
        ASSERT_TRUE(b.ok) << b.error;
        made.push_back(b.backupPath);
        // Oldest first by the time the folder last changed, whatever the number.
        fs::last_write_time(b.backupPath, fs::file_time_type::clock::now() - std::chrono::hours(10 - i));
    }
    auto decoy = [&](const std::string& name, const std::string& levelName, bool withDb) {
        fs::create_directories(dir.path() / name);
        if (withDb) fs::create_directories(dir.path() / name / "db");
        std::ofstream(dir.path() / name / "levelname.txt") << levelName << "\n";
        fs::last_write_time(dir.path() / name, fs::file_time_type::clock::now() - std::chrono::hours(100));
    };
    decoy("Other-Backup[1]", "Other - Backup 1", true);
    decoy("W-Backup[05]", "W - Backup 05", true);
    decoy("W-Backup[6]", "W - Backup 6", false);
    decoy("W-Backup[7]", "My own copy", true);
    decoy("W-Backup[8]x", "W - Backup 8", true);
    fs::create_directory_symlink(made[0], dir.path() / "W-Backup[9]");
    std::set<std::string> before;
    for (const auto& e : fs::directory_iterator(dir.path())) before.insert(e.path().filename().string());

    EXPECT_EQ(keepNewestBackups(made.back(), 2, quiet), 2u);
    std::set<std::string> after;
    for (const auto& e : fs::directory_iterator(dir.path())) after.insert(e.path().filename().string());
    std::set<std::string> expected = before;
    expected.erase(fs::path(made[0]).filename().string());
    expected.erase(fs::path(made[1]).filename().string());
    EXPECT_EQ(after, expected);
    EXPECT_EQ(keepNewestBackups(made.back(), 2, quiet), 0u);
}
