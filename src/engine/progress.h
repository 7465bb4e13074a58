#pragma once
// What the bar and the log show while a run goes on: the percentage rule, the
// dot animation, sizes and the closing timing line.
#include <cstdint>
#include <string>

#include "engine/reporter.h"

// 74776576 -> "71.3 MB".
std::string formatSize(uint64_t bytes);

// The bar moves only when the whole percentage ceil(i / n * 100) grows.
class ProgressRule {
public:
    explicit ProgressRule(Reporter& r) : r_(r) {}
    void step(uint64_t i, uint64_t n);
private:
    Reporter& r_;
    int last_ = 0;
};

// The bar's "." to "....." animation; the first text shown is "..".
class DotAnimation {
public:
    const std::string& next();
private:
    int index_ = 0;
};

// The closing timing line's value and unit, e.g. (90 s) -> "1.5 minutes".
std::string formatElapsed(int64_t elapsedMs);
