#pragma once
// Steps [3/6] and [4/6]: the entities that no kept digest lists, and the ids
// that kept digests list without an entity record. Used inside the engine only.
#include <cstdint>
#include <memory>

#include "engine/key_spill.h"
#include "engine/prune_scan_pass.h"
#include "engine/trim_changes.h"

namespace prunepass {

// Step [3/6]'s outcome: the entities that no kept digest lists.
struct LostEntities {
    std::unique_ptr<KeySpill> keys{new KeySpill};  // to delete, in key order (none in a dry run)
    // Their number and bytes, charged to the dimension whose deleted digest
    // listed them (column 3: no digest did).
    DimensionCounts dims[4];
    // Entities not read back cannot be told from lost ones: when this is not ok,
    // nothing may go.
    leveldb::Status status;
};

// Step [4/6]'s outcome: the kept digests without the ids no entity backs.
struct DigestRepairs {
    Changes changes;            // the repaired digests (none in a dry run)
    uint64_t byColumn[4] = {};  // ids cut, by the dimension of the digest that lists them
};

struct Lost {
    LostEntities entities;
    DigestRepairs digests;
};

// Steps [3/6] and [4/6] one after the other, their counts into counts; gives
// the scan's entity and digest lists back.
Lost findLost(leveldb::DB* db, Gathered& g, Reporter& r, TrimCounts& counts, bool dryRun, PruneObserver* observer);

}  // namespace prunepass
