// Restoring from a backup in the window: the backup's map shades what the world
// lacks, nothing but an explicit "Restore" changes the world, and the closing
// message says what came back.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/restore.h"
#include "engine/trim_world.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "preview/chunkmap.h"
#include "preview/restorewindow.h"
#include "app/constants.h"
#include "support/keys.h"
#include "support/message_box_answerer.h"
#include "test_classes.h"
#include "world/worldwindow.h"

using testsupport::MessageBoxAnswerer;
using testsupport::chunkKey;

namespace {

namespace fs = std::filesystem;

// Finds a descendant by type and object name. A miss aborts the whole test program through qFatal,
// so callers use the result without a null check; renaming a widget in the window therefore stops
// the run here.
template <typename T>
T* child(const QObject& window, const QString& name) {
    T* w = window.findChild<T*>(name);
    if (!w) qFatal("no child %s", qPrintable(name));
    return w;
}

using Records = std::map<std::string, std::string>;

// QVERIFY returns only from this helper: a failed open marks the test as failed, but the caller
// carries on. The file is flushed and closed when f goes out of scope.
void writeFile(const fs::path& p, const std::string& bytes) {
    QFile f(QString::fromStdString(p.string()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
}

// Builds the smallest world these tests need: a name file, level.dat and a LevelDB holding exactly
// the given records. The database is closed again at the end, because LevelDB lets only one opener
// hold its lock and the window opens the same folder later.
void makeWorld(const fs::path& dir, const Records& records) {
    fs::create_directories(dir);
    writeFile(dir / "levelname.txt", "W");
    // level.dat: a header, then a root compound holding only the seed.
    std::string body("\x0a\x00\x00\x04\x0a\x00RandomSeed", 16);
    // The seed is 42 as eight little-endian bytes, followed by the zero that ends the compound.
    // Lengths are passed explicitly because a plain C string would stop at the first zero byte.
    // The body comes to 16 + 8 + 1 = 25 bytes, the number written as the header's second integer.
    body += std::string("\x2a\0\0\0\0\0\0\0", 8) + std::string(1, '\0');
    writeFile(dir / "level.dat", testsupport::i32(10) + testsupport::i32(int32_t(body.size())) + body);
    WorldOptions wo;
    wo.options.create_if_missing = true;
    leveldb::DB* db = nullptr;
    QVERIFY(leveldb::DB::Open(wo.options, (dir / "db").string(), &db).ok());
    for (const auto& [k, v] : records) QVERIFY(db->Put(leveldb::WriteOptions(), k, v).ok());
    delete db;
}

// Returns every record, sorted by key, so two worlds compare with ==. A database that can't be
// opened, for instance while its lock is held elsewhere, gives an empty map rather than a failure;
// the comparisons below catch that because their expected side has records.
Records readWorld(const fs::path& dir) {
    Records out;
    WorldOptions wo(true);
    leveldb::DB* db = nullptr;
    if (!leveldb::DB::Open(wo.options, (dir / "db").string(), &db).ok()) return out;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) out[it->key().ToString()] = it->value().ToString();
    // LevelDB requires its iterators to be gone before the database is deleted.
    it.reset();
    delete db;
    return out;
}

// The backup holds chunks 5,5 and 9,9; the trimmed world kept only 9,9.
struct fixture {
    // Removes the folder when the fixture dies. Tests declare the fixture before the window, so
    // the window is destroyed first and the folder outlives it.
    QTemporaryDir dir;
    fs::path world, backup;
    fixture() {
        world = fs::path(dir.path().toStdString()) / "W";
        // The backup sits beside the world and carries its name, which is how the listing finds
        // it; the next backup made becomes W-Backup[2].
        backup = fs::path(dir.path().toStdString()) / "W-Backup[1]";
        makeWorld(backup, {{chunkKey(5, 5, 0, 0x2c), "five"}, {chunkKey(9, 9, 0, 0x2c), "nine"}});
        makeWorld(world, {{chunkKey(9, 9, 0, 0x2c), "nine"}});
    }
};

}  // namespace

void restoreWindowTest::mapShadesWhatTheWorldLacks() {
    fixture f;
    restoreWindow w(QString::fromStdString(f.world.string()), listWorldBackups(f.world.string()), areasFile{});
    w.show();
    w.waitForMap();
    chunkMapWidget* map = w.map(0);
    QCOMPARE(int(map->cells().size()), 2);
    const DimensionRule& shading = map->safeArea();
    QVERIFY(shading.areas);
    QVERIFY(shading.areas->contains(9, 9));   // the world has it: plain
    QVERIFY(!shading.areas->contains(5, 5));  // missing: shaded
    // Nothing on this map is a trim's: no "Not included in the trim" label.
    QVERIFY(map->untouchedText().isEmpty());
    QVERIFY(!child<QPushButton>(w, QStringLiteral("restoreButton"))->isEnabled());  // no area yet
    QVERIFY(child<QComboBox>(w, QStringLiteral("backupBox"))->currentText().contains(QStringLiteral("W-Backup[1]")));
}

// The window opens on the backup that brings back the most, not on the newest
// copy when it holds less, and the list says what each would bring back.
void restoreWindowTest::offersTheBackupThatBringsBackMost() {
    fixture f;
    // A newer copy made after the trim holds only what the world still has.
    const fs::path newer = f.world.parent_path() / "W-Backup[2]";
    makeWorld(newer, {{chunkKey(9, 9, 0, 0x2c), "nine"}});
    fs::last_write_time(f.backup / "levelname.txt", fs::file_time_type::clock::now() - std::chrono::hours(2));
    const std::vector<WorldBackup> backups = listWorldBackups(f.world.string());
    QCOMPARE(int(backups.size()), 2);
    QVERIFY(QString::fromStdString(backups[0].folder).endsWith(QStringLiteral("W-Backup[2]")));
    restoreWindow w(QString::fromStdString(f.world.string()), backups, areasFile{});
    w.show();
    w.waitForCounts();
    w.waitForMap();
    auto* box = child<QComboBox>(w, QStringLiteral("backupBox"));
    QVERIFY2(box->currentText().contains(QStringLiteral("W-Backup[1]")), qPrintable(box->currentText()));
    QVERIFY2(box->currentText().contains(QStringLiteral("1 chunk the world lacks")), qPrintable(box->currentText()));
    const int other = box->findText(QStringLiteral("W-Backup[2]"), Qt::MatchContains);
    QVERIFY(other >= 0);
    QVERIFY2(box->itemText(other).contains(QStringLiteral("0 chunks the world lacks")), qPrintable(box->itemText(other)));
    // The map shows the backup offered.
    QCOMPARE(int(w.map(0)->cells().size()), 2);
}

void restoreWindowTest::onlyRestoreRestores_data() {
    QTest::addColumn<int>("answer");  // what the user does with the confirmation
    QTest::newRow("Escape") << int(MessageBoxAnswerer::PressEscape);
    QTest::newRow("closing the box") << int(MessageBoxAnswerer::CloseBox);
    // No button: -1 makes the answerer pick whatever the box itself reports as its default.
    QTest::newRow("Enter on the default") << -1;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    QTest::newRow("Restore") << int(QMessageBox::Ok);
}

void restoreWindowTest::onlyRestoreRestores() {
    QFETCH(int, answer);
    fixture f;
    const Records before = readWorld(f.world);
    restoreWindow w(QString::fromStdString(f.world.string()), listWorldBackups(f.world.string()), areasFile{});
    w.show();
    w.waitForMap();
    // Drawn over both chunks: 9,9 is the world's and stays as it is.
    emit w.map(0)->areaDrawn(0, 80, 159, 80, 159);
    QCOMPARE(int(w.areas(0).size()), 1);
    QPushButton* restore = child<QPushButton>(w, QStringLiteral("restoreButton"));
    QVERIFY(restore->isEnabled());
    QVERIFY(!restore->isDefault() && !restore->autoDefault());

    const bool restores = answer == int(QMessageBox::Ok);
    MessageBoxAnswerer answerer(
        [answer](const testsupport::SeenBox& box) {
            if (box.title == QStringLiteral("Confirm Restore"))
                return answer < 0 ? box.defaultButton : QMessageBox::StandardButton(answer);
            return QMessageBox::Ok;
        },
        2);
    restore->click();
    w.waitForRun();
    QCOMPARE(answerer.unanswered, 0);
    QVERIFY(!answerer.seen.isEmpty());
    QCOMPARE(answerer.seen[0].title, QStringLiteral("Confirm Restore"));
    QVERIFY2(answerer.seen[0].info.contains(QStringLiteral("Overworld: 1 chunks (0 replaced), 1 chunk records")),
             qPrintable(answerer.seen[0].info));
    QVERIFY(answerer.seen[0].info.contains(QStringLiteral("skipped 1 chunks the world still has")));
    if (!restores) {
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(readWorld(f.world), before);
        QVERIFY(!fs::exists(f.world.parent_path() / "W-Backup[2]"));
        return;
    }
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen[1].title, QStringLiteral("Restore Complete"));
    QVERIFY2(answerer.seen[1].info.contains(QStringLiteral("Overworld: 1 chunks")), qPrintable(answerer.seen[1].info));
    QVERIFY(answerer.seen[1].info.contains(QStringLiteral("W-Backup[2]")));
    // The map is read again, holding the world's lock for a moment.
    w.waitForMap();
    QVERIFY(w.map(0)->safeArea().areas->contains(5, 5));  // no longer shaded
    Records expected = before;
    expected[chunkKey(5, 5, 0, 0x2c)] = "five";
    QCOMPARE(readWorld(f.world), expected);
    // The world was backed up before it changed.
    QCOMPARE(readWorld(f.world.parent_path() / "W-Backup[2]"), before);
    // That copy is listed at once, marked for what it holds, and the backup
    // restored from stays chosen.
    auto* box = child<QComboBox>(w, QStringLiteral("backupBox"));
    QCOMPARE(box->count(), 2);
    QVERIFY2(box->currentText().contains(QStringLiteral("W-Backup[1]")), qPrintable(box->currentText()));
    const int made = box->findText(QStringLiteral("W-Backup[2]"), Qt::MatchContains);
    QVERIFY(made >= 0);
    QVERIFY2(box->itemText(made).contains(QStringLiteral("the world before a restore")), qPrintable(box->itemText(made)));
}

