/*
 * Builds the duct and bend lists of the catalogue window from the program folder's catalogues, and
 * finds rows in the duct list. ShowDampning pairs the duct sides of one lining and multiplies
 * their summed attenuation by the length; VisaBojDampning scales each bend's attenuation by the
 * number of bends. Both go through BuildList, which leaves the grid untouched when the catalogue
 * cannot be used and otherwise resets the grid before filling it. DuctBendPanels holds the folder,
 * the number format and both grids, rebuilds a list on each change of the length or count field,
 * and reports once per object when an information message is due.
 */
#include "components/DuctBendLists.h"

#include "components/CatalogueLists.h"
#include "core/Decibel.h"
#include "data/CatalogueFiles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace aurelix {

const char *const LengthInfoCaption = "Aurelix";
const char *const LengthInfoText = "Ljuddämpning bör inte räknas\nför längre raksträcka än 5 m "
                                   "\nom det inte finns böjar på\nmax 5 m avstånd";
const char *const BendInfoCaption = "Information - böjar";
const std::vector<std::string> BendInfoLines = {"b-min är fritt mått mellan isoleringen.",
                                                "Isolertjocklek minst b*0,1.",
                                                "Längd isolering minst 2*b.",
                                                "",
                                                "Typ Rekt = Rektangulär yttersida.",
                                                "Typ Cirk = Cirkulär böj eller ",
                                                "rektangulär böj med ytterradie.",
                                                "",
                                                "Detta exempel har isolering i",
                                                "böjens utgång men ej i ingång."};
const char *const BendHint = "Isolertjocklek min 0,1*b";

namespace {

// A number text of a catalogue or of the length field: its separator is adapted first, as
// the files may come from a machine of the other kind.
long double Number(const std::string &text, const NumberFormat &fmt) {
    return ToDecimal(DecimalFormat(text, fmt), fmt);
}

// Truncates toward zero, so 12.9 gives 12 and -3.7 gives -3. A math error becomes a
// ConversionError, so that BuildList's catch ends the fill.
std::string TruncText(long double value) {
    try {
        return IntToText(TruncTowardZero(value));
    } catch (const MathError &e) {
        throw ConversionError(e.what());
    }
}

// Row 0 keeps the headings, and row 1 is the single empty data row that an empty list shows.
void ResetToOneEmptyRow(TextGrid &grid) {
    if (grid.columnCount() < CatalogueListColumns)
        grid.setColumnCount(CatalogueListColumns);
    grid.setRowCount(2);
    grid.clearRow(1);
}

// A catalogue that cannot be used leaves the list as it was. Otherwise the old rows go, so
// an empty catalogue or a failure on the first value shows an empty list, never the rows of
// an earlier build; `fill` writes the new rows and a value that does not convert stops it.
template <typename Record, typename Fill>
ListBuild BuildList(const CatalogueRead<Record> &read, TextGrid &grid, Fill fill) {
    ListBuild result;
    if (!read.usable()) {
        result.status = ListBuild::Missing;
        result.message = read.message;
        return result;
    }
    // Rows written before a failing value stay in the grid; only the rows of an earlier build are
    // gone.
    ResetToOneEmptyRow(grid);
    try {
        fill(read.records);
    } catch (const ConversionError &e) {
        result.status = ListBuild::ConversionError;
        result.message = e.what();
    }
    return result;
}

// A value of the panel that no list can be built from: no rows, and the reason.
ListBuild Refuse(TextGrid &grid, std::string message) {
    ResetToOneEmptyRow(grid);
    return {ListBuild::Refused, std::move(message)};
}

} // namespace

