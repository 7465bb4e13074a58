#include "engine/prune_run.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <random>
#include <system_error>
#include <thread>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/world_keys.h"
#include "leveldb/cache.h"
#include "leveldb/compressor.h"
#include "leveldb/logger.h"
#include "leveldb/filter_policy.h"
#include "leveldb/iterator.h"
#include "leveldb/write_batch.h"
#include "platform/platform.h"

namespace {

// The library would otherwise write its own LOG file into the world's db folder.
class NullLogger : public leveldb::Logger {
public:
    void Logv(const char*, va_list) override {}
};

constexpr size_t kBlockCacheBytes = 40 * 1024 * 1024;
constexpr size_t kWriteBufferBytes = 4 * 1024 * 1024;

void applyWorldSettings(leveldb::Options& o, leveldb::Cache* cache, const leveldb::FilterPolicy* filter,
                        leveldb::Logger* logger, leveldb::Compressor* raw, leveldb::Compressor* zlib) {
    o.create_if_missing = false;  // a missing database is an error, never a new empty world
    o.filter_policy = filter;
    o.block_cache = cache;
    o.write_buffer_size = kWriteBufferBytes;
    o.info_log = logger;
    o.compressors[0] = raw;
    o.compressors[1] = zlib;
}

std::string worldName(const std::string& worldDir) {
    const size_t slash = worldDir.rfind('/');
    return slash == std::string::npos ? worldDir : worldDir.substr(slash + 1);
}

}  // namespace

leveldb::Options world_options() {
    struct Shared {
        leveldb::Cache* cache = leveldb::NewLRUCache(kBlockCacheBytes);
        const leveldb::FilterPolicy* filter = leveldb::NewBloomFilterPolicy(10);
        NullLogger logger;
        leveldb::ZlibCompressorRaw raw{-1};
        leveldb::ZlibCompressor zlib{-1};
    };
    static Shared* shared = new Shared;  // process lifetime: handles may be closed at exit
    leveldb::Options o;
    applyWorldSettings(o, shared->cache, shared->filter, &shared->logger, &shared->raw, &shared->zlib);
    return o;
}

WorldOptions::WorldOptions(bool readOnly) {
    applyWorldSettings(options, leveldb::NewLRUCache(kBlockCacheBytes), leveldb::NewBloomFilterPolicy(10),
                       new NullLogger, new leveldb::ZlibCompressorRaw(-1), new leveldb::ZlibCompressor(-1));
    options.read_only = readOnly;
}

WorldOptions::~WorldOptions() {
    delete options.block_cache;
    delete options.filter_policy;
    delete options.info_log;
    delete options.compressors[0];
    delete options.compressors[1];
}

void ProgressRule::step(uint64_t i, uint64_t n) {
    if (n == 0) return;
    // Float on purpose: the bar shows the same steps whatever the run's size.
    float p = std::ceil(static_cast<float>(i) / static_cast<float>(n) * 100.0f);
    if (p > 100.0f) p = 100.0f;  // the database may hold more keys than were counted
    const int percent = static_cast<int>(p);
    if (percent > last_) {
        last_ = percent;
        r_.progress(percent);
    }
}

const std::string& DotAnimation::next() {
    static const std::string dots[5] = {".", "..", "...", "....", "....."};
    index_ = (index_ + 1) % 5;
    return dots[index_];
}

