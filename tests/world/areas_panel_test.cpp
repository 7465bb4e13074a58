// The keep-areas panel: what it adds, edits and removes reaches the trim request,
// each world keeps its own areas, and a file that cannot be used changes nothing.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <sys/stat.h>

#include "app/constants.h"
#include "leveldb/db.h"
#include "leveldb/options.h"
#include "prune/prunewindow.h"
#include "support/message_box_answerer.h"
#include "test_classes.h"
#include "engine/world_options.h"
#include "terrain/evidence.h"
#include "world_window_support.h"
#include "world/areasdialog.h"
#include "world/areasstore.h"
#include "world/worldwindow.h"

using testsupport::MessageBoxAnswerer;

namespace {

// Looks the widget up by object name among all descendants of the window. A wrong name ends the
// whole test program through qFatal, so callers may use the result without a null check. The
// pointer stays owned by the widget's parent.
template <typename T>
T* child(const QObject& window, const QString& name) {
    T* w = window.findChild<T*>(name);
    if (!w) qFatal("no child %s", qPrintable(name));
    return w;
}

// Works through the modal dialogs a slot opens, one step per dialog: a step
// waits until the dialog it names is the active modal widget. A button that opens
// another dialog is pressed through the event loop, so the driver's own timer
// never waits inside that dialog.
class modalDriver : public QObject {
public:
    using action = std::function<void(QWidget*)>;
    // The name is compared with objectName() of the active modal widget, so two steps in a row may
    // name the same dialog; they then run at separate polls.
    struct step {
        QString dialog;  // object name
        action act;
    };
    // Construct the driver before the click that opens the first dialog. That click does not
    // return until the dialog closes, and the timer fires from the dialog's own event loop, about
    // every 10 ms.
    explicit modalDriver(QList<step> steps) : steps_(steps) {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(10);
    }
    // True once the last step has been taken, so a test checks it right after the opening click
    // returns. False there means that a dialog named by some step never became the active one.
    bool done() const { return steps_.isEmpty(); }

private:
    // Looks at the first remaining step alone. A dialog that appears out of order is left
    // untouched, and the steps behind it wait.
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || steps_.isEmpty() || w->objectName() != steps_.first().dialog) return;
        // A dialog this one opened is closed but its exec() has not returned yet:
        // what the slot does after it must come first.
        for (const QDialog* d : w->findChildren<QDialog*>())
            if (!d->isVisible()) return;
        // The step leaves the list before it runs, and is held by value. If its action spins an
        // event loop and the timer fires again, the same step cannot run twice.
        const step s = steps_.takeFirst();
        s.act(w);
    }
    QList<step> steps_;
    QTimer timer_;
};

// The button is looked up at once, while the dialog certainly exists; the click itself is queued
// and runs after poll() has returned. A disabled button ignores the click, in which case the next
// step's dialog never opens.
void pressLater(QWidget* dialog, const char* button) {
    QMetaObject::invokeMethod(child<QPushButton>(*dialog, QLatin1String(button)), "click", Qt::QueuedConnection);
}

// Queued like pressLater, so the dialog closes after the step that asked for it has finished. A
// step can therefore still read or photograph the dialog's widgets before this call.
void pressOk(QWidget* dialog) {
    QDialogButtonBox* box = dialog->findChild<QDialogButtonBox*>();
    QMetaObject::invokeMethod(box->button(QDialogButtonBox::Ok), "click", Qt::QueuedConnection);
}

// Fills the editor's fields (name first, then the shape's values) and presses OK.
modalDriver::step fillEditor(const QStringList& values) {
    // The values are captured by copy, because the step runs long after the caller's temporary
    // list is gone.
    return {QStringLiteral("areaEditor"), [values](QWidget* editor) {
                // The same line edits serve both shapes. For a rectangle they are the two corners;
                // for a circle areaX1 and areaZ1 hold the centre and areaX2 the radius. The list
                // may hold at most five values, and a shorter one leaves the remaining fields as
                // the editor filled them.
                const char* const names[5] = {"areaName", "areaX1", "areaZ1", "areaX2", "areaZ2"};
                for (int i = 0; i < values.size(); ++i) child<QLineEdit>(*editor, QLatin1String(names[i]))->setText(values[i]);
                pressOk(editor);
            }};
}

modalDriver::step onPanel(std::function<void(QWidget*)> act) { return {QStringLiteral("areasDialog"), act}; }

// Whole sets of areas are compared as JSON text, so one QCOMPARE covers shapes, names and margins
// together and prints both sides when they differ.
QString json(const areasFile& a) { return QString::fromStdString(areasJson(a)); }

// Keeps the order of the areas, so comparing two such lists also checks that new areas were
// appended and not mixed in.
QStringList described(const std::vector<keepArea>& areas) {
    QStringList s;
    for (const keepArea& a : areas) s << QString::fromStdString(describeArea(a));
    return s;
}

// Replaces what the file held before. A failed QVERIFY marks the test as failed but returns from
// this helper alone, so the caller runs on. The bytes are flushed when f goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Index 0 is the Overworld, 1 the Nether and 2 the End. The Nether is left out on purpose of the
// tests: importing one must add to this set without touching the other two. The quotes in "Spawn
// \"old\"" make the JSON escape them on the way out and read them back.
areasFile sampleAreas() {
    areasFile a;
    a.present[0] = a.present[2] = true;
    a.areas[0] = {keepArea::rectangle("Base", -100, -80, 250, 40), keepArea::circle("Spawn \"old\"", 0, 0, 128)};
    a.margin[0] = 2;
    a.areas[2] = {keepArea::circle("Gateway", 1000, -1000, 64)};
    return a;
}

}  // namespace

