#include "report.h"

#include "engine/areas_file.h"
#include "engine/output_paths.h"
#include "platform/platform.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string q(const std::string& text) { return jsonQuoted(text); }

std::string areaJson(const keepArea& a) {
    std::ostringstream o;
    o << "{\"name\": " << q(a.name);
    if (a.kind == keepArea::shape::circle)
        o << ", \"shape\": \"circle\", \"x\": " << a.x << ", \"z\": " << a.z << ", \"radius\": " << a.radius;
    else
        o << ", \"shape\": \"rectangle\", \"x1\": " << a.x1 << ", \"z1\": " << a.z1 << ", \"x2\": " << a.x2
          << ", \"z2\": " << a.z2;
    return o.str() + "}";
}

}  // namespace

std::string reportJson(const trimReport& r) {
    const char* keys[3] = {"overworld", "nether", "end"};
    const dimensionValues* dims[3] = {&r.request.overworld, &r.request.nether, &r.request.end};
    std::ostringstream o;
    o << kReportSignature << ",\n  \"version\": 1,\n";
    o << "  \"program\": {\"name\": \"tessellon-trim\", \"version\": " << q(r.version) << "},\n";
    o << "  \"world\": " << q(r.world) << ",\n";
    o << "  \"out\": " << (r.out.empty() ? "null" : q(r.out)) << ",\n";
    o << "  \"dryRun\": " << (r.dryRun ? "true" : "false") << ",\n";
    o << "  \"repair\": " << (r.repair ? "true" : "false") << ",\n";
    o << "  \"optimize\": " << (r.request.optimize ? "true" : "false") << ",\n";
    o << "  \"dimensions\": {";
    for (int d = 0; d < 3; ++d) {
        const dimensionValues& v = *dims[d];
        const previewCounts& found = r.plan.found[d];
        const previewCounts& gone = r.plan.dims[d];
        o << (d ? "," : "") << "\n    " << q(keys[d]) << ": {\n      \"trimmed\": " << (v.trim ? "true" : "false");
        if (v.trim) {
            if (v.rectangle)
                o << ",\n      \"keepChunks\": {\"x1\": " << v.chunkX1 << ", \"z1\": " << v.chunkZ1
                  << ", \"x2\": " << v.chunkX2 - 1 << ", \"z2\": " << v.chunkZ2 - 1 << "}";
            o << ",\n      \"margin\": " << v.margin << ",\n      \"areas\": [";
            for (size_t i = 0; i < v.areas.size(); ++i) o << (i ? ", " : "") << areaJson(v.areas[i]);
            o << "]";
        }
        o << ",\n      \"found\": {\"chunkRecords\": " << found.chunks << ", \"digests\": " << found.digests << "}";
        o << ",\n      \"deleted\": {\"chunkRecords\": " << gone.chunks << ", \"digests\": " << gone.digests
          << ", \"entities\": " << gone.entities << ", \"lostDigestValues\": " << gone.lostDigestValues
          << ", \"portalRecords\": " << gone.portals << ", \"bytes\": " << gone.bytes << "}\n    }";
    }
    o << "\n  },\n";
    o << "  \"entitiesListedByNoDigest\": " << r.plan.dims[3].entities << ",\n";
    o << "  \"deleted\": " << ((r.ran && r.stats.deleted) ? "true" : "false") << ",\n";
    o << "  \"optimized\": " << ((r.ran && r.stats.optimized) ? "true" : "false") << ",\n";
    if (r.ran)
        o << "  \"databaseBytes\": {\"before\": " << r.stats.dbBytesBefore << ", \"after\": " << r.stats.dbBytesAfter
          << "},\n";
    else
        o << "  \"databaseBytes\": null,\n";
    o << "  \"steps\": [";
    for (size_t i = 0; i < r.steps.size(); ++i) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", r.steps[i].second);
        o << (i ? "," : "") << "\n    {\"step\": " << q(r.steps[i].first) << ", \"seconds\": " << seconds << "}";
    }
    o << (r.steps.empty() ? "],\n" : "\n  ],\n");
    o << "  \"backup\": " << (r.backup.empty() ? "null" : q(r.backup)) << ",\n";
    o << "  \"exitStatus\": " << r.exitStatus << ",\n";
    o << "  \"error\": " << (r.error.empty() ? "null" : q(r.error)) << "\n}\n";
    return o.str();
}

bool writeReport(const std::string& path, const trimReport& report, std::string* error) {
    // Through a temporary file beside it that only a killed run of ours can have
    // left: a reader never sees half a report, and nothing else is written over.
    return platform::writeFileAtomic(path, reportJson(report), error, ".partial",
                                     [](const std::string& partial) { return beginsAsOurs(partial, kReportSignature); });
}
