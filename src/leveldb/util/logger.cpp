/*
 * Passes a printf-style message to the logger's Logv, or drops it without a logger.
 */
#include "leveldb/logger.h"

namespace leveldb {

void Log(Logger* info_log, const char* format, ...) {
    if (info_log == nullptr) return;
    va_list ap;
    va_start(ap, format);
    info_log->Logv(format, ap);
    va_end(ap);
}

}  // namespace leveldb
