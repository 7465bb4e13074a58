#pragma once
// Why a call into the system failed, as a kind code can act on. The message that
// goes with a failure is in the user's language and is only ever shown, never
// searched: a German desktop says "Auf dem Gerät ist kein Speicherplatz mehr
// verfügbar" where an English one says "No space left on device".

namespace platform {

// NotShared: another program holds the file open and its sharing forbids what
// was asked (Windows only; POSIX systems never refuse a reader so).
enum class ErrorKind { Other, DiskFull, ReadOnly, NoPermission, NotFound, Exists, NotShared };

// The kind of the last failure a call of this layer reported on this thread (a
// call that returned false, null or -1). Read it right after that call: the
// next failing call replaces it.
ErrorKind lastErrorKind();

}  // namespace platform
