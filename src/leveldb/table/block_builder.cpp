/*
 * Builds blocks in the layout that Block reads: entries that store only the part of the key
 * differing from the previous one, then the restart offsets and their count. Keys are added in
 * order, Finish appends the trailer, and Reset or Release prepares for the next block.
 */
#include "table/block_builder.h"

#include <algorithm>
#include <cassert>

#include "util/coding.h"

namespace leveldb {

// An interval of 0 would make the first Add record offset 0 twice, and Block rejects offsets that
// do not ascend.
BlockBuilder::BlockBuilder(int restart_interval) : restart_interval_(std::max(1, restart_interval)) {
    restarts_.push_back(0);
}

void BlockBuilder::Reset() {
    buffer_.clear();
    restarts_.clear();
    restarts_.push_back(0);
    counter_ = 0;
    finished_ = false;
    last_key_.clear();
}

size_t BlockBuilder::CurrentSizeEstimate() const {
    return buffer_.size() + restarts_.size() * sizeof(uint32_t) + sizeof(uint32_t);
}

Slice BlockBuilder::Finish() {
    for (uint32_t r : restarts_) PutFixed32(&buffer_, r);
    PutFixed32(&buffer_, static_cast<uint32_t>(restarts_.size()));
    finished_ = true;
    // The slice points into buffer_, so it must be used before Reset or Release.
    return Slice(buffer_);
}

std::string BlockBuilder::Release() {
    if (!finished_) Finish();
    std::string out;
    out.swap(buffer_);
    Reset();
    return out;
}

void BlockBuilder::Add(const Slice& key, const Slice& value) {
    assert(!finished_);
    size_t shared = 0;
    if (counter_ < restart_interval_) {
        const size_t min_len = std::min(last_key_.size(), key.size());
        while (shared < min_len && last_key_[shared] == key[shared]) ++shared;
    } else {
        // A new run starts here with shared left at 0, so the key is written whole. With an
        // interval of 16, the 17th entry is the first to do so.
        restarts_.push_back(static_cast<uint32_t>(buffer_.size()));
        counter_ = 0;
    }
    const size_t non_shared = key.size() - shared;
    PutVarint32(&buffer_, static_cast<uint32_t>(shared));
    PutVarint32(&buffer_, static_cast<uint32_t>(non_shared));
    PutVarint32(&buffer_, static_cast<uint32_t>(value.size()));
    buffer_.append(key.data() + shared, non_shared);
    buffer_.append(value.data(), value.size());
    last_key_.resize(shared);
    last_key_.append(key.data() + shared, non_shared);
    ++counter_;
}

}  // namespace leveldb
