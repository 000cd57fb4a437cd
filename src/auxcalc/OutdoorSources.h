#pragma once
// The outdoor grid AvstGrid of "Resulterande ljudtrycksnivå från flera ljudkällor, utomhus
// fritt fält": per octave band the level at one point from several sources, each given by
// its sound power, distance and directivity factor Q, and the A-, B- and C-weighted totals.
//
// Rows: 0 and 1 headings, 2 .. N-2 sources, N-1 the result row ("Resultat dB"). Column 3
// (hidden) is not read. OutdoorGrid works on the window's own TextGrid and keeps the three
// weighted fields, LastAvstEditText and the error marks.

#include "auxcalc/AuxPrompts.h"
#include "auxcalc/CellMarks.h"
#include "core/NumberFormat.h"
#include "core/TextGrid.h"

#include <array>
#include <string>

namespace aurelix {

constexpr int AvstGridColumns = 12;
constexpr int AvstGridStartRows = 6;
constexpr int AvstFirstSourceRow = 2;
constexpr int AvstColName = 0;
constexpr int AvstColDistance = 1;  // m
constexpr int AvstColQ = 2;         // directivity factor, a number or "a/b"
constexpr int AvstColKorr = 3;      // hidden, not read
constexpr int AvstColFirstBand = 4; // 63 Hz
constexpr int AvstColLastBand = 11; // 8000 Hz

extern const std::array<const char *, AvstGridColumns> AvstGridHeadings;  // row 0
extern const std::array<const char *, AvstGridColumns> AvstGridHeadings2; // row 1
extern const char *const AvstResultName;                                  // "Resultat dB"
extern const char *const AvstDeleteQuestion; // "Skall komponenten raderas?"

TextGrid NewAvstGrid(int rows = AvstGridStartRows);

// The directivity picture (160 x 100 pixels) and its six spots.
constexpr int DirectivityPictureWidth = 160;
constexpr int DirectivityPictureHeight = 100;
struct DirectivitySpot {
    int left, right, top, bottom; // inclusive, picture pixels
    const char *text;             // written into the current cell of column 2
};
extern const std::array<DirectivitySpot, 6> DirectivitySpots;
// The factor text of the spot under (x, y); nullptr outside every spot.
const char *DirectivityAt(int x, int y);

// Q from its text: a number, or "a/b" of two whole numbers (the parts around the first
// "/"). False with a reason for a text that is neither, a zero denominator or Q <= 0.
bool ReadDirectivity(const std::string &text, const NumberFormat &fmt, long double &q,
                     std::string &reason);

// The free-field correction K = RoundHalfEven(10 lg(Q / (4 pi r2))). Throws MathError when
// it has no value.
long long FreeFieldCorrection(long double q, long double distance);

struct AvstSelectOutcome {
    bool allowed = false;
    bool showDirectivityPicture = false; // the new cell is in column 2
};

class OutdoorGrid {
  public:
    OutdoorGrid(TextGrid &avstGrid, NumberFormat fmt);

    TextGrid &grid() { return grid_; }
    const TextGrid &grid() const { return grid_; }
    int resultRow() const { return grid_.rowCount() - 1; }
    bool isSourceRow(int row) const { return row >= AvstFirstSourceRow && row < resultRow(); }

    // Cells with an input error, from the last calculation (an edited cell loses its mark).
    const CellMarks &marks() const { return marks_; }

    // dBAEdit, dBBEdit, dBCEdit: the weighted totals, whole dB; empty without a result.
    std::string dBAEdit, dBBEdit, dBCEdit;
    std::string LastAvstEditText;

    // "Beräkna" (and Enter in the grid). Every row with a band value takes part: an empty Q
    // becomes "2", a distance "0" is cleared. An input error (a text that is no number, a
    // zero denominator, Q <= 0, a distance not above 0 other than "0", a level not below
    // 200 dB) marks its cell and leaves every result empty. Returns whether a band got a
    // result.
    bool AvstCalcButtonClick();
    // The weighted totals over the bands with a result.
    void AvstDBKorr();
    bool hasResult() const;
    // After a calculation: the row to scroll to the top (the fourth from the end), or -1.
    int scrollTopRow() const;

    // Every change of the cell editor's text, the cell (col, row) holding `text`.
    void AvstGridSetEditText(int col, int row, const std::string &text);
    bool AvstCellSelectable(int col, int row) const;
    AvstSelectOutcome AvstGridSelectCell(int col, int row) const;
    // Leaving the grid: columns 1 to 11 of the sources through DecimalFormat.
    void AvstGridExit();

    // "Infoga rad": an empty row below `currentRow`; returns its number. No recalculation.
    int AvstInfogaButtonClick(int currentRow);
    // "Radera rad": asks AvstDeleteQuestion; on Yes removes the row (the only source row is
    // emptied instead) and recalculates. Returns the current row afterwards.
    int AvstRaderaButtonClick(int currentRow, AuxPrompts &prompts);

    // A press at (x, y) on the directivity picture while (col, row) is current: a spot's
    // factor goes into the cell, and the results go as they do when typing. Returns whether
    // a factor was written.
    bool Image3MouseDown(int x, int y, int col, int row);

  private:
    bool blank(int col, int row) const;
    bool takesPart(int row) const;
    void clearResults();

    TextGrid &grid_;
    NumberFormat fmt_;
    CellMarks marks_;
};

} // namespace aurelix
