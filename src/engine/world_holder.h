#pragma once
// Which run of this program holds a world. A world's database lock says only
// that someone holds it; the game, a server and our own command-line tools all
// take the same lock. So that a refused run can name the holder when it is one
// of ours, each command-line run leaves a small mark in the temporary folder for
// as long as it runs: named from the database folder's identity (so any spelling
// of the path finds it) and from its maker as scratch_files names things, and
// holding the maker's process id, start stamp and program name. A mark whose
// maker no longer runs is not believed, and is removed only by the rules
// scratch_files uses for what killed runs leave.
#include <cstdint>
#include <string>

struct worldHolder {
    enum class kind { Unknown, CommandLine };
    kind who = kind::Unknown;  // Unknown: the game, a server, or nothing we can name
    int64_t pid = 0;
    std::string program;
};

// Marks dbDir as held by this process, running program, until destroyed. Best
// effort: a mark that cannot be written only means a refused run names no one.
class worldHoldMark {
public:
    worldHoldMark(const std::string& dbDir, const std::string& program);
    ~worldHoldMark();
    worldHoldMark(const worldHoldMark&) = delete;
    worldHoldMark& operator=(const worldHoldMark&) = delete;

private:
    std::string path_;
    int64_t owner_ = 0;
};

// Who else holds dbDir by a live mark: another running process of this machine
// (this process's own marks are never named). Unknown when no live mark names it.
worldHolder whoHoldsWorld(const std::string& dbDir);

// The command line's words for a world in use: kWorldInUseMessage when the
// holder is unknown, else the words that name the run holding it.
std::string worldInUseMessageFor(const std::string& dbDir);
