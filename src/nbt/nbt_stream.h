#pragma once
// A forward-only NBT reader for facts spread over many records (every block
// entity and actor of a world): it builds no table and copies nothing, and it
// skips every type, doubles and arrays included, so a record it was not asked
// about in full is still read to its end. Nothing it reads is ever edited: bytes
// that are written back go through the table reader of nbt.h.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "nbt/nbt.h"

struct NbtStream {
    std::string_view d;
    size_t pos = 0;
    bool ok = true;  // false once a length ran past the end or the nesting was too deep

    // Deeper than this (compounds and lists together) is taken for damage.
    static constexpr int kMaxDepth = 64;

    bool has(size_t n) { return ok && pos <= d.size() && d.size() - pos >= n ? true : (ok = false); }
    uint8_t u8() { return has(1) ? uint8_t(d[pos++]) : 0; }
    NbtType type() { return static_cast<NbtType>(static_cast<int8_t>(u8())); }
    uint16_t u16() {
        if (!has(2)) return 0;
        const uint16_t v = uint16_t(uint8_t(d[pos]) | uint8_t(d[pos + 1]) << 8);
        pos += 2;
        return v;
    }
    uint32_t u32() {
        if (!has(4)) return 0;
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(d[pos + size_t(i)]);
        pos += 4;
        return v;
    }
    int64_t i64() {
        const uint64_t lo = u32();
        const uint64_t hi = u32();
        return int64_t(hi << 32 | lo);
    }
    std::string_view bytes(size_t n) {
        if (!has(n)) return {};
        const std::string_view v = d.substr(pos, n);
        pos += n;
        return v;
    }
    std::string_view str() { return bytes(u16()); }

    // Passes over one payload of the given type.
    bool skip(NbtType type, int depth) {
        if (depth > kMaxDepth) return ok = false;
        switch (type) {
            case NbtType::Byte: bytes(1); break;
            case NbtType::Short: bytes(2); break;
            case NbtType::Int: case NbtType::Float: bytes(4); break;
            case NbtType::Long: case NbtType::Double: bytes(8); break;
            case NbtType::ByteArray: bytes(u32()); break;
            case NbtType::String: str(); break;
            case NbtType::List: {
                const NbtType et = this->type();
                const uint32_t n = u32();
                // Every element takes a byte at least, except empty lists' End type.
                if (et != NbtType::End && n > d.size()) return ok = false;
                for (uint32_t i = 0; i < n && ok; ++i) skip(et, depth + 1);
                break;
            }
            case NbtType::Compound:
                for (NbtType t = this->type(); ok && t != NbtType::End; t = this->type()) {
                    str();
                    skip(t, depth + 1);
                }
                break;
            case NbtType::IntArray: bytes(size_t(u32()) * 4); break;
            case NbtType::LongArray: bytes(size_t(u32()) * 8); break;
            default: return ok = false;
        }
        return ok;
    }
    // Calls f(type, name) for every tag of a compound body; f reads the payload
    // and returns true, or returns false to have it skipped.
    template <class F>
    bool compound(F f, int depth) {
        for (NbtType t = type(); ok && t != NbtType::End; t = type()) {
            const std::string_view name = str();
            if (!ok) break;
            if (!f(t, name)) skip(t, depth + 1);
        }
        return ok;
    }
    // A named root compound; f as for compound.
    template <class F>
    bool root(F f) {
        if (type() != NbtType::Compound) return ok = false;
        str();
        return compound(f, 0);
    }
};
