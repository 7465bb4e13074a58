// A power cut at any moment of a run that changes a world. Each operation runs
// in this process on a copy of a sample world while the platform layer's
// watcher records every sync, folder sync and rename. For each of those
// moments, and for the end of the run, the disk as the power cut would leave it
// is written out three times: with every unsynced byte dropped, and with every
// byte written so far kept (names, in both, only as far as their folders were
// synced), and with every name as it stands but only synced bytes. Every such image must hold, for each thing the run touches (the world,
// a backup of it), exactly its state before the run or after it: the world opens
// (with our engine and with the reference library), passes the soundness check,
// and holds the same records and files; a backup or a rescued copy is either
// absent or whole; a published file holds the old bytes or the new ones; a
// world that is damaged to begin with (the rescue's input) keeps its bytes.
//
// The operations are rows of one table: another one is one more row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dbcheck/dbcheck.h"
#include "engine/areas_file.h"
#include "engine/backup.h"
#include "engine/restore.h"
#include "engine/salvage.h"
#include "engine/trim_world.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "leveldb/write_batch.h"
#include "platform/crash_images.h"
#include "platform/output_folder.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

#ifdef TESSELLON_TRIM_CLI
#include "actions.h"
#include "arguments.h"
#include "restore_command.h"
#endif

namespace fs = std::filesystem;
using platform::CrashImages;

namespace {

const fs::path kWorlds = TESSELLON_WORLDS_DIR;

uint64_t fnv(uint64_t h, const std::string& s) {
    const std::string len = std::to_string(s.size()) + ":";
    for (const std::string* part : {&len, &s})
        for (unsigned char c : *part) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string readFile(const fs::path& p) {
    std::string bytes, ignored;
    platform::readWholeFile(p.string(), &bytes, &ignored);
    return bytes;
}

void copyTree(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive);
    for (const auto& e : fs::recursive_directory_iterator(to))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
}

// What a world folder holds, in one line: equal lines are equal worlds. Each
// check that fails gives its own line instead, which then matches neither state.
// The folder is changed (opening a world replays its log), so it must be a copy.
std::string worldState(const fs::path& world) {
    const fs::path db = world / "db";
    // A world that fails a check below is told by that failure and by the bytes
    // of its database, read before anything opens it: a damaged world that is
    // to stay as it was (the rescue's input) must then keep every byte.
    uint64_t stored = 14695981039346656037ull;
    if (fs::is_directory(db)) {
        std::set<std::string> dbNames;
        for (const auto& e : fs::directory_iterator(db)) dbNames.insert(e.path().filename().string());
        for (const std::string& n : dbNames) stored = fnv(fnv(stored, n), readFile(db / n));
    }
    std::ostringstream storedLine;
    storedLine << "; database bytes " << std::hex << stored;
    const std::string bytes = storedLine.str();
    uint64_t files = 14695981039346656037ull;
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(world))
        if (e.path().filename() != "db") names.insert(e.path().filename().string());
    for (const std::string& n : names) files = fnv(fnv(files, n), fs::is_regular_file(world / n) ? readFile(world / n) : "/");
    if (!fs::exists(db / "CURRENT")) return "no database (no CURRENT)";
    const tooling::CheckReport report = tooling::checkDatabase(db.string());
    if (!report.problems.empty()) return "unsound: " + report.problems.front() + bytes;
#ifdef TESSELLON_LDBREF
    {
        // The reference library on a copy: its open rewrites the folder too.
        const fs::path copy = world.string() + ".reference";
        copyTree(db, copy);
        testsupport::ToolResult r = testsupport::runTool({TESSELLON_LDBREF, "hold", copy.string()});
        fs::remove_all(copy);
        if (r.exitCode != 0) return "the reference library cannot open it: " + r.err + bytes;
    }
#endif
    WorldOptions wo;  // writable, as the game opens a world after a crash
    leveldb::DB* raw = nullptr;
    const leveldb::Status s = leveldb::DB::Open(wo.options, db.string(), &raw);
    if (!s.ok()) return "does not open: " + s.ToString() + bytes;
    std::unique_ptr<leveldb::DB> open(raw);
    uint64_t records = 14695981039346656037ull, count = 0;
    std::unique_ptr<leveldb::Iterator> it(open->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next(), ++count)
        records = fnv(fnv(records, it->key().ToString()), it->value().ToString());
    if (!it->status().ok()) return "cannot be read: " + it->status().ToString() + bytes;
    std::ostringstream line;
    line << count << " records " << std::hex << records << ", files " << files;
    return line.str();
}

