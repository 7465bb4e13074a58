// Renders each window offscreen to a PNG under the build folder, so the look can
// be checked by eye after a change, and checks in each picture what must be seen:
// the whole window drawn, and the state a widget stands for told apart by colour.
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
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/screenfit.h"
#include "prune/prunewindow.h"
#include "shell/corvane.h"
#include "shell/worldchooser.h"
#include "shell_test_support.h"
#include "world/worldwindow.h"

namespace {

// More than one colour: something was drawn, not just an empty background.
bool showsSomething(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return true;
    return false;
}

// Shows the window and saves its picture; a null image when either fails.
QImage saveShot(QWidget* window, const QString& name) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return QImage();
    QTest::qWait(20);
    const QImage shot = window->grab().toImage();
    const bool saved = QDir().mkpath(TESSELLON_SCREENSHOT_DIR) &&
                       shot.save(QStringLiteral(TESSELLON_SCREENSHOT_DIR "/") + name + ".png");
    if (!saved) return QImage();
    return shot;
}

#define SAVE_SHOT(window, name, image)                                                   \
    const QImage image = saveShot(window, name);                                         \
    QVERIFY2(!image.isNull(), "no picture of " name);                                    \
    QCOMPARE(image.size(), (window)->size() * (window)->devicePixelRatioF());           \
    QVERIFY2(showsSomething(image), name " is one flat colour")

// The colour the window's picture shows at a point of one of its widgets.
QColor colourAt(const QImage& shot, const QWidget* window, const QWidget* child, QPoint inChild) {
    return QColor(shot.pixel(child->mapTo(window, inChild) * window->devicePixelRatioF()));
}

// Saves the next message box that opens, then closes it with OK; a box drawn as
// one flat colour does not count as saved.
void saveNextBox(const QString& name, const std::function<void()>& open) {
    bool saved = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || saved) return;
        const QImage shot = box->grab().toImage();
        saved = showsSomething(shot) && shot.save(QStringLiteral(TESSELLON_SCREENSHOT_DIR "/") + name + ".png");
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
        SAVE_SHOT(&main, "main_window", shot);
        QVERIFY(showsSomething(main.findChild<QToolButton*>("buttonChooseWorld")->grab().toImage()));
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
        auto* list = chooser.findChild<QListWidget*>("worldList");
        list->setCurrentRow(1);
        SAVE_SHOT(&chooser, "world_chooser", shot);
        // The chosen world stands out from the others.
        const QPoint corner(3, 3);
        QVERIFY(colourAt(shot, &chooser, list->viewport(), list->visualItemRect(list->item(1)).topLeft() + corner) !=
                colourAt(shot, &chooser, list->viewport(), list->visualItemRect(list->item(2)).topLeft() + corner));
    }

    void worldAndPruneWindows() {
        QTemporaryDir root;
        writeWorldFolder(root.path() + "/world", "Screenshot World", QDateTime::currentDateTime());
        worldWindow world;
        world.receiveWorldDirectory(root.path() + "/world");
        SAVE_SHOT(&world, "world_window", plain);
        // A field that is not a block coordinate yet, as the user sees it.
        auto* field = world.findChild<QLineEdit*>("netherX1");
        field->setText("-");
        SAVE_SHOT(&world, "world_window_field_in_error", marked);
        // Inside the red border, right of the text: the error background.
        const QPoint inside(field->width() - 15, field->height() / 2);
        const QColor errorBackground(0x5c, 0x2a, 0x2a);
        QCOMPARE(colourAt(marked, &world, field, inside), errorBackground);
        QVERIFY(colourAt(plain, &world, field, inside) != errorBackground);
        // Marked, not moved: the field keeps the size of its neighbour.
        QCOMPARE(field->size(), world.findChild<QLineEdit*>("netherX2")->size());

        pruneWindow prune;
        prune.appendPLog("-> Trimming Screenshot World");
        prune.appendPLog(" |- Overworld: blocks -320 to 320");
        prune.receiveProgressLabel("[2/6] Scanning Database...");
        prune.receiveProgressFormat("%p%");
        prune.receiveProgress(42);
        SAVE_SHOT(&prune, "prune_window", shot);
        // 42 %: the bar is filled on its left and empty on its right.
        auto* bar = prune.findChild<QProgressBar*>();
        QVERIFY(bar);
        const int middle = bar->height() / 2;
        QVERIFY2(colourAt(shot, &prune, bar, QPoint(bar->width() / 5, middle)) !=
                     colourAt(shot, &prune, bar, QPoint(bar->width() * 9 / 10, middle)),
                 "the progress bar does not show its value");
    }
};

QObject* makeScreenshotTest() {
    return new ScreenshotTest;
}

#include "screenshot_test.moc"
