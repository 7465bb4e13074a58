// The trim preview: its numbers against a real trim, drawing a safe area on the
// map, leaving the world untouched, a world held by another program, and a
// screenshot of the map for the eye.
#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <tuple>

#include "damage_util.h"
#include "support/qt_test_main.h"
#include "engine/prune_scan.h"
#include "engine/restore.h"
#include "engine/trim_world.h"
#include "engine/world_keys.h"
#include "engine/world_options.h"
#include "leveldb/iterator.h"
#include "leveldb/write_batch.h"
#include "preview/previewwindow.h"
#include "world/areasstore.h"
#include "terrain/evidence.h"
#include "terrain/terrain_collect.h"
#include "terrain/terrain_decode.h"
#include "world/trimsettings.h"
#include "world/worldwindow.h"
#include "app/screenfit.h"

namespace {

class logRecorder : public Reporter {
public:
    void log(const std::string& line) override { lines.push_back(QString::fromStdString(line)); }
    void progress(int) override {}
    void format(const std::string&) override {}
    void label(const std::string&) override {}
    // The number in the line that starts with prefix and ends with suffix; 0 when
    // no line does (a run logs nothing for what it did not find).
    quint64 number(const QString& prefix, const QString& suffix) const {
        for (const QString& l : lines)
            if (l.startsWith(prefix) && l.endsWith(suffix))
                return l.mid(prefix.size(), l.size() - prefix.size() - suffix.size()).toULongLong();
        return 0;
    }
    QStringList lines;
};

// Path and content of every file under dir.
QMap<QString, QByteArray> snapshot(const QString& dir) {
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files[path] = f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                                  : QByteArray("unreadable");
    }
    return files;
}

pruneValues values(const QString& world, bool o, int ox1, int ox2, int oz1, int oz2, bool n = false, bool e = false) {
    pruneValues v;
    v.worldDir = world.toStdString();
    v.overworld = dimensionFromBlocks(o, ox1, ox2, oz1, oz2);
    v.nether = dimensionFromBlocks(n, -40, 40, -40, 40);
    v.end = dimensionFromBlocks(e, 0, 0, 0, 0);
    return v;
}

// QTest's mouseMove warps the cursor, which the offscreen platform never turns
// into a move event; a drag needs the event itself.
void moveMouse(QWidget* w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(w, &e);
}

// Every chunk position (dimension, x, z) that holds a record in the world.
std::set<std::tuple<int, int, int>> chunkPositions(const QString& world) {
    std::set<std::tuple<int, int, int>> out;
    std::unique_ptr<ReadOnlyDatabase> db;
    if (!openDatabaseReadOnly((world + QStringLiteral("/db")).toStdString(), &db).ok()) return out;
    std::unique_ptr<leveldb::Iterator> it(db->get()->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        const KeyInfo info = classifyKey(std::string_view(it->key().data(), it->key().size()));
        if (info.kind == KeyKind::Chunk) out.emplace(info.dim, info.x, info.z);
    }
    return out;
}

bool waitForScan(previewWindow& p) {
    QSignalSpy done(&p, &previewWindow::scanFinished);
    return done.count() > 0 || done.wait(60000);
}

}  // namespace

class previewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void countsEqualRealTrim_data();
    void countsEqualRealTrim();
    void drawingOnMapFillsFormAndSettings();
    void ctrlShiftDragAddsAnArea();
    void worldUnchangedAndLockReleased_data();
    void worldUnchangedAndLockReleased();
    void worldThatCannotBeReadSaysSo_data();
    void worldThatCannotBeReadSaysSo();
    void damagedWorldGetsThePlainMessage_data();
    void damagedWorldGetsThePlainMessage();
    void cancelledScanReleasesLock();
    void countsByDimension();
    void hoverShowsChunkAndBlock_data();
    void hoverShowsChunkAndBlock();
    void wheelZoomKeepsPointedChunk();
    void keyboard();
    void recountKeepsViewAndMarksStaleCounts();
    void trimElsewhereMarksFiguresOutOfDate();
    void gridAndSpawnAreDrawn();
    void renderMap_data();
    void renderMap();
    void terrainScreenshots_data();
    void terrainScreenshots();
    void terrainModeSwitchAndCancel();
    void activityLayerShowsThePlayerEvidence();
    void cancelledEvidenceIsReadOnRecount();
    void markersWithTooltipAndToggles();
    void hoverLineAndLabelsKeepClear();
    void reopenedPreviewDrawsFromCache();
    void mapFramesTheWorldAtAnySize_data();
    void mapFramesTheWorldAtAnySize();
    void keyboardZoomPanAndFrame();
    void onDiskFigureIsWhatTheOptimizeFrees_data();
    void onDiskFigureIsWhatTheOptimizeFrees();

private:
    QString copyWorld(const QString& realWorld = QString());
    QString copyFolder(const QString& from);
    QTemporaryDir dir_;
    QString master_;
    int copies_ = 0;
};

void previewTest::initTestCase() {
    QVERIFY(dir_.isValid());
    master_ = dir_.path() + QStringLiteral("/master");
    QProcess gen;
    gen.start(QStringLiteral(TESSELLON_MKWORLD), {master_, QStringLiteral("--size"), QStringLiteral("small")});
    QVERIFY(gen.waitForFinished(120000));
    QCOMPARE(gen.exitCode(), 0);
}

void previewTest::init() {
    QDir(QStringLiteral("data")).removeRecursively();
    QDir().mkpath(QStringLiteral("data"));
}

QString previewTest::copyWorld(const QString& realWorld) {
    // The sample worlds are read-only and shared: every test works on a copy,
    // made writable so a trim of the copy can run.
    return copyFolder(realWorld.isEmpty() ? master_ : QStringLiteral(TESSELLON_WORLDS_DIR "/") + realWorld);
}

QString previewTest::copyFolder(const QString& from) {
    namespace fs = std::filesystem;
    const QString to = dir_.path() + QStringLiteral("/copy%1").arg(++copies_);
    fs::copy(from.toStdString(), to.toStdString(), fs::copy_options::recursive);
    for (const auto& e : fs::recursive_directory_iterator(to.toStdString()))
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write |
                                      (e.is_directory() ? fs::perms::owner_exec : fs::perms::none),
                        fs::perm_options::add);
    return to;
}

// A sample world by name, or a skip when the shared worlds are not beside the sources.
#define REQUIRE_WORLD(name)                                                                          \
    do {                                                                                             \
        if (!(name).isEmpty() && !QDir(QStringLiteral(TESSELLON_WORLDS_DIR "/") + (name)).exists()) \
            QSKIP("the sample worlds are not available");                                           \
    } while (0)

void previewTest::countsEqualRealTrim_data() {
    QTest::addColumn<QString>("world");  // a sample world, or empty for the generated one
    QTest::addColumn<bool>("overworld");
    QTest::addColumn<bool>("nether");
    QTest::addColumn<bool>("end");
    QTest::addColumn<QVector<int>>("blocks");  // Overworld x1, x2, z1, z2
    const QString generated;
    QTest::newRow("overworld around spawn") << generated << true << false << false << QVector<int>{-100, 100, -60, 90};
    QTest::newRow("all three, off-centre") << generated << true << true << true << QVector<int>{40, -200, 17, -33};
    QTest::newRow("empty safe area") << generated << true << false << false << QVector<int>{0, 0, 0, 0};
    QTest::newRow("nothing ticked") << generated << false << false << false << QVector<int>{-100, 100, -100, 100};
    QTest::newRow("2017 world with a log") << QStringLiteral("creamersive-mcpe-2017") << true << true << true
                                           << QVector<int>{-64, 64, -64, 64};
    QTest::newRow("1.16 world") << QStringLiteral("amulet-1.16.200") << true << true << false
                                << QVector<int>{-200, 50, -100, 150};
}

