#include "app/constants.h"

#include "app/applocations.h"

// One translation unit, so each value is built after the ones it uses.
const QString appTitle = QStringLiteral("Tessellon");
// The build's one version number, the project's in CMakeLists.txt.
const QString appVersion = QStringLiteral(TESSELLON_VERSION);
const QString versionText = QStringLiteral("v") + appVersion + QStringLiteral(" for MCBE 1.18.31+");
const QString pruneVersion = QStringLiteral(TESSELLON_VERSION);
const QString dataFolder = QStringLiteral("data");

// The one place the program's own files are held; the constants below are bound
// to it, so what start-up decides is what every window reads.
static AppLocations activeLocations = portableLocations();
const AppLocations& appLocations() { return activeLocations; }
void useAppLocations(const AppLocations& locations) { activeLocations = locations; }

const QString& aboutFile = activeLocations.aboutFile;
const QString& trimSettingsFile = activeLocations.trimSettingsFile;
const QString& areasFolder = activeLocations.areasFolder;
const QString& terrainCacheFolder = activeLocations.terrainCacheFolder;
const QString& logsFolder = activeLocations.logsFolder;
const QString levelNameFile = QStringLiteral("levelname.txt");
const QString worldIconName = QStringLiteral("world_icon.jpeg");
const QString worldIconFallback = QStringLiteral(":/Corvane/Resources/gfx/world_icon_fade.jpg");
