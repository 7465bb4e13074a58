#pragma once
// The trim preview: what a trim of the form's values would delete, before anything
// is deleted. A read-only dry run of the engine's scan on a worker thread fills one
// chunk map per dimension and a table of counts.
#include <QFileSystemWatcher>
#include <QWidget>
#include <memory>

#include "app/backgroundtask.h"

#include "engine/prune_values.h"
#include "preview/chunkmap.h"
#include "engine/previewscan.h"

namespace terrain {
class terrainCollector;
}
class QComboBox;
class QLabel;
class QTimer;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

class previewWindow : public QWidget {
    Q_OBJECT

public:
    // Rows and columns of the counts table.
    // WholeChunks counts chunk positions, Chunks the records they hold.
    enum row { WholeChunks, Chunks, Digests, Entities, LostDigestValues, Portals, Bytes, RowCount };
    enum column { Overworld, Nether, End, NoDimension, Total, ColumnCount };

    explicit previewWindow(const pruneValues& values, QWidget* parent = nullptr);
    ~previewWindow() override;

    // Starts (or restarts) the scan with the current values.
    void startScan();
    // True while the scan, or the reading of the player evidence, runs.
    bool isScanning() const;
    // Blocks until a running scan (and evidence reading) has ended (tests, and
    // closing the window).
    void waitForScan();
    // True once the player evidence of every dimension is on the maps.
    bool evidenceRead() const { return evidenceRead_; }

    const pruneValues& values() const { return values_; }
    const previewResult& result() const { return result_; }
    chunkMapWidget* map(int dimension) const { return maps_[dimension]; }
    // True when the maps' terrain came from the tile cache rather than the scan.
    bool terrainFromCache() const { return terrainFromCache_; }
    // The folder of the tile cache (under the program's data folder).
    const QString& cacheFolder() const { return cacheDir_; }
    // Shows or hides one kind of marker on every map.
    void setMarkerKindVisible(terrain::worldMarker::kind k, bool visible);
    // Terrain or data size, on every map.
    void setMapMode(chunkMapWidget::mode m);
    // The number in a cell of the counts table (also held in the cell's data).
    quint64 count(row r, column c) const;
    // True while the counts shown belong to an older safe area than the maps show
    // (after a Shift+drag, until a recount of the new one has finished).
    // Also once the world's files changed after the counts were made (another
    // window or program wrote to the world).
    bool countsOutOfDate() const { return countedVersion_ != valuesVersion_ || worldChanged_; }

signals:
    // A safe area drawn on a map, as the form's block values of that dimension.
    void sendSafeArea(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2);
    // A keep area drawn on a map (Ctrl+Shift+drag), as a rectangle's corner blocks.
    void sendArea(int dimension, QString name, qint64 x1, qint64 z1, qint64 x2, qint64 z2);
    void scanFinished();
    // The reading of the player evidence ended, read or not.
    void evidenceFinished();

public slots:
    void cancelScan();

private slots:
    void scanDone();
    void evidenceDone();
    void mapSafeAreaDrawn(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2);
    void mapAreaDrawn(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCounts();
    void showMessage(const QString& text);
    // Gives the map the height first: the counts table shrinks and scrolls.
    void fitCountsTable();
    void setBusy(bool busy);
    void showCountsState();
    // The safe area drawn again after the values of a dimension changed.
    // what: the change in words, for the line that marks the counts out of date.
    void valuesChanged(int dimension, const QString& what);
    // Moves the tiles decoded so far onto the maps.
    void pollTerrain();
    // Writes the maps' tiles to the cache, in the background.
    void saveTerrain();
    void clearCache();
    // Reads the player evidence for the activity mode, read-only, on a worker
    // thread; only while no scan holds the database.
    void readEvidence();

    pruneValues values_;
    previewResult result_;
    backgroundTask scan_;
    // Where the running task leaves its result; empty while no scan is pending.
    std::shared_ptr<previewResult> pending_;
    // values_ changes with every safe area drawn; the counts shown are of the
    // version the last finished scan was started with.
    int valuesVersion_ = 0;
    // The changes since the counts shown, each with the version it made.
    std::vector<std::pair<int, QString>> changes_;
    // The database folder, watched from the end of a scan: a trim elsewhere
    // writes new files there, and the figures shown are then of another world.
    QFileSystemWatcher* filesWatcher_ = nullptr;
    std::string countedFiles_;  // the database's files as the counts found them
    bool worldChanged_ = false;
    int scanningVersion_ = 0;
    int countedVersion_ = 0;

    // Reads the terrain while the scan runs. The world cannot change while the
    // preview is open, so a recount does not read it again once it is complete.
    std::shared_ptr<terrain::terrainCollector> collector_;
    bool terrainDone_ = false;
    bool terrainFromCache_ = false;
    QString cacheDir_;
    backgroundTask cacheSave_;
    std::string fingerprint_;  // of the database when the terrain was read
    QTimer* terrainTimer_ = nullptr;
    // The evidence is read the first time the activity mode is shown, never with
    // the scan, so the first map comes no later for it.
    struct evidenceResult;
    backgroundTask evidenceTask_;
    std::shared_ptr<evidenceResult> pendingEvidence_;
    bool evidenceRead_ = false;
    bool evidenceWanted_ = false;  // to be read once the scan running now ends
    QComboBox* modeBox_ = nullptr;
    // Markers are read once, beside the first scan.
    bool markersRead_ = false;
    std::shared_ptr<std::vector<terrain::worldMarker>> pendingMarkers_;

    QTabWidget* tabs_ = nullptr;
    chunkMapWidget* maps_[3] = {};
    QLabel* hoverLabel_ = nullptr;
    QTableWidget* counts_ = nullptr;
    QLabel* countsState_ = nullptr;
    QLabel* message_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* step_ = nullptr;  // the scan's step while the bar has no percentage
    QPushButton* cancelButton_ = nullptr;
    QPushButton* recountButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* drawAddsAreaButton_ = nullptr;
};
