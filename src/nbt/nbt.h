#pragma once
// Little-endian NBT as the game stores it on disk (level.dat bodies, the "portals"
// value, actor records). The reader never builds a value model: it records where
// every tag lies in the byte string, so that callers can edit those bytes in place
// and leave everything they did not touch (tag types we do not decode included)
// exactly as the game wrote it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A tag's type id as stored. The table reader below records Double, IntArray,
// LongArray and any id without a name here as kind "Other" and does not decode
// them; the stream reader (nbt_stream.h) passes over the named ones.
enum class NbtType : int8_t {
    End = 0,
    Byte = 1,
    Short = 2,
    Int = 3,
    Long = 4,
    Float = 5,
    Double = 6,
    ByteArray = 7,
    String = 8,
    List = 9,
    Compound = 10,
    IntArray = 11,
    LongArray = 12,
};

// One tag as read, with its byte positions in the string it was read from. Used as a
// document root too: then `index` counts the records made so far and `records` holds
// them all, keyed by `index` (iteration order = reading order = order of first bytes).
struct NbtTag {
    int32_t index = 0;        // 1 for the first tag read; in a root, records made so far
    int32_t startPos = 0;     // type byte of a named tag; first payload byte of a list element
    int32_t payloadPos = 0;   // just after the name (== startPos for a list element)
    int32_t dataPos = 0;      // value bytes: after a string's length, a byte array's count;
                              // a list's count field; 0 for a compound
    int32_t endPos = 0;       // just past the tag; a compound's terminating 0 byte;
                              // payloadPos for an unsupported type
    int32_t parentIndex = 0;  // index of the enclosing compound or list; 0 at top level
    int32_t width = 0;        // fixed-size value width, string length, byte-array count
    int32_t totalSize = 0;    // endPos - startPos
    int32_t payloadSize = 0;  // endPos - payloadPos
    int32_t dataSize = 0;     // value bytes; 4 for a list (its count field)
    int32_t childCount = 0;   // tags read inside a compound; a list's count as read
    std::string kind;         // "value", "Compound", "List" or "Other"
    std::string name;         // list elements carry their list's name
    std::string typeName;     // "Byte", "Short", "Int", "Long", "Float", "ByteArray", "String"
    std::string bytes;        // string value or byte-array contents
    int32_t byteValue = 0;    // sign-extended
    int16_t shortValue = 0;
    int32_t intValue = 0;
    int64_t longValue = 0;
    float floatValue = 0.0f;
    std::map<int32_t, NbtTag> records;  // only in a document root

    // Root only: the reader stopped early because a length, count or offset pointed
    // past the end of the bytes, a byte-array count was negative, or nesting was too
    // deep. The records then describe only part of the input; callers that edit must
    // leave the stored bytes alone.
    bool incomplete = false;

    // What kind and typeName say in words, for code that decides by type; a list
    // element has its list's element type.
    NbtType type = NbtType::End;
};

// Type id to name for the ten types the reader knows (0-5 and 7-10).
const std::map<int, std::string>& nbtTypeNames();

// Nesting deeper than this (compounds and lists together) marks the document
// incomplete instead of recursing further.
constexpr int kNbtMaxDepth = 512;

// Reads the named tag whose type byte is at pos into document; returns the offset
// just past it (past the terminating 0 byte for a compound). When the document is
// or becomes incomplete the result is the size of bytes.
int32_t readNamedTag(std::string_view bytes, int32_t pos, int32_t parentIndex, NbtTag& document);

// Reads one payload of the given type and records it; returns the offset just past it.
int32_t readTagPayload(std::string_view bytes, int type, int32_t startPos, int32_t payloadPos,
                       int32_t parentIndex, const std::string& name, NbtTag& document);

// Reads named tags from firstPos until the end of bytes (or until the document is
// marked incomplete).
void readDocument(std::string_view bytes, int32_t firstPos, NbtTag& document);

// The document's first record when it is a compound: the body of level.dat and of
// every stored value the game writes is one such compound. nullptr otherwise.
const NbtTag* nbtRootCompound(const NbtTag& document);

// The tags directly inside the compound or list whose index is parentIndex (0: the
// top level), in reading order. Costs the size of that tag's subtree, not the
// document's.
std::vector<const NbtTag*> nbtChildren(const NbtTag& document, int32_t parentIndex);

// The first tag named name directly inside parentIndex, of the given type when one
// is given; nullptr when there is none.
const NbtTag* nbtChild(const NbtTag& document, int32_t parentIndex, std::string_view name,
                       std::optional<NbtType> type = std::nullopt);

// A Byte, Short, Int or Long as a 64-bit number; nothing for any other tag and for
// nullptr, so that a lookup can be passed straight in.
std::optional<int64_t> nbtInteger(const NbtTag* tag);

// count bytes from pos; clipped to what bytes holds.
std::string copyBytes(std::string_view bytes, int32_t pos, int32_t count);

// A record's value as text: strings and byte arrays as they are, integers in decimal,
// floats as a default-formatted stream writes them, "N/A" for unsupported types and
// empty for compounds and lists.
std::string tagValueText(const NbtTag& tag);

std::string encodeUint16LE(uint32_t value);  // low 16 bits only
std::string encodeInt32LE(int32_t value);
// A whole named string tag: 08, name length, name, value length, value.
std::string encodeStringTag(const std::string& name, const std::string& value);
