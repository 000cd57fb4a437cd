#pragma once
// Presence checks of the room and the general data: the names of the missing items, in a
// fixed order, and the per-cell predicates the window uses to mark cells red. Both checks
// test presence only; a present text that is not a number is the calculation's business.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"

#include <string>
#include <string_view>
#include <vector>

namespace aurelix {

// Room items, in this order: "RumsNrNamn", "Q", "RumTypRadioGroup", "DonLw", "DonFlode",
// "KorrDampn", "KorrFaktor". Empty when the room is complete.
std::vector<std::string> MissingRoomInputs(const TRoomData &room);

// General items, in this order: "System", "LjudKanalSystem", "Luftflow", "LwTot",
// "FlaktDataGrid" (with "Katalogdata"), "Tryck" (with any other fan choice). "LwTot" is
// missing when LwTot or Luftflow is empty.
std::vector<std::string> MissingGeneralInputs(const TGeneralData &general);

// DonDataGrid: the cell (col, 2) is drawn red (columns 2 and 3 when empty).
bool DonDataCellMarked(const TRoomData &room, int col, int row);
// KorrektionGrid: is the cell (col 1..8, row 1..2) required under the filter? Row 1 always,
// row 2 with dB(B) or dB(C).
bool KorrektionCellRequired(int filter, int row);
// KorrektionGrid cell drawn red: required and empty.
bool KorrektionCellMarked(const TRoomData &room, int col, int row);
// FlaktDataGrid row 1: an empty cell is drawn red.
bool FlaktDataCellMarked(std::string_view text);

// A number field whose text is present but does not convert is red as a missing one is.
// Decimal fields are judged through DecimalFormat, as leaving the field leaves the text.
bool DecimalTextUnreadable(std::string_view text, const NumberFormat &fmt);
bool WholeTextUnreadable(std::string_view text);

} // namespace aurelix
