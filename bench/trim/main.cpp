// trim_bench [WORLD] [--size SIZE] [--layout leveled|game] [--no-optimize] [--optimize-level fast|default]
//            [--keep-world] [--areas N]
// A full trim (with optimize unless --no-optimize, at the given level) of a big world keeping about a
// quarter of its chunks, timing each step, next to one plain full read of the
// original database; prints wall and CPU time, bytes written and the process's
// peak memory during the trim. Without WORLD it makes one with tessellon-mkworld (size "large"
// and the leveled layout unless told otherwise); a given WORLD is copied first
// and never changed itself. --areas N first times the dry-run scan with the kept
// rectangle alone and with N keep areas per dimension, and trims with the N.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <malloc.h>
#include <sys/resource.h>
#endif

#include "bytes_written.h"
#include "engine/optimize.h"
#include "engine/previewscan.h"
#include "platform/platform.h"
#include "engine/prune_scan.h"
#include "engine/trim_world.h"
#include "engine/world_options.h"
#include "engine/world_keys.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The resident high-water mark since the last resetPeak() (Linux).
double peakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;  // kB
    return 0;
}

// Hands memory the reads before the trim freed back to the system and restarts
// the high-water mark, so the peak printed is the trim's own, not what the
// plain read and the extent scan left behind.
void resetPeak() {
#ifndef _WIN32
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
#endif
}

double currentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return double(resident) * 4096.0 / (1 << 20);
}

// Bytes the allocator has handed out and not taken back, to tell the trim's own
// data from pages the allocator keeps (glibc only).
double heapMiB() {
#ifdef __GLIBC__
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1 << 20);
#else
    return 0;
#endif
}

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double cpuSeconds() {
#ifndef _WIN32
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
#else
    return 0;
#endif
}

// Times every labelled step; the log goes to a file so the console shows figures.
class StepTimer : public Reporter {
public:
    explicit StepTimer(std::FILE* log) : log_(log), start_(Clock::now()), stepStart_(start_) {}
    void log(const std::string& line) override { std::fprintf(log_, "%s\n", line.c_str()); }
    void progress(int) override {}
    void format(const std::string&) override {}
    void label(const std::string& text) override {
        const auto now = Clock::now();
        // The compaction thread's final label arrives while the dots still run.
        std::lock_guard<std::mutex> lock(mutex_);
        closeStep(now);
        current_ = text;
        stepStart_ = now;
    }
    void finish() { closeStep(Clock::now()); }
    void print() const {
        for (const auto& [name, secs, rss, heap] : steps_)
            std::printf("  %-50s %9.2f s   peak rss %7.1f MiB   heap %7.1f MiB\n", name.c_str(), secs, rss, heap);
    }

private:
    void closeStep(Clock::time_point now) {
        if (!current_.empty() && current_ != "Done..." && current_ != "Done." && current_ != "Finished Optimizing...")
            steps_.push_back({current_, seconds(stepStart_, now), peakMiB(), heapMiB()});
        current_.clear();
    }
    std::FILE* log_;
    Clock::time_point start_, stepStart_;
    std::string current_;
    std::mutex mutex_;
    std::vector<std::tuple<std::string, double, double, double>> steps_;  // name, s, peak so far, heap
};

}  // namespace

