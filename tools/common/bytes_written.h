#pragma once
// Bytes this process has handed to write calls so far, from Linux's
// /proc/self/io (0 where there is no such file): what a benchmark wrote,
// whether or not the system has put it on the disk yet.
#include <cstdint>
#include <fstream>
#include <string>

inline uint64_t bytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string name;
    uint64_t value = 0;
    while (io >> name >> value)
        if (name == "wchar:") return value;
    return 0;
}
