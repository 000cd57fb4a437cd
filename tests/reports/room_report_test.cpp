/*
 * Drives PrintRoomReport end to end against a RecordingCanvas and checks where each text lands, in
 * units of the line step L, and on which page. Page builds a report page from example general data
 * and a room, running SummarizeRoom with comma decimals. Print collects the page numbers and
 * passes a loader that returns the matching page, so the job itself asks for each room. Find and
 * AllOf look texts up by exact string. The tests cover the order of the room sections, page breaks
 * in the component list, moving the result section and band chart, error rooms, refused jobs and
 * overview pages.
 */
#include "reports/RecordingCanvas.h"
#include "reports/RoomReport.h"

#include "core/RoomSummary.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace aurelix;
using namespace aurelix::reports;

namespace {

// 141 is 94 × 1.5, the same step the PageFrame tests derive.
constexpr int L = 141; // 600 dpi, text height 10, spacing 15

RoomReportPage Page(int number, const TRoomData &room,
                    const TGeneralData &general = support::ExampleGeneral()) {
    return RoomReportPageFrom(number, general, room,
                              SummarizeRoom(general, room, NumberFormat::comma()),
                              NumberFormat::comma());
}

RoomReportOutcome Print(RecordingCanvas &canvas, const std::vector<RoomReportPage> &pages,
                        PrintSettings settings = {}) {
    std::vector<int> numbers;
    for (const auto &p : pages)
        numbers.push_back(p.number);
    // The loader throws for a number that is not among the pages, so a request for any other room
    // fails the test.
    return PrintRoomReport(canvas, RoomReportJob{"Kontor", "/hem/ml/Kontor", settings}, numbers,
                           [&](int n) {
                               for (const auto &p : pages)
                                   if (p.number == n)
                                       return p;
                               throw std::logic_error("no such room");
                           });
}

// Throws instead of returning null, so tests can chain .x or .y, and a missing text reports which
// text it was.
const DrawnText &Find(const RecordingCanvas &canvas, std::string_view text) {
    const DrawnText *d = canvas.find(text);
    if (!d)
        throw std::runtime_error("not printed: " + std::string(text));
    return *d;
}

std::vector<DrawnText> AllOf(const RecordingCanvas &canvas, std::string_view text) {
    std::vector<DrawnText> out;
    for (const auto &d : canvas.drawn)
        if (d.text == text)
            out.push_back(d);
    return out;
}

// At the default settings one room takes two pages, with its inputs on page 1 and its results on
// page 2.
TEST(RoomReport, OneRoomPrintsItsSectionsLineByLine) {
    RecordingCanvas canvas;
    const RoomReportOutcome outcome =
        Print(canvas, {Page(1, support::FilledExampleRoom("101 Kontor"))});
    ASSERT_TRUE(outcome.printed);
    EXPECT_TRUE(outcome.roomsWithoutResult.empty());
    EXPECT_EQ(canvas.title, "Kontor");
    EXPECT_EQ(canvas.jobsEnded, 1);

    // Label, value, line (in L from the top), page.
    struct Line {
        const char *label;
        const char *value;
        int line;
        int page;
    };
    // Each label sits in column 1 (x 331) and its value in column 2 (x 1110), on line n × L of
    // page 1.
    const Line lines[] = {
        {"Rumsnamn: ", "101 Kontor", 8, 1},
        {"Rumsmått: ", "5x4x3 (LxBxH)", 9, 1},
        {"Rumstyp :", "<Normalt> Kontor", 10, 1},
        {"Absorption: ", "alfa medel = 0,15, 14 m2 Sabine", 11, 1},
        {"Rummet har:", "Tilluftdon", 12, 1},
        {"Max ljudtrycksnivå:", "35 dB(A), på avstånd 15 dm", 13, 1},
        {"Antal don:", "2 st, placeringskod 2", 14, 1},
    };
    for (const Line &l : lines) {
        SCOPED_TRACE(l.label);
        EXPECT_EQ(Find(canvas, l.label).x, 331);
        EXPECT_EQ(Find(canvas, l.label).y, l.line * L);
        // The recording metric makes "Max ljudtrycksnivå:" (19 characters) reach past
        // column 2: its value follows a blank after it.
        EXPECT_EQ(Find(canvas, l.value).x, l.line == 13 ? 331 + 791 + 41 : 1110);
        EXPECT_EQ(Find(canvas, l.value).y, l.line * L);
    }
    const struct {
        const char *text;
        int line, page;
    } column1[] = {
        {"Aktivitet", 16, 1},
        {"ALLMÄNNA INDATA", 18, 1},
        {"Ljudnivå från kanal till rum = 25 dB", 19, 1},
        {"AGGREGATDATA", 21, 1},
        {"Fabrikat: ", 22, 1},
        {"LwTot: ", 26, 1},
        {"Lw per oktavbandsnivå dB", 27, 1},
        {"DONUPPGIFTER", 29, 1},
        {"Donab, Typ TD 125", 30, 1},
        {"Lw = 30 dB(A), flöde = 50 l/s,  Pa, (- Pa)", 31, 1},
        {"Ljuddämpning dB:", 32, 1},
        {"Korrektion för annat än dB(A):", 33, 1},
        {"ÖVRIGT LJUDDÄMPANDE MATERIAL", 35, 1},
        {"Dämpab, LD 400", 36, 1},
        // 36 lines leave fewer than 17 on the page: the results start on a page of their own.
        {"RESULTAT", 4, 2},
        {"Ljudeffektnivå dB från fläkt ", 9, 2},
    };
    for (const auto &c : column1) {
        SCOPED_TRACE(c.text);
        const DrawnText &d = Find(canvas, c.text);
        EXPECT_EQ(d.x, 331);
        EXPECT_EQ(d.y, c.line * L);
        EXPECT_EQ(d.page, c.page);
    }
    EXPECT_EQ(Find(canvas, "Beräkning avser:  Tilluft").x, 2386);
    EXPECT_EQ(Find(canvas, "Redovisning enligt: Katalogdata").x, 1110);
    EXPECT_EQ(Find(canvas, "85 dB").x, 1110);
    EXPECT_EQ(Find(canvas, "85 dB").y, Find(canvas, "LwTot: ").y);
    EXPECT_TRUE(Find(canvas, "ALLMÄNNA INDATA").font.bold);
    // A section heading gets a line of its own; the first field follows on the next line.
    EXPECT_FALSE(Find(canvas, "AGGREGATDATA").y == Find(canvas, "Fabrikat: ").y);
    // RESULTAT is drawn twice: once as the section title in column 1 on page 2, and once in column
    // 5.
    EXPECT_EQ(AllOf(canvas, "RESULTAT").size(), 2u);
    EXPECT_EQ(AllOf(canvas, "RESULTAT")[1].x, 2386);

    // The result page: only its label above the section, the band heading, a blank line,
    // the seven result rows; the last one is the verdict.
    const auto page2 = canvas.onPage(2);
    EXPECT_EQ(page2.front().text, "sida 1:2");
    const auto verdict = AllOf(canvas, "Erforderlig dämpning dB");
    ASSERT_EQ(verdict.size(), 2u);
    EXPECT_EQ(verdict[1].y, 15 * L);
    // last holds the expected verdict value for each band, and each value must be right-aligned
    // under its band heading.
    const char *const last[] = {"-2", "0", "-1", "-1", "0", "1", "2", "3"};
    const char *const bands[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
    // A separate canvas and frame supply column positions and widths at the default font without
    // touching the report's canvas.
    RecordingCanvas metric;
    const PageFrame columns(metric, PrintSettings{});
    std::vector<DrawnText> row;
    // Values only: x > 331 leaves out the row label in column 1.
    for (const auto &d : page2)
        if (d.y == 15 * L && d.x > 331)
            row.push_back(d);
    ASSERT_EQ(row.size(), 8u);
    for (int b = 0; b < 8; ++b) {
        SCOPED_TRACE(bands[b]);
        EXPECT_EQ(row[b].text, last[b]);
        EXPECT_EQ(row[b].x,
                  columns.x(5 + b) + metric.textWidth(bands[b]) - metric.textWidth(last[b]));
    }
    EXPECT_EQ(outcome.pages, 2);
    EXPECT_EQ(canvas.pages, 2);
}

// Only exhaust lists Frånluftdon, and both flags list the two joined by a comma, on the Rummet har
// line. Row 1 has a maker but no type and is skipped; row 2 has a type but no maker, so it prints
// the type alone, directly under row 0. A room without a terminal maker prints Fabrikat ej angivet
// one line above the terminal's Lw line.
TEST(RoomReport, TerminalKindsMakerAndSkippedComponentRows) {
    struct Case {
        bool supply, exhaust;
        const char *kinds;
    };
    for (const Case c :
         {Case{false, true, "Frånluftdon"}, Case{true, true, "Tilluftdon, Frånluftdon"}}) {
        TRoomData room = support::ExampleRoom("7 Pentry");
        room.Tilluftdon = c.supply;
        room.Franluftdon = c.exhaust;
        room.DampningsGrid[1] = {"Utan typ", "", "1", "1", "1", "1", "1", "1", "1", "1"};
        room.DampningsGrid[2] = {"", "Böj 90°", "0", "0", "1", "2", "3", "3", "3", "3"};
        RecordingCanvas canvas;
        Print(canvas, {Page(7, room)});
        SCOPED_TRACE(c.kinds);
        EXPECT_EQ(Find(canvas, c.kinds).y, Find(canvas, "Rummet har:").y);
        EXPECT_EQ(Find(canvas, "Fabrikat ej angivet").y + L,
                  Find(canvas, "Lw = 30 dB(A), flöde = 50 l/s,  Pa, (- Pa)").y);
        EXPECT_EQ(Find(canvas, "Ljuddämpare, LD 1").y + L, Find(canvas, "Böj 90°").y);
        EXPECT_FALSE(canvas.findStarting("Utan typ"));
    }
}

TEST(RoomReport, LongAttenuationListContinuesUnderARepeatedHeading) {
    TRoomData room = support::FilledExampleRoom("2 Hörsal");
    // Fills every component row so that the list overruns page 1.
    for (int r = 0; r < DampningsRows; ++r)
        room.DampningsGrid[static_cast<size_t>(r)] = {
            "Dämpab", "LD " + std::to_string(r + 1), "1", "1", "1", "1", "1", "1", "1", "1"};
    RecordingCanvas canvas;
    const auto outcome = Print(canvas, {Page(2, room)});
    const int H = canvas.geometry().heightPx;

    // Page 1 holds rows until the next would reach H - 3L (36L .. 46L: 11 rows).
    EXPECT_EQ(Find(canvas, "Dämpab, LD 1").y, 36 * L);
    EXPECT_EQ(Find(canvas, "Dämpab, LD 11").page, 1);
    EXPECT_EQ(Find(canvas, "Dämpab, LD 11").y, 46 * L);
    // The 12th row would start at 47L, at or past H − 3L, so it moves to page 2.
    EXPECT_GE(47 * L, H - 3 * L);
    // Page 2 opens with the room's label at L, repeats the Aktivitet heading at 3L and resumes the
    // rows at 5L: row 12 at 5L, row 50 at 5L + 38L = 43L.
    const DrawnText &label = Find(canvas, "sida 2:2");
    EXPECT_EQ(label.page, 2);
    EXPECT_EQ(label.y, L);
    EXPECT_EQ(label.x, 4299);
    const auto headings = AllOf(canvas, "Aktivitet");
    ASSERT_GE(headings.size(), 2u);
    EXPECT_EQ(headings[1].page, 2);
    EXPECT_EQ(headings[1].y, 3 * L);
    EXPECT_EQ(Find(canvas, "Dämpab, LD 12").page, 2);
    EXPECT_EQ(Find(canvas, "Dämpab, LD 12").y, 5 * L);
    EXPECT_EQ(Find(canvas, "Dämpab, LD 50").y, 43 * L);
    // Then the results, within 17 lines of the end, on a third page.
    EXPECT_EQ(Find(canvas, "sida 2:3").page, 3);
    EXPECT_EQ(Find(canvas, "RESULTAT").page, 3);
    EXPECT_EQ(Find(canvas, "RESULTAT").y, 4 * L);
    EXPECT_EQ(outcome.pages, 3);
    // No text on any page reaches the bottom margin of three lines.
    for (const auto &d : canvas.drawn)
        EXPECT_LT(d.y, H - 3 * L) << d.text;
}

// With a large text and a wide spacing the fixed lines alone fill more than a page: every
// line keeps to the page, and the pages are labelled in order.
TEST(RoomReport, EveryLineStaysAboveThePageEndAtAnySetting) {
    TRoomData room = support::FilledExampleRoom("4 Matsal");
    for (int r = 0; r < DampningsRows; ++r)
        room.DampningsGrid[static_cast<size_t>(r)] = {
            "D", "LD " + std::to_string(r + 1), "1", "1", "1", "1", "1", "1", "1", "1"};
    // Row 3 gets a long maker and type so that its name must shrink, and Anl2 below adds a second
    // plant line to the header.
    room.DampningsGrid[3][0] = "Ljuddämparfabriken i Norden";
    room.DampningsGrid[3][1] = "Cirkulär ljuddämpare LDC 400-1200 med kulisser";
    TGeneralData general = support::ExampleGeneral();
    general.Anl2 = "Aggregat 2";
    // Runs every supported text height with the smallest, default and largest spacing; the frame
    // is built only to read the line step l for that setting.
    for (int height = MinTextHeight; height <= MaxTextHeight; ++height)
        for (int spacing : {MinLineSpacing, 15, MaxLineSpacing}) {
            SCOPED_TRACE(testing::Message() << height << " pt, spacing " << spacing);
            RecordingCanvas canvas;
            const PageFrame frame(canvas, PrintSettings{height, spacing});
            const int l = frame.lineStep(), H = canvas.geometry().heightPx;
            Print(canvas, {Page(4, room, general)}, PrintSettings{height, spacing});
            for (const auto &d : canvas.drawn) {
                EXPECT_GE(d.y, l) << d.text;
                EXPECT_LT(d.y, H - 3 * l) << d.text;
            }
            // Page p of room 4 is labelled sida 4:p, so the labels count up with no gaps.
            for (int p = 1; p <= canvas.pages; ++p)
                EXPECT_EQ(Find(canvas, "sida 4:" + std::to_string(p)).page, p);
            EXPECT_TRUE(canvas.find("D, LD 50"));
            const DrawnText *longName = canvas.findStarting("Ljuddämparfabriken i Norden, ");
            ASSERT_TRUE(longName);
            EXPECT_LT(longName->font.pointSize, height) << "a long name gives way";
            // No text runs into the next one on its line.
            for (const auto &a : canvas.drawn)
                for (const auto &b : canvas.drawn)
                    if (a.page == b.page && a.y == b.y && a.x < b.x) {
                        // setFont on the test canvas switches the metric so that a's text is
                        // measured in its own font.
                        canvas.setFont(a.font);
                        EXPECT_LT(a.x + canvas.textWidth(a.text), b.x) << a.text << " | " << b.text;
                    }
            // A long label pushes its value to the right rather than under it.
            const DrawnText &label = Find(canvas, "Max ljudtrycksnivå:");
            canvas.setFont(label.font);
            // The value goes to column 2, or right after the label and one blank if that ends
            // further right.
            EXPECT_EQ(Find(canvas, "35 dB(A), på avstånd 15 dm").x,
                      std::max(frame.x(2), label.x + canvas.textWidth("Max ljudtrycksnivå:") +
                                               canvas.textWidth(" ")));
            EXPECT_EQ(AllOf(canvas, "Erforderlig dämpning dB").size(), 2u);
        }
}

// At spacing 1.0 (L = 94) a room with a few components keeps its results on page 1; from
// the component count at which the section would start within 17 lines of the page end,
// it moves to page 2 with only the page label above it.
TEST(RoomReport, ResultSectionMovesToANewPageWithinSeventeenLinesOfTheEnd) {
    // At spacing 10, lineStep equals lineStep0, so l is 94.
    const int l = 94;
    bool stayed = false, moved = false;
    // 16 to 30 components bracket the threshold, and both branches must be taken at least once.
    for (int count = 16; count <= 30; ++count) {
        TRoomData room = support::FilledExampleRoom("5 Kontor");
        for (int r = 0; r < count; ++r)
            room.DampningsGrid[static_cast<size_t>(r)] = {
                "D", "LD " + std::to_string(r + 1), "1", "1", "1", "1", "1", "1", "1", "1"};
        RecordingCanvas canvas;
        Print(canvas, {Page(5, room)}, PrintSettings{10, 10});
        const int H = canvas.geometry().heightPx;
        const DrawnText &lastRow = Find(canvas, "D, LD " + std::to_string(count));
        const DrawnText &result = Find(canvas, "RESULTAT");
        SCOPED_TRACE(count);
        // Results move when the last component row lies at or below H − 17l. When they move, they
        // open the next page at 4l with only the label above them; otherwise they start three
        // lines below the last row.
        if (lastRow.y >= H - 17 * l) {
            moved = true;
            EXPECT_EQ(result.page, lastRow.page + 1);
            EXPECT_EQ(result.y, 4 * l);
            const auto page = canvas.onPage(result.page);
            EXPECT_EQ(page.front().text, "sida 5:2");
            EXPECT_EQ(page.front().y, l);
            EXPECT_EQ(page[1].text, "RESULTAT");
        } else {
            stayed = true;
            EXPECT_EQ(result.page, lastRow.page);
            EXPECT_EQ(result.y, lastRow.y + 3 * l);
        }
        // Never split: the verdict row is on the page of the section's title.
        EXPECT_EQ(AllOf(canvas, "Erforderlig dämpning dB").back().page, result.page);
        // The verdict row is 11 lines below the title, whichever page the title is on.
        EXPECT_EQ(AllOf(canvas, "Erforderlig dämpning dB").back().y, result.y + 11 * l);
    }
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(moved);
}

// Three rooms of two pages each make one job of six pages. Room n opens on page 2n − 1 with its
// own label numbered from 1, and the program line is the first text on that page.
TEST(RoomReport, EveryRoomOfAJobStartsOnANewPageWithPageOne) {
    RecordingCanvas canvas;
    const auto outcome = Print(canvas, {Page(1, support::FilledExampleRoom("1 A")),
                                        Page(2, support::FilledExampleRoom("2 B")),
                                        Page(3, support::FilledExampleRoom("3 C"))});
    EXPECT_EQ(canvas.jobsBegun, 1);
    EXPECT_EQ(canvas.jobsEnded, 1);
    EXPECT_EQ(canvas.pages, 6);
    EXPECT_EQ(outcome.pages, 6);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const DrawnText &first = Find(canvas, "sida " + std::to_string(n) + ":1");
        EXPECT_EQ(first.page, 2 * n - 1);
        EXPECT_EQ(first.y, L);
        EXPECT_EQ(Find(canvas, std::to_string(n) + (n == 1   ? " A"
                                                    : n == 2 ? " B"
                                                             : " C"))
                      .page,
                  first.page);
        EXPECT_EQ(Find(canvas, "sida " + std::to_string(n) + ":2").page, 2 * n);
        EXPECT_EQ(canvas.onPage(2 * n - 1).front().text, ProgramLine);
    }
}

TEST(RoomReport, RoomWithAConversionErrorPrintsItsInputsAndTheErrorAndTheJobGoesOn) {
    // The terminal flow is not a number. Between room 2's first page and room 3's, its inputs and
    // the conversion error are printed but no result rows; room 2 is reported in
    // roomsWithoutResult and room 3 still prints.
    TRoomData broken = support::FilledExampleRoom("2 Trasig");
    broken.DonFlode = "femtio";
    RecordingCanvas canvas;
    const auto outcome = Print(canvas, {Page(1, support::FilledExampleRoom("1 A")), Page(2, broken),
                                        Page(3, support::FilledExampleRoom("3 C"))});
    EXPECT_EQ(outcome.roomsWithoutResult, std::vector<int>{2});
    const int first = Find(canvas, "sida 2:1").page;
    const int third = Find(canvas, "sida 3:1").page;
    bool inputs = false, error = false, results = false;
    for (const auto &d : canvas.drawn) {
        if (d.page < first || d.page >= third)
            continue;
        inputs |= d.text == "Dämpab, LD 400";
        error |= d.text == "'femtio' är inte ett giltigt decimaltal";
        results |= d.text == "Ljudeffektnivå dB från fläkt ";
    }
    EXPECT_TRUE(inputs);
    EXPECT_TRUE(error);
    EXPECT_FALSE(results) << "no partial result table";
    EXPECT_TRUE(canvas.find("3 C"));
    // The message lists the room numbers joined by commas; an empty list gives an empty message.
    EXPECT_EQ(RoomsWithoutResultMessage({2, 5}),
              "Rum utan resultat: 2, 5\nBeräkningen avbröts; felet står på rummets sida i "
              "utskriften.");
    EXPECT_EQ(RoomsWithoutResultMessage({}), "");
}

// A canvas that refuses the job leaves printed false before any room is loaded or anything is
// drawn.
TEST(RoomReport, RefusedJobLoadsAndPrintsNothing) {
    RecordingCanvas canvas;
    canvas.refuseJob = true;
    int loads = 0;
    const auto outcome = PrintRoomReport(canvas, RoomReportJob{"K", "/K", {}}, {1, 2}, [&](int n) {
        ++loads;
        return Page(n, support::ExampleRoom("x"));
    });
    EXPECT_FALSE(outcome.printed);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(canvas.drawn.empty());
}

// The band chart follows the result table when it fits on the rest of the page (16 lines:
// two of space and the 80 mm chart), else it starts a new page of the room below the label.
TEST(RoomReport, BandChartFollowsTheResultsWhenItFitsAndMovesToANewPageWhenNot) {
    const int l = 94; // spacing 1.0
    // Two lines of space plus 1890 pixels rounded up to whole lines: 2 + 21 = 23 at l = 94.
    const int chartLines = 2 + (1890 + l - 1) / l;
    bool below = false, moved = false;
    // 0 to 40 components push the verdict row down until the chart no longer fits below it.
    for (int count = 0; count <= 40; ++count) {
        TRoomData room = support::FilledExampleRoom("4 Kontor");
        for (int r = 0; r < count; ++r)
            room.DampningsGrid[static_cast<size_t>(r)] = {
                "D", "LD " + std::to_string(r + 1), "1", "1", "1", "1", "1", "1", "1", "1"};
        RecordingCanvas canvas;
        Print(canvas, {Page(4, room)}, PrintSettings{10, 10});
        SCOPED_TRACE(count);
        const int H = canvas.geometry().heightPx;
        ASSERT_FALSE(canvas.shapes.empty());
        const int verdictRow = AllOf(canvas, "Erforderlig dämpning dB").back().y;
        const int resultPage = Find(canvas, "RESULTAT").page;
        // The chart: its shapes and its own texts (one size below the report's), one page.
        const int chartPage = canvas.shapes.front().page;
        // top and bottom span every chart point and every 9 pt text, so the chart's full extent is
        // checked against the page.
        double top = 1e9, bottom = 0;
        for (const auto &s : canvas.shapes) {
            EXPECT_EQ(s.page, chartPage);
            for (const auto &p : s.points) {
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
        }
        for (const auto &d : canvas.drawn)
            if (d.font.pointSize == 9) {
                EXPECT_EQ(d.page, chartPage) << d.text;
                top = std::min(top, double(d.y));
                bottom = std::max(bottom, double(d.y + canvas.textHeight()));
            }
        // The chart ends above a bottom margin of two lines.
        EXPECT_LT(bottom, H - 2 * l);
        EXPECT_EQ(Find(canvas, "Tillåten nivå").page, chartPage);
        EXPECT_EQ(Find(canvas, "Tillåten nivå").font.pointSize, 9);
        // The chart stays on the result page when the verdict row is above H − 26l (23 chart lines
        // plus 3). Otherwise it opens the next page under the label, at least 3l down, and that
        // page is the last one.
        if (verdictRow < H - (chartLines + 3) * l) {
            below = true;
            EXPECT_EQ(chartPage, resultPage);
            EXPECT_GE(top, verdictRow + 2 * l);
        } else {
            moved = true;
            EXPECT_EQ(chartPage, resultPage + 1);
            EXPECT_EQ(canvas.onPage(chartPage).front().text, "sida 4:" + std::to_string(chartPage));
            EXPECT_GE(top, 3 * l);
            EXPECT_EQ(canvas.pages, chartPage);
        }
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(moved);
}

TEST(RoomReport, NoChartWithoutAResultOrWhenTurnedOff) {
    TRoomData broken = support::FilledExampleRoom("2 B");
    broken.DonFlode = "femtio";
    RecordingCanvas canvas;
    // A room without a result draws no chart.
    Print(canvas, {Page(2, broken)});
    EXPECT_TRUE(canvas.shapes.empty());
    EXPECT_FALSE(canvas.find("Tillåten nivå"));

    RecordingCanvas off;
    RoomReportJob job{"K", "/K", PrintSettings{}};
    // With bandChart off, the room keeps its two pages and draws no shapes.
    job.bandChart = false;
    const RoomReportPage page = Page(1, support::FilledExampleRoom("1 A"));
    PrintRoomReport(off, job, {1}, [&](int) { return page; });
    EXPECT_TRUE(off.shapes.empty());
    EXPECT_EQ(off.pages, 2);

    // A page lower than the chart even when empty: the chart is left out, not split or
    // moved from page to page.
    job.bandChart = true;
    // Geometry 2400 pixels high, its fourth field the same height in millimetres at 600 dpi. The
    // chart is left out, the page count matches the canvas and the results still print.
    RecordingCanvas low(PageGeometry{4960, 2400, 210, 2400 * 25.4 / 600, 600});
    const RoomReportOutcome outcome = PrintRoomReport(low, job, {1}, [&](int) { return page; });
    EXPECT_TRUE(low.shapes.empty());
    EXPECT_EQ(outcome.pages, low.pages);
    EXPECT_GT(low.onPage(low.pages).size(), 1u) << "a last page with nothing but its label";
    EXPECT_TRUE(low.find("RESULTAT"));
}

// Builds an overview row for the given room number, with a fixed level and filter text and the
// given verdict.
RoomOverviewRow OverviewRow(int number, Verdict verdict, const char *text) {
    RoomOverviewRow row;
    row.number = number;
    row.RumsNrNamn = std::to_string(number) + " Rum";
    row.MaxLjudLevel = "35";
    row.filterText = "dB(A)";
    row.verdict = verdict;
    row.verdictText = text;
    return row;
}

// Every third of the 60 rooms misses its level, which leaves 40 met. The overview fills pages 1
// and 2 before the room, which starts on page 3 with its own sida 1:1 label.
TEST(RoomReport, OverviewPagesComeFirstWithVerdictsRedUnlessMet) {
    OverviewPages overview{support::ExampleGeneral(), {}};
    for (int n = 1; n <= 60; ++n)
        overview.rows.push_back(n % 3 ? OverviewRow(n, Verdict::Uppfyllt, "uppfyllt")
                                      : OverviewRow(n, Verdict::Saknas, "saknas 3 dB"));
    RecordingCanvas canvas;
    RoomReportJob job{"Kontor", "/hem/ml/Kontor", PrintSettings{}};
    job.overview = overview;
    const RoomReportPage page = Page(1, support::FilledExampleRoom("1 A"));
    const RoomReportOutcome outcome = PrintRoomReport(canvas, job, {1}, [&](int) { return page; });

    const DrawnText &label = Find(canvas, "Översikt 1");
    EXPECT_EQ(label.page, 1);
    EXPECT_EQ(label.x, 4299);
    // The title is at 8L, the counts at 9L, the two-line headings at 11L and 12L and the first row
    // at 13L.
    EXPECT_EQ(Find(canvas, OverviewTitle).y, 8 * L);
    EXPECT_TRUE(Find(canvas, OverviewTitle).font.bold);
    EXPECT_EQ(Find(canvas, "Antal rum: 60, varav uppfyllda: 40").y, 9 * L);
    // Two-line headings; values right-aligned with the wider heading line.
    EXPECT_EQ(Find(canvas, "Rumsnr och rumsnamn").y, 11 * L);
    EXPECT_EQ(Find(canvas, "Max").y, 11 * L);
    EXPECT_EQ(Find(canvas, "ljudnivå").y, 12 * L);
    const DrawnText &first = Find(canvas, "1 Rum");
    EXPECT_EQ(first.y, 13 * L);
    // The right edge of 35 meets that of ljudnivå, the wider of the level column's two heading
    // lines.
    EXPECT_EQ(Find(canvas, "35").x + canvas.textWidth("35"),
              Find(canvas, "ljudnivå").x + canvas.textWidth("ljudnivå"));
    // Met verdicts are dark green, missed ones are red, and the room name stays black.
    EXPECT_EQ(Find(canvas, "uppfyllt").colour, DarkGreen);
    EXPECT_EQ(Find(canvas, "saknas 3 dB").colour, Red);
    EXPECT_EQ(Find(canvas, "3 Rum").colour, Black);

    // The list continues under its heading; then the room starts on a page of its own.
    const DrawnText &label2 = Find(canvas, "Översikt 2");
    EXPECT_EQ(label2.page, 2);
    EXPECT_EQ(AllOf(canvas, "Rumsnr och rumsnamn")[1].page, 2);
    EXPECT_EQ(AllOf(canvas, "Rumsnr och rumsnamn")[1].y, 3 * L);
    EXPECT_EQ(Find(canvas, "60 Rum").page, 2);
    const DrawnText &room = Find(canvas, "sida 1:1");
    EXPECT_EQ(room.page, 3);
    EXPECT_EQ(outcome.pages, 4);
    EXPECT_EQ(canvas.pages, 4);
    // The overview keeps a bottom margin of two lines.
    for (const auto &d : canvas.drawn)
        EXPECT_LT(d.y, canvas.geometry().heightPx - 2 * L) << d.text;
}

} // namespace
