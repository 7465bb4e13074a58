#pragma once
// The pictures, fonts and texts compiled into the program, and the folders it
// keeps its own files in.
#include <QString>

// Registers the compiled-in resources. Safe to call more than once; callable
// before the application object exists.
void initAppResources();

// Registers the bundled pixel font and lets it stand in for the families the
// windows ask for ("Mojangles", "Minecraft"), so they look right on machines
// that have neither installed. Needs the application object. Returns the bundled
// family's name, or an empty text when the font could not be loaded.
QString installAppFonts();

// Makes the folders the program writes its own files in when they are missing.
// Portable (appLocations()): the data and logs folders in the working directory,
// and the compiled-in about text in the data folder when it has none. Installed:
// the user's folders for the settings and the logs. False when a folder could
// not be made, with *problem (when given) saying which, for the user: the
// program still runs, and the trim says so when its log cannot be saved.
bool prepareDataFolders(QString* problem = nullptr);
