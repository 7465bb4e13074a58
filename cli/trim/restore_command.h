#pragma once
// tessellon-trim WORLD --restore-from BACKUP ...: brings areas back from a backup.
#include "arguments.h"

// The whole restore run, from its checked arguments to the exit status.
int runRestoreCommand(RestoreArgs args, const char* version);
