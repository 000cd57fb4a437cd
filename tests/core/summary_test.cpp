/*
 * Tests VisaIndata, which writes a room's input data as text into the grid made by
 * MakeSammanIndatGrid. Column 0 gets one line per fact, and columns 2 to 9 get the eight band
 * values of the correction and damping rows. It returns the last row with text and sets the row
 * count to that row plus two, which drops anything a previous use left further down.
 */
#include "core/Summary.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {
// Builds the example room; each DampningsGrid row holds the maker in column 0, the type in column
// 1 and the bands from column 2.
TRoomData exampleRoom() {
    TRoomData r;
    r.RumsNrNamn = "101 Kontor";
    r.Langd = "5";
    r.Bredd = "4";
    r.Hojd = "3";
    r.RumTypRadioGroup = 0;
    r.Utrymme = "*Bar ";
    r.Absorption = "";
    r.Sabine = "50";
    r.Tilluftdon = true;
    r.Franluftdon = true;
    r.MaxLjudLevel = "35";
    r.Filter = 2;
    r.Distans = "15";
    r.AntalDon = "2";
    r.Q = "4";
    r.DonFabrikat = "Fab";
    r.DonTypStorlek = "TD-160";
    r.DonLw = "30";
    r.DonFlode = "50";
    r.DonStrypn = "20";
    r.DonMinPa = "10";
    r.DonMaxPa = "80";
    r.KorrDampn = {"2", "3", "5", "8", "10", "10", "9", "8"};
    r.KorrFaktor = {"5", "3", "1", "0", "-2", "-5", "-8", "-12"};
    r.DampningsGrid[0] = {"Fab", "LD 1", "1", "2", "3", "4", "5", "6", "7", "8,5"};
    // This list row has a maker but an empty type and does not appear in the output: grid rows 17
    // and 18 come from the first and third list rows.
    r.DampningsGrid[1] = {"Fab", "", "9", "9", "9", "9", "9", "9", "9", "9"};
    r.DampningsGrid[2] = {"", "Böj 90", "1", "1", "1", "1", "1", "1", "1", "1"};
    return r;
}
} // namespace

TEST(VisaIndata, WritesTheRowsExactly) {
    TextGrid grid = MakeSammanIndatGrid();
    // Growing the grid to 40 rows with text at row 30 checks that the call shrinks it back to 20.
    grid.setRowCount(40);
    grid.setCell(3, 30, "stale");
    const int last = VisaIndata(exampleRoom(), grid);
    EXPECT_EQ(last, 18);
    EXPECT_EQ(grid.rowCount(), 20);
    EXPECT_EQ(grid.cell(0, 0), "Aktivitet");
    EXPECT_EQ(grid.cell(2, 0), "63 Hz");
    // The expected column 0 for rows 1 to 19. An empty Absorption leaves nothing after "alfa medel
    // = ,", and Utrymme goes in as stored, trailing space included.
    const char *col0[] = {"101 Kontor",
                          "Rumsmått (LxBxH) 5x4x3 m",
                          "Rumstyp = <Standard> *Bar ",
                          "alfa medel = ,   Sabine m2 = 50",
                          "",
                          "Rummet har Tilluftdon, Frånluftdon",
                          "Max ljudnivå 35 dB(C),   På avstånd 15 dm",
                          "Antal don 2 st, Placeringskod 4",
                          "",
                          "Donuppgifter",
                          "Fab,  TD-160",
                          "Lw 30 dB(A),   flöde 50 l/s, 20 Pa, (10-80 Pa)",
                          "Ljuddämpning dB",
                          "Korrektion för annat än dB(A)",
                          "",
                          "Övrigt ljuddämpande material",
                          "Fab, LD 1",
                          ", Böj 90",
                          ""};
    for (int r = 1; r <= 19; ++r)
        EXPECT_EQ(grid.cell(0, r), col0[r - 1]) << r;
    // Band cells: row 13 holds KorrDampn, row 14 KorrFaktor, and rows 17 and 18 the damping list
    // rows; "8,5" is copied as text, not converted.
    EXPECT_EQ(grid.cell(2, 13), "2");
    EXPECT_EQ(grid.cell(9, 14), "-12");
    EXPECT_EQ(grid.cell(9, 17), "8,5");
    EXPECT_EQ(grid.cell(2, 18), "1");
    EXPECT_EQ(grid.cell(1, 17), "");
    // Every other row leaves the first band column empty.
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (r != 13 && r != 14 && r != 17 && r != 18) {
            EXPECT_EQ(grid.cell(2, r), "") << r;
        }
    }
}

TEST(VisaIndata, OptionalTexts) {
    TRoomData r = exampleRoom();
    struct Case {
        bool till, fran;
        const char *row6;
    } kinds[] = {{false, true, "Rummet har Frånluftdon"},
                 {true, false, "Rummet har Tilluftdon"},
                 {false, false, "Rummet har "}};
    // One grid is reused across the calls, so each call must rewrite row 6 instead of keeping the
    // previous text.
    TextGrid grid = MakeSammanIndatGrid();
    for (const auto &k : kinds) {
        r.Tilluftdon = k.till;
        r.Franluftdon = k.fran;
        VisaIndata(r, grid);
        EXPECT_EQ(grid.cell(0, 6), k.row6);
    }
    r.DonFabrikat.clear();
    r.DonMinPa.clear();
    r.DonMaxPa.clear();
    r.RumTypRadioGroup = -1;
    // With the damping list emptied, the last text row moves up and the grid ends at 18 rows.
    r.DampningsGrid = {};
    VisaIndata(r, grid);
    EXPECT_EQ(grid.cell(0, 11), ",  TD-160");
    EXPECT_EQ(grid.cell(0, 12), "Lw 30 dB(A),   flöde 50 l/s, 20 Pa, (- Pa)");
    EXPECT_EQ(grid.cell(0, 3), "Rumstyp = <> *Bar ");
    EXPECT_EQ(grid.rowCount(), 18);
    // With both maker and type empty, row 11 gets a fixed message in place of the comma-joined
    // pair.
    r.DonTypStorlek.clear();
    VisaIndata(r, grid);
    EXPECT_EQ(grid.cell(0, 11), "Fabrikat ej angivet");
}
