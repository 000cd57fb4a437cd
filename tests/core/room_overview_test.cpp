/*
 * Tests the per-room overview. SummarizeRoom runs the calculation for one room. OverviewRowOf
 * turns that result into a row with a verdict, worst band and value, column texts, detail and
 * chart data. OverviewSortKey gives a numeric key for sorting by some columns. ChartDataOf builds
 * the chart either from a whole summary result or from its result grid alone. The verdicts cover
 * input errors, incomplete input, "går ej", missing decibels and met requirements.
 */
#include "core/RoomOverview.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;

namespace {

RoomOverviewRow Row(const TRoomData &room, const TGeneralData &g = support::ExampleGeneral()) {
    const NumberFormat fmt = NumberFormat::comma();
    // Builds row number 4 for a room under the comma format, using the example general data unless
    // other data is given.
    return OverviewRowOf(4, room, SummarizeRoom(g, room, fmt), fmt);
}

// The worked example with its silencer's attenuation per band replaced.
TRoomData WithSilencer(std::array<const char *, BandCount> bands) {
    TRoomData r = support::ExampleRoom("101 Kontor");
    for (int b = 0; b < BandCount; ++b)
        r.DampningsGrid[0][2 + b] = bands[b];
    return r;
}

} // namespace

// The worked example's last row -2 0 -1 -1 0 1 2 3: missing 3 dB at 8 kHz, and the chart's
// two curves differ by exactly that row.
TEST(RoomOverview, WorkedExampleLacksThreeDecibelsAt8kHz) {
    const RoomOverviewRow r = Row(support::ExampleRoom("101 Kontor"));
    EXPECT_EQ(r.number, 4);
    EXPECT_EQ(r.RumsNrNamn, "101 Kontor");
    EXPECT_EQ(r.MaxLjudLevel, "35");
    EXPECT_EQ(r.filterText, "dB(A)");
    EXPECT_EQ(r.LwDon, "30");
    EXPECT_EQ(r.verdict, Verdict::Saknas);
    EXPECT_EQ(r.verdictText, "saknas 3 dB");
    // The worst band is the one with the largest row 7 value: 8 kHz at 3.
    EXPECT_EQ(r.worstBand, 7);
    EXPECT_EQ(r.worstValue, 3);
    ASSERT_TRUE(r.chart.available);
    const std::array<int, BandCount> result = {-2, 0, -1, -1, 0, 1, 2, 3};
    EXPECT_EQ(r.chart.result, result);
    // Fan less flow share, terminal and silencer, two terminals (+3) and the room (-4).
    const std::array<double, BandCount> room = {43, 35, 27, 21, 19, 19, 20, 23};
    const std::array<double, BandCount> permitted = {45, 35, 28, 22, 19, 18, 18, 20};
    // Room level less permitted level gives the result row: 43 − 45 = −2 at 63 Hz and 23 − 20 = 3
    // at 8 kHz.
    EXPECT_EQ(r.chart.roomLevel, room);
    EXPECT_EQ(r.chart.permittedLevel, permitted);
    // 8 kHz sets both: (23 + 8) / 1.03 = 30.1, and 23 dB lies 2/6 of the way from NC-25 to NC-30.
    EXPECT_EQ(r.chart.nr.text("NR"), "NR 30");
    EXPECT_EQ(r.chart.nr.band, 7);
    EXPECT_EQ(r.chart.nc.text("NC"), "NC 27");
}

TEST(RoomOverview, VerdictsOfEveryKind) {
    struct Case {
        const char *what;
        TRoomData room;
        TGeneralData general;
        Verdict verdict;
        const char *text;
        int worstBand;
        int worstValue;
        bool chart;
    };
    TRoomData incomplete = support::ExampleRoom("Utan Q");
    incomplete.Q = "";
    TRoomData badCell = support::ExampleRoom("Text i dämpning");
    badCell.KorrDampn[3] = "åtta";
    TRoomData badSum = support::ExampleRoom("Text i summa");
    badSum.DampningsGrid[0][4] = "x";
    TGeneralData loudDucts = support::ExampleGeneral();
    loudDucts.LjudKanalSystem = "27";
    TGeneralData noFanFlow = support::ExampleGeneral();
    // A flow with a unit does not convert, so the calculation ends in an input error.
    noFanFlow.Luftflow = "1,2 m3/s";
    const TGeneralData g = support::ExampleGeneral();
    // The silencers change row 7 only. A 27 dB sum at 1 kHz leaves 50 − 14 − 10 − 27 = −1 as the
    // smallest margin, so the row is met. A 26 dB sum leaves 0, which counts as missing.
    const Case cases[] = {
        {"met, smallest margin 1 dB at 1 kHz",
         WithSilencer({"30", "30", "30", "30", "27", "30", "30", "30"}), g, Verdict::Uppfyllt,
         "uppfyllt", 4, -1, true},
        {"a 0 is red in the summary, so it is missing",
         WithSilencer({"30", "30", "30", "30", "26", "30", "30", "30"}), g, Verdict::Saknas,
         "saknas 0 dB", 4, 0, true},
        {"two bands fail", WithSilencer({"20", "27", "28", "28", "28", "24", "18", "12"}), g,
         Verdict::Saknas, "saknas 3 dB", 7, 3, true},
        {"terminal and ducts too loud", support::ExampleRoom("Går ej"), loudDucts, Verdict::GarEj,
         "går ej", -1, 0, false},
        {"room input missing", incomplete, g, Verdict::Ofullstandig, "ofullständig", -1, 0, false},
        {"calculation ends in a conversion error", badCell, g, Verdict::FelIIndata, "fel i indata",
         -1, 0, false},
        {"fan flow is no number", support::ExampleRoom("Flöde"), noFanFlow, Verdict::FelIIndata,
         "fel i indata", -1, 0, false},
        {"sum row does not convert", badSum, g, Verdict::FelIIndata, "fel i indata", -1, 0, false},
    };
    for (const auto &c : cases) {
        const RoomOverviewRow r = Row(c.room, c.general);
        EXPECT_EQ(r.verdict, c.verdict) << c.what;
        EXPECT_EQ(r.verdictText, c.text) << c.what;
        EXPECT_EQ(r.worstBand, c.worstBand) << c.what;
        EXPECT_EQ(r.worstValue, c.worstValue) << c.what;
        // Only met and missing verdicts come with a chart. The others report worst band −1 and
        // value 0.
        EXPECT_EQ(r.chart.available, c.chart) << c.what;
        EXPECT_EQ(OverviewCellText(r, ColResultat), c.text) << c.what;
    }
    // detail names the missing item, quotes the failing text, or repeats the går ej message.
    EXPECT_EQ(Row(incomplete).detail, "Q");
    EXPECT_NE(Row(badCell).detail.find("åtta"), std::string::npos);
    EXPECT_EQ(Row(support::ExampleRoom("x"), loudDucts).detail,
              "Går ej. Don med kanaler alstrar för mycket ljud");
}

