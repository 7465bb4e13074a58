#include "actions.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command_run.h"
#include "console_reporter.h"
#include "dbcheck/dbcheck.h"
#include "engine/areas_file.h"
#include "engine/backup.h"
#include "engine/keep_areas.h"
#include "engine/output_paths.h"
#include "engine/previewscan.h"
#include "engine/prune_scan.h"
#include "engine/run_messages.h"
#include "engine/scratch_files.h"
#include "engine/trim_summary.h"
#include "engine/trim_world.h"
#include "engine/world_areas.h"
#include "engine/world_holder.h"
#include "engine/world_locations.h"
#include "engine/world_options.h"
#include "leveldb/db.h"
#include "mcworld.h"
#include "nbt/leveldat.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "report.h"
#include "request_areas.h"
#include "terrain/evidence.h"

namespace {

std::string localDateTime(int64_t unixSeconds) {
    std::tm tm{};
    if (!platform::localTime(unixSeconds, &tm)) return "?";
    char text[32];
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm) == 0) return "?";
    return text;
}

// The words for a world in use, naming the run that holds it when it is one of
// ours; any other text as it is.
std::string namedInUse(const std::string& text, const std::string& world) {
    return text == kWorldInUseMessage ? worldInUseMessageFor(world + "/db") : text;
}

// One world per line, so a name with a line break or tab must not split it.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}


