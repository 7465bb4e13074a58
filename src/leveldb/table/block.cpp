/*
 * Reads blocks of prefix-compressed entries. The constructor locates the restart array at the end
 * of the bytes and validates it; a failed check leaves the block not ok, and its iterators start
 * out with a Corruption status. An iterator rebuilds each key from the one before it, so it can
 * only walk forward from a restart point, where a key is stored whole. Seek therefore does a
 * binary search over restart points and then a linear scan.
 */
#include "table/block.h"

#include "util/coding.h"
#include "leveldb/compressor.h"

namespace leveldb {

int BytewiseCompare(const Slice& a, const Slice& b) { return a.compare(b); }

Block::Block(std::string&& contents, DecompressAllocator* allocator)
    : data_(std::move(contents)), allocator_(allocator) {
    const size_t n = data_.size();
    // The last 4 bytes hold the restart count, and the offsets sit just before them. With n = 20
    // at most 4 restarts fit; a count of 2 puts the array at 20 - 4 - 8 = 8. Each early return
    // leaves restart_offset_ at kBad.
    if (n < 4) return;
    const uint32_t num = DecodeFixed32(data_.data() + n - 4);
    if (num > (n - 4) / 4) return;
    if (n > 0xffffffffu) return;  // offsets are 32-bit; no sane block is this big
    const uint32_t restarts = static_cast<uint32_t>(n - 4 - 4 * static_cast<size_t>(num));
    // Checked once here so that seeks can trust every restart offset.
    uint32_t prev = 0;
    for (uint32_t i = 0; i < num; ++i) {
        const uint32_t r = DecodeFixed32(data_.data() + restarts + 4 * static_cast<size_t>(i));
        const bool in_range = r < restarts || (r == 0 && restarts == 0);  // 0 in an empty block
        if (!in_range || (i > 0 && r <= prev)) return;
        prev = r;
    }
    num_restarts_ = num;
    restart_offset_ = restarts;
}

Block::~Block() {
    if (allocator_ != nullptr) allocator_->release(std::move(data_));
}

class Block::Iter : public Iterator {
public:
    Iter(const Block* block, KeyCompare cmp)
        : data_(block->data_.data()),
          restarts_(block->restart_offset_),
          num_restarts_(block->num_restarts_),
          cmp_(cmp),
          current_(restarts_),
          next_(restarts_) {
        // A bad block has kBad as its offset, which would make nearly any position look valid.
        // Zeroing the bounds keeps Valid() false and stops every seek before it reads.
        if (!block->ok()) {
            status_ = Status::Corruption("bad block contents (restart array)");
            restarts_ = 0;
            num_restarts_ = 0;
            current_ = next_ = 0;
        }
    }

    bool Valid() const override { return current_ < restarts_; }
    Status status() const override { return status_; }
    Slice key() const override { return Slice(key_); }
    Slice value() const override { return value_; }

    void Next() override {
        if (!Valid()) return;
        ParseEntryAt(next_);
    }

    void SeekToFirst() override {
        key_.clear();
        if (!status_.ok() || num_restarts_ == 0) {
            current_ = next_ = restarts_;  // an empty block (or a damaged one)
            return;
        }
        ParseEntryAt(0);
    }

    void Seek(const Slice& target) override {
        if (!status_.ok() || num_restarts_ == 0 || restarts_ == 0) {
            current_ = next_ = restarts_;
            return;
        }
        // Find the last restart point whose key is < target, then scan forward.
        uint32_t left = 0;
        uint32_t right = num_restarts_ - 1;
        while (left < right) {
            // Rounds up so that the range shrinks on each pass: with left 0 and right 1, mid is 1.
            // Rounding down would give 0, and left = mid would loop forever. Since mid is above
            // left, mid - 1 cannot wrap below zero.
            const uint32_t mid = left + (right - left + 1) / 2;
            Slice mid_key;
            if (!RestartKey(mid, &mid_key)) return;
            if (cmp_(mid_key, target) < 0) left = mid;
            else right = mid - 1;
        }
        // With no previous key, ParseEntryAt rejects an entry that claims a shared prefix, which a
        // restart entry must not have.
        key_.clear();
        const uint32_t start = RestartPoint(left);
        if (start >= restarts_) {
            Fail("restart point out of range");
            return;
        }
        if (!ParseEntryAt(start)) return;
        while (Valid() && cmp_(Slice(key_), target) < 0) ParseEntryAt(next_);
    }

private:
    uint32_t RestartPoint(uint32_t i) const { return DecodeFixed32(data_ + restarts_ + 4 * static_cast<size_t>(i)); }

