#pragma once
// A minimal little-endian NBT writer for making test worlds. The program itself
// never builds NBT (it edits stored bytes in place); only the generator needs to.
#include <cstdint>
#include <cstring>
#include <string>

namespace mkworld {

enum NbtType : uint8_t {
    kEnd = 0, kByte = 1, kShort = 2, kInt = 3, kLong = 4, kFloat = 5, kDouble = 6,
    kByteArray = 7, kString = 8, kList = 9, kCompound = 10, kIntArray = 11,
};

class NbtWriter {
public:
    // Named tags (inside a compound or at top level).
    NbtWriter& byteTag(const std::string& name, int8_t v) { header(kByte, name); return rawByte(v); }
    NbtWriter& shortTag(const std::string& name, int16_t v) { header(kShort, name); return rawShort(v); }
    NbtWriter& intTag(const std::string& name, int32_t v) { header(kInt, name); return rawInt(v); }
    NbtWriter& longTag(const std::string& name, int64_t v) { header(kLong, name); return rawLong(v); }
    NbtWriter& floatTag(const std::string& name, float v) { header(kFloat, name); return rawFloat(v); }
    NbtWriter& doubleTag(const std::string& name, double v) {
        header(kDouble, name);
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return le(bits, 8);
    }
    NbtWriter& stringTag(const std::string& name, const std::string& v) { header(kString, name); return rawString(v); }
    NbtWriter& byteArrayTag(const std::string& name, const std::string& bytes) {
        header(kByteArray, name);
        rawInt(static_cast<int32_t>(bytes.size()));
        out_ += bytes;
        return *this;
    }
    NbtWriter& beginCompound(const std::string& name) { header(kCompound, name); return *this; }
    NbtWriter& endCompound() { out_.push_back('\0'); return *this; }
    // The caller then writes exactly count raw payloads of elementType.
    NbtWriter& beginList(const std::string& name, NbtType elementType, int32_t count) {
        header(kList, name);
        out_.push_back(static_cast<char>(count > 0 ? elementType : kEnd));
        return rawInt(count);
    }

    // Payloads without a header (list elements; a compound element is just its
    // children followed by endCompound()).
    NbtWriter& rawByte(int8_t v) { out_.push_back(static_cast<char>(v)); return *this; }
    NbtWriter& rawShort(int16_t v) { return le(static_cast<uint16_t>(v), 2); }
    NbtWriter& rawInt(int32_t v) { return le(static_cast<uint32_t>(v), 4); }
    NbtWriter& rawLong(int64_t v) { return le(static_cast<uint64_t>(v), 8); }
    NbtWriter& rawFloat(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return le(bits, 4);
    }
    NbtWriter& rawString(const std::string& v) {
        le(static_cast<uint16_t>(v.size()), 2);
        out_ += v;
        return *this;
    }
    NbtWriter& raw(const std::string& bytes) { out_ += bytes; return *this; }

    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }
    void clear() { out_.clear(); }

private:
    void header(NbtType t, const std::string& name) {
        out_.push_back(static_cast<char>(t));
        rawString(name);
    }
    NbtWriter& le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string out_;
};

}  // namespace mkworld
