// preview_bench [--chunks N] [--keep DIR]
// The preview's scan on a synthetic world of N chunks (10 sub-chunk records, a
// digest and an entity each: 12 keys per chunk; 200,000 chunks by default, 2.4
// million keys). The top sub-chunk of every chunk holds real paletted blocks
// (ground at varying heights, some of it under water); the others are noise.
// Prints the scan's speed with and without the terrain read beside it, the longest
// silence between two progress reports (how long the window can go without
// news), how fast a cancel is obeyed, the memory the map's cells and terrain
// tiles take and how long one frame of the map takes to draw in either mode.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "engine/world_keys.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "leveldb/write_batch.h"
#include <QApplication>

#include "preview/chunkmap.h"
#include "engine/previewscan.h"
#include "terrain/terrain_collect.h"
#include "terrain/tile_cache.h"
#include "terrain/terrain_tile.h"
#include "terrain/world_markers.h"
#include <ctime>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return double(resident) * 4096.0 / (1 << 20);
}

void put32(std::string& s, int32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
}

// A version 8 sub-chunk of ground: stone, dirt and grass up to a height that
// varies across the chunk, water over the low parts. variant picks the shape.
std::string groundSubChunk(int variant) {
    const char* names[] = {"minecraft:air", "minecraft:stone", "minecraft:dirt", "minecraft:grass_block",
                           "minecraft:water", "minecraft:sand"};
    std::string s = {char(8), char(1), char(4 << 1)};
    uint32_t words[512] = {};
    for (int i = 0; i < 4096; ++i) {
        const int x = i >> 8, z = (i >> 4) & 15, y = i & 15;
        const int h = 3 + (x * (variant + 1) + z * (7 - variant % 5) + variant * 3) % 10;
        const int b = y < h - 3 ? 1 : y < h - 1 ? 2 : y < h ? (h < 6 ? 5 : 3) : y < 6 ? 4 : 0;
        words[i / 8] |= uint32_t(b) << ((i % 8) * 4);
    }
    for (uint32_t w : words) put32(s, int32_t(w));
    put32(s, 6);
    for (const char* n : names) {
        const std::string name(n);
        s += std::string{char(10), 0, 0, char(8), 4, 0} + "name";
        s += std::string{char(name.size()), 0} + name;
        s += std::string{char(10), 6, 0} + "states" + std::string(1, '\0');
        s += std::string{char(3), 7, 0} + "version";
        put32(s, 17959425);
        s.push_back(0);
    }
    return s;
}

bool makeWorld(const fs::path& dir, long chunks) {
    fs::create_directories(dir / "db");
    WorldOptions options;
    options.options.create_if_missing = true;
    leveldb::DB* db = nullptr;
    if (!leveldb::DB::Open(options.options, (dir / "db").string(), &db).ok()) return false;
    const int side = int(std::ceil(std::sqrt(double(chunks))));
    std::string value(180, '\0');
    uint32_t seed = 12345;
    std::vector<std::string> ground;
    for (int i = 0; i < 16; ++i) ground.push_back(groundSubChunk(i));
    leveldb::WriteBatch batch;
    long n = 0;
    for (long c = 0; c < chunks; ++c) {
        const int32_t x = int32_t(c % side) - side / 2, z = int32_t(c / side) - side / 2;
        for (int sub = 0; sub < 10; ++sub) {
            const std::string key = makeSubChunkKey(x, z, 0, int8_t(sub));
            if (sub == 9) {
                batch.Put(key, ground[size_t(c % 16)]);
                continue;
            }
            for (char& ch : value) ch = char((seed = seed * 1103515245u + 12345u) >> 24);
            batch.Put(key, leveldb::Slice(value.data(), 60 + (seed % 120)));
        }
        std::string ids;
        appendActorId(&ids, c + 1);
        batch.Put(makeDigestKey(x, z, 0), ids);
        batch.Put(makeActorKey(c + 1), std::string(120, 'a'));
        if (++n % 2000 == 0) {
            db->Write(leveldb::WriteOptions(), &batch);
            batch.Clear();
        }
    }
    db->Write(leveldb::WriteOptions(), &batch);
    delete db;
    std::ofstream(dir / "levelname.txt") << "Preview bench";
    return true;
}

