#include "app/textfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QTextStream>

QString readTextFile(const QString& path) {
    qDebug().noquote() << QStringLiteral("Reading File: ") + path;
    QString result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: Title of the box that says the about text could not be read.
        QMessageBox::information(nullptr, QCoreApplication::translate("worldMessages", "error"), file.errorString(),
                                 QMessageBox::Ok);
        return result;
    }
    QTextStream in(&file);
    // The game writes names in UTF-8 whatever the locale; a byte-order mark is skipped.
    in.setCodec("UTF-8");
    in.setAutoDetectUnicode(true);
    while (!in.atEnd()) result += in.readLine();
    file.close();
    return result;
}
