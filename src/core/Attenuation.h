#pragma once
// The room's list of attenuating components (DampningsGrid): its fixed rows, the sum row
// that the room calculation reads, and the transfer to and from the room record.
//
// Layout: 10 columns; row 0 the sum row ("Summa dämpning"), row 1 the headings, data rows
// 2 .. rowCount-1 (at most 50). A data row is in use when its type (column 1) holds text.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/TextGrid.h"

namespace aurelix {

constexpr int DampningsFixedRows = 2;                                     // sum row, headings
constexpr int DampningsFullRowCount = DampningsFixedRows + DampningsRows; // 52
constexpr int DampningsMinRowCount = 5; // at least three data rows show

extern const char *const SummaDampningText; // "Summa dämpning"

// Writes the fixed texts of rows 0 and 1 (row 0 column 0, the headings of row 1).
void SetDampningsGridHeadings(TextGrid &grid);

// A grid of 10 columns and the minimum row count with its fixed texts.
TextGrid MakeDampningsGrid();

// Recomputes row 0, columns 2..9: per band, the single-precision sum of the non-empty cells
// of the rows in use (converted with the machine's separator), truncated toward zero.
// Throws ConversionError (naming the cell) at the first cell that does not convert; the
// columns before it already hold their new sums, the later ones keep their old texts.
void SummeraDampningsGrid(TextGrid &grid, const NumberFormat &fmt);

// The sum row as SummeraDampningsGrid gives it after LoadDampningsGrid(room, grid), taken
// straight from the room's list: only row 0 of the grid is written.
void SummeraDampningsRows(const TRoomData &room, const NumberFormat &fmt, TextGrid &grid);

// The row count a loaded list shows: one more than the last grid row in use, never below 5.
int DampningsRowCountAfterLoad(const TextGrid &grid);

// Fills the data rows from the room (all 50), then sets the row count after loading. The
// fixed texts are written too; the sum row's band cells are left to SummeraDampningsGrid.
void LoadDampningsGrid(const TRoomData &room, TextGrid &grid);

// Sets the grid to its full 50 data rows (as storing a room does) and copies them into the
// room record; cells beyond column 9 do not exist.
void StoreDampningsGrid(TextGrid &grid, TRoomData &room);

} // namespace aurelix