// The state of everything a run may touch below root: each world folder there
// (the world, a backup) by name. Hidden names are scratch (a backup's partial
// copy), which a later run removes. Works on a copy of root.
std::map<std::string, std::string> stateOf(const fs::path& root, const fs::path& scratch) {
    fs::remove_all(scratch);
    copyTree(root, scratch);
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(scratch)) {
        const std::string name = e.path().filename().string();
        if (name[0] == '.') continue;
        if (fs::is_directory(e.path() / "db")) {
            out[name] = worldState(e.path());
        } else if (fs::is_regular_file(e.path()) && e.path().extension() != ".partial" &&
                   e.path().extension() != ".tmp") {
            // A file the run publishes (an archive, a report, the settings): a
            // ".partial" or ".tmp" one is its unfinished copy, which the next
            // write removes.
            std::ostringstream line;
            line << "bytes " << std::hex << fnv(14695981039346656037ull, readFile(e.path()));
            out[name] = line.str();
        }
    }
    fs::remove_all(scratch);
    return out;
}

pruneValues trimValues(const fs::path& world, bool optimize) {
    pruneValues v;
    v.worldDir = world.string();
    v.optimize = optimize;
    v.overworld = dimensionFromBlocks(true, -64, 64, -64, 64);
    v.nether = dimensionFromBlocks(true, -16, 16, -16, 16);
    return v;
}

bool trim(const fs::path& world, bool optimize, OptimizeLevel level, bool backup, std::string* why) {
    NullReporter quiet;
    RunOptions options;
    options.optimizeLevel = level;
    BackupChoice choice;
    choice.make = backup;
    choice.homeDir = world.parent_path().string();
    const TrimResult r = trimWorld(trimValues(world, optimize), choice, quiet, options);
    if (r.outcome.kind != OutcomeKind::Completed) *why = "trim ended " + std::to_string(int(r.outcome.kind)) + " " + r.outcome.message + " " + r.outcome.detail;
    return r.outcome.kind == OutcomeKind::Completed;
}

// What tessellon-db compact does: open for writing, compact everything, close.
bool compact(const fs::path& w, const fs::path&, std::string* why) {
    WorldOptions wo(false);
    leveldb::DB* raw = nullptr;
    leveldb::Status s = leveldb::DB::Open(wo.options, (w / "db").string(), &raw);
    std::unique_ptr<leveldb::DB> db(raw);
    if (s.ok()) s = db->CompactRange(nullptr, nullptr);
    *why = s.ToString();
    return s.ok();
}

#ifdef TESSELLON_TRIM_CLI
// The command-line trimmer's own run, with its arguments after the world.
bool trimCommand(const fs::path& w, const std::vector<std::string>& options, std::string* why) {
    std::vector<std::string> words{"tessellon-trim", w.string(), "--quiet"};
    if (std::find(options.begin(), options.end(), "--overworld") == options.end())
        words.insert(words.end(), {"--overworld", "-64,-64,64,64"});
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    CommandLine line = parseCommandLine(int(words.size()), argv.data());
    if (line.command == Command::Invalid) {
        *why = line.error;
        return false;
    }
    const int code = line.command == Command::Restore ? runRestoreCommand(line.restore, "test")
                                                      : trimWithReport(line.trim);
    *why = "exit " + std::to_string(code);
    return code == kExitOk;
}
#endif

// The rescue's input: a world whose largest table has one byte flipped a third
// of the way in, so that a data block fails its checksum and records are lost.
void damageLargestTable(const fs::path& world, const fs::path&) {
    fs::path largest;
    for (const auto& e : fs::directory_iterator(world / "db"))
        if (e.path().extension() == ".ldb" && (largest.empty() || fs::file_size(e.path()) > fs::file_size(largest)))
            largest = e.path();
    ASSERT_FALSE(largest.empty()) << "no table in " << world;
    std::string bytes = readFile(largest);
    bytes[bytes.size() / 3] ^= 0x10;
    std::string error;
    ASSERT_TRUE(platform::writeFileAtomic(largest.string(), bytes, &error)) << error;
}

