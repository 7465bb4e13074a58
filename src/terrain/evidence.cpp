#include "terrain/evidence.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>
#include <tuple>

#include "engine/world_keys.h"
#include "leveldb/compressor.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "nbt/nbt_stream.h"
#include "platform/platform.h"
#include "platform/worker_pool.h"
#include "terrain/terrain_decode.h"

namespace terrain {

namespace {

// The position in this table is the kind's index and also its bit number in evidenceBit, so the
// order must match the kBuilt to kPets constants.
const char* const kWords[kEvidenceKinds] = {"built", "containers", "signs", "beds", "frames", "pets"};

constexpr size_t kMaxSkippedNames = 1000;
// Bounds each thread's name cache. Names beyond it are still tested, only looked up in the list
// again every time.
constexpr size_t kMaxRememberedNames = 1 << 16;

const char kShippedList[] =
#include "built_blocks.inc"
    ;

// Reads "Text" out of a sign's FrontText or BackText.
bool hasTextInside(NbtStream& r) {
    bool text = false;
    r.compound(
        [&](NbtType t, std::string_view name) {
            // The callback returns true only when it has read the value itself; for a tag it does
            // not want it returns false without touching the stream.
            if (t != NbtType::String || name != "Text") return false;
            text |= !r.str().empty();
            return true;
        },
        1);
    return text;
}

// One item of a container's Items list: it holds something when its count is
// above zero and it names an item.
bool itemHeld(NbtStream& r) {
    int count = 0;
    bool named = false;
    r.compound(
        [&](NbtType t, std::string_view name) {
            // The count is a signed byte: a stored 0xFF becomes -1 and the item does not count as
            // held.
            if (t == NbtType::Byte && name == "Count") return count = int8_t(r.u8()), true;
            if (t == NbtType::String && name == "Name") {
                const std::string_view n = r.str();
                named = !n.empty() && n != "minecraft:air";
                return true;
            }
            // Numeric items of old worlds.
            if (t == NbtType::Short && name == "id") return named = int16_t(r.u16()) != 0, true;
            return false;
        },
        2);
    return count > 0 && named;
}

// What one block entity record says about itself. The flags are only ever raised while reading, so
// the order of the tags in the record does not matter.
struct blockEntityFacts {
    std::string id;
    bool lootTable = false;
    bool items = false;
    bool text = false;
};

bool readBlockEntity(NbtStream& r, blockEntityFacts& f) {
    return r.root([&](NbtType t, std::string_view name) {
        if (t == NbtType::String && name == "id") return f.id = std::string(r.str()), true;
        if (t == NbtType::String && name == "LootTable") return f.lootTable |= !r.str().empty(), true;
        if (t == NbtType::String && name == "Text") return f.text |= !r.str().empty(), true;
        // Signs of worlds before 1.0 keep their four lines apart.
        if (t == NbtType::String && name.size() == 5 && name.compare(0, 4, "Text") == 0 && name[4] >= '1' &&
            name[4] <= '4')
            return f.text |= !r.str().empty(), true;
        if (t == NbtType::Compound && (name == "FrontText" || name == "BackText"))
            return f.text |= hasTextInside(r), true;
        if (t == NbtType::List && name == "Items") {
            const NbtType et = r.type();
            const uint32_t n = r.u32();
            if (et != NbtType::Compound) {
                for (uint32_t i = 0; i < n && r.ok; ++i) r.skip(et, 2);
                return true;
            }
            for (uint32_t i = 0; i < n && r.ok; ++i) f.items |= itemHeld(r);
            return true;
        }
        return false;
    });
}

void addBlockEntity(const blockEntityFacts& f, std::array<uint32_t, kEvidenceKinds>& c) {
    // Any block entity that lists items counts as a container, whatever its
    // kind: chests, barrels, shulker boxes, hoppers, furnaces, pots. A loot
    // table still there means nobody has opened it since the world made it.
    if (f.items && !f.lootTable) ++c[kContainers];
    // Both sides of a sign feed the same flag, so a sign written on front and back still counts
    // once.
    if (f.text) ++c[kSigns];
    if (f.id == "Bed") ++c[kBeds];
    if (f.id == "ItemFrame" || f.id == "GlowItemFrame") ++c[kFrames];
}

struct actorFacts {
    std::string identifier;
    bool armorStand = false;
    bool tamed = false;    // said so by the tamed flag
    bool owned = false;    // an owner is set: the tamer, or whoever shot or dropped it
    bool sitting = false;  // told to sit, which only a tamed animal does
    bool named = false;
    bool leashed = false;
};

// The tameable kinds of worlds before identifiers, by the low byte of their
// numeric type; empty for every other kind.
const char* numericTameable(uint32_t id) {
    switch (id & 0xFF) {
        case 14: return "minecraft:wolf";
        case 22: return "minecraft:ocelot";
        case 23: return "minecraft:horse";
        case 24: return "minecraft:donkey";
        case 25: return "minecraft:mule";
        case 26: return "minecraft:skeleton_horse";
        case 27: return "minecraft:zombie_horse";
        case 29: return "minecraft:llama";
        case 30: return "minecraft:parrot";
        case 75: return "minecraft:cat";
        case 121: return "minecraft:fox";
        default: return "";
    }
}

// Animals whose owner is the player who tamed them. Arrows, tridents, thrown
// items and primed TNT carry an owner too: whoever let them go.
bool tameable(std::string_view id) {
    static const char* const kinds[] = {"wolf",  "cat",   "parrot",         "horse",          "donkey",
                                        "mule",  "llama", "skeleton_horse", "zombie_horse",   "camel",
                                        "ocelot", "allay", "trader_llama",  "fox"};
    // The namespace is cut off before comparing, so "minecraft:wolf" and "wolf" both match.
    constexpr std::string_view ns = "minecraft:";
    if (id.substr(0, ns.size()) == ns) id.remove_prefix(ns.size());
    for (const char* k : kinds)
        if (id == k) return true;
    return false;
}

bool readActor(NbtStream& r, actorFacts& f) {
    return r.root([&](NbtType t, std::string_view name) {
        if (t == NbtType::String && name == "identifier") {
            f.identifier = std::string(r.str());
            f.armorStand |= f.identifier == "minecraft:armor_stand";
            return true;
        }
        // Worlds before identifiers: the low byte of the numeric type. A
        // tameable kind reads as its identifier unless the record names one.
        if (t == NbtType::Int && name == "id") {
            const uint32_t id = r.u32();
            f.armorStand |= (id & 0xFF) == 61;
            if (f.identifier.empty()) f.identifier = numericTameable(id);
            return true;
        }
        if (t == NbtType::Byte && name == "Sitting") return f.sitting |= r.u8() != 0, true;
        if (t == NbtType::String && name == "CustomName") return f.named |= !r.str().empty(), true;
        if (t == NbtType::Byte && name == "IsTamed") return f.tamed |= r.u8() != 0, true;
        // -1 (or 0 in some versions) means nobody.
        if (t == NbtType::Long && (name == "OwnerNew" || name == "LeasherID")) {
            const int64_t id = r.i64();
            (name == "OwnerNew" ? f.owned : f.leashed) |= id != -1 && id != 0;
            return true;
        }
        return false;
    });
}

void addActor(const actorFacts& f, std::array<uint32_t, kEvidenceKinds>& c) {
    if (f.armorStand) ++c[kFrames];
    else if (f.tamed || ((f.owned || f.sitting) && tameable(f.identifier)) || f.named || f.leashed) ++c[kPets];
}

// A pet as the user would name it: "tamed wolf", "named skeleton horse"; empty
// for the numeric actors of old worlds but the tameable kinds.
std::string petName(const actorFacts& f) {
    std::string_view id = f.identifier;
    constexpr std::string_view ns = "minecraft:";
    if (id.substr(0, ns.size()) == ns) id.remove_prefix(ns.size());
    if (id.empty() || id.size() > 64) return {};
    std::string name(id);
    std::replace(name.begin(), name.end(), '_', ' ');
    const char* how =
        f.tamed || ((f.owned || f.sitting) && tameable(f.identifier)) ? "tamed " : f.named ? "named " : "leashed ";
    return how + name;
}

// Pets of one kind keep their name; a chunk with several kinds says "pets".
void notePet(std::string& pet, uint32_t petsBefore, const std::string& name) {
    // The caller passes the pet count from before this pet was added; zero means the name can be
    // taken as it is. Once two names differ the text is emptied and stays empty: wolf, cat, wolf
    // gives "tamed wolf", then nothing, then still nothing.
    if (petsBefore == 0) pet = name;
    else if (pet != name) pet.clear();
}

// Works on the end of the whole phrase: "tamed wolf" becomes "tamed wolves" and "tamed fox"
// becomes "tamed foxes". The unchanging words are tested first, since "fish" would otherwise match
// the "sh" rule and become "fishes".
std::string plural(const std::string& name) {
    auto ends = [&](std::string_view e) { return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0; };
    if (ends("sheep") || ends("fish") || ends("cod") || ends("salmon")) return name;
    if (ends("wolf")) return name.substr(0, name.size() - 1) + "ves";
    if (ends("s") || ends("x") || ends("sh") || ends("ch")) return name + "es";
    return name + "s";
}

bool isBuiltName(std::string_view word) {
    if (word.empty() || word.size() > 128) return false;
    for (char ch : word) {
        // The game's names are lower case but for a few old ones (invisibleBedrock).
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || ch == ':' || ch == '.' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

std::string hex(std::string_view bytes) {
    static const char* const digits = "0123456789abcdef";
    std::string s;
    // The casts to uint8_t matter where char is signed: a byte such as 0xAF would otherwise give a
    // negative index into digits. Here it gives "af".
    for (char b : bytes) s += {digits[uint8_t(b) >> 4], digits[uint8_t(b) & 15]};
    return s;
}

// The key of a record that could not be read, as the user can find it again.
std::string describeKey(std::string_view key, const KeyInfo& info) {
    if (info.kind == KeyKind::Entity) return std::string(kActorKeyPrefix) + hex(actorIdBytesOfKey(key));
    if (info.kind == KeyKind::Chunk) {
        std::string s = "chunk " + std::to_string(info.x) + "," + std::to_string(info.z);
        if (info.dim != 0) s += " (dimension " + std::to_string(info.dim) + ")";
        s += " tag " + std::to_string(info.tag);
        if (info.hasSubChunk) s += " sub-chunk " + std::to_string(info.subChunk);
        return s;
    }
    return hex(key);
}

// Part of the evidence of one chunk. The same chunk can have several of these, from the block
// counter, from its block entities and from its actor digest; readWorldEvidence adds them up after
// sorting.
struct evidenceAt {
    int32_t dim, x, z;
    std::array<uint32_t, kEvidenceKinds> count;
    std::string pet;  // as chunkEvidence::pet
};

// Adds in 64 bits and stops at the largest 32-bit value: 4294967290 plus 10 gives 4294967295
// instead of wrapping round to 4.
uint32_t saturatingAdd(uint32_t a, uint64_t b) { return uint32_t(std::min<uint64_t>(uint64_t(a) + b, UINT32_MAX)); }

// Skipped records: the first names in key order, and how many more.
struct skippedRecords {
    // The raw key is kept beside the description because worker threads add in no fixed order, and
    // the final list is sorted by key.
    std::vector<std::pair<std::string, std::string>> names;  // key, description
    uint64_t more = 0;
    void add(std::string_view key) {
        if (names.size() < kMaxSkippedNames) names.emplace_back(std::string(key), describeKey(key, classifyKey(key)));
        else ++more;
    }
};

// Counts the built blocks of stored sub-chunks on worker threads while the
// scanning thread reads on: inflating the tables is one thread's work, the
// palettes another's. Batches that pile up are counted by the scanning thread
// itself, so the blocks held in memory stay bounded.
class blockCounter {
public:
    explicit blockCounter(const builtBlockList& blocks) : blocks_(blocks), pool_(workerCount(), kMaxQueued) {
        results_.resize(pool_.size() + 1);  // one per worker, the last for the scanning thread
    }
    ~blockCounter() { pool_.stop(); }

    void add(const KeyInfo& info, std::string_view key, std::string_view value, bool legacy) {
        batch_.push_back({info.dim, info.x, info.z, legacy, std::string(key), std::string(value)});
        if (batch_.size() >= kBatch) submit();
    }
    // Waits for every count; the chunks with built blocks go to found.
    void finish(std::vector<evidenceAt>& found, skippedRecords& skipped) {
        submit();
        pool_.wait();
        pool_.stop();
        for (result& r : results_) {
            found.insert(found.end(), r.found.begin(), r.found.end());
            for (auto& n : r.skipped.names) {
                if (skipped.names.size() < kMaxSkippedNames) skipped.names.push_back(std::move(n));
                else ++skipped.more;
            }
            skipped.more += r.skipped.more;
        }
        results_.clear();
    }

private:
    struct item {
        int32_t dim, x, z;
        bool legacy;
        std::string key, value;
    };
    // What one thread found, kept apart so the threads never share a name cache.
    struct result {
        std::map<std::string, bool, std::less<>> known;
        std::vector<evidenceAt> found;
        skippedRecords skipped;
    };
    static constexpr size_t kBatch = 64;     // sub-chunks
    // Together these bound the memory held: 8 queued batches of 64 make 512 sub-chunks, plus one
    // batch in the hands of each worker and the one being filled.
    static constexpr size_t kMaxQueued = 8;  // batches

    static unsigned workerCount() {
        const unsigned cores = platform::usableCores();
        return cores > 1 ? cores - 1 : 1;
    }

    void count(std::vector<item>& batch, result& r) {
        const blockNameTest wanted = [&](const std::string& name) {
            auto it = r.known.find(name);
            if (it != r.known.end()) return it->second;
            const bool listed = blocks_.contains(name);
            // A world names a few hundred blocks; a damaged one may name any
            // number, and those are not worth remembering.
            if (r.known.size() < kMaxRememberedNames) r.known.emplace(name, listed);
            return listed;
        };
        for (const item& i : batch) {
            const int64_t n = i.legacy ? countLegacyTerrainBlocks(i.value, wanted) : countSubChunkBlocks(i.value, wanted);
            if (n < 0) {
                r.skipped.add(i.key);
            } else if (n > 0) {
                // A chunk's sub-chunks come one after another: one entry per chunk.
                if (r.found.empty() || r.found.back().dim != i.dim || r.found.back().x != i.x ||
                    r.found.back().z != i.z)
                    r.found.push_back(evidenceAt{i.dim, i.x, i.z, {}, {}});
                r.found.back().count[kBuilt] = saturatingAdd(r.found.back().count[kBuilt], uint64_t(n));
            }
        }
    }
    void submit() {
        if (batch_.empty()) return;
        auto batch = std::make_shared<std::vector<item>>(std::move(batch_));
        batch_.clear();
        pool_.submit([this, batch](unsigned thread) { count(*batch, results_[thread]); });
    }

    const builtBlockList& blocks_;
    std::vector<item> batch_;
    std::vector<result> results_;
    platform::WorkerPool pool_;  // last: it stops before what its tasks use goes
};

}  // namespace

const char* evidenceWord(int kind) { return kind >= 0 && kind < kEvidenceKinds ? kWords[kind] : ""; }

// The bit for a word: "beds" stands at index 3 and gives 8. An unknown word gives 0, which no kind
// has, so callers can tell it apart.
unsigned evidenceBit(std::string_view word) {
    for (int k = 0; k < kEvidenceKinds; ++k)
        if (word == kWords[k]) return 1u << k;
    return 0;
}

// The binary search needs names_ sorted, which parse() sees to. The name must carry its namespace,
// since parse() stores every entry with one.
bool builtBlockList::contains(const std::string& name) const {
    return std::binary_search(names_.begin(), names_.end(), name);
}

// Builds the list aside and replaces names_ only at the end, so a failed parse leaves the former
// list as it was. A line such as "oak_planks  # floor" is stored as "minecraft:oak_planks"; a name
// with a colon is kept as written.
bool builtBlockList::parse(std::string_view text, std::string* error) {
    std::vector<std::string> names;
    size_t line = 0;
    // The test is <= so that a last line without a newline is handled like the others. An empty
    // text passes through once as an empty line and then fails for naming no block.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(start, end - start);
        start = end + 1;
        ++line;
        if (const size_t hash = l.find('#'); hash != std::string_view::npos) l = l.substr(0, hash);
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t' || l.back() == '\r')) l.remove_suffix(1);
        if (l.empty()) continue;
        if (!isBuiltName(l)) {
            *error = "line " + std::to_string(line) + " is not a block name (letters, digits and _, no spaces)";
            return false;
        }
        names.push_back(l.find(':') == std::string_view::npos ? "minecraft:" + std::string(l) : std::string(l));
        // Counted before duplicates are removed, so repeated names use up the limit too.
        if (names.size() > kMaxListNames) {
            *error = "the list names more than " + std::to_string(kMaxListNames) + " blocks";
            return false;
        }
    }
    if (names.empty()) {
        *error = "the list names no block";
        return false;
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    names_ = std::move(names);
    return true;
}

std::string_view defaultBuiltBlocksText() { return kShippedList; }

const builtBlockList& defaultBuiltBlocks() {
    // Parsed on the first call only; C++ makes this initialisation thread-safe, and the reference
    // stays valid for the rest of the program.
    static const builtBlockList list = [] {
        builtBlockList l;
        std::string error;
        l.parse(kShippedList, &error);  // the shipped list is checked by the tests
        return l;
    }();
    return list;
}

bool loadBuiltBlockList(const std::string& path, builtBlockList* out, std::string* error) {
    const std::filesystem::path p = std::filesystem::u8path(path);
    std::error_code ec;
    const auto status = std::filesystem::status(p, ec);
    if (ec || !std::filesystem::exists(status)) {
        *error = path + " does not exist";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        *error = path + " is not a plain file";
        return false;
    }
    // The size is checked before the buffer is allocated, so a huge file never gets read into
    // memory.
    const uint64_t size = std::filesystem::file_size(p, ec);
    if (ec || size > kMaxListBytes) {
        *error = path + " is larger than " + std::to_string(kMaxListBytes >> 10) + " KB";
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    std::string text(size_t(size), '\0');
    if (!in || !in.read(&text[0], std::streamsize(text.size()))) {
        *error = path + " cannot be read";
        return false;
    }
    // One more byte means the file grew since its size was taken.
    if (in.peek() != std::char_traits<char>::eof()) {
        *error = path + " is larger than " + std::to_string(kMaxListBytes >> 10) + " KB";
        return false;
    }
    std::string why;
    if (!out->parse(text, &why)) {
        *error = path + ": " + why;
        return false;
    }
    return true;
}

// True when at least one of the asked kinds is present. The minimum applies to built blocks alone:
// with minBlocks 10, nine built blocks do not show a chunk, but nine built blocks and one bed do
// if beds are asked for as well.
bool chunkEvidence::shows(unsigned kinds, uint32_t minBlocks) const {
    for (int k = 0; k < kEvidenceKinds; ++k) {
        if (!(kinds & (1u << k)) || count[size_t(k)] == 0) continue;
        if (k == kBuilt && count[size_t(k)] < std::max<uint32_t>(minBlocks, 1)) continue;
        return true;
    }
    return false;
}

// What an actor record shows, remembered by its id until the digest that says
// which chunk holds it; actors live under their own keys, which sort before the
// digests. Only actors that are evidence are remembered.
struct actorEvidence {
    std::array<uint32_t, kEvidenceKinds> count{};
    std::string pet;
};

struct evidenceReader::state {
    const builtBlockList& blocks;
    bool wantBlocks, wantBlockEntities, wantActors;
    skippedRecords skipped;
    std::unique_ptr<blockCounter> counter;
    std::vector<evidenceAt> found;
    std::map<int64_t, actorEvidence> actors;  // by actor id
    bool haveChunk = false;
    evidenceAt current{};  // the chunk whose records are being read

    state(unsigned kinds, const builtBlockList& list)
        : blocks(list),
          wantBlocks(kinds & (1u << kBuilt)),
          wantBlockEntities(kinds & (1u << kContainers | 1u << kSigns | 1u << kBeds | 1u << kFrames)),
          wantActors(kinds & (1u << kFrames | 1u << kPets)),
          counter(wantBlocks ? new blockCounter(blocks) : nullptr) {}

    void flush() {
        if (!haveChunk) return;
        haveChunk = false;
        for (uint32_t c : current.count)
            if (c) {
                found.push_back(current);
                return;
            }
    }

    void chunkRecord(std::string_view key, const KeyInfo& info, std::string_view value) {
        const uint8_t tag = info.tag;
        const bool blockTag = tag == kSubChunkTag || tag == kLegacyTerrainTag;
        if (!(wantBlocks && blockTag) && !(wantBlockEntities && tag == kBlockEntityTag) &&
            !(wantActors && tag == kLegacyActorTag))
            return;
        if (haveChunk && (current.dim != info.dim || current.x != info.x || current.z != info.z)) flush();
        if (!haveChunk) {
            current = evidenceAt{info.dim, info.x, info.z, {}, {}};
            haveChunk = true;
        }
        if (blockTag) {
            counter->add(info, key, value, tag == kLegacyTerrainTag);
            return;
        }
        // Block entities and the actors of old worlds: root compounds one
        // after another.
        auto& c = current.count;
        NbtStream r{value};
        while (r.pos < value.size()) {
            if (tag == kBlockEntityTag) {
                blockEntityFacts f;
                if (!readBlockEntity(r, f)) break;
                addBlockEntity(f, c);
            } else {
                actorFacts f;
                if (!readActor(r, f)) break;
                const uint32_t pets = c[kPets];
                addActor(f, c);
                if (c[kPets] != pets) notePet(current.pet, pets, petName(f));
            }
        }
        if (!r.ok) skipped.add(key);
    }

    void actorRecord(std::string_view key, const KeyInfo& info, std::string_view value) {
        NbtStream r{value};
        actorFacts f;
        if (!readActor(r, f)) {
            skipped.add(key);
            return;
        }
        actorEvidence a;
        addActor(f, a.count);
        if (a.count[kPets]) a.pet = petName(f);
        if (a.count[kFrames] || a.count[kPets]) actors[info.actorId] = std::move(a);
    }

    void digestRecord(const KeyInfo& info, std::string_view value) {
        evidenceAt e{info.dim, info.x, info.z, {}, {}};
        bool any = false;
        forEachDigestId(value, [&](int64_t id) {
            const auto a = actors.find(id);
            if (a == actors.end()) return;
            if (a->second.count[kPets]) notePet(e.pet, e.count[kPets], a->second.pet);
            for (size_t k = 0; k < e.count.size(); ++k) e.count[k] += a->second.count[k];
            any = true;
        });
        if (any) found.push_back(e);
    }
};

evidenceReader::evidenceReader(unsigned kinds, const builtBlockList* list)
    : state_(std::make_unique<state>(kinds, list ? *list : defaultBuiltBlocks())) {}

evidenceReader::~evidenceReader() = default;

void evidenceReader::visit(std::string_view key, const KeyInfo& info, std::string_view value) {
    state& s = *state_;
    if (info.kind == KeyKind::Chunk) s.chunkRecord(key, info, value);
    else if (info.kind == KeyKind::Entity && s.wantActors) s.actorRecord(key, info, value);
    else if (info.kind == KeyKind::Digest && !s.actors.empty()) s.digestRecord(info, value);
}

worldEvidence evidenceReader::finish() {
    state& s = *state_;
    s.flush();
    if (s.counter) s.counter->finish(s.found, s.skipped);
    worldEvidence result;
    // Named in key order, whichever thread met them.
    std::sort(s.skipped.names.begin(), s.skipped.names.end());
    for (auto& [key, name] : s.skipped.names)
        if (result.skipped.size() < kMaxSkippedNames) result.skipped.push_back(std::move(name));
    const uint64_t more = s.skipped.more + (s.skipped.names.size() - result.skipped.size());
    if (more) result.skipped.push_back("and " + std::to_string(more) + " more records");

    std::sort(s.found.begin(), s.found.end(), [](const evidenceAt& a, const evidenceAt& b) {
        return std::tie(a.dim, a.x, a.z) < std::tie(b.dim, b.x, b.z);
    });
    for (const evidenceAt& e : s.found) {
        if (e.dim < 0 || e.dim > 2) continue;
        std::vector<chunkEvidence>& to = result.chunks[e.dim];
        if (to.empty() || to.back().x != e.x || to.back().z != e.z) to.push_back({e.x, e.z, {}, {}});
        if (e.count[kPets]) notePet(to.back().pet, to.back().count[kPets], e.pet);
        for (size_t k = 0; k < e.count.size(); ++k) to.back().count[k] = saturatingAdd(to.back().count[k], e.count[k]);
    }
    s.found.clear();
    return result;
}

bool readWorldEvidence(leveldb::DB* db, unsigned kinds, const builtBlockList* list, worldEvidence* out,
                       std::string* error, const std::atomic<bool>* cancel) {
    evidenceReader reader(kinds, list);
    bool cancelled = false;
    const leveldb::Status read = walkDatabase(
        db, [&](std::string_view key, std::string_view value) { reader.visit(key, classifyKey(key), value); },
        cancel, &cancelled);
    if (cancelled) {
        *error = "cancelled";
        return false;
    }
    if (!read.ok()) {
        *error = read.ToString();
        out->readError = read;
        return false;
    }
    *out = reader.finish();
    return true;
}

namespace {

// Nearby finds are one place to the user: areas whose chunks share a square of
// kClusterChunks, or touch one that does, are named as one, and listed
// together. Only the names change; every area still keeps its own chunks.
// starts[i] is the first chunk of areas[i], m the margin they were widened by.
std::vector<keepArea> namedByPlace(std::vector<keepArea> areas, const std::vector<std::pair<int32_t, int32_t>>& starts,
                                   int64_t m) {
    constexpr int32_t kClusterChunks = 8;
    auto cellOf = [](int32_t v) { return int32_t((int64_t(v) - (v < 0 ? kClusterChunks - 1 : 0)) / kClusterChunks); };
    std::map<std::pair<int32_t, int32_t>, size_t> cells;  // -> its cluster, once known
    constexpr size_t kUnseen = SIZE_MAX;
    for (const auto& [x, z] : starts) cells.emplace(std::make_pair(cellOf(x), cellOf(z)), kUnseen);
    // A run's chunks lie in consecutive cells of one column: mark them all.
    for (size_t i = 0; i < areas.size(); ++i) {
        const int32_t cx = cellOf(starts[i].first);
        const int64_t lastZ = (std::max(areas[i].z1, areas[i].z2) - m - 15) / 16;
        for (int32_t cz = cellOf(starts[i].second); cz <= cellOf(int32_t(lastZ)); ++cz)
            cells.emplace(std::make_pair(cx, cz), kUnseen);
    }
    size_t clusters = 0;
    std::vector<size_t> clusterOf(areas.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        const auto first = std::make_pair(cellOf(starts[i].first), cellOf(starts[i].second));
        if (cells[first] == kUnseen) {
            // A new cluster: every cell reached through neighbouring cells.
            const size_t id = clusters++;
            std::vector<std::pair<int32_t, int32_t>> todo{first};
            cells[first] = id;
            while (!todo.empty()) {
                const auto [cx, cz] = todo.back();
                todo.pop_back();
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dz = -1; dz <= 1; ++dz) {
                        const auto it = cells.find({cx + dx, cz + dz});
                        if (it == cells.end() || it->second != kUnseen) continue;
                        it->second = id;
                        todo.push_back(it->first);
                    }
            }
        }
        clusterOf[i] = cells[first];
    }
    std::vector<size_t> order(areas.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return clusterOf[a] < clusterOf[b]; });
    std::vector<keepArea> named;
    named.reserve(areas.size());
    for (size_t i : order) {
        named.push_back(std::move(areas[i]));
        named.back().name = "Player evidence " + std::to_string(clusterOf[i] + 1);
    }
    return named;
}

}  // namespace

std::vector<keepArea> evidenceAreas(const std::vector<chunkEvidence>& chunks, unsigned kinds, uint32_t minBlocks,
                                    std::array<uint64_t, kEvidenceKinds>* perKind, int32_t marginChunks,
                                    uint64_t* shown) {
    std::vector<keepArea> areas;
    std::vector<std::pair<int32_t, int32_t>> starts;  // each area's first chunk
    const int64_t m = int64_t(std::clamp(marginChunks, 0, kMaxEvidenceMargin)) * 16;
    const chunkEvidence* runStart = nullptr;
    const chunkEvidence* runEnd = nullptr;
    if (shown) *shown = 0;
    auto close = [&] {
        if (!runStart) return;
        const int64_t x = int64_t(runStart->x) * 16;
        areas.push_back(keepArea::rectangle("", x - m, int64_t(runStart->z) * 16 - m, x + 15 + m,
                                            int64_t(runEnd->z) * 16 + 15 + m));
        starts.emplace_back(runStart->x, runStart->z);
        runStart = runEnd = nullptr;
    };
    for (const chunkEvidence& c : chunks) {
        if (!c.shows(kinds, minBlocks)) continue;
        if (shown) ++*shown;
        if (perKind)
            for (int k = 0; k < kEvidenceKinds; ++k)
                if (c.shows(kinds & (1u << k), minBlocks)) ++(*perKind)[size_t(k)];
        // Neighbours along Z make one rectangle: the same chunks, fewer areas.
        if (runStart && runEnd->x == c.x && int64_t(runEnd->z) + 1 == c.z) {
            runEnd = &c;
            continue;
        }
        close();
        runStart = runEnd = &c;
    }
    close();

    return namedByPlace(std::move(areas), starts, m);
}

std::string evidenceNoun(int kind, uint64_t n) {
    static const char* const one[kEvidenceKinds] = {"built block", "used container", "sign",
                                                    "bed",         "frame or stand", "pet"};
    static const char* const many[kEvidenceKinds] = {"built blocks", "used containers", "signs",
                                                     "beds",         "frames and stands", "pets"};
    if (kind < 0 || kind >= kEvidenceKinds) return {};
    // Only exactly one takes the singular; zero reads "0 signs".
    return n == 1 ? one[kind] : many[kind];
}

// Counts alone carry no pet name, so pets appear here under the general noun.
std::string describeEvidence(const std::array<uint32_t, kEvidenceKinds>& count) {
    chunkEvidence c;
    c.count = count;
    return describeEvidence(c);
}

// Lists the kinds in index order and leaves out those at zero. One bed and two pets that share the
// name "tamed wolf" give "1 bed, 2 tamed wolves"; with mixed pets it is "2 pets", and with no
// evidence the text is empty.
std::string describeEvidence(const chunkEvidence& chunk) {
    std::string s;
    for (int k = 0; k < kEvidenceKinds; ++k) {
        const uint32_t n = chunk.count[size_t(k)];
        if (!n) continue;
        if (!s.empty()) s += ", ";
        const bool named = k == kPets && !chunk.pet.empty();
        s += std::to_string(n) + " " + (named ? (n == 1 ? chunk.pet : plural(chunk.pet)) : evidenceNoun(k, n));
    }
    return s;
}

}  // namespace terrain