int main(int argc, char** argv) {
    platform::shareOneHeap();  // measured as the programs run
    std::string world, size = "large", layout = "leveled";
    bool keep = false, optimize = true;
    RunOptions runOptions;
    int areas = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) size = argv[++i];
        else if (a == "--layout" && i + 1 < argc) layout = argv[++i];
        else if (a == "--keep-world") keep = true;
        else if (a == "--no-optimize") optimize = false;
        else if (a == "--optimize-level" && i + 1 < argc && (argv[i + 1] == std::string("fast") ||
                                                              argv[i + 1] == std::string("default")))
            runOptions.optimizeLevel = argv[++i] == std::string("fast") ? OptimizeLevel::Fast : OptimizeLevel::Default;
        else if (a == "--areas" && i + 1 < argc) areas = std::max(0, std::atoi(argv[++i]));
        else if (!a.empty() && a[0] != '-' && world.empty()) world = a;
        else {
            std::fprintf(stderr,
                         "usage: trim_bench [WORLD] [--size SIZE] [--layout leveled|game] [--no-optimize] "
                         "[--optimize-level fast|default] [--keep-world] [--areas N]\n");
            return 2;
        }
    }
    std::random_device rd;
    const fs::path work = fs::temp_directory_path() / ("tessellon-trim-bench-" + std::to_string(rd()));
    fs::create_directories(work);
    const fs::path copy = work / "world";
    auto t0 = Clock::now();
    if (world.empty()) {
        const std::string gen = std::string(TESSELLON_BIN_DIR) + "/tessellon-mkworld";
        const std::string cmd = "'" + gen + "' '" + copy.string() + "' --size " + size + " --layout " + layout;
        std::printf("generating: %s\n", cmd.c_str());
        std::fflush(stdout);
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "trim_bench: generating the world failed\n");
            return 1;
        }
        std::printf("generated in %.1f s\n", seconds(t0, Clock::now()));
    } else {
        fs::copy(world, copy, fs::copy_options::recursive);
        std::printf("copied %s in %.1f s\n", world.c_str(), seconds(t0, Clock::now()));
    }
    const uint64_t bytesBefore = databaseBytes((copy / "db").u8string());

    // One plain full read of the original: every key and value, in order.
    double plainRead = 0, plainCpu = 0;
    {
        const fs::path original = work / "original";
        fs::copy(copy, original, fs::copy_options::recursive);
        WorldOptions wo(true);
        leveldb::DB* db = nullptr;
        const leveldb::Status s = leveldb::DB::Open(wo.options, (original / "db").string(), &db);
        if (!s.ok()) {
            std::fprintf(stderr, "trim_bench: %s\n", s.ToString().c_str());
            return 1;
        }
        t0 = Clock::now();
        const double cpu0 = cpuSeconds();
        uint64_t n = 0, bytes = 0;
        std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
        for (it->SeekToFirst(); it->Valid(); it->Next(), ++n) bytes += it->key().size() + it->value().size();
        plainRead = seconds(t0, Clock::now());
        plainCpu = cpuSeconds() - cpu0;
        it.reset();
        delete db;
        fs::remove_all(original);
        std::printf("plain full read: %llu keys, %.1f MiB of keys and values in %.2f s, %.2f s CPU\n",
                    static_cast<unsigned long long>(n), double(bytes) / (1 << 20), plainRead, plainCpu);
    }

    // Keep the middle half (25th to 75th percentile) of each axis of the chunk
    // records every dimension holds: outliers at the world border must not decide.
    t0 = Clock::now();
    std::vector<int32_t> xs[3], zs[3];
    uint64_t keys = 0;
    {
        WorldOptions wo(true);
        leveldb::DB* db = nullptr;
        const leveldb::Status s = leveldb::DB::Open(wo.options, (copy / "db").string(), &db);
        if (!s.ok()) {
            std::fprintf(stderr, "trim_bench: %s\n", s.ToString().c_str());
            return 1;
        }
        std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
        for (it->SeekToFirst(); it->Valid(); it->Next(), ++keys) {
            const leveldb::Slice k = it->key();
            const KeyInfo info = classifyKey(std::string_view(k.data(), k.size()));
            if (info.kind != KeyKind::Chunk || info.dim < 0 || info.dim > 2) continue;
            xs[info.dim].push_back(info.x);
            zs[info.dim].push_back(info.z);
        }
        it.reset();
        delete db;
    }
    std::printf("extent scan: %llu keys in %.2f s\n", static_cast<unsigned long long>(keys), seconds(t0, Clock::now()));

    pruneValues v;
    v.worldDir = copy.generic_string();
    v.optimize = optimize;
    dimensionValues* dims[3] = {&v.overworld, &v.nether, &v.end};
    auto quantile = [](std::vector<int32_t>& values, double q) {
        const size_t at = std::min(values.size() - 1, size_t(double(values.size()) * q));
        std::nth_element(values.begin(), values.begin() + at, values.end());
        return values[at];
    };
    for (int d = 0; d < 3; ++d) {
        if (xs[d].empty()) continue;
        dimensionValues& dv = *dims[d];
        dv.trim = true;
        dv.chunkX1 = quantile(xs[d], 0.25), dv.chunkX2 = quantile(xs[d], 0.75);
        dv.chunkZ1 = quantile(zs[d], 0.25), dv.chunkZ2 = quantile(zs[d], 0.75);
        std::printf("dimension %d: %zu chunk records, keeping x [%lld,%lld) z [%lld,%lld)\n", d, xs[d].size(),
                    (long long)dv.chunkX1, (long long)dv.chunkX2, (long long)dv.chunkZ1, (long long)dv.chunkZ2);
        // N keep areas scattered over the bulk of the dimension: the rectangle and
        // N - 1 rectangles and circles of 8 chunks.
        std::mt19937 rng(uint32_t(d + 1));
        const int32_t x0 = quantile(xs[d], 0.02), x1 = quantile(xs[d], 0.98);
        const int32_t z0 = quantile(zs[d], 0.02), z1 = quantile(zs[d], 0.98);
        for (int i = 1; i < areas; ++i) {
            const int64_t x = 16 * int64_t(std::uniform_int_distribution<int32_t>(x0, x1)(rng));
            const int64_t z = 16 * int64_t(std::uniform_int_distribution<int32_t>(z0, z1)(rng));
            dv.areas.push_back(i % 2 ? keepArea::circle("", x, z, 128)
                                     : keepArea::rectangle("", x - 128, z - 128, x + 127, z + 127));
        }
        std::vector<int32_t>().swap(xs[d]);
        std::vector<int32_t>().swap(zs[d]);
    }
    if (areas > 0) {
        // The same dry-run scan twice each way, alternating, so neither profits
        // from a warmer cache; the better time of each counts.
        pruneValues one = v;
        for (dimensionValues* d : {&one.overworld, &one.nether, &one.end}) d->areas.clear();
        double best[2] = {1e30, 1e30};
        uint64_t deleted[2] = {0, 0};
        for (int round = 0; round < 4; ++round) {
            std::atomic<bool> cancel{false};
            NullReporter quiet;
            const auto s0 = Clock::now();
            const previewResult r = scanWorldPreview(round % 2 ? v : one, cancel, quiet);
            best[round % 2] = std::min(best[round % 2], seconds(s0, Clock::now()));
            deleted[round % 2] = r.counts.total().chunks;
            if (!r.outcome.ok()) {
                std::fprintf(stderr, "trim_bench: the dry run failed: %s\n", r.outcome.message.c_str());
                return 1;
            }
        }
        std::printf("dry-run scan: %.2f s with 1 area, %.2f s with %d areas per dimension (%+.1f%%); "
                    "%llu and %llu chunk records deleted\n",
                    best[0], best[1], areas, (best[1] / best[0] - 1) * 100,
                    static_cast<unsigned long long>(deleted[0]), static_cast<unsigned long long>(deleted[1]));
    }

    const fs::path logPath = work / "trim.log";
    std::FILE* log = std::fopen(logPath.string().c_str(), "w");
    StepTimer timer(log);
    PruneStats stats;
    resetPeak();
    const double rssBefore = currentMiB();
    const double cpu0 = cpuSeconds();
    const uint64_t written0 = bytesWritten();
    t0 = Clock::now();
    const TrimResult result = trimWorld(v, BackupChoice{}, timer, runOptions);
    const OutcomeKind status = result.outcome.kind;
    stats = result.stats;
    const double total = seconds(t0, Clock::now());
    const double cpu = cpuSeconds() - cpu0;
    const uint64_t written = bytesWritten() - written0;
    timer.finish();
    std::fclose(log);

    std::printf("\ntrim %s: %s in %.2f s (%.2f x the plain full read), %.2f s CPU (%.2f x the wall time)\n",
                !optimize ? "without optimize"
                : runOptions.optimizeLevel == OptimizeLevel::Fast ? "with optimize, fast level"
                                                                  : "with optimize, default level", status == OutcomeKind::Completed ? "completed" : "FAILED",
                total, total / plainRead, cpu, cpu / total);
    if (optimize)
        std::printf("blocks copied as stored: %llu of %llu data blocks written (%.1f%%)\n",
                    static_cast<unsigned long long>(stats.blocksCopied),
                    static_cast<unsigned long long>(stats.blocksWritten),
                    stats.blocksWritten ? 100.0 * double(stats.blocksCopied) / double(stats.blocksWritten) : 0.0);
    timer.print();
    std::printf("keys %llu; deleted %llu chunk, %llu digest, %llu entity records (%.1f MiB of keys+values)\n",
                static_cast<unsigned long long>(stats.counts.keyCount), static_cast<unsigned long long>(stats.counts.total().chunks),
                static_cast<unsigned long long>(stats.counts.total().digests),
                static_cast<unsigned long long>(stats.counts.total().entities), double(stats.counts.total().bytes) / (1 << 20));
    const uint64_t bytesAfter = databaseBytes((copy / "db").u8string());
    std::printf("db folder: %.1f MiB before, %.1f MiB after; %.1f MiB written (%.2f x the final size)\n",
                double(bytesBefore) / (1 << 20), double(bytesAfter) / (1 << 20), double(written) / (1 << 20),
                double(written) / double(bytesAfter));
    // The high-water mark is the process's: it includes what the bench held before
    // the trim (its code and libraries, and pages the allocator kept from the
    // plain read and the extent scan), printed apart.
    std::printf("peak rss during the trim: %.1f MiB, of which %.1f MiB the bench held before it; target <= 64\n",
                peakMiB(), rssBefore);
    std::printf("log: %s\n", logPath.string().c_str());
    if (!keep) {
        std::error_code ec;
        fs::remove_all(copy, ec);
    }
    return status == OutcomeKind::Completed ? 0 : 1;
}