// World A gets a small database, while world B is a folder with a name file and nothing more. The
// space and the non-ASCII letter in their paths go through the areas files as well, since those
// record the world's path.
void areasPanelTest::initTestCase() {
    worldA = QDir::current().absoluteFilePath(QStringLiteral("areas/world A"));
    worldB = QDir::current().absoluteFilePath(QStringLiteral("areas/W\u00f6rld B"));
    for (const QString& w : {worldA, worldB}) {
        QVERIFY(QDir().mkpath(w));
        writeFile(w + QStringLiteral("/levelname.txt"), "Areas");
    }
    // Overworld chunks at x 0..3, z 0: enough for the dry run before the confirmation.
    leveldb::Options o;
    o.create_if_missing = true;
    leveldb::DB* db = nullptr;
    QVERIFY(leveldb::DB::Open(o, (worldA + QStringLiteral("/db")).toStdString(), &db).ok());
    // Each key is nine bytes: x as a 32-bit integer in bytes 0 to 3, z left at zero in bytes 4 to
    // 7, and 0x2c in byte 8. For x = 3 on a little-endian machine that is 03 00 00 00 00 00 00 00
    // 2c.
    for (int32_t x = 0; x < 4; ++x) {
        std::string key(9, '\0');
        std::memcpy(&key[0], &x, 4);
        key[8] = 0x2c;
        QVERIFY(db->Put(leveldb::WriteOptions(), key, "terrain").ok());
    }
    // Closes the database and gives up its lock. LevelDB lets one opener in at a time, so the dry
    // run could not read this world while the handle lived.
    delete db;
}

// Qt Test calls this before each test function and each data row. areasAreKeptPerWorld relies on
// world A starting without areas.
void areasPanelTest::init() { resetDataFolder(); }

// Also runs after a test that failed half way, so a trim window left open there does not stay
// around for the next one. topLevelWidgets() returns its own list, which makes deleting inside the
// loop possible.
void areasPanelTest::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<pruneWindow*>(w)) delete w;
}

