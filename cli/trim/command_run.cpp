/*
 * Carries a run from its output names to its exit status. acceptOutputs settles which files may be
 * written, openLog and checkWorld can stop the run early, console serves the work, and finish
 * closes the log and picks the status. What say records is shared: it fills the caller's error
 * string and tells finish that the failure already has its line.
 */
#include "command_run.h"

#include <iostream>

#include "actions.h"
#include "engine/run_messages.h"
#include "engine/world_holder.h"
#include "engine/world_locations.h"
#include "platform/console.h"

std::string acceptOutputs(OutputGuard& guard, const std::vector<NamedOutput>& outputs) {
    std::string refused;
    for (const NamedOutput& out : outputs) {
        // A reference into the caller's own optional: the const vector protects the pointers, not
        // the names they lead to.
        std::optional<std::string>& file = *out.file;
        if (!file) continue;
        const std::string signature = out.signature;
        std::string resolved, error;
        if (guard.accept(*file, out.what, out.partialSuffix,
                         [&](const std::string& p) { return signature.empty() || beginsAsOurs(p, signature); },
                         &resolved, &error)) {
            file = resolved;
            continue;
        }
        // Later refusals still drop their files, but only the first is reported.
        if (refused.empty()) refused = error;
        file.reset();
        for (const NamedOutput& other : outputs)
            if (*other.file && !guard.clashedWith().empty() && **other.file == guard.clashedWith()) other.file->reset();
    }
    return refused;
}

void CommandRun::say(const std::string& message) {
    std::cerr << "tessellon-trim: " << message << "\n";
    *error_ = message;
    // Keeps finish from adding a second line for the same failure.
    said_ = true;
}

RunOutcome CommandRun::openLog(const std::optional<std::string>& path, const OutputGuard& guard) {
    if (!path) return outcome(OutcomeKind::Completed);
    std::string error;
    // Has to happen before the first console() call, which hands this file to the reporter once.
    logFile_ = openLogFile(*path, guard, &error);
    if (!logFile_) {
        say("cannot write the log file: " + error);
        return outcome(OutcomeKind::Refused, *error_);
    }
    logName_ = path;
    return outcome(OutcomeKind::Completed);
}

RunOutcome CommandRun::checkWorld(const std::string& dir, const std::string& named) {
    if (!platform::isDirectory(dir))
        say(named + " is not a folder");
    else if (!worldFolderParts(dir).isWorld())
        say(named + " is not a world folder (it needs levelname.txt and db)");
    else
        return outcome(OutcomeKind::Completed);
    // say has just stored the reason in *error_.
    return outcome(OutcomeKind::OpenFailed, *error_);
}

ConsoleReporter& CommandRun::console(bool quiet) {
    // Built on the first call; quiet is ignored on later ones. The reporter's log pointer stays
    // valid because console_ is declared after logFile_ and so destroyed before it.
    if (!console_)
        console_ = std::make_unique<ConsoleReporter>(logFile_.get(), logName_.value_or(std::string()),
                                                     platform::stderrShowsProgress(), !quiet);
    return *console_;
}

int CommandRun::finish(const RunOutcome& outcome, const std::string& world, const std::string& done,
                       const std::string& fallback, std::vector<std::pair<std::string, double>>* steps) {
    const int code = exitCode(outcome);
    bool logged = true;
    if (console_) {
        console_->clearProgress();
        if (steps) *steps = console_->steps();
        // Closed before the status is settled, because a failed close turns success into failure.
        logged = console_->closeLog();
    }
    // A run that failed already keeps its own status, whatever became of the log.
    if (code == kExitOk && !logged) {
        say("the log file could not be written; " + done);
        return kExitFailure;
    }
    // Scripts read stderr: every failure ends with one line there saying what
    // failed, whatever the log above said.
    if (code != kExitOk && !said_)
        say(outcome.message.empty()                 ? fallback
            : outcome.message == kWorldInUseMessage ? worldInUseMessageFor(world + "/db")
                                                    : outcome.message);
    return code;
}
