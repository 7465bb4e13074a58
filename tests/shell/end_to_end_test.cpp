// The whole road, driven in-process: main window, loadWorld, world window, fields
// set, "Trim World", backup answered No, prune window, log file, closing message.
// Then the database is read back with the engine: nothing of a ticked dimension
// is left outside the safe area, and nothing inside it was lost.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>
#include <memory>

#include "engine/world_options.h"
#include "engine/prune_values.h"
#include "engine/world_keys.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "prune/prunewindow.h"
#include "shell/corvane.h"
#include "shell_test_support.h"
#include "world/worldwindow.h"

#include "support/message_box_answerer.h"

using testsupport::MessageBoxAnswerer;
using testsupport::SeenBox;

namespace {

struct ChunkCoords {
    std::vector<int> xs, zs;  // one entry per chunk record
};

struct DbSummary {
    bool opened = false;
    ChunkCoords chunks[3];          // positions of the chunk records per dimension
    QStringList outside;            // chunk or digest records outside the bounds
    int chunkRecordsInside = 0;     // chunk records of ticked dimensions inside the bounds
};

// Reads every key of the world's database; `bounds` says what a trim keeps.
DbSummary readDatabase(const QString& world, const PruneBounds& bounds) {
    DbSummary out;
    WorldOptions options(true);
    leveldb::DB* raw = nullptr;
    if (!leveldb::DB::Open(options.options, (world + "/db").toStdString(), &raw).ok()) return out;
    std::unique_ptr<leveldb::DB> db(raw);
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        const std::string key = it->key().ToString();
        const KeyInfo info = classifyKey(key);
        if (info.kind != KeyKind::Chunk && info.kind != KeyKind::Digest) continue;
        if (info.dim < 0 || info.dim > 2) continue;
        if (info.kind == KeyKind::Chunk) {
            out.chunks[info.dim].xs.push_back(info.x);
            out.chunks[info.dim].zs.push_back(info.z);
        }
        if (!bounds.dims[info.dim].trim) continue;
        if (isRemoved(bounds, info.dim, info.x, info.z))
            out.outside << QString("dim %1 chunk %2,%3").arg(info.dim).arg(info.x).arg(info.z);
        else if (info.kind == KeyKind::Chunk)
            ++out.chunkRecordsInside;
    }
    out.opened = it->status().ok();
    return out;
}

// Block bounds on chunk edges around the middle half of a dimension's chunks (by
// quartiles, so a few far-flung chunks do not stretch it), so that a trim both
// keeps and removes something there.
void middleHalf(ChunkCoords c, int blocks[4]) {
    blocks[0] = blocks[1] = blocks[2] = blocks[3] = 0;
    if (c.xs.empty()) return;
    std::sort(c.xs.begin(), c.xs.end());
    std::sort(c.zs.begin(), c.zs.end());
    const size_t n = c.xs.size();
    blocks[0] = 16 * c.xs[n / 4];
    blocks[1] = 16 * qMax(c.xs[3 * n / 4], c.xs[n / 4] + 1);
    blocks[2] = 16 * c.zs[n / 4];
    blocks[3] = 16 * qMax(c.zs[3 * n / 4], c.zs[n / 4] + 1);
}

// Types a number the way a user must in these fields, which rewrite themselves
// after every keystroke: a lone "-" would turn into 0 at once, so the digits go
// first and the sign is put in front of them.
void typeNumber(QLineEdit* field, int value) {
    field->selectAll();
    QTest::keyClicks(field, QString::number(qAbs(qint64(value))));
    if (value < 0) {
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClicks(field, "-");
    }
}

bool copyTree(const QString& from, const QString& to) {
    QDir source(from);
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo& e : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + "/" + e.fileName();
        if (e.isDir() ? !copyTree(e.filePath(), target) : !QFile::copy(e.filePath(), target)) return false;
    }
    return true;
}

