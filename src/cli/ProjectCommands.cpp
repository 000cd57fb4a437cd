// rooms, calc, check, export and import: the project file from the command line.

#include "cli/Cli.h"
#include "cli/OverviewCommands.h"
#include "cli/ProjectJson.h"
#include "cli/ProjectReader.h"

#include "core/InputChecks.h"
#include "core/RoomLoad.h"
#include "core/RoomSummary.h"
#include "data/ProjectFile.h"
#include "data/RecordIo.h"

#include <cerrno>
#include <fstream>
#include <optional>

namespace aurelix::cli {

namespace {

namespace fs = std::filesystem;

// A TAB or line break inside a text would split the record; it shows as a blank instead.
void AppendField(std::string &out, std::string_view text) {
    // Only the text just appended is scanned, starting at `start`, so the tag and earlier fields
    // are never rewritten.
    const size_t start = out.size();
    out += text;
    for (size_t i = start; i < out.size(); ++i)
        if (out[i] == '\t' || out[i] == '\n' || out[i] == '\r')
            out[i] = ' ';
}

// One output record: the tag, then TAB-separated fields, ended by a line break. Records are
// collected in a string and written a room at a time.
class Line {
  public:
    // The tag is written at construction, each << adds a TAB and one field, and the destructor
    // ends the record. A temporary Line ends its line at the end of its statement; a named one
    // ends it only when its scope closes.
    Line(std::string &out, std::string_view tag) : out_(out) { out_ += tag; }
    Line &operator<<(std::string_view text) {
        out_ += '\t';
        AppendField(out_, text);
        return *this;
    }
    ~Line() { out_ += '\n'; }

  private:
    std::string &out_;
};

// One grid row as the CLI prints it: column 0 and the eight band columns (column 1 is empty
// in both summary grids).
void GridLine(std::string &out, std::string_view tag, const TextGrid &grid, int row) {
    // Writes column 0, then columns 2 to SummaryColumnCount-1, giving the row text followed by the
    // band values.
    Line line(out, tag);
    line << grid.cell(0, row);
    for (int c = 2; c < SummaryColumnCount; ++c)
        line << grid.cell(c, row);
}

void PrintRoomSummary(size_t number, const TRoomData &room, const RoomSummaryResult &res,
                      std::string &out) {
    // Every room starts with a "room" record holding its number and name, whatever follows it.
    Line(out, "room") << std::to_string(number) << room.RumsNrNamn;
    // A room that stopped with an error gets only that error record, with no "missing" list and no
    // grids.
    if (!res.calculated && res.error) {
        // The sum row did not convert: loading the room ended there.
        Line(out, "error") << *res.error;
        return;
    }
    // Not calculated and no error: one "missing" record lists the room's fields, then the general
    // ones, and no grids follow.
    if (!res.calculated) {
        Line line(out, "missing");
        for (const auto &name : res.missingRoom)
            line << name;
        for (const auto &name : res.missingGeneral)
            line << name;
        return;
    }
    // Input rows stop at the last row holding text. Result rows always run from 1 to
    // ResultatRowCount-1.
    const int lastIn = res.lastIndatRowWithText();
    for (int row = 1; row <= lastIn; ++row)
        GridLine(out, "in", res.sammanIndatGrid, row);
    Line(out, "LwDon") << res.LwDon;
    for (int row = 1; row < ResultatRowCount; ++row)
        GridLine(out, "out", res.sammanResultatGrid, row);
    for (const auto &m : res.messages)
        Line(out, "message") << m;
    // An error can come together with a calculated result. It is printed last, after the grids and
    // messages.
    if (res.error)
        Line(out, "error") << *res.error;
}

} // namespace

int RunRooms(const std::vector<std::string> &args, Context &ctx) {
    if (args.size() != 1)
        return UsageError(ctx, "Användning: aurelix-cli rooms PROJEKT.adi");
    // Open reports its own failure on stderr, so only the exit code is returned here.
    auto project = Open(args[0], ctx);
    if (!project)
        return ExitUsage;
    std::string out;
    try {
        // Rooms are numbered from 1, and each line is the number, a TAB and the room's name.
        for (size_t n = 1; n <= project->roomCount(); ++n) {
            const RecordBytes &rec = project->room(n);
            Line(out, std::to_string(n)) << ReadCountedText(rec.data() + offsets::RumsNrNamn, 15);
        }
    } catch (const FileError &e) {
        // Rooms listed before the read error are still written, then the error goes to stderr with
        // exit code 2.
        ctx.out << out;
        return UsageError(ctx, e.what());
    }
    ctx.out << out;
    return ExitOk;
}

int RunCalc(const std::vector<std::string> &args, Context &ctx) {
    const char *usage = "Användning: aurelix-cli calc PROJEKT.adi [--room N | --all] [--json]";
    std::string file;
    std::optional<int> only;
    bool all = false, json = false;
    // Options may come in any order around the file name. The first argument not starting with
    // "--" is the file. A second such argument, or any unknown option, is a usage error.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all") {
            all = true;
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--room") {
            int n = 0;
            // --room needs a following argument that parses as an integer; ++i then skips that
            // number so it is not read as the file name.
            if (i + 1 >= args.size() || !TryToInteger(args[i + 1], n))
                return UsageError(ctx, "--room kräver ett rumsnummer\n" + std::string(usage));
            only = n;
            ++i;
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            return UsageError(ctx, "Okänt argument: " + args[i] + "\n" + usage);
        }
    }
    // Without --room every room is computed anyway, so --all only matters as a conflict with
    // --room.
    if (file.empty() || (all && only))
        return UsageError(ctx, usage);
    auto project = Open(file, ctx);
    if (!project)
        return ExitUsage;
    const size_t count = project->roomCount();
    size_t first = 1, last = count;
    if (only) {
        // Example: in a project with 5 rooms, --room 0 or --room 6 is refused with the room count,
        // while --room 3 sets both first and last to 3.
        if (*only < 1 || static_cast<size_t>(*only) > count)
            return UsageError(ctx, "Rum " + std::to_string(*only) + " finns inte; projektet har " +
                                       std::to_string(count) + " rum.");
        first = last = static_cast<size_t>(*only);
    }
    // The general record is loaded once and shared by every room of the run.
    const TGeneralData general = LoadGeneralFields(project->general(), ctx.fmt);
    // One state for the run, as the window keeps it while the user steps from room to room.
    CalcState state;
    int rc = ExitOk;
    std::string out;
    // One room and one result reused from room to room: nothing is rebuilt for each room.
    TRoomData room;
    RoomSummaryResult res;
    try {
        for (size_t n = first; n <= last; ++n) {
            DecodeRoomForCalc(project->room(n), room);
            LoadRoomFieldsInPlace(room, general.System);
            SummarizeRoom(general, room, ctx.fmt, state, res);
            // The string is cleared for each room, so it holds only that room, and it is written
            // before the next room is decoded.
            out.clear();
            if (json)
                PrintRoomJson(n, room, res, ctx.fmt, out);
            else
                PrintRoomSummary(n, room, res, out);
            ctx.out << out;
            // A failed room does not stop the loop. Later rooms are still computed, and the exit
            // code becomes 1.
            if (!res.calculated || res.error)
                rc = ExitIncomplete;
        }
    } catch (const FileError &e) {
        // Rooms before the unreadable record have already been written to the output.
        return UsageError(ctx, e.what());
    }
    return rc;
}

