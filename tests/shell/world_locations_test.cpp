// The known world locations and the scan that the chooser and the command-line
// trimmer share. The code under test is Qt-free; Qt only builds the fixtures.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "engine/world_locations.h"
#include "shell_test_support.h"

namespace fs = std::filesystem;

namespace {

// The map is captured by value, so the lookup stays usable after the caller's map is gone. A name
// that is not in the map gives an empty path, which stands for an unset variable: with only HOME
// given, asking for APPDATA returns an empty path.
EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values) {
    return [values](const char* name) -> fs::path {
        auto it = values.find(name);
        return it == values.end() ? fs::path() : fs::u8path(it->second);
    };
}

// generic_u8string writes "/" between folders on every platform, so the results can be compared
// with the expected strings on Windows too.
QStringList toStrings(const std::vector<fs::path>& paths) {
    QStringList out;
    for (const fs::path& p : paths) out << QString::fromStdString(p.generic_u8string());
    return out;
}

// Starts with "/", so it is appended directly to a folder name.
const QString kGames = "/games/com.mojang/minecraftWorlds";

}  // namespace

class WorldLocationsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row supplies the whole environment, so the result must follow from the variables alone
    // and not from the system that runs the test. The expected lists are compared in order, which
    // makes the order of the locations part of the check.
    void knownLocations_data() {
        QTest::addColumn<QStringList>("env");  // name=value pairs
        QTest::addColumn<QStringList>("userFolders");  // created under APPDATA/Minecraft Bedrock/Users
        QTest::addColumn<QStringList>("expected");     // relative to the temporary root "R"

        QTest::newRow("linux, XDG_DATA_HOME set")
            << QStringList{"HOME=R/home", "XDG_DATA_HOME=R/xdg"} << QStringList{}
            << QStringList{"R/xdg/mcpelauncher" + kGames,
                           "R/home/.var/app/io.mrarm.mcpelauncher/data/mcpelauncher" + kGames,
                           "R/home/Library/Application Support/mcpelauncher" + kGames};
        QTest::newRow("linux, XDG_DATA_HOME unset falls back to ~/.local/share")
            << QStringList{"HOME=R/home"} << QStringList{}
            << QStringList{"R/home/.local/share/mcpelauncher" + kGames,
                           "R/home/.var/app/io.mrarm.mcpelauncher/data/mcpelauncher" + kGames,
                           "R/home/Library/Application Support/mcpelauncher" + kGames};
        // Expects the same list as the row with XDG_DATA_HOME unset.
        QTest::newRow("relative XDG_DATA_HOME is ignored")
            << QStringList{"HOME=R/home", "XDG_DATA_HOME=relative/xdg"} << QStringList{}
            << QStringList{"R/home/.local/share/mcpelauncher" + kGames,
                           "R/home/.var/app/io.mrarm.mcpelauncher/data/mcpelauncher" + kGames,
                           "R/home/Library/Application Support/mcpelauncher" + kGames};
        QTest::newRow("windows: every user folder, Shared included, then the old packages")
            << QStringList{"APPDATA=R/roaming", "LOCALAPPDATA=R/local"} << QStringList{"123456", "Shared"}
            << QStringList{"R/roaming/Minecraft Bedrock/Users/123456" + kGames,
                           "R/roaming/Minecraft Bedrock/Users/Shared" + kGames,
                           "R/local/Packages/Microsoft.MinecraftUWP_8wekyb3d8bbwe/LocalState" + kGames,
                           "R/local/Packages/Microsoft.MinecraftWindowsBeta_8wekyb3d8bbwe/LocalState" + kGames};
        // Without variables no path may be built from an empty base, so the list is empty.
        QTest::newRow("nothing set, nothing known") << QStringList{} << QStringList{} << QStringList{};
    }

    void knownLocations() {
        QFETCH(QStringList, env);
        QFETCH(QStringList, userFolders);
        QFETCH(QStringList, expected);
        QTemporaryDir root;
        std::map<std::string, std::string> values;
        for (QString pair : env) {
            // Changes the loop's own copy: "HOME=R/home" becomes "HOME=", the temporary root and
            // "/home". The match is case-sensitive, so "relative/xdg" is left alone and stays
            // relative.
            pair.replace("R/", root.path() + "/");
            // Takes everything after the first "=", so a value that itself contains "=" is kept
            // whole.
            values[pair.section('=', 0, 0).toStdString()] = pair.section('=', 1).toStdString();
        }
        for (const QString& user : userFolders)
            QDir().mkpath(root.path() + "/roaming/Minecraft Bedrock/Users/" + user);
        // A stray file beside the user folders is no user folder.
        QFile stray(root.path() + "/roaming/Minecraft Bedrock/Users/notes.txt");
        // The Users folder exists only in rows that name user folders; in the others the open
        // would fail for want of a parent folder.
        if (!userFolders.isEmpty()) QVERIFY(stray.open(QIODevice::WriteOnly));

        QStringList want;
        for (QString e : expected) want << e.replace("R/", root.path() + "/");
        // The minecraftWorlds folders are never created here, so this function has to name
        // locations whether or not they exist. Leaving out the missing ones is checked in
        // existingLocationsOnly().
        QCOMPARE(toStrings(knownWorldLocations(fakeEnvironment(values))), want);
    }

    void existingLocationsOnly() {
        QTemporaryDir root;
        const QString xdgWorlds = root.path() + "/xdg/mcpelauncher" + kGames;
        QVERIFY(QDir().mkpath(xdgWorlds));
        const auto env = fakeEnvironment({{"HOME", (root.path() + "/home").toStdString()},
                                          {"XDG_DATA_HOME", (root.path() + "/xdg").toStdString()}});
        // These variables yield three candidates, as in the first row of the table above, but only
        // the XDG one was created on disk.
        QCOMPARE(toStrings(existingWorldLocations(env)), QStringList{xdgWorlds});
    }

    // Worlds from two locations are merged newest first; everything that is not a
    // readable world is skipped without ending the scan.
    void scanMergesAndSkips() {
        QTemporaryDir root;
        const QString a = root.path() + "/a", b = root.path() + "/b";
        const QDateTime day = QDateTime::fromSecsSinceEpoch(1700000000);
        writeWorldFolder(a + "/zz_oldest", "Oldest", day);
        // Carries a byte order mark that must not show up in the name, and is the only world here
        // with a picture.
        writeWorldFolder(b + "/mm_newest", "\xEF\xBB\xBFNewest \xC3\xA9", day.addDays(2), true, true);
        writeWorldFolder(a + "/aa_middle", "Middle", day.addDays(1));
        // Things to skip, placed so that a scan which stopped at them would lose worlds.
        writeWorldFolder(a + "/00_no_level_dat", "No level.dat", day.addDays(3), false);
        QDir().mkpath(a + "/01_no_name_file");
        // mkpath makes levelname.txt a folder, so the path exists but cannot be read as a file.
        QDir().mkpath(a + "/02_name_is_folder/levelname.txt");
        // The temporary QFile creates the file and closes it at the end of the statement. With
        // level.dat present, the name is the only thing wrong with this folder.
        QFile(a + "/02_name_is_folder/level.dat").open(QIODevice::WriteOnly);
        QFile stray(a + "/03_stray.txt");
        QVERIFY(stray.open(QIODevice::WriteOnly));
        // Complete and newest of all at day + 4, so only the leading dot can keep it out; if
        // accepted, it would come first.
        writeWorldFolder(a + "/.hidden", "Hidden", day.addDays(4));

        const std::vector<WorldInfo> worlds = scanWorlds(
            {fs::u8path(a.toStdString()), fs::u8path(b.toStdString()), fs::u8path((root.path() + "/missing").toStdString()),
             fs::u8path(a.toStdString())});  // a repeated location lists its worlds once
        QStringList names, folders;
        for (const WorldInfo& w : worlds) {
            names << QString::fromStdString(w.name);
            folders << QString::fromStdString(w.folder.filename().u8string());
        }
        // The order alternates between the locations, b, a, a, with dates day + 2, day + 1 and
        // day. Exactly three names also shows that the repeated location added nothing and the
        // missing one did not stop the scan.
        QCOMPARE(names, (QStringList{QString::fromUtf8("Newest \xC3\xA9"), "Middle", "Oldest"}));
        QCOMPARE(folders, (QStringList{"mm_newest", "aa_middle", "zz_oldest"}));
        // WorldInfo holds the time in whole seconds since 1970, and the fixture times are whole
        // seconds too, so they can be compared exactly.
        QCOMPARE(worlds[0].modified, day.addDays(2).toSecsSinceEpoch());
        QCOMPARE(worlds[2].modified, day.toSecsSinceEpoch());
        QCOMPARE(QString::fromStdString(worlds[0].icon.filename().u8string()), QString("world_icon.jpeg"));
        // A world without a picture gets an empty path from the scan; the fallback picture appears
        // only in the chooser's list.
        QVERIFY(worlds[1].icon.empty());
    }
};

QObject* makeWorldLocationsTest() {
    return new WorldLocationsTest;
}

#include "world_locations_test.moc"
