#pragma once
// Files and folders a run keeps outside the world while it works (key lists, a
// world unpacked from an archive, a probe of a folder, a partial backup). A later
// run removes what a killed run left, and only what it can prove was a killed
// run's: a temporary folder is shared with the user, other users, other
// containers and other machines, and a name alone proves nothing.
//
// Each name carries who made it: "<prefix><pid>-<place>-<start>-<random>", the
// place being a digest of the machine and its space of process ids, the start a
// digest of when that process started (so a process id used again is told apart).
// A name is abandoned only when it was made here (same machine, same process-id
// space) by a process that no longer runs. In the temporary folder, each run
// keeps one folder of that form holding a marker file that says the same in
// words, and the run's files inside it; such a folder is removed only when it is
// this user's, its marker is exactly what its maker wrote, and it holds nothing
// but what a run puts there.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/platform.h"

// The marker file in each run's scratch folder.
constexpr const char* kScratchMarkerName = "tessellon-scratch";

// A new, unused path in this run's scratch folder, "<n><suffix>" inside the
// system's temporary folder's "tessellon-<pid>-...". The folder is made, with its
// marker, on first use, and removed when the process ends if nothing but the
// marker is left in it. Empty when there is no temporary folder or the folder
// cannot be made.
std::filesystem::path newScratchPath(const std::string& suffix);

// "<prefix><pid>-<place>-<start>-<random>" for this process: a name of its own
// that abandonedName can judge later.
std::string ownedName(const std::string& prefix);

// Whether name is prefix followed by exactly what ownedName adds, made on this
// machine in this space of process ids by a process that no longer runs.
bool abandonedName(const std::string& name, const std::string& prefix);

// Removes the empty regular files of dir whose names ownedName made with prefix
// and abandonedName judges abandoned (the probes a killed run left), when they
// are this user's. Nothing else is touched.
void removeAbandoned(const std::filesystem::path& dir, const std::string& prefix);

// Removes the scratch folders in the temporary folder that killed runs left, by
// the rules above.
void removeAbandonedScratch();

// Who made a name: for the tests that plant other runs' folders.
struct scratchOwner {
    int64_t pid = 0;
    platform::ProcessPlace place;
    std::string start;   // processStartStamp's text; empty when it could not be read
    std::string random;  // 16 hex digits
};
// This process.
scratchOwner thisScratchOwner();
// "<prefix><pid>-<place>-<start>-<random>" of owner.
std::string ownedNameOf(const scratchOwner& owner, const std::string& prefix);
// The marker text owner writes into its folder named folderName.
std::string scratchMarkerText(const scratchOwner& owner, const std::string& folderName);