void previewTest::countsEqualRealTrim() {
    QFETCH(bool, overworld);
    QFETCH(bool, nether);
    QFETCH(bool, end);
    QFETCH(QVector<int>, blocks);
    QFETCH(QString, world);
    REQUIRE_WORLD(world);
    const QString previewed = copyWorld(world), trimmed = copyWorld(world);

    previewWindow p(values(previewed, overworld, blocks[0], blocks[1], blocks[2], blocks[3], nether, end));
    p.startScan();
    QVERIFY(waitForScan(p));
    QCOMPARE(p.result().outcome.kind, OutcomeKind::Completed);

    logRecorder log;
    PruneStats real;
    QCOMPARE(runPrune(values(trimmed, overworld, blocks[0], blocks[1], blocks[2], blocks[3], nether, end), log, {},
                      &real),
             OutcomeKind::Completed);

    using W = previewWindow;
    QCOMPARE(p.count(W::Chunks, W::Total), log.number(" |- Deleted ", " chunk data keys from the world."));
    QCOMPARE(p.count(W::Digests, W::Total), log.number(" |- Deleted ", " digest data keys from the world."));
    QCOMPARE(p.count(W::Entities, W::Total), log.number(" |- Deleted ", " entity keys from world."));
    QCOMPARE(p.count(W::LostDigestValues, W::Total), log.number(" |- Found ", " lost entity digest values!"));
    QCOMPARE(p.count(W::Portals, W::Total), log.number(" |- Deleted ", " portal records."));
    // The uncompressed size stays in the tooltip; the row itself is on disk.
    QVERIFY(p.result().diskMeasured);
    QCOMPARE(p.result().counts.total().bytes, real.counts.total().bytes);
    QVERIFY(p.count(W::Bytes, W::Total) <= real.counts.total().bytes);
    if (overworld) {
        QVERIFY(p.count(W::Chunks, W::Total) > 0);  // the case shows something
        QCOMPARE(quint64(p.result().counts.keyCount), log.number(" |- Source Database has ", " keys to process."));
    }
    // The chunks row counts the positions the trim emptied, each once.
    {
        const auto all = chunkPositions(previewed), left = chunkPositions(trimmed);
        quint64 gone[3] = {};
        for (const auto& pos : all)
            if (!left.count(pos) && std::get<0>(pos) >= 0 && std::get<0>(pos) <= 2) ++gone[std::get<0>(pos)];
        QCOMPARE(p.count(W::WholeChunks, W::Overworld), gone[0]);
        QCOMPARE(p.count(W::WholeChunks, W::Nether), gone[1]);
        QCOMPARE(p.count(W::WholeChunks, W::End), gone[2]);
        QCOMPARE(p.count(W::WholeChunks, W::Total), gone[0] + gone[1] + gone[2]);
        if (overworld && gone[0] > 0) QVERIFY(p.count(W::WholeChunks, W::Total) < p.count(W::Chunks, W::Total));
    }
    // The split by dimension accounts for every record of the total.
    for (int r = 0; r < W::RowCount; ++r) {
        quint64 sum = 0;
        for (int c = W::Overworld; c <= W::NoDimension; ++c) sum += p.count(W::row(r), W::column(c));
        QCOMPARE(sum, p.count(W::row(r), W::Total));
    }
    // Only ticked dimensions lose chunks.
    if (!nether) QCOMPARE(p.count(W::Chunks, W::Nether), quint64(0));
    if (!end) QCOMPARE(p.count(W::Chunks, W::End), quint64(0));
}

void previewTest::drawingOnMapFillsFormAndSettings() {
    const QString world = copyWorld();
    worldWindow w;
    w.show();
    w.receiveWorldDirectory(world);
    w.findChild<QCheckBox*>(QStringLiteral("overworldCheck"))->setChecked(true);
    w.findChild<QPushButton*>(QStringLiteral("previewButton"))->click();
    auto* p = w.findChild<previewWindow*>();
    QVERIFY(p);
    QVERIFY(waitForScan(*p));
    QVERIFY(p->values().overworld.trim);

    chunkMapWidget* map = p->map(0);
    QVERIFY(map->isVisible());
    map->setView(QPointF(0, 0), 16);  // 16 pixels per chunk, chunk (0, 0) at the centre
    const QPoint mid(map->width() / 2, map->height() / 2);
    const QPoint from = mid + QPoint(-40, -24);  // chunk (-3, -2)
    const QPoint to = mid + QPoint(56, 40);      // chunk (3, 2)
    // Released, "Draw adds an area" lets Shift+drag replace the safe area.
    auto* drawAdds = p->findChild<QPushButton*>(QStringLiteral("drawAddsAreaButton"));
    QVERIFY(drawAdds->text().startsWith(QChar(0x2713)));  // pressed, and it shows
    drawAdds->click();
    QVERIFY(drawAdds->text().endsWith(QStringLiteral(": off")));
    QTest::mousePress(map, Qt::LeftButton, Qt::ShiftModifier, from);
    moveMouse(map, mid, Qt::LeftButton, Qt::ShiftModifier);
    moveMouse(map, to, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(map, Qt::LeftButton, Qt::ShiftModifier, to);

    // Chunks -3..3 and -2..2 kept: the fields take their first and last blocks.
    const char* const names[4] = {"overworldX1", "overworldX2", "overworldZ1", "overworldZ2"};
    const QStringList expected{"-48", "63", "-32", "47"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.findChild<QLineEdit*>(QLatin1String(names[i]))->text(), expected[i]);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("overworldCoords"))->text(), QStringLiteral("Chunks (-3,-2 to 3,2)"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("overworldXCoords"))->text(), QStringLiteral("-48 to 63"));
    const dimensionBounds stored = readDimensionSettings(QStringLiteral("Overworld"));
    QCOMPARE(QVector<qint64>({stored.x1, stored.x2, stored.z1, stored.z2}), QVector<qint64>({-48, 63, -32, 47}));
    // The map now shows the new area, exactly as the trim will apply it.
    const DimensionRule b = map->safeArea();
    QCOMPARE(QVector<int>({b.chunkX1, b.chunkX2, b.chunkZ1, b.chunkZ2}), QVector<int>({-3, 4, -2, 3}));
    QVERIFY(b.trim);

    // A plain drag pans and leaves the form alone.
    const QPointF centre = map->center();
    QTest::mousePress(map, Qt::LeftButton, Qt::NoModifier, mid);
    moveMouse(map, mid + QPoint(32, 0));
    QTest::mouseRelease(map, Qt::LeftButton, Qt::NoModifier, mid + QPoint(32, 0));
    QCOMPARE(map->center().x(), centre.x() - 2);
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("overworldX1"))->text(), QStringLiteral("-48"));

    // The recount uses the drawn area.
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("recountButton")), Qt::LeftButton);
    QVERIFY(waitForScan(*p));
    QCOMPARE(p->result().outcome.kind, OutcomeKind::Completed);
    QCOMPARE(p->values().overworld.chunkX2, int64_t(4));
    QVERIFY(QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)));
    QVERIFY(w.grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/world_window.png")));
    p->close();
}

// Shift+drag on the map, with or without Ctrl and the toggle, from chunk `from`
// to chunk `to` at 16 pixels per chunk with chunk (0, 0) at the centre.
void dragChunks(chunkMapWidget* map, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
    map->setView(QPointF(0, 0), 16);
    const QPoint mid(map->width() / 2, map->height() / 2);
    const QPoint a = mid + from * 16 + QPoint(8, 8), b = mid + to * 16 + QPoint(8, 8);
    QTest::mousePress(map, Qt::LeftButton, modifiers, a);
    moveMouse(map, b, Qt::LeftButton, modifiers);
    QTest::mouseRelease(map, Qt::LeftButton, modifiers, b);
}

