#pragma once
// A small SHA-1, enough to fingerprint values in database dumps. Kept free of the
// storage engine so that the reference program built on the system LevelDB can
// share it without pulling our engine in.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tooling {

class Sha1 {
public:
    Sha1();
    void update(const void* data, size_t n);
    // Returns the 20-byte digest; the object must not be updated afterwards.
    std::string digest();

private:
    void block(const uint8_t* p);
    uint32_t h_[5];
    uint8_t buf_[64];
    size_t used_ = 0;
    uint64_t total_ = 0;
};

std::string sha1Hex(const void* data, size_t n);
std::string toHex(const void* data, size_t n);
// False when text is not an even run of hex digits.
bool fromHex(const std::string& text, std::string* bytes);

// One dump line without the newline: hex key, value length, SHA-1 of the value.
std::string dumpLine(const char* key, size_t keyLen, const char* value, size_t valueLen);

}  // namespace tooling
