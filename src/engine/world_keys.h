#pragma once
// Sorting database keys into the kinds the trim cares about, by their bytes alone.
// Only entity, digest and chunk records can ever be deleted; everything else,
// including keys nobody has seen yet, falls into Named or Other and is kept.
#include <cstdint>
#include <string_view>

enum class KeyKind { Named, Entity, Digest, Chunk, Other };

struct KeyInfo {
    KeyKind kind = KeyKind::Other;
    int32_t x = 0;        // chunk X (Digest, Chunk)
    int32_t z = 0;        // chunk Z (Digest, Chunk)
    int32_t dim = 0;      // dimension number (Digest, Chunk)
    int64_t actorId = 0;  // Entity
};

// The game never reaches chunks this far out (its border sits near 1.9 million);
// a 9/10/13/14-byte key claiming such a position is some named record we do not
// know, not terrain, and must not be deleted as "far away".
constexpr int32_t kChunkCoordinateLimit = 1 << 24;

KeyInfo classifyKey(std::string_view key);

// The named-record prefixes, in the order they are tested.
constexpr int kNamedPrefixCount = 17;
extern const std::string_view kNamedPrefixes[kNamedPrefixCount];

int32_t readInt32LE(const char* p);
// Actor ids are stored most significant byte first, both in entity keys and in
// digest values, so the same id read from either place compares equal.
int64_t readActorIdBE(const char* p);
