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

#include "console_reporter.h"
#include "dbcheck/dbcheck.h"
#include "engine/backup.h"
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

// Everything after the arguments are read and every output was accepted by
// guard; the exit code, with report filled.
int runTrim(Args& args, trimReport& rep, const OutputGuard& guard) {
    bool said = false;
    auto say = [&](const std::string& message) {
        std::cerr << "tessellon-trim: " << message << "\n";
        rep.error = message;
        said = true;
    };
    args.world = normalizeWorldPath(args.world);

    // The log is opened before anything else is written, and only as the plain
    // file that was checked: never through a link, never a pipe or a device, and
    // never a file of the world that took the checked name since.
    std::unique_ptr<platform::WritableFile> logFile;
    if (args.logFile) {
        std::string error;
        logFile = openLogFile(*args.logFile, guard, &error);
        if (!logFile) {
            say("cannot write the log file: " + error);
            return kExitUsage;
        }
    }

    // A .mcworld file is unpacked into a scratch folder, and a folder to be packed
    // is copied there: the world the user named is never changed either way.
    WorkFolder work;
    const std::string named = args.world;
    const bool archive = isArchiveName(args.world);
    if (archive || args.outFile) {
        std::error_code ec;
        if (!archive && platform::isDirectory(args.world)) {
            // The copy to pack goes into the temporary folder: inside the world
            // it would change the world and copy itself into itself without end.
            std::error_code tmpError;
            const std::string tmp = std::filesystem::temp_directory_path(tmpError).u8string();
            if (!tmpError && (folderWithin(tmp, args.world) || folderWithin(tmp, args.world + "/db"))) {
                say("the temporary folder " + tmp + " is inside the world " + args.world +
                    ", which --out leaves unchanged; set TMPDIR to a folder outside it");
                return kExitFailure;
            }
        }
        work.path = newScratchPath("");
        if (work.path.empty() || !std::filesystem::create_directories(work.path / "world", ec) || ec) {
            say("cannot make a scratch folder in the temporary folder" +
                (ec ? " (" + ec.message() + ")" : std::string()) + "; set TMPDIR to a folder with room");
            return kExitFailure;
        }
        const std::string copy = (work.path / "world").generic_u8string();
        std::string error;
        if (archive) {
            if (!platform::fileExists(args.world) || platform::isDirectory(args.world)) {
                say(args.world + " is not a .mcworld file");
                return kExitCannotOpen;
            }
            // Far more than any world by default; a zip bomb stops here before it
            // fills the disk.
            switch (unpackMcworld(args.world, copy, args.maxUnpackedMB << 20, &error)) {
                case McworldResult::Ok: break;
                case McworldResult::NotArchive: say(error); return kExitCannotOpen;
                case McworldResult::Refused: say(error); return kExitUsage;
                case McworldResult::WriteFailed: say(error); return kExitFailure;
            }
        } else if (platform::isDirectory(args.world)) {
            if (!copyWorldFolder(args.world, copy, &error)) {
                say("cannot copy " + args.world + " to pack it: " + error);
                return kExitFailure;
            }
        }
        args.world = copy;
    }

    // A world is a folder with its name file and a database; anything else is not
    // opened at all, so a typo can never create or change files somewhere.
    if (!platform::isDirectory(args.world)) {
        say(named + " is not a folder");
        return kExitCannotOpen;
    }
    if (!worldFolderParts(args.world).isWorld()) {
        say(named + " is not a world folder (it needs levelname.txt and db)");
        return kExitCannotOpen;
    }

    // Says, to any run this one refuses, that this run is what holds the world.
    const worldHoldMark holding(args.world + "/db", "tessellon-trim");
    const bool live = platform::stderrShowsProgress();
    ConsoleReporter reporter(logFile.get(), args.logFile ? *args.logFile : std::string(), live, !args.quiet);
    // A log that could not be written fails the run even when the trim succeeded.
    auto finish = [&](int code) {
        reporter.clearProgress();
        rep.steps = reporter.steps();
        const bool logged = reporter.closeLog();
        if (code == kExitOk && !logged) {
            say("the log file could not be written; the run itself is complete");
            return kExitFailure;
        }
        // Scripts read stderr: every failure ends with one line there saying what
        // failed, whatever the log above said.
        if (code != kExitOk && !said)
            say(rep.stats.failure.empty() ? "the run failed; the log above says why"
                                          : namedInUse(rep.stats.failure, args.world));
        return code;
    };
    try {
        // Every area is known and checked before the backup starts: a bad areas
        // file stops the run with nothing copied or changed.
        pruneValues values;
        values.worldDir = args.world;
        values.optimize = args.optimize;
        for (int d = 0; d < 3; ++d)
            if (args.dims[d]) values.dimension(d) = *args.dims[d];
        std::string why;
        const int areasCode = addKeepAreas(args, values, reporter, &why);
        if (areasCode != kExitOk) {
            reporter.clearProgress();
            say(why);
            return finish(areasCode);
        }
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
        backup.stopWithoutLock = true;  // a world in use is told before anything is copied
        TrimResult result = trimWorld(values, backup, reporter, options);
        if (result.backupFailed) {
            if (!result.lockRefused) reporter.log(" |- The trim was not started.");
            reporter.clearProgress();
            // The backup's own words, on stderr too: a script sees why (a full
            // disk names the folder and the space), not only that it failed.
            say(result.backup.error.empty() ? "the backup failed; the trim was not started"
                                            : namedInUse(result.backup.error, args.world));
            return finish(result.backup.inUse || result.backup.readOnly ? kExitCannotOpen : kExitFailure);
        }
        if (result.backup.ok) {
            rep.backup = result.backup.backupPath;
            if (args.keepBackups) keepNewestBackups(result.backup.backupPath, size_t(*args.keepBackups), reporter);
        }
        const RunStatus status = result.status;
        const PruneStats& stats = result.stats;
        finishPlan(plan, stats);  // counts by dimension for the summary and the report
        rep.ran = true;
        rep.stats = stats;
        rep.plan = plan;
        if (args.repair && status == RunStatus::Completed) {
            reporter.log("");
            reporter.log(args.dryRun ? "-> Repair summary (dry run, nothing was changed):" : "-> Repair summary:");
            reporter.log(" |- Entity records that no digest lists: " + std::to_string(stats.counts.total().entities) +
                         (args.dryRun ? " would be removed" : " removed"));
            reporter.log(" |- Digest ids without an entity record: " + std::to_string(stats.counts.total().lostDigestValues) +
                         (args.dryRun ? " would be removed" : " removed"));
        }
        if (args.verify && status == RunStatus::Completed && !args.dryRun) {
            // Read back without the engine: what the trim wrote must hold up on its own.
            reporter.log("");
            reporter.log("-> Verifying the database...");
            const tooling::CheckReport check = tooling::checkDatabase(args.world + "/db");
            reporter.log(" |- " + std::to_string(check.tables) + " tables, " + std::to_string(check.blocks) +
                         " blocks, " + std::to_string(check.entries) + " entries, " + std::to_string(check.logs) +
                         " logs read.");
            if (!check.problems.empty()) {
                for (const std::string& p : check.problems) reporter.log(" |- " + p);
                reporter.clearProgress();
                say("the database did not pass the check after the trim: " + check.problems.front());
                return finish(kExitDamaged);
            }
            reporter.log(" |- The database is sound.");
        }
        if (args.outFile && status == RunStatus::Completed) {
            std::string error;
            std::vector<std::string> leftOut;
            std::string name;
            std::unique_ptr<platform::OutputFolder> folder = guard.openFolder(*args.outFile, &name, &error);
            if (!folder || !packMcworld(args.world, *folder, name, &error, &leftOut)) {
                reporter.clearProgress();
                say(error);
                return finish(kExitFailure);
            }
            reporter.log("");
            reporter.log("-> The trimmed world is in " + *args.outFile + "; " + named + " was not changed.");
            for (const std::string& link : leftOut)
                reporter.log(" |- Left out of the archive, not a file of the world: " + link);
        }
        if (args.dryRun && status == RunStatus::Completed) {
            // The same summary the window shows before a trim, after the log.
            const std::string name = worldDisplayName(args.world);
            reporter.log("");
            reporter.log("-> Summary of what a trim would delete:");
            for (const std::string& line : summarizeTrim(name, values, plan).lines)
                reporter.log(" |- " + line);
        }
        reporter.clearProgress();
        switch (status) {
            case RunStatus::Completed: return finish(kExitOk);
            case RunStatus::OpenFailed: return finish(kExitCannotOpen);
            case RunStatus::Failed: return finish(kExitFailure);
            case RunStatus::Damaged:
                say(stats.damage);
                return finish(kExitDamaged);
            case RunStatus::Cancelled:  // only a dry run with a cancel flag, which this never sets
                break;
        }
    } catch (const UsageError& e) {
        reporter.clearProgress();
        say(e.message);
        return finish(kExitUsage);
    } catch (const std::exception& e) {
        reporter.clearProgress();
        say(e.what());
    }
    return finish(kExitFailure);
}

