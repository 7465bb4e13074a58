// Rescue of a damaged database. Every source (a table, a run of tables whose key
// ranges do not overlap, the records of the logs) yields internal keys in order
// and steps over what it cannot read, noting it; one merge of all of them keeps
// the newest version of each key and writes the live ones into new tables. A
// data block the merge passes through whole is copied as stored, and each table
// reads its next blocks ahead on other threads, so the merge itself does little
// more than walk entries.
#include "leveldb/salvage.h"

#include <algorithm>
#include <cinttypes>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>

#include "db/dbformat.h"
#include "db/filename.h"
#include "db/log_reader.h"
#include "db/log_writer.h"
#include "db/table_writer.h"
#include "db/version_edit.h"
#include "db/version_set.h"
#include "leveldb/compressor.h"
#include "platform/worker_pool.h"
#include "table/block.h"
#include "table/format.h"
#include "util/coding.h"
#include "util/crc32c.h"

namespace leveldb {
namespace {

constexpr uint64_t kProgressStep = 1 << 20;
const int kWriterThreads = static_cast<int>(std::max(1u, std::min(8u, platform::usableCores())));
// A table whose index is gone is searched for blocks; a stretch this long
// without one ends the search.
constexpr size_t kMaxScanWindow = 16 << 20;

// Data blocks each table reads ahead of the merge, on other threads.
constexpr size_t kBlocksAhead = 4;

std::string UserKeyOf(const Slice& ikey) { return ikey.size() >= 8 ? ExtractUserKey(ikey).ToString() : std::string(); }

// What every source reports into: the losses, and how much input was read.
struct Sink {
    SalvageResult* result;
    const SalvageControl* control;
    // Threads that read, check and inflate the blocks a table will need next,
    // so that the merge, on one thread, only walks entries. What they read is
    // still accounted for by the merge, in order. None: the merge reads.
    platform::WorkerPool* readers = nullptr;
    uint64_t total = 0, done = 0, reported = 0;

    void Read(uint64_t bytes) {
        done += bytes;
        if (control->progress && done - reported >= kProgressStep) {
            reported = done;
            control->progress(std::min(done, total), total);
        }
    }
    bool Cancelled() const { return control->cancel != nullptr && control->cancel->load(); }
    size_t Lose(const std::string& file, uint64_t offset, uint64_t length, const std::string& what, bool records,
                const std::string& from_key = std::string(), const std::string& to_key = std::string()) {
        SalvageLoss l;
        l.file = file;
        l.offset = offset;
        l.length = length;
        l.what = what;
        l.records = records;
        l.from_key = from_key;
        l.to_key = to_key;
        result->losses.push_back(std::move(l));
        return result->losses.size() - 1;
    }
};

// A data block read whole, as stored, that could go into the new database
// unchanged: its checksum held, it decoded, and every entry is a live value
// with its own user key, so passing it through drops nothing inside it.
struct StoredBlock {
    std::string stored;       // the stored bytes and trailer
    std::string first, last;  // internal keys
    std::string user_keys;    // for the filter
    std::vector<uint32_t> key_lengths;
    SequenceNumber max_sequence = 0;
};

// A data block as stored (with its id) and decoded: the checks ReadBlock makes
// with checksums verified.
Status ReadStoredBlock(const platform::RandomAccessFile& file, uint64_t size, Compressor* const* compressors,
                       const BlockHandle& h, std::string* stored, unsigned char* id, std::string* decoded) {
    *id = kNoCompression;
    const uint64_t n = h.size();
    if (h.offset() > size || n > size - h.offset() || size - h.offset() - n < kBlockTrailerSize ||
        n > kMaxDecompressedBlockSize)
        return Status::Corruption("block handle points past the end of the file");
    stored->resize(static_cast<size_t>(n) + kBlockTrailerSize);
    const int64_t got = file.read(h.offset(), stored->size(), &(*stored)[0]);
    if (got != static_cast<int64_t>(stored->size())) return Status::Corruption("truncated block read");
    if (crc32c::Unmask(DecodeFixed32(stored->data() + n + 1)) != crc32c::Value(stored->data(), static_cast<size_t>(n) + 1))
        return Status::Corruption("block checksum mismatch");
    const unsigned char stored_id = static_cast<unsigned char>((*stored)[static_cast<size_t>(n)]);
    Status s = DecompressBlock(compressors, stored_id, stored->data(), static_cast<size_t>(n), decoded);
    if (s.ok()) *id = stored_id;
    return s;
}

// Whether every entry of a block is an internal key of a real write and a live
// value, with user keys strictly ascending; fills b's keys when so. The first
// key still has to follow what came before the block.
bool InspectBlock(const Block& block, StoredBlock* b) {
    b->user_keys.clear();
    b->key_lengths.clear();
    b->max_sequence = 0;
    std::unique_ptr<Iterator> it(block.NewIterator(&CompareInternalKey));
    std::string prev_user;
    bool any = false;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        ParsedInternalKey p;
        const Slice k = it->key();
        if (!ParseInternalKey(k, &p) || p.sequence >= kMaxSequenceNumber || p.type != kTypeValue) return false;
        if (any && p.user_key.compare(Slice(prev_user)) <= 0) return false;
        if (!any) b->first.assign(k.data(), k.size());
        b->last.assign(k.data(), k.size());
        prev_user.assign(p.user_key.data(), p.user_key.size());
        b->user_keys.append(p.user_key.data(), p.user_key.size());
        b->key_lengths.push_back(static_cast<uint32_t>(p.user_key.size()));
        b->max_sequence = std::max(b->max_sequence, p.sequence);
        any = true;
    }
    return any && it->status().ok();
}

// One block read, checked and inflated, by a reader thread or the merge.
struct FetchedBlock {
    Status status;
    unsigned char id = kNoCompression;
    std::unique_ptr<Block> block;
    StoredBlock stored;
    bool inner_plain = false;  // InspectBlock held (only for blocks with the copy id)
};

void FetchBlock(const platform::RandomAccessFile& file, uint64_t size, Compressor* const* compressors,
                const BlockHandle& h, unsigned char copy_id, FetchedBlock* out) {
    std::string decoded;
    out->status = ReadStoredBlock(file, size, compressors, h, &out->stored.stored, &out->id, &decoded);
    if (!out->status.ok()) return;
    out->block = std::make_unique<Block>(std::move(decoded));
    if (copy_id != kNoCompression && out->id == copy_id) out->inner_plain = InspectBlock(*out->block, &out->stored);
}

// Internal keys in order, each valid until the next Next().
class Source {
public:
    virtual ~Source() = default;
    virtual bool Valid() const = 0;
    virtual Slice key() const = 0;
    virtual Slice value() const = 0;
    virtual void Next() = 0;
    // When the source stands at the first entry of a block that may be copied
    // as stored: that block (else nullptr). SkipBlock then moves past all of it.
    virtual const StoredBlock* CopyableBlock() const { return nullptr; }
    virtual void SkipBlock() {}
};

struct TableFile {
    std::string path, name;
    uint64_t size = 0;
    // Bounds from the manifest or the table itself (user keys); empty: unknown.
    std::string lo, hi;
    bool bounded = false;
};

// One table read block by block. The index says where the blocks are; when the
// footer or the index cannot be read, the blocks are found by scanning the file
// for trailers whose checksum holds. A block that fails its checksum or does not
// decode is skipped whole and noted, with the keys read on either side.
class TableSource : public Source {
public:
    // Blocks stored with copy_id (not kNoCompression) may be copied whole.
    TableSource(const TableFile& t, const Options& options, Sink* sink, unsigned char copy_id = kNoCompression)
        : t_(t), options_(options), sink_(sink), copy_id_(copy_id) {
        std::string err;
        file_ = platform::openRandomAccess(t.path, &err);
        if (!file_) {
            sink_->Lose(t.name, 0, t.size, "cannot be read: " + err, true, t.lo, t.hi);
            return;
        }
        ++sink_->result->tables_read;
        size_ = file_->size();
        OpenIndex();
        NextBlock();
    }

