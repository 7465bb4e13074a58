/*
 * Opens a sorted table file through its footer and index block, then serves scans, point lookups
 * and raw block reads from it. A scan and a lookup both seek in the in-memory index, decode the
 * block handle found there and fetch the data block through ReadDataBlock, which tries the block
 * cache first. ReadStoredBlock goes straight to the file and returns the bytes as stored. All of
 * them share one Rep, and iterators point into it, so they must be destroyed before the table.
 */
#include "table/table.h"

#include <atomic>
#include <mutex>

#include "table/block.h"
#include "util/coding.h"
#include "util/crc32c.h"
#include "db/dbformat.h"
#include "table/filter_block.h"
#include "table/format.h"
#include "leveldb/cache.h"
#include "leveldb/filter_policy.h"

namespace leveldb {
namespace {

// Keys come from the file, so a damaged index may hold keys shorter than a tag;
// those compare bytewise instead of reading before the buffer.
int SafeInternalCompare(const Slice& a, const Slice& b) {
    if (a.size() < 8 || b.size() < 8) return a.compare(b);
    return CompareInternalKey(a, b);
}

// The cache holds blocks as void pointers, so this goes in with each one to destroy it by its real
// type.
void DeleteCachedBlock(const Slice&, void* value) { delete static_cast<Block*>(value); }

}  // namespace

// After Open the only members that change are the filter pair, set once under filter_once, and the
// atomic ids_seen; that is what lets several threads read without a lock here.
struct Table::Rep {
    const Options* options = nullptr;
    std::unique_ptr<platform::RandomAccessFile> file;
    uint64_t cache_id = 0;
    std::unique_ptr<Block> index_block;
    BlockHandle metaindex_handle;
    // Only point lookups use the filter, and a scan opens every table of the
    // world: loaded on a table's first lookup, so a scan's memory does not grow
    // with the number of keys in the world.
    std::once_flag filter_once;
    // The reader below is built over a Slice of this string, so the string is declared first and
    // destroyed last.
    std::string filter_data;
    std::unique_ptr<FilterBlockReader> filter;
    // Filled by data block reads only; the index, metaindex and filter blocks leave no bit here.
    // Mutable because ReadDataBlock is const.
    mutable std::atomic<uint32_t> ids_seen{0};

    // A data block ready to iterate, plus what must happen when it is dropped.
    struct BlockRef {
        // Exactly one of owned and handle is set after a successful read; block points at the same
        // object in both cases. There is no destructor, so whoever fills a BlockRef must call
        // Reset, and only after iterators over the block are gone.
        const Block* block = nullptr;
        Block* owned = nullptr;
        Cache::Handle* handle = nullptr;
        Cache* cache = nullptr;
        void Reset() {
            delete owned;
            if (handle) cache->Release(handle);
            block = owned = nullptr;
            handle = nullptr;
            cache = nullptr;
        }
    };

    // Threads that arrive during the first load wait for it. A load that ends without a filter
    // also counts as done, so it is not retried and later lookups simply read their block.
    const FilterBlockReader* Filter() {
        std::call_once(filter_once, [this] { LoadFilter(); });
        return filter.get();
    }

    // A damaged or foreign filter only costs speed, so problems here are ignored.
    void LoadFilter() {
        if (options->filter_policy == nullptr) return;
        ReadOptions meta_ro;
        meta_ro.verify_checksums = true;
        BlockContents meta;
        if (!ReadBlock(file.get(), options->compressors, meta_ro, metaindex_handle, &meta).ok()) return;
        Block metaindex(std::move(meta.owned));
        std::unique_ptr<Iterator> it(metaindex.NewIterator(&BytewiseCompare));
        const std::string key = std::string("filter.") + options->filter_policy->Name();
        it->Seek(key);
        // Seek stops at the first key not less than the wanted one, which may be another policy's
        // entry, so the name has to match exactly.
        if (!it->Valid() || it->key() != Slice(key)) return;
        Slice v = it->value();
        BlockHandle fh;
        BlockContents fc;
        if (fh.DecodeFrom(&v).ok() && ReadBlock(file.get(), options->compressors, meta_ro, fh, &fc).ok()) {
            filter_data.swap(fc.owned);
            filter.reset(new FilterBlockReader(options->filter_policy, Slice(filter_data)));
        }
    }

