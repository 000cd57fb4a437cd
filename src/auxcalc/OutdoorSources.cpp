/*
 * Computes the outdoor grid: each source row's band levels get a free-field correction from its
 * distance and Q, are summed as powers per band into the last row, and are weighted into the A, B
 * and C totals. Every row is read and checked into CellMarks before anything is written. Row
 * edits, inserts, deletes and picture clicks keep the marks on their cells and drop stale results.
 */
#include "auxcalc/OutdoorSources.h"

#include "auxcalc/CellNumbers.h"
#include "core/Decibel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace aurelix {

const std::array<const char *, AvstGridColumns> AvstGridHeadings = {
    "Källa", "Avst.", "Riktn.", "Riktn.", "63",   "125",
    "250",   "500",   "1000",   "2000",   "4000", "8000"};
const std::array<const char *, AvstGridColumns> AvstGridHeadings2 = {
    "Namn", "m", "faktor", "korr.", "Hz", "Hz", "Hz", "Hz", "Hz", "Hz", "Hz", "Hz"};
const char *const AvstResultName = "Resultat dB";
const char *const AvstDeleteQuestion = "Skall komponenten raderas?";

// Mast above the roof, roof, wall, wall at the ground, corner of two walls and the ground,
// outer corner of the roof edge.
const std::array<DirectivitySpot, 6> DirectivitySpots = {{
    {86, 104, 6, 22, "1"},
    {37, 53, 32, 48, "2"},
    {80, 96, 47, 63, "2"},
    {80, 96, 67, 83, "4"},
    {45, 61, 71, 87, "8"},
    {120, 136, 39, 55, "8/7"},
}};

namespace {

// The level at the point must stay where a single-precision power sum holds it.
constexpr long double LevelLimit = 200;
constexpr long double PointLevelLimit = 300;

} // namespace

TextGrid NewAvstGrid(int rows) {
    // At least four rows: two headings, one source row and the result row. With the default 6, the
    // sources are rows 2 to 4 and the result is row 5.
    TextGrid g(AvstGridColumns, std::max(rows, 4));
    for (int c = 0; c < AvstGridColumns; ++c) {
        g.setCell(c, 0, AvstGridHeadings[c]);
        g.setCell(c, 1, AvstGridHeadings2[c]);
    }
    g.setCell(AvstColName, g.rowCount() - 1, AvstResultName);
    return g;
}

const char *DirectivityAt(int x, int y) {
    for (const auto &s : DirectivitySpots)
        if (x >= s.left && x <= s.right && y >= s.top && y <= s.bottom)
            return s.text;
    return nullptr;
}

bool ReadDirectivity(const std::string &text, const NumberFormat &fmt, long double &q,
                     std::string &reason) {
    // Only the first slash splits the text: "8/7" gives 8 and 7, so Q is about 1.143.
    if (const auto slash = text.find('/'); slash != std::string::npos) {
        int a = 0, b = 0;
        if (!ReadWholeCell(text.substr(0, slash), a) || !ReadWholeCell(text.substr(slash + 1), b)) {
            reason = "riktningsfaktorn ska vara ett tal eller ett bråk a/b av heltal";
            return false;
        }
        if (b == 0) {
            reason = "nämnaren är 0";
            return false;
        }
        q = static_cast<long double>(a) / b;
    } else if (!ReadDecimalCell(text, fmt, q)) {
        reason = "riktningsfaktorn ska vara ett tal eller ett bråk a/b av heltal";
        return false;
    }
    if (!(q > 0)) {
        reason = "riktningsfaktorn måste vara större än 0";
        return false;
    }
    return true;
}

long long FreeFieldCorrection(long double q, long double distance) {
    // The negated comparisons also reject NaN. Example: Q 2 at 10 m gives 2 / (4 pi 100) ≈
    // 0.00159, about -28.0 dB, so K = -28.
    if (!(q > 0) || !(distance > 0))
        throw MathError("Q och avstånd måste vara större än 0");
    return RoundHalfEven(
        PowerToLevel(q / (4 * std::numbers::pi_v<long double> * distance * distance)));
}

