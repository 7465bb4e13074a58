#pragma once
// How a run reaches the person or script watching it: log lines on stdout (and
// in the log file), the step and its bar on stderr.
#include <chrono>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/reporter.h"
#include "platform/platform.h"

// Log lines to stdout (and the log file) as they come; the step and bar as one
// rewritten line on stderr when someone is watching it, or a line every few
// seconds for scripts (scriptProgress) when not.
class ConsoleReporter : public Reporter {
public:
    ConsoleReporter(platform::WritableFile* logFile, std::string logName, bool showProgress, bool scriptProgress);
    ~ConsoleReporter() override;

    // How long each step took, by its label, in the order they ran.
    std::vector<std::pair<std::string, double>> steps();

    void log(const std::string& line) override;
    void progress(int percent) override;
    void format(const std::string& text) override;
    void label(const std::string& text) override;

    // Closes the log file; false (said on stderr) when any write or the close failed.
    bool closeLog();
    void clearProgress();

private:
    using Clock = std::chrono::steady_clock;
    static double seconds(Clock::time_point a, Clock::time_point b);

    template <class F>
    void update(F f);
    std::string estimateLocked() const;
    void drawLocked();
    void scriptLineLocked();
    void clearProgressLocked();
    void logFailedLocked();

    std::mutex mutex_;
    platform::WritableFile* logFile_;
    std::string logName_;
    bool logFailed_ = false;
    bool showProgress_;
    bool scriptProgress_;
    bool drawn_ = false;
    std::string label_, format_;
    int percent_ = 0;
    Clock::time_point stepStart_ = Clock::now(), lastLine_, started_;
    std::vector<std::pair<std::string, double>> steps_;
};
