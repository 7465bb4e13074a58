/*
 * Decodes the on-disk layout of a LevelDB-format database: manifest, logs and tables. readManifest
 * follows CURRENT to the manifest, splits it with logRecords and replays its edits into a list of
 * live tables, which tablePath turns into file names. For a table's bytes, walkTable goes from the
 * footer through the metaindex and index to each data block, verifying checksums; callers then use
 * decompressBlock and blockEntries to get at the keys. Functions that can fail return false and
 * put the reason in *error, which must not be null.
 */
#include "dbcheck/layout.h"

#ifdef TESSELLON_HAVE_SNAPPY
#include <snappy.h>
#endif
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tooling {

namespace {

uint32_t crcTable[256];
// The lambda runs for its side effect, filling crcTable during static initialization with the
// reflected CRC-32C polynomial. Static initializers in other files must not call crc32c, as the
// table may still be zero.
bool crcReady = [] {
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0x82F63B78u : c >> 1;
        crcTable[i] = c;
    }
    return true;
}();

// Assembled byte by byte, so the host's byte order and the pointer's alignment do not matter.
uint32_t fixed32(const char* p) {
    const uint8_t* u = reinterpret_cast<const uint8_t*>(p);
    return uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
}

// Reads a varint from [*p, end); false when it is cut off or overlong.
bool varint64(const char** p, const char* end, uint64_t* v) {
    uint64_t result = 0;
    // Seven bits per byte, lowest group first, at most ten bytes. AC 02 gives 0x2C + (2 << 7) =
    // 300. On failure *v is untouched but *p has already moved.
    for (int shift = 0; shift <= 63 && *p < end; shift += 7) {
        uint8_t byte = uint8_t(**p);
        ++*p;
        result |= uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) { *v = result; return true; }
    }
    return false;
}

bool varint32(const char** p, const char* end, uint32_t* v) {
    uint64_t x;
    if (!varint64(p, end, &x) || x > 0xffffffffu) return false;
    *v = uint32_t(x);
    return true;
}

// Reads a varint length and then that many bytes; the length is compared with what is left before
// anything is copied.
bool slice(const char** p, const char* end, std::string* s) {
    uint32_t n;
    if (!varint32(p, end, &n) || uint64_t(end - *p) < n) return false;
    s->assign(*p, n);
    *p += n;
    return true;
}

}  // namespace

// Splits a log into its records. The file is cut into 32768-byte blocks, and each fragment has a
// 7-byte header: checksum (4), length (2), type (1). Type 1 is a whole record, while 2, 3 and 4
// are the start, middle and end of one that spans fragments. A tail cut off by the end of the
// file, or a chain left open there, is dropped without an error. Records are appended to the
// vector, which is not cleared first.
bool logRecords(const std::string& file, std::vector<std::string>* records, std::string* error) {
    const size_t kBlock = 32768;
    std::string pending;
    bool inChain = false;
    size_t pos = 0;
    while (pos < file.size()) {
        size_t left = kBlock - pos % kBlock;
        // No header fits in fewer than 7 bytes, so the block's tail is filler: at 32763 five bytes
        // are left and reading resumes at 32768.
        if (left < 7) { pos += left; continue; }
        if (file.size() - pos < 7) break;  // torn header at the end
        const char* h = file.data() + pos;
        uint32_t stored = fixed32(h);
        size_t len = uint8_t(h[4]) | size_t(uint8_t(h[5])) << 8;
        uint8_t type = uint8_t(h[6]);
        // A zero type and length mark zero-filled space; the rest of the block is skipped.
        if (type == 0 && len == 0) { pos += left; continue; }
        if (7 + len > left) {
            if (pos + 7 + len > file.size()) break;  // torn record at the end
            *error = "log record runs past its block";
            return false;
        }
        if (pos + 7 + len > file.size()) break;
        // The checksum covers the type byte and the payload, hence the start at h + 6.
        if (crc32c(h + 6, 1 + len) != unmaskCrc(stored)) {
            *error = "log record checksum mismatch";
            return false;
        }
        const char* payload = h + 7;
        switch (type) {
            case 1:
                if (inChain) { *error = "log record chain interrupted"; return false; }
                records->emplace_back(payload, len);
                break;
            case 2:
                if (inChain) { *error = "log record chain interrupted"; return false; }
                pending.assign(payload, len);
                inChain = true;
                break;
            case 3:
            case 4:
                if (!inChain) { *error = "log record fragment without a start"; return false; }
                pending.append(payload, len);
                if (type == 4) { records->push_back(pending); inChain = false; }
                break;
            default:
                *error = "unknown log record type";
                return false;
        }
        pos += 7 + len;
    }
    return true;
}

