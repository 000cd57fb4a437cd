#pragma once
// The octave-to-Rw fit: the octave values 125 to 4000 Hz of a wall row stand for their
// third-octave bands, and a reference curve is shifted up in whole decibels until the
// unfavourable deviations exceed 32 dB. Also the data of the diagram "Ljud och referenskurva".

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace aurelix {

constexpr int RwOctaveCount = 6; // 125, 250, 500, 1000, 2000, 4000 Hz
constexpr int RwFitTermCount = 17;
constexpr int RwFitSumLimit = 32; // dB of unfavourable deviations the fit allows
constexpr int RwMaxDeviation = 8; // "Max tillåten diff. = 8 dB"
constexpr int RwFitHighest = 200; // the search stops here whatever the input
constexpr int RwFitLowest = -20;  // every value very low

struct RwFitTerm {
    int thirdOctaveHz;
    int octave;          // index into the octave values, 0 = 125 Hz .. 5 = 4000 Hz
    int referenceOffset; // reference value = Rw + offset
    const char *label;   // the line in FattasRwListBox before the deviation; term 17 has none
};
extern const std::array<RwFitTerm, RwFitTermCount> RwFitTerms;

struct RwDeviation {
    int term = 0;             // 0-based index into RwFitTerms
    std::string label;        // "500 Hz (ters 630) = "
    long long value = 0;      // dB the reference lies above the measured value, > 8
    std::string text() const; // the list line: label + value
};

struct RwFitResult {
    int rw = 0;
    std::vector<RwDeviation> deviations; // terms 1 to 16 deviating more than 8 dB
    bool fel() const { return !deviations.empty(); }
};

// Octave values 125 to 2000 Hz are required; the 4000 Hz value takes part (terms 16 and 17)
// only when given and above 0.
struct RwOctaves {
    std::array<int, RwOctaveCount> values{};
    bool has4000() const { return values[5] > 0; }
};

RwFitResult FitOctavesToRw(const RwOctaves &octaves);

// Unfavourable deviation sum for a reference at Rw = x.
long long RwDeviationSum(const RwOctaves &octaves, int x);

// ---- Diagram ----

// Band index i: third-octave bands from 100 Hz (0) to 4000 Hz (16).
struct RwCurvePoint {
    int band = 0;
    long double level = 0;
};

struct RwDiagramData {
    std::string caption;                 // "Ljud och referenskurva - " + the row's name
    std::vector<RwCurvePoint> measured;  // "Ljudkurva", blue
    std::vector<RwCurvePoint> reference; // "Referenskurva ...", green
    std::vector<RwCurvePoint> terskurva; // "Terskurva", fuchsia; empty unless asked for
};

// Pixel scale of the diagram's paint box: a = width of one third-octave band, b = height of
// 5 dB; the plot runs from x 35 to 35 + 16a and from y 10 (70 dB) to 10 + 14b (0 dB).
struct RwDiagramScale {
    int a = 0;
    int b = 0;
    int x(int band) const { return 35 + band * a; }
    int y(long double level) const;
    int left() const { return 35; }
    int right() const { return 35 + 16 * a; }
    int top() const { return 10; }
    int bottom() const { return 10 + 14 * b; }
};
RwDiagramScale DiagramScaleFor(int paintBoxWidth, int paintBoxHeight);

// Legend texts of the three info paint boxes.
extern const char *const RwLegendLjudkurva; // "Ljudkurva"
extern const char *const RwLegendReferens;  // "Referenskurva Rw för tersbanden 100 - 3150 Hz"
extern const char *const RwLegendTerskurva; // "Terskurva"

} // namespace aurelix
