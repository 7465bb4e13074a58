#pragma once
#include <string>
#include "leveldb/slice.h"
#include "leveldb/status.h"

namespace leveldb {

// A group of puts and deletes applied atomically, in order. Its representation is
// the log record payload: 8-byte sequence, 4-byte count, then tagged records.
class WriteBatch {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void Put(const Slice& key, const Slice& value) = 0;
        virtual void Delete(const Slice& key) = 0;
    };

    WriteBatch();
    void Put(const Slice& key, const Slice& value);
    void Delete(const Slice& key);
    void Clear();
    void Append(const WriteBatch& source);
    size_t ApproximateSize() const;
    int Count() const;
    Status Iterate(Handler* handler) const;

private:
    friend class WriteBatchInternal;
    std::string rep_;
};

}  // namespace leveldb
