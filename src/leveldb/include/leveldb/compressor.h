#pragma once
#include <cstddef>
#include <string>

namespace leveldb {

// A block codec. Its id is written in the trailer of every block it compresses.
class Compressor {
public:
    explicit Compressor(char id) : uniqueCompressionID(id) {}
    virtual ~Compressor() = default;

    const char uniqueCompressionID;

    // Appends the compressed form of input to output.
    virtual void compressImpl(const char* input, size_t length, std::string& output) const = 0;
    // Replaces output with the decompressed bytes; false on damaged input.
    virtual bool decompress(const char* input, size_t length, std::string& output) const = 0;

    void compress(const char* input, size_t length, std::string& output) const {
        compressImpl(input, length, output);
    }
};

// Deflate at the given zlib level (-1 is zlib's default), id 4, no zlib header.
class ZlibCompressorRaw : public Compressor {
public:
    explicit ZlibCompressorRaw(int compressionLevel = -1);
    void compressImpl(const char* input, size_t length, std::string& output) const override;
    bool decompress(const char* input, size_t length, std::string& output) const override;
    const int compressionLevel;
};

// Deflate with the zlib header and checksum, id 2.
class ZlibCompressor : public Compressor {
public:
    explicit ZlibCompressor(int compressionLevel = -1);
    void compressImpl(const char* input, size_t length, std::string& output) const override;
    bool decompress(const char* input, size_t length, std::string& output) const override;
    const int compressionLevel;
};

// Snappy, id 1 (read support for databases written by stock LevelDB).
class SnappyCompressor : public Compressor {
public:
    SnappyCompressor();
    void compressImpl(const char* input, size_t length, std::string& output) const override;
    bool decompress(const char* input, size_t length, std::string& output) const override;
};

// Lends out buffers for decompressed blocks so a long scan reuses memory instead
// of allocating per block.
class DecompressAllocator {
public:
    virtual ~DecompressAllocator();
    virtual std::string get();
    virtual void release(std::string&& buffer);
    virtual void prune();

private:
    struct Pool;
    Pool* pool_ = nullptr;
};

}  // namespace leveldb
