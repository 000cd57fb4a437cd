// aurelix-cli wall, rw-area, refconv, outdoor and absorption.

#include "cli/AuxCommands.h"

#include "auxcalc/OutdoorSources.h"
#include "auxcalc/RefConversion.h"
#include "auxcalc/RwNewArea.h"
#include "auxcalc/SurfaceAbsorption.h"
#include "auxcalc/WallRw.h"
#include "data/AbsorptionData.h"
#include "data/RecordIo.h"

#include <algorithm>
#include <map>
#include <optional>

namespace aurelix::cli {

namespace {

using Fields = std::vector<std::string>;

// The lines of a TAB-separated file, without line ends; trailing empty lines are dropped,
// empty lines inside stay (an empty row is a row).
bool ReadTsv(const std::string &path, size_t maxFields, std::vector<Fields> &lines, Context &ctx) {
    // Reads the whole file in one call and then splits it on '\n'; a failed read passes on the
    // reader's own error text and stops before any row is made.
    std::string bytes, error;
    if (!ReadFileBytes(path, bytes, error)) {
        ctx.err << error << "\n";
        return false;
    }
    size_t start = 0;
    // Each pass takes one line and moves start past its '\n'. A file ending in '\n' stops at start
    // == size, so the final line end adds no extra row. An empty file yields no rows and ends in
    // the "no rows" message below.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Drops one trailing '\r' so CRLF and LF files split the same way; a '\r' anywhere else
        // stays in the field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Fields fields;
        size_t from = 0;
        // Splits on every tab, so n tabs give n + 1 fields: "a\t\tb" gives "a", "", "b", and an
        // empty line gives one empty field.
        for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            fields.push_back(line.substr(from, tab - from));
        fields.push_back(line.substr(from));
        // The count includes empty trailing fields, so extra trailing tabs can also exceed
        // maxFields. Every earlier line has been pushed, so lines.size() + 1 is this line's
        // 1-based number.
        if (fields.size() > maxFields) {
            ctx.err << path << ", rad " << lines.size() + 1 << ": " << fields.size()
                    << " fält, högst " << maxFields << " väntas\n";
            return false;
        }
        lines.push_back(std::move(fields));
        start = end + 1;
    }
    // A trailing line made only of tabs also counts as empty and is dropped, because all of its
    // fields are empty.
    while (!lines.empty() &&
           std::all_of(lines.back().begin(), lines.back().end(), [](auto &f) { return f.empty(); }))
        lines.pop_back();
    // Also reached by a file holding nothing but empty lines.
    if (lines.empty()) {
        ctx.err << path << ": filen har inga rader\n";
        return false;
    }
    return true;
}

// A short line reads its missing fields as empty, so the rest of its grid row is filled with empty
// cells rather than left as it was.
std::string Field(const Fields &f, size_t i) {
    return i < f.size() ? f[i] : std::string();
}

// Column 0 may be in skip; the first column actually printed never gets a leading tab.
void PrintRow(const TextGrid &g, int row, std::initializer_list<int> skip, std::ostream &out) {
    bool first = true;
    for (int c = 0; c < g.columnCount(); ++c) {
        if (std::find(skip.begin(), skip.end(), c) != skip.end())
            continue;
        out << (first ? "" : "\t") << g.cell(c, row);
        first = false;
    }
    out << "\n";
}

// Marked cells as "<file>, rad N, <heading>: <reason>", rows counted as the file's lines.
void ReportIssues(const CellMarks &marks, const TextGrid &g, int firstLineRow,
                  const std::string &file, std::ostream &err) {
    // The heading joins the issue's column across header rows 0 .. firstLineRow-1 with spaces.
    // File line i sits at grid row i + firstLineRow, so issue.row - firstLineRow + 1 gives back
    // its 1-based line number: with firstLineRow 1, grid row 3 is "rad 3".
    for (const auto &issue : marks.issues()) {
        std::string heading;
        for (int r = 0; r < firstLineRow; ++r)
            heading += (r ? " " : "") + g.cell(issue.col, r);
        err << file << ", rad " << issue.row - firstLineRow + 1 << ", " << heading << ": "
            << issue.reason << "\n";
    }
}

// The end of a grid command: the marked cells, and exit 1 without a result.
int Finish(const CellMarks &marks, const TextGrid &g, int firstLineRow, const std::string &file,
           bool result, Context &ctx) {
    // Marks are printed even when there is a result, so a run can exit 0 and still write messages
    // to err.
    ReportIssues(marks, g, firstLineRow, file, ctx.err);
    if (result)
        return ExitOk;
    ctx.err << "Inget resultat\n";
    return ExitIncomplete;
}

// Options with a value, as --name value or --name=value.
bool ParseValues(const std::vector<std::string> &args, const std::vector<std::string> &names,
                 std::map<std::string, std::string> &values, std::vector<std::string> &positional,
                 Context &ctx) {
    // A repeated option overwrites its earlier value. "--rw=" stores an empty value that still
    // counts as given.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // rfind at position 0 is a prefix test: only arguments beginning with "--" are options.
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        const auto eq = a.find('=');
        const std::string name = a.substr(0, eq);
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            ctx.err << "Okänt argument: " << a << "\n";
            return false;
        }
        if (eq != std::string::npos) {
            values[name] = a.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even when it starts with "--".
            values[name] = args[++i];
        } else {
            ctx.err << name << " kräver ett värde\n";
            return false;
        }
    }
    return true;
}

} // namespace