    // Reader threads may still be filling blocks read ahead from file_.
    ~TableSource() override {
        for (auto& a : ahead_) a.done.wait();
    }

    bool Valid() const override { return iter_ != nullptr && iter_->Valid(); }
    Slice key() const override { return iter_->key(); }
    Slice value() const override { return iter_->value(); }
    void Next() override {
        at_start_ = false;
        iter_->Next();
        Settle();
    }
    const StoredBlock* CopyableBlock() const override { return at_start_ && plain_ && Valid() ? &stored_ : nullptr; }
    // The first entry was counted when the source settled on it.
    void SkipBlock() override {
        sink_->result->records_read += stored_.key_lengths.size() - 1;
        last_key_ = stored_.last;
        NextBlock();
    }

private:
    void OpenIndex() {
        if (size_ < Footer::kEncodedLength) {
            sink_->Lose(t_.name, 0, size_, "too short to be a table", true, t_.lo, t_.hi);
            done_ = true;
            return;
        }
        std::string raw(Footer::kEncodedLength, '\0');
        Footer footer;
        Slice input;
        Status s;
        if (file_->read(size_ - Footer::kEncodedLength, raw.size(), &raw[0]) != static_cast<int64_t>(raw.size()))
            s = Status::Corruption("cannot read the footer");
        if (s.ok()) {
            input = Slice(raw);
            s = footer.DecodeFrom(&input);
        }
        ReadOptions ro;
        ro.verify_checksums = true;
        BlockContents contents;
        if (s.ok()) {
            s = ReadBlock(file_.get(), options_.compressors, ro, footer.index_handle(), &contents);
            if (s.ok()) {
                index_ = std::make_unique<Block>(std::move(contents.owned));
                index_iter_.reset(index_->NewIterator(&CompareInternalKey));
                index_iter_->SeekToFirst();
                ahead_iter_.reset(index_->NewIterator(&CompareInternalKey));
                ahead_iter_->SeekToFirst();
                data_end_ = footer.metaindex_handle().offset();
                CheckMeta(footer);
                return;
            }
            sink_->Lose(t_.name, footer.index_handle().offset(), footer.index_handle().size() + kBlockTrailerSize,
                        "damaged index block (" + s.ToString() + "); data blocks found by their trailers", false);
            data_end_ = std::min(footer.metaindex_handle().offset(), size_);
        } else {
            sink_->Lose(t_.name, size_ - Footer::kEncodedLength, Footer::kEncodedLength,
                        "damaged footer (" + s.ToString() + "); data blocks found by their trailers", false);
            data_end_ = size_;
        }
        scanning_ = true;
    }

    // The filter holds no records, but damage to it is still worth saying.
    void CheckMeta(const Footer& footer) {
        ReadOptions ro;
        ro.verify_checksums = true;
        BlockContents meta;
        Status s = ReadBlock(file_.get(), options_.compressors, ro, footer.metaindex_handle(), &meta);
        if (!s.ok()) {
            sink_->Lose(t_.name, footer.metaindex_handle().offset(),
                        footer.metaindex_handle().size() + kBlockTrailerSize,
                        "damaged metaindex block (it holds no records)", false);
            return;
        }
        Block block(std::move(meta.owned));
        std::unique_ptr<Iterator> it(block.NewIterator(&BytewiseCompare));
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            Slice v = it->value();
            BlockHandle h;
            BlockContents fc;
            if (!h.DecodeFrom(&v).ok()) continue;
            s = ReadBlock(file_.get(), options_.compressors, ro, h, &fc);
            if (!s.ok())
                sink_->Lose(t_.name, h.offset(), h.size() + kBlockTrailerSize,
                            "damaged filter block (it holds no records)", false);
        }
    }

    // Moves to the first entry of the next readable block, or to the end.
    void NextBlock() {
        if (LoadBlock()) Settle();
    }

    // Opens the next block that can be read; false at the end of the table.
    bool LoadBlock() {
        iter_.reset();
        block_.reset();
        for (;;) {
            if (done_) {
                Finish();
                return false;
            }
            if (!(scanning_ ? ScanBlock() : IndexBlock())) continue;
            iter_.reset(block_->NewIterator(&CompareInternalKey));
            if (scanning_) inner_plain_ = copy_id_ != kNoCompression && stored_id_ == copy_id_ && InspectBlock(*block_, &stored_);
            // Copied whole only when it follows everything read from the table so
            // far, as Settle would take each of its entries.
            plain_ = inner_plain_ && copy_id_ != kNoCompression && stored_id_ == copy_id_ &&
                     (last_key_.empty() || CompareInternalKey(Slice(last_key_), Slice(stored_.first)) < 0);
            iter_->SeekToFirst();
            at_start_ = true;
            return true;
        }
    }

    // Checks the entry the block iterator is on: a key that is not an internal
    // key of a real write, or not after the one before, ends the block as
    // damaged, and reading goes on with the next block.
    void Settle() {
        for (;;) {
            if (iter_->Valid()) {
                ParsedInternalKey p;
                const Slice k = iter_->key();
                if (ParseInternalKey(k, &p) && p.sequence < kMaxSequenceNumber &&
                    (last_key_.empty() || CompareInternalKey(Slice(last_key_), k) < 0)) {
                    last_key_.assign(k.data(), k.size());
                    ++sink_->result->records_read;
                    if (pending_ != kNone) {
                        sink_->result->losses[pending_].to_key = UserKeyOf(k);
                        pending_ = kNone;
                    }
                    return;
                }
                BlockLost(block_offset_, block_length_, "a data block whose entries do not decode");
            } else if (!iter_->status().ok()) {
                BlockLost(block_offset_, block_length_, "a data block whose entries do not decode");
            }
            if (!LoadBlock()) return;
        }
    }

