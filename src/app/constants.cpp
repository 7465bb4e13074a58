/*
 * Builds the program's shared texts and paths as QString objects during static initialization,
 * before main runs. Static initializers in other source files must not read them, since the order
 * between files is unspecified. The data and log paths are relative, so they follow the working
 * directory.
 */
#include "app/constants.h"

#include <QStandardPaths>

// One translation unit, so each value is built after the ones it uses.
const QString appTitle = QStringLiteral("Tessellon");
const QString appVersion = QStringLiteral("3.0");
// Comes out as "v3.0 for MCBE 1.18.31+".
const QString versionText = QStringLiteral("v") + appVersion + QStringLiteral(" for MCBE 1.18.31+");
const QString pruneVersion = QStringLiteral("3.0");
const QString dataFolder = QStringLiteral("data");
const QString aboutFile = dataFolder + QStringLiteral("/about.txt");
const QString trimSettingsFile = dataFolder + QStringLiteral("/trim_settings.txt");
const QString areasFolder = dataFolder + QStringLiteral("/areas");
const QString logsFolder = QStringLiteral("logs");
const QString levelNameFile = QStringLiteral("levelname.txt");
const QString worldIconName = QStringLiteral("world_icon.jpeg");
const QString worldIconFallback = QStringLiteral(":/Corvane/Resources/gfx/world_icon_fade.jpg");

static QString firstGenericDataLocation() {
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The platform always names one; the writable location is a sane stand-in if not.
    return locations.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                               : locations.first();
}

// On Windows the first generic location is the user's local AppData folder; it has no trailing
// slash, so worldsPath starts its part with one.
const QString localAppDataPath = firstGenericDataLocation();
const QString worldsPath = localAppDataPath +
    QStringLiteral("/Packages/Microsoft.MinecraftUWP_8wekyb3d8bbwe/LocalState/games/com.mojang/minecraftWorlds/");
