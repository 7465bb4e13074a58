#pragma once
// Access to a batch's byte form, which is also the payload of one log record:
// fixed64 sequence | fixed32 count | records (01 key value, 00 key).
#include <cstdint>
#include "db/dbformat.h"
#include "leveldb/write_batch.h"

namespace leveldb {

class MemTable;

class WriteBatchInternal {
public:
    static constexpr size_t kHeader = 12;

    static int Count(const WriteBatch* batch);
    static void SetCount(WriteBatch* batch, int n);
    static SequenceNumber Sequence(const WriteBatch* batch);
    static void SetSequence(WriteBatch* batch, SequenceNumber seq);

    static Slice Contents(const WriteBatch* batch) { return Slice(batch->rep_); }
    static size_t ByteSize(const WriteBatch* batch) { return batch->rep_.size(); }
    // Corruption when contents is shorter than the header; the records themselves
    // are checked when the batch is iterated or applied.
    static Status SetContents(WriteBatch* batch, const Slice& contents);

    // Applies every record at its own sequence number. Checks the whole batch
    // first, so a damaged batch changes nothing.
    static Status InsertInto(const WriteBatch* batch, MemTable* memtable);
};

}  // namespace leveldb
