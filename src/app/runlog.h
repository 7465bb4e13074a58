#pragma once
// The log file a window's run leaves in the logs folder, and the line of its
// closing message that names it: a trim and a restore alike.
#include <QString>

// Writes text as "<kind> yyyy-MM-dd HH-mm-ss.txt" in the logs folder, whole:
// synced and then named, so the file the closing message names is on the disk.
// *path is the file's path either way; false when it could not be written.
bool saveRunLog(const QString& kind, const QString& text, QString* path);

// "Log file: PATH", or that it could not be saved.
QString runLogLine(const QString& path, bool saved);
