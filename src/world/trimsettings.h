#pragma once
// The trim settings file: one small INI file that remembers the values last
// entered in the form, for each world in a section of its own and, for a world
// never trimmed, in shared sections that give its first values.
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

// The section that holds one world's values: "World " and the world folder's
// absolute path with "/" separators.
QString worldSettingsSection(const QString& worldDir);

// Writes the entries to their shared sections and, as "Section.key", to the
// world's own section, with one replacement of the file.
void writeWorldSettings(const QString& worldDir, const QVector<settingEntry>& entries);

// The world's own value of section's key; when the world has none, the shared
// value if fallback is set, else "NULL".
QString readWorldSettingText(const QString& worldDir, QString section, QString key, bool fallback);

// One dimension's four values: the world's own when it has them, else the shared ones.
dimensionBounds readWorldDimensionSettings(const QString& worldDir, QString section);
