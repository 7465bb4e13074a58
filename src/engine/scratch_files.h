#pragma once
// Files and folders a run keeps outside the world while it works (key lists, a
// world unpacked from an archive, a probe of a folder). Each name carries the id
// of the process that made it, so a later run can tell the ones a killed run
// left behind, and only those are removed.
#include <filesystem>
#include <string>

// A new, unused name in the system's temporary folder: "tessellon-<pid>-<n><suffix>".
// Empty when there is no temporary folder.
std::filesystem::path newScratchPath(const std::string& suffix);

// "<prefix><pid>-<n>..." for a name of dir's that newScratchPath or a probe made;
// removes the ones whose process no longer runs. Names of another form, and
// those of running processes, are left alone.
void removeAbandoned(const std::filesystem::path& dir, const std::string& prefix);

// Whether name, after prefix, holds "<pid>-" of a process that no longer runs
// (and is not this one).
bool abandonedName(const std::string& name, const std::string& prefix);

// removeAbandoned on the temporary folder, for newScratchPath's names.
void removeAbandonedScratch();

// "<prefix><pid>-<n>", the name part shared by all of the above.
std::string ownedName(const std::string& prefix);
