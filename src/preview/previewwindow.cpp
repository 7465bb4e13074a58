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
#include <QtConcurrent>

#include "app/constants.h"
#include "app/screenfit.h"
#include "preview/worldspawn.h"
#include "terrain/terrain_collect.h"
#include "terrain/tile_cache.h"

namespace {

const char* const kDimensionNames[3] = {"Overworld", "Nether", "The End"};
// Object names of the marker kinds' menu entries, by kind.
const char* const kMarkerToggles[terrain::worldMarker::KindCount] = {"showPlayers", "showSpawn", "showPortals",
                                                                     "showVillages", "showTickingAreas"};
const QString kHelp = QStringLiteral("Wheel: zoom  |  Drag: pan  |  Shift+drag: add a keep area (with \"Draw adds an "
                                     "area\" off: draw a new safe area)  |  Double click: frame the world again");

// Hands the engine's reports to the window on the user-interface thread. The
// engine sends at most one progress value per percent, so a scan of millions of
// keys posts a few hundred events.
class windowReporter : public Reporter {
public:
    windowReporter(QObject* target, QProgressBar* bar) : target_(target), bar_(bar) {}
    void log(const std::string&) override {}
    void progress(int percent) override {
        QProgressBar* bar = bar_;
        QMetaObject::invokeMethod(target_, [bar, percent] {
            if (bar->maximum() == 0) bar->setRange(0, 100);
            bar->setValue(percent);
        }, Qt::QueuedConnection);
    }
    void format(const std::string&) override {}
    void label(const std::string& text) override {
        QProgressBar* bar = bar_;
        const QString t = QString::fromStdString(text);
        QMetaObject::invokeMethod(target_, [bar, t] {
            // Opening and counting have no percentage: the bar just moves.
            const bool steps = t.startsWith(QLatin1Char('['));
            bar->setRange(0, steps ? 100 : 0);
            bar->setValue(0);
            bar->setFormat(t + (steps ? QStringLiteral(" %p%") : QString()));
        }, Qt::QueuedConnection);
    }

private:
    QObject* target_;
    QProgressBar* bar_;
};

quint64 columnValue(const previewCounts& c, previewWindow::row r) {
    switch (r) {
        case previewWindow::Chunks: return c.chunks;
        case previewWindow::Digests: return c.digests;
        case previewWindow::Entities: return c.entities;
        case previewWindow::LostDigestValues: return c.lostDigestValues;
        case previewWindow::Portals: return c.portals;
        case previewWindow::Bytes: return c.bytes;
        default: return 0;
    }
}

// The engine's own totals, so the last column is the number a real run logs.
quint64 totalValue(const PruneStats& s, previewWindow::row r) {
    switch (r) {
        case previewWindow::Chunks: return s.chunksOutside;
        case previewWindow::Digests: return s.digestsOutside;
        case previewWindow::Entities: return s.lostEntities;
        case previewWindow::LostDigestValues: return s.lostDigestValues;
        case previewWindow::Portals: return s.portalRecordsRemoved;
        case previewWindow::Bytes: return s.bytesToDelete;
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
    setWindowTitle(appTitle + QStringLiteral(" - Trim Preview"));
    resize(1100, 860);
    setStyleSheet(QStringLiteral(
        "#previewWindow { background-color: #48494a; }\n"
        "QLabel { color: #cccccc; }\n"
        "#previewMessage { color: #ffffff; font-weight: bold; }\n"
        "#countsState { color: #ffcf5a; font-weight: bold; }\n"
        "QTableWidget { background-color: #313233; color: #e0e0e0; gridline-color: #5a5b5c; }\n"
        "QHeaderView::section { background-color: #3a3a3b; color: #e0e0e0; border: 1px solid #5a5b5c; padding: 3px; }\n"
        "QTableCornerButton::section { background-color: #3a3a3b; border: 1px solid #5a5b5c; }\n"));

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("previewTabs"));
    const char* const mapNames[3] = {"overworldMap", "netherMap", "endMap"};
    const dimensionValues* const dims[3] = {&values_.overworld, &values_.nether, &values_.end};
    for (int d = 0; d < 3; ++d) {
        maps_[d] = new chunkMapWidget(d, tabs_);
        maps_[d]->setObjectName(QLatin1String(mapNames[d]));
        maps_[d]->setSafeArea(narrowBounds(*dims[d]));
        // Players spawn in the Overworld; the other maps have no spawn to show.
        if (d == 0)
            if (const std::optional<worldSpawn> spawn = readWorldSpawn(values_.worldDir))
                maps_[d]->setSpawn(QPoint(spawn->x, spawn->z));
        tabs_->addTab(maps_[d], QLatin1String(kDimensionNames[d]));
        maps_[d]->setAreas(dims[d]->areas);
        connect(maps_[d], &chunkMapWidget::safeAreaDrawn, this, &previewWindow::mapSafeAreaDrawn);
        connect(maps_[d], &chunkMapWidget::areaDrawn, this, &previewWindow::mapAreaDrawn);
        connect(maps_[d], &chunkMapWidget::hoverChanged, this, [this](const QString& t) {
            hoverLabel_->setText(t.isEmpty() ? kHelp
                                             : t);
        });
    }
    layout->addWidget(tabs_, 1);

    hoverLabel_ = new QLabel(kHelp, this);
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
    counts_->setHorizontalHeaderLabels({QStringLiteral("Overworld"), QStringLiteral("Nether"), QStringLiteral("The End"),
                                        QStringLiteral("No dimension"), QStringLiteral("Total")});
    counts_->setVerticalHeaderLabels({QStringLiteral("Chunk records"), QStringLiteral("Digests"),
                                      QStringLiteral("Entities"), QStringLiteral("Lost entity digest values"),
                                      QStringLiteral("Portal records"), QStringLiteral("Bytes")});
    counts_->horizontalHeaderItem(NoDimension)
        ->setToolTip(QStringLiteral("Entities that no digest lists at all: any trim deletes them"));
    counts_->verticalHeaderItem(LostDigestValues)
        ->setToolTip(QStringLiteral("Entity ids cut out of kept digests because their entity record is missing"));
    counts_->verticalHeaderItem(Bytes)->setToolTip(
        QStringLiteral("Keys and values as stored, before compression: the world's files shrink by less, and only "
                       "once the database is optimized"));
    counts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the buttons instead of walking thirty cells.
    counts_->setTabKeyNavigation(false);
    counts_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    counts_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    counts_->verticalHeader()->setDefaultSectionSize(counts_->fontMetrics().height() + 12);
    counts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row where there is room; on a small screen the table gives way (and
    // scrolls) before the buttons below leave the screen.
    const int header = counts_->horizontalHeader()->sizeHint().height() + 2 * counts_->frameWidth() + 2;
    const int rowHeight = counts_->verticalHeader()->defaultSectionSize();
    counts_->setMaximumHeight(header + RowCount * rowHeight);
    counts_->setMinimumHeight(header + rowHeight);  // scrolls on a small screen
    counts_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    counts_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(counts_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("previewMessage"));
    message_->setWordWrap(true);
    layout->addWidget(message_);

    auto* mapRow = new QHBoxLayout();
    modeBox_ = new QComboBox(this);
    modeBox_->setObjectName(QStringLiteral("mapMode"));
    modeBox_->addItem(QStringLiteral("Terrain"));
    modeBox_->addItem(QStringLiteral("Data size"));
    modeBox_->setToolTip(QStringLiteral("Terrain: the blocks seen from above.  Data size: how many bytes each chunk "
                                        "holds."));
    mapRow->addWidget(new QLabel(QStringLiteral("Map:"), this));
    mapRow->addWidget(modeBox_);
    connect(modeBox_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        setMapMode(i == 1 ? chunkMapWidget::mode::DataSize : chunkMapWidget::mode::Terrain);
    });
    // The marker kinds on a menu: five check boxes in a row would not fit a small
    // screen beside everything else.
    auto* markersButton = new QToolButton(this);
    markersButton->setObjectName(QStringLiteral("markersButton"));
    markersButton->setText(QStringLiteral("Markers"));
    markersButton->setToolTip(QStringLiteral("Which places the world records are marked on the map"));
    markersButton->setPopupMode(QToolButton::InstantPopup);
    auto* markersMenu = new QMenu(markersButton);
    for (int k = 0; k < terrain::worldMarker::KindCount; ++k) {
        const auto kind = terrain::worldMarker::kind(k);
        QAction* a = markersMenu->addAction(QLatin1String(terrain::markerKindName(kind)));
        a->setObjectName(QLatin1String(kMarkerToggles[k]));
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::toggled, this, [this, kind](bool on) { setMarkerKindVisible(kind, on); });
    }
    markersButton->setMenu(markersMenu);
    mapRow->addWidget(markersButton);
    mapRow->addStretch(1);
    auto* clearCache = new QPushButton(QStringLiteral("Clear Map Cache"), this);
    clearCache->setObjectName(QStringLiteral("clearCacheButton"));
    clearCache->setToolTip(QStringLiteral("The maps of worlds previewed before are kept so they show at once; "
                                          "this removes them all. No world is changed."));
    connect(clearCache, &QPushButton::clicked, this, &previewWindow::clearCache);
    mapRow->addWidget(clearCache);
    layout->addLayout(mapRow);
    cacheDir_ = QDir(dataFolder).absoluteFilePath(QStringLiteral("terrain-cache"));