int RunCheck(const std::vector<std::string> &args, Context &ctx) {
    if (args.size() != 1)
        return UsageError(ctx, "Användning: aurelix-cli check PROJEKT.adi");
    auto project = Open(args[0], ctx);
    if (!project)
        return ExitUsage;
    const TGeneralData general = LoadGeneralFields(project->general(), ctx.fmt);
    std::optional<Finding> finding;
    try {
        // Searches the general record and rooms 1 to roomCount; an empty result means nothing is
        // missing.
        finding = SoekFel(*project, general, 1, project->roomCount());
    } catch (const FileError &e) {
        return UsageError(ctx, e.what());
    }
    if (!finding) {
        ctx.out << "ok\n";
        return ExitOk;
    }
    std::string out;
    {
        // Room 0 stands for the general record. Example output: "general", a TAB and the names, or
        // "room", a TAB, the room number and the names.
        Line line(out, finding->room == 0 ? "general" : "room");
        if (finding->room != 0)
            line << std::to_string(finding->room);
        for (const auto &name : finding->missing)
            line << name;
    }
    ctx.out << out;
    return ExitIncomplete;
}

int RunExport(const std::vector<std::string> &args, Context &ctx) {
    const char *usage = "Användning: aurelix-cli export PROJEKT.adi [--no-raw]";
    std::string file;
    // The base64 "raw" text is included for each record unless --no-raw is given.
    bool withRaw = true;
    for (const auto &a : args) {
        if (a == "--no-raw")
            withRaw = false;
        else if (file.empty() && a.rfind("--", 0) != 0)
            file = a;
        else
            return UsageError(ctx, "Okänt argument: " + a + "\n" + usage);
    }
    if (file.empty())
        return UsageError(ctx, usage);
    auto project = Open(file, ctx);
    if (!project)
        return ExitUsage;
    // Written record by record: the memory it takes does not grow with the rooms.
    try {
        // The lambda hands out one record at a time by index: 0 for the general record and 1 to
        // roomCount for the rooms. If reading fails midway, the rooms already written stay on
        // stdout.
        WriteProjectJson(
            project->roomCount(),
            [&](size_t index) -> const RecordBytes & { return project->record(index); }, withRaw,
            ctx.out);
    } catch (const FileError &e) {
        return UsageError(ctx, e.what());
    }
    return ExitOk;
}

int RunImport(const std::vector<std::string> &args, Context &ctx) {
    if (args.size() != 2)
        return UsageError(ctx, "Användning: aurelix-cli import PROJEKT.json UT.adi");
    const std::string &in = args[0];
    const fs::path out = args[1];
    std::vector<RecordBytes> records;
    std::vector<std::string> warnings;
    std::string text, error;
    // The whole input file is read into memory before parsing.
    if (!ReadFileBytes(in, text, error))
        return UsageError(ctx, error);
    try {
        Json doc;
        // Parse errors are caught here so they get their own message. Errors thrown later by
        // ProjectFromJson go to the outer handlers.
        try {
            doc = Json::parse(text);
        } catch (const nlohmann::json::exception &e) {
            // A syntax error, and also a number beyond the range of a double.
            return UsageError(ctx, in + " är ingen giltig JSON: " + e.what());
        }
        records = ProjectFromJson(doc, warnings);
    } catch (const ProjectJsonError &e) {
        return UsageError(ctx, in + ": " + e.what());
    } catch (const nlohmann::json::exception &e) {
        return UsageError(ctx, in + ": " + e.what());
    }
    // Warnings go to stderr and do not stop the import. The file is written with the values as
    // stored.
    for (const auto &w : warnings)
        ctx.err << "Varning: " << w << "\n";
    try {
        // The output is written only after the whole document has converted, so an invalid input
        // never leads to a write.
        projectfile::WriteAllAtomic(out, records);
    } catch (const std::exception &e) {
        return UsageError(ctx, e.what());
    }
    return ExitOk;
}

} // namespace aurelix::cli
