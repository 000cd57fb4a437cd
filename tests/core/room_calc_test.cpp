/*
 * Tests VisaResultat, which fills the eight-row result grid for one room. It reads the general
 * data, the room data and a grid of silencer sums. The tests also cover DiffLwLpRum and
 * LjudLevelDon. An Example holds the worked case in one number format. Each test changes a few of
 * its texts, runs it against a fresh CalcState and result grid, and checks the row texts, the
 * accepted fan level, the outcome's messages, or the error and the field or cell it names. An
 * error ends the run but leaves the rows already written.
 */
#include "core/Attenuation.h"
#include "core/Decibel.h"
#include "core/RoomCalc.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace aurelix;

namespace {

// The worked example: dB(A), supply system, supply terminals only.
struct Example {
    NumberFormat fmt;
    TGeneralData g;
    TRoomData room;
    // Silencer attenuation sums. The constructor writes them into row 0, columns 2 to 9, and they
    // come back negated as result row 6.
    TextGrid dampning = MakeDampningsGrid();

    // The fan flow is rewritten in the chosen separator so both formats can read it, and the
    // correction row is set to zeros.
    explicit Example(NumberFormat f)
        : fmt(f), g(support::ExampleGeneral()), room(support::ExampleRoom("101 Kontor")) {
        g.Luftflow = DecimalFormat(g.Luftflow, fmt);
        room.KorrFaktor = {"0", "0", "0", "0", "0", "0", "0", "0"};
        const char *sums[] = {"20", "25", "28", "28", "26", "22", "18", "12"};
        for (int b = 0; b < 8; ++b)
            dampning.setCell(2 + b, 0, sums[b]);
    }

    // The state and grid come from the caller, so a test can run twice on them and see what a
    // second run keeps.
    CalcOutcome run(CalcState &state, TextGrid &grid) const {
        return VisaResultat(g, room, dampning, fmt, state, grid);
    }
};

// Joins columns 2 to 9 of a result row, the eight band cells, with single spaces.
std::string bands(const TextGrid &grid, int row) {
    std::string s;
    for (int c = 2; c < 10; ++c)
        s += (c > 2 ? " " : "") + grid.cell(c, row);
    return s;
}

} // namespace

TEST(VisaResultat, WorkedExampleOnBothSeparators) {
    for (NumberFormat fmt : {NumberFormat::comma(), NumberFormat::point()}) {
        Example ex(fmt);
        CalcState state;
        TextGrid grid = MakeSammanResultatGrid();
        // This stale text must be overwritten by the run.
        grid.setCell(3, 7, "stale");
        CalcOutcome out = ex.run(state, grid);
        // The message is streamed only when the assertion fails, that is, only when an error is
        // present.
        ASSERT_FALSE(out.error) << *out.error;
        EXPECT_TRUE(out.messages.empty());
        // The example room's distance, area and Q give a room difference of 4 dB.
        EXPECT_EQ(DiffLwLpRum(ex.room), 4);
        EXPECT_EQ(out.LwDon, "30");
        EXPECT_TRUE(state.AcceptLevelOk);
        EXPECT_EQ(state.AcceptFanLevelPerDon, 25);
        EXPECT_EQ(grid.rowCount(), 8);
        EXPECT_EQ(grid.cell(0, 0), "Aktivitet");
        // Row 3 is row 1 less row 2 (80 − 46 = 34). Row 7 adds rows 3 to 6 band by band: at 63 Hz
        // 34 − 14 − 2 − 20 = −2, and at 8 kHz 37 − 14 − 8 − 12 = 3.
        const char *expected[][2] = {
            {"Ljudeffektnivå dB från fläkt ", "80 78 75 72 70 66 62 58"},
            {"Tillåten ljudeffektnivå från fläkt per don dB(A)", "46 36 29 23 20 19 19 21"},
            {"Erforderlig dämpning dB", "34 42 46 49 50 47 43 37"},
            {"Ljudeffektfördelning dB", "-14 -14 -14 -14 -14 -14 -14 -14"},
            {"Ljuddämpning don dB", "-2 -3 -5 -8 -10 -10 -9 -8"},
            {"Summa övrig ljuddämpning dB", "-20 -25 -28 -28 -26 -22 -18 -12"},
            {"Erforderlig dämpning dB", "-2 0 -1 -1 0 1 2 3"},
        };
        for (int r = 1; r <= 7; ++r) {
            EXPECT_EQ(grid.cell(0, r), expected[r - 1][0]) << r;
            EXPECT_EQ(bands(grid, r), expected[r - 1][1]) << r;
            // Column 1 stays empty in every result row.
            EXPECT_EQ(grid.cell(1, r), "");
        }
        // −2 counts as a margin and 0 does not, so a row holding zeros or positive bands is not
        // met.
        EXPECT_TRUE(ResultCellIsMargin(grid.cell(2, 7)));
        EXPECT_FALSE(ResultCellIsMargin(grid.cell(3, 7))); // "0" is red
        EXPECT_FALSE(ResultRowIsMet(grid));
    }
}

