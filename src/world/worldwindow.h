#pragma once
// The working window once a world is chosen: the safe area of each dimension,
// the include and optimize boxes and the "Trim World" button.
#include <QCoreApplication>
#include <QMainWindow>
#include <memory>
#include <QString>
#include <QVector>
#include <array>

#include "app/backgroundtask.h"
#include "app/outcometext.h"
#include "app/prunevaluesmeta.h"
#include "engine/areas_file.h"
#include "engine/backup.h"
#include "engine/prune_values.h"
#include "engine/previewscan.h"
#include "engine/salvage.h"
#include "world/dimensionbounds.h"
#include "world/trimsettings.h"

class QAction;
class worldPresence;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMessageBox;
class QMenu;
class QMenuBar;
class QProgressDialog;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class QWidget;
class pruneWindow;

// One dimension's part of the form, in the order the form creates its widgets:
// title, include box and chunk range, then the X row and the Z row, each with
// its label, two fields and block range; then the line below it.
struct dimensionRow {
    QGridLayout* layout = nullptr;
    QLabel* title = nullptr;
    QCheckBox* include = nullptr;
    QLabel* chunks = nullptr;
    QLabel* fromHead = nullptr;  // "From" and "To" above the two field columns
    QLabel* toHead = nullptr;
    QLabel* xLabel = nullptr;
    QLineEdit* x1 = nullptr;
    QLineEdit* x2 = nullptr;
    QLabel* xRange = nullptr;
    QLabel* zLabel = nullptr;
    QLineEdit* z1 = nullptr;
    QLineEdit* z2 = nullptr;
    QLabel* zRange = nullptr;
    QFrame* rowBreak = nullptr;

    // X1, X2, Z1, Z2: the order of the request, the settings file and the tabs.
    std::array<QLineEdit*, 4> fields() const { return {x1, x2, z1, z2}; }
};

// The form: non-owning pointers in the order the form creates the objects; the
// objects belong to the window through Qt's parent-child tree.
struct Ui_worldWindow {
    // Its texts are the world window's: one context for translators.
    Q_DECLARE_TR_FUNCTIONS(worldWindow)

public:
    QAction* actionOpen = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionPendingTicks = nullptr;
    QAction* actionPrune = nullptr;
    QAction* actionResetEnd = nullptr;
    QAction* actionResetNether = nullptr;
    QAction* actionRemovePortals = nullptr;
    QAction* actionResetVillages = nullptr;
    QAction* actionResetPlayers = nullptr;
    QAction* actionResetWorld = nullptr;
    QAction* actionPreferences = nullptr;
    QAction* actionSelect_Profile = nullptr;
    QAction* actionProfileSelect = nullptr;
    QAction* actionProfileSave = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionCheckUpdates = nullptr;
    QAction* actionEnableAchievements = nullptr;
    QAction* actionOptimize = nullptr;
    QAction* actionWorldSpawn = nullptr;
    QAction* actionResetPlayerLocations = nullptr;
    QAction* actionOPS = nullptr;
    QAction* actionResetDragon = nullptr;
    QAction* actionResetOverworld = nullptr;
    QAction* actionMobDespawn = nullptr;
    QAction* actionHostileMobs = nullptr;
    QAction* actionPassiveMobs = nullptr;
    QAction* actionRemoveEntities = nullptr;
    QAction* actionRemoveBlocks = nullptr;
    QAction* actionDeleteRegions = nullptr;
    QAction* actionDeleteChunks = nullptr;
    QAction* action_WORKING = nullptr;
    QAction* action_TODO = nullptr;

    QWidget* centralWidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGridLayout* headerLayout = nullptr;
    QLabel* headerLabel = nullptr;
    QFrame* headerBreak = nullptr;

    // The Overworld's, the Nether's and the End's row, in that order (the index is
    // the dimension's number), each followed by its break line.
    std::array<dimensionRow, 3> dimensions;

    QHBoxLayout* footerLayout = nullptr;
    QPushButton* pruneButton = nullptr;
    QCheckBox* optimizeCheck = nullptr;
    QMenuBar* menubar = nullptr;
    QMenu* menuFile = nullptr;
    QStatusBar* statusbar = nullptr;

    // Added after the form above: the trim preview's button and menu entry.
    QPushButton* previewButton = nullptr;
    QAction* actionPreview = nullptr;
    // "Trim World" from the menu and the keyboard.
    QAction* actionTrim = nullptr;
    // The central widget of the window: the form above scrolls, the footer
    // (footerLayout) stays below it.
    QWidget* windowBody = nullptr;
    QVBoxLayout* bodyLayout = nullptr;
    class QScrollArea* formScroll = nullptr;
    // The keep-areas panel's button and menu entry.
    QPushButton* areasButton = nullptr;
    QAction* actionAreas = nullptr;
    // Bringing areas back from one of the world's backups.
    QAction* actionRestore = nullptr;
    // Help: the about box and the folder the trims' logs are saved in.
    QMenu* menuHelp = nullptr;
    QAction* actionOpenLogs = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

// The confirmation before a trim: the summary's lines as they fit the screen
// (where they do not, each dimension counts its areas in one line and every
// line is under "Show Details..."), Trim and Cancel, Cancel the default and
// Escape.
void fillTrimConfirmation(QMessageBox& box, const std::string& worldName, const pruneValues& values,
                          const previewResult& plan);

class worldWindow : public QMainWindow {
    Q_OBJECT

public:
    // The parent is ignored: this is always a window of its own.
    explicit worldWindow(QWidget* parent = nullptr);
    ~worldWindow() override;

