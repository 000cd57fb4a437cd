/*
 * Keeps a surface table of areas and per-band absorption coefficients on a grid the window owns.
 * It checks the table into cell marks and adds area times coefficient per band into whole m2
 * Sabine totals and their mean. Every edit clears the result and re-runs the check, and the
 * calculation refuses while any mark stands. Entries dragged from the absorption data grid bring
 * their name and coefficients. Insert and delete keep at least one surface row below the headings.
 */
#include "auxcalc/SurfaceAbsorption.h"

#include "auxcalc/CellNumbers.h"
#include "core/Decibel.h"

#include <algorithm>
#include <cmath>

namespace aurelix {

const std::array<const char *, YtGridColumns> YtGridHeadings = {
    "Namn yta / föremål", "m2 / st", "125 Hz", "250 Hz", "500 Hz", "1000 Hz", "2000 Hz", "4000 Hz"};
const char *const YtDeleteQuestion = "Skall ytan raderas?";

namespace {

// Beyond this no surface, count or coefficient is meant.
constexpr long double Absurd = 1.0e6L;

} // namespace

// Two rows: the headings in row 0 and one empty surface row.
TextGrid NewYtGrid() {
    TextGrid g(YtGridColumns, 2);
    for (int c = 0; c < YtGridColumns; ++c)
        g.setCell(c, 0, YtGridHeadings[c]);
    return g;
}

std::string YtReplaceQuestion(const std::string &name, const std::string &entry) {
    return "Ska " + name + "\n" + "ersättas med " + "\n" + entry + " ?";
}

SurfaceTable::SurfaceTable(TextGrid &ytGrid, NumberFormat fmt) : grid_(ytGrid), fmt_(fmt) {}

bool SurfaceTable::blank(int col, int row) const {
    return IsBlank(grid_.cell(col, row));
}

void SurfaceTable::clearResult() {
    M2Sabine.clear();
    for (auto &t : bandTotals)
        t.clear();
}

// A row that is wholly blank, or holds only a name, gets no mark, because the name column is never
// counted as a value.
void SurfaceTable::KontrollYtGrid() {
    marks_.clear();
    for (int row = 1; row <= lastRow(); ++row) {
        bool values = false;
        for (int c = YtColArea; c <= YtColLastBand; ++c) {
            if (blank(c, row))
                continue;
            values = true;
            long double v = 0;
            // A value of one million or more is marked as if it were no number.
            if (!ReadDecimalCell(grid_.cell(c, row), fmt_, v) || std::fabs(v) >= Absurd)
                marks_.mark(c, row, "inte ett tal");
            else if (v < 0)
                marks_.mark(c, row, "får inte vara negativt");
        }
        if (blank(YtColArea, row)) {
            if (values)
                marks_.mark(YtColArea, row, "yta saknas");
            continue;
        }
        for (int c = YtColFirstBand; c <= YtColLastBand; ++c)
            if (blank(c, row))
                marks_.mark(c, row, "absorptionsfaktor saknas");
    }
}

// Called on every keystroke, so the result disappears as soon as anything is typed.
void SurfaceTable::YtGridSetEditText(int col, int row, const std::string &text) {
    grid_.setCell(col, row, text);
    clearResult();
    KontrollYtGrid();
}

void SurfaceTable::YtGridLeaveCell(int col, int row) {
    // The name is text, not a number: "Golv, trä" keeps its comma.
    if (col >= YtColArea && isSurfaceRow(row))
        grid_.setCell(col, row, DecimalFormat(grid_.cell(col, row), fmt_));
}

bool SurfaceTable::CalcSabineClick(int curCol, int curRow) {
    // The current cell is normalised first, so the number being typed is checked and summed as it
    // will be shown.
    YtGridLeaveCell(curCol, curRow);
    KontrollYtGrid();
    clearResult();
    if (marks_.any())
        return false;
    std::array<SingleSum, YtBandCount> sums;
    for (int row = 1; row <= lastRow(); ++row) {
        if (blank(YtColArea, row))
            continue;
        long double area = 0;
        // The read cannot fail here, because any unreadable area would have left a mark and
        // stopped the calculation above.
        ReadDecimalCell(grid_.cell(YtColArea, row), fmt_, area); // the check passed
        for (int b = 0; b < YtBandCount; ++b) {
            long double coefficient = 0;
            ReadDecimalCell(grid_.cell(YtColFirstBand + b, row), fmt_, coefficient);
            // For example, 20 m2 with a coefficient of 0,05 at 125 Hz adds 1 m2 Sabine to that
            // band.
            sums[b].add(area * coefficient);
        }
    }
    long double total = 0;
    try {
        for (int b = 0; b < YtBandCount; ++b) {
            bandTotals[b] = IntToText(RoundHalfEven(sums[b].value()));
            total += sums[b].value();
        }
    } catch (const MathError &) {
        // Millions of huge surfaces: no whole number holds the sum.
        clearResult();
        marks_.mark(YtColArea, 1, "summan blir för stor");
        return false;
    }
    // One number for the room: the mean of the six bands (their sum would be six rooms).
    M2Sabine = IntToText(RoundHalfEven(total / YtBandCount));
    return true;
}

// Row 0 and rows past the end of the absorption grid are refused, and so is any entry whose number
// column is blank.
bool SurfaceTable::YtGridDragOver(const TextGrid &absorpGrid, int absorpRow, int targetRow) const {
    return isSurfaceRow(targetRow) && absorpRow >= 1 && absorpRow < absorpGrid.rowCount() &&
           !IsBlank(absorpGrid.cell(AbsorpColNr, absorpRow));
}

int SurfaceTable::YtGridDragDrop(const TextGrid &absorpGrid, int absorpRow, int targetRow,
                                 AuxPrompts &prompts) {
    if (!YtGridDragOver(absorpGrid, absorpRow, targetRow))
        return -1;
    int target = targetRow;
    if (!blank(YtColName, target)) {
        const auto answer = prompts.askYesNoCancel(
            YtReplaceQuestion(grid_.cell(YtColName, target), absorpGrid.cell(0, absorpRow)));
        if (answer == PromptAnswer::Cancel)
            return -1;
        if (answer == PromptAnswer::No) {
            // A new row at the end; the empty entry row serves, a filled one is kept.
            bool lastEmpty = true;
            for (int c = 0; c < YtGridColumns; ++c)
                lastEmpty = lastEmpty && blank(c, lastRow());
            if (!lastEmpty) {
                grid_.insertRow(grid_.rowCount());
            }
            target = lastRow();
        }
    }
    // Column 0 of the absorption grid gives the name. Columns 2 to 7 are copied from the same
    // indices, and the area column is left as it was.
    grid_.setCell(YtColName, target, absorpGrid.cell(0, absorpRow));
    for (int c = YtColFirstBand; c <= YtColLastBand; ++c)
        grid_.setCell(c, target, absorpGrid.cell(c, absorpRow));
    if (!blank(YtColName, lastRow()))
        grid_.insertRow(grid_.rowCount());
    clearResult();
    KontrollYtGrid();
    // The row below the filled one becomes current.
    return target + 1;
}

SurfaceTable::Deletion SurfaceTable::RaderaAbsYtaClick(int curCol, int curRow,
                                                       AuxPrompts &prompts) {
    // By default the current row is unchanged and nothing counts as deleted, which is also the
    // result on Cancel or on a non-surface row.
    Deletion out{curRow, false};
    YtGridLeaveCell(curCol, curRow);
    if (!isSurfaceRow(curRow))
        return out;
    prompts.beep();
    if (prompts.askYesCancel(YtDeleteQuestion) != PromptAnswer::Yes)
        return out;
    clearResult();
    // The only surface row is emptied rather than removed, so the table never drops to headings
    // alone.
    if (lastRow() == 1) {
        grid_.clearRow(1);
    } else {
        grid_.deleteRow(curRow);
        // After the last row is deleted, the current row steps up to the new last row.
        out.currentRow = std::min(curRow, lastRow());
    }
    out.deleted = true;
    KontrollYtGrid();
    return out;
}

int SurfaceTable::InfogaAbsYtaClick(int curCol, int curRow) {
    YtGridLeaveCell(curCol, curRow);
    clearResult();
    // An insert at rowCount appends. From the heading row (0) the new row is 1, and from the last
    // row it goes at the end.
    const int at = std::clamp(curRow + 1, 1, grid_.rowCount());
    grid_.insertRow(at);
    KontrollYtGrid();
    return at;
}

} // namespace aurelix
