/*
 * Builds and reads a table's filter block, which lets a lookup skip a data block that cannot hold
 * its key. The builder gathers flattened keys until StartBlock or Finish closes a window, then
 * GenerateFilter appends the filter to result_ and records where it begins. The reader shifts a
 * block's offset to pick the filter and answers true when the layout cannot be used.
 */
#include "table/filter_block.h"

#include "util/coding.h"
#include "leveldb/filter_policy.h"

namespace leveldb {

static constexpr uint64_t kFilterBase = uint64_t{1} << kFilterBaseLg;

FilterBlockBuilder::FilterBlockBuilder(const FilterPolicy* policy) : policy_(policy) {}

void FilterBlockBuilder::StartBlock(uint64_t block_offset) {
    // Offset 5000 gives index 2. With no filters recorded yet, the loop runs twice: the first
    // round takes the pending keys, the second records an empty window.
    const uint64_t filter_index = block_offset / kFilterBase;
    while (filter_index > filter_offsets_.size()) GenerateFilter();
}

void FilterBlockBuilder::AddKey(const Slice& key) {
    start_.push_back(keys_.size());
    keys_.append(key.data(), key.size());
}

Slice FilterBlockBuilder::Finish() {
    if (!start_.empty()) GenerateFilter();
    const uint32_t array_offset = static_cast<uint32_t>(result_.size());
    for (uint32_t off : filter_offsets_) PutFixed32(&result_, off);
    PutFixed32(&result_, array_offset);
    result_.push_back(static_cast<char>(kFilterBaseLg));
    return Slice(result_);
}

void FilterBlockBuilder::GenerateFilter() {
    filter_offsets_.push_back(static_cast<uint32_t>(result_.size()));
    const size_t num_keys = start_.size();
    if (num_keys == 0) return;  // an empty filter: offsets equal
    // An extra end position lets the last key's length be computed like the others.
    start_.push_back(keys_.size());
    tmp_keys_.resize(num_keys);
    for (size_t i = 0; i < num_keys; ++i) {
        tmp_keys_[i] = Slice(keys_.data() + start_[i], start_[i + 1] - start_[i]);
    }
    policy_->CreateFilter(tmp_keys_.data(), static_cast<int>(num_keys), &result_);
    // The slices point into keys_, so both are cleared only after the policy has used them.
    tmp_keys_.clear();
    keys_.clear();
    start_.clear();
}

FilterBlockReader::FilterBlockReader(const FilterPolicy* policy, const Slice& contents) : policy_(policy) {
    const size_t n = contents.size();
    if (n < 5) return;  // no usable filter: everything may match
    base_lg_ = static_cast<unsigned char>(contents[n - 1]);
    const uint32_t last_word = DecodeFixed32(contents.data() + n - 5);
    // This bound also keeps the subtraction for num_ from wrapping around.
    if (last_word > n - 5) return;
    data_ = contents.data();
    offset_ = data_ + last_word;
    num_ = (n - 5 - last_word) / 4;
}

bool FilterBlockReader::KeyMayMatch(uint64_t block_offset, const Slice& key) const {
    // Shifting a 64-bit value by 64 or more is undefined, so such a base is refused before the
    // shift.
    if (data_ == nullptr || base_lg_ >= 64) return true;
    const uint64_t index = block_offset >> base_lg_;
    if (index >= num_) return true;
    const uint32_t start = DecodeFixed32(offset_ + index * 4);
    // The next offset, or the offset array itself for the last filter.
    const uint32_t limit = (index + 1 < num_) ? DecodeFixed32(offset_ + index * 4 + 4)
                                              : static_cast<uint32_t>(offset_ - data_);
    if (start <= limit && limit <= static_cast<size_t>(offset_ - data_)) {
        if (start == limit) return false;  // no key falls in this window
        return policy_->KeyMayMatch(key, Slice(data_ + start, limit - start));
    }
    return true;  // malformed offsets: do not hide data
}

}  // namespace leveldb
