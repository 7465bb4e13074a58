// The test runner doubles as the child processes some tests need: a process that
// holds a database open, and writers that die without closing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "helpers.h"
#include "leveldb/write_batch.h"
#include "ops.h"

namespace {

leveldb::DB* openOrDie(const std::string& dir, const leveldb::Options& o) {
    leveldb::DB* db = nullptr;
    leveldb::Status s = leveldb::DB::Open(o, dir, &db);
    if (!s.ok()) {
        std::fprintf(stderr, "child: open %s: %s\n", dir.c_str(), s.ToString().c_str());
        std::_Exit(3);
    }
    return db;
}

void writeOrDie(leveldb::DB* db, const std::vector<ops::Entry>& entries, bool sync) {
    leveldb::WriteBatch b;
    for (const auto& e : entries) {
        if (e.erase) b.Delete(e.key);
        else b.Put(e.key, e.value);
    }
    leveldb::WriteOptions wo;
    wo.sync = sync;
    leveldb::Status s = db->Write(wo, &b);
    if (!s.ok()) {
        std::fprintf(stderr, "child: write: %s\n", s.ToString().c_str());
        std::_Exit(3);
    }
}

// Holds dir open with our engine until stdin closes.
int hold(const std::string& dir) {
    testutil::TestOptions o;
    leveldb::DB* db = openOrDie(dir, o.options);
    std::cout << "ready" << std::endl;
    char c;
    while (std::cin.get(c)) {
    }
    delete db;
    return 0;
}

// Writes synced batches of the stream from batch `start` on, and after each one
// prints its number; every 10th batch is followed by a full compaction. Runs until
// killed. The small write buffer makes flushes frequent.
int crashWriter(const std::string& dir, uint64_t seed, uint64_t start) {
    testutil::TestOptions o;
    o.options.create_if_missing = true;
    o.options.write_buffer_size = 64 << 10;
    o.options.block_size = 4096;
    leveldb::DB* db = openOrDie(dir, o.options);
    for (uint64_t i = start;; ++i) {
        writeOrDie(db, ops::batch(seed, i, ops::kCrashMaxValue), true);
        std::string ack = std::to_string(i) + "\n";
        if (write(1, ack.data(), ack.size()) != ssize_t(ack.size())) std::_Exit(4);
        if (i % 10 == 9 && !db->CompactRange(nullptr, nullptr).ok()) std::_Exit(5);
    }
}

// Writes the live writer's stream (ops::taggedBatch) from batch 0 on, unsynced,
// with a full compaction after every ops::kLiveCompactEvery batches and stock
// compactions as it goes; says "ready" after ops::kLiveReadyAfter batches and
// runs until killed.
int liveWriter(const std::string& dir, uint64_t seed) {
    testutil::TestOptions o;
    o.options.create_if_missing = true;
    o.options.write_buffer_size = 64 << 10;
    o.options.block_size = 4096;
    o.options.compact_on_write = true;
    leveldb::DB* db = openOrDie(dir, o.options);
    for (uint64_t i = 0;; ++i) {
        writeOrDie(db, ops::taggedBatch(seed, i), false);
        usleep(ops::kLivePauseMicros);
        if (i + 1 == ops::kLiveReadyAfter) std::cout << "ready" << std::endl;
        if (i % ops::kLiveCompactEvery == ops::kLiveCompactEvery - 1 && !db->CompactRange(nullptr, nullptr).ok())
            std::_Exit(5);
    }
}

// A database with compressed tables, a log holding synced batches that are in no
// table, and a manifest: batches [0, tableBatches) are compacted into tables, the
// next logBatches stay only in the log because the process ends without closing.
int fixtureWriter(const std::string& dir, uint64_t seed, uint64_t tableBatches, uint64_t logBatches) {
    testutil::TestOptions o;
    o.options.create_if_missing = true;
    o.options.block_size = 2048;
    leveldb::DB* db = openOrDie(dir, o.options);
    for (uint64_t i = 0; i < tableBatches; ++i) writeOrDie(db, ops::batch(seed, i, 400), false);
    if (!db->CompactRange(nullptr, nullptr).ok()) std::_Exit(5);
    for (uint64_t i = tableBatches; i < tableBatches + logBatches; ++i) writeOrDie(db, ops::batch(seed, i, 400), true);
    std::fflush(stdout);
    std::_Exit(0);  // no close: the log must stay unflushed
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) return hold(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "--crash-writer") == 0)
        return crashWriter(argv[2], std::stoull(argv[3]), std::stoull(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "--live-writer") == 0) return liveWriter(argv[2], std::stoull(argv[3]));
    if (argc == 6 && std::strcmp(argv[1], "--fixture-writer") == 0)
        return fixtureWriter(argv[2], std::stoull(argv[3]), std::stoull(argv[4]), std::stoull(argv[5]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
