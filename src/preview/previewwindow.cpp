#include "preview/previewwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/constants.h"
#include "app/dialogstyle.h"
#include "app/language.h"
#include "app/outcometext.h"
#include "app/screenfit.h"
#include "app/worldpresence.h"
#include "engine/run_messages.h"
#include "engine/trim_summary.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "nbt/leveldat.h"
#include "terrain/evidence.h"
#include "terrain/terrain_collect.h"
#include "terrain/tile_cache.h"

namespace {

// A dimension's name where the sentence already says "the": "the End safe
// area", never "the The End". A translation words the sentence around the name.
QString nameAfterThe(int dimension) {
    const QString name = uiDimensionName(dimension);
    return currentLanguage().isEmpty() && name.startsWith(QLatin1String("The ")) ? name.mid(4) : name;
}

// Object names of the marker kinds' menu entries, by kind.

const char* const kMarkerToggles[terrain::worldMarker::KindCount] = {"showPlayers", "showSpawn", "showPortals",
                                                                     "showVillages", "showTickingAreas"};
// Built when asked, in the language in use then.
QString helpText() {
    //: Keys and mouse actions of the map; the key names (Home, Shift) stay as on the keyboard.
    return previewWindow::tr("Wheel or +/-: zoom  |  Drag or arrows: pan  |  Home or double click: frame the "
                             "world  |  Shift+drag: add an area");
}

QString evidenceAgain() {
    //: Follows a note on the map; "Recount" is the button of that name.
    return QLatin1Char(' ') + previewWindow::tr("Press Recount to read it again.");
}

// A column's figure (column 4 is the total): the engine's own counts, the
// cells the trim deletes and the bytes on disk, added up for the total.
quint64 columnValue(const previewResult& p, int column, previewWindow::row r) {
    const bool total = column == previewWindow::Total;
    const DimensionCounts c = total ? p.counts.total() : p.counts.dims[column];
    switch (r) {
        case previewWindow::WholeChunks:
            return total ? p.wholeChunksTotal() : column < 3 ? p.wholeChunks[column] : 0;
        case previewWindow::Chunks: return c.chunks;
        case previewWindow::Digests: return c.digests;
        case previewWindow::Entities: return c.entities;
        case previewWindow::LostDigestValues: return c.lostDigestValues;
        case previewWindow::Portals: return c.portals;
        case previewWindow::Bytes: return total ? p.diskBytesTotal() : p.diskBytes[column];
        default: return 0;
    }
}

}  // namespace

