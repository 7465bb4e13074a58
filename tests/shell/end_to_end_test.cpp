// The whole road: main window, a world window for a generated world, "Trim World",
// the backup question, the prune window, the log file and the closing message.
#include <QtTest>

class EndToEndTest : public QObject {
    Q_OBJECT
};

QObject* makeEndToEndTest() {
    return new EndToEndTest;
}

#include "end_to_end_test.moc"
