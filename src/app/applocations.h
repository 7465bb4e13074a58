#pragma once
// Where the window program keeps its own files: one decision, made once at
// start-up, that every window reads through the constants (constants.h).
//
// Portable: the working directory holds data/about.txt (the source tree, a copy
// unpacked and started from its own folder). Every file is a path relative to
// the working directory, as it always was.
// Installed: anything else (a desktop menu starts the program in the home
// folder, a Start-menu shortcut in a folder users cannot write). The read-only
// files come from the installation, found from the executable, and what the
// program writes goes to the user's own folders.
#include <QString>
#include <functional>

class QWidget;

struct AppLocations {
    bool installed = false;
    QString aboutFile;         // read only
    QString trimSettingsFile;  // its folder is made at start-up
    QString areasFolder;       // made when the first areas are saved
    QString terrainCacheFolder;
    QString logsFolder;        // made at start-up
};

// What the decision is made from, gathered by currentLocationFacts().
struct LocationFacts {
    bool portableMarker = false;  // the working directory holds data/about.txt
    bool windows = false;
    QString executableFolder;     // absolute, '/' separators
    QString userConfig, userData, userCache, userState;  // platform::userFolders()
    // Whether a file exists; the installed about text falls back to the copy
    // compiled into the program when the installation has none.
    std::function<bool(const QString&)> exists;
};

// The relative paths of a portable copy.
AppLocations portableLocations();

// The one decision. Installed on Linux: about.txt from <exe>/../share/tessellon,
// settings in <config>/tessellon, keep areas in <data>/tessellon/areas, the map
// cache in <cache>/tessellon/terrain-cache (a cache, which the user may clear
// with any tool), logs in <state>/tessellon/logs. Installed on Windows:
// about.txt beside the .exe, everything written under
// %LOCALAPPDATA%\Tessellon.
AppLocations decideLocations(const LocationFacts& facts);

LocationFacts currentLocationFacts();

// The locations the constants name; portable until useAppLocations is called.
// (Kept in constants.cpp, so they are built before the constants bound to them.)
const AppLocations& appLocations();
void useAppLocations(const AppLocations& locations);

// The about box's text: the about file, the folder the logs go to, the version.
QString aboutBoxText();

// Shows the logs folder in the system's file manager, making it first when it
// is missing; says so in a box on parent when it cannot.
void openLogsFolder(QWidget* parent);
