#pragma once
// What a trim deletes and what it met, in one record: the scan fills it, the
// log, the preview, the confirmation, the prune window's closing message and
// the command line's report read it, and none of them keeps a copy of its own.
#include <cstdint>

// What a trim deletes from one dimension (or, at column 3, from no dimension:
// entities that no digest lists at all).
struct DimensionCounts {
    uint64_t chunks = 0;            // chunk records
    uint64_t digests = 0;           // digest records
    uint64_t entities = 0;          // lost entity records
    uint64_t lostDigestValues = 0;  // ids cut out of kept digests
    uint64_t portals = 0;           // portal records
    uint64_t bytes = 0;             // keys and values of the deleted records
    void add(const DimensionCounts& c) {
        chunks += c.chunks;
        digests += c.digests;
        entities += c.entities;
        lostDigestValues += c.lostDigestValues;
        portals += c.portals;
        bytes += c.bytes;
    }
};

// The column a record of dimension dim is counted in: dimension numbers outside
// 0..2 are never deleted, and land in the fourth.
inline int dimensionColumn(int32_t dim) { return dim >= 0 && dim <= 2 ? dim : 3; }

// A trim's counts, split by column (Overworld, Nether, The End, no dimension).
// Every figure the log gives is a sum of these, so a total can never disagree
// with its parts.
struct TrimCounts {
    uint64_t keyCount = 0;      // every key of the database, as step [1/6] counts them
    DimensionCounts dims[4];    // what the trim deletes (or would, in a dry run)
    // Every chunk and digest record met, kept or not; column 3 holds the records
    // of dimension numbers the game does not have.
    DimensionCounts found[4];

    // What the trim deletes from the whole world.
    DimensionCounts total() const { return sum(dims); }
    // Every chunk and digest record of the world.
    DimensionCounts foundTotal() const { return sum(found); }
    // Another part of the key space, scanned on its own.
    void add(const TrimCounts& part) {
        for (int c = 0; c < 4; ++c) {
            dims[c].add(part.dims[c]);
            found[c].add(part.found[c]);
        }
    }

private:
    static DimensionCounts sum(const DimensionCounts (&columns)[4]) {
        DimensionCounts s;
        for (const DimensionCounts& c : columns) s.add(c);
        return s;
    }
};
