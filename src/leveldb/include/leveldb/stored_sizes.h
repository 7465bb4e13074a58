#pragma once
// The bytes a table's records take on disk, record by record: for telling a user
// how much space deleting some keys frees, which is their compressed share, not
// the size of their keys and values.
#include <functional>
#include <string>
#include <vector>
#include "leveldb/options.h"
#include "leveldb/slice.h"
#include "leveldb/status.h"

namespace leveldb {

// Calls visit(user_key, value_size, stored_share) for every entry of every data
// block of the table file at path, in file order. An entry's share is its block's
// stored bytes (trailer included) split among the block's entries by the size of
// their keys and values, so the shares of a block add up to what it takes on
// disk. Reads and inflates each block once; checksums are verified. visit returns
// false to stop early (the result is then OK). options supplies the decompressors.
Status ForEachStoredShare(
    const Options& options, const std::string& path,
    const std::function<bool(const Slice& user_key, size_t value_size, double stored_share)>& visit);

// The same shares over several tables at once, merged in key order, for what a
// full compaction would keep: visit sees only the newest stored version of each
// user key, and only when that version is a value. Older versions of a key, and
// keys whose newest version is a deletion marker, are what a compaction drops
// anyway, so deleting the key frees none of their bytes. A key stored twice with
// the same sequence (a compaction's input left beside its output) is seen once.
// Holds one decoded block per table. visit returns false to stop early.
Status ForEachNewestStoredShare(
    const Options& options, const std::vector<std::string>& paths,
    const std::function<bool(const Slice& user_key, size_t value_size, double stored_share)>& visit);

}  // namespace leveldb
