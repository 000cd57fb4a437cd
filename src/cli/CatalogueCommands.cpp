// aurelix-cli catalogue dump/build, ducts and bends.

#include "cli/Cli.h"
#include "components/CatalogueLists.h"
#include "components/DuctBendLists.h"
#include "data/CatalogueCsv.h"
#include "data/RecordIo.h"

#include <cmath>

namespace aurelix::cli {

namespace {

// Message texts break lines with "\n"; a "\r" from an older text would move the cursor.
std::string ForTerminal(std::string text) {
    // Every '\r' becomes '\n', so a "\r\n" pair prints as two line breaks.
    for (char &c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

void PrintList(const TextGrid &grid, std::ostream &out) {
    // An empty list is the one empty row the window shows: nothing to print.
    const bool empty = grid.rowCount() == 2 && [&] {
        for (int c = 0; c < grid.columnCount(); ++c)
            if (!grid.cell(c, 1).empty())
                return false;
        return true;
    }();
    if (empty)
        return;
    for (int row = 1; row < grid.rowCount(); ++row) {
        for (int c = 0; c < grid.columnCount(); ++c)
            out << (c ? "\t" : "") << grid.cell(c, row);
        out << "\n";
    }
}

int ReportBuild(const ListBuild &build, const TextGrid &grid, Context &ctx) {
    // Missing and Refused print no list. ConversionError prints the list first and then the
    // message. Any other status is ExitOk.
    if (build.status == ListBuild::Missing || build.status == ListBuild::Refused) {
        ctx.err << ForTerminal(build.message) << "\n";
        return ExitUsage;
    }
    PrintList(grid, ctx.out);
    if (build.status == ListBuild::ConversionError) {
        ctx.err << ForTerminal(build.message) << "\n";
        return ExitIncomplete;
    }
    return ExitOk;
}

int CatalogueUsage(Context &ctx) {
    // Always returns ExitUsage, so callers can return its result directly.
    ctx.err << "Användning: aurelix-cli catalogue dump FIL\n"
               "            aurelix-cli catalogue build SLAG FIL.csv UT\n"
               "SLAG och filändelser: am1 (don), am2 (ljuddämpare), am3 (kanaler), am4 (böjar),"
               " aab (absorptionsdata)\n";
    return ExitUsage;
}

int Dump(const std::string &path, Context &ctx) {
    // The kind comes from the file's extension alone.
    const auto kind = CatalogueKindOfPath(path);
    if (!kind) {
        ctx.err << "Okänd katalogtyp för " << path
                << " (filändelsen ska vara .am1, .am2, .am3, .am4 eller .aab)\n";
        return ExitUsage;
    }
    const auto dump = DumpCatalogueCsv(*kind, path);
    // When the dump fails, nothing is written to out.
    if (!dump.ok) {
        ctx.err << ForTerminal(dump.message) << "\n";
        return ExitUsage;
    }
    ctx.out << dump.text;
    if (!dump.message.empty()) {
        // A damaged file: its whole records are printed, the damage is reported.
        ctx.err << ForTerminal(dump.message) << "\n";
        return ExitUsage;
    }
    return ExitOk;
}

int Build(const std::string &kindName, const std::string &csvPath, const std::string &out,
          Context &ctx) {
    // An unknown kind gets its own message followed by the full usage text.
    const auto kind = CatalogueKindFromName(kindName);
    if (!kind) {
        ctx.err << "Okänt katalogslag: " << kindName << "\n";
        return CatalogueUsage(ctx);
    }
    std::string csv, error;
    if (!ReadFileBytes(csvPath, csv, error)) {
        ctx.err << error << "\n";
        return ExitUsage;
    }
    // The CSV text and the output path go to the builder; a failure message is prefixed with the
    // CSV path.
    const auto build = BuildCatalogueFromCsv(*kind, csv, out);
    if (!build.ok) {
        ctx.err << csvPath << ", " << ForTerminal(build.message) << "\n";
        return ExitUsage;
    }
    return ExitOk;
}

// Options of ducts and bends: flags, and options with a value (also as --name=value).
struct Options {
    std::string programFolder;
    std::string value; // --length or --count
    bool valueGiven = false;
    // flags[f] is set by flagNames[f]; flags beyond flagCount stay false.
    bool flags[2] = {false, false};
};

bool ParseOptions(const std::vector<std::string> &args, const std::string &valueName,
                  const std::string (&flagNames)[2], int flagCount, Options &o, Context &ctx) {
    // The context's program folder is the default; a later --program-folder replaces it.
    o.programFolder = ctx.programFolder;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        std::string name = a, value;
        bool inlineValue = false;
        // Only arguments beginning with "--" are split at '='. A flag written as "--unlined=x" is
        // compared whole below and so is refused.
        if (const auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        if (name == valueName || name == "--program-folder") {
            if (!inlineValue) {
                // The next argument is taken as the value even when it starts with "--". A
                // repeated option keeps its last value.
                if (i + 1 >= args.size()) {
                    ctx.err << name << " kräver ett värde\n";
                    return false;
                }
                value = args[++i];
            }
            if (name == valueName) {
                o.value = value;
                o.valueGiven = true;
            } else {
                o.programFolder = value;
            }
            continue;
        }
        bool known = false;
        for (int f = 0; f < flagCount; ++f) {
            // Only the first flagCount names are compared, so an unused empty name never matches.
            if (a == flagNames[f]) {
                o.flags[f] = true;
                known = true;
            }
        }
        if (!known) {
            ctx.err << "Okänt argument: " << a << "\n";
            return false;
        }
    }
    return true;
}

// --length and --count take either separator, a command-line convenience: a lone ',' or '.'
// becomes the machine's. A text with both is left as typed and refused.
std::string WithMachineSeparator(std::string text, const NumberFormat &fmt) {
    // With both separators present, as in "1,5.2", the text is returned unchanged. Otherwise every
    // ',' and '.' is replaced: with ',' as the machine's separator, "2.5" becomes "2,5" and
    // "1.2.3" becomes "1,2,3".
    if (text.find(',') != std::string::npos && text.find('.') != std::string::npos)
        return text;
    for (char &c : text)
        if (c == ',' || c == '.')
            c = fmt.decimalSeparator;
    return text;
}

// A length is a number of at least 0, a count a whole number of at least 1; anything else
// would print negative or meaningless attenuation. A text that is no number at all goes on
// to the list, which names it as the window does.
bool CheckValue(const std::string &option, const std::string &text, bool whole, Context &ctx) {
    long double value = 0;
    // Empty or unparsable text passes this check and goes on unchanged.
    if (text.empty() || !TryToDecimal(text, ctx.fmt, value))
        return true;
    // A count must be finite, at least 1 and whole: "2,5", "0" and infinity are refused.
    if (whole && !(std::isfinite(value) && value >= 1 && std::trunc(value) == value)) {
        ctx.err << option << " ska vara ett helt antal, minst 1: " << text << "\n";
        return false;
    }
    // NaN fails value >= 0, so it is refused along with negative lengths.
    if (!whole && !(value >= 0 && std::isfinite(value))) {
        ctx.err << option << " ska vara en längd i meter, minst 0: " << text << "\n";
        return false;
    }
    return true;
}

} // namespace

int RunCatalogue(const std::vector<std::string> &args, Context &ctx) {
    // Argument counts must match exactly; anything else prints the usage text.
    if (args.size() == 2 && args[0] == "dump")
        return Dump(args[1], ctx);
    if (args.size() == 4 && args[0] == "build")
        return Build(args[1], args[2], args[3], ctx);
    return CatalogueUsage(ctx);
}

int RunDucts(const std::vector<std::string> &args, Context &ctx) {
    const std::string flags[2] = {"--unlined", ""};
    Options o;
    if (!ParseOptions(args, "--length", flags, 1, o, ctx)) {
        ctx.err
            << "Användning: aurelix-cli ducts [--length L] [--unlined] [--program-folder MAPP]\n";
        return ExitUsage;
    }
    // The separator is normalised before the check, so the check and the list both see the
    // machine's form.
    o.value = WithMachineSeparator(o.value, ctx.fmt);
    if (!CheckValue("--length", o.value, false, ctx))
        return ExitUsage;
    TextGrid grid = NewCatalogueListGrid(CatalogueListKind::Ducts);
    // Ducts are treated as lined unless --unlined was given.
    const auto build = ShowDampning(o.programFolder, o.value, !o.flags[0], ctx.fmt, grid);
    return ReportBuild(build, grid, ctx);
}

int RunBends(const std::vector<std::string> &args, Context &ctx) {
    const std::string flags[2] = {"--no-inlet", "--no-outlet"};
    Options o;
    if (!ParseOptions(args, "--count", flags, 2, o, ctx)) {
        ctx.err << "Användning: aurelix-cli bends [--count N] [--no-inlet] [--no-outlet]"
                   " [--program-folder MAPP]\n";
        return ExitUsage;
    }
    o.value = WithMachineSeparator(o.value, ctx.fmt);
    if (!CheckValue("--count", o.value, true, ctx))
        return ExitUsage;
    TextGrid grid = NewCatalogueListGrid(CatalogueListKind::Bends);
    const auto build =
        VisaBojDampning(o.programFolder, o.value, !o.flags[0], !o.flags[1], ctx.fmt, grid);
    return ReportBuild(build, grid, ctx);
}

} // namespace aurelix::cli
