// tessellon-db: looks inside a world database without changing it, and compacts it.
//   tessellon-db dump DBDIR     one line per live key: hex key, value length, SHA-1 of value
//   tessellon-db stats DBDIR    live keys, tables per level, block compression ids
//   tessellon-db compact DBDIR  full compaction with the options worlds are written with
//   tessellon-db check DBDIR    reads every block and log, exit 4 with the problems found
//   tessellon-db salvage WORLD OUT [--report FILE]  rescues a damaged world into a new folder
//   tessellon-db --version      the program's version
// Exit codes are tessellon-trim's: 0 done, 1 failed, 2 usage, 3 cannot be opened
// (not a database, or in use), 4 the database is damaged (salvage: records were lost).
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dbcheck/dbcheck.h"
#include "dbcheck/layout.h"
#include "dbcheck/sha1.h"
#include "engine/optimize.h"
#include "engine/run_messages.h"
#include "engine/run_outcome.h"
#include "engine/world_holder.h"
#include "engine/world_keys.h"
#include "engine/world_locations.h"
#include "engine/world_options.h"
#include "leveldb/compressor.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "platform/platform.h"
#include "salvage_command.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#include <filesystem>
#endif

namespace {

const char* kProgram = "tessellon-db";

// The exit code of a failed open or read: damage is told apart from the rest.
// The table is tessellon-trim's too, so one script can read both.
int failureCode(const leveldb::Status& s) { return exitCode(outcomeOfStatus(s)); }

int usage() {
    std::fprintf(stderr,
                 "usage: %s dump DBDIR\n"
                 "       %s stats DBDIR\n"
                 "       %s compact DBDIR\n"
                 "       %s check DBDIR\n"
                 "       %s salvage WORLD OUT [--report FILE]\n"
                 "       %s --version\n",
                 kProgram, kProgram, kProgram, kProgram, kProgram, kProgram);
    return kExitUsage;
}

// Refuses anything that is not plainly a database before the engine sees it, so
// that a mistyped path can never turn into a new, empty database.
bool looksLikeDatabase(const std::string& dir) {
    if (!platform::isDirectory(dir)) {
        std::fprintf(stderr, "%s: %s is not a database: %s\n", kProgram, dir.c_str(),
                     platform::fileExists(dir) ? "it is a file, not a folder" : "no such folder");
        return false;
    }
    if (!platform::fileExists(dir + "/CURRENT")) {
        // A world folder is the usual slip: its database lives in db/.
        const bool world = worldFolderParts(dir).isWorld();
        std::fprintf(stderr, "%s: %s is not a database: it has no CURRENT file%s%s\n", kProgram, dir.c_str(),
                     world ? "; did you mean " : "", world ? (dir + "/db").c_str() : "");
        return false;
    }
    return true;
}

// Says on stderr why dir could not be opened; true when it was.
bool opened(const std::string& dir, const leveldb::Status& s) {
    if (s.ok()) return true;
    if (s.IsInUse()) {
        const worldHolder h = whoHoldsWorld(dir);
        if (h.who == worldHolder::kind::CommandLine)
            std::fprintf(stderr, "%s: %s is in use by %s (process %lld), another Tessellon run: wait for it to finish\n",
                         kProgram, dir.c_str(), h.program.c_str(), static_cast<long long>(h.pid));
        else
            std::fprintf(stderr, "%s: %s is in use by another program (close the game or server first): %s\n",
                         kProgram, dir.c_str(), s.ToString().c_str());
    } else
        std::fprintf(stderr, "%s: cannot open %s: %s\n", kProgram, dir.c_str(), s.ToString().c_str());
    return false;
}

// Reads the files themselves, never through the engine, so it can judge a
// database the engine would refuse or misread; changes nothing.
int check(const std::string& dir) {
    const tooling::CheckReport r = tooling::checkDatabase(dir);
    std::printf("%llu tables, %llu blocks, %llu entries, %llu logs with %llu records read.\n",
                (unsigned long long)r.tables, (unsigned long long)r.blocks, (unsigned long long)r.entries,
                (unsigned long long)r.logs, (unsigned long long)r.logRecords);
    if (r.problems.empty()) {
        std::printf("The database is sound.\n");
        return 0;
    }
    std::printf("The database is damaged:\n");
    for (const std::string& p : r.problems) std::printf("  %s\n", p.c_str());
    return exitCode(outcome(OutcomeKind::Damaged));
}

int dump(const std::string& dir) {
    std::unique_ptr<ReadOnlyDatabase> db;
    if (const leveldb::Status s = openDatabaseReadOnly(dir, &db); !opened(dir, s)) return failureCode(s);
    leveldb::DecompressAllocator allocator;
    std::unique_ptr<leveldb::Iterator> it(db->get()->NewIterator(scanReadOptions(&allocator)));
    std::string line;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        leveldb::Slice k = it->key(), v = it->value();
        line = tooling::dumpLine(k.data(), k.size(), v.data(), v.size());
        line += '\n';
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size()) {
            std::fprintf(stderr, "%s: cannot write the dump\n", kProgram);
            return kExitFailure;
        }
    }
    if (!it->status().ok()) {
        std::fprintf(stderr, "%s: reading %s failed: %s\n", kProgram, dir.c_str(), it->status().ToString().c_str());
        return failureCode(it->status());
    }
    if (std::fflush(stdout) != 0) return kExitFailure;
    return 0;
}

