#pragma once
// A deliberately simple reader of a database's files, sharing no code with our
// engine: every entry of every live table and every record of every live log,
// the newest sequence number winning. It is slow and keeps a digest of every
// key in memory, which is fine for test-sized databases, and it gives the worlds
// Debian's LevelDB cannot read (zlib blocks) a second opinion.
#include <string>

namespace testutil {

// The live content in the dump format. False with a message on any damage.
bool plainDump(const std::string& dbdir, std::string* dump, std::string* error);

}  // namespace testutil
