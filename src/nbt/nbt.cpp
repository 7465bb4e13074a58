/*
 * Parses little-endian NBT into a flat table of records linked by parent index, and encodes a few
 * values back to bytes. readNamed reads a tag's header and passes on to readPayload, which
 * recurses for lists and compounds; both return the offset where reading continues. A tag gets its
 * index before its children do, and the lookups depend on that order. A failure sets the
 * document's incomplete flag, which ends the loops, but records made until then stay in the table,
 * so callers must check the flag before relying on them.
 */
#include "nbt/nbt.h"

#include <climits>
#include <cstring>
#include <locale>
#include <sstream>

namespace {

// Offsets are 32-bit; anything beyond that is never a level.dat or a portals value.
int64_t viewEnd(std::string_view bytes) {
    return bytes.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int64_t>(bytes.size());
}

// Goes through uint8_t because char may be signed, and 0xFF would otherwise widen to -1. These
// readers do not check bounds: fits must have passed first.
uint8_t u8At(std::string_view b, int64_t p) { return static_cast<uint8_t>(b[static_cast<size_t>(p)]); }

// The low byte comes first: 2C 01 reads as 0x012C, or 300.
uint16_t u16At(std::string_view b, int64_t p) {
    return static_cast<uint16_t>(u8At(b, p) | (u8At(b, p + 1) << 8));
}

uint32_t u32At(std::string_view b, int64_t p) {
    return static_cast<uint32_t>(u8At(b, p)) | (static_cast<uint32_t>(u8At(b, p + 1)) << 8) |
           (static_cast<uint32_t>(u8At(b, p + 2)) << 16) | (static_cast<uint32_t>(u8At(b, p + 3)) << 24);
}

uint64_t u64At(std::string_view b, int64_t p) {
    return static_cast<uint64_t>(u32At(b, p)) | (static_cast<uint64_t>(u32At(b, p + 4)) << 32);
}

// Marks the document unreadable and yields the offset that ends every reading loop.
int32_t stop(std::string_view bytes, NbtTag& doc) {
    doc.incomplete = true;
    return static_cast<int32_t>(viewEnd(bytes));
}

// Subtracting n from the end, instead of adding it to pos, cannot overflow. With 10 bytes,
// position 8 has room for 2 but not for 3; zero bytes fit even at position 10.
bool fits(std::string_view bytes, int64_t pos, int64_t n) {
    return pos >= 0 && n >= 0 && pos <= viewEnd(bytes) - n;
}

// The value width of the fixed-size types (byte, short, int, long, float); 0 for
// every other type.
int64_t fixedWidth(int type) {
    switch (type) {
    case 1: return 1;
    case 2: return 2;
    case 3: case 5: return 4;
    case 4: return 8;
    default: return 0;
    }
}

// The fewest bytes one list element of a type can take on the wire. Unsupported
// types consume nothing when read, but counting them as one byte each keeps a
// crafted count from making billions of records out of a short value; a genuine
// list of doubles or arrays always has at least that many bytes behind it.
int64_t minElementSize(int type) {
    switch (type) {
    case 7: return 4;
    case 8: return 2;
    case 9: return 5;
    // A compound lands here as well, and its end byte is the one byte it needs.
    default: return fixedWidth(type) > 0 ? fixedWidth(type) : 1;
    }
}

// For an Int named "X" at offset 0, the payload starts at 4 and ends at 8, so totalSize is 8 and
// payloadSize 4. A list element has no header, so its two sizes are equal.
void finish(NbtTag& rec, int64_t q) {
    rec.endPos = static_cast<int32_t>(q);
    rec.totalSize = rec.endPos - rec.startPos;
    rec.payloadSize = rec.endPos - rec.payloadPos;
}

int32_t readNamed(std::string_view bytes, int64_t p, int32_t parentIndex, NbtTag& doc, int depth);

// startPos is where the tag's header begins, or equals payloadPos for a list element. The value's
// size is checked first, then the record is added and filled, and the offset after the value is
// returned.
int32_t readPayload(std::string_view bytes, int type, int64_t startPos, int64_t payloadPos,
                    int32_t parentIndex, const std::string& name, NbtTag& doc, int depth) {
    if (doc.incomplete) return static_cast<int32_t>(viewEnd(bytes));
    if (!fits(bytes, payloadPos, 0) || startPos < 0 || startPos > payloadPos) return stop(bytes, doc);
    int64_t q = payloadPos;

    // Everything a value's own header needs is checked before its record exists, so
    // a record in the table always describes bytes that are really there.
    int64_t need = fixedWidth(type);
    switch (type) {
    case 7: {
        if (!fits(bytes, q, 4)) return stop(bytes, doc);
        int32_t n = static_cast<int32_t>(u32At(bytes, q));
        // FF FF FF FF reads as -1; a negative length would break the size arithmetic and the copy
        // below.
        if (n < 0) return stop(bytes, doc);
        // Widened to 64 bits, since 4 plus a length near INT32_MAX overflows 32.
        need = 4 + static_cast<int64_t>(n);
        break;
    }
    case 8:
        if (!fits(bytes, q, 2)) return stop(bytes, doc);
        need = 2 + static_cast<int64_t>(u16At(bytes, q));
        break;
    case 9: need = 5; break;
    default: break;
    }
    if (!fits(bytes, q, need)) return stop(bytes, doc);
    // Bounds the recursion so deeply nested input cannot exhaust the stack. Containers at depth
    // kNbtMaxDepth are still read; one level deeper stops the document. Plain values have no such
    // limit.
    if ((type == 9 || type == 10) && depth > kNbtMaxDepth) return stop(bytes, doc);

    // The number is taken before any child is read, so a parent's index is always lower than its
    // children's.
    const int32_t index = ++doc.index;
    // Map nodes never move, so this reference survives the children being added.
    NbtTag& rec = doc.records[index];
    rec = NbtTag();
    rec.index = index;
    rec.startPos = static_cast<int32_t>(startPos);
    rec.payloadPos = static_cast<int32_t>(payloadPos);
    rec.parentIndex = parentIndex;
    rec.name = name;
    rec.kind = "value";
    rec.type = static_cast<NbtType>(type);

    switch (type) {
    case 1: case 2: case 3: case 4: case 5: {
        if (type == 1) {
            rec.typeName = "Byte";
            rec.byteValue = static_cast<int8_t>(u8At(bytes, q));
        } else if (type == 2) {
            rec.typeName = "Short";
            rec.shortValue = static_cast<int16_t>(u16At(bytes, q));
        } else if (type == 3) {
            rec.typeName = "Int";
            rec.intValue = static_cast<int32_t>(u32At(bytes, q));
        } else if (type == 4) {
            rec.typeName = "Long";
            rec.longValue = static_cast<int64_t>(u64At(bytes, q));
        } else {
            rec.typeName = "Float";
            const uint32_t bits = u32At(bytes, q);
            // Copies the bit pattern instead of converting the number: 0x3F800000 becomes 1.0.
            std::memcpy(&rec.floatValue, &bits, sizeof bits);
        }
        rec.width = rec.dataSize = static_cast<int32_t>(need);
        rec.dataPos = static_cast<int32_t>(q);
        q += need;
        break;
    }
    case 7: {
        rec.typeName = "ByteArray";
        int32_t n = static_cast<int32_t>(u32At(bytes, q));
        rec.width = rec.dataSize = n;
        rec.dataPos = static_cast<int32_t>(q + 4);
        rec.bytes.assign(bytes.data() + q + 4, static_cast<size_t>(n));
        q += 4 + static_cast<int64_t>(n);
        break;
    }
    case 8: {
        rec.typeName = "String";
        // The length is unsigned, up to 65535, so it needs no negative check.
        int32_t n = u16At(bytes, q);
        rec.width = rec.dataSize = n;
        rec.dataPos = static_cast<int32_t>(q + 2);
        rec.bytes.assign(bytes.data() + q + 2, static_cast<size_t>(n));
        q += 2 + static_cast<int64_t>(n);
        break;
    }
    case 9: {
        rec.kind = "List";
        const int elementType = static_cast<int8_t>(u8At(bytes, q));
        const int32_t n = static_cast<int32_t>(u32At(bytes, q + 1));
        // dataPos and dataSize mark the four count bytes, not the element type before them or the
        // elements after.
        rec.dataPos = static_cast<int32_t>(q + 1);
        rec.childCount = n;
        rec.dataSize = 4;
        q += 5;
        // A zero or negative count reads no elements and is no error; childCount keeps the number
        // as stored.
        if (n > 0) {
            // Refuses an impossible count before any child record is made: 1000 Ints need 4000
            // bytes, so 3999 remaining bytes stop the document. The product is 64-bit and cannot
            // overflow.
            if (static_cast<int64_t>(n) * minElementSize(elementType) > viewEnd(bytes) - q)
                return stop(bytes, doc);
            const std::string listName = rec.name;
            for (int32_t i = 0; i < n; ++i) {
                // Elements have no header, so both positions are q, and each is recorded under the
                // list's name.
                q = readPayload(bytes, elementType, q, q, index, listName, doc, depth + 1);
                if (doc.incomplete) return static_cast<int32_t>(viewEnd(bytes));
            }
        }
        break;
    }
    case 10:
        rec.kind = "Compound";
        for (;;) {
            if (!fits(bytes, q, 1)) return stop(bytes, doc);
            // q stays on the end byte, which keeps that byte out of the compound's endPos and
            // sizes.
            if (u8At(bytes, q) == 0) break;
            q = readNamed(bytes, q, index, doc, depth + 1);
            if (doc.incomplete) return static_cast<int32_t>(viewEnd(bytes));
            ++rec.childCount;
        }
        break;
    default:
        // Unknown types are recorded but not decoded: nothing of the payload is
        // consumed, so the bytes that follow are read as whatever they look like.
        rec.kind = "Other";
        break;
    }
    finish(rec, q);
    // Steps over a compound's end byte so the parent continues at the next tag. An unnamed empty
    // compound, 0A 00 00 00, has its payload start and end at 3 and returns 4.
    return static_cast<int32_t>(type == 10 ? q + 1 : q);
}

int32_t readNamed(std::string_view bytes, int64_t p, int32_t parentIndex, NbtTag& doc, int depth) {
    if (doc.incomplete) return static_cast<int32_t>(viewEnd(bytes));
    // Three bytes are the smallest header: one for the type, two for the name length.
    if (bytes.size() > static_cast<size_t>(INT32_MAX) || !fits(bytes, p, 3)) return stop(bytes, doc);
    const int type = static_cast<int8_t>(u8At(bytes, p));
    const int64_t nameLength = u16At(bytes, p + 1);
    if (!fits(bytes, p + 3, nameLength)) return stop(bytes, doc);
    const std::string name(bytes.data() + p + 3, static_cast<size_t>(nameLength));
    return readPayload(bytes, type, p, p + 3 + nameLength, parentIndex, name, doc, depth);
}

}  // namespace