template <typename T>
QSet<T*> topLevel() {
    QSet<T*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w)) out.insert(t);
    return out;
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void trimThroughTheWindows_data() {
        QTest::addColumn<QString>("source");  // "generated" or a world under the shared worlds
        QTest::newRow("generated world") << "generated";
        QTest::newRow("real world") << "rbedrock-example2-1.21.72";
    }

    void trimThroughTheWindows() {
        QFETCH(QString, source);
        QTemporaryDir tmp;
        const QString world = tmp.path() + "/End To End";
        if (source == "generated") {
            const QString tool = QStringLiteral(TESSELLON_BIN_DIR "/tessellon-mkworld");
            if (!QFileInfo(tool).isExecutable()) QSKIP("tessellon-mkworld is not built");
            QProcess mk;
            mk.start(tool, {world, "--size", "small", "--seed", "7"});
            QVERIFY(mk.waitForFinished(120000));
            QCOMPARE(mk.exitCode(), 0);
        } else {
            const QString real = QStringLiteral(TESSELLON_WORLDS_DIR "/") + source;
            if (!QFileInfo(real).isDir()) QSKIP("the shared worlds are not here");
            QVERIFY(copyTree(real, world));
        }

        const QString pristine = tmp.path() + "/pristine";
        QVERIFY(copyTree(world, pristine));

        // Pick a safe area from what the world holds.
        const DbSummary before = readDatabase(world, PruneBounds{});
        QVERIFY(before.opened);
        QVERIFY(!before.chunks[0].xs.empty());
        int over[4], nether[4];
        middleHalf(before.chunks[0], over);
        middleHalf(before.chunks[1], nether);

        // Log names carry the time to the second, so an earlier run's log could share
        // the name; start from an empty folder.
        QDir logs("logs");
        for (const QString& old : logs.entryList(QDir::Files)) QVERIFY(logs.remove(old));
        Corvane main;
        main.show();
        const QSet<worldWindow*> worldsBefore = topLevel<worldWindow>();
        main.loadWorld(world);
        const QSet<worldWindow*> madeWorlds = topLevel<worldWindow>() - worldsBefore;
        QCOMPARE(madeWorlds.size(), 1);
        worldWindow* ww = *madeWorlds.begin();
        QVERIFY(ww->isVisible());
        QVERIFY(!main.isVisible());

        const char* names[] = {"overworldX1", "overworldX2", "overworldZ1", "overworldZ2",
                               "netherX1",    "netherX2",    "netherZ1",    "netherZ2"};
        const int values[] = {over[0], over[1], over[2], over[3], nether[0], nether[1], nether[2], nether[3]};
        for (int i = 0; i < 8; ++i) {
            auto* field = ww->findChild<QLineEdit*>(names[i]);
            QVERIFY2(field != nullptr, names[i]);
            typeNumber(field, values[i]);
            QCOMPARE(field->text(), QString::number(values[i]));
        }
        for (const char* box : {"overworldCheck", "netherCheck"}) {
            auto* check = ww->findChild<QCheckBox*>(box);
            QVERIFY2(check != nullptr, box);
            if (!check->isChecked()) check->click();
        }
        if (auto* endCheck = ww->findChild<QCheckBox*>("endCheck"); endCheck && endCheck->isChecked()) endCheck->click();

        const QSet<pruneWindow*> prunesBefore = topLevel<pruneWindow>();
        QList<SeenBox> seen;
        {
            MessageBoxAnswerer answers(
                [](const SeenBox& box) { return box.title == "Backup World?" ? QMessageBox::No : QMessageBox::Ok; }, 5);
            ww->findChild<QPushButton*>("pruneButton")->click();
            // The count and the trim run on worker threads; the closing box is the end.
            QTRY_VERIFY_WITH_TIMEOUT(answers.seen.size() >= 3, 120000);
            seen = answers.seen;
        }
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0].title, QString("Confirm Trim"));  // answered "Trim"
        QCOMPARE(seen[1].title, QString("Backup World?"));
        QCOMPARE(seen[2].title, QString("Prune Completed..."));
        QVERIFY2(seen[2].text.startsWith("The trim is complete.\n"), qPrintable(seen[2].text));

        const QSet<pruneWindow*> madePrunes = topLevel<pruneWindow>() - prunesBefore;
        QCOMPARE(madePrunes.size(), 1);
        QVERIFY((*madePrunes.begin())->isVisible());
        if (source == "generated" && QDir().mkpath(TESSELLON_SCREENSHOT_DIR))
            (*madePrunes.begin())->grab().save(TESSELLON_SCREENSHOT_DIR "/prune_window_after_trim.png");
        QVERIFY(!ww->isVisible());

        const QStringList newLogs = logs.entryList(QDir::Files);
        QCOMPARE(newLogs.size(), 1);
        QFile log("logs/" + newLogs.first());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("->"));

        // The engine's own reading of what the windows asked for.
        PruneBounds bounds;
        bounds.dims[0] = narrowBounds(dimensionFromBlocks(true, over[0], over[1], over[2], over[3]));
        bounds.dims[1] = narrowBounds(dimensionFromBlocks(true, nether[0], nether[1], nether[2], nether[3]));
        const DbSummary inBounds = readDatabase(world, bounds);
        QVERIFY(inBounds.opened);
        QVERIFY2(inBounds.outside.isEmpty(), qPrintable(inBounds.outside.mid(0, 5).join("; ")));

        // The untouched copy's records inside the safe area are all still there.
        const DbSummary original = readDatabase(pristine, bounds);
        QVERIFY(original.opened);
        QVERIFY(!original.outside.isEmpty());  // the trim had something to remove
        QVERIFY(original.chunkRecordsInside > 0);
        QCOMPARE(inBounds.chunkRecordsInside, original.chunkRecordsInside);

        // Closing the prune window brings the world window back, and "Change World"
        // the main window; each window is gone once closed.
        QPointer<pruneWindow> prune = *madePrunes.begin();
        QPointer<worldWindow> worldOpen = ww;
        QVERIFY(prune->close());
        QVERIFY(worldOpen->isVisible() && worldOpen->isEnabled());
        QTRY_VERIFY(prune.isNull());
        MessageBoxAnswerer changeWorld({QMessageBox::Yes});
        worldOpen->findChild<QAction*>("actionOpen")->trigger();
        QCOMPARE(changeWorld.titles(), QStringList{"Confirm Close Window"});
        QVERIFY(main.isVisible());
        QTRY_VERIFY(worldOpen.isNull());
    }
};

QObject* makeEndToEndTest() {
    return new EndToEndTest;
}

#include "end_to_end_test.moc"