TEST(VisaResultat, NoRoomForFanSound) {
    Example ex(NumberFormat::comma());
    CalcState state;
    TextGrid grid = MakeSammanResultatGrid();
    ex.g.LjudKanalSystem = "26"; // g still 31
    ex.run(state, grid);
    EXPECT_EQ(state.AcceptFanLevelPerDon, 25);

    ex.g.LjudKanalSystem = "27"; // g 32: b - g - n = 0
    CalcOutcome out = ex.run(state, grid);
    EXPECT_FALSE(out.error);
    // This is a message, not an error, so the run goes on and fills the rows it still can.
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "Går ej. Don med kanaler alstrar för mycket ljud");
    EXPECT_FALSE(state.AcceptLevelOk);
    EXPECT_EQ(state.AcceptFanLevelPerDon, 25); // keeps its old value
    EXPECT_EQ(grid.cell(0, 2), "Tillåten ljudeffektnivå från fläkt per don dB(A)");
    // The row 3 label loses its "dB" and keeps a trailing space. Rows 2, 3 and 7 show #### in
    // every band, while rows 1, 4 and 6 are still filled.
    EXPECT_EQ(grid.cell(0, 3), "Erforderlig dämpning ");
    for (int r : {2, 3, 7})
        EXPECT_EQ(bands(grid, r), "#### #### #### #### #### #### #### ####") << r;
    EXPECT_EQ(bands(grid, 1), "80 78 75 72 70 66 62 58");
    EXPECT_EQ(bands(grid, 4), "-14 -14 -14 -14 -14 -14 -14 -14");
    EXPECT_EQ(bands(grid, 6), "-20 -25 -28 -28 -26 -22 -18 -12");
}

TEST(VisaResultat, BudgetAndTerminalCount) {
    // Both terminal kinds take 2 dB from the budget under a supply system and 4 dB under an
    // exhaust system or none (b 45 becomes 43 or 41). One terminal adds nothing; three add 5, from
    // 4.77 rounded.
    struct Case {
        const char *lmax, *antal;
        bool tillUt, franUt;
        int system;
        int accepted; // AcceptFanLevelPerDon
    } cases[] = {
        {"45", "2", true, false, 0, 41}, // b 45
        {"45", "2", true, true, 0, 39},  // both kinds, supply system: b 43
        {"45", "2", true, true, 1, 37},  // both kinds, exhaust system: b 41
        {"45", "2", true, true, -1, 37}, // no system counts as exhaust
        {"35", "1", true, false, 0, 32}, // n = 0
        {"45", "3", true, false, 0, 39}, // n = 5 (4.77)
    };
    for (const auto &c : cases) {
        Example ex(NumberFormat::comma());
        ex.room.MaxLjudLevel = c.lmax;
        ex.room.AntalDon = c.antal;
        ex.room.Tilluftdon = c.tillUt;
        ex.room.Franluftdon = c.franUt;
        ex.g.System = c.system;
        CalcState state;
        TextGrid grid = MakeSammanResultatGrid();
        CalcOutcome out = ex.run(state, grid);
        EXPECT_FALSE(out.error);
        EXPECT_TRUE(state.AcceptLevelOk);
        EXPECT_EQ(state.AcceptFanLevelPerDon, c.accepted) << c.lmax << " " << c.antal;
    }
}

