/*
 * Builds and reads a batch of puts and deletes held as one byte string, rep_, whose first 12 bytes
 * carry the sequence and the record count. Put, Delete and Append extend the string and keep the
 * count in step, while Iterate parses it back and checks the two against each other. InsertInto
 * goes through Iterate twice, first to validate and then to fill the memtable. The sequence is
 * that of the first record and has to be set before InsertInto, which numbers the rest from it.
 */
#include "db/write_batch_internal.h"

#include "util/coding.h"
#include "db/memtable.h"

namespace leveldb {

namespace {

enum : char { kRecordDeletion = 0x0, kRecordValue = 0x1 };

}  // namespace

WriteBatch::WriteBatch() { Clear(); }

void WriteBatch::Clear() {
    rep_.clear();
    // resize zero-fills the header, so an empty batch has sequence 0 and count 0, and the fixed
    // offsets used by the accessors exist from the start.
    rep_.resize(WriteBatchInternal::kHeader);
}

size_t WriteBatch::ApproximateSize() const { return rep_.size(); }

int WriteBatch::Count() const { return WriteBatchInternal::Count(this); }

// Putting key "k" and value "v1" appends the tag, a length byte and 1 key byte, then a length byte
// and 2 value bytes: 6 bytes, taking an empty batch from 12 to 18.
void WriteBatch::Put(const Slice& key, const Slice& value) {
    WriteBatchInternal::SetCount(this, WriteBatchInternal::Count(this) + 1);
    rep_.push_back(kRecordValue);
    PutLengthPrefixedSlice(&rep_, key);
    PutLengthPrefixedSlice(&rep_, value);
}

void WriteBatch::Delete(const Slice& key) {
    WriteBatchInternal::SetCount(this, WriteBatchInternal::Count(this) + 1);
    rep_.push_back(kRecordDeletion);
    PutLengthPrefixedSlice(&rep_, key);
}

void WriteBatch::Append(const WriteBatch& source) {
    WriteBatchInternal::SetCount(this, Count() + source.Count());
    // The source's header is skipped: its count was added above, and its records take their
    // numbers from this batch's sequence.
    rep_.append(source.rep_.data() + WriteBatchInternal::kHeader,
                source.rep_.size() - WriteBatchInternal::kHeader);
}

// A null handler turns this into a pure check. With a handler, records are delivered as they are
// parsed, so it may already have seen some when an error is returned.
Status WriteBatch::Iterate(Handler* handler) const {
    Slice input(rep_);
    if (input.size() < WriteBatchInternal::kHeader) return Status::Corruption("write batch shorter than its header");
    input.remove_prefix(WriteBatchInternal::kHeader);
    const uint32_t declared = DecodeFixed32(rep_.data() + 8);
    uint32_t found = 0;
    while (!input.empty()) {
        const char tag = input[0];
        input.remove_prefix(1);
        Slice key, value;
        if (tag == kRecordValue) {
            if (!GetLengthPrefixedSlice(&input, &key) || !GetLengthPrefixedSlice(&input, &value))
                return Status::Corruption("bad put record in write batch");
            if (handler) handler->Put(key, value);
        } else if (tag == kRecordDeletion) {
            if (!GetLengthPrefixedSlice(&input, &key)) return Status::Corruption("bad delete record in write batch");
            if (handler) handler->Delete(key);
        } else {
            return Status::Corruption("unknown record type in write batch");
        }
        // The handler has already run for this record when the count is compared, which is one
        // reason InsertInto makes a separate checking pass first.
        if (++found > declared) return Status::Corruption("write batch holds more records than its count");
    }
    if (found != declared) return Status::Corruption("write batch holds fewer records than its count");
    return Status::OK();
}

int WriteBatchInternal::Count(const WriteBatch* batch) {
    return static_cast<int>(DecodeFixed32(batch->rep_.data() + 8));
}

void WriteBatchInternal::SetCount(WriteBatch* batch, int n) {
    EncodeFixed32(&batch->rep_[8], static_cast<uint32_t>(n));
}

SequenceNumber WriteBatchInternal::Sequence(const WriteBatch* batch) {
    return DecodeFixed64(batch->rep_.data());
}

void WriteBatchInternal::SetSequence(WriteBatch* batch, SequenceNumber seq) {
    EncodeFixed64(&batch->rep_[0], seq);
}

Status WriteBatchInternal::SetContents(WriteBatch* batch, const Slice& contents) {
    // Exactly 12 bytes is accepted as an empty batch. On failure the batch keeps its old contents.
    if (contents.size() < kHeader) return Status::Corruption("log record too small for a write batch");
    batch->rep_.assign(contents.data(), contents.size());
    return Status::OK();
}

namespace {

// Gives consecutive sequence numbers to the records in batch order, deletions included: three
// records starting at 100 get 100, 101 and 102. A later record for the same key is therefore the
// newer one.
class MemTableInserter : public WriteBatch::Handler {
public:
    MemTableInserter(SequenceNumber seq, MemTable* mem) : seq_(seq), mem_(mem) {}
    void Put(const Slice& key, const Slice& value) override { mem_->Add(seq_++, kTypeValue, key, value); }
    void Delete(const Slice& key) override { mem_->Add(seq_++, kTypeDeletion, key, Slice()); }

private:
    SequenceNumber seq_;
    MemTable* mem_;
};

}  // namespace

Status WriteBatchInternal::InsertInto(const WriteBatch* batch, MemTable* memtable) {
    Status s = batch->Iterate(nullptr);
    if (!s.ok()) return s;
    const SequenceNumber first = Sequence(batch);
    // The first test guards the subtraction in the second from wrapping. If first is 2 below the
    // maximum, a count of 2 passes and 3 is refused.
    if (first > kMaxSequenceNumber || static_cast<uint64_t>(Count(batch)) > kMaxSequenceNumber - first)
        return Status::Corruption("write batch sequence out of range");
    MemTableInserter inserter(first, memtable);
    return batch->Iterate(&inserter);
}

}  // namespace leveldb
