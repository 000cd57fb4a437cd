/*
 * Builds one row of the project overview from a room and its summary result. OverviewRowOf picks
 * the verdict from the result's calculated flag and error. For a calculated room it reads the band
 * cells of the result grid back through the number format in ChartDataOf, which gives the chart
 * levels, NR and NC. A grid whose cells still hold texts gives an unavailable chart and the "går
 * ej" verdict. OverviewCellText and OverviewSortKey then turn a finished row into display text and
 * sort keys, per column.
 */
#include "core/RoomOverview.h"

#include "core/RoomCalc.h"

#include <algorithm>
#include <limits>

namespace aurelix {

namespace {

// Band b sits in column FirstBandCol + b; the Row values are the grid rows read from, and
// RowErforderlig is never read here.
constexpr int FirstBandCol = 2;
enum Row { RowFan = 1, RowPerDon, RowErforderlig, RowFordelning, RowDon, RowOvrigt, RowResultat };

// Leaves `out` untouched and returns false when the cell's text does not convert, so any caller
// must stop on false.
bool Number(const TextGrid &grid, int row, int band, const NumberFormat &fmt, double &out) {
    long double v = 0;
    if (!TryToDecimal(grid.cell(FirstBandCol + band, row), fmt, v))
        return false;
    out = static_cast<double>(v);
    return true;
}

// The separator goes in only once text has been collected, so an empty list gives an empty string.
std::string Join(const std::vector<std::string> &names) {
    std::string s;
    for (const auto &n : names)
        s += (s.empty() ? "" : ", ") + n;
    return s;
}

} // namespace

BandChartData ChartDataOf(const TRoomData &room, const RoomSummaryResult &res,
                          const NumberFormat &fmt) {
    // The chart is unavailable but still carries the filter text, so a chart can label itself.
    if (!res.calculated || res.error) {
        BandChartData none;
        none.filterText = FilterText(room.Filter);
        return none;
    }
    return ChartDataOf(room, res.sammanResultatGrid, fmt);
}

BandChartData ChartDataOf(const TRoomData &room, const TextGrid &g, const NumberFormat &fmt) {
    BandChartData d;
    d.filterText = FilterText(room.Filter);
    // A grid too small to hold the result row and every band column gives unavailable data rather
    // than reading out of range.
    if (g.rowCount() <= RowResultat || g.columnCount() < FirstBandCol + BandCount)
        return d;
    int antal = 0;
    // A missing, foreign or zero terminal count is taken as one terminal.
    if (!TryToInteger(room.AntalDon, antal) || antal < 1)
        antal = 1;
    // The same whole-decibel count term the calculation takes off the permitted level.
    const double count = static_cast<double>(RoundHalfEven(CountTerm(antal)));
    const double diff = DiffLwLpRum(room);
    for (int b = 0; b < BandCount; ++b) {
        double fan = 0, permitted = 0, share = 0, don = 0, other = 0, result = 0;
        int whole = 0;
        // One unconvertible cell in any of the six rows, or a result cell that is not a whole
        // number, makes the whole chart unavailable, not just that band.
        if (!Number(g, RowFan, b, fmt, fan) || !Number(g, RowPerDon, b, fmt, permitted) ||
            !Number(g, RowFordelning, b, fmt, share) || !Number(g, RowDon, b, fmt, don) ||
            !Number(g, RowOvrigt, b, fmt, other) || !Number(g, RowResultat, b, fmt, result) ||
            !TryToInteger(g.cell(FirstBandCol + b, RowResultat), whole)) {
            BandChartData none;
            none.filterText = d.filterText;
            return none;
        }
        // Sum of the grid rows as they stand: fan 60, share -5, don -10, other -3, count 3 and
        // diff 4 give 60 - 5 - 10 - 3 + 3 - 4 = 41.
        d.roomLevel[b] = fan + share + don + other + count - diff;
        d.permittedLevel[b] = permitted + count - diff;
        d.result[b] = whole;
    }
    // Reached only after every band converted; NR and NC are rated from the room levels.
    d.available = true;
    d.nr = RateNr(d.roomLevel);
    d.nc = RateNc(d.roomLevel);
    return d;
}

RoomOverviewRow OverviewRowOf(int number, const TRoomData &room, const RoomSummaryResult &res,
                              const NumberFormat &fmt) {
    RoomOverviewRow r;
    r.number = number;
    r.RumsNrNamn = room.RumsNrNamn;
    r.MaxLjudLevel = room.MaxLjudLevel;
    r.filterText = FilterText(room.Filter);
    r.LwDon = res.LwDon;
    // The order matters: an error without a calculation means summing failed, and no calculation
    // without an error means missing inputs. Only a calculated run with an error is a calculation
    // error.
    if (!res.calculated && res.error) {
        r.verdict = Verdict::FelIIndata;
        r.detail = *res.error;
    } else if (!res.calculated) {
        r.verdict = Verdict::Ofullstandig;
        // Room inputs are listed before general ones in the tooltip.
        std::vector<std::string> all = res.missingRoom;
        all.insert(all.end(), res.missingGeneral.begin(), res.missingGeneral.end());
        r.detail = Join(all);
    } else if (res.error) {
        r.verdict = Verdict::FelIIndata;
        r.detail = *res.error;
    } else {
        r.chart = ChartDataOf(room, res, fmt);
        // A calculated run whose grid holds texts ended in a message, which becomes the tooltip.
        if (!r.chart.available) {
            r.verdict = Verdict::GarEj;
            r.detail = Join(res.messages);
        } else {
            const auto &v = r.chart.result;
            // max_element returns the first highest, so ties go to the lowest band: results {-2,
            // 3, 3} give band 1, value 3.
            r.worstBand = static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());
            r.worstValue = v[r.worstBand];
            // The verdict comes from ResultRowIsMet on the grid, not from the sign of worstValue.
            r.verdict =
                ResultRowIsMet(res.sammanResultatGrid) ? Verdict::Uppfyllt : Verdict::Saknas;
        }
    }
    switch (r.verdict) {
    case Verdict::Uppfyllt:
        r.verdictText = "uppfyllt";
        break;
    case Verdict::Saknas:
        // Uses worstValue, so a value of 3 reads "saknas 3 dB".
        r.verdictText = "saknas " + std::to_string(r.worstValue) + " dB";
        break;
    case Verdict::GarEj:
        r.verdictText = "går ej";
        break;
    case Verdict::Ofullstandig:
        r.verdictText = "ofullständig";
        break;
    case Verdict::FelIIndata:
        r.verdictText = "fel i indata";
        break;
    }
    return r;
}

