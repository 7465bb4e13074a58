#pragma once
#include "leveldb/slice.h"
#include "leveldb/status.h"

namespace leveldb {

// Forward iterator over key/value pairs in bytewise key order. key() and value()
// stay valid until the next move or until the iterator is deleted.
class Iterator {
public:
    Iterator() = default;
    Iterator(const Iterator&) = delete;
    Iterator& operator=(const Iterator&) = delete;
    virtual ~Iterator() = default;

    virtual bool Valid() const = 0;
    virtual void SeekToFirst() = 0;
    // Position at the first key at or after target.
    virtual void Seek(const Slice& target) = 0;
    virtual void Next() = 0;
    virtual Slice key() const = 0;
    virtual Slice value() const = 0;
    virtual Status status() const = 0;
};

// An iterator with nothing in it, carrying the given status.
Iterator* NewEmptyIterator();
Iterator* NewErrorIterator(const Status& status);

}  // namespace leveldb