    // Fills ref only on success; after an error it is still empty and needs no Reset. A cache hit
    // is used even when fill_cache is false, which only stops new blocks from being inserted.
    Status ReadDataBlock(const ReadOptions& ro, const BlockHandle& handle, BlockRef* ref) const {
        Cache* cache = options->block_cache;
        char cache_key[16];
        if (cache != nullptr) {
            // Key is the table's cache id followed by the block's offset, so blocks at offset 0 of
            // two tables sharing a cache stay apart.
            EncodeFixed64(cache_key, cache_id);
            EncodeFixed64(cache_key + 8, handle.offset());
            if (Cache::Handle* h = cache->Lookup(Slice(cache_key, sizeof(cache_key)))) {
                ref->block = static_cast<Block*>(cache->Value(h));
                ref->handle = h;
                ref->cache = cache;
                return Status::OK();
            }
        }
        const bool to_cache = cache != nullptr && ro.fill_cache;
        ReadOptions block_ro = ro;
        // A cached block may outlive the caller's allocator, so it borrows from the shared pool.
        if (to_cache) block_ro.decompress_allocator = SharedBlockBufferPool();
        BlockContents contents;
        Status s = ReadBlock(file.get(), options->compressors, block_ro, handle, &contents);
        if (!s.ok()) return s;
        // Ids of 32 and up have no bit in the mask, and shifting by them would be undefined.
        if (contents.compression_id < 32) ids_seen.fetch_or(uint32_t{1} << contents.compression_id);
        if (to_cache) {
            Block* block = new Block(std::move(contents.owned), SharedBlockBufferPool());
            const size_t charge = block->capacity();  // what it really holds
            ref->block = block;
            // From here the cache owns the block; the handle keeps it in use until Reset releases
            // it.
            ref->handle = cache->Insert(Slice(cache_key, sizeof(cache_key)), block, charge, &DeleteCachedBlock);
            ref->cache = cache;
        } else {
            // The block gets the same allocator that ReadBlock was given for its buffer.
            ref->owned = new Block(std::move(contents.owned), ro.decompress_allocator);
            ref->block = ref->owned;
        }
        return Status::OK();
    }
};

namespace {

// Walks the index block and, inside each indexed data block, its entries.
class TableIterator : public Iterator {
public:
    TableIterator(const Table::Rep* rep, Iterator* index_iter, const ReadOptions& ro)
        : rep_(rep), index_(index_iter), ro_(ro) {}
    ~TableIterator() override {
        // The entry iterator reads the block's memory, so it goes before the block is freed or
        // released.
        data_.reset();
        block_.Reset();
    }

    bool Valid() const override { return data_ && data_->Valid(); }
    Slice key() const override { return data_->key(); }
    Slice value() const override { return data_->value(); }

    Status status() const override {
        if (!index_->status().ok()) return index_->status();
        if (!status_.ok()) return status_;
        if (data_) return data_->status();
        return Status::OK();
    }

    void SeekToFirst() override {
        status_ = Status::OK();
        index_->SeekToFirst();
        InitDataBlock();
        if (data_) data_->SeekToFirst();
        SkipEmptyBlocks();
    }

    // The index may stop at a block whose keys all precede target. With a block ending at "c",
    // separator "d" and a next block starting at "e", seeking "cc" lands in the first block, finds
    // nothing there, and SkipEmptyBlocks moves on to "e".
    void Seek(const Slice& target) override {
        status_ = Status::OK();
        index_->Seek(target);
        InitDataBlock();
        if (data_) data_->Seek(target);
        SkipEmptyBlocks();
    }

    void Next() override {
        if (!Valid()) return;
        data_->Next();
        SkipEmptyBlocks();
    }

private:
    void DropBlock() {
        data_.reset();
        block_.Reset();
        handle_value_.clear();
    }

