#pragma once
// A decoded data, index or metaindex block: prefix-compressed entries followed by
// the restart array. The restart array is checked once on construction; every
// entry is checked as it is decoded, so damaged blocks give Corruption, never an
// out-of-bounds read.
#include <cstddef>
#include <cstdint>
#include <string>
#include "leveldb/iterator.h"
#include "leveldb/slice.h"

namespace leveldb {

class DecompressAllocator;

// Three-way key comparison used for seeking inside a block.
using KeyCompare = int (*)(const Slice& a, const Slice& b);
int BytewiseCompare(const Slice& a, const Slice& b);  // metaindex keys

class Block {
public:
    // Takes the decoded block bytes. When allocator is given, the buffer goes back
    // to it when the block is destroyed (the allocator must outlive the block).
    explicit Block(std::string&& contents, DecompressAllocator* allocator = nullptr);
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block();

    size_t size() const { return data_.size(); }
    size_t capacity() const { return data_.capacity(); }
    // False when the restart array is malformed; iterators then report Corruption.
    bool ok() const { return restart_offset_ != kBad; }

    // The iterator refers to this block, which must outlive it.
    Iterator* NewIterator(KeyCompare cmp) const;

private:
    class Iter;
    static constexpr uint32_t kBad = ~uint32_t{0};

    std::string data_;
    DecompressAllocator* allocator_;
    uint32_t restart_offset_ = kBad;  // start of the restart array
    uint32_t num_restarts_ = 0;
};

}  // namespace leveldb
