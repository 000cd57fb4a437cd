/*
 * Fills the result grid for one room. VisaResultat clears rows 1 and below, builds a Calculation
 * holding references to the inputs, the window's CalcState, the grid and the outcome, and runs its
 * eight steps in a fixed order. The first step computes the allowed level per terminal and stores
 * it, together with AcceptLevelOk, in CalcState. Later steps read that state and the rows written
 * before them, so the steps cannot be reordered. Texts are converted as the steps reach them, and
 * a ConversionError or MathError stops the run and lands in CalcOutcome with the cell or field it
 * came from.
 */
#include "core/RoomCalc.h"

#include "core/Decibel.h"
#include "core/RoomAcoustics.h"

#include <array>

namespace aurelix {

const char *const GarEjMessage = "Går ej. Don med kanaler alstrar för mycket ljud";

namespace {

// 4 pi, used in the direct-field term of DiffLwLpRum.
const long double FourPi = 12.566370614359172954L;

// Band b sits in column b + 2; column 0 holds the row text and column 1 stays empty.
constexpr int FirstBandCol = 2;
const char *const Hashes = "####";

// Grid rows 1..7 in the order the steps write them; row 0 keeps the headings.
enum Row { RowFan = 1, RowPerDon, RowErforderlig, RowFordelning, RowDon, RowOvrigt, RowResultat };

int bandCol(int band) {
    return FirstBandCol + band;
}

void setBands(TextGrid &grid, int row, const std::array<std::string, BandCount> &texts) {
    for (int b = 0; b < BandCount; ++b)
        grid.setCell(bandCol(b), row, texts[b]);
}

void setHashes(TextGrid &grid, int row) {
    for (int b = 0; b < BandCount; ++b)
        grid.setCell(bandCol(b), row, Hashes);
}

// Rows 5 and 6 show an attenuation as a negative number. Negating the text, not the number,
// turned a negative sum "-3" into "--3", which no later step could convert.
std::string Negated(const std::string &text) {
    if (!text.empty() && text.front() == '-')
        return text.substr(1);
    // "3" becomes "-3" and "-3" becomes "3".
    return "-" + text;
}

// Division that fails like the arithmetic of the rest of the program instead of giving inf.
long double divide(long double a, long double b) {
    if (b == 0.0L)
        throw MathError("Division med noll");
    return a / b;
}

// The cells of the room's texts that the calculation converts.
TextSource DonDataCell(int col) {
    // The terminal's data sit in grid row 2; column 2 is DonLw and column 3 DonFlode, as used
    // below.
    return TextSource::Cell("DonDataGrid", col, 2);
}
TextSource KorrektionCell(int band, int row) {
    // Band b is in column b + 1; row 1 holds KorrDampn and row 2 KorrFaktor.
    return TextSource::Cell("KorrektionGrid", band + 1, row);
}

// The steps of one run, sharing the inputs and the grid.
struct Calculation {
    // All members are references, so a Calculation must not outlive the VisaResultat call that
    // builds it.
    const TGeneralData &g;
    const TRoomData &room;
    const TextGrid &dampning;
    const NumberFormat &fmt;
    CalcState &state;
    TextGrid &grid;
    CalcOutcome &out;

    int filter() const { return room.Filter; }

    void kalkylAcceptLevel() {
        for (int r = RowPerDon; r < grid.rowCount(); ++r)
            for (int c = 1; c < grid.columnCount(); ++c)
                grid.setCell(c, r, std::string());
        // The budget is MaxLjudLevel + DiffLwLpRum - 4, less 2 for a supply system (4 otherwise)
        // when the room has both terminal kinds; an unparsable MaxLjudLevel falls back to 20.
        const long long lmax = SpinEditValue(room.MaxLjudLevel, MaxLjudLevelMin);
        long long budget = lmax + DiffLwLpRum(room) - 4;
        if (room.Tilluftdon && room.Franluftdon)
            budget -= g.System == 0 ? 2 : 4;
        // An unparsable DonLw throws ConversionError pointing at its cell, and LwDon is set only
        // after this succeeds, so an empty LwDon shows that the run stopped here.
        const long long lt = LjudLevelDon(ToInteger(room.DonLw, DonDataCell(2)), room);
        out.LwDon = IntToText(lt);
        const long long ld = ToInteger(g.LjudKanalSystem, TextSource::Field("LjudKanalSystem"));
        const long long gSum =
            RoundHalfEven(LevelSum({static_cast<long double>(lt), static_cast<long double>(ld)}));
        const int antal = SpinEditValue(room.AntalDon, AntalDonMin);
        const long long n = RoundHalfEven(CountTerm(antal));
        state.AcceptLevelOk = true;
        // At least 1 dB must remain: with a budget of 40, a gSum + n of 39 passes and 40 fails.
        if (budget - gSum - n >= 1) {
            // The truncated LevelDifference of the budget and gSum + n, less the rounded CountTerm
            // once more.
            state.AcceptFanLevelPerDon = static_cast<int>(
                TruncTowardZero(LevelDifference(static_cast<long double>(budget),
                                                static_cast<long double>(gSum + n))) -
                RoundHalfEven(CountTerm(antal)));
        } else {
            out.messages.push_back(GarEjMessage);
            // AcceptFanLevelPerDon keeps its value from the last run that passed; the later steps
            // check AcceptLevelOk and write "####" instead of using it.
            state.AcceptLevelOk = false;
        }
    }