    auto* footer = new QHBoxLayout();
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("previewProgress"));
    footer->addWidget(progress_, 1);
    drawAddsAreaButton_ = new QPushButton(QStringLiteral("Draw adds an area"), this);
    drawAddsAreaButton_->setObjectName(QStringLiteral("drawAddsAreaButton"));
    drawAddsAreaButton_->setCheckable(true);
    drawAddsAreaButton_->setToolTip(QStringLiteral("Pressed (as it starts), Shift+drag adds a keep area; released, "
                                                   "Shift+drag replaces the safe area. Ctrl+Shift+drag always adds."));
    footer->addWidget(drawAddsAreaButton_);
    connect(drawAddsAreaButton_, &QPushButton::toggled, this, [this](bool on) {
        for (chunkMapWidget* m : maps_) m->setDrawAddsArea(on);
    });
    // Drawing keeps more by default: a stray drag never shrinks the safe area.
    drawAddsAreaButton_->setChecked(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    footer->addWidget(cancelButton_);
    recountButton_ = new QPushButton(QStringLiteral("Recount"), this);
    recountButton_->setObjectName(QStringLiteral("recountButton"));
    footer->addWidget(recountButton_);
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    footer->addWidget(closeButton_);
    layout->addLayout(footer);

    connect(cancelButton_, &QPushButton::clicked, this, &previewWindow::cancelScan);
    connect(recountButton_, &QPushButton::clicked, this, &previewWindow::startScan);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(&watcher_, &QFutureWatcher<void>::finished, this, &previewWindow::scanDone);
    terrainTimer_ = new QTimer(this);
    terrainTimer_->setInterval(150);
    connect(terrainTimer_, &QTimer::timeout, this, &previewWindow::pollTerrain);
    setBusy(false);
    fitWindowToScreen(this);
}