// Inverting on the way in and out lets a checksum be continued: passing the result for one piece
// as init for the next gives the checksum of both joined.
uint32_t crc32c(const char* data, size_t n, uint32_t init) {
    uint32_t c = ~init;
    for (size_t i = 0; i < n; ++i) c = crcTable[(c ^ uint8_t(data[i])) & 0xff] ^ (c >> 8);
    return ~c;
}

bool readFile(const std::string& path, std::string* contents, std::string* error) {
    // Paths are UTF-8; going through a path object keeps non-ASCII folder names
    // working on Windows, where a narrow name would be read in the ANSI code page.
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) { *error = "cannot open " + path; return false; }
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file succeeds: inserting nothing sets the fail state on ss, not on in.
    if (in.bad()) { *error = "cannot read " + path; return false; }
    *contents = ss.str();
    return true;
}

// Replays the manifest's edits in order, so later log, file and sequence numbers replace earlier
// ones. On failure state may be partly filled and should not be used.
bool readManifest(const std::string& dbdir, ManifestState* state, std::string* error) {
    std::string current;
    if (!readFile(dbdir + "/CURRENT", &current, error)) return false;
    // The final newline shows that the name was written out in full.
    if (current.empty() || current.back() != '\n') { *error = "CURRENT does not end in a newline"; return false; }
    current.pop_back();
    // A slash would lead out of the database folder.
    if (current.find('/') != std::string::npos || current.compare(0, 9, "MANIFEST-") != 0) {
        *error = "CURRENT names no manifest";
        return false;
    }
    state->manifestName = current;
    std::string file;
    if (!readFile(dbdir + "/" + current, &file, error)) return false;
    std::vector<std::string> records;
    if (!logRecords(file, &records, error)) { *error = current + ": " + *error; return false; }

    // Keyed by level and number together: moving table 15 from level 1 to 2 removes {1, 15} and
    // adds {2, 15}, and the two must not be confused.
    std::set<std::pair<int, uint64_t>> live;
    std::map<std::pair<int, uint64_t>, uint64_t> sizes;
    bool haveLog = false, haveNext = false, haveSeq = false;
    for (const std::string& rec : records) {
        const char* p = rec.data();
        const char* end = p + rec.size();
        while (p < end) {
            uint32_t tag, level;
            uint64_t a, b;
            std::string s1, s2;
            if (!varint32(&p, end, &tag)) { *error = "bad manifest field"; return false; }
            bool ok = true;
            switch (tag) {
                case 1: ok = slice(&p, end, &state->comparator); break;
                case 2: ok = varint64(&p, end, &state->logNumber); haveLog = true; break;
                case 3: ok = varint64(&p, end, &state->nextFile); haveNext = true; break;
                case 4: ok = varint64(&p, end, &state->lastSequence); haveSeq = true; break;
                // A compaction pointer. Its value is not needed, but it has to be read to reach
                // the next field.
                case 5: ok = varint32(&p, end, &level) && slice(&p, end, &s1) && level < 7; break;
                case 6:
                    ok = varint32(&p, end, &level) && varint64(&p, end, &a) && level < 7;
                    // The entry in sizes stays behind; only live tables are looked up there, and
                    // adding a table writes its size anew.
                    if (ok) live.erase({int(level), a});
                    break;
                case 7:
                    ok = varint32(&p, end, &level) && varint64(&p, end, &a) && varint64(&p, end, &b) &&
                         slice(&p, end, &s1) && slice(&p, end, &s2) && level < 7;
                    if (ok) { live.insert({int(level), a}); sizes[{int(level), a}] = b; }
                    break;
                case 9: ok = varint64(&p, end, &state->prevLogNumber); break;
                // Fields carry no general length, so an unknown tag cannot be skipped.
                default: ok = false;
            }
            if (!ok) { *error = "bad manifest field with tag " + std::to_string(tag); return false; }
        }
    }
    if (!haveLog || !haveNext || !haveSeq) { *error = "manifest lacks log number, next file or last sequence"; return false; }
    state->tables.clear();
    // The set's order leaves the tables sorted by level, then by number.
    for (const auto& f : live) state->tables.push_back({f.first, f.second, sizes[f]});
    return true;
}

