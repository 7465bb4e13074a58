#pragma once
#include <QObject>
#include <QString>

// The settings file on its own: reading like the profile calls, writing
// without losing lines, replacing the file in one step.
class trimSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reading_data();
    void reading();
    void writingKeepsUnknownLinesAndLineEnds();
    void writingBuildsNewFile();
    void writeReplacesFileInOneStep();
    void writeWithoutDataFolderFailsSilently();
};

// The world window: form arithmetic, settings moments, the trim request and the
// menu. Message boxes are answered by a timer.
class worldWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formArithmetic_data();
    void formArithmetic();
    void typingIntoAField_data();
    void typingIntoAField();
    void fieldInErrorBlocksTrimUntilFixed();
    void newWorldWithoutSettingsFile();
    void checkingNetherWritesFourKeys();
    void loadingCheckBoxes_data();
    void loadingCheckBoxes();
    void trimStoresTypedValuesEvenWhenRefused();
    void secondWorldOffersLastTypedValues();
    void nothingSelectedOnlyWarns();
    void optimizeOnly_data();
    void optimizeOnly();
    void requestCarriesChunkBounds();
    void noStrayKeyTrims_data();
    void noStrayKeyTrims();
    void confirmationCallsOutADimensionLostWhole();
    void worldInUseOffersOnlyABackup();
    void closingPruneWindowReturnsToTheForm();
    void interruptingTheCountAsksNothing_data();
    void interruptingTheCountAsksNothing();
    void menuActions_data();
    void menuActions();
    void shortcuts_data();
    void shortcuts();
    void enterPressesTheFocusedButton();
    void slowWorkShowsItsProgress();
    void worldHeldByAnotherCopySaysSo_data();
    void worldHeldByAnotherCopySaysSo();
    void everyFocusableWidgetShowsFocus_data();
    void everyFocusableWidgetShowsFocus();
    void titleBarCloseAsksAsExitDoes_data();
    void titleBarCloseAsksAsExitDoes();
    void statusBarMenuAndTabOrder();
    void fieldsLineUpUnderTheirHeadings_data();
    void fieldsLineUpUnderTheirHeadings();
    void damagedWorldOffersRescueIntoACopy();
    void unreadableWorldSaysWhyBeforeATrim();

private:
    QString worldA, worldB;
};

// The keep-areas panel and each world's own areas file.
class areasPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void panelEditsReachTheRequest();
    void areasAreKeptPerWorld();
    void badImportChangesNothing_data();
    void badImportChangesNothing();
    void importReplacesTheDimensionsItNames();
    void exportRefusesWhatIsNoPlainFileOutsideTheWorld();
    void addFromWorldReadsTheRecords_data();
    void addFromWorldReadsTheRecords();
    void addFromWorldKeepsTheChunksWithPlayerEvidence();
    void placesAreCountedOnceAndShowWhereTheyAre();
    void areaEditorChecksAsYouType_data();
    void areaEditorChecksAsYouType();
    void addFromWorldOnADamagedWorldSaysSo();

private:
    QString worldA, worldB;
};

// Restoring areas from a backup in the window.
class restoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void mapShadesWhatTheWorldLacks();
    void offersTheBackupThatBringsBackMost();
    void onlyRestoreRestores_data();
    void onlyRestoreRestores();
    void confirmationSaysWhetherABackupIsMade_data();
    void confirmationSaysWhetherABackupIsMade();
    void restoreWritesTheCoresLinesToItsLog();
    void screenshot();
    void menuOpensTheWorldsBackups();
};

// Empties the data/ folder of the working directory (creating it if needed).
void resetDataFolder();
QByteArray settingsFileBytes();
void writeSettingsFileBytes(const QByteArray& bytes);