// Ordered as the OverviewColumn enumerators, which index it.
const std::array<const char *, OverviewColumnCount> OverviewColumnTitles = {
    "Nr",          "Rumsnr och rumsnamn",     "Max ljudnivå", "Filter", "Lw don",
    "Sämsta band", "Erforderlig dämpning dB", "Resultat"};

std::string OverviewCellText(const RoomOverviewRow &row, int column) {
    switch (column) {
    case ColNummer:
        return std::to_string(row.number);
    case ColRumsNrNamn:
        return row.RumsNrNamn;
    case ColMaxLjudLevel:
        return row.MaxLjudLevel;
    case ColFilter:
        return row.filterText;
    case ColLwDon:
        return row.LwDon;
    case ColSamstaBand:
        // Without a chart, worstBand stays -1 and both worst-band cells are empty.
        return row.worstBand < 0 ? std::string() : BandHeadings[row.worstBand];
    case ColErforderlig:
        return row.worstBand < 0 ? std::string() : IntToText(row.worstValue);
    case ColResultat:
        return row.verdictText;
    default:
        return {};
    }
}

std::optional<double> OverviewSortKey(const RoomOverviewRow &row, int column) {
    // Minus infinity makes an empty or non-integer text sort first in ascending order.
    const double none = -std::numeric_limits<double>::infinity();
    auto number = [&](const std::string &text) -> double {
        int v = 0;
        return TryToInteger(text, v) ? v : none;
    };
    switch (column) {
    case ColNummer:
        return row.number;
    case ColMaxLjudLevel:
        return number(row.MaxLjudLevel);
    case ColLwDon:
        return number(row.LwDon);
    case ColSamstaBand:
        return row.worstBand < 0 ? none : row.worstBand;
    case ColErforderlig:
        return row.worstBand < 0 ? none : row.worstValue;
    case ColResultat:
        // The keys rise from input errors through incomplete rooms and "går ej" to the negated
        // worst value. Saknas values of 5 and 1 give -5 and -1, and an uppfyllt margin of -2 gives
        // 2, so missing rooms come before met ones.
        switch (row.verdict) {
        case Verdict::FelIIndata:
            return -3e6;
        case Verdict::Ofullstandig:
            return -2e6;
        case Verdict::GarEj:
            return -1e6;
        case Verdict::Saknas:
            return -row.worstValue; // the most missing first
        case Verdict::Uppfyllt:
            return -row.worstValue; // a margin, so after every "saknas"; the smallest first
        }
        // Only a value outside the enumerators reaches this.
        return none;
    default:
        // Text columns have no key; the caller sorts them by their text.
        return std::nullopt;
    }
}

} // namespace aurelix
