#pragma once
// A copy of a database that another process has open and keeps writing: the
// state that process itself would recover after a power cut at one moment.
#include <cstdint>
#include <functional>
#include <string>

#include "leveldb/status.h"

namespace leveldb {

struct LiveCopyOptions {
    // Reads of CURRENT before the copy gives up on a database whose files keep
    // moving on under it.
    int max_attempts = 10;
    // Called in each attempt once the file set is known and before any table is
    // taken (tests change the database there, at the worst moment).
    std::function<void(int attempt)> before_tables;
};

struct LiveCopyStats {
    int attempts = 0;       // reads of CURRENT it took
    uint64_t tables = 0;    // tables in the copy
    uint64_t linked = 0;    // of them, given a second name instead of copied
    uint64_t logs = 0;      // logs copied
    uint64_t bytes = 0;     // bytes written (tables copied, logs, manifest)
};

// Copies the database in source into target, an existing empty folder, without
// writing anything in source and without its lock: reads CURRENT, the manifest
// it names up to its last whole record, then hard-links the tables that manifest
// names (copying them where the file system has no links), and copies the logs
// still to be replayed up to their last whole record. A file that vanished on
// the way means the writer moved on: the attempt is dropped and the next starts
// from CURRENT again, at most max_attempts times. The copy's files are synced,
// then its folder. On failure target holds none of the copy's files. A file
// whose owner does not share it for reading fails with ErrorKind::NotShared.
Status CopyLiveDatabase(const std::string& source, const std::string& target, const LiveCopyOptions& options,
                        LiveCopyStats* stats);

}  // namespace leveldb
