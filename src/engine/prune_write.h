#pragma once
// Steps [5/6] and [6/6]: the trim's changes written, and both steps' outcome in
// the log. Used inside the engine only.
#include <cstdint>
#include <vector>

#include "engine/key_spill.h"
#include "engine/portal_records.h"
#include "engine/prune_scan.h"
#include "engine/reporter.h"
#include "engine/trim_changes.h"
#include "leveldb/db.h"

namespace prunepass {

// Step [5/6] on the bar and in the log, before its write.
void startWriteStep(Reporter& r);

// Step [5/6]'s write: every change of the trim in one stream in key order (the
// scan's deletions, the lost entities', the repaired digests and the portal
// value). Either as new tables that a single manifest edit adds, so that after
// a crash the world holds all of the trim or none, the bar counting the
// deletions; or applied by the optimize's full compaction as it merges, so
// that no deletion is written only to be compacted away, the bar following the
// merge and filter leaving out the records it decides by itself.
leveldb::Status writeTrim(leveldb::DB* db, const std::vector<KeySpill*>& scanned, KeySpill* lost,
                          const Changes& changes, uint64_t deletions, bool compact, leveldb::RecordFilter* filter,
                          Reporter& r);

// Step [5/6]'s outcome, then step [6/6] in the log; written is how writing the
// trim went. Counts the portal records into stats. Returns false when a read
// or a write failed.
bool finishTrim(const PortalPlan& portals, const leveldb::Status& written, uint64_t deletions, Reporter& r,
                PruneStats& stats, bool dryRun);

}  // namespace prunepass