previewWindow::previewWindow(const pruneValues& values, QWidget* parent)
    : QWidget(parent, Qt::Window), values_(values) {
    setObjectName(QStringLiteral("previewWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // While the scan holds the database's lock a trim could not open it; and the
    // form must not change under a preview of its values.
    setWindowModality(Qt::ApplicationModal);
    //: Window title; %1 is the program's name.
    setWindowTitle(tr("%1 - Trim Preview").arg(appTitle));
    resize(1100, 860);
    setStyleSheet(QStringLiteral(
        "#previewWindow { background-color: #48494a; }\n"
        "QLabel { color: #cccccc; }\n"
        "#previewMessage { color: #ffffff; font-weight: bold; }\n"
        "#countsState { color: #ffcf5a; font-weight: bold; }\n"
        "QTableWidget { background-color: #313233; color: #e0e0e0; gridline-color: #5a5b5c; }\n"
        "QHeaderView::section { background-color: #3a3a3b; color: #e0e0e0; border: 1px solid #5a5b5c; padding: 3px; }\n"
        "QTableCornerButton::section { background-color: #3a3a3b; border: 1px solid #5a5b5c; }\n"
        // A toggle must look pressed or released at a glance.
        "#drawAddsAreaButton { background-color: #5a5b5c; color: #e0e0e0; border: 1px solid #77787a; "
        "border-radius: 3px; padding: 4px 10px; }\n"
        "#drawAddsAreaButton:checked { background-color: #2f6b3f; color: #ffffff; border: 2px solid #78dc9a; }\n"
        "#drawAddsAreaButton:focus { border-style: dashed; }\n"
        "#previewStep { color: #e0e0e0; }\n") +
                  dialogStyleSheet());

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("previewTabs"));
    const char* const mapNames[3] = {"overworldMap", "netherMap", "endMap"};
    for (int d = 0; d < 3; ++d) {
        maps_[d] = new chunkMapWidget(d, tabs_);
        maps_[d]->setObjectName(QLatin1String(mapNames[d]));
        maps_[d]->setSafeArea(narrowBounds(values_.dimension(d)));
        // Players spawn in the Overworld; the other maps have no spawn to show.
        if (d == 0)
            if (const std::optional<worldSpawn> spawn = readWorldSpawn(values_.worldDir))
                maps_[d]->setSpawn(QPoint(spawn->x, spawn->z));
        tabs_->addTab(maps_[d], uiDimensionName(d));
        maps_[d]->setAreas(values_.dimension(d).areas);
        connect(maps_[d], &chunkMapWidget::safeAreaDrawn, this, &previewWindow::mapSafeAreaDrawn);
        connect(maps_[d], &chunkMapWidget::areaDrawn, this, &previewWindow::mapAreaDrawn);
        connect(maps_[d], &chunkMapWidget::hoverChanged, this, [this](const QString& t) {
            hoverLabel_->setText(t.isEmpty() ? helpText() : t);
        });
    }
    layout->addWidget(tabs_, 1);

    hoverLabel_ = new QLabel(helpText(), this);
    hoverLabel_->setObjectName(QStringLiteral("hoverLabel"));
    hoverLabel_->setWordWrap(true);  // a narrow window keeps its whole width for the map
    layout->addWidget(hoverLabel_);

    countsState_ = new QLabel(this);
    countsState_->setObjectName(QStringLiteral("countsState"));
    countsState_->setWordWrap(true);
    countsState_->hide();
    layout->addWidget(countsState_);

    counts_ = new QTableWidget(RowCount, ColumnCount, this);
    counts_->setObjectName(QStringLiteral("countsTable"));
    //: Column of the counts table: entities that belong to no dimension.
    counts_->setHorizontalHeaderLabels({uiDimensionName(0), uiDimensionName(1), uiDimensionName(2), tr("No dimension"),
                                        tr("Total")});
    //: Rows of the counts table. A digest is the game's list of the entities in a chunk.
    counts_->setVerticalHeaderLabels({tr("Chunks"), tr("Chunk records"), tr("Digests"), tr("Entities"),
                                      //: Entity ids that digests list but whose entities are gone.
                                      tr("Lost ids cut from digests"), tr("Portal records"),
                                      //: Row of the counts table: the bytes on disk the records take, roughly.
                                      tr("On disk, about")});
    counts_->horizontalHeaderItem(NoDimension)
        ->setToolTip(tr("Entities that no digest lists at all: any trim deletes them"));
    counts_->verticalHeaderItem(WholeChunks)
        ->setToolTip(tr("Chunks the trim deletes, each with all its records (the confirmation counts these)"));
    counts_->verticalHeaderItem(LostDigestValues)
        ->setToolTip(tr("Entities that kept digests list but that no longer exist: they are cut out of "
                        "the digests, in every dimension, ticked or not (the confirmation says so too)"));
    counts_->verticalHeaderItem(Bytes)->setToolTip(
        tr("The space these records take in the world's files (their share of the compressed blocks "
           "that hold them): what the trim frees once the world is optimized"));

    counts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the buttons instead of walking thirty cells.
    counts_->setTabKeyNavigation(false);
    counts_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The columns share the width, but none is narrower than its name: a long
    // translation ("Keine Dimension") scrolls rather than being cut.
    int widestHeader = 0;
    for (int c = 0; c < ColumnCount; ++c)
        widestHeader = std::max(widestHeader,
                                counts_->horizontalHeader()->fontMetrics().horizontalAdvance(
                                    counts_->horizontalHeaderItem(c)->text()));
    counts_->horizontalHeader()->setMinimumSectionSize(widestHeader + 16);

    counts_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    counts_->verticalHeader()->setDefaultSectionSize(counts_->fontMetrics().height() + 12);
    counts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every row where there is room; in a short window the map comes first and
    // the table gives way and scrolls (fitCountsTable).
    const int header = counts_->horizontalHeader()->sizeHint().height() + 2 * counts_->frameWidth() + 2;
    const int rowHeight = counts_->verticalHeader()->defaultSectionSize();
    counts_->setMaximumHeight(header + RowCount * rowHeight);
    counts_->setMinimumHeight(header + rowHeight);
    counts_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    counts_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(counts_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("previewMessage"));
    message_->setWordWrap(true);
    message_->hide();  // shown with a text: an empty line would take the map's room
    layout->addWidget(message_);

    // The map's own controls sit beside its tabs, not in a row of their own.
    auto* corner = new QWidget(tabs_);
    corner->setObjectName(QStringLiteral("mapControls"));
    auto* mapRow = new QHBoxLayout(corner);
    mapRow->setContentsMargins(0, 0, 0, 2);
    modeBox_ = new QComboBox(this);
    modeBox_->setObjectName(QStringLiteral("mapMode"));
    //: What the map shows: the blocks seen from above.
    modeBox_->addItem(tr("Terrain"));
    //: What the map shows: how many bytes each chunk takes.
    modeBox_->addItem(tr("Data size"));
    //: What the map shows: what players left in each chunk.
    modeBox_->addItem(tr("Player activity"));
    modeBox_->setToolTip(tr("Terrain: the blocks seen from above.  Data size: how many bytes each chunk "
                                        "holds.  Player activity: what players left in each chunk (built blocks, "
                                        "used containers, signs, beds, frames and stands, pets)."));
    // Alt+M reaches the mode from the keyboard, as a mnemonic on the label.
    //: Before the list of what the map shows.
    auto* modeLabel = new QLabel(tr("&Map:"), this);
    modeLabel->setBuddy(modeBox_);
    mapRow->addWidget(modeLabel);
    mapRow->addWidget(modeBox_);
    connect(modeBox_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        setMapMode(i == 1   ? chunkMapWidget::mode::DataSize
                   : i == 2 ? chunkMapWidget::mode::Activity
                            : chunkMapWidget::mode::Terrain);
    });
    // The marker kinds on a menu: five check boxes in a row would not fit a small
    // screen beside everything else.
    auto* markersButton = new QToolButton(this);
    markersButton->setObjectName(QStringLiteral("markersButton"));
    //: A button with a menu: which kinds of places are marked on the map.
    markersButton->setText(tr("Markers"));
    markersButton->setToolTip(tr("Which places the world records are marked on the map"));
    markersButton->setPopupMode(QToolButton::InstantPopup);
    auto* markersMenu = new QMenu(markersButton);
    for (int k = 0; k < terrain::worldMarker::KindCount; ++k) {
        const auto kind = terrain::worldMarker::kind(k);
        QAction* a = markersMenu->addAction(chunkMapWidget::markerKindText(kind));
        a->setObjectName(QLatin1String(kMarkerToggles[k]));
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::toggled, this, [this, kind](bool on) { setMarkerKindVisible(kind, on); });
    }
    // The keep areas' names pile up where many lie close: they can go too.
    markersMenu->addSeparator();
    //: Markers menu: show or hide the names drawn beside the keep areas.
    QAction* areaNames = markersMenu->addAction(tr("Keep area names"));
    areaNames->setObjectName(QStringLiteral("showAreaNames"));
    areaNames->setCheckable(true);
    areaNames->setChecked(true);
    connect(areaNames, &QAction::toggled, this, [this](bool on) {
        for (chunkMapWidget* map : maps_) map->setAreaNamesVisible(on);
    });
    markersButton->setMenu(markersMenu);
    mapRow->addWidget(markersButton);
    auto* clearCache = new QPushButton(tr("Clear Map Cache"), this);
    clearCache->setObjectName(QStringLiteral("clearCacheButton"));
    clearCache->setToolTip(tr("The maps of worlds previewed before are kept so they show at once; "
                                          "this removes them all. No world is changed."));
    connect(clearCache, &QPushButton::clicked, this, &previewWindow::clearCache);
    mapRow->addWidget(clearCache);
    tabs_->setCornerWidget(corner, Qt::TopRightCorner);
    cacheDir_ = QDir(terrainCacheFolder).absolutePath();

    auto* footer = new QHBoxLayout();
    // What the scan is doing, in words: a bar without a percentage shows no text.
    step_ = new QLabel(this);
    step_->setObjectName(QStringLiteral("previewStep"));
    footer->addWidget(step_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("previewProgress"));
    footer->addWidget(progress_, 1);
    //: A toggle button: while pressed, drawing on the map (Shift+drag) adds a keep area.
    drawAddsAreaButton_ = new QPushButton(tr("Draw adds an area"), this);
    drawAddsAreaButton_->setObjectName(QStringLiteral("drawAddsAreaButton"));
    drawAddsAreaButton_->setCheckable(true);
    drawAddsAreaButton_->setToolTip(tr("Pressed (as it starts), Shift+drag adds a keep area; released, "
                                                   "Shift+drag replaces the safe area. Ctrl+Shift+drag always adds."));
    footer->addWidget(drawAddsAreaButton_);
    connect(drawAddsAreaButton_, &QPushButton::toggled, this, [this](bool on) {
        for (chunkMapWidget* m : maps_) m->setDrawAddsArea(on);
        drawAddsAreaButton_->setText(on ? tr("\u2713 Draw adds an area")
                                        : tr("Draw adds an area: off"));
    });
    // Drawing keeps more by default: a stray drag never shrinks the safe area.
    drawAddsAreaButton_->setChecked(true);
    //: Stops the scan of the world.
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    footer->addWidget(cancelButton_);
    //: Scans the world again and counts what a trim would delete.
    recountButton_ = new QPushButton(tr("Recount"), this);
    recountButton_->setObjectName(QStringLiteral("recountButton"));
    footer->addWidget(recountButton_);
    //: Closes the preview window.
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    footer->addWidget(closeButton_);
    layout->addLayout(footer);

    connect(cancelButton_, &QPushButton::clicked, this, &previewWindow::cancelScan);
    connect(recountButton_, &QPushButton::clicked, this, &previewWindow::startScan);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(&scan_, &backgroundTask::finished, this, &previewWindow::scanDone);
    // The engine sends at most one progress value per percent, so a scan of
    // millions of keys posts a few hundred of these.
    connect(&scan_, &backgroundTask::progress, this, [this](int percent) {
        if (progress_->maximum() == 0) progress_->setRange(0, 100);
        progress_->setValue(percent);
    });
    connect(&scan_, &backgroundTask::progressLabel, this, [this](const QString& text) {
        // Opening and counting have no percentage: the bar just moves, and the
        // label beside it says what it is doing.
        const bool steps = text.startsWith(QLatin1Char('['));
        progress_->setRange(0, steps ? 100 : 0);
        progress_->setValue(0);
        progress_->setFormat(uiProgressText(text) + (steps ? QStringLiteral(" %p%") : QString()));
        step_->setText(steps ? QString() : uiProgressText(text));
    });
    connect(&evidenceTask_, &backgroundTask::finished, this, &previewWindow::evidenceDone);
    terrainTimer_ = new QTimer(this);
    terrainTimer_->setInterval(150);
    connect(terrainTimer_, &QTimer::timeout, this, &previewWindow::pollTerrain);
    setBusy(false);
    fitWindowToScreen(this);
}

