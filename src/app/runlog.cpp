#include "app/runlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <string>

#include "app/constants.h"
#include "platform/output_folder.h"

bool saveRunLog(const QString& kind, const QString& text, QString* path) {
    // One clock reading, so a run ending at midnight never mixes two days.
    const QDateTime now = QDateTime::currentDateTime();
    const QString name = kind + QLatin1Char(' ') + now.date().toString(QStringLiteral("yyyy-MM-dd")) +
                         QLatin1Char(' ') + now.time().toString(QStringLiteral("HH-mm-ss")) +
                         QStringLiteral(".txt");
    *path = logsFolder + QStringLiteral("/") + name;
    qDebug().noquote() << *path;
    QByteArray lines = text.toUtf8();
#ifdef Q_OS_WIN
    lines.replace("\n", "\r\n");
#endif
    std::string why;
    return platform::publishFile(QDir::toNativeSeparators(*path).toStdString(), lines.toStdString(), &why,
                                 ".partial");
}

QString runLogLine(const QString& path, bool saved) {
    // The trim's window gave these texts their context; the restore shares them.
    //: Followed by the log file's path.
    return saved ? QCoreApplication::translate("pruneWindow", "Log file:") + QLatin1Char(' ') +
                       QDir(path).absolutePath()
                 : QCoreApplication::translate("pruneWindow", "The log file could not be saved.");
}
