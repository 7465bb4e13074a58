#include "engine/restore_stream.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string_view>

#include "engine/scan_pass.h"
#include "engine/world_keys.h"
#include "leveldb/compressor.h"
#include "leveldb/iterator.h"
#include "platform/platform.h"
#include "platform/worker_pool.h"

namespace {

// The key space is cut into pieces (pieceRanges), which the readers take in order; the records of a piece wait for the writer in batches
// of about kBatchBytes, at most kPieceBytes of them per piece, so memory holds a
// few megabytes of records per reader however much comes back. A piece may hold
// the whole budget of those ahead: a reader stopped at a smaller share while the
// writer is still on an earlier piece leaves its core idle, and the writer then
// waits for it once it gets there.
constexpr int kPieces = 64;
// Each cut costs a block of every table it falls in (the level-0 ones too)
// inflated twice, once for each side, which on a large world is several percent of the whole walk; readers
// need only so many pieces each to stay close behind the writer.
constexpr size_t kChunksPerPiece = 16, kPiecesPerReader = 128;
constexpr size_t kBatchBytes = 256 * 1024;
constexpr size_t kPieceBytes = 4 * 1024 * 1024;
constexpr size_t kBufferedBytes = 4 * 1024 * 1024;  // of every piece ahead of the one being written
constexpr size_t kSpareBatches = 8;

// The key space cut at table boundaries, and between them before every so
// many chunks the backup's digests name: a table holds megabytes of records,
// and only pieces smaller than what a reader may hold ready let the readers
// work ahead of the writer side by side.
std::vector<KeyRange> pieceRanges(leveldb::DB* source, const RestoreGround& ground, unsigned readers) {
    std::vector<std::string> cuts = source->SplitKeys(kPieces);
    const size_t maxPieces = kPiecesPerReader * std::max(1u, readers);
    const size_t every = std::max<size_t>(kChunksPerPiece, ground.sourceDigests.size() / maxPieces);
    for (size_t i = every; i < ground.sourceDigests.size(); i += every) {
        const ChunkPos& p = ground.sourceDigests[i].pos;
        std::string key = makeChunkKey(p.x, p.z, p.dim, 0);
        key.pop_back();  // every record of the chunk sorts after its position alone
        cuts.push_back(std::move(key));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<KeyRange> ranges(1);
    for (std::string& cut : cuts) {
        ranges.back().hasUpper = true;
        ranges.back().upper = cut;
        KeyRange next;
        next.hasLower = true;
        next.lower = std::move(cut);
        ranges.push_back(std::move(next));
    }
    return ranges;
}

}  // namespace

// Walks one key range of the backup and collects, batch by batch, the chunk
// records that come back, with what the tally needs of the range.
class RangeReader {
public:
    RangeReader(leveldb::DB* db, const KeyRange& range, const RestoreGround& ground, std::vector<char>* worldKeyWritten)
        : range_(range), ground_(ground), worldKeyWritten_(*worldKeyWritten),
          it_(db->NewIterator(scanReadOptions(&allocator_))) {
        if (range.hasLower) {
            it_->Seek(range.lower);
            if (it_->Valid() && it_->key() == leveldb::Slice(range.lower)) it_->Next();
        } else {
            it_->SeekToFirst();
        }
    }
    // Adds records to batch until it holds about limit bytes (true: the range
    // goes on) or the range is over (false; status() says whether it was read
    // whole). Stops, returning false, once stop is set.
    bool fill(ChunkRecordStream::Batch* batch, size_t limit, const std::atomic<bool>& stop) {
        for (; it_->Valid(); it_->Next()) {
            if (range_.hasUpper && it_->key().compare(leveldb::Slice(range_.upper)) > 0) return false;
            if ((++keys_ & 1023) == 0 && stop.load(std::memory_order_relaxed)) return false;
            if (!take(it_->key())) continue;
            const leveldb::Slice k = it_->key(), v = it_->value();
            batch->bytes.append(k.data(), k.size());
            batch->bytes.append(v.data(), v.size());
            batch->sizes.push_back(uint32_t(k.size()));
            batch->sizes.push_back(uint32_t(v.size()));
            if (batch->bytes.size() >= limit) {
                it_->Next();
                return true;
            }
        }
        return false;
    }
    leveldb::Status status() const { return it_->status(); }

