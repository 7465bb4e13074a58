/*
 * Merges several sorted iterators into one ascending stream of internal keys. Each positioning
 * call moves the children, passes every moved child through Check, then lets FindSmallest pick the
 * child that key() and value() read from. Next advances just that child, so the others must stay
 * where they are between calls. An error in a child ends the merge.
 */
#include "merger.h"

#include "dbformat.h"

namespace leveldb {

namespace {

class MergingIterator : public Iterator {
public:
    explicit MergingIterator(std::vector<std::unique_ptr<Iterator>> children) : children_(std::move(children)) {}

    bool Valid() const override { return current_ != nullptr; }

    void SeekToFirst() override {
        status_ = Status::OK();
        for (auto& c : children_) {
            c->SeekToFirst();
            if (!Check(c.get())) return;
        }
        FindSmallest();
    }

    void Seek(const Slice& target) override {
        status_ = Status::OK();
        for (auto& c : children_) {
            c->Seek(target);
            if (!Check(c.get())) return;
        }
        FindSmallest();
    }

    void Next() override {
        current_->Next();
        if (!Check(current_)) return;
        FindSmallest();
    }

    Slice key() const override { return current_->key(); }
    Slice value() const override { return current_->value(); }

    Status status() const override {
        if (!status_.ok()) return status_;
        for (const auto& c : children_) {
            Status s = c->status();
            // Also asks the children, since one may hold an error that no move has passed through
            // Check.
            if (!s.ok()) return s;
        }
        return Status::OK();
    }

private:
    // False (and the merge stopped) when child ran into an error.
    bool Check(Iterator* child) {
        // An exhausted child without an error passes. Keys under 8 bytes are refused here, before
        // FindSmallest hands them to CompareInternalKey.
        Status s;
        if (child->Valid()) {
            if (child->key().size() >= 8) return true;
            s = Status::Corruption("table entry key is shorter than its tag");
        } else {
            s = child->status();
        }
        if (s.ok()) return true;
        status_ = s;
        current_ = nullptr;
        return false;
    }

    void FindSmallest() {
        Iterator* smallest = nullptr;
        for (auto& c : children_) {
            if (!c->Valid()) continue;
            // The strict comparison means the earlier child wins when two keys compare equal; the
            // other one comes up on a later step.
            if (smallest == nullptr || CompareInternalKey(c->key(), smallest->key()) < 0) smallest = c.get();
        }
        current_ = smallest;
    }

    std::vector<std::unique_ptr<Iterator>> children_;
    Iterator* current_ = nullptr;
    Status status_;
};

}  // namespace

Iterator* NewMergingIterator(std::vector<std::unique_ptr<Iterator>> children) {
    // A single child is handed over unwrapped, so its keys do not go through Check. An empty list
    // gives an iterator that is never valid.
    if (children.size() == 1) return children[0].release();
    return new MergingIterator(std::move(children));
}

}  // namespace leveldb
