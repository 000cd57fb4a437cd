/*
 * Tests printing three auxiliary reports (surface absorption, wall Rw and outdoor sources) onto a
 * RecordingCanvas that keeps each drawn text with its page, x and y. Each test fills a TextGrid,
 * runs the matching calculation (SurfaceTable, WallGrid or OutdoorGrid) so the grid holds its
 * results, and passes the grid to the matching Print function. Vertical positions are checked in
 * multiples of the line spacing L, and horizontal ones against a PageFrame built on a separate
 * canvas. Further tests cover the continuation on "Sida 2" and the refusals when a calculation has
 * no result, in which case nothing reaches the canvas.
 */
#include "reports/AuxReports.h"
#include "reports/RecordingCanvas.h"

#include "auxcalc/OutdoorSources.h"
#include "auxcalc/SurfaceAbsorption.h"
#include "auxcalc/WallRw.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace aurelix;
using namespace aurelix::reports;

namespace {

// Every expected y below is a multiple of this spacing.
constexpr int L = 141; // 600 dpi, text height 10, spacing 15
const NumberFormat Comma = NumberFormat::comma();

AuxReportJob Job() {
    AuxReportJob job;
    job.title = "Kontor";
    job.projectPath = "/hem/ml/Kontor";
    job.anl1 = "Kontorshus";
    job.signatur = "ML";
    job.today = "2026-12-13";
    job.roomNumber = 3;
    return job;
}

// Returns the nth drawn text equal to text, counting from 0, and throws when there is none, so
// EXPECT_THROW on Find proves a text was never printed.
const DrawnText &Find(const RecordingCanvas &canvas, std::string_view text, int nth = 0) {
    for (const auto &d : canvas.drawn)
        if (d.text == text && nth-- == 0)
            return d;
    throw std::runtime_error("not printed: " + std::string(text));
}

// Column x positions and widths as the frame computes them on the same canvas.
struct Columns {
    RecordingCanvas metric;
    PageFrame frame{metric, PrintSettings{}};
    int x(int column) const { return frame.x(column); }
    // Values are right-aligned under their heading: a heading 40 px wide over a value 16 px wide
    // puts the value 24 px right of the column start.
    int under(int column, std::string_view heading, std::string_view value) const {
        return x(column) + metric.textWidth(heading) - metric.textWidth(value);
    }
};

// Writes cells from column 0 on; columns past the vector keep what they had.
void Set(TextGrid &g, int row, const std::vector<std::string> &cells) {
    for (size_t c = 0; c < cells.size(); ++c)
        g.setCell(static_cast<int>(c), row, cells[c]);
}

// ---- Absorption ----

TextGrid Surfaces(int rows) {
    TextGrid g = NewYtGrid();
    // Row 0 stays for headings, so rows 1..rows hold surfaces, each with 10 in the second column
    // and six band values from 0,1 to 0,6.
    g.setRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r)
        Set(g, r, {"Yta " + std::to_string(r), "10", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6"});
    return g;
}

AbsorptionReport Absorption(TextGrid &g) {
    // CalcSabineClick fills M2Sabine and bandTotals, which the report prints after the rows.
    SurfaceTable table(g, Comma);
    table.CalcSabineClick(YtColName, 1);
    return AbsorptionReport{g, "Konferens", table.M2Sabine, table.bandTotals};
}

TEST(AbsorptionReport, HeadingRowsAndTotalsInTheirColumns) {
    TextGrid g = Surfaces(3);
    Set(g, 2, {"", "5", "1", "1", "1", "1", "1", "1"}); // counts, but is not printed
    const AbsorptionReport report = Absorption(g);
    ASSERT_FALSE(report.m2Sabine.empty());
    RecordingCanvas canvas;
    const AuxReportOutcome outcome = PrintAbsorptionReport(canvas, Job(), report, Comma);
    ASSERT_TRUE(outcome.printed);
    EXPECT_EQ(outcome.pages, 1);
    EXPECT_EQ(canvas.title, "Kontor");
    const Columns c;

    EXPECT_EQ(Find(canvas, "Anläggning; ").y, 3 * L);
    EXPECT_EQ(Find(canvas, "2026-12-13").x, c.x(2));
    EXPECT_EQ(Find(canvas, "sida 3:1").x, c.x(13));
    // Header ends on the path line (6L); title, room name, two heading lines.
    EXPECT_EQ(Find(canvas, "Beräkning av rumsabsorption m2 Sabine").y, 8 * L);
    EXPECT_EQ(Find(canvas, "Konferens").y, 10 * L);
    EXPECT_EQ(Find(canvas, "Konferens").x, c.x(2));
    EXPECT_EQ(Find(canvas, "Namn yta / föremål").x, c.x(1));
    EXPECT_EQ(Find(canvas, "Namn yta / föremål").y, 12 * L);
    EXPECT_EQ(Find(canvas, "m2 /").x, c.x(5));
    // The heading's second line is one L below its first.
    EXPECT_EQ(Find(canvas, " st").y, 13 * L);
    const char *const bands[] = {"125", "250", "500", "1000", "2000", "4000"};
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(Find(canvas, bands[b]).x, c.x(6 + b));
        EXPECT_EQ(Find(canvas, "  Hz", b).x, c.x(6 + b));
    }
    // Rows without a name are left out; values right-aligned under their headings.
    EXPECT_EQ(Find(canvas, "Yta 1").y, 14 * L);
    EXPECT_EQ(Find(canvas, "Yta 3").y, 15 * L);
    EXPECT_EQ(Find(canvas, "10", 1).x, c.under(5, "m2 /", "10"));
    EXPECT_EQ(Find(canvas, "0,6").x, c.under(11, "4000", "0,6"));
    EXPECT_EQ(Find(canvas, "0,6").y, 14 * L);
    // The band totals under the bands, then the total.
    const DrawnText &perBand = Find(canvas, "Absorptionsarea per band, m2 Sabine");
    EXPECT_EQ(perBand.y, 17 * L);
    // Each band total is right-aligned under its band heading, like the row values.
    EXPECT_EQ(Find(canvas, report.bandTotals[5]).x, c.under(11, "4000", report.bandTotals[5]));
    EXPECT_EQ(Find(canvas, "Total absorptionsarea: " + report.m2Sabine + " m2 Sabine").y, 19 * L);
}

TEST(AbsorptionReport, LongListContinuesOnSida2UnderTheHeading) {
    TextGrid g = Surfaces(60);
    const AbsorptionReport report = Absorption(g);
    RecordingCanvas canvas;
    const AuxReportOutcome outcome = PrintAbsorptionReport(canvas, Job(), report, Comma);
    EXPECT_EQ(outcome.pages, 2);
    // Page height in pixels of the recording canvas.
    const int H = canvas.geometry().heightPx;
    // The test comes before the move: the last row of page 1 is the first at or past H - 4L.
    int lastOnPage1 = 0;
    for (int r = 1; r <= 60; ++r) {
        const DrawnText &row = Find(canvas, "Yta " + std::to_string(r));
        if (row.page == 1) {
            lastOnPage1 = r;
            EXPECT_LT(row.y - L, H - 3 * L);
        }
    }
    const DrawnText &last = Find(canvas, "Yta " + std::to_string(lastOnPage1));
    // The last row on page 1 lies at or below H - 3L, so the break happens only after a row has
    // crossed that line.
    EXPECT_GE(last.y, H - 3 * L);
    EXPECT_EQ(Find(canvas, "Sida 2").page, 2);
    EXPECT_EQ(Find(canvas, "Sida 2").y, L);
    EXPECT_EQ(Find(canvas, "Namn yta / föremål", 1).page, 2);
    EXPECT_EQ(Find(canvas, "Namn yta / föremål", 1).y, 3 * L);
    EXPECT_EQ(Find(canvas, " st", 1).y, 4 * L);
    const DrawnText &next = Find(canvas, "Yta " + std::to_string(lastOnPage1 + 1));
    EXPECT_EQ(next.page, 2);
    EXPECT_EQ(next.y, 5 * L);
}

// ---- Wall ----

TextGrid Wall() {
    TextGrid g = NewRwGrid(5);
    // Row 1 is the wall itself with Rw 45 and area 10; rows 2 and 3 carry octave values that
    // OktavTillRw fits to an Rw before RwCalcButtonClick combines all rows into the result in row
    // 4.
    Set(g, 1, {"Vägg", "45", "10"});
    // Values far below any reference curve deviate in more than four bands.
    Set(g, 2, {"Fönster", "", "2", "-40", "-40", "-40", "-40", "-40", "-40"});
    // The door's dip at 500 Hz gives it a deviation list of its own.
    Set(g, 3, {"Dörr", "", "1", "50", "50", "25", "50", "50", "50"});
    WallGrid wall(g, Comma);
    wall.OktavTillRw(2);
    wall.OktavTillRw(3);
    wall.RwCalcButtonClick();
    return g;
}

TEST(WallReport, HeadingRowsAndResultInTheirColumns) {
    const TextGrid g = Wall();
    RecordingCanvas canvas;
    const AuxReportOutcome outcome =
        PrintWallReport(canvas, Job(), WallReport{g, "Sovrum", {}}, Comma);
    ASSERT_TRUE(outcome.printed) << outcome.refusal;
    const Columns c;
    EXPECT_EQ(Find(canvas, "Väggens resulterande ljudreduktion Rw").y, 8 * L);
    EXPECT_EQ(Find(canvas, "Sovrum").x, c.x(2));
    EXPECT_EQ(Find(canvas, "Ytnamn").x, c.x(2));
    EXPECT_EQ(Find(canvas, "Rw dB").x, c.x(4));
    EXPECT_EQ(Find(canvas, "Yta m2").x, c.x(5));
    EXPECT_EQ(Find(canvas, "Ytnamn").y, 12 * L);
    const char *const bands[] = {"125", "250", "500", "1000", "2000", "4000"};
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(Find(canvas, bands[b]).x, c.x(7 + b));
        EXPECT_EQ(Find(canvas, "  Hz", b).x, c.x(7 + b));
        EXPECT_EQ(Find(canvas, "  Hz", b).y, 13 * L);
    }
    EXPECT_EQ(Find(canvas, "Vägg").x, c.x(2));
    EXPECT_EQ(Find(canvas, "Vägg").y, 14 * L);
    EXPECT_EQ(Find(canvas, "45").x, c.under(4, "Rw dB", "45"));
    EXPECT_EQ(Find(canvas, "Dörr").y, 16 * L);
    // The door's fitted Rw and area under their headings on its line.
    const std::string &fittedRw = g.cell(RwColRw, 3);
    int onDoorLine = 0;
    for (const auto &d : canvas.drawn)
        if (d.y == 16 * L && ((d.text == fittedRw && d.x == c.under(4, "Rw dB", fittedRw)) ||
                              (d.text == "1" && d.x == c.under(5, "Yta m2", "1"))))
            ++onDoorLine;
    EXPECT_EQ(onDoorLine, 2);
    EXPECT_EQ(Find(canvas, "-40", 5).x, c.under(12, "4000", "-40"));
    EXPECT_EQ(Find(canvas, "-40", 5).y, 15 * L);
    const DrawnText &result = Find(canvas, "Resultat Rw: " + g.cell(RwColRw, 4));
    EXPECT_EQ(result.x, c.x(1));
    EXPECT_EQ(result.y, 18 * L);
    // No deviation list was asked for: the report ends with the result line.
    EXPECT_EQ(&canvas.drawn.back(), &result);
}

