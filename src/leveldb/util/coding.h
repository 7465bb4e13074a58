#pragma once
// Little-endian fixed-width integers, base-128 varints and length-prefixed byte
// strings, the primitive encodings of every table, log and manifest record.
// Decoders take an explicit limit and refuse truncated or overlong input, so a
// damaged file can never make them read past the end of a buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include "leveldb/slice.h"

namespace leveldb {

inline void EncodeFixed32(char* dst, uint32_t v) {
    dst[0] = static_cast<char>(v & 0xff);
    dst[1] = static_cast<char>((v >> 8) & 0xff);
    dst[2] = static_cast<char>((v >> 16) & 0xff);
    dst[3] = static_cast<char>((v >> 24) & 0xff);
}

inline void EncodeFixed64(char* dst, uint64_t v) {
    EncodeFixed32(dst, static_cast<uint32_t>(v));
    EncodeFixed32(dst + 4, static_cast<uint32_t>(v >> 32));
}

inline uint32_t DecodeFixed32(const char* p) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint32_t>(u[0]) | (static_cast<uint32_t>(u[1]) << 8) |
           (static_cast<uint32_t>(u[2]) << 16) | (static_cast<uint32_t>(u[3]) << 24);
}

inline uint64_t DecodeFixed64(const char* p) {
    return static_cast<uint64_t>(DecodeFixed32(p)) | (static_cast<uint64_t>(DecodeFixed32(p + 4)) << 32);
}

inline void PutFixed32(std::string* dst, uint32_t v) {
    char buf[4];
    EncodeFixed32(buf, v);
    dst->append(buf, 4);
}

inline void PutFixed64(std::string* dst, uint64_t v) {
    char buf[8];
    EncodeFixed64(buf, v);
    dst->append(buf, 8);
}

// Writes v at dst (room for 5 / 10 bytes needed); returns the byte after it.
char* EncodeVarint32(char* dst, uint32_t v);
char* EncodeVarint64(char* dst, uint64_t v);

void PutVarint32(std::string* dst, uint32_t v);
void PutVarint64(std::string* dst, uint64_t v);
void PutLengthPrefixedSlice(std::string* dst, const Slice& value);

// Number of bytes the varint encoding of v takes.
int VarintLength(uint64_t v);

// Decode one varint from [p, limit). Returns the byte after it, or nullptr when
// the input ends mid-varint or is longer than 5 (10) bytes or overflows the type.
const char* GetVarint32Ptr(const char* p, const char* limit, uint32_t* v);
const char* GetVarint64Ptr(const char* p, const char* limit, uint64_t* v);

// Consume from the front of input; false (input unspecified) on damage.
bool GetVarint32(Slice* input, uint32_t* v);
bool GetVarint64(Slice* input, uint64_t* v);
bool GetLengthPrefixedSlice(Slice* input, Slice* result);

}  // namespace leveldb
