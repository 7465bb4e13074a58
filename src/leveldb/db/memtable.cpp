/*
 * Keeps entries sorted in a skip list whose nodes and key-value bytes come from one arena and are
 * freed together. Add encodes an entry, finds its neighbours with FindGreaterOrEqual and links a
 * node of random height; Get and the iterator run the same search. Nothing is unlinked or changed
 * in place, so a reader can follow links while the single writer adds more.
 */
#include "db/memtable.h"

#include <cstring>
#include <new>

#include "util/coding.h"

namespace leveldb {

// The array is declared with one link but allocated with as many as the node's height, so
// next[level] may be used only below that height.
struct MemTable::Node {
    const char* entry;  // varint32 klen | internal key | varint32 vlen | value
    std::atomic<Node*> next[1];

    // Pairs with the release store in SetNext: a reader that sees a node also sees its entry and
    // links filled in.
    Node* Next(int level) const { return next[level].load(std::memory_order_acquire); }
    void SetNext(int level, Node* n) { next[level].store(n, std::memory_order_release); }
};

namespace {

constexpr size_t kBlockSize = 64 * 1024;

// A varint32 takes at most 5 bytes, which bounds the length read. The returned slice points into
// the arena.
Slice EntryKey(const char* entry) {
    uint32_t len;
    const char* p = GetVarint32Ptr(entry, entry + 5, &len);
    return Slice(p, len);
}

}  // namespace

// The head gets links for the full height and no entry. Searches compare only the nodes after it,
// so its null entry is never decoded.
MemTable::MemTable() {
    const size_t size = sizeof(Node) + sizeof(std::atomic<Node*>) * (kMaxHeight - 1);
    char* mem = Allocate(size);
    head_ = new (mem) Node;
    head_->entry = nullptr;
    for (int i = 0; i < kMaxHeight; ++i) new (&head_->next[i]) std::atomic<Node*>(nullptr);
}

MemTable::~MemTable() = default;

// Returns aligned memory that lives as long as the memtable. With 16-byte alignment and a pointer
// 5 bytes past a boundary, 11 bytes of padding are skipped and charged too. The first call finds
// no space left and opens a block.
char* MemTable::Allocate(size_t bytes) {
    constexpr size_t kAlign = alignof(std::max_align_t) > 8 ? alignof(std::max_align_t) : 8;
    const size_t slop = reinterpret_cast<uintptr_t>(alloc_ptr_) % kAlign;
    const size_t pad = slop ? kAlign - slop : 0;
    if (bytes + pad <= alloc_remaining_) {
        char* result = alloc_ptr_ + pad;
        alloc_ptr_ += bytes + pad;
        alloc_remaining_ -= bytes + pad;
        return result;
    }
    if (bytes > kBlockSize / 4) {
        // Large values get their own block so the current one's tail is not wasted.
        blocks_.emplace_back(new char[bytes]);
        arena_bytes_.fetch_add(bytes + sizeof(void*), std::memory_order_relaxed);
        return blocks_.back().get();
    }
    // What was left of the previous block is given up but stays counted in arena_bytes_.
    blocks_.emplace_back(new char[kBlockSize]);
    arena_bytes_.fetch_add(kBlockSize + sizeof(void*), std::memory_order_relaxed);
    alloc_ptr_ = blocks_.back().get() + bytes;
    alloc_remaining_ = kBlockSize - bytes;
    return blocks_.back().get();
}

// A xorshift generator with a fixed seed drives this, so the same sequence of insertions gives the
// same heights. About one node in four reaches height 2 and one in sixteen height 3.
int MemTable::RandomHeight() {
    int height = 1;
    while (height < kMaxHeight) {
        rnd_ ^= rnd_ << 13;
        rnd_ ^= rnd_ >> 17;
        rnd_ ^= rnd_ << 5;
        if ((rnd_ & 3) != 0) break;  // each level holds about a quarter of the one below
        ++height;
    }
    return height;
}

// Moves right while the next key is smaller, otherwise drops a level, until level 0 gives the
// answer or null. prev receives the last node before the target on each level in use; higher slots
// stay unset.
MemTable::Node* MemTable::FindGreaterOrEqual(const Slice& target, Node** prev) const {
    Node* x = head_;
    int level = max_height_.load(std::memory_order_relaxed) - 1;
    while (true) {
        Node* next = x->Next(level);
        if (next != nullptr && CompareInternalKey(EntryKey(next->entry), target) < 0) {
            x = next;
        } else {
            if (prev) prev[level] = x;
            if (level == 0) return next;
            --level;
        }
    }
}

void MemTable::Add(SequenceNumber seq, ValueType type, const Slice& user_key, const Slice& value) {
    const size_t ikey_len = user_key.size() + 8;
    // For key "abc" and value "xy" the internal key is 3 + 8 = 11 bytes and the entry 1 + 11 + 1 +
    // 2 = 15.
    const size_t entry_len = VarintLength(ikey_len) + ikey_len + VarintLength(value.size()) + value.size();
    char* buf = Allocate(entry_len);
    char* p = EncodeVarint32(buf, static_cast<uint32_t>(ikey_len));
    if (!user_key.empty()) std::memcpy(p, user_key.data(), user_key.size());
    p += user_key.size();
    EncodeFixed64(p, PackSequenceAndType(seq, type));
    p += 8;
    p = EncodeVarint32(p, static_cast<uint32_t>(value.size()));
    if (!value.empty()) std::memcpy(p, value.data(), value.size());

    Node* prev[kMaxHeight];
    const Slice ikey(buf + VarintLength(ikey_len), ikey_len);
    FindGreaterOrEqual(ikey, prev);
    const int height = RandomHeight();
    const int cur = max_height_.load(std::memory_order_relaxed);
    if (height > cur) {
        // The search did not touch these levels, so the head is the predecessor there.
        for (int i = cur; i < height; ++i) prev[i] = head_;
        // Relaxed order is enough: a reader with the new height finds either null or the finished
        // node behind the head, and null just sends it down a level.
        max_height_.store(height, std::memory_order_relaxed);
    }
    char* mem = Allocate(sizeof(Node) + sizeof(std::atomic<Node*>) * (height - 1));
    Node* node = new (mem) Node;
    node->entry = buf;
    // Each link of the new node is set before its predecessor points to it, so a reader never
    // meets an unset link. Level 0 comes first.
    for (int i = 0; i < height; ++i) {
        new (&node->next[i]) std::atomic<Node*>(prev[i]->next[i].load(std::memory_order_relaxed));
        prev[i]->SetNext(i, node);
    }
    ++entries_;
}

bool MemTable::Get(const LookupKey& key, std::string* value, Status* s) const {
    // Versions of one user key sort newest first, so the first node at or after the lookup key is
    // the newest one visible at its sequence. It may also belong to a later user key, hence the
    // check below.
    Node* n = FindGreaterOrEqual(key.internal_key(), nullptr);
    if (n == nullptr) return false;
    const Slice found = EntryKey(n->entry);
    if (ExtractUserKey(found) != key.user_key()) return false;
    // The low byte of the tag holds the type, the rest the sequence.
    if (static_cast<ValueType>(ExtractTag(found) & 0xff) == kTypeDeletion) {
        *s = Status::NotFound(Slice());
        return true;
    }
    uint32_t vlen;
    const char* v = GetVarint32Ptr(found.data() + found.size(), found.data() + found.size() + 5, &vlen);
    value->assign(v, vlen);
    *s = Status::OK();
    return true;
}

// Walks level 0, where every entry is linked. Next, key and value need Valid() to be true; the
// slices point into the arena, which the shared pointer keeps alive.
class MemTableIterator : public Iterator {
public:
    explicit MemTableIterator(std::shared_ptr<const MemTable> mem) : mem_(std::move(mem)) {}

    bool Valid() const override { return node_ != nullptr; }
    void SeekToFirst() override { node_ = mem_->head_->Next(0); }
    void Seek(const Slice& target) override { node_ = mem_->FindGreaterOrEqual(target, nullptr); }
    void Next() override { node_ = node_->Next(0); }
    Slice key() const override { return EntryKey(node_->entry); }
    Slice value() const override {
        const Slice k = EntryKey(node_->entry);
        uint32_t vlen;
        const char* v = GetVarint32Ptr(k.data() + k.size(), k.data() + k.size() + 5, &vlen);
        return Slice(v, vlen);
    }
    Status status() const override { return Status::OK(); }

private:
    std::shared_ptr<const MemTable> mem_;
    MemTable::Node* node_ = nullptr;
};

Iterator* NewMemTableIterator(std::shared_ptr<const MemTable> mem) { return new MemTableIterator(std::move(mem)); }

}  // namespace leveldb