// The confirmation says whether the world is backed up first; without a backup
// it is a warning, and Cancel stays its default.
void restoreWindowTest::confirmationSaysWhetherABackupIsMade_data() {
    QTest::addColumn<bool>("backup");
    QTest::newRow("backed up") << true;
    QTest::newRow("no backup") << false;
}

void restoreWindowTest::confirmationSaysWhetherABackupIsMade() {
    QFETCH(bool, backup);
    fixture f;
    const Records before = readWorld(f.world);
    restoreWindow w(QString::fromStdString(f.world.string()), listWorldBackups(f.world.string()), areasFile{});
    w.show();
    w.waitForMap();
    child<QCheckBox>(w, QStringLiteral("backupCheck"))->setChecked(backup);
    emit w.map(0)->areaDrawn(0, 80, 159, 80, 159);
    MessageBoxAnswerer answerer({QMessageBox::Cancel});
    child<QPushButton>(w, QStringLiteral("restoreButton"))->click();
    w.waitForRun();
    QCOMPARE(answerer.seen.size(), 1);
    const testsupport::SeenBox& box = answerer.seen[0];
    QCOMPARE(box.title, QStringLiteral("Confirm Restore"));
    QCOMPARE(box.defaultButton, QMessageBox::Cancel);
    QCOMPARE(box.info.contains(QStringLiteral("The world is backed up first.")), backup);
    QCOMPARE(box.info.contains(QStringLiteral("No backup of the world is made first")), !backup);
    QCOMPARE(box.icon, backup ? QMessageBox::Question : QMessageBox::Warning);
    QCOMPARE(readWorld(f.world), before);
}

