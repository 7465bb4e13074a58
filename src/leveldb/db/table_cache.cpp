#include "db/table_cache.h"

#include "db/filename.h"
#include "platform/platform.h"

namespace leveldb {

namespace {

// The name of the file behind table number, for messages: .ldb unless only the
// .sst spelling is there.
std::string tableFileName(const std::string& dbname, uint64_t number) {
    const std::string ldb = TableFileName(dbname, number);
    if (platform::fileExists(ldb)) return ldb;
    const std::string sst = SstTableFileName(dbname, number);
    return platform::fileExists(sst) ? sst : ldb;
}

// A block read deep inside a table knows nothing of the file it came from; the
// user needs to be told which file is damaged, so the error names it.
Status withFileName(const Status& s, const std::string& dbname, uint64_t number) {
    if (s.ok() || !(s.IsCorruption() || s.IsIOError())) return s;
    std::string message = s.ToString();
    const std::string prefix = s.IsCorruption() ? "Corruption: " : "IO error: ";
    if (message.compare(0, prefix.size(), prefix) == 0) message.erase(0, prefix.size());
    if (message.compare(0, dbname.size(), dbname) == 0) return s;  // already named
    const std::string fname = tableFileName(dbname, number);
    return s.IsCorruption() ? Status::Corruption(fname, message) : Status::IOError(fname, message, s.errorKind());
}

// Wraps a table iterator so the table it reads from lives as long as it does.
class OwningIterator : public Iterator {
public:
    OwningIterator(std::shared_ptr<Table> table, Iterator* iter, const std::string& dbname, uint64_t number)
        : table_(std::move(table)), dbname_(dbname), number_(number), iter_(iter) {}
    bool Valid() const override { return iter_->Valid(); }
    void SeekToFirst() override { iter_->SeekToFirst(); }
    void Seek(const Slice& target) override { iter_->Seek(target); }
    void Next() override { iter_->Next(); }
    Slice key() const override { return iter_->key(); }
    Slice value() const override { return iter_->value(); }
    Status status() const override { return withFileName(iter_->status(), dbname_, number_); }

private:
    std::shared_ptr<Table> table_;
    std::string dbname_;
    uint64_t number_;
    std::unique_ptr<Iterator> iter_;  // declared last: destroyed before the table
};

}  // namespace

TableCache::TableCache(const std::string& dbname, const Options* options, size_t capacity)
    : dbname_(dbname), options_(options), capacity_(capacity < 16 ? 16 : capacity) {}

Status TableCache::FindTable(uint64_t number, uint64_t file_size, std::shared_ptr<Table>* table) {
    {
        std::lock_guard<std::mutex> lock(mu_);
        auto it = map_.find(number);
        if (it != map_.end()) {
            lru_.splice(lru_.begin(), lru_, it->second.lru);
            *table = it->second.table;
            return Status::OK();
        }
    }
    // Opening reads the footer and index; do it outside the lock so parallel
    // compaction workers do not queue behind each other.
    std::string err;
    std::string fname = TableFileName(dbname_, number);
    std::unique_ptr<platform::RandomAccessFile> file = platform::openRandomAccess(fname, &err);
    if (!file) {
        std::string err2;
        fname = SstTableFileName(dbname_, number);
        file = platform::openRandomAccess(fname, &err2);
        if (!file) return Status::IOError(TableFileName(dbname_, number), err, platform::lastErrorKind());
    }
    if (file->size() < file_size) return Status::Corruption(fname, "table file is shorter than the manifest records");
    std::unique_ptr<Table> opened;
    Status s = Table::Open(*options_, std::move(file), file_size, &opened);
    if (!s.ok()) return s.IsIOError() ? Status::IOError(fname, s.ToString(), s.errorKind()) : Status::Corruption(fname, s.ToString());
    std::shared_ptr<Table> shared(std::move(opened));

    std::lock_guard<std::mutex> lock(mu_);
    auto it = map_.find(number);
    if (it != map_.end()) {  // another thread opened it meanwhile
        *table = it->second.table;
        return Status::OK();
    }
    lru_.push_front(number);
    map_[number] = Entry{shared, lru_.begin()};
    while (map_.size() > capacity_) {
        map_.erase(lru_.back());
        lru_.pop_back();
    }
    *table = shared;
    return Status::OK();
}

Iterator* TableCache::NewIterator(const ReadOptions& options, uint64_t number, uint64_t file_size) {
    std::shared_ptr<Table> table;
    Status s = FindTable(number, file_size, &table);
    if (!s.ok()) return NewErrorIterator(s);
    Iterator* iter = table->NewIterator(options);
    return new OwningIterator(std::move(table), iter, dbname_, number);
}

Status TableCache::Get(const ReadOptions& options, uint64_t number, uint64_t file_size, const Slice& internal_key,
                       const std::function<void(const Slice&, const Slice&)>& on_entry) {
    std::shared_ptr<Table> table;
    Status s = FindTable(number, file_size, &table);
    if (!s.ok()) return s;
    return withFileName(table->InternalGet(options, internal_key, on_entry), dbname_, number);
}

void TableCache::Evict(uint64_t number) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = map_.find(number);
    if (it == map_.end()) return;
    lru_.erase(it->second.lru);
    map_.erase(it);
}

}  // namespace leveldb
