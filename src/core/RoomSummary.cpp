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

RoomSummaryResult SummarizeRoom(const TGeneralData &general, const TRoomData &room,
                                const NumberFormat &fmt, CalcState &state) {
    RoomSummaryResult res;
    res.dampningsGrid = MakeDampningsGrid();
    res.sammanIndatGrid = MakeSammanIndatGrid();
    res.sammanResultatGrid = MakeSammanResultatGrid();
    LoadDampningsGrid(room, res.dampningsGrid);
    try {
        SummeraDampningsGrid(res.dampningsGrid, fmt);
    } catch (const ConversionError &e) {
        res.error = e.what();
        return res;
    } catch (const MathError &e) {
        res.error = e.message(fmt);
        return res;
    }
    res.missingRoom = MissingRoomInputs(room);
    res.missingGeneral = MissingGeneralInputs(general);
    if (!res.missingRoom.empty() || !res.missingGeneral.empty())
        return res;
    res.calculated = true;
    VisaIndata(room, res.sammanIndatGrid);
    CalcOutcome out =
        VisaResultat(general, room, res.dampningsGrid, fmt, state, res.sammanResultatGrid);
    res.LwDon = std::move(out.LwDon);
    res.messages = std::move(out.messages);
    res.error = std::move(out.error);
    return res;
}

RoomSummaryResult SummarizeRoom(const TGeneralData &general, const TRoomData &room,
                                const NumberFormat &fmt) {
    CalcState state;
    return SummarizeRoom(general, room, fmt, state);
}

} // namespace aurelix
