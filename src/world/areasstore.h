#pragma once
// The keep areas of each world, kept beside the trim settings: one keep-areas
// file per world folder under data/areas/, named by a hash of the folder's
// absolute path. The file also names its world, so a file that belongs to
// another folder (a moved data folder, a hash shared by two paths) is never
// applied to the wrong world.
#include <QString>

#include "engine/areas_file.h"

// data/areas/<hash>.json for the world folder.
QString worldAreasPath(const QString& worldDir);

// True when the request would keep anything besides the form's rectangles.
bool hasAreas(const areasFile& areas);

// The world's own areas; none when it has no file or the file names another
// world. A damaged file gives none and *error says why.
areasFile loadWorldAreas(const QString& worldDir, QString* error = nullptr);

// Replaces the world's file as a whole (or removes it when there is nothing to
// keep); false with *error, and the old file untouched, when it cannot be written.
bool saveWorldAreas(const QString& worldDir, const areasFile& areas, QString* error);

// A keep-areas file the user picked: read and checked in full before anything
// is taken from it.
bool importAreas(const QString& path, areasFile* out, QString* error);
// Writes the areas to the file the user named, by the rules every output the
// user names follows (OutputGuard): never a file of worldDir (when given),
// a folder, a device, a pipe or a link that leads nowhere; written whole
// inside the folder that was checked.
bool exportAreas(const QString& path, const areasFile& areas, QString* error, const QString& worldDir = QString());
