#include "engine/progress.h"

#include <cmath>
#include <cstdio>
#include <sstream>

void ProgressRule::step(uint64_t i, uint64_t n) {
    if (n == 0) return;
    // Float on purpose: the bar shows the same steps whatever the run's size.
    float p = std::ceil(static_cast<float>(i) / static_cast<float>(n) * 100.0f);
    if (p > 100.0f) p = 100.0f;  // the database may hold more keys than were counted
    const int percent = static_cast<int>(p);
    // Rounding up makes 11 of 1000 show as 2. Repeats and lower values are dropped, so the bar
    // never moves back.
    if (percent > last_) {
        last_ = percent;
        r_.progress(percent);
    }
}

const std::string& DotAnimation::next() {
    static const std::string dots[5] = {".", "..", "...", "....", "....."};
    index_ = (index_ + 1) % 5;
    return dots[index_];
}


std::string formatSize(uint64_t bytes, SizeRounding rounding) {
    // Binary sizes with binary names, as every window and log line shows them.
    const char* units[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    double v = double(bytes);
    int u = 0;
    while (v >= 1024 && u < 4) {
        v /= 1024;
        ++u;
    }
    const int decimals = v < 10 ? 2 : v < 100 ? 1 : 0;
    char text[48];
    if (rounding == SizeRounding::Nearest) {
        std::snprintf(text, sizeof text, "%.*f %s", decimals, v, units[u]);
        return text;
    }
    // Whole hundredths (or tenths, or units) of the unit, counted exactly: a
    // double could round a size that does not fit to one that seems to.
    const uint64_t unit = uint64_t{1} << (10 * u), scale = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
    const uint64_t rest = bytes % unit * scale;  // below 2^40 * 100
    uint64_t shown = bytes / unit * scale + rest / unit;
    if (rounding == SizeRounding::Up && rest % unit != 0) ++shown;
    if (decimals == 0)
        std::snprintf(text, sizeof text, "%llu %s", static_cast<unsigned long long>(shown), units[u]);
    else
        std::snprintf(text, sizeof text, "%llu.%0*llu %s", static_cast<unsigned long long>(shown / scale), decimals,
                      static_cast<unsigned long long>(shown % scale), units[u]);
    return text;
}

std::string formatElapsed(int64_t elapsedMs) {
    const float seconds = static_cast<float>(elapsedMs / 1000);
    std::ostringstream os;
    // Two significant digits, not decimals: 95 seconds become 1.6 minutes, while exactly 60 stay
    // seconds.
    os.precision(2);
    if (seconds > 60)
        os << seconds / 60 << " minutes to complete";
    else
        os << seconds << " seconds to complete";
    return os.str();
}
