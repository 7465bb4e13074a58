#pragma once
// A world's level.dat: reading it, the world spawn it holds, and giving a world
// folder a new name in the two places the game reads it from: the "LevelName" tag
// of level.dat and the first line of levelname.txt. Paths and names are UTF-8.
#include <cstdint>
#include <optional>
#include <string>

#include "nbt/nbt.h"

// level.dat as read: an 8-byte header (version word, body length), then the body,
// one little-endian NBT compound.
struct LevelDat {
    std::string bytes;  // the whole file, header included
    NbtTag document;    // the body, read from offset 8; positions count from the file's start
};

// Reads folder/level.dat. False when the file cannot be read, is 8 bytes or
// shorter, or its body cannot be read whole: a part of a document is not trusted
// for a fact, and never edited.
bool readLevelDat(const std::string& folder, LevelDat* out);

// The world's seed: the Long "RandomSeed" among the root compound's own tags.
// False when level.dat cannot be read or holds no such tag.
bool readWorldSeed(const std::string& worldDir, int64_t* seed);

struct worldSpawn {
    int32_t x = 0;
    int32_t z = 0;
};

// Where a world's players appear, in blocks: SpawnX and SpawnZ among the root
// compound's own tags (a player's compound uses the same names). Both are Int, as
// every world the game writes stores them; another type is not taken for one.
// Nothing when level.dat cannot be read (readLevelDat) or lacks either.
std::optional<worldSpawn> readWorldSpawn(const std::string& folder);

// levelname.txt's first line as the world's name: a leading byte-order mark and
// the blanks around the line dropped, bytes as stored (UTF-8). Nothing when the
// file cannot be read or is far larger than any name.
std::optional<std::string> readLevelName(const std::string& folder);

// The world's name wherever it is shown or written (title, confirmation, dry-run
// summary, world list, backup names): readLevelName, or the folder's own name
// when that gives nothing or an empty line.
std::string worldDisplayName(const std::string& folder);

// A world folder's path cut into the folder that holds it and its own name, as
// written ("saves/World/" -> "saves", "World"): slashes at the end do not count,
// a bare name lies in the working folder ("."), one in the root has the parent ""
// (so parent + "/" + name names it again), and "." or ".." stay as they are
// (nothing here looks at the disk). Paths use '/'.
struct WorldFolderPath {
    std::string parent;
    std::string name;
};
WorldFolderPath splitWorldFolder(const std::string& folder);

// splitWorldFolder's name: what the trim's log calls the world, and what its
// backups and worldDisplayName fall back on.
std::string worldFolderName(const std::string& folder);

// Writes levelname.txt as the UTF-8 name and one line feed, atomically. Returns
// false when the file could not be written (the old file then stays as it was).
bool writeLevelNameFile(const std::string& folder, const std::string& name);

// Replaces the string tag "LevelName" in folder/level.dat by one holding name,
// keeping every other byte, and fixes the header's body length when it changes.
// Refuses (false, file untouched) a level.dat that is missing, 8 bytes or shorter,
// not completely readable, without a "LevelName" string tag, or a name longer than
// a tag can hold. The file is replaced atomically.
bool renameLevelDat(const std::string& folder, const std::string& name);
