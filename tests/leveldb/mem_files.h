/*
 * Stands in for disk files in format tests: StringSink gathers appended bytes in its public
 * contents, a test may copy and alter them, and StringSource serves positioned reads from its own
 * copy.
 */
#pragma once
// In-memory files so format tests can write, damage and read bytes directly.
#include <cstring>
#include <string>
#include "platform/platform.h"

namespace fmttest {

class StringSink : public platform::WritableFile {
public:
    bool append(const char* data, size_t n) override {
        contents.append(data, n);
        return true;
    }
    bool flush() override { return true; }
    bool sync() override { return true; }
    bool close() override { return true; }
    std::string contents;
};

class StringSource : public platform::RandomAccessFile {
public:
    explicit StringSource(std::string data) : data_(std::move(data)) {}
    int64_t read(uint64_t offset, size_t n, char* scratch) const override {
        // Checked first so the subtraction below cannot wrap. A read crossing the end is
        // shortened: with 10 bytes, offset 8 and n 5, it returns 2.
        if (offset >= data_.size()) return 0;
        const size_t avail = data_.size() - static_cast<size_t>(offset);
        const size_t k = n < avail ? n : avail;
        std::memcpy(scratch, data_.data() + offset, k);
        return static_cast<int64_t>(k);
    }
    uint64_t size() const override { return data_.size(); }

private:
    std::string data_;
};

inline std::string hex(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

inline std::string unhex(const std::string& h) {
    std::string out;
    // Takes digits in pairs and drops an odd last one: "abc" gives the single byte 0xab. Non-hex
    // text makes std::stoi throw.
    for (size_t i = 0; i + 1 < h.size(); i += 2) out += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
    return out;
}

}  // namespace fmttest
