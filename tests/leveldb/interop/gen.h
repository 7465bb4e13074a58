#pragma once
// Deterministic keys and values shaped like a world's records, shared by the
// reference program and our tests. No storage headers here: the reference
// program is built against the system LevelDB, our tests against ours.
#include <cstdint>
#include <string>

#include "splitmix.h"

namespace gen {

using Rng = SplitMix64;

inline void putLE32(std::string* s, int32_t v) {
    uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) s->push_back(char(u >> (8 * i)));
}

// Key number i of a key space: chunk records in three dimensions (binary, with
// 0xff bytes and sub-chunk indices), digests, actors, named keys, and keys that
// are prefixes of one another. The same i always gives the same key.
inline std::string key(uint64_t i) {
    Rng r(i * 7919 + 17);
    std::string k;
    switch (i % 8) {
        case 0:
        case 1:
        case 2:
        case 3: {  // chunk record
            int32_t x = int32_t(r.below(400)) - 200, z = int32_t(r.below(400)) - 200;
            int dim = int(r.below(3));
            static const uint8_t tags[] = {43, 44, 47, 47, 47, 49, 54, 58, 65};
            uint8_t tag = tags[r.below(sizeof tags)];
            putLE32(&k, x);
            putLE32(&k, z);
            if (dim) putLE32(&k, dim);
            k.push_back(char(tag));
            if (tag == 47) k.push_back(char(int8_t(int(r.below(24)) - 4)));
            break;
        }
        case 4:  // digest
            k = "digp";
            putLE32(&k, int32_t(r.below(400)) - 200);
            putLE32(&k, int32_t(r.below(400)) - 200);
            break;
        case 5: {  // actor
            k = "actorprefix";
            uint64_t id = r.next();
            for (int b = 7; b >= 0; --b) k.push_back(char(id >> (8 * b)));
            break;
        }
        case 6:
            k = "player_" + std::to_string(r.below(5000));
            break;
        default: {  // prefixes of each other, including the empty key
            static const char* named[] = {"", "m", "map", "map_", "map_-661424963520", "~local_player",
                                          "\xff", "\xff\xff", "portals", "BiomeData"};
            k = named[r.below(10)];
            break;
        }
    }
    return k;
}

// A value of the given length that compresses about as well as chunk data:
// runs of a small palette with some noise. Different versions differ.
inline std::string value(uint64_t keyIndex, uint64_t version, size_t length) {
    Rng r(keyIndex * 1000003 + version * 31 + 5);
    std::string v;
    v.reserve(length);
    while (v.size() < length) {
        char c = char(r.below(6) == 0 ? r.next() : r.below(4));
        size_t run = 1 + r.below(24);
        for (size_t j = 0; j < run && v.size() < length; ++j) v.push_back(c);
    }
    return v;
}

}  // namespace gen