void areasPanelTest::panelEditsReachTheRequest() {
    heldWorldWindow w;
    w.show();
    w.receiveWorldDirectory(worldA);
    // Filled by the step below through a reference and checked after the panel has closed, so it
    // must outlive the driver's steps.
    QString errorShown;
    modalDriver driver({
        onPanel([](QWidget* panel) { pressLater(panel, "addRectangleButton"); }),
        fillEditor({"Base", "100", "-50", "300", "60"}),
        onPanel([](QWidget* panel) { pressLater(panel, "addCircleButton"); }),
        // A negative radius is refused in the editor, which stays open to fix it.
        {QStringLiteral("areaEditor"),
         [&errorShown](QWidget* editor) {
             child<QLineEdit>(*editor, QStringLiteral("areaName"))->setText(QStringLiteral("Farm"));
             child<QLineEdit>(*editor, QStringLiteral("areaX2"))->setText(QStringLiteral("-5"));
             // Clicked directly and not queued, because the editor is expected to stay open: the
             // click returns at once and the message can be read in this same step.
             editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
             QLabel* error = child<QLabel>(*editor, QStringLiteral("areaError"));
             // Stays empty if the editor closed or showed no message, and the check for "radius"
             // after the panel then fails.
             errorShown = error->isVisible() && editor->isVisible() ? error->text() : QString();
             QVERIFY(QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)));
             QVERIFY(editor->grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/area_editor_error.png")));
             // The Z field is never filled, so the circle keeps the editor's starting value; the
             // check further down expects its centre at 40, 0.
             child<QLineEdit>(*editor, QStringLiteral("areaX1"))->setText(QStringLiteral("40"));
             child<QLineEdit>(*editor, QStringLiteral("areaX2"))->setText(QStringLiteral("64"));
             pressOk(editor);
         }},
        onPanel([](QWidget* panel) {
            // Edit works on the current row. Row 0 is "Base", since "Farm" was added after it.
            child<QListWidget>(*panel, QStringLiteral("overworldAreas"))->setCurrentRow(0);
            pressLater(panel, "editButton");
        }),
        fillEditor({"Base", "100", "-50", "400", "60"}),
        onPanel([](QWidget* panel) {
            child<QTabWidget>(*panel, QStringLiteral("areaTabs"))->setCurrentIndex(1);
            pressLater(panel, "addRectangleButton");
        }),
        fillEditor({"Hub", "-8", "-8", "8", "8"}),
        onPanel([](QWidget* panel) { pressLater(panel, "addRectangleButton"); }),
        fillEditor({"Gone", "0", "0", "1", "1"}),
        onPanel([](QWidget* panel) {
            // Row 1 is "Gone", added after "Hub", so a single Nether area should survive. The
            // button is clicked directly because removing opens no dialog that a later step would
            // have to handle.
            child<QListWidget>(*panel, QStringLiteral("netherAreas"))->setCurrentRow(1);
            child<QPushButton>(*panel, QStringLiteral("removeButton"))->click();
            child<QSpinBox>(*panel, QStringLiteral("overworldMargin"))->setValue(2);
            QVERIFY(QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)));
            child<QTabWidget>(*panel, QStringLiteral("areaTabs"))->setCurrentIndex(0);
            QVERIFY(panel->grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/areas_panel.png")));
            pressOk(panel);
        }),
    });
    // All the steps above happen inside this one call, which returns when the panel has closed.
    child<QPushButton>(w, QStringLiteral("areasButton"))->click();
    QVERIFY(driver.done());
    QVERIFY2(errorShown.contains(QStringLiteral("radius")), qPrintable(errorShown));

    const areasFile& kept = w.keepAreas();
    QCOMPARE(int(kept.areas[0].size()), 2);
    const keepArea& base = kept.areas[0][0];
    QCOMPARE(QString::fromStdString(base.name), QStringLiteral("Base"));
    // Only the third value differs from what was first typed: the edit moved x2 from 300 to 400,
    // and it had to change the area in place, not add a second "Base".
    QCOMPARE(QVector<int64_t>({base.x1, base.z1, base.x2, base.z2}), QVector<int64_t>({100, -50, 400, 60}));
    const keepArea& farm = kept.areas[0][1];
    QVERIFY(farm.kind == keepArea::shape::circle);
    QCOMPARE(QVector<int64_t>({farm.x, farm.z, farm.radius}), QVector<int64_t>({40, 0, 64}));
    QCOMPARE(kept.margin[0], 2);
    QCOMPARE(int(kept.areas[1].size()), 1);
    QCOMPARE(QString::fromStdString(kept.areas[1][0].name), QStringLiteral("Hub"));
    QCOMPARE(int(kept.areas[2].size()), 0);
    // Two places in the Overworld and one in the Nether make three.
    QCOMPARE(child<QPushButton>(w, QStringLiteral("areasButton"))->text(), QStringLiteral("Areas (3 places)..."));

    // "Trim World" carries them: the confirmation names them and the request
    // holds them beside the form's rectangle. The window is held before it can
    // start a trim.
    child<QCheckBox>(w, QStringLiteral("overworldCheck"))->setChecked(true);
    pruneValues sent;
    bool wasSent = false;
    // The handler cuts every connection of this signal on the first emission, so sent keeps the
    // values of that one and later emissions reach nobody.
    QObject::connect(&w, &worldWindow::sendPruneValues, &w, [&](pruneValues v, bool) {
        sent = v, wasSent = true;
        QObject::disconnect(&w, &worldWindow::sendPruneValues, nullptr, nullptr);
    });
    {
        // The first answer accepts the trim confirmation and the second declines the box that
        // follows it. Both must be queued before the click, and the count of two shows that no
        // further box came up.
        MessageBoxAnswerer answers({QMessageBox::Ok, QMessageBox::No});
        child<QPushButton>(w, QStringLiteral("pruneButton"))->click();
        QVERIFY(waitForFormFree(w));
        QVERIFY(wasSent);
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen[0].title, QStringLiteral("Confirm Trim"));
        QVERIFY2(answers.seen[0].info.contains(QStringLiteral("Rectangle \"Base\"")), qPrintable(answers.seen[0].info));
        QVERIFY(answers.seen[0].info.contains(QStringLiteral("Circle \"Farm\"")));
    }
    QVERIFY(sent.overworld.trim);
    QVERIFY(sent.overworld.rectangle);
    QCOMPARE(int(sent.overworld.areas.size()), 2);
    // The second Overworld area is "Farm", with the radius of 64 typed after the refused -5.
    QCOMPARE(sent.overworld.areas[1].radius, int64_t(64));
    QCOMPARE(sent.overworld.margin, 2);
    QCOMPARE(int(sent.nether.areas.size()), 1);
    QCOMPARE(int(sent.end.areas.size()), 0);
    QCOMPARE(sent.end.margin, 0);
    w.pruneWindowClosed();

    // Cancel leaves the areas as they were.
    modalDriver cancel({onPanel([](QWidget* panel) {
        child<QListWidget>(*panel, QStringLiteral("overworldAreas"))->setCurrentRow(0);
        child<QPushButton>(*panel, QStringLiteral("removeButton"))->click();
        panel->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    })});
    // Opens the panel through the action this time, where the first half used the button. Row 0 is
    // removed inside the panel, yet both Overworld areas must still be there after Cancel.
    child<QAction>(w, QStringLiteral("actionAreas"))->trigger();
    QVERIFY(cancel.done());
    QCOMPARE(int(w.keepAreas().areas[0].size()), 2);
}

