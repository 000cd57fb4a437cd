/*
 * Rates an octave-band spectrum by NR and by NC. Each band first gets its own rating: NR by
 * inverting a + b * NR, NC by interpolating between the tabled curves. Finish then takes the
 * highest band, rounds it and clamps it to the curve range, marking a result outside that range as
 * below or above. NoiseRating::text turns the result into the shown string.
 */
#include "core/NoiseRating.h"

#include <cmath>

namespace aurelix {

// Inverting the 63 Hz curve, 67.1 dB gives (67.1 - 35.5) / 0.790 = 40.
const std::array<NrCoefficient, BandCount> NrCurveCoefficients = {{{35.5, 0.790},
                                                                   {22.0, 0.870},
                                                                   {12.0, 0.930},
                                                                   {4.8, 0.974},
                                                                   {0.0, 1.000},
                                                                   {-3.5, 1.015},
                                                                   {-6.1, 1.025},
                                                                   {-8.0, 1.030}}};

const std::array<std::array<int, BandCount>, NcCurveCount> NcCurves = {{
    {47, 36, 29, 22, 17, 14, 12, 11}, // NC-15
    {51, 40, 33, 26, 22, 19, 17, 16}, // NC-20
    {54, 44, 37, 31, 27, 24, 22, 21}, // NC-25
    {57, 48, 41, 35, 31, 29, 28, 27}, // NC-30
    {60, 52, 45, 40, 36, 34, 33, 32}, // NC-35
    {64, 56, 50, 45, 41, 39, 38, 37}, // NC-40
    {67, 60, 54, 49, 46, 44, 43, 42}, // NC-45
    {71, 64, 58, 54, 51, 49, 48, 47}, // NC-50
    {74, 67, 62, 58, 56, 54, 53, 52}, // NC-55
    {77, 71, 67, 63, 61, 59, 58, 57}, // NC-60
    {80, 75, 71, 68, 66, 64, 63, 62}, // NC-65
    {83, 79, 75, 72, 71, 70, 69, 68}, // NC-70
}};

namespace {

// The highest band rating, rounded; outside [lowest, highest] the edge with its range.
NoiseRating Finish(const std::array<double, BandCount> &perBand, int lowest, int highest) {
    NoiseRating r;
    r.exact = perBand[0];
    // Only a strictly higher band takes over, so on a tie the lower band is kept.
    for (int b = 1; b < BandCount; ++b)
        if (perBand[b] > r.exact) {
            r.exact = perBand[b];
            r.band = b;
        }
    // A hair of tolerance so a level exactly on a curve is not pushed over by the division.
    const double rounded = std::floor(r.exact + 0.5 + 1e-9);
    // Halves round up, so 31.5 gives 32; an NR of -3 becomes value 0 with Below, shown as "NR
    // under 0".
    if (rounded < lowest) {
        r.value = lowest;
        r.range = NoiseRating::Range::Below;
    } else if (rounded > highest) {
        r.value = highest;
        r.range = NoiseRating::Range::Above;
    } else {
        r.value = static_cast<int>(rounded);
    }
    return r;
}

double NcOfBand(double level, int band) {
    const int top = NcCurveCount - 1;
    auto nc = [](int i) { return static_cast<double>(NcLowest + NcStep * i); };
    // These one-step margins round to 14 and 71, so Finish reports them as below 15 and above 70.
    if (level < NcCurves[0][band])
        return nc(0) - 1.0; // under the lowest curve: no interpolation outside the table
    if (level > NcCurves[top][band])
        return nc(top) + 1.0;
    // The first curve at or above the level brackets it. For example, 33 dB at 1 kHz lies between
    // NC-30 (31) and NC-35 (36) and gives 30 + 5 * 2 / 5 = 32.
    for (int i = 0; i < top; ++i) {
        const double lo = NcCurves[i][band], hi = NcCurves[i + 1][band];
        if (level <= hi)
            return nc(i) + NcStep * (level - lo) / (hi - lo);
    }
    return nc(top);
}

} // namespace

std::string NoiseRating::text(const char *name) const {
    const std::string n = std::to_string(value);
    switch (range) {
    case Range::Below:
        return std::string(name) + " under " + n;
    case Range::Above:
        return std::string(name) + " över " + n;
    default:
        return std::string(name) + " " + n;
    }
}

NoiseRating RateNr(const std::array<double, BandCount> &levels) {
    std::array<double, BandCount> perBand{};
    for (int b = 0; b < BandCount; ++b)
        perBand[b] = (levels[b] - NrCurveCoefficients[b].a) / NrCurveCoefficients[b].b;
    return Finish(perBand, NrLowest, NrHighest);
}

NoiseRating RateNc(const std::array<double, BandCount> &levels) {
    std::array<double, BandCount> perBand{};
    for (int b = 0; b < BandCount; ++b)
        perBand[b] = NcOfBand(levels[b], b);
    // The top of the NC table is 15 + 5 * 11 = 70.
    return Finish(perBand, NcLowest, NcLowest + NcStep * (NcCurveCount - 1));
}

} // namespace aurelix