int CalculateWallFile(const std::string &path, Context &ctx, TextGrid &rwGrid) {
    std::vector<Fields> lines;
    // Field c of a line goes to grid column c, so a line may have at most RwColLastBand + 1
    // fields.
    if (!ReadTsv(path, RwColLastBand + 1, lines, ctx))
        return ExitUsage;
    rwGrid = NewRwGrid(static_cast<int>(lines.size()) + 2);
    WallGrid wall(rwGrid, ctx.fmt);
    for (size_t i = 0; i < lines.size(); ++i) {
        // File line i goes to grid row i + RwWallRow, so the file's first line fills the wall row.
        const int row = static_cast<int>(i) + RwWallRow;
        for (int c = RwColName; c <= RwColLastBand; ++c)
            if (!(row == RwWallRow && c == RwColName)) // the wall row is "Vägg"
                rwGrid.setCell(c, row, Field(lines[i], c));
    }
    // The steps run in this order: the grid-exit step once, then the per-row step for every row
    // from the wall row up to but not including resultRow, then the calculation, whose bool says
    // whether there is a result.
    wall.RwGridExit();
    for (int row = RwWallRow; row < wall.resultRow(); ++row)
        wall.OktavTillRw(row);
    const bool result = wall.RwCalcButtonClick();
    // Finish reports the marks and turns the bool into ExitOk or ExitIncomplete.
    return Finish(wall.marks(), rwGrid, RwWallRow, path, result, ctx);
}

int RunWall(const std::vector<std::string> &args, Context &ctx) {
    if (args.size() != 1) {
        ctx.err << "Användning: aurelix-cli wall FIL.tsv\n";
        return ExitUsage;
    }
    TextGrid grid;
    const int rc = CalculateWallFile(args[0], ctx, grid);
    // Only an unreadable file stops here. With ExitIncomplete the grid is still printed and rc is
    // returned unchanged.
    if (rc == ExitUsage)
        return rc;
    // A second WallGrid over the filled grid supplies resultRow and the deviations; it gets no
    // input of its own.
    const WallGrid wall(grid, ctx.fmt);
    // Prints from the wall row through resultRow inclusive.
    for (int row = RwWallRow; row <= wall.resultRow(); ++row)
        PrintRow(grid, row, {}, ctx.out);
    // Deviations are printed only for rows whose RwColFel cell has text. The printed row is the
    // grid row, not the file line.
    for (int row = RwWallRow; row < wall.resultRow(); ++row)
        if (!grid.cell(RwColFel, row).empty())
            for (const auto &d : wall.DeviationsOf(row)) {
                std::string label = d.label;
                // Drops a trailing " = ", so "X = " prints as "X"; labels of three characters or
                // fewer are left as they are.
                if (label.size() > 3 && label.compare(label.size() - 3, 3, " = ") == 0)
                    label.resize(label.size() - 3);
                ctx.out << "deviation\t" << row << "\t" << label << "\t" << d.value << "\n";
            }
    return rc;
}

