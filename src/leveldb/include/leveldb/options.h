#pragma once
#include <cstddef>

namespace leveldb {

class Cache;
class Compressor;
class DecompressAllocator;
class FilterPolicy;
class Logger;
class Snapshot;

// Block compression ids as stored in each block trailer. The game writes 4.
enum CompressionType : unsigned char {
    kNoCompression = 0,
    kSnappyCompression = 1,
    kZlibCompression = 2,     // zlib-wrapped deflate
    kZlibRawCompression = 4,  // raw deflate
};

struct Options {
    // Only "leveldb.BytewiseComparator" exists in this engine.

    bool create_if_missing = false;
    bool error_if_exists = false;
    bool paranoid_checks = false;

    // Open without writing anything: the log is replayed in memory, no file is
    // created, renamed or deleted. The lock is still taken when LOCK exists; when
    // it does not, nobody can be holding it and creating it would be a write, so
    // the open goes ahead without it. Writes and compaction fail.
    bool read_only = false;

    // With read_only: the LOCK file is the very file another database that this
    // process holds is locked by (a copy made with hard links shares it), so the
    // lock on that one already keeps writers out, and taking it again here would
    // be refused as in use. The open takes no lock of its own.
    bool lock_covered = false;

    // Open as read_only does, writing nothing, and become writable at the first
    // write (Write, CompactRange, AddTables): only then is LOCK created and taken,
    // the folder checked to be the one opened and unchanged since, and the log
    // that was replayed in memory written out. A caller that reads everything
    // before it writes leaves every file as it was when a read fails.
    bool deferred_writes = false;

    // Run stock leveled compaction in the writer's thread whenever a write fills
    // the memtable. Off: writes only ever add level-0 tables, and nothing is
    // compacted unless CompactRange asks for it. For bulk loaders that want the
    // layout a stock engine would leave.
    bool compact_on_write = false;

    // Leave what the memtable holds in the log at close, as stock engines do,
    // instead of writing it out as a level-0 table. The next open replays it.
    bool keep_log_at_close = false;

    // Let a compaction take a data block that it passes through whole into the
    // new table as stored, rather than inflating and deflating it again. Off
    // re-encodes every block (what a full rewrite costs, for comparisons).
    bool copy_unchanged_blocks = true;

    Logger* info_log = nullptr;  // not owned; nullptr writes nothing

    size_t write_buffer_size = 4 * 1024 * 1024;
    int max_open_files = 1000;
    Cache* block_cache = nullptr;                 // not owned
    size_t block_size = 160 * 1024;               // uncompressed data block target
    int block_restart_interval = 16;
    size_t max_file_size = 2 * 1024 * 1024;       // target table size for compaction output
    const FilterPolicy* filter_policy = nullptr;  // not owned

    // compressors[0] compresses new blocks; blocks are decompressed by the entry
    // whose id matches the block's trailer, falling back to built-in decoders for
    // ids 1, 2 and 4. A null compressors[0] writes uncompressed blocks.
    Compressor* compressors[256] = {};  // not owned
};

struct ReadOptions {
    bool verify_checksums = false;
    bool fill_cache = true;
    const Snapshot* snapshot = nullptr;
    DecompressAllocator* decompress_allocator = nullptr;  // not owned
};

struct WriteOptions {
    // Flush the log record to stable storage before the write returns.
    bool sync = false;
};

}  // namespace leveldb
