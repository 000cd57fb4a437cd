#include "auxcalc/RwFit.h"

#include "core/Decibel.h"
#include "core/NumberFormat.h"

#include <algorithm>

namespace aurelix {

// The 1000 Hz reference is Rw + 4, level with 1250 Hz: the curve this program has always
// fitted to, so results agree with earlier printouts.
const std::array<RwFitTerm, RwFitTermCount> RwFitTerms = {{
    {100, 0, -19, "125 Hz (ters 100) = "},
    {125, 0, -16, "125 Hz (ters 125) = "},
    {160, 0, -13, "125 Hz (ters 160) = "},
    {200, 1, -10, "250 Hz (ters 200) = "},
    {250, 1, -7, "250 Hz (ters 250) = "},
    {315, 1, -4, "250 Hz (ters 315) = "},
    {400, 2, -1, "500 Hz (ters 400) = "},
    {500, 2, 0, "500 Hz (ters 500) = "},
    {630, 2, 1, "500 Hz (ters 630) = "},
    {800, 3, 2, "1000 Hz (ters 800) = "},
    {1000, 3, 4, "1000 Hz (ters 1000) = "},
    {1250, 3, 4, "1000 Hz (ters 1250) = "},
    {1600, 4, 4, "2000 Hz (ters 1600) = "},
    {2000, 4, 4, "2000 Hz (ters 2000) = "},
    {2500, 4, 4, "2000 Hz (ters 2500) = "},
    {3150, 5, 4, "4000 Hz (ters 3150) = "},
    {4000, 5, 4, ""},
}};

const char *const RwLegendLjudkurva = "Ljudkurva";
const char *const RwLegendReferens = "Referenskurva Rw för tersbanden 100 - 3150 Hz";
const char *const RwLegendTerskurva = "Terskurva";

std::string RwDeviation::text() const {
    return label + IntToText(value);
}

namespace {

int TermCount(const RwOctaves &o) {
    return o.has4000() ? RwFitTermCount : RwFitTermCount - 2;
}

} // namespace

long long RwDeviationSum(const RwOctaves &octaves, int x) {
    // Wide sums: any whole number may stand in a cell.
    long long sum = 0;
    for (int k = 0; k < TermCount(octaves); ++k) {
        const auto &t = RwFitTerms[k];
        sum += std::max(0LL, 0LL + x + t.referenceOffset - octaves.values[t.octave]);
    }
    return sum;
}

RwFitResult FitOctavesToRw(const RwOctaves &octaves) {
    RwFitResult fit;
    // The sum grows with x, so the first x over the limit ends the search; the cap keeps
    // absurd inputs (values in the millions) from running on.
    fit.rw = RwFitHighest;
    for (int x = RwFitLowest + 1; x <= RwFitHighest; ++x) {
        if (RwDeviationSum(octaves, x) > RwFitSumLimit) {
            fit.rw = x - 1;
            break;
        }
    }
    // Term 17 (4000 Hz) is never listed.
    const int listed = std::min(TermCount(octaves), RwFitTermCount - 1);
    for (int k = 0; k < listed; ++k) {
        const auto &t = RwFitTerms[k];
        const long long d = 0LL + fit.rw + t.referenceOffset - octaves.values[t.octave];
        if (d > RwMaxDeviation)
            fit.deviations.push_back({k, t.label, d});
    }
    return fit;
}

int RwDiagramScale::y(long double level) const {
    // A value far off the scale is drawn at the edge of what a pixel can hold.
    level = std::clamp(level, -1.0e6L, 1.0e6L);
    return static_cast<int>(RoundHalfEven(10 + b * (70 - level) / 5));
}

RwDiagramScale DiagramScaleFor(int paintBoxWidth, int paintBoxHeight) {
    RwDiagramScale s;
    s.a = static_cast<int>(RoundHalfEven((paintBoxWidth - 65) / 16.0L));
    s.b = static_cast<int>(RoundHalfEven((paintBoxHeight - 45) / 14.0L));
    return s;
}

} // namespace aurelix
