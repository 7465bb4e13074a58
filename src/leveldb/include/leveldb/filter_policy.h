#pragma once
#include <string>
#include "leveldb/slice.h"

namespace leveldb {

class FilterPolicy {
public:
    virtual ~FilterPolicy() = default;
    // Stored in the table's metaindex as "filter." + Name().
    virtual const char* Name() const = 0;
    virtual void CreateFilter(const Slice* keys, int n, std::string* dst) const = 0;
    virtual bool KeyMayMatch(const Slice& key, const Slice& filter) const = 0;
};

// The standard bloom filter ("leveldb.BuiltinBloomFilter2"), readable by any LevelDB.
const FilterPolicy* NewBloomFilterPolicy(int bits_per_key);

}  // namespace leveldb
