/*
 * Folds a database directory into one map from user key to its newest version, then prints the
 * live part as text. The manifest names the tables and bounds the logs; entries of the tables'
 * data blocks and operations of the log batches all go through Merged::add, which keeps the
 * highest sequence number, so the order in which sources are read does not decide between
 * different versions. The first failure ends the run with false and leaves the caller's dump
 * unassigned.
 */
#include "plain_reader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "dbcheck/layout.h"
#include "dbcheck/sha1.h"

namespace testutil {

namespace {

// Newest version seen of one key. A deletion is stored too, with live false and an empty digest.
struct Version {
    uint64_t sequence = 0;
    bool live = false;
    size_t length = 0;
    std::string digest;
};

class Merged {
public:
    void add(const std::string& key, uint64_t sequence, bool live, const char* value, size_t length) {
        auto it = entries_.find(key);
        // A log replayed over a table it was flushed into repeats the same
        // sequence numbers with the same content; only a newer one replaces.
        if (it != entries_.end() && it->second.sequence >= sequence) return;
        Version& v = entries_[key];
        v.sequence = sequence;
        v.live = live;
        v.length = length;
        v.digest = live ? tooling::sha1Hex(value, length) : std::string();
    }
    std::string dump() const {
        std::string out;
        for (const auto& e : entries_) {
            // Deletions are dropped only here: forgetting one in add would let an older put, read
            // later, bring the key back.
            if (!e.second.live) continue;
            out += tooling::toHex(e.first.data(), e.first.size()) + " " + std::to_string(e.second.length) + " " +
                   e.second.digest + "\n";
        }
        return out;
    }

private:
    std::map<std::string, Version> entries_;  // std::string orders bytewise
};

// Little-endian: going from the last byte down leaves p[0] lowest, so 01 02 followed by zeros
// gives 513. The uint8_t cast stops sign extension.
uint64_t fixed64(const char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | uint8_t(p[i]);
    return v;
}

// Seven bits per byte, lowest first, high bit meaning more follow: AC 02 is 44 + (2 << 7) = 300.
// Fails when input ends early or a fifth byte still asks for more; *p has then moved but *v is
// unset.
bool varint32(const char** p, const char* end, uint32_t* v) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 28 && *p < end; shift += 7) {
        uint8_t byte = uint8_t(*(*p)++);
        result |= uint32_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) { *v = result; return true; }
    }
    return false;
}

// The result points into the caller's buffer, so it lasts only as long as that buffer.
bool slice(const char** p, const char* end, const char** data, size_t* n) {
    uint32_t len;
    if (!varint32(p, end, &len) || uint64_t(end - *p) < len) return false;
    *data = *p;
    *n = len;
    *p += len;
    return true;
}

bool applyBatch(const std::string& rec, Merged* merged, std::string* error) {
    if (rec.size() < 12) { *error = "write batch shorter than its header"; return false; }
    const uint64_t sequence = fixed64(rec.data());
    const uint32_t count = uint32_t(fixed64(rec.data() + 8) & 0xffffffffu);
    const char* p = rec.data() + 12;
    const char* end = rec.data() + rec.size();
    uint32_t found = 0;
    while (p < end) {
        const char type = *p++;
        const char *k, *v = nullptr;
        size_t kn, vn = 0;
        // Type 1 carries a key and a value, type 0 a key alone, leaving v null.
        if (!slice(&p, end, &k, &kn) || (type == 1 && !slice(&p, end, &v, &vn)) || (type != 0 && type != 1)) {
            *error = "bad write batch record";
            return false;
        }
        // Operations take consecutive numbers: a batch at 100 with three gives 100, 101 and 102,
        // so the later of two writes to one key wins.
        merged->add(std::string(k, kn), sequence + found, type == 1, v, vn);
        ++found;
    }
    if (found != count) { *error = "write batch count does not match its records"; return false; }
    return true;
}

}  // namespace

bool plainDump(const std::string& dbdir, std::string* dump, std::string* error) {
    tooling::ManifestState state;
    if (!tooling::readManifest(dbdir, &state, error)) return false;
    Merged merged;
    std::string contents, raw;
    std::vector<tooling::BlockInfo> blocks;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& table : state.tables) {
        if (!tooling::readFile(tooling::tablePath(dbdir, table.number), &contents, error) ||
            !tooling::walkTable(contents, &blocks, error))
            return false;
        for (const auto& b : blocks) {
            if (b.kind != tooling::BlockKind::Data) continue;
            if (!tooling::decompressBlock(b.compression, contents.data() + b.offset, size_t(b.size), &raw, error) ||
                !tooling::blockEntries(raw, &entries, error))
                return false;
            for (const auto& e : entries) {
                if (e.first.size() < 8) { *error = "internal key shorter than its tag"; return false; }
                // The last eight bytes pack the sequence above a type byte: tag 0x501 is a put at
                // sequence 5.
                const uint64_t tag = fixed64(e.first.data() + e.first.size() - 8);
                if ((tag & 0xff) > 1) { *error = "unknown entry type"; return false; }
                merged.add(e.first.substr(0, e.first.size() - 8), tag >> 8, (tag & 0xff) == 1, e.second.data(),
                           e.second.size());
            }
        }
    }
    std::vector<uint64_t> logs;
    for (const auto& f : std::filesystem::directory_iterator(dbdir)) {
        const std::string name = f.path().filename().string();
        if (name.size() < 5 || name.compare(name.size() - 4, 4, ".log") != 0) continue;
        const std::string digits = name.substr(0, name.size() - 4);
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const uint64_t number = std::stoull(digits);
        // Older logs are already covered by tables; a previous log number of 0 means there is
        // none.
        if (number >= state.logNumber || (number != 0 && number == state.prevLogNumber)) logs.push_back(number);
    }
    std::sort(logs.begin(), logs.end());
    for (uint64_t number : logs) {
        std::string name = std::to_string(number);
        // Pads to six digits, so 42 becomes 000042.log; longer numbers stay whole, and the size
        // test keeps the unsigned subtraction from wrapping.
        name = std::string(name.size() < 6 ? 6 - name.size() : 0, '0') + name + ".log";
        std::vector<std::string> records;
        if (!tooling::readFile(dbdir + "/" + name, &contents, error) || !tooling::logRecords(contents, &records, error))
            return false;
        for (const auto& rec : records)
            if (!applyBatch(rec, &merged, error)) return false;
    }
    *dump = merged.dump();
    return true;
}

}  // namespace testutil