OutdoorGrid::OutdoorGrid(TextGrid &avstGrid, NumberFormat fmt) : grid_(avstGrid), fmt_(fmt) {}

bool OutdoorGrid::blank(int col, int row) const {
    return IsBlank(grid_.cell(col, row));
}

bool OutdoorGrid::takesPart(int row) const {
    for (int c = AvstColFirstBand; c <= AvstColLastBand; ++c)
        if (!blank(c, row))
            return true;
    return false;
}

void OutdoorGrid::clearResults() {
    for (int c = 1; c < grid_.columnCount(); ++c)
        grid_.setCell(c, resultRow(), std::string());
    dBAEdit.clear();
    dBBEdit.clear();
    dBCEdit.clear();
}

bool OutdoorGrid::hasResult() const {
    for (int c = AvstColFirstBand; c <= AvstColLastBand; ++c)
        if (!blank(c, resultRow()))
            return true;
    return false;
}

int OutdoorGrid::scrollTopRow() const {
    return grid_.rowCount() > 7 ? grid_.rowCount() - 4 : -1;
}

void OutdoorGrid::AvstGridExit() {
    for (int row = AvstFirstSourceRow; row < resultRow(); ++row)
        for (int c = AvstColDistance; c <= AvstColLastBand; ++c)
            grid_.setCell(c, row, DecimalFormat(grid_.cell(c, row), fmt_));
}

bool OutdoorGrid::AvstCalcButtonClick() {
    // Normalizing first makes a cell typed with either separator read the same. Old results and
    // marks are dropped before any check.
    AvstGridExit();
    clearResults();
    marks_.clear();

    // Every input is read before anything is written, so an error leaves no partial result.
    struct Source {
        int row;
        bool hasDistance;
        long long k;
        std::array<long double, 8> level;
    };
    std::vector<Source> sources;
    for (int row = AvstFirstSourceRow; row < resultRow(); ++row) {
        // A row without any band value is skipped entirely, so errors in its distance or Q are not
        // marked.
        if (!takesPart(row))
            continue;
        Source s{row, false, 0, {}};
        long double q = 2;
        std::string reason;
        if (!blank(AvstColQ, row) && !ReadDirectivity(grid_.cell(AvstColQ, row), fmt_, q, reason))
            marks_.mark(AvstColQ, row, reason);
        const std::string &dist = grid_.cell(AvstColDistance, row);
        long double r = 0;
        // An empty distance, or exactly "0", means no correction: K stays 0 and the levels are
        // summed as given.
        if (!blank(AvstColDistance, row) && dist != "0") {
            if (!ReadDecimalCell(dist, fmt_, r) || !(r > 0))
                marks_.mark(AvstColDistance, row, "avståndet måste vara ett tal större än 0");
            else
                s.hasDistance = true;
        }
        // K is only computed from a readable Q. With a marked Q it stays 0, which is harmless
        // because any mark stops the calculation.
        if (s.hasDistance && !marks_.isMarked(AvstColQ, row)) {
            try {
                s.k = FreeFieldCorrection(q, r);
            } catch (const MathError &) {
                marks_.mark(AvstColDistance, row, "avståndet ger ingen nivå");
            }
        }
        for (int b = 0; b < 8; ++b) {
            const int c = AvstColFirstBand + b;
            if (blank(c, row))
                continue;
            long double l = 0;
            // A level must read and be below 200. A corrected level of 300 or more is blamed on
            // the distance, since only K above 100 can reach it.
            if (!ReadDecimalCell(grid_.cell(c, row), fmt_, l) || !(l < LevelLimit))
                marks_.mark(c, row, "nivån ska vara ett tal under 200 dB");
            else if (l + s.k >= PointLevelLimit)
                marks_.mark(AvstColDistance, row, "avståndet är för litet");
            s.level[b] = l;
        }
        sources.push_back(s);
    }
    if (marks_.any())
        return false;

    for (const auto &s : sources) {
        if (blank(AvstColQ, s.row))
            grid_.setCell(AvstColQ, s.row, "2");
        if (grid_.cell(AvstColDistance, s.row) == "0")
            grid_.setCell(AvstColDistance, s.row, std::string());
    }
    for (int b = 0; b < 8; ++b) {
        const int c = AvstColFirstBand + b;
        SingleSum sum;
        for (const auto &s : sources)
            if (!blank(c, s.row))
                sum.add(LevelToPower(s.level[b] + s.k));
        // A band with nothing summed keeps an empty result cell. Otherwise the sum goes back to
        // dB, rounded half to even: two sources of 62 dB give about 65.01, written "65".
        if (sum.value() != 0)
            grid_.setCell(c, resultRow(), IntToText(RoundHalfEven(PowerToLevel(sum.value()))));
    }
    AvstDBKorr();
    return hasResult();
}

