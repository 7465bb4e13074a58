/*
 * Drives real worldWindow objects as a user would, typing, clicking and triggering menu entries,
 * then checks labels, stored settings, signals and the boxes that came up. The data folder is
 * emptied before each test, while worldA and worldB are made once and shared, so a test that
 * touches them has to leave them as it found them. A box waits for its answer, so whatever answers
 * it has to exist before the click that raises it. Pressing the trim button starts a count that
 * outlives the click, and results may be read only once the form is free again. Tests that let a
 * request through use a window whose trim is held back, so no world is changed.
 */
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSysInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <memory>
#include <QtTest>

#include "../common/rounding_cases.h"
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <memory>

#include "app/constants.h"
#include "engine/world_holder.h"
#include "leveldb/db.h"
#include "leveldb/options.h"
#include "leveldb/write_batch.h"
#include "support/keys.h"
#include "support/message_box_answerer.h"
#include "preview/previewwindow.h"
#include "prune/prunewindow.h"
#include "test_classes.h"
#include "world_window_support.h"
#include "world/areasdialog.h"
#include "world/trimsettings.h"
#include "world/worldwindow.h"
#include "app/dialogstyle.h"
#include "app/screenfit.h"
#include "app/worldpresence.h"
#include "platform/platform.h"

using testsupport::MessageBoxAnswerer;

namespace {

// The first index is the dimension (0 Overworld, 1 Nether, 2 End), the second the field in the
// order x1, x2, z1, z2. The typed values and key lists in the tests follow the same order, so a
// change here would silently pair values with the wrong fields.
const char* const fieldNames[3][4] = {
    {"overworldX1", "overworldX2", "overworldZ1", "overworldZ2"},
    {"netherX1", "netherX2", "netherZ1", "netherZ2"},
    {"endX1", "endX2", "endZ1", "endZ2"},
};
// Indexed by dimension like fieldNames. The label names are built by adding a suffix, so dimension
// 2 with "ZCoords" looks up "endZCoords".
const char* const prefixes[3] = {"overworld", "nether", "end"};

// Looks through all levels below the window for a child of this type and name. A missing one ends
// the whole run with its name printed, so callers use the result without a null check. The window
// keeps ownership.
template <typename T>
T* child(const QObject& window, const QString& name) {
    T* w = window.findChild<T*>(name);
    if (!w) qFatal("no child %s", qPrintable(name));
    return w;
}

QLineEdit* field(const worldWindow& w, int dim, int i) {
    return child<QLineEdit>(w, QString::fromLatin1(fieldNames[dim][i]));
}

// The suffix picks the text: "XCoords" and "ZCoords" give the block ranges, "Coords" the chunk
// range. The text is read afresh on each call, so a label has to be fetched again after an edit.
QString label(const worldWindow& w, int dim, const char* suffix) {
    return child<QLabel>(w, QString::fromLatin1(prefixes[dim]) + QString::fromLatin1(suffix))->text();
}

// What the user's typing amounts to: the new text and a textEdited signal.
void edit(QLineEdit* f, const QString& text) {
    // Qt sends textEdited only for a user's typing, not for setText, so the signal is sent by
    // hand. Without it, whatever the window does on an edit would not run.
    f->setText(text);
    emit f->textEdited(text);
}

// Writes only the level name, so a world made by this alone has no database. A QVERIFY that fails
// in a helper marks the test as failed but returns from the helper only; the caller carries on.
void makeWorld(const QString& dir, const QByteArray& name) {
    QVERIFY(QDir().mkpath(dir));
    QFile f(dir + QStringLiteral("/levelname.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(name);
}

// A world with a database of Overworld chunks at x 0..3, z 0: enough for the
// dry run that comes before the confirmation.
void makeDatabase(const QString& dir) {
    // Without create_if_missing, opening a database that does not exist yet is an error.
    leveldb::Options o;
    o.create_if_missing = true;
    leveldb::DB* db = nullptr;
    QVERIFY(leveldb::DB::Open(o, (dir + QStringLiteral("/db")).toStdString(), &db).ok());
    // The confirmation tests count on exactly these four chunks, as in "Deletes 3 of 4 chunks" and
    // "All 4 Overworld chunks". Changing the range means changing those texts too.
    for (int32_t x = 0; x < 4; ++x) QVERIFY(db->Put(leveldb::WriteOptions(), testsupport::chunkKey(x, 0, 0, 0x2c), "terrain").ok());
    // Deleting the object closes the database and gives up its lock. Left open, it would make
    // every later count find the world in use.
    delete db;
}

// Every file under dir with its bytes, to prove that nothing was touched.
QMap<QString, QByteArray> snapshot(const QString& dir) {
    // Two snapshots are equal only when the same paths hold the same bytes, so a file added,
    // removed or changed shows up. Empty folders are not recorded.
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened still gets an entry with a fixed text, so that its
        // appearing or vanishing is noticed.
        files[path] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    }
    return files;
}

// Hidden windows are found too, as Qt lists every top-level widget whether it is visible or not.
// The list is a copy, so its windows may be deleted while going through it.
QList<pruneWindow*> pruneWindows() {
    QList<pruneWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<pruneWindow*>(w)) found.push_back(p);
    return found;
}

// Presses "Trim World", waits for its questions to be answered and records the
// request handed to the prune window.
struct trimCapture {
    // Stays false when the trim is refused or cancelled; the other two fields then keep their
    // defaults and say nothing about a request.
    bool sent = false;
    pruneValues values;
    bool backup = false;
};

// Connects before the click so that the request cannot be missed, and writes to the caller's
// capture by reference, so the capture has to live until this returns. Questions are not answered
// here: the caller needs an answerer in place first.
void pressTrim(worldWindow& w, trimCapture& capture) {
    QObject::connect(&w, &worldWindow::sendPruneValues, &w, [&w, &capture](pruneValues v, bool b) {
        capture.sent = true;
        capture.values = v;
        capture.backup = b;
        // Comes last, after the values are stored. With a null receiver it drops every connection
        // of this signal, so a later press on the same window cannot write into a capture that is
        // gone.
        QObject::disconnect(&w, &worldWindow::sendPruneValues, nullptr, nullptr);
    });
    child<QPushButton>(w, QStringLiteral("pruneButton"))->click();
    QVERIFY(waitForFormFree(w));
}

// Does not wait until the window is on screen or active. Tests that need the focus, shortcuts or
// pictures wait for that themselves.
void openWorld(worldWindow& w, const QString& dir) {
    w.show();
    w.receiveWorldDirectory(dir);
}

}  // namespace

void worldWindowTest::initTestCase() {
    // The paths are absolute because the settings file names a world's own section by its path.
    // worldB has letters beyond ASCII in its folder name, and its level name differs from the
    // folder, so a title taken from the wrong one would show.
    worldA = QDir::current().absoluteFilePath(QStringLiteral("worlds/world A"));
    worldB = QDir::current().absoluteFilePath(QStringLiteral("worlds/W\u00f6rld \u2713"));
    makeWorld(worldA, "World A");
    makeWorld(worldB, "W\xc3\xb6rld B");
    // Only worldB gets a database. Tests that need chunks to count use it; worldA serves the form,
    // the menu and the optimize request. On a second run in the same folder the same four keys are
    // written again, so the count stays four.
    makeDatabase(worldB);
}

// Runs before every data row too, so each starts without stored settings. The world folders are
// left alone.
void worldWindowTest::init() { resetDataFolder(); }

void worldWindowTest::cleanup() {
    // A prune window left behind, for instance by a test that failed halfway, would be found by
    // the next test that expects none or exactly one.
    for (pruneWindow* p : pruneWindows()) delete p;
}

void worldWindowTest::formArithmetic_data() {
    QTest::addColumn<int>("dim");
    QTest::addColumn<QStringList>("typed");  // x1, x2, z1, z2
    QTest::addColumn<QString>("xRange");
    QTest::addColumn<QString>("zRange");
    QTest::addColumn<QString>("chunks");

    auto row = [](const char* name, int dim, QStringList typed, const char* x, const char* z, const char* c) {
        QTest::newRow(name) << dim << typed << QString::fromLatin1(x) << QString::fromLatin1(z)
                            << QString::fromLatin1(c);
    };
    // The rows every part of the program shares: the form shows the blocks and
    // chunks the trim keeps, both ends inclusive.
    int dim = 0;
    // Each shared case gives the block range it rounds out to and the first and last chunk, which
    // are turned into the very texts the labels show.
    for (const RoundingCase& c : kRoundingCases) {
        const QString from = QString::number(c.from), to = QString::number(c.to);
        const QString blocks = QStringLiteral("%1 to %2").arg(c.firstBlock).arg(c.lastBlock);
        const QString chunks =
            QStringLiteral("Chunks (%1,%1 to %2,%2)").arg(c.firstChunk).arg(c.lastChunk);
        // X is typed in order and Z the other way round with the same two numbers. Both labels are
        // expected to show the same range, so each case also proves that the order does not
        // matter.
        row(c.what, dim, {from, to, to, from}, qPrintable(blocks), qPrintable(blocks), qPrintable(chunks));
        // Deals the cases out over the three dimensions in turn instead of running every case
        // three times.
        dim = (dim + 1) % 3;
    }
    // Block 5 lies in chunk 0 and 40 in chunk 2, which ends at 47. Block -40 lies in chunk -3,
    // which starts at -48, and -5 in chunk -1, which ends at -1. Rounding towards zero would give
    // -2 and 0 for the last two.
    row("X 5..40, Z -40..-5", 2, {"5", "40", "-40", "-5"}, "0 to 47", "-48 to -1", "Chunks (0,-3 to 2,-1)");
}