    void Fail(const char* what) {
        // Keeps the first error. The status is not reset, so later seeks end at once with the
        // iterator invalid.
        if (status_.ok()) status_ = Status::Corruption("bad block entry", what);
        current_ = next_ = restarts_;
        key_.clear();
        value_ = Slice();
    }

    // Decodes the three lengths at p; nullptr when they do not fit before limit.
    static const char* DecodeHeader(const char* p, const char* limit, uint32_t* shared, uint32_t* non_shared,
                                    uint32_t* value_len) {
        // Three lengths take at least one byte each, so this also makes the three direct reads
        // below stay in bounds.
        if (limit - p < 3) return nullptr;
        const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
        // A varint byte of 128 or more continues into the next, and the OR shows whether any of
        // the three does: 5, 12 and 100 give 109, so all are complete.
        if ((u[0] | u[1] | u[2]) < 128) {  // common case: each length fits one byte
            *shared = u[0];
            *non_shared = u[1];
            *value_len = u[2];
            p += 3;
        } else {
            if ((p = GetVarint32Ptr(p, limit, shared)) == nullptr) return nullptr;
            if ((p = GetVarint32Ptr(p, limit, non_shared)) == nullptr) return nullptr;
            if ((p = GetVarint32Ptr(p, limit, value_len)) == nullptr) return nullptr;
        }
        // Summed in 64 bits, because two large 32-bit lengths could wrap to a small number and
        // pass the check.
        if (static_cast<uint64_t>(limit - p) < static_cast<uint64_t>(*non_shared) + *value_len) return nullptr;
        return p;
    }

    bool RestartKey(uint32_t index, Slice* key) {
        const uint32_t offset = RestartPoint(index);
        if (offset >= restarts_) {
            Fail("restart point out of range");
            return false;
        }
        uint32_t shared, non_shared, value_len;
        const char* p = DecodeHeader(data_ + offset, data_ + restarts_, &shared, &non_shared, &value_len);
        // A whole key lets the binary search compare straight from the block bytes, without
        // touching key_.
        if (p == nullptr || shared != 0) {
            Fail("restart entry malformed");
            return false;
        }
        *key = Slice(p, non_shared);
        return true;
    }

    // Makes the entry at offset current; at restarts_ the iterator becomes invalid.
    bool ParseEntryAt(uint32_t offset) {
        current_ = offset;
        if (offset >= restarts_) {
            current_ = next_ = restarts_;
            return false;
        }
        uint32_t shared, non_shared, value_len;
        const char* p = DecodeHeader(data_ + offset, data_ + restarts_, &shared, &non_shared, &value_len);
        // key_ must still hold the preceding entry's key; a prefix longer than that key has no
        // source for its bytes.
        if (p == nullptr || shared > key_.size()) {
            Fail("entry runs past the block");
            return false;
        }
        // After "apple", an entry with shared 4 and the suffix "y" cuts key_ to "appl" and extends
        // it to "apply". The value is not copied and points into the block.
        key_.resize(shared);
        key_.append(p, non_shared);
        value_ = Slice(p + non_shared, value_len);
        next_ = static_cast<uint32_t>((p + non_shared + value_len) - data_);
        return true;
    }

    const char* data_;
    uint32_t restarts_;
    uint32_t num_restarts_;
    KeyCompare cmp_;
    uint32_t current_;
    uint32_t next_;
    std::string key_;
    Slice value_;
    Status status_;
};

Iterator* Block::NewIterator(KeyCompare cmp) const { return new Iter(this, cmp); }

}  // namespace leveldb
