// The prune window: its console and progress display, and whole trims run
// through receivePruneValues on temporary copies of real worlds.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "app/constants.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "prune/prunewindow.h"
#include "support/message_box_answerer.h"

namespace fs = std::filesystem;

namespace {

// Presses OK on whichever message box comes up and remembers what it said, so a
// run that ends in a modal box never blocks the test.
class BoxAnswerer : public testsupport::MessageBoxAnswerer {
public:
    BoxAnswerer() : MessageBoxAnswerer([](const testsupport::SeenBox&) { return QMessageBox::Ok; }) {}
};

// World files in the shared folder are read-only; the copy must be writable.
void copyWorld(const QString& from, const QString& to) {
    fs::copy(from.toStdString(), to.toStdString(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(to.toStdString()))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(to.toStdString(), fs::perms::owner_write, fs::perm_options::add);
}

std::map<std::string, QByteArray> readFolder(const QString& dir) {
    std::map<std::string, QByteArray> files;
    for (const auto& entry : fs::directory_iterator(dir.toStdString())) {
        QFile f(QString::fromStdString(entry.path().string()));
        if (f.open(QIODevice::ReadOnly))
            files[entry.path().filename().string()] = f.readAll();
    }
    return files;
}

QPlainTextEdit* consoleOf(pruneWindow& w) { return w.findChild<QPlainTextEdit*>("console"); }

QStringList consoleLines(pruneWindow& w) {
    QStringList lines = consoleOf(w)->toPlainText().split('\n');
    lines.removeLast();  // every line ends in a line feed
    return lines;
}

QStringList logFiles() {
    return QDir(logsFolder).entryList(QDir::Files, QDir::Name);
}

// Hands the window a request and waits for the whole run, closing box included:
// the close button is offered only once there is nothing left to wait for.
bool runToEnd(pruneWindow& w, const pruneValues& values, bool backup) {
    w.receivePruneValues(values, backup);
    auto* close = w.findChild<QPushButton*>(QStringLiteral("closeButton"));
    return QTest::qWaitFor([&] { return !w.isRunning() && close->isEnabled(); }, 120000);
}

dimensionValues cutThrough() {
    // A small area around the origin: every sample world has terrain outside it.
    return dimensionFromBlocks(true, -32, 32, -32, 32);
}

}  // namespace

class PruneWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work;
    QString worldsDir;

