#pragma once
// Turns the merged stream of internal entries into what users see: each live
// user key once, in bytewise order, with the newest value visible at the
// iterator's sequence. Deletions hide the key; newer entries are invisible.
#include <memory>
#include "db/dbformat.h"
#include "leveldb/iterator.h"

namespace leveldb {

class Version;

// pin keeps the version (and so its table files) alive for the iterator's life.
Iterator* NewDBIterator(std::unique_ptr<Iterator> internal, SequenceNumber sequence,
                        std::shared_ptr<const Version> pin);

}  // namespace leveldb
