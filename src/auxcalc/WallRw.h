#pragma once
// The wall grid RwGrid of "Väggens resulterande Rw på grund av fönster, dörrar,
// överluftsdon mm": the resulting Rw of a wall with weaker elements, overall and per octave
// band, the check that marks missing areas, the edit, select, insert and delete rules, the
// octave-to-Rw fit of a row and the data of its diagram.
//
// Rows: 0 headings, 1 the wall ("Vägg"), 2 .. N-2 elements, N-1 the result row
// ("Resultat Rw"). WallGrid works on the window's own TextGrid; it keeps the error marks
// (ErrorCellsRwGrid), LastRwEditText and the deviation list of the row fitted last.

#include "auxcalc/AuxPrompts.h"
#include "auxcalc/CellMarks.h"
#include "auxcalc/RwFit.h"
#include "core/NumberFormat.h"
#include "core/TextGrid.h"

#include <array>
#include <string>
#include <vector>

namespace aurelix {

constexpr int RwGridColumns = 10;
constexpr int RwGridStartRows = 6;
constexpr int RwColName = 0;
constexpr int RwColRw = 1;
constexpr int RwColArea = 2;
constexpr int RwColFirstBand = 3; // 125 Hz
constexpr int RwColLastBand = 8;  // 4000 Hz
constexpr int RwColFel = 9;       // hidden; "Fel" when the fit lists deviations
constexpr int RwWallRow = 1;

extern const std::array<const char *, RwGridColumns> RwGridHeadings;
extern const char *const RwWallName;       // "Vägg"
extern const char *const RwResultName;     // "Resultat Rw"
extern const char *const RwFelText;        // "Fel"
extern const char *const RwDeleteQuestion; // "Skall komponenten raderas?"

// A new grid as the tab starts it: headings, the wall row, three element rows, the result row.
TextGrid NewRwGrid(int rows = RwGridStartRows);

struct RwSelectOutcome {
    bool allowed = false;            // false: the cell may not be selected, nothing ran
    bool showDiffRwGroupBox = false; // column 9 of the new row holds a text
};

class WallGrid {
  public:
    WallGrid(TextGrid &rwGrid, NumberFormat fmt);

    TextGrid &grid() { return grid_; }
    const TextGrid &grid() const { return grid_; }
    int resultRow() const { return grid_.rowCount() - 1; }
    bool isDataRow(int row) const { return row >= RwWallRow && row < resultRow(); }

    // ErrorCellsRwGrid and RwGridHasError. A mark without the flag (a band value with
    // decimals in a row the fit would take) shows red but does not block the calculation.
    const CellMarks &marks() const { return marks_; }
    bool RwGridHasError() const { return hasError_; }

    // The check run after every change: a row with an Rw or a band value but no area marks its
    // area; a value that is not a number, a wall area not above 0 and an element area below 0
    // are marked too. All of these set RwGridHasError.
    void KontrollRwGrid();

    // "Beräkna": clears the result row, normalises the areas, checks, and writes the overall
    // Rw and the band results ("32 dB"). Returns whether any result was written. No wall Rw
    // gives no overall result; an element whose step has no logarithm marks its area and
    // gives no result at all.
    bool RwCalcButtonClick();
    // Whether the result row holds a result.
    bool hasResult() const;
    // After a calculation: the row to scroll to the top (the fifth from the end), or -1.
    int scrollTopRow() const;

    // Every change of the cell editor's text, the cell (col, row) holding `text`.
    void RwGridSetEditText(int col, int row, const std::string &text);
    std::string LastRwEditText;

    // Column 0 of the wall row, the heading and the result row cannot be selected.
    bool RwCellSelectable(int col, int row) const;
    // The current cell moves from (fromCol, fromRow) to (col, row): normalises the area of
    // the row left, fits the row left from a band column or entered in column 1.
    RwSelectOutcome RwGridSelectCell(int fromCol, int fromRow, int col, int row);
    // Leaving the grid: the areas through DecimalFormat.
    void RwGridExit();

    // "Infoga rad": an empty row below `currentRow` (the result row stays last); returns the
    // new row's number. No recalculation.
    int RwInfogaSpeedButtonClick(int currentRow);
    // "Radera rad": asks RwDeleteQuestion; on Yes clears the wall row's values or removes an
    // element row, then recalculates. Returns the current row afterwards.
    int RwRaderaSpeedButtonClick(int currentRow, AuxPrompts &prompts);

    // The fit of one row (OktavTillRw). Needs the values 125 to 2000 Hz; a value that is not
    // a whole number is marked and the row is left alone. Writes the Rw into column 1 and
    // "Fel" into column 9 when a deviation is listed; a changed Rw clears the result row.
    // Returns whether the row was fitted.
    bool OktavTillRw(int row);
    // FattasRwListBox: the deviation lines of the row fitted last, and that row (-1: none).
    const std::vector<std::string> &FattasRwListBox() const { return fattasLines_; }
    int fattasRow() const { return fattasRow_; }

    // The deviations of `row` as its own values give them (empty when it cannot be fitted).
    std::vector<RwDeviation> DeviationsOf(int row) const;
    // The curves of the diagram for `row` (RitaDiagram).
    RwDiagramData Diagram(int row, bool visaTerskurva) const;

  private:
    bool blank(int col, int row) const;
    void checkRow(int row); // KontrollRwGrid's rules for one row, adding marks
    bool readOctaves(int row, RwOctaves &out, std::vector<int> *badCols) const;
    bool readOctavesMarking(int row, RwOctaves &out);
    void clearResultRow(int fromCol, int toCol);
    void normaliseArea(int row);

    TextGrid &grid_;
    NumberFormat fmt_;
    CellMarks marks_;
    bool hasError_ = false;
    std::vector<std::string> fattasLines_;
    int fattasRow_ = -1;
};

// The wall row's and elements' step: R - 10 lg(1 + (Si/S)(10^((R - Ri)/10) - 1)), held in
// single precision. False when the step has no value.
bool RwStep(float &r, long double ri, long double si, long double s);

} // namespace aurelix
