#pragma once
// Shared by the storage benchmarks: arguments, a clock, world options, and a
// database of Bedrock-like records written through our engine.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dbcheck/layout.h"
#include "leveldb/cache.h"
#include "leveldb/compressor.h"
#include "leveldb/db.h"
#include "leveldb/filter_policy.h"
#include "leveldb/write_batch.h"
#include "records.h"

namespace benchutil {

struct Args {
    uint64_t size = uint64_t(1) << 30;  // uncompressed key+value bytes to generate
    std::string dir = "bench-leveldb-db";
    std::string from;  // an existing database to copy instead of generating
    bool keep = false;
};

inline uint64_t parseSize(const std::string& s) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    std::string unit = end ? end : "";
    if (unit == "K" || unit == "k") v *= 1024;
    else if (unit == "M" || unit == "m") v *= 1024 * 1024;
    else if (unit == "G" || unit == "g") v *= 1024.0 * 1024 * 1024;
    return uint64_t(v);
}

inline Args parseArgs(int argc, char** argv, const char* what) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) { std::fprintf(stderr, "%s needs a value\n", arg.c_str()); std::exit(2); }
            return argv[++i];
        };
        if (arg == "--size") a.size = parseSize(value());
        else if (arg == "--dir") a.dir = value();
        else if (arg == "--from") a.from = value();
        else if (arg == "--keep") a.keep = true;
        else {
            std::fprintf(stderr,
                         "%s\nusage: %s [--size BYTES[K|M|G]] [--dir DIR] [--from DBDIR] [--keep]\n"
                         "  --size  uncompressed bytes of records to generate (default 1G)\n"
                         "  --dir   work folder for the database (default ./bench-leveldb-db)\n"
                         "  --from  copy this database (for example a generated world's db) instead\n"
                         "  --keep  keep the work folder afterwards\n",
                         what, argv[0]);
            std::exit(2);
        }
    }
    return a;
}

inline double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU time of every thread of this process: on a machine shared with other work
// it shows what a run costs apart from the time spent waiting for a core.
inline double cpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

inline double maxRssMiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

inline double mib(double bytes) { return bytes / (1024.0 * 1024.0); }

struct WorldOptions {
    std::unique_ptr<leveldb::Cache> cache{leveldb::NewLRUCache(40 << 20)};
    std::unique_ptr<const leveldb::FilterPolicy> filter{leveldb::NewBloomFilterPolicy(10)};
    leveldb::ZlibCompressorRaw raw{-1};
    leveldb::ZlibCompressor wrapped{-1};
    leveldb::Options options;
    WorldOptions() {
        options.block_cache = cache.get();
        options.filter_policy = filter.get();
        options.write_buffer_size = 4 << 20;
        options.compressors[0] = &raw;
        options.compressors[1] = &wrapped;
    }
};

inline leveldb::DB* open(const std::string& dir, const leveldb::Options& o) {
    leveldb::DB* db = nullptr;
    leveldb::Status s = leveldb::DB::Open(o, dir, &db);
    if (!s.ok()) {
        std::fprintf(stderr, "open %s: %s\n", dir.c_str(), s.ToString().c_str());
        std::exit(1);
    }
    return db;
}

// Writes records until `size` key+value bytes, in batches of about 1 MiB, and
// closes (which flushes). Nothing is compacted on purpose: the tables are as a
// long-played world leaves them before a full compaction.
inline void generate(const std::string& dir, uint64_t size) {
    WorldOptions wo;
    wo.options.create_if_missing = true;
    wo.options.error_if_exists = true;
    std::unique_ptr<leveldb::DB> db(open(dir, wo.options));
    benchrec::World world(2026);
    uint64_t written = 0, keys = 0;
    const double start = now();
    std::vector<std::pair<std::string, std::string>> recs;
    while (written < size) {
        recs.clear();
        size_t batchBytes = 0;
        while (batchBytes < (1 << 20)) batchBytes += world.nextChunk(&recs);
        leveldb::WriteBatch batch;
        for (const auto& kv : recs) batch.Put(kv.first, kv.second);
        leveldb::Status s = db->Write(leveldb::WriteOptions(), &batch);
        if (!s.ok()) {
            std::fprintf(stderr, "write: %s\n", s.ToString().c_str());
            std::exit(1);
        }
        written += batchBytes;
        keys += recs.size();
    }
    db.reset();
    std::printf("generated %.0f MiB of records (%llu keys) in %.1f s\n", mib(double(written)),
                (unsigned long long)keys, now() - start);
}

// Makes sure args.dir holds a database: copies --from, reuses what is there, or
// generates. True when it made the folder (so it may be removed afterwards).
inline bool prepare(const Args& a) {
    namespace fs = std::filesystem;
    if (!a.from.empty()) {
        fs::remove_all(a.dir);
        fs::copy(a.from, a.dir, fs::copy_options::recursive);
        std::printf("copied %s\n", a.from.c_str());
        return true;
    } else if (!fs::exists(fs::path(a.dir) / "CURRENT")) {
        fs::remove_all(a.dir);
        generate(a.dir, a.size);
        return true;
    }
    std::printf("reusing %s\n", a.dir.c_str());
    return false;
}

struct BlockTotals {
    uint64_t tables = 0, dataBlocks = 0, storedBytes = 0, rawBytes = 0, fileBytes = 0;
};

// Calls fn(stored block bytes, compression id) for every data block of every
// live table, one table in memory at a time.
template <typename Fn>
BlockTotals forEachDataBlock(const std::string& dir, Fn fn) {
    BlockTotals t;
    tooling::ManifestState state;
    std::string error;
    if (!tooling::readManifest(dir, &state, &error)) {
        std::fprintf(stderr, "%s: %s\n", dir.c_str(), error.c_str());
        std::exit(1);
    }
    std::string contents;
    std::vector<tooling::BlockInfo> blocks;
    for (const auto& table : state.tables) {
        if (!tooling::readFile(tooling::tablePath(dir, table.number), &contents, &error) ||
            !tooling::walkTable(contents, &blocks, &error)) {
            std::fprintf(stderr, "table %llu: %s\n", (unsigned long long)table.number, error.c_str());
            std::exit(1);
        }
        ++t.tables;
        t.fileBytes += contents.size();
        for (const auto& b : blocks) {
            if (b.kind != tooling::BlockKind::Data) continue;
            ++t.dataBlocks;
            t.storedBytes += b.size;
            t.rawBytes += fn(contents.data() + b.offset, size_t(b.size), b.compression);
        }
    }
    return t;
}

}  // namespace benchutil
