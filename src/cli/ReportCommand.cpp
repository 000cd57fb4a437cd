// report: the room report of a project, or the report of a wall, outdoor or absorption file,
// as a PDF file, drawn by the same code as the window's "&Print". Needs no display: Qt runs
// on its offscreen platform. Built into the program aurelix-report, which aurelix-cli report
// starts.

#include "cli/AuxCommands.h"
#include "cli/Cli.h"
#include "cli/ProjectReader.h"

#include "core/RoomLoad.h"
#include "core/RoomSummary.h"
#include "data/ProjectFile.h"
#include "project/ProjectOverview.h"
#include "reports/AuxReports.h"
#include "reports/RoomReport.h"
#include "ui/ReportPdf.h"

#include <QDate>
#include <QGuiApplication>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace aurelix::cli {

namespace {

namespace fs = std::filesystem;

// Printed after every refusal from Parse, below the reason; an empty reason leaves one blank line
// above it.
const char *const ReportUsage =
    "Användning: aurelix-cli report PROJEKT.adi [--room N | --all] [--overview] -o UT.pdf "
    "[--text-height 8..12] [--line-spacing 10..20]\n"
    "  eller:    aurelix-cli report [PROJEKT.adi [--room N]] (--wall FIL.tsv | --outdoor FIL.tsv"
    " | --absorption FIL.tsv [--data NAMN]) [--room-name TEXT] -o UT.pdf ...";

// Fonts and the PDF writer need a GUI application; the PDF needs no screen, so it runs on
// the offscreen platform unless the user chose another. Made once and kept to the end.
void EnsureGuiApplication() {
    // A second call, or a caller that already made an application, keeps the existing one and its
    // message handler.
    if (QCoreApplication::instance())
        return;
    // A platform the user set in QT_QPA_PLATFORM is kept; only an unset or empty variable becomes
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no runtime folder and the like) are not the user's
    // business; the command says itself what went wrong.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Debug, info and warning messages are dropped; critical and fatal ones go to stderr, one
        // per line.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Static because QGuiApplication keeps references to argc and argv for its whole life; locals
    // would be gone after the return.
    static int argc = 1;
    static char name[] = "aurelix-cli";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives until the process ends
    // Qt takes the system locale for everything; number texts keep their own rules.
    std::setlocale(LC_NUMERIC, "C");
}

// None is the room report of a project; the other values choose which file report RunAuxReport
// makes.
enum class AuxKind { None, Wall, Outdoor, Absorption };

struct Options {
    std::string project, output;
    // Set by --room. Parse only bounds it to 1..2^30; the project's room count is checked after
    // opening.
    std::optional<int> room;
    reports::PrintSettings settings;
    bool overview = false;
    AuxKind aux = AuxKind::None;
    // The file given after --wall, --outdoor or --absorption.
    std::string auxFile;
    // dataName comes from --data (absorption only), roomName from --room-name (wall and absorption
    // only).
    std::optional<std::string> dataName, roomName;
};

// A whole number within [lo, hi] after `option`, or nothing.
std::optional<int> Bounded(const std::vector<std::string> &args, size_t &i, int lo, int hi) {
    int v = 0;
    // The value is consumed only on success: i moves onto it, so the caller's loop goes on after
    // it, and on failure i stays at the option. E.g. --text-height 9 with bounds 8..12 gives 9;
    // 13, "x" or a missing value give nothing.
    if (i + 1 >= args.size() || !TryToInteger(args[i + 1], v) || v < lo || v > hi)
        return std::nullopt;
    ++i;
    return v;
}

