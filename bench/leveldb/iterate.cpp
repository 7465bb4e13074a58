// Full iteration over a database of Bedrock-like records with raw-deflate tables,
// next to a single-thread inflate of the same data blocks: how much the engine
// adds on top of decompression.
#include <zlib.h>
#ifdef TESSELLON_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

#include "benchutil.h"
#include "util/crc32c.h"
#include "leveldb/iterator.h"

using namespace benchutil;

namespace {

// Inflates each data block of the database on one thread, then iterates the same database through
// the engine three times and prints the engine's speed as a share of the inflate speed. The
// inflate functions are passed to inflateAll, which times them block by block. Both write into
// this one buffer, each block over the last, since only the size is kept; they must therefore run
// on one thread. The fastest-built inflater's time and zlib's raw byte total carry over into the
// figures of the iteration passes.
std::string outBuf(8 << 20, '\0');  // larger than any raw block

// Compression 0 means the block is stored as is, so its size is returned with no work done.
size_t zlibInflate(const char* data, size_t n, int compression) {
    if (compression == 0) return n;
    z_stream zs{};
    // Type 2 has a zlib header and checksum (window bits 15); the rest are raw deflate, which zlib
    // selects by the negative value.
    inflateInit2(&zs, compression == 2 ? 15 : -15);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = uInt(n);
    zs.next_out = reinterpret_cast<Bytef*>(&outBuf[0]);
    zs.avail_out = uInt(outBuf.size());
    // Z_FINISH inflates the block in one call, so anything but Z_STREAM_END means damaged data or
    // output that did not fit.
    int rc = inflate(&zs, Z_FINISH);
    size_t produced = outBuf.size() - zs.avail_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) { std::fprintf(stderr, "zlib: bad block\n"); std::exit(1); }
    return produced;
}

#ifdef TESSELLON_HAVE_LIBDEFLATE
// Allocated once and reused for every block, so its setup stays out of the timings.
libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();

size_t libdeflateInflate(const char* data, size_t n, int compression) {
    if (compression == 0) return n;
    size_t produced = 0;
    // Passing &produced lets the output be shorter than the buffer; with a null pointer libdeflate
    // would demand an exact fill.
    libdeflate_result r = compression == 2
        ? libdeflate_zlib_decompress(decompressor, data, n, &outBuf[0], outBuf.size(), &produced)
        : libdeflate_deflate_decompress(decompressor, data, n, &outBuf[0], outBuf.size(), &produced);
    if (r != LIBDEFLATE_SUCCESS) { std::fprintf(stderr, "libdeflate: bad block\n"); std::exit(1); }
    return produced;
}
#endif

struct InflateRun {
    BlockTotals totals;
    double seconds = 0, cpu = 0;
};

template <typename Fn>
InflateRun inflateAll(const std::string& dir, Fn inflateOne) {
    InflateRun run;
    run.totals = forEachDataBlock(dir, [&](const char* data, size_t n, int compression) {
        // The clocks run only around the inflate call, which keeps the walk over the tables out of
        // the result.
        const double t0 = now(), c0 = cpuSeconds();
        size_t raw = inflateOne(data, n, compression);
        run.seconds += now() - t0;
        run.cpu += cpuSeconds() - c0;
        return raw;
    });
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    Args args = parseArgs(argc, argv, "Full iteration against a single-thread raw inflate of the same blocks.");
    const bool made = prepare(args);

    InflateRun z = inflateAll(args.dir, zlibInflate);
    const double raw = double(z.totals.rawBytes);
    std::printf("tables %llu, data blocks %llu, stored %.1f MiB, raw %.1f MiB (ratio %.2f)\n",
                (unsigned long long)z.totals.tables, (unsigned long long)z.totals.dataBlocks,
                mib(double(z.totals.storedBytes)), mib(raw), raw / double(z.totals.storedBytes));
    std::printf("zlib inflate, 1 thread:       %8.1f MiB/s raw (%.2f s, %.2f s CPU)\n", mib(raw) / z.seconds, z.seconds,
                z.cpu);
    // The baseline for the percentages below; libdeflate replaces zlib here when it is built in.
    double inflateSeconds = z.seconds;
    const char* inflateName = "zlib";
#ifdef TESSELLON_HAVE_LIBDEFLATE
    InflateRun ld = inflateAll(args.dir, libdeflateInflate);
    std::printf("libdeflate inflate, 1 thread: %8.1f MiB/s raw (%.2f s, %.2f s CPU)\n", mib(raw) / ld.seconds, ld.seconds,
                ld.cpu);
    inflateSeconds = ld.seconds;
    inflateName = "libdeflate";
#endif

    WorldOptions wo;
    wo.options.read_only = true;
    std::unique_ptr<leveldb::DB> db(open(args.dir, wo.options));
    // Unverified first (it also warms the page cache), then as a trim, the preview
    // and tessellon-db read: every block's checksum verified.
    std::printf("crc32c: %s\n", leveldb::crc32c::HardwareAccelerated() ? "crc32 instruction" : "table");
    for (int pass = 1; pass <= 3; ++pass) {
        const bool verify = pass > 1;
        // Declared before the iterator, so it outlives it in each pass.
        leveldb::DecompressAllocator allocator;
        leveldb::ReadOptions ro;
        ro.verify_checksums = verify;
        ro.decompress_allocator = &allocator;
        uint64_t keys = 0, bytes = 0;
        const double t0 = now(), c0 = cpuSeconds();
        std::unique_ptr<leveldb::Iterator> it(db->NewIterator(ro));
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            ++keys;
            bytes += it->key().size() + it->value().size();
        }
        const double secs = now() - t0, cpu = cpuSeconds() - c0;
        // Valid() also turns false on a read error, so only the status tells a full pass from a
        // broken one.
        if (!it->status().ok()) {
            std::fprintf(stderr, "iteration: %s\n", it->status().ToString().c_str());
            return 1;
        }
        // With 2 s of inflate and 2.5 s of iteration the share printed is 80%.
        std::printf("iteration pass %d (%s): %llu keys, %.1f MiB keys+values in %.2f s: %.1f MiB/s, %.0f keys/s, "
                    "%.1f MiB/s of raw blocks = %.0f%% of %s inflate (%.2f s CPU)\n",
                    pass, verify ? "checksums verified" : "no checksums", (unsigned long long)keys,
                    mib(double(bytes)), secs, mib(double(bytes)) / secs, double(keys) / secs, mib(raw) / secs,
                    100.0 * inflateSeconds / secs, inflateName, cpu);
    }
    // The database is closed before its folder may be removed.
    db.reset();
    std::printf("peak memory %.0f MiB\n", maxRssMiB());
    if (made && !args.keep) std::filesystem::remove_all(args.dir);
    return 0;
}
