/*
 * Builds the result of a run as one JSON document and hands it to the output guard to publish.
 * reportJson starts from reportHead, then adds what was asked for, the counts for each of three
 * dimensions, the step times and the outcome. Members keep the order in which they are added.
 */
#include "report.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/areas_file.h"
#include "engine/output_paths.h"
#include "platform/platform.h"

// Empty text becomes null, so a script reads null in "error" when no error was recorded.
nlohmann::ordered_json textOrNull(const std::string& text) {
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

nlohmann::ordered_json reportHead(const char* format, const std::string& version) {
    nlohmann::ordered_json o;
    // Has to stay the first member: kReportSignature, by which a leftover temporary report is
    // known, begins with it.
    o["format"] = format;
    // The number of the report's format, separate from the program's version below.
    o["version"] = 1;
    o["program"] = {{"name", "tessellon-trim"}, {"version", version}};
    return o;
}

std::string reportJson(const trimReport& r) {
    using json = nlohmann::ordered_json;
    // Indexed by the same d as the request and the counts, so the order here must match theirs.
    const char* keys[3] = {"overworld", "nether", "end"};
    json o = reportHead("tessellon-trim-report", r.version);
    setPathMember(o, "world", r.world);
    if (r.out.empty())
        o["out"] = nullptr;
    else
        setPathMember(o, "out", r.out);
    o["dryRun"] = r.dryRun;
    o["repair"] = r.repair;
    o["optimize"] = r.request.optimize;
    json dimensions = json::object();
    for (int d = 0; d < 3; ++d) {
        const dimensionValues& v = r.request.dimension(d);
        const DimensionCounts& found = r.plan.counts.found[d];
        const DimensionCounts& gone = r.plan.counts.dims[d];
        json dim;
        dim["trimmed"] = v.trim;
        // An untrimmed dimension gets no keepChunks, margin or areas, but its counts still follow.
        // A rectangle's end is held as one past the last chunk, so chunkX2 = 32 is written as x2 =
        // 31.
        if (v.trim) {
            // Both ends inclusive, as a user reads chunk coordinates.
            if (v.rectangle)
                dim["keepChunks"] = {{"x1", v.chunkX1}, {"z1", v.chunkZ1}, {"x2", v.chunkX2 - 1}, {"z2", v.chunkZ2 - 1}};
            dim["margin"] = v.margin;
            dim["areas"] = json::array();
            for (const keepArea& a : v.areas) dim["areas"].push_back(keepAreaJson(a));
        }
        dim["found"] = {{"chunkRecords", found.chunks}, {"digests", found.digests}};
        dim["deleted"] = {{"chunkRecords", gone.chunks},   {"digests", gone.digests},
                          {"entities", gone.entities},     {"lostDigestValues", gone.lostDigestValues},
                          {"portalRecords", gone.portals}, {"bytes", gone.bytes}};
        dimensions[keys[d]] = std::move(dim);
    }
    o["dimensions"] = std::move(dimensions);
    // The loop covers slots 0 to 2; slot 3 of dims belongs to none of the named dimensions, so its
    // entities are given outside them.
    o["entitiesListedByNoDigest"] = r.plan.counts.dims[3].entities;
    // Unless the run started, stats holds no result: both flags are then false and the byte counts
    // null.
    o["deleted"] = r.ran && r.stats.deleted;
    o["optimized"] = r.ran && r.stats.optimized;
    o["databaseBytes"] =
        r.ran ? json{{"before", r.stats.dbBytesBefore}, {"after", r.stats.dbBytesAfter}} : json(nullptr);
    // A step of 1.23456 s is written as 1235 / 1000 = 1.235.
    json steps = json::array();
    // Milliseconds are all a timer can tell apart from one run to the next.
    for (const auto& [step, seconds] : r.steps)
        steps.push_back({{"step", step}, {"seconds", std::round(seconds * 1000) / 1000}});
    o["steps"] = std::move(steps);
    if (r.backup.empty())
        o["backup"] = nullptr;
    else
        setPathMember(o, "backup", r.backup);
    o["exitStatus"] = r.exitStatus;
    o["error"] = textOrNull(r.error);
    return jsonText(o);
}

// The whole text is built in memory before publish is called, and publish's answer is returned as
// it is.
bool writeReport(const OutputGuard& guard, const std::string& path, const trimReport& report, std::string* error) {
    // Through a temporary file beside it that only a killed run of ours can have
    // left: a reader never sees half a report, and nothing else is written over.
    return guard.publish(path, reportJson(report), ".partial", kReportSignature, error);
}