    void BlockLost(uint64_t offset, uint64_t length, const std::string& what) {
        if (pending_ != kNone && sink_->result->losses[pending_].offset + sink_->result->losses[pending_].length ==
                                     offset && sink_->result->losses[pending_].file == t_.name) {
            sink_->result->losses[pending_].length += length;  // one stretch, one line
            return;
        }
        pending_ = sink_->Lose(t_.name, offset, length, what, true, last_key_.empty() ? t_.lo : UserKeyOf(last_key_));
    }

    bool IndexBlock() {
        if (!index_iter_->Valid()) {
            if (!index_iter_->status().ok())
                sink_->Lose(t_.name, 0, 0, "the index block ends early: " + index_iter_->status().ToString(), true,
                            UserKeyOf(last_key_), t_.hi);
            done_ = true;
            return false;
        }
        Slice hv = index_iter_->value();
        const std::string separator = UserKeyOf(index_iter_->key());
        BlockHandle h;
        Status s = h.DecodeFrom(&hv);
        index_iter_->Next();
        if (!s.ok()) {
            done_ = true;
            sink_->Lose(t_.name, 0, 0, "the index holds a bad block handle", true, UserKeyOf(last_key_), t_.hi);
            return false;
        }
        FetchedBlock fetched;
        TakeBlock(h, &fetched);
        s = fetched.status;
        sink_->Read(h.size() + kBlockTrailerSize);
        block_offset_ = h.offset();
        block_length_ = h.size() + kBlockTrailerSize;
        if (!s.ok()) {
            BlockLost(h.offset(), h.size() + kBlockTrailerSize, "a data block that fails its checksum or does not decode");
            // The separator bounds the lost keys from above until a later block
            // gives the first key after them.
            if (pending_ != kNone) sink_->result->losses[pending_].to_key = separator;
            return false;
        }
        block_ = std::move(fetched.block);
        stored_ = std::move(fetched.stored);
        stored_id_ = fetched.id;
        inner_plain_ = fetched.inner_plain;
        ++sink_->result->blocks_read;
        return true;
    }

    // The block at h: read ahead by a reader thread when one took it, else read
    // here. Keeps kBlocksAhead of the blocks the index names next in hand.
    void TakeBlock(const BlockHandle& h, FetchedBlock* out) {
        if (sink_->readers && sink_->readers->size() > 0) {
            while (ahead_.size() < kBlocksAhead && ahead_iter_ && ahead_iter_->Valid()) {
                Slice hv = ahead_iter_->value();
                BlockHandle next;
                if (!next.DecodeFrom(&hv).ok()) {
                    ahead_iter_.reset();  // the merge meets the bad handle itself
                    break;
                }
                ahead_iter_->Next();
                ahead_.emplace_back();
                Ahead& a = ahead_.back();
                a.handle = next;
                auto task = std::make_shared<std::packaged_task<void()>>(
                    [this, &a] { FetchBlock(*file_, size_, options_.compressors, a.handle, copy_id_, &a.fetched); });
                a.done = task->get_future();
                sink_->readers->submit([task](unsigned) { (*task)(); });
            }
            if (!ahead_.empty() && ahead_.front().handle.offset() == h.offset() &&
                ahead_.front().handle.size() == h.size()) {
                ahead_.front().done.wait();
                *out = std::move(ahead_.front().fetched);
                ahead_.pop_front();
                return;
            }
        }
        FetchBlock(*file_, size_, options_.compressors, h, copy_id_, out);
    }

    // Finds the next block from scan_start_: the first offset whose following
    // five bytes are a trailer (a known compression id and the checksum of
    // everything from scan_start_ up to it). A block found that is not a data
    // block (the filter, the metaindex) ends the data.
    bool ScanBlock() {
        if (scan_start_ >= data_end_) {
            done_ = true;
            return false;
        }
        uint32_t crc = 0;
        std::string window;
        uint64_t pos = scan_start_;
        for (;;) {
            if (pos + kBlockTrailerSize > data_end_ || window.size() > kMaxScanWindow) {
                // Nothing more could be found from here on.
                BlockLost(scan_start_, data_end_ - scan_start_, "table bytes in which no whole block was found");
                sink_->Read(data_end_ - scan_start_);
                done_ = true;
                return false;
            }
            const uint64_t need = pos - scan_start_ + kBlockTrailerSize;
            if (window.size() < need) {
                const uint64_t want = std::min<uint64_t>(data_end_ - scan_start_, window.size() + (1 << 20));
                const size_t old = window.size();
                window.resize(static_cast<size_t>(want));
                const int64_t got = file_->read(scan_start_ + old, window.size() - old, &window[old]);
                if (got != static_cast<int64_t>(window.size() - old)) {
                    window.resize(old + static_cast<size_t>(std::max<int64_t>(got, 0)));
                    data_end_ = scan_start_ + window.size();
                    continue;
                }
            }
            const size_t at = static_cast<size_t>(pos - scan_start_);
            crc = crc32c::Extend(crc, window.data() + at, 1);
            const unsigned char id = static_cast<unsigned char>(window[at]);
            if ((id == kNoCompression || id == kSnappyCompression || id == kZlibCompression ||
                 id == kZlibRawCompression) &&
                crc32c::Unmask(DecodeFixed32(window.data() + at + 1)) == crc) {
                std::string decoded;
                Status s = DecompressBlock(options_.compressors, id, window.data(), at, &decoded);
                const uint64_t start = scan_start_;
                scan_start_ = pos + kBlockTrailerSize;
                sink_->Read(at + kBlockTrailerSize);
                if (!s.ok()) {
                    BlockLost(start, at + kBlockTrailerSize, "a block whose checksum holds but which does not decode");
                    return false;
                }
                auto block = std::make_unique<Block>(std::move(decoded));
                if (!LooksLikeData(*block)) {
                    done_ = true;  // the table's meta blocks begin here
                    return false;
                }
                block_ = std::move(block);
                block_offset_ = start;
                block_length_ = at + kBlockTrailerSize;
                stored_.stored.assign(window.data(), at + kBlockTrailerSize);
                stored_id_ = id;
                ++sink_->result->blocks_read;
                return true;
            }
            ++pos;
        }
    }

