#include "world/areasstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/constants.h"

namespace {

QString absoluteWorld(const QString& worldDir) { return QDir::cleanPath(QFileInfo(worldDir).absoluteFilePath()); }

bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *error = QCoreApplication::translate("worldWindow", "%1 could not be written (%2).").arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    }
    return true;
}

}  // namespace

QString worldAreasPath(const QString& worldDir) {
    // A hash rather than the path itself: any folder name makes a valid file name.
    const QByteArray hash =
        QCryptographicHash::hash(absoluteWorld(worldDir).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return areasFolder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".json");
}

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
    if (!QDir().mkpath(areasFolder)) {
        *error = QCoreApplication::translate("worldWindow", "The folder %1 could not be made.").arg(QDir::toNativeSeparators(areasFolder));
        return false;
    }
    areasFile stored = areas;
    stored.world = absoluteWorld(worldDir).toStdString();
    return writeWhole(path, QByteArray::fromStdString(areasJson(stored)), error);
}

bool importAreas(const QString& path, areasFile* out, QString* error) {
    std::string why;
    areasFile areas;
    if (!loadAreasFile(QFileInfo(path).absoluteFilePath().toStdString(), &areas, &why)) {
        *error = QString::fromStdString(why);
        return false;
    }
    areas.world.clear();  // the areas come into this world, whatever world wrote them
    *out = std::move(areas);
    return true;
}

bool exportAreas(const QString& path, const areasFile& areas, QString* error) {
    return writeWhole(path, QByteArray::fromStdString(areasJson(areas)), error);
}
