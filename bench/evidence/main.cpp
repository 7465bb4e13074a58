// evidence_bench [--map] [--compare | --preview | --from-world] [--min-blocks N] [--built-blocks FILE] WORLD...
// For each world: how many chunks each kind of player evidence selects, per
// dimension, how long the reading took and the memory it held. --compare also
// times the preview's scan with its terrain read (the same dry run and tile
// decoding the window runs) on the same world, for the ratio. --map draws the
// Overworld as text: '#' chunks with evidence, '~' chunks without that are mostly
// water from above, ',' chunks of nothing but air, '.' other chunks without, one character
// per square of chunks. --preview times only the preview's scan, so the two
// readings' peak memory can be read from separate runs. A --built-blocks list
// naming common blocks (stone, water) shows the cost when every sub-chunk has
// its indices counted. --from-world times the areas taken from the world as
// --keep-from-world and "Add from World" take them (every recorded kind and
// every kind of evidence, one walk) against the two reads one after the other
// that they were before.
#include <algorithm>
#include <climits>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/previewscan.h"
#include "engine/world_keys.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "engine/world_areas.h"
#include "terrain/areas_from_world.h"
#include "terrain/evidence.h"
#include "terrain/terrain_collect.h"
#include "terrain/terrain_decode.h"

using Clock = std::chrono::steady_clock;

namespace {

// Resident and peak resident memory, in MiB.
std::pair<double, double> memoryMiB() {
    // The kernel gives these values in kB, so "VmRSS: 204800 kB" becomes 200 MiB; atof skips the
    // blanks and stops at the unit. VmHWM is the high-water mark of the whole process and does not
    // fall between worlds, so a later world's peak includes the earlier ones. Without this file
    // both values are 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    double rss = 0, peak = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atof(line.c_str() + 6) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::atof(line.c_str() + 6) / 1024;
    }
    return {rss, peak};
}

double seconds(Clock::time_point a) { return std::chrono::duration<double>(Clock::now() - a).count(); }

