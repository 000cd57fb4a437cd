/*
 * Prints three auxiliary reports from their tabs' grids: surface absorption, a wall's resulting Rw
 * and the outdoor sound level at a point. Each print first calls its refusal function. That
 * function returns empty when the grid already holds a result. Otherwise it reruns the tab's
 * calculation on a copy of the grid and names the marked cells as the reason. A printable report
 * then passes a PageFrame through Begin, then a table whose heading lambda Row repeats after each
 * page break, then lines placed by Next, and finally End.
 */
#include "reports/AuxReports.h"

#include "auxcalc/CellNumbers.h"
#include "auxcalc/OutdoorSources.h"
#include "auxcalc/SurfaceAbsorption.h"
#include "auxcalc/WallRw.h"

#include <algorithm>
#include <functional>

namespace aurelix::reports {

namespace {

constexpr std::array<const char *, 6> WallBands = {"125", "250", "500", "1000", "2000", "4000"};
constexpr std::array<const char *, 8> OctaveBands = {"63",   "125",  "250",  "500",
                                                     "1000", "2000", "4000", "8000"};
// Issues named in a refusal before "…" stands for the rest.
constexpr size_t RefusalIssues = 5;

// "Ingen utskrift: <what>" and the marked cells of a calculation run on a copy of the grid,
// each as "<row>, <column>: <reason>".
std::string Refusal(const std::string &what, const std::vector<CellIssue> &issues,
                    const std::function<std::string(const CellIssue &)> &where,
                    const std::string &otherwise) {
    std::string text = "Ingen utskrift: " + what;
    // At most RefusalIssues issues are named: with seven issues, five lines follow and then "…".
    for (size_t i = 0; i < issues.size() && i < RefusalIssues; ++i)
        text += "\n" + where(issues[i]) + ": " + issues[i].reason;
    if (issues.size() > RefusalIssues)
        text += "\n…";
    // The fallback reason is added only when the calculation marked no cell at all.
    if (issues.empty() && !otherwise.empty())
        text += "\n" + otherwise;
    return text;
}

std::string RowName(const TextGrid &g, int row) {
    const std::string &name = g.cell(0, row);
    // A blank name cell is shown by its row number, such as "rad 4".
    return IsBlank(name) ? "rad " + std::to_string(row) : name;
}

// The header of an auxiliary report's first page; y ends on the path line.
bool Begin(PageFrame &f, const AuxReportJob &job) {
    // When beginJob fails, nothing is drawn and the callers return a default AuxReportOutcome.
    if (!f.beginJob(job.title))
        return false;
    f.startReport(PageLabelStyle{job.roomNumber, false});
    f.printHeader(ReportHeader{"Anläggning; ", job.anl1, job.anl2, job.signatur, job.today,
                               std::nullopt, job.projectPath});
    return true;
}

AuxReportOutcome End(PageFrame &f) {
    f.endJob();
    // Success, with the frame's page at the end and no message.
    return AuxReportOutcome{true, f.page(), {}};
}

// A line after the table: kept to the page like the rows, without the table's heading.
void Next(PageFrame &f, int lines) {
    // Unlike Row, a page break here redraws no heading, since lines after the table stand under no
    // column.
    if (f.reached(3)) {
        f.newPage();
        f.down();
    }
    f.down(lines);
}

// A table row: the page test comes before the row's line move; a new page repeats the
// heading, which leaves y on its last line.
void Row(PageFrame &f, const std::function<void()> &heading) {
    if (f.reached(3)) {
        f.newPage();
        // The heading is redrawn after the break so each page's rows stand under their column
        // titles.
        f.down(2);
        heading();
    }
    f.down();
}

// A row's name in `column`, fitted into the space before the first value at `valueX`.
void Name(PageFrame &f, int column, const std::string &name, int valueX) {
    Canvas &c = f.canvas();
    // The room left runs from the column's x to valueX, less the width of two spaces, so a long
    // name is cut by fit instead of running into the first value.
    f.printFitted(column, f.fit(name, valueX - f.x(column) - c.textWidth("  ")));
}

// Where a value right-aligned under `heading` at `column` starts.
int ValueX(PageFrame &f, int column, const std::string &heading, const std::string &value) {
    Canvas &c = f.canvas();
    // min with 0 moves the start left only when the value is wider than its heading. With heading
    // width 40 and value width 55, the value starts 15 to the left of the column's x.
    return f.x(column) + std::min(0, c.textWidth(heading) - c.textWidth(value));
}

void Label(PageFrame &f, const char *label, const std::string &value) {
    f.printAfter(2, f.print(1, label), value);
}

} // namespace

std::vector<int> RowsWithDeviations(const TextGrid &rwGrid) {
    std::vector<int> rows;
    // Row rowCount-1 is the result row and is left out; from RwWallRow up, each row with text in
    // RwColFel is returned.
    for (int row = RwWallRow; row < rwGrid.rowCount() - 1; ++row)
        if (!IsBlank(rwGrid.cell(RwColFel, row)))
            rows.push_back(row);
    return rows;
}

// ---- Absorption ----

std::string AbsorptionReportRefusal(const AbsorptionReport &r, const NumberFormat &fmt) {
    // A non-blank total means the tab has already calculated, so nothing is recalculated.
    if (!IsBlank(r.m2Sabine))
        return {};
    // The calculation runs on a copy, so a refused print leaves the tab's grid and its marks as
    // they were.
    TextGrid copy = r.ytGrid;
    SurfaceTable table(copy, fmt);
    table.CalcSabineClick(YtColName, 1);
    return Refusal(
        "beräkningen gav ingen absorptionsarea.", table.marks().issues(),
        [&](const CellIssue &i) { return RowName(copy, i.row) + ", " + copy.cell(i.col, 0); },
        "Ingen yta har både area och absorptionsfaktorer.");
}

AuxReportOutcome PrintAbsorptionReport(Canvas &canvas, const AuxReportJob &job,
                                       const AbsorptionReport &r, const NumberFormat &fmt) {
    if (std::string why = AbsorptionReportRefusal(r, fmt); !why.empty())
        return AuxReportOutcome{false, 0, why};
    PageFrame f(canvas, job.settings);
    if (!Begin(f, job))
        return {};
    const TextGrid &g = r.ytGrid;
    f.down(2);
    f.printBold(1, "Beräkning av rumsabsorption m2 Sabine");
    f.down(2);
    Label(f, "Rumsnamn: ", r.rumsnamn);
    auto heading = [&] {
        f.print(1, g.cell(YtColName, 0));
        f.print(5, "m2 /");
        for (int b = 0; b < YtBandCount; ++b)
            f.print(6 + b, WallBands[static_cast<size_t>(b)]);
        f.down();
        f.print(5, " st");
        for (int b = 0; b < YtBandCount; ++b)
            f.print(6 + b, "  Hz");
    };
    f.down(2);
    heading();
    auto bands = [&](const std::function<std::string(int)> &value) {
        for (int b = 0; b < YtBandCount; ++b)
            f.printUnder(6 + b, WallBands[static_cast<size_t>(b)], value(b));
    };
    // Rows without a name are left out of the printed table.
    for (int row = 1; row < g.rowCount(); ++row) {
        if (IsBlank(g.cell(YtColName, row)))
            continue;
        Row(f, heading);
        const std::string &area = g.cell(YtColArea, row);
        Name(f, 1, g.cell(YtColName, row), ValueX(f, 5, "m2 /", area));
        f.printUnder(5, "m2 /", area);
        bands([&](int b) { return g.cell(YtColFirstBand + b, row); });
    }
    // The band totals the tab shows beside the result: the absorption per band.
    if (std::any_of(r.bandTotals.begin(), r.bandTotals.end(),
                    [](const std::string &t) { return !t.empty(); })) {
        // The band totals line is printed only when at least one band total has text.
        Next(f, 2);
        Name(f, 1, "Absorptionsarea per band, m2 Sabine",
             ValueX(f, 6, WallBands[0], r.bandTotals[0]));
        bands([&](int b) { return r.bandTotals[static_cast<size_t>(b)]; });
    }
    Next(f, 2);
    f.print(1, "Total absorptionsarea: " + r.m2Sabine + " m2 Sabine");
    return End(f);
}

// ---- Wall ----

std::string WallReportRefusal(const WallReport &r, const NumberFormat &fmt) {
    // The last grid row is the result row, and its Rw cell alone decides whether the wall is
    // printable.
    const int resultRow = r.rwGrid.rowCount() - 1;
    if (!IsBlank(r.rwGrid.cell(RwColRw, resultRow)))
        return {};
    TextGrid copy = r.rwGrid;
    WallGrid wall(copy, fmt);
    wall.RwCalcButtonClick();
    // When nothing is marked, the fallback names a missing wall Rw only if the wall row's Rw is
    // still blank after the recalculation; otherwise no reason line follows.
    return Refusal(
        "väggen har inget resulterande Rw (\"Resultat Rw: \" vore tomt).", wall.marks().issues(),
        [&](const CellIssue &i) { return RowName(copy, i.row) + ", " + copy.cell(i.col, 0); },
        IsBlank(copy.cell(RwColRw, RwWallRow)) ? "Väggens Rw saknas." : "");
}

AuxReportOutcome PrintWallReport(Canvas &canvas, const AuxReportJob &job, const WallReport &r,
                                 const NumberFormat &fmt) {
    if (std::string why = WallReportRefusal(r, fmt); !why.empty())
        return AuxReportOutcome{false, 0, why};
    PageFrame f(canvas, job.settings);
    if (!Begin(f, job))
        return {};
    const TextGrid &g = r.rwGrid;
    const int resultRow = g.rowCount() - 1;
    f.down(2);
    f.printBold(1, "Väggens resulterande ljudreduktion Rw");
    f.down(2);
    Label(f, "Rumsnamn: ", r.rumsnamnRW);
    const std::string rwHeading = g.cell(RwColRw, 0), areaHeading = g.cell(RwColArea, 0);
    auto heading = [&] {
        f.print(2, g.cell(RwColName, 0));
        f.print(4, rwHeading);
        f.print(5, areaHeading);
        for (size_t b = 0; b < WallBands.size(); ++b)
            f.print(7 + static_cast<int>(b), WallBands[b]);
        f.down();
        for (size_t b = 0; b < WallBands.size(); ++b)
            f.print(7 + static_cast<int>(b), "  Hz");
    };
    f.down(2);
    heading();
    // The loop runs through the result row so that its page test and its "Resultat Rw" line come
    // after the last wall row.
    for (int row = RwWallRow; row <= resultRow; ++row) {
        if (IsBlank(g.cell(RwColName, row)))
            continue; // it counts in the calculation all the same
        if (row < resultRow) {
            Row(f, heading);
            const std::string &rw = g.cell(RwColRw, row);
            Name(f, 2, g.cell(RwColName, row), ValueX(f, 4, rwHeading, rw));
            f.printUnder(4, rwHeading, rw);
            f.printUnder(5, areaHeading, g.cell(RwColArea, row));
            for (size_t b = 0; b < WallBands.size(); ++b)
                f.printUnder(7 + static_cast<int>(b), WallBands[b],
                             g.cell(RwColFirstBand + static_cast<int>(b), row));
            continue;
        }
        // The result line does its own page test instead of calling Row, because it moves two
        // lines rather than one.
        if (f.reached(3)) {
            f.newPage();
            f.down(2);
            heading();
        }
        f.down(2);
        f.print(1, "Resultat Rw: " + g.cell(RwColRw, row));
    }
    // Each list from its own row's values, under that row's name.
    TextGrid copy = g;
    // WallGrid gets the copy, so working out the deviations leaves r.rwGrid unchanged.
    const WallGrid wall(copy, fmt);
    bool listed = false;
    // Rows come from deviationRows as given; a row whose recalculation yields no deviation prints
    // no heading line.
    for (int row : r.deviationRows) {
        const std::vector<RwDeviation> deviations = wall.DeviationsOf(row);
        if (deviations.empty())
            continue;
        Next(f, 2);
        f.print(1, "Differens till jämförelsekurva, " + RowName(g, row));
        // At most four deviations are printed for each row, and any further ones are left out.
        for (size_t i = 0; i < deviations.size() && i < 4; ++i) {
            Next(f, 1);
            f.print(1, deviations[i].text());
        }
        listed = true;
    }
    // The 8 dB note is printed once, and only when at least one row listed its deviations.
    if (listed) {
        Next(f, 2);
        f.print(1, "Max tillåten differens är 8 dB");
    }
    return End(f);
}

// ---- Outdoor ----

std::string OutdoorReportRefusal(const OutdoorReport &r, const NumberFormat &fmt) {
    const TextGrid &g = r.avstGrid;
    const int resultRow = g.rowCount() - 1;
    // A single non-blank band in the result row counts as a result; only when every band is blank
    // is the calculation rerun.
    for (int c = AvstColFirstBand; c <= AvstColLastBand; ++c)
        if (!IsBlank(g.cell(c, resultRow)))
            return {};
    TextGrid copy = g;
    OutdoorGrid avst(copy, fmt);
    avst.AvstCalcButtonClick();
    return Refusal(
        "beräkningen gav ingen ljudtrycksnivå.", avst.marks().issues(),
        [&](const CellIssue &i) {
            // Outdoor columns carry their headings on two rows, so an issue is named by both
            // heading cells.
            return RowName(copy, i.row) + ", " + copy.cell(i.col, 0) + " " + copy.cell(i.col, 1);
        },
        "Ingen källa har någon ljudnivå.");
}

AuxReportOutcome PrintOutdoorReport(Canvas &canvas, const AuxReportJob &job, const OutdoorReport &r,
                                    const NumberFormat &fmt) {
    if (std::string why = OutdoorReportRefusal(r, fmt); !why.empty())
        return AuxReportOutcome{false, 0, why};
    PageFrame f(canvas, job.settings);
    if (!Begin(f, job))
        return {};
    const TextGrid &g = r.avstGrid;
    const int resultRow = g.rowCount() - 1;
    f.down(2);
    f.printBold(1, "Resulterande ljudtrycksnivå vid en bestämd punkt utomhus");
    auto heading = [&] {
        f.print(1, "Källa");
        f.print(3, "Avst.");
        f.print(4, "Riktn.");
        for (size_t b = 0; b < OctaveBands.size(); ++b)
            f.print(FirstBandColumn + static_cast<int>(b), OctaveBands[b]);
        f.down();
        f.print(3, " m ");
        f.print(4, "faktor");
        for (size_t b = 0; b < OctaveBands.size(); ++b)
            f.print(FirstBandColumn + static_cast<int>(b), "Hz");
        f.down(); // a blank line below the heading
    };
    f.down(2);
    heading();
    // The loop includes the result row so that its page test runs after the last source row.
    for (int row = AvstFirstSourceRow; row <= resultRow; ++row) {
        if (row == resultRow) {
            // The result row takes its page test but is not printed.
            if (f.reached(3)) {
                f.newPage();
                f.down(2);
                heading();
            }
            continue;
        }
        if (IsBlank(g.cell(AvstColName, row)))
            continue; // its values count in the results all the same
        Row(f, heading);
        const std::string &distance = g.cell(AvstColDistance, row);
        Name(f, 1, g.cell(AvstColName, row), ValueX(f, 3, "Avst.", distance));
        f.printUnder(3, "Avst.", distance);
        f.printUnder(4, "Riktn.", g.cell(AvstColQ, row));
        for (size_t b = 0; b < OctaveBands.size(); ++b)
            f.printUnder(FirstBandColumn + static_cast<int>(b), OctaveBands[b],
                         g.cell(AvstColFirstBand + static_cast<int>(b), row));
    }
    Next(f, 2);
    // weighted holds the A, B and C totals at indexes 0, 1 and 2.
    f.print(1, "Resultat : " + r.weighted[0] + " dB(A), " + r.weighted[1] + " dB(B), " +
                   r.weighted[2] + " dB(C)");
    return End(f);
}

} // namespace aurelix::reports
