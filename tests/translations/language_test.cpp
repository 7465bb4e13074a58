// The windows in every shipped language: the language a system or a saved choice
// picks, the main road (main window, world window, preview, confirmation, trim,
// closing box) with every destructive question still cancelled by Escape and
// Enter, and no widget whose text is wider than the widget, in a table of
// languages x windows x screens. English is a row too: it must stay as it was.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QHeaderView>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/appresources.h"
#include "app/language.h"

#include "app/screenfit.h"
#include "preview/previewwindow.h"
#include "preview/restorewindow.h"
#include "prune/prunewindow.h"
#include "shell/corvane.h"
#include "shell/worldchooser.h"
#include "support/qt_test_main.h"
#include "world/areasdialog.h"
#include "engine/restore.h"
#include "engine/run_messages.h"
#include "engine/trim_summary.h"

#include "world/worldwindow.h"


namespace {

const QStringList kLanguages = {"en", "de", "es", "fr", "pt_BR", "ru", "zh_CN", "ja", "ko"};

// Screenshots of each window and box in each language land in the build folder,
// to be looked at (QT_QPA_PLATFORM=xcb under xvfb-run, QT_SCALE_FACTOR=2 too).
QString shotName;  // "<language>/<screen>": where the next shots go; empty: none
void saveShot(QWidget* w, const QString& what) {
    if (shotName.isEmpty()) return;
    const QString dir = QStringLiteral(TESSELLON_LANGUAGE_SHOTS_DIR "/") + shotName;
    QDir().mkpath(dir);
    w->grab().save(dir + "/" + QString(what).replace(' ', '_') + ".png");
}

QString code(const QString& language) { return language == "en" ? QString() : language; }

// The text a widget must show whole, and the room it has: empty when it fits.
QString overflow(QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return QString();
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->wordWrap()) {
            const int need = l->heightForWidth(l->width());
            return need > l->height() + 1
                       ? QString("%1: \"%2\" needs %3 px of height, has %4").arg(name, l->text()).arg(need).arg(l->height())
                       : QString();
        }
        QString plain = l->text();
        if (Qt::mightBeRichText(plain)) {
            QTextDocument doc;
            doc.setHtml(plain);
            plain = doc.toPlainText();
        } else if (l->buddy()) {
            // A label with a buddy shows its "&" as the underline of the next letter.
            plain.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        }
        int need = 0;
        for (const QString& line : plain.split('\n')) need = qMax(need, l->fontMetrics().horizontalAdvance(line));
        return need > room.width() + 1
                   ? QString("%1: \"%2\" needs %3 px, has %4").arg(name, plain).arg(need).arg(room.width())
                   : QString();
    }
    if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal && h->model()) {
        QStringList cut;
        for (int i = 0; i < h->count(); ++i) {
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            const int need = h->fontMetrics().horizontalAdvance(text) + 6;
            if (!h->isSectionHidden(i) && need > h->sectionSize(i))
                cut << QString("%1: column \"%2\" needs %3 px, has %4").arg(name, text).arg(need).arg(h->sectionSize(i));
        }
        return cut.join("; ");
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return QString();
        const int need = b->sizeHint().width();
        return need > b->width() + 1 ? QString("%1: \"%2\" needs %3 px, has %4").arg(name, b->text()).arg(need).arg(b->width())
                                     : QString();
    }
    return QString();
}

// Every shown widget of window whose text does not fit it.
QStringList overflowing(QWidget* window) {
    QStringList out;
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        const QString problem = overflow(w);
        if (!problem.isEmpty()) out << problem;
    }
    return out;
}

// The letter after a single "&" (Alt+letter presses it), lower case; none: 0.
QChar accelerator(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// Letters that press two things at once: among a window's shown buttons and menu
// titles, and among each menu's entries.
QStringList sharedAccelerators(QWidget* window) {
    QStringList out;
    auto check = [&out](const QString& where, const QStringList& texts) {
        QHash<QChar, QString> seen;
        for (const QString& t : texts) {
            const QChar a = accelerator(t);
            if (a.isNull()) continue;
            if (seen.contains(a)) out << QString("%1: \"%2\" and \"%3\" share Alt+%4").arg(where, seen[a], t, a);
            seen.insert(a, t);
        }
    };
    QStringList top;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(window)) top << b->text();
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* a : bar->actions()) top << a->text();
    check("window", top);
    for (QMenu* m : window->findChildren<QMenu*>()) {
        QStringList entries;
        for (QAction* a : m->actions())
            if (a->isVisible()) entries << a->text();
        check(m->title(), entries);
    }
    return out;
}