previewWindow::~previewWindow() {
    // Cancelling comes first, or the wait would last as long as the whole scan. The wait itself is
    // needed because the tasks hold pointers to the cancel flags and to the progress widgets.
    cancelScan();
    waitForScan();
    // Lets a cache write that has begun run to its end; it has no cancel flag.
    cacheSave_.waitForFinished();
}

bool previewWindow::isScanning() const { return scan_.isRunning() || evidenceTask_.isRunning(); }

void previewWindow::waitForScan() {
    scan_.waitForFinished();
    evidenceTask_.waitForFinished();
}

void previewWindow::setBusy(bool busy) {
    // Cancel and Recount are enabled in turn, while Close stays usable because closing cancels and
    // waits by itself.
    cancelButton_->setEnabled(busy);
    recountButton_->setEnabled(!busy);
    if (!busy) {
        // Ends the moving state of the bar. It must come before a final setValue, since a value of
        // 100 means nothing in a range of 0 to 0.
        progress_->setRange(0, 100);
    }
}

void previewWindow::startScan() {
    if (isScanning()) return;
    for (chunkMapWidget* m : maps_) m->setMessage(tr("Scanning the world..."));
    showMessage(QString());
    progress_->setRange(0, 0);
    progress_->setFormat(tr("Opening the world..."));
    step_->setText(tr("Opening the world..."));
    setBusy(true);
    const pruneValues values = values_;
    scanningVersion_ = valuesVersion_;
    if (modeBox_->currentIndex() == 2 && !evidenceRead_) evidenceWanted_ = true;
    // The result travels through a shared slot rather than the future, which would
    // keep its own copy of every chunk cell for as long as the window lives.
    auto slot = std::make_shared<previewResult>();
    pending_ = slot;
    std::shared_ptr<terrain::terrainCollector> collector;
    if (!terrainDone_) {
        // A scan that did not finish left part of the terrain: read it all again.
        for (chunkMapWidget* m : maps_) m->clearTerrain();
        // An unchanged world's map is in the cache: shown now, not read again.
        fingerprint_ = terrain::databaseFingerprint(values.worldDir);
        std::vector<terrain::packedTile> cached[3];
        if (terrain::loadTileCache(cacheDir_.toStdString(), values.worldDir, fingerprint_, cached)) {
            for (int d = 0; d < 3; ++d) maps_[d]->addTerrain(std::move(cached[d]));
            terrainDone_ = terrainFromCache_ = true;
        } else {
            collector = std::make_shared<terrain::terrainCollector>();
            terrainTimer_->start();
        }
    }
    collector_ = collector;
    std::shared_ptr<std::vector<terrain::worldMarker>> markers;
    if (!markersRead_) markers = std::make_shared<std::vector<terrain::worldMarker>>();
    pendingMarkers_ = markers;
    scan_.start([values, slot, collector, markers](const std::atomic<bool>& cancel, Reporter& report) {
        *slot = scanWorldPreview(values, cancel, report, collector.get());
        if (collector) {
            if (slot->outcome.kind == OutcomeKind::Completed) collector->finish();
            else collector->cancel();
        }
        // The scan has closed the database; the markers open it again, read-only,
        // once the map has what it needs.
        std::string error;
        if (markers && slot->outcome.kind == OutcomeKind::Completed && !cancel.load() &&
            !terrain::readWorldMarkers(values.worldDir, markers.get(), &error))
            markers->clear();
    });
}

