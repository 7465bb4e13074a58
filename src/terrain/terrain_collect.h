#pragma once
// Turns the chunk records of a scan into map tiles while the scan runs: the
// scanning thread gathers one chunk's block records at a time (they sit next to
// each other in key order) and hands them to worker threads, which decode and
// pack them. The window takes finished tiles as they come and draws them.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prune_scan.h"
#include "engine/world_keys.h"
#include "platform/worker_pool.h"

namespace terrain {

struct packedTile {
    int32_t x = 0;
    int32_t z = 0;
    std::string packed;  // see packTile
};

// The tag (and for sub-chunks the y index) of a chunk key; false for other keys.
bool chunkKeyTag(std::string_view key, uint8_t* tag, int8_t* y);

class terrainCollector : public PruneObserver {
public:
    // workers 0: one fewer than the machine's cores, at least one.
    explicit terrainCollector(unsigned workers = 0);
    ~terrainCollector() override;

    // Every chunk record of the scan, in key order; only block records are kept.
    void record(const KeyInfo& info, std::string_view key, std::string_view value, bool removed) override;
    // Decodes the last chunk and waits until every tile is made.
    void finish();
    // Drops the work not started yet and stops the workers; no tile comes after.
    void cancel();

    // The tiles finished since the last call, of one dimension.
    std::vector<packedTile> take(int dimension);
    uint64_t chunksDecoded() const { return decoded_.load(); }
    uint64_t chunksDamaged() const { return damaged_.load(); }

private:
    struct job {
        int dim = 0;
        int32_t x = 0, z = 0;
        std::vector<std::pair<int8_t, std::string>> subChunks;
        std::string legacy;
    };
    void flush();
    void submit();
    packedTile run(job& j, bool* damaged);
    void runBatch(std::vector<job>& batch);
    void stopWorkers();

    job current_;
    bool haveCurrent_ = false;
    // Chunks go to the workers in batches: one wake-up per batch, not per chunk.
    std::vector<job> batch_;
    std::mutex mutex_;  // guards done_ and stopping_
    bool stopping_ = false;
    std::vector<packedTile> done_[3];
    std::atomic<uint64_t> decoded_{0}, damaged_{0};
    platform::WorkerPool pool_;  // last: it stops before what its tasks use goes
};

}  // namespace terrain
