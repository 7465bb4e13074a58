#include "restore_command.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>


#include "actions.h"
#include "arguments.h"
#include "console_reporter.h"
#include <nlohmann/json.hpp>

#include "engine/areas_file.h"
#include "engine/output_paths.h"
#include "engine/prune_values.h"
#include "engine/restore.h"
#include "engine/run_messages.h"
#include "engine/world_holder.h"
#include "engine/world_locations.h"
#include "platform/console.h"
#include "platform/platform.h"

namespace {

constexpr const char* kRestoreReportSignature = "{\n  \"format\": \"tessellon-restore-report\"";

struct RestoreReport {
    const char* version = "";
    RestoreArgs args;
    RestoreResult result;
    bool named[3] = {false, false, false};  // the dimensions areas were given for
    bool ran = false;
    int exitStatus = 0;
    std::string error;
};

std::string reportJson(const RestoreReport& r) {
    using json = nlohmann::ordered_json;
    auto textOrNull = [](const std::string& text) { return text.empty() ? json(nullptr) : json(text); };
    const char* keys[3] = {"overworld", "nether", "end"};
    json o;
    o["format"] = "tessellon-restore-report";
    o["version"] = 1;
    o["program"] = {{"name", "tessellon-trim"}, {"version", r.version}};
    setPathMember(o, "world", r.args.world);
    setPathMember(o, "source", r.args.source);
    o["dryRun"] = r.args.dryRun;
    o["replace"] = r.args.replace;
    o["anySeed"] = r.args.anySeed;
    json dimensions = json::object();
    for (int d = 0; d < 3; ++d) {
        const RestoreCounts& c = r.result.dims[d];
        dimensions[keys[d]] = {{"restored", r.named[d]},
                               {"chunks", c.chunks},
                               {"chunkRecords", c.chunkRecords},
                               {"digests", c.digests},
                               {"entities", c.entities},
                               {"portalRecords", c.portalRecords},
                               {"replacedChunks", c.replacedChunks},
                               {"skippedChunks", c.skippedChunks},
                               {"skippedEntities", c.skippedEntities}};
    }
    o["dimensions"] = std::move(dimensions);
    o["changed"] = r.ran && r.result.wrote;
    if (r.result.backup.ok)
        setPathMember(o, "backup", r.result.backup.backupPath);
    else
        o["backup"] = nullptr;
    o["exitStatus"] = r.exitStatus;
    o["error"] = textOrNull(r.error);
    return jsonText(o);
}

bool isWorldFolder(const std::string& dir) {
    return worldFolderParts(dir).isWorld();
}

int run(RestoreReport& rep, const OutputGuard& guard) {
    RestoreArgs& args = rep.args;
    auto say = [&](const std::string& message) {
        std::cerr << "tessellon-trim: " << message << "\n";
        rep.error = message;
    };
    std::unique_ptr<platform::WritableFile> logFile;
    if (args.logFile) {
        std::string error;
        logFile = openLogFile(*args.logFile, guard, &error);
        if (!logFile) {
            say("cannot write the log file: " + error);
            return kExitUsage;
        }
    }
    for (const std::string* dir : {&args.world, &args.source}) {
        if (!isWorldFolder(*dir)) {
            say(*dir + " is not a world folder (it needs levelname.txt and db)");
            return kExitCannotOpen;
        }
    }
    // Says, to any run this one refuses, that this run is what holds the worlds.
    const worldHoldMark holdingWorld(args.world + "/db", "tessellon-trim");
    const worldHoldMark holdingSource(args.source + "/db", "tessellon-trim");
    ConsoleReporter console(logFile.get(), args.logFile ? *args.logFile : std::string(),
                            platform::stderrShowsProgress(), !args.quiet);
    auto finish = [&](int code) {
        console.clearProgress();
        const bool logged = console.closeLog();
        if (code == kExitOk && !logged) {
            say("the log file could not be written; the run itself is complete");
            return kExitFailure;
        }
        if (code != kExitOk && rep.error.empty())
            say(rep.result.failure.empty()                 ? "the restore failed; the log above says why"
                : rep.result.failure == kWorldInUseMessage ? worldInUseMessageFor(args.world + "/db")
                                                           : rep.result.failure);
        return code;
    };
    RestoreRequest request;
    request.sourceDir = args.source;
    request.replace = args.replace;
    request.anySeed = args.anySeed;
    pruneValues& values = request.values;
    values.worldDir = args.world;
    dimensionValues* dims[3] = {&values.overworld, &values.nether, &values.end};
    for (int d = 0; d < 3; ++d)
        if (args.dims[d]) *dims[d] = *args.dims[d];
    std::string error;
    if (args.keepFile && !addKeepFile(*args.keepFile, values, &error)) {
        say(error);
        return finish(kExitUsage);
    }
    for (int d = 0; d < 3; ++d) rep.named[d] = dims[d]->trim;
    RunOptions options;
    options.dryRun = args.dryRun;
    BackupChoice backup;
    backup.make = args.backup;
    backup.homeDir = platform::homeFolder();
    rep.result = restoreWorld(request, backup, console, options);
    rep.ran = true;
    const RestoreResult& r = rep.result;
    if (r.refusal == RestoreRefusal::TooManyAreas || r.refusal == RestoreRefusal::SameWorld ||
        r.refusal == RestoreRefusal::NothingNamed) {
        say(r.failure);
        return finish(kExitUsage);
    }
    if (r.refusal == RestoreRefusal::OtherSeed) {
        say(r.failure + " Give --any-seed to restore from it anyway.");
        return finish(kExitFailure);
    }
    if (r.backupFailed) return finish(r.backup.inUse || r.backup.readOnly ? kExitCannotOpen : kExitFailure);
    switch (r.status) {
        case RunStatus::Completed: return finish(kExitOk);
        case RunStatus::OpenFailed: return finish(kExitCannotOpen);
        case RunStatus::Damaged: say(r.failure); return finish(kExitDamaged);
        case RunStatus::Failed:
        case RunStatus::Cancelled: break;
    }
    return finish(kExitFailure);
}

}  // namespace