// One message box as the user met it.
struct metBox {
    QString title, text, info;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QStringList overflowing;
};

// Answers each box the code under test opens with what choose says: a button, or
// Escape (QMessageBox::Escape). Records what each box showed first.
class boxAnswerer : public QObject {
public:
    using choose = std::function<QMessageBox::StandardButton(const metBox&)>;
    explicit boxAnswerer(choose c) : choose_(std::move(c)) {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(10);
    }
    QList<metBox> met;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == last_) return;
        last_ = box;
        metBox m;
        m.title = box->windowTitle();
        m.text = box->text();
        m.info = box->informativeText();

        if (QPushButton* d = box->defaultButton()) m.defaultButton = box->standardButton(d);
        if (QAbstractButton* e = box->escapeButton()) m.escapeButton = box->standardButton(e);
        m.overflowing = overflowing(box);
        met << m;
        saveShot(box, QString("box %1").arg(++shown_));
        const QMessageBox::StandardButton answer = choose_(m);
        if (answer == QMessageBox::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else if (QAbstractButton* b = box->button(answer))
            b->click();
        else
            box->reject();
    }
    choose choose_;
    int shown_ = 0;
    QPointer<QMessageBox> last_;
    QTimer timer_;
};

template <typename T>
QList<T*> topLevel() {
    QList<T*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w)) out << t;
    return out;
}

bool copyTree(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + "/" + e.fileName();
        if (e.isDir() ? !copyTree(e.filePath(), target) : !QFile::copy(e.filePath(), target)) return false;
    }
    return true;
}

// The Chinese, Japanese and Korean glyphs come from the font the program's
// dependencies install; a font setup that lists only DejaVu still gets them.
void loadCjkFont() {
    if (QFontDatabase().families(QFontDatabase::SimplifiedChinese).size() > 1) return;
    QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

}  // namespace

class languageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        loadCjkFont();
        const QString tool = QStringLiteral(TESSELLON_MKWORLD);
        QVERIFY(QFileInfo(tool).isExecutable());
        QProcess mk;
        mk.start(tool, {world_.path() + "/pristine", "--size", "small", "--seed", "11"});
        QVERIFY(mk.waitForFinished(120000));
        QCOMPARE(mk.exitCode(), 0);
    }

    void cleanup() {
        shotName.clear();

        installLanguage(QString());
        setScreenAreaOverride(QRect());
    }

    void systemAndSavedChoice_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German system") << "NULL" << QStringList{"de-DE", "en-US"} << "de";
        QTest::newRow("system choice saved") << "system" << QStringList{"ru-RU"} << "ru";
        QTest::newRow("English first") << "" << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("unshipped then shipped") << "NULL" << QStringList{"nl-NL", "fr-CA", "en"} << "fr";
        QTest::newRow("Portugal reads Brazilian") << "NULL" << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Brazil") << "NULL" << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("simplified Chinese") << "NULL" << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("traditional Chinese stays English") << "NULL" << QStringList{"zh-Hant-TW"} << "";
        QTest::newRow("Taiwan stays English") << "NULL" << QStringList{"zh-TW"} << "";
        QTest::newRow("saved beats system") << "ja" << QStringList{"de-DE"} << "ja";
        QTest::newRow("saved English beats system") << "en" << QStringList{"ko-KR"} << "";
        QTest::newRow("C locale") << "NULL" << QStringList{"C"} << "";
        QTest::newRow("no longer shipped") << "xx" << QStringList{"es-ES"} << "es";
    }

    void systemAndSavedChoice() {
        QFETCH(QString, setting);
        QFETCH(QStringList, system);
        QFETCH(QString, chosen);
        QCOMPARE(chooseLanguage(setting, system), chosen);
    }

    // Each shipped language loads and changes the windows' words and numbers;
    // English has no translator at all and today's figures.
    void everyLanguageInstalls() {
        for (const QString& language : kLanguages) {
            QVERIFY(installLanguage(code(language)));
            QCOMPARE(currentLanguage(), code(language));
            const QString cancel = QCoreApplication::translate("worldWindow", "Confirm Trim");
            if (language == "en") {
                QCOMPARE(cancel, QString("Confirm Trim"));
                QCOMPARE(uiNumber(uint64_t(4167)), QString("4167"));
                QCOMPARE(uiDimensionName(2), QString("The End"));
                QCOMPARE(uiProgressText("[2/6] Scanning Database..."), QString("[2/6] Scanning Database..."));
                // The window's copy of the core's message is word for word the core's.
                QCOMPARE(uiWorldInUseMessage(), QString::fromUtf8(kWorldInUseMessage));
            } else {
                QVERIFY2(cancel != "Confirm Trim", qPrintable(language));
                QVERIFY2(uiDimensionName(0) != "Overworld" || language == "fr", qPrintable(language));
                QVERIFY2(uiProgressText("[2/6] Scanning Database...") != "[2/6] Scanning Database...",
                         qPrintable(language));
                QCOMPARE(uiNumber(uint64_t(4167)), QLocale(language).toString(4167));
            }
            // A text the core reports that is no label at all passes as it is.
            QCOMPARE(uiProgressText("42%"), QString("42%"));
        }
        QVERIFY(installLanguage(QString()));
        QCOMPARE(currentLanguage(), QString());
        QCOMPARE(uiNumber(uint64_t(4167)), QString("4167"));
        QCOMPARE(QCoreApplication::translate("worldWindow", "Confirm Trim"), QString("Confirm Trim"));


    }

    // The Language menu lists every language by its own name, applies the choice at
    // once and remembers it.
    void languageMenu() {
        Corvane main;
        QMenu* menu = main.findChild<QMenu*>("menu_Language");
        QVERIFY(menu);
        QStringList names;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) names << a->text();
        QCOMPARE(names, (QStringList{"System default", "English", "Deutsch", "Español", "Français",
                                     "Português (Brasil)", "Русский", "简体中文", "日本語", "한국어"}));
        QVERIFY(main.findChild<QAction*>("language_system")->isChecked());
        main.findChild<QAction*>("language_de")->trigger();
        QCOMPARE(currentLanguage(), QString("de"));
        QCOMPARE(main.findChild<QMenu*>("menu_Help")->title(), QString("&Hilfe"));
        QVERIFY(main.findChild<QAction*>("language_de")->isChecked());
        Corvane again;  // as at the next start
        QVERIFY(again.findChild<QAction*>("language_de")->isChecked());
        applySavedLanguage();
        QCOMPARE(currentLanguage(), QString("de"));
        main.findChild<QAction*>("language_system")->trigger();
        QCOMPARE(main.findChild<QMenu*>("menu_Help")->title(),
                 QCoreApplication::translate("CorvaneClass", "&Help"));
        QVERIFY(main.findChild<QAction*>("language_system")->isChecked());
    }

    void mainRoad_data() {
        QTest::addColumn<QString>("language");
        for (const QString& l : kLanguages) QTest::newRow(qPrintable(l)) << l;
    }

    // Start, world window, preview, confirmation, trim and closing box in the
    // language; Escape at either question deletes nothing.
    void mainRoad() {
        QFETCH(QString, language);
        QVERIFY(installLanguage(code(language)));
        setScreenAreaOverride(QRect(0, 0, 1366, 728));
        shotName = language + "/road";
        const QString world = world_.path() + "/" + language;
        QVERIFY(copyTree(world_.path() + "/pristine", world));
        auto tr = [](const char* context, const char* text) { return QCoreApplication::translate(context, text); };

        Corvane main;
        main.show();
        QCOMPARE(main.findChild<QMenu*>("menu_File")->title(), tr("CorvaneClass", "&File"));
        QVERIFY2(overflowing(&main).isEmpty(), qPrintable(overflowing(&main).join("\n")));
        const QList<worldWindow*> before = topLevel<worldWindow>();
        main.loadWorld(world);
        QPointer<worldWindow> ww;
        for (worldWindow* w : topLevel<worldWindow>())
            if (!before.contains(w)) ww = w;
        QVERIFY(ww);
        // However this row ends, its windows go with it.
        struct closer {
            QPointer<worldWindow> w;
            ~closer() {
                // Closing the world window asks first, as Exit does: Yes.
                boxAnswerer yes([](const metBox&) { return QMessageBox::Yes; });
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t->isVisible() && t != w) t->close();
                if (w) w->close();
            }
        } closeAtEnd{ww};

        QCOMPARE(ww->findChild<QPushButton*>("pruneButton")->text(), tr("worldWindow", "Trim World"));
        const char* fields[] = {"overworldX1", "overworldX2", "overworldZ1", "overworldZ2"};
        const char* values[] = {"-64", "63", "-64", "63"};
        for (int i = 0; i < 4; ++i) ww->findChild<QLineEdit*>(fields[i])->setText(values[i]);
        if (!ww->findChild<QCheckBox*>("overworldCheck")->isChecked()) ww->findChild<QCheckBox*>("overworldCheck")->click();
        QVERIFY2(overflowing(ww).isEmpty(), qPrintable(overflowing(ww).join("\n")));

        // The preview counts in the language, and its texts fit.
        ww->findChild<QPushButton*>("previewButton")->click();
        QCOMPARE(topLevel<previewWindow>().size(), 1);
        QPointer<previewWindow> preview = topLevel<previewWindow>().first();
        QTRY_VERIFY_WITH_TIMEOUT(!preview->isScanning(), 60000);
        saveShot(preview, "preview");
        QVERIFY2(overflowing(preview).isEmpty(), qPrintable(overflowing(preview).join("\n")));
        preview->close();
        QTRY_VERIFY(preview.isNull());

        auto trimUntil = [&](boxAnswerer::choose choose, int boxes) {
            auto answers = std::make_unique<boxAnswerer>(std::move(choose));
            ww->findChild<QPushButton*>("pruneButton")->click();
            // The caller compares what came: a missing box fails there.
            (void)QTest::qWaitFor([&] { return answers->met.size() >= boxes; }, 60000);

            QTest::qWait(100);  // no further box may follow
            return answers;
        };
        // Escape at the confirmation: nothing more is asked, nothing is trimmed.
        {
            auto a = trimUntil([](const metBox&) { return QMessageBox::Escape; }, 1);
            QCOMPARE(a->met.size(), 1);
            QCOMPARE(a->met[0].title, tr("worldWindow", "Confirm Trim"));
            QCOMPARE(a->met[0].defaultButton, QMessageBox::Cancel);
            QCOMPARE(a->met[0].escapeButton, QMessageBox::Cancel);
            QVERIFY2(a->met[0].overflowing.isEmpty(), qPrintable(a->met[0].overflowing.join("\n")));
            QVERIFY(topLevel<pruneWindow>().isEmpty());
        }
        const QString backupTitle = tr("worldWindow", "Backup World?");
        // Escape at the backup question (Yes, No or Cancel; Enter presses none): no trim either.
        {
            auto a = trimUntil([&](const metBox& b) { return b.title == backupTitle ? QMessageBox::Escape : QMessageBox::Ok; },
                               2);
            QCOMPARE(a->met.size(), 2);
            QCOMPARE(a->met[1].title, backupTitle);
            QCOMPARE(a->met[1].defaultButton, QMessageBox::NoButton);
            QVERIFY(topLevel<pruneWindow>().isEmpty());
        }
        // Trim with a backup, and the closing box in the language.
        auto a = trimUntil([&](const metBox& b) { return b.title == backupTitle ? QMessageBox::Yes : QMessageBox::Ok; }, 3);
        QCOMPARE(a->met.size(), 3);
        QCOMPARE(a->met[2].title, tr("pruneWindow", "Prune Completed..."));
        QVERIFY2(a->met[2].text.startsWith(tr("pruneWindow", "The trim is complete.") + "\n"), qPrintable(a->met[2].text));
        QVERIFY2(a->met[2].text.contains(uiDimensionName(0)), qPrintable(a->met[2].text));
        // The counts in the language's grouping, the size with its decimal mark.
        if (language == "de") QVERIFY2(a->met[2].text.contains(QRegularExpression("\\d\\.\\d{3} ")), qPrintable(a->met[2].text));
        if (language == "de") QVERIFY2(a->met[2].text.contains(QRegularExpression("\\d,\\d+ MiB")), qPrintable(a->met[2].text));
        if (language == "en") QVERIFY2(a->met[2].text.contains(QRegularExpression("\\d,\\d{3} ")), qPrintable(a->met[2].text));

        QVERIFY2(a->met[2].overflowing.isEmpty(), qPrintable(a->met[2].overflowing.join("\n")));
        QCOMPARE(topLevel<pruneWindow>().size(), 1);
        QPointer<pruneWindow> prune = topLevel<pruneWindow>().first();
        QVERIFY2(overflowing(prune).isEmpty(), qPrintable(overflowing(prune).join("\n")));
        // The trim's last label, reported by the core in its log's words, is shown in the language.
        QCOMPARE(prune->findChild<QLabel*>("progressLabel")->text(), tr("progress", "Done."));
        if (language != "en") QVERIFY(prune->findChild<QLabel*>("progressLabel")->text() != "Done.");

        saveShot(prune, "prune window");
        // The log stays English whatever the windows speak.
        const QStringList logs = QDir("logs").entryList(QDir::Files, QDir::Time);
        QVERIFY(!logs.isEmpty());
        QFile log("logs/" + logs.first());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logText = log.readAll();
        QVERIFY(logText.contains("Prune Program Started."));
        QVERIFY(logText.contains("Scanning database complete."));
        QVERIFY(prune->close());
        QTRY_VERIFY(prune.isNull());
        a.reset();  // its answers were for the trim


        // The restore from that backup asks in the language too, and Escape keeps the world.
        const std::vector<WorldBackup> backups = listWorldBackups(world.toStdString(), QDir::homePath().toStdString());
        QVERIFY(!backups.empty());
        restoreWindow restore(world, backups, areasFile{});
        restore.show();
        restore.waitForMap();
        QTRY_VERIFY2(!restore.map(0)->cells().empty(), qPrintable(restore.findChild<QLabel*>("restoreState")->text()));
        QVERIFY2(overflowing(&restore).isEmpty(), qPrintable(overflowing(&restore).join("\n")));

        restore.addArea(0, -256, 255, -256, 255);
        saveShot(&restore, "restore");
        boxAnswerer escape([](const metBox&) { return QMessageBox::Escape; });
        restore.restoreAreas();
        restore.waitForRun();
        QVERIFY2(escape.met.size() == 1, qPrintable(restore.findChild<QLabel*>("restoreState")->text()));

        QCOMPARE(escape.met[0].title, tr("restoreWindow", "Confirm Restore"));
        QCOMPARE(escape.met[0].defaultButton, QMessageBox::Cancel);
        QCOMPARE(escape.met[0].escapeButton, QMessageBox::Cancel);
        QVERIFY2(escape.met[0].overflowing.isEmpty(), qPrintable(escape.met[0].overflowing.join("\n")));
        QCOMPARE(restore.findChild<QLabel*>("restoreState")->text(), tr("restoreWindow", "Not restored; nothing was changed."));
        restore.close();
        ww->close();
    }

    // The confirmation in a translation tells what the English one tells, line
    // for line and number for number: the places beside the areas, in the full
    // list and in the short one a small screen gets, and the world spawn's
    // warning with its coordinates.
    void confirmationSaysWhatEnglishSays_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("smallScreen");
        for (const QString& l : kLanguages)
            for (bool small : {false, true})
                QTest::newRow(qPrintable(l + (small ? " short" : " full"))) << l << small;
    }

    void confirmationSaysWhatEnglishSays() {
        QFETCH(QString, language);
        QFETCH(bool, smallScreen);
        QVERIFY(installLanguage(code(language)));
        setScreenAreaOverride(smallScreen ? QRect(0, 0, 800, 300) : QRect(0, 0, 1600, 1000));
        pruneValues v;
        v.worldDir = (world_.path() + "/pristine").toStdString();
        v.overworld = dimensionFromBlocks(true, -64, 63, -64, 63);
        // Twelve areas of their own and one place of three: ten named, five more
        // areas in three more places.
        for (int i = 1; i <= 12; ++i)
            v.overworld.areas.push_back(keepArea::rectangle("A" + std::to_string(i), i * 200, 0, i * 200 + 15, 15));
        for (int i = 0; i < 3; ++i) v.overworld.areas.push_back(keepArea::rectangle("P", i * 16, 400, i * 16 + 15, 415));
        const previewResult plan;
        const trimSummary english = summarizeTrim("W", v, plan, smallScreen ? 0 : 10);
        QMessageBox box;
        fillTrimConfirmation(box, "W", v, plan);
        const QStringList lines = box.informativeText().split('\n');
        QCOMPARE(lines.size(), int(english.lines.size()));
        bool places = false, spawn = false;
        for (size_t i = 0; i < english.items.size(); ++i) {
            const trimSummaryItem& item = english.items[i];
            const QString& line = lines[int(i)];
            if (language == "en") QCOMPARE(line, QString::fromStdString(english.lines[i]));
            QVERIFY2(!line.contains('%'), qPrintable(line));
            for (int64_t n : item.numbers) QVERIFY2(line.contains(QString::number(n)), qPrintable(line));
            places |= item.what == trimSummaryItem::kind::KeepMoreAreas ||
                      item.what == trimSummaryItem::kind::KeepAreasInPlaces;
            spawn |= item.what == trimSummaryItem::kind::SpawnDeleted;
        }
        QVERIFY(places);
        QVERIFY(spawn);
    }

    void textsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QRect>("screen");
        // 1366 x 768 less a task bar, the 1024 x 700 laptop; 1920 x 1080 and
        // 1600 x 1000 (the smallest the windows are made for) at 200 %.
        const QList<QPair<const char*, QRect>> screens = {{"1366x768", QRect(0, 0, 1366, 728)},
                                                          {"1024x700", QRect(0, 0, 1024, 700)},

                                                          {"1920x1080 at 2", QRect(0, 0, 960, 520)},
                                                          {"1600x1000 at 2", QRect(0, 0, 800, 500)}};
        for (const QString& l : kLanguages)
            for (const auto& s : screens)
                QTest::newRow(qPrintable(l + " " + s.first)) << l << s.second;
    }

    // Every window with its texts whole: each window fits the screen (scrolling
    // where it must), no label, button or box is narrower than its text, and no
    // two of its buttons or menu entries answer the same Alt+letter.

    void textsFit() {
        QFETCH(QString, language);
        QFETCH(QRect, screen);
        QVERIFY(installLanguage(code(language)));
        setScreenAreaOverride(screen);
        shotName = QString("%1/%2x%3").arg(language).arg(screen.width()).arg(screen.height());
        const QString world = world_.path() + "/pristine";
        struct made {
            const char* name;
            std::function<QWidget*()> make;
        };
        const QList<made> windows = {
            {"main window", [] { return new Corvane; }},
            {"world chooser", [] { return new worldChooser(QStringList{}, nullptr); }},
            {"world window", [world] {
                 auto* w = new worldWindow;
                 w->receiveWorldDirectory(world);
                 return w;
             }},
            {"preview", [world] {
                 pruneValues v;
                 v.worldDir = world.toStdString();
                 return new previewWindow(v);
             }},
            {"keep areas", [world] { return new areasDialog(world, areasFile{}); }},
            {"areas from the world", [] { return new worldAreasPicker; }},
            {"rectangle", [] { return new areaEditor(keepArea::rectangle("A", 0, 0, 15, 15)); }},
            {"circle", [] { return new areaEditor(keepArea::circle("B", 0, 0, 64)); }},
            {"restore", [world] { return new restoreWindow(world, {}, areasFile{}); }},
            {"prune window", [] { return new pruneWindow; }},
        };
        QStringList problems;
        for (const made& m : windows) {
            std::unique_ptr<QWidget> w(m.make());
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            fitWindowToScreen(w.get());
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            for (const QString& p : overflowing(w.get())) problems << QString("%1: %2").arg(m.name, p);
            for (const QString& p : sharedAccelerators(w.get())) problems << QString("%1: %2").arg(m.name, p);
            saveShot(w.get(), m.name);

            // The world window asks before it goes, as Exit does: that question
            // fits too, and a stray Enter does not answer it.
            boxAnswerer yes([](const metBox&) { return QMessageBox::Yes; });
            w->close();
            if (qobject_cast<worldWindow*>(w.get())) {
                if (yes.met.size() != 1) {
                    problems << QString("%1: closing asked %2 questions").arg(m.name).arg(yes.met.size());
                } else {
                    for (const QString& p : yes.met[0].overflowing) problems << QString("%1 closing: %2").arg(m.name, p);
                    if (yes.met[0].defaultButton == QMessageBox::Yes)
                        problems << QString("%1 closing: Yes is the default").arg(m.name);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

private:
    QTemporaryDir world_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    installAppFonts();  // the fonts the program itself uses
    testsupport::ScratchWorkingFolder work({QStringLiteral("data"), QStringLiteral("logs")});
    if (!work.isValid()) return 1;
    return testsupport::runTestClasses<languageTest>(argc, argv);
}

#include "language_test.moc"