    // Loads the block the index stands on but does not position data_; callers seek in it
    // afterwards. On failure data_ stays null and status_ holds the error.
    void InitDataBlock() {
        if (!index_->Valid()) {
            DropBlock();
            return;
        }
        const Slice hv = index_->value();
        // Repeated seeks within one block reuse it instead of reading it again.
        if (data_ && hv == Slice(handle_value_)) return;  // already there
        DropBlock();
        Slice input = hv;
        BlockHandle handle;
        Status s = handle.DecodeFrom(&input);
        if (s.ok()) s = rep_->ReadDataBlock(ro_, handle, &block_);
        if (!s.ok()) {
            status_ = s;
            return;
        }
        handle_value_.assign(hv.data(), hv.size());
        data_.reset(block_.block->NewIterator(&SafeInternalCompare));
    }

    // A damaged block ends the walk with its error rather than skipping data.
    void SkipEmptyBlocks() {
        while (!data_ || !data_->Valid()) {
            // Tested before the index advances: a block that failed to load also leaves data_
            // null, and would otherwise look like an empty one and be stepped over.
            if (!status_.ok()) {
                DropBlock();
                return;
            }
            if (data_ && !data_->status().ok()) {
                // Copied first, since DropBlock destroys the iterator that holds the error.
                status_ = data_->status();
                DropBlock();
                return;
            }
            if (!index_->Valid()) {
                DropBlock();
                return;
            }
            index_->Next();
            InitDataBlock();
            if (data_) data_->SeekToFirst();
        }
    }

