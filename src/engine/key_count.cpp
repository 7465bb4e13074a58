/*
 * Walks the whole database to count its keys, in parallel when passRanges gives more than one
 * range and with a single iterator otherwise. In the parallel walk each part fills its own slot of
 * the counts and statuses, while a second callback sums the counters to pace the dots. When
 * runParts returns false, control falls through to the single walk, which counts again from zero.
 * Both ways restore the bar and turn a failed walk into -1.
 */
#include "engine/key_count.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/progress.h"
#include "engine/scan_pass.h"
#include "leveldb/compressor.h"

int calculateDatabaseSize(leveldb::DB* db, Reporter& r, leveldb::Status* error) {
    r.label("[1/6] Calculating Database Size...");
    const std::vector<KeyRange> ranges = passRanges(db);
    if (ranges.size() > 1) {
        r.format("Scanning...");
        r.progress(100);
        std::vector<std::atomic<int64_t>> counts(ranges.size());
        std::vector<leveldb::Status> statuses(ranges.size());
        DotAnimation dots;
        int64_t nextDot = 0;  // a dot at every 10,000th key, the first key included
        std::atomic<bool> stop{false};
        const bool ran = runParts(
            ranges.size(),
            [&](size_t i) {
                statuses[i] = walkRange(db, ranges[i], [&](const leveldb::Slice&, leveldb::Iterator*) {
                    counts[i].fetch_add(1, std::memory_order_relaxed);
                }, &stop);
            },
            [&] {
                // The total can jump by many thousands between two calls, so each multiple of
                // 10,000 passed gets its own dot: with nextDot at 20,000 and a total of 45,000,
                // three dots are sent and nextDot becomes 50,000.
                int64_t total = 0;
                for (auto& c : counts) total += c.load(std::memory_order_relaxed);
                for (; nextDot < total; nextDot += 10000) r.format(dots.next());
            },
            &stop);
        if (ran) {
            bool ok = true;
            int64_t count = 0;
            for (size_t i = 0; i < ranges.size(); ++i) {
                ok = ok && statuses[i].ok();
                count += counts[i].load();
            }
            r.format("%p%");
            r.progress(0);
            if (!ok) {
                // Once a status is stored, *error is no longer ok, so the first failure in range
                // order stays.
                for (const leveldb::Status& st : statuses)
                    if (!st.ok() && error && error->ok()) *error = st;
                return -1;
            }
            // Clamped because a larger count would not fit in an int and could come out negative,
            // like the -1 that means failure.
            return count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
        }
    }
    leveldb::DecompressAllocator allocator;  // must outlive the iterator
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(scanReadOptions(&allocator)));
    r.format("Scanning...");
    r.progress(100);
    DotAnimation dots;
    int64_t count = 0;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        if (count % 10000 == 0) r.format(dots.next());
        ++count;
    }
    // Valid() turns false at the end of the keys and on a read error alike; only the status tells
    // them apart, and it has to be read before the iterator is released.
    const bool ok = it->status().ok();
    if (!ok && error) *error = it->status();
    it.reset();
    r.format("%p%");
    r.progress(0);
    if (!ok) return -1;
    return count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
}