// A scratch folder for a .mcworld's contents or a copy of a folder to pack;
// removed with everything in it when the run ends.
struct WorkFolder {
    std::filesystem::path path;
    ~WorkFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// A scratch folder in the temporary folder, which must lie outside the world
// (inside it the copy would change the world and copy itself without end);
// said, and false, when it cannot be made.
bool makeWorkFolder(CommandRun& run, const std::string& world, const char* option, WorkFolder& work,
                    const std::filesystem::path& inside) {
    std::error_code tmpError;
    const std::string tmp = std::filesystem::temp_directory_path(tmpError).u8string();
    if (!world.empty() && !tmpError && (folderWithin(tmp, world) || folderWithin(tmp, world + "/db"))) {
        run.say("the temporary folder " + tmp + " is inside the world " + world + ", which " + option +
                " leaves unchanged; set TMPDIR to a folder outside it");
        return false;
    }
    std::error_code ec;
    work.path = newScratchPath("");
    if (work.path.empty() || !std::filesystem::create_directories(inside.empty() ? work.path : work.path / inside, ec) ||
        ec) {
        run.say("cannot make a scratch folder in the temporary folder" +
                (ec ? " (" + ec.message() + ")" : std::string()) + "; set TMPDIR to a folder with room");
        return false;
    }
    return true;
}

// A .mcworld file is unpacked into a scratch folder, and a folder to be packed
// is copied there: the world the user named is never changed either way. Then
// args.world names the copy. A failure is said; its outcome.
RunOutcome takeWorkCopy(Args& args, CommandRun& run, WorkFolder& work) {
    const bool archive = isArchiveName(args.world);
    if (!archive && !args.outFile) return outcome(OutcomeKind::Completed);
    const bool folder = !archive && platform::isDirectory(args.world);
    if (!makeWorkFolder(run, folder ? args.world : std::string(), "--out", work, "world"))
        return outcome(OutcomeKind::Failed);
    const std::string copy = (work.path / "world").generic_u8string();
    std::string error;
    if (archive) {
        if (!platform::fileExists(args.world) || platform::isDirectory(args.world)) {
            run.say(args.world + " is not a .mcworld file");
            return outcome(OutcomeKind::OpenFailed);
        }
        // Far more than any world by default; a zip bomb stops here before it
        // fills the disk.
        const RunOutcome unpacked = outcome(unpackMcworld(args.world, copy, args.maxUnpackedMB << 20, &error), error);
        if (!unpacked.ok()) {
            run.say(error);
            return unpacked;
        }
    } else if (folder && !copyWorldFolder(args.world, copy, &error)) {
        run.say("cannot copy " + args.world + " to pack it: " + error);
        return outcome(OutcomeKind::Failed);
    }
    args.world = copy;
    return outcome(OutcomeKind::Completed);
}

// The trim args ask for, every area known and checked before the backup
// starts: a bad areas file stops the run with nothing copied or changed.
RunOutcome trimRequest(const Args& args, Reporter& reporter, CommandRun& run, pruneValues* values) {
    values->worldDir = args.world;
    values->optimize = args.optimize;
    for (int d = 0; d < 3; ++d)
        if (args.dims[d]) values->dimension(d) = *args.dims[d];
    const RunOutcome areas = addKeepAreas(args, *values, reporter);
    if (!areas.ok()) run.say(areas.message);
    return areas;
}

// What follows a trim that completed: the repair's summary, the check of what
// was written, the archive, the dry run's summary. A failure is said.
RunOutcome afterTrim(const Args& args, const std::string& named, const pruneValues& values, const PruneStats& stats,
                     const previewResult& plan, const OutputGuard& guard, ConsoleReporter& reporter,
                     CommandRun& run) {
    const char* would = args.dryRun ? " would be removed" : " removed";
    if (args.repair) {
        reporter.log("");
        reporter.log(args.dryRun ? "-> Repair summary (dry run, nothing was changed):" : "-> Repair summary:");
        reporter.log(" |- Entity records that no digest lists: " + std::to_string(stats.counts.total().entities) + would);
        reporter.log(" |- Digest ids without an entity record: " + std::to_string(stats.counts.total().lostDigestValues) + would);
    }
    if (args.verify && !args.dryRun) {
        // Read back without the engine: what the trim wrote must hold up on its own.
        reporter.log("");
        reporter.log("-> Verifying the database...");
        const tooling::CheckReport check = tooling::checkDatabase(args.world + "/db");
        reporter.log(" |- " + std::to_string(check.tables) + " tables, " + std::to_string(check.blocks) + " blocks, " +
                     std::to_string(check.entries) + " entries, " + std::to_string(check.logs) + " logs read.");
        if (!check.problems.empty()) {
            for (const std::string& p : check.problems) reporter.log(" |- " + p);
            reporter.clearProgress();
            run.say("the database did not pass the check after the trim: " + check.problems.front());
            return outcome(OutcomeKind::Damaged);
        }
        reporter.log(" |- The database is sound.");
    }
    if (args.outFile) {
        std::string error, name;
        std::vector<std::string> leftOut;
        std::unique_ptr<platform::OutputFolder> folder = guard.openFolder(*args.outFile, &name, &error);
        if (!folder || !packMcworld(args.world, *folder, name, &error, &leftOut)) {
            reporter.clearProgress();
            run.say(error);
            return outcome(OutcomeKind::Failed);
        }
        reporter.log("");
        reporter.log("-> The trimmed world is in " + *args.outFile + "; " + named + " was not changed.");
        for (const std::string& link : leftOut) reporter.log(" |- Left out of the archive, not a file of the world: " + link);
    }
    if (args.dryRun) {
        // The same summary the window shows before a trim, after the log.
        reporter.log("");
        reporter.log("-> Summary of what a trim would delete:");
        for (const std::string& line : summarizeTrim(worldDisplayName(args.world), values, plan).lines)
            reporter.log(" |- " + line);
    }
    return outcome(OutcomeKind::Completed);
}

// The trim itself, once the world is known: the request, trimWorld, and what
// follows it; report filled.
RunOutcome trimNamedWorld(Args& args, const std::string& named, trimReport& rep, const OutputGuard& guard,
                          ConsoleReporter& reporter, CommandRun& run) {
    pruneValues values;
    const RunOutcome asked = trimRequest(args, reporter, run, &values);
    if (!asked.ok()) return asked;
    rep.request = values;
    rep.request.worldDir = named;
    RunOptions options;
    options.dryRun = args.dryRun;
    options.repair = args.repair;
    options.optimizeLevel = args.optimizeLevel.value_or(OptimizeLevel::Default);
    previewResult plan;
    plan.anySelected = anyDimensionSelected(values);
    // The map's cells for the dry run's summary.
    std::optional<trimPlanObserver> cells;
    if (args.dryRun) options.observer = &cells.emplace(plan);
    BackupChoice backup;
    backup.make = args.backup;
    backup.homeDir = platform::homeFolder();
    TrimResult result = trimWorld(values, backup, reporter, options);
    if (!result.started) {
        // A copy that started and failed; a world refused before it has said so.
        if (result.outcome.kind == OutcomeKind::BackupFailed && result.outcome.backupCause == OutcomeKind::Failed)
            reporter.log(" |- The trim was not started.");
        reporter.clearProgress();
        // The backup's own words, on stderr too: a script sees why (a full
        // disk names the folder and the space), not only that it failed.
        run.say(result.outcome.message.empty() ? "the backup failed; the trim was not started"
                                               : namedInUse(result.outcome.message, args.world));
        return result.outcome;
    }
    if (result.backup.ok) {
        rep.backup = result.backup.backupPath;
        if (args.keepBackups) keepNewestBackups(result.backup.backupPath, size_t(*args.keepBackups), reporter);
    }
    finishPlan(plan, result.stats);  // counts by dimension for the summary and the report
    rep.ran = true;
    rep.stats = result.stats;
    rep.plan = plan;
    if (!result.outcome.ok()) return result.outcome;
    return afterTrim(args, named, values, result.stats, plan, guard, reporter, run);
}

// Everything after the arguments are read and every output was accepted by
// guard; the exit code, with report filled.
int runTrim(Args& args, trimReport& rep, const OutputGuard& guard) {
    CommandRun run(&rep.error);
    args.world = normalizeWorldPath(args.world);
    if (const RunOutcome logged = run.openLog(args.logFile, guard); !logged.ok()) return exitCode(logged);
    WorkFolder work;
    const std::string named = args.world;
    const RunOutcome copied = takeWorkCopy(args, run, work);
    if (!copied.ok()) return exitCode(copied);
    if (const RunOutcome world = run.checkWorld(args.world, named); !world.ok()) return exitCode(world);
    // Says, to any run this one refuses, that this run is what holds the world.
    const worldHoldMark holding(args.world + "/db", "tessellon-trim");
    ConsoleReporter& reporter = run.console(args.quiet);
    RunOutcome end = outcome(OutcomeKind::Failed);
    try {
        end = trimNamedWorld(args, named, rep, guard, reporter, run);
    } catch (const UsageError& e) {
        reporter.clearProgress();
        run.say(e.message);
        end = outcome(OutcomeKind::Refused);
    } catch (const std::exception& e) {
        reporter.clearProgress();
        run.say(e.what());
    }
    return run.finish(end, args.world, "the run itself is complete", "the run failed; the log above says why",
                      &rep.steps);
}

// --live-backup --out: the world copied while it may be in use, then packed.
RunOutcome packLiveCopy(const Args& args, const OutputGuard& guard, ConsoleReporter& reporter, CommandRun& run) {
    reporter.log("");
    reporter.log("->Copying the world to pack it...");
    // Held when free, so no server starts on the world halfway through the
    // copy; a world in use is copied without it all the same.
    std::unique_ptr<platform::FileLock> lock;
    std::string lockError;
    const bool inUse = platform::fileExists(args.world + "/db/LOCK") &&
                       platform::lockFile(args.world + "/db/LOCK", &lock, &lockError) == platform::LockResult::InUse;
    WorkFolder work;
    if (!makeWorkFolder(run, args.world, "--live-backup", work, "")) return outcome(OutcomeKind::Failed);
    const std::string copy = (work.path / "world").generic_u8string();
    std::string error;
    LiveCopySummary summary;
    if (!copyWorldWhileInUse(args.world, copy, &error, &summary)) {
        reporter.log("File Copy Error: " + error);
        reporter.log(" |- Nothing was packed; the world was not changed.");
        run.say("cannot copy " + args.world + ": " + error);
        return outcome(summary.notShared ? OutcomeKind::InUse : OutcomeKind::Failed);
    }
    lock.reset();
    if (summary.attempts > 1)
        reporter.log(" |- The database moved on during the copy; tries: " + std::to_string(summary.attempts));
    reporter.log(std::string(" |- ") + (inUse ? "Backed up while in use" : "Backed up (the world was not in use)") +
                 "; consistent as of " + summary.consistentAsOf + ", " + std::to_string(summary.blocks) +
                 " blocks read back and verified.");
    std::vector<std::string> leftOut;
    std::string name;
    std::unique_ptr<platform::OutputFolder> folder = guard.openFolder(*args.outFile, &name, &error);
    if (!folder || !packMcworld(copy, *folder, name, &error, &leftOut)) {
        run.say(error);
        return outcome(OutcomeKind::Failed);
    }
    reporter.log("-> The backup is in " + *args.outFile + "; " + args.world + " was not changed.");
    for (const std::string& link : leftOut) reporter.log(" |- Left out of the archive, not a file of the world: " + link);
    return outcome(OutcomeKind::Completed);
}

// --live-backup: a numbered backup, or an archive, of a world that the game or
// a server may have open; the world is only ever read.
int runLiveBackup(Args& args, trimReport& rep, const OutputGuard& guard) {
    CommandRun run(&rep.error);
    args.world = normalizeWorldPath(args.world);
    if (const RunOutcome logged = run.openLog(args.logFile, guard); !logged.ok()) return exitCode(logged);
    if (const RunOutcome world = run.checkWorld(args.world, args.world); !world.ok()) return exitCode(world);
    // Says, to any run this one refuses, that this run is what holds the world.
    const worldHoldMark holding(args.world + "/db", "tessellon-trim");
    ConsoleReporter& reporter = run.console(args.quiet);
    RunOutcome end = outcome(OutcomeKind::Failed);
    try {
        if (args.outFile) {
            end = packLiveCopy(args, guard, reporter, run);
        } else {
            const BackupResult backup = liveBackupWorld(args.world, platform::homeFolder(), reporter);
            end = outcome(backup.ok                 ? OutcomeKind::Completed
                          : backup.live.notShared ? OutcomeKind::InUse
                                                  : OutcomeKind::Failed,
                          backup.error);
            if (backup.ok) rep.backup = backup.backupPath;
            if (backup.ok && args.keepBackups) keepNewestBackups(backup.backupPath, size_t(*args.keepBackups), reporter);
        }
    } catch (const std::exception& e) {
        run.say(e.what());
        end = outcome(OutcomeKind::Failed);
    }
    return run.finish(end, args.world, "the backup itself is complete", "the backup failed; the log above says why",
                      &rep.steps);
}

}  // namespace

