#pragma once
// A second, independent reader of the on-disk layout: which tables the current
// manifest names, and the blocks inside a table with their compression ids.
// tessellon-db, the tests and the benchmarks use it to look beneath the engine's
// API without trusting it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tooling {

struct LiveTable {
    int level = 0;
    uint64_t number = 0;
    uint64_t size = 0;
};

struct ManifestState {
    std::string manifestName;  // as CURRENT names it
    std::string comparator;
    uint64_t logNumber = 0, prevLogNumber = 0, nextFile = 0, lastSequence = 0;
    std::vector<LiveTable> tables;  // sorted by level, then number
};

// Reads CURRENT and replays the manifest it names. A torn final record is ignored;
// any checksum or format error fails with a message.
bool readManifest(const std::string& dbdir, ManifestState* state, std::string* error);

// dbdir/NNNNNN.ldb, or the .sst name when only that exists.
std::string tablePath(const std::string& dbdir, uint64_t number);

enum class BlockKind { Data, Filter, Meta, Index };

struct BlockInfo {
    BlockKind kind;
    uint64_t offset = 0;
    uint64_t size = 0;  // stored bytes, without the 5-byte trailer
    uint8_t compression = 0;
};

// Lists every block of a table held in memory (footer, index, metaindex, filter and
// data blocks), checking block checksums. Fails with a message on damage.
bool walkTable(const std::string& contents, std::vector<BlockInfo>* blocks, std::string* error);

// The key/value entries of a raw block, keys with their shared prefixes restored.
bool blockEntries(const std::string& block, std::vector<std::pair<std::string, std::string>>* entries,
                  std::string* error);

// The logical records of a log-format file (logs and manifests). A torn tail ends
// the file quietly; a checksum or framing error fails with a message.
bool logRecords(const std::string& file, std::vector<std::string>* records, std::string* error);

// Turns stored block bytes into raw block bytes for ids 0, 1, 2 and 4.
bool decompressBlock(uint8_t compression, const char* data, size_t n, std::string* out, std::string* error);

uint32_t crc32c(const char* data, size_t n, uint32_t init = 0);
inline uint32_t unmaskCrc(uint32_t masked) {
    uint32_t rot = masked - 0xA282EAD8u;
    return (rot >> 17) | (rot << 15);
}

bool readFile(const std::string& path, std::string* contents, std::string* error);

}  // namespace tooling