// Times the gaps between reports: the window hears nothing in between.
class gapReporter : public Reporter {
public:
    void log(const std::string&) override {}
    void format(const std::string&) override {}
    void progress(int) override { tick(); }
    void label(const std::string&) override { tick(); }
    void tick() {
        std::lock_guard<std::mutex> l(m);
        const auto now = Clock::now();
        if (calls++ > 0) longest = std::max(longest, now - last);
        last = now;
    }
    std::mutex m;
    Clock::time_point last;
    Clock::duration longest{};
    long calls = 0;
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    long chunks = 200000;
    fs::path keep;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--chunks") && i + 1 < argc) chunks = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc) keep = argv[++i];
    }
    const fs::path dir = keep.empty() ? fs::temp_directory_path() / "tessellon_preview_bench" : keep;
    if (!fs::exists(dir / "db")) {
        const auto t0 = Clock::now();
        std::printf("making a world of %ld chunks in %s...\n", chunks, dir.string().c_str());
        if (!makeWorld(dir, chunks)) {
            std::fprintf(stderr, "could not make the world\n");
            return 1;
        }
        std::printf("  made in %.1f s\n", ms(Clock::now() - t0) / 1000);
    }

    pruneValues v;
    v.worldDir = dir.string();
    v.overworld = dimensionFromBlocks(true, -800, 800, -800, 800);

    const double before = residentMiB();
    std::atomic<bool> cancel{false};
    gapReporter gaps;
    const auto t0 = Clock::now();
    previewResult r = scanWorldPreview(v, cancel, gaps);
    const double took = ms(Clock::now() - t0);
    size_t cells = 0;
    for (const auto& c : r.chunks) cells += c.size();
    std::printf("scan: status %d, %llu keys in %.0f ms (%.0f keys/s)\n", int(r.outcome.kind),
                (unsigned long long)r.counts.keyCount, took, double(r.counts.keyCount) / (took / 1000));
    std::printf("  chunk records to delete %llu, digests %llu, entities %llu, bytes %llu\n",
                (unsigned long long)r.counts.total().chunks, (unsigned long long)r.counts.total().digests,
                (unsigned long long)r.counts.total().entities, (unsigned long long)r.counts.total().bytes);
    std::printf("  on disk, about %llu bytes (%s)\n", (unsigned long long)r.diskBytesTotal(),
                r.diskMeasured ? "measured" : "not measured");
    {
        // The stored sizes are read on a second thread beside the scan: what that costs.
        gapReporter quietGaps;
        const auto t1 = Clock::now();
        scanWorldPreview(v, cancel, quietGaps, nullptr, false);
        const double without = ms(Clock::now() - t1);
        std::printf("  without measuring the bytes on disk: %.0f ms (the measurement adds %+.0f%%)\n", without,
                    (took / without - 1) * 100);
    }
    std::printf("  longest silence between progress reports: %.0f ms (%ld reports)\n", ms(gaps.longest), gaps.calls);
    std::printf("  map cells: %zu, %.1f MiB (%zu bytes each); resident memory %.0f MiB before, %.0f MiB after\n",
                cells, double(cells * sizeof(chunkCell)) / (1 << 20), sizeof(chunkCell), before, residentMiB());

    // The same scan with the terrain read beside it, as the window runs it.
    std::vector<terrain::packedTile> tiles[3];
    double withTerrain = 0;
    {
        terrain::terrainCollector collector;
        const auto t1 = Clock::now();
        previewResult rt = scanWorldPreview(v, cancel, gaps, &collector);
        const double scanned = ms(Clock::now() - t1);
        collector.finish();
        withTerrain = ms(Clock::now() - t1);
        for (int d = 0; d < 3; ++d) tiles[d] = collector.take(d);
        std::printf("scan with terrain: status %d, %.0f ms to the scan's end, %.0f ms to the last tile (+%.0f%% on "
                    "the scan alone); %llu chunks decoded, %llu damaged\n",
                    int(rt.outcome.kind), scanned, withTerrain, (withTerrain / took - 1) * 100,
                    (unsigned long long)collector.chunksDecoded(), (unsigned long long)collector.chunksDamaged());
    }

    // The decoding's own cost, on one thread: what the workers add to the
    // machine's load for every chunk.
    {
        std::vector<std::string> subs;
        for (int i = 0; i < 16; ++i) subs.push_back(groundSubChunk(i));
        const int n = 20000;
        const std::clock_t c0 = std::clock();
        size_t bytes = 0;
        for (int i = 0; i < n; ++i) {
            const terrain::chunkTerrain t = terrain::decodeChunk({{9, subs[size_t(i % 16)]}}, {}, 0);
            bytes += terrain::packTile(terrain::renderTile(t, 0)).size();
        }
        const double cpu = double(std::clock() - c0) / CLOCKS_PER_SEC;
        std::printf("terrain decoding: %.1f us of CPU per chunk (%.1f s for 200,000 chunks), %.0f bytes per tile\n",
                    cpu / n * 1e6, cpu / n * 200000, double(bytes) / n);
    }

    // The markers are read after the scan, from the database opened once more.
    {
        const auto t1 = Clock::now();
        std::vector<terrain::worldMarker> markers;
        std::string error;
        const bool ok = terrain::readWorldMarkers(v.worldDir, &markers, &error);
        std::printf("markers: %s, %zu read in %.0f ms after the scan\n", ok ? "ok" : error.c_str(), markers.size(),
                    ms(Clock::now() - t1));
    }

    // A reopened preview of the unchanged world: the tiles from the cache, drawn.
    {
        const std::string cacheDir = (fs::temp_directory_path() / "tessellon_preview_bench_cache").string();
        auto t1 = Clock::now();
        terrain::saveTileCache(cacheDir, v.worldDir, terrain::databaseFingerprint(v.worldDir), tiles);
        const double saved = ms(Clock::now() - t1);
        t1 = Clock::now();
        std::vector<terrain::packedTile> cached[3];
        const bool loaded =
            terrain::loadTileCache(cacheDir, v.worldDir, terrain::databaseFingerprint(v.worldDir), cached);
        chunkMapWidget map(0);
        map.resize(1000, 700);
        map.addTerrain(std::move(cached[0]));
        map.setView(QPointF(0, 0), 1.5);
        map.grab();
        std::printf("tile cache: %.1f MiB written in %.0f ms; warm reopen: %s, map drawn %.0f ms after opening\n",
                    double(terrain::tileCacheSize(cacheDir)) / (1 << 20), saved, loaded ? "loaded" : "NOT LOADED",
                    ms(Clock::now() - t1));
        terrain::clearTileCache(cacheDir);
        fs::remove_all(cacheDir);
    }

    // Every hover and drag repaints the map from its cells (or tiles).
    {
        chunkMapWidget map(0);
        map.resize(1000, 700);
        map.setCells(r.chunks[0]);
        map.setSafeArea(narrowBounds(v.overworld));
        const double beforeTiles = residentMiB();
        const size_t tileCount = tiles[0].size();
        map.addTerrain(std::move(tiles[0]));
        std::printf("terrain tiles: %zu, %.1f MiB held by the map (resident %.0f MiB -> %.0f MiB); with the cells "
                    "%.1f MiB\n",
                    tileCount, double(map.terrain().memoryBytes()) / (1 << 20), beforeTiles, residentMiB(),
                    double(map.terrain().memoryBytes() + cells * sizeof(chunkCell)) / (1 << 20));
        const QPointF centre = map.center();
        const double framed = map.scale();
        for (chunkMapWidget::mode m : {chunkMapWidget::mode::DataSize, chunkMapWidget::mode::Terrain}) {
            map.setMode(m);
            map.grab();
            for (double scale : {framed, 1.0, 16.0, 64.0}) {
                // A pan draws the cells again; a hover only the overlays.
                auto f0 = Clock::now();
                for (int i = 0; i < 10; ++i) {
                    map.setView(centre + QPointF(i, 0), scale);
                    map.grab();
                }
                const double pan = ms(Clock::now() - f0) / 10;
                f0 = Clock::now();
                for (int i = 0; i < 10; ++i) map.grab();
                std::printf("%s map frame at %.2f pixels per chunk: %.1f ms panning, %.1f ms hovering\n",
                            m == chunkMapWidget::mode::Terrain ? "terrain" : "data size", scale, pan,
                            ms(Clock::now() - f0) / 10);
            }
        }
    }

    // Cancel a third of the way in and time how long the scan takes to stop.
    cancel = false;
    NullReporter quiet;
    Clock::time_point stopped;
    std::thread worker([&] {
        scanWorldPreview(v, cancel, quiet);
        stopped = Clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(int(took / 3)));
    const auto asked = Clock::now();
    cancel = true;
    worker.join();
    std::printf("cancel: the scan stopped %.1f ms after it was asked to\n", ms(stopped - asked));
    if (keep.empty()) fs::remove_all(dir);
    return 0;
}