    // A data block holds at least one entry, and every key is an internal key
    // of a real write, ascending, after everything read from the table so far.
    bool LooksLikeData(const Block& block) const {
        if (!block.ok()) return false;
        std::unique_ptr<Iterator> it(block.NewIterator(&CompareInternalKey));
        std::string prev = last_key_;
        size_t n = 0;
        for (it->SeekToFirst(); it->Valid(); it->Next(), ++n) {
            ParsedInternalKey p;
            if (!ParseInternalKey(it->key(), &p) || p.sequence >= kMaxSequenceNumber) return false;
            if (!prev.empty() && CompareInternalKey(Slice(prev), it->key()) >= 0) return false;
            prev = it->key().ToString();
        }
        return n > 0 && it->status().ok();
    }

    void Finish() {
        if (pending_ != kNone) {
            if (sink_->result->losses[pending_].to_key.empty()) sink_->result->losses[pending_].to_key = t_.hi;
            pending_ = kNone;
        }
    }

    static constexpr size_t kNone = ~size_t{0};
    TableFile t_;
    const Options& options_;
    Sink* sink_;
    std::unique_ptr<platform::RandomAccessFile> file_;
    uint64_t size_ = 0;
    std::unique_ptr<Block> index_;
    std::unique_ptr<Iterator> index_iter_;
    // Blocks being read ahead, in the index's order, and where the index is
    // read for them (nullptr once it ends or holds a bad handle).
    struct Ahead {
        BlockHandle handle;
        FetchedBlock fetched;
        std::future<void> done;
    };
    std::deque<Ahead> ahead_;  // a deque: a reader thread writes into its element, which never moves
    std::unique_ptr<Iterator> ahead_iter_;
    bool scanning_ = false;
    bool done_ = false;
    uint64_t scan_start_ = 0, data_end_ = 0;
    uint64_t block_offset_ = 0, block_length_ = 0;
    std::unique_ptr<Block> block_;
    std::unique_ptr<Iterator> iter_;
    std::string last_key_;
    size_t pending_ = kNone;  // a loss still waiting for the key after it
    unsigned char copy_id_;
    unsigned char stored_id_ = kNoCompression;  // of the block loaded
    StoredBlock stored_;
    bool inner_plain_ = false;  // InspectBlock held for the block loaded
    bool plain_ = false;     // the block loaded may be copied
    bool at_start_ = false;  // standing at its first entry
};

// Tables whose key ranges follow one another, opened one at a time.
class RunSource : public Source {
public:
    RunSource(std::vector<TableFile> tables, const Options& options, Sink* sink, unsigned char copy_id)
        : tables_(std::move(tables)), options_(options), sink_(sink), copy_id_(copy_id) {
        Advance();
    }
    bool Valid() const override { return current_ && current_->Valid(); }
    Slice key() const override { return current_->key(); }
    Slice value() const override { return current_->value(); }
    void Next() override {
        current_->Next();
        if (!current_->Valid()) Advance();
    }
    const StoredBlock* CopyableBlock() const override { return current_ ? current_->CopyableBlock() : nullptr; }
    void SkipBlock() override {
        current_->SkipBlock();
        if (!current_->Valid()) Advance();
    }

private:
    void Advance() {
        current_.reset();
        while (next_ < tables_.size()) {
            current_ = std::make_unique<TableSource>(tables_[next_++], options_, sink_, copy_id_);
            if (current_->Valid()) return;
            current_.reset();
        }
    }
    std::vector<TableFile> tables_;
    const Options& options_;
    Sink* sink_;
    unsigned char copy_id_;
    size_t next_ = 0;
    std::unique_ptr<TableSource> current_;
};

// Sorted records held in memory (the last part of the logs).
class MemorySource : public Source {
public:
    explicit MemorySource(std::vector<std::pair<std::string, std::string>> records) : records_(std::move(records)) {}
    bool Valid() const override { return at_ < records_.size(); }
    Slice key() const override { return records_[at_].first; }
    Slice value() const override { return records_[at_].second; }
    void Next() override { ++at_; }

private:
    std::vector<std::pair<std::string, std::string>> records_;
    size_t at_ = 0;
};

void SortRecords(std::vector<std::pair<std::string, std::string>>* records) {
    std::sort(records->begin(), records->end(), [](const auto& a, const auto& b) {
        return CompareInternalKey(Slice(a.first), Slice(b.first)) < 0;
    });
}

// Options for scratch tables: plain blocks, no filter, read back at once.
Options ScratchOptions(const Options& options) {
    Options o = options;
    for (auto& c : o.compressors) c = nullptr;
    o.filter_policy = nullptr;
    return o;
}

// The logs' records, gathered in memory and spilled as sorted scratch tables
// when they outgrow the budget.
class LogGatherer {
public:
    LogGatherer(const std::string& to, const Options& options, Sink* sink, uint64_t* next_number)
        : to_(to), scratch_(ScratchOptions(options)), sink_(sink), next_number_(next_number) {}

    Status ReadLog(const std::string& path, const std::string& name, SequenceNumber* max_seq);
    // The records of one write batch that can be read, each at its own sequence
    // number; cut says the payload is only the start of the batch (the rest was
    // damaged). Notes what is missing against [start, end) of the file.
    void ApplyBatch(const Slice& payload, bool cut, const std::string& name, uint64_t start, uint64_t end,
                    SequenceNumber* max_seq);

    void Add(const Slice& user_key, SequenceNumber seq, ValueType type, const Slice& value) {
        std::string ikey;
        AppendInternalKey(&ikey, ParsedInternalKey(user_key, seq, type));
        bytes_ += ikey.size() + value.size() + 64;
        records_.emplace_back(std::move(ikey), value.ToString());
        ++sink_->result->records_read;
    }

    Status MaybeSpill() {
        if (bytes_ < sink_->control->log_memory) return Status::OK();
        return Spill();
    }

    Status Spill() {
        SortRecords(&records_);
        TableWriter w;
        const uint64_t number = (*next_number_)++;
        Status s = w.Open(to_, scratch_, number, 0);
        if (!s.ok()) return s;
        std::string last;
        for (const auto& r : records_) {
            if (r.first == last) continue;  // one record read twice
            w.Add(r.first, r.second);
            last = r.first;
        }
        s = w.Finish();
        if (!s.ok()) return s;
        TableFile t;
        t.path = w.fname;
        t.name = w.fname.substr(to_.size() + 1);
        t.size = w.meta.file_size;
        spilled_.push_back(t);
        records_.clear();
        records_.shrink_to_fit();
        bytes_ = 0;
        return Status::OK();
    }