TEST(WallReport, DeviationListsComeFromTheirOwnRowUnderItsName) {
    const TextGrid g = Wall();
    TextGrid copy = g;
    const WallGrid wall(copy, Comma);
    // Deviations are computed on a copy so g stays exactly as Wall() left it.
    const auto window = wall.DeviationsOf(2), door = wall.DeviationsOf(3);
    ASSERT_GT(window.size(), 4u) << "the window row needs more than four deviations";
    ASSERT_FALSE(door.empty());
    // The first deviations of the two rows differ, so the printed list can be traced to its row.
    ASSERT_NE(window[0].text(), door[0].text());
    EXPECT_EQ(RowsWithDeviations(g), (std::vector<int>{2, 3}));

    // Only the row asked for, whichever row the grid fitted last (the door).
    RecordingCanvas canvas;
    PrintWallReport(canvas, Job(), WallReport{g, "Sovrum", {2}}, Comma);
    const DrawnText &title = Find(canvas, "Differens till jämförelsekurva, Fönster");
    EXPECT_EQ(title.x, 331);
    EXPECT_EQ(title.y, Find(canvas, "Resultat Rw: " + g.cell(RwColRw, 4)).y + 2 * L);
    // Only the first four deviations print, one per line under the title; the fifth is absent.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Find(canvas, window[i].text()).y, title.y + static_cast<int>(i + 1) * L);
    EXPECT_THROW(Find(canvas, window[4].text()), std::runtime_error);
    // The note comes after the four lines and one blank line.
    EXPECT_EQ(Find(canvas, "Max tillåten differens är 8 dB").y, title.y + 6 * L);

    // Both rows, each under its own name, one note at the end.
    RecordingCanvas both;
    PrintWallReport(both, Job(), WallReport{g, "", RowsWithDeviations(g)}, Comma);
    const DrawnText &doorTitle = Find(both, "Differens till jämförelsekurva, Dörr");
    // The door title follows the window's four lines and a gap, so the note is printed only once,
    // at the end.
    EXPECT_EQ(doorTitle.y, Find(both, "Differens till jämförelsekurva, Fönster").y + 6 * L);
    EXPECT_EQ(Find(both, door[0].text()).y, doorTitle.y + L);
    EXPECT_EQ(both.drawn.back().text, "Max tillåten differens är 8 dB");
}

