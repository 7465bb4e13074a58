// Renders each window offscreen to a PNG under the build folder, so the look can
// be checked by eye after a change. The checks here only make sure a picture was
// drawn and saved.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "app/screenfit.h"
#include "prune/prunewindow.h"
#include "shell/corvane.h"
#include "shell/worldchooser.h"
#include "shell_test_support.h"
#include "world/worldwindow.h"

namespace {

void saveShot(QWidget* window, const QString& name) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(20);
    const QPixmap shot = window->grab();
    QVERIFY(!shot.isNull());
    QVERIFY(QDir().mkpath(TESSELLON_SCREENSHOT_DIR));
    QVERIFY(shot.save(QStringLiteral(TESSELLON_SCREENSHOT_DIR "/") + name + ".png"));
}

// Saves the next message box that opens, then closes it with OK.
void saveNextBox(const QString& name, const std::function<void()>& open) {
    bool saved = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || saved) return;
        saved = box->grab().save(QStringLiteral(TESSELLON_SCREENSHOT_DIR "/") + name + ".png");
        box->button(QMessageBox::Ok)->click();
    });
    timer.start();
    open();
    QVERIFY(saved);
}

QWidget* visibleToolTip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    // The designed sizes, as on a desktop screen; the small screens have their
    // own test and screenshots.
    void initTestCase() { setScreenAreaOverride(QRect(0, 0, 1920, 1080)); }
    void cleanupTestCase() { setScreenAreaOverride(QRect()); }

    void mainWindow() {
        Corvane main;
        saveShot(&main, "main_window");
    }

    // A tool tip of the main window, as the pointer resting on "Choose World"
    // shows it.
    void toolTip() {
        Corvane main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* button = main.findChild<QToolButton*>("buttonChooseWorld");
        QToolTip::showText(button->mapToGlobal(button->rect().center()), button->toolTip(), button);
        QWidget* tip = nullptr;
        QTRY_VERIFY((tip = visibleToolTip()) != nullptr);
        QTest::qWait(20);
        const QImage shot = tip->grab().toImage();
        QVERIFY(shot.save(QStringLiteral(TESSELLON_SCREENSHOT_DIR "/main_window_tooltip.png")));
        // Our own tool tip colours, not the button's transparent background (a
        // black bar on screen).
        QCOMPARE(QColor(shot.pixel(2, 2)), QColor(0xf2, 0xf2, 0xf2));
        QToolTip::hideText();
    }

    void messageBoxes() {
        QVERIFY(QDir().mkpath(TESSELLON_SCREENSHOT_DIR));
        Corvane main;
        main.show();
        saveNextBox("about_box", [&] { main.openAbout(); });
        QTemporaryDir empty;
        saveNextBox("not_a_world_box", [&] { main.checkWorld(empty.path(), "folder"); });
    }

    void chooser() {
        QTemporaryDir games;
        const QDateTime now = QDateTime::currentDateTime();
        writeWorldFolder(games.path() + "/w1", "Survival with friends", now, true, true);
        writeWorldFolder(games.path() + "/w2", "Creative build", now.addDays(-1));
        writeWorldFolder(games.path() + "/w3", "A world with a rather long name that runs past the edge", now.addDays(-20));
        worldChooser chooser(QStringList{games.path()}, nullptr);
        chooser.findChild<QListWidget*>("worldList")->setCurrentRow(1);
        saveShot(&chooser, "world_chooser");
    }

    void worldAndPruneWindows() {
        QTemporaryDir root;
        writeWorldFolder(root.path() + "/world", "Screenshot World", QDateTime::currentDateTime());
        worldWindow world;
        world.receiveWorldDirectory(root.path() + "/world");
        saveShot(&world, "world_window");
        // A field that is not a block coordinate yet, as the user sees it.
        auto* field = world.findChild<QLineEdit*>("netherX1");
        field->setText("-");
        saveShot(&world, "world_window_field_in_error");
        // Marked, not moved: the field keeps the size of its neighbour.
        QCOMPARE(field->size(), world.findChild<QLineEdit*>("netherX2")->size());

        pruneWindow prune;
        prune.appendPLog("-> Trimming Screenshot World");
        prune.appendPLog(" |- Overworld: blocks -320 to 320");
        prune.receiveProgressLabel("[2/6] Scanning Database...");
        prune.receiveProgressFormat("%p%");
        prune.receiveProgress(42);
        saveShot(&prune, "prune_window");
    }
};

QObject* makeScreenshotTest() {
    return new ScreenshotTest;
}

#include "screenshot_test.moc"
