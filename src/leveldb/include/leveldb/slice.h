/*
 * Pairs a pointer with a length so that keys and values can be passed, trimmed and compared
 * without copying. The owner of the bytes must keep them alive and in place while a slice refers
 * to them; ToString takes a copy that outlasts them.
 */
#pragma once
// A non-owning view of bytes. Keys and values are arbitrary bytes, never text.
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string>

namespace leveldb {

class Slice {
public:
    Slice() : data_(""), size_(0) {}
    Slice(const char* d, size_t n) : data_(d), size_(n) {}
    Slice(const std::string& s) : data_(s.data()), size_(s.size()) {}
    // strlen stops at the first zero byte, so binary data needs the pointer and length
    // constructor.
    Slice(const char* s) : data_(s), size_(std::strlen(s)) {}

    const char* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    char operator[](size_t n) const { assert(n < size_); return data_[n]; }

    void clear() { data_ = ""; size_ = 0; }
    void remove_prefix(size_t n) { assert(n <= size_); data_ += n; size_ -= n; }

    std::string ToString() const { return std::string(data_, size_); }

    // Bytewise three-way comparison (unsigned bytes, shorter first on a tie).
    int compare(const Slice& b) const {
        const size_t min_len = size_ < b.size_ ? size_ : b.size_;
        // An empty common prefix counts as equal and lengths then decide: "ab" against "abc"
        // compares 2 bytes, ties, and gives -1.
        int r = min_len ? std::memcmp(data_, b.data_, min_len) : 0;
        if (r == 0) {
            if (size_ < b.size_) r = -1;
            else if (size_ > b.size_) r = +1;
        }
        return r;
    }

    bool starts_with(const Slice& x) const {
        return size_ >= x.size_ && (x.size_ == 0 || std::memcmp(data_, x.data_, x.size_) == 0);
    }

private:
    const char* data_;
    size_t size_;
};

inline bool operator==(const Slice& x, const Slice& y) {
    return x.size() == y.size() && (x.size() == 0 || std::memcmp(x.data(), y.data(), x.size()) == 0);
}
inline bool operator!=(const Slice& x, const Slice& y) { return !(x == y); }

}  // namespace leveldb
