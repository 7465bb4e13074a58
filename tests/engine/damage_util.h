#pragma once
// Small worlds with every kind of file a game world has (tables with several data
// blocks, a log still holding records, a MANIFEST, CURRENT), and the kinds of
// damage they meet: for the damaged-world tests of the trimmer and the preview.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prune_scan.h"
#include "engine/run_messages.h"
#include "engine/trim_world.h"
#include "engine/world_options.h"
#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "support/varint.h"

namespace damage {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string le32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[size_t(i)] = char((uint32_t(v) >> (8 * i)) & 0xff);
    return s;
}

// Noise that does not compress, so the tables hold several data blocks.
inline std::string noise(uint64_t seed, size_t n) {
    std::string s(n, '\0');
    uint64_t x = seed * 0x9e3779b97f4a7c15ull + 1;
    for (char& c : s) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        c = char(x);
    }
    return s;
}

// Chunk records in and out of a 4x4-chunk safe area in a table (about 600 KB,
// several data blocks) and a few more records that live only in the log, as a
// world the game closed abruptly has them.
inline void makeWorld(const fs::path& world) {
    fs::create_directories(world / "db");
    writeBytes(world / "levelname.txt", "Damaged\n");
    const fs::path build = world.parent_path() / (world.filename().string() + ".build");
    {
        WorldOptions wo;
        wo.options.create_if_missing = true;
        leveldb::DB* db = nullptr;
        if (!leveldb::DB::Open(wo.options, build.string(), &db).ok()) return;
        for (int32_t x = -8; x < 8; ++x)
            for (int32_t z = 0; z < 10; ++z)
                db->Put(leveldb::WriteOptions(), le32(x) + le32(z) + "/", noise(uint64_t(x * 100 + z + 1000), 4000));
        delete db;  // flushes them into a table
        db = nullptr;
        if (!leveldb::DB::Open(wo.options, build.string(), &db).ok()) return;
        leveldb::WriteOptions sync;
        sync.sync = true;
        for (int32_t i = 0; i < 6; ++i) db->Put(sync, le32(20 + i) + le32(0) + "/", noise(uint64_t(i), 300));
        // Copied while open: the last records are still only in the log.
        for (const auto& e : fs::directory_iterator(build))
            if (e.path().filename() != "LOCK") fs::copy_file(e.path(), world / "db" / e.path().filename());
        delete db;
    }
    fs::remove_all(build);
}

inline fs::path firstWithSuffix(const fs::path& dir, const std::string& suffix) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            fs::file_size(e.path()) > 0)
            found.push_back(e.path());
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? fs::path() : found.front();
}

using testsupport::varint;

struct Kind {
    const char* name;
    std::function<void(const fs::path& db)> apply;
    // False for the one kind no reader can tell from an ordinary event: a log that
    // ends inside a record looks exactly like the game killed during its last write.
    bool detectable = true;
};

inline void flip(const fs::path& file, uint64_t offset) {
    std::string b = readBytes(file);
    b[size_t(offset)] = char(b[size_t(offset)] ^ 0x10);
    writeBytes(file, b);
}

// The table of damage every reader must answer with the plain message.
inline std::vector<Kind> kinds() {
    return {
        {"bit flip in a data block", [](const fs::path& db) { flip(firstWithSuffix(db, ".ldb"), 1000); }},
        {"bit flip in the index block",
         [](const fs::path& db) {
             const fs::path t = firstWithSuffix(db, ".ldb");
             const std::string b = readBytes(t);
             size_t pos = b.size() - 48;
             varint(b, &pos);
             varint(b, &pos);  // the metaindex handle
             const uint64_t indexOffset = varint(b, &pos), indexSize = varint(b, &pos);
             flip(t, indexOffset + indexSize / 2);
         }},
        {"bit flip in the footer", [](const fs::path& db) {
             const fs::path t = firstWithSuffix(db, ".ldb");
             flip(t, fs::file_size(t) - 3);
         }},
        {"truncated table", [](const fs::path& db) {
             const fs::path t = firstWithSuffix(db, ".ldb");
             fs::resize_file(t, fs::file_size(t) / 2);
         }},
        {"MANIFEST naming a missing table", [](const fs::path& db) { fs::remove(firstWithSuffix(db, ".ldb")); }},
        {"CURRENT naming a missing MANIFEST", [](const fs::path& db) { writeBytes(db / "CURRENT", "MANIFEST-000999\n"); }},
        {"log cut mid-record", [](const fs::path& db) {
             // Cut inside the third of six records.
             const fs::path log = firstWithSuffix(db, ".log");
             fs::resize_file(log, fs::file_size(log) * 5 / 12);
         },
         false},
        {"garbage in a log", [](const fs::path& db) {
             const fs::path log = firstWithSuffix(db, ".log");
             std::string b = readBytes(log);
             for (size_t i = b.size() / 3; i < b.size() / 3 + 40; ++i) b[i] = char(0xA5);
             writeBytes(log, b);
         }},
    };
}

// One seeded mutation of a database folder: a bit flip, an overwrite with random
// bytes, a cut, or garbage appended, in one of its files.
struct Mutation {
    std::string file;  // name inside db
    std::string what;  // "flip", "overwrite", "cut", "append"
    uint64_t offset = 0;
};