void worldWindowTest::formArithmetic() {
    QFETCH(int, dim);
    QFETCH(QStringList, typed);
    worldWindow w;
    openWorld(w, worldA);
    // All four texts are set first and a single edit is reported afterwards, from the first field.
    // That one signal has to be enough to bring both ranges up to date and store all four values.
    for (int i = 0; i < 4; ++i) field(w, dim, i)->setText(typed[i]);
    emit field(w, dim, 0)->textEdited(typed[0]);

    QTEST(label(w, dim, "XCoords"), "xRange");
    QTEST(label(w, dim, "ZCoords"), "zRange");
    QTEST(label(w, dim, "Coords"), "chunks");
    const char* const keys[4] = {"x1", "x2", "z1", "z2"};
    const QString section = QStringList{"Overworld", "Nether", "End"}[dim];
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(field(w, dim, i)->text(), typed[i]);  // what was typed stays, unordered and unaligned
        QCOMPARE(readSettingText(section, QString::fromLatin1(keys[i])), typed[i]);
    }
}

void worldWindowTest::typingIntoAField_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");   // the field's text after the last key
    QTest::addColumn<bool>("ok");         // a block coordinate
    QTest::addColumn<QString>("stored");  // the last good value typed (40 before)
    // The keys arrive one by one, and each text that is a whole number in range is stored on the
    // way. Here "-" is an error at first, then -3, -32 and -320 are stored in turn.
    QTest::newRow("negative, key by key") << "-320" << "-320" << true << "-320";
    QTest::newRow("lone minus waits for digits") << "-" << "-" << false << "40";
    // What is no whole number stays as typed and is marked, never silently
    // made into another number ("1.5e3" into 153).
    QTest::newRow("letter marked") << "12a" << "12a" << false << "12";
    // After "1" the field holds a good value and 1 is stored; from the point on the text is no
    // whole number, so 1 remains.
    QTest::newRow("point marked") << "1.5" << "1.5" << false << "1";
    QTest::newRow("exponent marked") << "1.5e3" << "1.5e3" << false << "1";
    QTest::newRow("minus only in front") << "3-2" << "3-2" << false << "3";
    QTest::newRow("spaces dropped") << " -7 " << "-7" << true << "-7";
    QTest::newRow("highest block") << "2147483647" << "2147483647" << true << "2147483647";
    QTest::newRow("lowest block") << "-2147483648" << "-2147483648" << true << "-2147483648";
    // One more than the highest block. The first nine digits, 214748364, were the last text still
    // in range.
    QTest::newRow("past the highest block") << "2147483648" << "2147483648" << false << "214748364";
    // Nine nines are still in range, while the tenth makes -9999999999, below the lowest block.
    // The full text does not fit 64 bits either and has to stay an error instead of wrapping round
    // to some valid number.
    QTest::newRow("past 64 bits") << "-99999999999999999999" << "-99999999999999999999" << false << "-999999999";
}

void worldWindowTest::typingIntoAField() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, ok);
    QFETCH(QString, stored);
    worldWindow w;
    openWorld(w, worldA);
    // Dimension 1, field 3 is netherZ2, which is stored as z2 in the Nether section read below.
    QLineEdit* f = field(w, 1, 3);
    edit(f, QStringLiteral("40"));
    // clear() sends no textEdited, so 40 is still the stored value when the first key arrives. The
    // lone minus row relies on this.
    f->clear();
    QTest::keyClicks(f, keys);
    QCOMPARE(f->text(), shown);
    // A field in error keeps the last good value in the settings file.
    QCOMPARE(readSettingText(QStringLiteral("Nether"), QStringLiteral("z2")), stored);
    QCOMPARE(f->property("error").toBool(), !ok);
    QCOMPARE(child<QPushButton>(w, QStringLiteral("pruneButton"))->isEnabled(), ok);
    // The labels beside a field in error name no chunk of a number never taken.
    QCOMPARE(label(w, 1, "Coords").contains(QString::fromUtf8("\u2014")), !ok);
}

void worldWindowTest::fieldInErrorBlocksTrimUntilFixed() {
    worldWindow w;
    openWorld(w, worldA);
    QLineEdit* f = field(w, 0, 0);
    // Kept to prove that the error text takes the tip's place only for as long as the error lasts.
    const QString plainTip = f->toolTip();
    auto* trim = child<QPushButton>(w, QStringLiteral("pruneButton"));
    auto* preview = child<QPushButton>(w, QStringLiteral("previewButton"));
    f->clear();
    QTest::keyClicks(f, QStringLiteral("-"));
    QVERIFY(!trim->isEnabled() && !preview->isEnabled());
    QVERIFY(!child<QAction>(w, QStringLiteral("actionTrim"))->isEnabled());
    QVERIFY(!child<QAction>(w, QStringLiteral("actionPreview"))->isEnabled());
    QVERIFY(f->toolTip().contains(QStringLiteral("whole number")));
    // The greyed-out buttons and the status bar name the field.
    QVERIFY(w.statusBar()->currentMessage().startsWith(QStringLiteral("Overworld X From: ") + f->toolTip()));
    QCOMPARE(trim->toolTip(), w.statusBar()->currentMessage());
    QCOMPARE(preview->toolTip(), w.statusBar()->currentMessage());

    // The menu entry cannot go round the disabled button.
    MessageBoxAnswerer answers({QMessageBox::Ok});
    child<QAction>(w, QStringLiteral("actionTrim"))->trigger();
    // Gives a box that comes up late, through the event loop, the time to be seen before the test
    // concludes that there was none.
    QTest::qWait(50);
    QVERIFY(answers.seen.isEmpty());

    // Continues after the minus already in the field, so it now holds -320, a good value.
    QTest::keyClicks(f, QStringLiteral("320"));
    QVERIFY(trim->isEnabled() && preview->isEnabled());
    QCOMPARE(f->toolTip(), plainTip);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("v3.0 for MCBE 1.18.31+"));
    // Swapped From/To: the label shows the range in order, as if typed in order.
    edit(field(w, 0, 1), QStringLiteral("-640"));
    // From is now -320 and To is -640. The same pair is then typed in order, and both labels have
    // to read alike: -640 starts chunk -40 and -320 lies in chunk -20, which ends at -305.
    const QString swapped = label(w, 0, "XCoords");
    edit(field(w, 0, 0), QStringLiteral("-640"));
    edit(field(w, 0, 1), QStringLiteral("-320"));
    QCOMPARE(swapped, label(w, 0, "XCoords"));
    QVERIFY(swapped.startsWith(QStringLiteral("-640")));

    // A value set in code is checked too: a safe area drawn far out on the
    // preview's map can lie past the block range.
    w.receiveSafeArea(2, qint64(1) << 32, 0, 0, 0);
    // The value sent is 2 to the power of 32. Cut down to 32 bits it would be 0 and pass as a good
    // coordinate, so this fails if the number is narrowed before it is checked.
    QVERIFY(field(w, 2, 0)->property("error").toBool());
    QVERIFY(!trim->isEnabled());
    QVERIFY2(trim->toolTip().startsWith(QStringLiteral("The End X From: Block coordinates run from")),
             qPrintable(trim->toolTip()));
}

