#pragma once
// Records shaped like a Bedrock world's, in a stream of chunks: sub-chunks with
// packed block indices and NBT palettes, heightmaps, block entities, digests and
// actors. They compress about as well as real chunk data (several times over).
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/world_keys.h"
#include "splitmix.h"

namespace benchrec {

using Rng = SplitMix64;

inline void le32(std::string* s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s->push_back(char(v >> (8 * i)));
}
inline void le16(std::string* s, uint16_t v) {
    s->push_back(char(v));
    s->push_back(char(v >> 8));
}
inline void nbtString(std::string* s, const char* name, const std::string& value) {
    s->push_back(8);
    le16(s, uint16_t(std::strlen(name)));
    s->append(name);
    le16(s, uint16_t(value.size()));
    s->append(value);
}
inline void nbtInt(std::string* s, const char* name, int32_t v) {
    s->push_back(3);
    le16(s, uint16_t(std::strlen(name)));
    s->append(name);
    le32(s, uint32_t(v));
}

inline std::string chunkKey(int32_t x, int32_t z, int dim, uint8_t tag, int sub = -100) {
    std::string k = makeChunkKey(x, z, dim, tag);
    if (sub != -100) k.push_back(char(int8_t(sub)));
    return k;
}

// One chunk's records, appended to out. Returns the key and value bytes added.
inline size_t chunkRecords(int32_t x, int32_t z, int dim, Rng& r, std::vector<std::pair<std::string, std::string>>* out) {
    static const char* blocks[] = {"minecraft:stone", "minecraft:dirt", "minecraft:grass_block", "minecraft:air",
                                   "minecraft:deepslate", "minecraft:water", "minecraft:oak_log", "minecraft:coal_ore",
                                   "minecraft:iron_ore", "minecraft:gravel", "minecraft:sand", "minecraft:bedrock"};
    size_t bytes = 0;
    auto add = [&](std::string k, std::string v) {
        bytes += k.size() + v.size();
        out->emplace_back(std::move(k), std::move(v));
    };
    add(chunkKey(x, z, dim, 44), std::string(1, char(40)));
    std::string data3d;  // heightmap then a biome palette per section
    const int ground = 60 + int(r.below(12));
    for (int i = 0; i < 256; ++i) le16(&data3d, uint16_t(ground + int(r.below(3))));
    for (int s = 0; s < 24; ++s) {
        data3d.push_back(char(1));
        le32(&data3d, uint32_t(r.below(3)));
    }
    add(chunkKey(x, z, dim, 43), data3d);
    const int top = (ground >> 4) + 1;
    for (int sub = -4; sub <= top; ++sub) {
        std::string v;
        v.push_back(9);  // sub-chunk format
        v.push_back(1);  // one block storage
        v.push_back(char(int8_t(sub)));
        const int bits = 4;
        v.push_back(char(bits << 1));
        // Mostly one block per layer with ores and caves sprinkled in: runs with noise.
        const int base = sub < 0 ? 4 : (sub * 16 + 15 < ground ? 0 : 3);
        for (int w = 0; w < 4096 / 8; ++w) {
            uint32_t word = 0;
            for (int j = 0; j < 8; ++j) {
                uint32_t idx = r.below(16) == 0 ? uint32_t(r.below(12)) : uint32_t(base);
                word |= idx << (4 * j);
            }
            le32(&v, word);
        }
        le32(&v, 12);
        for (const char* name : blocks) {
            v.push_back(10);
            le16(&v, 0);
            nbtString(&v, "name", name);
            v.push_back(10);
            le16(&v, 6);
            v.append("states");
            v.push_back(0);
            nbtInt(&v, "version", 18100737);
            v.push_back(0);
        }
        add(chunkKey(x, z, dim, 47, sub), v);
    }
    std::string fin;
    le32(&fin, 2);
    add(chunkKey(x, z, dim, 54), fin);
    if (r.below(4) == 0) {
        std::string be;
        for (int i = 0, n = 1 + int(r.below(3)); i < n; ++i) {
            be.push_back(10);
            le16(&be, 0);
            nbtString(&be, "id", "Chest");
            nbtInt(&be, "x", x * 16 + int(r.below(16)));
            nbtInt(&be, "y", ground);
            nbtInt(&be, "z", z * 16 + int(r.below(16)));
            be.push_back(0);
        }
        add(chunkKey(x, z, dim, 49), be);
    }
    add(chunkKey(x, z, dim, 65), std::string(1, '\0'));
    const std::string digestKey = makeDigestKey(x, z, dim);
    std::string digest;
    for (int a = 0, n = int(r.below(3)); a < n; ++a) {
        const int64_t id = int64_t(r.next());
        appendActorId(&digest, id);
        std::string actor;
        actor.push_back(10);
        le16(&actor, 0);
        nbtString(&actor, "identifier", "minecraft:cow");
        nbtInt(&actor, "Health", 10);
        actor.push_back(0);
        add(makeActorKey(id), actor);
    }
    add(digestKey, digest);
    return bytes;
}

// Walks chunks outward in a square spiral-free raster, three dimensions, so that
// keys arrive unsorted as they do when a player explores.
class World {
public:
    explicit World(uint64_t seed) : rng_(seed) {}
    // Appends the next chunk's records; returns their key+value bytes.
    size_t nextChunk(std::vector<std::pair<std::string, std::string>>* out) {
        const int side = 2048;
        int32_t x = int32_t(n_ % side) - side / 2, z = int32_t((n_ / side) % side) - side / 2;
        int dim = int(n_ % 7 == 0 ? 1 : n_ % 13 == 0 ? 2 : 0);
        ++n_;
        // Scatter the raster so consecutive chunks are not neighbours in key order.
        x = int32_t((uint32_t(x) * 2654435761u) % side) - side / 2;
        return chunkRecords(x, z, dim, rng_, out);
    }

private:
    Rng rng_;
    uint64_t n_ = 0;
};

}  // namespace benchrec
