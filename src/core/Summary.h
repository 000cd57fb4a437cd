#pragma once
// The input summary (SammanIndatGrid): the room's inputs in words and numbers, 10 columns,
// column 0 the row text, columns 2..9 band values.

#include "core/ProjectData.h"
#include "core/RoomCalc.h" // SetSummaryHeadings: the heading row of both summary grids
#include "core/TextGrid.h"

namespace aurelix {

constexpr int IndatBaseRowCount = 18;  // rows before the components
constexpr int IndatStartRowCount = 16; // rows of a fresh or cleared grid

// A 10-column grid with the heading row and 16 rows.
TextGrid MakeSammanIndatGrid();

// Clears the grid from row 1 down and writes the summary rows; the grid ends with
// 18 + (components in use) rows. The attenuation list is the room's 50 rows; a row counts
// when its type holds text. Returns the last row written (the window selects it).
int VisaIndata(const TRoomData &room, TextGrid &sammanIndatGrid);

} // namespace aurelix
