/*
 * Implements the variable-length integers and length-prefixed strings: seven value bits per byte,
 * lowest group first, with the high bit set on all bytes but the last. Put functions append to a
 * string, while Get functions consume from the front of a Slice through the bounded pointer
 * decoders.
 */
#include "util/coding.h"

namespace leveldb {

// 300 becomes 0xAC 0x02: the low seven bits 0x2C with the continuation bit, then 2.
char* EncodeVarint32(char* dst, uint32_t v) {
    unsigned char* p = reinterpret_cast<unsigned char*>(dst);
    while (v >= 0x80) {
        *p++ = static_cast<unsigned char>(v | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<unsigned char>(v);
    return reinterpret_cast<char*>(p);
}

char* EncodeVarint64(char* dst, uint64_t v) {
    unsigned char* p = reinterpret_cast<unsigned char*>(dst);
    while (v >= 0x80) {
        *p++ = static_cast<unsigned char>(v | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<unsigned char>(v);
    return reinterpret_cast<char*>(p);
}

void PutVarint32(std::string* dst, uint32_t v) {
    char buf[5];
    char* end = EncodeVarint32(buf, v);
    dst->append(buf, static_cast<size_t>(end - buf));
}

void PutVarint64(std::string* dst, uint64_t v) {
    // Ten groups of seven bits are needed to cover 64 bits.
    char buf[10];
    char* end = EncodeVarint64(buf, v);
    dst->append(buf, static_cast<size_t>(end - buf));
}

void PutLengthPrefixedSlice(std::string* dst, const Slice& value) {
    PutVarint32(dst, static_cast<uint32_t>(value.size()));
    dst->append(value.data(), value.size());
}

// Zero still takes one byte; 127 takes one and 128 takes two.
int VarintLength(uint64_t v) {
    int len = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++len;
    }
    return len;
}

const char* GetVarint32Ptr(const char* p, const char* limit, uint32_t* v) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 28 && p < limit; shift += 7) {
        const uint32_t byte = static_cast<unsigned char>(*p++);
        // Four bits remain at shift 28, so this refuses larger values and also a continuation into
        // a sixth byte.
        if (shift == 28 && (byte & 0xf0) != 0) return nullptr;  // more than 32 bits
        result |= (byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            *v = result;
            return p;
        }
    }
    return nullptr;
}

const char* GetVarint64Ptr(const char* p, const char* limit, uint64_t* v) {
    uint64_t result = 0;
    for (int shift = 0; shift <= 63 && p < limit; shift += 7) {
        const uint64_t byte = static_cast<unsigned char>(*p++);
        // Only one bit remains for the tenth byte.
        if (shift == 63 && (byte & 0xfe) != 0) return nullptr;  // more than 64 bits
        result |= (byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            *v = result;
            return p;
        }
    }
    return nullptr;
}

bool GetVarint32(Slice* input, uint32_t* v) {
    const char* p = input->data();
    const char* limit = p + input->size();
    const char* q = GetVarint32Ptr(p, limit, v);
    // On failure input has not been advanced.
    if (q == nullptr) return false;
    *input = Slice(q, static_cast<size_t>(limit - q));
    return true;
}

bool GetVarint64(Slice* input, uint64_t* v) {
    const char* p = input->data();
    const char* limit = p + input->size();
    const char* q = GetVarint64Ptr(p, limit, v);
    if (q == nullptr) return false;
    *input = Slice(q, static_cast<size_t>(limit - q));
    return true;
}

bool GetLengthPrefixedSlice(Slice* input, Slice* result) {
    uint32_t len;
    // Checking len against what remains keeps result inside the input. If this check fails, the
    // length prefix has already been consumed.
    if (!GetVarint32(input, &len) || input->size() < len) return false;
    *result = Slice(input->data(), len);
    input->remove_prefix(len);
    return true;
}

}  // namespace leveldb