void worldWindowTest::newWorldWithoutSettingsFile() {
    worldWindow w;
    openWorld(w, worldA);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tessellon - World A"));
    for (int dim = 0; dim < 3; ++dim) {
        for (int i = 0; i < 4; ++i) QCOMPARE(field(w, dim, i)->text(), QStringLiteral("0"));
        // Equal ends still mean one chunk: block 0 to block 0 keeps chunk 0,0, not nothing.
        QCOMPARE(label(w, dim, "Coords"), QStringLiteral("Chunks (0,0 to 0,0)"));
    }
    for (const char* box : {"overworldCheck", "netherCheck", "endCheck", "optimizeCheck"})
        QVERIFY(!child<QCheckBox>(w, QString::fromLatin1(box))->isChecked());
    QVERIFY(!QFile::exists(trimSettingsFile));  // loading alone writes nothing

    // An edit in one field stores the untouched ones as well, which is why the End's z2 reads 0
    // and is not missing.
    edit(field(w, 0, 0), QStringLiteral("8"));
    QCOMPARE(readSettingText(QStringLiteral("End"), QStringLiteral("z2")), QStringLiteral("0"));
}

void worldWindowTest::checkingNetherWritesFourKeys() {
    worldWindow w;
    openWorld(w, worldA);
    child<QCheckBox>(w, QStringLiteral("netherCheck"))->click();
    QVERIFY(child<QCheckBox>(w, QStringLiteral("netherCheck"))->isChecked());
    // The whole file is compared, so an extra key or a changed order fails. One click stores all
    // four ticks twice: in the general sections and in the section named after the world's path.
    // The coordinates are not written. Line ends are evened out first, so either kind passes.
    QCOMPARE(QString::fromUtf8(settingsFileBytes()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
             QStringLiteral("[Overworld]\ntrim=No\n[Nether]\ntrim=Yes\n[End]\ntrim=No\n[Options]\noptimize=No\n"
                            "[World %1]\nOverworld.trim=No\nNether.trim=Yes\nEnd.trim=No\nOptions.optimize=No\n")
                 .arg(worldA));
}

void worldWindowTest::loadingCheckBoxes_data() {
    QTest::addColumn<QStringList>("stored");   // Overworld, Nether, End trim; Options optimize
    QTest::addColumn<QList<bool>>("checked");  // the same order
    QTest::addColumn<QStringList>("after");

    QTest::newRow("exact Yes and No") << QStringList{"Yes", "No", "Yes", "Yes"} << QList<bool>{true, false, true, true}
                                      << QStringList{"Yes", "No", "Yes", "Yes"};
    // Only the exact spelling "Yes" counts as ticked. Any other spelling loads as unticked and
    // reads back as "No" afterwards, so an odd value in the file can never switch a trim on.
    QTest::newRow("other spellings of yes") << QStringList{"yes", "YES", "Yes", "No"}
                                            << QList<bool>{false, false, true, false}
                                            << QStringList{"No", "No", "Yes", "No"};
}

void worldWindowTest::loadingCheckBoxes() {
    QFETCH(QStringList, stored);
    QFETCH(QList<bool>, checked);
    QFETCH(QStringList, after);
    const QStringList sections{"Overworld", "Nether", "End", "Options"};
    const QStringList keys{"trim", "trim", "trim", "optimize"};
    // Within a world's own section the key carries the dimension, as in "Overworld.trim". The
    // values are written before the window exists because it reads them when it receives the
    // world.
    for (int i = 0; i < 4; ++i) writeSetting(worldSettingsSection(worldA), sections[i] + "." + keys[i], stored[i]);

    worldWindow w;
    openWorld(w, worldA);
    const QStringList boxes{"overworldCheck", "netherCheck", "endCheck", "optimizeCheck"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(child<QCheckBox>(w, boxes[i])->isChecked(), checked[i]);
        QCOMPARE(readWorldSettingText(worldA, sections[i], keys[i], false), after[i]);
    }
}

void worldWindowTest::trimStoresTypedValuesEvenWhenRefused() {
    // What was typed comes back as typed, never as the chunk edges it rounds out to.
    worldWindow w;
    openWorld(w, worldA);
    const QStringList typed{"-100", "250", "-80", "40"};
    // X -100 to 250 and Z -80 to 40 are in order, and all but -80 lie off a chunk edge, so storing
    // the rounded range in place of the typed one would be noticed.
    for (int i = 0; i < 4; ++i) edit(field(w, 0, i), typed[i]);
    for (int i = 0; i < 4; ++i) edit(field(w, 1, i), QStringLiteral("0"));

    MessageBoxAnswerer answers({QMessageBox::Ok});
    trimCapture capture;
    pressTrim(w, capture);
    QCOMPARE(answers.seen.size(), 1);  // refused: nothing ticked
    QVERIFY(!capture.sent);

    const QStringList keys{"x1", "x2", "z1", "z2"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(readSettingText(QStringLiteral("Overworld"), keys[i]), typed[i]);
        QCOMPARE(readSettingText(QStringLiteral("Nether"), keys[i]), QStringLiteral("0"));
    }
    // A new window has only the settings file to go by, so this proves that the values were stored
    // and not merely kept in the first window.
    worldWindow again;
    openWorld(again, worldA);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(field(again, 0, i)->text(), typed[i]);
        QCOMPARE(field(again, 1, i)->text(), QStringLiteral("0"));
    }
    // worldB has no values of its own yet and is offered the ones typed last, although they were
    // typed for another world.
    worldWindow next;
    openWorld(next, worldB);
    QCOMPARE(field(next, 0, 0)->text(), typed[0]);
}

void worldWindowTest::secondWorldOffersLastTypedValues() {
    {
        // The block ends the first window before the second opens, so what the second shows can
        // only come from the file.
        worldWindow first;
        openWorld(first, worldA);
        edit(field(first, 2, 2), QStringLiteral("-37"));
        child<QCheckBox>(first, QStringLiteral("endCheck"))->click();
        child<QCheckBox>(first, QStringLiteral("optimizeCheck"))->click();
    }
    worldWindow second;
    openWorld(second, worldB);
    QCOMPARE(second.windowTitle(), QStringLiteral("Tessellon - W\u00f6rld B"));
    QCOMPARE(field(second, 2, 2)->text(), QStringLiteral("-37"));
    // Block -37 lies in chunk -3, which starts at -48; the other end is still 0, in chunk 0, which
    // ends at 15.
    QCOMPARE(label(second, 2, "ZCoords"), QStringLiteral("-48 to 15"));
    // A tick is never carried over from another world: it could trim this one.
    QVERIFY(!child<QCheckBox>(second, QStringLiteral("endCheck"))->isChecked());
    // Nor is Optimize: it is this world's choice like the rest.
    QVERIFY(!child<QCheckBox>(second, QStringLiteral("optimizeCheck"))->isChecked());
    // Makes 500 the value typed last anywhere. worldA has to come back with its own -37 all the
    // same.
    edit(field(second, 2, 2), QStringLiteral("500"));

    // Each world comes back with its own values and ticks.
    worldWindow again;
    openWorld(again, worldA);
    QCOMPARE(field(again, 2, 2)->text(), QStringLiteral("-37"));
    QVERIFY(child<QCheckBox>(again, QStringLiteral("endCheck"))->isChecked());
    QVERIFY(child<QCheckBox>(again, QStringLiteral("optimizeCheck"))->isChecked());
}

void worldWindowTest::nothingSelectedOnlyWarns() {
    // The plain window is enough here: no request leaves it, so there is no trim to hold back.
    worldWindow w;
    openWorld(w, worldA);
    MessageBoxAnswerer answers({QMessageBox::Ok});
    trimCapture capture;
    pressTrim(w, capture);

    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].title, QStringLiteral("No dimensions selected..."));
    QCOMPARE(answers.seen[0].text, QStringLiteral("You must select at least one dimension to trim or enable the "
                                                  "optimize feature to just optimize the world."));
    QCOMPARE(answers.seen[0].icon, QMessageBox::Warning);
    QVERIFY(!capture.sent);
    QVERIFY(pruneWindows().isEmpty());
    // A warning must not leave the form hidden or locked; the user goes on from here by ticking
    // something.
    QVERIFY(w.isVisible() && w.isEnabled());
}

void worldWindowTest::optimizeOnly_data() {
    // Button codes travel as plain int in the data columns and are turned back in the test.
    // NoButton in the backup column means that the question is not reached.
    QTest::addColumn<int>("answerCode");
    QTest::addColumn<int>("backupCode");
    QTest::newRow("no") << int(QMessageBox::No) << int(QMessageBox::NoButton);
    QTest::newRow("yes, without backup") << int(QMessageBox::Yes) << int(QMessageBox::No);
}

