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

void SummeraDampningsGrid(TextGrid &grid, const NumberFormat &fmt) {
    for (int c = 2; c < 2 + BandCount; ++c) {
        SingleSum sum;
        for (int r = DampningsFixedRows; r < grid.rowCount(); ++r) {
            const std::string &text = grid.cell(c, r);
            if (!text.empty() && !grid.cell(1, r).empty())
                sum.add(ToDecimal(text, fmt, TextSource::Cell("DampningsGrid", c, r)));
        }
        grid.setCell(c, 0, IntToText(TruncTowardZero(sum.value())));
    }
}

int DampningsRowCountAfterLoad(const TextGrid &grid) {
    int last = -1;
    for (int r = DampningsFixedRows; r < grid.rowCount(); ++r)
        if (!grid.cell(1, r).empty())
            last = r;
    return std::max(last + 1, DampningsMinRowCount);
}

void LoadDampningsGrid(const TRoomData &room, TextGrid &grid) {
    if (grid.columnCount() < DampningsColumns)
        grid.setColumnCount(DampningsColumns);
    grid.setRowCount(DampningsFullRowCount);
    SetDampningsGridHeadings(grid);
    for (int r = 0; r < DampningsRows; ++r)
        for (int c = 0; c < DampningsColumns; ++c)
            grid.setCell(c, DampningsFixedRows + r, room.DampningsGrid[r][c]);
    grid.setRowCount(DampningsRowCountAfterLoad(grid));
}

void StoreDampningsGrid(TextGrid &grid, TRoomData &room) {
    grid.setRowCount(DampningsFullRowCount);
    for (int r = 0; r < DampningsRows; ++r)
        for (int c = 0; c < DampningsColumns; ++c)
            room.DampningsGrid[r][c] = grid.cell(c, DampningsFixedRows + r);
}

} // namespace aurelix
