// tessellon-bench-codec DBDIR [--mib N]
// The deflate level, measured on a world's own data blocks rather than assumed:
// reads up to N MiB (default 256) of decoded data blocks from the tables of
// DBDIR and deflates them (raw deflate, as the game's blocks are stored) with
// each of libdeflate's levels and with zlib's level 6, on one thread, printing
// the stored size against the current default (libdeflate level 6) and the
// speed in MiB of input per second.
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "benchutil.h"
#include "db/filename.h"
#include "leveldb/compressor.h"
#include "leveldb/iterator.h"
#include "leveldb/options.h"
#include "platform/platform.h"
#include "table/table.h"

namespace fs = std::filesystem;

namespace {

size_t zlibRaw(const std::string& in, int level, std::string* out) {
    z_stream s{};
    deflateInit2(&s, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    out->resize(deflateBound(&s, in.size()));
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = reinterpret_cast<Bytef*>(&(*out)[0]);
    s.avail_out = static_cast<uInt>(out->size());
    deflate(&s, Z_FINISH);
    const size_t n = s.total_out;
    deflateEnd(&s);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessellon-bench-codec DBDIR [--mib N]\n");
        return 2;
    }
    const std::string dir = argv[1];
    uint64_t cap = uint64_t(256) << 20;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--mib") cap = std::strtoull(argv[++i], nullptr, 10) << 20;

    leveldb::ZlibCompressorRaw raw(-1);
    leveldb::ZlibCompressor zlib(-1);
    leveldb::Options options;
    options.compressors[0] = &raw;
    options.compressors[1] = &zlib;
    std::vector<std::string> blocks;
    uint64_t rawBytes = 0, storedBytes = 0;
    std::vector<fs::path> tables;
    for (const auto& e : fs::directory_iterator(dir)) {
        uint64_t number;
        leveldb::FileType type;
        if (leveldb::ParseFileName(e.path().filename().string(), &number, &type) && type == leveldb::FileType::Table)
            tables.push_back(e.path());
    }
    std::sort(tables.begin(), tables.end());
    for (const fs::path& path : tables) {
        if (rawBytes >= cap) break;
        std::string err;
        auto file = platform::openRandomAccess(path.string(), &err);
        if (!file) continue;
        const uint64_t size = file->size();
        std::unique_ptr<leveldb::Table> table;
        if (!leveldb::Table::Open(options, std::move(file), size, &table).ok()) continue;
        std::unique_ptr<leveldb::Iterator> index(table->NewIndexIterator());
        for (index->SeekToFirst(); index->Valid() && rawBytes < cap; index->Next()) {
            std::string stored, decoded;
            unsigned char id = 0;
            if (!table->ReadStoredBlock(index->value(), &stored, &id, &decoded).ok()) continue;
            rawBytes += decoded.size();
            storedBytes += stored.size() - 5;
            blocks.push_back(std::move(decoded));
        }
    }
    if (blocks.empty()) {
        std::fprintf(stderr, "no data blocks read from %s\n", dir.c_str());
        return 1;
    }
    std::printf("%zu data blocks, %.1f MiB decoded, stored now in %.1f MiB (%.1f%%)\n", blocks.size(),
                benchutil::mib(double(rawBytes)), benchutil::mib(double(storedBytes)),
                100.0 * double(storedBytes) / double(rawBytes));

    struct Row {
        std::string name;
        uint64_t bytes;
        double secs;
    };
    std::vector<Row> rows;
    std::string out;
    for (int level = 1; level <= 12; ++level) {
        libdeflate_compressor* c = libdeflate_alloc_compressor(level);
        uint64_t total = 0;
        const double t0 = benchutil::now();
        for (const std::string& b : blocks) {
            out.resize(libdeflate_deflate_compress_bound(c, b.size()));
            total += libdeflate_deflate_compress(c, b.data(), b.size(), &out[0], out.size());
        }
        rows.push_back({"libdeflate " + std::to_string(level), total, benchutil::now() - t0});
        libdeflate_free_compressor(c);
    }
    for (int level : {1, 6}) {
        uint64_t total = 0;
        const double t0 = benchutil::now();
        for (const std::string& b : blocks) total += zlibRaw(b, level, &out);
        rows.push_back({"zlib " + std::to_string(level), total, benchutil::now() - t0});
    }
    const uint64_t base = rows[5].bytes;  // libdeflate 6, what the engine writes today
    std::printf("%-14s %12s %9s %10s %12s\n", "codec level", "MiB out", "ratio", "vs default", "MiB/s in");
    for (const Row& r : rows)
        std::printf("%-14s %12.1f %8.1f%% %+9.1f%% %12.1f\n", r.name.c_str(), benchutil::mib(double(r.bytes)),
                    100.0 * double(r.bytes) / double(rawBytes), 100.0 * (double(r.bytes) / double(base) - 1.0),
                    benchutil::mib(double(rawBytes)) / r.secs);
    return 0;
}
