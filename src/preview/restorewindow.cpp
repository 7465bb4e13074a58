#include "preview/restorewindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/constants.h"
#include "app/language.h"
#include "app/runlog.h"
#include "app/outcometext.h"
#include "app/screenfit.h"
#include "app/worldpresence.h"
#include "engine/run_messages.h"
#include "engine/trim_summary.h"
#include "platform/console.h"
#include "preview/chunkmap.h"
#include "terrain/terrain_collect.h"

namespace {

// A box's lines of counts stay one line each where the screen has the room
// (message boxes size themselves to their first line); on a narrow screen they
// wrap rather than run off its edge.
void widenForCounts(QMessageBox& box) {
    // Measures the informative text, so the box must have been given that text before this is
    // called. The width is that of the longest line plus 8 pixels of slack.
    int width = 0;
    for (const QString& line : box.informativeText().split(QLatin1Char('\n')))
        width = std::max(width, box.fontMetrics().horizontalAdvance(line) + 8);
    if (const QScreen* screen = box.screen()) {
        // A message box is never wider than this (Qt's own rule); past it the
        // label would be cut, so the lines wrap instead.
        const int screenWidth = screen->availableGeometry().width();
        // For a screen 1920 wide the limit is min(1440, 1000) = 1000, so the label gets at most
        // 880; at 1280 it is 800 and 680; at 1024 the whole width counts, which leaves 904. The
        // 120 taken off leaves room in the box beside the label.
        const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        width = std::min(width, boxLimit - 120);
    }
    // The selector is the object name Qt gives the informative label inside a message box; the box
    // has no call for setting that label's width.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_informativelabel { min-width: %1px; }").arg(width));
}

QString lines(const std::vector<std::string>& text) {
    QStringList out;
    for (const std::string& t : text) out << QString::fromStdString(t);
    return out.join(QLatin1Char('\n'));
}

// What comes back, per dimension: the log's own lines in English, the same
// counts worded in the language in use otherwise.
QString countLines(const RestoreResult& r, const pruneValues& values) {
    if (currentLanguage().isEmpty()) return lines(restoreCountLines(r, values));
    QStringList out;
    for (int d = 0; d < 3; ++d) {
        if (!values.dimension(d).trim) continue;
        const RestoreCounts& c = r.dims[d];
        //: %1 is a dimension; then the counts of what comes back from the backup.
        out << QCoreApplication::translate("restoreWindow",
                                           "%1: %2 chunks (%3 replaced), %4 chunk records, %5 digests, %6 entities, "
                                           "%7 portal records")
                   .arg(uiDimensionName(d), uiNumber(uint64_t(c.chunks)), uiNumber(uint64_t(c.replacedChunks)),
                        uiNumber(uint64_t(c.chunkRecords)), uiNumber(uint64_t(c.digests)),
                        uiNumber(uint64_t(c.entities)), uiNumber(uint64_t(c.portalRecords)));
        //: %1 is a dimension; %2 chunks and %3 entities stay as the world has them.
        out << QCoreApplication::translate("restoreWindow",
                                           "%1: skipped %2 chunks the world still has, %3 entities whose id the "
                                           "world holds")
                   .arg(uiDimensionName(d), uiNumber(uint64_t(c.skippedChunks)), uiNumber(uint64_t(c.skippedEntities)));
    }
    return out.join(QLatin1Char('\n'));
}

// The sum over all dimensions that decides whether a restore has anything to do: zero makes
// confirm stop before it asks.
uint64_t comingBack(const RestoreResult& r) {
    uint64_t n = 0;
    for (const RestoreCounts& c : r.dims) n += c.chunks + c.entities + c.portalRecords;
    return n;
}

}  // namespace