    std::vector<ChunkPos> found;
    uint64_t records[3] = {0, 0, 0};

private:
    // Whether the record comes back: a chunk record inside the areas whose chunk
    // the world lacks (or replace is on). Its chunk is noted either way.
    bool take(const leveldb::Slice& k) {
        const std::string_view key(k.data(), k.size());
        const KeyInfo info = classifyKey(key);
        if (info.kind != KeyKind::Chunk || !insideAreas(ground_.bounds, info.dim, info.x, info.z)) return false;
        const ChunkPos pos{info.dim, info.x, info.z};
        if (found.empty() || !(found.back() == pos)) {
            found.push_back(pos);
            comesBack_ = ground_.comesBack(pos);
        }
        if (!comesBack_) return false;
        ++records[info.dim];
        if (ground_.replace) {
            // The world's own record of this key is overwritten, so it is not deleted.
            const auto& keys = ground_.worldKeys;
            const auto at = std::lower_bound(keys.begin(), keys.end(), key,
                                             [](const auto& e, std::string_view k2) { return e.first < k2; });
            if (at != keys.end() && at->first == key) worldKeyWritten_[size_t(at - keys.begin())] = 1;
        }
        return true;
    }

    const KeyRange& range_;
    const RestoreGround& ground_;
    std::vector<char>& worldKeyWritten_;  // each reader writes the entries of its own range only
    leveldb::DecompressAllocator allocator_;  // before it_: the iterator's blocks use it
    std::unique_ptr<leveldb::Iterator> it_;
    uint64_t keys_ = 0;
    bool comesBack_ = false;
};

struct ChunkRecordStream::Piece {
    KeyRange range;
    std::deque<Batch> ready;  // these and the fields below: under the stream's mutex_
    size_t bytes = 0;
    bool done = false;
    leveldb::Status status;
    std::vector<ChunkPos> found;
    uint64_t records[3] = {0, 0, 0};
    std::unique_ptr<RangeReader> reader;  // read by the writer's thread itself (no readers)
};

ChunkRecordStream::ChunkRecordStream(leveldb::DB* source, const RestoreGround& ground, Reporter& r)
    : source_(source), ground_(ground), r_(r) {
    tally_.worldKeyWritten.assign(ground.worldKeys.size(), 0);
    // Inflating the backup's blocks runs beside the writer, which builds and
    // compresses the tables (AddTables compresses on cores of its own).
    const unsigned cores = platform::usableCores();
    const unsigned readers = std::min(3u, cores > 1 ? std::max(2u, cores - 1) : 0u);
    for (KeyRange& range : pieceRanges(source, ground, readers)) {
        pieces_.push_back(std::make_unique<Piece>());
        pieces_.back()->range = std::move(range);
    }
    if (readers == 0) return;
    pool_ = std::make_unique<platform::WorkerPool>(readers, readers);
    if (pool_->size() == 0) {
        pool_.reset();
        return;
    }
    for (unsigned i = 0; i < pool_->size(); ++i) pool_->submit([this](unsigned) { readPieces(); });
}

ChunkRecordStream::~ChunkRecordStream() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        changed_.notify_all();
    }
    if (pool_) pool_->stop();
}

