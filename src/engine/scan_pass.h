#pragma once
// Whole-database passes shared by the key count and the scan: the key space cut
// into ranges that threads walk side by side. Used inside the engine only.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/world_keys.h"  // scanReadOptions: how every whole-database pass reads
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "leveldb/options.h"
#include "platform/worker_pool.h"


// A key range (lower, upper] of a whole-database pass; unbounded ends are open.
struct KeyRange {
    bool hasLower = false, hasUpper = false;
    std::string lower, upper;
};

// The whole key space, cut at table boundaries into `parts` (two unless told)
// ranges of about equal stored size when the database allows it, so that
// threads share a pass.
inline std::vector<KeyRange> passRanges(leveldb::DB* db, int parts = 2) {
    std::vector<KeyRange> ranges(1);
    for (const std::string& cut : db->SplitKeys(parts)) {
        ranges.back().hasUpper = true;
        ranges.back().upper = cut;
        KeyRange next;
        next.hasLower = true;
        next.lower = cut;
        ranges.push_back(next);
    }
    return ranges;
}

// Calls onKey for every key of range, in order, with its own iterator; returns
// the iterator's status. onKey(key, iterator).
// Stops early, status OK, once *stop is set.
template <class F>
leveldb::Status walkRange(leveldb::DB* db, const KeyRange& range, F onKey, const std::atomic<bool>* stop = nullptr) {
    leveldb::DecompressAllocator allocator;  // declared first: the iterator's blocks use it
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(scanReadOptions(&allocator)));
    if (range.hasLower) {
        it->Seek(range.lower);
        if (it->Valid() && it->key() == leveldb::Slice(range.lower)) it->Next();
    } else {
        it->SeekToFirst();
    }
    for (; it->Valid(); it->Next()) {
        if (range.hasUpper && it->key().compare(leveldb::Slice(range.upper)) > 0) break;
        if (stop && stop->load(std::memory_order_relaxed)) break;
        onKey(it->key(), it.get());
    }
    return it->status();
}

// Runs part(i) for every range on its own thread of a pool while this thread
// calls poll() every few milliseconds; poll() runs once more after all are done.
// The reporter is only ever called from this thread, in the order a single pass
// would call it. Returns false when no thread could be started (nothing ran).
// Should poll() throw (a cancelled dry run), *stop is set for the parts to
// walk with, every thread is joined, and the exception passes on.
template <class Part, class Poll>
bool runParts(size_t n, Part part, Poll poll, std::atomic<bool>* stop) {
    platform::WorkerPool pool(unsigned(n), n);
    if (pool.size() == 0) return false;
    struct StopAll {
        platform::WorkerPool& pool;
        std::atomic<bool>* stop;
        ~StopAll() {
            stop->store(true);
            pool.stop();
        }
    } stopAll{pool, stop};
    // Fewer threads than parts: the rest wait in the queue and run as threads come free.
    for (size_t i = 0; i < n; ++i) pool.submit([&part, i](unsigned) { part(i); });
    while (pool.busy()) {
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pool.wait();
    poll();
    return true;
}
