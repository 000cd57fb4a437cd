#pragma once
// One room at a glance, from the same summary the "Sammanställning" tab shows: the verdict
// of its last result row, the worst band, the band levels a chart draws and the room's NR
// and NC. Shared by the project overview window, the band chart and aurelix-cli.

#include "core/NoiseRating.h"
#include "core/RoomSummary.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace aurelix {

enum class Verdict {
    Uppfyllt,     // every band of the last row holds a "-" (a margin)
    Saknas,       // attenuation still missing in some band ("0" counts, as the summary's red)
    GarEj,        // "Går ej": terminals and ducts alone use up the permitted level
    Ofullstandig, // the input checks found missing inputs
    FelIIndata,   // a text that does not convert ended the summing or the calculation
};

// The band levels of a calculated room, in dB re 20 uPa at the listening distance.
struct BandChartData {
    bool available = false; // false unless the last result row holds numbers
    std::string filterText; // the room's filter, "dB(A)" ..
    // The fan's sound through the duct system and the room's terminals, per band: the fan
    // spectrum less the flow share, the terminal's and the other attenuation, for all the
    // room's terminals, less the room's level difference.
    std::array<double, BandCount> roomLevel{};
    // The permitted fan level per terminal in the same terms.
    std::array<double, BandCount> permittedLevel{};
    // The last result row: attenuation still missing (>= 0, red) or a margin (< 0, green).
    std::array<int, BandCount> result{};
    NoiseRating nr, nc; // of roomLevel
};

struct RoomOverviewRow {
    int number = 0;
    std::string RumsNrNamn;
    std::string MaxLjudLevel;
    std::string filterText;
    std::string LwDon;
    int worstBand = -1; // the band of the highest last-row value; -1 without a result
    int worstValue = 0; // that value: missing (>= 0) or, when negative, the smallest margin
    Verdict verdict = Verdict::Ofullstandig;
    std::string verdictText; // "uppfyllt", "saknas 3 dB", "går ej", "ofullständig", "fel i indata"
    std::string detail;      // the missing inputs, the error or the message, for a tooltip
    BandChartData chart;
};

// From the result grid as VisaResultat left it: not available unless all its band cells
// convert (a run ended by an error or "Går ej" leaves texts that do not).
BandChartData ChartDataOf(const TRoomData &room, const TextGrid &sammanResultatGrid,
                          const NumberFormat &fmt);
BandChartData ChartDataOf(const TRoomData &room, const RoomSummaryResult &res,
                          const NumberFormat &fmt);
RoomOverviewRow OverviewRowOf(int number, const TRoomData &room, const RoomSummaryResult &res,
                              const NumberFormat &fmt);

// The overview table's columns, as the window heads them and aurelix-cli overview prints them.
enum OverviewColumn {
    ColNummer,
    ColRumsNrNamn,
    ColMaxLjudLevel,
    ColFilter,
    ColLwDon,
    ColSamstaBand,
    ColErforderlig,
    ColResultat,
    OverviewColumnCount
};
extern const std::array<const char *, OverviewColumnCount> OverviewColumnTitles;
std::string OverviewCellText(const RoomOverviewRow &row, int column);
// A key that sorts a column as a user expects: numbers as numbers (an empty or foreign text
// first), the verdict from the worst (an input error) to met rooms with the largest margin
// last. Empty for the text columns (the room and the filter), which sort by their text.
std::optional<double> OverviewSortKey(const RoomOverviewRow &row, int column);

} // namespace aurelix