// The same locations and order as the world chooser.
int listWorlds() {
    const std::vector<std::filesystem::path> locations = existingWorldLocations();
    if (locations.empty()) {
        std::cerr << "tessellon-trim: none of the game's world folders exists on this computer\n";
        return kExitOk;
    }
    const std::vector<WorldInfo> worlds = scanWorlds(locations);
    for (const WorldInfo& w : worlds)
        std::cout << localDateTime(w.modified) << '\t' << oneLine(w.name) << '\t' << w.folder.generic_u8string()
                  << '\n';
    if (worlds.empty()) {
        std::cerr << "tessellon-trim: no worlds in";
        for (const std::filesystem::path& l : locations) std::cerr << ' ' << l.generic_u8string();
        std::cerr << '\n';
    }
    std::cout << std::flush;
    return kExitOk;
}

int trimWithReport(Args& args) {
    trimReport report;
    report.version = TESSELLON_VERSION;
    report.world = args.world;
    report.out = args.outFile.value_or("");
    report.dryRun = args.dryRun;
    report.repair = args.repair;
    // Every file the run writes besides the world is judged here, before the
    // world is read or anything is written, whatever the mode and whether or not
    // the world turns out to be one: none may be a file of the world, the input
    // archive or another output. A refused output is never written.
    OutputGuard guard;
    if (args.reportFile || args.logFile || args.outFile) {
        guard.protectWorld(args.world);
        if (isArchiveName(args.world)) guard.protectFile(args.world);
    }
    // The archive's temporary file has a name of its own (packMcworld), so a
    // user's "OUT.partial" is nothing to this run.
    const std::string refused = acceptOutputs(guard, {{&args.outFile, "--out", "", ""},
                                                      {&args.reportFile, "the report", ".partial", kReportSignature},
                                                      {&args.logFile, "the log file", "", ""}});
    if (!refused.empty()) {
        std::cerr << "tessellon-trim: " << refused << "\n";
        report.error = refused;
        report.exitStatus = exitCode(outcome(OutcomeKind::Refused, refused));
        std::string error;
        if (args.reportFile && !writeReport(guard, *args.reportFile, report, &error))
            std::cerr << "tessellon-trim: " << error << "\n";
        return report.exitStatus;
    }
    int code = args.liveBackup ? runLiveBackup(args, report, guard) : runTrim(args, report, guard);
    report.exitStatus = code;
    if (args.reportFile) {
        std::string error;
        if (!writeReport(guard, *args.reportFile, report, &error)) {
            std::cerr << "tessellon-trim: cannot write the report: " << error << "\n";
            if (code == kExitOk) code = kExitFailure;
        }
    }
    return code;
}

std::unique_ptr<platform::WritableFile> openLogFile(const std::string& path, const OutputGuard& guard,
                                                    std::string* error) {
    platform::FileIdentity opened;
    std::unique_ptr<platform::WritableFile> file = guard.openAppend(path, &opened, error);
    const std::string owner = file ? guard.whose(opened) : std::string();
    if (!owner.empty()) {
        file.reset();
        *error = "the log file " + path +
                 (owner == "the input" ? " is the input, which is never changed; name another file"
                                       : " is a file of " + owner + "; choose one outside it");
    }
    return file;
}
