#pragma once
// Builds one block: keys must be added in strictly increasing order. Every
// restart_interval-th entry stores its key whole so readers can binary-search.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "leveldb/slice.h"

namespace leveldb {

class BlockBuilder {
public:
    explicit BlockBuilder(int restart_interval);
    BlockBuilder(const BlockBuilder&) = delete;
    BlockBuilder& operator=(const BlockBuilder&) = delete;

    void Reset();
    void Add(const Slice& key, const Slice& value);
    // Appends the restart array; the slice stays valid until Reset().
    Slice Finish();
    // Size of the block if finished now (raw entries + restart array).
    size_t CurrentSizeEstimate() const;
    bool empty() const { return buffer_.empty(); }
    // Moves the finished block out (the builder is Reset()).
    std::string Release();

private:
    int restart_interval_;
    std::string buffer_;
    std::vector<uint32_t> restarts_;
    int counter_ = 0;
    bool finished_ = false;
    std::string last_key_;
};

}  // namespace leveldb
