/*
 * Walks the internal entries and stops only at those a reader at one fixed sequence may see. The
 * seeks and Next position the inner iterator, then FindNextUserEntry moves it forward to the next
 * live entry and sets valid_. Key and value are read straight from the inner iterator, so it rests
 * on the entry being shown.
 */
#include "db/db_iter.h"

#include <string>

#include "db/version_set.h"

namespace leveldb {

namespace {

class DBIter : public Iterator {
public:
    DBIter(std::unique_ptr<Iterator> internal, SequenceNumber sequence, std::shared_ptr<const Version> pin)
        : pin_(std::move(pin)), iter_(std::move(internal)), sequence_(sequence) {}

    bool Valid() const override { return valid_; }
    Slice key() const override { return ExtractUserKey(iter_->key()); }
    Slice value() const override { return iter_->value(); }
    Status status() const override { return status_.ok() ? iter_->status() : status_; }

    void SeekToFirst() override {
        status_ = Status::OK();
        iter_->SeekToFirst();
        FindNextUserEntry(false);
    }

    void Seek(const Slice& target) override {
        status_ = Status::OK();
        LookupKey lookup(target, sequence_);
        iter_->Seek(lookup.internal_key());
        FindNextUserEntry(false);
    }

    // Requires Valid(), since key() reads the current entry. The key is copied because the inner
    // iterator moves on before the comparison.
    void Next() override {
        // Every older version of the current key comes next in the stream; skip them.
        skip_.assign(key().data(), key().size());
        iter_->Next();
        FindNextUserEntry(true);
    }

private:
    // With sequence_ 8 and entries b@9 value, b@7 deletion, b@3 value: b@9 is too new, b@7 puts b
    // in skip_, and b@3 is then passed over, so b never shows.
    void FindNextUserEntry(bool skipping) {
        for (; iter_->Valid(); iter_->Next()) {
            ParsedInternalKey ikey;
            if (!ParseInternalKey(iter_->key(), &ikey)) {
                status_ = Status::Corruption("bad internal key in database");
                valid_ = false;
                return;
            }
            // Must precede the deletion check, or a deletion newer than this view would hide a
            // value it still sees.
            if (ikey.sequence > sequence_) continue;  // written after this view was taken
            if (skipping && ikey.user_key.compare(skip_) <= 0) continue;
            if (ikey.type == kTypeDeletion) {
                skip_.assign(ikey.user_key.data(), ikey.user_key.size());
                skipping = true;
                continue;
            }
            valid_ = true;
            return;
        }
        valid_ = false;
    }

    std::shared_ptr<const Version> pin_;  // declared first: outlives the table iterators
    std::unique_ptr<Iterator> iter_;
    const SequenceNumber sequence_;
    std::string skip_;
    bool valid_ = false;
    Status status_;
};

}  // namespace

Iterator* NewDBIterator(std::unique_ptr<Iterator> internal, SequenceNumber sequence,
                        std::shared_ptr<const Version> pin) {
    return new DBIter(std::move(internal), sequence, std::move(pin));
}

}  // namespace leveldb
