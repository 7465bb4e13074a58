#include "leveldb/stored_sizes.h"

#include <memory>
#include "db/dbformat.h"
#include "platform/platform.h"
#include "table/block.h"
#include "table/table.h"

namespace leveldb {

Status ForEachStoredShare(
    const Options& options, const std::string& path,
    const std::function<bool(const Slice& user_key, size_t value_size, double stored_share)>& visit) {
    std::string error;
    std::unique_ptr<platform::RandomAccessFile> file = platform::openRandomAccess(path, &error);
    if (!file) return Status::IOError(path, error, platform::lastErrorKind());
    const uint64_t size = file->size();
    std::unique_ptr<Table> table;
    Status s = Table::Open(options, std::move(file), size, &table);
    if (!s.ok()) return s;
    std::unique_ptr<Iterator> index(table->NewIndexIterator());
    std::string stored;
    for (index->SeekToFirst(); index->Valid(); index->Next()) {
        unsigned char id = 0;
        std::string decoded;
        s = table->ReadStoredBlock(index->value(), &stored, &id, &decoded);
        if (!s.ok()) return s;
        const Block block(std::move(decoded));
        std::unique_ptr<Iterator> it(block.NewIterator(&BytewiseCompare));
        uint64_t raw = 0;
        for (it->SeekToFirst(); it->Valid(); it->Next()) raw += it->key().size() + it->value().size();
        if (!it->status().ok()) return it->status();
        if (raw == 0) continue;
        const double per_byte = static_cast<double>(stored.size()) / static_cast<double>(raw);
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            const Slice key = it->key();
            if (key.size() < 8) return Status::Corruption(path, "bad internal key in a data block");
            if (!visit(ExtractUserKey(key), it->value().size(),
                       per_byte * static_cast<double>(key.size() + it->value().size())))
                return Status::OK();
        }
    }
    return index->status();
}

Status VerifyTableBlocks(const Options& options, const std::string& path, uint64_t* blocks) {
    *blocks = 0;
    std::string error;
    std::unique_ptr<platform::RandomAccessFile> file = platform::openRandomAccess(path, &error);
    if (!file) return Status::IOError(path, error, platform::lastErrorKind());
    const uint64_t size = file->size();
    std::unique_ptr<Table> table;
    Status s = Table::Open(options, std::move(file), size, &table);
    if (!s.ok()) return s;
    std::unique_ptr<Iterator> index(table->NewIndexIterator());
    std::string stored;
    for (index->SeekToFirst(); index->Valid(); index->Next()) {
        unsigned char id = 0;
        s = table->ReadStoredBlock(index->value(), &stored, &id, nullptr);
        if (!s.ok()) return Status::Corruption(path, s.ToString());
        ++*blocks;
    }
    return index->status();
}

}  // namespace leveldb
