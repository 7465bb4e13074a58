#include "engine/previewscan.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

#include "engine/run_messages.h"
#include "engine/world_keys.h"
#include "engine/trim_world.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"
#include "leveldb/stored_sizes.h"
#include "platform/platform.h"

namespace {

// Shows the run's steps on the preview's bar: logs are dropped (the preview shows
// numbers, not the run's console), the pass that counts the keys while it reads
// them is "Reading the world..." without a percentage (the total is known only at
// its end), and the run's closing label is left to the window's result.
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
            inner_.label("Reading the world...");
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

// Every table of the database, read block by block and merged in key order:
// the newest stored version of each record, its share of its block's stored
// bytes, goes to the column it would be deleted from. Older versions and
// deletion markers are left out: an optimize drops them with or without the trim
// (a world trimmed before without optimize, or restored into, holds many), so
// deleting a record frees only its newest version. Entities depend on which
// digests stay, known only when the scan is over, so their shares are kept by id
// for matching afterwards.
struct storedShares {
    double columns[4] = {};
    // Keys and values of the versions behind columns, against which the scan's
    // own figure of the deleted records is set (see scaleToScan).
    uint64_t rawFound[4] = {};
    struct entity {
        int64_t id;
        double share;
        uint64_t raw;
        bool operator<(const entity& o) const { return id < o.id; }
    };
    std::vector<entity> entities;  // by actor id, newest version only
    double stored = 0;             // every newest value's share, and
    uint64_t raw = 0;              // its key and value: the tables' compression
    bool ok = false;
};

void walkStoredShares(const std::string& dbDir, const pruneValues& values, const std::atomic<bool>& cancel,
                      storedShares* out) {
    out->ok = false;
    std::vector<std::string> names;
    std::string error;
    if (!platform::listDirectory(dbDir, &names, &error)) return;
    const PruneBounds bounds = narrowBounds(values);
    const bool any = anyDimensionSelected(values);
    // No compressors given: the storage engine's own decoders read every id the
    // game writes.
    const leveldb::Options options;
    std::vector<std::string> tables;
    for (const std::string& name : names) {
        const bool table = (name.size() > 4 && name.compare(name.size() - 4, 4, ".ldb") == 0) ||
                           (name.size() > 4 && name.compare(name.size() - 4, 4, ".sst") == 0);
        if (table) tables.push_back(dbDir + "/" + name);
    }
    bool stopped = false;
    uint64_t seen = 0;
    const leveldb::Status s = leveldb::ForEachNewestStoredShare(
        options, tables, [&](const leveldb::Slice& k, size_t valueSize, double share) {
            if ((++seen & 0x3FF) == 0 && cancel.load(std::memory_order_relaxed)) {
                stopped = true;
                return false;
            }
            const uint64_t raw = k.size() + valueSize;
            out->stored += share;
            out->raw += raw;
            const KeyInfo info = classifyKey(std::string_view(k.data(), k.size()));
            if (info.kind == KeyKind::Entity) {
                out->entities.push_back({info.actorId, share, raw});
            } else if (any && (info.kind == KeyKind::Chunk || info.kind == KeyKind::Digest) &&
                       isRemoved(bounds, info.dim, info.x, info.z)) {
                out->columns[dimensionColumn(info.dim)] += share;
                out->rawFound[dimensionColumn(info.dim)] += raw;
            }
            return true;
        });
    if (!s.ok() || stopped) return;
    std::sort(out->entities.begin(), out->entities.end());
    out->ok = true;
}

// Adds the shares of the lost entities (sorted by id, like shares.entities) to
// their columns.
void addLostEntityShares(storedShares& shares, const std::vector<std::pair<int64_t, int32_t>>& lost) {
    auto e = shares.entities.begin();
    for (const auto& [id, col] : lost) {
        e = std::lower_bound(e, shares.entities.end(), storedShares::entity{id, 0, 0});
        for (; e != shares.entities.end() && e->id == id; ++e) {
            shares.columns[col] += e->share;
            shares.rawFound[col] += e->raw;
        }
    }
}

// The tables alone do not see the write-ahead log: a record written or deleted
// there since the last table differs from the scan, which reads the log too. The
// scan's size of a column's deleted records is exact, so each column's bytes on
// disk are that size at the compression the tables give the column's records;
// a column no table holds takes the tables' compression as a whole.
void scaleToScan(storedShares& shares, const DimensionCounts (&dims)[4]) {
    const double overall = shares.raw ? shares.stored / double(shares.raw) : 1.0;
    for (int c = 0; c < 4; ++c) {
        const double ratio = shares.rawFound[c] ? shares.columns[c] / double(shares.rawFound[c]) : overall;
        shares.columns[c] = double(dims[c].bytes) * ratio;
    }
}

void finishCells(previewResult& result) {
    for (auto& cells : result.chunks) sortAndMerge(cells);
    if (!result.anySelected) {
        // A trim with no ticked dimension only optimizes: it never scans, so
        // nothing at all would be deleted.
        for (DimensionCounts& c : result.counts.dims) c = DimensionCounts{};
        for (uint64_t& b : result.diskBytes) b = 0;
    }
}

// Starts measuring the tables' stored shares on a thread of its own, unless
// nothing is deleted (then nothing need be measured) or no thread is to be had
// (then the figures on disk are left unmeasured).
std::thread startMeasuring(const std::string& dbDir, const pruneValues& values, const std::atomic<bool>& cancel,
                           storedShares& shares) {
    try {
        return std::thread([&dbDir, &values, &cancel, &shares] {
            try {
                walkStoredShares(dbDir, values, cancel, &shares);
            } catch (...) {
                shares.ok = false;
            }
        });
    } catch (...) {
        return std::thread();
    }
}

}  // namespace

