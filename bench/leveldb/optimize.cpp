// What an optimize costs after a small trim: a fully compacted world loses a
// share of its chunks, picked at random, and is compacted again. Compared with
// a full re-encode of the same database (the compaction with block copying off),
// so the figure shows how much of the work the copied blocks save.
#include <random>
#include <unordered_set>

#include "benchutil.h"
#include "engine/world_keys.h"

using namespace benchutil;

namespace {

struct Run {
    double secs = 0, cpu = 0;
    uint64_t copiedBlocks = 0, copiedBytes = 0;
};

Run compact(const std::string& dir, bool copy) {
    WorldOptions wo;
    wo.options.copy_unchanged_blocks = copy;
    std::unique_ptr<leveldb::DB> db(open(dir, wo.options));
    Run r;
    const double t0 = now(), c0 = cpuSeconds();
    const leveldb::Status s = db->CompactRange(nullptr, nullptr);
    r.secs = now() - t0;
    r.cpu = cpuSeconds() - c0;
    if (!s.ok()) {
        std::fprintf(stderr, "compaction: %s\n", s.ToString().c_str());
        std::exit(1);
    }
    std::string copied;
    if (db->GetProperty("leveldb.copied-blocks", &copied))
        std::sscanf(copied.c_str(), "%llu %llu", reinterpret_cast<unsigned long long*>(&r.copiedBlocks),
                    reinterpret_cast<unsigned long long*>(&r.copiedBytes));
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    // --size, --dir, --from and --keep as the other benchmarks; the share deleted
    // is fixed at 5% of the chunks, as a small trim of a big world would be.
    Args args = parseArgs(argc, argv, "Optimize after deleting 5% of the chunks, against a full re-encode.");
    const bool made = prepare(args);
    namespace fs = std::filesystem;
    compact(args.dir, true);  // the starting point: fully compacted, untimed

    const std::string base = args.dir + ".reencode";
    fs::remove_all(base);
    fs::copy(args.dir, base, fs::copy_options::recursive);
    const Run full = compact(base, false);
    fs::remove_all(base);

    // Whole chunks go (every record of the chunk), as a trim deletes them.
    uint64_t chunks = 0, picked = 0, records = 0;
    {
        WorldOptions wo;
        std::unique_ptr<leveldb::DB> db(open(args.dir, wo.options));
        std::mt19937_64 rng(2026);
        std::unordered_set<std::string> seen, chosen;
        leveldb::WriteBatch batch;
        std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            const std::string key = it->key().ToString();
            const KeyInfo info = classifyKey(key);
            if (info.kind != KeyKind::Chunk) continue;
            std::string chunk(reinterpret_cast<const char*>(&info.x), 4);
            chunk.append(reinterpret_cast<const char*>(&info.z), 4).append(reinterpret_cast<const char*>(&info.dim), 4);
            if (seen.insert(chunk).second) {
                ++chunks;
                if (rng() % 100 < 5) {
                    chosen.insert(chunk);
                    ++picked;
                }
            }
            if (chosen.count(chunk)) {
                batch.Delete(key);
                ++records;
            }
        }
        const leveldb::Status s = db->Write(leveldb::WriteOptions(), &batch);
        if (!s.ok()) {
            std::fprintf(stderr, "delete: %s\n", s.ToString().c_str());
            return 1;
        }
    }
    const Run after = compact(args.dir, true);

    std::printf("deleted %llu of %llu chunks (%llu records), at random\n", (unsigned long long)picked,
                (unsigned long long)chunks, (unsigned long long)records);
    std::printf("full re-encode of the compacted world: %.2f s, %.2f s CPU\n", full.secs, full.cpu);
    std::printf("optimize after the deletion: %.2f s, %.2f s CPU (%.0f%% of the full re-encode's CPU; target <= 40%%)\n",
                after.secs, after.cpu, 100.0 * after.cpu / full.cpu);
    std::printf("data blocks copied as stored: %llu, %.1f MiB\n", (unsigned long long)after.copiedBlocks,
                mib(double(after.copiedBytes)));
    if (made && !args.keep) fs::remove_all(args.dir);
    return 0;
}
