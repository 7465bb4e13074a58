#pragma once
// .mcworld files: a world folder packed as a zip archive, the way the game
// exports and imports worlds. Built only where libzip is available.
#include <cstdint>
#include <string>
#include <vector>

// True when this build can read and write .mcworld files.
bool mcworldSupported();

enum class McworldResult {
    Ok,
    NotArchive,   // missing, unreadable or not a zip archive: the world cannot be opened
    Refused,      // a hostile or oversized archive
    WriteFailed,  // the scratch folder could not take it (a full disk, no permission)
};

// Refused archives: more entries than any world has, or that inflate more than
// this many times their packed size (world data packs to a third at best).
constexpr uint64_t kMaxMcworldEntries = 1000000;
constexpr uint64_t kMaxMcworldRatio = 200;

// Unpacks archive into the empty folder dir. Refuses (nothing left in dir that
// came from the archive) an archive that names an absolute path, a ".." component,
// a symbolic link or a device, that would unpack to more than maxBytes, or that
// breaks the limits above. *error says why in one sentence.
McworldResult unpackMcworld(const std::string& archive, const std::string& dir, uint64_t maxBytes,
                            std::string* error);

// Packs every regular file under dir into a new archive at path, written beside
// it as path + ".partial" and renamed into place when complete. Links are never
// followed nor packed; each one left out is added to *leftOut (its name and
// where it leads) when given.
bool packMcworld(const std::string& dir, const std::string& path, std::string* error,
                 std::vector<std::string>* leftOut = nullptr);
