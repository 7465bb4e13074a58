// The reference side of the storage tests: a small program on the system's
// LevelDB. It must never be linked with our engine (both live in namespace
// leveldb), so the tests talk to it only through files, arguments and stdout.
//
//   ldbref build SHAPE DIR      create a database of a named shape
//   ldbref mutate DIR SEED      write, delete and compact on top of a database
//   ldbref dump DIR             print the live content; probe the hex keys read from stdin
//   ldbref hold DIR             keep DIR open until stdin closes
//   ldbref livewrite DIR SEED   write the live writer's stream (ops.h) until killed
//   ldbref repair DIR           the library's own repair, then the dump (what it keeps of damage)
//
// build and mutate print, before they close the database, its dump, a line "--",
// then one probe line per key they touched: the dump line of a live key, or the hex
// key and " -" for an absent one. The database is read while still open so that
// the files left behind are exactly what the writer produced (a later open by
// this library would fold the log into a table).
#include <leveldb/cache.h>
#include <leveldb/db.h>
#include <leveldb/filter_policy.h>
#include <leveldb/write_batch.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "gen.h"
#include "ops.h"
#include "dbcheck/sha1.h"

namespace {

[[noreturn]] void die(const std::string& what, const leveldb::Status& s) {
    std::fprintf(stderr, "ldbref: %s: %s\n", what.c_str(), s.ToString().c_str());
    std::exit(1);
}

void check(const std::string& what, const leveldb::Status& s) {
    if (!s.ok()) die(what, s);
}

struct Shape {
    const char* name;
    leveldb::CompressionType compression;
    size_t writeBuffer;
    size_t blockSize;
    uint64_t keySpace;    // distinct key numbers
    int rounds;           // write passes over the key space
    int deletePercent;
    size_t minValue, maxValue;
    bool levelCompactions;  // push data down with partial compactions between rounds
    bool leaveLog;          // finish with writes that stay only in the log
    bool withFilter;
};

const Shape kShapes[] = {
    // name        compression                     wbuf      block  keys   rounds del  min  max     levels log    filter
    {"levels",     leveldb::kSnappyCompression,    128 << 10, 4096, 8000,  3,     10,  0,   1500,   false, false, true},
    {"overwrite",  leveldb::kNoCompression,        32 << 10, 4096,  800,   8,     30,  0,   200,    false, false, false},
    {"unflushed",  leveldb::kSnappyCompression,    1 << 20,  4096,  3000,  2,     15,  0,   300,    true,  true,  true},
    {"snappy",     leveldb::kSnappyCompression,    256 << 10, 4096, 4000,  2,     5,   50,  2000,   false, false, true},
    {"none",       leveldb::kNoCompression,        256 << 10, 4096, 4000,  2,     5,   50,  2000,   true,  true,  false},
    {"bigvalues",  leveldb::kSnappyCompression,    512 << 10, 4096, 80,    2,     10,  5000, 200000, false, true, true},
    {"empty",      leveldb::kSnappyCompression,    4 << 20,  4096,  0,     0,     0,   0,   0,      false, false, false},
};

struct Db {
    std::unique_ptr<leveldb::Cache> cache;
    std::unique_ptr<const leveldb::FilterPolicy> filter;
    std::unique_ptr<leveldb::DB> db;
};

void open(Db* d, const std::string& dir, const leveldb::Options& base, bool withFilter) {
    leveldb::Options o = base;
    d->cache.reset(leveldb::NewLRUCache(8 << 20));
    o.block_cache = d->cache.get();
    if (withFilter) {
        d->filter.reset(leveldb::NewBloomFilterPolicy(10));
        o.filter_policy = d->filter.get();
    }
    leveldb::DB* raw = nullptr;
    check("open " + dir, leveldb::DB::Open(o, dir, &raw));
    d->db.reset(raw);
}

void printLevels(leveldb::DB* db) {
    std::string files;
    for (int l = 0; l < 7; ++l) {
        std::string v;
        db->GetProperty("leveldb.num-files-at-level" + std::to_string(l), &v);
        files += " " + v;
    }
    std::fprintf(stderr, "ldbref: files per level:%s\n", files.c_str());
}

void printDump(leveldb::DB* db) {
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        leveldb::Slice k = it->key(), v = it->value();
        std::cout << tooling::dumpLine(k.data(), k.size(), v.data(), v.size()) << '\n';
    }
    check("iterate", it->status());
}

