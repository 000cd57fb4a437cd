// report: the room report of a project as a PDF file, drawn by the same code as the
// window's "&Print". Needs no display: Qt runs on its offscreen platform. Built into the
// program aurelix-report, which aurelix-cli report starts.

#include "cli/Cli.h"
#include "cli/ProjectReader.h"

#include "core/RoomLoad.h"
#include "core/RoomSummary.h"
#include "data/ProjectFile.h"
#include "reports/RoomReport.h"
#include "ui/ReportPdf.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <filesystem>

namespace aurelix::cli {

namespace {

namespace fs = std::filesystem;

const char *const ReportUsage =
    "Användning: aurelix-cli report PROJEKT.adi [--room N | --all] -o UT.pdf "
    "[--text-height 8..12] [--line-spacing 10..20]";

// Fonts and the PDF writer need a GUI application; the PDF needs no screen, so it runs on
// the offscreen platform unless the user chose another. Made once and kept to the end.
void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no runtime folder and the like) are not the user's
    // business; the command says itself what went wrong.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    static int argc = 1;
    static char name[] = "aurelix-cli";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives until the process ends
    // Qt takes the system locale for everything; number texts keep their own rules.
    std::setlocale(LC_NUMERIC, "C");
}

struct Options {
    std::string project, output;
    std::optional<int> room;
    reports::PrintSettings settings;
};

// A whole number within [lo, hi] after `option`, or nothing.
std::optional<int> Bounded(const std::vector<std::string> &args, size_t &i, int lo, int hi) {
    int v = 0;
    if (i + 1 >= args.size() || !TryToInteger(args[i + 1], v) || v < lo || v > hi)
        return std::nullopt;
    ++i;
    return v;
}

// Nothing when the arguments do not make a command; the message is on stderr then.
std::optional<Options> Parse(const std::vector<std::string> &args, Context &ctx) {
    Options o;
    bool all = false;
    auto refuse = [&](const std::string &why) {
        UsageError(ctx, why + "\n" + ReportUsage);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--all") {
            all = true;
        } else if (a == "--room") {
            const auto n = Bounded(args, i, 1, 1 << 30);
            if (!n)
                return refuse("--room kräver ett rumsnummer");
            o.room = n;
        } else if (a == "-o" || a == "--output") {
            if (i + 1 >= args.size())
                return refuse(a + " kräver ett filnamn");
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
    if (o.project.empty() || o.output.empty() || (all && o.room))
        return refuse("");
    return o;
}

std::string Joined(const std::vector<std::string> &names) {
    std::string s;
    for (const auto &n : names)
        s += (s.empty() ? "" : ", ") + n;
    return s;
}

} // namespace

int RunReportHere(const std::vector<std::string> &args, Context &ctx) {
    const auto options = Parse(args, ctx);
    if (!options)
        return ExitUsage;
    auto project = Open(options->project, ctx);
    if (!project)
        return ExitUsage;
    const size_t count = project->roomCount();
    std::vector<int> rooms;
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
    if (rooms.empty()) {
        ctx.err << "Projektet har inga rum; ingen utskrift sker.\n";
        return ExitIncomplete;
    }
    const TGeneralData general = LoadGeneralFields(project->general(), ctx.fmt);
    try {
        // What the window refuses to print: the general data, then the chosen rooms.
        const auto first = static_cast<size_t>(rooms.front());
        const auto last = static_cast<size_t>(rooms.back());
        if (const auto finding = SoekFel(*project, general, first, last)) {
            ctx.err << reports::FelaktigaDataMessage << "\n"
                    << (finding->room == 0 ? std::string("Allmänna indata")
                                           : "Rum " + std::to_string(finding->room))
                    << ": " << Joined(finding->missing) << "\n";
            return ExitIncomplete;
        }
    } catch (const FileError &e) {
        return UsageError(ctx, e.what());
    }

    EnsureGuiApplication();
    const fs::path file = fs::absolute(options->project).lexically_normal();
    const reports::RoomReportJob job{
        file.stem().string(), fs::path(file).replace_extension().string(), options->settings};
    CalcState state; // kept from room to room, as the window keeps it
    reports::RoomReportOutcome outcome;
    std::string readError;
    auto load = [&](int n) {
        const TRoomData room =
            LoadRoomFields(DecodeRoom(project->room(static_cast<size_t>(n))), general.System);
        const RoomSummaryResult summary = SummarizeRoom(general, room, ctx.fmt, state);
        for (const auto &m : summary.messages)
            ctx.err << "Rum " << n << ": " << m << "\n";
        return reports::RoomReportPageFrom(n, general, room, summary, ctx.fmt);
    };
    QString error;
    const bool written = ui::WriteReportPdf(
        QString::fromStdString(options->output),
        [&](reports::Canvas &canvas) {
            try {
                outcome = reports::PrintRoomReport(canvas, job, rooms, load);
            } catch (const FileError &e) {
                readError = e.what();
                return false;
            }
            return outcome.printed;
        },
        &error);
    if (!readError.empty())
        return UsageError(ctx, readError);
    if (!written)
        return UsageError(ctx, error.toStdString());
    if (!outcome.roomsWithoutResult.empty()) {
        ctx.err << reports::RoomsWithoutResultMessage(outcome.roomsWithoutResult) << "\n";
        return ExitIncomplete;
    }
    return ExitOk;
}

} // namespace aurelix::cli
