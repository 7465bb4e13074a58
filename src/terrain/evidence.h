#pragma once
// What players left in each chunk: blocks that world generation places rarely or
// never, containers someone filled or emptied, signs with text, beds, item
// frames and armor stands, and animals that are tamed, named or leashed. Read
// from a world without changing it; the chunks that hold any of it become keep
// areas, one chunk each, so nothing is kept only for lying between two of them.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keep_areas.h"
#include "leveldb/status.h"

namespace leveldb {
class DB;
}
struct KeyInfo;

namespace terrain {

// The kinds of evidence, in the order their counts are kept.
enum evidenceKind : int {
    kBuilt,       // blocks of the built-block list
    kContainers,  // containers without a loot table that hold items
    kSigns,       // signs with text
    kBeds,
    kFrames,      // item frames and armor stands
    kPets,        // animals tamed, named or leashed
    kEvidenceKinds
};

// The word for each kind on the command line: built, containers, signs, beds,
// frames, pets.
const char* evidenceWord(int kind);
// The bit of the kind whose word this is, or 0.
unsigned evidenceBit(std::string_view word);

// The blocks that count as built, as the game names them ("minecraft:" prefixed).
class builtBlockList {
public:
    bool contains(const std::string& name) const;
    size_t size() const { return names_.size(); }
    // One name a line, "#" comments, blank lines; "minecraft:" is added where it
    // is left out. False with *error naming the line when a line is no block name.
    bool parse(std::string_view text, std::string* error);

private:
    std::vector<std::string> names_;  // sorted
};

// The list shipped in data/built-blocks.txt.
const builtBlockList& defaultBuiltBlocks();
std::string_view defaultBuiltBlocksText();

// Reads a list file the user names: a plain file of at most kMaxListBytes. False
// with *error saying why it cannot be used.
constexpr uint64_t kMaxListBytes = 1 << 20;
constexpr size_t kMaxListNames = 4096;
bool loadBuiltBlockList(const std::string& path, builtBlockList* out, std::string* error);

// The evidence of one chunk: how many of each kind it holds.
struct chunkEvidence {
    int32_t x = 0, z = 0;
    std::array<uint32_t, kEvidenceKinds> count{};
    // What its pets are when they are all alike ("tamed wolf", "named strider"),
    // else empty.
    std::string pet;
    // True when the kinds chosen (bits 1 << kind) show in this chunk; built
    // blocks count only from minBlocks on.
    bool shows(unsigned kinds, uint32_t minBlocks) const;
};

struct worldEvidence {
    std::vector<chunkEvidence> chunks[3];  // by dimension, sorted by x then z
    std::vector<std::string> skipped;      // records that could not be read, by key
    leveldb::Status readError;             // why the database could not be read to the end
};

// readWorldEvidence in its parts, so that one walk over the database can feed
// another reader as well: every record in key order to visit, then finish.
class evidenceReader {
public:
    // kinds and list as readWorldEvidence takes them; list must outlive the reader.
    evidenceReader(unsigned kinds, const builtBlockList* list);
    ~evidenceReader();
    evidenceReader(const evidenceReader&) = delete;
    evidenceReader& operator=(const evidenceReader&) = delete;
    void visit(std::string_view key, const KeyInfo& info, std::string_view value);
    // Once the walk read the whole database: waits for the block counts, and
    // gives the chunks' evidence and the records skipped.
    worldEvidence finish();

private:
    struct state;
    std::unique_ptr<state> state_;
};

// Reads the evidence of every chunk from an open database in one pass, with
// checksums checked and nothing cached. Built blocks are counted only when
// kinds holds kBuilt, with list (the default list when null). A record that
// cannot be read is named in skipped, never fatal. False only when the database
// could not be read to the end (*error then says why) or cancel was set.
bool readWorldEvidence(leveldb::DB* db, unsigned kinds, const builtBlockList* list, worldEvidence* out,
                       std::string* error, const std::atomic<bool>* cancel = nullptr);

// The keep areas of the chunks whose evidence shows: exactly those chunks, a
// run of neighbours along Z as one rectangle, each widened by marginChunks on
// every side (so a chunk between two finds that no margin reaches stays out).
// perKind[k] counts the chunks each chosen kind selects on its own (a chunk may
// count for several); *shown, the chunks selected at all.
std::vector<keepArea> evidenceAreas(const std::vector<chunkEvidence>& chunks, unsigned kinds, uint32_t minBlocks,
                                    std::array<uint64_t, kEvidenceKinds>* perKind = nullptr,
                                    int32_t marginChunks = 0, uint64_t* shown = nullptr);

// What a chunk holds in words, the kinds in their order, e.g. "12 built blocks,
// 2 signs, 1 pet"; empty when it holds nothing.
std::string describeEvidence(const std::array<uint32_t, kEvidenceKinds>& count);
// The same, with the pets named when they are alike: "1 tamed wolf", "2 named horses".
std::string describeEvidence(const chunkEvidence& chunk);
// A kind's name for n of it: "built block" / "built blocks", ...
std::string evidenceNoun(int kind, uint64_t n);

constexpr uint32_t kDefaultMinBlocks = 4;
constexpr uint32_t kMaxMinBlocks = 1u << 20;
constexpr int32_t kMaxEvidenceMargin = 64;  // chunks

}  // namespace terrain