// ---- Outdoor ----

TextGrid Sources() {
    TextGrid g = NewAvstGrid(5);
    // Row 2 is a named source at distance 10 with factor 2 and 80 in all eight bands; row 3 has
    // levels but no name and must not be printed.
    Set(g, 2, {"Fläkt", "10", "2", "", "80", "80", "80", "80", "80", "80", "80", "80"});
    Set(g, 3, {"", "", "", "", "50", "50", "50", "50", "50", "50", "50", "50"});
    return g;
}

TEST(OutdoorReport, HeadingBlankLineRowsAndWeightedResult) {
    TextGrid g = Sources();
    OutdoorGrid avst(g, Comma);
    // A successful calculation fills dBAEdit, dBBEdit and dBCEdit, which form the result line.
    ASSERT_TRUE(avst.AvstCalcButtonClick());
    RecordingCanvas canvas;
    const AuxReportOutcome outcome = PrintOutdoorReport(
        canvas, Job(), OutdoorReport{g, {avst.dBAEdit, avst.dBBEdit, avst.dBCEdit}}, Comma);
    ASSERT_TRUE(outcome.printed) << outcome.refusal;
    const Columns c;
    EXPECT_EQ(Find(canvas, "Resulterande ljudtrycksnivå vid en bestämd punkt utomhus").y, 8 * L);
    EXPECT_EQ(Find(canvas, "Källa").y, 10 * L);
    EXPECT_EQ(Find(canvas, "Avst.").x, c.x(3));
    EXPECT_EQ(Find(canvas, "Riktn.").x, c.x(4));
    EXPECT_EQ(Find(canvas, " m ").x, c.x(3));
    EXPECT_EQ(Find(canvas, "faktor").x, c.x(4));
    EXPECT_EQ(Find(canvas, "faktor").y, 11 * L);
    EXPECT_EQ(Find(canvas, "63").x, c.x(5));
    EXPECT_EQ(Find(canvas, "8000").x, c.x(12));
    // A blank line below the heading; the nameless source and the result row not printed.
    const DrawnText &source = Find(canvas, "Fläkt");
    EXPECT_EQ(source.y, 13 * L);
    EXPECT_EQ(Find(canvas, "10").x, c.under(3, "Avst.", "10"));
    EXPECT_EQ(Find(canvas, "2").x, c.under(4, "Riktn.", "2"));
    // The eighth "80" is the 8000 Hz value.
    EXPECT_EQ(Find(canvas, "80", 7).x, c.under(12, "8000", "80"));
    EXPECT_THROW(Find(canvas, "50"), std::runtime_error);
    EXPECT_THROW(Find(canvas, AvstResultName), std::runtime_error);
    const std::string line = "Resultat : " + avst.dBAEdit + " dB(A), " + avst.dBBEdit + " dB(B), " +
                             avst.dBCEdit + " dB(C)";
    EXPECT_EQ(Find(canvas, line).y, 15 * L);
    EXPECT_EQ(Find(canvas, line).x, c.x(1));
}

