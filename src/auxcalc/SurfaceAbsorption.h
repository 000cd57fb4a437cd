#pragma once
// The surface table YtGrid of "Beräkning av rumsabsoption m2 Sabine": surfaces (m2) and
// objects (pieces) with their absorption coefficients per band 125 to 4000 Hz, dropped from
// the chosen absorption data (AbsorpGrid, filled by HamtaAbsoptionsData) or typed, and the
// room's absorption area. Row 0 holds the headings; every other row is a surface row.
// SurfaceTable works on the window's own TextGrid and keeps the error marks and the results.

#include "auxcalc/AuxPrompts.h"
#include "auxcalc/CellMarks.h"
#include "core/NumberFormat.h"
#include "core/TextGrid.h"

#include <array>
#include <string>

namespace aurelix {

constexpr int YtGridColumns = 8;
constexpr int YtColName = 0;
constexpr int YtColArea = 1;      // m2, or pieces
constexpr int YtColFirstBand = 2; // 125 Hz
constexpr int YtColLastBand = 7;  // 4000 Hz
constexpr int YtBandCount = 6;
constexpr int AbsorpColNr = 1; // AbsorpGrid: the running number, empty for a heading

extern const std::array<const char *, YtGridColumns> YtGridHeadings;
extern const char *const YtDeleteQuestion; // "Skall ytan raderas?"

// A new table: the headings and one empty surface row.
TextGrid NewYtGrid();

// "Ska <name>\nersättas med \n<entry> ?"
std::string YtReplaceQuestion(const std::string &name, const std::string &entry);

class SurfaceTable {
  public:
    SurfaceTable(TextGrid &ytGrid, NumberFormat fmt);

    TextGrid &grid() { return grid_; }
    const TextGrid &grid() const { return grid_; }
    int lastRow() const { return grid_.rowCount() - 1; }
    bool isSurfaceRow(int row) const { return row >= 1 && row <= lastRow(); }

    const CellMarks &marks() const { return marks_; }
    bool YtGridHasError() const { return marks_.any(); }

    // The result: M2Sabine, the mean of the six band totals rounded half to even, and the
    // band totals themselves (whole m2 Sabine, 125 to 4000 Hz). Empty without a result.
    std::string M2Sabine;
    std::array<std::string, YtBandCount> bandTotals;

    // Marks an area missing beside other values, a missing coefficient of a row with an area,
    // and a number cell that is no number or below 0. The name is never checked.
    void KontrollYtGrid();
    // Every change of the cell editor's text, the cell (col, row) holding `text`.
    void YtGridSetEditText(int col, int row, const std::string &text);
    // The current cell is left (YtGridSelectCell, YtGridExit): a number cell through
    // DecimalFormat; the name stays as typed.
    void YtGridLeaveCell(int col, int row);

    // "Beräkna" with (curCol, curRow) the current cell. Returns whether M2Sabine shows a
    // result.
    bool CalcSabineClick(int curCol, int curRow);

    // Whether an entry of `absorpGrid` (row absorpRow) may be dropped on `targetRow`: a
    // surface row, and an entry with a number (not a heading, not the heading row). The window
    // also requires that AbsorpGrid has the focus.
    bool YtGridDragOver(const TextGrid &absorpGrid, int absorpRow, int targetRow) const;
    // The drop. A named target row asks YtReplaceQuestion: Cancel drops nothing, No puts the
    // entry in a new row at the end, Yes replaces. The area stays; a named last row gets an
    // empty row after it. Returns the new current row (below the filled one), or -1 when
    // nothing was dropped.
    int YtGridDragDrop(const TextGrid &absorpGrid, int absorpRow, int targetRow,
                       AuxPrompts &prompts);

    struct Deletion {
        int currentRow = 0;
        bool deleted = false; // the window sets DataChanged, as it always has
    };
    // "Radera": beeps and asks YtDeleteQuestion; on Yes removes the row (the only row is
    // emptied instead).
    Deletion RaderaAbsYtaClick(int curCol, int curRow, AuxPrompts &prompts);
    // "Infoga": an empty row below the current one, always growing the table; returns it as
    // the new current row.
    int InfogaAbsYtaClick(int curCol, int curRow);

  private:
    bool blank(int col, int row) const;
    void clearResult();

    TextGrid &grid_;
    NumberFormat fmt_;
    CellMarks marks_;
};

} // namespace aurelix