// A reader's thread: takes the next piece until none is left.
void ChunkRecordStream::readPieces() {
    for (size_t i = nextPiece_++; i < pieces_.size() && !stop_; i = nextPiece_++) {
        Piece& p = *pieces_[i];
        leveldb::Status status;
        try {
            RangeReader reader(source_, p.range, ground_, &tally_.worldKeyWritten);
            for (bool more = true; more && !stop_;) {
                Batch b = spareBatch();
                more = reader.fill(&b, kBatchBytes, stop_);
                if (b.sizes.empty()) continue;
                std::unique_lock<std::mutex> lock(mutex_);
                // The piece being written may always fill its own share; the
                // others wait while the pieces ahead hold the whole budget.
                changed_.wait(lock, [&] {
                    return stop_ || (p.bytes < kPieceBytes && (i == piece_ || buffered_ < kBufferedBytes));
                });
                p.bytes += b.bytes.size();
                buffered_ += b.bytes.size();
                p.ready.push_back(std::move(b));
                changed_.notify_all();
            }
            status = reader.status();
            p.found = std::move(reader.found);
            std::copy(reader.records, reader.records + 3, p.records);
        } catch (const std::exception& e) {
            status = leveldb::Status::IOError("reading the backup", e.what());
        }
        std::lock_guard<std::mutex> lock(mutex_);
        p.status = status;
        p.done = true;
        changed_.notify_all();
    }
}

// A batch to fill, its buffers reused: batches are made and dropped all the
// time, and fresh ones would leave the allocator's memory scattered over the
// threads' heaps.
ChunkRecordStream::Batch ChunkRecordStream::spareBatch() {
    Batch b;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!spare_.empty()) {
            b = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    b.bytes.clear();
    b.sizes.clear();
    if (b.bytes.capacity() == 0) b.bytes.reserve(kBatchBytes + kBatchBytes / 4);
    return b;
}

bool ChunkRecordStream::nextBatch() {
    while (piece_ < pieces_.size()) {
        Piece& p = *pieces_[piece_];
        Batch b;
        if (!pool_) {
            if (!p.reader) p.reader = std::make_unique<RangeReader>(source_, p.range, ground_, &tally_.worldKeyWritten);
            if (!p.reader->fill(&b, kBatchBytes, stop_)) {
                p.status = p.reader->status();
                p.found = std::move(p.reader->found);
                std::copy(p.reader->records, p.reader->records + 3, p.records);
                p.reader.reset();
                p.done = true;
            }
        } else {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return !p.ready.empty() || p.done; });
            if (!p.ready.empty()) {
                b = std::move(p.ready.front());
                p.ready.pop_front();
                p.bytes -= b.bytes.size();
                buffered_ -= b.bytes.size();
                changed_.notify_all();
            }
        }
        if (!b.sizes.empty()) {
            std::swap(batch_, b);
            at_ = offset_ = 0;
            if (pool_) {
                std::lock_guard<std::mutex> lock(mutex_);
                if (spare_.size() < kSpareBatches) spare_.push_back(std::move(b));
            }
            return true;
        }
        if (!p.done) continue;
        if (!p.status.ok()) {
            status_ = p.status;
            return false;
        }
        tally_.found.insert(tally_.found.end(), p.found.begin(), p.found.end());
        for (int d = 0; d < 3; ++d) tally_.records[d] += p.records[d];
        p.found = {};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++piece_;
            changed_.notify_all();
        }
        const int percent = int(100 * piece_ / pieces_.size());
        if (percent != progress_) r_.progress(progress_ = percent);
    }
    return false;
}

bool ChunkRecordStream::Peek() {
    while (at_ >= batch_.records()) {
        if (ended_ || !nextBatch()) {
            ended_ = true;
            return false;
        }
    }
    return true;
}

bool ChunkRecordStream::Next(leveldb::Slice* key, leveldb::Slice* value, bool* deletion) {
    if (!Peek()) return false;
    const uint32_t keySize = batch_.sizes[2 * at_], valueSize = batch_.sizes[2 * at_ + 1];
    *key = leveldb::Slice(batch_.bytes.data() + offset_, keySize);
    *value = leveldb::Slice(batch_.bytes.data() + offset_ + keySize, valueSize);
    *deletion = false;
    offset_ += keySize + valueSize;
    ++at_;
    return true;
}
