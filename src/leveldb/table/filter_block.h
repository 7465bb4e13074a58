#pragma once
// The table's filter block: one filter per 2 KiB window of data-block start
// offsets (base lg 11), then the offset array, its position and the base lg.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "leveldb/slice.h"

namespace leveldb {

class FilterPolicy;

static constexpr int kFilterBaseLg = 11;

// Call sequence: (StartBlock AddKey*)* Finish. AddKey takes user keys.
class FilterBlockBuilder {
public:
    explicit FilterBlockBuilder(const FilterPolicy* policy);
    FilterBlockBuilder(const FilterBlockBuilder&) = delete;
    FilterBlockBuilder& operator=(const FilterBlockBuilder&) = delete;

    // A data block starts at block_offset; keys added next belong to it.
    void StartBlock(uint64_t block_offset);
    void AddKey(const Slice& key);
    Slice Finish();

private:
    void GenerateFilter();

    const FilterPolicy* policy_;
    std::string keys_;               // flattened key bytes
    std::vector<size_t> start_;      // offset of each key in keys_
    std::string result_;
    std::vector<Slice> tmp_keys_;
    std::vector<uint32_t> filter_offsets_;
};

class FilterBlockReader {
public:
    // contents must outlive the reader. A malformed block filters nothing.
    FilterBlockReader(const FilterPolicy* policy, const Slice& contents);
    bool KeyMayMatch(uint64_t block_offset, const Slice& key) const;

private:
    const FilterPolicy* policy_;
    const char* data_ = nullptr;    // start of the filter data
    const char* offset_ = nullptr;  // start of the offset array
    size_t num_ = 0;
    size_t base_lg_ = 0;
};

}  // namespace leveldb