void worldWindowTest::optimizeOnly() {
    QFETCH(int, answerCode);
    const auto answer = QMessageBox::StandardButton(answerCode);
    QFETCH(int, backupCode);
    const auto backupAnswer = QMessageBox::StandardButton(backupCode);
    // The "yes" row sends a real request, so the window has to be one that does not start the
    // work.
    heldWorldWindow w;
    openWorld(w, worldA);
    edit(field(w, 0, 1), QStringLiteral("100"));
    child<QCheckBox>(w, QStringLiteral("optimizeCheck"))->click();

    MessageBoxAnswerer answers({answer, backupAnswer});
    trimCapture capture;
    pressTrim(w, capture);

    QVERIFY(!answers.seen.isEmpty());
    QCOMPARE(answers.seen[0].title, QStringLiteral("Optimize Only?"));
    QCOMPARE(answers.seen[0].text,
             QStringLiteral("You haven't selected any dimensions to trim.\nDo you just want to optimize the world?"));
    QCOMPARE(answers.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::No) {
        QCOMPARE(answers.seen.size(), 1);
        QVERIFY(!capture.sent);
        QVERIFY(pruneWindows().isEmpty());
        QVERIFY(w.isVisible() && w.isEnabled());
        return;
    }
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].title, QStringLiteral("Backup World?"));
    QCOMPARE(answers.seen[1].text, QStringLiteral("Do you want to make a backup before starting?"));
    QCOMPARE(answers.seen[1].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QVERIFY(capture.sent);
    QVERIFY(!capture.backup);
    QVERIFY(capture.values.optimize);
    QVERIFY(!capture.values.overworld.trim && !capture.values.nether.trim && !capture.values.end.trim);
    // Block 100 lies in chunk 6, and the upper bound in the request is one past the last chunk
    // kept, so it is 7. The label on the form names chunk 6 itself.
    QCOMPARE(capture.values.overworld.chunkX2, int64_t(7));  // bounds are filled all the same

    const QList<pruneWindow*> opened = pruneWindows();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0]->isVisible());
    // Nothing may have been written to the console, since the held window starts no run.
    QVERIFY(child<QPlainTextEdit>(*opened[0], QStringLiteral("console"))->toPlainText().isEmpty());
    // While a prune window is open the form is both hidden and disabled, so the same world cannot
    // be sent twice.
    QVERIFY(!w.isVisible() && !w.isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

void worldWindowTest::requestCarriesChunkBounds() {
    heldWorldWindow w;
    openWorld(w, worldB);
    // Some pairs are the wrong way round, such as 100 before -100 and 16 before -1; the request
    // has to carry them in order.
    const QStringList values[3] = {{"100", "-100", "0", "40"}, {"5", "40", "-40", "-5"}, {"-17", "17", "16", "-1"}};
    for (int dim = 0; dim < 3; ++dim)
        for (int i = 0; i < 4; ++i) edit(field(w, dim, i), values[dim][i]);
    // The End is left unticked on purpose: its bounds are still expected in the request, with trim
    // false.
    child<QCheckBox>(w, QStringLiteral("overworldCheck"))->click();
    child<QCheckBox>(w, QStringLiteral("netherCheck"))->click();

    // Ok accepts the confirmation and Yes asks for a backup. The order in this list is the order
    // in which the boxes come.
    MessageBoxAnswerer answers({QMessageBox::Ok, QMessageBox::Yes});
    trimCapture capture;
    pressTrim(w, capture);

    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].title, QStringLiteral("Confirm Trim"));
    QCOMPARE(answers.seen[1].title, QStringLiteral("Backup World?"));
    QVERIFY(capture.sent);
    QVERIFY(capture.backup);
    // The path holds letters beyond ASCII; fromStdString reads UTF-8, so this also checks how the
    // path was encoded in the request.
    QCOMPARE(QString::fromStdString(capture.values.worldDir), worldB);
    QVERIFY(!capture.values.optimize);
    struct expected {
        bool trim;
        int64_t x1, x2, z1, z2;
    };
    // Lower bounds are the chunk of the smaller block, upper bounds one past the chunk of the
    // larger. For the Nether, 5 to 40 lies in chunks 0 to 2 and gives 0 and 3; -40 to -5 lies in
    // chunks -3 to -1 and gives -3 and 0. In the End, -17 gives -2 and 17, in chunk 1, gives 2.
    const expected want[3] = {{true, -7, 7, 0, 3}, {true, 0, 3, -3, 0}, {false, -2, 2, -1, 2}};
    const dimensionValues* got[3] = {&capture.values.overworld, &capture.values.nether, &capture.values.end};
    for (int dim = 0; dim < 3; ++dim) {
        QCOMPARE(got[dim]->trim, want[dim].trim);
        QCOMPARE(got[dim]->chunkX1, want[dim].x1);
        QCOMPARE(got[dim]->chunkX2, want[dim].x2);
        QCOMPARE(got[dim]->chunkZ1, want[dim].z1);
        QCOMPARE(got[dim]->chunkZ2, want[dim].z2);
        // A world without keep areas sends the rectangle alone, as it always did.
        QVERIFY(got[dim]->areas.empty());
        QCOMPARE(got[dim]->margin, 0);
        QVERIFY(got[dim]->rectangle);
    }
}

void worldWindowTest::noStrayKeyTrims_data() {
    QTest::addColumn<int>("confirmAnswer");
    QTest::addColumn<int>("backupAnswer");
    // NoButton for the backup answer means that the trim is given up at the first question, so the
    // second must never appear. PressEscape and CloseBox are not buttons but ways for the answerer
    // to dismiss the box.
    QTest::newRow("Cancel at the confirmation") << int(QMessageBox::Cancel) << int(QMessageBox::NoButton);
    QTest::newRow("Escape at the confirmation") << int(MessageBoxAnswerer::PressEscape) << int(QMessageBox::NoButton);
    QTest::newRow("Escape at the backup question") << int(QMessageBox::Ok) << int(MessageBoxAnswerer::PressEscape);
    QTest::newRow("closing the backup question") << int(QMessageBox::Ok) << int(MessageBoxAnswerer::CloseBox);
    QTest::newRow("Cancel at the backup question") << int(QMessageBox::Ok) << int(QMessageBox::Cancel);
}

void worldWindowTest::noStrayKeyTrims() {
    QFETCH(int, confirmAnswer);
    QFETCH(int, backupAnswer);
    // Taken before the window opens, so the count is covered as well: reading the database for the
    // confirmation must not change a byte of the world.
    const QMap<QString, QByteArray> before = snapshot(worldB);
    worldWindow w;
    openWorld(w, worldB);  // all four Overworld fields 0, as a new user finds them
    child<QCheckBox>(w, QStringLiteral("overworldCheck"))->click();

    QList<QMessageBox::StandardButton> answers{QMessageBox::StandardButton(confirmAnswer)};
    if (backupAnswer != QMessageBox::NoButton) answers << QMessageBox::StandardButton(backupAnswer);
    MessageBoxAnswerer answerer(answers);
    trimCapture capture;
    pressTrim(w, capture);

    QVERIFY(!answerer.seen.isEmpty());
    const auto& confirm = answerer.seen[0];
    QCOMPARE(confirm.title, QStringLiteral("Confirm Trim"));
    QCOMPARE(confirm.defaultButton, QMessageBox::Cancel);  // Enter keeps the world too
    QCOMPARE(confirm.icon, QMessageBox::Warning);
    QVERIFY2(confirm.info.contains(QStringLiteral("World: W\u00f6rld B")), qPrintable(confirm.info));
    // Fields that are all zero keep just chunk 0,0, so of the chunks at x 0 to 3 the three at x 1
    // to 3 would go.
    QVERIFY2(confirm.info.contains(QStringLiteral("Deletes 3 of 4 chunks")), qPrintable(confirm.info));
    QVERIFY2(confirm.info.contains(QStringLiteral("The Overworld safe area is still all zeros")), qPrintable(confirm.info));
    // Counts the boxes too, so a backup question after a refused confirmation would fail the row.
    QCOMPARE(answerer.seen.size(), backupAnswer == QMessageBox::NoButton ? 1 : 2);
    QVERIFY(!capture.sent);
    QVERIFY(pruneWindows().isEmpty());
    QVERIFY(w.isVisible() && w.isEnabled());
    QCOMPARE(snapshot(worldB), before);
}

void worldWindowTest::confirmationCallsOutADimensionLostWhole() {
    worldWindow w;
    openWorld(w, worldB);
    // Block -100 lies in chunk -7, which runs from -112 to -97, far from the chunks at x 0 to 3.
    for (int i = 0; i < 4; ++i) edit(field(w, 0, i), QStringLiteral("-100"));  // chunk -7,-7 holds nothing
    auto* tick = child<QCheckBox>(w, QStringLiteral("overworldCheck"));
    tick->click();
    // The form is locked from the count to the answer: what the box lists is what
    // the trim would do.
    bool lockedWhileAsking = false;
    MessageBoxAnswerer answerer(
        [&](const testsupport::SeenBox&) {
            // The result is kept in a flag and checked after the box is gone. QVERIFY returns
            // without a value, so it cannot stand in a function that has to return an answer.
            lockedWhileAsking = !tick->isEnabled() && !field(w, 0, 0)->isEnabled() &&
                                !child<QAction>(w, QStringLiteral("actionTrim"))->isEnabled();
            return QMessageBox::Cancel;
        },
        1);
    trimCapture capture;
    pressTrim(w, capture);
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen[0].info.contains(QStringLiteral("All 4 Overworld chunks will be deleted.")),
             qPrintable(answerer.seen[0].info));
    // The ends are equal but not zero, so the hint about an untouched form must stay away.
    QVERIFY(!answerer.seen[0].info.contains(QStringLiteral("all zeros")));
    QVERIFY(!capture.sent);
    QVERIFY(lockedWhileAsking);
    // Cancel has to free everything that was locked for the question.
    QVERIFY(tick->isEnabled() && field(w, 0, 0)->isEnabled());
}

