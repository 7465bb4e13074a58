#pragma once
// The plain words a run uses for the state of the world: held by another
// program, or damaged.
#include <string>

#include "leveldb/status.h"

// What the user is told when the world is held by the game or a server.
extern const char* const kWorldInUseMessage;

// What the user is told of a world a trim cannot write (read-only media or no
// permission): by the trim's open, the backup made for it and the refusal before it.
extern const char* const kReadOnlyTrimMessage;

// Whether a status from the storage engine means damage to the database's files,
// as opposed to a passing condition (in use, out of space, no permission).
bool isDamage(const leveldb::Status& s);

// The plain words for a damaged database, for the log, the window and the command
// line: "The world's database is damaged (db/000005.ldb: block checksum mismatch).
// Nothing was changed. Tessellon does not change a damaged database; restore a
// backup." dbDir is the database folder, shown as "db" in the message;
// nothingChanged says whether the middle sentence is true.
std::string damageMessage(const leveldb::Status& s, const std::string& dbDir, bool nothingChanged = true);
// What damageMessage says of the damage itself: the engine's words, files named
// from the world folder down ("db/000005.ldb: block checksum mismatch").
std::string damageDetail(const leveldb::Status& s, const std::string& dbDir);