// Nothing when the arguments do not make a command; the message is on stderr then.
std::optional<Options> Parse(const std::vector<std::string> &args, Context &ctx) {
    Options o;
    // --all is only checked against --room. Without --room every room is reported anyway, so the
    // flag is never stored in Options.
    bool all = false;
    // Prints the reason and the usage, then yields nullopt, which converts to the empty
    // optional<Options> return.
    auto refuse = [&](const std::string &why) {
        UsageError(ctx, why + "\n" + ReportUsage);
        return std::nullopt;
    };
    // The three file kinds exclude each other: the first one found sets o.aux, and a second one is
    // refused.
    const std::pair<const char *, AuxKind> auxOptions[] = {{"--wall", AuxKind::Wall},
                                                           {"--outdoor", AuxKind::Outdoor},
                                                           {"--absorption", AuxKind::Absorption}};
    // Takes the next argument as the value even if it starts with '-'; false when the option is
    // the last argument.
    auto value = [&](size_t &i, std::string &into) {
        if (i + 1 >= args.size())
            return false;
        into = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        const auto aux = std::find_if(std::begin(auxOptions), std::end(auxOptions),
                                      [&](const auto &o) { return a == o.first; });
        if (aux != std::end(auxOptions)) {
            if (o.aux != AuxKind::None)
                return refuse("Bara en av --wall, --outdoor och --absorption åt gången");
            o.aux = aux->second;
            if (!value(i, o.auxFile))
                return refuse(a + " kräver en fil");
        } else if (a == "--data" || a == "--room-name") {
            std::string v;
            if (!value(i, v))
                return refuse(a + " kräver ett värde");
            (a == "--data" ? o.dataName : o.roomName) = v;
        } else if (a == "--overview") {
            o.overview = true;
        } else if (a == "--all") {
            all = true;
        } else if (a == "--room") {
            // The upper bound only keeps the number in int range.
            const auto n = Bounded(args, i, 1, 1 << 30);
            if (!n)
                return refuse("--room kräver ett rumsnummer");
            o.room = n;
        } else if (a == "-o" || a == "--output") {
            if (i + 1 >= args.size())
                return refuse(a + " kräver ett filnamn");
            // -o given twice keeps the last file name.
            o.output = args[++i];
        } else if (a == "--text-height") {
            const auto v = Bounded(args, i, reports::MinTextHeight, reports::MaxTextHeight);
            if (!v)
                return refuse("--text-height kräver en texthöjd 8 till 12");
            o.settings.textHeight = *v;
        } else if (a == "--line-spacing") {
            const auto v = Bounded(args, i, reports::MinLineSpacing, reports::MaxLineSpacing);
            if (!v)
                return refuse("--line-spacing kräver ett radavstånd 10 till 20");
            o.settings.lineSpacing = *v;
        } else if (o.project.empty() && a.rfind("-", 0) != 0) {
            o.project = a;
        } else {
            return refuse("Okänt argument: " + a);
        }
    }
    // An output file is always required, and --all with --room contradict each other; both cases
    // print only the usage text.
    if (o.output.empty() || (all && o.room))
        return refuse("");
    // The room report needs a project and takes none of the file-report options.
    if (o.aux == AuxKind::None) {
        if (o.project.empty())
            return refuse("");
        if (o.dataName || o.roomName)
            return refuse("--data och --room-name hör till --wall, --outdoor och --absorption");
    } else {
        // A file report takes the project only for its header, and the room-report options are
        // refused.
        if (all || o.overview)
            return refuse("--all och --overview hör till rumsrapporten");
        if (o.dataName && o.aux != AuxKind::Absorption)
            return refuse("--data hör till --absorption");
        if (o.roomName && o.aux == AuxKind::Outdoor)
            return refuse("--room-name hör till --wall och --absorption");
    }
    return o;
}

// Joins with ", ", e.g. {a, b, c} gives "a, b, c"; an empty list gives an empty text.
std::string Joined(const std::vector<std::string> &names) {
    std::string s;
    for (const auto &n : names)
        s += (s.empty() ? "" : ", ") + n;
    return s;
}

// The PDF from a drawing; false with the message on ctx.err when it cannot be written.
bool WritePdf(const Options &o, const ui::ReportDrawing &draw, Context &ctx) {
    // The application has to exist before WriteReportPdf uses fonts and the PDF writer.
    EnsureGuiApplication();
    QString error;
    if (ui::WriteReportPdf(QString::fromStdString(o.output), draw, &error))
        return true;
    ctx.err << error.toStdString() << "\n";
    return false;
}

