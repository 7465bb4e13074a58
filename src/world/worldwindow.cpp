#include "world/worldwindow.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QSpacerItem>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

#include "app/constants.h"
#include "app/dialogstyle.h"
#include "app/screenfit.h"
#include "app/worldpresence.h"
#include "app/textfile.h"
#include "engine/previewscan.h"
#include "engine/run_messages.h"
#include "engine/trim_summary.h"
#include "nbt/leveldat.h"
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
    // The menu entry presses the button, so a disabled button stops both.
    connect(ui.actionTrim, &QAction::triggered, ui.pruneButton, &QPushButton::click);
    connect(&count_, &QFutureWatcher<previewResult>::finished, this, &worldWindow::pruneCountFinished);
}

// The count reads the cancel flag up to its end.
worldWindow::~worldWindow() {
    countCancel_ = true;
    count_.waitForFinished();
}

void worldWindow::closeEvent(QCloseEvent* event) {
    if (!leaving_) {
        // The title bar's close button leaves the program, as Exit does: it asks
        // the same question first, and No keeps the window. A count for a trim
        // still running is given up first, so its confirmation can never come up
        // behind this question.
        countCancel_ = true;
        if (!confirmExit()) {
            event->ignore();
            return;
        }
        leaving_ = true;
        emit exitAll();
    }
    // No question may come up for a world window that is gone.
    countCancel_ = true;
    QMainWindow::closeEvent(event);
}

