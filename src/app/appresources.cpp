#include "app/appresources.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "app/applocations.h"
#include "app/constants.h"
#include "platform/platform.h"

#include <utility>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initResourcesOnce() {
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);

}

void initAppResources() {
    static bool done = false;
    if (done) return;
    done = true;
    initResourcesOnce();
}

QString installAppFonts() {
    initAppResources();
    QString family;
    const QStringList files = {QStringLiteral(":/fonts/Resources/fonts/PixelifySans-Regular.ttf"),
                               QStringLiteral(":/fonts/Resources/fonts/PixelifySans-Bold.ttf")};
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            qWarning().noquote() << QStringLiteral("Could not load the font ") + file;
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty()) family = families.first();
    }
    // Numbers and names are asked for in DejaVu (installed with the program's
    // dependencies on Linux); elsewhere the nearest system fonts stand in.
    QFont::insertSubstitutions(QStringLiteral("DejaVu Sans Mono"),
                               {QStringLiteral("Consolas"), QStringLiteral("Courier New")});
    QFont::insertSubstitutions(QStringLiteral("DejaVu Sans"),
                               {QStringLiteral("Segoe UI"), QStringLiteral("Arial")});
    if (family.isEmpty()) return family;
    // A real "Mojangles" or "Minecraft" installed on the machine still wins:
    // substitutes are only tried when the family itself is missing.
    QFont::insertSubstitution(QStringLiteral("Mojangles"), family);
    QFont::insertSubstitution(QStringLiteral("Minecraft"), family);
    return family;
}

bool prepareDataFolders(QString* problem) {
    initAppResources();
    if (appLocations().installed) {
        const QString settings = QFileInfo(trimSettingsFile).absolutePath();
        //: %1 is a folder.
        const char* const settingsProblem = QT_TRANSLATE_NOOP("appLocations",
                                                              "The folder %1 for Tessellon's settings could not be "
                                                              "made, so they cannot be saved. Check that it can be "
                                                              "written.");
        //: %1 is a folder.
        const char* const logsProblem = QT_TRANSLATE_NOOP("appLocations",
                                                          "The folder %1 for Tessellon's logs could not be made, so "
                                                          "they cannot be saved. Check that it can be written.");
        for (const auto& [folder, what] :
             {std::make_pair(settings, settingsProblem), std::make_pair(QString(logsFolder), logsProblem)}) {
            if (QDir().mkpath(folder)) continue;
            if (problem)
                *problem = QCoreApplication::translate("appLocations", what).arg(QDir::toNativeSeparators(folder));
            return false;
        }
        return true;
    }
    const bool existed = QFileInfo(logsFolder).isDir();
    const bool made = QDir().mkpath(dataFolder) && QDir().mkpath(logsFolder);
    if (made && !existed) {
        // New folders' names on the disk before any file in them is published.
        const QString data = QFileInfo(dataFolder).absoluteFilePath();
        platform::syncDirectory(QFileInfo(data).absolutePath().toStdString(), nullptr);
        platform::syncDirectory(data.toStdString(), nullptr);
    }
    if (!made && problem)
        //: %1 is the folder the program runs from; "data" and "logs" are the folders' names, kept as they are.
        *problem = QCoreApplication::translate("appLocations",
                                               "The folders data and logs could not be made in %1, so settings and "
                                               "logs cannot be saved. Check that it can be written.")
                       .arg(QDir::toNativeSeparators(QDir::currentPath()));
    if (made && !QFileInfo::exists(aboutFile) && QFile::copy(QStringLiteral(":/data/about.txt"), aboutFile)) {
        // Copies out of the resources are read-only; the user may edit this one.
        QFile::setPermissions(aboutFile, QFile::permissions(aboutFile) | QFileDevice::WriteOwner);
    }
    return made;
}
