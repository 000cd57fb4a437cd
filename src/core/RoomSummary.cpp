#include "core/RoomSummary.h"

#include "core/Attenuation.h"
#include "core/InputChecks.h"
#include "core/Summary.h"

namespace aurelix {

int RoomSummaryResult::lastIndatRowWithText() const {
    for (int r = sammanIndatGrid.rowCount() - 1; r >= 1; --r)
        for (const auto &cell : sammanIndatGrid.row(r))
            if (!cell.empty())
                return r;
    return 0;
}

namespace {

void ClearSummaryGrids(RoomSummaryResult &res) {
    res.sammanIndatGrid.clearRows(1);
    res.sammanIndatGrid.setRowCount(IndatStartRowCount);
    res.sammanResultatGrid.clearRows(1);
    res.sammanResultatGrid.setRowCount(ResultatRowCount);
}

// A result as SummarizeRoom starts it; grids kept from an earlier room keep their storage.
// The summary grids are left to the summary, which clears them itself; true when they hold
// an earlier room's summary.
bool ResetResult(RoomSummaryResult &res) {
    const bool written = res.calculated;
    if (res.dampningsGrid.columnCount() == 0) {
        res.dampningsGrid = MakeDampningsGrid();
        res.sammanIndatGrid = MakeSammanIndatGrid();
        res.sammanResultatGrid = MakeSammanResultatGrid();
    } else {
        for (int c = 2; c < DampningsColumns; ++c)
            res.dampningsGrid.setCell(c, 0, std::string());
    }
    res.missingRoom.clear();
    res.missingGeneral.clear();
    res.calculated = false;
    res.LwDon.clear();
    res.messages.clear();
    res.error.reset();
    res.errorSource = {};
    return written;
}

// The summary from a result set up by ResetResult. With `fullList` the room's list is loaded
// into dampningsGrid as the window shows it; otherwise only its sum row is written.
void Summarize(const TGeneralData &general, const TRoomData &room, const NumberFormat &fmt,
               CalcState &state, RoomSummaryResult &res, bool fullList) {
    try {
        if (fullList) {
            LoadDampningsGrid(room, res.dampningsGrid);
            SummeraDampningsGrid(res.dampningsGrid, fmt);
        } else {
            SummeraDampningsRows(room, fmt, res.dampningsGrid);
        }
    } catch (const ConversionError &e) {
        res.error = e.what();
        res.errorSource = e.source;
        return;
    } catch (const MathError &e) {
        res.error = e.message(fmt);
        res.errorSource = e.source;
        return;
    }
    res.missingRoom = MissingRoomInputs(room);
    res.missingGeneral = MissingGeneralInputs(general);
    if (!res.missingRoom.empty() || !res.missingGeneral.empty())
        return;
    res.calculated = true;
    VisaIndata(room, res.sammanIndatGrid);
    CalcOutcome out =
        VisaResultat(general, room, res.dampningsGrid, fmt, state, res.sammanResultatGrid);
    res.LwDon = std::move(out.LwDon);
    res.messages = std::move(out.messages);
    res.error = std::move(out.error);
    res.errorSource = std::move(out.errorSource);
}

} // namespace

void SummarizeRoom(const TGeneralData &general, const TRoomData &room, const NumberFormat &fmt,
                   CalcState &state, RoomSummaryResult &res) {
    const bool written = ResetResult(res);
    Summarize(general, room, fmt, state, res, false);
    // A room that is not summarized shows empty summary grids, as a fresh result has them.
    if (written && !res.calculated)
        ClearSummaryGrids(res);
}

RoomSummaryResult SummarizeRoom(const TGeneralData &general, const TRoomData &room,
                                const NumberFormat &fmt, CalcState &state) {
    RoomSummaryResult res;
    ResetResult(res);
    Summarize(general, room, fmt, state, res, true);
    return res;
}

RoomSummaryResult SummarizeRoom(const TGeneralData &general, const TRoomData &room,
                                const NumberFormat &fmt) {
    CalcState state;
    return SummarizeRoom(general, room, fmt, state);
}

} // namespace aurelix