void areasPanelTest::areasAreKeptPerWorld() {
    const areasFile sample = sampleAreas();
    {
        // This window is gone at the end of the block, so the windows opened later must get the
        // areas from disk.
        worldWindow w;
        w.receiveWorldDirectory(worldA);
        QCOMPARE(json(w.keepAreas()), json(areasFile()));
        // Through the panel's OK, as a user would.
        modalDriver driver({onPanel([](QWidget* panel) {
            QVERIFY(static_cast<areasDialog*>(panel)->importFrom(QStringLiteral("sample.json")));
            pressOk(panel);
        })});
        QString error;
        // Written after the driver is set up but before the click. That is early enough, since the
        // step that imports the file cannot run until the click has opened the panel.
        QVERIFY(exportAreas(QStringLiteral("sample.json"), sample, &error));
        child<QPushButton>(w, QStringLiteral("areasButton"))->click();
        QVERIFY(driver.done());
        QCOMPARE(json(w.keepAreas()), json(sample));
    }
    // The world's own file: valid for the command line too, and it names its world.
    areasFile loaded;
    std::string why;
    QVERIFY(loadAreasFile(worldAreasPath(worldA).toStdString(), &loaded, &why));
    QCOMPARE(QString::fromStdString(loaded.world), QDir::cleanPath(worldA));
    // The sample carries no world, while the saved file was stamped with its own. Clearing the
    // field leaves just the areas and margins to compare.
    loaded.world.clear();
    QCOMPARE(json(loaded), json(sample));
    QFile saved(worldAreasPath(worldA));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray savedText = saved.readAll();
    QVERIFY(savedText.contains(("\"world\": \"" + QDir::cleanPath(worldA) + "\",").toUtf8()));
    saved.close();
    {
        // Earlier versions wrote "world" as the first member: such a file still applies.
        QByteArray older = savedText;
        const QByteArray member = ("  \"world\": \"" + QDir::cleanPath(worldA) + "\",\n").toUtf8();
        // Cuts the member out of its present place and puts it back right after the first line
        // break. With a first line of "{", the break is at index 1 and the member goes in at index
        // 2.
        older.replace(member, QByteArray());
        older.insert(older.indexOf('\n') + 1, member);
        // Equal texts would mean that the member already stood first, and the rearranged file
        // would test nothing new.
        QVERIFY(older != savedText);
        writeFile(worldAreasPath(worldA), older);
        worldWindow old;
        old.receiveWorldDirectory(worldA);
        QCOMPARE(json(old.keepAreas()), json(sample));
    }

    // A new window on the same world has them; the other world has none.
    worldWindow again;
    again.receiveWorldDirectory(worldA);
    QCOMPARE(json(again.keepAreas()), json(sample));
    worldWindow other;
    other.receiveWorldDirectory(worldB);
    QCOMPARE(json(other.keepAreas()), json(areasFile()));
    QVERIFY(worldAreasPath(worldA) != worldAreasPath(worldB));

    // A file under this world's name that names another world is not applied.
    QVERIFY(QFile::copy(worldAreasPath(worldA), worldAreasPath(worldB)));
    worldWindow stray;
    stray.receiveWorldDirectory(worldB);
    QCOMPARE(json(stray.keepAreas()), json(areasFile()));

    // A damaged file is told, and the world opens without its areas.
    writeFile(worldAreasPath(worldB), "{\"format\": \"tessellon-keep-areas\", \"version\": 1, \"nether\": ");
    {
        // Must exist before the world is received, because the box is opened during that call.
        MessageBoxAnswerer answers({QMessageBox::Ok});
        worldWindow damaged;
        damaged.receiveWorldDirectory(worldB);
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].title, QStringLiteral("Areas not read"));
        QVERIFY2(answers.seen[0].text.contains(QStringLiteral("not valid JSON")), qPrintable(answers.seen[0].text));
        QCOMPARE(json(damaged.keepAreas()), json(areasFile()));
    }

    // Emptying the list removes the world's file.
    QString error;
    QVERIFY(saveWorldAreas(worldA, areasFile(), &error));
    QVERIFY(!QFile::exists(worldAreasPath(worldA)));
}

void areasPanelTest::badImportChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<QString>("message");
    // The second column is a fragment that the message box has to contain, not the full text.
    QTest::newRow("missing file") << QByteArray() << "does not exist";
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "not valid JSON";
    QTest::newRow("another format") << QByteArray("{\"format\": \"x\", \"version\": 1}") << "not a keep-areas file";
    QTest::newRow("newer version") << QByteArray("{\"format\": \"tessellon-keep-areas\", \"version\": 2}")
                                   << "version";
    QTest::newRow("negative radius")
        << QByteArray("{\"format\": \"tessellon-keep-areas\", \"version\": 1, \"nether\": {\"areas\": "
                      "[{\"shape\": \"circle\", \"x\": 0, \"z\": 0, \"radius\": -4}]}}")
        << "radius";
    // 2147483648 is 2^31, one more than the largest signed 32-bit value, 2147483647.
    QTest::newRow("past the 32-bit range")
        << QByteArray("{\"format\": \"tessellon-keep-areas\", \"version\": 1, \"overworld\": {\"areas\": "
                      "[{\"shape\": \"rectangle\", \"x1\": 0, \"z1\": 0, \"x2\": 2147483648, \"z2\": 5}]}}")
        << "32-bit";
    // The fragment leaves out the first letter, so it matches whether the message writes the word
    // with a capital or not.
    QTest::newRow("margin too wide")
        << QByteArray("{\"format\": \"tessellon-keep-areas\", \"version\": 1, \"end\": {\"margin\": 5000}}")
        << "argin";
}

void areasPanelTest::badImportChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = QStringLiteral("import.json");
    // The rows share this file name. Without the removal, the row for the missing file could find
    // one written by an earlier run.
    QFile::remove(path);
    if (!bytes.isEmpty()) writeFile(path, bytes);
    // Starts with areas in two dimensions, so an import that cleared the list before failing would
    // show up in the final comparison.
    areasDialog panel(worldA, sampleAreas());
    panel.show();
    const QString before = json(panel.areas());
    MessageBoxAnswerer answers({QMessageBox::Ok});
    QVERIFY(!panel.importFrom(path));
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY2(answers.seen[0].text.contains(message), qPrintable(answers.seen[0].text));
    QVERIFY(answers.seen[0].text.contains(QStringLiteral("Nothing was imported")));
    QCOMPARE(json(panel.areas()), before);
}