// Number 7 becomes 000007.ldb, or 000007.sst when no .ldb exists. The .sst is not looked for, so a
// missing table only shows when the caller tries to read it.
std::string tablePath(const std::string& dbdir, uint64_t number) {
    char name[32];
    std::snprintf(name, sizeof name, "%06llu", static_cast<unsigned long long>(number));
    std::string ldb = dbdir + "/" + name + ".ldb";
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::u8path(ldb), ec)) return ldb;
    return dbdir + "/" + name + ".sst";
}

// Expands a block according to the id in its trailer: 0 stored, 1 snappy, 2 deflate with a zlib
// header, 4 raw deflate. After a failure *out may hold partial data.
bool decompressBlock(uint8_t compression, const char* data, size_t n, std::string* out, std::string* error) {
    switch (compression) {
        case 0:
            out->assign(data, n);
            return true;
        case 1: {
#ifdef TESSELLON_HAVE_SNAPPY
            if (!snappy::Uncompress(data, n, out)) { *error = "bad snappy block"; return false; }
            return true;
#else
            // The game writes zlib blocks only, so a build without snappy (the Windows one) still reads its worlds.
            *error = "snappy block, and this build has no snappy";
            return false;
#endif
        }
        case 2:
        case 4: {
            z_stream zs;
            std::memset(&zs, 0, sizeof zs);
            // Window bits of 15 expect the zlib header and checksum; a negative value tells zlib
            // there are none.
            if (inflateInit2(&zs, compression == 2 ? 15 : -15) != Z_OK) { *error = "inflateInit failed"; return false; }
            out->clear();
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
            zs.avail_in = static_cast<uInt>(n);
            char buf[65536];
            int rc;
            // Goes on while input remains or the buffer came back full, since zlib may then hold
            // more output. Input that runs out before the stream's end leaves rc at something
            // other than Z_STREAM_END and fails below.
            do {
                zs.next_out = reinterpret_cast<Bytef*>(buf);
                zs.avail_out = sizeof buf;
                rc = inflate(&zs, Z_NO_FLUSH);
                if (rc != Z_OK && rc != Z_STREAM_END) break;
                out->append(buf, sizeof buf - zs.avail_out);
            } while (rc != Z_STREAM_END && (zs.avail_in > 0 || zs.avail_out == 0));
            inflateEnd(&zs);
            if (rc != Z_STREAM_END) { *error = "bad deflate block"; return false; }
            return true;
        }
        default:
            *error = "unknown compression id " + std::to_string(compression);
            return false;
    }
}