// ---- Page breaks of the wall and outdoor reports ----

// A long wall or source list: the page test before each row's move, "Sida 2" at L, the
// heading again 2L lower, the first row of page 2 below it (the outdoor report keeps its
// blank line), and the result line after the last row.
TEST(AuxReports, LongWallAndSourceListsContinueOnSida2UnderTheirHeading) {
    // Seventy rows do not fit on one page, so each report needs a second page.
    constexpr int Rows = 70;
    TextGrid wall = NewRwGrid(Rows + 2);
    // Row 1 is the wall with a large area; rows 2..70 are elements E2..E70 with Rw 40 and area 1.
    Set(wall, 1, {"Vägg", "45", "100"});
    for (int r = 2; r <= Rows; ++r)
        Set(wall, r, {"E" + std::to_string(r), "40", "1"});
    ASSERT_TRUE(WallGrid(wall, Comma).RwCalcButtonClick());
    TextGrid sources = NewAvstGrid(Rows + 3);
    for (int r = 2; r <= Rows; ++r)
        Set(sources, r,
            {"E" + std::to_string(r), "10", "2", "", "50", "50", "50", "50", "50", "50", "50",
             "50"});
    OutdoorGrid avst(sources, Comma);
    ASSERT_TRUE(avst.AvstCalcButtonClick());

    struct Case {
        const char *heading;
        // The outdoor report's first row on page 2 is one line lower because of its blank line
        // under the heading.
        int firstRowLine; // of page 2, in L
        const char *resultStart;
        std::function<AuxReportOutcome(RecordingCanvas &)> print;
    };
    const Case cases[] = {
        {"Ytnamn", 5, "Resultat Rw: ",
         [&](RecordingCanvas &c) {
             return PrintWallReport(c, Job(), WallReport{wall, "", {}}, Comma);
         }},
        {"Källa", 6, "Resultat : ",
         [&](RecordingCanvas &c) {
             return PrintOutdoorReport(
                 c, Job(), OutdoorReport{sources, {avst.dBAEdit, avst.dBBEdit, avst.dBCEdit}},
                 Comma);
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.heading);
        RecordingCanvas canvas;
        const AuxReportOutcome outcome = k.print(canvas);
        ASSERT_TRUE(outcome.printed) << outcome.refusal;
        EXPECT_EQ(outcome.pages, 2);
        const int H = canvas.geometry().heightPx;
        EXPECT_EQ(Find(canvas, "Sida 2").y, L);
        EXPECT_EQ(Find(canvas, "Sida 2").page, 2);
        EXPECT_EQ(Find(canvas, k.heading, 1).page, 2);
        EXPECT_EQ(Find(canvas, k.heading, 1).y, 3 * L);
        int last = 0;
        for (int r = 2; r <= Rows; ++r)
            if (Find(canvas, "E" + std::to_string(r)).page == 1)
                last = r;
        // The break comes after the first row at or past H - 3L, as in the absorption report.
        EXPECT_GE(Find(canvas, "E" + std::to_string(last)).y, H - 3 * L);
        EXPECT_EQ(Find(canvas, "E" + std::to_string(last + 1)).y, k.firstRowLine * L);
        const DrawnText *result = canvas.findStarting(k.resultStart);
        ASSERT_TRUE(result);
        // The result line follows the last row after one blank line.
        EXPECT_EQ(result->y, Find(canvas, "E" + std::to_string(Rows)).y + 2 * L);
        for (const auto &d : canvas.drawn)
            EXPECT_LT(d.y, H - 2 * L) << d.text;
    }
}

// ---- No result, no report ----

TEST(AuxReports, ACalculationWithoutResultPrintsNothingAndSaysWhy) {
    RecordingCanvas canvas;

    TextGrid wall = NewRwGrid();
    Set(wall, 1, {"Vägg", "40", ""}); // an Rw without the wall's area
    Set(wall, 2, {"Dörr", "30", "2"});
    WallGrid(wall, Comma).RwCalcButtonClick();
    // The refusal names the result it lacks and the field that is missing, here Vägg's area.
    const auto w = PrintWallReport(canvas, Job(), WallReport{wall, "", {}}, Comma);
    EXPECT_FALSE(w.printed);
    EXPECT_NE(w.refusal.find("Resultat Rw: "), std::string::npos) << w.refusal;
    EXPECT_NE(w.refusal.find("Vägg, Yta m2: yta saknas"), std::string::npos) << w.refusal;

    TextGrid sources = Sources();
    // A directivity factor of "3/0" leaves no result, and the refusal names the source and the
    // column.
    sources.setCell(AvstColQ, 2, "3/0");
    OutdoorGrid avst(sources, Comma);
    avst.AvstCalcButtonClick();
    const auto o = PrintOutdoorReport(canvas, Job(), OutdoorReport{sources, {}}, Comma);
    EXPECT_FALSE(o.printed);
    EXPECT_NE(o.refusal.find("Fläkt, Riktn. faktor"), std::string::npos) << o.refusal;

    TextGrid surfaces = Surfaces(1);
    // YtColFirstBand + 2 is the third band, 500 Hz, and the refusal names the surface and that
    // band.
    surfaces.setCell(YtColFirstBand + 2, 1, "");
    const auto a = PrintAbsorptionReport(canvas, Job(), Absorption(surfaces), Comma);
    EXPECT_FALSE(a.printed);
    EXPECT_NE(a.refusal.find("Yta 1, 500 Hz"), std::string::npos) << a.refusal;

    // None of the refusals began a job or drew anything, so the data is checked before the canvas
    // is touched.
    EXPECT_EQ(canvas.jobsBegun, 0);
    EXPECT_TRUE(canvas.drawn.empty());
    // A grid whose calculation completed has nothing to refuse.
    EXPECT_TRUE(WallReportRefusal(WallReport{Wall(), "", {}}, Comma).empty());
}

TEST(AuxReports, ARefusedCanvasIsNoRefusalOfTheData) {
    RecordingCanvas canvas;
    // When the canvas refuses the job, the outcome is not printed yet carries no refusal text, so
    // a caller can tell a printer refusal from bad data.
    canvas.refuseJob = true;
    const auto outcome = PrintWallReport(canvas, Job(), WallReport{Wall(), "", {}}, Comma);
    EXPECT_FALSE(outcome.printed);
    EXPECT_TRUE(outcome.refusal.empty());
    EXPECT_TRUE(canvas.drawn.empty());
}

} // namespace