// Export Areas writes only a plain file outside the world, as every output the
// user names: the world's own files, a new name inside it, a pipe, a device and
// links at the name are refused, and nothing of them changes.
void areasPanelTest::exportRefusesWhatIsNoPlainFileOutsideTheWorld() {
    namespace fs = std::filesystem;
    QTemporaryDir tmp;
    const fs::path o = fs::u8path(tmp.path().toStdString());
    const fs::path world = fs::u8path(worldA.toStdString());
    // One link leads into the world from outside, the other to a target whose folder does not
    // exist. The fifo is a name that exists but is no regular file.
    fs::create_symlink(world / "db" / "CURRENT", o / "soft.json");
    fs::create_symlink(o / "missing" / "x.json", o / "dangling.json");
    QCOMPARE(::mkfifo((o / "fifo").c_str(), 0644), 0);
    // A file that cannot be opened gives "(missing)", so the same comparison covers content that
    // must not change and a file that must not appear.
    auto bytes = [](const fs::path& p) {
        QFile f(QString::fromStdString(p.string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    };
    // initTestCase gives world A no level.dat, so level is "(missing)" here, and the comparison
    // after the loop shows that no export created one.
    const QByteArray current = bytes(world / "db" / "CURRENT"), level = bytes(world / "level.dat");
    const fs::path refused[] = {world / "db" / "CURRENT", world / "level.dat", world / "new.json", o / "soft.json",
                                o / "dangling.json", o / "fifo", "/dev/null", o / "missing" / "x.json"};
    areasDialog panel(worldA, sampleAreas());
    for (const fs::path& p : refused) {
        QString error;
        QVERIFY2(!exportAreas(QString::fromStdString(p.string()), sampleAreas(), &error, worldA), p.c_str());
        // The reason must come back as a message about the file, whichever of the refused kinds it
        // is.
        QVERIFY2(error.startsWith(QStringLiteral("The file ")), qPrintable(error));
        // Through the panel too: a box says why, and no note claims an export.
        MessageBoxAnswerer answers({QMessageBox::Ok});
        QVERIFY(!panel.exportTo(QString::fromStdString(p.string())));
        QCOMPARE(answers.seen.size(), 1);
    }
    QCOMPARE(bytes(world / "db" / "CURRENT"), current);
    QCOMPARE(bytes(world / "level.dat"), level);
    QVERIFY(!fs::exists(world / "new.json"));
    // Checks the names themselves, not what they lead to: an export that replaced the fifo or the
    // link with a regular file would be caught here even if the target stayed intact.
    QVERIFY(fs::is_fifo(o / "fifo"));
    QVERIFY(fs::is_symlink(o / "soft.json"));
    QVERIFY(!fs::exists(o / "missing"));
    QString error;
    // The counterpart to the refusals: a new plain name in the same temporary folder works with
    // the same world given, so the folder itself was not the reason for any of them.
    QVERIFY2(exportAreas(QString::fromStdString((o / "k.json").string()), sampleAreas(), &error, worldA),
             qPrintable(error));
    areasFile back;
    QVERIFY(importAreas(QString::fromStdString((o / "k.json").string()), &back, &error));
    QCOMPARE(json(back), json(sampleAreas()));
}

void areasPanelTest::importReplacesTheDimensionsItNames() {
    areasFile nether;
    // Marks the Nether as the one dimension this file names; the other two stay unmarked.
    nether.present[1] = true;
    nether.areas[1] = {keepArea::rectangle("Hub", -8, -8, 8, 8)};
    nether.margin[1] = 3;
    QString error;
    QVERIFY(exportAreas(QStringLiteral("nether.json"), nether, &error));
    areasDialog panel(worldA, sampleAreas());
    QVERIFY(panel.importFrom(QStringLiteral("nether.json")));
    // The expected result is the sample with its Overworld and End untouched, plus the imported
    // Nether with its margin of 3.
    areasFile want = sampleAreas();
    want.present[1] = true;
    want.areas[1] = nether.areas[1];
    want.margin[1] = 3;
    QCOMPARE(json(panel.areas()), json(want));
    // And out again: the export reads back as it was.
    QVERIFY(panel.exportTo(QStringLiteral("out.json")));
    // The export says so, and where.
    const auto* note = panel.findChild<QLabel*>(QStringLiteral("areasNote"));
    // The panel is never shown in this test, so isVisible() would be false in any case. isHidden()
    // tells whether the note itself was hidden.
    QVERIFY(note && !note->isHidden());
    QVERIFY2(note->text().startsWith(QStringLiteral("Exported ")) &&
                 note->text().endsWith(QDir::toNativeSeparators(QFileInfo(QStringLiteral("out.json")).absoluteFilePath())),
             qPrintable(note->text()));
    // Begins with no areas and on another world, so everything compared below must have come out
    // of the exported file.
    areasDialog fresh(worldB, areasFile());
    QVERIFY(fresh.importFrom(QStringLiteral("out.json")));
    QCOMPARE(json(fresh.areas()), json(want));
}

void areasPanelTest::addFromWorldReadsTheRecords_data() {
    QTest::addColumn<bool>("withLevelDat");
    QTest::newRow("whole world") << true;
    // A record that cannot be read is named to the user and the rest still added.
    QTest::newRow("level.dat missing") << false;
}

void areasPanelTest::addFromWorldReadsTheRecords() {
    QFETCH(bool, withLevelDat);
    namespace fs = std::filesystem;
    const QString source = QStringLiteral(TESSELLON_WORLDS_DIR "/w10-fresh-1.16.40");
    if (!QDir(source).exists()) QSKIP("the sample worlds are not available");
    QTemporaryDir dir;
    const QString world = dir.path() + QStringLiteral("/w");
    // Works on a copy, because the test deletes a file from the world and reading opens its
    // database.
    fs::copy(source.toStdString(), world.toStdString(), fs::copy_options::recursive);
    // The copy keeps the modes of the source, which may be read-only. Files need read and write,
    // and folders also need the execute bit to be entered.
    for (const auto& e : fs::recursive_directory_iterator(world.toStdString()))
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write |
                                      (e.is_directory() ? fs::perms::owner_exec : fs::perms::none),
                        fs::perm_options::add);
    if (!withLevelDat) QVERIFY(QFile::remove(world + QStringLiteral("/level.dat")));

    areasDialog panel(world, areasFile());
    panel.show();
    // Checks the picker's defaults first, then lowers the radius from 8 chunks to 4. At 16 blocks
    // a chunk that makes circles of 64 blocks, the radius looked for below.
    modalDriver driver({{QStringLiteral("worldAreasPicker"), [](QWidget* picker) {
                             QCOMPARE(child<QSpinBox>(*picker, QStringLiteral("radiusChunks"))->value(), 8);
                             QVERIFY(!child<QCheckBox>(*picker, QStringLiteral("kindBlockEntities"))->isChecked());
                             child<QSpinBox>(*picker, QStringLiteral("radiusChunks"))->setValue(4);
                             QVERIFY(QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)));
                             QVERIFY(picker->grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/add_from_world.png")));
                             pressOk(picker);
                         }}});
    MessageBoxAnswerer answers({QMessageBox::Ok});
    // Returns once the picker has closed, while the read may still be running, so the panel's
    // areas are not compared until the box has been seen.
    child<QPushButton>(panel, QStringLiteral("addFromWorldButton"))->click();
    QVERIFY(driver.done());
    // The read runs on a worker thread; its box comes once it is over.
    QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, 60000);
    QCOMPARE(answers.seen[0].title, QStringLiteral("Areas from the World"));
    QCOMPARE(answers.seen[0].icon, withLevelDat ? QMessageBox::Information : QMessageBox::Warning);
    if (!withLevelDat) QVERIFY2(answers.seen[0].info.contains(QStringLiteral("could not be read")),
                                qPrintable(answers.seen[0].info));

    const areasFile got = panel.areas();
    // Asks for the name, the exact centre and the 64-block radius together, so an area with the
    // right name in the wrong place does not count.
    auto has = [&](int dim, const QString& name, int64_t x, int64_t z) {
        for (const keepArea& a : got.areas[dim])
            if (QString::fromStdString(a.name) == name && a.x == x && a.z == z && a.radius == 64) return true;
        return false;
    };
    QVERIFY(has(0, QStringLiteral("Portal 1"), 196, -27));
    QVERIFY(has(1, QStringLiteral("Portal 2"), 26, 11));
    QVERIFY(has(0, QStringLiteral("Player (local)"), 203, -13));
    // The spawn point depends on level.dat, so it must be found in one row and absent in the
    // other, while the portals and the player are expected in both.
    QCOMPARE(has(0, QStringLiteral("World spawn"), 216, 4), withLevelDat);
    QCOMPARE(child<QListWidget>(panel, QStringLiteral("overworldAreas"))->count(), int(got.areas[0].size()));
}

