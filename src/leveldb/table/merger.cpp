/*
 * Merges sorted child iterators by repeatedly picking the one with the smallest internal key.
 * Seeks position all children and Next moves just the current one; Check then caches the moved
 * child's key and validity, and FindSmallest scans those caches. An error clears current_, which
 * makes the merge invalid until a later seek succeeds.
 */
#include "table/merger.h"

#include "db/dbformat.h"

namespace leveldb {

namespace {

class MergingIterator : public Iterator {
public:
    explicit MergingIterator(std::vector<std::unique_ptr<Iterator>> children)
        : children_(std::move(children)), keys_(children_.size()), valid_(children_.size(), false) {}

    bool Valid() const override { return current_ != nullptr; }

    void SeekToFirst() override {
        status_ = Status::OK();
        for (size_t i = 0; i < children_.size(); ++i) {
            children_[i]->SeekToFirst();
            if (!Check(i)) return;
        }
        FindSmallest();
    }

    void Seek(const Slice& target) override {
        status_ = Status::OK();
        for (size_t i = 0; i < children_.size(); ++i) {
            children_[i]->Seek(target);
            if (!Check(i)) return;
        }
        FindSmallest();
    }

    void Next() override {
        // Requires Valid(). The other children already stand at their next candidates, so one move
        // and one check suffice.
        children_[index_]->Next();
        if (!Check(index_)) return;
        FindSmallest();
    }

    Slice key() const override { return keys_[index_]; }
    Slice value() const override { return current_->value(); }

    Status status() const override {
        if (!status_.ok()) return status_;
        for (const auto& c : children_) {
            Status s = c->status();
            if (!s.ok()) return s;
        }
        return Status::OK();
    }

private:
    // Caches child i's position; false (and the merge stopped) when it ran into
    // an error. The cached key stays valid until that child moves again.
    bool Check(size_t i) {
        Iterator* child = children_[i].get();
        Status s;
        valid_[i] = child->Valid();
        if (valid_[i]) {
            keys_[i] = child->key();
            // The comparison needs the 8-byte tag, so a shorter key must be stopped before
            // FindSmallest sees it.
            if (keys_[i].size() >= 8) return true;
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
        current_ = nullptr;
        for (size_t i = 0; i < children_.size(); ++i) {
            if (!valid_[i]) continue;
            // The null test comes first because index_ may be stale until a candidate is chosen.
            // With keys c, a, b the choice goes from child 0 to child 1 and stays there.
            if (current_ == nullptr || CompareInternalKey(keys_[i], keys_[index_]) < 0) {
                current_ = children_[i].get();
                index_ = i;
            }
        }
    }

    std::vector<std::unique_ptr<Iterator>> children_;
    std::vector<Slice> keys_;
    std::vector<bool> valid_;
    Iterator* current_ = nullptr;
    size_t index_ = 0;
    Status status_;
};

}  // namespace

Iterator* NewMergingIterator(std::vector<std::unique_ptr<Iterator>> children) {
    // A lone child is returned as it is, without the key length check. An empty vector gives a
    // merge that is never valid.
    if (children.size() == 1) return children[0].release();
    return new MergingIterator(std::move(children));
}

}  // namespace leveldb
