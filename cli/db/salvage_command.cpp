/*
 * Turns the words after the subcommand into a SalvageRequest, runs salvageWorld on it and passes
 * the outcome's exit code back as the status. Log lines reach stdout through PrintReporter, while
 * usage and error messages go to stderr. An optional report path is settled before the salvage
 * starts and written once it has ended, so a refused path costs no work.
 */
#include "salvage_command.h"

#include <cstdio>

#include "engine/output_paths.h"
#include "engine/salvage.h"
#include "platform/platform.h"

namespace {

const char* kSignature = "{\n  \"format\": \"tessellon-salvage-report\"";

// Lines go to stdout as they come; the progress stays off a piped stdout.
class PrintReporter : public Reporter {
public:
    void log(const std::string& line) override {
        std::printf("%s\n", line.c_str());
        // A piped stdout is block-buffered, so without the flush lines would arrive late and out
        // of step with stderr.
        std::fflush(stdout);
    }
    void progress(int) override {}
    void format(const std::string&) override {}
    void label(const std::string&) override {}
};

int usage() {
    std::fprintf(stderr, "usage: tessellon-db salvage WORLD OUT [--report FILE]\n");
    return 2;
}

}  // namespace

int salvageCommand(const std::vector<std::string>& args) {
    std::vector<std::string> positional;
    std::string report;
    bool haveReport = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--report") {
            // The word after --report is taken as it stands, even one that starts with a dash; a
            // missing word or a second --report is a usage error.
            if (i + 1 >= args.size() || haveReport) return usage();
            report = args[++i];
            haveReport = true;
        } else if (!args[i].empty() && args[i][0] == '-') {
            return usage();
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return usage();
    SalvageRequest req;
    req.world = positional[0];
    req.out = positional[1];

    // The report is judged before anything is read: never a file of the world,
    // never the copy itself.
    if (haveReport) {
        OutputGuard guard;
        guard.protectWorld(req.world);
        guard.protectFile(req.out);
        std::string resolved, error;
        if (!guard.accept(report, "the report", ".partial",
                          [](const std::string& p) { return beginsAsOurs(p, kSignature); }, &resolved, &error)) {
            std::fprintf(stderr, "tessellon-db: %s\n", error.c_str());
            return 2;
        }
        // From here on the path that guard.accept resolved is used, for the check below and for
        // the write at the end.
        report = resolved;
        if (report == req.out || platform::parentFolder(report) == req.out) {
            std::fprintf(stderr, "tessellon-db: the report cannot be written inside the copy\n");
            return 2;
        }
    }
    PrintReporter r;
    const SalvageOutcome outcome = salvageWorld(req, r);
    int code = outcome.exitCode();
    if (code == 1 || code == 2) std::fprintf(stderr, "tessellon-db: %s\n", outcome.error.c_str());
    // Written for a failed salvage too, since nothing above returns on the outcome's code.
    if (haveReport) {
        std::string error;
        if (!platform::writeFileAtomic(report, salvageReportJson(outcome), &error, ".partial",
                                       [](const std::string& p) { return beginsAsOurs(p, kSignature); })) {
            std::fprintf(stderr, "tessellon-db: cannot write the report: %s\n", error.c_str());
            // Only a 0 gives way to 1: a salvage that ended with 4 still returns 4 when its report
            // cannot be written.
            if (code == 0) code = 1;
        }
    }
    return code;
}
