// tessellon-trim: the same trim as the window, for servers and scripts.
#include <iostream>
#include <string>
#include <vector>

#include "actions.h"
#include "arguments.h"
#include "restore_command.h"
#include "platform/console.h"
#include "platform/platform.h"

// Turns the command line into one command and returns that command's result as the exit status.
// The arguments are converted first, then parsed, and the switch hands over to the chosen command;
// Trim and LiveBackup share one path. An invalid line breaks out of the switch, and its error and
// the usage go to stderr.
int main(int argc, char** argv) {
    platform::shareOneHeap();
    // Everything past this point speaks UTF-8.
    std::vector<std::string> utf8Args = platform::utf8Arguments(argc, argv);
    std::vector<char*> utf8Argv;
    // These pointers lead into the strings of utf8Args, which must stay unchanged while they are
    // used.
    for (std::string& a : utf8Args) utf8Argv.push_back(&a[0]);
    utf8Argv.push_back(nullptr);
    const platform::Utf8Console utf8Console;
    CommandLine line = parseCommandLine(static_cast<int>(utf8Args.size()), utf8Argv.data());
    switch (line.command) {
        case Command::Help: std::cout << line.usage; return kExitOk;
        case Command::Version: std::cout << "tessellon-trim " TESSELLON_VERSION "\n"; return kExitOk;
        case Command::List: return listWorlds();
        case Command::Restore: return runRestoreCommand(line.restore, TESSELLON_VERSION);
        case Command::Trim:
        case Command::LiveBackup: return trimWithReport(line.trim);
        case Command::Invalid: break;
    }
    std::cerr << "tessellon-trim: " << line.error << "\n\n" << line.usage;
    return kExitUsage;
}
