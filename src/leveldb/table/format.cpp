/*
 * Reads, checks and decompresses single blocks of a table file, and encodes the handles and footer
 * that locate them. A reader decodes the footer from the file's tail, follows its handles to the
 * metaindex and index blocks, and passes each handle to ReadBlock. That checks the range, reads
 * the block with its trailer, optionally verifies the checksum, then hands compressed bytes to
 * DecompressBlock. The state shared between calls is buffers: a process-wide pool and, outside
 * Windows, one scratch string per thread.
 */
#include "table/format.h"

#include "util/coding.h"
#include "util/crc32c.h"
#include "leveldb/compressor.h"

namespace leveldb {

// Larger scratch buffers are given back after use instead of being kept per thread.
static constexpr size_t kMaxTypicalBlock = 1024 * 1024;

// Offset first, then size, as DecodeFrom expects. Varints make the length vary: offset 300 and
// size 5 take 2 + 1 = 3 bytes.
void BlockHandle::EncodeTo(std::string* dst) const {
    PutVarint64(dst, offset_);
    PutVarint64(dst, size_);
}

// Consumes the handle from input, so a second handle can be decoded right after it. On failure
// offset_ may already be overwritten.
Status BlockHandle::DecodeFrom(Slice* input) {
    if (GetVarint64(input, &offset_) && GetVarint64(input, &size_)) return Status::OK();
    return Status::Corruption("bad block handle");
}

void Footer::EncodeTo(std::string* dst) const {
    const size_t start = dst->size();
    metaindex_handle_.EncodeTo(dst);
    index_handle_.EncodeTo(dst);
    // Counted from start because dst may already hold other bytes. Two handles of 3 bytes each get
    // 34 zeros, so the magic lands at byte 40 and the footer is 48 bytes long.
    dst->resize(start + 2 * BlockHandle::kMaxEncodedLength);  // zero padding
    PutFixed64(dst, kTableMagicNumber);
}

Status Footer::DecodeFrom(Slice* input) {
    if (input->size() < kEncodedLength) return Status::Corruption("file too short to be a table");
    const char* magic_ptr = input->data() + kEncodedLength - 8;
    if (DecodeFixed64(magic_ptr) != kTableMagicNumber) {
        return Status::Corruption("not a table (bad magic number)");
    }
    // Both handles must decode from the 40 bytes before the magic; the padding after them is not
    // checked. input advances only when everything decoded.
    Slice handles(input->data(), kEncodedLength - 8);
    Status s = metaindex_handle_.DecodeFrom(&handles);
    if (s.ok()) s = index_handle_.DecodeFrom(&handles);
    if (s.ok()) input->remove_prefix(kEncodedLength);
    return s;
}

DecompressAllocator* SharedBlockBufferPool() {
    // A function-local static is initialised once even when threads race to the first call.
    // Holding a pointer means no destructor runs at exit.
    static DecompressAllocator* pool = new DecompressAllocator;
    return pool;
}

Status DecompressBlock(Compressor* const* compressors, unsigned char id, const char* input, size_t length,
                       std::string* output, size_t max_output) {
    if (id == kNoCompression) {
        if (length > max_output) return Status::Corruption("block too large");
        output->assign(input, length);
        return Status::OK();
    }
    bool ok;
    // compressors[] is a list of slots, not a table by id: the world options put
    // raw deflate in slot 0 and zlib in slot 1.
    const Compressor* preferred = nullptr;
    // The first slot with a matching id wins. A null list or no match leaves preferred null, and
    // the built-in decoders below take over.
    for (int i = 0; compressors != nullptr && i < 256; ++i) {
        if (compressors[i] != nullptr && static_cast<unsigned char>(compressors[i]->uniqueCompressionID) == id) {
            preferred = compressors[i];
            break;
        }
    }
    if (preferred != nullptr) {
        ok = preferred->decompress(input, length, *output) && output->size() <= max_output;
    } else {
        switch (id) {
            case kZlibRawCompression:
                ok = compression::Inflate(input, length, false, max_output, output);
                break;
            case kZlibCompression:
                ok = compression::Inflate(input, length, true, max_output, output);
                break;
            case kSnappyCompression:
                if (!compression::SnappyAvailable()) {
                    return Status::NotSupported("snappy-compressed block, but snappy support is not built in");
                }
                ok = compression::SnappyUncompress(input, length, max_output, output);
                break;
            default:
                return Status::Corruption("unknown block compression id " + std::to_string(id));
        }
    }
    if (!ok) return Status::Corruption("damaged compressed block (id " + std::to_string(id) + ")");
    return Status::OK();
}

Status ReadBlock(const platform::RandomAccessFile* file, Compressor* const* compressors,
                 const ReadOptions& options, const BlockHandle& handle, BlockContents* result) {
    const uint64_t file_size = file->size();
    const uint64_t n = handle.size();
    // Written as subtractions so that huge values, such as the all-ones of an unset handle, cannot
    // wrap around. In a 100-byte file, offset 90 with size 5 leaves exactly the 5 trailer bytes
    // and passes; size 6 leaves 4 and is refused.
    if (handle.offset() > file_size || n > file_size - handle.offset() ||
        file_size - handle.offset() - n < kBlockTrailerSize) {
        return Status::Corruption("block handle points past the end of the file");
    }
    std::string raw;
    raw.resize(static_cast<size_t>(n) + kBlockTrailerSize);
    const int64_t got = file->read(handle.offset(), raw.size(), &raw[0]);
    if (got < 0) return Status::IOError("cannot read table block", Slice(), platform::lastErrorKind());
    if (static_cast<uint64_t>(got) != raw.size()) return Status::Corruption("truncated block read");

    const char* data = raw.data();
    if (options.verify_checksums) {
        // The checksum covers the stored bytes plus the id byte. With n = 100, the id is at 100,
        // the masked crc at 101 to 104, and 101 bytes are summed.
        const uint32_t expected = crc32c::Unmask(DecodeFixed32(data + n + 1));
        const uint32_t actual = crc32c::Value(data, static_cast<size_t>(n) + 1);
        if (expected != actual) return Status::Corruption("block checksum mismatch");
    }
    const unsigned char id = static_cast<unsigned char>(data[n]);
    result->compression_id = id;
    if (id == kNoCompression) {
        // Cuts off the trailer and hands the read buffer over without a copy; no allocator is
        // involved for uncompressed blocks.
        raw.resize(static_cast<size_t>(n));
        result->owned.swap(raw);
        return Status::OK();
    }
    if (options.decompress_allocator != nullptr) {
        // A pooled buffer already has room, so nothing is allocated or zeroed.
        std::string out = options.decompress_allocator->get();
        Status s = DecompressBlock(compressors, id, data, static_cast<size_t>(n), &out);
        if (!s.ok()) {
            // The caller gets no block on failure, so the buffer has to go back here.
            options.decompress_allocator->release(std::move(out));
            return s;
        }
        result->owned.swap(out);
        return Status::OK();
    }
    // Blocks that outlive the read (the block cache) get an exact-size copy: the
    // inflate buffer is over-allocated, and the cache charges by size.
#ifdef _WIN32
    // MinGW's threads may free a thread_local's storage before its destructor
    // runs at thread exit, which corrupts the heap now and then; the inflate
    // buffer is borrowed from the shared pool there instead.
    std::string scratch = SharedBlockBufferPool()->get();
    Status s = DecompressBlock(compressors, id, data, static_cast<size_t>(n), &scratch);
    if (s.ok()) result->owned.assign(scratch.data(), scratch.size());
    // Runs on success and failure alike. Buffers up to 4 MiB return to the pool; a larger one is
    // freed when scratch goes out of scope.
    if (scratch.capacity() <= 4 * kMaxTypicalBlock) SharedBlockBufferPool()->release(std::move(scratch));
    return s;
#else
    thread_local std::string scratch;
    Status s = DecompressBlock(compressors, id, data, static_cast<size_t>(n), &scratch);
    if (!s.ok()) return s;
    result->owned.assign(scratch.data(), scratch.size());
    // Swapping with an empty string really frees the memory, whereas clear() would normally keep
    // the capacity for the life of the thread.
    if (scratch.capacity() > 4 * kMaxTypicalBlock) std::string().swap(scratch);
    return Status::OK();
#endif
}

}  // namespace leveldb
