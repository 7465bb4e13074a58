#include "engine/trim_summary.h"

#include <optional>

#include "nbt/leveldat.h"

namespace {

std::string plural(uint64_t n, const char* one, const char* many) {
    return groupedNumber(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string groupedNumber(uint64_t n) {
    std::string digits = std::to_string(n);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
    return digits;
}

trimSummary summarizeTrim(const std::string& worldName, const pruneValues& values, const previewResult& plan,
                          size_t areasNamed) {
    trimSummary s;
    s.lines.push_back("World: " + worldName);
    const PruneBounds bounds = narrowBounds(values);
    bool any = false;
    for (int d = 0; d < 3; ++d) {
        const DimensionRule& b = bounds.dims[d];
        if (!b.trim) continue;
        any = true;
        const std::string name = dimensionName(d);
        auto n = [](int64_t v) { return std::to_string(v); };
        const dimensionValues& dv = values.dimension(d);
        if (dv.rectangle)
            s.lines.push_back(name + ": keep blocks X " + n(int64_t(b.chunkX1) * 16) + " to " +
                              n(int64_t(b.chunkX2) * 16 - 1) + ", Z " + n(int64_t(b.chunkZ1) * 16) + " to " +
                              n(int64_t(b.chunkZ2) * 16 - 1) + " (chunks " + n(b.chunkX1) + "," + n(b.chunkZ1) +
                              " to " + n(int64_t(b.chunkX2) - 1) + "," + n(int64_t(b.chunkZ2) - 1) + ").");
        else
            s.lines.push_back(name + ": keep only the areas below.");
        size_t i = 0;
        for (size_t lines = 0; i < dv.areas.size() && lines < areasNamed; ++lines) {
            // One line per place, as the Areas list shows them.
            const size_t n = placeLength(dv.areas, i);
            s.lines.push_back("  Keep " + (n == 1 ? describeArea(dv.areas[i])
                                                  : "\"" + dv.areas[i].name + "\": " + plural(n, "area", "areas")) +
                              ".");
            i += n;
        }
        if (i < dv.areas.size()) {
            const std::vector<keepArea> rest(dv.areas.begin() + long(i), dv.areas.end());
            const char* more = i > 0 ? "more " : "";
            s.lines.push_back("  Keep " + plural(rest.size(), (std::string(more) + "area").c_str(),
                                                 (std::string(more) + "areas").c_str()) +
                              " in " +
                              plural(countPlaces(rest), (std::string(more) + "place").c_str(),
                                     (std::string(more) + "places").c_str()) +
                              ".");
        }
        if (dv.margin > 0) s.lines.push_back("  Plus " + plural(uint64_t(dv.margin), "chunk", "chunks") + " around every area.");
        const std::vector<chunkCell>& cells = plan.chunks[d];
        uint64_t gone = 0;
        for (const chunkCell& c : cells)
            if (isRemoved(bounds, d, c.x, c.z)) ++gone;
        const previewCounts& c = plan.dims[d];
        s.lines.push_back("  Deletes " + groupedNumber(gone) + " of " + plural(cells.size(), "chunk", "chunks") +
                          ", " + plural(c.digests, "digest", "digests") + ", " +
                          plural(c.entities, "entity", "entities") + " and " +
                          plural(c.portals, "portal record", "portal records") + ".");
        if (dv.areaAllZeros) {
            const std::string the = name.rfind("The ", 0) == 0 ? "" : "The ";
            s.lines.push_back("  " + the + name + " safe area is still all zeros: only chunk 0,0 is kept.");
            s.warning = true;
        }
        if (!cells.empty() && gone == cells.size()) {
            s.lines.push_back("  All " + groupedNumber(gone) + " " + name + " chunks will be deleted.");
            s.warning = true;
        }
        if (d == 0) {
            // Players who join at the world spawn would land in a chunk the trim
            // deleted, and the game would make new terrain there for them.
            const std::optional<worldSpawn> spawn = readWorldSpawn(values.worldDir);
            if (spawn && isRemoved(bounds, 0, int32_t(blockToChunk(spawn->x)), int32_t(blockToChunk(spawn->z)))) {
                s.lines.push_back("  The world spawn (X " + std::to_string(spawn->x) + ", Z " + std::to_string(spawn->z) +
                                  ") is outside every kept area: its chunk is deleted, and players who join there "
                                  "get new terrain.");
                s.warning = true;
            }
        }
    }
    if (!any) s.lines.push_back("No dimension is trimmed: nothing will be deleted.");
    if (plan.dims[3].entities > 0)
        s.lines.push_back("Entities that no chunk digest lists: " + groupedNumber(plan.dims[3].entities) +
                          " will be deleted.");
    // The repair reaches every dimension, ticked or not: say so, where.
    std::string where;
    uint64_t lostIds = 0;
    for (int d = 0; d < 3; ++d) {
        if (plan.dims[d].lostDigestValues == 0) continue;
        lostIds += plan.dims[d].lostDigestValues;
        where += (where.empty() ? "" : ", ") + std::string(dimensionName(d)) + " " +
                 groupedNumber(plan.dims[d].lostDigestValues);
    }
    if (lostIds > 0)
        s.lines.push_back("Digests list " + plural(lostIds, "entity", "entities") + " that no longer exist (" + where +
                          "): they are cut out of the digests, in every dimension, ticked or not.");
    return s;
}
