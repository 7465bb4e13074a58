/*
 * Compares the chunks of a world with those of its backups by position. Each database is first
 * reduced to three sorted cell lists, one per dimension, and the lists are then matched with
 * findChunkCell, either to flag the chunks of one source or to count what the world lacks for
 * several. The last two functions work on such results alone: one picks a backup from the counts,
 * the other turns flagged cells into keep rectangles.
 */
#include "engine/restore_map.h"

#include <exception>
#include <map>
#include <utility>

#include "engine/world_keys.h"
#include "engine/world_options.h"
#include "leveldb/iterator.h"

namespace {

// Every chunk of a database, with the bytes of its records, by dimension.
leveldb::Status readChunkCells(const std::string& dbDir, std::vector<chunkCell> (&out)[3],
                               const std::atomic<bool>* cancel, bool* cancelled, PruneObserver* observer) {
    // Declared before the iterator so that it is destroyed after it; a LevelDB iterator must not
    // outlive its database.
    std::unique_ptr<ReadOnlyDatabase> handle;
    const leveldb::Status opened = openDatabaseReadOnly(dbDir, &handle);
    if (!opened.ok()) return opened;
    leveldb::DB* const db = handle->get();
    // The map's ordering by x, then z, is what leaves the cell lists sorted without a separate
    // sort.
    std::map<std::pair<int32_t, int32_t>, uint64_t> bytes[3];
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(scanReadOptions()));
    uint64_t n = 0;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        // The flag is looked at on every 4096th key, so a database with fewer keys is read to its
        // end even after a cancel.
        if ((++n & 4095) == 0 && cancel && cancel->load(std::memory_order_relaxed)) {
            *cancelled = true;
            // A cancelled read returns OK with out untouched, so callers must test cancelled as
            // well as the status.
            return leveldb::Status::OK();
        }
        const std::string_view key(it->key().data(), it->key().size());
        const KeyInfo info = classifyKey(key);
        // A digest key alone is enough to give a chunk a cell. The dimension indexes arrays of
        // three, so others are dropped here.
        if ((info.kind != KeyKind::Chunk && info.kind != KeyKind::Digest) || info.dim < 0 || info.dim > 2) continue;
        // Sums keys and values: records of 10+90 and 10+40 bytes give the chunk 150.
        bytes[info.dim][{info.x, info.z}] += it->key().size() + it->value().size();
        // The observer gets views into the iterator's memory, valid only until the next step; it
        // must copy what it wants to keep.
        if (observer && info.kind == KeyKind::Chunk)
            observer->record(info, key, std::string_view(it->value().data(), it->value().size()), false);
    }
    // A read error ends the loop just as the last key does; without this check a damaged database
    // would pass for a smaller one.
    if (!it->status().ok()) return it->status();
    for (int d = 0; d < 3; ++d) {
        out[d].clear();
        out[d].reserve(bytes[d].size());
        for (const auto& [pos, size] : bytes[d]) out[d].push_back(chunkCell{pos.first, pos.second, size});
    }
    return leveldb::Status::OK();
}

}  // namespace

RestoreMap readRestoreMap(const std::string& worldDir, const std::string& sourceDir,
                          const std::atomic<bool>* cancel, PruneObserver* sourceRecords) {
    RestoreMap map;
    try {
        map.error = readChunkCells(sourceDir + "/db", map.chunks, cancel, &map.cancelled, sourceRecords);
        if (!map.error.ok() || map.cancelled) {
            map.sourceFailed = !map.error.ok();
            return map;
        }
        std::vector<chunkCell> world[3];
        map.error = readChunkCells(worldDir + "/db", world, cancel, &map.cancelled, nullptr);
        if (!map.error.ok() || map.cancelled) return map;
        for (int d = 0; d < 3; ++d) {
            map.inWorld[d].resize(map.chunks[d].size());
            for (size_t i = 0; i < map.chunks[d].size(); ++i)
                map.inWorld[d][i] = findChunkCell(world[d], map.chunks[d][i].x, map.chunks[d][i].z) >= 0;
        }
    } catch (const std::exception& e) {
        map.error = leveldb::Status::IOError(e.what());
    }
    return map;
}

std::vector<int64_t> chunksMissingFromWorld(const std::string& worldDir, const std::vector<WorldBackup>& backups,
                                            const std::atomic<bool>* cancel) {
    // Starting at -1 lets every early exit below leave the uncounted backups marked as unknown.
    std::vector<int64_t> missing(backups.size(), -1);
    try {
        // The reads look at cancel only every so many keys: a small backup
        // would be read whole after Cancel without this look before each.
        const auto stopped = [cancel] { return cancel && cancel->load(); };
        bool cancelled = false;
        if (stopped()) return missing;
        std::vector<chunkCell> world[3];
        if (!readChunkCells(worldDir + "/db", world, cancel, &cancelled, nullptr).ok() || cancelled) return missing;
        for (size_t b = 0; b < backups.size() && !stopped(); ++b) {
            std::vector<chunkCell> source[3];
            // One unreadable backup keeps its -1 and the others are still counted.
            if (!readChunkCells(backups[b].folder + "/db", source, cancel, &cancelled, nullptr).ok()) continue;
            // Must come before the count: a cancelled read leaves source empty, which would be
            // stored as 0, meaning nothing is missing.
            if (cancelled) break;
            int64_t lacking = 0;
            for (int d = 0; d < 3; ++d)
                for (const chunkCell& c : source[d])
                    if (findChunkCell(world[d], c.x, c.z) < 0) ++lacking;
            missing[b] = lacking;
        }
    } catch (const std::exception&) {
        // What was counted stands; the rest stays unknown.
    }
    return missing;
}

int mostMissingBackup(const std::vector<int64_t>& missing) {
    int best = -1;
    // The strict comparison keeps the earlier entry on a tie, so the newest wins only if the list
    // is ordered newest first. For {-1, 5, 9, 9} the result is 2.
    for (size_t i = 0; i < missing.size(); ++i)
        if (missing[i] >= 0 && (best < 0 || missing[i] > missing[size_t(best)])) best = int(i);
    return best;
}

std::shared_ptr<const keepMap> chunksAsKeepMap(const std::vector<chunkCell>& cells, const std::vector<bool>& flags) {
    std::vector<keepMap::chunkRect> rects;
    for (size_t i = 0; i < cells.size() && i < flags.size(); ++i) {
        if (!flags[i]) continue;
        const chunkCell& c = cells[i];
        // Relies on cells sorted by x, then z, since only the last rectangle can grow. With x 4
        // and flagged z of 1, 2, 3 and 5, the first three become one rectangle and 5 starts
        // another.
        if (!rects.empty() && rects.back().x1 == c.x && rects.back().z2 + 1 == c.z) rects.back().z2 = c.z;
        else rects.push_back({c.x, c.x, c.z, c.z});
    }
    return std::make_shared<const keepMap>(std::move(rects), 0);
}