ListBuild ShowDampning(const std::string &programFolder, const std::string &lengthText, bool lined,
                       const NumberFormat &fmt, TextGrid &kanalGrid) {
    // Only a length that parses and is below zero is refused; a text that does not parse goes on
    // to the build.
    if (long double l = 0; TryToDecimal(DecimalFormat(lengthText, fmt), fmt, l) && l < 0)
        return Refuse(kanalGrid, "Längden " + lengthText + " är negativ");
    return BuildList(ReadDuctCatalogue(programFolder), kanalGrid, [&](const auto &records) {
        // An empty length counts as 0, so every value in the list is then 0.
        const float length =
            lengthText.empty() ? 0.0f : static_cast<float>(Number(lengthText, fmt));
        // One side's value in band k: the bare duct, plus its lining when that is ticked.
        auto sideValue = [&](const TDuctRecord &side, int k) {
            long double v = Number(side.Dampning[k], fmt);
            if (lined)
                v += Number(side.IsolDampning[k], fmt);
            return v;
        };
        int nextRow = 1;
        for (size_t i = 0; i < records.size(); ++i) {
            const auto &first = records[i];
            std::array<float, 8> h{};
            for (int k = 0; k < 8; ++k)
                h[k] = static_cast<float>(sideValue(first, k));
            // Each side is paired with itself and with each later side of the same lining, up to
            // the first record of another lining. With sides 100 and 200 of one lining, the rows
            // are 100x100, 100x200 and 200x200.
            for (size_t j = i; j < records.size() && records[j].Isolering == first.Isolering; ++j) {
                const auto &second = records[j];
                std::array<std::string, 8> values;
                for (int k = 0; k < 8; ++k)
                    values[k] = TruncText(static_cast<long double>(length) *
                                          (static_cast<long double>(h[k]) + sideValue(second, k)));
                // The grid grows one row at a time, because the number of pairs is not known in
                // advance.
                if (nextRow >= kanalGrid.rowCount())
                    kanalGrid.setRowCount(nextRow + 1);
                kanalGrid.setCell(0, nextRow, first.Isolering);
                kanalGrid.setCell(1, nextRow, first.Sida + "x" + second.Sida);
                for (int k = 0; k < 8; ++k)
                    kanalGrid.setCell(2 + k, nextRow, values[k]);
                ++nextRow;
            }
        }
    });
}

std::string KalkBojDampning(const std::string &hza1, const std::string &hza2,
                            const std::string &hza3, const std::string &countText, bool inlet,
                            bool outlet, const NumberFormat &fmt) {
    // Single precision throughout, the texts in the machine's own format.
    float a = static_cast<float>(ToDecimal(hza1, fmt));
    // Each ticked lining adds its band value. A base of 2 plus an inlet lining of 1, with inlet
    // ticked, gives 3, and a count of 3 then gives 9.
    if (inlet)
        a = a + static_cast<float>(ToDecimal(hza2, fmt));
    if (outlet)
        a = a + static_cast<float>(ToDecimal(hza3, fmt));
    // An empty count gives 0 without being parsed.
    const float b = countText.empty() ? 0.0f : static_cast<float>(ToDecimal(countText, fmt)) * a;
    return TruncText(static_cast<long double>(b));
}

ListBuild VisaBojDampning(const std::string &programFolder, const std::string &countText,
                          bool inlet, bool outlet, const NumberFormat &fmt, TextGrid &bojGrid) {
    // A count that parses but is zero, negative or fractional, such as 2.5, is refused; a text
    // that does not parse is left to the build.
    if (long double n = 0; TryToDecimal(countText, fmt, n) && (n <= 0 || n != std::trunc(n)))
        return Refuse(bojGrid, "Antalet böjar " + countText + " är inget heltal större än 0");
    return BuildList(ReadBendCatalogue(programFolder), bojGrid, [&](const auto &records) {
        // There is one row per bend after the headings, and always at least the one empty data
        // row.
        bojGrid.setRowCount(std::max<int>(2, static_cast<int>(records.size()) + 1));
        for (size_t r = 0; r < records.size(); ++r) {
            const auto &bend = records[r];
            const int row = static_cast<int>(r) + 1;
            bojGrid.setCell(1, row, bend.FrittMatt);
            bojGrid.setCell(0, row, bend.BojTyp);
            for (int k = 0; k < 8; ++k)
                bojGrid.setCell(2 + k, row,
                                KalkBojDampning(bend.Dampning[k], bend.IngIsol[k], bend.UtgIsol[k],
                                                countText, inlet, outlet, fmt));
        }
    });
}

