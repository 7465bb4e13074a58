#pragma once
// Runs a program without a shell: every argument reaches it as it is, whatever
// quotes, spaces or dollar signs it holds.
#include <string>
#include <vector>

namespace testsupport {

struct ToolResult {
    int exitCode = -1;  // -1 when killed by a signal or when it could not start
    std::string out, err;
};

struct ToolOptions {
    std::string input;               // written to its stdin, which is then closed
    std::vector<std::string> env;    // NAME=VALUE, added to (or replacing) ours
    bool cleanEnvironment = false;   // start from an empty environment instead of ours
    std::string workingDir;          // where it starts; ours when empty
};

// argv[0] is the program's path; nothing is looked up on PATH (name
// "/usr/bin/env" first to have it looked up).
ToolResult runTool(const std::vector<std::string>& argv, const ToolOptions& options = {});

}  // namespace testsupport
