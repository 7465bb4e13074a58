// tessellon-bench-codec DBDIR [--mib N]
// The deflate level, measured on a world's own data blocks rather than assumed:
// reads up to N MiB (default 256) of decoded data blocks from the tables of
// DBDIR and deflates them (raw deflate, as the game's blocks are stored) with
// each of libdeflate's levels and with zlib's level 6, on one thread, printing
// the stored size against the current default (libdeflate level 6) and the
// speed in MiB of input per second. Built where ISA-L is installed, it also
// measures ISA-L's igzip levels 0 to 3 (raw deflate as well).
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

#ifdef TESSELLON_HAVE_ISAL
#include <isa-l/igzip_lib.h>
#endif

namespace fs = std::filesystem;

namespace {

// Deflates one block in a single call and returns its size; the window bits of -15 ask for raw
// deflate without the zlib header and checksum. The output is sized with deflateBound after the
// level is set, so one Z_FINISH call has room to complete. The string keeps that larger size, so
// only the returned count tells how much of it is output.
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

#ifdef TESSELLON_HAVE_ISAL
// One block with igzip, stateless; 0 when it does not fit the output.
size_t isalRaw(const std::string& in, int level, std::vector<uint8_t>* levelBuf, std::string* out) {
    isal_zstream s;
    isal_deflate_stateless_init(&s);
    s.level = static_cast<uint32_t>(level);
    // A level whose buffer size is zero gets a null pointer, not the address of an empty vector.
    s.level_buf = levelBuf->empty() ? nullptr : levelBuf->data();
    s.level_buf_size = static_cast<uint32_t>(levelBuf->size());
    s.gzip_flag = IGZIP_DEFLATE;
    // The whole block is given at once, so it is also the end of the stream.
    s.end_of_stream = 1;
    s.flush = NO_FLUSH;
    // Leaves room for data that does not shrink: 4096 bytes of input get 4096 + 512 + 1024 = 5632.
    out->resize(in.size() + in.size() / 8 + 1024);
    s.next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(in.data()));
    s.avail_in = static_cast<uint32_t>(in.size());
    s.next_out = reinterpret_cast<uint8_t*>(&(*out)[0]);
    s.avail_out = static_cast<uint32_t>(out->size());
    return isal_deflate_stateless(&s) == COMP_OK ? s.total_out : 0;
}
#endif

}  // namespace

// Loads decoded data blocks into memory first, so that the timed passes touch neither the disk nor
// the table reader. Every codec and level then deflates the same blocks one by one, and each pass
// adds a row with its total size and time.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessellon-bench-codec DBDIR [--mib N]\n");
        return 2;
    }
    const std::string dir = argv[1];
    uint64_t cap = uint64_t(256) << 20;
    // The bound keeps an operand available, so a trailing --mib without a number is ignored and
    // the default stays.
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--mib") cap = std::strtoull(argv[++i], nullptr, 10) << 20;

    // These are needed to decode the stored blocks; the measured passes below call the codec
    // libraries directly.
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
        // Takes every table file in the folder without consulting the manifest, so logs and other
        // files are left out but a table that is no longer live would be included.
        if (leveldb::ParseFileName(e.path().filename().string(), &number, &type) && type == leveldb::FileType::Table)
            tables.push_back(e.path());
    }
    // Directory order is unspecified; sorting makes the cap select the same blocks on every run
    // over the same folder.
    std::sort(tables.begin(), tables.end());
    for (const fs::path& path : tables) {
        if (rawBytes >= cap) break;
        std::string err;
        auto file = platform::openRandomAccess(path.string(), &err);
        // A table that cannot be opened is passed over, so one bad file does not end the run.
        if (!file) continue;
        const uint64_t size = file->size();
        std::unique_ptr<leveldb::Table> table;
        if (!leveldb::Table::Open(options, std::move(file), size, &table).ok()) continue;
        std::unique_ptr<leveldb::Iterator> index(table->NewIndexIterator());
        // The value of each index entry locates one data block. The cap is tested before each
        // block, so the total can pass it by at most one block.
        for (index->SeekToFirst(); index->Valid() && rawBytes < cap; index->Next()) {
            std::string stored, decoded;
            unsigned char id = 0;
            if (!table->ReadStoredBlock(index->value(), &stored, &id, &decoded).ok()) continue;
            rawBytes += decoded.size();
            // Each stored block ends in a 5-byte trailer, one byte for the compression type and
            // four for the checksum. Taking it off lets the stored size be compared with bare
            // codec output.
            storedBytes += stored.size() - 5;
            blocks.push_back(std::move(decoded));
        }
    }
    // Also keeps the percentages below from dividing by zero.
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
        // Allocated once per level and outside the timed span, while zlibRaw sets up and frees its
        // state for every block inside it.
        libdeflate_compressor* c = libdeflate_alloc_compressor(level);
        uint64_t total = 0;
        const double t0 = benchutil::now();
        for (const std::string& b : blocks) {
            // The bound guarantees that the result fits; libdeflate returns 0 when it does not,
            // which would make the total too small.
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
#ifdef TESSELLON_HAVE_ISAL
    // Indexed by level, as each igzip level needs a work buffer of its own size.
    const size_t levelBufSizes[4] = {ISAL_DEF_LVL0_DEFAULT, ISAL_DEF_LVL1_DEFAULT, ISAL_DEF_LVL2_DEFAULT,
                                     ISAL_DEF_LVL3_DEFAULT};
    for (int level = 0; level <= 3; ++level) {
        std::vector<uint8_t> levelBuf(levelBufSizes[level]);
        uint64_t total = 0;
        const double t0 = benchutil::now();
        for (const std::string& b : blocks) total += isalRaw(b, level, &levelBuf, &out);
        rows.push_back({"isa-l " + std::to_string(level), total, benchutil::now() - t0});
    }
#endif
    // Level 1 is row 0, so level 6 is row 5. This holds only while the libdeflate rows are added
    // first and start at level 1.
    const uint64_t base = rows[5].bytes;  // libdeflate 6, what the engine writes today
    std::printf("%-14s %12s %9s %10s %12s\n", "codec level", "MiB out", "ratio", "vs default", "MiB/s in");
    for (const Row& r : rows)
        std::printf("%-14s %12.1f %8.1f%% %+9.1f%% %12.1f\n", r.name.c_str(), benchutil::mib(double(r.bytes)),
                    100.0 * double(r.bytes) / double(rawBytes), 100.0 * (double(r.bytes) / double(base) - 1.0),
                    benchutil::mib(double(rawBytes)) / r.secs);
    return 0;
}
