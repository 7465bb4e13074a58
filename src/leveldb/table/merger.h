#pragma once
// Merges several iterators over internal keys into one stream in internal-key
// order. Entries equal across children cannot happen (sequence numbers are
// unique), so no de-duplication is needed here; DBIter hides old versions.
#include <memory>
#include <vector>
#include "leveldb/iterator.h"

namespace leveldb {

// Takes ownership of the children. A child that stops with an error ends the whole
// merge (invalid, with that status): skipping a damaged file would silently hide
// records, and callers decide what to delete from what they see.
Iterator* NewMergingIterator(std::vector<std::unique_ptr<Iterator>> children);

}  // namespace leveldb
