#include "leveldb/cache.h"

#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace leveldb {
namespace {

struct Entry : Cache::Handle {
    std::string key;
    void* value = nullptr;
    size_t charge = 0;
    void (*deleter)(const Slice&, void*) = nullptr;
    int refs = 0;          // the cache's own reference counts as one while cached
    bool in_cache = false;
    std::list<Entry*>::iterator lru_pos;  // valid while in_cache
};

// One mutex around a hash map and a recency list; blocks are large (160 KiB) so
// the number of entries, and the cost of the lock, stay small.
class LRUCache : public Cache {
public:
    explicit LRUCache(size_t capacity) : capacity_(capacity) {}

    ~LRUCache() override {
        std::lock_guard<std::mutex> l(mu_);
        for (Entry* e : lru_) {
            e->in_cache = false;
            Unref(e);
        }
        lru_.clear();
        map_.clear();
    }

    Handle* Insert(const Slice& key, void* value, size_t charge,
                   void (*deleter)(const Slice& key, void* value)) override {
        std::lock_guard<std::mutex> l(mu_);
        Entry* e = new Entry;
        e->key = key.ToString();
        e->value = value;
        e->charge = charge;
        e->deleter = deleter;
        e->refs = 1;  // for the caller
        if (capacity_ > 0) {
            auto it = map_.find(e->key);
            if (it != map_.end()) Remove(it->second);
            e->refs++;
            e->in_cache = true;
            lru_.push_front(e);
            e->lru_pos = lru_.begin();
            map_[e->key] = e;
            usage_ += charge;
            Evict();
        }
        return e;
    }

    Handle* Lookup(const Slice& key) override {
        std::lock_guard<std::mutex> l(mu_);
        auto it = map_.find(key.ToString());
        if (it == map_.end()) return nullptr;
        Entry* e = it->second;
        lru_.splice(lru_.begin(), lru_, e->lru_pos);
        e->refs++;
        return e;
    }

    void Release(Handle* handle) override {
        std::lock_guard<std::mutex> l(mu_);
        Unref(static_cast<Entry*>(handle));
    }

    void* Value(Handle* handle) override { return static_cast<Entry*>(handle)->value; }

    void Erase(const Slice& key) override {
        std::lock_guard<std::mutex> l(mu_);
        auto it = map_.find(key.ToString());
        if (it != map_.end()) Remove(it->second);
    }

    uint64_t NewId() override {
        std::lock_guard<std::mutex> l(mu_);
        return ++last_id_;
    }

    size_t TotalCharge() const override {
        std::lock_guard<std::mutex> l(mu_);
        return usage_;
    }

private:
    void Unref(Entry* e) {
        if (--e->refs == 0) {
            if (e->deleter) e->deleter(Slice(e->key), e->value);
            delete e;
        }
    }

    void Remove(Entry* e) {
        map_.erase(e->key);
        lru_.erase(e->lru_pos);
        e->in_cache = false;
        usage_ -= e->charge;
        Unref(e);
    }

    // Entries still referenced by callers are evicted from the index too; they
    // are freed when the last handle is released.
    void Evict() {
        while (usage_ > capacity_ && !lru_.empty()) Remove(lru_.back());
    }

    const size_t capacity_;
    mutable std::mutex mu_;
    size_t usage_ = 0;
    uint64_t last_id_ = 0;
    std::list<Entry*> lru_;
    std::unordered_map<std::string, Entry*> map_;
};

}  // namespace

Cache* NewLRUCache(size_t capacity) { return new LRUCache(capacity); }

}  // namespace leveldb
