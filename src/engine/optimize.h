#pragma once
// Compacting the database after a trim, and the disk space that takes.
#include <cstdint>
#include <string>

#include "engine/reporter.h"
#include "leveldb/db.h"
#include "leveldb/status.h"

// Free bytes an optimize of the database folder dbDir needs: compaction writes the
// new tables before it deletes the old ones.
uint64_t optimizeSpaceNeeded(const std::string& dbDir);

// The bytes of the regular files in a database folder; 0 when it cannot be read.
uint64_t databaseBytes(const std::string& dbDir);

// Whether the disk that holds dbDir has the free space an optimize needs (an
// unknown free space counts as enough); says nothing.
bool optimizeHasRoom(const std::string& dbDir);

// False, after logging how much space is missing, when the disk that holds dbDir
// has too little free space for an optimize; trimmed says whether the trim before
// it is complete, for the log line. An unknown free space counts as enough.
bool optimizeFits(const std::string& dbDir, bool trimmed, Reporter& r);

// Compacts the whole database twice on a second thread while this thread animates
// the bar's dots every 100 ms; returns when the compaction is over. Returns false
// when a compaction failed.
bool runOptimize(leveldb::DB* db, Reporter& r, leveldb::Status* error = nullptr);

// The compaction task itself; returns 100 (or -1 when a compaction failed) after
// sending "Finished Optimizing...", "Optimized" and 100.
// The first failed compaction's status goes to *error when asked.
int optimizeWorld(leveldb::DB* db, Reporter& r, leveldb::Status* error = nullptr);