void previewWindow::setMapMode(chunkMapWidget::mode m) {
    for (chunkMapWidget* map : maps_) map->setMode(m);
    const int index = m == chunkMapWidget::mode::DataSize ? 1 : m == chunkMapWidget::mode::Activity ? 2 : 0;
    if (modeBox_->currentIndex() != index) modeBox_->setCurrentIndex(index);
    if (m != chunkMapWidget::mode::Activity || evidenceRead_ || evidenceTask_.isRunning()) return;
    if (scan_.isRunning()) {
        // The scan holds the database; the evidence follows it.
        evidenceWanted_ = true;
        for (chunkMapWidget* map : maps_)
            map->setEvidenceNote(tr("The player evidence is read when the scan has finished."));
        return;
    }
    readEvidence();
}

// What the evidence task hands back. The default is Ok, so the task sets a status only when
// something went wrong.
struct previewWindow::evidenceResult {
    enum class status { Ok, Cancelled, InUse, Failed } result = status::Ok;
    std::string error;
    terrain::worldEvidence evidence;
};

void previewWindow::readEvidence() {
    evidenceWanted_ = false;
    for (chunkMapWidget* map : maps_) map->setEvidenceNote(tr("Reading what players left in the world..."));
    progress_->setRange(0, 0);
    progress_->setFormat(tr("Reading player evidence..."));
    step_->setText(tr("Reading player evidence..."));
    setBusy(true);
    auto slot = std::make_shared<evidenceResult>();
    pendingEvidence_ = slot;
    const std::string dir = values_.worldDir;
    evidenceTask_.start([dir, slot](const std::atomic<bool>& cancel, Reporter&) {
        std::unique_ptr<ReadOnlyDatabase> db;
        const leveldb::Status opened = openDatabaseReadOnly(dir + "/db", &db);
        if (!opened.ok()) {
            slot->result = opened.IsInUse() ? evidenceResult::status::InUse : evidenceResult::status::Failed;
            slot->error = opened.ToString();
            return;
        }
        const unsigned all = (1u << terrain::kEvidenceKinds) - 1;
        if (!terrain::readWorldEvidence(db->get(), all, nullptr, &slot->evidence, &slot->error, &cancel))
            slot->result = cancel.load() ? evidenceResult::status::Cancelled : evidenceResult::status::Failed;
    });
}