void previewTest::ctrlShiftDragAddsAnArea() {
    const QString world = copyWorld(), trimmed = copyWorld();
    worldWindow w;
    w.show();
    w.receiveWorldDirectory(world);
    w.receiveSafeArea(0, -32, 31, -32, 31);  // chunks -2..1
    w.findChild<QCheckBox*>(QStringLiteral("overworldCheck"))->setChecked(true);
    w.findChild<QPushButton*>(QStringLiteral("previewButton"))->click();
    auto* p = w.findChild<previewWindow*>();
    QVERIFY(p);
    QVERIFY(waitForScan(*p));
    QSignalSpy safeAreas(p, &previewWindow::sendSafeArea);
    chunkMapWidget* map = p->map(0);
    const auto rectangle = [](const dimensionValues& d) {
        return QVector<int64_t>({d.chunkX1, d.chunkX2, d.chunkZ1, d.chunkZ2});
    };
    const QVector<int64_t> formRectangle{-2, 2, -2, 2};

    // Ctrl+Shift+drag adds an area and leaves the safe area as it was.
    dragChunks(map, QPoint(5, 1), QPoint(8, 3), Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(safeAreas.count(), 0);
    QCOMPARE(rectangle(p->values().overworld), formRectangle);
    QCOMPARE(int(p->values().overworld.areas.size()), 1);
    const keepArea drawn = p->values().overworld.areas[0];
    QCOMPARE(QVector<int64_t>({drawn.x1, drawn.z1, drawn.x2, drawn.z2}), QVector<int64_t>({80, 16, 143, 63}));
    // The window keeps it for this world, and the map draws and shades it.
    QCOMPARE(int(w.keepAreas().areas[0].size()), 1);
    QCOMPARE(w.keepAreas().areas[0][0].x2, int64_t(143));
    QVERIFY(QFile::exists(worldAreasPath(world)));
    QCOMPARE(int(map->areas().size()), 1);
    QVERIFY(map->safeArea().areas);
    for (const QPoint& kept : {QPoint(0, 0), QPoint(-2, 1), QPoint(5, 1), QPoint(8, 3)})
        QVERIFY(!isRemoved(PruneBounds{{map->safeArea(), {}, {}}}, 0, kept.x(), kept.y()));
    for (const QPoint& gone : {QPoint(2, 0), QPoint(4, 1), QPoint(9, 3), QPoint(6, 4)})
        QVERIFY(isRemoved(PruneBounds{{map->safeArea(), {}, {}}}, 0, gone.x(), gone.y()));
    QVERIFY(p->countsOutOfDate());

    // With "Draw adds an area" pressed, as it starts, a plain Shift+drag adds one too ...
    auto* toggle = p->findChild<QPushButton*>(QStringLiteral("drawAddsAreaButton"));
    QVERIFY(toggle);
    QVERIFY(toggle->isChecked());
    dragChunks(map, QPoint(-6, -6), QPoint(-5, -5), Qt::ShiftModifier);
    QCOMPARE(safeAreas.count(), 0);
    QCOMPARE(int(p->values().overworld.areas.size()), 2);
    QCOMPARE(int(w.keepAreas().areas[0].size()), 2);
    // ... and without it Shift+drag replaces the safe area, the areas staying.
    toggle->click();
    dragChunks(map, QPoint(-1, -1), QPoint(0, 0), Qt::ShiftModifier);
    QCOMPARE(safeAreas.count(), 1);
    QCOMPARE(rectangle(p->values().overworld), QVector<int64_t>({-1, 1, -1, 1}));
    QCOMPARE(int(p->values().overworld.areas.size()), 2);
    QCOMPARE(int(map->areas().size()), 2);

    // The recount counts what a real trim with the areas deletes.
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("recountButton")), Qt::LeftButton);
    QVERIFY(waitForScan(*p));
    QCOMPARE(p->result().outcome.kind, OutcomeKind::Completed);
    pruneValues real = p->values();
    real.worldDir = trimmed.toStdString();
    logRecorder log;
    QCOMPARE(runPrune(real, log, {}, nullptr), OutcomeKind::Completed);
    using W = previewWindow;
    QVERIFY(p->count(W::Chunks, W::Total) > 0);
    QCOMPARE(p->count(W::Chunks, W::Total), log.number(" |- Deleted ", " chunk data keys from the world."));
    QCOMPARE(p->count(W::Entities, W::Total), log.number(" |- Deleted ", " entity keys from world."));

    // A circle and a margin too, for the eye.
    p->close();
    pruneValues shown = real;
    shown.worldDir = world.toStdString();
    shown.overworld.areas.push_back(keepArea::circle("Farm", -120, 80, 72));
    shown.overworld.margin = 1;
    previewWindow q(shown);
    q.resize(1100, 860);
    q.show();
    q.startScan();
    QVERIFY(waitForScan(q));
    q.map(0)->setView(QPointF(0, 0), 12);
    const QString shots = QStringLiteral(TESSELLON_SHOTS_DIR "/areas");
    QVERIFY(QDir().mkpath(shots));
    QVERIFY(q.grab().save(shots + QStringLiteral("/preview_window.png")));
}

void previewTest::worldUnchangedAndLockReleased_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("withoutLockFile");
    QTest::newRow("generated") << QString() << false;
    // Unflushed writes in the log are replayed in memory, never into a new table.
    QTest::newRow("sample world with a large log") << QStringLiteral("amulet-1.16.200") << false;
    // Copied without its LOCK file (some tools leave it out): none is made.
    QTest::newRow("no LOCK file") << QString() << true;
}

void previewTest::worldUnchangedAndLockReleased() {
    QFETCH(QString, source);
    QFETCH(bool, withoutLockFile);
    REQUIRE_WORLD(source);
    const QString world = copyWorld(source);
    if (withoutLockFile) QVERIFY(QFile::remove(world + QStringLiteral("/db/LOCK")));
    const QMap<QString, QByteArray> before = snapshot(world);
    {
        previewWindow p(values(world, true, -100, 100, -100, 100, true, true));
        p.show();
        p.startScan();
        QVERIFY(waitForScan(p));
        QCOMPARE(p.result().outcome.kind, OutcomeKind::Completed);
        QVERIFY(p.count(previewWindow::Chunks, previewWindow::Total) > 0);
        QCOMPARE(snapshot(world), before);

        // Done scanning, the window still open: a trim can take the database.
        WorldOptions options;
        leveldb::DB* db = nullptr;
        const leveldb::Status s = leveldb::DB::Open(options.options, (world + QStringLiteral("/db")).toStdString(), &db);
        QVERIFY2(s.ok(), s.ToString().c_str());
        delete db;
    }
}

void previewTest::worldThatCannotBeReadSaysSo_data() {
    QTest::addColumn<bool>("heldByGame");
    QTest::addColumn<bool>("withoutDatabase");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("open in the game") << true << false << int(OutcomeKind::InUse)
                                      << QStringLiteral("open in Minecraft");
    QTest::newRow("no database") << false << true << int(OutcomeKind::OpenFailed)
                                 << QStringLiteral("could not be opened");
}

void previewTest::worldThatCannotBeReadSaysSo() {
    QFETCH(bool, heldByGame);
    QFETCH(bool, withoutDatabase);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString world = copyWorld();
    if (withoutDatabase) QVERIFY(QDir(world + QStringLiteral("/db")).removeRecursively());
    const QMap<QString, QByteArray> before = snapshot(world);
    WorldOptions options;
    leveldb::DB* db = nullptr;
    if (heldByGame)
        QVERIFY(leveldb::DB::Open(options.options, (world + QStringLiteral("/db")).toStdString(), &db).ok());
    previewWindow p(values(world, true, -100, 100, -100, 100));
    p.startScan();
    QVERIFY(waitForScan(p));
    delete db;
    QCOMPARE(int(p.result().outcome.kind), status);
    QVERIFY(p.findChild<QLabel*>(QStringLiteral("previewMessage"))->text().contains(message));
    QVERIFY(p.map(0)->cells().empty());
    QCOMPARE(p.count(previewWindow::Chunks, previewWindow::Total), quint64(0));
    // A missing database is not made, not even an empty one.
    if (withoutDatabase) QCOMPARE(snapshot(world), before);
    QCOMPARE(QDir(world + QStringLiteral("/db")).exists(), !withoutDatabase);
}

void previewTest::damagedWorldGetsThePlainMessage_data() {
    QTest::addColumn<int>("kind");
    const std::vector<damage::Kind> kinds = damage::kinds();
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].detectable) QTest::newRow(kinds[i].name) << int(i);
}

// The same damage the trimmer is tested with: the preview says the plain words,
// draws nothing, and every file stays as it was.
void previewTest::damagedWorldGetsThePlainMessage() {
    QFETCH(int, kind);
    QTemporaryDir tmp;
    const std::filesystem::path world = std::filesystem::path(tmp.path().toStdString()) / "w";
    damage::makeWorld(world);
    damage::kinds()[size_t(kind)].apply(world / "db");
    const QString worldDir = QString::fromStdString(world.string());
    const QMap<QString, QByteArray> before = snapshot(worldDir);
    previewWindow p(values(worldDir, true, 0, 63, 0, 63));
    p.startScan();
    QVERIFY(waitForScan(p));
    QCOMPARE(int(p.result().outcome.kind), int(OutcomeKind::Damaged));
    const QString text = p.findChild<QLabel*>(QStringLiteral("previewMessage"))->text();
    QVERIFY2(text.startsWith(QStringLiteral("The world's database is damaged (db")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("Nothing was changed. Tessellon does not change a damaged database; "
                                          "restore a backup.")),
             qPrintable(text));
    QCOMPARE(snapshot(worldDir), before);
}