uint64_t databaseBytes(const std::string& dbDir) {
    std::error_code ec;
    uint64_t total = 0;
    for (std::filesystem::directory_iterator it(std::filesystem::u8path(dbDir), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const uintmax_t size = it->file_size(fileError);
        if (!fileError) total += size;
    }
    return total;
}

std::string formatSize(uint64_t bytes) {
    const char* units[] = {"bytes", "KB", "MB", "GB", "TB"};
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    double v = double(bytes);
    int u = 0;
    while (v >= 1024 && u < 4) {
        v /= 1024;
        ++u;
    }
    char text[32];
    std::snprintf(text, sizeof text, v < 10 ? "%.2f %s" : v < 100 ? "%.1f %s" : "%.0f %s", v, units[u]);
    return text;
}

const char* const kWorldInUseMessage = "The world is open in the game or a server. Close it and try again.";

bool isDamage(const leveldb::Status& s) { return s.IsCorruption(); }

uint64_t optimizeSpaceNeeded(const std::string& dbDir) {
    uint64_t total = 0;
    std::vector<std::string> names;
    std::string error;
    if (platform::listDirectory(dbDir, &names, &error))
        for (const std::string& n : names) {
            uint64_t size = 0;
            if (platform::fileSize(dbDir + "/" + n, &size, nullptr)) total += size;
        }
    return total + total / 10 + 4 * 1000 * 1000;  // and room for a new log and MANIFEST
}

namespace {

// Needed space rounds up and free space down, so the two never read as equal
// when the one does not fit in the other; tenths below 100 MB.
std::string megabytes(uint64_t bytes, bool roundUp) {
    const uint64_t unit = bytes < 100000000 ? 100000 : 1000000;
    const uint64_t n = roundUp ? (bytes + unit - 1) / unit : bytes / unit;
    if (unit == 1000000) return std::to_string(n) + " MB";
    return std::to_string(n / 10) + "." + std::to_string(n % 10) + " MB";
}

}  // namespace

std::string damageMessage(const leveldb::Status& s, const std::string& dbDir, bool nothingChanged) {
    // The engine names files by their full path; the user knows the world, so the
    // file is named from the world folder down: "db/000005.ldb".
    std::string detail = s.ToString();
    const std::string prefix = "Corruption: ";
    if (detail.compare(0, prefix.size(), prefix) == 0) detail.erase(0, prefix.size());
    for (size_t at = 0; !dbDir.empty() && (at = detail.find(dbDir, at)) != std::string::npos;) {
        const size_t end = at + dbDir.size();
        if (end == detail.size() || detail[end] == '/' || detail[end] == ':') {
            detail.replace(at, dbDir.size(), "db");
            at += 2;
        } else {
            at = end;
        }
    }
    for (size_t at; (at = detail.find(": Corruption: ")) != std::string::npos;) detail.erase(at + 2, prefix.size());
    std::string text = "The world's database is damaged (" + detail + "). ";
    if (nothingChanged)
        text += "Nothing was changed. Tessellon does not change a damaged database; restore a backup.";
    else
        text += "Tessellon stopped at the damage; the steps logged above as done were written. Restore a backup.";
    return text;
}

std::string formatElapsed(int64_t elapsedMs) {
    const float seconds = static_cast<float>(elapsedMs / 1000);
    std::ostringstream os;
    os.precision(2);
    if (seconds > 60)
        os << seconds / 60 << " minutes to complete";
    else
        os << seconds << " seconds to complete";
    return os.str();
}

// A whole-database pass: every block's checksum verified (a damaged block must
// stop the trim before it decides anything), blocks kept in the cache for the
// steps that follow, buffers reused across blocks.
static leveldb::ReadOptions scanReadOptions(leveldb::DecompressAllocator* allocator) {
    leveldb::ReadOptions ro;
    ro.verify_checksums = true;
    ro.fill_cache = true;
    ro.decompress_allocator = allocator;
    return ro;
}

namespace {

// A key range (lower, upper] of a whole-database pass; unbounded ends are open.
struct KeyRange {
    bool hasLower = false, hasUpper = false;
    std::string lower, upper;
};

// The whole key space, cut at table boundaries into two ranges of about equal
// stored size when the database allows it, so that two threads share a pass.
std::vector<KeyRange> passRanges(leveldb::DB* db) {
    std::vector<KeyRange> ranges(1);
    for (const std::string& cut : db->SplitKeys(2)) {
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
template <class F>
leveldb::Status walkRange(leveldb::DB* db, const KeyRange& range, F onKey) {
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
        onKey(it->key(), it.get());
    }
    return it->status();
}

// Runs part(i) for every range on its own thread while this thread calls
// poll() every few milliseconds; poll() runs once more after all are done. The
// reporter is only ever called from this thread, in the order a single pass
// would call it. Returns false when no thread could be started (nothing ran).
template <class Part, class Poll>
bool runParts(size_t n, Part part, Poll poll) {
    std::atomic<size_t> done{0};
    std::vector<std::thread> threads;
    try {
        for (size_t i = 0; i < n; ++i)
            threads.emplace_back([&, i] {
                part(i);
                done.fetch_add(1);
            });
    } catch (const std::system_error&) {
        for (auto& t : threads) t.join();
        if (threads.empty()) return false;
        for (size_t i = threads.size(); i < n; ++i) {  // the rest on this thread
            part(i);
            done.fetch_add(1);
        }
        poll();
        return true;
    }
    while (done.load() < n) {
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (auto& t : threads) t.join();
    poll();
    return true;
}

}  // namespace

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
        const bool ran = runParts(
            ranges.size(),
            [&](size_t i) {
                statuses[i] = walkRange(db, ranges[i], [&](const leveldb::Slice&, leveldb::Iterator*) {
                    counts[i].fetch_add(1, std::memory_order_relaxed);
                });
            },
            [&] {
                int64_t total = 0;
                for (auto& c : counts) total += c.load(std::memory_order_relaxed);
                for (; nextDot < total; nextDot += 10000) r.format(dots.next());
            });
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
                for (const leveldb::Status& st : statuses)
                    if (!st.ok() && error && error->ok()) *error = st;
                return -1;
            }
            return count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
        }
    }
    leveldb::DecompressAllocator allocator;  // must outlive the iterator
    leveldb::Iterator* it = db->NewIterator(scanReadOptions(&allocator));
    r.format("Scanning...");
    r.progress(100);
    DotAnimation dots;
    int64_t count = 0;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        if (count % 10000 == 0) r.format(dots.next());
        ++count;
    }
    const bool ok = it->status().ok();
    if (!ok && error) *error = it->status();
    delete it;
    r.format("%p%");
    r.progress(0);
    if (!ok) return -1;
    return count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
}

