#pragma once
// A real trim with optimize, written by the optimize's own compaction. Used
// inside the engine only.
#include "engine/prune_scan.h"
#include "engine/reporter.h"
#include "leveldb/db.h"

namespace prunepass {

// Reads every block once: the entity and digest records first, then one
// compaction decides the chunk and digest records by the keep rule as it
// merges, applies the lost entities' deletions, the digest repairs and the
// portal value, and counts what the scan would have counted. The log is the
// scan's, line for line, given once the numbers it starts with are known.
// request.count must be set.
bool trimInCompaction(leveldb::DB* db, const PruneRequest& request, Reporter& r, PruneStats* statsOut);

}  // namespace prunepass