void previewTest::cancelledScanReleasesLock() {
    const QString world = copyWorld();
    std::atomic<bool> cancel{true};
    NullReporter quiet;
    const previewResult r = scanWorldPreview(values(world, true, 0, 0, 0, 0), cancel, quiet);
    QCOMPARE(r.outcome.kind, OutcomeKind::Cancelled);
    WorldOptions options;
    leveldb::DB* db = nullptr;
    QVERIFY(leveldb::DB::Open(options.options, (world + QStringLiteral("/db")).toStdString(), &db).ok());
    delete db;
}

namespace {
std::string le32(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return s;
}
std::string be64(int64_t v) {
    std::string s;
    for (int i = 7; i >= 0; --i) s.push_back(char((uint64_t(v) >> (8 * i)) & 0xFF));
    return s;
}
}  // namespace

void previewTest::countsByDimension() {
    // Each record is charged to the dimension it would be deleted from: entities
    // to the dimension of the deleted digest that listed them, entities no digest
    // lists to no dimension, ids cut from kept digests to the digest's dimension.
    const QString world = dir_.path() + QStringLiteral("/byDimension");
    QVERIFY(QDir().mkpath(world + QStringLiteral("/db")));
    const std::string owChunk = le32(10) + le32(10) + char(0x2f);
    const std::string owDigest = "digp" + le32(10) + le32(10);
    const std::string netherChunk = le32(5) + le32(5) + le32(1) + char(0x2f);
    const std::string netherDigest = "digp" + le32(5) + le32(5) + le32(1);
    const std::string keptDigest = "digp" + le32(0) + le32(0);
    const std::string endDigest = "digp" + le32(0) + le32(0) + le32(2);
    auto actor = [](int64_t id) { return "actorprefix" + be64(id); };
    {
        WorldOptions options;
        options.options.create_if_missing = true;
        leveldb::DB* db = nullptr;
        QVERIFY(leveldb::DB::Open(options.options, (world + QStringLiteral("/db")).toStdString(), &db).ok());
        leveldb::WriteBatch b;
        b.Put(owChunk, std::string(100, 'c'));
        b.Put(owDigest, be64(1));
        b.Put(netherChunk, std::string(50, 'n'));
        b.Put(netherDigest, be64(2));
        b.Put(keptDigest, be64(4) + be64(9));
        b.Put(endDigest, be64(8));
        for (int64_t id : {1, 2, 3, 4}) b.Put(actor(id), std::string(20, 'a'));
        QVERIFY(db->Write(leveldb::WriteOptions(), &b).ok());
        delete db;
    }
    pruneValues v;
    v.worldDir = world.toStdString();
    v.overworld = dimensionFromBlocks(true, 0, 31, 0, 31);  // chunks 0 and 1 kept
    v.nether = dimensionFromBlocks(true, 0, 15, 0, 15);     // chunk 0 kept
    std::atomic<bool> cancel{false};
    NullReporter quiet;
    const previewResult r = scanWorldPreview(v, cancel, quiet);
    QCOMPARE(r.outcome.kind, OutcomeKind::Completed);

    struct expected {
        quint64 chunks, digests, entities, lostDigestValues, bytes;
    };
    const uint64_t entityBytes = actor(1).size() + 20;
    const expected want[4] = {
        {1, 1, 1, 1, owChunk.size() + 100 + owDigest.size() + 8 + entityBytes},
        {1, 1, 1, 0, netherChunk.size() + 50 + netherDigest.size() + 8 + entityBytes},
        {0, 0, 0, 1, 0},
        {0, 0, 1, 0, entityBytes},
    };
    for (int d = 0; d < 4; ++d) {
        const DimensionCounts& c = r.counts.dims[d];
        QCOMPARE(QVector<quint64>({c.chunks, c.digests, c.entities, c.lostDigestValues, c.bytes}),
                 QVector<quint64>({want[d].chunks, want[d].digests, want[d].entities, want[d].lostDigestValues,
                                   want[d].bytes}));
    }
    QCOMPARE(r.counts.total().bytes, want[0].bytes + want[1].bytes + want[2].bytes + want[3].bytes);

    // One cell per position: the deleted chunk and its digest share (10, 10); the
    // kept digest alone makes (0, 0).
    const std::vector<chunkCell>& cells = r.chunks[0];
    QCOMPARE(int(cells.size()), 2);
    QCOMPARE(QVector<int>({cells[0].x, cells[0].z, cells[1].x, cells[1].z}), QVector<int>({0, 0, 10, 10}));
    QCOMPARE(quint64(cells[1].bytes), quint64(owChunk.size() + 100 + owDigest.size() + 8));
    QCOMPARE(findChunkCell(cells, 10, 10), 1L);
    QCOMPARE(findChunkCell(cells, 10, 11), -1L);
}

void previewTest::hoverShowsChunkAndBlock_data() {
    // Pixel offsets from the centre at 16 pixels per chunk: one pixel is one block.
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("origin") << QPoint(0, 0) << QStringLiteral("Chunk 0, 0  |  Block 0, 0");
    QTest::newRow("just west and north") << QPoint(-1, -1) << QStringLiteral("Chunk -1, -1  |  Block -1, -1");
    QTest::newRow("block -16 is chunk -1") << QPoint(-16, 15) << QStringLiteral("Chunk -1, 0  |  Block -16, 15");
    QTest::newRow("block -17 is chunk -2") << QPoint(-17, 16) << QStringLiteral("Chunk -2, 1  |  Block -17, 16");
}

void previewTest::hoverShowsChunkAndBlock() {
    QFETCH(QPoint, offset);
    QFETCH(QString, prefix);
    chunkMapWidget map(0);
    map.resize(320, 240);
    map.setView(QPointF(0, 0), 16);
    const QString text = map.hoverText(QPointF(160, 120) + offset);
    QVERIFY2(text.startsWith(prefix), qPrintable(text));
}

