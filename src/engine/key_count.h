#pragma once
// Step [1/6]: how many keys the database holds, the scan's progress denominator.
#include "engine/reporter.h"
#include "leveldb/db.h"
#include "leveldb/status.h"

// Step [1/6]: counts the keys with a dot animation on the bar. Returns -1 when the
// iterator reports an error (the count would be wrong and so would the scan), and
// then gives that error in *error when asked.
int calculateDatabaseSize(leveldb::DB* db, Reporter& r, leveldb::Status* error = nullptr);