void previewWindow::evidenceDone() {
    if (!pendingEvidence_ || evidenceTask_.isRunning()) return;
    const std::shared_ptr<evidenceResult> r = std::move(pendingEvidence_);
    setBusy(false);
    step_->clear();
    QString note;
    switch (r->result) {
        case evidenceResult::status::Ok: break;
        case evidenceResult::status::Cancelled:
            note = tr("Reading the player evidence was cancelled.") + evidenceAgain();
            break;
        case evidenceResult::status::InUse:
            note = tr("The player evidence cannot be read while the world is open in Minecraft (or "
                                  "another program). Close it there.") + evidenceAgain();
            break;
        case evidenceResult::status::Failed:
            note = tr("The player evidence could not be read: %1.").arg(QString::fromStdString(r->error)) +
                   evidenceAgain();
            break;
    }
    const bool ok = r->result == evidenceResult::status::Ok;
    progress_->setValue(ok ? 100 : 0);
    progress_->setFormat(ok ? tr("Player evidence read")
                            : r->result == evidenceResult::status::Cancelled ? tr("Cancelled")
                                                                             : tr("Failed"));
    evidenceRead_ = ok;
    for (int d = 0; d < 3; ++d) {
        if (ok) maps_[d]->setEvidence(std::move(r->evidence.chunks[d]));
        const bool none = ok && maps_[d]->evidence().empty();
        maps_[d]->setEvidenceNote(none ? tr("No player evidence was found in this dimension.") : note);
    }
    if (ok && !r->evidence.skipped.empty())
        //: %1 is how many records, %2 the first one's reason, in English.
        showMessage(tr("%1 records could not be read for the player evidence and were skipped (the first: %2).")
                        .arg(uiNumber(uint64_t(r->evidence.skipped.size())),
                             QString::fromStdString(r->evidence.skipped.front())));
    emit evidenceFinished();
}

