/*
 * Generates worlds into temporary folders and compares what lands on disk with the plan they were
 * made from. The two content tests build a plan from a size and a seed, run generateWorld, and
 * walk the same plan with forEachChunk to work out which records must exist. They then read the
 * database back through dumpDatabase and match both sides, passing the keys through classifyKey so
 * that generator and classifier are checked against each other. The remaining tests cover
 * repeatability for a seed and the refusal to touch a folder that already holds a level.dat.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/world_keys.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "leveldb/options.h"
#include "nbt/nbt.h"
#include "support/temp_dir.h"
#include "worldgen.h"

namespace fs = std::filesystem;

namespace {

using testsupport::TempDir;

// A file that cannot be opened reads as an empty string, so callers that index into the result
// check its size first.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> dumpDatabase(const std::string& dir) {
    leveldb::Options options;  // the built-in decoders read both deflate variants
    leveldb::DB* raw = nullptr;
    leveldb::Status s = leveldb::DB::Open(options, dir, &raw);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A failed open is
    // recorded here and the caller gets an empty map.
    EXPECT_TRUE(s.ok()) << s.ToString();
    std::map<std::string, std::string> out;
    if (!s.ok()) return out;
    std::unique_ptr<leveldb::DB> db(raw);
    // Declared after db so that it is destroyed first; LevelDB wants its iterators gone before the
    // database is deleted.
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) out.emplace(it->key().ToString(), it->value().ToString());
    // Valid() turns false on a read error as well as at the end, so without this check a damaged
    // database would look like a short one.
    EXPECT_TRUE(it->status().ok());
    return out;
}

// The document starts at offset first: 0 for database values, 8 for level.dat, whose two header
// words come before the NBT. Failure shows in the incomplete flag of the result, which the caller
// has to check.
NbtTag readNbt(const std::string& bytes, int32_t first = 0) {
    NbtTag doc;
    readDocument(bytes, first, doc);
    return doc;
}

// The pointer leads into doc.records, so doc must outlive it. With several tags of one name the
// first in record order wins.
const NbtTag* findTag(const NbtTag& doc, const std::string& name) {
    for (const auto& e : doc.records)
        if (e.second.name == name) return &e.second;
    return nullptr;
}

// What a chunk, digest or actor key must look like to the trim, with its value's check.
struct Expected {
    KeyKind kind;
    // Compared for chunk and digest keys; for actor keys they are filled in but not checked.
    int32_t dim, x, z;
    // Empty means the value is not compared, except for digests, where empty is itself the
    // expected content.
    std::string value;  // exact value where the plan fixes it
    bool nbt;           // value must read as complete NBT
};

TEST(WorldGenerator, SmallWorldHoldsWhatThePlanSays) {
    TempDir dir;
    const mkworld::WorldPlan plan = mkworld::planWorld(mkworld::kSmallBytes, 7);
    std::string error;
    ASSERT_TRUE(mkworld::generateWorld(dir.str(), plan, &error)) << error;

    // The files beside the database.
    const std::string levelDat = readFile(dir.str() + "/level.dat");
    ASSERT_GT(levelDat.size(), 8u);
    NbtTag level = readNbt(levelDat, 8);
    EXPECT_FALSE(level.incomplete);
    // Bytes 4 to 7 hold the body length, low byte first: 2C 01 00 00 is 300, which fits a file of
    // 308 bytes. The top byte is widened to unsigned before the shift so that it cannot run into
    // the sign bit of an int.
    EXPECT_EQ(uint32_t(uint8_t(levelDat[4]) | uint8_t(levelDat[5]) << 8 | uint8_t(levelDat[6]) << 16 |
                       uint32_t(uint8_t(levelDat[7])) << 24),
              levelDat.size() - 8);
    ASSERT_NE(findTag(level, "LevelName"), nullptr);
    EXPECT_EQ(findTag(level, "LevelName")->bytes, "Demo World");
    EXPECT_EQ(readFile(dir.str() + "/levelname.txt"), "Demo World");
    const std::string icon = readFile(dir.str() + "/world_icon.jpeg");
    ASSERT_GT(icon.size(), 4u);
    // A JPEG stream opens with FF D8 FF and closes with the end marker FF D9, so a truncated icon
    // fails the second check.
    EXPECT_EQ(icon.substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(icon.substr(icon.size() - 2), "\xFF\xD9");

    // Every key the plan calls for, and what the trim will take it for.
    std::map<std::string, Expected> expected;
    int orphans = 0, missing = 0, emptyDigests = 0, dims[3] = {0, 0, 0};
    mkworld::forEachChunk(plan, [&](const mkworld::ChunkSpec& c) {
        auto chunk = [&](const std::string& key, const std::string& value, bool nbt) {
            expected[key] = {KeyKind::Chunk, c.dim, c.x, c.z, value, nbt};
        };
        chunk(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kVersion), std::string(1, char(mkworld::kChunkVersion)), false);
        chunk(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kData3D), "", false);
        // The explicit length keeps the zero bytes; built from the bare literal, the string would
        // end after the first byte.
        chunk(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kFinalizedState), std::string("\x02\0\0\0", 4), false);
        chunk(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kActorDigestVersion), std::string(1, '\0'), false);
        // Both ends are inclusive. The cast gives the index as one signed byte, so y = -4 becomes
        // FC.
        for (int y = c.subchunkLow; y <= c.subchunkHigh; ++y)
            chunk(mkworld::subChunkKey(c.dim, c.x, c.z, int8_t(y)), "", false);
        if (c.blockEntities) chunk(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kBlockEntity), "", true);
        if (c.randomTicks) chunk(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kRandomTicks), "", true);
        if (c.metaDataHash) chunk(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kMetaDataHash), "", false);
        expected[mkworld::digestKey(c.dim, c.x, c.z)] = {KeyKind::Digest, c.dim, c.x, c.z, mkworld::digestValue(c), false};
        for (int slot = 0; slot < c.entities; ++slot)
            expected[mkworld::actorKey(mkworld::actorId(c, slot))] = {KeyKind::Entity, c.dim, c.x, c.z, "", true};
        if (c.orphan) expected[mkworld::actorKey(mkworld::actorId(c, mkworld::kOrphanSlot))] = {KeyKind::Entity, c.dim, c.x, c.z, "", true};
        orphans += c.orphan;
        missing += c.missingId;
        emptyDigests += c.entities == 0 && !c.missingId;
        dims[c.dim] += 1;
    });
    // The world exercises what a trim has to handle.
    EXPECT_GT(orphans, 0);
    EXPECT_GT(missing, 0);
    EXPECT_GT(emptyDigests, 0);
    EXPECT_GT(dims[1], 0);
    EXPECT_GT(dims[2], 0);
    for (const std::string& key : mkworld::namedKeys(plan)) expected[key] = {KeyKind::Named, 0, 0, 0, "", false};

    const auto db = dumpDatabase(dir.str() + "/db");
    // Equal sizes, together with the lookup of each stored key below, prove that the two key sets
    // are the same: nothing extra and nothing left out.
    EXPECT_EQ(db.size(), expected.size());
    for (const auto& [key, value] : db) {
        auto e = expected.find(key);
        // Must be an ASSERT, since e is dereferenced right after. The message gives the length
        // because keys can hold unprintable bytes.
        ASSERT_NE(e, expected.end()) << "unplanned key of " << key.size() << " bytes";
        const KeyInfo info = classifyKey(key);
        if (e->second.kind == KeyKind::Named) {
            // Named records must never look deletable, whatever their bytes.
            EXPECT_TRUE(info.kind == KeyKind::Named || info.kind == KeyKind::Other) << key;
            if (key != "LevelChunkMetaDataDictionary") {
                EXPECT_FALSE(readNbt(value).incomplete) << key;
            }
            continue;
        }
        EXPECT_EQ(info.kind, e->second.kind);
        if (info.kind == KeyKind::Chunk || info.kind == KeyKind::Digest) {
            EXPECT_EQ(info.dim, e->second.dim);
            EXPECT_EQ(info.x, e->second.x);
            EXPECT_EQ(info.z, e->second.z);
        }
        if (!e->second.value.empty() || info.kind == KeyKind::Digest) {
            EXPECT_EQ(value, e->second.value);
        }
        if (e->second.nbt) {
            const NbtTag doc = readNbt(value);
            EXPECT_FALSE(doc.incomplete);
            ASSERT_FALSE(doc.records.empty());
            EXPECT_EQ(doc.records.begin()->second.kind, "Compound");
        }
        if (info.kind == KeyKind::Entity) {
            const NbtTag actor = readNbt(value);
            const NbtTag* id = findTag(actor, "UniqueID");
            ASSERT_NE(id, nullptr);
            // The id inside the actor's NBT must agree with the one in its key, which follows an
            // 11-byte prefix.
            EXPECT_EQ(id->longValue, mkworld::uniqueIdOf(key.substr(11)));
        }
        // Named records have already left the loop, so a name of 10 or 14 characters cannot be
        // taken for a sub-chunk here.
        if (key.size() == 10 || key.size() == 14) {  // sub-chunks: version 9, own y index
            ASSERT_GT(value.size(), 3u);
            EXPECT_EQ(value[0], 9);
            EXPECT_EQ(value[2], key.back());
        }
    }

    // Portals: the records the plan lists, some at home and some far away.
    ASSERT_EQ(db.count("portals"), 1u);
    const NbtTag portals = readNbt(db.at("portals"));
    ASSERT_FALSE(portals.incomplete);
    std::vector<std::string> seen, planned;
    int inside = 0;
    for (const auto& e : portals.records)
        if (e.second.kind == "value" && (e.second.name == "DimId" || e.second.name == "TpX" || e.second.name == "TpZ"))
            seen.push_back(tagValueText(e.second));
    // Each portal adds three strings, so dim 1, x 10, z -20 gives "1", "10", "-20". Comparing the
    // flat lists therefore also checks the order of the portals and of the three fields within
    // each.
    for (const mkworld::PortalSpec& p : plan.portals) {
        planned.insert(planned.end(), {std::to_string(p.dim), std::to_string(p.x), std::to_string(p.z)});
        inside += p.inMainArea;
    }
    EXPECT_EQ(seen, planned);
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, static_cast<int>(plan.portals.size()));
}

// The format of worlds before 1.0: the records the plan calls for and nothing
// else (no sub-chunk, digest or actor key), whole-chunk terrain of its fixed size,
// actors with numeric ids only.
TEST(WorldGenerator, PocketWorldHoldsWhatThePlanSays) {
    TempDir dir;
    const mkworld::WorldPlan plan = mkworld::planWorld(3u << 20, 11, "", mkworld::ChunkFormat::Pocket);
    std::string error;
    ASSERT_TRUE(mkworld::generateWorld(dir.str(), plan, &error)) << error;
    std::set<std::string> expected;
    mkworld::forEachChunk(plan, [&](const mkworld::ChunkSpec& c) {
        for (uint8_t tag : {mkworld::kLegacyTerrain, mkworld::kFinalizedState, mkworld::kLegacyVersion})
            expected.insert(mkworld::chunkKey(c.dim, c.x, c.z, tag));
        if (c.blockEntities) expected.insert(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kBlockEntity));
        // However many actors a chunk has, they share one record; a chunk with none must have no
        // such key at all.
        if (c.entities > 0 || c.tamedWolves > 0 || c.wildWolf)
            expected.insert(mkworld::chunkKey(c.dim, c.x, c.z, mkworld::kLegacyEntity));
    });
    for (const std::string& key : mkworld::namedKeys(plan)) expected.insert(key);
    const auto db = dumpDatabase(dir.str() + "/db");
    std::set<std::string> keys;
    for (const auto& [key, value] : db) {
        keys.insert(key);
        const uint8_t tag = uint8_t(key.back());
        // The last byte is a record tag only in chunk keys; in a named key it is just a character
        // that might happen to equal one.
        if (classifyKey(key).kind != KeyKind::Chunk) continue;
        if (tag == mkworld::kLegacyTerrain) EXPECT_EQ(value.size(), 83200u);
        if (tag == mkworld::kLegacyEntity || tag == mkworld::kBlockEntity) {
            const NbtTag doc = readNbt(value);
            EXPECT_FALSE(doc.incomplete);
            EXPECT_EQ(findTag(doc, "identifier"), nullptr);
            if (tag == mkworld::kLegacyEntity) EXPECT_NE(findTag(doc, "id"), nullptr);
        }
    }
    EXPECT_EQ(keys, expected);
}

TEST(WorldGenerator, OutputDependsOnlyOnTheSeed) {
    const uint64_t size = 1 << 20;
    TempDir a, b, c;
    std::string error;
    ASSERT_TRUE(mkworld::generateWorld(a.str(), mkworld::planWorld(size, 3), &error)) << error;
    ASSERT_TRUE(mkworld::generateWorld(b.str(), mkworld::planWorld(size, 3), &error)) << error;
    ASSERT_TRUE(mkworld::generateWorld(c.str(), mkworld::planWorld(size, 4), &error)) << error;
    const auto first = dumpDatabase(a.str() + "/db");
    // Two failed dumps would both be empty and compare equal, so the first must hold something.
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == dumpDatabase(b.str() + "/db"));
    EXPECT_FALSE(first == dumpDatabase(c.str() + "/db"));
    EXPECT_EQ(readFile(a.str() + "/level.dat"), readFile(b.str() + "/level.dat"));
}

TEST(WorldGenerator, NeverWritesIntoAnExistingWorld) {
    TempDir dir;
    {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before generateWorld looks.
        std::ofstream(dir.str() + "/level.dat", std::ios::binary) << "precious";
    }
    std::string error;
    EXPECT_FALSE(mkworld::generateWorld(dir.str(), mkworld::planWorld(1 << 20, 1), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFile(dir.str() + "/level.dat"), "precious");
    // The refusal has to come before the database folder is created, not just before level.dat is
    // written.
    EXPECT_FALSE(fs::exists(dir.str() + "/db"));
}

}  // namespace