int runRestoreCommand(RestoreArgs restoreArgs, const char* version) {
    RestoreReport rep;
    rep.version = version;
    rep.args = std::move(restoreArgs);
    // Every file the run writes besides the world is judged before anything is
    // read or written: none may be a file of the world or of the backup, which
    // is only ever read.
    RestoreArgs& args = rep.args;
    OutputGuard guard;
    guard.protectWorld(args.world);
    guard.protectWorld(args.source, "the backup");
    std::string refused;
    auto accept = [&](std::optional<std::string>& file, const std::string& what, const std::string& suffix,
                      const std::string& signature) {
        if (!file) return;
        std::string resolved, error;
        if (guard.accept(*file, what, suffix,
                         [&](const std::string& p) { return signature.empty() || beginsAsOurs(p, signature); },
                         &resolved, &error))
            file = resolved;
        else {
            if (refused.empty()) refused = error;
            file.reset();
            // The output it clashes with goes too: a refused name is never written.
            for (std::optional<std::string>* other : {&args.reportFile, &args.logFile})
                if (*other && !guard.clashedWith().empty() && **other == guard.clashedWith()) other->reset();
        }
    };
    accept(args.reportFile, "the report", ".partial", kRestoreReportSignature);
    accept(args.logFile, "the log file", "", "");
    int code = kExitUsage;
    if (!refused.empty()) {
        std::cerr << "tessellon-trim: " << refused << "\n";
        rep.error = refused;
    } else {
        code = run(rep, guard);
    }
    rep.exitStatus = code;
    if (args.reportFile) {
        std::string error;
        if (!guard.publish(*args.reportFile, reportJson(rep), ".partial", kRestoreReportSignature, &error)) {
            std::cerr << "tessellon-trim: cannot write the report: " << error << "\n";
            if (code == kExitOk) code = kExitFailure;
        }
    }
    return code;
}
