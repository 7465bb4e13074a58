// Worlds reached through symbolic links: a database moved to another disk and
// linked back as "db", a world folder that is itself a link, links between the
// world's own files, links that lead out of the world, and a table of the
// database moved to another disk and linked back. Whatever the mode,
// the world's database is the one the link leads to: trimmed in place when the
// world is trimmed, copied whole into a backup, never changed by --out, and
// nothing outside the world ever lands in an archive.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine_test_util.h"
#include "support/run_tool.h"

// The trimmer is run as a program and the layouts need POSIX links.
#ifndef _WIN32

using namespace testutil;

namespace {

const char* const kSample = "rbedrock-example2-1.21.72";
const char* const kAll = "-100000,-100000,100000,100000";

void copyWorld(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive);
    for (const auto& e : fs::recursive_directory_iterator(to))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
}

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Equal databases, told by their key counts: the records themselves are too
// long to print.
::testing::AssertionResult sameRecords(const KeyValues& got, const KeyValues& want) {
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "holds " << got.size() << " keys, not the " << want.size() << " expected";
}

enum class Layout { DbLink, WorldLink, LinksInside, LinkOutside, TableLink };
enum class Mode { Trim, Backup, Out, Restore, ReplaceBackup, Outputs };

// One layout built in dir from the sample: "real" is the world's folder as the
// disk holds it, "named" what the user names, "db" where its database lives,
// "elsewhere" a folder of the user's that is no part of any world.
struct Built {
    fs::path named, real, db, elsewhere;
    fs::path table;  // TableLink: where the linked table's bytes are
};

Built build(Layout layout, const fs::path& sample, const fs::path& dir) {
    Built b;
    b.real = dir / "W";
    b.named = b.real;
    b.elsewhere = dir / "elsewhere";
    copyWorld(sample, b.real);
    b.db = b.real / "db";
    fs::create_directories(b.elsewhere);
    writeText(b.elsewhere / "secret.txt", "the user's own file");
    switch (layout) {
        case Layout::DbLink:
            fs::create_directories(dir / "disk2");
            fs::rename(b.real / "db", dir / "disk2" / "db");
            b.db = dir / "disk2" / "db";
            fs::create_directory_symlink(b.db, b.real / "db");
            break;
        case Layout::WorldLink:
            b.named = dir / "named";
            fs::create_directory_symlink(b.real, b.named);
            break;
        case Layout::LinksInside:
            fs::create_directories(b.real / "extra");
            writeText(b.real / "extra" / "note.txt", "the world's own");
            fs::create_directory_symlink("extra", b.real / "extra-link");
            fs::create_symlink(b.real / "levelname.txt", b.real / "name-link.txt");
            break;
        case Layout::LinkOutside:
            fs::create_symlink(b.elsewhere / "secret.txt", b.real / "notes.txt");
            fs::create_directory_symlink(b.elsewhere, b.real / "outdir");
            break;
        case Layout::TableLink: {
            fs::path largest;
            for (const auto& e : fs::directory_iterator(b.db))
                if (e.path().extension() == ".ldb" && (largest.empty() || e.file_size() > fs::file_size(largest)))
                    largest = e.path();
            fs::create_directories(dir / "disk2");
            b.table = dir / "disk2" / largest.filename();
            fs::rename(largest, b.table);
            fs::create_symlink(b.table, largest);
            break;
        }
    }
    return b;
}