// Type 6 has no entry; readPayload records it as "Other".
const std::map<int, std::string>& nbtTypeNames() {
    static const std::map<int, std::string> names = {
        {0, "TagEnd"},   {1, "TagByte"},      {2, "TagShort"},  {3, "TagInt"},  {4, "TagLong"},
        {5, "TagFloat"}, {7, "TagByteArray"}, {8, "TagString"}, {9, "TagList"}, {10, "TagCompound"},
    };
    return names;
}

int32_t readNamedTag(std::string_view bytes, int32_t pos, int32_t parentIndex, NbtTag& document) {
    return readNamed(bytes, pos, parentIndex, document, 1);
}

int32_t readTagPayload(std::string_view bytes, int type, int32_t startPos, int32_t payloadPos,
                       int32_t parentIndex, const std::string& name, NbtTag& document) {
    // readPayload clamps an oversized view instead of refusing it, so the check is made here.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return stop(bytes, document);
    // The cast gives the type the same signed range as one read from the bytes: 255 becomes -1.
    return readPayload(bytes, static_cast<int8_t>(type), startPos, payloadPos, parentIndex, name, document, 1);
}

// Reads top-level tags one after another, giving them parent 0. Starting exactly at the end is
// allowed and adds no records. Each tag takes at least its three header bytes, so the loop
// advances.
void readDocument(std::string_view bytes, int32_t firstPos, NbtTag& document) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX) || firstPos < 0 ||
        static_cast<size_t>(firstPos) > bytes.size()) {
        stop(bytes, document);
        return;
    }
    int64_t pos = firstPos;
    while (!document.incomplete && pos < static_cast<int64_t>(bytes.size()))
        pos = readNamed(bytes, pos, 0, document, 1);
}

