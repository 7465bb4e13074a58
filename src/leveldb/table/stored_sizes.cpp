#include "leveldb/stored_sizes.h"

#include <algorithm>
#include <memory>
#include <vector>
#include "db/dbformat.h"
#include "platform/platform.h"
#include "table/block.h"
#include "table/table.h"

namespace leveldb {

namespace {

// The table at path, opened for reading its blocks one by one.
Status OpenTableFile(const Options& options, const std::string& path, std::unique_ptr<Table>* table) {
    std::string error;
    std::unique_ptr<platform::RandomAccessFile> file = platform::openRandomAccess(path, &error);
    if (!file) return Status::IOError(path, error, platform::lastErrorKind());
    const uint64_t size = file->size();
    return Table::Open(options, std::move(file), size, table);
}

// One table read entry by entry, a block at a time, with each entry's share of
// its block's stored bytes.
class ShareCursor {
public:
    Status Open(const Options& options, const std::string& path) {
        path_ = path;
        Status s = OpenTableFile(options, path, &table_);
        if (!s.ok()) return s;
        index_.reset(table_->NewIndexIterator());
        index_->SeekToFirst();
        return LoadBlock();
    }
    bool Valid() const { return it_ && it_->Valid(); }
    Slice key() const { return it_->key(); }
    size_t value_size() const { return it_->value().size(); }
    double share() const { return per_byte_ * static_cast<double>(it_->key().size() + it_->value().size()); }
    Status Next() {
        it_->Next();
        if (it_->Valid()) return CheckKey();
        if (!it_->status().ok()) return it_->status();
        index_->Next();
        return LoadBlock();
    }

private:
    // Moves to the first entry of the next block that has one, from index_.
    Status LoadBlock() {
        for (; index_->Valid(); index_->Next()) {
            unsigned char id = 0;
            std::string decoded;
            Status s = table_->ReadStoredBlock(index_->value(), &stored_, &id, &decoded);
            if (!s.ok()) return s;
            block_.reset(new Block(std::move(decoded)));
            it_.reset(block_->NewIterator(&BytewiseCompare));
            uint64_t raw = 0;
            for (it_->SeekToFirst(); it_->Valid(); it_->Next()) raw += it_->key().size() + it_->value().size();
            if (!it_->status().ok()) return it_->status();
            if (raw == 0) continue;
            per_byte_ = static_cast<double>(stored_.size()) / static_cast<double>(raw);
            it_->SeekToFirst();
            return CheckKey();
        }
        it_.reset();
        return index_->status();
    }
    Status CheckKey() const {
        if (it_->key().size() < 8) return Status::Corruption(path_, "bad internal key in a data block");
        return Status::OK();
    }

    std::string path_;
    std::unique_ptr<Table> table_;
    std::unique_ptr<Iterator> index_;
    std::string stored_;
    std::unique_ptr<Block> block_;
    std::unique_ptr<Iterator> it_;
    double per_byte_ = 0;
};

}  // namespace

Status ForEachStoredShare(
    const Options& options, const std::string& path,
    const std::function<bool(const Slice& user_key, size_t value_size, double stored_share)>& visit) {
    ShareCursor c;
    Status s = c.Open(options, path);
    while (s.ok() && c.Valid()) {
        if (!visit(ExtractUserKey(c.key()), c.value_size(), c.share())) return Status::OK();
        s = c.Next();
    }
    return s;
}

Status VerifyTableBlocks(const Options& options, const std::string& path, uint64_t* blocks) {
    *blocks = 0;
    std::unique_ptr<Table> table;
    Status s = OpenTableFile(options, path, &table);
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

Status ForEachNewestStoredShare(
    const Options& options, const std::vector<std::string>& paths,
    const std::function<bool(const Slice& user_key, size_t value_size, double stored_share)>& visit) {
    // A world may have thousands of tables, more than the files a process may
    // hold open; those of the deeper levels cover ranges that do not overlap. So
    // each table is opened only when the walk reaches its first key and closed
    // once it is read to its end: what is open at once is what overlaps.
    struct Pending {
        std::string first;  // internal key
        const std::string* path;
    };
    std::vector<Pending> pending;
    for (const std::string& path : paths) {
        ShareCursor c;
        Status s = c.Open(options, path);
        if (!s.ok()) return s;
        if (c.Valid()) pending.push_back({c.key().ToString(), &path});
    }
    std::sort(pending.begin(), pending.end(),
              [](const Pending& a, const Pending& b) { return CompareInternalKey(a.first, b.first) < 0; });
    // Smallest internal key on top: a user key's newest version comes out first.
    auto later = [](const std::unique_ptr<ShareCursor>& a, const std::unique_ptr<ShareCursor>& b) {
        return CompareInternalKey(a->key(), b->key()) > 0;
    };
    std::vector<std::unique_ptr<ShareCursor>> heap;
    size_t next = 0;
    std::string last;
    bool haveLast = false;
    for (;;) {
        // Every table whose first key is not after the smallest key met yet joins.
        while (next < pending.size() &&
               (heap.empty() || CompareInternalKey(pending[next].first, heap.front()->key()) <= 0)) {
            std::unique_ptr<ShareCursor> c(new ShareCursor);
            Status s = c->Open(options, *pending[next].path);
            if (!s.ok()) return s;
            ++next;
            if (!c->Valid()) continue;
            heap.push_back(std::move(c));
            std::push_heap(heap.begin(), heap.end(), later);
        }
        if (heap.empty()) break;
        std::pop_heap(heap.begin(), heap.end(), later);
        ShareCursor* c = heap.back().get();
        const Slice user = ExtractUserKey(c->key());
        if (!haveLast || user.compare(Slice(last)) != 0) {
            last.assign(user.data(), user.size());
            haveLast = true;
            const bool value = (ExtractTag(c->key()) & 0xff) == kTypeValue;
            if (value && !visit(user, c->value_size(), c->share())) return Status::OK();
        }
        Status s = c->Next();
        if (!s.ok()) return s;
        if (c->Valid())
            std::push_heap(heap.begin(), heap.end(), later);
        else
            heap.pop_back();
    }
    return Status::OK();
}

}  // namespace leveldb