// A wall, outdoor or absorption file calculated as its command does and printed; the
// project, when given, fills the header as the window's open project does.
int RunAuxReport(const Options &o, Context &ctx) {
    reports::AuxReportJob job;
    job.settings = o.settings;
    // Without --room the header shows room 1.
    job.roomNumber = o.room.value_or(1);
    // The title is the file's name without folder or extension; a given project replaces it with
    // the project's name.
    job.title = fs::path(o.auxFile).stem().string();
    if (!o.project.empty()) {
        auto project = Open(o.project, ctx);
        if (!project)
            return ExitUsage;
        // Checked here against the opened project, e.g. --room 5 on a 3-room project is refused
        // with ExitUsage.
        if (o.room && static_cast<size_t>(*o.room) > project->roomCount())
            return UsageError(ctx, "Rum " + std::to_string(*o.room) +
                                       " finns inte; projektet har " +
                                       std::to_string(project->roomCount()) + " rum.");
        const TGeneralData general = LoadGeneralFields(project->general(), ctx.fmt);
        const fs::path file = fs::absolute(o.project).lexically_normal();
        job.title = file.stem().string();
        // The project path without extension, e.g. /p/x.adi gives /p/x.
        job.projectPath = fs::path(file).replace_extension().string();
        job.anl1 = general.Anl1;
        job.anl2 = general.Anl2;
        job.signatur = general.Signatur;
    }
    // An absent --room-name prints as an empty name.
    const std::string roomName = o.roomName.value_or("");
    // Filled by the calculation of the chosen kind. The print lambdas reach job and ctx by
    // reference, so all of these must stay alive until WritePdf returns.
    TextGrid grid;
    std::function<reports::AuxReportOutcome(reports::Canvas &)> print;
    std::string refusal;
    AbsorptionTotals totals;
    std::array<std::string, 3> weighted;
    int rc = ExitOk;
    switch (o.aux) {
    case AuxKind::Wall: {
        rc = CalculateWallFile(o.auxFile, ctx, grid);
        const reports::WallReport report{grid, roomName, reports::RowsWithDeviations(grid)};
        refusal = reports::WallReportRefusal(report, ctx.fmt);
        // report is a block-local, so it is captured by copy; job and ctx are captured by
        // reference.
        print = [&, report](reports::Canvas &c) {
            return reports::PrintWallReport(c, job, report, ctx.fmt);
        };
        break;
    }
    case AuxKind::Outdoor: {
        rc = CalculateOutdoorFile(o.auxFile, ctx, grid, weighted);
        const reports::OutdoorReport report{grid, weighted};
        refusal = reports::OutdoorReportRefusal(report, ctx.fmt);
        print = [&, report](reports::Canvas &c) {
            return reports::PrintOutdoorReport(c, job, report, ctx.fmt);
        };
        break;
    }
    case AuxKind::Absorption: {
        rc = CalculateAbsorptionFile(o.auxFile, o.dataName.value_or(DefaultAbsorptionData),
                                     ctx.programFolder, ctx, grid, totals);
        const reports::AbsorptionReport report{grid, roomName, totals.m2Sabine, totals.bandTotals};
        refusal = reports::AbsorptionReportRefusal(report, ctx.fmt);
        print = [&, report](reports::Canvas &c) {
            return reports::PrintAbsorptionReport(c, job, report, ctx.fmt);
        };
        break;
    }
    // Cannot come from RunReportHere, which calls this only for the file kinds; it keeps the
    // switch complete.
    case AuxKind::None:
        return ExitUsage;
    }
    // Only ExitUsage from the calculation stops the report; any other code still leads to printing
    // unless the report is refused.
    if (rc == ExitUsage)
        return rc;
    // A report the window would refuse gives its reason and ExitIncomplete, and no PDF is written.
    if (!refusal.empty()) {
        ctx.err << refusal << "\n";
        return ExitIncomplete;
    }
    // Set after the print lambdas were made; they see it because they capture job by reference.
    job.today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // The drawing passes on only whether anything was printed; the rest of the outcome is dropped.
    return WritePdf(
               o, [&](reports::Canvas &c) { return print(c).printed; }, ctx)
               ? ExitOk
               : ExitUsage;
}

} // namespace

