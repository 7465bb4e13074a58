#include "app/worldpresence.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include "app/language.h"
#include "engine/world_holder.h"

namespace {

// One mark per world folder, in the temporary folder every copy of the program
// on this machine shares.
QString markPath(const QString& worldDir) {
    const QString folder = QDir::tempPath() + QStringLiteral("/tessellon-open-worlds");
    QDir().mkpath(folder);
    const QString key = QDir::cleanPath(QFileInfo(worldDir).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return folder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

}  // namespace

QString worldPresenceMarkPath(const QString& worldDir) { return markPath(worldDir); }

worldPresence::worldPresence(const QString& worldDir) : mark_(new QLockFile(markPath(worldDir))) {
    // A mark left by a copy that has gone is taken over (QLockFile checks the
    // process); one held by a running copy is left to it.
    mark_->setStaleLockTime(0);
    mark_->tryLock(0);
}

worldPresence::~worldPresence() = default;

QString worldInUseText(const QString& worldDir) {
    // One of our command-line runs says so by its own mark.
    const worldHolder held = whoHoldsWorld(QDir(worldDir).filePath(QStringLiteral("db")).toStdString());
    if (held.who == worldHolder::kind::CommandLine)
        //: %1 is a program's name (tessellon-trim or tessellon-db), %2 its process id.
        return QCoreApplication::translate("worldMessages",
                                           "The world is in use by %1 (process %2), a Tessellon command-line run. "
                                           "Wait for it to finish and try again.")
            .arg(QString::fromStdString(held.program))
            .arg(held.pid);
    QLockFile probe(markPath(worldDir));
    probe.setStaleLockTime(0);
    qint64 pid = 0;
    QString host, app;
    if (!probe.tryLock(0) && probe.error() == QLockFile::LockFailedError && probe.getLockInfo(&pid, &host, &app) &&
        pid != QCoreApplication::applicationPid())
        //: %1 is the process id of the other running copy of the program.
        return QCoreApplication::translate("worldMessages",
                                           "The world is in use. Another copy of Tessellon (process %1) has this world "
                                           "open, and its preview, trim or restore may be reading it: wait for it to "
                                           "finish or close that window. If it is not that, the world is open in the "
                                           "game or a server: close it and try again.")
            .arg(pid);
    return uiWorldInUseMessage();
}
