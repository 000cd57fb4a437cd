#pragma once
// One room's summary as the window's "Sammanställning" tab produces it: the attenuation sum
// row, the room check, the general check, and only when both pass the input summary and
// the calculation. Used by aurelix-cli and by tests of the window.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/RoomCalc.h"
#include "core/TextGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace aurelix {

struct RoomSummaryResult {
    TextGrid dampningsGrid;                  // the room's list with its sum row
    std::vector<std::string> missingRoom;    // MissingRoomInputs
    std::vector<std::string> missingGeneral; // MissingGeneralInputs
    bool calculated = false;                 // both checks passed and the summary ran
    TextGrid sammanIndatGrid;                // VisaIndata (heading row always present)
    TextGrid sammanResultatGrid;             // VisaResultat (heading row always present)
    std::string LwDon;
    std::vector<std::string> messages;
    std::optional<std::string> error; // the error that ended summing or the calculation
    TextSource errorSource;           // where the text of that error came from, when known

    // The last row of sammanIndatGrid, from 1, that holds any text (0 when none).
    int lastIndatRowWithText() const;
};

// `general` and `room` are the fields as shown (through LoadGeneralFields/LoadRoomFields).
// A sum row that cannot be computed (a cell that does not convert) ends with `error` set
// and nothing checked or calculated, as it ends loading the room in the window.
RoomSummaryResult SummarizeRoom(const TGeneralData &general, const TRoomData &room,
                                const NumberFormat &fmt, CalcState &state);
RoomSummaryResult SummarizeRoom(const TGeneralData &general, const TRoomData &room,
                                const NumberFormat &fmt);
// The same into a result kept from an earlier room, so a run over many rooms reuses the grids;
// every field ends as a fresh result would hold it, except that dampningsGrid gets only its
// fixed rows and the sum row (the list itself is the room's; a report takes the form above).
void SummarizeRoom(const TGeneralData &general, const TRoomData &room, const NumberFormat &fmt,
                   CalcState &state, RoomSummaryResult &res);

} // namespace aurelix
