/*
 * Provides an iterator that has no entries and ignores all movement. Callers tell an empty result
 * from a failed one through status(), which keeps returning the status given at construction, even
 * after a seek.
 */
#include "leveldb/iterator.h"

namespace leveldb {
namespace {

class EmptyIterator : public Iterator {
public:
    explicit EmptyIterator(const Status& s) : status_(s) {}
    bool Valid() const override { return false; }
    void SeekToFirst() override {}
    void Seek(const Slice&) override {}
    void Next() override {}
    Slice key() const override { return Slice(); }
    Slice value() const override { return Slice(); }
    Status status() const override { return status_; }

private:
    Status status_;
};

}  // namespace

Iterator* NewEmptyIterator() { return new EmptyIterator(Status::OK()); }
Iterator* NewErrorIterator(const Status& status) { return new EmptyIterator(status); }

}  // namespace leveldb