class Rng {
public:
    explicit Rng(uint64_t seed) : x_(seed) {}
    uint64_t next() {  // splitmix64
        uint64_t z = (x_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    uint64_t below(uint64_t n) { return n == 0 ? 0 : next() % n; }

private:
    uint64_t x_;
};

inline Mutation mutate(const fs::path& db, Rng& rng) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(db))
        if (e.is_regular_file() && e.path().filename() != "LOCK" && fs::file_size(e.path()) > 0) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    Mutation m;
    if (files.empty()) return m;
    const fs::path file = files[size_t(rng.below(files.size()))];
    m.file = file.filename().string();
    std::string b = readBytes(file);
    switch (rng.below(4)) {
        case 0:
            m.what = "flip";
            m.offset = rng.below(b.size());
            b[size_t(m.offset)] = char(b[size_t(m.offset)] ^ (1u << rng.below(8)));
            break;
        case 1: {
            m.what = "overwrite";
            m.offset = rng.below(b.size());
            const size_t n = size_t(1 + rng.below(64));
            for (size_t i = size_t(m.offset); i < b.size() && i < size_t(m.offset) + n; ++i) b[i] = char(rng.next());
            break;
        }
        case 2:
            m.what = "cut";
            m.offset = rng.below(b.size());
            b.resize(size_t(m.offset));
            break;
        default:
            m.what = "append";
            m.offset = b.size();
            for (size_t i = 0, n = size_t(1 + rng.below(200)); i < n; ++i) b += char(rng.next());
            break;
    }
    writeBytes(file, b);
    return m;
}

// Every record, read read-only with every block's checksum verified; false (and
// the status) when the database cannot be read whole.
inline bool verifiedRead(const fs::path& db, std::map<std::string, std::string>* out, leveldb::Status* status) {
    out->clear();
    WorldOptions wo(true);
    leveldb::DB* raw = nullptr;
    *status = leveldb::DB::Open(wo.options, db.string(), &raw);
    if (!status->ok()) return false;
    std::unique_ptr<leveldb::DB> handle(raw);
    leveldb::ReadOptions ro;
    ro.verify_checksums = true;
    std::unique_ptr<leveldb::Iterator> it(handle->NewIterator(ro));
    for (it->SeekToFirst(); it->Valid(); it->Next()) (*out)[it->key().ToString()] = it->value().ToString();
    *status = it->status();
    return status->ok();
}

// The outcome of a dry run of a mutated world, judged against the intact one.
struct Judgement {
    bool filesChanged = false;     // a dry run must never change a file
    bool wrongContent = false;     // read "successfully" but not the world that was written
    bool falseAlarm = false;       // said "damaged" about a world that reads whole and right
    bool unseenDamage = false;     // the dry run completed over damage a verified read finds
    bool damaged = false;          // the dry run said "damaged"
    bool completed = false;
};

// What a reader may honestly make of the world after mutation m: the intact
// records, or, for a log that now ends early, those minus records of that log.
inline bool acceptableContent(const std::map<std::string, std::string>& got,
                              const std::map<std::string, std::string>& intact,
                              const std::set<std::string>& logOnlyKeys, const Mutation& m) {
    if (got == intact) return true;
    const bool logFile = m.file.size() > 4 && m.file.compare(m.file.size() - 4, 4, ".log") == 0;
    if (!logFile) return false;
    for (const auto& [k, v] : got) {
        auto it = intact.find(k);
        if (it == intact.end() || it->second != v) return false;
    }
    for (const auto& [k, v] : intact)
        if (!got.count(k) && !logOnlyKeys.count(k)) return false;
    return true;
}

inline std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out[fs::relative(e.path(), dir).generic_string()] = readBytes(e.path());
    return out;
}

// The intact world a fuzz run mutates copies of.
struct Intact {
    fs::path world;
    std::map<std::string, std::string> content;
    std::set<std::string> logOnlyKeys;
};

inline Intact makeIntact(const fs::path& world) {
    Intact in;
    in.world = world;
    makeWorld(world);
    leveldb::Status s;
    verifiedRead(world / "db", &in.content, &s);
    for (int32_t i = 0; i < 6; ++i) in.logOnlyKeys.insert(le32(20 + i) + le32(0) + "/");
    return in;
}

// Copies the intact world to work, mutates it once, runs a dry run over it and
// judges the outcome.
inline Judgement judgeOne(const Intact& intact, const fs::path& work, Rng& rng, Mutation* m) {
    fs::remove_all(work);
    fs::copy(intact.world, work, fs::copy_options::recursive);
    *m = mutate(work / "db", rng);
    const auto before = snapshot(work);
    pruneValues values;
    values.worldDir = work.string();
    values.overworld = dimensionFromBlocks(true, 0, 63, 0, 63);
    NullReporter quiet;
    PruneStats stats;
    const OutcomeKind status = planPrune(values, quiet, &stats);
    Judgement j;
    j.filesChanged = snapshot(work) != before;
    std::map<std::string, std::string> got;
    leveldb::Status readStatus;
    const bool readOk = verifiedRead(work / "db", &got, &readStatus);
    j.damaged = status == OutcomeKind::Damaged;
    j.completed = status == OutcomeKind::Completed;
    j.wrongContent = readOk && !acceptableContent(got, intact.content, intact.logOnlyKeys, *m);
    j.falseAlarm = j.damaged && readOk && got == intact.content;
    j.unseenDamage = j.completed && !readOk && isDamage(readStatus);
    return j;
}

}  // namespace damage