namespace {

struct ActorEntry {
    std::string key;
    uint64_t valueSize = 0;
};

// Stops the dot animation for good once the compaction task reports that it is done,
// so a dot sent a moment later can never cover "Optimized"; also keeps the two
// threads from reporting at the same time.
class OptimizeGate : public Reporter {
public:
    explicit OptimizeGate(Reporter& inner) : inner_(inner) {}
    void log(const std::string& line) override { finish([&] { inner_.log(line); }); }
    void progress(int p) override { finish([&] { inner_.progress(p); }); }
    void format(const std::string& t) override { finish([&] { inner_.format(t); }); }
    void label(const std::string& t) override { finish([&] { inner_.label(t); }); }
    void dot(const std::string& t) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!finished_) inner_.format(t);
    }
private:
    template <class F>
    void finish(F f) {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
        f();
    }
    Reporter& inner_;
    std::mutex mutex_;
    bool finished_ = false;
};

// The chunk and digest keys a trim deletes, in scan (key) order, kept in a
// temporary file outside the world rather than in memory, so that a world with
// millions of records to delete needs no more memory than one with none. Should
// no temporary file be possible, they are kept in memory instead.
class DeletedKeys {
public:
    DeletedKeys() = default;
    DeletedKeys(const DeletedKeys&) = delete;
    DeletedKeys& operator=(const DeletedKeys&) = delete;
    ~DeletedKeys() {
        if (file_) std::fclose(file_);
        if (!path_.empty()) {
            std::error_code ec;
            std::filesystem::remove(path_, ec);
        }
    }

    void add(std::string_view key) {
        ++count_;
        if (!file_ && !inMemory_) open();
        if (inMemory_) {
            memory_.emplace_back(key);
            return;
        }
        // Keys come sorted and neighbours share most of their bytes (one chunk's
        // records differ only in the tag), so each is stored as the length it
        // shares with the one before and the rest: a few bytes a key on disk.
        size_t shared = 0;
        const size_t most = std::min(key.size(), lastWritten_.size());
        while (shared < most && key[shared] == lastWritten_[shared]) ++shared;
        char head[10];
        size_t n = putVarint(head, static_cast<uint32_t>(shared));
        n += putVarint(head + n, static_cast<uint32_t>(key.size() - shared));
        const size_t rest = key.size() - shared;
        if (std::fwrite(head, 1, n, file_) != n || std::fwrite(key.data() + shared, 1, rest, file_) != rest)
            failed_ = true;
        lastWritten_.assign(key.data(), key.size());
    }
    uint64_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // Reading back, in the order added.
    bool rewind() {
        at_ = 0;
        lastRead_.clear();
        if (inMemory_ || !file_) return true;
        if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) failed_ = true;
        return !failed_;
    }
    bool next(std::string* key) {
        if (at_ >= count_ || failed_) return false;
        if (inMemory_) {
            key->swap(memory_[at_++]);
            return true;
        }
        uint32_t shared = 0, rest = 0;
        if (!getVarint(&shared) || !getVarint(&rest) || shared > lastRead_.size()) {
            failed_ = true;
            return false;
        }
        lastRead_.resize(shared + rest);
        if (rest > 0 && std::fread(&lastRead_[shared], 1, rest, file_) != rest) {
            failed_ = true;
            return false;
        }
        *key = lastRead_;
        ++at_;
        return true;
    }
    bool failed() const { return failed_; }

private:
    void open() {
        std::error_code ec;
        const std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
        if (!ec) {
            std::random_device rd;
            const std::filesystem::path p =
                dir / ("tessellon-trim-" + std::to_string(rd()) + std::to_string(rd()) + ".keys");
            file_ = std::fopen(p.string().c_str(), "w+b");
            if (file_) std::setvbuf(file_, nullptr, _IOFBF, 1 << 18);
            if (file_) path_ = p.string();
        }
        if (!file_) inMemory_ = true;
    }

    static size_t putVarint(char* out, uint32_t v) {
        size_t n = 0;
        for (;; v >>= 7) {
            out[n++] = static_cast<char>((v & 0x7f) | (v >= 0x80 ? 0x80 : 0));
            if (v < 0x80) return n;
        }
    }
    bool getVarint(uint32_t* v) {
        *v = 0;
        for (int shift = 0;; shift += 7) {
            const int c = std::fgetc(file_);
            if (c == EOF || shift > 28) return false;
            *v |= static_cast<uint32_t>(c & 0x7f) << shift;
            if (!(c & 0x80)) return true;
        }
    }

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string lastWritten_, lastRead_;
    bool inMemory_ = false;
    bool failed_ = false;
    uint64_t count_ = 0, at_ = 0;
    std::vector<std::string> memory_;
};

// Everything a trim writes besides the chunk and digest deletions: lost entity
// deletions (no value), repaired digests and the shortened portal value.
using Changes = std::map<std::string, std::optional<std::string>>;