    std::vector<std::pair<std::string, std::string>> TakeRecords() {
        SortRecords(&records_);
        records_.erase(std::unique(records_.begin(), records_.end(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; }),
                       records_.end());
        return std::move(records_);
    }
    const std::vector<TableFile>& Spilled() const { return spilled_; }
    const Options& ScratchTableOptions() const { return scratch_; }

private:
    std::string to_;
    Options scratch_;
    Sink* sink_;
    uint64_t* next_number_;
    std::vector<std::pair<std::string, std::string>> records_;
    size_t bytes_ = 0;
    std::vector<TableFile> spilled_;
};

// Notes every stretch the log reader drops, with where it lies.
class LogLossReporter : public log::Reader::Reporter {
public:
    LogLossReporter(Sink* sink, const std::string& name, uint64_t file_size)
        : sink_(sink), name_(name), size_(file_size) {}
    void Corruption(size_t bytes, const Status& s) override { Dropped(0, bytes, bytes, s); }
    void Dropped(uint64_t offset, uint64_t extent, size_t, const Status& s) override {
        sink_->Lose(name_, offset, extent, "damaged log records (" + s.ToString() + ")", true);
        last_drop_end_ = offset + extent;
    }
    void TornTail(uint64_t offset, size_t) override {
        if (offset < torn_from_) torn_from_ = offset;
    }
    void Prefix(uint64_t offset, const Slice& verified) override {
        if (on_prefix) on_prefix(offset, verified);
    }
    std::function<void(uint64_t, const Slice&)> on_prefix;
    void Finish() {
        if (torn_from_ < size_)
            sink_->Lose(name_, torn_from_, size_ - torn_from_,
                        "a log record cut off by the end of the file (a write that never finished)", true);
    }
    uint64_t last_drop_end_ = 0;

private:
    Sink* sink_;
    std::string name_;
    uint64_t size_;
    uint64_t torn_from_ = ~uint64_t{0};
};

// Applies the records of one write batch that can be read, in order, each at its
// own sequence number: a batch cut short keeps the records before the cut, as a
// stock engine's recovery does, and the rest is counted as dropped.
Status LogGatherer::ReadLog(const std::string& path, const std::string& name, SequenceNumber* max_seq) {
    std::string err;
    auto file = platform::openRandomAccess(path, &err);
    if (!file) {
        sink_->Lose(name, 0, 0, "cannot be read: " + err, true);
        return Status::OK();
    }
    ++sink_->result->logs_read;
    LogLossReporter reporter(sink_, name, file->size());
    // Damage inside a batch spread over several fragments: the fragments before
    // it verified, so the records they hold whole are kept, as for a cut batch.
    reporter.on_prefix = [&](uint64_t offset, const Slice& verified) {
        ApplyBatch(verified, true, name, offset, offset + verified.size(), max_seq);
    };
    log::Reader reader(file.get(), &reporter);
    reader.ResyncAfterDamage(true);
    Slice record;
    std::string scratch;
    uint64_t prev_end = 0;
    while (reader.ReadRecord(&record, &scratch)) {
        if (sink_->Cancelled()) return Status::OK();
        const uint64_t start = std::max(prev_end, reporter.last_drop_end_);
        const uint64_t end = reader.LastRecordEnd();
        sink_->Read(end > prev_end ? end - prev_end : 0);
        prev_end = end;
        ApplyBatch(record, false, name, start, end, max_seq);
        Status s = MaybeSpill();
        if (!s.ok()) return s;
    }
    reporter.Finish();
    return Status::OK();
}

void LogGatherer::ApplyBatch(const Slice& record, bool cut_by_damage, const std::string& name, uint64_t start,
                             uint64_t end, SequenceNumber* max_seq) {
    if (record.size() < 12) {
        if (!cut_by_damage) sink_->Lose(name, start, end - start, "a log record too short to be a write batch", true);
        return;
    }
    const SequenceNumber seq = DecodeFixed64(record.data());
    const uint32_t count = DecodeFixed32(record.data() + 8);
    if (seq == 0 || seq > kMaxSequenceNumber || count > kMaxSequenceNumber - seq) {
        if (!cut_by_damage) sink_->Lose(name, start, end - start, "a write batch with an impossible sequence number", true);
        return;
    }
    Slice input(record.data() + 12, record.size() - 12);
    uint32_t applied = 0;
    bool cut = false;
    while (!input.empty() && applied < count) {
        const char tag = input[0];
        Slice rest = input, key, value;
        rest.remove_prefix(1);
        bool ok = false;
        if (tag == kTypeValue) ok = GetLengthPrefixedSlice(&rest, &key) && GetLengthPrefixedSlice(&rest, &value);
        else if (tag == kTypeDeletion) ok = GetLengthPrefixedSlice(&rest, &key);
        if (!ok) {
            cut = true;
            break;
        }
        Add(key, seq + applied, static_cast<ValueType>(tag), value);
        ++applied;
        input = rest;
    }
    if (applied > 0 && seq + applied - 1 > *max_seq) *max_seq = seq + applied - 1;
    // A prefix cut by damage is already counted as dropped bytes by the reader.
    if (!cut_by_damage && (cut || applied < count || !input.empty())) {
        sink_->Lose(name, start, end - start,
                    "a write batch cut short: " + std::to_string(applied) + " of its " + std::to_string(count) +
                        " records kept, " + std::to_string(input.size()) + " bytes dropped",
                    true);
    }
    sink_->result->batch_records_saved += cut_by_damage ? applied : 0;
}

// A table's key range as its own blocks tell it, for grouping tables into runs:
// the first key of its first data block and the user key of its last index
// entry (at least its largest key). False when either cannot be read.
bool ReadBounds(const Options& options, TableFile* t) {
    std::string err;
    auto file = platform::openRandomAccess(t->path, &err);
    if (!file || file->size() < Footer::kEncodedLength) return false;
    std::string raw(Footer::kEncodedLength, '\0');
    if (file->read(file->size() - Footer::kEncodedLength, raw.size(), &raw[0]) != static_cast<int64_t>(raw.size()))
        return false;
    Slice input(raw);
    Footer footer;
    if (!footer.DecodeFrom(&input).ok()) return false;
    ReadOptions ro;
    ro.verify_checksums = true;
    BlockContents index_contents;
    if (!ReadBlock(file.get(), options.compressors, ro, footer.index_handle(), &index_contents).ok()) return false;
    Block index(std::move(index_contents.owned));
    std::unique_ptr<Iterator> it(index.NewIterator(&CompareInternalKey));
    it->SeekToFirst();
    if (!it->Valid()) return false;
    Slice hv = it->value();
    BlockHandle first;
    if (!first.DecodeFrom(&hv).ok()) return false;
    std::string last;
    for (; it->Valid(); it->Next()) last = it->key().ToString();
    if (!it->status().ok() || last.size() < 8) return false;
    BlockContents data;
    if (!ReadBlock(file.get(), options.compressors, ro, first, &data).ok()) return false;
    Block block(std::move(data.owned));
    std::unique_ptr<Iterator> d(block.NewIterator(&CompareInternalKey));
    d->SeekToFirst();
    if (!d->Valid() || d->key().size() < 8) return false;
    t->lo = UserKeyOf(d->key());
    t->hi = UserKeyOf(Slice(last));
    return t->lo <= t->hi;
}

