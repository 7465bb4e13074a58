// Every window and dialog on the screens people have: 1600 x 1000, 2560 x 1600
// at 200 % scaling (1280 x 800 for the layout), a 1366 x 768 laptop, and smaller
// still (1024 x 700, 1600 x 1000 at 200 %): each window fits with room for its
// frame, lies wholly on the screen where it is placed, and its main buttons are
// wholly shown. On a large screen the designed sizes stay. The offscreen
// platform has one fixed screen, so the screen's area is simulated (placed off
// the origin, as a second screen or a top panel puts it); screenshots of each
// case land beside the others.
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/screenfit.h"
#include "preview/previewwindow.h"
#include "preview/restorewindow.h"
#include "world/areasdialog.h"
#include "prune/prunewindow.h"
#include "shell/corvane.h"
#include "shell/worldchooser.h"
#include "shell_test_support.h"
#include "world/worldwindow.h"

namespace {

struct windowCase {
    const char* name;
    QSize designed;
    QStringList mainWidgets;
    std::function<QWidget*(const QString& games)> make;
};

QList<windowCase> windowCases() {
    return {
        {"main_window", QSize(1000, 661), {"buttonChooseWorld", "buttonOpenWorld"},
         [](const QString&) { return new Corvane; }},
        {"world_chooser", QSize(600, 800), {"cancelButton"},
         [](const QString& games) { return new worldChooser(QStringList{games}, nullptr); }},
        {"world_window", QSize(1000, 790), {"pruneButton", "previewButton", "optimizeCheck"},
         [](const QString& games) {
             auto* w = new worldWindow;
             w->receiveWorldDirectory(games + "/w1");
             return w;
         }},
        {"prune_window", QSize(800, 600), {"progressLabel", "progressBar"},
         [](const QString&) { return new pruneWindow; }},
        {"preview_window", QSize(1100, 860), {"cancelButton", "recountButton", "closeButton"},
         [](const QString& games) {
             pruneValues v;
             v.worldDir = (games + "/w1").toStdString();
             auto* p = new previewWindow(v);
             p->setAttribute(Qt::WA_DeleteOnClose, false);
             return p;
         }},
        // A backup's folder name can be long: the list of backups must not widen
        // the window past the screen.
        {"restore_window", QSize(1000, 780), {"restoreButton", "closeButton", "backupBox"},
         [](const QString& games) {
             WorldBackup b;
             b.folder = (games + "/Small Screen World with a long name-Backup12 in a folder deep down the disk")
                            .toStdString();
             b.number = 12;
             b.name = "Small Screen World with a long name-Backup12";
             return new restoreWindow(games + "/w1", {b, b}, areasFile{});
         }},
        {"keep_areas", QSize(640, 460), {"addFromWorldButton"},
         [](const QString& games) { return new areasDialog(games + "/w1", areasFile{}); }},
        {"add_from_world", QSize(), {}, [](const QString&) { return new worldAreasPicker; }},
        {"area_editor", QSize(), {}, [](const QString&) { return new areaEditor(keepArea{}); }},
        // The longest confirmation a trim gives: every dimension ticked, the most
        // areas it names, a margin, a warning in each dimension.
        {"confirmation_box", QSize(), {}, [](const QString&) {
             pruneValues v;
             for (int d = 0; d < 3; ++d) {
                 dimensionValues& dim = v.dimension(d);
                 dim = dimensionFromBlocks(true, 0, 0, 0, 0);
                 dim.margin = 2;
                 for (int i = 0; i < 14; ++i)
                     dim.areas.push_back(keepArea::rectangle("Player evidence " + std::to_string(i), -1200000,
                                                             -1200000, 1200000, 1200000));
             }
             auto* box = new QMessageBox;
             fillTrimConfirmation(*box, "A world with a long name", v, previewResult());
             return box;
         }},
    };
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setScreenAreaOverride(QRect()); }

    void windowsFit_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("designed");  // the designed size fits and is kept
        QTest::newRow("1024x700") << QSize(1024, 700) << false;
        QTest::newRow("1600x1000 at 200%") << QSize(800, 500) << false;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
        QTest::newRow("1600x1000") << QSize(1600, 1000) << false;
        QTest::newRow("2560x1600 at 200%") << QSize(1280, 800) << false;
        QTest::newRow("1366x768") << QSize(1366, 768) << false;
    }

    void windowsFit() {
        QFETCH(QSize, screen);
        QFETCH(bool, designed);
        QTemporaryDir games;
        writeWorldFolder(games.path() + "/w1", "Small Screen World", QDateTime::currentDateTime());
        keepWindowsOnScreen();
        const QRect area(QPoint(40, 30), screen);
        setScreenAreaOverride(area);
        const QString shots = QStringLiteral(TESSELLON_SCREENSHOT_DIR "/screen-%1x%2/")
                                  .arg(screen.width())
                                  .arg(screen.height());
        QVERIFY(QDir().mkpath(shots));

        for (const windowCase& c : windowCases()) {
            std::unique_ptr<QWidget> w(c.make(games.path()));
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            const QString what = QString::fromLatin1(c.name);
            if (designed && c.designed.isValid()) QCOMPARE(w->size(), c.designed);
            // Room for a title bar and borders, and placed with them on the screen.
            QVERIFY2(w->width() <= screen.width() - 16 && w->height() <= screen.height() - 48,
                     qPrintable(what + QStringLiteral(" is %1x%2").arg(w->width()).arg(w->height())));
            QVERIFY2(area.contains(w->frameGeometry()), qPrintable(what + QStringLiteral(" at %1,%2 leaves the screen")
                                                               .arg(w->x())
                                                               .arg(w->y())));
            // Every button of a dialog is reachable too.
            if (qobject_cast<QDialog*>(w.get()))
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->isVisible())
                        QVERIFY2(w->rect().contains(QRect(b->mapTo(w.get(), QPoint(0, 0)), b->size())),
                                 qPrintable(what + " " + b->text() + " leaves the window"));
            for (const QString& name : c.mainWidgets) {
                auto* child = w->findChild<QWidget*>(name);
                QVERIFY2(child && child->isVisible(), qPrintable(what + " " + name));
                // Wholly shown: inside the window and not clipped by a scroll area.
                const QRect inWindow(child->mapTo(w.get(), QPoint(0, 0)), child->size());
                QVERIFY2(w->rect().contains(inWindow), qPrintable(what + " " + name + " leaves the window"));
                QVERIFY2(child->visibleRegion().boundingRect() == child->rect(),
                         qPrintable(what + " " + name + " is cut off"));
            }
            // Shown again (a window hidden behind the one it opened), it stays put.
            const QPoint at = w->pos();
            w->hide();
            w->show();
            QCOMPARE(w->pos(), at);
            QVERIFY(w->grab().save(shots + what + ".png"));
            if (auto* p = qobject_cast<previewWindow*>(w.get())) p->waitForScan();
            if (auto* r = qobject_cast<restoreWindow*>(w.get())) r->waitForMap();
        }
    }
};

QObject* makeScreenFitTest() {
    return new ScreenFitTest;
}

#include "screen_fit_test.moc"
