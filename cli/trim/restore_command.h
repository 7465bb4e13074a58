#pragma once
// tessellon-trim WORLD --restore-from BACKUP ...: brings areas back from a backup.

// Whether the command line asks for a restore rather than a trim.
bool isRestoreCommand(int argc, char** argv);

// The whole restore run, from the arguments to the exit status.
int runRestoreCommand(int argc, char** argv, const char* version);

extern const char* const kRestoreUsage;