    QString freshWorld(const QString& sample, const QString& folderName) {
        const QString dir = worldsDir + "/" + folderName;
        copyWorld(QStringLiteral(TESSELLON_WORLDS_DIR) + "/" + sample, dir);
        return dir;
    }

private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        // logs/ is relative to the working directory: keep it out of the repository.
        QVERIFY(QDir::setCurrent(work.path()));
        worldsDir = work.path() + "/worlds";
        QVERIFY(QDir().mkpath(worldsDir));
    }

    void init() {
        QDir(logsFolder).removeRecursively();
        QVERIFY(QDir().mkpath(logsFolder));
    }

    void startsEmptyWithPlaceholder() {
        pruneWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Tessellon"));
        QCOMPARE(w.objectName(), QStringLiteral("pruneWindow"));
        QPlainTextEdit* console = consoleOf(w);
        QVERIFY(console);
        QVERIFY(console->isReadOnly());
        QCOMPARE(console->toPlainText(), QString());
        QCOMPARE(console->placeholderText(), QStringLiteral("Trim Started..."));
        QCOMPARE(w.findChild<QLabel*>("progressLabel")->text(), QStringLiteral("Starting..."));
        QCOMPARE(w.findChild<QProgressBar*>("progressBar")->value(), 0);
    }

    void appendsLines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three letters") << QStringList{"a", "b", "c"} << QStringLiteral("a\nb\nc\n");
        QTest::newRow("empty line") << QStringList{""} << QStringLiteral("\n");
        QTest::newRow("line holding a line feed") << QStringList{"x\ny", "z"} << QStringLiteral("x\ny\nz\n");
        QStringList many;
        QString manyText;
        for (int i = 0; i < 200; ++i) {
            many << QString::number(i);
            manyText += QString::number(i) + "\n";
        }
        QTest::newRow("more than a screenful") << many << manyText;
    }

    void appendsLines() {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        pruneWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const QString& line : lines)
            w.appendPLog(line);
        QPlainTextEdit* console = consoleOf(w);
        QCOMPARE(console->toPlainText(), expected);
        // The newest line stays in view.
        QCOMPARE(console->verticalScrollBar()->value(), console->verticalScrollBar()->maximum());
        QVERIFY(console->viewport()->rect().contains(console->cursorRect()));
        QVERIFY(console->textCursor().atEnd());
        QVERIFY(!console->textCursor().hasSelection());
    }

    void progressSlots_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<int>("shownValue");
        QTest::newRow("percentage") << "%p%" << 100 << "100%" << 100;
        QTest::newRow("word instead of number") << "Scanning..." << 37 << "Scanning..." << 37;
        QTest::newRow("value out of range is ignored") << "%p%" << 150 << "40%" << 40;
    }

    void progressSlots() {
        QFETCH(QString, format);
        QFETCH(int, value);
        QFETCH(QString, shownText);
        QFETCH(int, shownValue);
        pruneWindow w;
        QProgressBar* bar = w.findChild<QProgressBar*>("progressBar");
        w.receiveProgress(40);
        w.receiveProgressFormat(format);
        w.receiveProgress(value);
        QCOMPARE(bar->value(), shownValue);
        QCOMPARE(bar->text(), shownText);
        w.receiveProgressLabel("[2/6] Scanning Database...");
        QCOMPARE(w.findChild<QLabel*>("progressLabel")->text(), QStringLiteral("[2/6] Scanning Database..."));
    }

    void everyCloseEmitsOnce() {
        pruneWindow w;
        QSignalSpy spy(&w, &pruneWindow::closingPruneWindow);
        for (int round = 1; round <= 2; ++round) {
            w.show();
            QVERIFY(w.close());
            QVERIFY(!w.isVisible());
            QCOMPARE(spy.count(), round);
        }
    }

    void wholeTrimWithBackup() {
        const QString world = freshWorld("rbedrock-example2-1.21.72", "abc");
        QFile worldNameFile(world + "/" + levelNameFile);
        QVERIFY(worldNameFile.open(QIODevice::ReadOnly));
        const QString worldName = QString::fromUtf8(worldNameFile.readLine()).trimmed();
        pruneValues values;
        values.worldDir = world.toStdString();
        values.optimize = true;
        values.overworld = cutThrough();

        pruneWindow w;
        w.show();
        BoxAnswerer answers;
        QVERIFY(runToEnd(w, values, true));

        QCOMPARE(answers.titles(), QStringList{"Prune Completed..."});
        // The closing box says what happened: counts, sizes, where the backup and the log went.
        const QStringList told = answers.texts().value(0).split('\n');
        QCOMPARE(told.value(0), QStringLiteral("The trim is complete."));
        QVERIFY2(QRegularExpression("^Overworld: [0-9,]+ chunk records, [0-9,]+ digests, [0-9,]+ entities and [0-9,]+ "
                                    "portal records deleted\\.$")
                     .match(told.value(1))
                     .hasMatch(),
                 qPrintable(told.value(1)));
        QVERIFY2(told.value(2).startsWith("Database size: "), qPrintable(told.value(2)));
        QCOMPARE(told.value(3), "Backup: " + worldsDir + "/abc-Backup[1]");

        const QStringList lines = consoleLines(w);
        // The log and the closing box give the same two sizes: the run's one
        // measurement of the database on disk, before it and after it.
        auto logged = [&lines](const QString& prefix) {
            for (const QString& l : lines)
                if (l.startsWith(prefix)) return l.mid(prefix.size());
            return QString();
        };
        const QString sizeBefore = logged(" |- Size before: ");
        const QString sizeAfter = logged(" |- Optimizing complete. Size after: ");
        QVERIFY(!sizeBefore.isEmpty() && !sizeAfter.isEmpty());
        QCOMPARE(told.value(2), QStringLiteral("Database size: %1 before, %2 after.").arg(sizeBefore, sizeAfter));

        // Once the run is over the window can be closed from the keyboard.
        auto* close = w.findChild<QPushButton*>(QStringLiteral("closeButton"));
        QVERIFY(close && close->isEnabled());
        QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!w.isVisible());
        QVERIFY(lines.size() > 10);
        QVERIFY(lines.contains("-> Optimizing the database..."));
        QCOMPARE(lines[0], QString(65, '#'));
        QCOMPARE(lines[1], QStringLiteral("# Prune v") + pruneVersion);
        QCOMPARE(lines[2], QStringLiteral("# "));
        const int bannerEnd = lines.indexOf(QString(60, '#'));
        QVERIFY(bannerEnd > 2);
        QCOMPARE(lines[bannerEnd + 1], QString());
        QCOMPARE(lines[bannerEnd + 2], QStringLiteral("Prune Program Started."));

        // The backup ends before the run starts, and both report in order.
        const int backupStart = lines.indexOf("->Creating Backup...");
        const int backupEnd = lines.indexOf(" |- Backup Complete.");
        const int runStart = lines.indexOf("-> Starting Process...");
        QVERIFY(backupStart > bannerEnd);
        QVERIFY(backupEnd > backupStart);
        QVERIFY(runStart > backupEnd);
        QVERIFY(lines.indexOf("->Process Complete.") > runStart);

        const QString backupDir = worldsDir + "/abc-Backup[1]";
        QVERIFY(QDir(backupDir + "/db").exists());
        QFile levelName(backupDir + "/" + levelNameFile);
        QVERIFY(levelName.open(QIODevice::ReadOnly));
        // The folder keeps its numbered name; the game shows the world's own name.
        QCOMPARE(QString::fromUtf8(levelName.readAll()).trimmed(), worldName + QStringLiteral(" - Backup 1"));

        // The log file is the console as it was before its own line was added.
        const QStringList logs = logFiles();
        QCOMPARE(logs.size(), 1);
        QVERIFY(QRegularExpression("^Prune \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.txt$").match(logs[0]).hasMatch());
        const QString logPath = logsFolder + "/" + logs[0];
        QCOMPARE(lines.last(), QStringLiteral("Log file saved at: ") + logPath);
        QCOMPARE(told.value(4), "Log file: " + QFileInfo(logPath).absoluteFilePath());
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList logLines = QString::fromUtf8(log.readAll()).split('\n');
        QCOMPARE(logLines.mid(0, logLines.size() - 1), lines.mid(0, lines.size() - 1));
        QCOMPARE(logLines.last(), QString());  // ends with a line feed
        QCOMPARE(logLines.first(), QString(65, '#'));
        QVERIFY2(logLines[logLines.size() - 2].startsWith("Process took "), qPrintable(logLines[logLines.size() - 2]));
    }

    void missingLogsFolderIsReported() {
        const QString world = freshWorld("rbedrock-example2-1.21.72", "nologs");
        QVERIFY(QDir(logsFolder).removeRecursively());
        pruneValues values;  // nothing selected: the run only opens and closes
        values.worldDir = world.toStdString();

        pruneWindow w;
        BoxAnswerer answers;
        QVERIFY(runToEnd(w, values, false));

        const QStringList lines = consoleLines(w);
        QCOMPARE(lines.last(), QStringLiteral("There was an error saving the log file!"));
        QVERIFY(!lines.contains("->Creating Backup..."));
        QCOMPARE(answers.titles(), QStringList{"Prune Completed..."});
        QVERIFY(!QDir(logsFolder).exists());  // never created behind the user's back
    }

    void secondRequestShowsEachLineOnce() {
        const QString world = freshWorld("rbedrock-example2-1.21.72", "twice");
        pruneValues values;  // nothing selected: the run only opens and closes
        values.worldDir = world.toStdString();
        pruneWindow w;
        BoxAnswerer answers;
        QVERIFY(runToEnd(w, values, false));
        QVERIFY(runToEnd(w, values, false));
        QCOMPARE(answers.titles().size(), 2);
        QCOMPARE(consoleLines(w).count("-> Starting Process..."), 2);
    }

    void failedBackupLeavesWorldUntouched() {
        // A file whose path fits the system's limit inside the world but not inside
        // the longer "-Backup[1]" copy: the copy fails halfway, whoever runs the
        // test (root ignores permission bits, so an unreadable file would not do).
        const QString world = freshWorld("rbedrock-example2-1.21.72", "deep");
        const int dirLength = 3989;  // + "/" + 100 characters = 4090, under 4096
        QString deepDir = world + "/resource_packs";
        while (dirLength - deepDir.size() > 201)
            deepDir += "/" + QString(200, 'd');
        deepDir += "/" + QString(dirLength - deepDir.size() - 1, 'd');
        QVERIFY(QDir().mkpath(deepDir));
        QFile deepFile(deepDir + "/" + QString(100, 'f'));
        QVERIFY2(deepFile.open(QIODevice::WriteOnly), qPrintable(deepFile.errorString()));
        deepFile.write("pack");
        deepFile.close();
        const auto before = readFolder(world + "/db");
        pruneValues values;
        values.worldDir = world.toStdString();
        values.optimize = true;
        values.overworld = cutThrough();

        pruneWindow w;
        BoxAnswerer answers;
        QVERIFY(runToEnd(w, values, true));

        QCOMPARE(answers.titles(), QStringList{"Prune Stopped..."});
        QVERIFY2(answers.texts().value(0).contains("world was not changed"), qPrintable(answers.texts().value(0)));
        const QStringList lines = consoleLines(w);
        QVERIFY(lines.contains("->Creating Backup..."));
        QVERIFY(!lines.contains("-> Starting Process..."));
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith("File Copy Error: "); }));
        QCOMPARE(readFolder(world + "/db"), before);
        // Nothing half-made is left for the game to list, not even hidden.
        QVERIFY(!QDir(worldsDir + "/deep-Backup[1]").exists());
        QVERIFY(!QDir(worldsDir + "/.deep-Backup[1].partial").exists());
        QCOMPARE(logFiles().size(), 1);
    }

    void databaseInUseIsNotReportedAsComplete() {
        const QString world = freshWorld("rbedrock-example2-1.21.72", "busy");
        WorldOptions holderOptions;
        leveldb::DB* holder = nullptr;
        QVERIFY(leveldb::DB::Open(holderOptions.options, (world + "/db").toStdString(), &holder).ok());
        std::unique_ptr<leveldb::DB> hold(holder);

        pruneValues values;
        values.worldDir = world.toStdString();
        values.overworld = cutThrough();
        pruneWindow w;
        BoxAnswerer answers;
        QVERIFY(runToEnd(w, values, false));

        QVERIFY(consoleLines(w).contains(" |- Opening Source World : busy failed."));
        QCOMPARE(answers.titles(), QStringList{"Prune Failed..."});
        const QStringList told = answers.texts().value(0).split('\n');
        QCOMPARE(told.value(0), QStringLiteral("The trim did not complete: The world is open in the game or a server. "
                                               "Close it and try again."));
        QCOMPARE(told.value(1), QStringLiteral("Nothing was changed."));
        QVERIFY(w.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value() != 100);
        // The step line agrees with the bar's "Failed"; Escape closes the window.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("progressLabel"))->text(),
                 QStringLiteral("The trim did not complete."));
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // The damage message says itself that nothing was changed; the box must not
    // say it a second time.
    void damagedDatabaseSaysNothingChangedOnce() {
        const QString world = freshWorld("rbedrock-example2-1.21.72", "damaged");
        QFileInfoList tables = QDir(world + "/db").entryInfoList({"*.ldb"}, QDir::Files, QDir::Size);
        QVERIFY(!tables.isEmpty());
        QFile table(tables.first().filePath());
        QVERIFY(table.open(QIODevice::ReadWrite));
        QVERIFY(table.seek(table.size() / 3));
        QVERIFY(table.write(QByteArray(64, '\x5a')) == 64);
        table.close();

        pruneValues values;
        values.worldDir = world.toStdString();
        values.overworld = cutThrough();
        pruneWindow w;
        BoxAnswerer answers;
        QVERIFY(runToEnd(w, values, false));

        QCOMPARE(answers.titles(), QStringList{"Prune Failed..."});
        const QString told = answers.texts().value(0);
        QVERIFY2(told.startsWith("The trim did not complete: The world's database is damaged ("), qPrintable(told));
        QCOMPARE(told.count(QStringLiteral("Nothing was changed.")), 1);
    }

    void worldInUseGetsNoBackup() {
        const QString world = freshWorld("rbedrock-example2-1.21.72", "held");
        WorldOptions holderOptions;
        leveldb::DB* holder = nullptr;
        QVERIFY(leveldb::DB::Open(holderOptions.options, (world + "/db").toStdString(), &holder).ok());
        std::unique_ptr<leveldb::DB> hold(holder);
        const auto before = readFolder(world + "/db");

        pruneValues values;
        values.worldDir = world.toStdString();
        values.overworld = cutThrough();
        pruneWindow w;
        BoxAnswerer answers;
        QVERIFY(runToEnd(w, values, true));

        // Refused before anything is copied: a copy of a live world may be torn.
        QCOMPARE(answers.titles(), QStringList{"Prune Stopped..."});
        QVERIFY(!consoleLines(w).contains("-> Starting Process..."));
        QVERIFY(!QDir(worldsDir + "/held-Backup[1]").exists());
        QVERIFY(QDir(worldsDir).entryList(QStringList{"*.partial"}, QDir::Dirs | QDir::Hidden).isEmpty());
        hold.reset();
        QCOMPARE(readFolder(world + "/db"), before);
    }

    // The request returns at once and the window stays open until the closing
    // box: the console, the bar and the log are complete before the box comes.
    void runEndsInOrderAndCannotBeClosedMidRun() {
        const QString world = freshWorld("rbedrock-example2-1.21.72", "inorder");
        pruneValues values;
        values.worldDir = world.toStdString();
        values.overworld = cutThrough();
        pruneWindow w;
        w.show();
        QSignalSpy closing(&w, &pruneWindow::closingPruneWindow);
        auto* close = w.findChild<QPushButton*>(QStringLiteral("closeButton"));
        QProgressBar* bar = w.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        QStringList atBox;
        int barAtBox = -1;
        bool closeOfferedAtBox = false;
        testsupport::MessageBoxAnswerer answers([&](const testsupport::SeenBox&) {
            atBox = consoleLines(w);
            barAtBox = bar->value();
            closeOfferedAtBox = close->isEnabled();
            return QMessageBox::Ok;
        });

        w.receivePruneValues(values, false);
        QVERIFY(w.isRunning());
        QCOMPARE(consoleLines(w).last(), QStringLiteral("Prune Program Started."));
        QVERIFY(!close->isEnabled());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(closing.count(), 0);

        QVERIFY(QTest::qWaitFor([&] { return !w.isRunning() && !answers.seen.isEmpty(); }, 120000));
        QCOMPARE(answers.titles(), QStringList{"Prune Completed..."});
        QCOMPARE(atBox, consoleLines(w));
        QVERIFY(atBox.contains("->Process Complete."));
        QVERIFY(atBox.last().startsWith("Log file saved at: "));
        QCOMPARE(barAtBox, 100);
        QVERIFY(closeOfferedAtBox);
        QVERIFY(w.close());
        QCOMPARE(closing.count(), 1);
    }

    // The program quits while a trim runs (the session ends): it waits for the
    // trim, saves its log as after any run and leaves no box waiting for an answer.
    // Keep this one last: once the application has been told to quit, every
    // later event loop in this process returns at once.
    void quittingMidRunStillFinishesTheTrim() {
        const QString world = freshWorld("rbedrock-example2-1.21.72", "quitting");
        pruneValues values;
        values.worldDir = world.toStdString();
        values.overworld = cutThrough();
        pruneWindow w;
        BoxAnswerer answers;
        connect(&w, &pruneWindow::sendPLog, &w, [] { QCoreApplication::quit(); });
        QTimer::singleShot(0, &w, [&] { w.receivePruneValues(values, false); });
        QCoreApplication::exec();

        QVERIFY(!w.isRunning());
        QVERIFY(answers.titles().isEmpty());
        const QStringList lines = consoleLines(w);
        QVERIFY(lines.contains("->Process Complete."));
        QVERIFY(lines.last().startsWith("Log file saved at: "));
        QFile log(lines.last().mid(int(strlen("Log file saved at: "))));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList logLines = QString::fromUtf8(log.readAll()).trimmed().split('\n');
        QVERIFY2(logLines.last().startsWith("Process took "), qPrintable(logLines.last()));
    }
};

QTEST_MAIN(PruneWindowTest)
#include "prune_window_test.moc"