// A world that another program holds is never trimmed: its message offers a
// backup made as it runs, which goes beside the world and is told in a box.
void worldWindowTest::worldInUseOffersOnlyABackup() {
    const QString parent = QFileInfo(worldB).absolutePath();
    // The backup is expected beside the world under exactly this name, so no folder of that name
    // may be there beforehand.
    const QString backup = worldB + QStringLiteral("-Backup[1]");
    leveldb::Options o;
    leveldb::DB* holder = nullptr;  // the game, as far as the window can tell
    QVERIFY(leveldb::DB::Open(o, (worldB + QStringLiteral("/db")).toStdString(), &holder).ok());
    std::unique_ptr<leveldb::DB> held(holder);
    // Taken only after the holder has opened the database, since opening one may itself write
    // files. From here on, any difference would come from the window or its backup.
    const auto before = snapshot(worldB);
    heldWorldWindow w;
    openWorld(w, worldB);
    child<QCheckBox>(w, QStringLiteral("overworldCheck"))->click();
    QStringList titles, texts;
    QTimer clicker;
    // Answers by the button's text, as the backup offer is a button with words of its own. A box
    // without a matching button is left open and noted again on each tick, so the lists can hold
    // repeats and the checks look at the first and last entries.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible()) continue;
            titles << box->windowTitle();
            texts << box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Back Up Anyway (While Running)") ||
                    box->buttonRole(b) == QMessageBox::AcceptRole) {
                    // One click per tick, then out: the click can close the box, and the lists
                    // being walked were made before that.
                    b->click();
                    return;
                }
        }
    });
    clicker.start(20);
    trimCapture capture;
    pressTrim(w, capture);
    // The backup can go on after pressTrim has returned, so the test waits for its closing box and
    // then once more for the form.
    QVERIFY(QTest::qWaitFor([&] { return titles.contains(QStringLiteral("Backup Complete")); }, 60000));
    QVERIFY(waitForFormFree(w));
    clicker.stop();
    QCOMPARE(titles.first(), QStringLiteral("World in use"));
    QVERIFY(!capture.sent);
    QVERIFY2(texts.last().startsWith(QStringLiteral("Backed up while in use; consistent as of ")), qPrintable(texts.last()));
    QVERIFY(QFileInfo(backup + QStringLiteral("/db/CURRENT")).isFile());
    QCOMPARE(snapshot(worldB), before);
    // Closes the database so that worldB is free again for the tests after this one. The backup is
    // removed too, which leaves its name free for another run.
    held.reset();
    QDir(backup).removeRecursively();
    Q_UNUSED(parent);
}

void worldWindowTest::closingPruneWindowReturnsToTheForm() {
    heldWorldWindow w;
    openWorld(w, worldA);
    child<QCheckBox>(w, QStringLiteral("optimizeCheck"))->click();
    MessageBoxAnswerer answers({QMessageBox::Yes, QMessageBox::No});
    trimCapture capture;
    pressTrim(w, capture);
    QVERIFY(capture.sent);
    QVERIFY(!w.isVisible());
    const QList<pruneWindow*> opened = pruneWindows();
    QCOMPARE(opened.size(), 1);
    // A QPointer turns null when its window is deleted. The form has to be back as soon as close()
    // returns, while the deletion may follow from the event loop, so only that is waited for.
    QPointer<pruneWindow> prune = opened[0];
    QVERIFY(prune->close());
    QVERIFY(w.isVisible() && w.isEnabled());
    // Each trim has a window of its own, gone once closed.
    QTRY_VERIFY(prune.isNull());
}

void worldWindowTest::interruptingTheCountAsksNothing_data() {
    QTest::addColumn<bool>("closeWindow");  // or press the count's Cancel
    QTest::newRow("Cancel") << false;
    QTest::newRow("window closed") << true;
}

void worldWindowTest::interruptingTheCountAsksNothing() {
    QFETCH(bool, closeWindow);
    const QMap<QString, QByteArray> before = snapshot(worldB);
    // On the heap, because closing has to delete it while the count is still running. The pointer
    // then turns null by itself; in the Cancel row the window stays and the test deletes it.
    QPointer<worldWindow> w = new worldWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    openWorld(*w, worldB);
    child<QCheckBox>(*w, QStringLiteral("overworldCheck"))->click();
    // Closing asks only whether to leave; the count's questions never come.
    std::unique_ptr<MessageBoxAnswerer> answers(
        closeWindow ? new MessageBoxAnswerer([](const testsupport::SeenBox& box) {
            return box.title == QLatin1String("Confirm Exit") ? QMessageBox::Yes : QMessageBox::NoButton;
        })
                    : new MessageBoxAnswerer({QMessageBox::Ok, QMessageBox::No}));
    child<QPushButton>(*w, QStringLiteral("pruneButton"))->click();
    // The click returns while the count runs, the form locked.
    auto* progress = w->findChild<QProgressDialog*>();
    // Checked straight after the click, before the event loop runs again, since the end of the
    // count would free the form and take the dialog away.
    QVERIFY(progress);
    QVERIFY(!child<QCheckBox>(*w, QStringLiteral("overworldCheck"))->isEnabled());
    if (closeWindow) {
        // close() returns true only if the window agreed to go, after the exit question was
        // answered with Yes.
        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(answers->titles().join("; "), QStringLiteral("Confirm Exit"));
    } else {
        // Asked for without a name, findChild gives the first push button in the dialog, which is
        // its Cancel.
        progress->findChild<QPushButton*>()->click();
        QVERIFY(waitForFormFree(*w));
        QVERIFY(child<QCheckBox>(*w, QStringLiteral("overworldCheck"))->isEnabled());
        delete w;
    }
    // Leaves time for a question that the interrupted count might still raise, before the boxes
    // are counted.
    QTest::qWait(50);
    QCOMPARE(answers->seen.size(), closeWindow ? 1 : 0);
    // In the closing row a box other than the exit question gets no answer, so it would show up
    // here as well as in the count.
    QCOMPARE(answers->unanswered, 0);
    QVERIFY(pruneWindows().isEmpty());
    QCOMPARE(snapshot(worldB), before);
}

void worldWindowTest::menuActions_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answerCode");
    QTest::addColumn<QString>("title");  // empty: no box expected
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("exiting");

    const QString closeTitle = QStringLiteral("Confirm Close Window");
    const QString closeText =
        QStringLiteral("Close this world and choose another one?<br>The values you entered are kept.");
    const QString exitTitle = QStringLiteral("Confirm Exit");
    const QString exitText = QStringLiteral("Are you sure you wish to exit?");  // everything is stored as typed
    const QString notYet = QStringLiteral("This feature has not been implemented yet");
    // The last two numbers are how often closingWindow and exitAll are sent. Changing the world
    // and leaving the program are separate signals, so each row also proves that the other one
    // stays silent.
    QTest::newRow("change world, yes") << "actionOpen" << int(QMessageBox::Yes) << closeTitle << closeText << 1 << 0;
    QTest::newRow("change world, no") << "actionOpen" << int(QMessageBox::No) << closeTitle << closeText << 0 << 0;
    QTest::newRow("exit, yes") << "actionExit" << int(QMessageBox::Yes) << exitTitle << exitText << 0 << 1;
    QTest::newRow("exit, no") << "actionExit" << int(QMessageBox::No) << exitTitle << exitText << 0 << 0;
    QTest::newRow("save") << "actionSave" << int(QMessageBox::Ok) << "Error:" << notYet << 0 << 0;
    QTest::newRow("delete chunks") << "actionDeleteChunks" << int(QMessageBox::Ok) << "Error:" << notYet << 0 << 0;
    // The first part is the text the test writes into the about file, with its line breaks gone.
    // The log folder is given as an absolute path in the platform's own notation.
    QTest::newRow("about") << "actionAbout" << int(QMessageBox::Ok) << "About Tessellon"
                           << "<b>Made</b>by us<p>Logs are saved in " +
                                  QDir::toNativeSeparators(QDir(QStringLiteral("logs")).absolutePath()) +
                                  "</p><p>Version: v3.0 for MCBE 1.18.31+</p>"
                           << 0 << 0;
    QTest::newRow("unconnected placeholder") << "action_TODO" << int(QMessageBox::NoButton) << QString() << QString() << 0
                                             << 0;
}