previewWindow::~previewWindow() {
    cancelScan();
    waitForScan();
    cacheSave_.waitForFinished();
}

bool previewWindow::isScanning() const { return watcher_.isRunning(); }

void previewWindow::waitForScan() { watcher_.waitForFinished(); }

void previewWindow::setBusy(bool busy) {
    cancelButton_->setEnabled(busy);
    recountButton_->setEnabled(!busy);
    if (!busy) {
        progress_->setRange(0, 100);
    }
}

void previewWindow::startScan() {
    if (isScanning()) return;
    cancel_ = false;
    for (chunkMapWidget* m : maps_) m->setMessage(QStringLiteral("Scanning the world..."));
    message_->setText(QString());
    progress_->setRange(0, 0);
    progress_->setFormat(QStringLiteral("Opening the world..."));
    setBusy(true);
    const pruneValues values = values_;
    scanningVersion_ = valuesVersion_;
    // The reporter lives with the task: it posts to this window, which waits for
    // the task before it goes away.
    auto reporter = std::make_shared<windowReporter>(this, progress_);
    std::atomic<bool>* cancel = &cancel_;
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
    watcher_.setFuture(QtConcurrent::run([values, reporter, cancel, slot, collector, markers] {
        *slot = scanWorldPreview(values, *cancel, *reporter, collector.get());
        if (collector) {
            if (slot->status == previewStatus::Ok) collector->finish();
            else collector->cancel();
        }
        // The scan has closed the database; the markers open it again, read-only,
        // once the map has what it needs.
        std::string error;
        if (markers && slot->status == previewStatus::Ok && !cancel->load() &&
            !terrain::readWorldMarkers(values.worldDir, markers.get(), &error))
            markers->clear();
    }));
}

