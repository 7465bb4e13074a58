#include "engine/previewscan.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "engine/run_messages.h"
#include "engine/world_keys.h"
#include "engine/trim_world.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"

namespace {

// Dimension numbers outside 0..2 are never deleted; whatever is charged to "no
// dimension" lands in the fourth column.
int column(int32_t dim) { return dim >= 0 && dim <= 2 ? dim : 3; }

// Shows the run's steps on the preview's bar: logs are dropped (the preview shows
// numbers, not the run's console), the key count is "Counting keys..." without a
// percentage, and the run's closing label is left to the window's result.
class previewReporter : public Reporter {
public:
    explicit previewReporter(Reporter& inner) : inner_(inner) {}
    void log(const std::string&) override {}
    void progress(int p) override {
        if (!counting_) inner_.progress(p);
    }
    void format(const std::string& t) override {
        if (!counting_) inner_.format(t);
    }
    void label(const std::string& t) override {
        counting_ = t.rfind("[1/6]", 0) == 0;
        if (counting_)
            inner_.label("Counting keys...");
        else if (t.rfind("[", 0) == 0 || t == "Done...")
            inner_.label(t);
    }

private:
    Reporter& inner_;
    bool counting_ = false;
};

void sortAndMerge(std::vector<chunkCell>& cells) {
    std::sort(cells.begin(), cells.end(),
              [](const chunkCell& a, const chunkCell& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    size_t out = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (out > 0 && cells[out - 1].x == cells[i].x && cells[out - 1].z == cells[i].z)
            cells[out - 1].bytes += cells[i].bytes;
        else
            cells[out++] = cells[i];
    }
    cells.resize(out);
    cells.shrink_to_fit();
}

void addCounts(previewCounts& to, const previewCounts& c) {
    to.chunks += c.chunks;
    to.digests += c.digests;
    to.entities += c.entities;
    to.lostDigestValues += c.lostDigestValues;
    to.portals += c.portals;
    to.bytes += c.bytes;
}

}  // namespace

trimPlanObserver::trimPlanObserver(previewResult& result, const std::atomic<bool>* cancel, bool keepCells,
                                   PruneObserver* also)
    : result_(result), cancel_(cancel), keepCells_(keepCells), also_(also) {}

void trimPlanObserver::record(const KeyInfo& info, std::string_view key, std::string_view value, bool removed) {
    // Every chunk and digest record passes here, so a cancel is seen within a
    // handful of keys even where the bar moves only once per percent.
    if ((++seen_ & 0x3FF) == 0 && cancel_ && cancel_->load(std::memory_order_relaxed)) throw RunCancelled{};
    if (also_) also_->record(info, key, value, removed);
    const uint64_t bytes = key.size() + value.size();
    if (info.dim >= 0 && info.dim <= 2) {
        previewCounts& f = result_.found[info.dim];
        ++(info.kind == KeyKind::Digest ? f.digests : f.chunks);
        f.bytes += bytes;
    }
    if (keepCells_ && info.dim >= 0 && info.dim <= 2) {
        // A chunk's records sit next to each other in key order, so merging with
        // the last cell keeps one cell per chunk; digests, which live in their own
        // key range, are merged when the scan is over.
        std::vector<chunkCell>& cells = result_.chunks[info.dim];
        if (!cells.empty() && cells.back().x == info.x && cells.back().z == info.z)
            cells.back().bytes += bytes;
        else
            cells.push_back({info.x, info.z, bytes});
    }
    if (!removed) return;
    previewCounts& c = result_.dims[column(info.dim)];
    if (info.kind == KeyKind::Digest) {
        ++c.digests;
        // The entities this digest lists go with it unless a kept digest lists
        // them too; remember whose they were to charge them to this dimension.
        for (size_t off = 0; off + 8 <= value.size(); off += 8)
            listedByRemoved_.emplace_back(readActorIdBE(value.data() + off), column(info.dim));
    } else {
        ++c.chunks;
    }
    c.bytes += bytes;
}

void trimPlanObserver::lostEntity(int64_t actorId, uint64_t keySize, uint64_t valueSize) {
    if (!sorted_) {
        std::sort(listedByRemoved_.begin(), listedByRemoved_.end());
        sorted_ = true;
    }
    auto it = std::lower_bound(listedByRemoved_.begin(), listedByRemoved_.end(),
                               std::make_pair(actorId, INT32_MIN));
    const int col = (it != listedByRemoved_.end() && it->first == actorId) ? it->second : 3;
    previewCounts& c = result_.dims[col];
    ++c.entities;
    c.bytes += keySize + valueSize;
}

void trimPlanObserver::lostDigestValue(int64_t, std::string_view digestKey) {
    ++result_.dims[column(classifyKey(digestKey).dim)].lostDigestValues;
}

void trimPlanObserver::portalRemoved(int32_t dim) { ++result_.dims[column(dim)].portals; }

long findChunkCell(const std::vector<chunkCell>& cells, int32_t x, int32_t z) {
    auto it = std::lower_bound(cells.begin(), cells.end(), std::make_pair(x, z),
                               [](const chunkCell& c, const std::pair<int32_t, int32_t>& p) {
                                   return c.x != p.first ? c.x < p.first : c.z < p.second;
                               });
    if (it == cells.end() || it->x != x || it->z != z) return -1;
    return static_cast<long>(it - cells.begin());
}

previewResult scanWorldPreview(const pruneValues& values, const std::atomic<bool>& cancel, Reporter& r,
                               PruneObserver* also) {
    previewResult result;
    result.anySelected = anyDimensionSelected(values);
    const std::string dbDir = values.worldDir + "/db";
    if (cancel.load(std::memory_order_relaxed)) {
        result.status = previewStatus::Cancelled;
        return result;
    }
    previewReporter rep(r);
    rep.label("Opening the world...");
    trimPlanObserver observer(result, &cancel, true, also);
    RunOptions options;
    options.dryRun = true;
    options.repair = true;  // scans with no dimension ticked too: the map shows every chunk
    options.observer = &observer;
    options.cancel = &cancel;
    // The run closes the database, releasing its lock, before it returns.
    TrimResult run = trimWorld(values, BackupChoice{}, rep, options);
    result.keyCount = run.keyCount;
    if (run.status == RunStatus::Cancelled) {
        result.status = previewStatus::Cancelled;
        for (auto& cells : result.chunks) std::vector<chunkCell>().swap(cells);
        return result;
    }
    if (!run.openError.ok()) {
        const leveldb::Status& s = run.openError;
        result.status = s.IsInUse() ? previewStatus::InUse : isDamage(s) ? previewStatus::Damaged : previewStatus::OpenFailed;
        result.error = isDamage(s) ? damageMessage(s, dbDir) : s.ToString();
        return result;
    }
    if (!run.countError.ok()) {
        // A preview of a damaged world must say so, not draw whatever the damaged
        // blocks happen to decode to.
        const leveldb::Status& s = run.countError;
        result.status = isDamage(s) ? previewStatus::Damaged : previewStatus::ReadFailed;
        result.error = isDamage(s) ? damageMessage(s, dbDir) : s.ToString();
        return result;
    }
    if (run.scanned) {
        // The scan's numbers only, as a real run logs them.
        result.totals = std::move(run.stats);
        result.totals.failure.clear();
        result.totals.damage.clear();
        result.totals.dbBytesBefore = result.totals.dbBytesAfter = 0;
    }
    if (run.threw) {
        result.status = previewStatus::ReadFailed;
        result.error = run.exception.empty() ? "The scan stopped unexpectedly." : run.exception;
    } else if (!run.scanned || !run.scanOk) {
        const leveldb::Status& s = result.totals.readError;
        result.status = isDamage(s) ? previewStatus::Damaged : previewStatus::ReadFailed;
        result.error = isDamage(s) ? damageMessage(s, dbDir) : "The database could not be read completely.";
    } else {
        result.status = previewStatus::Ok;
    }
    finishPlan(result);
    return result;
}

void finishPlan(previewResult& result) {
    for (auto& cells : result.chunks) sortAndMerge(cells);
    if (!result.anySelected) {
        // A trim with no ticked dimension only optimizes: it never scans, so
        // nothing at all would be deleted.
        for (previewCounts& c : result.dims) c = previewCounts{};
        result.totals.lostEntities = 0;
        result.totals.lostDigestValues = 0;
        result.totals.bytesToDelete = 0;
        result.totals.portalRecordsRemoved = 0;
    }
    result.total = previewCounts{};
    for (const previewCounts& c : result.dims) addCounts(result.total, c);
}