int stats(const std::string& dir) {
    std::unique_ptr<ReadOnlyDatabase> db;
    if (const leveldb::Status s = openDatabaseReadOnly(dir, &db); !opened(dir, s)) return failureCode(s);
    uint64_t keys = 0, keyBytes = 0, valueBytes = 0;
    {
        leveldb::DecompressAllocator allocator;
        std::unique_ptr<leveldb::Iterator> it(db->get()->NewIterator(scanReadOptions(&allocator)));
        for (it->SeekToFirst(); it->Valid(); it->Next()) {
            ++keys;
            keyBytes += it->key().size();
            valueBytes += it->value().size();
        }
        if (!it->status().ok()) {
            std::fprintf(stderr, "%s: reading %s failed: %s\n", kProgram, dir.c_str(), it->status().ToString().c_str());
            return failureCode(it->status());
        }
    }
    std::printf("live keys: %llu\nkey bytes: %llu\nvalue bytes: %llu\n", (unsigned long long)keys,
                (unsigned long long)keyBytes, (unsigned long long)valueBytes);

    // The table list comes from our own reading of the manifest, not from the
    // engine, so the figures stay honest even if the engine's view were off.
    tooling::ManifestState state;
    std::string error;
    if (!tooling::readManifest(dir, &state, &error)) {
        std::fprintf(stderr, "%s: %s: %s\n", kProgram, dir.c_str(), error.c_str());
        return kExitFailure;
    }
    std::printf("manifest: %s, log number %llu, last sequence %llu\n", state.manifestName.c_str(),
                (unsigned long long)state.logNumber, (unsigned long long)state.lastSequence);
    uint64_t perLevel[7] = {}, bytesPerLevel[7] = {};
    for (const auto& t : state.tables) {
        ++perLevel[t.level];
        bytesPerLevel[t.level] += t.size;
    }
    for (int l = 0; l < 7; ++l)
        std::printf("level %d: %llu tables, %llu bytes\n", l, (unsigned long long)perLevel[l],
                    (unsigned long long)bytesPerLevel[l]);

    // id -> blocks of each kind
    std::map<int, std::array<uint64_t, 4>> ids;
    for (const auto& t : state.tables) {
        std::string path = tooling::tablePath(dir, t.number), contents;
        std::vector<tooling::BlockInfo> blocks;
        if (!tooling::readFile(path, &contents, &error) || !tooling::walkTable(contents, &blocks, &error)) {
            std::fprintf(stderr, "%s: %s: %s\n", kProgram, path.c_str(), error.c_str());
            return kExitFailure;
        }
        for (const auto& b : blocks) ++ids[b.compression][int(b.kind)];
    }
    for (const auto& e : ids)
        std::printf("compression id %d: %llu data, %llu filter, %llu metaindex, %llu index blocks\n", e.first,
                    (unsigned long long)e.second[0], (unsigned long long)e.second[1],
                    (unsigned long long)e.second[2], (unsigned long long)e.second[3]);
    return 0;
}

int compact(const std::string& dir) {
    const uint64_t before = databaseBytes(dir);
    {
        WorldOptions oo(false);
        leveldb::DB* raw = nullptr;
        const leveldb::Status openStatus = leveldb::DB::Open(oo.options, dir, &raw);
        std::unique_ptr<leveldb::DB> db(raw);
        if (!opened(dir, openStatus)) return failureCode(openStatus);
        leveldb::Status s = db->CompactRange(nullptr, nullptr);
        if (!s.ok()) {
            std::fprintf(stderr, "%s: compacting %s failed: %s\n", kProgram, dir.c_str(), s.ToString().c_str());
            return failureCode(s);
        }
    }
    std::printf("compacted %s: %llu bytes before, %llu bytes after\n", dir.c_str(), (unsigned long long)before,
                (unsigned long long)databaseBytes(dir));
    return 0;
}

#ifdef _WIN32
// Folder names may hold characters the ANSI code page cannot spell, so the
// arguments are taken from the wide command line and turned into UTF-8.
std::vector<std::string> arguments(int argc, char** argv) {
    int n = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::filesystem::path(wide[i]).u8string());
    LocalFree(wide);
    return out;
}
#else
std::vector<std::string> arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Dumps are compared byte for byte with ones made elsewhere: no CRLF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::string> args = arguments(argc, argv);
    if (args.size() >= 2 && args[1] == "salvage") return salvageCommand({args.begin() + 2, args.end()});
    if (args.size() == 2 && args[1] == "--version") {
        std::printf("%s %s\n", kProgram, TESSELLON_VERSION);
        return 0;
    }
    if (args.size() != 3) return usage();
    const std::string command = args[1], dir = args[2];
    if (command != "dump" && command != "stats" && command != "compact" && command != "check") return usage();
    if (!looksLikeDatabase(dir)) return kExitCannotOpen;
    // Says, to any run this one refuses, that this run is what holds the database.
    const worldHoldMark holding(dir, kProgram);
    if (command == "dump") return dump(dir);
    if (command == "check") return check(dir);
    if (command == "stats") return stats(dir);
    return compact(dir);
}
