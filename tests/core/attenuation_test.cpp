/*
 * Tests summing the attenuation list and moving it between a room's fifty stored rows and the
 * grid. listWith fills data rows from DampningsFixedRows on. sums joins the eight band sums from
 * row 0, columns 2 to 9, with spaces.
 */
#include "core/Attenuation.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {
// A list with the given data rows: {maker, type, band 63 .. band 8k}.
TextGrid listWith(std::initializer_list<std::array<const char *, 10>> rows) {
    TextGrid g = MakeDampningsGrid();
    g.setRowCount(DampningsFixedRows + static_cast<int>(rows.size()));
    int r = DampningsFixedRows;
    for (const auto &row : rows) {
        for (int c = 0; c < 10; ++c)
            g.setCell(c, r, row[c]);
        ++r;
    }
    return g;
}
std::string sums(const TextGrid &g) {
    std::string s;
    for (int c = 2; c < 10; ++c)
        s += (c > 2 ? " " : "") + g.cell(c, 0);
    return s;
}
} // namespace

TEST(SummeraDampningsGrid, SumsRowsInUseTruncatedInSinglePrecision) {
    struct Case {
        NumberFormat fmt;
        TextGrid grid;
        const char *expected;
    } cases[] = {
        // 7.5 truncated; the row without a type counts for nothing; empty cells add nothing.
        {NumberFormat::comma(),
         listWith({{"M", "L1", "2,5", "1", "", "", "", "", "", ""},
                   {"", "Böj", "2,5", "", "3", "", "", "", "", ""},
                   {"M", "L3", "2,5", "", "", "", "", "", "", ""},
                   {"M", "", "9", "9", "9", "9", "9", "9", "9", "9"}}),
         "7 1 3 0 0 0 0 0"},
        {NumberFormat::point(),
         listWith({{"", "a", "2.5", "-1.5", "-0.5", "", "", "", "", ""},
                   {"", "b", "2.5", "-1.5", "", "", "", "", "", ""},
                   {"", "c", "2.5", "", "", "", "", "", "", "4"}}),
         "7 -3 0 0 0 0 0 4"},
        {NumberFormat::comma(), listWith({}), "0 0 0 0 0 0 0 0"},
    };
    // In the first case, column 2 gets three typed rows of 2,5, giving 7,5 truncated to 7, and the
    // row with maker M but no type adds nothing. In the second case -1,5 + -1,5 = -3, and -0,5
    // truncates to 0.
    for (auto &c : cases) {
        SummeraDampningsGrid(c.grid, c.fmt);
        EXPECT_EQ(sums(c.grid), c.expected);
        EXPECT_EQ(c.grid.cell(0, 0), "Summa dämpning");
    }
}

TEST(SummeraDampningsGrid, FailureKeepsEarlierColumnsNewAndLaterOnesOld) {
    // Column 4 holds "3,5", which fails to convert under a decimal point.
    TextGrid g = listWith({{"", "a", "1", "2", "3,5", "4", "", "", "", ""}});
    for (int c = 2; c < 10; ++c)
        g.setCell(c, 0, "old");
    // "3,5" is not a number on a decimal-point machine.
    try {
        SummeraDampningsGrid(g, NumberFormat::point());
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_NE(std::string(e.what()).find("3,5"), std::string::npos);
    }
    // Columns are written one at a time, so the failure at column 4 leaves columns 2 and 3 new and
    // the rest old.
    EXPECT_EQ(sums(g), "1 2 old old old old old old");
    // Rows beyond the row count take no part.
    g.setRowCount(2);
    // With the row count at 2 the data row is hidden, so every sum is 0.
    SummeraDampningsGrid(g, NumberFormat::point());
    EXPECT_EQ(sums(g), "0 0 0 0 0 0 0 0");
}

TEST(DampningsGrid, LoadShowsUpToTheLastRowInUseAndStoreKeepsAllFifty) {
    TRoomData room;
    TextGrid g = MakeDampningsGrid();
    // An empty room shows the minimum row count, with the headings in row 1.
    LoadDampningsGrid(room, g);
    EXPECT_EQ(g.rowCount(), 5); // never fewer than three data rows
    EXPECT_EQ(g.cell(1, 1), "Typ-storlek");
    EXPECT_EQ(g.cell(9, 1), "8 kHz");

    room.DampningsGrid[0] = {"Fab", "Ljuddämpare", "1", "2", "3", "4", "5", "6", "7", "8"};
    room.DampningsGrid[6] = {"", "", "9", "9", "9", "9", "9", "9", "9", "9"}; // no type
    // Room row 5 maps to grid row 7. Room row 6 has no type, so it does not extend the count past
    // 8.
    room.DampningsGrid[5] = {"", "Böj 90", "1", "1", "1", "1", "1", "1", "1", "1"};
    LoadDampningsGrid(room, g);
    EXPECT_EQ(g.rowCount(), 8); // the bend in grid row 7 shows
    SummeraDampningsGrid(g, NumberFormat::comma());
    // Room row 0 gives 1 to 8 across the bands and the bend adds 1 to each, giving 2 to 9.
    EXPECT_EQ(sums(g), "2 3 4 5 6 7 8 9");

    room.DampningsGrid[49][1] = "sista";
    LoadDampningsGrid(room, g);
    // A type in the last room row makes every row show.
    EXPECT_EQ(g.rowCount(), DampningsFullRowCount);

    TRoomData back;
    LoadDampningsGrid(room, g);
    g.setCell(1, 2, "ändrad");
    // Storing writes every grid row back to the room and shows all fifty rows, so rows without a
    // type, such as room row 6, are kept.
    StoreDampningsGrid(g, back);
    EXPECT_EQ(g.rowCount(), DampningsFullRowCount);
    EXPECT_EQ(back.DampningsGrid[0][1], "ändrad");
    EXPECT_EQ(back.DampningsGrid[5], room.DampningsGrid[5]);
    EXPECT_EQ(back.DampningsGrid[6], room.DampningsGrid[6]);
}