void previewWindow::setMarkerKindVisible(terrain::worldMarker::kind k, bool visible) {
    for (chunkMapWidget* map : maps_) map->setMarkerKindVisible(k, visible);
    // The call may come from code as well as from the menu, so the entry is brought in line.
    // Checking it emits toggled, which calls this method once more; the comparison then finds
    // nothing to change and the loop ends.
    if (auto* a = findChild<QAction*>(QLatin1String(kMarkerToggles[k])); a && a->isChecked() != visible)
        a->setChecked(visible);
}

void previewWindow::saveTerrain() {
    // Only for the files the terrain was read from: a world that changed since
    // would get a cache of what it no longer holds.
    if (fingerprint_.empty() || terrain::databaseFingerprint(values_.worldDir) != fingerprint_) return;
    struct allTiles {
        std::vector<terrain::packedTile> dims[3];
    };
    auto tiles = std::make_shared<allTiles>();
    for (int d = 0; d < 3; ++d) tiles->dims[d] = maps_[d]->terrain().exportTiles();
    const std::string dir = cacheDir_.toStdString(), world = values_.worldDir, fingerprint = fingerprint_;
    // A failed write only costs the next preview its head start.
    // One write at a time: the one before is let finish first.
    cacheSave_.waitForFinished();
    cacheSave_.start([dir, world, fingerprint, tiles](const std::atomic<bool>&, Reporter&) {
        terrain::saveTileCache(dir, world, fingerprint, tiles->dims);
    });
}

void previewWindow::clearCache() {
    cacheSave_.waitForFinished();
    const uint64_t freed = terrain::clearTileCache(cacheDir_.toStdString());
    showMessage(tr("The map cache is cleared (%1 freed).").arg(uiSize(freed)));
}

void previewWindow::pollTerrain() {
    // Null when the terrain came from the cache, when it was read earlier, or after scanDone has
    // let go of the collector.
    if (!collector_) return;
    for (int d = 0; d < 3; ++d) maps_[d]->addTerrain(collector_->take(d));
}

void previewWindow::cancelScan() {
    scan_.cancel();
    evidenceTask_.cancel();
}

