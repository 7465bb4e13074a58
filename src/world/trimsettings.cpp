#include "world/trimsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

#include "app/constants.h"
#include "platform/output_folder.h"

namespace {

// One line of the file, kept as bytes so that lines we do not understand are
// written back exactly as they were found.
struct iniLine {
    QByteArray text;  // without its line ending
    QByteArray eol;   // "\n", "\r\n" or empty for a last line without one
};

QVector<iniLine> splitLines(const QByteArray& data) {
    QVector<iniLine> lines;
    int start = 0;
    while (start < data.size()) {
        const int nl = data.indexOf('\n', start);
        if (nl < 0) {
            lines.push_back({data.mid(start), QByteArray()});
            break;
        }
        int end = nl;
        QByteArray eol("\n");
        if (end > start && data.at(end - 1) == '\r') {
            --end;
            eol = "\r\n";
        }
        lines.push_back({data.mid(start, end - start), eol});
        start = nl + 1;
    }
    return lines;
}

// An editor may have saved the file with a UTF-8 byte-order mark; it belongs to
// no name. It stays in the file, since the line is written back as it was.
QByteArray trimmedLine(const QByteArray& text) {
    const QByteArray bom("\xEF\xBB\xBF");
    return (text.startsWith(bom) ? text.mid(bom.size()) : text).trimmed();
}

bool sameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

bool parseSection(const QByteArray& text, QString* name) {
    const QByteArray t = trimmedLine(text);
    if (!t.startsWith('[')) return false;
    const int close = t.lastIndexOf(']');
    if (close < 0) return false;
    *name = QString::fromUtf8(t.mid(1, close - 1)).trimmed();
    return true;
}

bool parseKey(const QByteArray& text, QByteArray* key, QByteArray* value) {
    const QByteArray t = trimmedLine(text);
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('[')) return false;
    const int eq = t.indexOf('=');
    if (eq < 0) return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

// Where a key sits in the file: the index of its section header (-1 if the
// section is missing), of its own line (-1 if missing) and of the last key line
// of the section, after which a new key goes.
struct keyPosition {
    int section = -1;
    int line = -1;
    int lastKey = -1;
};

keyPosition findKey(const QVector<iniLine>& lines, const QString& section, const QString& key) {
    keyPosition pos;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (parseSection(lines[i].text, &name)) {
            if (inSection) break;  // only the first section of that name counts
            inSection = sameName(name, section);
            if (inSection) {
                pos.section = i;
                pos.lastKey = i;
            }
            continue;
        }
        if (!inSection) continue;
        QByteArray k, v;
        if (!parseKey(lines[i].text, &k, &v)) continue;
        pos.lastKey = i;
        if (pos.line < 0 && sameName(QString::fromUtf8(k), key)) pos.line = i;
    }
    return pos;
}

bool readValue(const QString& section, const QString& key, QByteArray* value) {
    QFile file(trimSettingsFile);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QVector<iniLine> lines = splitLines(file.readAll());
    const keyPosition pos = findKey(lines, section, key);
    if (pos.line < 0) return false;
    QByteArray k;
    parseKey(lines[pos.line].text, &k, value);
    if (value->size() >= 2) {
        const char first = value->front();
        if ((first == '"' || first == '\'') && value->back() == first) *value = value->mid(1, value->size() - 2);
    }
    return true;
}

void setKey(QVector<iniLine>& lines, const QByteArray& eol, const QString& section, const QString& key,
            const QString& value) {
    const keyPosition pos = findKey(lines, section, key);
    if (pos.line >= 0) {
        QByteArray k, v;
        parseKey(lines[pos.line].text, &k, &v);
        lines[pos.line].text = k + '=' + value.toUtf8();  // keep the key's spelling as found
        return;
    }
    const QByteArray keyLine = key.toUtf8() + '=' + value.toUtf8();
    if (pos.section >= 0) {
        const int at = pos.lastKey + 1;
        if (lines[at - 1].eol.isEmpty()) lines[at - 1].eol = eol;
        lines.insert(at, {keyLine, eol});
        return;
    }
    if (!lines.isEmpty() && lines.back().eol.isEmpty()) lines.back().eol = eol;
    lines.push_back({'[' + section.toUtf8() + ']', eol});
    lines.push_back({keyLine, eol});
}

}  // namespace