// Gathers the Overworld chunks that have sub-chunk records, sorts them into mostly water and only
// air by decoding each one, and sets them against the chunks whose evidence passes kinds and
// minBlocks. It prints the counts first and then the map.
void drawMap(leveldb::DB* db, const terrain::worldEvidence& e, unsigned kinds, uint32_t minBlocks) {
    std::set<std::pair<int32_t, int32_t>> chunks, shown;
    // What the chunks without evidence look like from above: mostly water, or land.
    std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<int8_t, std::string>>> blocks;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        const KeyInfo info = classifyKey(std::string_view(it->key().data(), it->key().size()));
        // An Overworld key carries no dimension: x and z take four bytes each, then come the tag
        // and the sub-chunk index, ten bytes in all. The index is signed, so a last byte of 0xFC
        // means -4.
        if (info.kind != KeyKind::Chunk || info.dim != 0 || it->key().size() != 10) continue;
        chunks.emplace(info.x, info.z);
        // The value is copied because the iterator's slice is good only until Next. All these
        // records are held at once, which raises the peak that a later --compare reports.
        blocks[{info.x, info.z}].emplace_back(int8_t(it->key()[9]), it->value().ToString());
    }
    std::set<std::pair<int32_t, int32_t>> water, empty;  // empty: air from top to bottom
    for (const auto& [pos, subs] : blocks) {
        std::vector<terrain::subChunkRecord> records;
        for (const auto& [y, v] : subs) records.push_back({y, v});
        const terrain::chunkTerrain t = terrain::decodeChunk(records, {}, 0);
        int wet = 0;
        for (const terrain::columnTop& c : t.columns) wet += c.waterY != terrain::kNoHeight;
        // 128 is half of the 256 columns in a 16 by 16 chunk.
        if (wet >= 128) water.insert(pos);
        int solid = 0;
        for (const terrain::columnTop& c : t.columns) solid += c.block != 0;
        if (solid == 0) empty.insert(pos);
    }
    // Index 0 is the Overworld, in the order of dimNames in main. A chunk can have evidence
    // without any sub-chunk record, so shown is not a subset of chunks.
    for (const terrain::chunkEvidence& c : e.chunks[0])
        if (c.shows(kinds, minBlocks)) shown.emplace(c.x, c.z);
    // With 100 chunks, 30 of them with evidence, 10 of only air and 20 mostly water, 40 are
    // printed as other. The subtraction counts on no chunk being in both water and empty.
    size_t both = 0, airOnly = 0, wet = 0;
    for (const auto& c : shown) both += chunks.count(c);
    for (const auto& c : chunks) {
        if (shown.count(c)) continue;
        airOnly += empty.count(c);
        wet += water.count(c);
    }
    std::printf("  Overworld: %zu chunks with sub-chunks, %zu of them with evidence; of the others %zu hold only "
                "air, %zu are mostly water, %zu other; %zu chunks with evidence and no sub-chunk\n",
                chunks.size(), both, airOnly, wet, chunks.size() - both - airOnly - wet, shown.size() - both);
    // With no chunks at all the bounds below could keep their INT32 starting values, and the size
    // arithmetic would overflow.
    if (chunks.empty()) return;
    // Around the chunks with evidence, with room to see what was left out.
    int32_t x1 = INT32_MAX, x2 = INT32_MIN, z1 = INT32_MAX, z2 = INT32_MIN;
    // When no chunk has evidence, the map covers all chunks instead.
    for (const auto& [x, z] : shown.empty() ? chunks : shown) {
        x1 = std::min(x1, x - 12), x2 = std::max(x2, x + 12);
        z1 = std::min(z1, z - 12), z2 = std::max(z2, z + 12);
    }
    // Keeps a row to about 160 characters at most: a span of 100 chunks gives step 1, and a span
    // of 400 gives 400 / 160 + 1 = 3, about 134 characters. Each character covers twice as many
    // chunks in z because text cells are taller than they are wide.
    const int32_t step = std::max<int32_t>(1, std::max(x2 - x1 + 1, z2 - z1 + 1) / 160 + 1);
    std::printf("  Overworld chunks %d..%d x %d..%d, one character per %dx%d chunks (z down)\n", x1, x2, z1, z2,
                step, step * 2);
    for (int32_t z = z1; z <= z2; z += step * 2) {
        std::string row;
        for (int32_t x = x1; x <= x2; x += step) {
            char ch = ' ';
            // One character stands for many chunks, so the strongest finding wins: '#' ends both
            // loops, '~' replaces anything but '#', '.' replaces a blank or ',', and ',' only
            // fills a blank. A square without chunks stays blank.
            for (int32_t dz = 0; dz < step * 2 && ch != '#'; ++dz)
                for (int32_t dx = 0; dx < step && ch != '#'; ++dx) {
                    if (shown.count({x + dx, z + dz})) ch = '#';
                    else if (water.count({x + dx, z + dz})) ch = '~';
                    else if (empty.count({x + dx, z + dz}) && ch == ' ') ch = ',';
                    else if (chunks.count({x + dx, z + dz}) && !empty.count({x + dx, z + dz}) && (ch == ' ' || ch == ','))
                        ch = '.';
                }
            row += ch;
        }
        std::printf("  |%s|\n", row.c_str());
    }
}

// One walk for the recorded places and the evidence, against two.
void timeFromWorld(const std::string& world) {
    const unsigned places = kAreaPlayers | kAreaSpawn | kAreaTickingAreas | kAreaVillages | kAreaPortals |
                            kAreaBlockEntities;
    const unsigned all = (1u << terrain::kEvidenceKinds) - 1;
    auto t0 = Clock::now();
    terrain::worldAreasRequest request;
    request.worldDir = world;
    request.kinds = places;
    request.radiusBlocks = 128;
    request.evidenceKinds = all;
    const terrain::worldAreasRead read = terrain::readAreasFromWorld(request);
    const double one = seconds(t0);
    size_t areas = 0;
    for (int d = 0; d < 3; ++d) areas += read.found.areas[d].size();
    std::printf("  one walk (readAreasFromWorld): %.2f s, status %d, %zu places; peak %.0f MiB\n", one,
                int(read.status), areas, memoryMiB().second);
    t0 = Clock::now();
    {
        std::unique_ptr<ReadOnlyDatabase> db;
        if (!openDatabaseReadOnly(world + "/db", &db).ok()) return;
        worldAreas found;
        terrain::worldEvidence evidence;
        std::string error;
        readWorldAreas(db->get(), world, places, 128, &found, &error);
        terrain::readWorldEvidence(db->get(), all, nullptr, &evidence, &error);
    }
    const double two = seconds(t0);
    std::printf("  two walks (readWorldAreas, then readWorldEvidence): %.2f s; one / two: %.2f\n", two, one / two);
}

}  // namespace

