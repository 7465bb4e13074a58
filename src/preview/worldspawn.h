#pragma once
// Where a world's players appear: SpawnX and SpawnZ of level.dat, in blocks.
#include <cstdint>
#include <optional>
#include <string>

struct worldSpawn {
    int32_t x = 0;
    int32_t z = 0;
};

// Reads folder/level.dat (an 8-byte header, then little-endian NBT). Nothing when
// the file is missing or unreadable or holds no integer SpawnX and SpawnZ at the
// top of its root compound.
std::optional<worldSpawn> readWorldSpawn(const std::string& folder);