int RunRwArea(const std::vector<std::string> &args, Context &ctx) {
    std::map<std::string, std::string> v;
    std::vector<std::string> positional;
    const std::vector<std::string> names = {"--area-before", "--area-after", "--diameter-before",
                                            "--diameter-after", "--rw"};
    const bool parsed = ParseValues(args, names, v, positional, ctx);
    // Two equal counts mean both or neither of a pair was given, so exactly one of area and
    // diameter is required for before and for after. --rw is required and no positional argument
    // is allowed.
    if (!parsed || !positional.empty() || !v.count("--rw") ||
        v.count("--area-before") == v.count("--diameter-before") ||
        v.count("--area-after") == v.count("--diameter-after")) {
        ctx.err << "Användning: aurelix-cli rw-area (--area-before A | --diameter-before D)"
                   " (--area-after A | --diameter-after D) --rw R\n"
                   "  areor i m2, diametrar i mm\n";
        return ExitUsage;
    }
    RwAreaPanel panel(ctx.fmt);
    // operator[] on an absent option inserts an empty text, so the unused member of each pair
    // reaches the panel empty.
    panel.fields.RwBef = v["--rw"];
    panel.fields.AreaBef = v["--area-before"];
    panel.fields.AreaNy = v["--area-after"];
    panel.fields.DiamBef = v["--diameter-before"];
    panel.fields.DiamNy = v["--diameter-after"];
    // Both diameter handlers run before the calculation, even when the areas were given and the
    // diameters are empty.
    panel.DiamBefChange();
    panel.DiamNyChange();
    const bool shown = panel.RwNyClick();
    // Every field the panel marks red gets its message in this fixed order, whether or not a
    // result is shown.
    const std::pair<RwAreaField, const char *> fields[] = {
        {RwAreaField::DiamBef, "--diameter-before: ger ingen area"},
        {RwAreaField::DiamNy, "--diameter-after: ger ingen area"},
        {RwAreaField::AreaBef, "--area-before: ska vara ett tal större än 0"},
        {RwAreaField::AreaNy, "--area-after: ska vara ett tal större än 0"},
        {RwAreaField::RwBef, "--rw: ska vara ett tal skilt från 0"}};
    for (const auto &[field, text] : fields)
        if (panel.isRed(field))
            ctx.err << text << "\n";
    if (!shown) {
        ctx.err << "Inget resultat\n";
        return ExitIncomplete;
    }
    // Prints the panel's own RwNy text unchanged.
    ctx.out << panel.fields.RwNy << "\n";
    return ExitOk;
}

int RunRefconv(const std::vector<std::string> &args, Context &ctx) {
    std::map<std::string, std::string> v;
    std::vector<std::string> positional;
    // Links each field to its option; the same table gives the accepted names, fills the fields
    // and names the red fields.
    const std::pair<RefField, const char *> options[] = {{RefField::RefGiven, "--real-area"},
                                                         {RefField::RefWanted, "--cat-area"},
                                                         {RefField::DistGiven, "--real-distance"},
                                                         {RefField::DistWanted, "--cat-distance"},
                                                         {RefField::dBWanted, "--level"}};
    std::vector<std::string> names;
    for (const auto &o : options)
        names.push_back(o.second);
    const bool parsed = ParseValues(args, names, v, positional, ctx);
    // v holds only accepted names and a repeat overwrites, so equal sizes mean that each of the
    // five options was given.
    if (!parsed || !positional.empty() || v.size() != names.size()) {
        ctx.err << "Användning: aurelix-cli refconv --real-area A --real-distance r"
                   " --cat-area A0 --cat-distance r0 --level L\n"
                   "  areor i m2 Sabine (heltal), avstånd i m, nivå i dB (heltal)\n";
        return ExitUsage;
    }
    RefFields fields;
    for (const auto &[field, name] : options)
        fields.text(field) = v[name];
    const RefOutcome outcome = RefCalcButtonClick(fields, ctx.fmt);
    if (!outcome.ok) {
        for (const auto &[field, name] : options)
            if (outcome.red[static_cast<int>(field)])
                ctx.err << name << ": "
                        << (field == RefField::DistGiven || field == RefField::DistWanted
                                ? "ska vara ett tal större än 0"
                                : "ska vara ett heltal större än 0")
                        << "\n";
        return ExitIncomplete;
    }
    ctx.out << fields.RefResult << "\n";
    return ExitOk;
}

