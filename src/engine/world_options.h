#pragma once
// How a game world's database is opened: the settings the game itself uses.
#include "leveldb/options.h"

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