bool salvage(const fs::path& w, const fs::path&, std::string* why) {
    SalvageRequest req;
    req.world = w.string();
    req.out = (w.parent_path() / "rescued").string();
    NullReporter quiet;
    const SalvageOutcome out = salvageWorld(req, quiet);
    *why = "rescue ended " + std::to_string(out.exitCode()) + " " + out.error;
    // Only a rescue that found the damage tries what this row is for.
    return out.status == SalvageStatus::Lost;
}

// The window program's small files, published with the arguments it uses: the
// settings (replaced whole, a ".tmp" beside them while written) and a world's
// keep areas (a ".partial" known by the document's first bytes).
const char* const kSettingsName = "trim_settings.txt";
const std::string kAreasStart = "{\n  \"format\": \"tessellon-keep-areas\"";

std::string settingsText(int x) {
    return "[overworld]\nx1=" + std::to_string(-x) + "\nx2=" + std::to_string(x) + "\nz1=-64\nz2=64\n";
}

std::string areasText(int radius) {
    areasFile areas;
    areas.areas[0].push_back(keepArea::circle("Base", 10, -20, radius));
    areas.margin[0] = 2;
    areas.world = "/home/player/worlds/world";
    return areasJson(areas);
}

bool publish(const fs::path& path, const std::string& text, const std::string& suffix, const std::string& signature,
             std::string* why) {
    return platform::publishFile(path.string(), text, why, suffix, signature);
}

struct Operation {
    const char* name;
    const char* world;
    // Readies the world before recording starts (nothing when empty); source is a
    // folder beside root for what the operation reads but never writes.
    std::function<void(const fs::path& world, const fs::path& source)> prepare;
    std::function<bool(const fs::path& world, const fs::path& source, std::string* why)> run;
};

