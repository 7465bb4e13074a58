#pragma once
// Where this program's own file is, and where the system wants a user's files
// for a program kept: the facts an installed copy finds its folders from.
#include <string>

namespace platform {

// The running program's executable, links resolved, with '/' separators; empty
// when the system cannot say.
std::string executablePath();

// The per-user base folders, '/' separators, never empty. POSIX: the XDG base
// directories ($XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_CACHE_HOME,
// $XDG_STATE_HOME, each used only when set to an absolute path, as the XDG rules
// say; else ~/.config, ~/.local/share, ~/.cache, ~/.local/state). Windows: the
// user's local application data folder (%LOCALAPPDATA%) for all four, which
// stays on this machine and needs no administrator rights.
struct UserFolders {
    std::string config;
    std::string data;
    std::string cache;
    std::string state;
};
UserFolders userFolders();

}  // namespace platform