// One layout in one mode, on a fresh copy of the sample.
void checkLayout(Layout layout, Mode mode, const fs::path& sample, const KeyValues& original) {
    TempDir dir;
    const Built w = build(layout, sample, dir.path());
    const std::string world = w.named.string();
    const fs::path backup = dir.path() / "W-Backup[1]";
    const auto elsewhere = snapshotFiles(w.elsewhere);
    switch (mode) {
        case Mode::Trim: {
            const Outcome o = runTrim({world, "--overworld", "0,0,16,16"});
            ASSERT_EQ(o.code, 0) << o.out << o.err;
            // The database the link leads to is the world's, and it was trimmed.
            EXPECT_LT(readWorld(w.real).size(), original.size());
            EXPECT_EQ(fs::is_symlink(w.real / "db"), layout == Layout::DbLink);
            break;
        }
        case Mode::Backup: {
            const Outcome o = runTrim({world, "--overworld", "0,0,16,16", "--backup"});
            ASSERT_EQ(o.code, 0) << o.out << o.err;
            EXPECT_FALSE(fs::is_symlink(backup / "db"));
            EXPECT_TRUE(sameRecords(readWorld(backup), original)) << "the backup is not the database before the trim";
            EXPECT_LT(readWorld(w.real).size(), original.size());
            if (layout == Layout::LinkOutside) {
                // Links out of the world stay links: nothing of the user's is copied.
                EXPECT_TRUE(fs::is_symlink(backup / "notes.txt"));
                EXPECT_TRUE(fs::is_symlink(backup / "outdir"));
            }
            if (layout == Layout::LinksInside) {
                EXPECT_EQ(readText(backup / "extra-link" / "note.txt"), "the world's own");
            }
            if (layout == Layout::TableLink) {  // a copy of its own, not a second name of the world's
                const fs::path copied = backup / "db" / w.table.filename();
                EXPECT_FALSE(fs::is_symlink(copied));
                EXPECT_EQ(readText(copied), readText(w.table));
            }
            break;
        }
        case Mode::Out: {
            const auto db = snapshotFiles(w.db);
            const fs::path out = dir.path() / "out.mcworld", unpacked = dir.path() / "unpacked";
            const Outcome o = runTrim({world, "--overworld", "0,0,16,16", "--out", out.string()});
            ASSERT_EQ(o.code, 0) << o.out << o.err;
            EXPECT_TRUE(snapshotFiles(w.db) == db) << "--out changed the world's database";
            EXPECT_TRUE(sameRecords(readWorld(w.real), original));
            ASSERT_EQ(testsupport::runTool({"/usr/bin/env", "python3", "-c",
                                            "import sys,zipfile; zipfile.ZipFile(sys.argv[1]).extractall("
                                            "sys.argv[2])",
                                            out.string(), unpacked.string()})
                          .exitCode,
                      0);
            ASSERT_TRUE(fs::exists(unpacked / "db" / "CURRENT")) << "the archive holds no db";
            const KeyValues packed = readWorld(unpacked);
            EXPECT_LT(packed.size(), original.size());
            EXPECT_GT(packed.size(), 0u);
            for (const auto& e : fs::recursive_directory_iterator(unpacked))
                EXPECT_NE(readText(e.path()), "the user's own file") << e.path();
            const bool leftOut = o.out.find(" |- Left out of the archive, not a file of the world: notes.txt (a "
                                            "link to " + (w.elsewhere / "secret.txt").string() + ")") !=
                                 std::string::npos;
            EXPECT_EQ(leftOut, layout == Layout::LinkOutside) << o.out;
            if (layout == Layout::LinksInside) {
                EXPECT_EQ(readText(unpacked / "extra-link" / "note.txt"), "the world's own");
                EXPECT_EQ(readText(unpacked / "name-link.txt"), readText(w.real / "levelname.txt"));
            }
            break;
        }
        case Mode::Restore: {
            ASSERT_EQ(runTrim({world, "--overworld", "0,0,16,16", "--backup"}).code, 0);
            const auto saved = snapshotFiles(backup);
            const Outcome o = runTrim({world, "--restore-from", backup.string(), "--overworld", kAll});
            ASSERT_EQ(o.code, 0) << o.out << o.err;
            EXPECT_TRUE(sameRecords(readWorld(w.real), original));
            EXPECT_TRUE(snapshotFiles(backup) == saved) << "the backup was written";
            break;
        }
        case Mode::ReplaceBackup: {
            const fs::path source = dir.path() / "source";
            copyWorld(sample, source);
            ASSERT_EQ(runTrim({world, "--overworld", "0,0,16,16"}).code, 0);
            const KeyValues trimmed = readWorld(w.real);
            const Outcome o = runTrim(
                {world, "--restore-from", source.string(), "--overworld", kAll, "--replace", "--backup"});
            ASSERT_EQ(o.code, 0) << o.out << o.err;
            EXPECT_FALSE(fs::is_symlink(backup / "db"));
            EXPECT_TRUE(sameRecords(readWorld(backup), trimmed)) << "the backup is not the world before the restore";
            EXPECT_TRUE(sameRecords(readWorld(w.real), original));
            break;
        }
        case Mode::Outputs: {
            const auto db = snapshotFiles(w.db);
            std::vector<std::vector<std::string>> outputs = {{"--report", world + "/db/CURRENT"},
                                                             {"--log", world + "/db/LOG"},
                                                             {"--out", world + "/db/x.mcworld"}};
            if (layout == Layout::TableLink) outputs.push_back({"--report", w.table.string()});
            for (const std::vector<std::string>& output : outputs) {
                std::vector<std::string> args{world, "--overworld", "0,0,16,16"};
                args.insert(args.end(), output.begin(), output.end());
                const Outcome o = runTrim(args);
                EXPECT_EQ(o.code, 2) << output[0] << "\n" << o.err;
                EXPECT_NE(o.err.find("is a file of the world"), std::string::npos) << o.err;
            }
            EXPECT_TRUE(snapshotFiles(w.db) == db) << "an output was written into the database";
            break;
        }
    }
    EXPECT_EQ(snapshotFiles(w.elsewhere), elsewhere) << "a file outside the world changed";
}

}  // namespace