void previewWindow::scanDone() {
    if (!pending_ || scan_.isRunning()) return;
    result_ = std::move(*pending_);
    pending_.reset();
    setBusy(false);
    step_->clear();
    terrainTimer_->stop();
    if (collector_) {
        pollTerrain();
        terrainDone_ = result_.outcome.kind == OutcomeKind::Completed;
        collector_.reset();
        if (terrainDone_) saveTerrain();
    }
    if (pendingMarkers_ && result_.outcome.kind == OutcomeKind::Completed) {
        std::vector<terrain::worldMarker> byDimension[3];
        for (terrain::worldMarker& m : *pendingMarkers_)
            // The spawn has its own marker, read with the window.
            if (m.dimension >= 0 && m.dimension <= 2 && m.type != terrain::worldMarker::Spawn)
                byDimension[m.dimension].push_back(std::move(m));
        for (int d = 0; d < 3; ++d) maps_[d]->setMarkers(std::move(byDimension[d]));
        markersRead_ = true;
    }
    pendingMarkers_.reset();
    const bool counted = result_.outcome.kind == OutcomeKind::Completed || result_.outcome.kind == OutcomeKind::ReadFailed;
    if (counted) {
        countedVersion_ = scanningVersion_;
        // The scan held the world's lock: nothing else wrote to it meanwhile.
        worldChanged_ = false;
        countedFiles_ = terrain::databaseFingerprint(values_.worldDir);
        const QString dbDir = QString::fromStdString(values_.worldDir) + QStringLiteral("/db");
        if (!filesWatcher_) {
            filesWatcher_ = new QFileSystemWatcher(this);
            connect(filesWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
                // Reading the world comes and goes with a lock file; only its
                // tables, log and manifest tell that it was written.
                if (worldChanged_ || scan_.isRunning()) return;
                if (terrain::databaseFingerprint(values_.worldDir) == countedFiles_) return;
                worldChanged_ = true;
                showCountsState();
            });
        }
        if (!filesWatcher_->directories().contains(dbDir)) filesWatcher_->addPath(dbDir);
        // What the new counts include is no longer a change to tell.
        changes_.erase(std::remove_if(changes_.begin(), changes_.end(),
                                      [this](const std::pair<int, QString>& c) { return c.first <= countedVersion_; }),
                       changes_.end());
    }
    const OutcomeWords words = outcomeText(result_.outcome, RunWords::Preview, QString::fromStdString(values_.worldDir));
    QString text = words.text;
    if (result_.outcome.ok()) {
        progress_->setValue(100);
        //: %1 is how many database records the scan read.
        progress_->setFormat(tr("Scanned %1 keys").arg(uiGroupedNumber(uint64_t(result_.counts.keyCount))));
        if (!result_.anySelected)
            text = tr("No dimension is included in the trim, so a trim would delete nothing. "
                      "Tick \"Include in Trim\" for a dimension to see what it would delete.");
    } else {
        progress_->setValue(0);
        progress_->setFormat(words.bar);
    }
    showMessage(text);
    const bool drawn = result_.outcome.kind == OutcomeKind::Completed || result_.outcome.kind == OutcomeKind::ReadFailed;
    for (int d = 0; d < 3; ++d) {
        // The map keeps the cells; the result need not hold a second copy.
        maps_[d]->setCells(std::move(result_.chunks[d]));
        result_.chunks[d] = std::vector<chunkCell>();
        QString note;
        // Terrain from the map cache stays in sight, clear of any note: the line
        // above the counts says why the world could not be read.
        if (!drawn) {
            if (maps_[d]->terrain().empty())
                note = result_.outcome.kind == OutcomeKind::Cancelled ? tr("Cancelled") : tr("Nothing to show");
        }
        else if (maps_[d]->cells().empty())
            note = tr("No chunks of this dimension are stored in the world.");
        maps_[d]->setMessage(note);
    }
    showCounts();
    showCountsState();
    emit scanFinished();
    if (evidenceWanted_ && !evidenceRead_) {
        if (result_.outcome.kind == OutcomeKind::Completed || result_.outcome.kind == OutcomeKind::ReadFailed) {
            readEvidence();
        } else {
            evidenceWanted_ = false;
            for (chunkMapWidget* map : maps_)
                map->setEvidenceNote(tr("The player evidence was not read.") + evidenceAgain());
        }
    }
}

void previewWindow::showCounts() {
    const bool known = result_.outcome.kind == OutcomeKind::Completed || result_.outcome.kind == OutcomeKind::ReadFailed;
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            const quint64 v = columnValue(result_, c, row(r));
            const bool measured = known && (r != Bytes || result_.diskMeasured);
            QString text = !measured ? QStringLiteral("-")
                           : r == Bytes ? uiSize(v)
                                        : (currentLanguage().isEmpty() ? QLocale::system() : uiLocale())
                                              .toString(static_cast<qulonglong>(v));
            auto* item = new QTableWidgetItem(text);
            item->setData(Qt::UserRole, measured ? QVariant(static_cast<qulonglong>(v)) : QVariant());
            if (r == Bytes && known) {
                const quint64 raw = (c == Total ? result_.counts.total() : result_.counts.dims[c]).bytes;
                item->setToolTip(
                    (measured ? tr("About %1 bytes on disk.").arg(uiNumber(uint64_t(v)))
                              : tr("The space on disk could not be measured.")) + QLatin1Char('\n') +

                    tr("Uncompressed keys and values: %1").arg(uiSize(raw)));
            }
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            counts_->setItem(r, c, item);
        }
    }
}

void previewWindow::showCountsState() {
    const bool stale = countsOutOfDate();
    countsState_->setVisible(stale);
    counts_->setEnabled(!stale);
    if (stale && worldChanged_) {
        countsState_->setText(tr("These figures are out of date: the world's files changed after they were "
                                 "counted (another window or program wrote to the world). Press Recount for the "
                                 "new numbers."));
    } else if (stale) {
        // The latest changes, in words; older ones are summed up.
        constexpr size_t kTold = 3;
        QStringList told;
        const size_t first = changes_.size() > kTold ? changes_.size() - kTold : 0;
        for (size_t i = first; i < changes_.size(); ++i) told << changes_[i].second;
        //: What changed, when no single change is known.
        QString what = told.isEmpty() ? tr("the areas changed") : told.join(QStringLiteral("; "));
        //: Added after the latest changes; %1 is how many changes came before them.
        if (first > 0) what += tr("; and %1 earlier changes").arg(uiNumber(uint64_t(first)));
        //: %1 says what changed ("the keep area "Drawn 1" (X 0 to 15, Z 0 to 15) was added to the Overworld").
        countsState_->setText(tr("These counts are out of date: %1 after they were counted. Press Recount for the "
                                 "new numbers.")
                                  .arg(what));
    }
}

