/*
 * Declares the interface for storing, finding and dropping cached entries through opaque handles,
 * with a factory that returns an implementation as a raw pointer.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include "leveldb/slice.h"

namespace leveldb {

// A thread-safe cache of decoded blocks, charged by byte size.
class Cache {
public:
    struct Handle {};

    Cache() = default;
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;
    virtual ~Cache() = default;

    // The deleter is a plain function pointer and carries no state, so it must work from the key
    // and value alone.
    virtual Handle* Insert(const Slice& key, void* value, size_t charge,
                           void (*deleter)(const Slice& key, void* value)) = 0;
    virtual Handle* Lookup(const Slice& key) = 0;
    virtual void Release(Handle* handle) = 0;
    virtual void* Value(Handle* handle) = 0;
    virtual void Erase(const Slice& key) = 0;
    virtual uint64_t NewId() = 0;
    virtual size_t TotalCharge() const = 0;
};

Cache* NewLRUCache(size_t capacity);

}  // namespace leveldb
