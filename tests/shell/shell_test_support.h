#pragma once
// Helpers shared by the shell tests: building world folders on disk.
#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes a world folder: levelname.txt with `nameBytes`, an empty level.dat unless
// told not to, and optionally a world_icon.jpeg; the name file's modification time
// is set to `modified`.
void writeWorldFolder(const QString& folder, const QByteArray& nameBytes, const QDateTime& modified,
                      bool withLevelDat = true, bool withIcon = false);