restoreWindow::restoreWindow(const QString& worldDir, std::vector<WorldBackup> backups, const areasFile& worldAreas,
                             QWidget* parent)
    : QDialog(parent), worldDir_(worldDir), backups_(std::move(backups)), worldAreas_(worldAreas) {
    setObjectName(QStringLiteral("restoreWindow"));
    //: Window title; %1 is the program's name.
    setWindowTitle(tr("%1 - Restore from Backup").arg(appTitle));
    resize(1000, 780);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    //: Before the list of the world's backups to restore from.
    top->addWidget(new QLabel(tr("Backup:"), this));
    backupBox_ = new QComboBox(this);
    backupBox_->setObjectName(QStringLiteral("backupBox"));
    fillBackupBox(std::string());
    // A backup's folder can be a long path: the box shows what fits and the list
    // opens wide, rather than widening the window past the screen.
    backupBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    backupBox_->setMinimumContentsLength(24);
    top->addWidget(backupBox_, 1);
    layout->addLayout(top);

    tabs_ = new QTabWidget(this);
    for (int d = 0; d < 3; ++d) {
        maps_[d] = new chunkMapWidget(d, tabs_);
        maps_[d]->setLegendTexts(tr("not in the world (can come back)"), QString());
        maps_[d]->setUntouchedText(QString());
        maps_[d]->setDrawAddsArea(true);
        tabs_->addTab(maps_[d], uiDimensionName(d));
        connect(maps_[d], &chunkMapWidget::areaDrawn, this, &restoreWindow::addArea);
    }
    layout->addWidget(tabs_, 1);
    auto* help = new QLabel(tr("Shift+drag on the map marks an area to bring back. Wheel: zoom  |  Drag: "
                                           "pan  |  Double click: frame the backup"),
                            this);
    help->setWordWrap(true);
    layout->addWidget(help);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("restoreState"));
    state_->setWordWrap(true);
    layout->addWidget(state_);

    auto* middle = new QHBoxLayout;
    areaList_ = new QListWidget(this);
    areaList_->setObjectName(QStringLiteral("restoreAreas"));
    areaList_->setMaximumHeight(96);
    middle->addWidget(areaList_, 1);
    auto* side = new QVBoxLayout;
    removeButton_ = new QPushButton(tr("Remove Area"), this);
    worldAreasButton_ = new QPushButton(tr("Add the World's Keep Areas"), this);
    worldAreasButton_->setObjectName(QStringLiteral("worldAreasButton"));
    bool anyWorldArea = false;
    for (int d = 0; d < 3; ++d) anyWorldArea = anyWorldArea || !worldAreas_.areas[d].empty();
    worldAreasButton_->setEnabled(anyWorldArea);
    side->addWidget(removeButton_);
    side->addWidget(worldAreasButton_);
    side->addStretch(1);
    middle->addLayout(side);
    layout->addLayout(middle);

    replaceCheck_ = new QCheckBox(tr("Replace the chunks the world still has"), this);
    replaceCheck_->setObjectName(QStringLiteral("replaceCheck"));
    backupCheck_ = new QCheckBox(tr("Back up the world first"), this);
    backupCheck_->setObjectName(QStringLiteral("backupCheck"));
    backupCheck_->setChecked(true);
    layout->addWidget(replaceCheck_);
    layout->addWidget(backupCheck_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    //: Counts what would come back, then asks before restoring.
    restoreButton_ = new QPushButton(tr("Restore..."), this);
    restoreButton_->setObjectName(QStringLiteral("restoreButton"));
    //: Closes the restore window.
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    // Enter never starts a restore: no button is pressed by it.
    for (QPushButton* b : {restoreButton_, closeButton_, removeButton_, worldAreasButton_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    buttons->addWidget(restoreButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    connect(backupBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { readBackup(); });
    connect(&mapTask_, &backgroundTask::finished, this, &restoreWindow::mapDone);
    connect(restoreButton_, &QPushButton::clicked, this, &restoreWindow::restoreAreas);
    connect(&run_, &backgroundTask::finished, this, &restoreWindow::runDone);
    connect(&run_, &backgroundTask::logLine, this, [this](const QString& line) { runLog_ << line; });
    connect(closeButton_, &QPushButton::clicked, this, &restoreWindow::close);
    connect(removeButton_, &QPushButton::clicked, this, &restoreWindow::removeArea);
    connect(worldAreasButton_, &QPushButton::clicked, this, &restoreWindow::useWorldAreas);
    connect(backupBox_, QOverload<int>::of(&QComboBox::activated), this, [this] { userPicked_ = true; });
    connect(&counting_, &backgroundTask::finished, this, &restoreWindow::countsDone);
    showAreas();
    readBackup();
    startCounting();
    fitWindowToScreen(this);
}

restoreWindow::~restoreWindow() {
    counting_.stop();
    mapTask_.stop();
    // A restore under way is let finish: it is one step, done or not done.
    run_.waitForFinished();
}

void restoreWindow::waitForMap() {
    while (mapTask_.isRunning() || pending_) {
        mapTask_.waitForFinished();
        QCoreApplication::processEvents();
    }
}

void restoreWindow::waitForCounts() {
    for (;;) {
        waitForMap();
        if (!counting_.isRunning() && !countAfterMap_ && !countPending_) break;
        counting_.waitForFinished();
        // The finished signal comes as an event; countsDone runs from it.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    waitForMap();
}

void restoreWindow::startCounting(bool fresh) {
    if (fresh) userPicked_ = false;
    counting_.stop();
    // Both reads open the world's database, which one reader holds at a time:
    // the count waits for the map being read.
    if (mapTask_.isRunning()) {
        countAfterMap_ = true;
        return;
    }
    missing_.clear();
    if (backups_.empty()) return;
    const std::string world = worldDir_.toStdString();
    const std::vector<WorldBackup> backups = backups_;
    countPending_ = true;
    counting_.start([world, backups](const std::atomic<bool>& cancel, Reporter&) {
        return chunksMissingFromWorld(world, backups, &cancel);
    });
}

void restoreWindow::countsDone() {
    countPending_ = false;
    if (counting_.cancelled()) return;
    std::vector<int64_t> missing = counting_.takeResult();
    if (missing.size() != backups_.size()) return;  // the list changed meanwhile; its own count follows
    missing_ = std::move(missing);
    const int index = backupBox_->currentIndex();
    std::string folder = index >= 0 && size_t(index) < backups_.size() ? backups_[size_t(index)].folder : std::string();
    // The chosen backup gives way only to one that brings back more: on a tie
    // the choice stays (after a restore, the backup restored from). A restore
    // under way keeps the backup it was started from.
    const int best = mostMissingBackup(missing_);
    const bool better = best >= 0 && (index < 0 || size_t(index) >= missing_.size() ||
                                      missing_[size_t(best)] > missing_[size_t(index)]);
    if (!userPicked_ && !busy_ && better) folder = backups_[size_t(best)].folder;
    fillBackupBox(folder);
    if (backupBox_->currentIndex() != index) readBackup();
}

void restoreWindow::fillBackupBox(const std::string& folder) {
    const QSignalBlocker quiet(backupBox_);
    backupBox_->clear();
    int chosen = 0;
    for (size_t i = 0; i < backups_.size(); ++i) {
        const WorldBackup& b = backups_[i];
        const QString date = QDateTime::fromSecsSinceEpoch(b.made).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const bool madeHere = std::find(madeHere_.begin(), madeHere_.end(), b.folder) != madeHere_.end();
        //: After a backup's name in the list: the copy this window made just before a restore.
        const QString before = tr("(the world before a restore)");
        // Once counted, each backup says how much it would bring back, so
        // which is which shows in the list, not only by its date.
        QString holds;
        if (i < missing_.size() && missing_[i] >= 0)
            //: In the list of backups: how many chunks of this backup the world lacks (%1, a number).
            holds = QStringLiteral("  |  ") + (missing_[i] == 1 ? tr("1 chunk the world lacks")
                                                                : tr("%1 chunks the world lacks")
                                                                      .arg(uiGroupedNumber(uint64_t(missing_[i]))));
        backupBox_->addItem(date + QStringLiteral("  |  ") + QString::fromStdString(b.name) +
                            (madeHere ? QLatin1Char(' ') + before : QString()) + holds +
                            QStringLiteral("  |  ") + QDir::toNativeSeparators(QString::fromStdString(b.folder)));
        if (b.folder == folder) chosen = int(i);
    }
    if (!backups_.empty()) backupBox_->setCurrentIndex(chosen);
}

void restoreWindow::readBackup() {
    const int index = backupBox_->currentIndex();
    if (index < 0 || size_t(index) >= backups_.size()) {
        state_->setText(tr("No backup to restore from."));
        return;
    }
    // The count opens the same databases: it waits for the map, then runs again.
    if (counting_.isRunning()) {
        counting_.stop();
        countAfterMap_ = true;
    }
    // The finished read of the backup chosen before is dropped; this one follows it.
    mapTask_.stop();
    for (chunkMapWidget* m : maps_) {
        m->setCells({});
        m->setMessage(tr("Reading the backup..."));
    }
    state_->setText(tr("Reading the backup and the world..."));
    restoreButton_->setEnabled(false);
    auto result = std::make_shared<RestoreMap>();
    pending_ = result;
    auto collector = std::make_shared<terrain::terrainCollector>();
    terrain_ = collector;
    const std::string world = worldDir_.toStdString(), source = backups_[size_t(index)].folder;
    mapTask_.start([result, collector, world, source](const std::atomic<bool>& cancel, Reporter&) {
        *result = readRestoreMap(world, source, &cancel, collector.get());
        if (result->cancelled || !result->error.ok()) collector->cancel();
        else collector->finish();
    });
}

void restoreWindow::mapDone() {
    // A read given up for another backup may still report: the one running now is not done.
    if (mapTask_.isRunning()) return;
    std::shared_ptr<RestoreMap> map = std::move(pending_);
    pending_.reset();
    if (countAfterMap_) {
        countAfterMap_ = false;
        startCounting(false);
    }
    std::shared_ptr<terrain::terrainCollector> collector = std::move(terrain_);
    terrain_.reset();
    if (!map || map->cancelled) return;
    if (!map->error.ok()) {
        //: %1 is the storage engine's reason, in English.
        const QString text = (map->sourceFailed ? tr("The backup could not be read (%1).")
                                                : tr("The world could not be read (%1)."))
                                 .arg(QString::fromStdString(map->error.ToString()));
        for (chunkMapWidget* m : maps_) m->setMessage(text);
        state_->setText(text);
        emit mapRead();
        return;
    }
    uint64_t missing = 0, total = 0;
    for (int d = 0; d < 3; ++d) {
        DimensionRule rule;
        rule.trim = true;
        rule.areas = chunksAsKeepMap(map->chunks[d], map->inWorld[d]);
        for (bool in : map->inWorld[d]) missing += in ? 0 : 1;
        total += map->chunks[d].size();
        maps_[d]->setMessage(map->chunks[d].empty() ? tr("The backup holds no chunks here.") : QString());
        maps_[d]->setSafeArea(rule);
        maps_[d]->setCells(std::move(map->chunks[d]));
        maps_[d]->clearTerrain();
        if (collector) maps_[d]->addTerrain(collector->take(d));
        maps_[d]->frameWorld();
    }
    state_->setText(tr("The backup holds %1 chunks; %2 of them are not in the world (shaded).")
                        .arg(uiGroupedNumber(total), uiGroupedNumber(missing)));
    showAreas();
    emit mapRead();
}

void restoreWindow::addArea(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2) {
    if (dimension < 0 || dimension > 2) return;
    //: The name of an area drawn on the map; %1 is its number.
    keepArea a = keepArea::rectangle(tr("Drawn %1").arg(areas_[dimension].size() + 1).toStdString(), x1, z1, x2, z2);
    if (!checkArea(a).empty()) return;
    areas_[dimension].push_back(std::move(a));
    showAreas();
}

void restoreWindow::useWorldAreas() {
    if (worldAreasUsed_) return;  // once: a second time would only list them twice
    for (int d = 0; d < 3; ++d)
        areas_[d].insert(areas_[d].end(), worldAreas_.areas[d].begin(), worldAreas_.areas[d].end());
    worldAreasUsed_ = true;
    worldAreasButton_->setEnabled(false);
    showAreas();
}

void restoreWindow::removeArea() {
    QListWidgetItem* item = areaList_->currentItem();
    if (!item) return;
    const int d = item->data(Qt::UserRole).toInt(), i = item->data(Qt::UserRole + 1).toInt();
    // The "No areas yet" line carries no data, so both values read as 0. It is shown only when
    // every dimension's list is empty, so the size check turns it away.
    if (d < 0 || d > 2 || i < 0 || size_t(i) >= areas_[d].size()) return;
    areas_[d].erase(areas_[d].begin() + i);
    showAreas();
}

void restoreWindow::showAreas() {
    areaList_->clear();
    bool any = false;
    for (int d = 0; d < 3; ++d) {
        maps_[d]->setAreas(areas_[d]);
        for (size_t i = 0; i < areas_[d].size(); ++i) {
            auto* item = new QListWidgetItem(uiDimensionName(d) + QStringLiteral(": ") +
                                             uiAreaText(areas_[d][i]));
            item->setData(Qt::UserRole, d);
            item->setData(Qt::UserRole + 1, int(i));
            areaList_->addItem(item);
            any = true;
        }
    }
    if (!any) areaList_->addItem(tr("No areas yet: Shift+drag on the map to mark one."));
    removeButton_->setEnabled(any && !busy_);
    restoreButton_->setEnabled(any && !busy_ && !mapTask_.isRunning() && backupBox_->currentIndex() >= 0);
}

// Turns the window's state into the engine's request, with the areas in the place where a trim has
// its keep areas. Without a valid backup sourceDir stays empty, which restoreAreas checks.
RestoreRequest restoreWindow::request() const {
    RestoreRequest req;
    req.values.worldDir = worldDir_.toStdString();
    const int index = backupBox_->currentIndex();
    if (index >= 0 && size_t(index) < backups_.size()) req.sourceDir = backups_[size_t(index)].folder;
    req.replace = replaceCheck_->isChecked();
    // The order must match the dimension numbers of areas_ and maps_: 0 overworld, 1 nether, 2
    // end.
    dimensionValues* dims[3] = {&req.values.overworld, &req.values.nether, &req.values.end};
    for (int d = 0; d < 3; ++d) {
        // A dimension without areas keeps its default values and is not switched on, so the
        // restore is asked for nothing there.
        if (areas_[d].empty()) continue;
        dims[d]->trim = true;
        dims[d]->rectangle = false;
        dims[d]->areas = areas_[d];
    }
    return req;
}

void restoreWindow::startRun(const RestoreRequest& req, bool dryRun, bool backup) {
    // The count would hold the world's database open: the restore would find
    // the world in use. It is given up; the restore's end counts again.
    counting_.stop();
    countAfterMap_ = false;
    busy_ = true;
    setEnabled(false);
    state_->setText(dryRun ? tr("Counting what would come back...")
                           : tr("Restoring... (the world is locked until it is done)"));
    running_ = req;
    runIsDry_ = dryRun;
    runLog_.clear();
    const std::string home = platform::homeFolder();
    // The restore reports its lines, the command line's log, for the window's
    // own log; its dry run only counts and reports nothing.
    run_.start([req, dryRun, backup, home](const std::atomic<bool>&, Reporter& report) {
        NullReporter quiet;
        RunOptions options;
        options.dryRun = dryRun;
        BackupChoice choice;
        choice.make = backup && !dryRun;
        choice.homeDir = home;
        return restoreWorld(req, choice, dryRun ? static_cast<Reporter&>(quiet) : report, options);
    });
}

void restoreWindow::runDone() {
    if (!busy_) return;
    busy_ = false;
    setEnabled(true);
    showAreas();
    // The lines reported before the run ended are queued ahead of its end: the
    // log is whole before it is saved.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    const RestoreResult result = run_.takeResult();
    if (runIsDry_)
        confirm(running_, result);
    else
        finished(result);
}

void restoreWindow::waitForRun() {
    // busy_ falls only in runDone, which needs the event loop. If the confirmation shown from
    // there is accepted, busy_ is set again, so the loop waits for the real restore too.
    while (busy_ || run_.isRunning()) {
        run_.waitForFinished();
        QCoreApplication::processEvents();
    }
}

// Starts only the count; nothing is written until confirm has been answered with Restore.
void restoreWindow::restoreAreas() {
    const RestoreRequest req = request();
    if (!anyDimensionSelected(req.values) || req.sourceDir.empty() || busy_) return;
    startRun(req, true, false);
}

void restoreWindow::confirm(const RestoreRequest& req, const RestoreResult& plan) {
    if (!plan.outcome.ok()) {
        const OutcomeWords words = outcomeText(plan.outcome, RunWords::RestorePlan, worldDir_);
        state_->setText(words.text);
        QMessageBox::warning(this, words.title, words.text + QLatin1Char('\n') + tr("Nothing was changed."));
        return;
    }
    const QString counts = countLines(plan, req.values);
    if (comingBack(plan) == 0) {
        state_->setText(tr("Nothing in these areas is missing from the world."));
        QMessageBox::information(this, tr("Nothing to Restore"),
                                 tr("Everything in these areas is still in the world; nothing was changed.") +
                                     QStringLiteral("\n\n") +
                                     counts);
        return;
    }
    QMessageBox box(QMessageBox::Question, tr("Confirm Restore"),
                    tr("These records come back into the world from the backup:"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    // Whether there is a way back is part of the question.
    const QString backup = backupCheck_->isChecked()
                               ? tr("The world is backed up first.")
                               : tr("No backup of the world is made first: the world as it is now cannot be "
                                    "brought back.");
    box.setInformativeText(counts +
                           (req.replace ? QStringLiteral("\n\n") +
                                              tr("The world's own copies of the replaced chunks are deleted.")
                                        : QString()) +
                           QStringLiteral("\n\n") + backup);
    if (!backupCheck_->isChecked()) box.setIcon(QMessageBox::Warning);
    widenForCounts(box);
    //: The button that starts the restore, in its confirmation.
    box.button(QMessageBox::Ok)->setText(tr("Restore"));
    // Enter, Escape and closing the box all leave the world as it is.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) {
        state_->setText(tr("Not restored; nothing was changed."));
        return;
    }
    startRun(req, false, backupCheck_->isChecked());
}

void restoreWindow::finished(const RestoreResult& result) {
    last_ = result;
    // Saved whether or not the restore went through: it says what was done, or why not.
    const bool logSaved = saveRunLog(QStringLiteral("Restore"), runLog_.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                                     &lastLog_);
    const QString logLine = QStringLiteral("\n\n") + runLogLine(lastLog_, logSaved);
    if (last_.outcome.ok()) {
        QString text = countLines(last_, running_.values);

        if (last_.backup.ok)
            text += QStringLiteral("\n\n") + tr("The world was backed up first to %1.")
                        .arg(QDir::toNativeSeparators(QString::fromStdString(last_.backup.backupPath)));
        text += logLine;
        state_->setText(tr("Restored."));
        QMessageBox done(QMessageBox::Information, tr("Restore Complete"),
                         tr("The restore is complete. What came back:"), QMessageBox::Ok, this);
        done.setInformativeText(text);
        widenForCounts(done);
        done.exec();
    } else {
        const OutcomeWords words = outcomeText(last_.outcome, RunWords::Restore, worldDir_);
        state_->setText(words.text);
        QString text = words.text;
        // The copy made first is the way back, so its place is told either way.
        if (last_.backup.ok)
            text += QStringLiteral("\n\n") + tr("The world was backed up first to %1.")
                        .arg(QDir::toNativeSeparators(QString::fromStdString(last_.backup.backupPath)));
        text += logLine;
        QMessageBox::warning(this, words.title, text);
    }
    // A backup made first joins the list, marked for what it holds; the backup
    // restored from stays chosen, as it still holds whatever else is missing.
    if (last_.backup.ok) {
        const int index = backupBox_->currentIndex();
        const std::string from = index >= 0 && size_t(index) < backups_.size() ? backups_[size_t(index)].folder
                                                                              : std::string();
        madeHere_.push_back(QDir::fromNativeSeparators(QString::fromStdString(last_.backup.backupPath)).toStdString());
        backups_ = listWorldBackups(worldDir_.toStdString(), platform::homeFolder());
        missing_.clear();
        fillBackupBox(from);
    }
    // The world changed: the shading follows it, and what each backup would
    // bring back is counted again.
    readBackup();
    startCounting();
}

void restoreWindow::closeEvent(QCloseEvent* event) {
    // A running restore is never left halfway by closing its window.
    if (busy_) {
        event->ignore();
        return;
    }
    mapTask_.cancel();
    QDialog::closeEvent(event);
}

// Escape reaches a dialog through this call and not as a close event, so the same guard is needed
// here.
void restoreWindow::reject() {
    if (busy_) return;
    QDialog::reject();
}