trimPlanObserver::trimPlanObserver(previewResult& result, const std::atomic<bool>* cancel, PruneObserver* also)
    : result_(result), cancel_(cancel), also_(also) {}

void trimPlanObserver::record(const KeyInfo& info, std::string_view key, std::string_view value, bool removed) {
    // Every chunk and digest record passes here, so a cancel is seen within a
    // handful of keys even where the bar moves only once per percent.
    if ((++seen_ & 0x3FF) == 0 && cancel_ && cancel_->load(std::memory_order_relaxed)) throw RunCancelled{};
    if (also_) also_->record(info, key, value, removed);
    if (info.dim < 0 || info.dim > 2) return;
    // A chunk's records sit next to each other in key order, so merging with the
    // last cell keeps one cell per chunk; digests, which live in their own key
    // range, are merged when the scan is over.
    const uint64_t bytes = key.size() + value.size();
    std::vector<chunkCell>& cells = result_.chunks[info.dim];
    if (!cells.empty() && cells.back().x == info.x && cells.back().z == info.z)
        cells.back().bytes += bytes;
    else
        cells.push_back({info.x, info.z, bytes});
}

void trimPlanObserver::lostEntity(int64_t actorId, int column) { lost_.emplace_back(actorId, column); }

const std::vector<std::pair<int64_t, int32_t>>& trimPlanObserver::lostEntityColumns() {
    std::sort(lost_.begin(), lost_.end());
    return lost_;
}

long findChunkCell(const std::vector<chunkCell>& cells, int32_t x, int32_t z) {
    auto it = std::lower_bound(cells.begin(), cells.end(), std::make_pair(x, z),
                               [](const chunkCell& c, const std::pair<int32_t, int32_t>& p) {
                                   return c.x != p.first ? c.x < p.first : c.z < p.second;
                               });
    if (it == cells.end() || it->x != x || it->z != z) return -1;
    return static_cast<long>(it - cells.begin());
}

previewResult scanWorldPreview(const pruneValues& values, const std::atomic<bool>& cancel, Reporter& r,
                               PruneObserver* also, bool measureDisk) {
    previewResult result;
    result.anySelected = anyDimensionSelected(values);
    const std::string dbDir = values.worldDir + "/db";
    if (cancel.load(std::memory_order_relaxed)) {
        result.outcome.kind = OutcomeKind::Cancelled;
        return result;
    }
    previewReporter rep(r);
    rep.label("Opening the world...");
    trimPlanObserver observer(result, &cancel, also);
    RunOptions options;
    options.dryRun = true;
    options.repair = true;  // scans with no dimension ticked too: the map shows every chunk
    options.observer = &observer;
    options.cancel = &cancel;
    // The tables are read a second time, for their stored sizes, on the other
    // core while the scan runs; the world cannot change while it is read.
    storedShares shares;
    std::thread measuring;
    if (measureDisk && result.anySelected) measuring = startMeasuring(dbDir, values, cancel, shares);
    // The run closes the database, releasing its lock, before it returns.
    const TrimResult run = trimWorld(values, BackupChoice{}, rep, options);
    if (measuring.joinable()) measuring.join();
    result.outcome = run.outcome;
    // Only the scan's numbers: a run that did not scan has none.
    result.counts = run.stats.counts;
    if (result.outcome.kind == OutcomeKind::Cancelled) {
        for (auto& cells : result.chunks) std::vector<chunkCell>().swap(cells);
        return result;
    }
    if (run.stoppedBeforeScan) return result;
    if (shares.ok && result.anySelected) {
        addLostEntityShares(shares, observer.lostEntityColumns());
        scaleToScan(shares, result.counts.dims);
        for (int c = 0; c < 4; ++c) result.diskBytes[c] = static_cast<uint64_t>(std::llround(shares.columns[c]));
    }
    result.diskMeasured = shares.ok || (measureDisk && !result.anySelected);
    finishCells(result);
    if (result.anySelected) {
        const PruneBounds bounds = narrowBounds(values);
        for (int d = 0; d < 3; ++d) result.wholeChunks[d] = deletedCells(result.chunks[d], bounds, d);
    }
    return result;
}

uint64_t deletedCells(const std::vector<chunkCell>& cells, const PruneBounds& bounds, int dim) {
    uint64_t gone = 0;
    for (const chunkCell& c : cells)
        if (isRemoved(bounds, dim, c.x, c.z)) ++gone;
    return gone;
}

void finishPlan(previewResult& result, const PruneStats& stats) {
    result.counts = stats.counts;
    finishCells(result);
}