void previewWindow::setMapMode(chunkMapWidget::mode m) {
    for (chunkMapWidget* map : maps_) map->setMode(m);
    const int index = m == chunkMapWidget::mode::DataSize ? 1 : 0;
    if (modeBox_->currentIndex() != index) modeBox_->setCurrentIndex(index);
}

void previewWindow::setMarkerKindVisible(terrain::worldMarker::kind k, bool visible) {
    for (chunkMapWidget* map : maps_) map->setMarkerKindVisible(k, visible);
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
    cacheSave_ = QtConcurrent::run([dir, world, fingerprint, tiles] {
        terrain::saveTileCache(dir, world, fingerprint, tiles->dims);
    });
}

void previewWindow::clearCache() {
    cacheSave_.waitForFinished();
    const uint64_t freed = terrain::clearTileCache(cacheDir_.toStdString());
    message_->setText(QStringLiteral("The map cache is cleared (%1 freed).").arg(formatBytes(freed)));
}

void previewWindow::pollTerrain() {
    if (!collector_) return;
    for (int d = 0; d < 3; ++d) maps_[d]->addTerrain(collector_->take(d));
}

void previewWindow::cancelScan() {
    if (isScanning()) cancel_ = true;
}

void previewWindow::scanDone() {
    if (!pending_ || isScanning()) return;
    result_ = std::move(*pending_);
    pending_.reset();
    setBusy(false);
    terrainTimer_->stop();
    if (collector_) {
        pollTerrain();
        terrainDone_ = result_.status == previewStatus::Ok;
        collector_.reset();
        if (terrainDone_) saveTerrain();
    }
    if (pendingMarkers_ && result_.status == previewStatus::Ok) {
        std::vector<terrain::worldMarker> byDimension[3];
        for (terrain::worldMarker& m : *pendingMarkers_)
            // The spawn has its own marker, read with the window.
            if (m.dimension >= 0 && m.dimension <= 2 && m.type != terrain::worldMarker::Spawn)
                byDimension[m.dimension].push_back(std::move(m));
        for (int d = 0; d < 3; ++d) maps_[d]->setMarkers(std::move(byDimension[d]));
        markersRead_ = true;
    }
    pendingMarkers_.reset();
    const bool counted = result_.status == previewStatus::Ok || result_.status == previewStatus::ReadFailed;
    if (counted) countedVersion_ = scanningVersion_;
    const QString error = QString::fromStdString(result_.error);
    QString text;
    switch (result_.status) {
        case previewStatus::Ok:
            progress_->setValue(100);
            progress_->setFormat(QStringLiteral("Scanned %1 keys").arg(static_cast<qulonglong>(result_.keyCount)));
            if (!result_.anySelected)
                text = QStringLiteral("No dimension is included in the trim, so a trim would delete nothing. "
                                      "Tick \"Include in Trim\" for a dimension to see what it would delete.");
            break;
        case previewStatus::InUse:
            text = QStringLiteral("This world is open in Minecraft (or another program is using it), so it cannot be "
                                  "read now. Close the world in the game, then press Recount.");
            break;
        case previewStatus::OpenFailed:
            text = QStringLiteral("The world's database could not be opened: ") + error;
            break;
        case previewStatus::ReadFailed:
            text = QStringLiteral("The world's database could not be read completely; the numbers below are "
                                  "incomplete: ") + error;
            break;
        case previewStatus::Damaged:
            text = error;  // already the whole plain message: which file, what damage, what to do
            break;
        case previewStatus::Cancelled:
            text = QStringLiteral("Preview cancelled. Press Recount to scan again.");
            break;
    }
    if (result_.status != previewStatus::Ok) {
        progress_->setValue(0);
        progress_->setFormat(result_.status == previewStatus::Cancelled ? QStringLiteral("Cancelled")
                                                                        : QStringLiteral("Failed"));
    }
    message_->setText(text);
    const bool drawn = result_.status == previewStatus::Ok || result_.status == previewStatus::ReadFailed;
    for (int d = 0; d < 3; ++d) {
        // The map keeps the cells; the result need not hold a second copy.
        maps_[d]->setCells(std::move(result_.chunks[d]));
        result_.chunks[d] = std::vector<chunkCell>();
        QString note;
        if (!drawn)
            note = result_.status == previewStatus::Cancelled ? QStringLiteral("Cancelled")
                                                              : QStringLiteral("Nothing to show");
        else if (maps_[d]->cells().empty())
            note = QStringLiteral("No chunks of this dimension are stored in the world.");
        maps_[d]->setMessage(note);
    }
    showCounts();
    showCountsState();
    emit scanFinished();
}