TEST(RoomOverview, CellTextsAndSortOrder) {
    const RoomOverviewRow missing3 = Row(support::ExampleRoom("101 Kontor"));
    // Columns in order: number, room, maximum level, filter, terminal level, worst band, worst
    // value and verdict.
    const char *expected[] = {"4", "101 Kontor", "35", "dB(A)", "30", "8 kHz", "3", "saknas 3 dB"};
    for (int c = 0; c < OverviewColumnCount; ++c)
        EXPECT_EQ(OverviewCellText(missing3, c), expected[c]) << OverviewColumnTitles[c];

    TRoomData noQ = support::ExampleRoom("Utan Q");
    noQ.Q = "";
    TRoomData bad = support::ExampleRoom("Fel");
    bad.KorrDampn[0] = "?";
    const RoomOverviewRow rows[] = {
        Row(bad),
        Row(noQ),
        Row(support::ExampleRoom("x"),
            [] {
                TGeneralData g = support::ExampleGeneral();
                g.LjudKanalSystem = "27";
                return g;
            }()),
        missing3,
        Row(WithSilencer({"30", "30", "30", "30", "26", "30", "30", "30"})), // saknas 0 dB
        Row(WithSilencer({"30", "30", "30", "30", "27", "30", "30", "30"})), // margin 1
        Row(WithSilencer({"40", "40", "40", "40", "40", "40", "40", "40"})), // margin > 1
    };
    // Ascending "Resultat": input errors, incomplete, "går ej", most missing, smallest margin.
    for (size_t i = 1; i < std::size(rows); ++i)
        EXPECT_LT(*OverviewSortKey(rows[i - 1], ColResultat),
                  *OverviewSortKey(rows[i], ColResultat))
            << rows[i].verdictText;
    // These text columns have no numeric key.
    EXPECT_FALSE(OverviewSortKey(missing3, ColRumsNrNamn));
    EXPECT_FALSE(OverviewSortKey(missing3, ColFilter));
    EXPECT_EQ(*OverviewSortKey(missing3, ColErforderlig), 3);
    // In the Erforderlig column too, an incomplete row sorts before a met one.
    EXPECT_LT(*OverviewSortKey(rows[1], ColErforderlig), *OverviewSortKey(rows[5], ColErforderlig));
}

// The window has only the result grid VisaResultat filled: the chart reads it alone.
TEST(RoomOverview, ChartFromTheResultGridAlone) {
    const NumberFormat fmt = NumberFormat::comma();
    const TRoomData room = support::ExampleRoom("101 Kontor");
    const RoomSummaryResult res = SummarizeRoom(support::ExampleGeneral(), room, fmt);
    const BandChartData fromGrid = ChartDataOf(room, res.sammanResultatGrid, fmt);
    ASSERT_TRUE(fromGrid.available);
    // Built from the grid alone, the chart gives the same room level as from the full result.
    EXPECT_EQ(fromGrid.roomLevel, ChartDataOf(room, res, fmt).roomLevel);
    // A run ended by a conversion error in the terminal attenuation, one by "Går ej", and a
    // grid never filled: no chart.
    TRoomData bad = room;
    bad.KorrDampn[5] = "tio";
    TGeneralData loud = support::ExampleGeneral();
    loud.LjudKanalSystem = "27";
    EXPECT_FALSE(
        ChartDataOf(bad, SummarizeRoom(support::ExampleGeneral(), bad, fmt).sammanResultatGrid, fmt)
            .available);
    EXPECT_FALSE(
        ChartDataOf(room, SummarizeRoom(loud, room, fmt).sammanResultatGrid, fmt).available);
    EXPECT_FALSE(ChartDataOf(room, MakeSammanResultatGrid(), fmt).available);
}
