// The world chooser: listing, picking and the three ways to close.
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/constants.h"
#include "shell/worldchooser.h"
#include "shell_test_support.h"

namespace {

// Looks the list up by its object name, so the tests act on the very widget the dialog shows. The
// name in the dialog has to stay "worldList": findChild() gives null for any other.
QListWidget* listOf(worldChooser& chooser) {
    return chooser.findChild<QListWidget*>("worldList");
}

// A games folder in the shape the game writes it, named with a trailing "/".
struct GamesFolder {
    // Deletes the folder when the struct goes, so the tests declare their GamesFolder before the
    // chooser that reads from it.
    QTemporaryDir dir;
    // The expected item paths are built as path() + "b_mid", so they hold one slash before the
    // folder name although the location already ends in one.
    QString path() const { return dir.path() + "/minecraftWorlds/"; }
    GamesFolder() {
        // The worlds are dated one day apart from a fixed moment, so their order by date does not
        // hang on how fast the files are written.
        const QDateTime day = QDateTime::fromSecsSinceEpoch(1700000000);
        // Folder names sort the opposite way to the dates.
        writeWorldFolder(path() + "a_old", "Old World", day);
        // The one world here with a picture of its own; its name also carries punctuation that has
        // to reach the list unchanged.
        writeWorldFolder(path() + "b_mid", "Mid: World, (2)!", day.addDays(1), true, true);
        // The name starts with the three bytes of a UTF-8 byte order mark, which the list is
        // expected to drop, and holds a two-byte letter that must be decoded as UTF-8.
        writeWorldFolder(path() + "c_new", "\xEF\xBB\xBFNew W\xC3\xB6rld", day.addDays(2));
        // A folder without level.dat or a name file, and below it a plain file: neither may turn
        // up as a world.
        QDir().mkpath(path() + "d_not_a_world");
        QFile stray(path() + "e_stray.txt");
        stray.open(QIODevice::WriteOnly);
    }
};

}  // namespace

// Each test builds its own folders and dialogs, so none depends on what another left behind.
// QtTest runs the private slots, and runs closing() once for each row of closing_data().
class WorldChooserTest : public QObject {
    Q_OBJECT

private slots:
    void listsNewestFirstWithRoles() {
        GamesFolder games;
        worldChooser chooser(QStringList{games.path()}, nullptr);
        QListWidget* list = listOf(chooser);
        // Five entries lie in the folder, but the bare folder and the stray file are left out.
        QCOMPARE(list->count(), 3);

        const QStringList names{QString::fromUtf8("New W\xC3\xB6rld"), "Mid: World, (2)!", "Old World"};
        const QStringList folders{"c_new", "b_mid", "a_old"};
        // Row i must show the name and, under UserRole + 3, the folder path without a trailing
        // slash. For UserRole + 1 it is enough that some text is there.
        for (int i = 0; i < 3; ++i) {
            QListWidgetItem* item = list->item(i);
            QCOMPARE(item->data(Qt::DisplayRole).toString(), names[i]);
            QCOMPARE(item->data(Qt::UserRole + 3).toString(), games.path() + folders[i]);
            QVERIFY(!item->data(Qt::UserRole + 1).toString().isEmpty());
        }
        // Only the middle world has a picture of its own.
        QCOMPARE(list->item(0)->data(Qt::DecorationRole).toString(), worldIconFallback);
        // The decoration is read as a string: the item carries the picture's path, not a loaded
        // icon.
        QCOMPARE(list->item(1)->data(Qt::DecorationRole).toString(), games.path() + "b_mid/world_icon.jpeg");
        QCOMPARE(list->item(2)->data(Qt::DecorationRole).toString(), worldIconFallback);
    }