// A damaged block met by the read is told in the words every pass uses for
// damage, and nothing is added.
void areasPanelTest::addFromWorldOnADamagedWorldSaysSo() {
    namespace fs = std::filesystem;
    const QString source = QStringLiteral(TESSELLON_WORLDS_DIR "/w10-fresh-1.16.40");
    if (!QDir(source).exists()) QSKIP("the sample worlds are not available");
    QTemporaryDir dir;
    const QString world = dir.path() + QStringLiteral("/w");
    fs::copy(source.toStdString(), world.toStdString(), fs::copy_options::recursive);
    fs::path table;
    // Picks the largest table file of the database, which is the likeliest to reach past the byte
    // changed below. The empty test comes first so that file_size is never asked about an empty
    // path.
    for (const auto& e : fs::directory_iterator(world.toStdString() + "/db")) {
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        if (e.path().extension() == ".ldb" && (table.empty() || fs::file_size(e.path()) > fs::file_size(table)))
            table = e.path();
    }
    QVERIFY(!table.empty());
    {
        // Flips a single bit at offset 1000, for example 0x41 to 0x51, and leaves the file's
        // length alone. The seek before the write is needed because get() moved on by one and a
        // stream must be repositioned between reading and writing. The block closes the file
        // before the panel reads it.
        std::fstream f(table, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(1000);
        const char c = char(f.get());
        f.seekp(1000);
        f.put(char(c ^ 0x10));
    }
    areasFile start;
    start.areas[0] = {keepArea::rectangle("Base", 0, 0, 15, 15)};
    areasDialog panel(world, start);
    panel.show();
    modalDriver driver({{QStringLiteral("worldAreasPicker"), [](QWidget* picker) {
                             // This kind is not ticked by default, as the previous test checks, so
                             // the step has to turn it on.
                             child<QCheckBox>(*picker, QStringLiteral("kindBlockEntities"))->setChecked(true);
                             pressOk(picker);
                         }}});
    MessageBoxAnswerer answers({QMessageBox::Ok});
    child<QPushButton>(panel, QStringLiteral("addFromWorldButton"))->click();
    QVERIFY(driver.done());
    QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, 60000);
    QCOMPARE(answers.seen[0].title, QStringLiteral("World damaged"));
    QVERIFY2(answers.seen[0].text.startsWith(QStringLiteral("The world's database is damaged (db/")),
             qPrintable(answers.seen[0].text));
    QVERIFY(answers.seen[0].text.endsWith(QStringLiteral("No area was added.")));
    // The one area the panel started with must be all that is left, so a partial result of the
    // read was not added.
    QCOMPARE(described(panel.areas().areas[0]), described(start.areas[0]));
}