DuctBendPanels::DuctBendPanels(std::string programFolder, NumberFormat fmt)
    : DuctBendPanels(std::move(programFolder), fmt, ownKanal_, ownBoj_) {}

DuctBendPanels::DuctBendPanels(std::string programFolder, NumberFormat fmt, TextGrid &kanal,
                               TextGrid &boj)
    : programFolder_(std::move(programFolder)), fmt_(fmt), kanal_(kanal), boj_(boj) {
    // Set up in place: a view may already watch these grids.
    SetCatalogueListHeadings(kanal_, CatalogueListKind::Ducts);
    SetCatalogueListHeadings(boj_, CatalogueListKind::Bends);
    ResetToOneEmptyRow(kanal_);
    ResetToOneEmptyRow(boj_);
}

DuctBendPanels::LengthChange DuctBendPanels::LangdKanalChange(const std::string &lengthText,
                                                              bool lined) {
    LengthChange change;
    change.lengthEmpty = lengthText.empty();
    change.build = ShowDampning(programFolder_, lengthText, lined, fmt_, kanal_);
    // The length message is due only once per object, and only for a length that parses and is
    // above 5.
    if (!lengthText.empty() && !lengthInfoShown_) {
        long double length = 0;
        if (TryToDecimal(DecimalFormat(lengthText, fmt_), fmt_, length) && length > 5) {
            change.showLengthInfo = true;
            lengthInfoShown_ = true;
        }
    }
    return change;
}

DuctBendPanels::CountChange DuctBendPanels::BojAntalChange(const std::string &countText, bool inlet,
                                                           bool outlet) {
    CountChange change;
    change.countEmpty = countText.empty();
    change.build = VisaBojDampning(programFolder_, countText, inlet, outlet, fmt_, boj_);
    // The bend message is due on the first count change whatever the count is, and never again
    // after that.
    if (!bendInfoShown_) {
        change.showBendInfo = true;
        bendInfoShown_ = true;
    }
    return change;
}

std::vector<std::string> SearchLinings(const TextGrid &kanalGrid) {
    std::vector<std::string> items;
    for (int row = 1; row < kanalGrid.rowCount(); ++row) {
        const std::string &lining = kanalGrid.cell(0, row);
        // The one empty row of an empty list names no lining.
        if (!lining.empty() && (items.empty() || items.back() != lining))
            items.push_back(lining);
    }
    return items;
}

DimSearch SearchDim(const TextGrid &kanalGrid, const std::string &lining, const std::string &side1,
                    const std::string &side2, const NumberFormat &fmt) {
    DimSearch search{-1, side1, side2, {}};
    if (!side1.empty() && !side2.empty()) {
        long double a = 0, b = 0;
        // When either side fails to parse, the message names the first side that fails and no row
        // is searched.
        if (!TryToDecimal(side1, fmt, a) || !TryToDecimal(side2, fmt, b)) {
            search.error = "'" + (TryToDecimal(side1, fmt, a) ? side2 : side1) +
                           "' är inte ett giltigt decimaltal";
            return search;
        }
        // When both sides are given, they are ordered smaller first, and the result returns the
        // ordered texts.
        if (a > b)
            std::swap(search.side1, search.side2);
    }
    for (int row = 1; row < kanalGrid.rowCount(); ++row) {
        if (kanalGrid.cell(0, row) != lining)
            continue;
        const std::string &size = kanalGrid.cell(1, row);
        const size_t x = size.find('x');
        const std::string before = x == std::string::npos ? size : size.substr(0, x);
        const std::string after = x == std::string::npos ? std::string() : size.substr(x + 1);
        // Sides are compared as text, not as numbers. With side1 "100" alone, the row 100x200
        // matches by the part before the x, but "100.0" would not match it. With neither side
        // given, the lining's first row matches.
        bool match;
        if (search.side1.empty() && search.side2.empty())
            match = true;
        else if (search.side2.empty())
            match = before == search.side1;
        else if (search.side1.empty())
            match = after == search.side2;
        else
            match = size == search.side1 + "x" + search.side2;
        if (match) {
            search.row = row;
            return search;
        }
    }
    // When no row matches, row stays -1.
    return search;
}

} // namespace aurelix