    void oktavLevelFan() {
        grid.setCell(0, RowFan, "Ljudeffektnivå dB från fläkt ");
        // The fan texts are copied unconverted; eforderligDampning converts them and blames
        // FlaktDataGrid if one fails.
        setBands(grid, RowFan, g.FlaktDataGrid);
    }

    void oktavLevelFanPerDon() {
        const std::string text =
            "Tillåten ljudeffektnivå från fläkt per don " + FilterText(filter());
        if (!state.AcceptLevelOk) {
            grid.setCell(0, RowPerDon, text);
            setHashes(grid, RowPerDon);
            return;
        }
        // This leaves the row's band cells empty for eforderligDampning to read.
        if (filter() < 0 || filter() > 2)
            return; // no weighting to take off: the row stays empty
        grid.setCell(0, RowPerDon, text);
        // If AcceptFanLevelPerDon is 40 and WeightingCorrection returns -3, this gives 40 + 3 - 9
        // + 4 = 38.
        for (int b = 0; b < BandCount; ++b)
            grid.setCell(bandCol(b), RowPerDon,
                         IntToText(static_cast<long long>(state.AcceptFanLevelPerDon) -
                                   WeightingCorrection(filter(), b) - 9 + 4));
    }

    void eforderligDampning() {
        if (!state.AcceptLevelOk) {
            grid.setCell(0, RowErforderlig, "Erforderlig dämpning ");
            setHashes(grid, RowErforderlig);
            return;
        }
        grid.setCell(0, RowErforderlig, "Erforderlig dämpning dB");
        for (int b = 0; b < BandCount; ++b) {
            const TextSource fan = TextSource::Cell("FlaktDataGrid", b, 1);
            // Fan level minus allowed level per band. Only the fan cell has a source, because the
            // allowed-level cell was written by this run.
            const long long v =
                static_cast<long long>(ToInteger(grid.cell(bandCol(b), RowFan), fan)) -
                ToInteger(grid.cell(bandCol(b), RowPerDon));
            grid.setCell(bandCol(b), RowErforderlig, IntToText(v));
        }
    }

    void ljudEffektFordelning() {
        grid.setCell(0, RowFordelning, "Ljudeffektfördelning dB");
        const long double q = ToDecimal(room.DonFlode, fmt, DonDataCell(3));
        const long double v = ToDecimal(g.Luftflow, fmt, TextSource::Field("Luftflow"));
        // No share without a fan flow; none of a terminal without a flow.
        const TextSource cause =
            v != 0.0L && q <= 0.0L ? DonDataCell(3) : TextSource::Field("Luftflow");
        const std::string s = IntToText(
            RoundHalfEven(ReadFrom(cause, [&] { return PowerToLevel(divide(q, v * 1000.0L)); })));
        for (int b = 0; b < BandCount; ++b)
            grid.setCell(bandCol(b), RowFordelning, s);
    }

    void ljudDampningDon() {
        grid.setCell(0, RowDon, "Ljuddämpning don dB");
        for (int b = 0; b < BandCount; ++b)
            grid.setCell(bandCol(b), RowDon, Negated(room.KorrDampn[b]));
    }

    void ljudDampningOvrigt() {
        grid.setCell(0, RowOvrigt, "Summa övrig ljuddämpning dB");
        for (int b = 0; b < BandCount; ++b)
            grid.setCell(bandCol(b), RowOvrigt, Negated(dampning.cell(bandCol(b), 0)));
    }