void previewTest::wheelZoomKeepsPointedChunk() {
    chunkMapWidget map(0);
    map.resize(320, 240);
    map.setView(QPointF(5, -3), 8);
    const QPointF at(250, 40);
    const QPointF before = map.chunkAt(at);
    QWheelEvent in(at, QPointF(map.mapToGlobal(at.toPoint())), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                   false);
    QApplication::sendEvent(&map, &in);
    QCOMPARE(map.scale(), 10.0);
    QCOMPARE(map.chunkAt(at), before);
    QWheelEvent out(at, QPointF(map.mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(&map, &out);
    QCOMPARE(map.scale(), 6.4);
    QCOMPARE(map.chunkAt(at), before);
}

void previewTest::keyboard() {
    // Tab leaves the counts table for the buttons; Escape closes the window.
    QPointer<previewWindow> p = new previewWindow(values(dir_.path() + QStringLiteral("/missing"), true, 0, 0, 0, 0));
    p->show();
    QVERIFY(QTest::qWaitForWindowActive(p));
    auto* table = p->findChild<QTableWidget*>(QStringLiteral("countsTable"));
    table->setFocus();
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != table);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(p.isNull() || !p->isVisible());
}

// A preview left open while the world is trimmed elsewhere (another window or
// program) says that its figures are of the world as it was; only reading the
// world, as the evidence does, changes nothing.
void previewTest::trimElsewhereMarksFiguresOutOfDate() {
    const QString world = copyWorld();
    previewWindow p(values(world, true, -100, 100, -100, 100));
    p.show();
    p.startScan();
    QVERIFY(waitForScan(p));
    QVERIFY(!p.countsOutOfDate());
    p.setMapMode(chunkMapWidget::mode::Activity);  // reads the world again
    p.waitForScan();
    QTest::qWait(300);
    QVERIFY(!p.countsOutOfDate());
    logRecorder log;
    QCOMPARE(runPrune(values(world, true, -40, 40, -40, 40), log), OutcomeKind::Completed);
    QTRY_VERIFY(p.countsOutOfDate());
    auto* state = p.findChild<QLabel*>(QStringLiteral("countsState"));
    QVERIFY(state->isVisible());
    QVERIFY2(state->text().contains(QStringLiteral("the world's files changed")), qPrintable(state->text()));
    // A recount is of the world as it is now.
    QTest::mouseClick(p.findChild<QPushButton*>(QStringLiteral("recountButton")), Qt::LeftButton);
    QVERIFY(waitForScan(p));
    QVERIFY(!p.countsOutOfDate());
}

// The pointer's line sits under the top ruler and never over the label of a
// dimension the trim leaves alone, at any width; the Markers menu hides the
// keep areas' names too.
void previewTest::hoverLineAndLabelsKeepClear() {
    const QString world = copyWorld();
    previewWindow p(values(world, true, -100, 100, -100, 100));
    p.show();
    p.startScan();
    QVERIFY(waitForScan(p));
    chunkMapWidget* nether = p.map(1);  // not ticked: labelled as untouched
    const QFontMetrics fm(nether->font());
    const int rulerBottom = 2 + fm.height() + 2;
    for (int width : {320, 700, 1400}) {
        nether->resize(width, 300);
        const QRect label = nether->untouchedBox(fm);
        QVERIFY(label.isValid());
        for (const QString& text : {QStringLiteral("Chunk 1,2"),
                                    QStringLiteral("Chunk -123456,654321  |  block -1975296,10469136  |  9.5 KiB  |  "
                                                   "deleted by the trim")}) {
            const QRect hover = nether->hoverBox(fm, text);
            QVERIFY2(hover.top() > rulerBottom, qPrintable(QString::number(width)));
            QVERIFY2(!hover.intersects(label), qPrintable(QString::number(width)));
        }
        QVERIFY(label.top() > rulerBottom);
    }
    QVERIFY(!p.map(0)->untouchedBox(fm).isValid());  // ticked: no such label
    auto* names = p.findChild<QAction*>(QStringLiteral("showAreaNames"));
    QVERIFY(names && names->isChecked());
    names->setChecked(false);
    for (int d = 0; d < 3; ++d) QVERIFY(!p.map(d)->areaNamesVisible());
    names->setChecked(true);
    QVERIFY(p.map(0)->areaNamesVisible());
}

void previewTest::recountKeepsViewAndMarksStaleCounts() {
    const QString world = copyWorld();
    QPointer<previewWindow> p = new previewWindow(values(world, true, -100, 100, -100, 100));
    p->show();
    p->startScan();
    // From the first moment the window says what it is doing, in words.
    auto* step = p->findChild<QLabel*>(QStringLiteral("previewStep"));
    QCOMPARE(step->text(), QStringLiteral("Opening the world..."));
    QVERIFY(waitForScan(*p));
    QVERIFY(step->text().isEmpty());
    QVERIFY(!p->countsOutOfDate());
    auto* state = p->findChild<QLabel*>(QStringLiteral("countsState"));
    QVERIFY(!state->isVisible());
    const quint64 before = p->count(previewWindow::Chunks, previewWindow::Total);

    chunkMapWidget* map = p->map(0);
    map->setView(QPointF(3.5, -2.25), 2.5);
    emit map->safeAreaDrawn(0, -32, 32, -32, 32);
    QVERIFY(p->countsOutOfDate());
    QVERIFY(state->isVisible());
    QVERIFY(state->text().contains(QStringLiteral("out of date")));
    // It says what changed.
    QVERIFY2(state->text().contains(QStringLiteral("the Overworld safe area became X -32 to 32, Z -32 to 32")),
             qPrintable(state->text()));
    QCOMPARE(p->count(previewWindow::Chunks, previewWindow::Total), before);  // the old numbers, marked
    emit map->areaDrawn(0, 200, 263, -64, -1);
    QVERIFY2(state->text().contains(QStringLiteral("the keep area \"Drawn 1\" (X 200 to 263, Z -64 to -1) was "
                                                   "added to the Overworld")),
             qPrintable(state->text()));

    // A safe area drawn while the recount runs leaves the new counts stale too.
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("recountButton")), Qt::LeftButton);
    emit map->safeAreaDrawn(0, -48, 48, -48, 48);
    QVERIFY(waitForScan(*p));
    QVERIFY(p->countsOutOfDate());
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("recountButton")), Qt::LeftButton);
    QVERIFY(waitForScan(*p));
    QVERIFY(!p->countsOutOfDate());
    QVERIFY(!state->isVisible());
    QVERIFY(p->count(previewWindow::Chunks, previewWindow::Total) > before);  // a smaller safe area
    // The zoom and place the user chose survive the recount.
    QCOMPARE(map->scale(), 2.5);
    QCOMPARE(map->center(), QPointF(3.5, -2.25));
    p->close();
}

void previewTest::gridAndSpawnAreDrawn() {
    chunkMapWidget map(0);
    map.resize(400, 300);
    map.setView(QPointF(0, 0), 16);  // one block per pixel, block (0, 0) at (200, 150)
    map.setSpawn(QPoint(64, -48));
    const QImage image = map.grab().toImage();
    // The axes through block 0 cross at the origin; other grid lines are faint.
    QCOMPARE(QColor(image.pixel(200, 90)), chunkMapWidget::kAxisColor);
    QCOMPARE(QColor(image.pixel(260, 150)), chunkMapWidget::kAxisColor);
    QVERIFY(QColor(image.pixel(205, 90)) != chunkMapWidget::kAxisColor);
    QCOMPARE(map.gridStep(), qint64(128));
    QVERIFY(QColor(image.pixel(328, 60)) != QColor(image.pixel(330, 60)));  // the line at block 128
    QCOMPARE(QColor(image.pixel(264, 102)), chunkMapWidget::kSpawnColor);
}

void previewTest::renderMap_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shot");
    QTest::newRow("generated") << QString() << QStringLiteral("generated");
    QTest::newRow("sample") << QStringLiteral("creamersive-mcpe-2017") << QStringLiteral("creamersive");
}

namespace {

// The map draws its chunks: some point over a chunk with data shows a colour that
// no point over empty ground shows.
bool drawsItsChunks(chunkMapWidget* map) {
    const QImage image = map->grab().toImage();
    std::set<std::pair<int32_t, int32_t>> withData;
    for (const chunkCell& c : map->cells()) withData.insert({c.x, c.z});
    QSet<QRgb> overChunks, overNothing;
    for (int y = 3; y < map->height(); y += 6) {
        for (int x = 3; x < map->width(); x += 6) {
            const QPointF chunk = map->chunkAt(QPointF(x, y));
            const bool has = withData.count({int32_t(std::floor(chunk.x())), int32_t(std::floor(chunk.y()))}) > 0;
            (has ? overChunks : overNothing).insert(image.pixel(QPoint(x, y) * map->devicePixelRatioF()));
        }
    }
    for (QRgb c : overChunks)
        if (!overNothing.contains(c)) return true;
    return false;
}

}  // namespace

void previewTest::renderMap() {
    QFETCH(QString, source);
    QFETCH(QString, shot);
    REQUIRE_WORLD(source);
    const QString world = copyWorld(source);
    previewWindow p(values(world, true, -150, 120, -90, 200, true, false));
    p.resize(1100, 860);
    p.show();
    p.startScan();
    QVERIFY(waitForScan(p));
    QCOMPARE(p.result().outcome.kind, OutcomeKind::Completed);
    QVERIFY(!p.map(0)->cells().empty());
    const QString shots = QStringLiteral(TESSELLON_SHOTS_DIR "/") + shot;
    QVERIFY(QDir().mkpath(shots));
    QVERIFY(p.grab().save(shots + QStringLiteral("/preview_window.png")));
    // Hover the middle so the screenshot shows the pointer read-out too.
    chunkMapWidget* map = p.map(0);
    moveMouse(map, QPoint(map->width() / 2, map->height() / 2), Qt::NoButton);
    QVERIFY(map->grab().save(shots + QStringLiteral("/overworld_map.png")));
    QVERIFY(drawsItsChunks(map));
    auto* tabs = p.findChild<QTabWidget*>(QStringLiteral("previewTabs"));
    tabs->setCurrentIndex(1);
    QVERIFY(p.map(1)->grab().save(shots + QStringLiteral("/nether_map.png")));
    QVERIFY(p.map(1)->cells().empty() || drawsItsChunks(p.map(1)));
    tabs->setCurrentIndex(2);  // not ticked: nothing shaded
    QVERIFY(p.map(2)->grab().save(shots + QStringLiteral("/end_map.png")));
    QVERIFY(p.map(2)->cells().empty() || drawsItsChunks(p.map(2)));
}