// A window restore leaves "logs/Restore <date>.txt" as a trim leaves its own:
// the lines the core reports, those the command line's --log writes, and the
// closing message names it.
void restoreWindowTest::restoreWritesTheCoresLinesToItsLog() {
    QVERIFY(QDir().mkpath(logsFolder));
    fixture f, same;
    restoreWindow w(QString::fromStdString(f.world.string()), listWorldBackups(f.world.string()), areasFile{});
    w.show();
    w.waitForMap();
    child<QCheckBox>(w, QStringLiteral("backupCheck"))->setChecked(false);
    emit w.map(0)->areaDrawn(0, 80, 159, 80, 159);
    MessageBoxAnswerer answerer({QMessageBox::Ok, QMessageBox::Ok});
    child<QPushButton>(w, QStringLiteral("restoreButton"))->click();
    w.waitForRun();
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen[1].title, QStringLiteral("Restore Complete"));
    const QString path = w.lastLogPath();
    QVERIFY2(QRegularExpression(QStringLiteral("/Restore \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.txt$"))
                 .match(path)
                 .hasMatch(),
             qPrintable(path));
    QVERIFY2(answerer.seen[1].info.endsWith(QStringLiteral("Log file: ") + QDir(path).absolutePath()),
             qPrintable(answerer.seen[1].info));
    QFile log(path);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(log.readAll());

    // The same restore of a twin, through the core alone, named as the window's was.
    struct lines : Reporter {
        QStringList all;
        void log(const std::string& line) override { all << QString::fromStdString(line); }
        void progress(int) override {}
        void format(const std::string&) override {}
        void label(const std::string&) override {}
    } core;
    RestoreRequest req;
    req.values.worldDir = same.world.string();
    req.sourceDir = same.backup.string();
    req.values.overworld.trim = true;
    req.values.overworld.rectangle = false;
    req.values.overworld.areas = w.areas(0);
    QCOMPARE(restoreWorld(req, BackupChoice{}, core, RunOptions{}).outcome.kind, OutcomeKind::Completed);
    QString expected = core.all.join(QLatin1Char('\n')) + QLatin1Char('\n');
    expected.replace(QString::fromStdString(same.dir.path().toStdString()), f.dir.path());
    QVERIFY(expected.contains(QStringLiteral("-> What came back:")));
    QCOMPARE(written, expected);
}

