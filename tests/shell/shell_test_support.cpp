/*
 * Builds a world folder on disk from the name file onwards and sets the modification time last,
 * because a later write to that file would replace the chosen time.
 */
#include "shell_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>

void writeWorldFolder(const QString& folder, const QByteArray& nameBytes, const QDateTime& modified,
                      bool withLevelDat, bool withIcon) {
    QDir().mkpath(folder);
    QFile name(folder + "/levelname.txt");
    name.open(QIODevice::WriteOnly);
    name.write(nameBytes);
    name.close();
    if (withLevelDat) {
        QFile dat(folder + "/level.dat");
        dat.open(QIODevice::WriteOnly);
        // Eight zero bytes, so the file exists and has a size above zero.
        dat.write(QByteArray(8, '\0'));
    }
    if (withIcon) {
        QImage icon(160, 90, QImage::Format_RGB32);
        icon.fill(QColor(200, 40, 40));
        icon.save(folder + "/world_icon.jpeg", "JPG");
    }
    QFile stamp(folder + "/levelname.txt");
    stamp.open(QIODevice::ReadWrite);
    stamp.setFileTime(modified, QFileDevice::FileModificationTime);
}
