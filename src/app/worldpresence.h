#pragma once
// Which copy of the program has a world open: a world window marks its world for
// as long as it is open, so a copy that finds the world in use can tell the user
// when another copy of Tessellon (its preview, trim or restore) may hold it,
// rather than naming only the game or a server.
#include <QString>
#include <memory>

class QLockFile;

class worldPresence {
public:
    explicit worldPresence(const QString& worldDir);
    ~worldPresence();
    worldPresence(const worldPresence&) = delete;
    worldPresence& operator=(const worldPresence&) = delete;

private:
    std::unique_ptr<QLockFile> mark_;
};

// The mark's file (tests).
QString worldPresenceMarkPath(const QString& worldDir);

// What to tell the user when the world's database is in use: the usual words, or,
// when one of our command-line runs holds it or another running copy of
// Tessellon has the world open, words that name it.
QString worldInUseText(const QString& worldDir);
