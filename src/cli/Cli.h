#pragma once
// aurelix-cli: the calculations and files from the command line. Output is UTF-8, one
// record per line, fields separated by one TAB. Exit codes: 0 fine; 1 a room incomplete or
// a calculation ended by a conversion error; 2 usage error, unreadable file or refused
// version (message on stderr).

#include "core/NumberFormat.h"

#include <ostream>
#include <string>
#include <vector>

namespace aurelix::cli {

constexpr int ExitOk = 0;
constexpr int ExitIncomplete = 1;
constexpr int ExitUsage = 2;

// argv0 locates the program folder (the folder of the binary).
int Run(const std::vector<std::string> &args, const std::string &argv0, std::ostream &out,
        std::ostream &err);

// The subcommands. `args` is what follows the subcommand name, with --decimal-separator
// already taken out into `fmt`.
struct Context {
    NumberFormat fmt;
    std::string programFolder;
    std::ostream &out;
    std::ostream &err;
};

// Project files (rooms, calc, check, export, import).
int RunRooms(const std::vector<std::string> &args, Context &ctx);
int RunCalc(const std::vector<std::string> &args, Context &ctx);
int RunCheck(const std::vector<std::string> &args, Context &ctx);
int RunExport(const std::vector<std::string> &args, Context &ctx);
int RunImport(const std::vector<std::string> &args, Context &ctx);

// The room report as a PDF file (report). aurelix-cli starts the program aurelix-report
// beside it for this (RunReportProgram), so that no other command loads Qt; aurelix-report,
// and tests, set ReportCommand to RunReportHere (library aurelix_cli_report).
using Command = int (*)(const std::vector<std::string> &args, Context &ctx);
extern Command ReportCommand;
int RunReportProgram(const std::vector<std::string> &args, Context &ctx);
int RunReportHere(const std::vector<std::string> &args, Context &ctx);

// Catalogues (catalogue dump/build, ducts, bends).
int RunCatalogue(const std::vector<std::string> &args, Context &ctx);
int RunDucts(const std::vector<std::string> &args, Context &ctx);
int RunBends(const std::vector<std::string> &args, Context &ctx);

} // namespace aurelix::cli
