#pragma once
// .mcworld files: a world folder packed as a zip archive, the way the game
// exports and imports worlds. Built only where libzip is available.
#include <cstdint>
#include <string>

// True when this build can read and write .mcworld files.
bool mcworldSupported();

// Unpacks archive into the empty folder dir. Refuses (false, *error set, and
// nothing left in dir that came from the archive) an archive that names an
// absolute path, a ".." component, a symbolic link or a device, or that would
// unpack to more than maxBytes.
bool unpackMcworld(const std::string& archive, const std::string& dir, uint64_t maxBytes, std::string* error);

// Packs every file under dir into a new archive at path, written beside it
// under a temporary name and renamed into place when complete.
bool packMcworld(const std::string& dir, const std::string& path, std::string* error);
