#pragma once
// The in-memory write buffer: every put and delete since the last flush, ordered
// by internal key in a skip list whose nodes and entries live in one arena, so
// memory use is known and freeing is one step. One writer at a time; readers may
// iterate while that writer inserts (links are published with release stores).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "db/dbformat.h"
#include "leveldb/iterator.h"
#include "leveldb/status.h"

namespace leveldb {

class MemTable {
public:
    MemTable();
    ~MemTable();
    MemTable(const MemTable&) = delete;
    MemTable& operator=(const MemTable&) = delete;

    void Add(SequenceNumber seq, ValueType type, const Slice& user_key, const Slice& value);

    // True when the memtable decides the key at the lookup's sequence: then *s is
    // OK with *value set for a live value, or NotFound for a deletion.
    bool Get(const LookupKey& key, std::string* value, Status* s) const;

    // Bytes taken from the arena (entries, nodes and the unusable tails of full
    // blocks); the free end of the current block does not count.
    size_t ApproximateMemoryUsage() const {
        return arena_bytes_.load(std::memory_order_relaxed) - alloc_remaining_;
    }
    bool Empty() const { return entries_ == 0; }
    uint64_t EntryCount() const { return entries_; }

    struct Node;

private:
    friend class MemTableIterator;
    static constexpr int kMaxHeight = 12;

    char* Allocate(size_t bytes);
    int RandomHeight();
    // First node whose key is >= the internal key target; fills prev when given.
    Node* FindGreaterOrEqual(const Slice& target, Node** prev) const;

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* alloc_ptr_ = nullptr;
    size_t alloc_remaining_ = 0;
    std::atomic<size_t> arena_bytes_{0};

    Node* head_;
    std::atomic<int> max_height_{1};
    uint32_t rnd_ = 0x2545F491u;
    uint64_t entries_ = 0;
};

// Iterates the memtable's internal keys (key() is the internal key). The iterator
// shares ownership, so the memtable outlives a flush that replaces it.
Iterator* NewMemTableIterator(std::shared_ptr<const MemTable> mem);

}  // namespace leveldb