    // Writes one dimension's record into its range labels and, unless the user is
    // typing in them, its four fields.
    void showDimensionBounds(dimensionBounds bounds, bool rewriteFields = true);

signals:
    // A trim request handed to a new prune window, for whoever watches; the
    // window itself is given it by a call.
    void sendPruneValues(pruneValues values, bool backup);
    void closingWindow();
    void exitAll();

public slots:
    void receiveWorldDirectory(QString worldDir);
    void loadPruneWorld(pruneValues values);
    void onMenuActionTriggered();
    void actionAbout();
    void valueChanged();
    void inputChecked();
    void pruneWorld();
    void pruneWindowClosed();
    // Opens the trim preview for this world and the values now in the form.
    void previewWorld();
    // A safe area drawn on the preview's map: the dimension's four fields take
    // these values and everything follows as if they had been typed.
    void receiveSafeArea(int dimension, qint64 x1, qint64 x2, qint64 z1, qint64 z2);
    // Opens the keep-areas panel; OK keeps its areas for this world.
    void editAreas();
    // A rectangle added on the preview's map: one more keep area of the dimension.
    void receiveArea(int dimension, QString name, qint64 x1, qint64 z1, qint64 x2, qint64 z2);
    // Lets the user pick one of the world's backups and bring areas back from it.
    void restoreFromBackup();

public:
    // This world's keep areas, as the request will carry them.
    const areasFile& keepAreas() const { return areas_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Hands the request to the prune window just opened, which runs it; tests
    // that only look at the request stop here.
    virtual void startPrune(pruneWindow& window, const pruneValues& values, bool backup);
    // Asks where the rescued copy goes (a new folder name); empty when the user
    // cancels. Tests answer it without a file dialog.
    virtual QString chooseRescueFolder(const QString& suggested);

private slots:
    // Marks the fields that do not hold a block coordinate and keeps "Trim World"
    // and the preview disabled until every field does.
    void fieldsChanged();
    // The count before a trim is over: the confirmation, then the backup question.
    void pruneCountFinished();
    // A backup of the world in use is over: where it went and as of when, or why not.
    void liveBackupFinished();
    // The rescue is over: its account in plain words.
    void rescueFinished();

private:
    // "Are you sure you wish to exit?": Exit and the title bar's close button.
    bool confirmExit();
    // The window goes because the user said so (Exit, Change World, or the close
    // button answered Yes): closing asks nothing more.
    bool leaving_ = false;
    // The four fields of one dimension, parsed; a text that is not an integer
    // counts as 0.
    dimensionBounds readDimensionFields(int dimension) const;
    // The request the form describes now, as "Trim World" would build it, without
    // touching the settings file.
    pruneValues formValues() const;
    // Counts, on a worker thread, what a trim of values would delete; the form
    // stays locked until the user has answered the confirmation.
    void countBeforePrune(const pruneValues& values);
    // Backs the world up while the game or a server has it open, on a worker
    // thread; never a trim.
    void startLiveBackup();
    // Shows what the count found and asks the user to confirm it; true only on
    // an explicit "Trim".
    bool confirmPrune(const pruneValues& values, const previewResult& plan);
    // Nothing on the form, in the menu or behind a shortcut may change the
    // request while its count runs and is being answered.
    void setFormLocked(bool locked);
    // The twelve coordinate keys as typed (a field in error is left out, so the
    // file keeps its last good value).
    QVector<settingEntry> typedSettings() const;
    // Gives the three dimensions' grids the same column widths.
    void alignColumns();

    // Puts this world's keep areas and margins into a request.
    void addKeepAreas(pruneValues& values) const;
    // Makes areas this world's and stores them; a failed write is told plainly.
    void setKeepAreas(const areasFile& areas);
    void showAreasCount();
    // Tells that the world is damaged and offers to rescue it into a copy.
    void offerRescue(const OutcomeWords& damaged);
    // Runs the rescue into out on a worker thread, with progress and Cancel.
    void startRescue(const QString& out);

    Ui_worldWindow ui;
    QString worldDir;
    areasFile areas_;
    std::unique_ptr<worldPresence> presence_;
    // The count before a trim: the values it counts, its task and its dialog.
    pruneValues counted_;
    taskWithResult<previewResult> count_;
    QProgressDialog* countProgress_ = nullptr;
    // A backup of the world in use and its dialog; the window stays open until it ends.
    taskWithResult<BackupResult> liveBackup_;
    QProgressDialog* liveProgress_ = nullptr;
    bool liveRequested_ = false;  // asked for in the in-use message, started once it closed
    // The rescue of a damaged world into a copy; a window going away stops it
    // and waits while it removes its unfinished copy.
    taskWithResult<SalvageOutcome> rescue_;
    QProgressDialog* rescueProgress_ = nullptr;
};
