#pragma once
// Codec primitives behind the public compressors and the block reader. Inflate
// prefers libdeflate (much faster on game blocks) and falls back to zlib.
#include <cstddef>
#include <string>

namespace leveldb {

// Bounds what a damaged size or a compression bomb can make us allocate; no
// block this engine or the game writes comes near it.
static constexpr size_t kMaxDecompressedBlockSize = 256u * 1024 * 1024;

namespace compression {

// Appends the deflate stream of input (raw, or with the zlib header and
// Adler-32 when zlib_wrapper) at the given zlib level (-1: default, 6).
void Deflate(const char* input, size_t length, int level, bool zlib_wrapper, std::string* output);

// Replaces *output with the inflated bytes. False on a damaged or truncated
// stream or output beyond max_output bytes; bytes after the end of the stream
// are ignored. output's existing capacity is reused.
bool Inflate(const char* input, size_t length, bool zlib_wrapper, size_t max_output, std::string* output);

// Forces the zlib path (for measurements and tests of the fallback).
bool InflateWithZlib(const char* input, size_t length, bool zlib_wrapper, size_t max_output, std::string* output);

bool SnappyAvailable();
void SnappyCompress(const char* input, size_t length, std::string* output);  // appends
bool SnappyUncompress(const char* input, size_t length, size_t max_output, std::string* output);

}  // namespace compression
}  // namespace leveldb
