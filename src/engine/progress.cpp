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


std::string formatSize(uint64_t bytes) {
    // Binary sizes with binary names, as every window and log line shows them.
    const char* units[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    double v = double(bytes);
    int u = 0;
    while (v >= 1024 && u < 4) {
        v /= 1024;
        ++u;
    }
    char text[32];
    std::snprintf(text, sizeof text, v < 10 ? "%.2f %s" : v < 100 ? "%.1f %s" : "%.0f %s", v, units[u]);
    return text;
}

std::string formatElapsed(int64_t elapsedMs) {
    const float seconds = static_cast<float>(elapsedMs / 1000);
    std::ostringstream os;
    os.precision(2);
    if (seconds > 60)
        os << seconds / 60 << " minutes to complete";
    else
        os << seconds << " seconds to complete";
    return os.str();
}