// Any zero, empty, negative or decimal input gives 0 instead of an error. For example, a Sabine
// area of "14,5" gives 0 even under the comma format.
TEST(DiffLwLpRum, CountsAsZeroWhenItCannotBeEvaluated) {
    Example ex(NumberFormat::comma());
    struct Case {
        const char *distans, *sabine, *q;
        int expected;
    } cases[] = {{"15", "14", "2", 4}, {"0", "14", "2", 0}, {"15", "0", "2", 0},
                 {"15", "", "2", 0},   {"15", "14", "", 0}, {"15", "14,5", "2", 0},
                 {"15", "-1", "2", 0}}; // 4/A negative: no logarithm
    for (const auto &c : cases) {
        ex.room.Distans = c.distans;
        ex.room.Sabine = c.sabine;
        ex.room.Q = c.q;
        EXPECT_EQ(DiffLwLpRum(ex.room), c.expected) << c.distans << " " << c.sabine;
    }
}

TEST(LjudLevelDon, WeightedTerminalLevel) {
    Example ex(NumberFormat::comma());
    ex.room.Filter = FilterC;
    // The A-weighted 30 is converted to the chosen filter: 38.51 rounds to 39 and 37.49 to 37. An
    // unset filter gives 0.
    EXPECT_EQ(LjudLevelDon(30, ex.room), 39); // 38.51
    ex.room.Filter = FilterB;
    EXPECT_EQ(LjudLevelDon(30, ex.room), 37); // 37.49
    ex.room.Filter = FilterA;
    EXPECT_EQ(LjudLevelDon(30, ex.room), 30);
    ex.room.Filter = -1;
    EXPECT_EQ(LjudLevelDon(30, ex.room), 0);

    // Through the calculation: LwDon and the B-weighted offsets of row 2.
    ex.room.Filter = FilterB;
    ex.room.MaxLjudLevel = "50";
    CalcState state;
    TextGrid grid = MakeSammanResultatGrid();
    CalcOutcome out = ex.run(state, grid);
    ASSERT_FALSE(out.error);
    // LwDon in the outcome is the weighted terminal level, the same 37 that LjudLevelDon gave.
    EXPECT_EQ(out.LwDon, "37");
    EXPECT_EQ(grid.cell(0, 2), "Tillåten ljudeffektnivå från fläkt per don dB(B)");
    const int a = state.AcceptFanLevelPerDon;
    // Under dB(B), row 2 starts 4 above the accepted level at 63 Hz and ends 2 below it at 8 kHz.
    EXPECT_EQ(grid.cell(2, 2), std::to_string(a + 4));
    EXPECT_EQ(grid.cell(9, 2), std::to_string(a - 2));
}

