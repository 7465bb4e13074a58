#pragma once
// Reads a base-128 varint (the storage engine's handles and lengths) from a
// file's bytes, for tests that find their way inside a table or a log to damage
// it. Stops at the end of the bytes rather than reading past them.
#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

inline uint64_t varint(const std::string& s, size_t* pos) {
    uint64_t v = 0;
    for (int shift = 0; *pos < s.size() && shift < 64; shift += 7) {
        const unsigned char b = static_cast<unsigned char>(s[(*pos)++]);
        v |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    return v;
}

}  // namespace testsupport
