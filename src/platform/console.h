#pragma once
// What a command-line program needs from the system besides files: its
// arguments as UTF-8, a console that shows UTF-8, whether stderr can take a
// rewritten progress line, the user's home folder and the local time.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace platform {

// The program's arguments in UTF-8. On Windows the narrow argv is in the ANSI
// code page, which cannot spell every folder name, so the wide command line is
// read instead; elsewhere argv is already what the user typed.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// While it lives, the console shows UTF-8 output as such (log lines name worlds
// and folders); the console's own code page is put back when it ends.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned previous_ = 0;
};

// True when stderr is a terminal that understands "\r\033[K", so one progress
// line can be rewritten in place (a Windows console is asked to first).
bool stderrShowsProgress();

// The user's home folder ("." when the system names none).
std::string homeFolder();

// unixSeconds as local time; false when it cannot be represented.
bool localTime(int64_t unixSeconds, std::tm* out);

// A path as typed, with the platform's other separator turned into '/', so the
// rest of the program sees one spelling.
std::string forwardSlashes(std::string path);

}  // namespace platform