bool worldWindow::confirmExit() {
    return QMessageBox::question(this, QStringLiteral("Confirm Exit"), QStringLiteral("Are you sure you wish to exit?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes;
}

void worldWindow::onMenuActionTriggered() {
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) return;
    const QString name = action->objectName();
    // Both confirmations are Yes/No questions with no default button, so a stray
    // Enter never leaves the window.
    auto confirmed = [this](const QString& title, const QString& text) {
        return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::NoButton) == QMessageBox::Yes;
    };
    if (name == QLatin1String("actionOpen")) {
        if (confirmed(QStringLiteral("Confirm Close Window"),
                      QStringLiteral("Close this world and choose another one?<br>The values you entered are kept."))) {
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
        QMessageBox::warning(this, QCoreApplication::translate("worldWindow", "Error:"),
                                 QStringLiteral("This feature has not been implemented yet"), QMessageBox::Ok);
    }
}

void worldWindow::actionAbout() {
    const QString text = readTextFile(aboutFile) + QStringLiteral("<p>Version: ") + versionText +
                         QStringLiteral("</p>");
    QMessageBox::about(this, QStringLiteral("About ") + appTitle, text);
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
    w.xRange->setText(number(b.blockX1) + QStringLiteral(" to ") + number(b.blockX2));
    w.zRange->setText(number(b.blockZ1) + QStringLiteral(" to ") + number(b.blockZ2));
    w.chunks->setText(QStringLiteral("Chunks (") + number(b.chunkX1) + QStringLiteral(",") + number(b.chunkZ1) +
                      QStringLiteral(" to ") + number(b.chunkX2 - 1) + QStringLiteral(",") + number(b.chunkZ2 - 1) +
                      QStringLiteral(")"));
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
        QMessageBox::warning(this, QStringLiteral("Areas not read"),
                             QStringLiteral("The keep areas saved for this world could not be read: %1\n"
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
            row.chunks->setText(QStringLiteral("Chunks (") + none + QStringLiteral(")"));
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
            QMessageBox::warning(this, QStringLiteral("No dimensions selected..."),
                                 QStringLiteral("You must select at least one dimension to trim or enable the "
                                                "optimize feature to just optimize the world."),
                                 QMessageBox::Ok);
            return;
        }
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Optimize Only?"),
            QStringLiteral("You haven't selected any dimensions to trim.\nDo you just want to optimize the world?"),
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
    countCancel_ = false;
    countProgress_ = new QProgressDialog(QStringLiteral("Counting what the trim would delete..."),
                                         QStringLiteral("Cancel"), 0, 0, this);
    countProgress_->setWindowTitle(appTitle);
    countProgress_->setWindowModality(Qt::WindowModal);
    showProgressSoon(countProgress_);
    connect(countProgress_, &QProgressDialog::canceled, this, [this] { countCancel_ = true; });
    const std::atomic<bool>* cancel = &countCancel_;
    count_.setFuture(QtConcurrent::run([values, cancel] {
        NullReporter quiet;
        // The confirmation shows counts, not sizes: no second read of the tables.
        return scanWorldPreview(values, *cancel, quiet, nullptr, false);
    }));
}

void worldWindow::pruneCountFinished() {
    const previewResult plan = count_.result();
    delete countProgress_;
    countProgress_ = nullptr;
    const bool confirmed = !countCancel_ && confirmPrune(counted_, plan);
    setFormLocked(false);
    if (confirmed) loadPruneWorld(counted_);
}

void fillTrimConfirmation(QMessageBox& box, const std::string& worldName, const pruneValues& values,
                          const previewResult& plan) {
    const trimSummary summary = summarizeTrim(worldName, values, plan);
    auto joined = [](const trimSummary& s) {
        QStringList lines;
        for (const std::string& line : s.lines) lines << QString::fromStdString(line);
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
    box.setWindowTitle(QStringLiteral("Confirm Trim"));
    box.setText(QStringLiteral("The trim will delete these records for good:"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setInformativeText(lines.join(QLatin1Char('\n')));
    // Message boxes size themselves to their first line; the lines below need room
    // to stay one line each, where the screen has it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::min(560, textWidth), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Trim"));
    // Enter, Escape and closing the box all keep the world as it is.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
}

bool worldWindow::confirmPrune(const pruneValues& values, const previewResult& plan) {
    switch (plan.status) {
        case previewStatus::Ok:
            break;
        case previewStatus::Cancelled:
            return false;
        case previewStatus::InUse:
            QMessageBox::warning(this, QStringLiteral("World in use"),
                                 worldInUseText(worldDir) + QStringLiteral("\nNothing was changed."));
            return false;
        default:
            QMessageBox::warning(this, QStringLiteral("World not readable"),
                                 QStringLiteral("The world's database could not be read (%1).\nNothing was changed.")
                                     .arg(QString::fromStdString(plan.error)));
            return false;
    }

    QMessageBox box(this);
    fillTrimConfirmation(box, worldDisplayName(worldDir.toStdString()), values, plan);
    return box.exec() == QMessageBox::Ok;
}

void worldWindow::loadPruneWorld(pruneValues values) {
    // Escape or closing the box means Cancel: only a plain "No" trims without a copy.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QStringLiteral("Backup World?"), QStringLiteral("Do you want to make a backup before starting?"),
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
        QMessageBox::warning(this, QStringLiteral("Areas not saved"),
                             QStringLiteral("The keep areas could not be saved for next time: %1\n"
                                            "They still apply to this session's trims.")
                                 .arg(error));
}

void worldWindow::showAreasCount() {
    // Places, as the Keep Areas tabs count them: a find of player evidence of
    // many areas is one.
    size_t n = 0;
    for (const auto& list : areas_.areas) n += countPlaces(list);
    ui.areasButton->setText(n == 0 ? QStringLiteral("Areas...")
                                   : QStringLiteral("Areas (%1 place%2)...").arg(n).arg(n == 1 ? "" : "s"));
}

void worldWindow::restoreFromBackup() {
    const std::vector<WorldBackup> backups =
        listWorldBackups(worldDir.toStdString(), QDir::homePath().toStdString());
    if (backups.empty()) {
        QMessageBox::information(this, QStringLiteral("No Backups"),
                                 QStringLiteral("This world has no backups to restore from. A backup is made beside "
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
    static const char* const fieldNames[4] = {"X From", "X To", "Z From", "Z To"};
    QString firstProblem;
    for (int dim = 0; dim < 3; ++dim) {
        const std::array<QLineEdit*, 4> fields = ui.dimensions[dim].fields();
        for (int i = 0; i < 4; ++i) {
            QLineEdit* f = fields[size_t(i)];
            const QString problem = coordinateProblem(checkCoordinate(f->text()));
            // Named, so a value in a dimension out of sight (or not ticked) is found.
            if (firstProblem.isEmpty() && !problem.isEmpty())
                firstProblem = QStringLiteral("%1 %2: %3").arg(QLatin1String(dimensionName(dim)),
                                                               QLatin1String(fieldNames[i]), problem);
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
    const QString why = firstProblem + QStringLiteral(" Trim World and Preview wait until it is fixed.");
    if (!ui.pruneButton->property("plainToolTip").isValid()) {
        ui.pruneButton->setProperty("plainToolTip", ui.pruneButton->toolTip());
        ui.previewButton->setProperty("plainToolTip", ui.previewButton->toolTip());
    }
    ui.pruneButton->setToolTip(ok ? ui.pruneButton->property("plainToolTip").toString() : why);
    ui.previewButton->setToolTip(ok ? ui.previewButton->property("plainToolTip").toString() : why);
    statusBar()->showMessage(ok ? versionText : why);
}