// The trim's writes in key order for one new table: the deletions the scan met
// (in key order already) merged with the other changes. Counts the deletions on
// the bar as they go into the table.
class TrimChanges : public leveldb::ChangeSource {
public:
    TrimChanges(const std::vector<DeletedKeys*>& scanned, const Changes& rest, Reporter& r, uint64_t deletions)
        : scanned_(scanned), rest_(rest), next_(rest.begin()), rule_(r), deletions_(deletions) {
        for (DeletedKeys* list : scanned_)
            if (!list->rewind()) status_ = leveldb::Status::IOError("cannot read back the keys to delete");
        pull();
    }
    bool Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) override {
        if (!status_.ok()) return false;
        const bool haveRest = next_ != rest_.end();
        if (!haveScanned_ && !haveRest) return false;
        if (haveRest && (!haveScanned_ || next_->first <= scannedKey_)) {
            if (haveScanned_ && next_->first == scannedKey_) pull();  // the later decision wins
            *key = next_->first;
            *deletion = !next_->second.has_value();
            *value = next_->second ? leveldb::Slice(*next_->second) : leveldb::Slice();
            ++next_;
        } else {
            current_.swap(scannedKey_);
            pull();
            *key = current_;
            *deletion = true;
        }
        if (*deletion) rule_.step(counted_++, deletions_);
        return true;
    }
    leveldb::Status status() const override { return status_; }

private:
    // The lists hold consecutive key ranges: read one after the other.
    void pull() {
        haveScanned_ = false;
        for (; list_ < scanned_.size(); ++list_) {
            haveScanned_ = scanned_[list_]->next(&scannedKey_);
            if (scanned_[list_]->failed()) status_ = leveldb::Status::IOError("cannot read back the keys to delete");
            if (haveScanned_ || !status_.ok()) return;
        }
    }
    const std::vector<DeletedKeys*>& scanned_;
    size_t list_ = 0;
    bool haveScanned_ = false;
    std::string scannedKey_, current_;
    leveldb::Status status_;
    const Changes& rest_;
    Changes::const_iterator next_;
    ProgressRule rule_;
    uint64_t deletions_;
    uint64_t counted_ = 0;
};

// Stands in for the database during the portal step, so that the shortened
// value joins the trim's other writes: reads see the database as it was before
// the trim, and the one write is kept (staging) or answered with the outcome of
// writing all of them (once committed).
class PortalStage : public leveldb::DB {
public:
    explicit PortalStage(leveldb::DB* db) : db_(db) {}
    void commit(const leveldb::Status& outcome) {
        committed_ = true;
        outcome_ = outcome;
    }
    Changes staged;

    leveldb::Status Get(const leveldb::ReadOptions& o, const leveldb::Slice& key, std::string* value) override {
        auto it = reads_.find(key.ToString());
        if (it == reads_.end()) {
            std::string v;
            const leveldb::Status s = db_->Get(o, key, &v);
            it = reads_.emplace(key.ToString(), std::make_pair(s, std::move(v))).first;
        }
        *value = it->second.second;
        return it->second.first;
    }
    leveldb::Status Put(const leveldb::WriteOptions&, const leveldb::Slice& key, const leveldb::Slice& value) override {
        if (committed_) return outcome_;
        staged[key.ToString()] = value.ToString();
        return leveldb::Status::OK();
    }
    leveldb::Status Delete(const leveldb::WriteOptions&, const leveldb::Slice&) override { return unsupported(); }
    leveldb::Status Write(const leveldb::WriteOptions&, leveldb::WriteBatch*) override { return unsupported(); }
    leveldb::Iterator* NewIterator(const leveldb::ReadOptions& o) override { return db_->NewIterator(o); }
    const leveldb::Snapshot* GetSnapshot() override { return db_->GetSnapshot(); }
    void ReleaseSnapshot(const leveldb::Snapshot* s) override { db_->ReleaseSnapshot(s); }
    bool GetProperty(const leveldb::Slice& p, std::string* v) override { return db_->GetProperty(p, v); }
    leveldb::Status CompactRange(const leveldb::Slice*, const leveldb::Slice*) override { return unsupported(); }

private:
    static leveldb::Status unsupported() { return leveldb::Status::NotSupported("portal step"); }
    leveldb::DB* db_;
    std::map<std::string, std::pair<leveldb::Status, std::string>> reads_;
    bool committed_ = false;
    leveldb::Status outcome_;
};

}  // namespace