void OutdoorGrid::AvstDBKorr() {
    SingleSum sums[3];
    std::string *fields[3] = {&dBAEdit, &dBBEdit, &dBCEdit};
    for (int b = 0; b < 8; ++b) {
        int r = 0;
        // A result cell that does not read as a whole number is skipped, so the totals cover only
        // bands with a result.
        if (!ReadWholeCell(grid_.cell(AvstColFirstBand + b, resultRow()), r))
            continue;
        for (int f = 0; f < 3; ++f) {
            // Each field is rewritten after every band, so after the loop it holds the total over
            // all read bands. With none read, the field stays as it was.
            sums[f].add(LevelToPower(static_cast<long double>(r) + WeightingCorrection(f, b)));
            *fields[f] = IntToText(RoundHalfEven(PowerToLevel(sums[f].value())));
        }
    }
}

void OutdoorGrid::AvstGridSetEditText(int col, int row, const std::string &text) {
    grid_.setCell(col, row, text);
    // The result cells are cleared only when the editor text really changed. The weighted fields
    // and this cell's mark go on every call.
    if (text != LastAvstEditText) {
        for (int c = 1; c < grid_.columnCount(); ++c)
            grid_.setCell(c, resultRow(), std::string());
    }
    LastAvstEditText = text;
    dBAEdit.clear();
    dBBEdit.clear();
    dBCEdit.clear();
    marks_.unmark(col, row);
}

bool OutdoorGrid::AvstCellSelectable(int col, int row) const {
    return isSourceRow(row) && col >= 0 && col < grid_.columnCount();
}

AvstSelectOutcome OutdoorGrid::AvstGridSelectCell(int col, int row) const {
    AvstSelectOutcome out;
    out.allowed = AvstCellSelectable(col, row);
    out.showDirectivityPicture = out.allowed && col == AvstColQ;
    return out;
}

int OutdoorGrid::AvstInfogaButtonClick(int currentRow) {
    // The new row goes below the current one, clamped between the first source row and the result
    // row, which moves down. From heading row 0 the new row becomes row 2.
    const int at = std::clamp(currentRow + 1, AvstFirstSourceRow, resultRow());
    grid_.insertRow(at);
    marks_.insertRow(at);
    return at;
}

int OutdoorGrid::AvstRaderaButtonClick(int currentRow, AuxPrompts &prompts) {
    if (!isSourceRow(currentRow))
        return currentRow;
    if (prompts.askYesCancel(AvstDeleteQuestion) != PromptAnswer::Yes)
        return currentRow;
    // With a single source row, that row is emptied instead, so the grid keeps at least one source
    // row.
    if (resultRow() - AvstFirstSourceRow == 1) {
        grid_.clearRow(currentRow);
    } else {
        grid_.deleteRow(currentRow);
        marks_.deleteRow(currentRow);
        // Deleting the last source row moves the result row up to this index, so the current row
        // steps back to the new last source.
        if (currentRow == resultRow())
            --currentRow;
    }
    AvstCalcButtonClick();
    return currentRow;
}

bool OutdoorGrid::Image3MouseDown(int x, int y, int col, int row) {
    const char *factor = DirectivityAt(x, y);
    if (!factor || col != AvstColQ || !isSourceRow(row))
        return false;
    grid_.setCell(col, row, factor);
    clearResults();
    marks_.unmark(col, row);
    return true;
}

} // namespace aurelix
