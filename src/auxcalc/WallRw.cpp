/*
 * Works out a wall's resulting Rw, overall and per octave band, when weaker elements of their own
 * Rw and area are set into it. It works on a grid the window owns: row 1 is the wall, the element
 * rows follow, and the last row holds the result. The check fills `marks_` and sets `hasError_`.
 * The calculation then walks the element rows, feeding a running R through RwStep. OktavTillRw
 * fits a row's band values to an Rw and keeps that row's deviation lines. Insert and delete shift
 * the marks and `fattasRow_` so that they stay on the same rows.
 */
#include "auxcalc/WallRw.h"

#include "auxcalc/CellNumbers.h"
#include "core/Decibel.h"

#include <algorithm>
#include <cmath>

namespace aurelix {

const std::array<const char *, RwGridColumns> RwGridHeadings = {
    "Ytnamn", "Rw dB",   "Yta m2",  "125 Hz",  "250 Hz",
    "500 Hz", "1000 Hz", "2000 Hz", "4000 Hz", "Fel"};
const char *const RwWallName = "Vägg";
const char *const RwResultName = "Resultat Rw";
const char *const RwFelText = "Fel";
const char *const RwDeleteQuestion = "Skall komponenten raderas?";

namespace {

// Values beyond this are no sound reduction or area anyone means; they would only overflow
// the single-precision steps.
constexpr long double Absurd = 1.0e9L;

const char *const NotANumber = "inte ett tal";
const char *const AreaMissing = "yta saknas";

// The value is rounded half to even, so 31.5 becomes "32 dB".
std::string DbText(float r) {
    return IntToText(RoundHalfEven(r)) + " dB";
}

} // namespace

// At least three rows are always made: the headings, the wall and the result row.
TextGrid NewRwGrid(int rows) {
    TextGrid g(RwGridColumns, std::max(rows, 3));
    for (int c = 0; c < RwGridColumns; ++c)
        g.setCell(c, 0, RwGridHeadings[c]);
    g.setCell(RwColName, RwWallRow, RwWallName);
    g.setCell(RwColName, g.rowCount() - 1, RwResultName);
    return g;
}

// Example: R 40, S 10, Ri 25, Si 2. Then 10^1.5 ≈ 31.62, inner = 1 + 0.2·30.62 ≈ 7.125, and R
// becomes 40 − 8.53 ≈ 31.47. On false, r is left unchanged.
bool RwStep(float &r, long double ri, long double si, long double s) {
    if (!(s > 0))
        return false;
    const long double inner = 1 + (si / s) * (std::pow(10.0L, (r - ri) / 10) - 1);
    // When Si is larger than S, a much weaker element can make inner 0 or below, and then it has
    // no logarithm.
    if (!(inner > 0) || !std::isfinite(inner))
        return false;
    const float next = static_cast<float>(r - 10 * std::log10(inner));
    if (!std::isfinite(next) || std::fabs(next) >= static_cast<float>(Absurd))
        return false;
    r = next;
    return true;
}

WallGrid::WallGrid(TextGrid &rwGrid, NumberFormat fmt) : grid_(rwGrid), fmt_(fmt) {}

bool WallGrid::blank(int col, int row) const {
    return IsBlank(grid_.cell(col, row));
}

void WallGrid::clearResultRow(int fromCol, int toCol) {
    for (int c = fromCol; c <= toCol; ++c)
        grid_.setCell(c, resultRow(), std::string());
}

void WallGrid::normaliseArea(int row) {
    grid_.setCell(RwColArea, row, DecimalFormat(grid_.cell(RwColArea, row), fmt_));
}

// The loop also runs over the result row's area cell.
void WallGrid::RwGridExit() {
    for (int row = RwWallRow; row < grid_.rowCount(); ++row)
        normaliseArea(row);
}

void WallGrid::KontrollRwGrid() {
    marks_.clear();
    hasError_ = false;
    for (int row = RwWallRow; row < resultRow(); ++row)
        checkRow(row);
}

// A mark made through `flag` sets `hasError_`. Only the marks from readOctavesMarking leave it
// alone.
void WallGrid::checkRow(int row) {
    auto flag = [&](int col, const char *reason) {
        marks_.mark(col, row, reason);
        hasError_ = true;
    };
    // An Rw or any band value means the row needs an area. The name column is never checked.
    bool values = !blank(RwColRw, row);
    for (int c = RwColFirstBand; c <= RwColLastBand; ++c)
        values = values || !blank(c, row);
    if (values && blank(RwColArea, row))
        flag(RwColArea, AreaMissing);
    for (int c = RwColRw; c <= RwColLastBand; ++c) {
        long double v = 0;
        if (blank(c, row))
            continue;
        if (!ReadDecimalCell(grid_.cell(c, row), fmt_, v) || std::fabs(v) >= Absurd)
            flag(c, NotANumber);
        else if (c == RwColArea && row == RwWallRow && !(v > 0))
            flag(c, "väggens yta måste vara större än 0");
        else if (c == RwColArea && v < 0)
            flag(c, "ytan får inte vara negativ");
    }
    // Band values with decimals keep the row from being fitted: shown, not blocking.
    RwOctaves ignored;
    readOctavesMarking(row, ignored);
}

bool WallGrid::readOctaves(int row, RwOctaves &out, std::vector<int> *badCols) const {
    // The values from 125 to 2000 Hz must all be present. A blank among them stops the read
    // without listing any bad column.
    for (int c = RwColFirstBand; c < RwColLastBand; ++c)
        if (blank(c, row))
            return false;
    bool ok = true;
    for (int k = 0; k < RwOctaveCount; ++k) {
        const int c = RwColFirstBand + k;
        if (k == RwOctaveCount - 1 && blank(c, row)) {
            out.values[k] = 0; // 4000 Hz not given
            continue;
        }
        int v = 0;
        // Each value must read as a whole number. A failing column is collected, and the read goes
        // on so that every bad cell can be marked.
        if (ReadWholeCell(grid_.cell(c, row), v)) {
            out.values[k] = v;
        } else {
            ok = false;
            if (badCols)
                badCols->push_back(c);
        }
    }
    return ok;
}

bool WallGrid::readOctavesMarking(int row, RwOctaves &out) {
    std::vector<int> bad;
    const bool ok = readOctaves(row, out, &bad);
    for (int c : bad)
        marks_.mark(c, row, "inte ett heltal");
    return ok;
}

bool WallGrid::hasResult() const {
    for (int c = RwColRw; c <= RwColLastBand; ++c)
        if (!blank(c, resultRow()))
            return true;
    return false;
}

// For example, 6 rows give row 1, and 5 rows or fewer give -1.
int WallGrid::scrollTopRow() const {
    return grid_.rowCount() > 5 ? grid_.rowCount() - 5 : -1;
}

bool WallGrid::RwCalcButtonClick() {
    // The result row is cleared first, so that its blank cells end every band walk below.
    clearResultRow(RwColRw, RwColLastBand);
    RwGridExit();
    KontrollRwGrid();
    if (hasError_)
        return false;

    auto value = [&](int col, int row) {
        long double v = 0;
        ReadDecimalCell(grid_.cell(col, row), fmt_, v); // the check passed: it reads
        return v;
    };
    const int last = resultRow();
    bool failed = false;
    auto step = [&](float &r, int col, int row, long double s) {
        if (RwStep(r, value(col, row), value(RwColArea, row), s))
            return true;
        marks_.mark(RwColArea, row, "steget saknar värde");
        failed = true;
        return false;
    };

    std::array<std::string, RwGridColumns> results;
    // S is always the wall's own area, never reduced by the elements, as the header's step formula
    // requires.
    const long double s = blank(RwColArea, RwWallRow) ? 0 : value(RwColArea, RwWallRow);
    if (!blank(RwColRw, RwWallRow)) {
        // The running R enters each step while S stays the wall's area.
        float r = static_cast<float>(value(RwColRw, RwWallRow));
        bool ok = true;
        // An element lacking an Rw or an area is skipped. The first step without a value stops the
        // overall walk, and no overall result is written.
        for (int row = RwWallRow + 1; row < last && ok; ++row)
            if (!blank(RwColRw, row) && !blank(RwColArea, row))
                ok = step(r, RwColRw, row, s);
        if (ok)
            results[RwColRw] = DbText(r);
    }
    for (int c = RwColFirstBand; c <= RwColLastBand; ++c) {
        if (blank(c, RwWallRow))
            continue;
        float r = static_cast<float>(value(c, RwWallRow));
        // The list ends at the first row without an area; the cleared result row ends every
        // walk.
        for (int row = RwWallRow + 1; row <= last; ++row) {
            // At the first row without an area, or at the result row, the band's result is
            // written, unless that stopping row still holds a value in this band.
            if (blank(RwColArea, row) || row == last) {
                if (blank(c, row) || row == last)
                    results[c] = DbText(r);
                break;
            }
            // A row with an area but a blank band value ends that band's walk without a result.
            if (blank(c, row) || !step(r, c, row, s))
                break;
        }
    }
    // Any failed step discards every result, the band results included.
    if (failed) {
        hasError_ = true;
        return false;
    }
    // Columns without a result get an empty string.
    for (int c = RwColRw; c <= RwColLastBand; ++c)
        grid_.setCell(c, last, results[c]);
    return hasResult();
}

void WallGrid::RwGridSetEditText(int col, int row, const std::string &text) {
    grid_.setCell(col, row, text);
    // The result row is cleared only when the text differs from the last one seen, through the
    // hidden Fel column.
    if (text != LastRwEditText)
        clearResultRow(RwColRw, grid_.columnCount() - 1);
    LastRwEditText = text;
    KontrollRwGrid();
}

bool WallGrid::RwCellSelectable(int col, int row) const {
    if (!isDataRow(row) || col < 0 || col >= grid_.columnCount())
        return false;
    return !(col == RwColName && row == RwWallRow);
}

RwSelectOutcome WallGrid::RwGridSelectCell(int fromCol, int fromRow, int col, int row) {
    RwSelectOutcome out;
    if (!RwCellSelectable(col, row))
        return out;
    out.allowed = true;
    // The row being left is fitted only when it is left from column 3 or beyond. The row being
    // entered is fitted when its Rw column is selected.
    if (isDataRow(fromRow)) {
        normaliseArea(fromRow);
        if (fromCol >= RwColFirstBand)
            OktavTillRw(fromRow);
    }
    if (col == RwColRw)
        OktavTillRw(row);
    out.showDiffRwGroupBox = !blank(RwColFel, row);
    return out;
}

bool WallGrid::OktavTillRw(int row) {
    if (!isDataRow(row))
        return false;
    RwOctaves octaves;
    if (!readOctavesMarking(row, octaves))
        return false;
    // The Rw is compared as text. Only a change clears the result row and rewrites column 1.
    const RwFitResult fit = FitOctavesToRw(octaves);
    const std::string rw = IntToText(fit.rw);
    if (grid_.cell(RwColRw, row) != rw) {
        // A new Rw beside an old result would look like its result.
        clearResultRow(RwColRw, grid_.columnCount() - 1);
        grid_.setCell(RwColRw, row, rw);
    }
    grid_.setCell(RwColFel, row, fit.fel() ? RwFelText : "");
    fattasLines_.clear();
    for (const auto &d : fit.deviations)
        fattasLines_.push_back(d.text());
    fattasRow_ = row;
    // The row may now have an Rw without an area; the other rows are as they were.
    marks_.unmarkRow(row);
    checkRow(row);
    return true;
}

// The read here is const and passes no list of bad columns, so it leaves the marks as they are.
std::vector<RwDeviation> WallGrid::DeviationsOf(int row) const {
    RwOctaves octaves;
    if (!isDataRow(row) || !readOctaves(row, octaves, nullptr))
        return {};
    return FitOctavesToRw(octaves).deviations;
}

int WallGrid::RwInfogaSpeedButtonClick(int currentRow) {
    // The new row is never above row 2 and never below the result row. An insert at the result
    // row's index pushes the result row down by one.
    const int at = std::clamp(currentRow + 1, RwWallRow + 1, resultRow());
    grid_.insertRow(at);
    marks_.insertRow(at);
    if (fattasRow_ >= at)
        ++fattasRow_;
    return at;
}

int WallGrid::RwRaderaSpeedButtonClick(int currentRow, AuxPrompts &prompts) {
    if (!isDataRow(currentRow))
        return currentRow;
    if (prompts.askYesCancel(RwDeleteQuestion) != PromptAnswer::Yes)
        return currentRow;
    // The wall row is never removed. Its values in columns 1 to 9 are cleared, and its name stays.
    if (currentRow == RwWallRow) {
        for (int c = RwColRw; c <= RwColFel; ++c)
            grid_.setCell(c, RwWallRow, std::string());
    } else {
        grid_.deleteRow(currentRow);
        marks_.deleteRow(currentRow);
        if (fattasRow_ == currentRow) {
            fattasRow_ = -1;
            fattasLines_.clear();
        } else if (fattasRow_ > currentRow) {
            --fattasRow_;
        }
        // When the deleted row was the last element, the row that took its index is the result
        // row, so the current row steps up.
        if (currentRow == resultRow())
            --currentRow;
    }
    RwCalcButtonClick();
    return currentRow;
}

RwDiagramData WallGrid::Diagram(int row, bool visaTerskurva) const {
    RwDiagramData d;
    // The caption is set even for rows that are not data rows.
    d.caption = "Ljud och referenskurva - " + grid_.cell(RwColName, row);
    if (!isDataRow(row))
        return d;
    std::array<long double, RwOctaveCount> v{};
    bool complete = true;
    for (int k = 0; k < RwOctaveCount; ++k) {
        const int c = RwColFirstBand + k;
        // Band values are read as decimals here, unlike the fit. A missing or non-positive 4000 Hz
        // value becomes 0 and is left out of both curves.
        const bool read = !blank(c, row) && ReadDecimalCell(grid_.cell(c, row), fmt_, v[k]);
        if (k < RwOctaveCount - 1)
            complete = complete && read;
        else if (!read || !(v[k] > 0))
            v[k] = 0; // 4000 Hz not given
    }
    const bool has4000 = v[RwOctaveCount - 1] > 0;
    if (complete) {
        for (int k = 0; k < RwOctaveCount - 1; ++k)
            d.measured.push_back({1 + 3 * k, v[k]});
        if (has4000)
            d.measured.push_back({16, v[5]});
        if (visaTerskurva) {
            for (int k = 0; k < RwOctaveCount - 1; ++k)
                for (int i = 0; i < 3; ++i)
                    d.terskurva.push_back({3 * k + i, v[k]});
            if (has4000)
                d.terskurva.push_back({15, v[5]});
        }
    }
    long double rw = 0;
    if (!blank(RwColRw, row) && ReadDecimalCell(grid_.cell(RwColRw, row), fmt_, rw))
        d.reference = {{0, rw - 19}, {6, rw - 1}, {10, rw + 4}, {15, rw + 4}};
    return d;
}

} // namespace aurelix
