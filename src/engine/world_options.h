#pragma once
// How a game world's database is opened: the settings the game itself uses.
#include <memory>
#include <string>

#include "leveldb/db.h"
#include "leveldb/options.h"
#include "leveldb/status.h"

// Database options for a game world: no creation, bloom filter 10 bits/key,
// 40 MiB block cache, 4 MiB write buffer, a logger that writes nothing, raw
// deflate (slot 0, what the game writes) and zlib (slot 1) compressors.
//
// The objects these options point at are shared and live until the process
// ends, so handles opened with them never outlive them. Prefer WorldOptions when
// the 40 MiB cache should be freed after the handle is closed.
leveldb::Options world_options();

// The same settings with objects owned by this value; keep it alive longer than
// every handle opened with `options`.
class WorldOptions {
public:
    explicit WorldOptions(bool readOnly = false);
    ~WorldOptions();
    WorldOptions(const WorldOptions&) = delete;
    WorldOptions& operator=(const WorldOptions&) = delete;
    leveldb::Options options;
};

// A database opened for reading only, holding the options its handle points at,
// so that neither can outlive the other.
class ReadOnlyDatabase {
public:
    leveldb::DB* get() const { return db_.get(); }

private:
    friend leveldb::Status openDatabaseReadOnly(const std::string& dbDir, std::unique_ptr<ReadOnlyDatabase>* out,
                                                bool lockCovered);
    ReadOnlyDatabase() : options_(true) {}
    WorldOptions options_;
    std::unique_ptr<leveldb::DB> db_;  // declared after options_: closed before they go
};

// Opens the database in dbDir (a world's "db" folder) with the game's settings,
// writing nothing to it; a database another program holds gives IsInUse. *out is
// set only when the result is ok. lockCovered: its LOCK is the same file as that
// of a database this process holds, whose lock covers it (Options::lock_covered).
leveldb::Status openDatabaseReadOnly(const std::string& dbDir, std::unique_ptr<ReadOnlyDatabase>* out,
                                     bool lockCovered = false);
