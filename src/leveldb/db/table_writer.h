/*
 * Drives one table from creation to a closed file while collecting its key range and size. Open
 * comes first, then any mix of Add and AddStoredBlock, then Finish to complete the table or
 * Abandon to give it up. Both endings release the builder before the file, because the builder
 * writes through a raw pointer to it.
 */
#pragma once
// One output table being written: the builder, its file and the metadata the
// manifest will record for it.
#include <memory>
#include <string>
#include "db/filename.h"
#include "leveldb/options.h"
#include "platform/platform.h"
#include "table/table_builder.h"
#include "db/version_edit.h"

namespace leveldb {

// Entries must arrive in ascending internal-key order. Finish() syncs and closes
// the file, so a table is durable before any manifest names it.
struct TableWriter {
    // Declared before the builder, so on destruction the builder goes first.
    std::unique_ptr<platform::WritableFile> file;
    std::unique_ptr<TableBuilder> builder;
    FileMetaData meta;
    std::string fname;
    std::string last_key;
    uint64_t data_blocks = 0;  // once finished

    Status Open(const std::string& dbname, const Options& options, uint64_t number, int threads) {
        meta = FileMetaData();
        meta.number = number;
        fname = TableFileName(dbname, number);
        std::string err;
        file = platform::openWritable(fname, true, &err);
        if (!file) return Status::IOError(fname, err, platform::lastErrorKind());
        builder = std::make_unique<TableBuilder>(options, file.get(), threads);
        return Status::OK();
    }
    void Add(const Slice& key, const Slice& value) {
        // Must run before the builder takes the entry, as the count is zero only for the first
        // one.
        if (builder->NumEntries() == 0) meta.smallest.DecodeFrom(key);
        last_key.assign(key.data(), key.size());
        builder->Add(key, value);
    }
    // Takes a whole block already in stored form, so its first and last keys are passed in to keep
    // the table's range right.
    void AddStoredBlock(const Slice& stored, const Slice& first_key, const Slice& block_last,
                        const std::string& user_keys, const std::vector<uint32_t>& key_lengths) {
        if (builder->NumEntries() == 0) meta.smallest.DecodeFrom(first_key);
        last_key.assign(block_last.data(), block_last.size());
        builder->AddStoredBlock(stored, first_key, block_last, user_keys, key_lengths);
    }
    Status Finish() {
        Status s = builder->status();
        if (s.ok()) s = builder->Finish();
        else builder->Abandon();
        // Read here because the builder is gone a few lines later.
        data_blocks = builder->NumDataBlocks();
        if (s.ok()) meta.file_size = builder->FileSize();
        meta.largest.DecodeFrom(last_key);
        builder.reset();
        if (s.ok() && !file->sync()) s = Status::IOError(fname, "sync failed", platform::lastErrorKind());
        // The file is closed even after an earlier error, and that earlier error is the one
        // returned.
        if (!file->close() && s.ok()) s = Status::IOError(fname, "close failed", platform::lastErrorKind());
        file.reset();
        return s;
    }
    // Both members are checked for null, so this also works after a failed Open and does nothing
    // after Finish. It closes the file without deleting it.
    void Abandon() {
        if (builder) builder->Abandon();
        builder.reset();
        if (file) file->close();
        file.reset();
    }
};

}  // namespace leveldb
