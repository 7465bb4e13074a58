/*
 * Encodes, decodes and orders internal keys, and shortens them for use as separators. The user-key
 * helpers work on plain bytes; the comparator's methods strip the tag, call them, and put a new
 * tag on whatever got shorter. LookupKey builds its length prefix, user key and tag in one buffer,
 * so its three forms are slices of the same bytes.
 */
#include "db/dbformat.h"

#include <algorithm>

namespace leveldb {

void AppendInternalKey(std::string* result, const ParsedInternalKey& key) {
    result->append(key.user_key.data(), key.user_key.size());
    PutFixed64(result, PackSequenceAndType(key.sequence, key.type));
}

// Splits off the last 8 bytes as the tag: 0x501 gives sequence 5 and type 1. On false, result is
// left untouched.
bool ParseInternalKey(const Slice& internal_key, ParsedInternalKey* result) {
    const size_t n = internal_key.size();
    if (n < 8) return false;
    const uint64_t tag = DecodeFixed64(internal_key.data() + n - 8);
    const unsigned char type = static_cast<unsigned char>(tag & 0xff);
    if (type > kTypeValue) return false;
    result->user_key = Slice(internal_key.data(), n - 8);
    result->sequence = tag >> 8;
    result->type = static_cast<ValueType>(type);
    return true;
}

int CompareInternalKey(const Slice& a, const Slice& b) {
    int r = ExtractUserKey(a).compare(ExtractUserKey(b));
    if (r == 0) {
        const uint64_t ta = ExtractTag(a);
        const uint64_t tb = ExtractTag(b);
        // The larger tag sorts first, so sequence 9 comes before 7, and at equal sequences a value
        // comes before a deletion.
        if (ta > tb) r = -1;
        else if (ta < tb) r = +1;
    }
    return r;
}

void FindShortestUserSeparator(std::string* start, const Slice& limit) {
    const size_t min_len = std::min(start->size(), limit.size());
    size_t d = 0;
    while (d < min_len && (*start)[d] == limit[d]) ++d;
    if (d >= min_len) return;  // one is a prefix of the other
    const unsigned char x = static_cast<unsigned char>((*start)[d]);
    // Raising the byte must still leave it below limit's: "abcdef" with limit "abzz" becomes
    // "abd", while "abc1" with limit "abd" stays as it is.
    if (x < 0xff && x + 1 < static_cast<unsigned char>(limit[d])) {
        (*start)[d] = static_cast<char>(x + 1);
        start->resize(d + 1);
    }
}

// Raises the first byte that is not 0xff and cuts the rest, so "abc" becomes "b". An empty or
// all-0xff key stays unchanged.
void FindShortUserSuccessor(std::string* key) {
    for (size_t i = 0; i < key->size(); ++i) {
        const unsigned char c = static_cast<unsigned char>((*key)[i]);
        if (c != 0xff) {
            (*key)[i] = static_cast<char>(c + 1);
            key->resize(i + 1);
            return;
        }
    }
}

// Works on a copy, as user_start points into *start and is still needed for the check. "abc" with
// limit "abz" gives "abd", which is no shorter, so *start keeps its old key and tag.
void InternalKeyComparator::FindShortestSeparator(std::string* start, const Slice& limit) const {
    const Slice user_start = ExtractUserKey(*start);
    const Slice user_limit = ExtractUserKey(limit);
    std::string tmp(user_start.data(), user_start.size());
    FindShortestUserSeparator(&tmp, user_limit);
    // Only a strictly shorter user key is worth it; the max tag keeps it at or
    // before every entry of that user key.
    if (tmp.size() < user_start.size() && user_start.compare(tmp) < 0) {
        PutFixed64(&tmp, PackSequenceAndType(kMaxSequenceNumber, kValueTypeForSeek));
        start->swap(tmp);
    }
}

void InternalKeyComparator::FindShortSuccessor(std::string* key) const {
    const Slice user_key = ExtractUserKey(*key);
    std::string tmp(user_key.data(), user_key.size());
    FindShortUserSuccessor(&tmp);
    if (tmp.size() < user_key.size() && user_key.compare(tmp) < 0) {
        PutFixed64(&tmp, PackSequenceAndType(kMaxSequenceNumber, kValueTypeForSeek));
        key->swap(tmp);
    }
}

LookupKey::LookupKey(const Slice& user_key, SequenceNumber s) {
    const size_t usize = user_key.size();
    const size_t needed = usize + 13;  // varint32 (at most 5) + 8-byte tag
    // Keys of up to 187 bytes fit the 200-byte inline space; longer ones go to the heap, and the
    // destructor tells the two apart by comparing start_ with space_.
    char* dst = needed <= sizeof(space_) ? space_ : new char[needed];
    start_ = dst;
    dst = EncodeVarint32(dst, static_cast<uint32_t>(usize + 8));
    kstart_ = dst;
    if (usize) std::memcpy(dst, user_key.data(), usize);
    dst += usize;
    EncodeFixed64(dst, PackSequenceAndType(s, kValueTypeForSeek));
    dst += 8;
    end_ = dst;
}

}  // namespace leveldb
