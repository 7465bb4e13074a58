#pragma once
// Table file layout: block handles, the 48-byte footer, the 5-byte block trailer
// (compression id + masked crc32c) and the reading and decompression of one block.
#include <cstdint>
#include <string>
#include "leveldb/options.h"
#include "leveldb/slice.h"
#include "leveldb/status.h"
#include "util/compression.h"
#include "platform/platform.h"

namespace leveldb {

class Compressor;

// Where a block lives in a table file; size excludes the trailer.
class BlockHandle {
public:
    static constexpr size_t kMaxEncodedLength = 10 + 10;

    uint64_t offset() const { return offset_; }
    uint64_t size() const { return size_; }
    void set_offset(uint64_t o) { offset_ = o; }
    void set_size(uint64_t s) { size_ = s; }

    void EncodeTo(std::string* dst) const;
    Status DecodeFrom(Slice* input);

private:
    uint64_t offset_ = ~uint64_t{0};
    uint64_t size_ = ~uint64_t{0};
};

// metaindex handle | index handle | zero padding to 40 bytes | fixed64 magic.
class Footer {
public:
    static constexpr size_t kEncodedLength = 2 * BlockHandle::kMaxEncodedLength + 8;

    const BlockHandle& metaindex_handle() const { return metaindex_handle_; }
    const BlockHandle& index_handle() const { return index_handle_; }
    void set_metaindex_handle(const BlockHandle& h) { metaindex_handle_ = h; }
    void set_index_handle(const BlockHandle& h) { index_handle_ = h; }

    void EncodeTo(std::string* dst) const;
    // input must hold the last kEncodedLength bytes of the file.
    Status DecodeFrom(Slice* input);

private:
    BlockHandle metaindex_handle_;
    BlockHandle index_handle_;
};

static constexpr uint64_t kTableMagicNumber = 0xdb4775248b80fb57ull;
static constexpr size_t kBlockTrailerSize = 5;

// Decoded (uncompressed) block bytes. data points into owned, or into nothing
// else: blocks are always copied out of the file.
struct BlockContents {
    std::string owned;
    unsigned char compression_id = 0;  // as found in the trailer
    Slice data() const { return Slice(owned); }
};

// Reads the block at handle, verifies its crc when options.verify_checksums is
// set, and decompresses it by the id in its trailer. Ids 0, 1, 2 and 4 are always
// understood; a matching entry of compressors[] (may be null) is preferred for
// ids other than 0. Any other id, a short read or an implausible size is
// Corruption. When options.decompress_allocator is set, the output buffer is
// taken from it (give it back with release() when the block is dropped).
Status ReadBlock(const platform::RandomAccessFile* file, Compressor* const* compressors,
                 const ReadOptions& options, const BlockHandle& handle, BlockContents* result);

// A process-wide pool for the buffers of cached blocks: an evicted block's buffer
// is reused for the next block read instead of being freed and reallocated.
// Never destroyed, so cached blocks may outlive everything else.
DecompressAllocator* SharedBlockBufferPool();

// Decompresses input by compression id into *output (replacing its content).
// Deflate streams do not record their decompressed size, so the output grows as
// needed up to max_output bytes; larger output is Corruption.
Status DecompressBlock(Compressor* const* compressors, unsigned char id, const char* input, size_t length,
                       std::string* output, size_t max_output = kMaxDecompressedBlockSize);

}  // namespace leveldb
