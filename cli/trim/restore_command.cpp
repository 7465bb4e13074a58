/*
 * Runs a restore from its parsed arguments to an exit status. The output files are judged first;
 * then the log is opened, both folders are checked and marked as held, the keep file is read, and
 * only then is the engine asked to restore. One report record travels through these stages and
 * collects their results and error text. The JSON report is built from it at the end, also for a
 * run that was refused early.
 */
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
#include "command_run.h"
#include "console_reporter.h"
#include "report.h"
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

// Spelled as the report's first bytes: the brace, a two-space indent and the format member. The
// name in it and the one reportJson gives reportHead have to change together.
constexpr const char* kRestoreReportSignature = "{\n  \"format\": \"tessellon-restore-report\"";

// The defaults describe a run that ended before the engine was called, so a report can be built
// from it at any stage.
struct RestoreReport {
    const char* version = "";
    RestoreArgs args;
    RestoreResult result;
    bool named[3] = {false, false, false};  // the dimensions areas were given for
    bool ran = false;
    int exitStatus = 0;
    std::string error;
};

// ordered_json writes members in the order they are added, so the head has to be added before
// anything else for the text to open with the format.
std::string reportJson(const RestoreReport& r) {
    using json = nlohmann::ordered_json;
    const char* keys[3] = {"overworld", "nether", "end"};
    json o = reportHead("tessellon-restore-report", r.version);
    setPathMember(o, "world", r.args.world);
    setPathMember(o, "source", r.args.source);
    o["dryRun"] = r.args.dryRun;
    o["replace"] = r.args.replace;
    o["anySeed"] = r.args.anySeed;
    json dimensions = json::object();
    for (int d = 0; d < 3; ++d) {
        const RestoreCounts& c = r.result.dims[d];
        // True when areas were given for the dimension, not when chunks were written: a dry run
        // shows true here as well. All three dimensions get an entry, named or not.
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

// The restore args ask for; false, having said why, when the keep file cannot be read.
bool restoreRequest(const RestoreArgs& args, CommandRun& run, RestoreRequest* request) {
    request->sourceDir = args.source;
    request->replace = args.replace;
    request->anySeed = args.anySeed;
    pruneValues& values = request->values;
    values.worldDir = args.world;
    // A dimension from the command line replaces the whole entry, so this has to come before
    // addKeepFile: done after it, the copy would overwrite what the file had added.
    for (int d = 0; d < 3; ++d)
        if (args.dims[d]) values.dimension(d) = *args.dims[d];
    std::string error;
    if (args.keepFile && !addKeepFile(*args.keepFile, values, &error)) {
        run.say(error);
        return false;
    }
    return true;
}

// A log that cannot be opened or a folder that is no world returns at once with its own exit code.
// An unreadable keep file instead leaves end as Refused and still passes through run.finish.
int run(RestoreReport& rep, const OutputGuard& guard) {
    RestoreArgs& args = rep.args;
    CommandRun run(&rep.error);
    if (const RunOutcome logged = run.openLog(args.logFile, guard); !logged.ok()) return exitCode(logged);
    for (const std::string* dir : {&args.world, &args.source}) {
        if (!isWorldFolder(*dir)) {
            run.say(*dir + " is not a world folder (it needs levelname.txt and db)");
            return exitCode(outcome(OutcomeKind::OpenFailed));
        }
    }
    // Says, to any run this one refuses, that this run is what holds the worlds.
    const worldHoldMark holdingWorld(args.world + "/db", "tessellon-trim");
    // Both marks are locals, so they last until this function returns, past the restore and the
    // call to run.finish.
    const worldHoldMark holdingSource(args.source + "/db", "tessellon-trim");
    ConsoleReporter& console = run.console(args.quiet);
    RunOutcome end = outcome(OutcomeKind::Refused);
    RestoreRequest request;
    if (restoreRequest(args, run, &request)) {
        // Read once both sources of areas are in, the command line and the keep file, and before
        // the engine runs.
        for (int d = 0; d < 3; ++d) rep.named[d] = request.values.dimension(d).trim;
        RunOptions options;
        options.dryRun = args.dryRun;
        BackupChoice backup;
        backup.make = args.backup;
        backup.homeDir = platform::homeFolder();
        rep.result = restoreWorld(request, backup, console, options);
        rep.ran = true;
        end = rep.result.outcome;
        // Said even when the log said it: a script reads stderr.
        if (end.kind == OutcomeKind::OtherWorld) run.say(end.message + " Give --any-seed to restore from it anyway.");
        if (end.kind == OutcomeKind::Refused || end.kind == OutcomeKind::Damaged) run.say(end.message);
    }
    return run.finish(end, args.world, "the run itself is complete", "the restore failed; the log above says why");
}

}  // namespace

int runRestoreCommand(RestoreArgs restoreArgs, const char* version) {
    RestoreReport rep;
    rep.version = version;
    // restoreArgs is moved from here on; the run and the report both read rep.args.
    rep.args = std::move(restoreArgs);
    // Every file the run writes besides the world is judged before anything is
    // read or written: none may be a file of the world or of the backup, which
    // is only ever read.
    RestoreArgs& args = rep.args;
    OutputGuard guard;
    guard.protectWorld(args.world);
    guard.protectWorld(args.source, "the backup");
    const std::string refused =
        acceptOutputs(guard, {{&args.reportFile, "the report", ".partial", kRestoreReportSignature},
                              {&args.logFile, "the log file", "", ""}});
    // Stands as the exit status when the outputs are refused, since run is then not called.
    int code = exitCode(outcome(OutcomeKind::Refused));
    if (!refused.empty()) {
        std::cerr << "tessellon-trim: " << refused << "\n";
        rep.error = refused;
    } else {
        code = run(rep, guard);
    }
    // Set before the report is built, so the report holds the status of the run itself. If the run
    // succeeds but its report cannot be written, the process still returns kExitFailure; a run
    // that had already failed keeps its own code.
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
