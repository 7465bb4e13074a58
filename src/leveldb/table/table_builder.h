#pragma once
// Writes one table: data blocks (options.block_size raw bytes, restart interval
// options.block_restart_interval), the bloom filter block when
// options.filter_policy is set, the metaindex, the index block and the footer.
// Data and index blocks are compressed with options.compressors[0] (null: none);
// a block that compression does not shrink by at least 1/8 is stored raw (id 0).
//
// Compression can run on other threads (background_threads > 0): the caller's
// thread keeps building blocks while workers compress earlier ones, and blocks
// are still written in order, so the file is byte-identical to the one-thread
// output. At most a few blocks are in flight, so memory stays bounded. When the
// workers fall behind, the caller compresses pending blocks itself, which keeps
// both cores busy during a full compaction.
//
// The builder does not sync or close the file: after Finish() the caller syncs
// (fsync) and closes it before recording the table in the manifest.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "leveldb/options.h"
#include "leveldb/slice.h"
#include "leveldb/status.h"
#include "platform/platform.h"

namespace leveldb {

class TableBuilder {
public:
    // file is not owned and must stay open until Finish() or Abandon() returned.
    TableBuilder(const Options& options, platform::WritableFile* file, int background_threads = 0);
    TableBuilder(const TableBuilder&) = delete;
    TableBuilder& operator=(const TableBuilder&) = delete;
    // Requires Finish() or Abandon() to have been called.
    ~TableBuilder();

    // key is an internal key, strictly greater than every key added before;
    // anything else sets status() to InvalidArgument and nothing more is added.
    void Add(const Slice& key, const Slice& value);

    // Appends a data block exactly as another table stores it: stored holds its
    // bytes and 5-byte trailer (compression id and checksum), which are written
    // unchanged. first_key and last_key are its first and last internal keys
    // (first_key greater than every key added before); user_keys holds its
    // entries' user keys back to back, key_lengths their lengths, for the filter.
    // The block being built is closed first, as a block of its own.
    void AddStoredBlock(const Slice& stored, const Slice& first_key, const Slice& last_key,
                        const std::string& user_keys, const std::vector<uint32_t>& key_lengths);

    // First error met while writing (write errors may surface a few blocks late
    // in threaded mode; Finish() reports them all).
    Status status() const;

    // Writes the remaining blocks, filter, metaindex, index and footer.
    Status Finish();
    // Stops without finishing the file (the caller deletes it).
    void Abandon();

    uint64_t NumEntries() const;
    // Data blocks so far, whether built here or added as stored.
    uint64_t NumDataBlocks() const;
    // Bytes written so far plus an estimate for blocks still being compressed.
    // Exact after Finish(): the file's final length.
    uint64_t FileSize() const;

private:
    struct Rep;
    std::unique_ptr<Rep> rep_;
};

}  // namespace leveldb