quint64 previewWindow::count(row r, column c) const {
    // There is no item before showCounts has run. That case and an unmeasured cell both give 0, so
    // a caller cannot tell them from a real count of 0.
    const QTableWidgetItem* item = counts_->item(r, c);
    return item ? item->data(Qt::UserRole).toULongLong() : 0;
}

void previewWindow::mapSafeAreaDrawn(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2) {
    if (dimension < 0 || dimension > 2) return;
    dimensionValues& d = values_.dimension(dimension);
    const dimensionValues drawn = dimensionFromBlocks(d.trim, x1, x2, z1, z2);
    // Only the rectangle is replaced; the keep areas and the margin stay.
    d.chunkX1 = drawn.chunkX1;
    d.chunkX2 = drawn.chunkX2;
    d.chunkZ1 = drawn.chunkZ1;
    d.chunkZ2 = drawn.chunkZ2;
    //: Why the counts are out of date: %1 is a dimension, %2 to %5 the new safe area's block coordinates.
    valuesChanged(dimension, tr("the %1 safe area became X %2 to %3, Z %4 to %5")
                                 .arg(nameAfterThe(dimension))
                                 .arg(std::min(x1, x2))
                                 .arg(std::max(x1, x2))
                                 .arg(std::min(z1, z2))
                                 .arg(std::max(z1, z2)));
    emit sendSafeArea(dimension, x1, x2, z1, z2);
}

void previewWindow::mapAreaDrawn(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2) {
    if (dimension < 0 || dimension > 2) return;
    dimensionValues& d = values_.dimension(dimension);
    //: The name of an area drawn on the map; %1 is its number.
    const QString name = tr("Drawn %1").arg(d.areas.size() + 1);
    d.areas.push_back(keepArea::rectangle(name.toStdString(), x1, z1, x2, z2));
    //: Why the counts are out of date: %1 is the new area's name, %2 to %5 its block coordinates, %6 a dimension.
    valuesChanged(dimension, tr("the keep area \"%1\" (X %2 to %3, Z %4 to %5) was added to the %6")
                                 .arg(name)
                                 .arg(std::min(x1, x2))
                                 .arg(std::max(x1, x2))
                                 .arg(std::min(z1, z2))
                                 .arg(std::max(z1, z2))
                                 .arg(nameAfterThe(dimension)));
    emit sendArea(dimension, name, x1, z1, x2, z2);
}

void previewWindow::valuesChanged(int dimension, const QString& what) {
    const dimensionValues& d = values_.dimension(dimension);
    maps_[dimension]->setSafeArea(narrowBounds(d));
    maps_[dimension]->setAreas(d.areas);
    // The shading follows at once; the counts need the scan again (lost entities
    // depend on every digest that stays).
    ++valuesVersion_;
    changes_.emplace_back(valuesVersion_, what);
    showCountsState();
}

void previewWindow::showMessage(const QString& text) {
    // The label is hidden for an empty text, which hands its line back to the map.
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
}

void previewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitCountsTable();
}

void previewWindow::fitCountsTable() {
    // The map and the table share what the other rows leave; the table takes at
    // most a third of it (at least its header and one row) and scrolls for the
    // rest, so a short window or a high scale factor still shows the world.
    const int header = counts_->horizontalHeader()->sizeHint().height() + 2 * counts_->frameWidth() + 2;
    const int rowHeight = counts_->verticalHeader()->defaultSectionSize();
    const int whole = header + RowCount * rowHeight;
    const int shared = tabs_->height() + counts_->height();
    // With a header and rows of 30 pixels and six rows, the table may take 60 to 210. If 450 are
    // shared it gets 150, if only 120 are shared the third of 40 is raised to 60, and if 900 are
    // shared the third of 300 is cut to 210.
    const int cap = std::clamp(shared / 3, header + rowHeight, whole);
    // Set only when it differs, because each change makes the layout run again.
    if (counts_->maximumHeight() != cap) counts_->setMaximumHeight(cap);
}

void previewWindow::keyPressEvent(QKeyEvent* event) {
    // A plain widget does not close on Escape as a dialog does, so it is done here. With a
    // modifier held, the key goes to the base class like any other.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void previewWindow::closeEvent(QCloseEvent* event) {
    // Cancels and waits before the close is accepted, because the window is deleted afterwards.
    // Closing in the middle of a scan therefore blocks until the task has noticed the flag.
    cancelScan();
    waitForScan();
    QWidget::closeEvent(event);
}