// A sample world trimmed with a backup: the backup's terrain, the trimmed-away
// chunks shaded, and an area drawn over them.
void restoreWindowTest::screenshot() {
    const fs::path sample = fs::path(TESSELLON_WORLDS_DIR) / "skywars-edu-1.21";
    if (!fs::exists(sample / "db")) QSKIP("no sample world");
    QTemporaryDir dir;
    const fs::path world = fs::path(dir.path().toStdString()) / "Sky";
    fs::copy(sample, world, fs::copy_options::recursive);
    for (const auto& e : fs::recursive_directory_iterator(world))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
    pruneValues trim;
    trim.worldDir = world.string();
    trim.overworld = dimensionFromBlocks(true, -64, 64, -64, 64);
    BackupChoice backup;
    backup.make = true;
    NullReporter quiet;
    QCOMPARE(trimWorld(trim, backup, quiet).outcome.kind, OutcomeKind::Completed);

    restoreWindow w(QString::fromStdString(world.string()), listWorldBackups(world.string()), areasFile{});
    w.show();
    w.waitForCounts();  // the list as it stands once each backup is counted
    chunkMapWidget* map = w.map(0);
    QVERIFY(!map->terrain().empty());
    QVERIFY(map->safeArea().areas->contains(0, 0));     // kept by the trim
    QVERIFY(!map->safeArea().areas->contains(10, 10));  // trimmed away
    emit map->areaDrawn(0, 80, 255, -160, 95);
    map->setView(QPointF(4, -2), 12);
    QVERIFY(QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)));
    QVERIFY(w.grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/restore_window.png")));
    // The confirmation and the closing message, as the user reads them.
    QStringList saved;
    MessageBoxAnswerer answerer(
        [&saved](const testsupport::SeenBox& box) {
            const QString name = box.title == QStringLiteral("Confirm Restore") ? QStringLiteral("restore_confirm")
                                                                                 : QStringLiteral("restore_done");
            if (QWidget* shown = QApplication::activeModalWidget())
                if (shown->grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/") + name + QStringLiteral(".png")))
                    saved << name;
            return QMessageBox::Ok;
        },
        2);
    child<QCheckBox>(w, QStringLiteral("backupCheck"))->setChecked(false);
    child<QPushButton>(w, QStringLiteral("restoreButton"))->click();
    w.waitForRun();
    QCOMPARE(saved, (QStringList{QStringLiteral("restore_confirm"), QStringLiteral("restore_done")}));
    w.waitForMap();
}

void restoreWindowTest::menuOpensTheWorldsBackups() {
    fixture f;
    worldWindow ww;
    ww.receiveWorldDirectory(QString::fromStdString(f.world.string()));
    QAction* action = ww.findChild<QAction*>(QStringLiteral("actionRestore"));
    QVERIFY(action);
    QCOMPARE(action->text(), QString::fromUtf8("&Restore from Backup\u2026"));
    bool opened = false;
    QTimer::singleShot(50, [&opened] {
        if (auto* w = qobject_cast<restoreWindow*>(QApplication::activeModalWidget())) {
            opened = true;
            w->waitForMap();
            w->close();
        }
    });
    action->trigger();
    QVERIFY(opened);
}
