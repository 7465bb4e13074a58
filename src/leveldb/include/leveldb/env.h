/*
 * Declares an interface that takes log text as a format plus va_list, and a variadic Log function
 * whose arguments GCC-style compilers check.
 */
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
#if defined(__GNUC__)
    __attribute__((__format__(__printf__, 2, 3)))
#endif
    ;

}  // namespace leveldb
