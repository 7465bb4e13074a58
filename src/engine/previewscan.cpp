#include "engine/previewscan.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "engine/run_messages.h"
#include "engine/world_keys.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "leveldb/iterator.h"

namespace {

// Dimension numbers outside 0..2 are never deleted; whatever is charged to "no
// dimension" lands in the fourth column.
int column(int32_t dim) { return dim >= 0 && dim <= 2 ? dim : 3; }

// Passes every report on and turns a pending cancel into previewCancelled. Logs are
// dropped: the preview shows numbers, not the run's console.
class cancellingReporter : public Reporter {
public:
    cancellingReporter(Reporter& inner, const std::atomic<bool>& cancel) : inner_(inner), cancel_(cancel) {}
    void log(const std::string&) override {}
    void progress(int p) override {
        check();
        inner_.progress(p);
    }
    void format(const std::string& t) override { inner_.format(t); }
    void label(const std::string& t) override {
        check();
        inner_.label(t);
    }
    void check() const {
        if (cancel_.load(std::memory_order_relaxed)) throw previewCancelled{};
    }

private:
    Reporter& inner_;
    const std::atomic<bool>& cancel_;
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
    if ((++seen_ & 0x3FF) == 0 && cancel_ && cancel_->load(std::memory_order_relaxed)) throw previewCancelled{};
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
    cancellingReporter rep(r, cancel);
    try {
        // Declared before the handle so the handle is closed first: the options'
        // cache and compressors must outlive it.
        WorldOptions options(true);
        leveldb::DB* raw = nullptr;
        rep.label("Opening the world...");
        const leveldb::Status opened = leveldb::DB::Open(options.options, values.worldDir + "/db", &raw);
        if (!opened.ok()) {
            result.status = opened.IsInUse() ? previewStatus::InUse
                            : isDamage(opened) ? previewStatus::Damaged
                                               : previewStatus::OpenFailed;
            result.error = isDamage(opened) ? damageMessage(opened, values.worldDir + "/db") : opened.ToString();
            return result;
        }
        std::unique_ptr<leveldb::DB> db(raw);

        // The same number the trim's first step counts: it is the scan's progress
        // denominator there and here.
        rep.label("Counting keys...");
        uint64_t count = 0;
        {
            // Checksums verified: a preview of a damaged world must say so, not
            // draw whatever the damaged blocks happen to decode to.
            leveldb::ReadOptions ro;
            ro.verify_checksums = true;
            std::unique_ptr<leveldb::Iterator> it(db->NewIterator(ro));
            for (it->SeekToFirst(); it->Valid(); it->Next()) {
                if ((++count & 0xFFF) == 0) rep.check();
            }
            if (!it->status().ok()) {
                result.status = isDamage(it->status()) ? previewStatus::Damaged : previewStatus::ReadFailed;
                result.error = isDamage(it->status()) ? damageMessage(it->status(), values.worldDir + "/db")
                                                      : it->status().ToString();
                return result;
            }
        }
        result.keyCount = count;

        trimPlanObserver observer(result, &cancel, true, also);
        const bool ok = pruneDatabase(db.get(), narrowBounds(values), count, rep, &result.totals, true, &observer);
        db.reset();  // releases the lock before the results are drawn
        if (!ok) {
            result.status =
                isDamage(result.totals.readError) ? previewStatus::Damaged : previewStatus::ReadFailed;
            result.error = isDamage(result.totals.readError)
                               ? damageMessage(result.totals.readError, values.worldDir + "/db")
                               : "The database could not be read completely.";
        } else {
            result.status = previewStatus::Ok;
        }
    } catch (const previewCancelled&) {
        result.status = previewStatus::Cancelled;
        for (auto& cells : result.chunks) std::vector<chunkCell>().swap(cells);
        return result;
    } catch (const std::exception& e) {
        result.status = previewStatus::ReadFailed;
        result.error = e.what();
    } catch (...) {
        result.status = previewStatus::ReadFailed;
        result.error = "The scan stopped unexpectedly.";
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