TEST(WorldLinks, EveryModeWorksOnTheDatabaseTheLinksLeadTo) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    const fs::path sample = fs::path(TESSELLON_WORLDS_DIR) / kSample;
    if (!fs::exists(sample / "db")) GTEST_SKIP() << "no sample world " << sample;
    TempDir pristine;
    copyWorld(sample, pristine.path() / "w");
    const KeyValues original = readWorld(pristine.path() / "w");
    ASSERT_GT(original.size(), 100u);

    const struct {
        const char* name;
        Layout layout;
    } layouts[] = {{"a db link", Layout::DbLink},
                   {"a world folder that is a link", Layout::WorldLink},
                   {"links inside the world", Layout::LinksInside},
                   {"a link to outside", Layout::LinkOutside},
                   {"a table that is a link", Layout::TableLink}};
    const struct {
        const char* name;
        Mode mode;
    } modes[] = {{"trim", Mode::Trim},
                 {"--backup", Mode::Backup},
                 {"--out", Mode::Out},
                 {"restore", Mode::Restore},
                 {"--replace --backup", Mode::ReplaceBackup},
                 {"outputs into db", Mode::Outputs}};

    for (const auto& l : layouts)
        for (const auto& m : modes) {
            SCOPED_TRACE(std::string(l.name) + " x " + m.name);
            checkLayout(l.layout, m.mode, sample, original);
        }
}

// A snapshot made with hard links (cp -al, rsync --link-dest) shares the
// world's files, LOCK among them: that is no sign of use, and the restore from
// it goes ahead without writing a byte of the snapshot.
TEST(WorldLinks, ARestoreFromAHardLinkSnapshotIsNotTakenForAWorldInUse) {
    if (!fs::exists(kTrim)) GTEST_SKIP() << "tessellon-trim not built";
    const fs::path sample = fs::path(TESSELLON_WORLDS_DIR) / kSample;
    if (!fs::exists(sample / "db")) GTEST_SKIP() << "no sample world " << sample;
    TempDir dir;
    const fs::path world = dir.path() / "W", snapshot = dir.path() / "snapshot";
    copyWorld(sample, world);
    ASSERT_TRUE(fs::exists(world / "db" / "LOCK"));
    const KeyValues original = readWorld(world);
    for (const auto& e : fs::recursive_directory_iterator(world)) {
        const fs::path to = snapshot / fs::relative(e.path(), world);
        if (e.is_directory())
            fs::create_directories(to);
        else {
            fs::create_directories(to.parent_path());
            fs::create_hard_link(e.path(), to);
        }
    }
    ASSERT_TRUE(fs::equivalent(world / "db" / "LOCK", snapshot / "db" / "LOCK"));
    const auto saved = snapshotFiles(snapshot);
    ASSERT_EQ(runTrim({world.string(), "--overworld", "0,0,16,16"}).code, 0);
    const KeyValues trimmed = readWorld(world);
    ASSERT_LT(trimmed.size(), original.size());

    const struct {
        const char* name;
        std::vector<std::string> extra;
        const KeyValues& after;
    } cases[] = {
        {"dry run", {"--dry-run"}, trimmed},
        {"restore with --backup", {"--backup"}, original},
        {"restore again", {}, original},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{world.string(), "--restore-from", snapshot.string(), "--overworld", kAll};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const Outcome o = runTrim(args);
        EXPECT_EQ(o.code, 0) << o.out << o.err;
        EXPECT_TRUE(sameRecords(readWorld(world), c.after));
        EXPECT_TRUE(snapshotFiles(snapshot) == saved) << "the snapshot was written";
    }
    EXPECT_TRUE(sameRecords(readWorld(dir.path() / "W-Backup[1]"), trimmed));
}

#endif  // _WIN32
