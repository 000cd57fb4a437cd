/*
 * Run removes --decimal-separator from anywhere in the arguments, fixes the number format from it
 * or from the system locale, and finds the program folder from the running executable. It hands
 * the first remaining argument to the side-calculation commands first and to its own table second;
 * commands from its table run inside a handler that turns exceptions into messages. The report
 * command is carried out by a separate aurelix-report program in the program folder, which gets
 * the chosen separator passed on.
 */
#include "cli/Cli.h"
#include "cli/AuxCommands.h"
#include "cli/OverviewCommands.h"

#include "project/ProgramFolders.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <map>

extern char **environ;

namespace aurelix::cli {

namespace {

// The machine's decimal separator as the system locale gives it.
NumberFormat SystemNumberFormat() {
    // The empty name selects the environment's numeric locale. It is set back to "C" afterwards,
    // so the process keeps C-locale number handling; any separator other than ',' becomes '.'.
    std::setlocale(LC_NUMERIC, "");
    const lconv *lc = std::localeconv();
    const char sep = (lc && lc->decimal_point && lc->decimal_point[0]) ? lc->decimal_point[0] : '.';
    std::setlocale(LC_NUMERIC, "C");
    return NumberFormat{sep == ',' ? ',' : '.'};
}

std::string ProgramFolderOf(const std::string &argv0) {
    std::error_code ec;
    // /proc/self/exe gives the running executable's path. When it cannot be read, argv0 is made
    // absolute against the current directory instead.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        exe = std::filesystem::absolute(argv0, ec);
    return ProgramFolderFor(exe.parent_path()).string();
}

void Usage(std::ostream &err) {
    err << "Användning: aurelix-cli [--decimal-separator , | .] KOMMANDO ...\n"
           "  rooms PROJEKT.adi\n"
           "  calc PROJEKT.adi [--room N | --all] [--json]\n"
           "  overview PROJEKT.adi\n"
           "  check PROJEKT.adi\n"
           "  export PROJEKT.adi\n"
           "  import PROJEKT.json UT.adi\n"
           "  report PROJEKT.adi [--room N | --all] [--overview] -o UT.pdf [--text-height 8..12]\n"
           "         [--line-spacing 10..20]\n"
           "  report [PROJEKT.adi [--room N]] (--wall FIL.tsv | --outdoor FIL.tsv |\n"
           "         --absorption FIL.tsv [--data NAMN]) [--room-name TEXT] -o UT.pdf ...\n"
           "  catalogue dump FIL\n"
           "  catalogue build SLAG FIL.csv UT\n"
           "  ducts [--length L] [--unlined] [--program-folder MAPP]\n"
           "  bends [--count N] [--no-inlet] [--no-outlet] [--program-folder MAPP]\n";
    AuxUsage(err);
}

} // namespace

int Run(const std::vector<std::string> &argsIn, const std::string &argv0, std::ostream &out,
        std::ostream &err) {
    std::vector<std::string> args;
    std::string separator;
    // The option is removed wherever it appears, even after the command, and the last one given
    // wins.
    for (size_t i = 0; i < argsIn.size(); ++i) {
        if (argsIn[i] == "--decimal-separator") {
            if (i + 1 >= argsIn.size()) {
                err << "--decimal-separator kräver , eller .\n";
                return ExitUsage;
            }
            separator = argsIn[++i];
        } else if (argsIn[i].rfind("--decimal-separator=", 0) == 0) {
            // substr(20) skips the 20 characters of "--decimal-separator=". An empty value falls
            // back to the system format.
            separator = argsIn[i].substr(20);
        } else {
            args.push_back(argsIn[i]);
        }
    }
    NumberFormat fmt;
    if (separator.empty())
        fmt = SystemNumberFormat();
    else if (separator == "," || separator == ".")
        fmt = NumberFormat{separator[0]};
    else {
        err << "Okänd decimalavskiljare: " << separator << " (använd , eller .)\n";
        return ExitUsage;
    }
    if (args.empty()) {
        Usage(err);
        return ExitUsage;
    }
    // Help is recognised only as the first remaining argument, and it goes to out with exit 0.
    if (args[0] == "--help" || args[0] == "-h") {
        Usage(out);
        return ExitOk;
    }
    Context ctx{fmt, ProgramFolderOf(argv0), out, err};
    // Side-calculation names are looked up first, so such a name would shadow an entry of the
    // table below.
    if (const AuxCommand aux = FindAuxCommand(args[0]))
        return aux(std::vector<std::string>(args.begin() + 1, args.end()), ctx);
    const std::map<std::string, Command> commands = {
        {"rooms", RunRooms},      {"calc", RunCalc},     {"check", RunCheck},
        {"export", RunExport},    {"import", RunImport}, {"catalogue", RunCatalogue},
        {"ducts", RunDucts},      {"bends", RunBends},   {"report", ReportCommand},
        {"overview", RunOverview}};
    auto it = commands.find(args[0]);
    if (it == commands.end()) {
        err << "Okänt kommando: " << args[0] << "\n";
        Usage(err);
        return ExitUsage;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // The last guard: whatever a command failed to catch ends as a message, never an abort.
    try {
        return it->second(rest, ctx);
    } catch (const std::exception &e) {
        err << args[0] << ": " << e.what() << "\n";
    } catch (...) {
        err << args[0] << ": okänt fel\n";
    }
    return ExitUsage;
}

// The table calls through this variable, so whatever it holds handles "report".
Command ReportCommand = RunReportProgram;

int RunReportProgram(const std::vector<std::string> &args, Context &ctx) {
    const std::string program =
        (std::filesystem::path(ctx.programFolder) / "aurelix-report").string();
    // The child gets the separator in use followed by "report" and the user's arguments.
    std::vector<std::string> argv = {program, "--decimal-separator",
                                     std::string(1, ctx.fmt.decimalSeparator), "report"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char *> cargv;
    for (auto &a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    // Flushing first puts buffered output ahead of anything the child writes.
    ctx.out.flush();
    ctx.err.flush();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, cargv.data(), environ) != 0) {
        ctx.err << "Kan inte starta " << program << "\n";
        return ExitUsage;
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it. The child's exit code is passed through; a
    // child that did not exit normally gives ExitUsage.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : ExitUsage;
}

} // namespace aurelix::cli