bool pruneDatabase(leveldb::DB* db, const PruneBounds& bounds, uint64_t keyCount, Reporter& r,
                   PruneStats* statsOut, bool dryRun, PruneObserver* observer) {
    PruneStats stats;
    stats.keyCount = keyCount;
    bool ok = true;

    // Step [2/6]: one pass over every key. Only keys are kept for the records that
    // go; values are read only for digests that stay, to learn whom they list.
    r.label("[2/6] Scanning Database...");
    r.format("%p%");
    r.progress(0);
    // Each part of the key space is scanned into its own sets; merged in key
    // order afterwards, a later part's entries replacing an earlier part's just
    // as later keys replace earlier ones in a single pass.
    struct ScanPart {
        std::map<int64_t, ActorEntry> actorIndex;
        std::map<int64_t, std::string> digestIndex;
        // Chunk and digest records that go, in key order.
        DeletedKeys deleted;
        uint64_t deletions = 0;
        PruneStats counts;
        leveldb::Status status;
        std::atomic<uint64_t> seen{0};
    };
    auto scanKey = [&](ScanPart& part, const leveldb::Slice& k, leveldb::Iterator* it) {
        const std::string_view key(k.data(), k.size());
        const KeyInfo info = classifyKey(key);
        switch (info.kind) {
            case KeyKind::Named:
            case KeyKind::Other:
                break;
            case KeyKind::Entity:
                part.actorIndex[info.actorId] = ActorEntry{std::string(key), it->value().size()};
                break;
            case KeyKind::Digest:
            case KeyKind::Chunk: {
                const bool digest = info.kind == KeyKind::Digest;
                ++(digest ? part.counts.digestsFound : part.counts.chunksFound);
                const leveldb::Slice v = it->value();
                const bool removed = isRemoved(bounds, info.dim, info.x, info.z);
                if (observer) observer->record(info, key, std::string_view(v.data(), v.size()), removed);
                if (removed) {
                    if (!dryRun) part.deleted.add(key);
                    part.counts.bytesToDelete += key.size() + v.size();
                    ++(digest ? part.counts.digestsOutside : part.counts.chunksOutside);
                    ++part.deletions;
                } else if (digest) {
                    for (size_t off = 0; off + 8 <= v.size(); off += 8)
                        part.digestIndex[readActorIdBE(v.data() + off)] = std::string(key);
                }
                break;
            }
        }
    };
    // An observer follows the records in scan order, so it gets a single pass.
    const std::vector<KeyRange> ranges = observer ? std::vector<KeyRange>(1) : passRanges(db);
    std::vector<std::unique_ptr<ScanPart>> parts;
    for (size_t i = 0; i < ranges.size(); ++i) parts.emplace_back(new ScanPart);
    {
        ProgressRule rule(r);
        bool ran = false;
        if (ranges.size() > 1) {
            uint64_t emitted = 0;
            ran = runParts(
                ranges.size(),
                [&](size_t i) {
                    ScanPart& part = *parts[i];
                    part.status = walkRange(db, ranges[i], [&](const leveldb::Slice& k, leveldb::Iterator* it) {
                        scanKey(part, k, it);
                        part.seen.fetch_add(1, std::memory_order_relaxed);
                    });
                },
                [&] {
                    uint64_t total = 0;
                    for (auto& part : parts) total += part->seen.load(std::memory_order_relaxed);
                    for (; emitted < total; ++emitted) rule.step(emitted, keyCount);
                });
        }
        if (!ran) {
            parts.resize(1);
            ScanPart& part = *parts[0];
            uint64_t i = 0;
            part.status = walkRange(db, KeyRange(), [&](const leveldb::Slice& k, leveldb::Iterator* it) {
                rule.step(i++, keyCount);
                scanKey(part, k, it);
            });
        }
    }
    std::map<int64_t, ActorEntry> actorIndex;
    std::map<int64_t, std::string> digestIndex;
    std::vector<DeletedKeys*> deleteLists;
    uint64_t scanDeletions = 0;
    leveldb::Status scanStatus;
    for (auto& part : parts) {
        for (auto& [id, entry] : part->actorIndex) actorIndex[id] = std::move(entry);
        std::map<int64_t, ActorEntry>().swap(part->actorIndex);
        for (auto& [id, key] : part->digestIndex) digestIndex[id] = std::move(key);
        std::map<int64_t, std::string>().swap(part->digestIndex);
        deleteLists.push_back(&part->deleted);
        scanDeletions += part->deletions;
        stats.digestsFound += part->counts.digestsFound;
        stats.chunksFound += part->counts.chunksFound;
        stats.digestsOutside += part->counts.digestsOutside;
        stats.chunksOutside += part->counts.chunksOutside;
        stats.bytesToDelete += part->counts.bytesToDelete;
        if (scanStatus.ok() && !part->status.ok()) scanStatus = part->status;
    }
    // Every other write of the trim.
    Changes changes;
    if (!scanStatus.ok()) stats.readError = scanStatus;
    r.log(" |- Digest data found in the world: " + std::to_string(stats.digestsFound) + std::string(26, ' '));
    r.log(" |- Digest data in this dimension, outside of safe area: " + std::to_string(stats.digestsOutside));
    r.log(" |- Chunk data found in the world: " + std::to_string(stats.chunksFound));
    r.log(" |- Chunk data in this dimension, outside of safe area: " + std::to_string(stats.chunksOutside));
    if (!scanStatus.ok()) {
        // A scan that stopped early has not seen every digest, so entities it
        // thinks are unlisted may be listed after all: deleting anything now
        // could destroy live data.
        r.log("Error reading the database: " + scanStatus.ToString());
        r.log(" |- Nothing was deleted.");
        r.progress(100);
        r.label("Done...");
        r.format("");
        if (statsOut) *statsOut = stats;
        return false;
    }
    r.log(" |- Scanning database complete.");

    // Step [3/6]: entities that no kept digest lists.
    r.progress(0);
    r.label("[3/6] Scanning Entity Data...");
    r.format("%p%");
    r.log("");
    r.log("-> Scanning entity data.");
    r.log(" |- Please wait...");
    {
        ProgressRule rule(r);
        uint64_t i = 0;
        for (const auto& [id, entry] : actorIndex) {
            rule.step(i++, actorIndex.size());
            if (digestIndex.find(id) == digestIndex.end()) {
                ++stats.lostEntities;
                if (observer) observer->lostEntity(id, entry.key.size(), entry.valueSize);
                changes[entry.key] = std::nullopt;
                stats.bytesToDelete += entry.key.size() + entry.valueSize;
            }
        }
    }
    if (stats.lostEntities < 1)
        r.log(" |- No lost entities found. ");
    else
        r.log(" |- Found " + std::to_string(stats.lostEntities) + " lost entities in the world!");

    // Step [4/6]: ids that kept digests list but no entity record backs.
    r.log("");
    r.log("-> Scanning entity digest values.");
    r.log(" |- Please wait...");
    r.progress(0);
    r.label("[4/6] Scanning Digest Data...");
    r.format("%p%");
    if (digestIndex.empty()) {
        r.log(" |- No lost entity digest values found.");
    } else {
        ProgressRule rule(r);
        uint64_t i = 0;
        for (const auto& [id, digestKey] : digestIndex) {
            rule.step(i++, digestIndex.size());
            if (actorIndex.find(id) != actorIndex.end()) continue;
            ++stats.lostDigestValues;
            if (observer) observer->lostDigestValue(id, digestKey);
            // A digest listing several missing ids is repaired once per id, each
            // time from the previous repair.
            std::string value;
            const auto staged = changes.find(digestKey);
            if (staged != changes.end() && staged->second) value = *staged->second;
            else if (!db->Get(leveldb::ReadOptions(), digestKey, &value).ok()) continue;
            std::string kept;
            kept.reserve(value.size());
            size_t off = 0;
            for (; off + 8 <= value.size(); off += 8)
                if (readActorIdBE(value.data() + off) != id) kept.append(value, off, 8);
            kept.append(value, off, std::string::npos);  // a ragged tail is not ours to judge
            if (!dryRun) changes[digestKey] = std::move(kept);
        }
        if (stats.lostDigestValues < 1)
            r.log(" |- No lost entity digest values found.");
        else
            r.log(" |- Found " + std::to_string(stats.lostDigestValues) + " lost entity digest values!");
    }
    actorIndex.clear();
    digestIndex.clear();

    // The portal step's write joins the others; its log lines come in step [6/6].
    PortalStage portals(db);
    if (!dryRun) {
        NullReporter quiet;
        prunePortalRecords(&portals, bounds, quiet, nullptr, false, nullptr);
        for (auto& [key, value] : portals.staged) changes[key] = std::move(value);
    }

    // Step [5/6]: everything picked, written as one new table that a single
    // manifest edit adds: after a crash the world holds all of the trim or none.
    r.log("");
    r.log("-> Deleting data.");
    r.log(" |- Please wait...");
    r.progress(0);
    r.label("[5/6] Deleting Data...");
    r.format("%p%");
    const uint64_t deletions = scanDeletions + stats.lostEntities;
    leveldb::Status written;
    if (!dryRun && (scanDeletions > 0 || !changes.empty())) {
        stats.wrote = true;
        TrimChanges source(deleteLists, changes, r, deletions);
        written = db->AddTables({&source});
        Changes().swap(changes);
    }
    portals.commit(written);
    if (deletions == 0) {
        r.log(" |- No Chunk, digest or entity keys to delete.");
        if (!written.ok()) {
            r.log("Error writing the database: " + written.ToString());
            ok = false;
        }
    } else {
        if (dryRun) {
            ProgressRule rule(r);
            for (uint64_t i = 0; i < deletions; ++i) rule.step(i, deletions);
        }
        const std::string chunkLine = std::to_string(stats.chunksOutside) + " chunk data keys from the world.";
        const std::string digestLine = std::to_string(stats.digestsOutside) + " digest data keys from the world.";
        const std::string entityLine = std::to_string(stats.lostEntities) + " entity keys from world.";
        if (dryRun) {
            r.log(" |- Would delete " + chunkLine);
            r.log(" |- Would delete " + digestLine);
            r.log(" |- Would delete " + entityLine);
            r.log(" |- Dry run: nothing was deleted.");
        } else {
            if (written.ok()) {
                stats.deleted = true;
                r.log(" |- Deleted " + chunkLine);
                r.log(" |- Deleted " + digestLine);
                r.log(" |- Deleted " + entityLine);
            } else {
                r.log("Error deleting database keys!");
                ok = false;
            }
        }
    }

    // Step [6/6].
    uint64_t portalsRemoved = 0;
    if (!prunePortalRecords(dryRun ? db : &portals, bounds, r, &portalsRemoved, dryRun, observer)) ok = false;
    stats.portalRecordsRemoved = portalsRemoved;
    if (portalsRemoved > 0 && !dryRun) stats.wrote = true;
    if (statsOut) *statsOut = stats;
    return ok;
}

