#pragma once
// The window a trim runs in: a log console, a step label and a progress bar.
// The heavy lifting lives in the Qt-free engine; the worker members below only
// hand it a Reporter that turns each report into one of this window's signals,
// so reports sent from pool threads reach the widgets queued and in order.
#include <QFuture>
#include <QMainWindow>
#include <QString>
#include <cstdint>

#include "app/prunevaluesmeta.h"
#include "engine/previewscan.h"
#include "engine/prune_scan.h"
#include "engine/trim_world.h"
#include "engine/prune_values.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The form: non-owning pointers; the widgets belong to the window through
// Qt's parent-child tree.
struct Ui_pruneWindow {
    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QPlainTextEdit* console = nullptr;
    QLabel* progressLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* closeButton = nullptr;  // enabled once the run is over

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

class pruneWindow : public QMainWindow {
    Q_OBJECT

public:
    // The parent is deliberately ignored: the world window hides and disables
    // itself while a trim runs, and this window must stay usable regardless.
    explicit pruneWindow(QWidget* parent = nullptr);
    ~pruneWindow() override;

    // Adds one line (and a line feed) to the console and keeps it in view.
    void appendPLog(QString line);

    // The worker task: the engine's whole trim (backup first when asked), on a
    // pool thread, touching no widget. Returns 100 when the trim completed, 0
    // otherwise; a backup that failed is in lastBackupFailed_.
    int runTrim(pruneValues values, bool backup);

signals:
    void sendPLog(QString text);
    void sendProgress(int progress);
    void sendProgressFormat(QString text);
    void sendProgressLabel(QString text);
    void closingPruneWindow();

public slots:
    void receivePruneValues(pruneValues values, bool backup);
    void receivePLog(QString text);
    void receiveProgress(int progress);
    void receiveProgressFormat(QString text);
    void receiveProgressLabel(QString text);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape and Ctrl+W close the window once the run is over, as the button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a local event loop until the task ends, so queued reports keep
    // arriving and the window keeps repainting meanwhile.
    int waitFor(QFuture<int> future);

    // The closing message: what the run did, or why it failed.
    QString closingText(bool backupFailed, bool completed, const QString& logPath, bool logSaved) const;

    Ui_pruneWindow ui;
    // Written by the worker tasks while the window waits for them, read after.
    PruneStats lastStats_;
    RunStatus lastStatus_ = RunStatus::Failed;
    previewResult lastPlan_;
    QString backupPath_;
    bool lastBackupFailed_ = false;
};
