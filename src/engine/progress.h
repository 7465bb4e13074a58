#pragma once
// What the bar and the log show while a run goes on: the percentage rule, the
// dot animation, sizes and the closing timing line.
#include <cstdint>
#include <string>

#include "engine/reporter.h"

// Which way a size is rounded to the figures it is shown with. A space needed
// rounds up and a space free rounds down, so the two never read the same when
// the one does not fit in the other.
enum class SizeRounding { Nearest, Up, Down };

// Every size the program shows, in the log, its messages and the windows:
// powers of 1024 named so, two decimals below 10, one below 100 (74776576 ->
// "71.3 MiB", 3988317 -> "3.80 MiB", 492275 -> "481 KiB"), under 1 KiB in bytes.
std::string formatSize(uint64_t bytes, SizeRounding rounding = SizeRounding::Nearest);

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