TEST(VisaResultat, ErrorsEndTheRunAndKeepTheRowsWritten) {
    {
        // dB(B) with a correction of 2,5: stops before any row is written.
        Example ex(NumberFormat::comma());
        ex.room.Filter = FilterB;
        ex.room.KorrFaktor[3] = "2,5";
        CalcState state;
        TextGrid grid = MakeSammanResultatGrid();
        CalcOutcome out = ex.run(state, grid);
        ASSERT_TRUE(out.error);
        // The message quotes the text that failed to convert.
        EXPECT_NE(out.error->find("2,5"), std::string::npos);
        EXPECT_EQ(out.LwDon, "");
        // Not even row 1's label is written.
        EXPECT_EQ(grid.cell(0, 1), "");
    }
    {
        // A fan flow with the other separator stops at the share; rows 1 to 3 stay.
        Example ex(NumberFormat::point());
        ex.g.Luftflow = "1,2";
        CalcState state;
        TextGrid grid = MakeSammanResultatGrid();
        CalcOutcome out = ex.run(state, grid);
        ASSERT_TRUE(out.error);
        EXPECT_NE(out.error->find("1,2"), std::string::npos);
        EXPECT_EQ(bands(grid, 3), "34 42 46 49 50 47 43 37");
        EXPECT_EQ(grid.cell(0, 4), "Ljudeffektfördelning dB");
        // Row 4 has its label but no band values.
        EXPECT_EQ(grid.cell(2, 4), "");
    }
    {
        // A zero terminal flow has no logarithm.
        Example ex(NumberFormat::comma());
        ex.room.DonFlode = "0";
        CalcState state;
        TextGrid grid = MakeSammanResultatGrid();
        // One state and grid serve both runs: a zero terminal flow fails, and after it is
        // restored, so does a zero fan flow.
        EXPECT_TRUE(ex.run(state, grid).error);
        ex.room.DonFlode = "50";
        ex.g.Luftflow = "0";
        EXPECT_TRUE(ex.run(state, grid).error);
    }
    {
        // An absurd terminal level overflows the power sum: an error, not a wrong number.
        Example ex(NumberFormat::comma());
        ex.room.DonLw = "99999";
        CalcState state;
        TextGrid grid = MakeSammanResultatGrid();
        EXPECT_TRUE(ex.run(state, grid).error);
    }
}

TEST(VisaResultat, ErrorNamesTheFieldOrCellItsTextCameFrom) {
    using Change = std::function<void(Example &)>;
    struct Case {
        const char *what;
        Change change;
        TextSource source;
        const char *message; // the message stays as it was
    };
    // A cell is named by grid, column and row. KorrDampn index 2 is KorrektionGrid column 3, row
    // 1, and KorrFaktor uses row 2. FlaktDataGrid index 3 is column 3, row 1. The attenuation
    // message quotes '-abc', the text with a minus put in front.
    const Case cases[] = {
        {"terminal Lw", [](Example &e) { e.room.DonLw = "xx"; },
         TextSource::Cell("DonDataGrid", 2, 2), "'xx' är inte ett giltigt heltal"},
        {"terminal flow", [](Example &e) { e.room.DonFlode = "5O"; },
         TextSource::Cell("DonDataGrid", 3, 2), "'5O' är inte ett giltigt decimaltal"},
        {"zero terminal flow", [](Example &e) { e.room.DonFlode = "0"; },
         TextSource::Cell("DonDataGrid", 3, 2), nullptr},
        {"zero fan flow", [](Example &e) { e.g.Luftflow = "0"; }, TextSource::Field("Luftflow"),
         "Division med noll"},
        {"negative fan flow", [](Example &e) { e.g.Luftflow = "-2"; },
         TextSource::Field("Luftflow"), nullptr},
        {"fan flow", [](Example &e) { e.g.Luftflow = "2 m3"; }, TextSource::Field("Luftflow"),
         nullptr},
        {"duct system level", [](Example &e) { e.g.LjudKanalSystem = "25,5"; },
         TextSource::Field("LjudKanalSystem"), "'25,5' är inte ett giltigt heltal"},
        {"fan band", [](Example &e) { e.g.FlaktDataGrid[3] = "7x"; },
         TextSource::Cell("FlaktDataGrid", 3, 1), nullptr},
        {"terminal attenuation", [](Example &e) { e.room.KorrDampn[2] = "abc"; },
         TextSource::Cell("KorrektionGrid", 3, 1), "'-abc' är inte ett giltigt decimaltal"},
        {"correction under dB(B)",
         [](Example &e) {
             e.room.Filter = FilterB;
             e.room.KorrFaktor[5] = "1,5";
         },
         TextSource::Cell("KorrektionGrid", 6, 2), nullptr},
        // An overflow belongs to no single text: no place is named.
        {"absurd level", [](Example &e) { e.room.DonLw = "99999"; }, TextSource{}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Example ex(NumberFormat::comma());
        // Each case starts from a fresh Example, so no change carries over to the next.
        c.change(ex);
        CalcState state;
        TextGrid grid = MakeSammanResultatGrid();
        const CalcOutcome out = ex.run(state, grid);
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.errorSource, c.source) << out.errorSource.name;
        if (c.message) {
            EXPECT_EQ(*out.error, c.message);
        }
    }
    // A run that ends well names nothing.
    Example ex(NumberFormat::comma());
    CalcState state;
    TextGrid grid = MakeSammanResultatGrid();
    // known() is false when no source was set.
    EXPECT_FALSE(ex.run(state, grid).errorSource.known());
}