// Tables that may overlap (level 0, or every table when the manifest is gone)
// become runs of tables whose ranges follow one another, so the merge holds one
// open table per run instead of one per table. A table whose range is unknown
// is a run of its own.
std::vector<std::vector<TableFile>> GroupIntoRuns(std::vector<TableFile> tables, const Options& options) {
    std::vector<std::vector<TableFile>> runs;
    std::vector<TableFile> bounded;
    for (auto& t : tables) {
        if (t.bounded || ReadBounds(options, &t)) bounded.push_back(t);
        else runs.push_back({t});
    }
    std::sort(bounded.begin(), bounded.end(), [](const TableFile& a, const TableFile& b) { return a.lo < b.lo; });
    std::vector<size_t> open_runs;  // indexes into runs of the runs built from bounded tables
    for (auto& t : bounded) {
        bool placed = false;
        for (size_t r : open_runs)
            if (runs[r].back().hi < t.lo) {
                runs[r].push_back(t);
                placed = true;
                break;
            }
        if (!placed) {
            open_runs.push_back(runs.size());
            runs.push_back({t});
        }
    }
    return runs;
}

// The live state the manifest describes, read as far as it can be.
struct ManifestView {
    bool usable = false;
    bool torn = false;  // it ends in a cut record: a last edit may be missing
    std::string file;
    std::string why;  // when not usable
    std::map<uint64_t, std::pair<int, FileMetaData>> files;
    uint64_t log_number = 0, prev_log = 0;
};

ManifestView ReadManifest(const std::string& from) {
    ManifestView v;
    std::string current, err;
    if (!platform::readWholeFile(CurrentFileName(from), &current, &err)) {
        v.why = "CURRENT cannot be read";
        return v;
    }
    uint64_t number = 0;
    FileType type;
    if (current.empty() || current.back() != '\n' ||
        !ParseFileName(current.substr(0, current.size() - 1), &number, &type) || type != FileType::Manifest) {
        v.why = "CURRENT does not name a manifest";
        return v;
    }
    const std::string name = current.substr(0, current.size() - 1);
    auto file = platform::openRandomAccess(from + "/" + name, &err);
    if (!file) {
        v.why = name + " cannot be read";
        return v;
    }
    struct Reporter : log::Reader::Reporter {
        bool damaged = false, torn = false;
        void Corruption(size_t, const Status&) override { damaged = true; }
        void TornTail(uint64_t, size_t) override { torn = true; }
    } reporter;
    log::Reader reader(file.get(), &reporter);
    Slice record;
    std::string scratch;
    bool have_log = false;
    while (reader.ReadRecord(&record, &scratch)) {
        VersionEdit edit;
        if (!edit.DecodeFrom(record).ok()) {
            reporter.damaged = true;
            break;
        }
        if (edit.has_log_number_) {
            have_log = true;
            v.log_number = edit.log_number_;
        }
        if (edit.has_prev_log_number_) v.prev_log = edit.prev_log_number_;
        for (const auto& d : edit.deleted_files_) v.files.erase(d.second);
        for (const auto& f : edit.new_files_) v.files[f.second.number] = f;
    }
    if (reporter.damaged) {
        v.why = name + " is damaged";
        return v;
    }
    if (!have_log) {
        v.why = name + " names no log";
        return v;
    }
    v.usable = true;
    v.torn = reporter.torn;
    v.file = name;
    return v;
}

// Neighbouring stretches of one file (a log's damage reported record by record,
// blocks of a table one after another) become one: one line per hole.
void JoinLosses(std::vector<SalvageLoss>* losses) {
    std::stable_sort(losses->begin(), losses->end(), [](const SalvageLoss& a, const SalvageLoss& b) {
        return a.file != b.file ? a.file < b.file : a.offset < b.offset;
    });
    std::vector<SalvageLoss> joined;
    for (auto& l : *losses) {
        if (!joined.empty()) {
            SalvageLoss& p = joined.back();
            // A log block ends in up to six bytes of padding that no record holds.
            if (p.file == l.file && p.records == l.records && l.length > 0 && p.length > 0 &&
                l.offset <= p.offset + p.length + log::kHeaderSize - 1 && l.offset >= p.offset) {
                const uint64_t end = std::max(p.offset + p.length, l.offset + l.length);
                p.length = end - p.offset;
                if (p.what != l.what)
                    p.what = p.what.compare(0, 19, "damaged log records") == 0 &&
                                     l.what.compare(0, 19, "damaged log records") == 0
                                 ? "damaged log records"
                                 : "damaged records";
                if (p.to_key.empty() || (!l.to_key.empty() && l.to_key > p.to_key)) p.to_key = l.to_key;
                continue;
            }
        }
        joined.push_back(std::move(l));
    }
    losses->swap(joined);
}

// The merge: a heap of sources by internal key; the first version of each user
// key is the newest.
struct HeapOrder {
    bool operator()(const Source* a, const Source* b) const { return CompareInternalKey(a->key(), b->key()) > 0; }
};

// The files a rescue reads: those the manifest names when it reads whole, else
// every table and log in the folder.
struct SalvageInputs {
    std::vector<TableFile> tables;                 // level 0, or all when the manifest is not used
    std::map<int, std::vector<TableFile>> levels;  // manifest levels 1 and up, each in key order
    std::vector<TableFile> logs;
};

Status ListDatabaseFiles(const std::string& from, std::map<uint64_t, std::string>* table_names,
                         std::map<uint64_t, std::string>* log_names) {
    std::vector<std::string> names;
    std::string err;
    if (!platform::listDirectory(from, &names, &err)) return Status::IOError(from, err, platform::lastErrorKind());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        uint64_t number;
        FileType type;
        if (!ParseFileName(n, &number, &type)) continue;
        if (type == FileType::Table) (*table_names)[number] = n;
        if (type == FileType::Log) (*log_names)[number] = n;
    }
    return Status::OK();
}

TableFile FileIn(const std::string& from, const std::string& name) {
    TableFile t;
    t.name = name;
    t.path = from + "/" + name;
    std::string err;
    platform::fileSize(t.path, &t.size, &err);
    return t;
}

