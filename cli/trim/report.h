#pragma once
// The result of one tessellon-trim run for scripts: a JSON document, written
// whole or not at all, also when the run failed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/previewscan.h"
#include "engine/prune_scan.h"
#include "engine/prune_values.h"

struct trimReport {
    std::string version;
    std::string world;        // as given: a folder or a .mcworld file
    std::string out;          // --out, when given
    bool dryRun = false;
    bool repair = false;
    pruneValues request;
    bool ran = false;         // the prune run started: the counts below are its own
    PruneStats stats;
    previewResult plan;       // counts by dimension
    std::vector<std::pair<std::string, double>> steps;  // label, seconds
    std::string backup;       // the backup's folder
    int exitStatus = 0;
    std::string error;        // empty on success
};

// How every report begins; a temporary report file that begins so (or is
// empty) was left by a run of ours.
constexpr const char* kReportSignature = "{\n  \"format\": \"tessellon-trim-report\"";

std::string reportJson(const trimReport& report);

// How both reports begin: their format, its version and the program's name and
// version; then each its own members.
nlohmann::ordered_json reportHead(const char* format, const std::string& version);
// A text member, null when there is none.
nlohmann::ordered_json textOrNull(const std::string& text);

// Writes beside path as path + ".partial" and renames it into place. False with
// *error set when it cannot.
class OutputGuard;
// Writes the report as the output guard accepted under path.
bool writeReport(const OutputGuard& guard, const std::string& path, const trimReport& report, std::string* error);
