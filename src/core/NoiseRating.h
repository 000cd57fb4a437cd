#pragma once
// Single-number ratings of an octave-band sound pressure spectrum (63 to 8000 Hz): the
// noise rating NR of the ISO R 1996 curves and the noise criterion NC of the ANSI S12.2
// curves (tangency method). The curves and their sources are in data/ratings.

#include "core/Decibel.h"

#include <array>
#include <string>

namespace aurelix {

struct NoiseRating {
    enum class Range { Within, Below, Above };
    int value = 0;      // the rating, a whole number; the table's edge outside it
    double exact = 0.0; // the highest band's rating before rounding
    int band = 0;       // the band that sets the rating (0 = 63 Hz)
    Range range = Range::Within;

    // "NR 32", "NC under 15", "NC över 70".
    std::string text(const char *name) const;
};

// Coefficients of L = a + b * NR per band.
struct NrCoefficient {
    double a;
    double b;
};
extern const std::array<NrCoefficient, BandCount> NrCurveCoefficients;
constexpr int NrLowest = 0;
constexpr int NrHighest = 130;

// NC-15 .. NC-70 in 5 dB steps, levels per band.
constexpr int NcCurveCount = 12;
constexpr int NcLowest = 15;
constexpr int NcStep = 5;
extern const std::array<std::array<int, BandCount>, NcCurveCount> NcCurves;

NoiseRating RateNr(const std::array<double, BandCount> &levels);
NoiseRating RateNc(const std::array<double, BandCount> &levels);

} // namespace aurelix
