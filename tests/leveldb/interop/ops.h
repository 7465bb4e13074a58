#pragma once
// A deterministic stream of write batches and the in-memory state they lead to.
// Writer child processes and the tests that check them share it, so the expected
// content after any number of batches can be computed again from the seed.
#include <map>
#include <string>
#include <vector>

#include "gen.h"
#include "dbcheck/sha1.h"

namespace ops {

// Value bound of the crash-test writer; its child and its checker must agree.
constexpr size_t kCrashMaxValue = 3000;

struct Entry {
    std::string key;
    bool erase = false;
    std::string value;
};

// Batch number i of the stream for a seed. maxValue bounds each value; a few
// batches are big enough to span several log blocks.
inline std::vector<Entry> batch(uint64_t seed, uint64_t i, size_t maxValue) {
    gen::Rng r(seed * 0x100000001B3ull + i);
    std::vector<Entry> out;
    const bool big = r.chance(10);
    const int n = big ? 12 : 1 + int(r.below(8));
    for (int j = 0; j < n; ++j) {
        uint64_t k = r.below(1500);
        Entry e;
        e.key = gen::key(k);
        e.erase = r.chance(15);
        if (!e.erase) e.value = gen::value(k, i, big ? maxValue / 2 + r.below(maxValue * 4) : r.below(maxValue));
        out.push_back(std::move(e));
    }
    return out;
}

// The key each batch of a live writer's stream also sets to its own number, so
// a copy tells which whole number of batches it holds.
constexpr const char* kBatchTag = "~batch";

// Batch i of the live writer's stream: batch() and its tag, in one write.
inline std::vector<Entry> taggedBatch(uint64_t seed, uint64_t i) {
    std::vector<Entry> out = batch(seed, i, kCrashMaxValue);
    Entry tag;
    tag.key = kBatchTag;
    tag.value = std::to_string(i);
    out.push_back(std::move(tag));
    return out;
}

// A live writer compacts the whole database after every this many batches, so
// the tables a copy names keep going away.
constexpr uint64_t kLiveCompactEvery = 25;
// A live writer's pause after each batch: the database keeps changing under
// every copy yet stays small enough to copy fifty times in seconds.
constexpr unsigned kLivePauseMicros = 300;
// Batches a live writer writes before it says "ready".
constexpr uint64_t kLiveReadyAfter = 40;

using State = std::map<std::string, std::string>;  // std::string orders bytewise

inline void apply(State* s, const std::vector<Entry>& b) {
    for (const auto& e : b) {
        if (e.erase) s->erase(e.key);
        else (*s)[e.key] = e.value;
    }
}

inline std::string dump(const State& s) {
    std::string out;
    for (const auto& kv : s) {
        out += tooling::dumpLine(kv.first.data(), kv.first.size(), kv.second.data(), kv.second.size());
        out += '\n';
    }
    return out;
}

}  // namespace ops
