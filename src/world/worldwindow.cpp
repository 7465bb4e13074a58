#include "world/worldwindow.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QFileInfo>
#include <QGridLayout>
#include <QSpacerItem>
#include <QProgressDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

#include "app/applocations.h"
#include "app/constants.h"
#include "app/dialogstyle.h"
#include "app/language.h"
#include "app/screenfit.h"
#include "app/worldpresence.h"
#include "app/textfile.h"
#include "engine/previewscan.h"
#include "engine/run_messages.h"
#include "engine/trim_summary.h"
#include "nbt/leveldat.h"
#include "platform/console.h"
#include "preview/previewwindow.h"
#include "preview/restorewindow.h"
#include "world/areasdialog.h"
#include "world/areasstore.h"
#include "prune/prunewindow.h"
#include "world/coordinatefield.h"
#include "world/trimsettings.h"

namespace {

const char* const sectionNames[3] = {"Overworld", "Nether", "End"};

QString number(int64_t v) { return QString::number(static_cast<qlonglong>(v)); }

// One line of the confirmation in the language in use: counts grouped its way,
// coordinates as the game writes them.
QString summaryLine(const trimSummaryItem& i) {
    using kind = trimSummaryItem::kind;
    const QString dim = uiDimensionName(i.dimension);
    auto count = [&i](size_t at) { return uiNumber(i.numbers.at(at)); };
    const QString indent = QStringLiteral("  ");
    switch (i.what) {
        case kind::World:
            //: The confirmation's first line; %1 is the world's name.
            return QCoreApplication::translate("trimSummary", "World: %1").arg(QString::fromStdString(i.text));
        case kind::KeepBlocks: {
            QStringList n;
            for (int64_t v : i.numbers) n << number(v);
            //: %1 is a dimension; %2 to %5 the kept blocks' X and Z ranges; %6,%7 to %8,%9 the same in chunks.
            return QCoreApplication::translate("trimSummary", "%1: keep blocks X %2 to %3, Z %4 to %5 (chunks %6,%7 to %8,%9).")
                .arg(dim, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
        }
        case kind::KeepOnlyAreas:
            //: %1 is a dimension that has no safe area, only the keep areas listed below it.
            return QCoreApplication::translate("trimSummary", "%1: keep only the areas below.").arg(dim);
        case kind::KeepArea:
            //: %1 describes one keep area.
            return indent + QCoreApplication::translate("trimSummary", "Keep %1.").arg(uiAreaText(i.area));
        case kind::KeepNamedAreas:
            //: %1 is the name many areas share (chunks with player evidence), %2 how many (2 or more).
            return indent + QCoreApplication::translate("trimSummary", "Keep \"%1\": %2 areas.").arg(QString::fromStdString(i.text), count(0));
        case kind::KeepMoreAreas:
        case kind::KeepAreasInPlaces: {
            // Areas of one name next to each other are one place; there are never
            // more places than areas.
            const bool more = i.what == kind::KeepMoreAreas;
            const int64_t areas = i.numbers.at(0), places = i.numbers.at(1);
            //: After the areas named one by one (or instead of them, in a short confirmation): how many areas
            //: are kept besides, %1, in how many places, %2 (areas of one name next to each other are one place).
            const char* text =
                more ? (areas == 1   ? QT_TRANSLATE_NOOP("trimSummary", "Keep 1 more area in 1 more place.")
                        : places == 1 ? QT_TRANSLATE_NOOP("trimSummary", "Keep %1 more areas in 1 more place.")
                                      : QT_TRANSLATE_NOOP("trimSummary", "Keep %1 more areas in %2 more places."))
                     : (areas == 1   ? QT_TRANSLATE_NOOP("trimSummary", "Keep 1 area in 1 place.")
                        : places == 1 ? QT_TRANSLATE_NOOP("trimSummary", "Keep %1 areas in 1 place.")
                                      : QT_TRANSLATE_NOOP("trimSummary", "Keep %1 areas in %2 places."));
            QString line = QCoreApplication::translate("trimSummary", text);
            if (line.contains(QLatin1String("%2"))) return indent + line.arg(count(0), count(1));
            if (line.contains(QLatin1String("%1"))) return indent + line.arg(count(0));
            return indent + line;
        }
        case kind::Margin:
            return indent + (i.numbers.at(0) == 1 ? QCoreApplication::translate("trimSummary", "Plus %1 chunk around every area.")
                                                  : QCoreApplication::translate("trimSummary", "Plus %1 chunks around every area."))
                                .arg(count(0));
        case kind::Deletes:
            //: %1 chunks of the %2 the dimension stores go, with %3 digests (the game's lists of a chunk's
            //: entities), %4 entities and %5 portal records.
            return indent + QCoreApplication::translate("trimSummary", "Deletes %1 of %2 chunks, %3 digests, %4 entities and %5 portal records.")
                                .arg(count(0), count(1), count(2), count(3), count(4));
        case kind::AllZeros:
            //: %1 is a dimension whose four safe-area fields are all 0.
            return indent + QCoreApplication::translate("trimSummary", "The %1 safe area is still all zeros: only chunk 0,0 is kept.").arg(dim);
        case kind::AllDeleted:
            //: %1 is how many chunks, %2 the dimension: every chunk it stores goes.
            return indent + QCoreApplication::translate("trimSummary", "All %1 %2 chunks will be deleted.").arg(count(0), dim);
        case kind::SpawnDeleted:
            //: %1 and %2 are the world spawn's block coordinates (never grouped).
            return indent + QCoreApplication::translate("trimSummary",
                                                        "The world spawn (X %1, Z %2) is outside every kept area: its "
                                                        "chunk is deleted, and players who join there get new terrain.")
                                .arg(number(i.numbers.at(0)), number(i.numbers.at(1)));
        case kind::NothingTrimmed:
            return QCoreApplication::translate("trimSummary", "No dimension is trimmed: nothing will be deleted.");
        case kind::Unlisted:
            return QCoreApplication::translate("trimSummary", "Entities that no chunk digest lists: %1 will be deleted.").arg(count(0));
        case kind::LostIds: {
            QStringList where;
            for (const auto& d : i.perDimension) where << uiDimensionName(d.first) + QLatin1Char(' ') + uiNumber(d.second);
            //: %1 is how many entity ids, %2 where they are ("Overworld 6, Nether 17").
            return QCoreApplication::translate("trimSummary", "Digests list %1 entities that no longer exist (%2): they are cut out of the digests, in "
                             "every dimension, ticked or not.")
                .arg(count(0), where.join(QStringLiteral(", ")));
        }
    }
    return QString();
}

// Anything that is not a whole decimal number (empty, a lone "-", "12a", "1.5")
// counts as 0.
int64_t fieldValue(const QLineEdit* field) { return field->text().toLongLong(); }

}  // namespace

worldWindow::worldWindow(QWidget* /*parent*/) : QMainWindow(nullptr) {
    ui.setupUi(this);
    alignColumns();

    for (const dimensionRow& row : ui.dimensions) {
        for (QLineEdit* f : row.fields()) {
            connect(f, &QLineEdit::textEdited, this, &worldWindow::valueChanged);
            f->setValidator(new blockCoordinateValidator(f));
            f->setProperty("plainToolTip", f->toolTip());
            f->setProperty("plainStatusTip", f->statusTip());
            // Also after a value is set in code (loading a world, a safe area drawn on
            // the preview), so a stored value out of range is marked too.
            connect(f, &QLineEdit::textChanged, this, &worldWindow::fieldsChanged);
        }
    }
    for (const dimensionRow& row : ui.dimensions)
        connect(row.include, &QCheckBox::stateChanged, this, &worldWindow::inputChecked);
    connect(ui.optimizeCheck, &QCheckBox::stateChanged, this, &worldWindow::inputChecked);
    connect(ui.pruneButton, &QPushButton::clicked, this, &worldWindow::pruneWorld);

    statusBar()->showMessage(versionText);
    setWindowTitle(appTitle);
    fitWindowToScreen(this);

    // Every action but the two placeholders and the duplicate profile entry
    // answers through the menu handler.
    QAction* const menuActions[] = {
        ui.actionOpen,          ui.actionSave,           ui.actionExit,
        ui.actionCut,           ui.actionCopy,           ui.actionPaste,
        ui.actionPendingTicks,  ui.actionPrune,          ui.actionResetEnd,
        ui.actionResetNether,   ui.actionRemovePortals,  ui.actionResetVillages,
        ui.actionResetPlayers,  ui.actionResetWorld,     ui.actionPreferences,
        ui.actionProfileSelect, ui.actionProfileSave,    ui.actionAbout,
        ui.actionCheckUpdates,  ui.actionEnableAchievements, ui.actionOptimize,
        ui.actionWorldSpawn,    ui.actionResetPlayerLocations, ui.actionOPS,
        ui.actionResetDragon,   ui.actionResetOverworld, ui.actionMobDespawn,
        ui.actionHostileMobs,   ui.actionPassiveMobs,    ui.actionRemoveEntities,
        ui.actionRemoveBlocks,  ui.actionDeleteRegions,  ui.actionDeleteChunks,
    };
    for (QAction* a : menuActions) connect(a, &QAction::triggered, this, &worldWindow::onMenuActionTriggered);

    connect(ui.previewButton, &QPushButton::clicked, this, &worldWindow::previewWorld);
    connect(ui.actionPreview, &QAction::triggered, this, &worldWindow::previewWorld);
    connect(ui.areasButton, &QPushButton::clicked, this, &worldWindow::editAreas);
    connect(ui.actionAreas, &QAction::triggered, this, &worldWindow::editAreas);
    connect(ui.actionRestore, &QAction::triggered, this, &worldWindow::restoreFromBackup);
    connect(ui.actionOpenLogs, &QAction::triggered, this, [this] { openLogsFolder(this); });
    // The menu entry presses the button, so a disabled button stops both.
    connect(ui.actionTrim, &QAction::triggered, ui.pruneButton, &QPushButton::click);
    connect(&count_, &backgroundTask::finished, this, &worldWindow::pruneCountFinished);
    connect(&liveBackup_, &backgroundTask::finished, this, &worldWindow::liveBackupFinished);
    connect(&rescue_, &backgroundTask::finished, this, &worldWindow::rescueFinished);
}

// The tasks stop what can be stopped and wait for the rest.
worldWindow::~worldWindow() = default;

void worldWindow::closeEvent(QCloseEvent* event) {
    // A backup on its way is let finish: its result is told in this window.
    if (liveBackup_.isRunning()) {
        event->ignore();
        return;
    }
    if (!leaving_) {
        // The title bar's close button leaves the program, as Exit does: it asks
        // the same question first, and No keeps the window. A count for a trim
        // still running is given up first, so its confirmation can never come up
        // behind this question.
        count_.cancel();
        if (!confirmExit()) {
            event->ignore();
            return;
        }
        leaving_ = true;
        emit exitAll();
    }
    // No question may come up for a world window that is gone.
    count_.cancel();
    // A rescue stops and removes its unfinished copy; the world is never touched.
    rescue_.cancel();
    QMainWindow::closeEvent(event);
}

namespace {

// A Yes/No question whose No is the default, so a stray Enter keeps the window.
// A message box sizes itself before its buttons take the dialogs' look and the
// platform's icons: a short question with long button names ("いいえ(&N)")
// would cut them, so each button asks for its whole width first.
bool askYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    for (QAbstractButton* b : box.buttons()) {
        b->ensurePolished();
        b->setMinimumWidth(b->sizeHint().width());
    }
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool worldWindow::confirmExit() { return askYesNo(this, tr("Confirm Exit"), tr("Are you sure you wish to exit?")); }

void worldWindow::onMenuActionTriggered() {
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) return;
    const QString name = action->objectName();
    // Both confirmations are Yes/No questions whose default is No, so a stray
    // Enter never leaves the window.
    auto confirmed = [this](const QString& title, const QString& text) { return askYesNo(this, title, text); };
    if (name == QLatin1String("actionOpen")) {
        if (confirmed(tr("Confirm Close Window"),
                      tr("Close this world and choose another one?<br>The values you entered are kept."))) {
            leaving_ = true;
            emit closingWindow();
            close();
        }
    } else if (name == QLatin1String("actionExit")) {
        if (confirmExit()) {
            leaving_ = true;
            emit exitAll();
            close();
        }
    } else if (name == QLatin1String("actionAbout")) {
        actionAbout();
    } else {
        //: Title of the box that says a menu entry does nothing yet.
        QMessageBox::warning(this, tr("Error:"), tr("This feature has not been implemented yet"), QMessageBox::Ok);
    }
}

void worldWindow::actionAbout() {
    //: Title of the About box; %1 is the program's name.
    QMessageBox::about(this, tr("About %1").arg(appTitle), aboutBoxText());
}

void worldWindow::pruneWindowClosed() {
    // Back to the form, so another trim (or another world) needs no restart.
    setEnabled(true);
    show();
    raise();
    activateWindow();
}

dimensionBounds worldWindow::readDimensionFields(int dimension) const {
    const dimensionRow& row = ui.dimensions[dimension];
    dimensionBounds d;
    d.dimension = dimension;
    d.x1 = fieldValue(row.x1);
    d.x2 = fieldValue(row.x2);
    d.z1 = fieldValue(row.z1);
    d.z2 = fieldValue(row.z2);
    return d;
}

void worldWindow::showDimensionBounds(dimensionBounds b, bool rewriteFields) {
    if (b.dimension < 0 || b.dimension >= int64_t(ui.dimensions.size())) return;
    const dimensionRow& w = ui.dimensions[size_t(b.dimension)];
    if (rewriteFields) {
        w.x1->setText(number(b.x1));
        w.x2->setText(number(b.x2));
        w.z1->setText(number(b.z1));
        w.z2->setText(number(b.z2));
    }
    // Coordinates are written as the game writes them, never grouped: they are
    // typed back into the game and into these fields.
    //: A range of block coordinates, such as "-320 to 319".
    w.xRange->setText(tr("%1 to %2").arg(number(b.blockX1), number(b.blockX2)));
    w.zRange->setText(tr("%1 to %2").arg(number(b.blockZ1), number(b.blockZ2)));
    //: The chunks a safe area keeps: first chunk X,Z to last chunk X,Z.
    w.chunks->setText(tr("Chunks (%1,%2 to %3,%4)")
                          .arg(number(b.chunkX1), number(b.chunkZ1), number(b.chunkX2 - 1), number(b.chunkZ2 - 1)));
    alignColumns();
}

void worldWindow::alignColumns() {
    // Each dimension is a grid of its own. The field columns have one width in
    // all three, room for the longest coordinate, whatever a field's border (focus,
    // error) asks for; the range column is as wide as the widest range needs.
    QLineEdit* sample = ui.dimensions[0].x1;
    sample->ensurePolished();
    const QFontMetrics fm = sample->fontMetrics();
    // QLineEdit's own hint is 17 "x" plus its frame and padding; keep the frame
    // and padding, and the room of the longest value.
    const int frame = std::max(0, sample->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')));
    const int fieldWidth = frame + fm.horizontalAdvance(QStringLiteral("-30000000")) + fm.averageCharWidth() * 2;
    int rangeWidth = 0;
    for (const dimensionRow& row : ui.dimensions)
        for (const QLabel* l : {row.chunks, row.xRange, row.zRange}) rangeWidth = std::max(rangeWidth, l->sizeHint().width());
    for (const dimensionRow& row : ui.dimensions) {
        row.layout->setColumnMinimumWidth(1, fieldWidth);
        row.layout->setColumnMinimumWidth(2, fieldWidth);
        row.layout->setColumnMinimumWidth(3, rangeWidth);
    }
}

void worldWindow::receiveWorldDirectory(QString dir) {
    worldDir = dir;
    // Marked open for as long as this window shows it, so another copy of the
    // program that finds it in use can say who may hold it.
    presence_.reset(new worldPresence(worldDir));
    setWindowTitle(appTitle + QStringLiteral(" - ") +
                   QString::fromStdString(worldDisplayName(worldDir.toStdString())));

    // This world's own values; a world never trimmed starts from the values last
    // typed anywhere, but never with another world's dimensions ticked.
    for (int dim = 0; dim < 3; ++dim) {
        dimensionBounds d = readWorldDimensionSettings(worldDir, QString::fromLatin1(sectionNames[dim]));
        d.dimension = dim;
        showDimensionBounds(computeDimensionBounds(d));
    }

    // Optimize is a choice about this world too: another world's tick is not taken over.
    const QString optimize = readWorldSettingText(worldDir, QStringLiteral("Options"), QStringLiteral("optimize"), false);
    const QString yes = QStringLiteral("Yes");  // exactly so: "yes" or "YES" is not a yes
    // All read before any box is ticked: ticking one writes the settings back.
    bool trimmed[3];
    for (int dim = 0; dim < 3; ++dim)
        trimmed[dim] =
            readWorldSettingText(worldDir, QString::fromLatin1(sectionNames[dim]), QStringLiteral("trim"), false) == yes;
    ui.optimizeCheck->setChecked(optimize == yes);
    for (int dim = 0; dim < 3; ++dim) ui.dimensions[dim].include->setChecked(trimmed[dim]);

    QString error;
    areas_ = loadWorldAreas(worldDir, &error);
    showAreasCount();
    if (!error.isEmpty())
        //: %1 says why.
        QMessageBox::warning(this, tr("Areas not read"),
                             tr("The keep areas saved for this world could not be read: %1\n"
                                "The world opens without them.")
                                 .arg(error));
}

void worldWindow::valueChanged() {
    // The fields keep what is being typed ("-" on the way to "-320").
    for (int dim = 0; dim < 3; ++dim) {
        const dimensionRow& row = ui.dimensions[size_t(dim)];
        bool usable = true;
        for (const QLineEdit* f : row.fields()) usable = usable && checkCoordinate(f->text()) == coordinateState::Ok;
        if (usable) {
            showDimensionBounds(computeDimensionBounds(readDimensionFields(dim)), false);
        } else {
            // A field in error names no block: the labels show none rather than
            // the chunks of a number the trim would never take.
            const QString none = QString::fromUtf8("\u2014");
            row.xRange->setText(none);
            row.zRange->setText(none);
            //: The chunk label of a dimension whose fields hold no usable block; %1 is a dash.
            row.chunks->setText(tr("Chunks (%1)").arg(none));
        }
    }
    // One replacement of the file per keystroke rather than twelve.
    writeWorldSettings(worldDir, typedSettings());
}

QVector<settingEntry> worldWindow::typedSettings() const {
    const char* const keys[4] = {"x1", "x2", "z1", "z2"};
    QVector<settingEntry> entries;
    for (int dim = 0; dim < 3; ++dim) {
        const QString section = QString::fromLatin1(sectionNames[dim]);
        const std::array<QLineEdit*, 4> fields = ui.dimensions[dim].fields();
        for (int i = 0; i < 4; ++i) {
            qint64 value = 0;
            // A field in error is not stored: the file keeps its last good value.
            if (checkCoordinate(fields[i]->text(), &value) == coordinateState::Ok)
                entries.push_back({section, QString::fromLatin1(keys[i]), number(value)});
        }
    }
    return entries;
}

void worldWindow::inputChecked() {
    auto yesNo = [](const QCheckBox* box) {
        return box->checkState() != Qt::Unchecked ? QStringLiteral("Yes") : QStringLiteral("No");
    };
    QVector<settingEntry> entries;
    for (int dim = 0; dim < 3; ++dim)
        entries.push_back(
            {QString::fromLatin1(sectionNames[dim]), QStringLiteral("trim"), yesNo(ui.dimensions[dim].include)});
    entries.push_back({QStringLiteral("Options"), QStringLiteral("optimize"), yesNo(ui.optimizeCheck)});
    writeWorldSettings(worldDir, entries);
}

void worldWindow::pruneWorld() {
    const pruneValues values = formValues();

    // The values as typed are stored before the checks, so they are remembered
    // even when the trim is refused or cancelled; the chunks they round out to
    // are shown beside them, never written over them.
    writeWorldSettings(worldDir, typedSettings());

    if (!values.overworld.trim && !values.nether.trim && !values.end.trim) {
        if (!values.optimize) {
            QMessageBox::warning(this, tr("No dimensions selected..."),
                                 tr("You must select at least one dimension to trim or enable the "
                                    "optimize feature to just optimize the world."),
                                 QMessageBox::Ok);
            return;
        }
        const auto answer = QMessageBox::question(
            this, tr("Optimize Only?"),
            tr("You haven't selected any dimensions to trim.\nDo you just want to optimize the world?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes) return;
        loadPruneWorld(values);
        return;
    }
    countBeforePrune(values);
}

void worldWindow::setFormLocked(bool locked) {
    // The menu's shortcuts go too: a second Ctrl+T would start a second count.
    for (QWidget* w : {ui.windowBody, static_cast<QWidget*>(ui.menubar)}) w->setEnabled(!locked);
    for (QAction* a : {ui.actionTrim, ui.actionPreview, ui.actionAreas, ui.actionOpen}) a->setEnabled(!locked);
}

void worldWindow::countBeforePrune(const pruneValues& values) {
    // The same dry run the preview makes: the counts the confirmation shows are
    // the ones the trim will log, read before anything is changed. The count is
    // of the values as they are now: nothing on the form may change until the
    // user has answered (a tick changed meanwhile would be shown but not trimmed).
    setFormLocked(true);
    counted_ = values;
    countProgress_ = new QProgressDialog(tr("Counting what the trim would delete..."), tr("Cancel"), 0, 0, this);
    countProgress_->setWindowTitle(appTitle);
    countProgress_->setWindowModality(Qt::WindowModal);
    showProgressSoon(countProgress_);
    connect(countProgress_, &QProgressDialog::canceled, &count_, &backgroundTask::cancel);
    count_.start([values](const std::atomic<bool>& cancel, Reporter& quiet) {
        // The confirmation shows counts, not sizes: no second read of the tables.
        return scanWorldPreview(values, cancel, quiet, nullptr, false);
    });
}

void worldWindow::pruneCountFinished() {
    const previewResult plan = count_.takeResult();
    delete countProgress_;
    countProgress_ = nullptr;
    const bool confirmed = !count_.cancelled() && confirmPrune(counted_, plan);
    setFormLocked(false);
    if (confirmed) loadPruneWorld(counted_);
    if (liveRequested_) {
        liveRequested_ = false;
        startLiveBackup();
    }
}

void worldWindow::startLiveBackup() {
    if (liveBackup_.isRunning()) return;
    setFormLocked(true);
    liveProgress_ = new QProgressDialog(tr("Backing up the world while it runs..."), QString(), 0, 0, this);
    liveProgress_->setWindowTitle(appTitle);
    liveProgress_->setWindowModality(Qt::WindowModal);
    liveProgress_->setMinimumDuration(300);
    const std::string world = worldDir.toStdString(), home = platform::homeFolder();
    liveBackup_.start([world, home](const std::atomic<bool>&, Reporter& quiet) {
        return liveBackupWorld(world, home, quiet);
    });
}

void worldWindow::liveBackupFinished() {
    const BackupResult result = liveBackup_.takeResult();
    delete liveProgress_;
    liveProgress_ = nullptr;
    setFormLocked(false);
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(result.backupPath));
    const QString asOf = QString::fromStdString(result.live.consistentAsOf);
    if (result.ok) {
        QMessageBox box(QMessageBox::Information, tr("Backup Complete"),
                        result.whileInUse ? tr("Backed up while in use; consistent as of %1.").arg(asOf)
                                          : tr("Backed up; the world was no longer in use."),
                        QMessageBox::Ok, this);
        box.setInformativeText(tr("The backup is in %1").arg(folder));
        // A box sizes itself to its first line; the folder below needs room to
        // stay on one line.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(520, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                          1, grid->columnCount());
        box.exec();
    } else
        //: %1 is the reason, in English.
        QMessageBox::warning(this, tr("Backup Failed"),
                             tr("No backup was made (%1).\nThe world was not changed.")
                                 .arg(QString::fromStdString(result.error)));
}

void fillTrimConfirmation(QMessageBox& box, const std::string& worldName, const pruneValues& values,
                          const previewResult& plan) {
    const trimSummary summary = summarizeTrim(worldName, values, plan);
    // English shows the core's own lines, exactly as the command line's dry run
    // does; a translation words the same values.
    auto joined = [](const trimSummary& s) {
        QStringList lines;
        if (currentLanguage().isEmpty())
            for (const std::string& line : s.lines) lines << QString::fromStdString(line);
        else
            for (const trimSummaryItem& item : s.items) lines << summaryLine(item);
        return lines;
    };
    QStringList lines = joined(summary);
    // The box must fit the screen with its buttons: where the lines would not,
    // each dimension counts its areas in one line and the box lists them all
    // under "Show Details...".
    const QRect screen = availableAreaFor(&box);
    const QFontMetrics fm(box.font());
    const int textWidth = std::max(200, std::min(screen.width() - 160, 900));
    int rows = 0;
    for (const QString& line : lines) rows += 1 + fm.horizontalAdvance(line) / textWidth;
    const int room = (screen.height() - 48 - 170) / std::max(1, fm.lineSpacing());
    if (screen.isValid() && rows > room) {
        box.setDetailedText(lines.join(QLatin1Char('\n')));
        lines = joined(summarizeTrim(worldName, values, plan, 0));
    }
    box.setIcon(summary.warning ? QMessageBox::Warning : QMessageBox::Question);
    box.setWindowTitle(QCoreApplication::translate("worldWindow", "Confirm Trim"));
    box.setText(QCoreApplication::translate("worldWindow", "The trim will delete these records for good:"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setInformativeText(lines.join(QLatin1Char('\n')));
    // Message boxes size themselves to their first line; the lines below need room
    // to stay one line each, where the screen has it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::min(560, textWidth), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    //: The button that starts the trim, in the confirmation.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("worldWindow", "Trim"));
    // Enter, Escape and closing the box all keep the world as it is.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
}

bool worldWindow::confirmPrune(const pruneValues& values, const previewResult& plan) {
    if (plan.outcome.kind == OutcomeKind::Cancelled) return false;
    if (!plan.outcome.ok()) {
        const OutcomeWords words = outcomeText(plan.outcome, RunWords::TrimCount, worldDir);
        if (plan.outcome.kind == OutcomeKind::InUse) {
            // A world in use is never trimmed, but it can be backed up as it runs.
            QMessageBox box(QMessageBox::Warning, words.title, words.text, QMessageBox::Close, this);
            QPushButton* live = box.addButton(tr("Back Up Anyway (While Running)"), QMessageBox::ActionRole);
            box.setDefaultButton(QMessageBox::Close);
            box.setEscapeButton(QMessageBox::Close);
            box.exec();
            liveRequested_ = box.clickedButton() == live;
        } else if (plan.outcome.kind == OutcomeKind::Damaged) {
            offerRescue(words);
        } else {
            QMessageBox::warning(this, words.title, words.text);
        }
        return false;
    }

    QMessageBox box(this);
    fillTrimConfirmation(box, worldDisplayName(worldDir.toStdString()), values, plan);
    return box.exec() == QMessageBox::Ok;
}

void worldWindow::loadPruneWorld(pruneValues values) {
    // Escape or closing the box means Cancel: only a plain "No" trims without a copy.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Backup World?"), tr("Do you want to make a backup before starting?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes && answer != QMessageBox::No) return;
    const bool backup = answer == QMessageBox::Yes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    // One window per trim, gone once closed; closing it brings this one back.
    auto* prune = new pruneWindow();
    prune->setAttribute(Qt::WA_DeleteOnClose);
    connect(prune, &pruneWindow::closingPruneWindow, this, &worldWindow::pruneWindowClosed);
    prune->show();
    QApplication::restoreOverrideCursor();
    hide();
    emit sendPruneValues(values, backup);
    startPrune(*prune, values, backup);
}

void worldWindow::startPrune(pruneWindow& window, const pruneValues& values, bool backup) {
    window.receivePruneValues(values, backup);
}

pruneValues worldWindow::formValues() const {
    pruneValues values;
    values.worldDir = worldDir.toStdString();
    values.optimize = ui.optimizeCheck->checkState() != Qt::Unchecked;
    for (int dim = 0; dim < 3; ++dim) {
        const dimensionBounds d = readDimensionFields(dim);
        values.dimension(dim) = dimensionFromBlocks(ui.dimensions[dim].include->checkState() != Qt::Unchecked, d.x1, d.x2,
                                            d.z1, d.z2);
    }
    addKeepAreas(values);
    return values;
}

void worldWindow::addKeepAreas(pruneValues& values) const {
    // The form's rectangle stays the first area; without more areas and margins
    // the request is exactly what it always was.
    for (int dim = 0; dim < 3; ++dim) {
        values.dimension(dim).areas = areas_.areas[dim];
        values.dimension(dim).margin = areas_.margin[dim];
    }
}

void worldWindow::setKeepAreas(const areasFile& areas) {
    areas_ = areas;
    showAreasCount();
    QString error;
    if (!saveWorldAreas(worldDir, areas_, &error))
        //: %1 says why.
        QMessageBox::warning(this, tr("Areas not saved"),
                             tr("The keep areas could not be saved for next time: %1\n"
                                "They still apply to this session's trims.")
                                 .arg(error));
}

void worldWindow::showAreasCount() {
    // Places, as the Keep Areas tabs count them: a find of player evidence of
    // many areas is one.
    size_t n = 0;
    for (const auto& list : areas_.areas) n += countPlaces(list);
    //: The keep-areas button; %1 is how many places the world keeps (areas of one name next to each other are one).
    ui.areasButton->setText(n == 0 ? tr("Areas...")
                                   : n == 1 ? tr("Areas (%1 place)...").arg(uiNumber(uint64_t(n)))
                                            : tr("Areas (%1 places)...").arg(uiNumber(uint64_t(n))));
}

void worldWindow::restoreFromBackup() {
    const std::vector<WorldBackup> backups =
        listWorldBackups(worldDir.toStdString(), platform::homeFolder());
    if (backups.empty()) {
        QMessageBox::information(this, tr("No Backups"),
                                 tr("This world has no backups to restore from. A backup is made beside "
                                    "the world when you trim it with a backup."));
        return;
    }
    restoreWindow window(worldDir, backups, areas_, this);
    window.exec();
}

void worldWindow::editAreas() {
    areasDialog dialog(worldDir, areas_, this);
    if (dialog.exec() == QDialog::Accepted) setKeepAreas(dialog.areas());
}

void worldWindow::receiveArea(int dimension, QString name, qint64 x1, qint64 z1, qint64 x2, qint64 z2) {
    if (dimension < 0 || dimension > 2) return;
    areasFile areas = areas_;
    areas.areas[dimension].push_back(keepArea::rectangle(name.toStdString(), x1, z1, x2, z2));
    areas.present[dimension] = true;
    setKeepAreas(areas);
}

void worldWindow::previewWorld() {
    auto* preview = new previewWindow(formValues(), this);
    connect(preview, &previewWindow::sendSafeArea, this, &worldWindow::receiveSafeArea);
    connect(preview, &previewWindow::sendArea, this, &worldWindow::receiveArea);
    preview->show();
    preview->startScan();
}

void worldWindow::receiveSafeArea(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2) {
    if (dimension < 0 || dimension > 2) return;
    const dimensionRow& row = ui.dimensions[dimension];
    row.x1->setText(number(x1));
    row.x2->setText(number(x2));
    row.z1->setText(number(z1));
    row.z2->setText(number(z2));
    valueChanged();  // the labels and the settings file, exactly as after typing
}

void worldWindow::fieldsChanged() {
    //: Names a coordinate field in a message, after the dimension's name: "Overworld X From: ...".
    static const char* const fieldNames[4] = {QT_TRANSLATE_NOOP("worldWindow", "X From"),
                                              QT_TRANSLATE_NOOP("worldWindow", "X To"),
                                              QT_TRANSLATE_NOOP("worldWindow", "Z From"),
                                              QT_TRANSLATE_NOOP("worldWindow", "Z To")};
    QString firstProblem;
    for (int dim = 0; dim < 3; ++dim) {
        const std::array<QLineEdit*, 4> fields = ui.dimensions[dim].fields();
        for (int i = 0; i < 4; ++i) {
            QLineEdit* f = fields[size_t(i)];
            const QString problem = coordinateProblem(checkCoordinate(f->text()));
            // Named, so a value in a dimension out of sight (or not ticked) is found.
            if (firstProblem.isEmpty() && !problem.isEmpty())
                firstProblem = QStringLiteral("%1 %2: %3").arg(uiDimensionName(dim), tr(fieldNames[i]), problem);
            const bool error = !problem.isEmpty();
            if (f->property("error").toBool() != error) {
                f->setProperty("error", error);
                // Style sheet rules on a property apply only after polishing again.
                f->style()->unpolish(f);
                f->style()->polish(f);
            }
            f->setToolTip(error ? problem : f->property("plainToolTip").toString());
            f->setStatusTip(error ? problem : f->property("plainStatusTip").toString());
        }
    }
    const bool ok = firstProblem.isEmpty();
    ui.pruneButton->setEnabled(ok);
    ui.actionTrim->setEnabled(ok);
    ui.previewButton->setEnabled(ok);
    ui.actionPreview->setEnabled(ok);
    // A greyed-out button says why, on the button and below the form.
    //: Follows the description of a wrong coordinate; names the two buttons it disables.
    const QString why = firstProblem + QLatin1Char(' ') + tr("Trim World and Preview wait until it is fixed.");

    if (!ui.pruneButton->property("plainToolTip").isValid()) {
        ui.pruneButton->setProperty("plainToolTip", ui.pruneButton->toolTip());
        ui.previewButton->setProperty("plainToolTip", ui.previewButton->toolTip());
    }
    ui.pruneButton->setToolTip(ok ? ui.pruneButton->property("plainToolTip").toString() : why);
    ui.previewButton->setToolTip(ok ? ui.previewButton->property("plainToolTip").toString() : why);
    statusBar()->showMessage(ok ? versionText : why);
}

void worldWindow::offerRescue(const OutcomeWords& damaged) {
    QMessageBox box(QMessageBox::Warning, damaged.title, damaged.text, QMessageBox::Save | QMessageBox::Close, this);
    box.setInformativeText(tr("Tessellon can rescue every record that can still be read into a new copy of the world "
                              "and tell you exactly what could not be read. This world is not changed."));
    //: The button that asks for a new folder and copies what can be read of the damaged world into it.
    box.button(QMessageBox::Save)->setText(tr("Rescue into a Copy\u2026"));
    box.button(QMessageBox::Save)->setIcon(QIcon());  // not a save to disk of this world
    // Closing the box, Escape or Enter only close it.
    box.setDefaultButton(QMessageBox::Close);
    box.setEscapeButton(QMessageBox::Close);
    if (box.exec() != QMessageBox::Save) return;
    const QFileInfo world(worldDir);
    //: The suggested name of the rescued copy's folder; %1 is the damaged world's folder name.
    const QString rescued = tr("%1 - Rescued").arg(world.fileName());
    QString suggested = world.absolutePath() + QLatin1Char('/') + rescued;
    for (int n = 2; QFileInfo::exists(suggested); ++n)
        suggested = world.absolutePath() + QLatin1Char('/') + rescued + QStringLiteral(" %1").arg(n);
    const QString out = chooseRescueFolder(suggested);
    if (!out.isEmpty()) startRescue(out);
}

QString worldWindow::chooseRescueFolder(const QString& suggested) {
    // A name for a folder that does not exist yet: the rescue never writes into
    // or over one.
    return QFileDialog::getSaveFileName(this, tr("Rescue into a Copy"), suggested, QString(), nullptr,
                                        QFileDialog::DontConfirmOverwrite | QFileDialog::ShowDirsOnly);
}

void worldWindow::startRescue(const QString& out) {
    setFormLocked(true);
    rescueProgress_ = new QProgressDialog(tr("Rescuing every record that can be read..."), tr("Cancel"), 0, 100, this);
    rescueProgress_->setWindowTitle(appTitle);
    rescueProgress_->setWindowModality(Qt::WindowModal);
    rescueProgress_->setMinimumDuration(0);
    rescueProgress_->setAutoReset(false);
    rescueProgress_->setAutoClose(false);
    connect(rescueProgress_, &QProgressDialog::canceled, &rescue_, &backgroundTask::cancel);
    // Progress crosses to the dialog queued; a dialog gone meanwhile takes the
    // connection with it.
    connect(&rescue_, &backgroundTask::progress, rescueProgress_, &QProgressDialog::setValue);
    SalvageRequest req;
    req.world = worldDir.toStdString();
    req.out = QDir::cleanPath(out).toStdString();
    rescue_.start([req](const std::atomic<bool>& cancel, Reporter& r) mutable {
        req.cancel = &cancel;
        return salvageWorld(req, r);
    });
}

void worldWindow::rescueFinished() {
    const SalvageOutcome o = rescue_.takeResult();
    // Later, not here: a modal dialog's setValue runs the event loop, which may
    // be what brought this slot in, and it goes on using the dialog after.
    if (rescueProgress_) {
        rescueProgress_->hide();
        rescueProgress_->deleteLater();
    }
    rescueProgress_ = nullptr;
    setFormLocked(false);
    QString title, text;
    QStringList details;
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (o.status) {
        case SalvageStatus::Whole:
            title = tr("Rescue Complete");
            //: %1 is the folder of the rescued copy.
            text = tr("Every record was read: the copy at %1 holds the whole world.")
                       .arg(QString::fromStdString(o.out));
            break;
        case SalvageStatus::Lost:
            title = tr("Rescue Complete, Records Lost");
            icon = QMessageBox::Warning;
            //: %1 is the folder of the rescued copy, %2 how many database records it holds.
            text = tr("The copy at %1 holds every record that could be read (%2 keys). Some records could not be read "
                      "and are not in it; the details say where.")
                       .arg(QString::fromStdString(o.out), uiGroupedNumber(o.db.records_kept));
            break;
        case SalvageStatus::Cancelled:
            title = tr("Rescue Cancelled");
            text = tr("The rescue was cancelled; no copy was made.");
            break;
        default:
            //: Its text is the core's reason, in English.
            title = tr("Rescue Failed");
            icon = QMessageBox::Warning;
            text = QString::fromStdString(o.error);
            break;
    }
    for (const std::string& line : o.lines) details << QString::fromStdString(line);
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setInformativeText(tr("The damaged world was not changed."));
    if (!details.isEmpty()) box.setDetailedText(details.join(QLatin1Char('\n')));
    box.exec();
}
