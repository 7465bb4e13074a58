/*
 * Judges a database directory by reading its files directly and collects counts and findings in
 * one CheckReport. checkDatabase replays the manifest first, because its table list, last sequence
 * number and log number are what the rest is measured against. Each live table is then walked
 * block by block, its key span is filed under its level for the overlap check, and the logs come
 * last. A finding is recorded and the run goes on; only an unreadable manifest ends it early.
 */
#include "dbcheck/dbcheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "dbcheck/layout.h"

namespace tooling {

namespace {

// Bounds the messages only: the report's counters go on past it, so a list of 20 means at least 20
// problems.
constexpr size_t kMaxProblems = 20;

struct InternalKey {
    std::string user;
    uint64_t sequence = 0;
    bool ok = false;
};

// The last 8 bytes of a table key are a little-endian tag: the low byte is the entry type, the
// upper 56 bits the sequence. Tail bytes 01 05 00 00 00 00 00 00 give 0x501, so type 1 and
// sequence 5. A key shorter than the tag comes back with ok false.
InternalKey parseInternal(const std::string& k) {
    InternalKey ik;
    if (k.size() < 8) return ik;
    uint64_t tag = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the bits already gathered.
    for (int i = 7; i >= 0; --i) tag = (tag << 8) | static_cast<unsigned char>(k[k.size() - 8 + size_t(i)]);
    ik.user = k.substr(0, k.size() - 8);
    ik.sequence = tag >> 8;
    // Type 0 is a deletion and 1 a value; there is no other valid type.
    ik.ok = (tag & 0xff) <= 1;
    return ik;
}

// Bytewise on the user key, then newer (larger) sequence first: the table order.
bool before(const InternalKey& a, const InternalKey& b) {
    const int c = a.user.compare(b.user);
    if (c != 0) return c < 0;
    // Strict, so the same user key with the same sequence twice counts as out of order.
    return a.sequence > b.sequence;
}

std::string fileName(uint64_t number, const char* ext) {
    char name[32];
    std::snprintf(name, sizeof name, "%06llu.%s", static_cast<unsigned long long>(number), ext);
    return name;
}

// Collects what is wrong, up to a bound: past it, more lines would only bury
// the first ones, which say where the damage starts.
class Problems {
public:
    explicit Problems(CheckReport* report) : report_(report) {}
    void add(const std::string& text) {
        if (report_->problems.size() < kMaxProblems) report_->problems.push_back(text);
    }

private:
    CheckReport* report_;
};

// The user keys a table spans, for the overlap check of its level.
struct KeySpan {
    std::string first, last;
    uint64_t number;
};

// Where a table's entries stand so far: the order check needs the previous key.
struct EntryWalk {
    // One walk lasts for a whole table, so the first key of a block is also compared with the last
    // key of the block before.
    InternalKey previous;
    bool first = true;
    KeySpan span;
};

// Checks one data block's entries against each other, the ones before them
// and the manifest's last sequence. False when the block cannot be read.
bool checkDataBlock(const std::string& name, const std::string& contents, const BlockInfo& b,
                    const ManifestState& state, EntryWalk* walk, CheckReport* report, Problems* problems) {
    std::string raw, error;
    std::vector<std::pair<std::string, std::string>> entries;
    if (!decompressBlock(b.compression, contents.data() + b.offset, size_t(b.size), &raw, &error) ||
        !blockEntries(raw, &entries, &error)) {
        problems->add(name + ": the data block at offset " + std::to_string(b.offset) + " cannot be read: " + error);
        return false;
    }
    for (const auto& [key, value] : entries) {
        ++report->entries;
        const InternalKey ik = parseInternal(key);
        if (!ik.ok) {
            problems->add(name + ": a key at offset " + std::to_string(b.offset) + " is not a valid entry");
            // A malformed key never becomes walk->previous; the next key is compared with the last
            // valid one.
            continue;
        }
        if (ik.sequence > state.lastSequence)
            problems->add(name + ": sequence number " + std::to_string(ik.sequence) +
                          " lies beyond the manifest's last one (" + std::to_string(state.lastSequence) + ")");
        if (!walk->first && !before(walk->previous, ik))
            problems->add(name + ": keys out of order in the block at offset " + std::to_string(b.offset));
        if (walk->first) walk->span.first = ik.user;
        walk->span.last = ik.user;
        walk->previous = ik;
        walk->first = false;
    }
    return true;
}

// Checks one live table; *span is set when it holds any entry.
bool checkTable(const std::string& dbdir, const LiveTable& t, const ManifestState& state, CheckReport* report,
                Problems* problems, KeySpan* span) {
    const std::string path = tablePath(dbdir, t.number);
    const std::string name = path.substr(path.rfind('/') + 1);
    std::string contents, error;
    if (!readFile(path, &contents, &error)) {
        problems->add(name + " (level " + std::to_string(t.level) + ") is missing or unreadable: " + error);
        return false;
    }
    // A file of the wrong length is not parsed at all: one clear message instead of the errors
    // that would follow from it.
    if (contents.size() != t.size) {
        problems->add(name + " is " + std::to_string(contents.size()) + " bytes; the manifest says " +
                      std::to_string(t.size));
        return false;
    }
    std::vector<BlockInfo> blocks;
    if (!walkTable(contents, &blocks, &error)) {
        problems->add(name + ": " + error);
        return false;
    }
    EntryWalk walk;
    walk.span.number = t.number;
    for (const BlockInfo& b : blocks) {
        ++report->blocks;
        if (b.kind != BlockKind::Data) continue;
        // An unreadable block ends this table's walk, and the span then covers just the entries
        // read before it.
        if (!checkDataBlock(name, contents, b, state, &walk, report, problems)) break;
    }
    // Without a valid entry there is no span, and the caller leaves the table out of the overlap
    // check.
    if (walk.first) return false;
    *span = walk.span;
    return true;
}

// Sorted by first key, comparing neighbours is enough: if a table reaches into any later one, it
// also reaches into the next. Spans a-f and d-h clash because d <= f, and a shared end key counts
// too.
void checkOverlaps(std::map<int, std::vector<KeySpan>>* levels, Problems* problems) {
    for (auto& [level, spans] : *levels) {
        if (level == 0) continue;  // level-0 tables may overlap
        std::sort(spans.begin(), spans.end(), [](const KeySpan& a, const KeySpan& b) { return a.first < b.first; });
        for (size_t i = 1; i < spans.size(); ++i)
            if (spans[i].first <= spans[i - 1].last)
                problems->add(fileName(spans[i - 1].number, "ldb") + " and " + fileName(spans[i].number, "ldb") +
                              " overlap at level " + std::to_string(level));
    }
}

// The live logs: the manifest's and any newer one.
void checkLogs(const std::string& dbdir, const ManifestState& state, CheckReport* report, Problems* problems) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(std::filesystem::u8path(dbdir), ec), end; !ec && it != end;
         it.increment(ec))
        names.push_back(it->path().filename().u8string());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        if (n.size() < 5 || n.compare(n.size() - 4, 4, ".log") != 0) continue;
        // Parsing stops at the dot, so 000012.log gives 12. Logs numbered below the manifest's are
        // no longer live and are passed over.
        const uint64_t number = std::strtoull(n.c_str(), nullptr, 10);
        if (number < state.logNumber) continue;
        ++report->logs;
        std::string contents, error;
        std::vector<std::string> records;
        if (!readFile(dbdir + "/" + n, &contents, &error) || !logRecords(contents, &records, &error))
            problems->add(n + ": " + error);
        report->logRecords += records.size();
    }
}

}  // namespace

CheckReport checkDatabase(const std::string& dbdir) {
    CheckReport report;
    Problems problems(&report);
    ManifestState state;
    std::string error;
    if (!readManifest(dbdir, &state, &error)) {
        problems.add("the manifest cannot be read: " + error);
        return report;
    }
    std::map<int, std::vector<KeySpan>> levels;
    for (const LiveTable& t : state.tables) {
        ++report.tables;
        KeySpan span;
        if (checkTable(dbdir, t, state, &report, &problems, &span)) levels[t.level].push_back(span);
    }
    checkOverlaps(&levels, &problems);
    checkLogs(dbdir, state, &report, &problems);
    return report;
}

}  // namespace tooling