const NbtTag* nbtRootCompound(const NbtTag& document) {
    if (document.records.empty()) return nullptr;
    // The map is ordered by index, so its first entry is the first tag read. A compound cut short
    // by an error also qualifies, so incomplete must be checked separately.
    const NbtTag& first = document.records.begin()->second;
    return first.type == NbtType::Compound && first.kind == "Compound" ? &first : nullptr;
}

// Suppose records 1 to 5 have parents 0, 1, 2, 1, 0. Asking for the children of 1 visits 2, 3 and
// 4, keeps 2 and 4, and stops at 5. The pointers refer into the document and must not outlive it.
std::vector<const NbtTag*> nbtChildren(const NbtTag& document, int32_t parentIndex) {
    std::vector<const NbtTag*> result;
    // A subtree's records follow its tag in index order, and every one of them has
    // a parent at or after that tag; the first record with an earlier parent is
    // past the subtree.
    for (auto it = document.records.upper_bound(parentIndex);
         it != document.records.end() && it->second.parentIndex >= parentIndex; ++it)
        if (it->second.parentIndex == parentIndex) result.push_back(&it->second);
    return result;
}

const NbtTag* nbtChild(const NbtTag& document, int32_t parentIndex, std::string_view name,
                       std::optional<NbtType> type) {
    for (auto it = document.records.upper_bound(parentIndex);
         it != document.records.end() && it->second.parentIndex >= parentIndex; ++it) {
        const NbtTag& r = it->second;
        // Among duplicates the first in reading order wins. A matching name with the wrong type is
        // passed over and the search goes on.
        if (r.parentIndex == parentIndex && r.name == name && (!type || r.type == *type)) return &r;
    }
    return nullptr;
}

