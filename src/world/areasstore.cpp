#include "world/areasstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/constants.h"
#include "engine/output_paths.h"
#include "platform/output_folder.h"

namespace {

QString absoluteWorld(const QString& worldDir) { return QDir::cleanPath(QFileInfo(worldDir).absoluteFilePath()); }

// Every keep-areas file begins so; a temporary one a killed write left is known by it.
const std::string kAreasStart = "{\n  \"format\": \"tessellon-keep-areas\"";

// Data synced, renamed into place, the folder synced: after a power cut the file
// is the old one or the new one, never a part.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
    std::string why;
    if (!platform::publishFile(QDir::toNativeSeparators(path).toStdString(), bytes.toStdString(), &why, ".partial",
                               kAreasStart)) {
        *error = QCoreApplication::translate("worldWindow", "%1 could not be written (%2).")
                     .arg(QDir::toNativeSeparators(path), QString::fromStdString(why));
        return false;
    }
    return true;
}

}  // namespace

// Keeps 16 hex digits, 64 of the 160 bits SHA-1 gives.
QString worldAreasPath(const QString& worldDir) {
    // A hash rather than the path itself: any folder name makes a valid file name.
    const QByteArray hash =
        QCryptographicHash::hash(absoluteWorld(worldDir).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return areasFolder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".json");
}

// A margin counts even without areas: a margin of 2 in one dimension is enough to have a file
// stored.
bool hasAreas(const areasFile& areas) {
    for (int d = 0; d < 3; ++d)
        if (!areas.areas[d].empty() || areas.margin[d] != 0) return true;
    return false;
}

areasFile loadWorldAreas(const QString& worldDir, QString* error) {
    if (error) error->clear();
    const QString path = worldAreasPath(worldDir);
    QFile in(path);
    if (!in.exists()) return areasFile();
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = QCoreApplication::translate("worldWindow", "%1 could not be read.").arg(QDir::toNativeSeparators(path));
        return areasFile();
    }
    const QByteArray text = in.readAll();
    areasFile areas;
    std::string why;
    // A damaged file is told, never quietly taken for "no areas": the trim would
    // then keep less than the user set.
    if (!parseAreasJson(text.toStdString(), &areas, &why)) {
        if (error) *error = QString::fromStdString(why);
        return areasFile();
    }
    if (QString::fromStdString(areas.world) != absoluteWorld(worldDir)) return areasFile();
    areas.world.clear();
    return areas;
}

bool saveWorldAreas(const QString& worldDir, const areasFile& areas, QString* error) {
    const QString path = worldAreasPath(worldDir);
    if (!hasAreas(areas)) {
        if (QFile::exists(path) && !QFile::remove(path)) {
            *error = QCoreApplication::translate("worldWindow", "%1 could not be removed.").arg(QDir::toNativeSeparators(path));
            return false;
        }
        return true;
    }
    const bool existed = QFileInfo(areasFolder).isDir();
    if (!QDir().mkpath(areasFolder)) {
        *error = QCoreApplication::translate("worldWindow", "The folder %1 could not be made.").arg(QDir::toNativeSeparators(areasFolder));
        return false;
    }
    // A new folder's name on the disk before the file in it is.
    if (!existed)
        platform::syncDirectory(QFileInfo(QFileInfo(areasFolder).absoluteFilePath()).absolutePath().toStdString(),
                                nullptr);
    areasFile stored = areas;
    stored.world = absoluteWorld(worldDir).toStdString();
    return writeWhole(path, QByteArray::fromStdString(areasJson(stored)), error);
}

bool importAreas(const QString& path, areasFile* out, QString* error) {
    std::string why;
    // Parsed into a local first, so *out keeps its old content on failure.
    areasFile areas;
    if (!loadAreasFile(QFileInfo(path).absoluteFilePath().toStdString(), &areas, &why)) {
        *error = QString::fromStdString(why);
        return false;
    }
    areas.world.clear();  // the areas come into this world, whatever world wrote them
    *out = std::move(areas);
    return true;
}

bool exportAreas(const QString& path, const areasFile& areas, QString* error, const QString& worldDir) {
    OutputGuard guard;
    if (!worldDir.isEmpty()) guard.protectWorld(worldDir.toStdString());
    std::string resolved, why;
    if (!guard.accept(path.toStdString(), "The file", ".partial",
                      [](const std::string& p) { return beginsAsOurs(p, kAreasStart); }, &resolved, &why) ||
        !guard.publish(resolved, areasJson(areas), ".partial", kAreasStart, &why)) {
        *error = QString::fromStdString(why);
        return false;
    }
    return true;
}
