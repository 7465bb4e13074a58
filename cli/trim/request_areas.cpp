#include "request_areas.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "engine/areas_file.h"
#include "engine/keep_areas.h"
#include "engine/run_messages.h"
#include "terrain/areas_from_world.h"
#include "terrain/evidence.h"

namespace {

// The log's line and the run's end for a world whose areas could not be read:
// the same words and kinds the trim's own open and read would give.
RunOutcome readFailed(const terrain::worldAreasRead& read, Reporter& reporter) {
    reporter.log(std::string(read.opened ? " |- The world's database could not be read: "
                                         : " |- The world's database could not be opened: ") +
                 read.failure.ToString());
    RunOutcome failed;
    switch (read.status) {
        case terrain::worldAreasStatus::InUse: failed = outcome(OutcomeKind::InUse, kWorldInUseMessage); break;
        case terrain::worldAreasStatus::Damaged: failed = outcome(OutcomeKind::Damaged, read.error); break;
        default:
            failed = outcome(OutcomeKind::Failed,
                             "the world's database could not be read for --keep-from-world: " + read.failure.ToString());
            break;
    }
    failed.error = read.failure;
    return failed;
}

// One dimension's evidence areas into dv, with the line that counts them by kind.
void addEvidence(const Args& args, int d, const terrain::worldEvidence& evidence, dimensionValues& dv,
                 Reporter& reporter) {
    const uint32_t minBlocks = uint32_t(args.minBlocks.value_or(terrain::kDefaultMinBlocks));
    // Per kind, the chunks it selects on its own; a chunk may show several.
    std::array<uint64_t, terrain::kEvidenceKinds> perKind{};
    uint64_t chunks = 0;
    std::vector<keepArea> areas =
        terrain::evidenceAreas(evidence.chunks[d], args.evidenceKinds, minBlocks, &perKind, 0, &chunks);
    std::string line =
        " |- " + std::string(dimensionName(d)) + ": " + std::to_string(chunks) + " chunks with player evidence (";
    bool first = true;
    for (int k = 0; k < terrain::kEvidenceKinds; ++k) {
        if (!(args.evidenceKinds & (1u << k))) continue;
        line += (first ? "" : ", ") + std::string(terrain::evidenceWord(k)) + " " + std::to_string(perKind[size_t(k)]);
        first = false;
    }
    reporter.log(line + "), " + std::to_string(areas.size()) + " areas");
    dv.areas.insert(dv.areas.end(), std::make_move_iterator(areas.begin()), std::make_move_iterator(areas.end()));
}

// The areas --keep-from-world names, read from the world without changing it,
// into each dimension the trim names.
RunOutcome addWorldAreas(const Args& args, pruneValues& values, Reporter& reporter) {
    // The list is an input like the areas file: judged before the world is opened.
    terrain::builtBlockList blocks;
    if (args.builtBlocksFile) {
        std::string error;
        if (!terrain::loadBuiltBlockList(*args.builtBlocksFile, &blocks, &error))
            throw UsageError{"--built-blocks: " + error};
    }
    reporter.log("");
    reporter.log("-> Reading keep areas from the world...");
    terrain::worldAreasRequest request;
    request.worldDir = args.world;
    request.kinds = args.worldKinds;
    request.radiusBlocks = args.radiusChunks * 16;
    request.evidenceKinds = args.evidenceKinds;
    request.builtBlocks = args.builtBlocksFile ? &blocks : nullptr;
    const terrain::worldAreasRead read = terrain::readAreasFromWorld(request);
    if (read.status != terrain::worldAreasStatus::Ok) return readFailed(read, reporter);
    for (int d = 0; d < 3; ++d) {
        dimensionValues& dv = values.dimension(d);
        if (!dv.trim) continue;
        if (args.worldKinds) {
            const std::vector<keepArea>& found = read.found.areas[d];
            reporter.log(" |- " + std::string(dimensionName(d)) + ": " + std::to_string(found.size()) + " areas");
            dv.areas.insert(dv.areas.end(), found.begin(), found.end());
        }
        if (args.evidenceKinds) addEvidence(args, d, read.evidence, dv, reporter);
    }
    for (const std::string& skipped : read.found.skipped) reporter.log(" |- Skipped an unreadable record: " + skipped);
    for (const std::string& skipped : read.evidence.skipped)
        reporter.log(" |- Skipped an unreadable record: " + skipped);
    return outcome(OutcomeKind::Completed);
}

}  // namespace

RunOutcome addKeepAreas(const Args& args, pruneValues& values, Reporter& reporter) {
    std::string error;
    if (args.keepFile && !addKeepFile(*args.keepFile, values, &error)) throw UsageError{error};
    if (args.margin)
        for (int d = 0; d < 3; ++d)
            if (values.dimension(d).trim) values.dimension(d).margin = int32_t(*args.margin);
    if (args.worldKinds != 0 || args.evidenceKinds != 0) {
        const RunOutcome read = addWorldAreas(args, values, reporter);
        if (!read.ok()) return read;
    }
    const std::string tooMany = checkKeepAreas(values);
    if (!tooMany.empty()) throw UsageError{tooMany};
    return outcome(OutcomeKind::Completed);
}
