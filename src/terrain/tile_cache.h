#pragma once
// Rendered map tiles kept between previews, one file per world under the
// program's data folder, so reopening the preview of an unchanged world shows
// the map at once. A file is used only while the world's database files have the
// names and sizes they had when it was written; the folder is kept under a size
// limit by dropping the files used least recently, and can be emptied.
#include <cstdint>
#include <string>
#include <vector>

#include "terrain/terrain_collect.h"

namespace terrain {

constexpr uint64_t kDefaultCacheLimit = uint64_t(256) << 20;

// The database's table, log, manifest and CURRENT files with their sizes, in
// name order: what changes whenever the game saves. Empty when db cannot be
// listed.
std::string databaseFingerprint(const std::string& worldDir);

// The cache file of a world inside cacheDir.
std::string tileCachePath(const std::string& cacheDir, const std::string& worldDir);

// Writes the tiles of the three dimensions through a temporary file, then drops
// the least recently used files until the folder holds at most limit bytes.
// False when the file could not be written (the preview goes on without it).
bool saveTileCache(const std::string& cacheDir, const std::string& worldDir, const std::string& fingerprint,
                   const std::vector<packedTile> (&tiles)[3], uint64_t limit = kDefaultCacheLimit);

// The tiles, when the world's cache file exists, is whole and was written for
// this fingerprint; false otherwise (and tiles are left empty).
bool loadTileCache(const std::string& cacheDir, const std::string& worldDir, const std::string& fingerprint,
                   std::vector<packedTile> (&tiles)[3]);

// Removes every cache file; returns how many bytes were freed.
uint64_t clearTileCache(const std::string& cacheDir);
// The bytes the cache files take.
uint64_t tileCacheSize(const std::string& cacheDir);

}  // namespace terrain
