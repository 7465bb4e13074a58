/*
 * Builds the LevelDB options a game world is opened with and opens worlds read-only on top of
 * them. One helper fills in the settings, and its two callers differ only in who owns the cache,
 * filter, logger and compressors: world_options() points at one set kept for the whole process,
 * while WorldOptions allocates its own and frees it. openDatabaseReadOnly pairs an owning
 * WorldOptions with the handle opened from it, so the handle goes first.
 */
#include "engine/world_options.h"

#include <cstdarg>

#include "leveldb/cache.h"
#include "leveldb/compressor.h"
#include "leveldb/logger.h"
#include "leveldb/filter_policy.h"

namespace {

// The library would otherwise write its own LOG file into the world's db folder.
class NullLogger : public leveldb::Logger {
public:
    void Logv(const char*, va_list) override {}
};

constexpr size_t kBlockCacheBytes = 40 * 1024 * 1024;
constexpr size_t kWriteBufferBytes = 4 * 1024 * 1024;

void applyWorldSettings(leveldb::Options& o, leveldb::Cache* cache, const leveldb::FilterPolicy* filter,
                        leveldb::Logger* logger, leveldb::Compressor* raw, leveldb::Compressor* zlib) {
    o.create_if_missing = false;  // a missing database is an error, never a new empty world
    o.filter_policy = filter;
    o.block_cache = cache;
    o.write_buffer_size = kWriteBufferBytes;
    o.info_log = logger;
    o.compressors[0] = raw;
    o.compressors[1] = zlib;
}

}  // namespace

// Each call returns a fresh Options value, but all of them point at the same cache, filter, logger
// and compressors, so callers must not delete these.
leveldb::Options world_options() {
    struct Shared {
        leveldb::Cache* cache = leveldb::NewLRUCache(kBlockCacheBytes);
        const leveldb::FilterPolicy* filter = leveldb::NewBloomFilterPolicy(10);
        NullLogger logger;
        leveldb::ZlibCompressorRaw raw{-1};
        leveldb::ZlibCompressor zlib{-1};
    };
    static Shared* shared = new Shared;  // process lifetime: handles may be closed at exit
    leveldb::Options o;
    applyWorldSettings(o, shared->cache, shared->filter, &shared->logger, &shared->raw, &shared->zlib);
    return o;
}

WorldOptions::WorldOptions(bool readOnly) {
    applyWorldSettings(options, leveldb::NewLRUCache(kBlockCacheBytes), leveldb::NewBloomFilterPolicy(10),
                       new NullLogger, new leveldb::ZlibCompressorRaw(-1), new leveldb::ZlibCompressor(-1));
    options.read_only = readOnly;
}

leveldb::Status openDatabaseReadOnly(const std::string& dbDir, std::unique_ptr<ReadOnlyDatabase>* out,
                                     bool lockCovered) {
    // Plain new, because the constructor is private and only this friend may call it;
    // std::make_unique could not.
    std::unique_ptr<ReadOnlyDatabase> opened(new ReadOnlyDatabase);
    opened->options_.options.lock_covered = lockCovered;
    leveldb::DB* raw = nullptr;
    const leveldb::Status s = leveldb::DB::Open(opened->options_.options, dbDir, &raw);
    if (!s.ok()) {
        // Deleted before opened goes out of scope, since a handle may still point at its options.
        delete raw;
        return s;
    }
    opened->db_.reset(raw);
    *out = std::move(opened);
    return s;
}

// Frees whatever the slots hold now, so a caller replacing one must delete the old object and put
// in one made with new.
WorldOptions::~WorldOptions() {
    delete options.block_cache;
    delete options.filter_policy;
    delete options.info_log;
    delete options.compressors[0];
    delete options.compressors[1];
}