// Accepts null, so a failed nbtChild lookup can be passed straight in. Floats are not converted.
std::optional<int64_t> nbtInteger(const NbtTag* tag) {
    if (!tag || tag->kind != "value") return std::nullopt;
    switch (tag->type) {
        case NbtType::Byte: return tag->byteValue;
        case NbtType::Short: return tag->shortValue;
        case NbtType::Int: return tag->intValue;
        case NbtType::Long: return tag->longValue;
        default: return std::nullopt;
    }
}

std::string copyBytes(std::string_view bytes, int32_t pos, int32_t count) {
    if (pos < 0 || count <= 0 || static_cast<size_t>(pos) >= bytes.size()) return std::string();
    // substr shortens a count that runs past the end: from 5 bytes, position 3 and count 10 give 2
    // bytes.
    return std::string(bytes.substr(static_cast<size_t>(pos), static_cast<size_t>(count)));
}

std::string tagValueText(const NbtTag& tag) {
    if (tag.kind == "Other") return "N/A";
    if (tag.kind != "value") return std::string();
    switch (tag.type) {
        case NbtType::String:
        case NbtType::ByteArray: return tag.bytes;
        // to_string takes the promoted int, so the result is digits and not a character.
        case NbtType::Byte: return std::to_string(tag.byteValue);
        case NbtType::Short: return std::to_string(tag.shortValue);
        case NbtType::Int: return std::to_string(tag.intValue);
        case NbtType::Long: return std::to_string(tag.longValue);
        case NbtType::Float: {
            // The classic locale: a decimal comma would make the text unreadable as a number.
            std::ostringstream out;
            out.imbue(std::locale::classic());
            // Default stream precision is six significant digits: 1234567 comes out as
            // 1.23457e+06.
            out << tag.floatValue;
            return out.str();
        }
        default: return std::string();
    }
}

std::string encodeUint16LE(uint32_t value) {
    std::string out(2, '\0');
    out[0] = static_cast<char>(value & 0xFF);
    out[1] = static_cast<char>((value >> 8) & 0xFF);
    return out;
}

std::string encodeInt32LE(int32_t value) {
    // Shifting an unsigned copy gives negative values their two's complement bytes: -2 becomes FE
    // FF FF FF.
    const uint32_t v = static_cast<uint32_t>(value);
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// Name "A" with value "hi" gives 08 01 00 41 02 00 68 69. Both must be at most 65535 bytes,
// because encodeUint16LE keeps just the low 16 bits of a length.
std::string encodeStringTag(const std::string& name, const std::string& value) {
    std::string out(1, '\x08');
    out += encodeUint16LE(static_cast<uint32_t>(name.size()));
    out += name;
    out += encodeUint16LE(static_cast<uint32_t>(value.size()));
    out += value;
    return out;
}
