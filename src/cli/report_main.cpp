// aurelix-report: aurelix-cli's report command, started by aurelix-cli report.
#include "cli/Cli.h"

#include <iostream>

int main(int argc, char **argv) {
    aurelix::cli::ReportCommand = aurelix::cli::RunReportHere;
    std::vector<std::string> args(argv + 1, argv + argc);
    return aurelix::cli::Run(args, argv[0], std::cout, std::cerr);
}
