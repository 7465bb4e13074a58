// Full compaction of a database of Bedrock-like records with the world options,
// next to one thread deflating the same raw blocks with zlib level 6, which is
// how the game's own engine writes its tables.
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "benchutil.h"
#include "bytes_written.h"
#include "engine/optimize.h"

using namespace benchutil;

// Prepares the database in a forked child, then times one full compaction in the parent, then
// walks the compacted tables and deflates each of their data blocks for the comparison. The zlib
// pass has to come last, because it reads what the compaction wrote and so both sides handle the
// same raw bytes.
int main(int argc, char** argv) {
    Args args = parseArgs(argc, argv, "Full compaction against a single-thread zlib level-6 deflate pass.");
    // Preparing runs in a child so that its memory does not count as the compaction's.
    const bool existed = std::filesystem::exists(std::filesystem::path(args.dir) / "CURRENT");
    pid_t pid = fork();
    if (pid == 0) {
        prepare(args);
        std::string raw, error;
        BlockTotals in = forEachDataBlock(args.dir, [&](const char* data, size_t n, int compression) {
            if (!tooling::decompressBlock(uint8_t(compression), data, n, &raw, &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                std::exit(1);
            }
            return raw.size();
        });
        std::printf("before: %llu tables, %llu data blocks, raw %.1f MiB, data block ratio %.3f\n",
                    (unsigned long long)in.tables, (unsigned long long)in.dataBlocks, mib(double(in.rawBytes)),
                    double(in.rawBytes) / double(in.storedBytes));
        // _exit skips the stdio flush, so without this the "before" line could be lost when stdout
        // is a pipe or a file.
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    // The return value of prepare() stays in the child, so its answer is worked out again here:
    // the folder was made by this run if it held no CURRENT beforehand or was copied from --from.
    const bool made = !existed || !args.from.empty();

    const uint64_t before = databaseBytes(args.dir);
    const double rssBefore = maxRssMiB();
    double secs, cpu;
    uint64_t written = 0, copiedBlocks = 0, copiedBytes = 0;
    {
        WorldOptions wo;
        std::unique_ptr<leveldb::DB> db(open(args.dir, wo.options));
        // The clocks start once the database is open, so the cost of opening it is left out.
        const double t0 = now(), c0 = cpuSeconds();
        const uint64_t w0 = bytesWritten();
        leveldb::Status s = db->CompactRange(nullptr, nullptr);
        secs = now() - t0;
        cpu = cpuSeconds() - c0;
        written = bytesWritten() - w0;
        std::string copied;
        // Has to be asked while the database is still open. Both counters stay 0 if the property
        // is not there.
        if (db->GetProperty("leveldb.copied-blocks", &copied))
            std::sscanf(copied.c_str(), "%llu %llu", reinterpret_cast<unsigned long long*>(&copiedBlocks),
                        reinterpret_cast<unsigned long long*>(&copiedBytes));
        if (!s.ok()) {
            std::fprintf(stderr, "compaction: %s\n", s.ToString().c_str());
            return 1;
        }
    }
    // ru_maxrss is a high-water mark that never falls, so it is read before the zlib pass can
    // raise it.
    const double peak = maxRssMiB();
    const uint64_t after = databaseBytes(args.dir);

    // The same raw blocks through zlib level 6, raw deflate, one block at a time.
    std::string raw, packed;
    uint64_t zlibIn = 0, zlibOut = 0;
    double zlibSecs = 0, zlibCpu = 0;
    BlockTotals out = forEachDataBlock(args.dir, [&](const char* data, size_t n, int compression) {
        std::string error;
        if (!tooling::decompressBlock(uint8_t(compression), data, n, &raw, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        // Room for the worst case, so that a single deflate call with Z_FINISH can take the whole
        // block.
        packed.resize(compressBound(uLong(raw.size())) + 64);
        const double t0 = now(), c0 = cpuSeconds();
        z_stream zs{};
        // Negative window bits ask for raw deflate with a 32 KiB window and no zlib header or
        // checksum. Setup and teardown for each block fall inside the timed span, while
        // decompressing the stored block does not.
        deflateInit2(&zs, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        zs.next_in = reinterpret_cast<Bytef*>(&raw[0]);
        zs.avail_in = uInt(raw.size());
        zs.next_out = reinterpret_cast<Bytef*>(&packed[0]);
        zs.avail_out = uInt(packed.size());
        deflate(&zs, Z_FINISH);
        const size_t produced = packed.size() - zs.avail_out;
        deflateEnd(&zs);
        zlibSecs += now() - t0;
        zlibCpu += cpuSeconds() - c0;
        zlibIn += raw.size();
        zlibOut += produced;
        // forEachDataBlock adds this to rawBytes, which therefore ends up equal to zlibIn.
        return raw.size();
    });

    const double rawMiB = mib(double(out.rawBytes));
    // Both speeds are over the same raw size, so their quotient equals zlibSecs / secs: 1200 MiB
    // in 10 s against 60 s gives 120 and 20 MiB/s, 6x either way.
    const double ours = rawMiB / secs, zlib6 = mib(double(zlibIn)) / zlibSecs;
    const double ourRatio = double(out.rawBytes) / double(out.storedBytes);
    const double zlibRatio = double(zlibIn) / double(zlibOut);
    std::printf("database %.1f MiB before, %.1f MiB after; %llu output tables, %llu data blocks\n",
                mib(double(before)), mib(double(after)), (unsigned long long)out.tables,
                (unsigned long long)out.dataBlocks);
    std::printf("full compaction: %.2f s, %.1f MiB/s of raw output blocks (%.2f s CPU, all threads)\n", secs, ours,
                cpu);
    std::printf("written: %.1f MiB (%.2f x the final size); data blocks copied as stored: %llu of %llu (%.1f%%), "
                "%.1f%% of the stored data bytes\n",
                mib(double(written)), double(written) / double(after), (unsigned long long)copiedBlocks,
                (unsigned long long)out.dataBlocks, 100.0 * double(copiedBlocks) / double(out.dataBlocks),
                100.0 * double(copiedBytes) / double(out.storedBytes));
    std::printf("time against zlib level 6: %.2fx faster (target >= 6x)\n", zlibSecs / secs);
    std::printf("zlib level 6 raw deflate, 1 thread: %.2f s, %.1f MiB/s (%.2f s CPU)\n", zlibSecs, zlib6, zlibCpu);
    std::printf("speed-up %.2fx\n", ours / zlib6);
    // A negative percentage means our blocks are larger than zlib's: ratios of 3.8 and 4.0 print
    // -5.0%.
    std::printf("data block ratio: ours %.3f, zlib level 6 %.3f (%+.1f%%; target within 5%%); "
                "whole files %.3f\n",
                ourRatio, zlibRatio, 100.0 * (ourRatio / zlibRatio - 1.0), double(out.rawBytes) / double(after));
    std::printf("peak memory of the compacting process: %.0f MiB (%.0f MiB before opening; target <= 256)\n", peak,
                rssBefore);
    // A database that was already in the folder and reused is left there, now compacted, even
    // without --keep.
    if (made && !args.keep) std::filesystem::remove_all(args.dir);
    return 0;
}
