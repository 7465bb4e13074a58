#pragma once
// What every tessellon-trim run that works on a world does around its work:
// the files it writes beside the world judged before anything is read, the log
// file opened as it was checked, the console, and at the end the exit status
// and one last line on stderr saying what failed.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console_reporter.h"
#include "engine/output_paths.h"
#include "engine/run_outcome.h"
#include "platform/platform.h"

// One file the user names for the run to write (--out, --report, --log).
struct NamedOutput {
    std::optional<std::string>* file;
    const char* what;           // how the refusal names it: "the report"
    const char* partialSuffix;  // its temporary file's suffix, or ""
    const char* signature;      // how a temporary file of ours begins, or ""
};

// Judges every output by guard, in order: an accepted one is replaced by the
// name the guard resolved, a refused one is dropped, and so is any output it
// clashes with, so a refused name is never written. The first refusal's words,
// or empty when every output was accepted.
std::string acceptOutputs(OutputGuard& guard, const std::vector<NamedOutput>& outputs);

class CommandRun {
public:
    // error receives what is said, for the report.
    explicit CommandRun(std::string* error) : error_(error) {}

    // One line on stderr, kept as the run's error.
    void say(const std::string& message);
    bool said() const { return said_; }

    // Opens --log (when given) as the guard checked it, before anything else is
    // written; Refused, having said why, when it is refused.
    RunOutcome openLog(const std::optional<std::string>& path, const OutputGuard& guard);

    // A folder with levelname.txt and db, named as the user named it; anything
    // else is refused (said; OpenFailed) before it is opened, so a typo never
    // creates or changes files somewhere.
    RunOutcome checkWorld(const std::string& dir, const std::string& named);

    // The console that every line of the run goes through from now on.
    ConsoleReporter& console(bool quiet);

    // Closes the log and gives the exit status: a log that could not be written
    // fails a run that succeeded ("...; <done>"), and a failure that nobody said
    // yet is said (why, or fallback; a world in use names the run that holds it).
    // steps, when given, receives how long each step took.
    int finish(const RunOutcome& outcome, const std::string& world, const std::string& done,
               const std::string& fallback, std::vector<std::pair<std::string, double>>* steps = nullptr);

private:
    std::string* error_;
    bool said_ = false;
    std::optional<std::string> logName_;
    std::unique_ptr<platform::WritableFile> logFile_;
    std::unique_ptr<ConsoleReporter> console_;
};