    void worldsOfSeveralLocationsAreMerged() {
        GamesFolder games;
        QTemporaryDir other;
        // 36 hours after the oldest world falls between "b_mid" at 24 and "c_new" at 48. The world
        // must therefore land in row 1, which shows that the dates are sorted across both
        // locations and not within each.
        writeWorldFolder(other.path() + "/launcher_world", "Launcher", QDateTime::fromSecsSinceEpoch(1700000000).addSecs(36 * 3600));
        worldChooser chooser(QStringList{games.path(), other.path()}, nullptr);
        QListWidget* list = listOf(chooser);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(1)->data(Qt::UserRole + 3).toString(), other.path() + "/launcher_world");
        QCOMPARE(list->item(2)->data(Qt::DisplayRole).toString(), QString("Mid: World, (2)!"));
    }

    void clickPicksTheWorld() {
        GamesFolder games;
        worldChooser chooser(QStringList{games.path()}, nullptr);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // A spy records what is emitted after it is made, so both stand before the click.
        QSignalSpy picked(&chooser, &worldChooser::loadWorldSignal);
        QSignalSpy closing(&chooser, &worldChooser::closingChooserWindow);
        QListWidget* list = listOf(chooser);
        // Item rectangles are in the viewport's coordinates, which is why the click goes to the
        // viewport and not to the list.
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());

        QCOMPARE(picked.count(), 1);
        const QString path = picked.at(0).at(0).toString();
        QCOMPARE(path, games.path() + "b_mid");
        QVERIFY(!path.endsWith('/'));
        // Picking a world also announces the closing, once; Cancel and Escape are expected to do
        // so twice, see closing_data().
        QCOMPARE(closing.count(), 1);
        QVERIFY(!chooser.isVisible());
    }

    // Keyboard only: the list has the focus, arrows move the selection, Enter
    // opens the selected world; without a selection Enter does nothing (it used
    // to press Cancel); Escape from the list closes the dialog.
    void keyboard() {
        GamesFolder games;
        worldChooser chooser(QStringList{games.path()}, nullptr);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QSignalSpy picked(&chooser, &worldChooser::loadWorldSignal);
        QSignalSpy closing(&chooser, &worldChooser::closingChooserWindow);
        QListWidget* list = listOf(chooser);
        // The newest world is selected when the list opens.
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->currentItem()->isSelected());
        list->setFocus();
        list->setCurrentItem(nullptr);
        QTest::keyClick(list, Qt::Key_Return);
        // Counts cannot be negative, so a sum of zero means that neither signal came.
        QCOMPARE(picked.count() + closing.count(), 0);
        QVERIFY(chooser.isVisible());

        // From row 0 one Down leads to row 1, which is "b_mid".
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), games.path() + "b_mid");
        QVERIFY(!chooser.isVisible());

        // The first dialog has closed with its pick, so Escape is tried on a fresh one.
        worldChooser again(QStringList{games.path()}, nullptr);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QSignalSpy closingAgain(&again, &worldChooser::closingChooserWindow);
        listOf(again)->setFocus();
        listOf(again)->setCurrentRow(1);
        // The key goes to the list here, while closing() sends it to the dialog itself. The exact
        // number of signals is left to that test.
        QTest::keyClick(listOf(again), Qt::Key_Escape);
        QVERIFY(closingAgain.count() > 0);
        QVERIFY(!again.isVisible());
    }

    // QtTest pairs this with closing() by the "_data" suffix; the column names and types must
    // match the QFETCH lines there.
    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("closingSignals");
        QTest::newRow("Cancel button") << "cancel" << 2;
        QTest::newRow("Escape key") << "escape" << 2;
        QTest::newRow("title bar close") << "close" << 1;
    }

    void closing() {
        QFETCH(QString, how);
        QFETCH(int, closingSignals);
        GamesFolder games;
        worldChooser chooser(QStringList{games.path()}, nullptr);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QSignalSpy picked(&chooser, &worldChooser::loadWorldSignal);
        QSignalSpy closing(&chooser, &worldChooser::closingChooserWindow);
        // However the dialog is closed, QDialog's own rejected signal must stay silent, so the
        // closing is told by closingChooserWindow alone.
        QSignalSpy rejected(&chooser, &QDialog::rejected);
        if (how == "cancel")
            QTest::mouseClick(chooser.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(&chooser, Qt::Key_Escape);
        else
            chooser.close();
        QCOMPARE(closing.count(), closingSignals);
        QCOMPARE(picked.count(), 0);
        QCOMPARE(rejected.count(), 0);
        QVERIFY(!chooser.isVisible());
    }

    void windowFlags() {
        // Qt puts the system-menu hint back whenever a close button stays, so only
        // the buttons are checked; the close button must stay, or a list with
        // worlds could not be closed from its title bar.
        const Qt::WindowFlags removed =
            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;
        GamesFolder games;
        worldChooser withWorlds(QStringList{games.path()}, nullptr);
        // Masking leaves just the three removed hints, so an empty result means that none of them
        // is set.
        QCOMPARE(withWorlds.windowFlags() & removed, Qt::WindowFlags());
        QVERIFY(withWorlds.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(withWorlds.windowFlags().testFlag(Qt::WindowCloseButtonHint));

        QTemporaryDir empty;
        // One location is empty and the other does not exist; both simply give no worlds.
        worldChooser noWorlds(QStringList{empty.path(), empty.path() + "/missing"}, nullptr);
        QCOMPARE(listOf(noWorlds)->count(), 0);
        // A bare QDialog supplies the default flags of the platform in use: without worlds the
        // chooser must keep exactly those.
        QDialog plain;
        QCOMPARE(noWorlds.windowFlags(), plain.windowFlags());
    }
};

// The class is defined in this source file alone, so it is handed out as a QObject; the caller
// owns it.
QObject* makeWorldChooserTest() {
    return new WorldChooserTest;
}

#include "world_chooser_test.moc"
