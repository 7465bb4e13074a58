#pragma once
// An immutable sorted table (.ldb / .sst) opened for reading. Keys are internal
// keys. A Table is safe to use from several threads at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "leveldb/iterator.h"
#include "leveldb/options.h"
#include "leveldb/status.h"
#include "platform/platform.h"

namespace leveldb {

class Table {
public:
    // Reads the footer, index block and (when options.filter_policy names the
    // table's filter) the filter block. options must outlive the table (its
    // compressors, block_cache and filter_policy are used on every read).
    // Damaged or truncated files give Corruption.
    static Status Open(const Options& options, std::unique_ptr<platform::RandomAccessFile> file,
                       uint64_t file_size, std::unique_ptr<Table>* table);

    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table();

    // Iterator over all internal keys of the table, in order. Errors reading a
    // block end the iteration with a non-ok status(). Keys come from the file:
    // a damaged table can yield keys that ParseInternalKey rejects.
    Iterator* NewIterator(const ReadOptions& options) const;

    // Point lookup: finds the data block that may hold internal_key, skips it when
    // the bloom filter rejects the user key, otherwise calls on_entry with the
    // first entry >= internal_key in that block (if there is one). The caller
    // compares user keys and decides between value and deletion. Returns a read
    // or corruption error, ok otherwise (also when nothing was found).
    Status InternalGet(const ReadOptions& options, const Slice& internal_key,
                       const std::function<void(const Slice& key, const Slice& value)>& on_entry) const;

    // Approximate file offset where key's data would be (for size estimates).
    uint64_t ApproximateOffsetOf(const Slice& internal_key) const;

    // For compactions that pass data blocks through whole: an iterator over the
    // index block (separator keys, encoded block handles), and one data block's
    // stored bytes (its 5-byte trailer included, checksum verified), its
    // compression id and its decoded content (not decoded when decoded is null).
    // Nothing goes through the block cache.
    Iterator* NewIndexIterator() const;
    Status ReadStoredBlock(const Slice& encoded_handle, std::string* stored, unsigned char* id,
                           std::string* decoded) const;

    // Exposed for tests and the inspection tool: compression ids seen so far
    // (bit i set = id i met in a block read by this table).
    uint32_t CompressionIdsSeen() const;

    struct Rep;  // implementation detail, shared with the table's iterator

private:
    explicit Table(Rep* rep);
    Rep* rep_;
};

}  // namespace leveldb
