// tessellon-trim: the same trim as the window, for servers and scripts.
#include <iostream>
#include <string>
#include <vector>

#include "actions.h"
#include "arguments.h"
#include "restore_command.h"
#include "platform/console.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    platform::shareOneHeap();
    // Everything past this point speaks UTF-8.
    std::vector<std::string> utf8Args = platform::utf8Arguments(argc, argv);
    std::vector<char*> utf8Argv;
    for (std::string& a : utf8Args) utf8Argv.push_back(&a[0]);
    utf8Argv.push_back(nullptr);
    argc = static_cast<int>(utf8Args.size());
    argv = utf8Argv.data();
    const platform::Utf8Console utf8Console;
    if (isRestoreCommand(argc, argv)) return runRestoreCommand(argc, argv, TESSELLON_VERSION);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return kExitOk;
        }
        if (arg == "--version") {
            std::cout << "tessellon-trim " TESSELLON_VERSION "\n";
            return kExitOk;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--list") continue;
        if (argc != 2) {
            std::cerr << "tessellon-trim: --list takes no world folder or other options\n\n" << kUsage;
            return kExitUsage;
        }
        return listWorlds();
    }
    Args args;
    try {
        args = parseArgs(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << "tessellon-trim: " << e.message << "\n\n" << kUsage;
        return kExitUsage;
    }
    return trimWithReport(args);
}
