#include "restore_command.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
#include "platform/console.h"
#include "platform/platform.h"

const char* const kRestoreUsage =
    "usage: tessellon-trim WORLD --restore-from BACKUP [--overworld X1,Z1,X2,Z2] [--nether X1,Z1,X2,Z2]\n"
    "                            [--end X1,Z1,X2,Z2] [--keep FILE] [--replace] [--any-seed]\n"
    "                            [--dry-run] [--backup] [--log FILE] [--report FILE.json] [--quiet]\n"
    "\n"
    "Brings the chunks inside the given areas back from BACKUP (a backup of the world, or\n"
    "any copy of it): their chunk records, digests and entities, and the portal records\n"
    "inside the areas that the world lacks. BACKUP is only read.\n"
    "  --overworld, --nether, --end  an area in blocks to bring back\n"
    "  --keep FILE  bring back the areas of a keep-areas JSON file\n"
    "  --replace    also replace the chunks the world still has in the areas\n"
    "               (without it they stay and are counted as skipped)\n"
    "  --any-seed   accept a BACKUP whose seed differs from the world's\n"
    "  --dry-run    count what would come back; change no file\n"
    "  --backup     copy the world to a numbered backup folder first\n"
    "  --log FILE   also write the log to FILE\n"
    "  --report FILE.json  write the result for scripts (written also on failure)\n"
    "Exit status: 0 success, 1 failure or a refused BACKUP, 2 usage error, 3 the world or\n"
    "BACKUP cannot be opened, 4 the world's or BACKUP's database is damaged (nothing is changed).\n";

namespace {

constexpr const char* kRestoreReportSignature = "{\n  \"format\": \"tessellon-restore-report\"";

struct RestoreArgs {
    std::string world, source;
    std::optional<dimensionValues> dims[3];
    std::optional<std::string> keepFile, logFile, reportFile;
    bool replace = false, anySeed = false, dryRun = false, backup = false, quiet = false;
};

RestoreArgs parseRestoreArgs(int argc, char** argv) {
    RestoreArgs a;
    bool haveSource = false;
    OptionReader in(argc, argv);
    while (in.next()) {
        const std::string& arg = in.arg();
        if (in.area(a.dims)) continue;
        if (arg == "--restore-from") {
            if (haveSource) throw UsageError{"--restore-from is given twice"};
            a.source = normalizeWorldPath(in.value());
            if (a.source.empty()) throw UsageError{"--restore-from needs a backup folder"};
            haveSource = true;
        } else if (arg == "--replace") in.flag(&a.replace);
        else if (arg == "--any-seed") in.flag(&a.anySeed);
        else if (arg == "--dry-run") in.flag(&a.dryRun);
        else if (arg == "--backup") in.flag(&a.backup);
        else if (arg == "--quiet") in.flag(&a.quiet);
        else if (arg == "--keep") in.fileName(&a.keepFile);
        else if (arg == "--log") in.fileName(&a.logFile);
        else if (arg == "--report") in.fileName(&a.reportFile);
        else if (arg.size() > 1 && arg[0] == '-')
            throw UsageError{"unknown option " + arg + " for --restore-from"};
        else {
            if (!a.world.empty()) throw UsageError{"only one world folder can be given"};
            a.world = normalizeWorldPath(arg);
        }
    }
    if (a.world.empty()) throw UsageError{"no world folder given"};
    if (!a.dims[0] && !a.dims[1] && !a.dims[2] && !a.keepFile)
        throw UsageError{"--restore-from needs an area: name --overworld, --nether, --end or --keep"};
    if (a.dryRun && a.backup) throw UsageError{"--dry-run changes no file, so it cannot make a --backup"};
    return a;
}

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
    return platform::isDirectory(dir) && platform::fileExists(dir + "/levelname.txt") &&
           platform::isDirectory(dir + "/db");
}

// The restore args ask for; false, having said why, when the keep file cannot be read.
bool restoreRequest(const RestoreArgs& args, CommandRun& run, RestoreRequest* request) {
    request->sourceDir = args.source;
    request->replace = args.replace;
    request->anySeed = args.anySeed;
    pruneValues& values = request->values;
    values.worldDir = args.world;
    for (int d = 0; d < 3; ++d)
        if (args.dims[d]) values.dimension(d) = *args.dims[d];
    if (!args.keepFile) return true;
    areasFile file;
    std::string error;
    if (!loadAreasFile(*args.keepFile, &file, &error)) {
        run.say(error);
        return false;
    }
    const bool named[3] = {bool(args.dims[0]), bool(args.dims[1]), bool(args.dims[2])};
    mergeAreasFile(file, named, values);
    return true;
}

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
    const worldHoldMark holdingSource(args.source + "/db", "tessellon-trim");
    ConsoleReporter& console = run.console(args.quiet);
    RunOutcome end = outcome(OutcomeKind::Refused);
    RestoreRequest request;
    if (restoreRequest(args, run, &request)) {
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

bool isRestoreCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--restore-from") == 0 || std::strncmp(argv[i], "--restore-from=", 15) == 0)
            return true;
    return false;
}

int runRestoreCommand(int argc, char** argv, const char* version) {
    RestoreReport rep;
    rep.version = version;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kRestoreUsage;
            return kExitOk;
        }
    try {
        rep.args = parseRestoreArgs(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << "tessellon-trim: " << e.message << "\n\n" << kRestoreUsage;
        return kExitUsage;
    }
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
    int code = exitCode(outcome(OutcomeKind::Refused));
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
