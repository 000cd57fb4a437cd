/*
 * Turns a project's rooms into two forms for scripts. The overview command prints a TAB-separated
 * table: a heading line, then one line per room from OverviewOfProject and OverviewCellText. calc
 * --json prints a one-line JSON object per room that joins the room's input texts, the summary
 * grids of a RoomSummaryResult, and the verdict and NR/NC values from OverviewRowOf. Cells that
 * parse become JSON numbers; placeholder text becomes null, so a script never has to parse the
 * placeholders itself.
 */
#include "cli/OverviewCommands.h"

#include "core/RoomOverview.h"
#include "data/ProjectFile.h"
#include "project/ProjectOverview.h"

#include <nlohmann/json.hpp>

namespace aurelix::cli {

namespace {

using Json = nlohmann::ordered_json;

// A TAB or line break inside a name would split the line; it shows as a blank.
std::string Field(std::string text) {
    // The text is a copy taken by value, so the caller's string is untouched. Each CR, LF or TAB
    // becomes exactly one space, so the field keeps its length.
    for (char &c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// A cell as a number, or null when it holds none ("", "####", "-").
Json CellNumber(const std::string &text, const NumberFormat &fmt) {
    // Integers are tried first, so "12" stays the JSON integer 12 rather than 12.0. Only text that
    // fails that test goes through the decimal parser with the run's separator. Anything that
    // fails both, including "", becomes null.
    int whole = 0;
    if (TryToInteger(text, whole))
        return whole;
    long double v = 0;
    if (TryToDecimal(text, fmt, v))
        return static_cast<double>(v);
    return nullptr;
}

// Grid rows 1..last: the row text, and the eight band values when the row has any.
Json GridRows(const TextGrid &grid, int last, const NumberFormat &fmt) {
    Json rows = Json::array();
    // Row 0 is never emitted. The loop also stops at the grid's last row, so a `last` beyond
    // rowCount cannot read past the grid.
    for (int r = 1; r <= last && r < grid.rowCount(); ++r) {
        Json row = {{"text", grid.cell(0, r)}};
        bool any = false;
        Json bands = Json::array();
        for (int b = 0; b < BandCount; ++b) {
            // The band values sit in columns 2 to 2+BandCount-1; column 1 is not read.
            const std::string &cell = grid.cell(2 + b, r);
            any = any || !cell.empty();
            bands.push_back(CellNumber(cell, fmt));
        }
        // A row whose band cells are all empty gets no "band" key at all. A row with even one
        // filled cell gets all the entries, with the empty ones as null.
        if (any)
            row["band"] = bands;
        rows.push_back(row);
    }
    return rows;
}

Json RatingJson(const NoiseRating &r, const char *name) {
    return {{"varde", r.value},
            {"text", r.text(name)},
            {"band", BandHeadings[r.band]},
            {"exakt", r.exact}};
}

} // namespace

void PrintRoomJson(size_t number, const TRoomData &room, const RoomSummaryResult &res,
                   const NumberFormat &fmt, std::string &out) {
    // The verdict, the worst band and NR/NC come from the same row builder the overview table
    // uses, so both outputs agree for the same room and format.
    const RoomOverviewRow row = OverviewRowOf(static_cast<int>(number), room, res, fmt);
    Json o;
    o["nummer"] = number;
    o["RumsNrNamn"] = room.RumsNrNamn;
    o["indata"] = {
        {"MaxLjudLevel", CellNumber(room.MaxLjudLevel, fmt)},
        {"filter", FilterText(room.Filter)},
        {"Distans", CellNumber(room.Distans, fmt)},
        {"AntalDon", CellNumber(room.AntalDon, fmt)},
        {"Q", CellNumber(room.Q, fmt)},
        {"Sabine", CellNumber(room.Sabine, fmt)},
        {"DonLw", CellNumber(room.DonLw, fmt)},
        {"DonFlode", CellNumber(room.DonFlode, fmt)},
        {"sammanstallning", GridRows(res.sammanIndatGrid, res.lastIndatRowWithText(), fmt)}};
    o["LwDon"] = CellNumber(res.LwDon, fmt);
    // An uncalculated room gives an empty array instead of whatever the result grid still holds.
    o["resultat"] = res.calculated ? GridRows(res.sammanResultatGrid, ResultatRowCount - 1, fmt)
                                   : Json::array();
    o["bedomning"] = row.verdictText;
    // A negative worstBand means there is no worst band. Both keys are then left out rather than
    // set to null.
    if (row.worstBand >= 0) {
        o["samsta_band"] = BandHeadings[row.worstBand];
        o["erforderlig_dampning"] = row.worstValue;
    }
    o["saknas"] = res.missingRoom;
    // "saknas" is one array: the room's missing fields first, then the general record's.
    for (const auto &name : res.missingGeneral)
        o["saknas"].push_back(name);
    o["meddelanden"] = res.messages;
    o["fel"] = res.error ? Json(*res.error) : Json(nullptr);
    if (row.chart.available) {
        o["NR"] = RatingJson(row.chart.nr, "NR");
        o["NC"] = RatingJson(row.chart.nc, "NC");
    } else {
        o["NR"] = nullptr;
        o["NC"] = nullptr;
    }
    // Texts from the file may hold bytes that are no UTF-8 after all; they must not stop the run.
    out += o.dump(-1, ' ', false, Json::error_handler_t::replace);
    out += '\n';
}

int RunOverview(const std::vector<std::string> &args, Context &ctx) {
    // Exactly one argument is allowed, and it must not start with "--". A lone option is refused
    // rather than taken as a file name.
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
        ctx.err << "Användning: aurelix-cli overview PROJEKT.adi\n";
        return ExitUsage;
    }
    std::vector<RoomOverviewRow> rows;
    try {
        // Any exception while opening or summarising the project ends the command with exit code 2
        // and its message on stderr, before anything is printed.
        rows = OverviewOfProject(args[0], ctx.fmt);
    } catch (const std::exception &e) {
        ctx.err << e.what() << "\n";
        return ExitUsage;
    }
    std::string out;
    for (int c = 0; c < OverviewColumnCount; ++c)
        out += std::string(c ? "\t" : "") + OverviewColumnTitles[c];
    out += '\n';
    int rc = ExitOk;
    for (const auto &row : rows) {
        for (int c = 0; c < OverviewColumnCount; ++c)
            out += (c ? "\t" : "") + Field(OverviewCellText(row, c));
        out += '\n';
        // Every room is still printed. A room that is incomplete or has input errors only raises
        // the exit code to 1.
        if (row.verdict == Verdict::Ofullstandig || row.verdict == Verdict::FelIIndata)
            rc = ExitIncomplete;
    }
    ctx.out << out;
    return rc;
}

} // namespace aurelix::cli