int RunReportHere(const std::vector<std::string> &args, Context &ctx) {
    const auto options = Parse(args, ctx);
    // Parse has already printed the reason.
    if (!options)
        return ExitUsage;
    // File reports follow their own path, with the project optional.
    if (options->aux != AuxKind::None)
        return RunAuxReport(*options, ctx);
    auto project = Open(options->project, ctx);
    if (!project)
        return ExitUsage;
    const size_t count = project->roomCount();
    std::vector<int> rooms;
    // --room picks one room; otherwise every room 1..count is taken in order.
    if (options->room) {
        if (static_cast<size_t>(*options->room) > count)
            return UsageError(ctx, "Rum " + std::to_string(*options->room) +
                                       " finns inte; projektet har " + std::to_string(count) +
                                       " rum.");
        rooms.push_back(*options->room);
    } else {
        for (size_t n = 1; n <= count; ++n)
            rooms.push_back(static_cast<int>(n));
    }
    // Only reached without --room on a project with no rooms; --room on such a project is refused
    // above as out of range.
    if (rooms.empty()) {
        ctx.err << "Projektet har inga rum; ingen utskrift sker.\n";
        return ExitIncomplete;
    }
    const TGeneralData general = LoadGeneralFields(project->general(), ctx.fmt);
    try {
        // What the window refuses to print: the general data, then the chosen rooms.
        const auto first = static_cast<size_t>(rooms.front());
        const auto last = static_cast<size_t>(rooms.back());
        // Stops at the first finding. The general data shows as "Allmänna indata" and a room by
        // its number, e.g. "Rum 3: a, b", and the exit is ExitIncomplete.
        if (const auto finding = SoekFel(*project, general, first, last)) {
            ctx.err << reports::FelaktigaDataMessage << "\n"
                    << (finding->room == 0 ? std::string("Allmänna indata")
                                           : "Rum " + std::to_string(finding->room))
                    << ": " << Joined(finding->missing) << "\n";
            return ExitIncomplete;
        }
    } catch (const FileError &e) {
        // A failed record read during the check becomes a usage error, not incomplete data.
        return UsageError(ctx, e.what());
    }

    // Named as in the file report: the title from the file stem, the path without extension.
    const fs::path file = fs::absolute(options->project).lexically_normal();
    reports::RoomReportJob job{file.stem().string(), fs::path(file).replace_extension().string(),
                               options->settings};
    // The overview reads the project again by its path, so its read errors are caught here
    // separately.
    if (options->overview) {
        try {
            job.overview = reports::OverviewPages{general, OverviewOfProject(file, ctx.fmt)};
        } catch (const FileError &e) {
            return UsageError(ctx, e.what());
        }
    }
    // One state is shared by every load call, in the order PrintRoomReport asks for rooms.
    CalcState state; // kept from room to room, as the window keeps it
    reports::RoomReportOutcome outcome;
    std::string readError;
    // Called by PrintRoomReport for each room. It decodes room n from the reader, summarises it
    // with the shared state, writes each message to stderr as "Rum n: ..." and returns the page
    // data.
    auto load = [&](int n) {
        const TRoomData room =
            LoadRoomFields(DecodeRoom(project->room(static_cast<size_t>(n))), general.System);
        const RoomSummaryResult summary = SummarizeRoom(general, room, ctx.fmt, state);
        for (const auto &m : summary.messages)
            ctx.err << "Rum " << n << ": " << m << "\n";
        return reports::RoomReportPageFrom(n, general, room, summary, ctx.fmt);
    };
    // The application has to exist before WriteReportPdf uses fonts and the PDF writer.
    EnsureGuiApplication();
    QString error;
    const bool written = ui::WriteReportPdf(
        QString::fromStdString(options->output),
        [&](reports::Canvas &canvas) {
            // A FileError while loading a room is caught inside the drawing callback and kept for
            // after the writer returns; returning false tells the writer nothing was printed.
            try {
                outcome = reports::PrintRoomReport(canvas, job, rooms, load);
            } catch (const FileError &e) {
                readError = e.what();
                return false;
            }
            return outcome.printed;
        },
        &error);
    // The read error is reported first, since it also explains a failed write.
    if (!readError.empty())
        return UsageError(ctx, readError);
    if (!written)
        return UsageError(ctx, error.toStdString());
    // The PDF is still written when rooms lack a result; those rooms are named on stderr and the
    // exit is ExitIncomplete.
    if (!outcome.roomsWithoutResult.empty()) {
        ctx.err << reports::RoomsWithoutResultMessage(outcome.roomsWithoutResult) << "\n";
        return ExitIncomplete;
    }
    return ExitOk;
}

} // namespace aurelix::cli
