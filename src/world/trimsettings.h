#pragma once
// The trim settings file: one small INI file, shared by every world window, that
// remembers the values last entered in the form.
//
// Behaves like the Windows profile-string calls it stands in for: section and key
// names match regardless of case, a missing key reads as 0 or "NULL", a write
// creates what is missing and keeps every line it does not understand. Unlike
// those calls, every write replaces the file as a whole through a temporary file,
// so a crash or a full disk never leaves half a settings file behind.
#include <QString>
#include <QVector>
#include <cstdint>

#include "world/dimensionbounds.h"

// The leading decimal integer of the key's value; 0 when the file, section or key
// is missing or the value does not start with a number. Values beyond the 32-bit
// range saturate.
int64_t readSettingInt(QString section, QString key);

// The key's value, at most 99 characters, with surrounding blanks and one pair of
// matching quotes removed; "NULL" when the file, section or key is missing.
QString readSettingText(QString section, QString key);

// Sets one key. A failed write (no data folder, read-only file) is ignored.
void writeSetting(QString section, QString key, QString value);

struct settingEntry {
    QString section;
    QString key;
    QString value;
};

// Sets several keys, in order, with one replacement of the file. The result is
// the same as calling writeSetting for each entry in turn.
void writeSettings(const QVector<settingEntry>& entries);

// x1, x2, z1 and z2 of one section; the other fields stay 0.
dimensionBounds readDimensionSettings(QString section);
