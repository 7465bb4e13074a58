/*
 * Checks the settings reader and writer against the raw bytes of the file on disk. The helpers
 * below read and write that file without going through the code under test, so a fault in one
 * direction cannot hide a fault in the other. The reading test takes its cases from a table, while
 * the writing tests compare the whole file after one or more writes. Paths are relative to the
 * working directory, and init() gives every test and table row a fresh data folder, so no case
 * sees what another one stored.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/constants.h"
#include "test_classes.h"
#include "world/trimsettings.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Shared with the other test classes. The folder is recreated after the removal because the
// settings writer does not create it, as the last test here shows.
void resetDataFolder() {
    QDir(QStringLiteral("data")).removeRecursively();
    QDir().mkpath(QStringLiteral("data"));
}

// A file that is missing and a file that is empty both come back as an empty array, so a caller
// that must tell them apart has to ask QFile::exists.
QByteArray settingsFileBytes() {
    QFile f(trimSettingsFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opened without the Text flag, so line ends and a byte-order mark reach the disk exactly as given
// on every platform. A failed check returns from this helper only: the test is marked as failed
// but runs on.
void writeSettingsFileBytes(const QByteArray& bytes) {
    QFile f(trimSettingsFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

void trimSettingsTest::init() { resetDataFolder(); }

void trimSettingsTest::reading_data() {
    QTest::addColumn<bool>("haveFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");

    const QString ow = QStringLiteral("Overworld");
    // A missing file, section or key reads as 0 for a number and as the literal text "NULL" for a
    // string.
    QTest::newRow("no file") << false << QByteArray() << ow << "x1" << qint64(0) << "NULL";
    QTest::newRow("missing key") << true << QByteArray("[Overworld]\nx2=5\n") << ow << "x1" << qint64(0) << "NULL";
    QTest::newRow("missing section") << true << QByteArray("[Nether]\nx1=5\n") << ow << "x1" << qint64(0)
                                     << "NULL";
    // A key above the first header belongs to no section, so it must not be found under the
    // section that follows it.
    QTest::newRow("key before any section") << true << QByteArray("x1=5\n[Overworld]\n") << ow << "x1"
                                            << qint64(0) << "NULL";
    QTest::newRow("commented out") << true << QByteArray("[Overworld]\n;x1=5\n") << ow << "x1" << qint64(0)
                                   << "NULL";
    QTest::newRow("negative") << true << QByteArray("[Overworld]\nx1=-96\n") << ow << "x1" << qint64(-96) << "-96";
    // Section and key match whatever their case, and blanks are dropped inside the brackets and
    // around key and value. The carriage return must not end up in the value either.
    QTest::newRow("names in any case, blanks around")
        << true << QByteArray("[ overWORLD ]\r\n  X1 =  40  \r\n") << ow << "x1" << qint64(40) << "40";
    // The three bytes in front of the bracket must not keep the first header from being
    // recognised.
    QTest::newRow("byte-order mark") << true << QByteArray("\xEF\xBB\xBF[Overworld]\nx1=7\n") << ow << "x1"
                                     << qint64(7) << "7";
    QTest::newRow("leading integer") << true << QByteArray("[Overworld]\nx1=12abc\n") << ow << "x1" << qint64(12)
                                     << "12abc";
    QTest::newRow("no number") << true << QByteArray("[Overworld]\nx1=abc\n") << ow << "x1" << qint64(0) << "abc";
    // A key with nothing after the equals sign gives an empty text, not "NULL", so a present but
    // empty value differs from a missing one.
    QTest::newRow("empty value") << true << QByteArray("[Overworld]\nx1=\n") << ow << "x1" << qint64(0) << "";
    QTest::newRow("quotes removed") << true << QByteArray("[Overworld]\ntrim=\"Yes\"\n") << ow << "trim"
                                    << qint64(0) << "Yes";
    QTest::newRow("too large saturates") << true << QByteArray("[Overworld]\nx1=99999999999\n") << ow << "x1"
                                         << qint64(2147483647) << "99999999999";
    // Out-of-range numbers stop at the nearest 32-bit limit instead of wrapping, while the text
    // form keeps all digits. The limit is written as a subtraction because 2147483648 does not fit
    // in an int.
    QTest::newRow("too small saturates") << true << QByteArray("[Overworld]\nx1=-99999999999\n") << ow << "x1"
                                         << qint64(-2147483647 - 1) << "-99999999999";
    // The first match wins both inside one section and across a repeated header: 1 is read, not
    // the later 2 or 3.
    QTest::newRow("first of duplicates") << true << QByteArray("[Overworld]\nx1=1\nx1=2\n[Overworld]\nx1=3\n")
                                         << ow << "x1" << qint64(1) << "1";
    QTest::newRow("long text cut to 99") << true << QByteArray("[Options]\nnote=") + QByteArray(150, 'a')
                                         << "Options" << "note" << qint64(0) << QString(99, QLatin1Char('a'));
}

void trimSettingsTest::reading() {
    QFETCH(bool, haveFile);
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    if (haveFile) writeSettingsFileBytes(content);
    // QTEST compares with the column of that name and needs the same type, hence the cast to
    // qint64.
    QTEST(qint64(readSettingInt(section, key)), "number");
    QTEST(readSettingText(section, key), "text");
}

void trimSettingsTest::writingKeepsUnknownLinesAndLineEnds() {
    // Names in another case, a comment, an unknown key, a blank line and a last
    // line without its line end: all of it must survive, in Windows line ends.
    writeSettingsFileBytes(
        "; remembered values\r\n"
        "[overworld]\r\n"
        "X1 = 40\r\n"
        "colour=blue\r\n"
        "\r\n"
        "[Custom]\r\n"
        "thing=1");
    // Replaces the value in place. The spelling of the key in the file stays, but the line is
    // rewritten without blanks: "X1 = 40" becomes "X1=-5".
    writeSetting(QStringLiteral("Overworld"), QStringLiteral("x1"), QStringLiteral("-5"));
    // A new key goes behind the last filled line of its section, before the blank line that sets
    // off the next one.
    writeSetting(QStringLiteral("Overworld"), QStringLiteral("z2"), QStringLiteral("7"));
    // A new section goes to the end of the file. The unfinished last line must get its line end
    // first, or the header would be glued to "thing=1".
    writeSetting(QStringLiteral("Options"), QStringLiteral("optimize"), QStringLiteral("Yes"));
    QCOMPARE(settingsFileBytes(), QByteArray("; remembered values\r\n"
                                             "[overworld]\r\n"
                                             "X1=-5\r\n"
                                             "colour=blue\r\n"
                                             "z2=7\r\n"
                                             "\r\n"
                                             "[Custom]\r\n"
                                             "thing=1\r\n"
                                             "[Options]\r\n"
                                             "optimize=Yes\r\n"));
}

void trimSettingsTest::writingBuildsNewFile() {
    writeSetting(QStringLiteral("Overworld"), QStringLiteral("x1"), QStringLiteral("0"));
    // Several settings in one call, listed with Options first. x2 still joins the existing
    // Overworld section, and the new Options section follows it.
    writeSettings({{QStringLiteral("Options"), QStringLiteral("optimize"), QStringLiteral("No")},
                   {QStringLiteral("Overworld"), QStringLiteral("x2"), QStringLiteral("-32")}});
#ifdef Q_OS_WIN
    // A file made from nothing takes the line ends of the platform, whereas an existing file keeps
    // its own.
    const QByteArray eol("\r\n");
#else
    const QByteArray eol("\n");
#endif
    QCOMPARE(settingsFileBytes(),
             "[Overworld]" + eol + "x1=0" + eol + "x2=-32" + eol + "[Options]" + eol + "optimize=No" + eol);
    QCOMPARE(qint64(readSettingInt(QStringLiteral("Overworld"), QStringLiteral("x2"))), qint64(-32));
}

void trimSettingsTest::writeReplacesFileInOneStep() {
#ifndef Q_OS_UNIX
    QSKIP("needs hard links");
#else
    // A second name for the old file keeps the old bytes only if the write went
    // to a new file that was then renamed over the old name; a write in place
    // would show through it.
    const QByteArray before("[Overworld]\nx1=1\n");
    writeSettingsFileBytes(before);
    const QString keep = QStringLiteral("data/old-copy");
    // link() returns 0 on success. Both names must lie on the same file system, which holds as
    // both are in the data folder.
    QCOMPARE(::link(QFile::encodeName(trimSettingsFile).constData(), QFile::encodeName(keep).constData()), 0);

    writeSetting(QStringLiteral("Overworld"), QStringLiteral("x1"), QStringLiteral("2"));

    QFile old(keep);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    QCOMPARE(settingsFileBytes(), QByteArray("[Overworld]\nx1=2\n"));
    // and no temporary file is left behind
    QCOMPARE(QDir(QStringLiteral("data")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral("old-copy"), QStringLiteral("trim_settings.txt")}));
#endif
}

void trimSettingsTest::writeWithoutDataFolderFailsSilently() {
    // init() has just made the folder, so it is taken away again here. The write must return
    // normally without creating it, and later reads then act as if there were no file.
    QVERIFY(QDir(QStringLiteral("data")).removeRecursively());
    writeSetting(QStringLiteral("Overworld"), QStringLiteral("x1"), QStringLiteral("5"));
    QVERIFY(!QDir(QStringLiteral("data")).exists());
    QCOMPARE(readSettingText(QStringLiteral("Overworld"), QStringLiteral("x1")), QStringLiteral("NULL"));
    QCOMPARE(qint64(readSettingInt(QStringLiteral("Overworld"), QStringLiteral("x1"))), qint64(0));
}
