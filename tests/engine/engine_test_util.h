#pragma once
// Small fixture worlds built through our own storage engine, and a reporter that
// records every call, for the engine tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/keys.h"
#include "support/temp_dir.h"
#include "support/run_tool.h"

#include "engine/world_options.h"
#include "engine/reporter.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"

namespace testutil {

namespace fs = std::filesystem;

#ifdef TESSELLON_BIN_DIR
// The command-line trimmer, built beside the tests that run it.
inline const std::string kTrim = std::string(TESSELLON_BIN_DIR) + "/tessellon-trim";

// What one run of the trimmer returned and printed.
struct Outcome {
    int code;
    std::string out, err;
};

inline Outcome runTrim(const std::vector<std::string>& args) {
    std::vector<std::string> argv{kTrim};
    argv.insert(argv.end(), args.begin(), args.end());
    const testsupport::ToolResult r = testsupport::runTool(argv);
    return {r.exitCode, r.out, r.err};
}
#endif

// One reporter call. A 'P' entry carries its number in value and has empty text; the other kinds
// carry text and leave value at 0.
struct Call {
    char kind;  // 'L' log, 'P' progress, 'F' format, 'B' label
    std::string text;
    int value = 0;
};

// Calls of the four kinds go into one vector, so a test can check their order relative to each
// other, for example that a progress value came just before a label.
class RecordingReporter : public Reporter {
public:
    void log(const std::string& line) override { calls.push_back({'L', line, 0}); }
    void progress(int p) override { calls.push_back({'P', "", p}); }
    void format(const std::string& t) override { calls.push_back({'F', t, 0}); }
    void label(const std::string& t) override { calls.push_back({'B', t, 0}); }
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.kind == 'L') out.push_back(c.text);
        return out;
    }
    // Matches the whole line, leading spaces and markers included; a part of a line does not
    // count.
    bool logged(const std::string& line) const {
        for (const Call& c : calls)
            if (c.kind == 'L' && c.text == line) return true;
        return false;
    }
    std::vector<Call> calls;
};

using testsupport::TempDir;

using KeyValues = std::map<std::string, std::string>;

using testsupport::actorKey;
using testsupport::chunkKey;
using testsupport::digestKey;
using testsupport::i32;
using testsupport::id64;
using testsupport::ids;

// Little-endian NBT pieces for "portals" values.
inline std::string u16(uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; }
// Tag header: type byte, two-byte name length, name. named(3, "DimId") is 03 05 00 and five
// letters, 8 bytes in all. Elements of a list have no such header, which is why portal() starts
// directly with its first field.
inline std::string named(uint8_t type, const std::string& name) { return std::string(1, char(type)) + u16(uint16_t(name.size())) + name; }
inline std::string intTag(const std::string& name, int32_t v) { return named(3, name) + i32(v); }
inline std::string byteTag(const std::string& name, int8_t v) { return named(1, name) + std::string(1, char(v)); }
inline std::string stringTag(const std::string& name, const std::string& v) { return named(8, name) + u16(uint16_t(v.size())) + v; }

// One portal compound's payload (fields in the game's order), through its end byte.
inline std::string portal(int32_t dim, int32_t x, int32_t z) {
    // Always 63 bytes, since every field has a fixed width: 12 + 8 + 10 + 10 + 10 + 6 + 6, and 1
    // for the end byte.
    return intTag("DimId", dim) + byteTag("Span", 2) + intTag("TpX", x) + intTag("TpY", 70) + intTag("TpZ", z) +
           byteTag("Xa", 1) + byteTag("Za", 0) + std::string(1, '\0');
}

// Root compound "" > compound "data" > list "PortalRecords" of compounds.
inline std::string portalsValue(const std::vector<std::string>& compounds, int32_t count) {
    std::string v = named(10, "") + named(10, "data") + named(9, "PortalRecords");
    // An empty list with count 0 gets element type 0 (end); otherwise the type is 10 (compound).
    v += compounds.empty() && count == 0 ? std::string(1, '\0') : std::string(1, '\x0a');
    v += i32(count);
    for (const std::string& c : compounds) v += c;
    // The two end bytes close "data" and then the root; the list itself has no end byte, as its
    // length comes from the count.
    v += std::string(2, '\0');
    return v;
}
inline std::string portalsValue(const std::vector<std::string>& compounds) {
    return portalsValue(compounds, int32_t(compounds.size()));
}

// A world folder (levelname.txt + db) holding exactly these records.
inline void makeWorld(const fs::path& world, const KeyValues& records) {
    fs::create_directories(world);
    { std::FILE* f = std::fopen((world / "levelname.txt").string().c_str(), "wb"); std::fputs("fixture", f); std::fclose(f); }
    WorldOptions wo;
    wo.options.create_if_missing = true;
    leveldb::DB* db = nullptr;
    const leveldb::Status s = leveldb::DB::Open(wo.options, (world / "db").string(), &db);
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void, and a
    // failure here does not by itself stop the calling test.
    ASSERT_TRUE(s.ok()) << s.ToString();
    for (const auto& [k, v] : records) ASSERT_TRUE(db->Put(leveldb::WriteOptions(), k, v).ok());
    delete db;
}

inline KeyValues readAll(leveldb::DB* db) {
    KeyValues out;
    // The iterator is freed when this function returns; LevelDB requires that to happen before the
    // caller deletes db.
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) out[it->key().ToString()] = it->value().ToString();
    // Valid() turns false at the end and also on a read error, so only the status tells a complete
    // map from a cut-off one.
    EXPECT_TRUE(it->status().ok()) << it->status().ToString();
    return out;
}

// Every record of the world, read only, or opened for writing as the game would
// after a crash (which replays the log into a table).
inline KeyValues readWorld(const fs::path& world, bool readOnly = true) {
    WorldOptions wo(readOnly);
    leveldb::DB* db = nullptr;
    const leveldb::Status s = leveldb::DB::Open(wo.options, (world / "db").string(), &db);
    EXPECT_TRUE(s.ok()) << s.ToString();
    if (!s.ok()) return {};
    KeyValues out = readAll(db);
    delete db;
    return out;
}

// Every file below dir with its bytes, for "nothing changed" checks.
inline std::map<std::string, std::string> snapshotFiles(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::FILE* f = std::fopen(e.path().string().c_str(), "rb");
        std::string bytes;
        char buf[65536];
        size_t n;
        while (f && (n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        if (f) std::fclose(f);
        // Paths relative to dir, with forward slashes, let snapshots of two different folders be
        // compared. A file that cannot be opened appears with empty bytes.
        out[fs::relative(e.path(), dir).generic_string()] = bytes;
    }
    return out;
}

}  // namespace testutil
