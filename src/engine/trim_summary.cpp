/*
 * Turns a finished dry run into the summary of a trim, each line built twice: as an English
 * sentence and as an item of plain values. summarizeTrim narrows the rules to bounds once, then
 * passes through the dimensions in order, and for each trimmed one writes what it keeps, then what
 * it loses. The repair's lines come last and depend on no dimension being trimmed. Every line goes
 * through add, which keeps the two lists in step, and the helpers share one trimSummary, whose
 * warning flag is only ever raised.
 */
#include "engine/trim_summary.h"

#include <optional>

#include "nbt/leveldat.h"

namespace {

using item = trimSummaryItem;

// One takes the singular and everything else, zero included, the plural: "1 digest", "0 digests",
// "1,200 digests".
std::string plural(uint64_t n, const char* one, const char* many) {
    return groupedNumber(n) + " " + (n == 1 ? one : many);
}

// A line of the summary and its values, added together.
item* add(trimSummary& s, std::string line, item::kind what, int dim = -1, std::vector<int64_t> numbers = {}) {
    // Both lists grow by one in the same call, which is what makes lines[i] and items[i] the same
    // line. A push to only one of them would shift every later pair.
    s.lines.push_back(std::move(line));
    item i;
    i.what = what;
    i.dimension = dim;
    i.numbers = std::move(numbers);
    s.items.push_back(std::move(i));
    // Points into the vector, so it is good only until the next add, which may move the items.
    // Callers fill in the extra fields at once.
    return &s.items.back();
}

// What dimension d keeps: its rectangle (or none), its first areasNamed places
// one line each and the rest counted, and its margin.
void addKeptLines(trimSummary& s, int d, const DimensionRule& b, const dimensionValues& dv, size_t areasNamed) {
    const std::string name = dimensionName(d);
    // The rectangle's upper chunk bounds are exclusive, so the last kept block is bound * 16 - 1
    // and the last kept chunk is bound - 1. With chunkX1 -2 and chunkX2 3, the line gives blocks X
    // -32 to 47 and chunks -2 to 2. The bounds are widened to 64 bits before the multiplication,
    // so a far-off bound cannot overflow.
    auto n = [](int64_t v) { return std::to_string(v); };
    if (dv.rectangle)
        add(s,
            name + ": keep blocks X " + n(int64_t(b.chunkX1) * 16) + " to " + n(int64_t(b.chunkX2) * 16 - 1) +
                ", Z " + n(int64_t(b.chunkZ1) * 16) + " to " + n(int64_t(b.chunkZ2) * 16 - 1) + " (chunks " +
                n(b.chunkX1) + "," + n(b.chunkZ1) + " to " + n(int64_t(b.chunkX2) - 1) + "," +
                n(int64_t(b.chunkZ2) - 1) + ").",
            item::kind::KeepBlocks, d,
            {int64_t(b.chunkX1) * 16, int64_t(b.chunkX2) * 16 - 1, int64_t(b.chunkZ1) * 16,
             int64_t(b.chunkZ2) * 16 - 1, int64_t(b.chunkX1), int64_t(b.chunkZ1), int64_t(b.chunkX2) - 1,
             int64_t(b.chunkZ2) - 1});
    else
        add(s, name + ": keep only the areas below.", item::kind::KeepOnlyAreas, d);
    size_t i = 0;
    // i counts areas and lines counts places. If the places hold 3, 1 and 2 areas and areasNamed
    // is 2, the loop ends with i at 4, leaving 2 areas for the closing line.
    for (size_t lines = 0; i < dv.areas.size() && lines < areasNamed; ++lines) {
        // One line per place, as the Areas list shows them.
        const size_t n = placeLength(dv.areas, i);
        item* it = add(s,
                       "  Keep " +
                           (n == 1 ? describeArea(dv.areas[i])
                                   : "\"" + dv.areas[i].name + "\": " + plural(n, "area", "areas")) +
                           ".",
                       n == 1 ? item::kind::KeepArea : item::kind::KeepNamedAreas, d, {int64_t(n)});
        it->area = dv.areas[i];
        it->text = dv.areas[i].name;
        i += n;
    }
    // With areasNamed 0 the loop never ran and i is still 0, so this line covers every area and
    // leaves out "more"; the item's kind changes with the wording.
    if (i < dv.areas.size()) {
        const std::vector<keepArea> rest(dv.areas.begin() + long(i), dv.areas.end());
        const char* more = i > 0 ? "more " : "";
        const size_t places = countPlaces(rest);
        // The strings built for plural live until this whole statement ends, so their c_str
        // pointers stay good while it copies them.
        add(s,
            "  Keep " + plural(rest.size(), (std::string(more) + "area").c_str(), (std::string(more) + "areas").c_str()) +
                " in " +
                plural(places, (std::string(more) + "place").c_str(), (std::string(more) + "places").c_str()) + ".",
            i > 0 ? item::kind::KeepMoreAreas : item::kind::KeepAreasInPlaces, d,
            {int64_t(rest.size()), int64_t(places)});
    }
    if (dv.margin > 0)
        add(s, "  Plus " + plural(uint64_t(dv.margin), "chunk", "chunks") + " around every area.", item::kind::Margin,
            d, {int64_t(dv.margin)});
}

// What dimension d loses, and the warnings that go with it: a safe area left
// at zeros, every chunk gone, the world spawn's chunk gone.
void addDeletedLines(trimSummary& s, int d, const pruneValues& values, const PruneBounds& bounds,
                     const previewResult& plan) {
    const std::string name = dimensionName(d);
    const std::vector<chunkCell>& cells = plan.chunks[d];
    // The chunk figure is counted from the plan's cells against the bounds, while the other
    // figures come from the scan's counts.
    const uint64_t gone = deletedCells(cells, bounds, d);
    const DimensionCounts& c = plan.counts.dims[d];
    add(s,
        "  Deletes " + groupedNumber(gone) + " of " + plural(cells.size(), "chunk", "chunks") + ", " +
            plural(c.digests, "digest", "digests") + ", " + plural(c.entities, "entity", "entities") + " and " +
            plural(c.portals, "portal record", "portal records") + ".",
        item::kind::Deletes, d,
        {int64_t(gone), int64_t(cells.size()), int64_t(c.digests), int64_t(c.entities), int64_t(c.portals)});
    if (values.dimension(d).areaAllZeros) {
        // rfind from position 0 tests only the start of the name, so a name that already begins
        // with "The " gets no second article.
        const std::string the = name.rfind("The ", 0) == 0 ? "" : "The ";
        add(s, "  " + the + name + " safe area is still all zeros: only chunk 0,0 is kept.", item::kind::AllZeros, d);
        s.warning = true;
    }
    // Without the empty test, a dimension with no stored chunks would match as 0 of 0 and raise
    // the warning.
    if (!cells.empty() && gone == cells.size()) {
        add(s, "  All " + groupedNumber(gone) + " " + name + " chunks will be deleted.", item::kind::AllDeleted, d,
            {int64_t(gone)});
        s.warning = true;
    }
    // Everything below is for dimension 0 alone; a line meant for every dimension has to go above
    // this return.
    if (d != 0) return;
    // Players who join at the world spawn would land in a chunk the trim
    // deleted, and the game would make new terrain there for them.
    const std::optional<worldSpawn> spawn = readWorldSpawn(values.worldDir);
    // When the spawn cannot be read there is no line and no warning. Its block position is turned
    // into a chunk first, because the bounds are in chunks.
    if (spawn && isRemoved(bounds, 0, int32_t(blockToChunk(spawn->x)), int32_t(blockToChunk(spawn->z)))) {
        add(s,
            "  The world spawn (X " + std::to_string(spawn->x) + ", Z " + std::to_string(spawn->z) +
                ") is outside every kept area: its chunk is deleted, and players who join there get new "
                "terrain.",
            item::kind::SpawnDeleted, 0, {int64_t(spawn->x), int64_t(spawn->z)});
        s.warning = true;
    }
}

// The repair, which reaches every dimension, ticked or not: entities no digest
// lists, and the ids digests list without an entity, where.
void addRepairLines(trimSummary& s, const previewResult& plan) {
    // Column 3 holds the entities that belong to no dimension, so the loop below stops at 2.
    const DimensionCounts* dims = plan.counts.dims;
    if (dims[3].entities > 0)
        add(s, "Entities that no chunk digest lists: " + groupedNumber(dims[3].entities) + " will be deleted.",
            item::kind::Unlisted, -1, {int64_t(dims[3].entities)});
    std::string where;
    uint64_t lostIds = 0;
    std::vector<std::pair<int, uint64_t>> perDimension;
    for (int d = 0; d < 3; ++d) {
        if (dims[d].lostDigestValues == 0) continue;
        lostIds += dims[d].lostDigestValues;
        perDimension.emplace_back(d, dims[d].lostDigestValues);
        where += (where.empty() ? "" : ", ") + std::string(dimensionName(d)) + " " +
                 groupedNumber(dims[d].lostDigestValues);
    }
    // The sentence names only dimensions with a count above zero, and perDimension holds the same
    // ones in the same order.
    if (lostIds > 0)
        add(s,
            "Digests list " + plural(lostIds, "entity", "entities") + " that no longer exist (" + where +
                "): they are cut out of the digests, in every dimension, ticked or not.",
            item::kind::LostIds, -1, {int64_t(lostIds)})
            ->perDimension = std::move(perDimension);
}

}  // namespace

std::string groupedNumber(uint64_t n) {
    std::string digits = std::to_string(n);
    // Works from the right, so an inserted comma never shifts a place still to come: 1234567
    // becomes 1234,567 at 4, then 1,234,567 at 1. The index is signed because it runs below zero
    // to end the loop.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
    return digits;
}

trimSummary summarizeTrim(const std::string& worldName, const pruneValues& values, const previewResult& plan,
                          size_t areasNamed) {
    trimSummary s;
    add(s, "World: " + worldName, item::kind::World)->text = worldName;
    // The trim narrows its values with the same function, so the summary judges chunks by the same
    // bounds. The plan must come from these same values, or its counts would not fit them.
    const PruneBounds bounds = narrowBounds(values);
    bool any = false;
    for (int d = 0; d < 3; ++d) {
        if (!bounds.dims[d].trim) continue;
        any = true;
        addKeptLines(s, d, bounds.dims[d], values.dimension(d), areasNamed);
        addDeletedLines(s, d, values, bounds, plan);
    }
    if (!any) add(s, "No dimension is trimmed: nothing will be deleted.", item::kind::NothingTrimmed);
    addRepairLines(s, plan);
    return s;
}