const Operation kOperations[] = {
    {"trim", "w10-fresh-1.16.40", nullptr,
     [](const fs::path& w, const fs::path&, std::string* why) { return trim(w, false, OptimizeLevel::Default, false, why); }},
    {"trim --optimize", "w10-fresh-1.16.40", nullptr,
     [](const fs::path& w, const fs::path&, std::string* why) { return trim(w, true, OptimizeLevel::Default, false, why); }},
    {"trim --optimize --optimize-level fast", "rbedrock-example2-1.21.72", nullptr,
     [](const fs::path& w, const fs::path&, std::string* why) { return trim(w, true, OptimizeLevel::Fast, false, why); }},
    {"trim --backup", "rbedrock-example2-1.21.72", nullptr,
     [](const fs::path& w, const fs::path&, std::string* why) { return trim(w, false, OptimizeLevel::Default, true, why); }},
    {"restore", "w10-fresh-1.16.40",
     // The world loses an area, which then comes back from the untouched copy.
     [](const fs::path& w, const fs::path& source) {
         copyTree(w, source);
         std::string why;
         ASSERT_TRUE(trim(w, false, OptimizeLevel::Default, false, &why)) << why;
     },
     [](const fs::path& w, const fs::path& source, std::string* why) {
         RestoreRequest req;
         req.values.worldDir = w.string();
         req.values.overworld = dimensionFromBlocks(true, 64, 160, -64, 64);
         req.sourceDir = source.string();
         NullReporter quiet;
         const RestoreResult r = restoreWorld(req, BackupChoice{}, quiet);
         *why = r.outcome.message;
         return r.outcome.kind == OutcomeKind::Completed && r.wrote;
     }},
    {"live backup", "rbedrock-example2-1.21.72", nullptr,
     [](const fs::path& w, const fs::path&, std::string* why) {
         NullReporter quiet;
         const BackupResult b = liveBackupWorld(w.string(), w.parent_path().string(), quiet);
         *why = b.error;
         return b.ok;
     }},
    {"tessellon-db compact", "w10-fresh-1.16.40", nullptr, compact},
    {"tessellon-db compact, the database folder a link", "rbedrock-example2-1.21.72",
     [](const fs::path& w, const fs::path&) {
         fs::rename(w / "db", w.parent_path() / "stored-db");
         fs::create_directory_symlink("../stored-db", w / "db");
     },
     compact},
#ifdef TESSELLON_TRIM_CLI
    {"tessellon-trim --report", "rbedrock-example2-1.21.72",
     [](const fs::path& w, const fs::path&) {
         std::string why;
         // An older report is there to be replaced.
         ASSERT_TRUE(trimCommand(w, {"--dry-run", "--report", (w.parent_path() / "report.json").string()}, &why)) << why;
     },
     [](const fs::path& w, const fs::path&, std::string* why) {
         return trimCommand(w, {"--report", (w.parent_path() / "report.json").string()}, why);
     }},
    {"tessellon-trim --restore-from --backup --report", "rbedrock-example2-1.21.72",
     [](const fs::path& w, const fs::path& source) {
         copyTree(w, source);
         std::string why;
         ASSERT_TRUE(trim(w, false, OptimizeLevel::Default, false, &why)) << why;
     },
     [](const fs::path& w, const fs::path& source, std::string* why) {
         // The trim kept -64..64 of the overworld; the restore brings back the
         // rest of a wider area, after a backup of the trimmed world.
         return trimCommand(w, {"--restore-from", source.string(), "--overworld", "-256,-256,256,256", "--backup",
                                "--report", (w.parent_path() / "restore.json").string()},
                            why);
     }},
#ifdef TESSELLON_HAVE_LIBZIP
    {"tessellon-trim --out", "rbedrock-example2-1.21.72", nullptr,
     [](const fs::path& w, const fs::path&, std::string* why) {
         return trimCommand(w, {"--optimize", "--out", (w.parent_path() / "trimmed.mcworld").string()}, why);
     }},
#endif
#endif
    {"tessellon-db salvage of a damaged world", "w10-fresh-1.16.40", damageLargestTable, salvage},
    {"the window's settings, replaced", "rbedrock-example2-1.21.72",
     [](const fs::path& w, const fs::path&) {
         std::string why;
         ASSERT_TRUE(publish(w.parent_path() / kSettingsName, settingsText(64), ".tmp", "", &why)) << why;
     },
     [](const fs::path& w, const fs::path&, std::string* why) {
         return publish(w.parent_path() / kSettingsName, settingsText(4096), ".tmp", "", why);
     }},
    {"the window's keep areas, first written", "rbedrock-example2-1.21.72", nullptr,
     [](const fs::path& w, const fs::path&, std::string* why) {
         return publish(w.parent_path() / "0123456789abcdef.json", areasText(128), ".partial", kAreasStart, why);
     }},
    {"the window's keep areas, replaced", "rbedrock-example2-1.21.72",
     [](const fs::path& w, const fs::path&) {
         std::string why;
         ASSERT_TRUE(publish(w.parent_path() / "0123456789abcdef.json", areasText(128), ".partial", kAreasStart,
                             &why))
             << why;
     },
     [](const fs::path& w, const fs::path&, std::string* why) {
         return publish(w.parent_path() / "0123456789abcdef.json", areasText(512), ".partial", kAreasStart, why);
     }},
    {"one write, then close", "rbedrock-example2-1.21.72", nullptr,
     [](const fs::path& w, const fs::path&, std::string* why) {
         // Unsynced, so it reaches a table only when the close flushes it.
         WorldOptions wo(false);
         leveldb::DB* raw = nullptr;
         leveldb::Status s = leveldb::DB::Open(wo.options, (w / "db").string(), &raw);
         std::unique_ptr<leveldb::DB> db(raw);
         leveldb::WriteBatch batch;
         for (int i = 0; i < 200; ++i) batch.Put("power-cut-" + std::to_string(i), std::string(100, char('a' + i % 26)));
         batch.Delete("~local_player");
         if (s.ok()) s = db->Write(leveldb::WriteOptions(), &batch);
         db.reset();
         *why = s.ToString();
         return s.ok();
     }},
};