// The tables a usable manifest names, at their levels; a missing one is a loss.
// What is left in table_names afterwards the manifest does not name.
void TakeManifestTables(const std::string& from, const ManifestView& manifest,
                        std::map<uint64_t, std::string>* table_names, Sink* sink, SalvageInputs* in) {
    for (const auto& e : manifest.files) {
        const int level = e.second.first;
        const FileMetaData& f = e.second.second;
        auto found = table_names->find(e.first);
        if (found == table_names->end()) {
            char name[32];
            std::snprintf(name, sizeof name, "%06" PRIu64 ".ldb", e.first);
            sink->Lose(name, 0, f.file_size, "a table the manifest names is missing", true,
                       f.smallest.user_key().ToString(), f.largest.user_key().ToString());
            continue;
        }
        TableFile t = FileIn(from, found->second);
        t.lo = f.smallest.user_key().ToString();
        t.hi = f.largest.user_key().ToString();
        t.bounded = true;
        if (level == 0) in->tables.push_back(t);
        else in->levels[level].push_back(t);
        table_names->erase(found);
    }
}

// The manifest, when it reads whole, says which tables and logs are live:
// files it does not name are what finished work left behind, and reading
// them could bring back records deleted since. When it does not, every
// table and log in the folder is read, and the newest version still wins.
Status ChooseInputs(const std::string& from, Sink* sink, SalvageInputs* in) {
    std::map<uint64_t, std::string> table_names, log_names;
    Status s = ListDatabaseFiles(from, &table_names, &log_names);
    if (!s.ok()) return s;
    const ManifestView manifest = ReadManifest(from);
    sink->result->manifest_used = manifest.usable;
    if (manifest.usable) {
        TakeManifestTables(from, manifest, &table_names, sink, in);
        if (manifest.torn && !table_names.empty()) {
            // The cut edit may be the one that named them: read them too. At
            // worst they repeat records the named tables hold.
            sink->Lose(manifest.file, 0, 0, "it ends in a cut record, so the tables it does not name were read as well",
                       false);
            for (const auto& e : table_names) in->tables.push_back(FileIn(from, e.second));
            table_names.clear();
        }
        sink->result->tables_left_out = table_names.size();
    } else {
        sink->Lose(manifest.why.find("CURRENT") == 0 ? "CURRENT" : manifest.why.substr(0, manifest.why.find(' ')), 0, 0,
                   manifest.why + ": every table and log in the folder was read instead", false);
        for (const auto& e : table_names) in->tables.push_back(FileIn(from, e.second));
    }
    for (auto& l : in->levels)
        std::sort(l.second.begin(), l.second.end(), [](const TableFile& a, const TableFile& b) { return a.lo < b.lo; });
    for (const auto& e : log_names)
        if (!manifest.usable || e.first >= manifest.log_number || (e.first != 0 && e.first == manifest.prev_log))
            in->logs.push_back(FileIn(from, e.second));

    for (const auto& t : in->tables) sink->total += t.size;
    for (const auto& l : in->levels)
        for (const auto& t : l.second) sink->total += t.size;
    for (const auto& t : in->logs) sink->total += t.size;
    return Status::OK();
}

// Every source of the merge: the logs' records (in memory and spilled), each
// deeper level as one run, and the level-0 tables grouped into runs.
std::vector<std::unique_ptr<Source>> OpenSources(SalvageInputs* in, LogGatherer* gatherer, const Options& options,
                                                 Sink* sink) {
    std::vector<std::unique_ptr<Source>> sources;
    sources.push_back(std::make_unique<MemorySource>(gatherer->TakeRecords()));
    for (const auto& t : gatherer->Spilled())
        sources.push_back(std::make_unique<TableSource>(t, gatherer->ScratchTableOptions(), sink));
    // Blocks stored with the compression the new database writes, that the merge
    // passes through whole, are copied as they are instead of inflated and
    // deflated again, as a compaction does: most of the work otherwise.
    const unsigned char copy_id = options.compressors[0] && options.copy_unchanged_blocks
                                      ? static_cast<unsigned char>(options.compressors[0]->uniqueCompressionID)
                                      : static_cast<unsigned char>(kNoCompression);
    for (auto& l : in->levels) sources.push_back(std::make_unique<RunSource>(l.second, options, sink, copy_id));
    for (auto& run : GroupIntoRuns(in->tables, options))
        sources.push_back(std::make_unique<RunSource>(std::move(run), options, sink, copy_id));
    return sources;
}

// The new database's tables, cut at the target size and numbered on from
// *next_number. A full table is finished (its last blocks deflated, its index
// written, the file synced) on another thread while the merge goes on into the
// next one; one at a time, so the tables are listed in key order.
class OutputTables {
public:
    OutputTables(const std::string& to, const Options& options, uint64_t* next_number)
        : to_(to), options_(options), next_number_(next_number) {}

    // Ready to take the next entry: a new table past the target size.
    Status Ready() {
        if (open_ && w_->builder->FileSize() >= options_.max_file_size) {
            Status s = Collect();
            std::shared_ptr<TableWriter> full(std::move(w_));
            w_ = std::make_unique<TableWriter>();
            open_ = false;
            auto task = std::make_shared<std::packaged_task<std::pair<Status, FileMetaData>()>>([full] {
                Status fs = full->Finish();
                return std::make_pair(fs, full->meta);
            });
            finishing_ = task->get_future();
            finisher_.submit([task](unsigned) { (*task)(); });
            if (!s.ok()) return s;
        }
        if (!open_) {
            // Deflate is most of the work: several threads compress blocks.
            Status s = w_->Open(to_, options_, (*next_number_)++, kWriterThreads);
            if (!s.ok()) return s;
            open_ = true;
        }
        return Status::OK();
    }
    TableWriter& writer() { return *w_; }

    // The last tables finished, or (after a failure or when cancelled) the
    // open one given up; *status keeps its first failure.
    void Close(bool keep, Status* status) {
        const Status before = Collect();
        if (status->ok()) *status = before;
        if (!open_) return;
        if (!status->ok() || !keep) {
            w_->Abandon();
            return;
        }
        *status = w_->Finish();
        if (status->ok()) written_.push_back(w_->meta);
    }
    const std::vector<FileMetaData>& written() const { return written_; }

private:
    Status Collect() {
        if (!finishing_.valid()) return Status::OK();
        std::pair<Status, FileMetaData> done = finishing_.get();
        if (done.first.ok()) written_.push_back(done.second);
        return done.first;
    }

    const std::string& to_;
    const Options& options_;
    uint64_t* next_number_;
    std::vector<FileMetaData> written_;
    std::unique_ptr<TableWriter> w_ = std::make_unique<TableWriter>();
    bool open_ = false;
    std::future<std::pair<Status, FileMetaData>> finishing_;
    platform::WorkerPool finisher_{1, 1};
};