// "Chunks with player evidence" adds exactly the core's areas for the kinds
// ticked and the margin, shown as one row that is removed as a whole.
void areasPanelTest::addFromWorldKeepsTheChunksWithPlayerEvidence() {
    QTemporaryDir dir;
    const QString world = dir.path() + QStringLiteral("/w");
    QProcess gen;
    // The world comes from a separate program, which gets up to two minutes. Its exit code is
    // checked as well, since finishing alone does not mean success.
    gen.start(QStringLiteral(TESSELLON_MKWORLD), {world, QStringLiteral("--size"), QStringLiteral("small")});
    QVERIFY(gen.waitForFinished(120000));
    QCOMPARE(gen.exitCode(), 0);
    // One bit for each kind, at the position given by its enum value. The boxes left ticked in the
    // picker must stand for the same three kinds.
    const unsigned kinds = 1u << terrain::kContainers | 1u << terrain::kSigns | 1u << terrain::kPets;
    const int margin = 2;
    terrain::worldEvidence evidence;
    {
        WorldOptions options(true);
        leveldb::DB* raw = nullptr;
        QVERIFY(leveldb::DB::Open(options.options, (world + QStringLiteral("/db")).toStdString(), &raw).ok());
        // Declared after options and so destroyed before it, which LevelDB needs because an open
        // database goes on using objects its options point to. The end of the block also releases
        // the lock, so that the panel can open the same world.
        std::unique_ptr<leveldb::DB> db(raw);
        std::string error;
        QVERIFY(terrain::readWorldEvidence(db.get(), kinds, nullptr, &evidence, &error));
    }

    areasFile start;
    start.areas[0] = {keepArea::rectangle("Base", 0, 0, 15, 15)};
    areasDialog panel(world, start);
    panel.show();
    modalDriver driver({{QStringLiteral("worldAreasPicker"), [&](QWidget* picker) {
                             // Only the evidence: the recorded places are ticked by default.
                             for (const char* k : {"kindPlayers", "kindSpawn", "kindTickingAreas", "kindVillages",
                                                   "kindPortals"})
                                 child<QCheckBox>(*picker, QLatin1String(k))->setChecked(false);
                             auto* ok = picker->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                             // With nothing ticked there is nothing to read, so OK is off until
                             // the evidence box is ticked.
                             QVERIFY(!ok->isEnabled());
                             child<QCheckBox>(*picker, QStringLiteral("kindEvidence"))->setChecked(true);
                             QVERIFY(ok->isEnabled());
                             // Leaves containers, signs and pets, matching the kinds mask that the
                             // expected areas are computed from.
                             for (const char* k : {"evidence_built", "evidence_beds", "evidence_frames"})
                                 child<QCheckBox>(*picker, QLatin1String(k))->setChecked(false);
                             child<QSpinBox>(*picker, QStringLiteral("evidenceMargin"))->setValue(margin);
                             QVERIFY(QDir().mkpath(QStringLiteral(TESSELLON_SHOTS_DIR)));
                             QVERIFY(picker->grab().save(QStringLiteral(TESSELLON_SHOTS_DIR "/add_evidence.png")));
                             pressOk(picker);
                         }}});
    MessageBoxAnswerer answers({QMessageBox::Ok});
    child<QPushButton>(panel, QStringLiteral("addFromWorldButton"))->click();
    QVERIFY(driver.done());
    QTRY_COMPARE_WITH_TIMEOUT(answers.seen.size(), 1, 60000);
    QVERIFY2(answers.seen[0].text.startsWith(QStringLiteral("Chunks with player evidence")),
             qPrintable(answers.seen[0].text));

    const areasFile got = panel.areas();
    std::vector<keepArea> found[3];
    for (int d = 0; d < 3; ++d) {
        std::vector<keepArea> want = d == 0 ? start.areas[0] : std::vector<keepArea>();
        // Computed from the evidence read directly above, with the same kinds and margin as the
        // picker. It goes behind the areas already there, so the comparison also fixes the order.
        found[d] = terrain::evidenceAreas(evidence.chunks[d], kinds, 4, nullptr, margin);
        want.insert(want.end(), found[d].begin(), found[d].end());
        QCOMPARE(described(got.areas[d]), described(want));
    }
    // One row per cluster of nearby finds; the first holds several areas.
    const std::string first = found[0].at(0).name;
    // Areas of one cluster share a name, so counting the name gives the size of the first cluster.
    // It must be more than one, or row 1 would not be a grouped row.
    const auto firstCluster = size_t(std::count_if(found[0].begin(), found[0].end(),
                                                   [&](const keepArea& a) { return a.name == first; }));
    QVERIFY(firstCluster > 1);
    std::set<std::string> clusters;
    for (const keepArea& a : found[0]) clusters.insert(a.name);
    auto* list = child<QListWidget>(panel, QStringLiteral("overworldAreas"));
    // One row for "Base" and one for each distinct name, however many areas stand behind it.
    QCOMPARE(list->count(), int(1 + clusters.size()));
    QVERIFY2(list->item(1)->text().startsWith(QString::fromStdString(first) + QStringLiteral(": ")),
             qPrintable(list->item(1)->text()));
    list->setCurrentRow(1);
    // Row 1 stands for several areas, so the editor, which handles one shape, is not offered for
    // it.
    QVERIFY(!child<QPushButton>(panel, QStringLiteral("editButton"))->isEnabled());
    child<QPushButton>(panel, QStringLiteral("removeButton"))->click();
    std::vector<keepArea> left = start.areas[0];
    // The first cluster's areas stand together at the front of the found list, so skipping that
    // many leaves the other clusters.
    left.insert(left.end(), found[0].begin() + std::ptrdiff_t(firstCluster), found[0].end());
    QCOMPARE(described(panel.areas().areas[0]), described(left));
}

