/*
 * Writes the input summary grid. It gives a fixed set of text rows in column 0 describing the
 * room, with band values from column 2 on the attenuation and correction rows. After those comes
 * one row per attenuation component in use.
 */
#include "core/Summary.h"

#include "core/Decibel.h"
#include "core/RoomAcoustics.h"
#include "core/RoomCalc.h"

namespace aurelix {

TextGrid MakeSammanIndatGrid() {
    TextGrid grid(SummaryColumnCount, IndatStartRowCount);
    SetSummaryHeadings(grid);
    return grid;
}

int VisaIndata(const TRoomData &room, TextGrid &grid) {
    // The column count is only ever grown, never shrunk.
    if (grid.columnCount() < SummaryColumnCount)
        grid.setColumnCount(SummaryColumnCount);
    // Row 0, the headings, is kept. Rows 5, 9 and 15 stay empty as spacers.
    grid.clearRows(1);
    grid.setRowCount(IndatStartRowCount);

    auto text = [&](int row, std::string s) { grid.setCell(0, row, std::move(s)); };
    auto bands = [&](int row, const auto &cells, int first) {
        for (int b = 0; b < BandCount; ++b)
            grid.setCell(2 + b, row, cells[first + b]);
    };

    text(1, room.RumsNrNamn);
    text(2, "Rumsmått (LxBxH) " + room.Langd + "x" + room.Bredd + "x" + room.Hojd + " m");
    text(3, "Rumstyp = <" + RumTypCaption(room.RumTypRadioGroup) + "> " + room.Utrymme);
    text(4, "alfa medel = " + room.Absorption + ",   " + "Sabine m2 = " + room.Sabine);

    // Both kinds ticked gives "Tilluftdon, Frånluftdon"; neither gives "Rummet har " alone.
    std::string kinds;
    if (room.Tilluftdon)
        kinds = "Tilluftdon";
    if (room.Franluftdon)
        kinds += (kinds.empty() ? "" : ", ") + std::string("Frånluftdon");
    text(6, "Rummet har " + kinds);
    text(7, "Max ljudnivå " + room.MaxLjudLevel + " " + FilterText(room.Filter) +
                ",   På avstånd " + room.Distans + " dm");
    text(8, "Antal don " + room.AntalDon + " st" + ", " + "Placeringskod " + room.Q);

    text(10, "Donuppgifter");
    if (!room.DonFabrikat.empty() || !room.DonTypStorlek.empty())
        text(11, room.DonFabrikat + ",  " + room.DonTypStorlek);
    else
        text(11, "Fabrikat ej angivet");
    text(12, "Lw " + room.DonLw + " dB(A)," + "   flöde " + room.DonFlode + " l/s, " +
                 room.DonStrypn + " Pa, " + "(" + room.DonMinPa + "-" + room.DonMaxPa + " Pa)");
    text(13, "Ljuddämpning dB");
    bands(13, room.KorrDampn, 0);
    text(14, "Korrektion för annat än dB(A)");
    bands(14, room.KorrFaktor, 0);

    // The grid grows from 16 to 18 rows so that row 16 exists. Components start at row 17.
    grid.setRowCount(grid.rowCount() + 2);
    text(16, "Övrigt ljuddämpande material");
    int last = 16;
    // With three components in use they fill rows 17 to 19, the grid ends with 21 rows, and 19 is
    // returned. With none in use, 16 is returned.
    for (const auto &component : room.DampningsGrid) {
        if (component[1].empty())
            continue;
        grid.setRowCount(grid.rowCount() + 1);
        ++last;
        text(last, component[0] + ", " + component[1]);
        bands(last, component, 2);
    }
    return last;
}

} // namespace aurelix
