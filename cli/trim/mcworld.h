#pragma once
// .mcworld files: a world folder packed as a zip archive, the way the game
// exports and imports worlds. Built only where libzip is available.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/run_outcome.h"
#include "platform/output_folder.h"

// True when this build can read and write .mcworld files.
bool mcworldSupported();

// Refused archives: more entries than any world has, or that inflate more than
// this many times their packed size (world data packs to a third at best).
constexpr uint64_t kMaxMcworldEntries = 1000000;
constexpr uint64_t kMaxMcworldRatio = 200;

// Unpacks archive into the empty folder dir. Refuses (nothing left in dir that
// came from the archive) an archive that names an absolute path, a ".." component,
// a symbolic link or a device, that would unpack to more than maxBytes, or that
// breaks the limits above. *error says why in one sentence. Completed, or how
// it failed: OpenFailed (missing, unreadable or not a zip archive: the world
// cannot be opened), Refused (a hostile or oversized archive) or Failed (the
// scratch folder could not take it: a full disk, no permission).
OutcomeKind unpackMcworld(const std::string& archive, const std::string& dir, uint64_t maxBytes,
                            std::string* error);

// Packs every regular file under dir into a new archive named name in folder.
// Links are never followed nor packed; each one left out is added to *leftOut
// (its name and where it leads) when given. It is
// written there first under a temporary name of its own
// ("name.tessellon-<pid>-<place>-<start>-<random>.partial", as ownedName makes
// names), synced, renamed into place and the folder synced. Such temporaries
// that killed runs left beside name are removed first: only those of exactly
// that form, made on this machine in this space of process ids by a process
// that no longer runs, owned by this user and holding nothing but the start of
// an archive.
bool packMcworld(const std::string& dir, platform::OutputFolder& folder, const std::string& name,
                 std::string* error, std::vector<std::string>* leftOut = nullptr);

// Whether candidate is a temporary that packMcworld made for name, by a process
// of this machine and process-id space that no longer runs (abandonedName).
bool abandonedArchiveTemporary(const std::string& name, const std::string& candidate);
