#include "reports/RoomReport.h"

#include "core/Decibel.h"
#include "core/FanSound.h"
#include "core/RoomAcoustics.h"
#include "core/RoomCalc.h"
#include "reports/BandChartDrawing.h"

#include <cmath>

#include <algorithm>
#include <array>
#include <utility>

namespace aurelix::reports {

const char *const FelaktigaDataMessage = "Felaktiga data.\njustera röda fält\ningen utskrift sker";
const char *const OverviewTitle = "ÖVERSIKT ALLA RUM";
const char *const OverviewPageTitle = "Översikt";

namespace {

constexpr std::array<const char *, BandCount> Bands = {"63",   "125",  "250",  "500",
                                                       "1000", "2000", "4000", "8000"};

// A radio group prints the text of its selected item; nothing when none is selected.
template <size_t N> std::string Selected(const std::array<const char *, N> &items, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? items[static_cast<size_t>(index)] : "";
}

// Maker and type: without a maker no separator hangs in front of the type.
std::string Joined(const std::string &maker, const std::string &type) {
    return maker.empty() ? type : maker + ", " + type;
}

void Label(PageFrame &f, const char *label, const std::string &value) {
    f.printAfter(2, f.print(1, label), value);
}

// The eight values of a row under the band heading.
template <typename Cell> void BandValues(PageFrame &f, Cell cell) {
    for (int b = 0; b < BandCount; ++b)
        f.printUnder(FirstBandColumn + b, Bands[static_cast<size_t>(b)], cell(b));
}

// A band row: the name in column 1 and the values under the bands. A long name (a
// component's maker and type, a result row at a large text height) is fitted into the space
// before the first value instead of running into it.
template <typename Cell> void BandRow(PageFrame &f, const std::string &name, Cell cell) {
    Canvas &c = f.canvas();
    const std::string first = cell(0);
    const int firstValue =
        f.x(FirstBandColumn) + std::min(0, c.textWidth(Bands[0]) - c.textWidth(first));
    f.printFitted(1, f.fit(name, firstValue - f.x(1) - c.textWidth("  ")));
    BandValues(f, cell);
}

// "Aktivitet" and the bands, "Hz" under each; y ends one line below the "Hz" line.
void BandHeading(PageFrame &f) {
    f.print(1, "Aktivitet");
    for (int b = 0; b < BandCount; ++b)
        f.print(FirstBandColumn + b, Bands[static_cast<size_t>(b)]);
    f.down();
    for (int b = 0; b < BandCount; ++b)
        f.print(FirstBandColumn + b, "Hz");
    f.down();
}

// Every line is tested against the page end, not only the component rows: with a large
// text and a wide spacing the fixed lines alone fill more than a page, and lines drawn past
// its end would be lost. Below the band heading a new page repeats the heading.
void Check(PageFrame &f, bool heading) {
    if (!f.reached(3))
        return;
    f.newPage();
    f.down(2);
    if (heading)
        BandHeading(f);
}

void Next(PageFrame &f, int lines, bool heading = true) {
    f.down(lines);
    Check(f, heading);
}

void RoomSection(PageFrame &f, const TRoomData &r, int system) {
    Next(f, 2, false);
    Label(f, "Rumsnamn: ", r.RumsNrNamn);
    Next(f, 1, false);
    Label(f, "Rumsmått: ", r.Langd + "x" + r.Bredd + "x" + r.Hojd + " (LxBxH)");
    Next(f, 1, false);
    Label(f, "Rumstyp :", "<" + RumTypCaption(r.RumTypRadioGroup) + "> " + r.Utrymme);
    Next(f, 1, false);
    Label(f, "Absorption: ", "alfa medel = " + r.Absorption + ", " + r.Sabine + " m2 Sabine");
    Next(f, 1, false);
    std::string kinds;
    if (r.Tilluftdon)
        kinds = "Tilluftdon";
    if (r.Franluftdon)
        kinds += (kinds.empty() ? "" : ", ") + std::string("Frånluftdon");
    Label(f, "Rummet har:", kinds);
    f.print(5, "Beräkning avser:  " + Selected(SystemCaptions, system));
    Next(f, 1, false);
    Label(f, "Max ljudtrycksnivå:",
          r.MaxLjudLevel + " " + FilterText(r.Filter) + ", på avstånd " + r.Distans + " dm");
    Next(f, 1, false);
    Label(f, "Antal don:", r.AntalDon + " st, placeringskod " + r.Q);
}

void GeneralSection(PageFrame &f, const TGeneralData &g) {
    Check(f, true);
    f.printBold(1, "ALLMÄNNA INDATA");
    Next(f, 1);
    f.print(1, "Ljudnivå från kanal till rum = " + g.LjudKanalSystem + " dB");
    Next(f, 2);
    f.printAfter(2, f.printBold(1, "AGGREGATDATA"),
                 "Redovisning enligt: " + Selected(FanKindCaptions, g.FanRadioGroup));
    // Blanks after the labels cannot line the values up in a proportional font; the
    // values go to column 2 like every other label's.
    const std::pair<const char *, std::string> lines[] = {{"Fabrikat: ", g.Fabrikat},
                                                          {"Typ: ", g.Typ},
                                                          {"Storlek: ", g.Storlek},
                                                          {"Tryck: ", g.Tryck + " Pa"},
                                                          {"LwTot: ", g.LwTot + " dB"}};
    for (const auto &[label, value] : lines) {
        Next(f, 1);
        Label(f, label, value);
    }
    Next(f, 1);
    BandRow(f, "Lw per oktavbandsnivå dB",
            [&](int b) { return g.FlaktDataGrid[static_cast<size_t>(b)]; });
}

void TerminalSection(PageFrame &f, const TRoomData &r) {
    Next(f, 2);
    f.printBold(1, "DONUPPGIFTER");
    Next(f, 1);
    if (r.DonFabrikat.empty() && r.DonTypStorlek.empty())
        f.print(1, "Fabrikat ej angivet");
    else
        f.print(1, Joined(r.DonFabrikat, "Typ " + r.DonTypStorlek));
    Next(f, 1);
    f.print(1, "Lw = " + r.DonLw + " dB(A), flöde = " + r.DonFlode + " l/s, " + r.DonStrypn +
                   " Pa, " + "(" + r.DonMinPa + "-" + r.DonMaxPa + " Pa)");
    Next(f, 1);
    BandRow(f, "Ljuddämpning dB:", [&](int b) { return r.KorrDampn[static_cast<size_t>(b)]; });
    Next(f, 1);
    BandRow(f, "Korrektion för annat än dB(A):", [&](int b) {
        return r.KorrFaktor[static_cast<size_t>(b)];
    });
}

void ComponentSection(PageFrame &f, const TextGrid &list) {
    Next(f, 2);
    f.printBold(1, "ÖVRIGT LJUDDÄMPANDE MATERIAL");
    for (int row = 2; row < list.rowCount(); ++row) {
        if (list.cell(1, row).empty())
            continue;
        Next(f, 1);
        BandRow(f, Joined(list.cell(0, row), list.cell(1, row)),
                [&](int b) { return list.cell(2 + b, row); });
    }
}

// The result section keeps its 14 lines on one page.
void ResultSection(PageFrame &f, const RoomReportPage &page) {
    if (f.reached(17))
        f.newPage();
    f.down(3);
    f.printBold(1, "RESULTAT");
    f.printBold(5, "RESULTAT");
    f.down(2);
    if (page.error) {
        f.print(1, "Inget resultat: beräkningen avbröts.");
        f.down();
        f.print(1, *page.error);
        return;
    }
    BandHeading(f);
    const TextGrid &grid = page.sammanResultatGrid;
    for (int row = 1; row < grid.rowCount(); ++row) {
        f.down();
        BandRow(f, grid.cell(0, row), [&](int b) { return grid.cell(2 + b, row); });
    }
}

// The chart below the result table when it fits on the rest of the page; otherwise on a new
// page of the room, like a section that must stay together. A page too small for it even
// when empty, and a room without a result, print no chart.
void ChartSection(PageFrame &f, const RoomReportPage &page) {
    if (page.error || !page.chart.available)
        return;
    const int height = static_cast<int>(
        RoundHalfEven(static_cast<long double>(f.pixelsPerMm()) * BandChartHeightMm));
    const int lines = 2 + (height + f.lineStep() - 1) / f.lineStep();
    if (f.reached(lines + 3)) {
        // Not even an empty page holds it: no chart, and no page left blank for it.
        if (f.lineStep() >= f.pageHeight() - (lines + 3) * f.lineStep())
            return;
        f.newPage();
    }
    f.down(2);
    const int left = f.x(1);
    const Font font{f.reportFont().family, std::max(7, f.reportFont().pointSize - 1), false};
    DrawBandChart(
        f.canvas(),
        ChartArea{double(left), double(f.y()), double(f.pageWidth() - 2 * left), double(height)},
        page.chart, font);
    f.down(lines - 2);
}

// The overview table's columns: where each starts (mm), whether its values are right-aligned
// under the heading, and its heading over two lines.
struct OverviewColumn {
    double mm;
    bool right;
};
constexpr std::array<OverviewColumn, OverviewColumnCount> OverviewColumns = {{{14, true},
                                                                              {24, false},
                                                                              {84, true},
                                                                              {102, false},
                                                                              {116, true},
                                                                              {126, true},
                                                                              {142, true},
                                                                              {166, false}}};

// A title of more than one word on two lines, the room's on one.
std::pair<std::string, std::string> OverviewHeading(int column) {
    const std::string title = OverviewColumnTitles[static_cast<size_t>(column)];
    const size_t space = title.find(' ');
    if (column == ColRumsNrNamn || space == std::string::npos)
        return {title, ""};
    return {title.substr(0, space), title.substr(space + 1)};
}

} // namespace

void PrintOverview(PageFrame &f, const std::string &projectPath, const OverviewPages &o) {
    f.startReport(PageLabelStyle{0, true, OverviewPageTitle});
    const TGeneralData &g = o.general;
    f.printHeader(
        ReportHeader{"Anläggning: ", g.Anl1, g.Anl2, g.Signatur, g.Datum, g.RevDatum, projectPath});
    f.down(2);
    f.printBold(1, OverviewTitle);
    const auto met = std::count_if(o.rows.begin(), o.rows.end(), [](const RoomOverviewRow &r) {
        return r.verdict == Verdict::Uppfyllt;
    });
    f.down();
    f.print(1, "Antal rum: " + std::to_string(o.rows.size()) +
                   ", varav uppfyllda: " + std::to_string(met));
    Canvas &c = f.canvas();
    // Each column at its place, or further right when the one before it is wider than its
    // space (a large text height); all but the room's then move left as far as they run
    // past the page's right margin.
    std::array<int, OverviewColumnCount> x{}, width{}, rightEdge{};
    const int gap = c.textWidth("   ");
    for (int col = 0; col < OverviewColumnCount; ++col) {
        const auto [first, second] = OverviewHeading(col);
        width[col] = std::max(c.textWidth(first), c.textWidth(second));
        if (col != ColRumsNrNamn)
            for (const RoomOverviewRow &row : o.rows)
                width[col] = std::max(width[col], c.textWidth(OverviewCellText(row, col)));
        x[col] = static_cast<int>(
            RoundHalfEven(static_cast<long double>(f.pixelsPerMm()) * OverviewColumns[col].mm));
        if (col > ColRumsNrNamn + 1)
            x[col] = std::max(x[col], x[col - 1] + width[col - 1] + gap);
    }
    const int overflow = x.back() + width.back() - (f.pageWidth() - f.x(1));
    if (overflow > 0)
        for (int col = ColRumsNrNamn + 1; col < OverviewColumnCount; ++col)
            x[col] -= overflow;
    for (int col = 0; col < OverviewColumnCount; ++col)
        rightEdge[col] = x[col] + width[col];
    auto heading = [&] {
        for (int line = 0; line < 2; ++line) {
            for (int col = 0; col < OverviewColumnCount; ++col) {
                const auto h = OverviewHeading(col);
                const std::string &text = line == 0 ? h.first : h.second;
                if (!text.empty())
                    c.text(OverviewColumns[col].right ? rightEdge[col] - c.textWidth(text) : x[col],
                           f.y(), text);
            }
            f.down();
        }
    };
    f.down(2);
    heading();
    for (const RoomOverviewRow &row : o.rows) {
        if (f.reached(3)) {
            f.newPage();
            f.down(2);
            heading();
        }
        for (int col = 0; col < OverviewColumnCount; ++col) {
            std::string text = OverviewCellText(row, col);
            if (text.empty())
                continue;
            const bool marked = col == ColResultat || col == ColErforderlig;
            if (marked)
                c.setTextColour(row.verdict == Verdict::Uppfyllt ? DarkGreen : Red);
            if (col == ColRumsNrNamn) {
                Font font = f.reportFont();
                const auto fitted = f.fit(text, x[col + 1] - x[col] - c.textWidth("  "));
                font.pointSize = fitted.pointSize;
                c.setFont(font);
                c.text(x[col], f.y(), fitted.text);
                c.setFont(f.reportFont());
            } else {
                c.text(OverviewColumns[col].right ? rightEdge[col] - c.textWidth(text) : x[col],
                       f.y(), text);
            }
            if (marked)
                c.setTextColour(Black);
        }
        f.down();
    }
}

RoomReportPage RoomReportPageFrom(int number, const TGeneralData &general, const TRoomData &room,
                                  const RoomSummaryResult &summary, const NumberFormat &fmt) {
    RoomReportPage page{number,
                        general,
                        room,
                        summary.dampningsGrid,
                        summary.sammanResultatGrid,
                        summary.error,
                        ChartDataOf(room, summary, fmt)};
    if (!summary.calculated && !page.error) {
        std::string missing = "Indata saknas:";
        for (const auto &name : summary.missingGeneral)
            missing += " " + name;
        for (const auto &name : summary.missingRoom)
            missing += " " + name;
        page.error = missing;
    }
    return page;
}

bool PrintRoom(PageFrame &f, const std::string &projectPath, const RoomReportPage &page,
               bool bandChart) {
    f.startReport(PageLabelStyle{page.number, true});
    const TGeneralData &g = page.general;
    f.printHeader(
        ReportHeader{"Anläggning: ", g.Anl1, g.Anl2, g.Signatur, g.Datum, g.RevDatum, projectPath});
    RoomSection(f, page.room, g.System);
    Next(f, 2, false);
    BandHeading(f);
    GeneralSection(f, g);
    TerminalSection(f, page.room);
    ComponentSection(f, page.dampningsGrid);
    ResultSection(f, page);
    if (bandChart)
        ChartSection(f, page);
    return !page.error;
}

RoomReportOutcome PrintRoomReport(Canvas &canvas, const RoomReportJob &job,
                                  const std::vector<int> &rooms, const RoomLoader &load) {
    RoomReportOutcome outcome;
    PageFrame frame(canvas, job.settings);
    if (!frame.beginJob(job.title))
        return outcome;
    outcome.printed = true;
    if (job.overview) {
        PrintOverview(frame, job.projectPath, *job.overview);
        outcome.pages += frame.page();
    }
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (i > 0 || job.overview)
            canvas.newPage();
        const RoomReportPage page = load(rooms[i]);
        if (!PrintRoom(frame, job.projectPath, page, job.bandChart))
            outcome.roomsWithoutResult.push_back(rooms[i]);
        outcome.pages += frame.page();
    }
    frame.endJob();
    return outcome;
}

std::string RoomsWithoutResultMessage(const std::vector<int> &rooms) {
    if (rooms.empty())
        return {};
    std::string list;
    for (int n : rooms)
        list += (list.empty() ? "" : ", ") + std::to_string(n);
    return "Rum utan resultat: " + list +
           "\nBeräkningen avbröts; felet står på rummets sida i utskriften.";
}

} // namespace aurelix::reports