int optimizeWorld(leveldb::DB* db, Reporter& r, leveldb::Status* error) {
    const leveldb::Status first = db->CompactRange(nullptr, nullptr);
    const leveldb::Status second = first.ok() ? db->CompactRange(nullptr, nullptr) : leveldb::Status::OK();
    const bool ok = first.ok() && second.ok();
    if (!ok && error) *error = first.ok() ? second : first;
    r.label("Finished Optimizing...");
    r.format("Optimized");
    r.progress(100);
    if (!ok) r.log("Error optimizing the database: " + (first.ok() ? second : first).ToString());
    return ok ? 100 : -1;
}

bool runOptimize(leveldb::DB* db, Reporter& r, leveldb::Status* error) {
    r.label("Optimizing World... This can take a long time!");
    r.progress(0);
    OptimizeGate gate(r);
    auto task = [db, &gate, error]() -> int {
        try {
            return optimizeWorld(db, gate, error);
        } catch (const std::exception& e) {
            gate.log(std::string("Error optimizing the database: ") + e.what());
        } catch (...) {
            gate.log("Error optimizing the database.");
        }
        return -1;
    };
    std::future<int> done;
    try {
        done = std::async(std::launch::async, task);
    } catch (const std::system_error&) {
        return task() == 100;  // no second thread to be had: compact without the animation
    }
    DotAnimation dots;
    while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        gate.dot(dots.next());
        done.wait_for(std::chrono::milliseconds(100));
    }
    return done.get() == 100;
}

