// Where the window program keeps its own files: the decision between a portable
// copy and an installed one, and an installed copy at work, which must leave
// the working folder it was started in alone.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/applocations.h"
#include "app/appresources.h"
#include "app/constants.h"
#include "shell_test_support.h"
#include "world/worldwindow.h"

#include "support/message_box_answerer.h"

using testsupport::MessageBoxAnswerer;

namespace {

// Every file and folder under dir, relative to it.
QStringList contents(const QString& dir) {
    // Hidden entries are listed as well, so a dot file left behind shows up. The list is sorted
    // because QDirIterator promises no order, and callers compare two listings directly.
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Takes the folder handed to the system's file manager instead of starting one.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The desktop services call this by its name, "open", so it has to stay a slot that takes a
    // QUrl.
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

class AppLocationsTest : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void workingFolderWithAboutTextIsPortable();
    void installedCopyWritesOnlyInTheUsersFolders();
    void installedFolderThatCannotBeMadeIsNamed();
};

void AppLocationsTest::decision_data() {
    // The names must match those fetched in decision(), and each row streams its values in this
    // column order.
    QTest::addColumn<bool>("marker");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("aboutInstalled");
    QTest::addColumn<QStringList>("expected");  // about, settings, areas, cache, logs
    const QStringList portable = {"data/about.txt", "data/trim_settings.txt", "data/areas", "data/terrain-cache",
                                  "logs"};
    QTest::newRow("portable on Linux") << true << false << true << portable;
    QTest::newRow("portable on Windows") << true << true << true << portable;
    // Each root has its own letter, so a result shows which fact it was built from: /c settings,
    // /d areas, /k terrain cache, /s logs.
    QTest::newRow("installed on Linux")
        << false << false << true
        << QStringList{"/usr/share/tessellon/about.txt", "/c/tessellon/trim_settings.txt", "/d/tessellon/areas",
                       "/k/tessellon/terrain-cache", "/s/tessellon/logs"};
    // On Windows the four written paths share the data root /d, and the about text sits beside the
    // executable, here /usr/bin.
    QTest::newRow("installed on Windows")
        << false << true << true
        << QStringList{"/usr/bin/about.txt", "/d/Tessellon/trim_settings.txt", "/d/Tessellon/areas",
                       "/d/Tessellon/terrain-cache", "/d/Tessellon/logs"};
    // When the installed about text is not found, the path falls back to the one built into the
    // program, ":/data/about.txt". The other four paths stay as in the installed Linux row.
    QTest::newRow("a build started elsewhere")
        << false << false << false
        << QStringList{":/data/about.txt", "/c/tessellon/trim_settings.txt", "/d/tessellon/areas",
                       "/k/tessellon/terrain-cache", "/s/tessellon/logs"};
}

void AppLocationsTest::decision() {
    QFETCH(bool, marker);
    QFETCH(bool, windows);
    QFETCH(bool, aboutInstalled);
    QFETCH(QStringList, expected);
    LocationFacts f;
    f.portableMarker = marker;
    f.windows = windows;
    f.executableFolder = QStringLiteral("/usr/bin");
    f.userConfig = QStringLiteral("/c");
    f.userData = QStringLiteral("/d");
    f.userCache = QStringLiteral("/k");
    f.userState = QStringLiteral("/s");
    QStringList asked;
    // Stands in for the disk: it notes each path asked about and gives the row's answer whatever
    // the path.
    f.exists = [&](const QString& path) {
        asked << path;
        return aboutInstalled;
    };
    const AppLocations l = decideLocations(f);
    QCOMPARE(l.installed, !marker);
    QCOMPARE((QStringList{l.aboutFile, l.trimSettingsFile, l.areasFolder, l.terrainCacheFolder, l.logsFolder}),
             expected);
    if (marker) QVERIFY(asked.isEmpty());  // a portable copy reads its own folder only
}

// The shell tests run where data/about.txt is, as a copy started from its folder.
void AppLocationsTest::workingFolderWithAboutTextIsPortable() {
    QVERIFY(QFileInfo(QStringLiteral("data/about.txt")).isFile());
    const LocationFacts f = currentLocationFacts();
    QVERIFY(f.portableMarker);
    QCOMPARE(f.executableFolder, QCoreApplication::applicationDirPath());
    QVERIFY(!decideLocations(f).installed);
}

// Installed: the settings the form writes, the folder the about box names and
// the one Help > Open Logs Folder shows are the user's; the working folder
// stays as it was.
void AppLocationsTest::installedCopyWritesOnlyInTheUsersFolders() {
    QTemporaryDir work, user;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    writeWorldFolder(user.path() + "/world", "World", QDateTime::currentDateTime());
    const QStringList worldFiles = contents(user.path() + "/world");
    // The facts are gathered after the move into the empty folder. In the folder the tests start
    // in, data/about.txt would make this a portable copy.
    LocationFacts f = currentLocationFacts();
    QVERIFY(!f.portableMarker);
    // The four roots are pointed into the temporary folder, so the run does not touch the real
    // user's settings or logs.
    f.userConfig = user.path() + "/config";
    f.userData = user.path() + "/data";
    f.userCache = user.path() + "/cache";
    f.userState = user.path() + "/state";
    useAppLocations(decideLocations(f));
    QString problem;
    // The result is kept and checked after the locations and the working folder are put back,
    // because a failing QVERIFY returns from the test at once.
    const bool prepared = prepareDataFolders(&problem);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QStringList aboutTexts;
    {
        // The window lives in its own block, so anything it writes while being destroyed is on
        // disk before the working folder is listed.
        worldWindow w;
        w.show();
        w.receiveWorldDirectory(user.path() + "/world");
        auto* x1 = w.findChild<QLineEdit*>(QStringLiteral("overworldX1"));
        QVERIFY(x1);
        x1->setText(QStringLiteral("-96"));
        // QLineEdit::setText does not emit textEdited, so the signal is sent by hand to make the
        // form act as if the user had typed the value.
        emit x1->textEdited(QStringLiteral("-96"));
        auto* help = w.findChild<QMenu*>(QStringLiteral("menuHelp"));
        QVERIFY(help);
        // Fixes the order of the menu, which the index 1 for the about box and 0 for the logs
        // folder below rely on.
        QCOMPARE(help->actions(), (QList<QAction*>{w.findChild<QAction*>(QStringLiteral("actionOpenLogs")),
                                                    w.findChild<QAction*>(QStringLiteral("actionAbout"))}));
        MessageBoxAnswerer answer({QMessageBox::Ok});
        help->actions()[1]->trigger();
        for (const auto& box : answer.seen) aboutTexts << box.text;
        help->actions()[0]->trigger();
    }
    // The handler has to go while the catcher still exists, since the registration is global to
    // the program.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QStringList left = contents(work.path());
    useAppLocations(portableLocations());
    QDir::setCurrent(previous);

    QVERIFY2(prepared, qPrintable(problem));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    QFile settings(user.path() + "/config/tessellon/trim_settings.txt");
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("-96"));
    const QString logs = user.path() + "/state/tessellon/logs";
    QVERIFY(QFileInfo(logs).isDir());
    QCOMPARE(aboutTexts.size(), 1);
    // The about text is HTML, so the expected path is escaped after its separators are made
    // native.
    QVERIFY2(aboutTexts[0].contains(QStringLiteral("<p>Logs are saved in ") +
                                    QDir::toNativeSeparators(logs).toHtmlEscaped() + QStringLiteral("</p>")),
             qPrintable(aboutTexts[0]));
    QVERIFY(aboutTexts[0].endsWith(QStringLiteral("<p>Version: ") + versionText + QStringLiteral("</p>")));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(logs)});
    // Compares names only: opening the world and editing a field must add or remove nothing in its
    // folder.
    QCOMPARE(contents(user.path() + "/world"), worldFiles);
}

void AppLocationsTest::installedFolderThatCannotBeMadeIsNamed() {
    QTemporaryDir user;
    QFile blocker(user.path() + "/state");  // a file where the folder should go
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LocationFacts f = currentLocationFacts();
    // Forced, because this test stays in the folder that holds data/about.txt and would otherwise
    // count as portable.
    f.portableMarker = false;
    // These three roots are usable, so the logs folder is the one that cannot be made, and the
    // message must name it.
    f.userConfig = f.userData = f.userCache = user.path();
    f.userState = user.path() + "/state";
    useAppLocations(decideLocations(f));
    QString problem;
    const bool prepared = prepareDataFolders(&problem);
    useAppLocations(portableLocations());

    QVERIFY(!prepared);
    QVERIFY2(problem.contains(QDir::toNativeSeparators(user.path() + "/state/tessellon/logs")), qPrintable(problem));
}

// The object has no parent, so whoever calls this takes over deleting it.
QObject* makeAppLocationsTest() { return new AppLocationsTest; }

#include "app_locations_test.moc"