    const Table::Rep* rep_;
    std::unique_ptr<Iterator> index_;
    ReadOptions ro_;
    Table::Rep::BlockRef block_;
    std::unique_ptr<Iterator> data_;
    std::string handle_value_;
    Status status_;
};

}  // namespace

Table::Table(Rep* rep) : rep_(rep) {}
Table::~Table() { delete rep_; }

Status Table::Open(const Options& options, std::unique_ptr<platform::RandomAccessFile> file, uint64_t file_size,
                   std::unique_ptr<Table>* table) {
    // Cleared up front, so the caller holds a null table after any error.
    table->reset();
    // Also keeps the subtraction in the read below from wrapping around.
    if (file_size < Footer::kEncodedLength) return Status::Corruption("file is too short to be a table");
    char footer_space[Footer::kEncodedLength];
    const int64_t got = file->read(file_size - Footer::kEncodedLength, Footer::kEncodedLength, footer_space);
    if (got < 0) return Status::IOError("cannot read table footer", Slice(), platform::lastErrorKind());
    if (static_cast<size_t>(got) != Footer::kEncodedLength) return Status::Corruption("truncated table footer");
    Footer footer;
    Slice footer_input(footer_space, Footer::kEncodedLength);
    Status s = footer.DecodeFrom(&footer_input);
    if (!s.ok()) return s;

    // The index is read once per table, so checking its crc costs nothing.
    ReadOptions meta_ro;
    meta_ro.verify_checksums = true;
    BlockContents index_contents;
    s = ReadBlock(file.get(), options.compressors, meta_ro, footer.index_handle(), &index_contents);
    if (!s.ok()) return s;

    std::unique_ptr<Rep> rep(new Rep);
    rep->options = &options;
    rep->file = std::move(file);
    rep->metaindex_handle = footer.metaindex_handle();
    // Without a cache the id is never used, so 0 will do.
    rep->cache_id = options.block_cache ? options.block_cache->NewId() : 0;
    rep->index_block.reset(new Block(std::move(index_contents.owned)));
    if (!rep->index_block->ok()) return Status::Corruption("bad index block");

    table->reset(new Table(rep.release()));
    return Status::OK();
}

Iterator* Table::NewIterator(const ReadOptions& options) const {
    return new TableIterator(rep_, rep_->index_block->NewIterator(&SafeInternalCompare), options);
}

Status Table::InternalGet(const ReadOptions& options, const Slice& internal_key,
                          const std::function<void(const Slice& key, const Slice& value)>& on_entry) const {
    std::unique_ptr<Iterator> index(rep_->index_block->NewIterator(&SafeInternalCompare));
    index->Seek(internal_key);
    // The key lies after the last separator, so no block can hold it; the status is ok unless the
    // index itself is damaged.
    if (!index->Valid()) return index->status();
    Slice hv = index->value();
    BlockHandle handle;
    Status s = handle.DecodeFrom(&hv);
    if (!s.ok()) return s;
    const FilterBlockReader* filter = rep_->Filter();
    // ExtractUserKey needs the 8-byte tag to be there, so a shorter key bypasses the filter.
    if (filter && internal_key.size() >= 8 && !filter->KeyMayMatch(handle.offset(), ExtractUserKey(internal_key))) {
        return Status::OK();
    }
    Rep::BlockRef ref;
    s = rep_->ReadDataBlock(options, handle, &ref);
    if (!s.ok()) return s;
    {
        std::unique_ptr<Iterator> it(ref.block->NewIterator(&SafeInternalCompare));
        it->Seek(internal_key);
        // Both slices belong to the iterator and its block, so on_entry must copy whatever it
        // wants to keep.
        if (it->Valid()) on_entry(it->key(), it->value());
        s = it->status();
    }
    // The inner scope has already destroyed the iterator, so the block can be let go.
    ref.Reset();
    return s;
}

// Gives the start of the block, so two keys in the same block get the same offset and a size
// estimate of 0 between them.
uint64_t Table::ApproximateOffsetOf(const Slice& internal_key) const {
    std::unique_ptr<Iterator> index(rep_->index_block->NewIterator(&SafeInternalCompare));
    index->Seek(internal_key);
    if (index->Valid()) {
        Slice hv = index->value();
        BlockHandle handle;
        if (handle.DecodeFrom(&hv).ok()) return handle.offset();
    }
    // For a key past the last separator, or an unreadable handle: the metaindex follows the data
    // blocks, so its offset stands for the end of the data.
    return rep_->metaindex_handle.offset();
}

Iterator* Table::NewIndexIterator() const { return rep_->index_block->NewIterator(&SafeInternalCompare); }

// The checksum is checked on every call, whatever the read options. After an error stored may hold
// unverified bytes.
Status Table::ReadStoredBlock(const Slice& encoded_handle, std::string* stored, unsigned char* id,
                              std::string* decoded) const {
    Slice input = encoded_handle;
    BlockHandle handle;
    Status s = handle.DecodeFrom(&input);
    if (!s.ok()) return s;
    const uint64_t file_size = rep_->file->size();
    const uint64_t n = handle.size();
    // Each subtraction relies on the test before it, so huge values from a damaged handle cannot
    // wrap. In a 1000-byte file at offset 900, a size of 95 just leaves room for the 5-byte
    // trailer and 96 is refused. This comes before the resize, so a bad size cannot ask for a huge
    // buffer.
    if (handle.offset() > file_size || n > file_size - handle.offset() ||
        file_size - handle.offset() - n < kBlockTrailerSize)
        return Status::Corruption("block handle points past the end of the file");
    stored->resize(static_cast<size_t>(n) + kBlockTrailerSize);
    const int64_t got = rep_->file->read(handle.offset(), stored->size(), &(*stored)[0]);
    if (got < 0) return Status::IOError("cannot read table block", Slice(), platform::lastErrorKind());
    if (static_cast<uint64_t>(got) != stored->size()) return Status::Corruption("truncated block read");
    const char* data = stored->data();
    // The trailer is the compression id at n and the masked crc at n + 1; the crc covers the n
    // content bytes plus the id, hence n + 1 bytes.
    if (crc32c::Unmask(DecodeFixed32(data + n + 1)) != crc32c::Value(data, static_cast<size_t>(n) + 1))
        return Status::Corruption("block checksum mismatch");
    *id = static_cast<unsigned char>(data[n]);
    if (*id < 32) rep_->ids_seen.fetch_or(uint32_t{1} << *id);
    if (!decoded) return Status::OK();
    // Only the n content bytes are passed on, without the trailer.
    return DecompressBlock(rep_->options->compressors, *id, data, static_cast<size_t>(n), decoded);
}

uint32_t Table::CompressionIdsSeen() const { return rep_->ids_seen.load(); }

}  // namespace leveldb