void printProbes(leveldb::DB* db, const std::set<std::string>& touched) {
    std::cout << "--\n";
    for (const std::string& k : touched) {
        std::string v;
        leveldb::Status s = db->Get(leveldb::ReadOptions(), k, &v);
        if (s.ok())
            std::cout << tooling::dumpLine(k.data(), k.size(), v.data(), v.size()) << '\n';
        else if (s.IsNotFound())
            std::cout << tooling::toHex(k.data(), k.size()) << " -\n";
        else
            die("get", s);
    }
}

// One pass of puts and deletes in batches, in a shuffled key order.
void writeRound(leveldb::DB* db, const Shape& shape, gen::Rng& rng, uint64_t version, std::set<std::string>* touched) {
    leveldb::WriteBatch batch;
    for (uint64_t n = 0; n < shape.keySpace; ++n) {
        uint64_t i = rng.below(shape.keySpace);
        std::string k = gen::key(i);
        touched->insert(k);
        if (rng.chance(shape.deletePercent)) {
            batch.Delete(k);
        } else {
            size_t len = shape.minValue + rng.below(shape.maxValue - shape.minValue + 1);
            batch.Put(k, gen::value(i, version, len));
        }
        if (batch.ApproximateSize() > 64 * 1024 || rng.chance(2)) {
            check("write", db->Write(leveldb::WriteOptions(), &batch));
            batch.Clear();
        }
    }
    check("write", db->Write(leveldb::WriteOptions(), &batch));
}

int build(const std::string& shapeName, const std::string& dir) {
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
        if (shapeName == s.name) shape = &s;
    if (!shape) {
        std::fprintf(stderr, "ldbref: unknown shape %s\n", shapeName.c_str());
        return 2;
    }
    leveldb::Options o;
    o.create_if_missing = true;
    o.error_if_exists = true;
    o.compression = shape->compression;
    o.write_buffer_size = shape->writeBuffer;
    o.block_size = shape->blockSize;
    o.max_file_size = 256 << 10;  // many small tables, so levels fill up quickly
    Db d;
    open(&d, dir, o, shape->withFilter);
    uint64_t shapeSeed = 1469598103934665603ull;
    for (char c : shapeName) shapeSeed = (shapeSeed ^ uint8_t(c)) * 1099511628211ull;
    gen::Rng rng(shapeSeed);
    std::set<std::string> touched;
    for (int r = 0; r < shape->rounds; ++r) {
        writeRound(d.db.get(), *shape, rng, uint64_t(r), &touched);
        if (shape->levelCompactions) {
            // Compact a slice of the key range, which moves files below level 0
            // and leaves the rest where it was.
            std::string a = gen::key(rng.below(shape->keySpace)), b = gen::key(rng.below(shape->keySpace));
            if (b < a) std::swap(a, b);
            leveldb::Slice sa(a), sb(b);
            d.db->CompactRange(&sa, &sb);
        }
    }
    if (shape->leaveLog) {
        // Reopen so the earlier writes sit in tables, then write a little more,
        // including deletions of keys that those tables hold.
        d.db.reset();
        o.error_if_exists = false;
        o.write_buffer_size = 64 << 20;
        open(&d, dir, o, shape->withFilter);
        Shape small = *shape;
        small.keySpace = shape->keySpace / 3 + 1;
        small.deletePercent = 40;
        writeRound(d.db.get(), small, rng, 1000, &touched);
    }
    // Keys that were never written, as absent probes.
    touched.insert("never-written");
    touched.insert(std::string("\x00", 1));
    printLevels(d.db.get());
    printDump(d.db.get());
    printProbes(d.db.get(), touched);
    return 0;
}

