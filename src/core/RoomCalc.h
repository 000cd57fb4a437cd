#pragma once
// The room calculation: from the fan's sound power and the room's acoustics to the
// attenuation still missing per octave band, written into the result grid
// (SammanResultatGrid: 10 columns, 8 rows; column 0 the row text, columns 2..9 the bands).

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/TextGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace aurelix {

constexpr int ResultatRowCount = 8;
constexpr int SummaryColumnCount = 10;

extern const char *const GarEjMessage; // "Går ej. Don med kanaler alstrar för mycket ljud"

// Window state kept between calculations.
struct CalcState {
    int AcceptFanLevelPerDon = 0; // keeps its old value when the budget fails
    bool AcceptLevelOk = false;
};

struct CalcOutcome {
    std::string LwDon; // the terminal's level in the room's filter; empty if not reached
    std::vector<std::string> messages; // message boxes shown, in order
    std::optional<std::string> error;  // the conversion or arithmetic error that ended the run
    TextSource errorSource;            // where the text of that error came from, when known
};

// Writes the heading row of a summary grid: "Aktivitet", "", the band headings.
void SetSummaryHeadings(TextGrid &grid);
// A 10 x 8 result grid with its headings.
TextGrid MakeSammanResultatGrid();

// The level difference between sound power and sound pressure in the room, as a positive
// number of decibels: -RoundHalfEven(10 log10(Q / (4 pi r^2) + 4 / A)). 0 when Q or Sabine is
// not a whole number, r or A is zero, or the logarithm has no value.
int DiffLwLpRum(const TRoomData &room);

// The terminal's level in the room's filter from its A-weighted level: unchanged for dB(A);
// for dB(B)/dB(C) the energetic sum of LwA + KorrFaktor(b) + W(b), rounded half to even;
// 0 for any other filter. Throws ConversionError when a KorrFaktor cell is not a whole
// number (dB(B)/dB(C) only).
int LjudLevelDon(int lwa, const TRoomData &room);

// Clears the result grid from row 1 down (10 columns, 8 rows; row 0 untouched) and runs the
// eight steps. dampningsGrid row 0 (columns 2..9) carries the attenuation sums. A
// ConversionError or MathError that ends the run is put into `error`; the rows written so
// far stay.
CalcOutcome VisaResultat(const TGeneralData &general, const TRoomData &room,
                         const TextGrid &dampningsGrid, const NumberFormat &fmt, CalcState &state,
                         TextGrid &sammanResultatGrid);

// The colour of a last-row band cell: a margin (green) when the text contains a "-",
// otherwise red; and the row text: green when all eight band cells hold a "-".
bool ResultCellIsMargin(const std::string &text);
bool ResultRowIsMet(const TextGrid &sammanResultatGrid);

} // namespace aurelix