int CalculateOutdoorFile(const std::string &path, Context &ctx, TextGrid &avstGrid,
                         std::array<std::string, 3> &weighted) {
    std::vector<Fields> lines;
    // The file omits the hidden column AvstColKorr, so a line holds one field fewer than the grid
    // has columns.
    if (!ReadTsv(path, AvstGridColumns - 1, lines, ctx))
        return ExitUsage;
    avstGrid = NewAvstGrid(static_cast<int>(lines.size()) + 3);
    OutdoorGrid avst(avstGrid, ctx.fmt);
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t f = 0; f < lines[i].size(); ++f) // the hidden column 3 is not in the file
            avstGrid.setCell(f < AvstColKorr ? static_cast<int>(f) : static_cast<int>(f) + 1,
                             static_cast<int>(i) + AvstFirstSourceRow, lines[i][f]);
    const bool result = avst.AvstCalcButtonClick();
    // The three weighted values are copied even when there is no result.
    weighted = {avst.dBAEdit, avst.dBBEdit, avst.dBCEdit};
    return Finish(avst.marks(), avstGrid, AvstFirstSourceRow, path, result, ctx);
}

int RunOutdoor(const std::vector<std::string> &args, Context &ctx) {
    if (args.size() != 1) {
        ctx.err << "Användning: aurelix-cli outdoor FIL.tsv\n";
        return ExitUsage;
    }
    TextGrid grid;
    std::array<std::string, 3> weighted;
    const int rc = CalculateOutdoorFile(args[0], ctx, grid, weighted);
    if (rc == ExitUsage)
        return rc;
    // Prints every row from the first source row to the end of the grid, extra rows included, each
    // without the hidden column.
    for (int row = AvstFirstSourceRow; row < grid.rowCount(); ++row)
        PrintRow(grid, row, {AvstColKorr}, ctx.out);
    ctx.out << weighted[0] << "\t" << weighted[1] << "\t" << weighted[2] << "\n";
    return rc;
}

int CalculateAbsorptionFile(const std::string &path, const std::string &dataName,
                            const std::string &programFolder, Context &ctx, TextGrid &ytGrid,
                            AbsorptionTotals &totals) {
    std::vector<Fields> lines;
    // Field c of a band line goes to grid column c, so a line may have at most YtGridColumns
    // fields.
    if (!ReadTsv(path, YtGridColumns, lines, ctx))
        return ExitUsage;
    // The data file is read only when a line names one of its entries ("#N").
    std::optional<TextGrid> absorp;
    ytGrid = NewYtGrid();
    // Grid row 0 is the heading; file line i goes to row i + 1, so row is also the line's 1-based
    // number.
    ytGrid.setRowCount(static_cast<int>(lines.size()) + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const Fields &f = lines[i];
        ytGrid.setCell(YtColName, row, Field(f, 0));
        ytGrid.setCell(YtColArea, row, Field(f, 1));
        const std::string third = Field(f, 2);
        // A line refers to a data entry only when it has exactly three fields and the third is '#'
        // followed by at least one character. "Golv\t20\t#5" names entry "5"; a lone "#", or "#5"
        // followed by a fourth field, is copied into the band columns as typed.
        if (!(third.size() > 1 && third[0] == '#' && f.size() == 3)) {
            for (int c = YtColFirstBand; c <= YtColLastBand; ++c)
                ytGrid.setCell(c, row, Field(f, c));
            continue;
        }
        if (!absorp) {
            // The data is loaded once, at the first reference, into a one-row grid of
            // YtGridColumns columns. A failed load ends the command with '\r' in its message
            // turned into line breaks.
            absorp.emplace(YtGridColumns, 1);
            const auto load = HamtaAbsoptionsData(programFolder, dataName, ctx.fmt, *absorp);
            if (load.status != AbsorptionLoadStatus::Loaded) {
                std::string message = load.message;
                std::replace(message.begin(), message.end(), '\r', '\n');
                ctx.err << message << "\n";
                return ExitUsage;
            }
        }
        int entry = 1;
        // A linear search from row 1 that compares texts exactly, so "#05" matches only a cell
        // reading "05". The first matching row wins.
        while (entry < absorp->rowCount() && absorp->cell(AbsorpColNr, entry) != third.substr(1))
            ++entry;
        if (entry == absorp->rowCount()) {
            ctx.err << path << ", rad " << row << ": post " << third << " finns inte i " << dataName
                    << "\n";
            return ExitIncomplete;
        }
        // The entry's column-0 text fills the name only when the line left it empty.
        if (ytGrid.cell(YtColName, row).empty())
            ytGrid.setCell(YtColName, row, absorp->cell(0, entry));
        // Band values come from the entry's columns with the same indices as the grid's.
        for (int c = YtColFirstBand; c <= YtColLastBand; ++c)
            ytGrid.setCell(c, row, absorp->cell(c, entry));
    }
    SurfaceTable yt(ytGrid, ctx.fmt);
    const bool result = yt.CalcSabineClick(YtColName, 1);
    // The totals are copied even when there is no result.
    totals = {yt.M2Sabine, yt.bandTotals};
    return Finish(yt.marks(), ytGrid, 1, path, result, ctx);
}

