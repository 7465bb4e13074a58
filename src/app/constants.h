#pragma once
// Values shared by every window: titles, version texts, the program's own data
// files and the names inside a world folder. The program's own files are the
// paths relative to the working directory of a portable copy until start-up
// fixes them (useAppLocations, applocations.h).
#include <QString>

extern const QString appTitle;
extern const QString appVersion;
extern const QString versionText;
extern const QString pruneVersion;
extern const QString dataFolder;
extern const QString& aboutFile;
extern const QString& trimSettingsFile;
extern const QString& areasFolder;  // one keep-areas file per world
extern const QString& terrainCacheFolder;
extern const QString& logsFolder;
extern const QString levelNameFile;
extern const QString worldIconName;
extern const QString worldIconFallback;