namespace {

// A column found by reading the world's blocks directly, not through the map.
struct foundColumn {
    int x = 0, z = 0;
    bool found = false;
};

// The deepest water and a grass-topped column without water of the world's
// Overworld, from its stored sub-chunks.
void findColumns(const QString& world, foundColumn* water, foundColumn* grass) {
    WorldOptions options(true);
    leveldb::DB* raw = nullptr;
    QVERIFY(leveldb::DB::Open(options.options, world.toStdString() + "/db", &raw).ok());
    std::unique_ptr<leveldb::DB> db(raw);
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    std::map<std::pair<int32_t, int32_t>, std::pair<std::vector<std::string>, std::string>> chunks;
    std::map<std::pair<int32_t, int32_t>, std::vector<int8_t>> ys;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        const std::string_view k(it->key().data(), it->key().size());
        const KeyInfo info = classifyKey(k);
        uint8_t tag = 0;
        int8_t y = 0;
        if (info.kind != KeyKind::Chunk || info.dim != 0 || !terrain::chunkKeyTag(k, &tag, &y)) continue;
        auto& c = chunks[{info.x, info.z}];
        if (tag == 47) c.first.push_back(it->value().ToString()), ys[{info.x, info.z}].push_back(y);
        else if (tag == 48) c.second = it->value().ToString();
    }
    int deepest = 0;
    for (const auto& [pos, c] : chunks) {
        std::vector<terrain::subChunkRecord> subs;
        for (size_t i = 0; i < c.first.size(); ++i) subs.push_back({ys[pos][i], c.first[i]});
        const terrain::chunkTerrain t = terrain::decodeChunk(subs, c.second, 0);
        for (int i = 0; i < 256; ++i) {
            const terrain::columnTop& col = t.columns[size_t(i)];
            const int bx = pos.first * 16 + (i & 15), bz = pos.second * 16 + (i >> 4);
            if (col.waterY != terrain::kNoHeight && col.y != terrain::kNoHeight && col.waterY - col.y > deepest) {
                deepest = col.waterY - col.y;
                *water = {bx, bz, true};
            }
            const std::string& n = t.names[col.block];
            if (!grass->found && col.waterY == terrain::kNoHeight && (n == "minecraft:grass" || n == "minecraft:grass_block"))
                *grass = {bx, bz, true};
        }
    }
}

// The map's pixel inside block (bx, bz), at four pixels per block with the block
// in the middle (clear of the grid's lines and labels).
QColor blockPixel(chunkMapWidget* map, int bx, int bz) {
    map->setView(QPointF((bx + 0.5) / 16.0, (bz + 0.5) / 16.0), 64);
    const QImage image = map->grab().toImage();
    return QColor(image.pixel(map->width() / 2, map->height() / 2));
}

}  // namespace