void worldWindowTest::menuActions() {
    QFETCH(QString, action);
    QFETCH(int, answerCode);
    const auto answer = QMessageBox::StandardButton(answerCode);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, closing);
    QFETCH(int, exiting);
    {
        // The block closes the file, so its text is on disk before the window can read it.
        QFile about(aboutFile);
        QVERIFY(about.open(QIODevice::WriteOnly));
        about.write("<b>Made</b>\nby us\n");
    }
    worldWindow w;
    openWorld(w, worldA);
    QSignalSpy closingSpy(&w, &worldWindow::closingWindow);
    QSignalSpy exitSpy(&w, &worldWindow::exitAll);
    MessageBoxAnswerer answers({answer});

    // trigger() comes back after the box has been answered, so the checks below need no wait.
    child<QAction>(w, action)->trigger();

    if (title.isEmpty()) {
        QVERIFY(answers.seen.isEmpty());
    } else {
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].title, title);
        QCOMPARE(answers.seen[0].text, text);
        if (title == QLatin1String("Error:")) QCOMPARE(answers.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(answers.unanswered, 0);
    }
    QCOMPARE(closingSpy.count(), closing);
    QCOMPARE(exitSpy.count(), exiting);
    // The window stays visible exactly when neither signal was sent.
    QCOMPARE(w.isVisible(), closing + exiting == 0);
}

void worldWindowTest::shortcuts_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("title");  // empty: the shortcut must open no box
    QTest::addColumn<bool>("preview");
    QTest::newRow("Ctrl+O") << "Ctrl+O" << "Confirm Close Window" << false;
    QTest::newRow("Ctrl+Q") << "Ctrl+Q" << "Confirm Exit" << false;
    QTest::newRow("Ctrl+T, trim asks first") << "Ctrl+T" << "No dimensions selected..." << false;
    QTest::newRow("Ctrl+P, preview") << "Ctrl+P" << QString() << true;
    // These two guard against shortcuts that work although no menu shows them; neither a box nor a
    // preview may come up.
    QTest::newRow("Ctrl+S, in no menu") << "Ctrl+S" << QString() << false;
    QTest::newRow("Ctrl+C, in no menu") << "Ctrl+C" << QString() << false;
}

void worldWindowTest::shortcuts() {
    QFETCH(QString, keys);
    QFETCH(QString, title);
    QFETCH(bool, preview);
    worldWindow w;
    openWorld(w, worldA);
    w.activateWindow();
    // Qt gives a shortcut only to the active window, so without this wait the key could go
    // nowhere.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // No keeps the window for both Ctrl+O and Ctrl+Q, which lets the last check expect it visible
    // in every row.
    MessageBoxAnswerer answers({QMessageBox::No});
    const QKeySequence seq(keys);
    // An entry of a key sequence holds the key and its modifiers in one number; the mask separates
    // them for keyClick.
    QTest::keyClick(&w, Qt::Key(seq[0] & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(seq[0] & Qt::KeyboardModifierMask));
    if (title.isEmpty()) {
        QVERIFY(answers.seen.isEmpty());
    } else {
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].title, title);
    }
    auto* opened = qobject_cast<previewWindow*>(QApplication::activeModalWidget());
    QCOMPARE(opened != nullptr, preview);
    // The preview is modal and still open when the key press returns. Left open, it would block
    // the windows of the tests that follow.
    if (opened) opened->close();
    QVERIFY(w.isVisible());
}

void worldWindowTest::enterPressesTheFocusedButton() {
    worldWindow w;
    openWorld(w, worldA);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* trim = child<QPushButton>(w, QStringLiteral("pruneButton"));
    // Outside a dialog a push button does not by default react to Enter as it does to Space, so
    // the window has to see to that itself.
    trim->setFocus();
    MessageBoxAnswerer answers({QMessageBox::Ok});
    QTest::keyClick(trim, Qt::Key_Return);
    QCOMPARE(answers.seen.size(), 1);  // nothing ticked: the warning, not a trim
    QCOMPARE(answers.seen[0].title, QStringLiteral("No dimensions selected..."));

    auto* preview = child<QPushButton>(w, QStringLiteral("previewButton"));
    preview->setFocus();
    // The Enter key on the number pad is a different key code from Return and is checked on its
    // own.
    QTest::keyClick(preview, Qt::Key_Enter, Qt::KeypadModifier);
    auto* opened = qobject_cast<previewWindow*>(QApplication::activeModalWidget());
    QVERIFY(opened);
    opened->close();
}

// The title bar's close button leaves the program as Ctrl+Q does, after the same
// question: No, Escape or closing the box keeps the window and says nothing.
void worldWindowTest::titleBarCloseAsksAsExitDoes_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    QTest::newRow("Escape") << int(MessageBoxAnswerer::PressEscape) << false;
    QTest::newRow("box closed") << int(MessageBoxAnswerer::CloseBox) << false;
}

void worldWindowTest::titleBarCloseAsksAsExitDoes() {
    QFETCH(int, answer);
    QFETCH(bool, leaves);
    worldWindow w;
    openWorld(w, worldA);
    QSignalSpy closingSpy(&w, &worldWindow::closingWindow);
    QSignalSpy exitSpy(&w, &worldWindow::exitAll);
    {
        // The block ends this answerer before the second one starts, so that the two never reach
        // for the same box.
        MessageBoxAnswerer answers({QMessageBox::StandardButton(answer)});
        // close() returns false when the window refuses, and it does not return before the
        // question is answered.
        QCOMPARE(w.close(), leaves);
        QCOMPARE(answers.titles(), QStringList{QStringLiteral("Confirm Exit")});
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("Are you sure you wish to exit?")});
    }
    QCOMPARE(w.isVisible(), !leaves);
    QCOMPARE(exitSpy.count(), leaves ? 1 : 0);
    // Leaving by the title bar is an exit, not a change of world, so the signal for the latter
    // must stay silent.
    QCOMPARE(closingSpy.count(), 0);
    // Ctrl+Q asks the same and does the same.
    if (!leaves) {
        MessageBoxAnswerer again({QMessageBox::StandardButton(answer)});
        child<QAction>(w, QStringLiteral("actionExit"))->trigger();
        QCOMPARE(again.titles(), QStringList{QStringLiteral("Confirm Exit")});
        QCOMPARE(w.isVisible(), true);
    }
}

