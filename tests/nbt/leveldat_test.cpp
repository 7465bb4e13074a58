/*
 * Checks the functions that rename a world in its level.dat, write and read levelname.txt, find
 * the spawn point and split a world's folder path. Small encoders build level.dat files byte by
 * byte, so a result can be compared with a complete expected file instead of with selected fields.
 * The tests write such a file, or copy one from a sample world, into a temporary folder, call the
 * function on that folder and read the outcome back. Cases where an edit is refused also check
 * that the file on disk is unchanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "nbt/leveldat.h"
#include "nbt/nbt.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Binary mode keeps CR and LF bytes as given, which the byte-for-byte comparisons depend on. The
// stream is flushed and closed on return, before the code under test opens the file.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

using testsupport::TempDir;

// Reads four bytes, low byte first; the caller must make sure that at + 3 is inside b. The uint8_t
// casts stop bytes from 80 upwards being sign-extended and spilling ones into the higher bytes.
uint32_t word(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8) |
           (static_cast<uint8_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

std::string namedString(const std::string& name, const std::string& value) { return encodeStringTag(name, value); }

// Layout: type byte 3, two-byte name length, name, four-byte value, numbers low byte first. A tag
// named "SpawnX" thus takes 1 + 2 + 6 + 4 = 13 bytes.
std::string namedInt(const std::string& name, int32_t v) {
    return std::string(1, '\x03') + encodeUint16LE(static_cast<uint32_t>(name.size())) + name + encodeInt32LE(v);
}

// A level.dat as the game lays it out: version word, body length, root compound.
std::string levelDat(const std::string& children) {
    // The root is a compound with an empty name (0A 00 00), closed by a zero byte. The length 3 is
    // needed because the literal contains zeros. Two 13-byte children give a body of 3 + 26 + 1 =
    // 30 bytes and a file of 38.
    std::string body = std::string("\x0A\x00\x00", 3) + children + std::string(1, '\0');
    return encodeInt32LE(10) + encodeInt32LE(static_cast<int32_t>(body.size())) + body;
}

// Collects all matches rather than the first, so that a test can insist on exactly one. The
// pointers stay valid only as long as doc does.
std::vector<const NbtTag*> levelNameTags(const NbtTag& doc) {
    std::vector<const NbtTag*> out;
    for (const auto& e : doc.records)
        if (e.second.name == "LevelName") out.push_back(&e.second);
    return out;
}

TEST(RenameLevelDat, RealLevelDatsKeepEveryOtherByte) {
    // 22 bytes long, since each of the two accented letters takes two bytes in UTF-8.
    const std::string newName = "Trimmed copy \xC3\xA9t\xC3\xA9 [2]";
    for (const char* world : {"amulet-1.16.200", "creamersive-mcpe-2017", "rbedrock-example2-1.21.72",
                              "skywars-edu-1.21", "w10-fresh-1.16.40"}) {
        SCOPED_TRACE(world);
        TempDir dir;
        const fs::path source = fs::path(TESSELLON_WORLDS_DIR) / world / "level.dat";
        // The rename works on a copy, so the sample world keeps its bytes for the comparison and
        // for later runs.
        fs::copy_file(source, dir.path() / "level.dat");
        const std::string before = readFile(source);

        NbtTag oldDoc;
        readDocument(before, 8, oldDoc);
        ASSERT_FALSE(oldDoc.incomplete);
        auto oldTags = levelNameTags(oldDoc);
        ASSERT_EQ(oldTags.size(), 1u);
        const NbtTag oldTag = *oldTags[0];

        ASSERT_TRUE(renameLevelDat(dir.str(), newName));
        const std::string after = readFile(dir.path() / "level.dat");

        NbtTag newDoc;
        readDocument(after, 8, newDoc);
        ASSERT_FALSE(newDoc.incomplete);
        auto newTags = levelNameTags(newDoc);
        ASSERT_EQ(newTags.size(), 1u);
        EXPECT_EQ(newTags[0]->typeName, "String");
        EXPECT_EQ(newTags[0]->bytes, newName);
        // A replacement in place keeps the tag's position; a tag removed and appended elsewhere
        // would fail here or in the byte comparisons below.
        EXPECT_EQ(newTags[0]->startPos, oldTag.startPos);
        EXPECT_EQ(newDoc.records.size(), oldDoc.records.size());

        // The version word and every byte around the tag are untouched; the length
        // word follows the body.
        EXPECT_EQ(after.substr(0, 4), before.substr(0, 4));
        EXPECT_EQ(word(after, 4), after.size() - 8);
        // startPos counts from the beginning of the file, header included, so start - 8 body bytes
        // lie before the tag.
        const size_t start = static_cast<size_t>(oldTag.startPos);
        EXPECT_EQ(after.substr(8, start - 8), before.substr(8, start - 8));
        // totalSize covers the whole tag, its type byte and name included, so start plus size is
        // the first byte after it. The old and new ends differ when the names differ in length,
        // yet the bytes from there on must match.
        const size_t oldEnd = start + static_cast<size_t>(oldTag.totalSize);
        const size_t newEnd = start + static_cast<size_t>(newTags[0]->totalSize);
        EXPECT_EQ(after.substr(newEnd), before.substr(oldEnd));
        // The size changes by the difference of the names in bytes: an 8-byte name replaced by
        // this 22-byte one adds 14.
        EXPECT_EQ(after.size(), before.size() + newName.size() - oldTag.bytes.size());
    }
}

TEST(RenameLevelDat, NonAsciiNameIsStoredWithItsUtf8ByteLength) {
    TempDir dir;
    const std::string before = levelDat(namedInt("StorageVersion", 10) + namedString("LevelName", "My World") +
                                        namedInt("SpawnX", -4));
    writeFile(dir.path() / "level.dat", before);
    // 15 characters, one of them two bytes long in UTF-8.
    const std::string name = "Sch\xC3\xB6nes Land 42";
    ASSERT_EQ(name.size(), 16u);
    ASSERT_TRUE(renameLevelDat(dir.str(), name));
    const std::string expected = levelDat(namedInt("StorageVersion", 10) + namedString("LevelName", name) +
                                          namedInt("SpawnX", -4));
    EXPECT_EQ(readFile(dir.path() / "level.dat"), expected);
    // 10 00 is 16, low byte first. Counting characters instead of bytes would have stored 0F 00
    // and cut off the last byte of the name.
    EXPECT_NE(expected.find(std::string("\x10\x00", 2) + name), std::string::npos);
}

TEST(RenameLevelDat, RenamingTwiceEqualsOnceAndAwkwardBytesSurvive) {
    TempDir once, twice;
    // CR LF and SUB bytes in names and values: any text-mode handling would alter them.
    const std::string original =
        levelDat(namedString("Note\r\n", "a\r\nb\x1A" "c") + namedString("LevelName", "Old") + namedInt("\x1A", 0x0A0D1A0D));
    writeFile(once.path() / "level.dat", original);
    writeFile(twice.path() / "level.dat", original);
    ASSERT_TRUE(renameLevelDat(once.str(), "Backup-Backup[1]"));
    ASSERT_TRUE(renameLevelDat(twice.str(), "Backup-Backup[1]"));
    ASSERT_TRUE(renameLevelDat(twice.str(), "Backup-Backup[1]"));
    const std::string a = readFile(once.path() / "level.dat");
    EXPECT_EQ(a, readFile(twice.path() / "level.dat"));
    EXPECT_EQ(a, levelDat(namedString("Note\r\n", "a\r\nb\x1A" "c") + namedString("LevelName", "Backup-Backup[1]") +
                          namedInt("\x1A", 0x0A0D1A0D)));
}

TEST(RenameLevelDat, RefusesFilesItCannotEditSafely) {
    const std::string good = levelDat(namedString("LevelName", "World"));
    // The lowercase "levelname" shows that the match is case-sensitive. In the list case the name
    // belongs to a list holding the single string "hi", so there is no string tag to replace. Its
    // literal needs the length 21 because of the zeros: 1 + 2 + 9 for type, name length and name,
    // 1 + 4 for element type and count, 2 + 2 for the element.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"header only", good.substr(0, 8)},
        {"no LevelName tag", levelDat(namedString("levelname", "World") + namedInt("SpawnY", 64))},
        {"LevelName is not a string", levelDat(namedInt("LevelName", 7))},
        {"LevelName only as list elements",
         levelDat(std::string("\x09\x09\x00LevelName\x08\x01\x00\x00\x00\x02\x00hi", 21))},
        {"body cut short", good.substr(0, good.size() - 3)},
        {"string length past the end", good.substr(0, good.size() - 1) + "\x08\x00\x00\xFF\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        TempDir dir;
        writeFile(dir.path() / "level.dat", c.second);
        EXPECT_FALSE(renameLevelDat(dir.str(), "New Name"));
        // A refusal must leave the file exactly as it was, so returning false after a partial
        // write would fail.
        EXPECT_EQ(readFile(dir.path() / "level.dat"), c.second);
    }
    TempDir missing;
    EXPECT_FALSE(renameLevelDat(missing.str(), "New Name"));
    // Renaming must not create a level.dat where there was none.
    EXPECT_FALSE(fs::exists(missing.path() / "level.dat"));

    TempDir tooLong;
    writeFile(tooLong.path() / "level.dat", good);
    // The length field of an NBT string has two bytes and ends at 65535, so 70000 bytes cannot be
    // stored.
    EXPECT_FALSE(renameLevelDat(tooLong.str(), std::string(70000, 'x')));
    EXPECT_EQ(readFile(tooLong.path() / "level.dat"), good);
}

TEST(WriteLevelNameFile, WritesUtf8NameAndOneLineFeed) {
    TempDir dir;
    // The old content is longer than the new and has a second line, so leftovers from an
    // incomplete overwrite would show.
    writeFile(dir.path() / "levelname.txt", "A much longer former name of the world\r\nsecond line");
    const std::string name = "Caf\xC3\xA9 \xE4\xB8\x96\xE7\x95\x8C-Backup[2]";
    ASSERT_TRUE(writeLevelNameFile(dir.str(), name));
    EXPECT_EQ(readFile(dir.path() / "levelname.txt"), name + "\n");
    EXPECT_FALSE(writeLevelNameFile((dir.path() / "no-such-folder").string(), name));
}

std::string namedLong(const std::string& name, int64_t v) {
    std::string out = std::string(1, '\x04') + encodeUint16LE(static_cast<uint32_t>(name.size())) + name;
    // Writes the low byte first. The shift is done on the unsigned value, so negative numbers come
    // out in two's complement: -1 gives eight FF bytes.
    for (int i = 0; i < 8; ++i) out += static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
    return out;
}

std::string namedCompound(const std::string& name, const std::string& children) {
    return std::string(1, '\x0A') + encodeUint16LE(static_cast<uint32_t>(name.size())) + name + children +
           std::string(1, '\0');
}

TEST(ReadWorldSpawn, TheRootsOwnIntSpawn) {
    // The cuts are chosen by offset. The header and root take 11 bytes, so SpawnX starts at 11 and
    // a cut at 20 falls right before its value. With both spawn tags the data reaches 37, and a
    // cut at 40 leaves just the type and name length of "Time". Both coordinates are then
    // readable, but a broken body still yields no spawn.
    const struct {
        const char* what;
        std::string bytes;  // empty: no level.dat at all
        std::optional<std::pair<int32_t, int32_t>> spawn;
    } cases[] = {
        {"spawn", levelDat(namedInt("SpawnY", 70) + namedInt("SpawnX", -1234) + namedInt("SpawnZ", 56789)),
         std::make_pair(-1234, 56789)},
        {"a player's spawn is not the world's",
         levelDat(namedCompound("Player", namedInt("SpawnX", 1) + namedInt("SpawnZ", 2)) + namedInt("SpawnX", 7) +
                  namedInt("SpawnZ", 8)),
         std::make_pair(7, 8)},
        {"only a player's spawn", levelDat(namedCompound("Player", namedInt("SpawnX", 1) + namedInt("SpawnZ", 2))),
         std::nullopt},
        {"no SpawnZ", levelDat(namedInt("SpawnX", 5)), std::nullopt},
        {"a Long is no spawn the game wrote", levelDat(namedLong("SpawnX", 5) + namedInt("SpawnZ", 6)), std::nullopt},
        {"cut short", levelDat(namedInt("SpawnX", 5) + namedInt("SpawnZ", 6)).substr(0, 20), std::nullopt},
        {"body cut after both", levelDat(namedInt("SpawnX", 5) + namedInt("SpawnZ", 6) + namedInt("Time", 1)).substr(0, 40),
         std::nullopt},
        {"no level.dat", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (!c.bytes.empty()) writeFile(dir.path() / "level.dat", c.bytes);
        const std::optional<worldSpawn> got = readWorldSpawn(dir.str());
        // ASSERT, because the comparison below dereferences c.spawn whenever got has a value.
        ASSERT_EQ(got.has_value(), c.spawn.has_value());
        if (got) {
            EXPECT_EQ(std::make_pair(got->x, got->z), *c.spawn);
        }
    }
    // What the game itself stores, checked against the bytes of each sample world.
    const struct { const char* world; int32_t x, z; } real[] = {
        {"amulet-1.16.200", 84, 4},   {"creamersive-mcpe-2017", 1580, 0}, {"rbedrock-example2-1.21.72", 0, 0},
        {"skywars-edu-1.21", 0, 0}, {"w10-fresh-1.16.40", 216, 4},
    };
    for (const auto& r : real) {
        SCOPED_TRACE(r.world);
        const std::optional<worldSpawn> got = readWorldSpawn(std::string(TESSELLON_WORLDS_DIR) + "/" + r.world);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(std::make_pair(got->x, got->z), std::make_pair(r.x, r.z));
    }
}

TEST(WorldDisplayName, FirstLineOfLevelNameOrTheFolder) {
    // The table fixes the steps: drop a leading byte-order mark, end the line at the first CR or
    // LF, trim spaces and tabs at both ends but keep inner ones. If nothing is left, the folder's
    // name is shown, even when a later line has text.
    const struct {
        const char* what;
        std::optional<std::string> file;  // nothing: no levelname.txt
        std::string shown;
    } cases[] = {
        {"as the game writes it", std::string("My World"), "My World"},
        {"several lines", std::string("My World\nsecond line\n"), "My World"},
        {"CRLF", std::string("My World\r\n"), "My World"},
        {"a lone CR", std::string("My World\rrest"), "My World"},
        {"byte-order mark", std::string("\xEF\xBB\xBFMy World"), "My World"},
        {"blanks around it", std::string(" \tMy  World \t \r\n"), "My  World"},
        {"byte-order mark, blanks and CRLF", std::string("\xEF\xBB\xBF  Caf\xC3\xA9 \r\nx"), "Caf\xC3\xA9"},
        {"empty file", std::string(""), "folder name"},
        {"blank first line", std::string("  \r\nMy World"), "folder name"},
        {"no file", std::nullopt, "folder name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path world = dir.path() / "folder name";
        fs::create_directories(world);
        if (c.file) {
            writeFile(world / "levelname.txt", *c.file);
        }
        EXPECT_EQ(worldDisplayName(world.generic_u8string()), c.shown);
        EXPECT_EQ(worldDisplayName(world.generic_u8string() + "/"), c.shown);
        // readLevelName reports whether the file could be read, not whether it holds a usable
        // name: an empty file still gives a value, and the fallback to the folder is left to
        // worldDisplayName.
        EXPECT_EQ(readLevelName(world.generic_u8string()).has_value(), c.file.has_value());
    }
    TempDir dir;
    // A directory called levelname.txt exists but cannot be read as a file, so it has to count as
    // no name.
    fs::create_directories(dir.path() / "w" / "levelname.txt");
    EXPECT_FALSE(readLevelName((dir.path() / "w").generic_u8string()));
    EXPECT_EQ(worldDisplayName((dir.path() / "w").generic_u8string()), "w");
}

// The folder a world's backups go beside and the name they are called by; the
// trim's log names the world by it too, so a slash at the end must not empty it.
TEST(WorldFolderPath, ParentAndNameAsWritten) {
    // The split works on the text alone and resolves nothing: "../.." gives ".." and "..". A bare
    // name gets the parent ".", while "/World" gets an empty one, so that parent + "/" + name
    // still leads to the same folder.
    const struct {
        const char* path;
        const char* parent;
        const char* name;
    } cases[] = {
        {"saves/World", "saves", "World"},
        {"saves/World/", "saves", "World"},
        {"saves/World//", "saves", "World"},
        {"World", ".", "World"},
        {"/World", "", "World"},
        {".", ".", "."},
        {"../..", "..", ".."},
        {"/a/Welt \xc3\xa4/", "/a", "Welt \xc3\xa4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const WorldFolderPath split = splitWorldFolder(c.path);
        EXPECT_EQ(split.parent, c.parent);
        EXPECT_EQ(split.name, c.name);
        EXPECT_EQ(worldFolderName(c.path), c.name);
    }
}

}  // namespace
