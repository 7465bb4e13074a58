#pragma once
// Rescuing a damaged world into a new world folder: every record that can still
// be read, and a plain account of what could not. The damaged world is only
// read. One function for the command line and the window program.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "leveldb/salvage.h"

#include "engine/reporter.h"

struct SalvageChunk {
    int32_t dim = 0;  // 0 overworld, 1 nether, 2 the end
    int32_t x = 0, z = 0;
    bool operator<(const SalvageChunk& o) const {
        return dim != o.dim ? dim < o.dim : x != o.x ? x < o.x : z < o.z;
    }
    bool operator==(const SalvageChunk& o) const { return dim == o.dim && x == o.x && z == o.z; }
};

// One stretch of the world's files that could not be read, in the report's terms.
struct SalvageLossLine {
    leveldb::SalvageLoss loss;  // file is relative to the world ("db/000005.ldb")
    // Chunks whose records may be missing, as far as the keys around the loss
    // tell: the chunk of the last record before it and of the first after it.
    std::vector<SalvageChunk> chunks;
};

enum class SalvageStatus { Whole, Lost, Failed, Refused, Cancelled };

struct SalvageOutcome {
    SalvageStatus status = SalvageStatus::Failed;
    std::string world, out;      // as resolved
    std::string error;           // Failed / Refused: one sentence
    leveldb::SalvageResult db;
    std::vector<SalvageLossLine> losses;
    std::vector<std::string> filesNotCopied;  // world files beside db/ that could not be copied
    std::vector<std::string> lines;           // the account, as logged

    // 0 nothing lost, 4 records lost (the copy is made), 1 failure, 2 refused.
    int exitCode() const;
};

struct SalvageRequest {
    std::string world;  // the damaged world's folder
    std::string out;    // the new world folder; must not exist
    const std::atomic<bool>* cancel = nullptr;
    // Settings of the new database; tests pass plain blocks for other readers.
    const leveldb::Options* options = nullptr;
};

// The chunk a key belongs to, when it is a chunk or digest record.
bool chunkOfKey(const std::string& key, SalvageChunk* chunk);

// Checks OUT (it must not exist; the OutputGuard rules for a name the user gives
// beside a world), then reads the world's database as far as it can be read and
// writes the copy in a hidden partial folder beside OUT: the new database, then
// every other file of the world; each file and folder synced, the folder renamed
// to OUT and its parent synced. Logs each line of the account through r as it is
// known, and its progress. Never changes the world and never throws.
SalvageOutcome salvageWorld(const SalvageRequest& request, Reporter& r);

// The account as a JSON document (the command line's --report).
std::string salvageReportJson(const SalvageOutcome& outcome);
