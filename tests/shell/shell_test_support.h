#pragma once
// Helpers shared by the shell tests: answering message boxes, and building world
// folders on disk.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// What a message box showed before the helper answered it.
struct SeenBox {
    QString title;
    QString text;
};

// Answers the next `count` modal message boxes with `button` (a
// QMessageBox::StandardButton), recording what each showed. Answering happens
// from a timer, so call this before the code that opens the boxes.
class BoxAnswerer {
public:
    explicit BoxAnswerer(int button, int count = 1);
    // Chooses the button for each box from what it shows.
    BoxAnswerer(std::function<int(const SeenBox&)> choose, int count);
    ~BoxAnswerer();
    QList<SeenBox> seen() const;

private:
    struct State;
    State* state;
};

// Writes a world folder: levelname.txt with `nameBytes`, an empty level.dat unless
// told not to, and optionally a world_icon.jpeg; the name file's modification time
// is set to `modified`.
void writeWorldFolder(const QString& folder, const QByteArray& nameBytes, const QDateTime& modified,
                      bool withLevelDat = true, bool withIcon = false);