// The one merge of every source: the newest version of each user key, written
// when it is a live value; a stored block nothing else reaches into is copied.
Status MergeSources(const std::vector<std::unique_ptr<Source>>& sources, OutputTables* out, Sink* sink,
                    SequenceNumber* max_seq) {
    SalvageResult* result = sink->result;
    std::vector<Source*> heap;
    for (auto& s : sources)
        if (s->Valid()) heap.push_back(s.get());
    HeapOrder order;
    std::make_heap(heap.begin(), heap.end(), order);
    auto advanced = [&](Source* src) {
        if (src->Valid()) std::push_heap(heap.begin(), heap.end(), order);
        else heap.pop_back();
    };
    std::string last_user;
    bool have_last = false;
    uint64_t steps = 0;
    while (!heap.empty()) {
        if ((++steps & 4095) == 0 && sink->Cancelled()) {
            result->cancelled = true;
            break;
        }
        std::pop_heap(heap.begin(), heap.end(), order);
        Source* src = heap.back();
        if (const StoredBlock* b = src->CopyableBlock()) {
            // Whole when its first key is not an older version of the key just
            // taken and no other source holds a key up to its last one (the
            // smallest key of the others is at the front of the rest of the heap).
            const Slice block_last = ExtractUserKey(Slice(b->last));
            bool whole = !(have_last && ExtractUserKey(Slice(b->first)) == Slice(last_user));
            if (whole && heap.size() > 1 && ExtractUserKey(heap.front()->key()).compare(block_last) <= 0) whole = false;
            if (whole) {
                // Tables end only between blocks here, as between user keys below.
                Status s = out->Ready();
                if (!s.ok()) return s;
                out->writer().AddStoredBlock(b->stored, b->first, b->last, b->user_keys, b->key_lengths);
                ++result->blocks_copied;
                result->records_kept += b->key_lengths.size();
                if (b->max_sequence > *max_seq) *max_seq = b->max_sequence;
                last_user.assign(block_last.data(), block_last.size());
                have_last = true;
                src->SkipBlock();
                advanced(src);
                continue;
            }
        }
        const Slice ikey = src->key();
        ParsedInternalKey p;
        ParseInternalKey(ikey, &p);
        if (p.sequence > *max_seq) *max_seq = p.sequence;
        if (!have_last || p.user_key != Slice(last_user)) {
            last_user.assign(p.user_key.data(), p.user_key.size());
            have_last = true;
            if (p.type == kTypeValue) {
                Status s = out->Ready();
                if (!s.ok()) return s;
                out->writer().Add(ikey, src->value());
                ++result->records_kept;
            }
        }
        src->Next();
        advanced(src);
    }
    return Status::OK();
}

// One manifest names every table, at the level a full compaction of the
// same bytes would put them; then CURRENT points at it.
Status WriteManifest(const std::string& to, const std::vector<FileMetaData>& written, uint64_t manifest_number,
                     SequenceNumber max_seq) {
    uint64_t total = 0;
    for (const auto& f : written) total += f.file_size;
    int level = 1;
    while (level < kNumLevels - 1 && static_cast<double>(total) > MaxBytesForLevel(level)) ++level;
    VersionEdit edit;
    edit.SetComparatorName(kBytewiseComparatorName);
    edit.SetLogNumber(0);
    edit.SetPrevLogNumber(0);
    edit.SetNextFile(manifest_number + 1);
    edit.SetLastSequence(max_seq);
    for (const auto& f : written) edit.AddFile(level, f);
    std::string record, err;
    edit.EncodeTo(&record);
    const std::string manifest_path = DescriptorFileName(to, manifest_number);
    auto mf = platform::openWritable(manifest_path, true, &err);
    if (!mf) return Status::IOError(manifest_path, err, platform::lastErrorKind());
    Status status;
    {
        log::Writer writer(mf.get());
        status = writer.AddRecord(record);
    }
    if (status.ok() && !mf->sync()) status = Status::IOError(manifest_path, "sync failed", platform::lastErrorKind());
    if (!mf->close() && status.ok()) status = Status::IOError(manifest_path, "close failed", platform::lastErrorKind());
    if (!status.ok()) return status;
    // The tables and the manifest are synced; their names must be on disk
    // before CURRENT points at them.
    if (!platform::syncDirectory(to, &err)) return Status::IOError(to, err, platform::lastErrorKind());
    const std::string current = manifest_path.substr(to.size() + 1) + "\n";
    if (!platform::writeFileAtomic(CurrentFileName(to), current, &err, ".dbtmp"))
        return Status::IOError(CurrentFileName(to), err, platform::lastErrorKind());
    return Status::OK();
}

}  // namespace

Status SalvageDatabase(const std::string& from, const std::string& to, const Options& options,
                       const SalvageControl& control, SalvageResult* result) {
    *result = SalvageResult();
    // A full queue has the merge read the block itself, which bounds memory.
    platform::WorkerPool readers(kWriterThreads > 1 ? kWriterThreads : 0, 4 * kBlocksAhead);
    Sink sink{result, &control, &readers};
    SalvageInputs in;
    Status status = ChooseInputs(from, &sink, &in);
    if (!status.ok()) return status;

    // Output numbers start past every number the old folder used, so nothing
    // in the new folder could be mistaken for a file of the old one.
    uint64_t next_number = 2;
    SequenceNumber max_seq = 0;

    LogGatherer gatherer(to, options, &sink, &next_number);
    for (const auto& l : in.logs) {
        Status s = gatherer.ReadLog(l.path, l.name, &max_seq);
        if (!s.ok()) return s;
        if (sink.Cancelled()) {
            result->cancelled = true;
            return Status::OK();
        }
    }

    std::vector<std::unique_ptr<Source>> sources = OpenSources(&in, &gatherer, options, &sink);
    // The output: tables cut at the target size, numbered after the scratch ones.
    OutputTables out(to, options, &next_number);
    status = MergeSources(sources, &out, &sink, &max_seq);
    sources.clear();
    out.Close(!result->cancelled, &status);
    std::string err;
    for (const auto& t : gatherer.Spilled()) platform::removeFile(t.path, &err);
    if (!status.ok() || result->cancelled) return status;

    status = WriteManifest(to, out.written(), next_number, max_seq);
    if (!status.ok()) return status;
    JoinLosses(&result->losses);
    result->tables_written = out.written().size();
    for (const auto& f : out.written()) result->bytes_written += f.file_size;
    if (control.progress) control.progress(sink.total, sink.total);
    return Status::OK();
}

}  // namespace leveldb
