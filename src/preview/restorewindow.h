#pragma once
// Bringing areas back from one of the world's backups: the backup's chunks on a
// map with those the world lacks shaded, areas drawn on it or taken from the
// world's keep areas, a confirmation with the counts, then the restore.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/backgroundtask.h"
#include "engine/areas_file.h"
#include "engine/restore.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class chunkMapWidget;
namespace terrain {
class terrainCollector;
}

class restoreWindow : public QDialog {
    Q_OBJECT

public:
    // backups as listWorldBackups gives them, newest first; worldAreas are the
    // world's keep areas, offered as areas to bring back.
    restoreWindow(const QString& worldDir, std::vector<WorldBackup> backups, const areasFile& worldAreas,
                  QWidget* parent = nullptr);
    ~restoreWindow() override;

    chunkMapWidget* map(int dimension) const { return maps_[dimension]; }
    const std::vector<keepArea>& areas(int dimension) const { return areas_[dimension]; }
    bool isReading() const { return mapTask_.isRunning(); }
    // Blocks until each backup's missing chunks are counted (tests).
    void waitForCounts();
    // Blocks until the map of the chosen backup is read (tests).
    void waitForMap();
    // Whether a restore or its count runs; waitForRun blocks until neither does,
    // answering the boxes on the way as they come (tests).
    bool isBusy() const { return busy_; }
    void waitForRun();
    // What the last restore (not its dry run) did, and where its log went.
    const RestoreResult& lastResult() const { return last_; }
    const QString& lastLogPath() const { return lastLog_; }

signals:
    void mapRead();

public slots:
    // An area drawn on a dimension's map, as the blocks of its first and last chunks.
    void addArea(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2);
    // Counts what would come back, asks, and restores only on an explicit "Restore".
    void restoreAreas();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // Lists backups_ in the box, with folder chosen when it is among them.
    void fillBackupBox(const std::string& folder);
    // Counts, off the window's thread, the chunks each backup holds that the
    // world lacks; countsDone lists them and offers the backup that brings back
    // the most, unless the user has picked one meanwhile.
    // fresh: a new count, after which the best backup may be chosen again.
    void startCounting(bool fresh = true);
    void countsDone();
    void readBackup();
    void mapDone();
    void showAreas();
    void useWorldAreas();
    void removeArea();
    RestoreRequest request() const;
    // Starts the restore (or its dry run) off the window's thread, the window
    // disabled meanwhile; runDone takes it from there.
    void startRun(const RestoreRequest& req, bool dryRun, bool backup);
    void runDone();
    // The dry run's counts: asks, and restores only on an explicit "Restore".
    void confirm(const RestoreRequest& req, const RestoreResult& plan);
    // The restore's own outcome, told, with its log saved and named.
    void finished(const RestoreResult& result);

    QString worldDir_;
    std::vector<WorldBackup> backups_;
    // Backups this window made of the world before a restore: they hold the
    // world as it was then, not what the restore brought back.
    std::vector<std::string> madeHere_;
    areasFile worldAreas_;
    std::vector<keepArea> areas_[3];
    RestoreResult last_;
    bool busy_ = false;
    bool worldAreasUsed_ = false;
    // The run under way: its request, and whether it only counts. A restore is
    // one step, done or not done: it is never handed the cancel flag.
    taskWithResult<RestoreResult> run_;
    RestoreRequest running_;
    bool runIsDry_ = false;
    // The restore's log lines as it reports them, saved when it ends.
    QStringList runLog_;
    QString lastLog_;

    taskWithResult<std::vector<int64_t>> counting_;
    std::vector<int64_t> missing_;  // per backup of backups_ once counted, else empty
    bool userPicked_ = false;       // a backup chosen by hand since the count began
    bool countAfterMap_ = false;    // a count waits for the map's read to end
    bool countPending_ = false;     // a count started, countsDone not yet run
    backgroundTask mapTask_;
    std::shared_ptr<RestoreMap> pending_;
    // The backup's terrain, decoded from the same read as the map's cells.
    std::shared_ptr<terrain::terrainCollector> terrain_;

    QComboBox* backupBox_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    chunkMapWidget* maps_[3] = {};
    QLabel* state_ = nullptr;
    QListWidget* areaList_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* worldAreasButton_ = nullptr;
    QCheckBox* replaceCheck_ = nullptr;
    QCheckBox* backupCheck_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
