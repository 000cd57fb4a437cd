/*
 * Decides which room and general inputs are missing and which grid cells and fields are drawn red,
 * judging from the texts of TRoomData and TGeneralData alone. The lists are built by appending in
 * a fixed order, and MissingRoomInputs shares the filter rule of KorrektionCellRequired with the
 * cell predicates.
 */
#include "core/InputChecks.h"

#include "core/Decibel.h"
#include "core/FanSound.h"

namespace aurelix {

namespace {
bool anyEmpty(const std::array<std::string, BandCount> &cells) {
    for (const auto &c : cells)
        if (c.empty())
            return true;
    return false;
}
} // namespace

std::vector<std::string> MissingRoomInputs(const TRoomData &room) {
    std::vector<std::string> missing;
    if (room.RumsNrNamn.empty())
        missing.push_back("RumsNrNamn");
    if (room.Q.empty())
        missing.push_back("Q");
    if (room.RumTypRadioGroup == -1)
        missing.push_back("RumTypRadioGroup");
    if (room.DonLw.empty())
        missing.push_back("DonLw");
    if (room.DonFlode.empty())
        missing.push_back("DonFlode");
    if (anyEmpty(room.KorrDampn))
        missing.push_back("KorrDampn");
    // KorrFaktor counts only under dB(B) or dB(C), the same rule that governs its row 2 cells.
    if (KorrektionCellRequired(room.Filter, 2) && anyEmpty(room.KorrFaktor))
        missing.push_back("KorrFaktor");
    return missing;
}

std::vector<std::string> MissingGeneralInputs(const TGeneralData &general) {
    std::vector<std::string> missing;
    if (general.System == -1)
        missing.push_back("System");
    if (general.LjudKanalSystem.empty())
        missing.push_back("LjudKanalSystem");
    if (general.Luftflow.empty())
        missing.push_back("Luftflow");
    // An empty flow lists both "Luftflow" and "LwTot", even when LwTot holds text.
    if (general.LwTot.empty() || general.Luftflow.empty())
        missing.push_back("LwTot");
    // Any other choice, including none (-1), asks for the pressure instead of the spectrum.
    if (general.FanRadioGroup == FanKatalogdata) {
        if (anyEmpty(general.FlaktDataGrid))
            missing.push_back("FlaktDataGrid");
    } else if (general.Tryck.empty()) {
        missing.push_back("Tryck");
    }
    return missing;
}

bool DonDataCellMarked(const TRoomData &room, int col, int row) {
    if (row != 2)
        return false;
    if (col == 2)
        return room.DonLw.empty();
    if (col == 3)
        return room.DonFlode.empty();
    return false;
}

bool KorrektionCellRequired(int filter, int row) {
    if (row == 1)
        return true;
    if (row == 2)
        return filter == FilterB || filter == FilterC;
    return false;
}

bool KorrektionCellMarked(const TRoomData &room, int col, int row) {
    if (col < 1 || col > BandCount || !KorrektionCellRequired(room.Filter, row))
        return false;
    // Columns 1..8 map to band index col - 1, so column 1 is the 63 Hz cell; column 0 and row 0
    // are never marked.
    const auto &cells = row == 1 ? room.KorrDampn : room.KorrFaktor;
    return cells[col - 1].empty();
}

bool FlaktDataCellMarked(std::string_view text) {
    return text.empty();
}

bool DecimalTextUnreadable(std::string_view text, const NumberFormat &fmt) {
    long double v = 0;
    // An empty text is left to the presence checks. On a comma machine "2.5" first becomes "2,5"
    // and so counts as readable.
    return !text.empty() && !TryToDecimal(DecimalFormat(text, fmt), fmt, v);
}

bool WholeTextUnreadable(std::string_view text) {
    int v = 0;
    // Texts such as "2,5" or "12 dB" count as unreadable here.
    return !text.empty() && !TryToInteger(text, v);
}

} // namespace aurelix
