#pragma once
// Open tables by file number, so a table's index and filter are read once and
// its file stays open while it is in use. Entries are shared: an iterator keeps
// its table alive even after the cache evicted it.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include "leveldb/iterator.h"
#include "leveldb/options.h"
#include "leveldb/status.h"
#include "table/table.h"

namespace leveldb {

class TableCache {
public:
    // options must outlive the cache; capacity is a count of open tables.
    TableCache(const std::string& dbname, const Options* options, size_t capacity);

    // Opens table number (as .ldb, else .sst) or finds it in the cache.
    Status FindTable(uint64_t number, uint64_t file_size, std::shared_ptr<Table>* table);

    // Iterator over the table's internal keys; an error iterator when it cannot be opened.
    Iterator* NewIterator(const ReadOptions& options, uint64_t number, uint64_t file_size);

    Status Get(const ReadOptions& options, uint64_t number, uint64_t file_size, const Slice& internal_key,
               const std::function<void(const Slice&, const Slice&)>& on_entry);

    void Evict(uint64_t number);

private:
    struct Entry {
        std::shared_ptr<Table> table;
        std::list<uint64_t>::iterator lru;
    };

    const std::string dbname_;
    const Options* options_;
    const size_t capacity_;
    std::mutex mu_;
    std::unordered_map<uint64_t, Entry> map_;
    std::list<uint64_t> lru_;  // most recently used at the front
};

}  // namespace leveldb
