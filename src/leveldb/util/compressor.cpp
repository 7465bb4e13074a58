/*
 * Connects the codec functions to the Compressor interface and keeps a pool of reusable strings
 * for decompressed blocks. Each compressor hands its type id to the base class and forwards its
 * calls; the two zlib variants differ in that id and the wrapper flag. In the pool, get hands a
 * buffer out, release takes it back and prune frees the idle ones.
 */
#include "leveldb/compressor.h"

#include <mutex>
#include <vector>

#include "util/compression.h"
#include "leveldb/options.h"

namespace leveldb {

ZlibCompressorRaw::ZlibCompressorRaw(int level)
    : Compressor(static_cast<char>(kZlibRawCompression)), compressionLevel(level) {}

void ZlibCompressorRaw::compressImpl(const char* input, size_t length, std::string& output) const {
    compression::Deflate(input, length, compressionLevel, /*zlib_wrapper=*/false, &output);
}

bool ZlibCompressorRaw::decompress(const char* input, size_t length, std::string& output) const {
    return compression::Inflate(input, length, false, kMaxDecompressedBlockSize, &output);
}

ZlibCompressor::ZlibCompressor(int level)
    : Compressor(static_cast<char>(kZlibCompression)), compressionLevel(level) {}

void ZlibCompressor::compressImpl(const char* input, size_t length, std::string& output) const {
    compression::Deflate(input, length, compressionLevel, /*zlib_wrapper=*/true, &output);
}

bool ZlibCompressor::decompress(const char* input, size_t length, std::string& output) const {
    return compression::Inflate(input, length, true, kMaxDecompressedBlockSize, &output);
}

SnappyCompressor::SnappyCompressor() : Compressor(static_cast<char>(kSnappyCompression)) {}

void SnappyCompressor::compressImpl(const char* input, size_t length, std::string& output) const {
    compression::SnappyCompress(input, length, &output);
}

bool SnappyCompressor::decompress(const char* input, size_t length, std::string& output) const {
    return compression::SnappyUncompress(input, length, kMaxDecompressedBlockSize, &output);
}

// A handful of block buffers is enough: a scan holds one or two blocks at a time,
// and keeping more would only pin memory.
struct DecompressAllocator::Pool {
    static constexpr size_t kMaxBuffers = 8;
    std::mutex mu;
    std::vector<std::string> buffers;
};

namespace {
// One mutex serves the pool_ pointers of all allocators and is held just long enough to read or
// create a pool. The buffers have a mutex per pool, so allocators do not wait for each other
// there.
std::mutex& poolCreationMutex() {
    static std::mutex mu;
    return mu;
}
}  // namespace

// Takes no lock, so no other thread may still be using the allocator.
DecompressAllocator::~DecompressAllocator() { delete pool_; }

std::string DecompressAllocator::get() {
    Pool* pool;
    {
        std::lock_guard<std::mutex> l(poolCreationMutex());
        if (pool_ == nullptr) pool_ = new Pool;
        pool = pool_;
    }
    std::lock_guard<std::mutex> l(pool->mu);
    if (pool->buffers.empty()) return std::string();
    // The string comes back with the contents it was released with, so callers must overwrite it,
    // not append.
    std::string s = std::move(pool->buffers.back());
    pool->buffers.pop_back();
    return s;
}

void DecompressAllocator::release(std::string&& buffer) {
    Pool* pool;
    {
        std::lock_guard<std::mutex> l(poolCreationMutex());
        if (pool_ == nullptr) pool_ = new Pool;
        pool = pool_;
    }
    std::lock_guard<std::mutex> l(pool->mu);
    // When eight buffers are already kept, the string is not moved from and stays with the caller.
    if (pool->buffers.size() < Pool::kMaxBuffers) pool->buffers.push_back(std::move(buffer));
}

void DecompressAllocator::prune() {
    Pool* pool;
    {
        std::lock_guard<std::mutex> l(poolCreationMutex());
        pool = pool_;
    }
    // Nothing was ever pooled, so no pool is created just to be emptied. Buffers currently handed
    // out are unaffected.
    if (pool == nullptr) return;
    std::lock_guard<std::mutex> l(pool->mu);
    pool->buffers.clear();
}

}  // namespace leveldb
