/*
 * Cross-checks a LevelDB-format database by decoding its files directly. The manifest is replayed
 * first, because its table list, sizes, log number and last sequence are what the rest is measured
 * against; if it cannot be read, the check ends there. Each live table is then walked block by
 * block, leaving behind its key range for the overlap test between tables, and the logs come last.
 * Other failures are collected as text in the report and the check moves on.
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

constexpr size_t kMaxProblems = 20;

// A table key split into the user's key and the sequence number of the write; ok stays false when
// the trailer is too short or of an unknown kind.
struct InternalKey {
    std::string user;
    uint64_t sequence = 0;
    bool ok = false;
};

// The last 8 bytes are a little-endian number: the low byte is the entry kind (0 deletion, 1
// value), the upper 56 bits the sequence. A trailer of 01 05 00 00 00 00 00 00 gives 0x501, so
// sequence 5 and kind 1.
InternalKey parseInternal(const std::string& k) {
    InternalKey ik;
    if (k.size() < 8) return ik;
    uint64_t tag = 0;
    for (int i = 7; i >= 0; --i) tag = (tag << 8) | static_cast<unsigned char>(k[k.size() - 8 + size_t(i)]);
    ik.user = k.substr(0, k.size() - 8);
    ik.sequence = tag >> 8;
    ik.ok = (tag & 0xff) <= 1;
    return ik;
}

// Bytewise on the user key, then newer (larger) sequence first: the table order.
bool before(const InternalKey& a, const InternalKey& b) {
    // std::string compares characters as unsigned bytes, so 0x80 sorts after 0x7f.
    const int c = a.user.compare(b.user);
    if (c != 0) return c < 0;
    return a.sequence > b.sequence;
}

std::string fileName(uint64_t number, const char* ext) {
    char name[32];
    std::snprintf(name, sizeof name, "%06llu.%s", static_cast<unsigned long long>(number), ext);
    return name;
}

}  // namespace

CheckReport checkDatabase(const std::string& dbdir) {
    CheckReport report;
    auto problem = [&](const std::string& text) {
        // Problems past the cap are dropped, but the counters keep running.
        if (report.problems.size() < kMaxProblems) report.problems.push_back(text);
    };
    ManifestState state;
    std::string error;
    if (!readManifest(dbdir, &state, &error)) {
        problem("the manifest cannot be read: " + error);
        return report;
    }
    struct Range {
        std::string first, last;
        uint64_t number;
    };
    std::map<int, std::vector<Range>> levels;
    for (const LiveTable& t : state.tables) {
        ++report.tables;
        const std::string path = tablePath(dbdir, t.number);
        const std::string name = path.substr(path.rfind('/') + 1);
        std::string contents;
        if (!readFile(path, &contents, &error)) {
            problem(name + " (level " + std::to_string(t.level) + ") is missing or unreadable: " + error);
            continue;
        }
        if (contents.size() != t.size) {
            problem(name + " is " + std::to_string(contents.size()) + " bytes; the manifest says " +
                    std::to_string(t.size));
            continue;
        }
        std::vector<BlockInfo> blocks;
        if (!walkTable(contents, &blocks, &error)) {
            problem(name + ": " + error);
            continue;
        }
        // These live outside the block loop, so the order test also covers the step from one block
        // to the next.
        InternalKey previous;
        bool first = true;
        Range range{"", "", t.number};
        for (const BlockInfo& b : blocks) {
            ++report.blocks;
            if (b.kind != BlockKind::Data) continue;
            std::string raw;
            std::vector<std::pair<std::string, std::string>> entries;
            if (!decompressBlock(b.compression, contents.data() + b.offset, size_t(b.size), &raw, &error) ||
                !blockEntries(raw, &entries, &error)) {
                problem(name + ": the data block at offset " + std::to_string(b.offset) + " cannot be read: " + error);
                // Gives up on this table only; the keys read so far still form its range.
                break;
            }
            for (const auto& [key, value] : entries) {
                ++report.entries;
                const InternalKey ik = parseInternal(key);
                if (!ik.ok) {
                    problem(name + ": a key at offset " + std::to_string(b.offset) + " is not a valid entry");
                    // A bad key does not become previous, so the next one is compared with the
                    // last valid key.
                    continue;
                }
                if (ik.sequence > state.lastSequence)
                    problem(name + ": sequence number " + std::to_string(ik.sequence) +
                            " lies beyond the manifest's last one (" + std::to_string(state.lastSequence) + ")");
                // The order is strict: a repeated user key with the same sequence is reported too.
                if (!first && !before(previous, ik))
                    problem(name + ": keys out of order in the block at offset " + std::to_string(b.offset));
                if (first) range.first = ik.user;
                range.last = ik.user;
                previous = ik;
                first = false;
            }
        }
        if (!first) levels[t.level].push_back(range);
    }
    for (auto& [level, ranges] : levels) {
        if (level == 0) continue;  // level-0 tables may overlap
        std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
        // With ranges sorted by first key, any overlap also shows up between some pair of
        // neighbours. Tables that merely share a boundary user key count as overlapping.
        for (size_t i = 1; i < ranges.size(); ++i)
            if (ranges[i].first <= ranges[i - 1].last)
                problem(fileName(ranges[i - 1].number, "ldb") + " and " + fileName(ranges[i].number, "ldb") +
                        " overlap at level " + std::to_string(level));
    }
    // The live logs: the manifest's and any newer one.
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(std::filesystem::u8path(dbdir), ec), end; !ec && it != end;
         it.increment(ec))
        names.push_back(it->path().filename().u8string());
    {
        // Directory order is unspecified; sorting keeps the report repeatable.
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) {
            if (n.size() < 5 || n.compare(n.size() - 4, 4, ".log") != 0) continue;
            // Parsing stops at the dot, so "000012.log" gives 12.
            const uint64_t number = std::strtoull(n.c_str(), nullptr, 10);
            if (number < state.logNumber) continue;
            ++report.logs;
            std::string contents;
            std::vector<std::string> records;
            if (!readFile(dbdir + "/" + n, &contents, &error) || !logRecords(contents, &records, &error))
                problem(n + ": " + error);
            // Records decoded before a failure are counted as well.
            report.logRecords += records.size();
        }
    }
    return report;
}

}  // namespace tooling