    void ljudDampningsResultat() {
        grid.setCell(0, RowResultat, "Erforderlig dämpning dB");
        // The row text is written before this check, so the hashes appear under a label.
        if (!state.AcceptLevelOk) {
            setHashes(grid, RowResultat);
            return;
        }
        for (int b = 0; b < BandCount; ++b) {
            SingleSum sum;
            // Rows Fordelning, Don and Ovrigt; the loop stops before the result row.
            for (int r = RowFordelning; r < RowResultat; ++r) {
                const std::string &text = grid.cell(bandCol(b), r);
                // The terminal's attenuation is the user's text; the other rows are ours.
                if (!text.empty())
                    sum.add(
                        ToDecimal(text, fmt, r == RowDon ? KorrektionCell(b, 1) : TextSource{}));
            }
            sum.add(ToDecimal(grid.cell(bandCol(b), RowErforderlig), fmt));
            // The sum is truncated toward zero, not rounded.
            grid.setCell(bandCol(b), RowResultat, IntToText(TruncTowardZero(sum.value())));
        }
    }
};

} // namespace

void SetSummaryHeadings(TextGrid &grid) {
    grid.setCell(0, 0, "Aktivitet");
    // Column 1 gets an empty heading to match its empty cells below.
    grid.setCell(1, 0, "");
    for (int b = 0; b < BandCount; ++b)
        grid.setCell(bandCol(b), 0, BandHeadings[b]);
}

TextGrid MakeSammanResultatGrid() {
    TextGrid grid(SummaryColumnCount, ResultatRowCount);
    SetSummaryHeadings(grid);
    return grid;
}

int DiffLwLpRum(const TRoomData &room) {
    int q = 0, a = 0;
    if (!TryToInteger(room.Q, q) || !TryToInteger(room.Sabine, a))
        return 0;
    // Distans counts tenths: a spin value of 35 means r = 3.5, and an unparsable text falls back
    // to 0, which returns 0.
    const long double r = SpinEditValue(room.Distans, DistansMin) / 10.0L;
    if (r == 0.0L || a == 0)
        return 0;
    try {
        // Q 2, r 3.5 and A 20 give 2 / 153.94 + 0.2 = 0.213, whose level is -6.7; rounded to -7,
        // this returns 7.
        return static_cast<int>(-RoundHalfEven(PowerToLevel(q / (FourPi * r * r) + 4.0L / a)));
    } catch (const MathError &) {
        // When the logarithm has no value, the result is 0, as for the other unusable inputs.
        return 0;
    }
}

int LjudLevelDon(int lwa, const TRoomData &room) {
    switch (room.Filter) {
    case FilterA:
        return lwa;
    case FilterB:
    case FilterC: {
        std::array<long double, BandCount> levels{};
        // Each band starts from the same A-weighted level, so only the per-band corrections make
        // the bands differ.
        for (int b = 0; b < BandCount; ++b)
            levels[b] = static_cast<long double>(lwa) +
                        ToInteger(room.KorrFaktor[b], KorrektionCell(b, 2)) +
                        WeightingCorrection(room.Filter, b);
        return static_cast<int>(RoundHalfEven(LevelSumOf(levels)));
    }
    default:
        // -1 (no filter) lands here.
        return 0;
    }
}

CalcOutcome VisaResultat(const TGeneralData &general, const TRoomData &room,
                         const TextGrid &dampningsGrid, const NumberFormat &fmt, CalcState &state,
                         TextGrid &sammanResultatGrid) {
    CalcOutcome out;
    TextGrid &grid = sammanResultatGrid;
    // A grid with more columns keeps them.
    if (grid.columnCount() < SummaryColumnCount)
        grid.setColumnCount(SummaryColumnCount);
    // Row 0, the headings, survives; the rest is emptied before the row count is fixed at 8.
    grid.clearRows(1);
    grid.setRowCount(ResultatRowCount);
    Calculation calc{general, room, dampningsGrid, fmt, state, grid, out};
    try {
        calc.kalkylAcceptLevel();
        calc.oktavLevelFan();
        calc.oktavLevelFanPerDon();
        calc.eforderligDampning();
        calc.ljudEffektFordelning();
        calc.ljudDampningDon();
        calc.ljudDampningOvrigt();
        calc.ljudDampningsResultat();
    } catch (const ConversionError &e) {
        out.error = e.what();
        out.errorSource = e.source;
    } catch (const MathError &e) {
        out.error = e.message(fmt);
        out.errorSource = e.source;
    }
    return out;
}

bool ResultCellIsMargin(const std::string &text) {
    // Any "-" counts, so "-3" is a margin while "0" is red.
    return text.find('-') != std::string::npos;
}

bool ResultRowIsMet(const TextGrid &grid) {
    const int last = grid.rowCount() - 1;
    // A grid holding only the heading row has no result row to meet.
    if (last < 1)
        return false;
    for (int b = 0; b < BandCount; ++b)
        if (!ResultCellIsMargin(grid.cell(bandCol(b), last)))
            return false;
    return true;
}

} // namespace aurelix
