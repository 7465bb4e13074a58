#include <gtest/gtest.h>

#include <fstream>

#include "engine/backup.h"
#include "engine_test_util.h"
#include "nbt/nbt.h"

#ifndef _WIN32
#include <sys/stat.h>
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

    // The new name in both places; every other file byte for byte.
    EXPECT_EQ(readFile(copy / "levelname.txt").substr(0, 13), "abc-Backup[3]");
    if (fs::exists(world / "level.dat")) {
        EXPECT_EQ(levelName(copy), "abc-Backup[3]");
    }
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
    EXPECT_TRUE(rep.logged(" |- The world was not changed."));
    EXPECT_TRUE(rep.logged(" |- The backup is incomplete; what was copied is in " + b.backupPath));
    EXPECT_FALSE(rep.logged(" |- Backup Complete."));
    EXPECT_TRUE(fs::is_directory(b.backupPath));
    EXPECT_EQ(snapshotFiles(world), before);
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
