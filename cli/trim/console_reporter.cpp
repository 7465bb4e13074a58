/*
 * Keeps log lines, a rewritten progress line and step timings from mixing when several threads
 * report at once. Log lines go to stdout and, until a write fails, to the log file; progress goes
 * to stderr as a bar or as occasional lines. The progress setters change their fields through
 * update, which then draws or prints. One mutex guards the state: the public calls take it, and
 * the methods ending in Locked expect it to be held already.
 */
#include "console_reporter.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>

ConsoleReporter::ConsoleReporter(platform::WritableFile* logFile, std::string logName, bool showProgress,
                                 bool scriptProgress)
    : logFile_(logFile), logName_(std::move(logName)), showProgress_(showProgress), scriptProgress_(scriptProgress) {}

// Wipes a bar still on the screen, so whatever prints next starts on an empty line. The log file
// is not closed here; that takes a call to closeLog.
ConsoleReporter::~ConsoleReporter() { clearProgress(); }

std::vector<std::pair<std::string, double>> ConsoleReporter::steps() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<std::string, double>> all = steps_;
    // The running step is counted with its time so far but not ended, so a later call can give it
    // a longer time.
    if (!label_.empty()) all.emplace_back(label_, seconds(stepStart_, Clock::now()));
    return all;
}

void ConsoleReporter::log(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    // stdout and stderr may share a terminal: without this the line would land on the end of the
    // bar. drawLocked puts the bar back afterwards.
    clearProgressLocked();
    std::cout << line << '\n' << std::flush;
    if (logFile_ && !logFailed_) {
        const std::string text = line + '\n';
        // Flushed line by line, so a full disk shows up while the run can still say so.
        if (!logFile_->append(text.data(), text.size()) || !logFile_->flush()) logFailedLocked();
    }
    drawLocked();
}

bool ConsoleReporter::closeLog() {
    std::lock_guard<std::mutex> lock(mutex_);
    clearProgressLocked();
    // Synced before the run ends: the log is the record of what happened.
    if (logFile_ && !logFailed_ && (!logFile_->sync() || !logFile_->close())) logFailedLocked();
    // Dropped after a failure too, so later lines go to stdout alone and a second call returns the
    // same answer.
    logFile_ = nullptr;
    return !logFailed_;
}

void ConsoleReporter::progress(int percent) { update([&] { percent_ = percent; }); }
void ConsoleReporter::format(const std::string& text) { update([&] { format_ = text; }); }
void ConsoleReporter::label(const std::string& text) {
    update([&] {
        // One clock reading ends the old step and starts the new one, so no time is lost between
        // them.
        const auto now = Clock::now();
        if (!label_.empty()) steps_.emplace_back(label_, seconds(stepStart_, now));
        label_ = text;
        stepStart_ = now;
        percent_ = 0;
    });
}

void ConsoleReporter::clearProgress() {
    std::lock_guard<std::mutex> lock(mutex_);
    clearProgressLocked();
}

double ConsoleReporter::seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// f runs with the mutex held, and the mutex is not recursive: f may set fields but must not call a
// public method that locks.
template <class F>
void ConsoleReporter::update(F f) {
    std::lock_guard<std::mutex> lock(mutex_);
    f();
    drawLocked();
    scriptLineLocked();
}

// ", about 40 s left" once the step has moved far enough to tell.
std::string ConsoleReporter::estimateLocked() const {
    // The lower bound also keeps zero out of the division below.
    if (format_.find("%p%") == std::string::npos || percent_ < 3 || percent_ >= 100) return "";
    const double spent = seconds(stepStart_, Clock::now());
    // 30 s spent at 40 percent gives 30 * 60 / 40 = 45 s left.
    const double left = spent * (100 - percent_) / percent_;
    return ", about " + std::to_string(int64_t(left + 0.5)) + " s left";
}

void ConsoleReporter::drawLocked() {
    if (!showProgress_ || label_.empty()) return;
    std::string bar = format_;
    const size_t at = bar.find("%p%");
    if (at != std::string::npos) bar.replace(at, 3, std::to_string(percent_) + "%");
    std::cerr << "\r\033[K" << label_ << (bar.empty() ? "" : " " + bar) << estimateLocked() << std::flush;
    drawn_ = true;
}

// Scripts and timers read stderr as lines: one every few seconds.
void ConsoleReporter::scriptLineLocked() {
    if (showProgress_ || !scriptProgress_ || label_.empty()) return;
    const auto now = Clock::now();
    // No timer runs here: a line can appear only when an update arrives. With updates at 0, 4 and
    // 6 s, the first starts the clock, the second is dropped and the third prints.
    if (lastLine_ != Clock::time_point() && now - lastLine_ < std::chrono::seconds(5)) return;
    if (lastLine_ == Clock::time_point()) {
        lastLine_ = now;  // the first line after five seconds, not at once
        started_ = now;
        return;
    }
    lastLine_ = now;
    std::cerr << "progress: " << label_;
    if (format_.find("%p%") != std::string::npos) std::cerr << " " << percent_ << "%";
    std::cerr << ", " << int64_t(seconds(started_, now)) << " s elapsed" << estimateLocked() << "\n" << std::flush;
}

void ConsoleReporter::clearProgressLocked() {
    if (!drawn_) return;
    std::cerr << "\r\033[K" << std::flush;
    drawn_ = false;
}

void ConsoleReporter::logFailedLocked() {
    logFailed_ = true;
    // Saved before the calls below, which may change errno.
    const int err = errno;
    const bool full = platform::lastErrorKind() == platform::ErrorKind::DiskFull;
    std::cerr << "tessellon-trim: cannot write the log file " << logName_ << ": "
              << (full ? std::string("the disk is full") : std::string(std::strerror(err)))
              << "; the run goes on, its log is only on the screen\n"
              << std::flush;
}
