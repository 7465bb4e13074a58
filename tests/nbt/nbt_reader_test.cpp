/*
 * Checks the NBT readers and encoders on bytes written out by hand, built by small helpers or
 * loaded from sample worlds. Most tests pass bytes to readDocument, which fills a flat table of
 * numbered records in an NbtTag, and then compare positions, sizes, parents and values with
 * expected rows. Others look tags up by parent index, drive the callback-based NbtStream, or cut
 * the input short and expect the incomplete flag rather than a read past the end. Offsets in the
 * expected rows count from the start of the whole buffer, so changing a byte string means
 * recounting the rows that belong to it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nbt/nbt.h"
#include "nbt/nbt_stream.h"

namespace {

// Turns spaced hex pairs into raw bytes, so "0A 00" gives two bytes, the second a real NUL. Digits
// must come in pairs, because the pointer moves two characters for each byte.
std::string hex(const char* text) {
    std::string out;
    const char* p = text;
    while (*p) {
        while (*p == ' ') ++p;
        // Trailing spaces lead here: the inner loop has reached the terminator, and parsing from
        // it would read past the text.
        if (!*p) break;
        out.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}

// A file that can't be opened gives an empty string and no error, so callers notice it only
// through their own checks on the contents.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The expected look of one record; value is tagValueText.
struct Row {
    // Numbers start at 1 in document order; a parentIndex of 0 means the tag sits at the top
    // level.
    int32_t index;
    const char* kind;
    std::string name;
    const char* typeName;
    int32_t startPos, payloadPos, dataPos, endPos, parentIndex, totalSize, dataSize, childCount;
    std::string value;
};

// Returns void because the ASSERT macros need that. A fatal failure leaves only this helper, and
// the calling test goes on.
void expectRecords(const NbtTag& doc, const std::vector<Row>& rows) {
    // Equal counts plus a successful lookup of each expected index prove that there are no extra
    // records.
    ASSERT_EQ(doc.records.size(), rows.size());
    EXPECT_EQ(doc.index, static_cast<int32_t>(rows.size()));
    for (const Row& r : rows) {
        SCOPED_TRACE("record " + std::to_string(r.index));
        auto it = doc.records.find(r.index);
        ASSERT_NE(it, doc.records.end());
        const NbtTag& t = it->second;
        EXPECT_EQ(t.index, r.index);
        EXPECT_EQ(t.kind, r.kind);
        EXPECT_EQ(t.name, r.name);
        EXPECT_EQ(t.typeName, r.typeName);
        EXPECT_EQ(t.startPos, r.startPos);
        EXPECT_EQ(t.payloadPos, r.payloadPos);
        EXPECT_EQ(t.dataPos, r.dataPos);
        EXPECT_EQ(t.endPos, r.endPos);
        EXPECT_EQ(t.parentIndex, r.parentIndex);
        EXPECT_EQ(t.totalSize, r.totalSize);
        // Derived rather than listed in Row: the list in the worked example has its payload at 15
        // and ends at 22, so its payload size is 7.
        EXPECT_EQ(t.payloadSize, t.endPos - t.payloadPos);
        EXPECT_EQ(t.dataSize, r.dataSize);
        EXPECT_EQ(t.childCount, r.childCount);
        EXPECT_EQ(tagValueText(t), r.value);
        // The table is flat: nesting shows only in parentIndex, and a record's own map stays
        // empty.
        EXPECT_TRUE(t.records.empty());
    }
}

TEST(NbtReader, WorkedExample) {
    const std::string bytes = hex("0A 00 00 03 01 00 61 05 00 00 00 09 01 00 4C 01 02 00 00 00 07 FF 00");
    NbtTag doc;
    // The return value is the offset after the compound's end byte, 23, while the record's endPos
    // is 22, the position of that end byte.
    EXPECT_EQ(readNamedTag(bytes, 0, 0, doc), 23);
    NbtTag doc2;
    readDocument(bytes, 0, doc2);
    EXPECT_FALSE(doc2.incomplete);
    // Both entry points must build the same table from a single root tag.
    for (const NbtTag* d : {&doc, &doc2}) {
        expectRecords(*d, {
            {1, "Compound", "", "", 0, 3, 0, 22, 0, 22, 0, 2, ""},
            {2, "value", "a", "Int", 3, 7, 7, 11, 1, 8, 4, 0, "5"},
            {3, "List", "L", "", 11, 15, 16, 22, 1, 11, 4, 2, ""},
            {4, "value", "L", "Byte", 20, 20, 20, 21, 3, 1, 1, 0, "7"},
            {5, "value", "L", "Byte", 21, 21, 21, 22, 3, 1, 1, 0, "-1"},
        });
    }
    EXPECT_EQ(doc.records.at(2).width, 4);
    EXPECT_EQ(doc.records.at(2).intValue, 5);
    // The byte FF has to come back signed, as -1 and not 255.
    EXPECT_EQ(doc.records.at(5).byteValue, -1);
}

// 0x8000 is the smallest length with the top bit of a 16-bit field set, so a signed read would
// make it negative.
std::string longName() { return std::string(0x8000, 'n'); }
std::string longString() {
    // A string tag whose name and value are both 32768 bytes: lengths 00 80.
    return hex("08 00 80") + longName() + hex("00 80") + std::string(0x8000, 'v');
}

struct Case {
    const char* what;
    std::string bytes;
    int32_t returned;  // readNamedTag at offset 0, or -1 for an empty input
    std::vector<Row> rows;
};

TEST(NbtReader, EdgeCases) {
    // List elements have no header of their own: they carry the list's name, and their startPos
    // equals their payloadPos. In the list of strings, the first element starts at 9, its two
    // length bytes put dataPos at 11, and its one character ends it at 12. A list's dataPos points
    // at its count field, which is why its dataSize is 4 whatever the elements hold.
    const std::vector<Case> cases = {
        {"empty input", "", -1, {}},
        {"empty compound", hex("0A 00 00 00"), 4, {{1, "Compound", "", "", 0, 3, 0, 3, 0, 3, 0, 0, ""}}},
        {"list of strings, second one empty",
         hex("09 01 00 53 08 02 00 00 00 01 00 78 00 00"), 14,
         {{1, "List", "S", "", 0, 4, 5, 14, 0, 14, 4, 2, ""},
          {2, "value", "S", "String", 9, 9, 11, 12, 1, 3, 1, 0, "x"},
          {3, "value", "S", "String", 12, 12, 14, 14, 1, 2, 0, 0, ""}}},
        {"lengths of 32768 and more are unsigned", longString(), 3 + 0x8000 + 2 + 0x8000,
         {{1, "value", longName(), "String", 0, 3 + 0x8000, 5 + 0x8000, 5 + 0x10000, 0, 5 + 0x10000, 0x8000, 0,
           std::string(0x8000, 'v')}}},
        {"long keeps all 64 bits", hex("04 01 00 6E 00 00 00 00 01 00 00 00"), 12,
         {{1, "value", "n", "Long", 0, 4, 4, 12, 0, 12, 8, 0, "4294967296"}}},
        {"negative long", hex("04 00 00 FE FF FF FF FF FF FF FF"), 11,
         {{1, "value", "", "Long", 0, 3, 3, 11, 0, 11, 8, 0, "-2"}}},
        {"type 6 inside a compound is Other and consumes only its header",
         hex("0A 00 00 06 01 00 64 00"), 8,
         {{1, "Compound", "", "", 0, 3, 0, 7, 0, 7, 0, 1, ""},
          {2, "Other", "d", "", 3, 7, 0, 7, 1, 4, 0, 0, "N/A"}}},
        {"short", hex("02 01 00 73 00 80"), 6, {{1, "value", "s", "Short", 0, 4, 4, 6, 0, 6, 2, 0, "-32768"}}},
        {"float 1.5", hex("05 01 00 66 00 00 C0 3F"), 8, {{1, "value", "f", "Float", 0, 4, 4, 8, 0, 8, 4, 0, "1.5"}}},
        {"float one million", hex("05 00 00 00 24 74 49"), 7, {{1, "value", "", "Float", 0, 3, 3, 7, 0, 7, 4, 0, "1e+06"}}},
        {"byte array", hex("07 01 00 62 02 00 00 00 41 42"), 10,
         {{1, "value", "b", "ByteArray", 0, 4, 8, 10, 0, 10, 2, 0, "AB"}}},
        {"list of unsupported type makes its count of Other records at one offset",
         hex("09 00 00 06 02 00 00 00 01 00 00 05"), 8,
         {{1, "List", "", "", 0, 3, 4, 8, 0, 8, 4, 2, ""},
          {2, "Other", "", "", 8, 8, 0, 8, 1, 0, 0, 0, "N/A"},
          {3, "Other", "", "", 8, 8, 0, 8, 1, 0, 0, 0, "N/A"},
          {4, "value", "", "Byte", 8, 11, 11, 12, 0, 4, 1, 0, "5"}}},
        {"list with negative count has no elements", hex("09 00 00 01 FF FF FF FF"), 8,
         {{1, "List", "", "", 0, 3, 4, 8, 0, 8, 4, -1, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NbtTag doc;
        readDocument(c.bytes, 0, doc);
        // Empty input counts as a complete document with no records, not as a truncated one.
        EXPECT_FALSE(doc.incomplete);
        expectRecords(doc, c.rows);
        if (c.returned >= 0) {
            NbtTag single;
            // One call reads one top-level tag. In the unsupported-list case it returns 8,
            // although readDocument goes on to the byte tag that ends at 12.
            EXPECT_EQ(readNamedTag(c.bytes, 0, 0, single), c.returned);
        }
    }
}

TEST(NbtReader, ReadingOnNumbersFromTheDocumentsIndex) {
    const std::string bytes = hex("01 00 00 07 01 00 00 09");
    NbtTag doc;
    readDocument(bytes, 0, doc);
    // The first call already read both tags as records 1 and 2. Reading again from offset 4 adds
    // the second tag once more as record 3, with startPos still counted from the start of the
    // buffer.
    readDocument(bytes, 4, doc);
    ASSERT_EQ(doc.index, 3);
    EXPECT_EQ(doc.records.at(3).byteValue, 9);
    EXPECT_EQ(doc.records.at(3).startPos, 4);
}

TEST(NbtReader, Encoders) {
    EXPECT_EQ(encodeUint16LE(9), hex("09 00"));
    // Only the low 16 bits are kept: 0x12345 becomes 0x2345, stored low byte first.
    EXPECT_EQ(encodeUint16LE(0x12345), hex("45 23"));
    EXPECT_EQ(encodeInt32LE(3), hex("03 00 00 00"));
    EXPECT_EQ(encodeInt32LE(-1), hex("FF FF FF FF"));
    EXPECT_EQ(encodeStringTag("LevelName", "abc"), hex("08 09 00") + "LevelName" + hex("03 00") + "abc");
    EXPECT_EQ(copyBytes("abcdef", 2, 3), "cde");
    // A count that runs past the end is cut to what is there, here two bytes of the ten asked for.
    EXPECT_EQ(copyBytes("abcdef", 4, 10), "ef");
    // What the encoder writes, the reader reads back.
    NbtTag doc;
    // 40000 is above 32767, so the round trip also depends on the length being treated as
    // unsigned.
    readDocument(encodeStringTag("name", std::string(40000, 'z')), 0, doc);
    ASSERT_EQ(doc.records.size(), 1u);
    EXPECT_EQ(doc.records.at(1).bytes.size(), 40000u);
}

// Builds well-formed compounds inside one another: depth headers, then depth end bytes. Nothing is
// cut short, so only a depth limit can make the reader stop.
std::string nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += hex("0A 00 00");
    s += std::string(static_cast<size_t>(depth), '\0');
    return s;
}

// Bytes the reader must refuse to go past; each one leaves the document incomplete.
TEST(NbtReader, StopsInsteadOfReadingPastTheEnd) {
    // The huge lists claim 0x7FFFFFFF elements. For the unsupported type each element takes no
    // bytes, so running out of input would never end the loop; the count itself has to be refused.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"name length past the end", hex("01 05 00 61")},
        {"type byte only", hex("0A")},
        {"int cut short", hex("03 00 00 01 02")},
        {"string length past the end", hex("08 00 00 05 00 61 62")},
        {"negative byte-array count", hex("07 00 00 FF FF FF FF 00 00")},
        {"byte-array count past the end", hex("07 00 00 10 00 00 00 01 02")},
        {"compound without its end byte", hex("0A 00 00 01 00 00 05")},
        {"list header cut short", hex("09 00 00 01 02 00")},
        {"huge list of bytes", hex("09 00 00 01 FF FF FF 7F 01 02 03")},
        {"huge list of an unsupported type", hex("09 00 00 0B FF FF FF 7F 01 02 03")},
        {"huge list of compounds", hex("09 00 00 0A FF FF FF 7F 00 00 00")},
        {"nesting far too deep", nested(200000)},
        {"list nesting far too deep",
         [] { std::string s = hex("09 00 00"); for (int i = 0; i < 100000; ++i) s += hex("09 01 00 00 00"); return s + hex("00 00 00 00 00"); }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        NbtTag doc;
        readDocument(c.second, 0, doc);
        EXPECT_TRUE(doc.incomplete);
        // Bounds the table as well as the flag: neither a false count nor deep nesting may fill it
        // with records before the reader gives up.
        EXPECT_LE(doc.records.size(), static_cast<size_t>(kNbtMaxDepth) + 1);
    }
    NbtTag pastTheEnd;
    // Offset 5 lies beyond the four bytes given, which is incomplete, unlike starting exactly at
    // the end of an empty input.
    readDocument(hex("01 00 00 05"), 5, pastTheEnd);
    EXPECT_TRUE(pastTheEnd.incomplete);

    NbtTag deepButFine;
    readDocument(nested(500), 0, deepButFine);
    EXPECT_FALSE(deepButFine.incomplete);
    EXPECT_EQ(deepButFine.index, 500);
}

// A named tag: type byte, name length, name, payload.
std::string named(int type, const std::string& name, const std::string& payload) {
    // The length field holds 16 bits, so names must stay below 65536 bytes. A compound's payload
    // must bring its own closing 00.
    return std::string(1, static_cast<char>(type)) + encodeUint16LE(static_cast<uint32_t>(name.size())) + name + payload;
}

TEST(NbtReader, ChildLookupStaysAmongTheParentsOwnTags) {
    // { a:Int 5, c:{ a:Long 9, s:Short -2 }, L:[Byte 7, Byte -1], a:String "x", d:(type 6) } then a:Int 1
    // at top level: same names at other depths and after the root must not be taken.
    const std::string bytes =
        named(10, "",
              named(3, "a", encodeInt32LE(5)) +
                  named(10, "c", named(4, "a", hex("09 00 00 00 00 00 00 00")) + named(2, "s", hex("FE FF")) + hex("00")) +
                  named(9, "L", hex("01 02 00 00 00 07 FF")) + named(8, "a", hex("01 00") + "x") + named(6, "d", "") +
                  hex("00")) +
        named(3, "a", encodeInt32LE(1));
    // Records are numbered depth first: the root is 1 and its children are 2, 3, 6, 9 and 10, with
    // the contents of c and L in the gaps. A lookup therefore can't assume that siblings have
    // consecutive indexes.
    NbtTag doc;
    readDocument(bytes, 0, doc);
    ASSERT_FALSE(doc.incomplete);
    const NbtTag* root = nbtRootCompound(doc);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->index, 1);
    const NbtTag* c = nbtChild(doc, root->index, "c", NbtType::Compound);
    const NbtTag* list = nbtChild(doc, root->index, "L");
    // Both pointers are dereferenced below, so a failed lookup has to end the test here.
    ASSERT_NE(c, nullptr);
    ASSERT_NE(list, nullptr);

    struct Lookup {
        const char* what;
        const NbtTag* found;
        // No type means that the lookup is expected to return null.
        std::optional<NbtType> type;
        std::optional<int64_t> integer;
        std::string text;
    };
    const std::vector<Lookup> lookups = {
        {"first of a name", nbtChild(doc, root->index, "a"), NbtType::Int, 5, "5"},
        {"a name by its type", nbtChild(doc, root->index, "a", NbtType::String), NbtType::String, std::nullopt, "x"},
        {"inside a nested compound", nbtChild(doc, c->index, "a"), NbtType::Long, 9, "9"},
        {"short", nbtChild(doc, c->index, "s"), NbtType::Short, -2, "-2"},
        {"not at this depth", nbtChild(doc, root->index, "s"), std::nullopt, std::nullopt, ""},
        {"no tag of that type", nbtChild(doc, root->index, "a", NbtType::Float), std::nullopt, std::nullopt, ""},
        {"a type the reader does not decode", nbtChild(doc, root->index, "d"), static_cast<NbtType>(6),
         std::nullopt, "N/A"},
        {"top level", nbtChild(doc, 0, "a"), NbtType::Int, 1, "1"},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.what);
        // Runs before the null check on purpose: nbtInteger must accept a null tag and give no
        // value, as it does for a string or an undecoded type.
        EXPECT_EQ(nbtInteger(l.found), l.integer);
        if (!l.type) {
            EXPECT_EQ(l.found, nullptr);
            continue;
        }
        ASSERT_NE(l.found, nullptr);
        EXPECT_EQ(l.found->type, *l.type);
        EXPECT_EQ(tagValueText(*l.found), l.text);
    }

    std::vector<std::string> elements;
    for (const NbtTag* e : nbtChildren(doc, list->index)) {
        EXPECT_EQ(e->type, NbtType::Byte);
        elements.push_back(tagValueText(*e));
    }
    EXPECT_EQ(elements, (std::vector<std::string>{"7", "-1"}));
    std::vector<std::string> inRoot;
    for (const NbtTag* t : nbtChildren(doc, root->index)) inRoot.push_back(t->name);
    // Direct children come in document order, duplicates of a name included; the tags inside c and
    // the list's elements are left out.
    EXPECT_EQ(inRoot, (std::vector<std::string>{"a", "c", "L", "a", "d"}));
    EXPECT_EQ(nbtChildren(doc, 0).size(), 2u);

    NbtTag listFirst;
    readDocument(named(9, "L", hex("01 00 00 00 00")), 0, listFirst);
    EXPECT_EQ(nbtRootCompound(listFirst), nullptr);
    EXPECT_EQ(nbtRootCompound(NbtTag()), nullptr);
}

// The stream reader passes over the types the table reader leaves undecoded, so
// what follows them is still found.
TEST(NbtStream, SkipsDoublesAndArraysToReachWhatFollows) {
    const std::string body = named(6, "d", std::string(8, '\x01')) + named(11, "ia", encodeInt32LE(2) + std::string(8, '\x02')) +
                             named(12, "la", encodeInt32LE(1) + std::string(8, '\x03')) +
                             named(9, "l", hex("0B 01 00 00 00") + encodeInt32LE(1) + std::string(4, '\x04')) +
                             named(8, "s", hex("01 00") + "x");
    const std::string whole = named(10, "", body + hex("00"));
    // The whole is 74 bytes. Cutting one drops the root's end byte, cutting four leaves the header
    // of "s" without its payload, and 20 stops right after the header of "ia", before its count.
    for (size_t cut : {whole.size(), whole.size() - 1, whole.size() - 4, size_t(20)}) {
        SCOPED_TRACE(cut);
        NbtStream r{std::string_view(whole).substr(0, cut)};
        std::string found;
        const bool ok = r.root([&](NbtType t, std::string_view name) {
            // Returning false leaves the payload for the reader to skip; true says that the
            // callback has consumed it, here through str().
            if (t != NbtType::String || name != "s") return false;
            found = std::string(r.str());
            return true;
        });
        EXPECT_EQ(ok, cut == whole.size());
        // With only the end byte gone, the string has already been delivered when root() fails, so
        // a false result doesn't undo what the callback stored.
        EXPECT_EQ(found, cut >= whole.size() - 1 ? "x" : "");
    }
}

struct RealValue {
    std::string what;
    std::string bytes;
    // Offset where the NBT begins: 8 in level.dat, which has a header before it, and 0 in the
    // fixtures.
    int32_t first;
};

std::vector<RealValue> realValues() {
    std::vector<RealValue> out;
    for (const char* world : {"amulet-1.16.200", "creamersive-mcpe-2017", "rbedrock-example2-1.21.72",
                              "skywars-edu-1.21", "w10-fresh-1.16.40"}) {
        std::string path = std::string(TESSELLON_WORLDS_DIR) + "/" + world + "/level.dat";
        out.push_back({path, readFile(path), 8});
    }
    for (const char* name : {"portals-two-records.nbt", "portals-empty.nbt"}) {
        std::string path = std::string(TESSELLON_NBT_FIXTURES) + "/" + name;
        out.push_back({path, readFile(path), 0});
    }
    return out;
}

// Each prefix lives in a buffer of exactly its size, so a read one byte too far
// trips the address sanitizer.
TEST(NbtReader, EveryTruncationOfRealValuesStopsCleanly) {
    for (const RealValue& v : realValues()) {
        SCOPED_TRACE(v.what);
        // Also catches a file that could not be read, since its contents would be empty.
        ASSERT_GT(v.bytes.size(), static_cast<size_t>(v.first) + 20);
        NbtTag whole;
        readDocument(v.bytes, v.first, whole);
        ASSERT_FALSE(whole.incomplete);
        ASSERT_EQ(whole.records.at(1).kind, "Compound");
        // The root must reach the last byte of the file. If anything followed it, a prefix ending
        // just after the root would be complete and the loop below would fail.
        EXPECT_EQ(whole.records.at(1).endPos + 1, static_cast<int32_t>(v.bytes.size()));

        // Starts one byte into the NBT, because a prefix with none of it would read as an empty,
        // complete document.
        for (size_t n = v.first + 1; n < v.bytes.size(); ++n) {
            std::unique_ptr<char[]> buffer(new char[n]);
            std::memcpy(buffer.get(), v.bytes.data(), n);
            NbtTag doc;
            readDocument(std::string_view(buffer.get(), n), v.first, doc);
            ASSERT_TRUE(doc.incomplete) << "prefix of " << n << " bytes";
        }
    }
}

TEST(NbtReader, RealPortalsValue) {
    const std::string bytes = readFile(std::string(TESSELLON_NBT_FIXTURES) + "/portals-two-records.nbt");
    NbtTag doc;
    readDocument(bytes, 0, doc);
    ASSERT_FALSE(doc.incomplete);
    std::vector<std::string> seen;
    int lists = 0;
    for (const auto& e : doc.records) {
        const NbtTag& t = e.second;
        if (t.kind == "List" && t.name == "PortalRecords") {
            ++lists;
            EXPECT_EQ(t.childCount, 2);
            // A list's dataPos leads to its element count, so the raw bytes there must encode 2.
            EXPECT_EQ(bytes.substr(static_cast<size_t>(t.dataPos), 4), encodeInt32LE(2));
        }
        if (t.kind == "value" && (t.name == "DimId" || t.name == "TpX" || t.name == "TpZ")) {
            const NbtTag& parent = doc.records.at(t.parentIndex);
            EXPECT_EQ(parent.kind, "Compound");
            EXPECT_EQ(parent.name, "PortalRecords");
            // Equal positions show that the parent is a list element without a header; its name
            // comes from the list.
            EXPECT_EQ(parent.startPos, parent.payloadPos);
            seen.push_back(t.name + "=" + tagValueText(t));
        }
    }
    EXPECT_EQ(lists, 1);
    // The order matters: it expects the records to be walked by index, which keeps each portal's
    // three values together.
    EXPECT_EQ(seen, (std::vector<std::string>{"DimId=0", "TpX=196", "TpZ=-27", "DimId=1", "TpX=26", "TpZ=11"}));
}

}  // namespace