// One count of places everywhere: the tab and the Areas button count rows (a
// find of many areas is one place), and a row of many areas says where it lies:
// the blocks around them and the chunks they keep, each area in its tooltip.
void areasPanelTest::placesAreCountedOnceAndShowWhereTheyAre() {
    areasFile start;
    start.areas[0] = {keepArea::rectangle("Base", 0, 0, 15, 15)};
    // Three chunks in a row and one overlapping the middle one: four areas, three chunks.
    for (int64_t x : {0, 16, 32, 20})
        start.areas[0].push_back(keepArea::rectangle("Player evidence 1", x, 64, x + 15, 79));
    start.present[0] = true;
    areasDialog panel(worldA, start);
    panel.show();
    auto* list = child<QListWidget>(panel, QStringLiteral("overworldAreas"));
    QCOMPARE(list->count(), 2);
    // The rectangles span X 0-15, 16-31, 32-47 and 20-35, so together they reach from 0 to 47. The
    // last one touches chunks 1 and 2, which the others already keep, so the count is 3 and not 4
    // or 5.
    QCOMPARE(list->item(1)->text(), QStringLiteral("Player evidence 1: 4 areas, X 0 to 47, Z 64 to 79 (3 chunks)"));
    QVERIFY(list->item(1)->toolTip().contains(QStringLiteral("blocks 16,64 to 31,79")));
    // The tooltip says where the place lies and why it is not edited, and how instead.
    const QString tip = list->item(1)->toolTip();
    QVERIFY(tip.startsWith(QStringLiteral("X 0 to 47, Z 64 to 79 (3 chunks)\n")));
    QVERIFY2(tip.contains(QStringLiteral("removed as a whole")) && tip.contains(QStringLiteral("add a rectangle")),
             qPrintable(tip));
    // "Base" is one place and the four areas of the same name are another, so five areas count as
    // two.
    QCOMPARE(child<QTabWidget>(panel, QStringLiteral("areaTabs"))->tabText(0), QStringLiteral("Overworld (2 places)"));

    // The world window's button counts the same places.
    worldWindow w;
    // The areas are handed over one at a time here, so the window has to group them by name itself
    // to arrive at the same two places.
    w.receiveWorldDirectory(worldA);
    for (const keepArea& a : start.areas[0])
        w.receiveArea(0, QString::fromStdString(a.name), a.x1, a.z1, a.x2, a.z2);
    QCOMPARE(child<QPushButton>(w, QStringLiteral("areasButton"))->text(), QStringLiteral("Areas (2 places)..."));
}

// The area editor checks what is typed as it is typed, by the form's rule: the
// reason shows at once and OK waits, instead of any text passing until OK.
void areasPanelTest::areaEditorChecksAsYouType_data() {
    QTest::addColumn<bool>("circle");
    // Index into the list of X1, Z1, X2, Z2 in the test. For a circle, field 2 is the radius.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");  // empty: accepted
    QTest::newRow("whole number") << false << 0 << "-320" << "";
    // The value would be 1500, but the notation is refused. The lone minus further down is a
    // negative number not yet finished, and is refused as well while it stands like that.
    QTest::newRow("exponent") << false << 0 << "1.5e3" << "whole number";
    QTest::newRow("letters") << false << 3 << "12a" << "whole number";
    QTest::newRow("past the block range") << false << 2 << "99999999999" << "Block coordinates run from";
    QTest::newRow("lone minus") << false << 1 << "-" << "whole number";
    QTest::newRow("radius") << true << 2 << "64" << "";
    QTest::newRow("radius too large") << true << 2 << "200000" << "radius";
}

void areasPanelTest::areaEditorChecksAsYouType() {
    QFETCH(bool, circle);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    const char* const names[4] = {"areaX1", "areaZ1", "areaX2", "areaZ2"};
    // Both starting shapes are valid, so OK is enabled at first and a later change comes from the
    // field that is typed into.
    areaEditor editor(circle ? keepArea::circle("Farm", 0, 0, 16) : keepArea::rectangle("Base", 0, 0, 15, 15));
    editor.show();
    auto* ok = child<QDialogButtonBox>(editor, QStringLiteral("areaButtons"))->button(QDialogButtonBox::Ok);
    auto* error = child<QLabel>(editor, QStringLiteral("areaError"));
    QVERIFY(ok->isEnabled());
    QLineEdit* f = child<QLineEdit>(editor, QLatin1String(names[field]));
    f->clear();
    // Sends real key presses, which pass through any validator on the field, where setText would
    // go around it.
    QTest::keyClicks(f, typed);
    // No key may be swallowed: a refused text has to stay in the field so that the reason shown
    // next to it makes sense.
    QCOMPARE(f->text(), typed);
    QCOMPARE(ok->isEnabled(), reason.isEmpty());
    // isVisible() can be true only because the editor was shown above.
    QCOMPARE(error->isVisible(), !reason.isEmpty());
    if (!reason.isEmpty()) QVERIFY2(error->text().contains(reason), qPrintable(error->text()));
}
