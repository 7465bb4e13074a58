/*
 * Hashes bytes with SHA-1, converts between bytes and hex, and builds dump lines from both. Data
 * passes through update, which runs each full 64-byte block into h_ and keeps the remainder in
 * buf_ for the next call. digest pads the message by calling update itself, which changes that
 * state, so one object serves one message.
 */
#include "dbcheck/sha1.h"

#include <cstring>

namespace tooling {

namespace {
// n must stay within 1 to 31: a shift by 32, as n = 0 would cause, is undefined.
inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
}  // namespace

Sha1::Sha1() : h_{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u} {}

void Sha1::block(const uint8_t* p) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
    for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) { f = (b & c) | (~b & d); k = 0x5A827999u; }
        else if (i < 40) { f = b ^ c ^ d; k = 0x6ED9EBA1u; }
        else if (i < 60) { f = (b & c) | (b & d) | (c & d); k = 0x8F1BBCDCu; }
        else { f = b ^ c ^ d; k = 0xCA62C1D6u; }
        uint32_t t = rotl(a, 5) + f + e + k + w[i];
        e = d; d = c; c = rotl(b, 30); b = a; a = t;
    }
    h_[0] += a; h_[1] += b; h_[2] += c; h_[3] += d; h_[4] += e;
}

void Sha1::update(const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    total_ += n;
    // used_ is below 64 between calls. With 60 bytes held and 100 arriving, 4 complete the buffer,
    // 64 are hashed straight from the caller's memory and 32 are kept.
    if (used_) {
        size_t take = 64 - used_ < n ? 64 - used_ : n;
        std::memcpy(buf_ + used_, p, take);
        used_ += take; p += take; n -= take;
        if (used_ < 64) return;
        block(buf_);
        used_ = 0;
    }
    for (; n >= 64; p += 64, n -= 64) block(p);
    std::memcpy(buf_, p, n);
    used_ = n;
}

std::string Sha1::digest() {
    // Taken before padding, because the update calls below add to total_ as well.
    const uint64_t bits = total_ * 8;
    const uint8_t pad = 0x80, zero = 0;
    // A 3-byte message gets 0x80 and 52 zeros to reach 56; a 60-byte one runs through the block's
    // end and on to 56 in the next. The 8 length bytes then complete a block, so nothing stays
    // unhashed.
    update(&pad, 1);
    while (used_ != 56) update(&zero, 1);
    uint8_t len[8];
    for (int i = 0; i < 8; ++i) len[i] = uint8_t(bits >> (56 - 8 * i));
    update(len, 8);
    std::string out(20, '\0');
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) out[4 * i + j] = char(h_[i] >> (24 - 8 * j));
    return out;
}

std::string sha1Hex(const void* data, size_t n) {
    Sha1 s;
    s.update(data, n);
    std::string d = s.digest();
    return toHex(d.data(), d.size());
}

std::string toHex(const void* data, size_t n) {
    static const char digits[] = "0123456789abcdef";
    const uint8_t* p = static_cast<const uint8_t*>(data);
    std::string out(2 * n, '\0');
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = digits[p[i] >> 4];
        out[2 * i + 1] = digits[p[i] & 15];
    }
    return out;
}

bool fromHex(const std::string& text, std::string* bytes) {
    // An odd length leaves *bytes untouched; a bad digit further on leaves the bytes decoded
    // before it.
    if (text.size() % 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    bytes->clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes->push_back(char(hi << 4 | lo));
    }
    return true;
}

std::string dumpLine(const char* key, size_t keyLen, const char* value, size_t valueLen) {
    std::string line = toHex(key, keyLen);
    line += ' ';
    line += std::to_string(valueLen);
    line += ' ';
    line += sha1Hex(value, valueLen);
    return line;
}

}  // namespace tooling