int64_t readSettingInt(QString section, QString key) {
    QByteArray value;
    if (!readValue(section, key, &value)) return 0;
    int i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    // Saturate rather than wrap: a huge bound must not come back with the
    // opposite sign and turn a "keep everything" area into a tiny one.
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    int64_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        if (n > limit + 1) n = limit + 1;
    }
    if (negative) return -n;
    return n > limit ? limit : n;
}

QString readSettingText(QString section, QString key) {
    QByteArray value;
    if (!readValue(section, key, &value)) return QStringLiteral("NULL");
    return QString::fromUtf8(value).left(99);
}

void writeSettings(const QVector<settingEntry>& entries) {
    QByteArray old;
    QFile existing(trimSettingsFile);
    if (existing.exists()) {
        // Never replace a file we could not read: its other lines would be lost.
        // A read-only file is left alone, as the user meant it to be.
        if (!QFileInfo(existing).isWritable() || !existing.open(QIODevice::ReadOnly)) return;
        old = existing.readAll();
        existing.close();
    }
    QVector<iniLine> lines = splitLines(old);
    QByteArray eol;
    for (const iniLine& l : lines) {
        if (!l.eol.isEmpty()) {
            eol = l.eol;
            break;
        }
    }
    if (eol.isEmpty()) {
#ifdef Q_OS_WIN
        eol = "\r\n";
#else
        eol = "\n";
#endif
    }
    for (const settingEntry& e : entries) setKey(lines, eol, e.section, e.key, e.value);

    QByteArray data;
    for (const iniLine& l : lines) data += l.text + l.eol;
    // No data folder: nothing to remember into. Otherwise written whole, synced,
    // renamed into place and the folder synced, so a power cut leaves the old
    // settings or the new ones.
    if (!QFileInfo(QFileInfo(trimSettingsFile).absolutePath()).isDir()) return;
    std::string why;
    platform::publishFile(QDir::toNativeSeparators(trimSettingsFile).toStdString(), data.toStdString(), &why);
}

void writeSetting(QString section, QString key, QString value) {
    writeSettings({{section, key, value}});
}

dimensionBounds readDimensionSettings(QString section) {
    dimensionBounds d;
    d.x1 = readSettingInt(section, QStringLiteral("x1"));
    d.x2 = readSettingInt(section, QStringLiteral("x2"));
    d.z1 = readSettingInt(section, QStringLiteral("z1"));
    d.z2 = readSettingInt(section, QStringLiteral("z2"));
    return d;
}

QString worldSettingsSection(const QString& worldDir) {
    return QStringLiteral("World ") + QDir::cleanPath(QFileInfo(worldDir).absoluteFilePath());
}

void writeWorldSettings(const QString& worldDir, const QVector<settingEntry>& entries) {
    QVector<settingEntry> all = entries;
    const QString own = worldSettingsSection(worldDir);
    for (const settingEntry& e : entries) all.push_back({own, e.section + QLatin1Char('.') + e.key, e.value});
    writeSettings(all);
}

QString readWorldSettingText(const QString& worldDir, QString section, QString key, bool fallback) {
    QByteArray value;
    if (readValue(worldSettingsSection(worldDir), section + QLatin1Char('.') + key, &value))
        return QString::fromUtf8(value).left(99);
    return fallback ? readSettingText(section, key) : QStringLiteral("NULL");
}

dimensionBounds readWorldDimensionSettings(const QString& worldDir, QString section) {
    QByteArray unused;
    const QString own = worldSettingsSection(worldDir);
    if (!readValue(own, section + QStringLiteral(".x1"), &unused)) return readDimensionSettings(section);
    dimensionBounds d;
    d.x1 = readSettingInt(own, section + QStringLiteral(".x1"));
    d.x2 = readSettingInt(own, section + QStringLiteral(".x2"));
    d.z1 = readSettingInt(own, section + QStringLiteral(".z1"));
    d.z2 = readSettingInt(own, section + QStringLiteral(".z2"));
    return d;
}