void previewWindow::showCounts() {
    const bool known = result_.status == previewStatus::Ok || result_.status == previewStatus::ReadFailed;
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            const quint64 v = c == Total ? totalValue(result_.totals, row(r)) : columnValue(result_.dims[c], row(r));
            QString text = !known ? QStringLiteral("-")
                           : r == Bytes ? formatBytes(v)
                                        : QLocale::system().toString(static_cast<qulonglong>(v));
            auto* item = new QTableWidgetItem(text);
            item->setData(Qt::UserRole, known ? QVariant(static_cast<qulonglong>(v)) : QVariant());
            if (r == Bytes && known) item->setToolTip(QStringLiteral("%1 bytes").arg(static_cast<qulonglong>(v)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            counts_->setItem(r, c, item);
        }
    }
}

void previewWindow::showCountsState() {
    const bool stale = countsOutOfDate();
    countsState_->setVisible(stale);
    counts_->setEnabled(!stale);
    if (stale)
        countsState_->setText(QStringLiteral("These counts are out of date: the safe area changed after they were "
                                             "counted. Press Recount for the new numbers."));
}

quint64 previewWindow::count(row r, column c) const {
    const QTableWidgetItem* item = counts_->item(r, c);
    return item ? item->data(Qt::UserRole).toULongLong() : 0;
}

void previewWindow::mapSafeAreaDrawn(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2) {
    dimensionValues* const dims[3] = {&values_.overworld, &values_.nether, &values_.end};
    if (dimension < 0 || dimension > 2) return;
    dimensionValues& d = *dims[dimension];
    const dimensionValues drawn = dimensionFromBlocks(d.trim, x1, x2, z1, z2);
    // Only the rectangle is replaced; the keep areas and the margin stay.
    d.chunkX1 = drawn.chunkX1;
    d.chunkX2 = drawn.chunkX2;
    d.chunkZ1 = drawn.chunkZ1;
    d.chunkZ2 = drawn.chunkZ2;
    valuesChanged(dimension);
    emit sendSafeArea(dimension, x1, x2, z1, z2);
}

void previewWindow::mapAreaDrawn(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2) {
    dimensionValues* const dims[3] = {&values_.overworld, &values_.nether, &values_.end};
    if (dimension < 0 || dimension > 2) return;
    dimensionValues& d = *dims[dimension];
    const QString name = QStringLiteral("Drawn %1").arg(d.areas.size() + 1);
    d.areas.push_back(keepArea::rectangle(name.toStdString(), x1, z1, x2, z2));
    valuesChanged(dimension);
    emit sendArea(dimension, name, x1, z1, x2, z2);
}

void previewWindow::valuesChanged(int dimension) {
    const dimensionValues* const dims[3] = {&values_.overworld, &values_.nether, &values_.end};
    maps_[dimension]->setSafeArea(narrowBounds(*dims[dimension]));
    maps_[dimension]->setAreas(dims[dimension]->areas);
    // The shading follows at once; the counts need the scan again (lost entities
    // depend on every digest that stays).
    ++valuesVersion_;
    showCountsState();
}

void previewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void previewWindow::closeEvent(QCloseEvent* event) {
    cancelScan();
    waitForScan();
    QWidget::closeEvent(event);
}
