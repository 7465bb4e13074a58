#pragma once
#include <cstdarg>

namespace leveldb {

// Receives the engine's informational messages.
class Logger {
public:
    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
    virtual ~Logger() = default;
    virtual void Logv(const char* format, va_list ap) = 0;
};

void Log(Logger* info_log, const char* format, ...)
#if defined(__MINGW32__)
    // MinGW's plain "printf" means the old Microsoft runtime's dialect, which lacks %zu;
    // C++ builds there use the standard-conforming printf family.
    __attribute__((__format__(__gnu_printf__, 2, 3)))
#elif defined(__GNUC__)
    __attribute__((__format__(__printf__, 2, 3)))
#endif
    ;

}  // namespace leveldb
