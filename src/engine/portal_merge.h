#pragma once
// The restore's portal records: the backup's records inside the areas that the
// world lacks, appended to the world's "portals" value (portal_records reads
// the records; this adds to a list rather than cutting it).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/prune_values.h"
#include "engine/reporter.h"
#include "leveldb/db.h"
#include "leveldb/status.h"

// The world's "portals" value with the backup's records inside the areas that
// the world lacks appended to its list; nullopt when nothing is added. A value
// that cannot be read is left alone and the log says so. added[dim] counts the
// records added per dimension. A failed read sets *readError, and *readOfSource
// says whether it was the backup's.
std::optional<std::string> mergePortalRecords(leveldb::DB* source, leveldb::DB* world, const PruneBounds& bounds,
                                              Reporter& r, uint64_t added[3], leveldb::Status* readError,
                                              bool* readOfSource);
