#pragma once
// What tessellon-trim does once its arguments are read: list the game's worlds,
// or trim one world, with its log, scratch folders and the report's contents.
#include "arguments.h"

// --list: the worlds in the game's world folders, newest first. The exit code.
int listWorlds();

// The trim args ask for, with --report written whatever the outcome; the exit code.
int trimWithReport(Args& args);