int mutate(const std::string& dir, uint64_t seed) {
    leveldb::Options o;  // the library defaults: snappy tables
    o.write_buffer_size = 64 << 10;
    Db d;
    open(&d, dir, o, true);
    gen::Rng rng(seed);
    std::set<std::string> touched;
    // Overwrite and delete keys that are already there.
    {
        leveldb::WriteBatch batch;
        std::unique_ptr<leveldb::Iterator> it(d.db->NewIterator(leveldb::ReadOptions()));
        uint64_t n = 0;
        for (it->SeekToFirst(); it->Valid(); it->Next(), ++n) {
            std::string k = it->key().ToString();
            if (n % 3 == 0) { batch.Put(k, gen::value(n, seed, 10 + rng.below(3000))); touched.insert(k); }
            else if (n % 5 == 0) { batch.Delete(k); touched.insert(k); }
        }
        check("iterate", it->status());
        check("write", d.db->Write(leveldb::WriteOptions(), &batch));
    }
    Shape s = kShapes[0];
    s.keySpace = 2000;
    writeRound(d.db.get(), s, rng, seed, &touched);
    d.db->CompactRange(nullptr, nullptr);
    // And some that stay in the log.
    s.keySpace = 300;
    s.deletePercent = 50;
    writeRound(d.db.get(), s, rng, seed + 1, &touched);
    touched.insert("never-written");
    printLevels(d.db.get());
    printDump(d.db.get());
    printProbes(d.db.get(), touched);
    return 0;
}

// Reads strictly (paranoid checks, verified block checksums), with the bloom
// filter in use, so that a filter we wrote wrongly shows up as a missing key.
// Probe keys come as hex lines on stdin.
int dump(const std::string& dir) {
    std::set<std::string> probes;
    std::string line, key;
    while (std::getline(std::cin, line)) {
        if (!tooling::fromHex(line, &key)) {
            std::fprintf(stderr, "ldbref: bad hex key %s\n", line.c_str());
            return 2;
        }
        probes.insert(key);
    }
    leveldb::Options o;
    o.paranoid_checks = true;
    Db d;
    open(&d, dir, o, true);
    {
        leveldb::ReadOptions ro;
        ro.verify_checksums = true;
        std::unique_ptr<leveldb::Iterator> it(d.db->NewIterator(ro));
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            leveldb::Slice k = it->key(), v = it->value();
            std::cout << tooling::dumpLine(k.data(), k.size(), v.data(), v.size()) << '\n';
        }
        check("iterate", it->status());
    }
    printProbes(d.db.get(), probes);
    return 0;
}

int repair(const std::string& dir) {
    leveldb::Options o;
    check("repair", leveldb::RepairDB(dir, o));
    Db d;
    open(&d, dir, o, true);
    std::unique_ptr<leveldb::Iterator> it(d.db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        leveldb::Slice k = it->key(), v = it->value();
        std::cout << tooling::dumpLine(k.data(), k.size(), v.data(), v.size()) << '\n';
    }
    check("iterate", it->status());
    return 0;
}

int hold(const std::string& dir) {
    leveldb::Options o;
    Db d;
    open(&d, dir, o, false);
    std::cout << "ready" << std::endl;
    char c;
    while (std::cin.get(c)) {
    }
    return 0;
}

// The same stream and rhythm as the test runner's --live-writer, on the
// library's own background compactions, with plain blocks.
int liveWrite(const std::string& dir, uint64_t seed) {
    leveldb::Options o;
    o.create_if_missing = true;
    o.compression = leveldb::kNoCompression;
    o.write_buffer_size = 64 << 10;
    o.block_size = 4096;
    Db d;
    open(&d, dir, o, true);
    for (uint64_t i = 0;; ++i) {
        leveldb::WriteBatch b;
        for (const ops::Entry& e : ops::taggedBatch(seed, i)) {
            if (e.erase) b.Delete(e.key);
            else b.Put(e.key, e.value);
        }
        check("write", d.db->Write(leveldb::WriteOptions(), &b));
        usleep(ops::kLivePauseMicros);
        if (i + 1 == ops::kLiveReadyAfter) std::cout << "ready" << std::endl;
        if (i % ops::kLiveCompactEvery == ops::kLiveCompactEvery - 1) d.db->CompactRange(nullptr, nullptr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "build" && argc == 4) return build(argv[2], argv[3]);
    if (cmd == "mutate" && argc == 4) return mutate(argv[2], std::stoull(argv[3]));
    if (cmd == "dump" && argc == 3) return dump(argv[2]);
    if (cmd == "hold" && argc == 3) return hold(argv[2]);
    if (cmd == "livewrite" && argc == 4) return liveWrite(argv[2], std::stoull(argv[3]));
    if (cmd == "repair" && argc == 3) return repair(argv[2]);
    std::fprintf(stderr, "usage: ldbref build SHAPE DIR | mutate DIR SEED | dump DIR | hold DIR | repair DIR | livewrite DIR SEED\n");
    return 2;
}
