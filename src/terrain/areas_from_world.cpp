/*
 * Opens a world's database read-only and runs up to two readers over it, one for recorded places
 * and one for player evidence. Named records are read first; then comes either one walk over every
 * record, shared by both readers, or just the key ranges the places need. Results are collected
 * only after the cancel flag and the read status have been checked.
 */
#include "terrain/areas_from_world.h"

#include <memory>
#include <optional>

#include "engine/run_messages.h"
#include "engine/world_keys.h"
#include "engine/world_options.h"
#include "leveldb/db.h"

namespace terrain {

namespace {

// Keeps what r already holds, notably opened, so the caller can tell a failed open from a failed
// read.
worldAreasRead failed(worldAreasRead r, const leveldb::Status& s, const std::string& worldDir) {
    r.failure = s;
    r.status = s.IsInUse() ? worldAreasStatus::InUse
               : isDamage(s) ? worldAreasStatus::Damaged
                             : worldAreasStatus::Failed;
    r.error = r.status == worldAreasStatus::Damaged ? damageMessage(s, worldDir + "/db") : s.ToString();
    return r;
}

}  // namespace

worldAreasRead readAreasFromWorld(const worldAreasRequest& request, const std::atomic<bool>* cancel) {
    worldAreasRead r;
    std::unique_ptr<ReadOnlyDatabase> db;
    const leveldb::Status opened = openDatabaseReadOnly(request.worldDir + "/db", &db);
    if (!opened.ok()) return failed(std::move(r), opened, request.worldDir);
    r.opened = true;
    worldAreasReader places(request.worldDir, request.kinds, request.radiusBlocks);
    std::optional<evidenceReader> evidence;
    if (request.evidenceKinds) evidence.emplace(request.evidenceKinds, request.builtBlocks);
    leveldb::Status read = places.readNamed(db->get());
    if (read.ok() && (evidence || places.wantsEveryRecord())) {
        // The one walk over every record, for both readers: the world is read
        // once however much is asked of it.
        bool cancelled = false;
        read = walkDatabase(
            db->get(),
            [&](std::string_view key, std::string_view value) {
                // Classified once per record and handed to both readers.
                const KeyInfo info = classifyKey(key);
                places.visit(key, info, value);
                if (evidence) evidence->visit(key, info, value);
            },
            cancel, &cancelled);
        // The cancel check below decides the outcome, so a stopped walk is not reported as a
        // failure.
        if (cancelled) read = leveldb::Status::OK();
    } else if (read.ok()) {
        read = places.readRanges(db->get());
    }
    // Tested before read.ok(), so a cancel wins over a read error and also drops the results of a
    // read that had just completed.
    if (cancel && cancel->load()) {
        r.status = worldAreasStatus::Cancelled;
        return r;
    }
    if (!read.ok()) return failed(std::move(r), read, request.worldDir);
    r.found = places.finish();
    if (evidence) r.evidence = evidence->finish();
    return r;
}

}  // namespace terrain
