#include "terrain/terrain_collect.h"

#include <memory>

#include "terrain/terrain_decode.h"
#include "terrain/terrain_tile.h"
#include "platform/platform.h"

namespace terrain {

namespace {
// Batches waiting for a worker. When they pile up the scanning thread decodes
// the batch itself: the scan slows down rather than holding the world's blocks.
constexpr size_t kMaxQueued = 8;  // batches
constexpr size_t kBatch = 32;     // chunks
}  // namespace

bool chunkKeyTag(std::string_view key, uint8_t* tag, int8_t* y) {
    const ChunkKeyTail t = chunkKeyTail(key);
    if (!t.valid) return false;
    *tag = t.tag;
    *y = t.subChunk;
    return t.hasSubChunk == (t.tag == kSubChunkTag);
}

namespace {
unsigned workerCount(unsigned asked) {
    if (asked != 0) return asked;
    const unsigned cores = platform::usableCores();
    return cores > 1 ? cores - 1 : 1;
}
}  // namespace

terrainCollector::terrainCollector(unsigned workers) : pool_(workerCount(workers), kMaxQueued) {}

terrainCollector::~terrainCollector() { cancel(); }

void terrainCollector::record(const KeyInfo& info, std::string_view, std::string_view value, bool) {
    if (info.kind != KeyKind::Chunk || info.dim < 0 || info.dim > 2) return;
    // A sub-chunk index belongs to sub-chunk records only; any other shape is not terrain.
    const uint8_t tag = info.tag;
    if (info.hasSubChunk != (tag == kSubChunkTag) || (tag != kSubChunkTag && tag != kLegacyTerrainTag)) return;
    if (haveCurrent_ && (current_.dim != info.dim || current_.x != info.x || current_.z != info.z)) flush();
    if (!haveCurrent_) {
        current_ = job();
        current_.dim = info.dim;
        current_.x = info.x;
        current_.z = info.z;
        haveCurrent_ = true;
    }
    if (tag == kSubChunkTag) current_.subChunks.emplace_back(info.subChunk, std::string(value));
    else current_.legacy.assign(value.data(), value.size());
}

void terrainCollector::flush() {
    if (!haveCurrent_) return;
    haveCurrent_ = false;
    batch_.push_back(std::move(current_));
    if (batch_.size() >= kBatch) submit();
}

void terrainCollector::submit() {
    if (batch_.empty()) return;
    auto batch = std::make_shared<std::vector<job>>(std::move(batch_));
    batch_.clear();
    pool_.submit([this, batch](unsigned) { runBatch(*batch); });  // dropped once stopped
}

packedTile terrainCollector::run(job& j, bool* damaged) {
    std::vector<subChunkRecord> subs;
    subs.reserve(j.subChunks.size());
    for (const auto& [y, v] : j.subChunks) subs.push_back({y, v});
    const chunkTerrain t = decodeChunk(subs, j.legacy, j.dim);
    *damaged = t.damaged;
    return packedTile{j.x, j.z, packTile(renderTile(t, j.dim))};
}

void terrainCollector::runBatch(std::vector<job>& batch) {
    std::vector<packedTile> tiles[3];
    uint64_t damaged = 0;
    for (job& j : batch) {
        bool bad = false;
        tiles[j.dim].push_back(run(j, &bad));
        damaged += bad;
    }
    decoded_ += batch.size();
    damaged_ += damaged;
    std::lock_guard<std::mutex> lock(mutex_);
    // A batch under way when the stop came still raises the counters above, but its tiles are
    // dropped.
    if (stopping_) return;
    for (int d = 0; d < 3; ++d)
        for (packedTile& t : tiles[d]) done_[d].push_back(std::move(t));
}

void terrainCollector::finish() {
    flush();
    submit();
    pool_.wait();
}

void terrainCollector::stopWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    pool_.stop();
}

void terrainCollector::cancel() {
    haveCurrent_ = false;
    batch_.clear();
    stopWorkers();
}

std::vector<packedTile> terrainCollector::take(int dimension) {
    std::vector<packedTile> out;
    if (dimension < 0 || dimension > 2) return out;
    std::lock_guard<std::mutex> lock(mutex_);
    out.swap(done_[dimension]);
    return out;
}

}  // namespace terrain
