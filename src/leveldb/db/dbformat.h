#pragma once
// Internal keys: user key followed by an 8-byte tag (sequence << 8 | type). They
// order by user key ascending, then by tag descending, so the newest version of
// a key comes first. Only the bytewise user-key order exists in this engine.
#include <cstddef>
#include <cstdint>
#include <string>
#include "util/coding.h"
#include "leveldb/slice.h"

namespace leveldb {

enum ValueType : unsigned char {
    kTypeDeletion = 0x0,
    kTypeValue = 0x1,
};
// The highest type: a lookup key with it sorts before every entry of the same
// user key and sequence, so a seek lands on the newest visible version.
static constexpr ValueType kValueTypeForSeek = kTypeValue;

using SequenceNumber = uint64_t;
// Sequences take the upper 56 bits of the tag.
static constexpr SequenceNumber kMaxSequenceNumber = (uint64_t{1} << 56) - 1;

static constexpr const char* kBytewiseComparatorName = "leveldb.BytewiseComparator";

inline uint64_t PackSequenceAndType(SequenceNumber seq, ValueType t) {
    return (seq << 8) | static_cast<uint64_t>(t);
}

struct ParsedInternalKey {
    Slice user_key;
    SequenceNumber sequence = 0;
    ValueType type = kTypeValue;

    ParsedInternalKey() = default;
    ParsedInternalKey(const Slice& u, SequenceNumber s, ValueType t) : user_key(u), sequence(s), type(t) {}
};

inline size_t InternalKeyEncodingLength(const ParsedInternalKey& k) { return k.user_key.size() + 8; }

void AppendInternalKey(std::string* result, const ParsedInternalKey& key);

// False when the key is shorter than 8 bytes or its type is neither 0 nor 1.
bool ParseInternalKey(const Slice& internal_key, ParsedInternalKey* result);

// Callers must have checked that the key is at least 8 bytes long.
inline Slice ExtractUserKey(const Slice& internal_key) {
    return Slice(internal_key.data(), internal_key.size() - 8);
}
inline uint64_t ExtractTag(const Slice& internal_key) {
    return DecodeFixed64(internal_key.data() + internal_key.size() - 8);
}

// Three-way comparison of two internal keys (each at least 8 bytes).
int CompareInternalKey(const Slice& a, const Slice& b);

// Same order, callable where a comparator object is wanted.
struct InternalKeyComparator {
    const char* Name() const { return "leveldb.InternalKeyComparator"; }
    int Compare(const Slice& a, const Slice& b) const { return CompareInternalKey(a, b); }
    bool operator()(const Slice& a, const Slice& b) const { return CompareInternalKey(a, b) < 0; }
    // Shortens *start to a key in [*start, limit) when that makes it shorter;
    // used for index separators between data blocks.
    void FindShortestSeparator(std::string* start, const Slice& limit) const;
    // Shortens *key to a key >= *key when that makes it shorter.
    void FindShortSuccessor(std::string* key) const;
};

// Bytewise helpers on user keys behind the two calls above (public because the
// manifest and compaction code work on user keys too).
void FindShortestUserSeparator(std::string* start, const Slice& limit);
void FindShortUserSuccessor(std::string* key);

// An owned internal key, as kept in file metadata and version edits.
class InternalKey {
public:
    InternalKey() = default;
    InternalKey(const Slice& user_key, SequenceNumber s, ValueType t) {
        AppendInternalKey(&rep_, ParsedInternalKey(user_key, s, t));
    }
    // False (and left empty) when s is not a valid internal key.
    bool DecodeFrom(const Slice& s) {
        rep_.assign(s.data(), s.size());
        if (rep_.size() < 8) { rep_.clear(); return false; }
        return true;
    }
    Slice Encode() const { return Slice(rep_); }
    Slice user_key() const { return ExtractUserKey(rep_); }
    bool empty() const { return rep_.empty(); }
    void SetFrom(const ParsedInternalKey& p) { rep_.clear(); AppendInternalKey(&rep_, p); }
    void Clear() { rep_.clear(); }

private:
    std::string rep_;
};

// The key to look up user_key as seen at sequence s, in the three forms the
// memtable and tables want:
//   memtable_key()  varint32(len(user_key)+8) | user_key | tag(s, kValueTypeForSeek)
//   internal_key()  user_key | tag
//   user_key()      user_key
class LookupKey {
public:
    LookupKey(const Slice& user_key, SequenceNumber s);
    LookupKey(const LookupKey&) = delete;
    LookupKey& operator=(const LookupKey&) = delete;
    ~LookupKey() { if (start_ != space_) delete[] start_; }

    Slice memtable_key() const { return Slice(start_, end_ - start_); }
    Slice internal_key() const { return Slice(kstart_, end_ - kstart_); }
    Slice user_key() const { return Slice(kstart_, end_ - kstart_ - 8); }

private:
    char* start_;
    const char* kstart_;
    const char* end_;
    char space_[200];
};

}  // namespace leveldb