int main(int argc, char** argv) {
    bool map = false, compare = false, previewOnly = false, fromWorld = false;
    uint32_t minBlocks = terrain::kDefaultMinBlocks;
    std::vector<std::string> worlds;
    terrain::builtBlockList list;
    bool ownList = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--map")) map = true;
        else if (!std::strcmp(argv[i], "--compare")) compare = true;
        else if (!std::strcmp(argv[i], "--preview")) previewOnly = compare = true;
        else if (!std::strcmp(argv[i], "--from-world")) fromWorld = true;
        else if (!std::strcmp(argv[i], "--min-blocks") && i + 1 < argc) minBlocks = uint32_t(std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--built-blocks") && i + 1 < argc) {
            std::string error;
            if (!terrain::loadBuiltBlockList(argv[++i], &list, &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 2;
            }
            ownList = true;
        } else worlds.push_back(argv[i]);
    }
    if (worlds.empty()) {
        std::fprintf(stderr, "usage: evidence_bench [--map] [--compare | --preview | --from-world] [--min-blocks N] WORLD...\n");
        return 2;
    }
    const unsigned all = (1u << terrain::kEvidenceKinds) - 1;
    const char* dimNames[3] = {"Overworld", "Nether", "The End"};
    for (const std::string& world : worlds) {
        std::printf("%s\n", world.c_str());
        if (fromWorld) {
            timeFromWorld(world);
            continue;
        }
        double took = 0;
        if (!previewOnly) {
            WorldOptions options(true);
            leveldb::DB* raw = nullptr;
            const leveldb::Status s = leveldb::DB::Open(options.options, world + "/db", &raw);
            if (!s.ok()) {
                std::printf("  cannot open: %s\n", s.ToString().c_str());
                continue;
            }
            std::unique_ptr<leveldb::DB> db(raw);
            const auto before = memoryMiB();
            const auto t0 = Clock::now();
            terrain::worldEvidence e;
            std::string error;
            const bool ok = terrain::readWorldEvidence(db.get(), all, ownList ? &list : nullptr, &e, &error);
            took = seconds(t0);
            const auto after = memoryMiB();
            std::printf("  evidence read in %.2f s (%s); resident %.0f -> %.0f MiB, peak %.0f MiB; %zu records skipped\n",
                        took, ok ? "ok" : error.c_str(), before.first, after.first, after.second, e.skipped.size());
            for (int d = 0; d < 3; ++d) {
                std::array<uint64_t, terrain::kEvidenceKinds> perKind{};
                const std::vector<keepArea> areas = terrain::evidenceAreas(e.chunks[d], all, minBlocks, &perKind);
                uint64_t chunks = 0;
                for (const keepArea& a : areas) chunks += uint64_t((std::max(a.z1, a.z2) - std::min(a.z1, a.z2) + 1) / 16);
                std::printf("  %-9s %6llu chunks kept (%zu areas):", dimNames[d], (unsigned long long)chunks, areas.size());
                for (int k = 0; k < terrain::kEvidenceKinds; ++k)
                    std::printf(" %s %llu", terrain::evidenceWord(k), (unsigned long long)perKind[size_t(k)]);
                std::printf("\n");
            }
            if (map) drawMap(db.get(), e, all, minBlocks);
        }
        if (compare) {
            pruneValues v;
            v.worldDir = world;
            v.overworld = dimensionFromBlocks(true, -800, 800, -800, 800);
            std::atomic<bool> cancel{false};
            NullReporter quiet;
            terrain::terrainCollector collector;
            const auto t0 = Clock::now();
            const previewResult r = scanWorldPreview(v, cancel, quiet, &collector);
            collector.finish();
            const double scan = seconds(t0);
            const auto after = memoryMiB();
            std::printf("  preview scan with terrain: %.2f s (status %d, %llu keys, %llu chunks decoded); peak %.0f MiB\n",
                        scan, int(r.outcome.kind), (unsigned long long)r.counts.keyCount,
                        (unsigned long long)collector.chunksDecoded(), after.second);
            if (!previewOnly) std::printf("  evidence / preview scan: %.2f\n", took / scan);
        }
    }
    return 0;
}
