/*
 * Decides where the program's own files live, and shows the user where the logs are.
 * currentLocationFacts gathers what the decision needs from the running system, and
 * decideLocations turns those facts into paths, asking about the disk only through the callback it
 * is handed. The about box and the logs folder action read the paths through the constants, so
 * they follow whatever useAppLocations last set.
 */
#include "app/applocations.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "app/constants.h"
#include "app/textfile.h"
#include "platform/user_folders.h"

// installed keeps its default, false. The paths are relative, so they point elsewhere if the
// working directory changes.
AppLocations portableLocations() {
    AppLocations l;
    l.aboutFile = QStringLiteral("data/about.txt");
    l.trimSettingsFile = QStringLiteral("data/trim_settings.txt");
    l.areasFolder = QStringLiteral("data/areas");
    l.terrainCacheFolder = QStringLiteral("data/terrain-cache");
    l.logsFolder = QStringLiteral("logs");
    return l;
}

// The portable marker wins over every other fact, on either platform. An empty exists callback
// counts as "not found", because calling an empty std::function would throw.
AppLocations decideLocations(const LocationFacts& facts) {
    if (facts.portableMarker) return portableLocations();
    AppLocations l;
    l.installed = true;
    const QString exe = facts.executableFolder;
    QString about;
    if (facts.windows) {
        const QString base = facts.userData + QStringLiteral("/Tessellon");
        about = exe + QStringLiteral("/about.txt");
        l.trimSettingsFile = base + QStringLiteral("/trim_settings.txt");
        l.areasFolder = base + QStringLiteral("/areas");
        l.terrainCacheFolder = base + QStringLiteral("/terrain-cache");
        l.logsFolder = base + QStringLiteral("/logs");
    } else {
        // cleanPath resolves the ".." in the text alone: an executable in /usr/bin gives
        // /usr/share/tessellon/about.txt.
        about = QDir::cleanPath(exe + QStringLiteral("/../share/tessellon/about.txt"));
        l.trimSettingsFile = facts.userConfig + QStringLiteral("/tessellon/trim_settings.txt");
        l.areasFolder = facts.userData + QStringLiteral("/tessellon/areas");
        l.terrainCacheFolder = facts.userCache + QStringLiteral("/tessellon/terrain-cache");
        l.logsFolder = facts.userState + QStringLiteral("/tessellon/logs");
    }
    // A build started from elsewhere has no installation around it; the text
    // inside the program says the same, without an error box at every start.
    l.aboutFile = facts.exists && facts.exists(about) ? about : QStringLiteral(":/data/about.txt");
    return l;
}

LocationFacts currentLocationFacts() {
    LocationFacts f;
    // A relative path, so the answer depends on the working directory at the time of the call. A
    // folder with this name does not count.
    f.portableMarker = QFileInfo(QStringLiteral("data/about.txt")).isFile();
#ifdef Q_OS_WIN
    f.windows = true;
#endif
    const QString exe = QString::fromStdString(platform::executablePath());
    // The fallback for an unknown executable path needs the application object to exist already.
    f.executableFolder = exe.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(exe).absolutePath();
    const platform::UserFolders user = platform::userFolders();
    f.userConfig = QString::fromStdString(user.config);
    f.userData = QString::fromStdString(user.data);
    f.userCache = QString::fromStdString(user.cache);
    f.userState = QString::fromStdString(user.state);
    f.exists = [](const QString& path) { return QFileInfo(path).isFile(); };
    return f;
}

// The result is HTML: the folder's path is escaped so that a character such as & or < in it shows
// as itself, while the about file's text goes in as markup.
QString aboutBoxText() {
    const QString logs = QDir::toNativeSeparators(QDir(logsFolder).absolutePath());
    return readTextFile(aboutFile) + QStringLiteral("<p>") +
           //: In the About box; %1 is the folder the trims' logs are saved in.
           QCoreApplication::translate("about", "Logs are saved in %1").arg(logs.toHtmlEscaped()) +
           QStringLiteral("</p><p>") +
           //: %1 is the program's version, such as "v3.0 for MCBE 1.18.31+".
           QCoreApplication::translate("about", "Version: %1").arg(versionText) + QStringLiteral("</p>");
}

// mkpath also succeeds when the folder is already there, so the warning means it is missing and
// could not be made.
void openLogsFolder(QWidget* parent) {
    const QString logs = QDir(logsFolder).absolutePath();
    if (!QDir().mkpath(logs)) {
        QMessageBox::warning(parent, appTitle,
                             //: %1 is a folder.
                             QCoreApplication::translate("appLocations", "The logs folder %1 could not be made.")
                                 .arg(QDir::toNativeSeparators(logs)));
        return;
    }
    // By now the folder exists, so a failure here only means it could not be shown, and the box
    // gives its path instead.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(logs)))
        QMessageBox::information(parent, appTitle,
                                 //: %1 is the logs folder, which could not be shown in a file manager.
                                 QCoreApplication::translate("appLocations",
                                                             "No file manager could be started. The logs are in %1.")
                                     .arg(QDir::toNativeSeparators(logs)));
}