void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

class PowerLoss : public testing::TestWithParam<Operation> {};

TEST_P(PowerLoss, EveryCutLeavesEachThingBeforeOrAfter) {
    const Operation& op = GetParam();
    const fs::path sample = kWorlds / op.world;
    if (!fs::exists(sample / "db")) GTEST_SKIP() << "no sample world " << sample;
    testsupport::TempDir dir("powerloss");
    const fs::path root = dir.path() / "disk", scratch = dir.path() / "scratch", source = dir.path() / "source";
    const fs::path world = root / "world";
    fs::create_directories(root);
    copyTree(sample, world);
    if (op.prepare) op.prepare(world, source);
    if (testing::Test::HasFatalFailure()) return;

    const std::map<std::string, std::string> before = stateOf(root, scratch);
    std::unique_ptr<CrashImages> images = std::make_unique<CrashImages>(root.string());
    std::string why;
    const bool ran = op.run(world, source, &why);
    images->mark("end");
    images->stop();
    ASSERT_TRUE(ran) << why;
    const std::map<std::string, std::string> after = stateOf(root, scratch);
    // Before and after may be one state: a compaction changes no record, only
    // where they are stored, and what is tried is that every cut keeps them.
    ASSERT_GT(images->points(), 1u) << "the run never synced anything";

    // About kMax points of a long run, each kind of point (sync, folder sync,
    // rename) at least once, and the end always.
    constexpr size_t kMax = 40;
    std::vector<size_t> chosen;
    std::map<std::string, size_t> kinds;  // "sync", "folder", "rename", "end"
    const size_t n = images->points();
    const size_t step = n > kMax ? n / kMax + 1 : 1;
    for (size_t i = 0; i < n; ++i) {
        const std::string what = images->what(i);
        const std::string kind = what.substr(0, what.find(' '));
        const bool first = kinds[kind]++ == 0;
        if (first || i % step == 0 || i + 1 == n) chosen.push_back(i);
    }

    size_t taken = 0, checked = 0, held = 0;
    std::set<uint64_t> seen;
    for (size_t i : chosen)
        for (CrashImages::Data data : {CrashImages::Data::Synced, CrashImages::Data::Kept, CrashImages::Data::NamesKept}) {
            ++taken;
            // Most points leave the same disk as the one before (a rename shows
            // only once its folder is synced): each distinct image is opened once.
            if (!seen.insert(images->fingerprint(i, data)).second) continue;
            const char* dataName = data == CrashImages::Data::Synced ? "unsynced data dropped"
                                   : data == CrashImages::Data::Kept ? "unsynced data kept"
                                                                     : "every name kept, unsynced data dropped";
            const fs::path image = dir.path() / "image";
            fs::remove_all(image);
            std::string error;
            ASSERT_TRUE(images->write(i, data, image.string(), &error)) << error;
            const std::map<std::string, std::string> state = stateOf(image, scratch);
            fs::remove_all(image);
            ++checked;
            std::set<std::string> things;
            for (const auto* m : {&before, &after, &state})
                for (const auto& [name, s] : *m) things.insert(name);
            bool ok = true;
            for (const std::string& thing : things) {
                const auto get = [&](const std::map<std::string, std::string>& m) {
                    const auto it = m.find(thing);
                    return it == m.end() ? std::string("absent") : it->second;
                };
                const std::string now = get(state);
                if (now == get(before) || now == get(after)) continue;
                ok = false;
                ADD_FAILURE() << op.name << ": power cut before " << images->what(i) << " (point " << i + 1 << " of "
                              << n << ", " << dataName << "): " << thing << " is " << now << "\n  before: "
                              << get(before) << "\n  after:  " << get(after);
            }
            held += ok;
        }
    std::printf("%s: %zu crash points (%zu syncs, %zu folder syncs, %zu renames, the end), %zu of them tried, %zu "
                "images, %zu distinct ones checked, %zu held the state before or after\n",
                op.name, n, kinds["sync"], kinds["folder"], kinds["rename"], chosen.size(), taken, checked, held);
}

INSTANTIATE_TEST_SUITE_P(Operations, PowerLoss, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<Operation>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
