#pragma once
// How the prune steps tell the user what they are doing. The window forwards each
// call to one of its signals; the command-line trimmer prints; tests record.
#include <string>

class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void log(const std::string& line) = 0;          // one console line
    virtual void progress(int percent) = 0;                 // bar value 0..100
    virtual void format(const std::string& text) = 0;       // text drawn on the bar
    virtual void label(const std::string& text) = 0;        // step title above the bar
};

// Discards everything; for callers that only want the result.
class NullReporter : public Reporter {
public:
    void log(const std::string&) override {}
    void progress(int) override {}
    void format(const std::string&) override {}
    void label(const std::string&) override {}
};