void previewTest::terrainScreenshots_data() {
    QTest::addColumn<QString>("source");
    for (const char* w : {"amulet-1.16.200", "creamersive-mcpe-2017", "rbedrock-example2-1.21.72", "skywars-edu-1.21",
                          "w10-fresh-1.16.40"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

// Every sample world's terrain, saved for the eye and checked where it matters:
// water is blue where the world has water and grass is green, in the map as drawn.
void previewTest::terrainScreenshots() {
    QFETCH(QString, source);
    REQUIRE_WORLD(source);
    const QString world = copyWorld(source);
    foundColumn water, grass;
    findColumns(world, &water, &grass);
    // Nothing ticked: no chunk is shaded, so the colours are the terrain's own.
    previewWindow p(values(world, false, 0, 0, 0, 0));
    p.resize(1100, 860);
    p.show();
    p.startScan();
    QVERIFY(waitForScan(p));
    QCOMPARE(p.result().outcome.kind, OutcomeKind::Completed);
    chunkMapWidget* map = p.map(0);
    QCOMPARE(map->mapMode(), chunkMapWidget::mode::Terrain);
    QVERIFY(map->terrain().size() > 0);
    const QString shots = QStringLiteral(TESSELLON_SCREENSHOTS_DIR);
    QVERIFY(QDir().mkpath(shots));
    QVERIFY(p.grab().save(shots + QLatin1Char('/') + source + QStringLiteral(".png")));
    auto* tabs = p.findChild<QTabWidget*>(QStringLiteral("previewTabs"));
    for (int d = 1; d < 3; ++d) {
        if (p.map(d)->terrain().empty()) continue;
        tabs->setCurrentIndex(d);
        QVERIFY(p.grab().save(shots + QLatin1Char('/') + source + (d == 1 ? "-nether.png" : "-end.png")));
    }
    tabs->setCurrentIndex(0);

    QVERIFY(water.found);
    const QColor w = blockPixel(map, water.x, water.z);
    QVERIFY2(w.blue() > w.red() + 30 && w.blue() > w.green(), qPrintable(w.name()));
    if (grass.found) {
        const QColor g = blockPixel(map, grass.x, grass.z);
        QVERIFY2(g.green() > g.red() && g.green() > g.blue(), qPrintable(g.name()));
    }
}

// Data size mode draws the old heat map from the same scan; a cancelled scan
// leaves no half-read terrain behind for the next one to mix with.
void previewTest::terrainModeSwitchAndCancel() {
    REQUIRE_WORLD(QStringLiteral("w10-fresh-1.16.40"));
    const QString world = copyWorld(QStringLiteral("w10-fresh-1.16.40"));
    previewWindow p(values(world, true, -64, 63, -64, 63));
    p.resize(900, 700);
    p.show();
    p.startScan();
    QVERIFY(waitForScan(p));
    chunkMapWidget* map = p.map(0);
    const size_t tiles = map->terrain().size();
    QVERIFY(tiles > map->cells().size() / 2 && tiles <= map->cells().size());
    const QColor terrainPixel = blockPixel(map, 200, 30);
    p.findChild<QComboBox*>(QStringLiteral("mapMode"))->setCurrentIndex(1);
    QCOMPARE(map->mapMode(), chunkMapWidget::mode::DataSize);
    QCOMPARE(p.map(1)->mapMode(), chunkMapWidget::mode::DataSize);
    QVERIFY(blockPixel(map, 200, 30) != terrainPixel);
    p.setMapMode(chunkMapWidget::mode::Terrain);
    QCOMPARE(blockPixel(map, 200, 30), terrainPixel);
    // A recount of an unchanged world keeps the terrain it has.
    p.startScan();
    QVERIFY(waitForScan(p));
    QCOMPARE(map->terrain().size(), tiles);
}

namespace {

// Every kind's evidence per chunk of the world, read by the core.
terrain::worldEvidence evidenceOf(const QString& world) {
    WorldOptions options(true);
    leveldb::DB* raw = nullptr;
    terrain::worldEvidence e;
    if (!leveldb::DB::Open(options.options, world.toStdString() + "/db", &raw).ok()) return e;
    std::unique_ptr<leveldb::DB> db(raw);
    std::string error;
    terrain::readWorldEvidence(db.get(), (1u << terrain::kEvidenceKinds) - 1, nullptr, &e, &error);
    return e;
}

bool waitForEvidence(previewWindow& p) {
    QSignalSpy done(&p, &previewWindow::evidenceFinished);
    return done.count() > 0 || done.wait(60000);
}

// How far a pixel is from grey: a kind's colour, not the plain chunks' grey.
int saturation(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
}

}  // namespace

// The activity mode reads the evidence only when it is first chosen, colours the
// chunks that hold some, and the pointer names what a chunk holds.
void previewTest::activityLayerShowsThePlayerEvidence() {
    const QString world = copyWorld();
    const terrain::worldEvidence want = evidenceOf(world);
    // Nothing ticked: no chunk is washed as deleted, so the colours are the layer's own.
    previewWindow p(values(world, false, 0, 0, 0, 0));
    p.resize(1100, 860);
    p.show();
    p.startScan();
    QVERIFY(waitForScan(p));
    QVERIFY(!p.evidenceRead());
    p.findChild<QComboBox*>(QStringLiteral("mapMode"))->setCurrentIndex(2);
    QVERIFY(waitForEvidence(p));
    QVERIFY(p.evidenceRead());
    chunkMapWidget* map = p.map(0);
    QCOMPARE(map->mapMode(), chunkMapWidget::mode::Activity);
    QCOMPARE(p.map(2)->mapMode(), chunkMapWidget::mode::Activity);

    const std::vector<terrain::chunkEvidence>& got = map->evidence();
    QCOMPARE(got.size(), want.chunks[0].size());
    const unsigned all = (1u << terrain::kEvidenceKinds) - 1;
    const terrain::chunkEvidence* found = nullptr;
    for (size_t i = 0; i < got.size(); ++i) {
        QVERIFY(std::make_tuple(got[i].x, got[i].z, got[i].count) ==
                std::make_tuple(want.chunks[0][i].x, want.chunks[0][i].z, want.chunks[0][i].count));
        if (!found && got[i].shows(all, terrain::kDefaultMinBlocks)) found = &got[i];
    }
    QVERIFY2(found, "the generated world holds no player evidence");
    const chunkCell* plain = nullptr;
    for (const chunkCell& c : map->cells()) {
        const bool held = std::any_of(got.begin(), got.end(), [&](const terrain::chunkEvidence& e) {
            return e.x == c.x && e.z == c.z;
        });
        if (!held) {
            plain = &c;
            break;
        }
    }
    QVERIFY(plain);

    // Centred on a chunk at 32 pixels a chunk, the middle pixel is the chunk's own.
    auto look = [&](int32_t x, int32_t z, QString* hover) {
        map->setView(QPointF(x + 0.5, z + 0.5), 32);
        const QPoint middle(map->width() / 2, map->height() / 2);
        *hover = map->hoverText(middle);
        return QColor(map->grab().toImage().pixel(middle * map->devicePixelRatioF()));
    };
    QString hover;
    const QColor coloured = look(found->x, found->z, &hover);
    QVERIFY2(saturation(coloured) > 60, qPrintable(coloured.name()));
    QVERIFY2(hover.contains(QStringLiteral("  |  ") + QString::fromStdString(terrain::describeEvidence(*found))),
             qPrintable(hover));
    const QColor grey = look(plain->x, plain->z, &hover);
    QVERIFY2(saturation(grey) < 16, qPrintable(grey.name()));
    QVERIFY2(hover.contains(QStringLiteral("no player evidence")), qPrintable(hover));
    moveMouse(map, QPoint(map->width() / 2, map->height() / 2), Qt::NoButton);
    QVERIFY(QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)));
    QVERIFY(p.grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/activity.png")));

    // Read once: back to the terrain and again, nothing is read a second time.
    QSignalSpy again(&p, &previewWindow::evidenceFinished);
    p.setMapMode(chunkMapWidget::mode::Terrain);
    p.setMapMode(chunkMapWidget::mode::Activity);
    QVERIFY(!p.isScanning());
    QCOMPARE(again.count(), 0);
}

// The reading can be stopped like the scan; nothing half-read is shown, and
// Recount reads it again.
void previewTest::cancelledEvidenceIsReadOnRecount() {
    const QString world = copyWorld();
    previewWindow p(values(world, true, -100, 100, -100, 100));
    p.show();
    p.startScan();
    QVERIFY(waitForScan(p));
    QSignalSpy done(&p, &previewWindow::evidenceFinished);
    p.setMapMode(chunkMapWidget::mode::Activity);
    QVERIFY(p.isScanning());
    p.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    QVERIFY(done.count() > 0 || done.wait(60000));
    QVERIFY(!p.evidenceRead());
    QVERIFY(p.map(0)->evidence().empty());
    p.findChild<QPushButton*>(QStringLiteral("recountButton"))->click();
    QVERIFY(waitForScan(p));
    QVERIFY(waitForEvidence(p));
    QVERIFY(p.evidenceRead());
    QVERIFY(!p.map(0)->evidence().empty());
}

// Portals, players and the spawn are marked; the pointer over one names it, and
// its kind's toggle hides it on every map.
void previewTest::markersWithTooltipAndToggles() {
    REQUIRE_WORLD(QStringLiteral("w10-fresh-1.16.40"));
    const QString world = copyWorld(QStringLiteral("w10-fresh-1.16.40"));
    previewWindow p(values(world, false, 0, 0, 0, 0));
    p.resize(1000, 760);
    p.show();
    p.startScan();
    QVERIFY(waitForScan(p));
    chunkMapWidget* map = p.map(0);
    const auto& markers = map->markers();
    const auto portal = std::find_if(markers.begin(), markers.end(), [](const terrain::worldMarker& m) {
        return m.type == terrain::worldMarker::Portal;
    });
    QVERIFY(portal != markers.end());
    QCOMPARE(portal->x1, 196);
    QCOMPARE(portal->z1, -27);
    QCOMPARE(p.map(1)->markers().size(), size_t(1));  // the Nether's portal
    map->setView(QPointF(196.5 / 16, -26.5 / 16), 32);
    const QPoint at(map->width() / 2, map->height() / 2);
    QCOMPARE(map->markerAt(at), int(portal - markers.begin()));
    QVERIFY(map->hoverText(at).contains(QStringLiteral("Portal 1")));
    const QColor shown = QColor(map->grab().toImage().pixel(at));
    QCOMPARE(shown, chunkMapWidget::markerColor(terrain::worldMarker::Portal));

    auto* toggle = p.findChild<QAction*>(QStringLiteral("showPortals"));
    QVERIFY(toggle && toggle->isChecked());
    toggle->trigger();
    QVERIFY(!map->markerKindVisible(terrain::worldMarker::Portal));
    QVERIFY(!p.map(1)->markerKindVisible(terrain::worldMarker::Portal));
    QCOMPARE(map->markerAt(at), -1);
    QVERIFY(QColor(map->grab().toImage().pixel(at)) != shown);
    p.findChild<QAction*>(QStringLiteral("showSpawn"))->trigger();
    QVERIFY(!map->markerKindVisible(terrain::worldMarker::Spawn));
    QVERIFY(map->markerKindVisible(terrain::worldMarker::Player));
}

// The second preview of an unchanged world has its map before the scan is over,
// from the cache under the data folder; clearing the cache reads it again. The
// world is never written.
void previewTest::reopenedPreviewDrawsFromCache() {
    REQUIRE_WORLD(QStringLiteral("amulet-1.16.200"));
    const QString world = copyWorld(QStringLiteral("amulet-1.16.200"));
    const auto before = snapshot(world);
    size_t tiles = 0;
    {
        previewWindow p(values(world, true, -100, 100, -100, 100));
        p.show();
        p.startScan();
        QVERIFY(!p.terrainFromCache());
        QVERIFY(waitForScan(p));
        tiles = p.map(0)->terrain().size();
        QVERIFY(tiles > 0);
    }  // waits for the cache file
    QVERIFY(QDir(QStringLiteral("data/terrain-cache")).entryList({QStringLiteral("*.tiles")}).size() == 1);
    {
        previewWindow p(values(world, true, -100, 100, -100, 100));
        p.show();
        p.startScan();
        QVERIFY(p.terrainFromCache());
        QCOMPARE(p.map(0)->terrain().size(), tiles);  // before the scan has ended
        QVERIFY(waitForScan(p));
        QCOMPARE(p.map(0)->terrain().size(), tiles);
    }
    {
        // The world in use: the terrain from the cache stays in sight, with no
        // "Nothing to show" drawn over it; the message line says why.
        const QString lockPath = world + QStringLiteral("/db/LOCK");
        const bool hadLock = QFile::exists(lockPath);
        std::unique_ptr<platform::FileLock> held;
        std::string error;
        QCOMPARE(platform::lockFile(lockPath.toStdString(), &held, &error), platform::LockResult::Locked);
        previewWindow p(values(world, true, -100, 100, -100, 100));
        p.show();
        p.startScan();
        QVERIFY(waitForScan(p));
        held.reset();
        if (!hadLock) QVERIFY(QFile::remove(lockPath));  // the game's lock file, not the world's
        QCOMPARE(p.result().outcome.kind, OutcomeKind::InUse);
        QCOMPARE(p.map(0)->terrain().size(), tiles);
        QCOMPARE(p.map(0)->message(), QString());
        QVERIFY(!p.findChild<QLabel*>(QStringLiteral("previewMessage"))->text().isEmpty());
        QTest::mouseClick(p.findChild<QPushButton*>(QStringLiteral("clearCacheButton")), Qt::LeftButton);
        QVERIFY(QDir(QStringLiteral("data/terrain-cache")).entryList({QStringLiteral("*.tiles")}).isEmpty());
    }
    {
        previewWindow p(values(world, true, -100, 100, -100, 100));
        p.show();
        p.startScan();
        QVERIFY(!p.terrainFromCache());
        QVERIFY(waitForScan(p));
    }
    QCOMPARE(snapshot(world), before);
}

void previewTest::mapFramesTheWorldAtAnySize_data() {
    QTest::addColumn<QSize>("screen");  // the screen's area in logical pixels
    QTest::addColumn<QSize>("window");  // asked for; the screen may shrink it
    QTest::newRow("1600x1000 at 200%") << QSize(800, 500) << QSize(1100, 860);
    QTest::newRow("short window") << QSize(1920, 1080) << QSize(1000, 520);
    QTest::newRow("designed size") << QSize(1920, 1080) << QSize(1100, 880);
}

// The map gets the room first and frames the world's chunks: a short window or a
// high scale factor must not leave a strip framing half a million blocks.
void previewTest::mapFramesTheWorldAtAnySize() {
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    setScreenAreaOverride(QRect(QPoint(0, 0), screen));
    const QString world = copyWorld();
    previewWindow p(values(world, true, -100, 100, -100, 100));
    setScreenAreaOverride(QRect());
    p.resize(p.size().boundedTo(window));
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.startScan();
    QVERIFY(waitForScan(p));
    chunkMapWidget* map = p.map(0);
    QTRY_VERIFY(map->height() >= p.height() * 2 / 5);
    // The bulk of the chunks fills the map (a few strays far out may be left
    // off): nearly all of them are on it, and they span a third of it or more.
    QRectF shown;
    size_t on = 0;
    for (const chunkCell& c : map->cells()) {
        const QPointF at = map->widgetPos(QPointF(c.x + 0.5, c.z + 0.5));
        if (!QRectF(map->rect()).contains(at)) continue;
        ++on;
        shown |= QRectF(at, QSizeF(1, 1));
    }
    QVERIFY2(on >= map->cells().size() * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2 chunks on a %3x%4 map at %5 px per chunk")
                            .arg(on).arg(map->cells().size()).arg(map->width()).arg(map->height()).arg(map->scale())));
    QVERIFY(shown.width() >= map->width() / 3.0 || shown.height() >= map->height() / 3.0);
    QVERIFY(map->grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/map_%1x%2.png").arg(p.width()).arg(p.height())));

    // A new size frames it again until the user moves the view.
    const double scale = map->scale();
    p.resize(p.width(), p.height() + 120);
    QTRY_VERIFY(map->scale() != scale);
    map->setView(map->center(), 3);
    p.resize(p.width(), p.height() - 120);
    QTest::qWait(20);
    QCOMPARE(map->scale(), 3.0);
    // The counts table scrolls rather than taking the map's room, but always shows a row.
    auto* table = p.findChild<QTableWidget*>(QStringLiteral("countsTable"));
    QVERIFY(table->height() >= table->horizontalHeader()->height() + table->rowHeight(0));
}

void previewTest::keyboardZoomPanAndFrame() {
    chunkMapWidget map(0);
    map.resize(400, 300);
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    std::vector<chunkCell> cells;
    for (int x = -20; x < 20; ++x)
        for (int z = -10; z < 10; ++z) cells.push_back({x, z, 100});
    map.setCells(cells);
    const QPointF framedCenter = map.center();
    const double framed = map.scale();
    QVERIFY(map.focusPolicy() & Qt::TabFocus);
    QTest::keyClick(&map, Qt::Key_Plus);
    QCOMPARE(map.scale(), framed * 1.25);
    QCOMPARE(map.center(), framedCenter);  // zooms on the middle
    QTest::keyClick(&map, Qt::Key_Minus);
    QTest::keyClick(&map, Qt::Key_Minus);
    QCOMPARE(map.scale(), framed * 1.25 * 0.8 * 0.8);
    const double s = map.scale();
    QTest::keyClick(&map, Qt::Key_Right);
    QCOMPARE(map.center(), framedCenter + QPointF(400 / 8.0 / s, 0));
    QTest::keyClick(&map, Qt::Key_Up);
    QCOMPARE(map.center(), framedCenter + QPointF(400 / 8.0 / s, -300 / 8.0 / s));
    // A moved view stays put when the map is resized; Home frames it again and
    // follows the size once more.
    map.resize(500, 300);
    QTest::qWait(20);
    QCOMPARE(map.scale(), s);
    QTest::keyClick(&map, Qt::Key_Home);
    const double refit = map.scale();
    QVERIFY(refit != s);
    map.resize(400, 300);
    QTRY_COMPARE(map.scale(), framed);
    QCOMPARE(map.center(), framedCenter);
}

// "On disk, about" is what the trim frees on disk: the optimized world is that
// much smaller with the trim than without it (an optimize alone also shrinks a
// world, writing out its log compressed and dropping old versions), and far
// below the keys' and values' own size. A world trimmed before without optimize
// still stores the deleted records beside their deletion markers, and one
// restored into holds the records that came back in fresh tables above the old
// versions: neither frees more than the newest versions.
void previewTest::onDiskFigureIsWhatTheOptimizeFrees_data() {
    QTest::addColumn<QString>("world");  // a sample world, or empty for the generated one
    QTest::addColumn<QString>("before");  // "", "trimmed" or "restored"
    QTest::addColumn<int>("keep");        // the previewed trim keeps -keep..keep in the Overworld
    QTest::newRow("generated") << QString() << QString() << 60;
    QTest::newRow("written by the game") << QStringLiteral("creamersive-mcpe-2017") << QString() << 60;
    QTest::newRow("most of it in the log") << QStringLiteral("amulet-1.16.200") << QString() << 60;
    QTest::newRow("trimmed before without optimize")
        << QStringLiteral("skywars-edu-1.21") << QStringLiteral("trimmed") << 100;
    QTest::newRow("generated, trimmed before") << QString() << QStringLiteral("trimmed") << 40;
    QTest::newRow("restored into") << QStringLiteral("skywars-edu-1.21") << QStringLiteral("restored") << 100;
}

void previewTest::onDiskFigureIsWhatTheOptimizeFrees() {
    QFETCH(QString, world);
    QFETCH(QString, before);
    QFETCH(int, keep);
    REQUIRE_WORLD(world);
    QString start = copyWorld(world);
    if (!before.isEmpty()) {
        // Trimmed without optimize to twice the area previewed, the way a window
        // trim without optimize leaves a world.
        const QString original = copyWorld(world);
        const int earlier = before == QLatin1String("restored") ? keep : 2 * keep;
        logRecorder log;
        QCOMPARE(runPrune(values(start, true, -earlier, earlier, -earlier, earlier, true, true), log),
                 OutcomeKind::Completed);
        if (before == QLatin1String("restored")) {
            // Then the chunks out to twice the area come back from the copy made first.
            RestoreRequest request;
            request.values = values(start, true, -2 * keep, 2 * keep, -2 * keep, 2 * keep);
            request.sourceDir = original.toStdString();
            const RestoreResult restored = restoreWorld(request, BackupChoice{}, log);
            QCOMPARE(restored.outcome.kind, OutcomeKind::Completed);
            QVERIFY(restored.dims[0].chunks > 0);
        }
    }
    const QString previewed = copyFolder(start), trimmed = copyFolder(start), optimized = copyFolder(start);
    previewWindow p(values(previewed, true, -keep, keep, -keep, keep, true, true));
    p.startScan();
    QVERIFY(waitForScan(p));
    QCOMPARE(p.result().outcome.kind, OutcomeKind::Completed);
    QVERIFY(p.result().diskMeasured);
    const quint64 shown = p.count(previewWindow::Bytes, previewWindow::Total);
    quint64 sum = 0;
    for (int c = previewWindow::Overworld; c <= previewWindow::NoDimension; ++c)
        sum += p.count(previewWindow::Bytes, previewWindow::column(c));
    QCOMPARE(sum, shown);

    uint64_t after[2] = {};
    uint64_t rawDeleted = 0;
    for (int trim = 0; trim < 2; ++trim) {
        pruneValues v = values(trim ? trimmed : optimized, trim, -keep, keep, -keep, keep, trim, trim);
        v.optimize = true;
        logRecorder log;
        PruneStats real;
        QCOMPARE(runPrune(v, log, {}, &real), OutcomeKind::Completed);
        after[trim] = real.dbBytesAfter;
        if (trim) rawDeleted = real.counts.total().bytes;
    }
    const double freed = double(after[0]) - double(after[1]);
    qInfo("on disk, about %llu; optimized with the trim %.0f bytes smaller than without; keys and values %llu",
          static_cast<unsigned long long>(shown), freed, static_cast<unsigned long long>(rawDeleted));
    QVERIFY(freed > 0);
    QVERIFY2(std::abs(double(shown) - freed) <= 0.25 * freed, "more than a quarter off what the trim freed");
    QVERIFY(double(shown) < 0.8 * double(rawDeleted));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testsupport::ScratchWorkingFolder work;
    if (!work.isValid()) return 1;
    return testsupport::runTestClasses<previewTest>(argc, argv);
}

#include "preview_test.moc"