// A compaction that runs out of space stops halfway through: say so before it starts.
static bool optimizeFits(const std::string& dbDir, bool trimmed, Reporter& r) {
    const uint64_t needed = optimizeSpaceNeeded(dbDir);
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(std::filesystem::u8path(dbDir), ec);
    if (ec || space.available >= needed) return true;  // unknown: let the optimize find out
    r.log("");
    r.log("Optimize needs about " + megabytes(needed, true) + " free on this disk; " + megabytes(space.available, false) +
          " are free. " + (trimmed ? "The trim itself is complete." : "Nothing was changed."));
    return false;
}

RunStatus runPrune(const pruneValues& values, Reporter& r, const RunOptions& runOptions, PruneStats* statsOut) {
    const auto start = std::chrono::steady_clock::now();
    PruneStats localStats;
    PruneStats* const stats = statsOut ? statsOut : &localStats;
    const std::string dbDir = values.worldDir + "/db";
    const uint64_t bytesBefore = databaseBytes(dbDir);
    RunStatus status = RunStatus::Completed;
    leveldb::DB* db = nullptr;
    std::unique_ptr<WorldOptions> options;
    leveldb::Status damage;        // the first sign of a damaged database, if any
    bool changedBeforeDamage = false;
    try {
        r.log("");
        r.log("-> Starting Process...");
        r.log("-> Setting LevelDB options...");
        options = std::make_unique<WorldOptions>(runOptions.dryRun);
        // Count and scan read a database that nothing has touched yet: the lock,
        // the log and the tables are written only once the trim's changes are
        // known, so a run that fails while reading leaves every file as it was.
        options->options.deferred_writes = !runOptions.dryRun;
        const std::string name = worldName(values.worldDir);
        r.log(" |- Loading " + name + " world...");
        leveldb::Status opened = leveldb::DB::Open(options->options, dbDir, &db);
        // Opening defers every write, so read-only media would only show at the
        // trim's write step, after the whole scan: say so now instead.
        if (opened.ok() && !runOptions.dryRun && !platform::mayWriteIn(dbDir)) {
            delete db;
            db = nullptr;
            opened = leveldb::Status::IOError(dbDir, "Read-only file system");
        }
        if (opened.ok()) {
            r.log(" |- Source World database opened successfully");
        } else {
            db = nullptr;
            r.log(" |- Opening Source World : " + name + " failed.");
            r.log(" |- " + opened.ToString());
            if (opened.IsInUse()) r.log(std::string(" |- ") + kWorldInUseMessage);
            const std::string why = opened.ToString();
            if (opened.IsIOError() && (why.find("Read-only file system") != std::string::npos ||
                                       why.find("Permission denied") != std::string::npos))
                r.log(" |- The world is read-only (read-only media or no permission to write it), so it cannot be "
                      "trimmed. --dry-run and the preview can still read it.");
            if (why.find("No space left on device") != std::string::npos)
                r.log(" |- The disk is full: the world's database needs some free space on " + values.worldDir +
                      "'s disk to be opened for a trim.");
            status = RunStatus::OpenFailed;
            stats->failure = opened.IsInUse() ? "The world is open in the game or a server. Close it and try again."
                                              : "The world's database could not be opened (" + opened.ToString() + ").";
            if (isDamage(opened)) damage = opened;
        }
        if (db && (anyDimensionSelected(values) || runOptions.repair)) {
            const PruneBounds bounds = narrowBounds(values);
            r.log("");
            const char* headings[3] = {"-> Overworld Dimension Coordinates...",
                                       "-> Nether Dimension Coordinates...",
                                       "-> End Dimension Coordinates..."};
            for (int d = 0; d < 3; ++d) {
                const DimensionBounds& b = bounds.dims[d];
                if (!b.trim) continue;
                // Both ends inclusive, as the user typed them: the first block of the
                // first chunk kept to the last block of the last chunk kept. 64-bit,
                // so a saturated bound times 16 never wraps in the log.
                auto first = [](int32_t c) { return std::to_string(int64_t(c) * 16); };
                auto last = [](int32_t c) { return std::to_string(int64_t(c) * 16 - 1); };
                auto lastChunk = [](int32_t c) { return std::to_string(int64_t(c) - 1); };
                r.log(headings[d]);
                const dimensionValues& dv = d == 0 ? values.overworld : d == 1 ? values.nether : values.end;
                if (dv.rectangle) {
                    r.log(" |- Block Coordinates: " + first(b.chunkX1) + "," + first(b.chunkZ1) + " to " +
                          last(b.chunkX2) + "," + last(b.chunkZ2));
                    r.log(" |- Chunk Coordinates: " + std::to_string(b.chunkX1) + "," + std::to_string(b.chunkZ1) +
                          " to " + lastChunk(b.chunkX2) + "," + lastChunk(b.chunkZ2));
                } else {
                    r.log(" |- No rectangle: only the keep areas below.");
                }
                // A rule such as "every chunk with a block entity" makes thousands of
                // areas; the log names the first ones and counts the rest.
                constexpr size_t kAreasNamed = 20;
                for (size_t i = 0; i < dv.areas.size() && i < kAreasNamed; ++i)
                    r.log(" |- Keep " + describeArea(dv.areas[i]));
                if (dv.areas.size() > kAreasNamed)
                    r.log(" |- ... and " + std::to_string(dv.areas.size() - kAreasNamed) + " more keep areas");
                if (dv.margin > 0) r.log(" |- Margin: " + std::to_string(dv.margin) + " chunks around every area");
            }
            r.log("");
            r.log("-> Calculating Database Size.");
            r.log(" | -Please wait...");
            leveldb::Status countError;
            const int count = calculateDatabaseSize(db, r, &countError);
            if (count < 0) {
                if (isDamage(countError)) damage = countError;
                r.log("Error reading the database while counting its keys; nothing was changed.");
                status = RunStatus::Failed;
            } else {
                r.log(" |- Source Database has " + std::to_string(count) + " keys to process.");
                r.log("");
                r.log("-> Scanning database...");
                r.log(" |- Please wait...");
                if (!pruneDatabase(db, bounds, static_cast<uint64_t>(count), r, stats, runOptions.dryRun,
                                   runOptions.observer)) {
                    status = RunStatus::Failed;
                    if (isDamage(stats->readError)) damage = stats->readError;
                }
            }
        }
        if (db && values.optimize) {
            if (status != RunStatus::Completed) {
                // Compacting rewrites every table; not on a database that just failed us.
                r.log("");
                r.log("-> Optimize skipped because of the error above.");
            } else if (runOptions.dryRun) {
                r.log("");
                r.log("-> Dry run: the database is not optimized.");
            } else if (!optimizeFits(dbDir, anyDimensionSelected(values), r)) {
                status = RunStatus::Failed;
                stats->failure = std::string("There is not enough free disk space to optimize the world.") +
                                 (anyDimensionSelected(values) ? " The trim itself is complete." : "");
            } else {
                r.log("");
                r.log("-> Optimizing the database...");
                r.log(" |- Size before: " + formatSize(databaseBytes(dbDir)));
                stats->wrote = true;
                leveldb::Status optimizeError;
                if (runOptimize(db, r, &optimizeError)) {
                    stats->optimized = true;
                    r.log(" |- Optimizing complete. Size after: " + formatSize(databaseBytes(dbDir)));
                } else {
                    status = RunStatus::Failed;
                    stats->failure = anyDimensionSelected(values)
                                         ? "Optimizing the database failed. The trim itself is complete."
                                         : "Optimizing the database failed.";
                    if (stats->deleted)
                        r.log(" |- The trim's deletions were written before the optimize failed: the world is "
                              "trimmed, only not compacted.");
                    if (isDamage(optimizeError)) {
                        damage = optimizeError;
                        changedBeforeDamage = true;  // the trim's writes, and tables already rewritten
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        r.log(std::string("Error: ") + e.what());
        if (status == RunStatus::Completed) status = RunStatus::Failed;
    } catch (...) {
        r.log("Error: the run stopped unexpectedly.");
        if (status == RunStatus::Completed) status = RunStatus::Failed;
    }
    // Closing never throws past here: reporting is the caller's code, so guard it too.
    try {
        if (!damage.ok()) {
            status = RunStatus::Damaged;
            stats->damage = damageMessage(damage, values.worldDir + "/db", !changedBeforeDamage);
            r.log("");
            r.log(stats->damage);
        }
        r.log("");
        r.log(status == RunStatus::Completed ? "->Process Complete." : "->Process Failed.");
        r.label(status == RunStatus::Completed ? "Done." : "Failed.");
        r.log(" |- Closing Database...");
    } catch (...) {
    }
    delete db;  // only what was opened
    options.reset();
    if (status == RunStatus::Damaged) stats->failure = stats->damage;
    if (status != RunStatus::Completed && stats->failure.empty())
        stats->failure = "The trim stopped because of an error; the log says which.";
    stats->dbBytesBefore = bytesBefore;  // the scan's counts replaced the whole record
    stats->dbBytesAfter = databaseBytes(dbDir);
    try {
        r.log(" |- Done.");
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        r.log("\nProcess took " + formatElapsed(ms));
    } catch (...) {
    }
    return status;
}