// --live-backup: a numbered backup, or an archive, of a world that the game or
// a server may have open; the world is only ever read.
int runLiveBackup(Args& args, trimReport& rep, const OutputGuard& guard) {
    bool said = false;
    auto say = [&](const std::string& message) {
        std::cerr << "tessellon-trim: " << message << "\n";
        rep.error = message;
        said = true;
    };
    args.world = normalizeWorldPath(args.world);
    std::unique_ptr<platform::WritableFile> logFile;
    if (args.logFile) {
        std::string error;
        logFile = openLogFile(*args.logFile, guard, &error);
        if (!logFile) {
            say("cannot write the log file: " + error);
            return kExitUsage;
        }
    }
    if (!platform::isDirectory(args.world)) {
        say(args.world + " is not a folder");
        return kExitCannotOpen;
    }
    if (!worldFolderParts(args.world).isWorld()) {
        say(args.world + " is not a world folder (it needs levelname.txt and db)");
        return kExitCannotOpen;
    }
    // Says, to any run this one refuses, that this run is what holds the world.
    const worldHoldMark holding(args.world + "/db", "tessellon-trim");
    const bool live = platform::stderrShowsProgress();
    ConsoleReporter reporter(logFile.get(), args.logFile ? *args.logFile : std::string(), live, !args.quiet);
    auto finish = [&](int code) {
        reporter.clearProgress();
        rep.steps = reporter.steps();
        const bool logged = reporter.closeLog();
        if (code == kExitOk && !logged) {
            say("the log file could not be written; the backup itself is complete");
            return kExitFailure;
        }
        if (code != kExitOk && !said) 
            say(rep.error.empty() ? "the backup failed; the log above says why" : namedInUse(rep.error, args.world));
        return code;
    };
    try {
        if (!args.outFile) {
            const BackupResult backup = liveBackupWorld(args.world, platform::homeFolder(), reporter);
            if (!backup.ok) {
                rep.error = backup.error;
                return finish(backup.live.notShared ? kExitCannotOpen : kExitFailure);
            }
            rep.backup = backup.backupPath;
            if (args.keepBackups) keepNewestBackups(backup.backupPath, size_t(*args.keepBackups), reporter);
            return finish(kExitOk);
        }
        reporter.log("");
        reporter.log("->Copying the world to pack it...");
        // Held when free, so no server starts on the world halfway through the
        // copy; a world in use is copied without it all the same.
        std::unique_ptr<platform::FileLock> lock;
        std::string lockError;
        const bool inUse = platform::fileExists(args.world + "/db/LOCK") &&
                           platform::lockFile(args.world + "/db/LOCK", &lock, &lockError) ==
                               platform::LockResult::InUse;
        // The copy goes into the temporary folder: inside the world it would
        // copy itself into itself.
        std::error_code tmpError;
        const std::string tmp = std::filesystem::temp_directory_path(tmpError).u8string();
        if (!tmpError && (folderWithin(tmp, args.world) || folderWithin(tmp, args.world + "/db"))) {
            say("the temporary folder " + tmp + " is inside the world " + args.world +
                ", which --live-backup leaves unchanged; set TMPDIR to a folder outside it");
            return finish(kExitFailure);
        }
        WorkFolder work;
        work.path = newScratchPath("");
        std::error_code ec;
        if (work.path.empty() || !std::filesystem::create_directories(work.path, ec) || ec) {
            say("cannot make a scratch folder in the temporary folder" +
                (ec ? " (" + ec.message() + ")" : std::string()) + "; set TMPDIR to a folder with room");
            return finish(kExitFailure);
        }
        const std::string copy = (work.path / "world").generic_u8string();
        std::string error;
        LiveCopySummary summary;
        if (!copyWorldWhileInUse(args.world, copy, &error, &summary)) {
            reporter.log("File Copy Error: " + error);
            reporter.log(" |- Nothing was packed; the world was not changed.");
            say("cannot copy " + args.world + ": " + error);
            return finish(summary.notShared ? kExitCannotOpen : kExitFailure);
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
            say(error);
            return finish(kExitFailure);
        }
        reporter.log("-> The backup is in " + *args.outFile + "; " + args.world + " was not changed.");
        for (const std::string& link : leftOut)
            reporter.log(" |- Left out of the archive, not a file of the world: " + link);
        return finish(kExitOk);
    } catch (const std::exception& e) {
        say(e.what());
    }
    return finish(kExitFailure);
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
    std::string refused;
    auto accept = [&](std::optional<std::string>& file, const std::string& what, const std::string& suffix,
                      const std::string& signature) {
        if (!file) return;
        std::string resolved, error;
        if (guard.accept(*file, what, suffix, [&](const std::string& p) { return beginsAsOurs(p, signature); },
                         &resolved, &error)) {
            file = resolved;
        } else {
            if (refused.empty()) refused = error;
            file.reset();  // never written
            // The output it clashes with goes too: a refused name is never written.
            for (std::optional<std::string>* other : {&args.outFile, &args.reportFile, &args.logFile})
                if (*other && !guard.clashedWith().empty() && **other == guard.clashedWith()) other->reset();
        }
    };
    // The archive's temporary file has a name of its own (packMcworld), so a
    // user's "OUT.partial" is nothing to this run.
    accept(args.outFile, "--out", "", "");
    accept(args.reportFile, "the report", ".partial", kReportSignature);
    accept(args.logFile, "the log file", "", "");
    if (!refused.empty()) {
        std::cerr << "tessellon-trim: " << refused << "\n";
        report.error = refused;
        report.exitStatus = kExitUsage;
        std::string error;
        if (args.reportFile && !writeReport(guard, *args.reportFile, report, &error))
            std::cerr << "tessellon-trim: " << error << "\n";
        return kExitUsage;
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
