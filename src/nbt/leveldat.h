#pragma once
// Gives a world folder a new name in the two places the game reads it from:
// the "LevelName" tag of level.dat and the first line of levelname.txt. Paths and
// names are UTF-8.
#include <string>

// Writes levelname.txt as the UTF-8 name and one line feed, atomically. Returns
// false when the file could not be written (the old file then stays as it was).
bool writeLevelNameFile(const std::string& folder, const std::string& name);

// Replaces the string tag "LevelName" in folder/level.dat by one holding name,
// keeping every other byte, and fixes the header's body length when it changes.
// Refuses (false, file untouched) a level.dat that is missing, 8 bytes or shorter,
// not completely readable, without a "LevelName" string tag, or a name longer than
// a tag can hold. The file is replaced atomically.
bool renameLevelDat(const std::string& folder, const std::string& name);
