#pragma once
// What the chunk map's files share: the colour scales and the evidence totals.
#include <QColor>
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "terrain/evidence.h"

namespace chunkMapParts {

// Dark blue for a nearly empty chunk, through teal and green to yellow and red
// for the chunks where players built and lived.
struct stop {
    double at;
    int r, g, b;
};
const stop kHeatStops[] = {
    {0.00, 28, 42, 110}, {0.35, 28, 140, 150}, {0.60, 110, 196, 70}, {0.82, 245, 205, 45}, {1.00, 235, 60, 35},
};

inline QRgb heatColor(double t) {
    t = std::clamp(t, 0.0, 1.0);
    for (size_t i = 1; i < std::size(kHeatStops); ++i) {
        const stop& a = kHeatStops[i - 1];
        const stop& b = kHeatStops[i];
        if (t <= b.at) {
            const double f = (t - a.at) / (b.at - a.at);
            return qRgb(int(a.r + (b.r - a.r) * f), int(a.g + (b.g - a.g) * f), int(a.b + (b.b - a.b) * f));
        }
    }
    return qRgb(kHeatStops[4].r, kHeatStops[4].g, kHeatStops[4].b);
}

// A deleted chunk keeps a trace of its heat in grey, washed with dark red, so the
// kept area stands out in colour and the doomed one reads as struck out.
inline QRgb deletedColor(QRgb heat, bool stripe) {
    const int grey = (qRed(heat) * 30 + qGreen(heat) * 59 + qBlue(heat) * 11) / 100;
    int r = int(grey * 0.45 + 120 * 0.55), g = int(grey * 0.45 + 30 * 0.55), b = int(grey * 0.45 + 34 * 0.55);
    if (stripe) r = r * 55 / 100, g = g * 55 / 100, b = b * 55 / 100;
    return qRgb(r, g, b);
}

// The safe area's outline, on the map and in its legend.
const QColor kSafeArea(255, 255, 255);

// Every kind of player evidence, as a mask.
constexpr unsigned kAllEvidence = (1u << terrain::kEvidenceKinds) - 1;

inline uint64_t evidenceTotal(const terrain::chunkEvidence& e) {
    uint64_t n = 0;
    for (uint32_t c : e.count) n += c;
    return n;
}

}  // namespace chunkMapParts
