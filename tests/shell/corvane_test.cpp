// The main window: world check, opening world windows, chooser hand-over, about box.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QToolButton>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QAction>
#include <QtTest>

#include "app/appresources.h"
#include "app/constants.h"
#include "shell/corvane.h"
#include "shell/worldchooser.h"
#include "shell_test_support.h"
#include "world/worldwindow.h"

#include "support/message_box_answerer.h"

using testsupport::MessageBoxAnswerer;
using testsupport::SeenBox;

namespace {

// Hidden windows are included too. A set is returned so that two snapshots can be subtracted.
QSet<worldWindow*> worldWindows() {
    QSet<worldWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* ww = qobject_cast<worldWindow*>(w)) out.insert(ww);
    return out;
}

// Opens a world through loadWorld and returns the world window it made.
worldWindow* openWorld(Corvane& main, const QString& folder) {
    // The new window is found as the difference between the windows before and after the load.
    // Windows still waiting to be deleted are in both sets and drop out. With no new window, or
    // more than one, the result is null.
    const QSet<worldWindow*> before = worldWindows();
    main.loadWorld(folder);
    const QSet<worldWindow*> made = worldWindows() - before;
    return made.size() == 1 ? *made.begin() : nullptr;
}

}  // namespace

class CorvaneTest : public QObject {
    Q_OBJECT

private slots:
    void titleAndVersion() {
        Corvane main;
        QCOMPARE(main.windowTitle(), QString("Tessellon"));
        QCOMPARE(main.findChild<QLabel*>("text_version")->text(), QString("v3.0 for MCBE 1.18.31+"));
        // Browse has keys too, as Choose World has.
        QCOMPARE(main.findChild<QAction*>("actionOpenWorld")->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
        // The Windows 10 edition is named only where it is the one listed.
        const QString tip = main.findChild<QToolButton*>("buttonChooseWorld")->statusTip();
#ifdef Q_OS_WIN
        // The status tip depends on the platform the test is built for, so each branch checks its
        // own wording.
        QVERIFY(tip.endsWith("(Windows 10)"));
#else
        QVERIFY(!tip.contains("Windows"));
#endif
    }

    void checkWorld_data() {
        QTest::addColumn<QString>("layout");  // what the picked folder holds
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        // The layout value picks what checkWorld() puts in the folder, and the type value is the
        // word expected at the end of the message. A row that passes has no message.
        QTest::newRow("name file only") << "file" << "folder" << true << QString();
        QTest::newRow("name file is a folder") << "folder" << "folder" << false
                                               << "World files not found in selected folder.";
        QTest::newRow("empty folder") << "none" << "folder" << false << "World files not found in selected folder.";
        QTest::newRow("file wording") << "none" << "file" << false << "World files not found in selected file.";
    }

    void checkWorld() {
        QFETCH(QString, layout);
        QFETCH(QString, type);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        QTemporaryDir world;
        if (layout == "file") {
            // Opening for writing creates the file, which stays empty, so this row shows that the
            // presence of levelname.txt is enough.
            QFile name(world.path() + "/levelname.txt");
            QVERIFY(name.open(QIODevice::WriteOnly));
        } else if (layout == "folder") {
            // A folder with the right name must not count as the name file, and a real level.dat
            // beside it must not make up for that.
            QVERIFY(QDir().mkpath(world.path() + "/levelname.txt"));
            QFile dat(world.path() + "/level.dat");
            QVERIFY(dat.open(QIODevice::WriteOnly));
        }
        Corvane main;
        MessageBoxAnswerer answer({QMessageBox::Ok});
        QCOMPARE(main.checkWorld(world.path(), type), passes);
        const QList<SeenBox> seen = answer.seen;
        if (passes) {
            // A world that passes must show no box at all, so the prepared answer stays unused.
            QCOMPARE(seen.size(), 0);
        } else {
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].title, QString("ERROR:"));
            QCOMPARE(seen[0].text, message);
            QCOMPARE(seen[0].icon, QMessageBox::Warning);
        }
    }

    // Each world window gets only its own folder; "Change World" brings the main
    // window back and "Exit" closes it, and a closed world window is gone.
    // The menu bar and the status bar are dark like the rest of each window,
    // and the menu item the keyboard is on is drawn differently from the others.
    void barsShareTheDarkLook() {
        QTemporaryDir root;
        writeWorldFolder(root.path() + "/world", "World", QDateTime::currentDateTime());
        // Returns an empty string when both bars pass, otherwise a description of the first fault.
        // QVERIFY cannot be used inside a lambda that returns a value, so the caller checks the
        // string.
        const auto checkBars = [](QMainWindow* window) {
            window->statusBar()->showMessage(QStringLiteral("Ready"));
            QApplication::processEvents();
            // The casts give both pointers one type, without which the braced list could not be
            // looped over.
            for (QWidget* bar : {static_cast<QWidget*>(window->menuBar()), static_cast<QWidget*>(window->statusBar())}) {
                const QImage image = bar->grab().toImage();
                // The far right of either bar holds no item, only its background.
                const QColor back = image.pixelColor(image.width() - 4, image.height() / 2);
                // Lightness runs from 0 to 255. A background of #202020 gives 32 and passes, while
                // white gives 255 and is reported with its colour name.
                if (back.lightness() >= 100)
                    return QStringLiteral("%1 of %2: %3").arg(bar->objectName(), window->objectName(), back.name());
            }
            QMenuBar* menus = window->menuBar();
            QAction* first = menus->actions().value(0);
            if (!first) return QStringLiteral("no menu in %1").arg(window->objectName());
            // The same rectangle is grabbed before and after the item becomes active, so any
            // difference between the images comes from how the item is drawn.
            const QRect item = menus->actionGeometry(first);
            const QImage plain = menus->grab(item).toImage();
            menus->setActiveAction(first);
            QApplication::processEvents();
            const QImage marked = menus->grab(item).toImage();
            // Making an item active can open its menu. The menu is closed after the second grab,
            // since closing it first could take the mark away, and an open popup would catch later
            // input.
            if (QWidget* open = QApplication::activePopupWidget()) open->close();
            QApplication::processEvents();
            if (plain == marked) return QStringLiteral("keyboard item unmarked in %1").arg(window->objectName());
            return QString();
        };
        Corvane main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QString fault = checkBars(&main);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QPointer<worldWindow> world = openWorld(main, root.path() + "/world");
        QVERIFY(world);
        QVERIFY(QTest::qWaitForWindowExposed(world));
        fault = checkBars(world);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        {
            MessageBoxAnswerer yes({QMessageBox::Yes});
            // "Change World" asks for confirmation, so the answerer has to exist before the action
            // is triggered.
            world->findChild<QAction*>("actionOpen")->trigger();
        }
        // QPointer turns null when the window is deleted. That may come on a later pass of the
        // event loop, so the check is retried.
        QTRY_VERIFY(world.isNull());
    }

    void worldWindowsHandOver() {
        QTemporaryDir root;
        const QDateTime now = QDateTime::currentDateTime();
        writeWorldFolder(root.path() + "/first", "First", now);
        writeWorldFolder(root.path() + "/second", "Second", now);
        Corvane main;
        main.show();

        QPointer<worldWindow> first = openWorld(main, root.path() + "/first");
        QVERIFY(first != nullptr);
        QVERIFY(first->isVisible());
        QVERIFY(!main.isVisible());
        QCOMPARE(first->windowTitle(), QString("Tessellon - First"));

        {
            MessageBoxAnswerer yes({QMessageBox::Yes});
            first->findChild<QAction*>("actionOpen")->trigger();
        }
        // The main window must be back as soon as the action returns, so this is checked without
        // waiting. Only the deletion of the old window is given time.
        QVERIFY(main.isVisible());
        QVERIFY(main.isEnabled());
        QTRY_VERIFY(first.isNull());

        // The same main window opens a second world after the first was closed, and the title
        // shows that nothing of the first was carried over.
        QPointer<worldWindow> second = openWorld(main, root.path() + "/second");
        QVERIFY(second != nullptr);
        QCOMPARE(second->windowTitle(), QString("Tessellon - Second"));

        {
            MessageBoxAnswerer yes({QMessageBox::Yes});
            second->findChild<QAction*>("actionExit")->trigger();
        }
        // Unlike "Change World", "Exit" must leave the main window hidden, although the world
        // window is deleted in both cases.
        QVERIFY(!main.isVisible());
        QTRY_VERIFY(second.isNull());
    }

    void chooserDisablesUntilClosed_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("Ctrl+O") << "shortcut";  // one owner only, or the key would do nothing
        QTest::newRow("Alt+C") << "mnemonic";
    }

    void chooserDisablesUntilClosed() {
        QFETCH(QString, how);
        Corvane main;
        main.show();
        // Key presses reach shortcuts and mnemonics only in the active window, so being merely
        // visible is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        if (how == "button")
            QTest::mouseClick(main.findChild<QToolButton*>("buttonChooseWorld"), Qt::LeftButton);
        else if (how == "shortcut")
            QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier);
        else
            QTest::keyClick(&main, Qt::Key_C, Qt::AltModifier);  // an animated click: it comes a moment later
        QTRY_VERIFY(!main.isEnabled());
        auto* chooser = main.findChild<worldChooser*>();
        QVERIFY(chooser != nullptr);
        QVERIFY(chooser->isVisible());
        // The chooser is a child of the disabled main window. Qt does not pass the disabled state
        // on to children that are windows themselves, so it must still take input.
        QVERIFY(chooser->isEnabled());
        // A null cursor means the override stack is empty, so no wait cursor is left over the
        // chooser.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // Rejecting is what Cancel or Escape does to a dialog. The main window must be enabled
        // again by the time the call returns.
        chooser->reject();
        QVERIFY(main.isEnabled());
        QVERIFY(main.isVisible());
    }

    // With a launcher's world folder under XDG_DATA_HOME, the chooser lists its
    // worlds and the folder dialog starts there. Picking the world leaves the main
    // window hidden but enabled, and "Change World" brings it back.
    void pickFromLauncherLocation() {
        QTemporaryDir xdg;
        const QByteArray oldXdg = qgetenv("XDG_DATA_HOME"), oldHome = qgetenv("HOME");
        // An unset variable and an empty one both read as an empty byte array, so this flag
        // decides whether to restore the value or to unset it.
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
        // HOME points to a folder that is not created, so worlds in the real user's home cannot
        // add to the count of one.
        qputenv("HOME", (xdg.path() + "/home").toUtf8());
        const QString worlds = xdg.path() + "/mcpelauncher/games/com.mojang/minecraftWorlds";
        writeWorldFolder(worlds + "/Launcher World", "From the launcher", QDateTime::currentDateTime());

        const QString start = browseStartFolder();
        Corvane main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.chooseWorld();
        QPointer<worldChooser> chooser = main.findChild<worldChooser*>();
        QListWidget* list = chooser ? chooser->findChild<QListWidget*>("worldList") : nullptr;
        // A missing chooser or list gives -1 instead of a crash, and the comparison fails after
        // the environment has been put back.
        const int count = list ? list->count() : -1;

        // The environment belongs to the whole process and would reach later tests, so it is
        // restored before the comparisons that may end this one.
        if (hadXdg)
            qputenv("XDG_DATA_HOME", oldXdg);
        else
            qunsetenv("XDG_DATA_HOME");
        qputenv("HOME", oldHome);

        QCOMPARE(start, worlds);
        QCOMPARE(count, 1);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        const QSet<worldWindow*> before = worldWindows();
        // Item rectangles are in viewport coordinates, and the viewport is the widget that
        // receives the mouse events, so the click goes there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(0)).center());
        const QSet<worldWindow*> made = worldWindows() - before;
        QCOMPARE(made.size(), 1);
        worldWindow* opened = *made.begin();
        QCOMPARE(opened->windowTitle(), QString("Tessellon - From the launcher"));
        QVERIFY(!main.isVisible());
        QVERIFY(main.isEnabled());
        QTRY_VERIFY(chooser.isNull());

        // Sending the signal directly skips the menu action and its question, and tests only the
        // main window's response to it. The world window is then deleted by hand.
        emit opened->closingWindow();
        QVERIFY(main.isVisible());
        QVERIFY(main.isEnabled());
        delete opened;
    }

    // A folder dialog opened on the main window looks as one opened on no window:
    // the main window's style sheet must not reach its labels and tool buttons.
    void styleSheetStaysInTheMainWindow() {
        Corvane main;
        main.show();
        QFileDialog onMain(&main);
        QFileDialog alone;
        for (QFileDialog* d : {&onMain, &alone}) {
            // A native dialog has no Qt child widgets to compare, so Qt's own dialog is used for
            // both.
            d->setOption(QFileDialog::DontUseNativeDialog);
            d->setFileMode(QFileDialog::Directory);
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
        }
        const QList<QLabel*> labels = onMain.findChildren<QLabel*>();
        // Guards against a loop that passes because there was nothing to compare.
        QVERIFY(!labels.isEmpty());
        for (QLabel* label : labels) {
            auto* twin = alone.findChild<QLabel*>(label->objectName());
            // Twins are matched by object name, so a label without a name, or with no partner in
            // the other dialog, cannot be compared and is skipped.
            if (label->objectName().isEmpty() || !twin) continue;
            QCOMPARE(label->font(), twin->font());
            QCOMPARE(label->palette().color(QPalette::WindowText), twin->palette().color(QPalette::WindowText));
        }
        const QList<QToolButton*> buttons = onMain.findChildren<QToolButton*>();
        QVERIFY(!buttons.isEmpty());
        for (QToolButton* button : buttons) {
            auto* twin = alone.findChild<QToolButton*>(button->objectName());
            if (button->objectName().isEmpty() || !twin) continue;
            // Padding, borders and fonts from a style sheet change a button's size hint, so equal
            // hints show that none of these leaked in.
            QCOMPARE(button->sizeHint(), twin->sizeHint());
        }
    }

    void aboutBox() {
        Corvane main;
        MessageBoxAnswerer answer({QMessageBox::Ok});
        main.openAbout();
        const QList<SeenBox> seen = answer.seen;
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QString("About Tessellon"));
        QVERIFY(seen[0].text.contains("Tessellon"));
        QVERIFY(seen[0].text.endsWith("<p>Version: v3.0 for MCBE 1.18.31+</p>"));
    }

    // A portable copy whose data and logs folders are missing gets them made
    // beside it, and never loses an about text it finds.
    void dataFoldersMadeWhenMissing() {
        QTemporaryDir empty;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        // All results are gathered first and checked after the working folder is restored, because
        // a failing check would leave later tests in a folder that is about to be deleted.
        const bool made = prepareDataFolders();
        QFile about(aboutFile);
        const bool opened = about.open(QIODevice::ReadOnly);
        const QByteArray text = about.readAll();
        about.close();
        // A file copied out of Qt's resources can come out read-only, and the user has to be able
        // to edit this one.
        const bool writable = QFileInfo(aboutFile).isWritable();
        const bool folders = QFileInfo(dataFolder).isDir() && QFileInfo(logsFolder).isDir();
        // Replaces the text with a known value, so the second prepareDataFolders() call can be
        // seen to keep it: the read afterwards must give "edited", not the shipped text.
        if (about.open(QIODevice::WriteOnly)) about.write("edited");
        about.close();
        prepareDataFolders();
        QFile again(aboutFile);
        again.open(QIODevice::ReadOnly);
        const QByteArray kept = again.readAll();
        again.close();
        QDir::setCurrent(previous);

        QVERIFY(made);
        QVERIFY(folders);
        QVERIFY(opened);
        // The macro is a string literal joined to the path at compile time. The text made in the
        // empty folder must match the source tree's copy byte for byte.
        QFile shipped(QStringLiteral(TESSELLON_SOURCE_DIR "/data/about.txt"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(text, shipped.readAll());
        // A trim with a backup can be undone in part: the box says how.
        QVERIFY(text.contains("Restore from Backup"));
        QVERIFY(writable);
        QCOMPARE(kept, QByteArray("edited"));
    }
};

// Returned without a parent, so deleting it is up to the caller.
QObject* makeCorvaneTest() {
    return new CorvaneTest;
}

#include "corvane_test.moc"