int RunAbsorption(const std::vector<std::string> &args, Context &ctx) {
    std::map<std::string, std::string> v;
    std::vector<std::string> positional;
    const bool parsed = ParseValues(args, {"--data", "--program-folder"}, v, positional, ctx);
    if (!parsed || positional.size() != 1) {
        ctx.err << "Användning: aurelix-cli absorption FIL.tsv [--data NAMN]"
                   " [--program-folder MAPP]\n"
                   "  rader: namn, yta, sex absorptionsfaktorer 125-4000 Hz, eller namn, yta, #N"
                   " (post N i absorptionsdatafilen NAMN.aab, normalt Standard)\n";
        return ExitUsage;
    }
    TextGrid grid;
    AbsorptionTotals totals;
    const int rc = CalculateAbsorptionFile(
        positional[0], v.count("--data") ? v["--data"] : DefaultAbsorptionData,
        v.count("--program-folder") ? v["--program-folder"] : ctx.programFolder, ctx, grid, totals);
    // Unlike wall and outdoor, any exit other than ExitOk stops before output, so an incomplete
    // calculation prints nothing on out.
    if (rc != ExitOk)
        return rc;
    // Prints one tab-separated line of band totals, then the Sabine area on its own line.
    for (int b = 0; b < YtBandCount; ++b)
        ctx.out << (b ? "\t" : "") << totals.bandTotals[b];
    ctx.out << "\n" << totals.m2Sabine << "\n";
    return ExitOk;
}

AuxCommand FindAuxCommand(const std::string &name) {
    // Built once on first use. An unknown name gives nullptr, and the caller then tries its own
    // command table.
    static const std::map<std::string, AuxCommand> commands = {{"wall", RunWall},
                                                               {"rw-area", RunRwArea},
                                                               {"refconv", RunRefconv},
                                                               {"outdoor", RunOutdoor},
                                                               {"absorption", RunAbsorption}};
    const auto it = commands.find(name);
    return it == commands.end() ? nullptr : it->second;
}

void AuxUsage(std::ostream &out) {
    out << "  wall FIL.tsv\n"
           "  rw-area (--area-before A | --diameter-before D) (--area-after A |"
           " --diameter-after D) --rw R\n"
           "  refconv --real-area A --real-distance r --cat-area A0 --cat-distance r0"
           " --level L\n"
           "  outdoor FIL.tsv\n"
           "  absorption FIL.tsv [--data NAMN] [--program-folder MAPP]\n";
}

} // namespace aurelix::cli
