#pragma once
// The window a trim runs in: a log console, a step label and a progress bar.
// The heavy lifting lives in the Qt-free engine; the trim runs in a
// backgroundTask, whose reports reach this window's signals queued and in order.
#include <QMainWindow>
#include <QString>
#include <cstdint>

#include "app/backgroundtask.h"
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

// What one run leaves for the window to tell: made by the worker task, read on
// the user-interface thread once the task is over.
struct pruneOutcome {
    RunOutcome outcome;  // the engine's own word on how it ended
    PruneStats stats;  // the run's counts, once, and how its steps went
    bool anySelected = false;  // a dimension was ticked, so the trim could delete chunks
    QString backupPath;
};

struct OutcomeWords;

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
    // pool thread, touching no widget and no member; it reports through r.
    static pruneOutcome runPrune(const pruneValues& values, bool backup, Reporter& r);

    // From the request until its closing box: the window cannot be closed, and a
    // second request is ignored.
    bool isRunning() const { return running_; }

signals:
    void sendPLog(QString text);
    void sendProgress(int progress);
    void sendProgressFormat(QString text);
    void sendProgressLabel(QString text);
    void closingPruneWindow();

public slots:
    // Starts the trim and returns at once; the log file and the closing box come
    // when it is over.
    void receivePruneValues(pruneValues values, bool backup);
    void receivePLog(QString text);
    void receiveProgress(int progress);
    void receiveProgressFormat(QString text);
    void receiveProgressLabel(QString text);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape and Ctrl+W close the window once the run is over, as the button does.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // The end of a run: the last reports, the log file and the closing box.
    void pruneFinished();
    // The program is quitting: a trim is never abandoned halfway, so the run is
    // waited for and its log saved; no box is left waiting for an answer.
    void finishBeforeQuit();

private:
    // The closing message: what the run did, or why it failed.
    QString closingText(const OutcomeWords& words, const QString& logPath, bool logSaved) const;

    Ui_pruneWindow ui;
    // The trim has no cancel: it is never left halfway.
    taskWithResult<pruneOutcome> run_;
    bool running_ = false;
    bool quitting_ = false;
    // The finished run's outcome, for the closing message.
    pruneOutcome last_;
};
