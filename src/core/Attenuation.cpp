/*
 * Lays out the attenuation grid, sums its band columns into row 0, and moves its data rows to and
 * from the room record's fixed DampningsRows array. Loading and storing both first set the full
 * row count, so every record row has a grid row. Loading then trims to the last typed row, while
 * storing leaves the grid at full size.
 */
#include "core/Attenuation.h"

#include "core/Decibel.h"

#include <algorithm>

namespace aurelix {

const char *const SummaDampningText = "Summa dämpning";

void SetDampningsGridHeadings(TextGrid &grid) {
    grid.setCell(0, 0, SummaDampningText);
    grid.setCell(1, 0, "");
    grid.setCell(0, 1, "Fabrikat");
    grid.setCell(1, 1, "Typ-storlek");
    for (int b = 0; b < BandCount; ++b)
        grid.setCell(2 + b, 1, BandHeadings[b]);
}

TextGrid MakeDampningsGrid() {
    TextGrid grid(DampningsColumns, DampningsMinRowCount);
    SetDampningsGridHeadings(grid);
    return grid;
}

namespace {

// Row 0, columns 2..9, from the data rows 0 .. rows-1 that `cell(col, row)` gives.
template <typename Cell>
void sumRows(TextGrid &grid, int rows, Cell cell, const NumberFormat &fmt) {
    for (int c = 2; c < 2 + BandCount; ++c) {
        SingleSum sum;
        for (int r = 0; r < rows; ++r) {
            const std::string &text = cell(c, r);
            // Only cells of typed rows count, matching the red marks; the error names the grid
            // row, which is why DampningsFixedRows is added.
            if (!text.empty() && !cell(1, r).empty())
                sum.add(ToDecimal(text, fmt, TextSource::Cell("DampningsGrid", c, r + DampningsFixedRows)));
        }
        // Example: a column summing to 12.7 shows 12, and one summing to -3.4 shows -3.
        grid.setCell(c, 0, IntToText(TruncTowardZero(sum.value())));
    }
}

} // namespace

void SummeraDampningsGrid(TextGrid &grid, const NumberFormat &fmt) {
    sumRows(
        grid, grid.rowCount() - DampningsFixedRows,
        [&grid](int c, int r) -> const std::string & {
            return grid.cell(c, DampningsFixedRows + r);
        },
        fmt);
}

// Sums all DampningsRows record rows without a grid; the record is indexed [row][column], the grid
// (column, row).
void SummeraDampningsRows(const TRoomData &room, const NumberFormat &fmt, TextGrid &grid) {
    sumRows(
        grid, DampningsRows,
        [&room](int c, int r) -> const std::string & { return room.DampningsGrid[r][c]; }, fmt);
}

int DampningsRowCountAfterLoad(const TextGrid &grid) {
    int last = -1;
    for (int r = DampningsFixedRows; r < grid.rowCount(); ++r)
        if (!grid.cell(1, r).empty())
            last = r;
    // Example: a last typed row at grid index 7 gives 8 rows; with no typed row, last stays -1 and
    // the minimum count applies.
    return std::max(last + 1, DampningsMinRowCount);
}

void LoadDampningsGrid(const TRoomData &room, TextGrid &grid) {
    if (grid.columnCount() < DampningsColumns)
        grid.setColumnCount(DampningsColumns);
    grid.setRowCount(DampningsFullRowCount);
    SetDampningsGridHeadings(grid);
    // Compared first: most cells are empty in the room and in a reused grid, and need no copy.
    for (int r = 0; r < DampningsRows; ++r)
        for (int c = 0; c < DampningsColumns; ++c)
            if (const std::string &text = room.DampningsGrid[r][c];
                grid.cell(c, DampningsFixedRows + r) != text)
                grid.setCell(c, DampningsFixedRows + r, text);
    grid.setRowCount(DampningsRowCountAfterLoad(grid));
}

void StoreDampningsGrid(TextGrid &grid, TRoomData &room) {
    // The grid grows first so that rows hidden by the load's trim are read too.
    grid.setRowCount(DampningsFullRowCount);
    for (int r = 0; r < DampningsRows; ++r)
        for (int c = 0; c < DampningsColumns; ++c)
            room.DampningsGrid[r][c] = grid.cell(c, DampningsFixedRows + r);
}

} // namespace aurelix