namespace {

bool readHandle(const char** p, const char* end, uint64_t* off, uint64_t* size) {
    return varint64(p, end, off) && varint64(p, end, size);
}

// Loads one block (checking its trailer) and returns its raw bytes.
bool loadBlock(const std::string& file, BlockKind kind, uint64_t off, uint64_t size,
               std::vector<BlockInfo>* blocks, std::string* raw, std::string* error) {
    // The tests run in this order so that no unsigned subtraction wraps. The 5 extra bytes are the
    // trailer: compression id (1) and masked checksum (4).
    if (off > file.size() || size > file.size() - off || file.size() - off - size < 5) {
        *error = "block handle outside the file";
        return false;
    }
    const char* b = file.data() + off;
    uint8_t type = uint8_t(b[size]);
    // The checksum is taken over the stored, still compressed bytes plus the compression id.
    if (crc32c(b, size + 1) != unmaskCrc(fixed32(b + size + 1))) { *error = "block checksum mismatch"; return false; }
    blocks->push_back({kind, off, size, type});
    // With no raw buffer the block is only verified and listed, not expanded.
    return raw == nullptr || decompressBlock(type, b, size, raw, error);
}

// Calls fn(key, value) for each entry of a raw block.
template <typename Fn>
bool forEachEntry(const std::string& block, Fn fn, std::string* error) {
    if (block.size() < 4) { *error = "block too short"; return false; }
    uint32_t restarts = fixed32(block.data() + block.size() - 4);
    // Bounding the count first keeps the subtraction below inside the block.
    if (restarts > (block.size() - 4) / 4) { *error = "bad restart count"; return false; }
    const char* p = block.data();
    // Entries stop where the 4-byte restart offsets begin: a 100-byte block with 2 restarts has
    // entries up to 100 - 4 - 8 = 88.
    const char* end = block.data() + block.size() - 4 - 4 * size_t(restarts);
    std::string key;
    while (p < end) {
        uint32_t shared, nonShared, valueLen;
        // The first entry must share 0 bytes, as key is still empty. The two lengths are added in
        // 64 bits so that the sum cannot wrap.
        if (!varint32(&p, end, &shared) || !varint32(&p, end, &nonShared) || !varint32(&p, end, &valueLen) ||
            shared > key.size() || uint64_t(end - p) < uint64_t(nonShared) + valueLen) {
            *error = "bad block entry";
            return false;
        }
        // Keys are stored as a difference from the previous one: after "apple", shared 3 and "ly"
        // give "apply".
        key.resize(shared);
        key.append(p, nonShared);
        p += nonShared;
        // A callback that returns false ends the walk and must have set *error itself.
        if (!fn(key, std::string(p, valueLen))) return false;
        p += valueLen;
    }
    return true;
}

}  // namespace

// Lists the table's blocks as metaindex, index, filters, then data. The 48-byte footer holds two
// handles (offset and size varints) padded to 40 bytes, then the 8-byte magic. On failure the
// blocks found so far stay in the vector.
bool walkTable(const std::string& file, std::vector<BlockInfo>* blocks, std::string* error) {
    blocks->clear();
    if (file.size() < 48) { *error = "table shorter than its footer"; return false; }
    const char* footer = file.data() + file.size() - 48;
    static const unsigned char magic[8] = {0x57, 0xfb, 0x80, 0x8b, 0x24, 0x75, 0x47, 0xdb};
    if (std::memcmp(footer + 40, magic, 8) != 0) { *error = "bad table magic"; return false; }
    const char* p = footer;
    uint64_t metaOff, metaSize, indexOff, indexSize;
    if (!readHandle(&p, footer + 40, &metaOff, &metaSize) || !readHandle(&p, footer + 40, &indexOff, &indexSize)) {
        *error = "bad footer handles";
        return false;
    }
    std::string meta, index;
    if (!loadBlock(file, BlockKind::Meta, metaOff, metaSize, blocks, &meta, error)) return false;
    if (!loadBlock(file, BlockKind::Index, indexOff, indexSize, blocks, &index, error)) return false;
    bool ok = forEachEntry(meta, [&](const std::string& key, const std::string& value) {
        const char* q = value.data();
        uint64_t off, size;
        if (!readHandle(&q, value.data() + value.size(), &off, &size)) { *error = "bad metaindex handle"; return false; }
        // Metaindex entries of other kinds have their handle parsed, but their block is neither
        // verified nor listed.
        if (key.compare(0, 7, "filter.") == 0)
            return loadBlock(file, BlockKind::Filter, off, size, blocks, nullptr, error);
        return true;
    }, error);
    if (!ok) return false;
    // The index holds one handle per data block, and its order is kept: checkDatabase compares
    // keys across consecutive blocks and depends on it. The index keys themselves are ignored.
    return forEachEntry(index, [&](const std::string&, const std::string& value) {
        const char* q = value.data();
        uint64_t off, size;
        if (!readHandle(&q, value.data() + value.size(), &off, &size)) { *error = "bad index handle"; return false; }
        return loadBlock(file, BlockKind::Data, off, size, blocks, nullptr, error);
    }, error);
}

// Takes an already decompressed block and copies out its pairs in stored order. Keys of data
// blocks still carry their 8-byte trailer.
bool blockEntries(const std::string& block, std::vector<std::pair<std::string, std::string>>* entries,
                  std::string* error) {
    entries->clear();
    return forEachEntry(block, [&](const std::string& key, const std::string& value) {
        entries->emplace_back(key, value);
        return true;
    }, error);
}

}  // namespace tooling
