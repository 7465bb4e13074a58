#pragma once
// What tessellon-trim does once its arguments are read: list the game's worlds,
// or trim one world, with its log, scratch folders and the report's contents.
#include <memory>
#include <string>

#include "arguments.h"
#include "engine/output_paths.h"
#include "platform/platform.h"

// --list: the worlds in the game's world folders, newest first. The exit code.
int listWorlds();

// The trim args ask for, with --report written whatever the outcome; the exit code.
int trimWithReport(Args& args);

// The --log file, opened for appending only as the plain file that was checked:
// never through a link, never a pipe or a device, and never a file the guard
// protects that took the checked name since. Null with *error set when refused,
// naming whose file it is ("a file of the backup; choose one outside it").
std::unique_ptr<platform::WritableFile> openLogFile(const std::string& path, const OutputGuard& guard,
                                                    std::string* error);