void worldWindowTest::statusBarMenuAndTabOrder() {
    worldWindow w;
    // No world has been received yet, so the title is the bare program name.
    QCOMPARE(w.windowTitle(), QStringLiteral("Tessellon"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("v3.0 for MCBE 1.18.31+"));

    // Alt+F opens the menu, as in the start window.
    QCOMPARE(child<QMenu>(w, QStringLiteral("menuFile"))->title(), QStringLiteral("&File"));
    const QList<QAction*> menu = child<QMenu>(w, QStringLiteral("menuFile"))->actions();
    QCOMPARE(menu.size(), 7);
    QCOMPARE(menu[0]->text(), QStringLiteral("&Preview Trim..."));
    QCOMPARE(menu[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(menu[1]->text(), QStringLiteral("Keep &Areas..."));
    QCOMPARE(menu[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    QCOMPARE(menu[2]->text(), QStringLiteral("&Trim World..."));
    QCOMPARE(menu[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    QCOMPARE(menu[3]->text(), QString::fromUtf8("&Restore from Backup\u2026"));
    QCOMPARE(menu[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QVERIFY(menu[4]->isSeparator());
    QCOMPARE(menu[5]->text(), QStringLiteral("&Change World"));
    QCOMPARE(menu[5]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(menu[6]->text(), QStringLiteral("&Exit"));
    QCOMPARE(menu[6]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    // Each dimension's tick, then its fields.
    const QStringList order{"overworldCheck", "overworldX1", "overworldX2", "overworldZ1", "overworldZ2",
                            "netherCheck",    "netherX1",    "netherX2",    "netherZ1",    "netherZ2",
                            "endCheck",       "endX1",       "endX2",       "endZ1",       "endZ2"};
    for (int i = 0; i + 1 < order.size(); ++i) {
        // The focus chain is a ring that also holds widgets Tab does not stop at. Those are
        // skipped, and the walk ends at the latest at one of the form's own fields. The last field
        // has no expected successor, hence the loop stops one short.
        QWidget* next = child<QWidget>(w, order[i])->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();  // labels take no focus
        QCOMPARE(next->objectName(), order[i + 1]);
    }
}

void worldWindowTest::fieldsLineUpUnderTheirHeadings_data() {
    QTest::addColumn<QSize>("screen");
    // At 200% a screen of 1600 by 1000 has half as many logical pixels each way, and it is those
    // the window is laid out in.
    QTest::newRow("1600x1000 at 200%") << QSize(800, 500);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// The three dimensions' fields form two columns, under "From" and "To", at any size.
void worldWindowTest::fieldsLineUpUnderTheirHeadings() {
    QFETCH(QSize, screen);
    // The override is in force only while the window is built. It is shared by the whole program,
    // so left in place it would also shape the windows of later tests.
    setScreenAreaOverride(QRect(QPoint(0, 0), screen));
    worldWindow w;
    setScreenAreaOverride(QRect());
    openWorld(w, worldA);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Different ranges in each dimension must not move the columns.
    edit(field(w, 1, 0), QStringLiteral("-30000000"));
    edit(field(w, 2, 3), QStringLiteral("7"));
    // Nor may a focused field's border, or one in error.
    field(w, 0, 0)->setFocus();
    edit(field(w, 2, 1), QStringLiteral("-"));
    QTest::qWait(20);
    // Positions are taken relative to the window, because a widget's own x counts from its parent
    // and would not compare between groups.
    auto left = [&w](QWidget* x) { return x->mapTo(&w, QPoint(0, 0)).x(); };
    for (int dim = 0; dim < 3; ++dim) {
        const QString p = QString::fromLatin1(prefixes[dim]);
        auto* from = child<QLabel>(w, p + QStringLiteral("FromHead"));
        auto* to = child<QLabel>(w, p + QStringLiteral("ToHead"));
        QCOMPARE(from->text(), QStringLiteral("From"));
        QCOMPARE(to->text(), QStringLiteral("To"));
        QCOMPARE(left(from), left(field(w, dim, 0)));
        QCOMPARE(left(to), left(field(w, dim, 1)));
        for (int i = 0; i < 4; ++i) {
            // Each field is measured against the Overworld field of the same kind, so one
            // dimension growing wider than the others is enough to fail.
            QCOMPARE(left(field(w, dim, i)), left(field(w, 0, i)));
            QCOMPARE(field(w, dim, i)->width(), field(w, 0, i)->width());
        }
    }
}

// Whoever works with the keyboard sees where they are: every button, box and
// field of each window looks different with the focus than without it.
void worldWindowTest::everyFocusableWidgetShowsFocus_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"world window", "keep areas", "add from world", "area editor"}) QTest::newRow(name) << name;
}

void worldWindowTest::everyFocusableWidgetShowsFocus() {
    QFETCH(QString, window);
    worldWindow w;
    openWorld(w, worldA);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Declared after the window, which is the dialog's parent, and so destroyed before it. The
    // other way round the window would delete its child first and the pointer would delete it
    // again.
    std::unique_ptr<QWidget> dialog;
    if (window == QLatin1String("keep areas")) dialog.reset(new areasDialog(worldA, areasFile{}, &w));
    if (window == QLatin1String("add from world")) dialog.reset(new worldAreasPicker(&w));
    if (window == QLatin1String("area editor")) dialog.reset(new areaEditor(keepArea{}, &w));
    QWidget* shown = dialog ? dialog.get() : &w;
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QStringList unseen;
    int checked = 0;
    for (QWidget* c : shown->findChildren<QWidget*>()) {
        // Only what Tab can reach at this moment counts: hidden and disabled widgets never hold
        // the focus.
        if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus)) continue;
        if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QAbstractSpinBox*>(c) && !qobject_cast<QLineEdit*>(c))
            continue;
        // The focus is moved away and then cleared, so the widget surely lacks it in the first
        // picture. If it still had it, both pictures would match and the widget would be reported
        // wrongly.
        shown->setFocus();
        c->clearFocus();
        QApplication::processEvents();
        const QImage without = c->grab().toImage();
        // The reason matters, since a style may draw the focus mark only when it came by the
        // keyboard.
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(c->hasFocus());
        // The pictures are compared pixel by pixel; equal ones mean that a keyboard user could not
        // see the focus.
        if (c->grab().toImage() == without)
            unseen << QStringLiteral("%1 \"%2\"").arg(c->objectName(), c->property("text").toString());
        ++checked;
    }
    // Without this the test would pass on a window in which no widget was looked at.
    QVERIFY(checked > 0);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral(", "))));
}

// The count before a trim and "Add from World" show their progress, with
// Cancel, once they take a moment: a dialog that Qt is never given a value for
// never comes up at all, and the window would look hung.
void worldWindowTest::slowWorkShowsItsProgress() {
    worldWindow w;
    openWorld(w, worldA);
    QProgressDialog progress(QStringLiteral("Counting what the trim would delete..."), QStringLiteral("Cancel"), 0, 0,
                             &w);
    showProgressSoon(&progress);
    // The dialog must not flash up at once, or quick work would flicker; it has to come by itself
    // a little later.
    QVERIFY(!progress.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(progress.isVisible(), 3000);
    QPushButton* cancel = progress.findChild<QPushButton*>();
    QVERIFY(cancel && cancel->isVisible());
    // Made before the click, as a spy counts only the signals sent after it was set up.
    QSignalSpy cancelled(&progress, &QProgressDialog::canceled);
    cancel->click();
    QCOMPARE(cancelled.count(), 1);
}

// A world in use while another running copy of Tessellon has it open, or while
// one of its command-line runs holds it, is told as such, not only as the
// game's; with neither, the usual words.
void worldWindowTest::worldHeldByAnotherCopySaysSo_data() {
    QTest::addColumn<QString>("holder");
    QTest::newRow("another copy has it open") << QStringLiteral("window");
    QTest::newRow("a command-line run holds it") << QStringLiteral("command line");
    QTest::newRow("only the game") << QStringLiteral("game");
}

void worldWindowTest::worldHeldByAnotherCopySaysSo() {
    QFETCH(QString, holder);
    const QString lockPath = worldB + QStringLiteral("/db/LOCK");
    // Taking the lock creates the file if it is missing. This remembers whether to remove it
    // again, so that worldB ends up as it was.
    const bool hadLock = QFile::exists(lockPath);
    std::unique_ptr<platform::FileLock> held;
    std::string error;
    QCOMPARE(platform::lockFile(lockPath.toStdString(), &held, &error), platform::LockResult::Locked);
    // Another copy: a running process (here a sleeping one) whose mark names it.
    QProcess other;
    const QString mark = worldPresenceMarkPath(worldB);
    if (holder == QStringLiteral("window")) {
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(other.waitForStarted());
        QFile f(mark);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The mark holds the process number, the program's name and the name of this computer,
        // each on its own line.
        f.write(QByteArray::number(other.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // A command-line run: a child that marks the world as tessellon-trim does.
    pid_t run = -1;
    if (holder == QStringLiteral("command line")) {
        // The child sends one byte through this pipe once its mark is in place. The parent waits
        // for that byte, so the window never looks before the world is marked.
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        run = fork();
        QVERIFY(run >= 0);
        if (run == 0) {
            const worldHoldMark m((worldB + QStringLiteral("/db")).toStdString(), "tessellon-trim");
            if (write(ready[1], "x", 1) != 1) _exit(1);
            // The child stays here until it is killed. Going on would run the rest of the test a
            // second time in a copy of the process, and leaving the block would take the mark
            // down.
            for (;;) pause();
        }
        char c = 0;
        QCOMPARE(read(ready[0], &c, 1), ssize_t(1));
        close(ready[0]);
        close(ready[1]);
    }
    {
        worldWindow w;
        openWorld(w, worldB);
        child<QCheckBox>(w, QStringLiteral("overworldCheck"))->setChecked(true);
        MessageBoxAnswerer answers({QMessageBox::Ok});
        child<QPushButton>(w, QStringLiteral("pruneButton"))->click();
        QVERIFY(waitForFormFree(w));
        QCOMPARE(answers.titles(), QStringList{QStringLiteral("World in use")});
        const QString said = answers.seen[0].text;
        // Each sentence is compared with a yes or no, so it is checked as much for being absent in
        // the other rows as for being there in its own.
        QCOMPARE(said.contains(QStringLiteral("Another copy of Tessellon (process %1)").arg(other.processId())),
                 holder == QStringLiteral("window"));
        QCOMPARE(said.contains(QStringLiteral("in use by tessellon-trim (process %1)").arg(run)),
                 holder == QStringLiteral("command line"));
        // When another copy has the world open, the usual words about the game are expected beside
        // its sentence; only the command-line run drops them.
        QCOMPARE(said.contains(QStringLiteral("open in the game or a server")), holder != QStringLiteral("command line"));
    }
    // The lock is given up before its file is removed.
    held.reset();
    if (!hadLock) QFile::remove(lockPath);
    if (holder == QStringLiteral("window")) {
        other.kill();
        other.waitForFinished();
        QFile::remove(mark);
    }
    // run is -1 in the other rows, and kill() with -1 would signal every process this user may
    // signal.
    if (run > 0) {
        kill(run, SIGKILL);
        // Reaps the child. Until then its process number still exists, and it could pass for a
        // running holder.
        waitpid(run, nullptr, 0);
        // The killed run's mark is now stale: not believed, and swept away.
        QCOMPARE(whoHoldsWorld((worldB + QStringLiteral("/db")).toStdString()).who, worldHolder::kind::Unknown);
    }
}

namespace {

// Answers the folder question without a dialog, remembering what was offered.
class rescueWorldWindow : public heldWorldWindow {
public:
    // answer is what the folder question will return, set by the test; offered stays empty if the
    // question is never asked, which is how a dismissed box is told from an accepted one.
    QString answer, offered;

protected:
    QString chooseRescueFolder(const QString& suggested) override {
        offered = suggested;
        return answer;
    }
};

}  // namespace

void worldWindowTest::damagedWorldOffersRescueIntoACopy() {
    const QString sample = QStringLiteral(TESSELLON_WORLDS_DIR "/amulet-1.16.200");
    if (!QFileInfo::exists(sample)) QSKIP("no sample worlds");
    const QString world = QDir::current().absoluteFilePath(QStringLiteral("worlds/damaged"));
    const QString out = QDir::current().absoluteFilePath(QStringLiteral("worlds/rescued"));
    // Leftovers of an earlier run have to go first: QFile::copy refuses to write over an existing
    // file, and the first round expects that there is no rescued folder.
    QDir(world).removeRecursively();
    QDir(out).removeRecursively();
    QVERIFY(QDir().mkpath(world + QStringLiteral("/db")));
    for (const QString& f : QDir(sample).entryList(QDir::Files))
        QVERIFY(QFile::copy(sample + QLatin1Char('/') + f, world + QLatin1Char('/') + f));
    for (const QString& f : QDir(sample + QStringLiteral("/db")).entryList(QDir::Files))
        QVERIFY(QFile::copy(sample + QStringLiteral("/db/") + f, world + QStringLiteral("/db/") + f));
    {
        QFile t(world + QStringLiteral("/db/000005.ldb"));
        QVERIFY(t.open(QIODevice::ReadWrite));
        QByteArray b = t.readAll();
        // Flips a single bit, so the file keeps its name and size and only its contents are wrong.
        b[5000] = char(b[5000] ^ 0x10);
        // Reading left the position at the end; without the seek the bytes would be appended
        // instead of written over the old ones.
        QVERIFY(t.seek(0) && t.write(b) == b.size());
    }
    // Taken after the damage is done, so the check at the end means that the rescue left the
    // damaged world exactly as it was.
    const QMap<QString, QByteArray> before = snapshot(world);

    // The refusal has to come first, since it checks that no rescued folder exists and the second
    // round makes one.
    for (bool rescue : {false, true}) {
        rescueWorldWindow w;
        w.answer = out;
        openWorld(w, world);
        auto* overworld = child<QCheckBox>(w, QStringLiteral("overworldCheck"));
        // The first round's tick is stored for this world and comes back in the second, where
        // another click would take it off again.
        if (!overworld->isChecked()) overworld->click();
        // Closing the box rescues nothing; its button asks for the folder and runs.
        QList<QMessageBox::StandardButton> queue =
            rescue ? QList<QMessageBox::StandardButton>{QMessageBox::Save, QMessageBox::Ok}
                   : QList<QMessageBox::StandardButton>{MessageBoxAnswerer::PressEscape};
        int shot = 0;
        MessageBoxAnswerer answers([&](const testsupport::SeenBox&) {
            // Both boxes as the user sees them, to be looked at by eye.
            if (rescue && QApplication::activeModalWidget() && QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)))
                QApplication::activeModalWidget()->grab().save(
                    QStringLiteral(TESSELLON_SHOTS_DIR "/rescue_%1.png").arg(++shot));
            // In the rescue round Save accepts the offer and Ok closes the report that follows.
            // Once the queue is empty, a further box gets no answer and is caught by the check on
            // unanswered ones.
            return queue.isEmpty() ? QMessageBox::NoButton : queue.takeFirst();
        });
        child<QPushButton>(w, QStringLiteral("pruneButton"))->click();
        // Waits for the expected number of boxes first, because reading the world and rescuing it
        // both go on after the click has returned.
        QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), rescue ? 2 : 1, 20000);
        QVERIFY(waitForFormFree(w));
        QCOMPARE(answers.seen[0].title, QStringLiteral("World damaged"));
        QVERIFY(answers.seen[0].text.contains(QStringLiteral("damaged")));
        QCOMPARE(answers.seen[0].defaultButton, QMessageBox::Close);
        QCOMPARE(answers.unanswered, 0);
        if (!rescue) {
            QVERIFY(w.offered.isEmpty());
            QVERIFY(!QFileInfo::exists(out));
            continue;
        }
        // The suggested folder is named after the world, but the test answers with another one,
        // and it is that one the report and the files below have to use.
        QVERIFY(w.offered.endsWith(QStringLiteral("damaged - Rescued")));
        QCOMPARE(answers.seen[1].title, QStringLiteral("Rescue Complete, Records Lost"));
        QVERIFY(answers.seen[1].text.contains(out));
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/db/CURRENT")));
        QVERIFY(QFileInfo::exists(out + QStringLiteral("/level.dat")));
    }
    QCOMPARE(snapshot(world), before);
    QVERIFY(pruneWindows().isEmpty());
}

// A world whose database cannot be opened (not damaged, not in use) says what
// the storage engine met before any trim: the engine's words, never empty.
void worldWindowTest::unreadableWorldSaysWhyBeforeATrim() {
    const QString sample = QStringLiteral(TESSELLON_WORLDS_DIR "/amulet-1.16.200");
    if (!QFileInfo::exists(sample)) QSKIP("no sample worlds");
    const QString world = QDir::current().absoluteFilePath(QStringLiteral("worlds/unreadable"));
    QDir(world).removeRecursively();
    QVERIFY(QDir().mkpath(world + QStringLiteral("/db")));
    for (const QString& f : QDir(sample).entryList(QDir::Files))
        QVERIFY(QFile::copy(sample + QLatin1Char('/') + f, world + QLatin1Char('/') + f));
    // CURRENT is left out of the copy so that a folder of that name can be made in its place.
    for (const QString& f : QDir(sample + QStringLiteral("/db")).entryList(QDir::Files))
        if (f != QStringLiteral("CURRENT"))
            QVERIFY(QFile::copy(sample + QStringLiteral("/db/") + f, world + QStringLiteral("/db/") + f));
    // A folder where the database's pointer file belongs: a read error, not damage.
    QVERIFY(QDir().mkpath(world + QStringLiteral("/db/CURRENT")));
    // Includes every copied file, so a failed attempt to open the database that wrote or removed
    // one would show.
    const QMap<QString, QByteArray> before = snapshot(world);
    {
        heldWorldWindow w;
        openWorld(w, world);
        auto* overworld = child<QCheckBox>(w, QStringLiteral("overworldCheck"));
        if (!overworld->isChecked()) overworld->click();
        MessageBoxAnswerer answers([](const testsupport::SeenBox&) {
            // The box as the user sees it, to be looked at by eye.
            if (QApplication::activeModalWidget() && QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)))
                QApplication::activeModalWidget()->grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/unreadable.png"));
            return MessageBoxAnswerer::PressEscape;
        });
        child<QPushButton>(w, QStringLiteral("pruneButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, 20000);
        QVERIFY(waitForFormFree(w));
        QCOMPARE(answers.seen[0].title, QStringLiteral("World not readable"));
        const QString said = answers.seen[0].text;
        // The engine's own words inside the sentence, not a second sentence of the run's.
        QVERIFY2(said.startsWith(QStringLiteral("The world's database could not be read (IO error: ")), qPrintable(said));
        // The message has to name the file that could not be read, which tells the user where to
        // look.
        QVERIFY2(said.contains(QStringLiteral("db/CURRENT")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral(").\nNothing was changed.")), qPrintable(said));
    }
    // The message says that nothing was changed, and this holds it to that.
    QCOMPARE(snapshot(world), before);
    QVERIFY(pruneWindows().isEmpty());
}