TEST(VisaResultat, RemainingSumTruncatesTowardZero) {
    Example ex(NumberFormat::comma());
    ex.room.KorrDampn[0] = "0,5"; // 34 - 14 - 0.5 - 20 = -0.5
    CalcState state;
    TextGrid grid = MakeSammanResultatGrid();
    CalcOutcome out = ex.run(state, grid);
    ASSERT_FALSE(out.error);
    // Row 5 shows the correction negated in the comma format. Row 7 truncates −0.5 toward zero to
    // 0, which is not a margin.
    EXPECT_EQ(grid.cell(2, 5), "-0,5");
    EXPECT_EQ(grid.cell(2, 7), "0");
    EXPECT_FALSE(ResultCellIsMargin(grid.cell(2, 7)));
}

TEST(VisaResultat, RowTextTurnsGreenOnlyWhenEveryBandHasAMargin) {
    Example ex(NumberFormat::comma());
    for (int b = 0; b < 8; ++b)
        ex.dampning.setCell(2 + b, 0, "40");
    CalcState state;
    TextGrid grid = MakeSammanResultatGrid();
    ASSERT_FALSE(ex.run(state, grid).error);
    EXPECT_TRUE(ResultRowIsMet(grid));
}

TEST(VisaResultat, RowsFiveAndSixNegateTheNumberNotTheText) {
    // A negative attenuation (a sum row of -20, a terminal "gaining" 2,5 dB) no longer turns
    // into "--20" and ends the run: its sign goes. Other texts get a "-" in front as before.
    struct Case {
        std::string korr, sum;          // KorrektionGrid row 1 and sum row, band 63 Hz
        std::string row5, row6, result; // band 63 Hz of rows 5, 6 and 7
    };
    const Case cases[] = {
        {"2", "20", "-2", "-20", "-2"},    // the worked example
        {"2", "-20", "-2", "20", "38"},    // 34 - 14 - 2 + 20
        {"-2,5", "20", "2,5", "-20", "2"}, // 34 - 14 + 2.5 - 20 = 2.5, truncated
        {"2,5", "-3", "-2,5", "3", "20"},  // 34 - 14 - 2.5 + 3 = 20.5
        {"0", "0", "-0", "-0", "20"},
    };
    // A text that is not negative, zero included, gets a leading minus, so "0" becomes "-0". A
    // negative text loses its sign instead.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.korr + " / " + c.sum);
        Example ex(NumberFormat::comma());
        ex.room.KorrDampn[0] = c.korr;
        ex.dampning.setCell(2, 0, c.sum);
        CalcState state;
        TextGrid grid = MakeSammanResultatGrid();
        CalcOutcome out = ex.run(state, grid);
        ASSERT_FALSE(out.error) << *out.error;
        EXPECT_EQ(grid.cell(2, 5), c.row5);
        EXPECT_EQ(grid.cell(2, 6), c.row6);
        EXPECT_EQ(grid.cell(2, 7), c.result);
        // The other bands of row 6 keep the example's negated sums whatever band 0 holds.
        EXPECT_EQ(bands(grid, 6).substr(bands(grid, 6).find(' ')), " -25 -28 -28 -26 -22 -18 -12");
    }
}
