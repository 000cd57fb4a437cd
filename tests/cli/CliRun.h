#pragma once
// One aurelix-cli command run in the test's process: its exit code, output and messages.

#include "cli/Cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace aurelix::cli::test {

struct Result {
    int rc;
    std::string out, err;
};

inline Result Cli(const std::vector<std::string> &args) {
    std::ostringstream out, err;
    const int rc = cli::Run(args, "aurelix-cli", out, err);
    return {rc, out.str(), err.str()};
}

} // namespace aurelix::cli::test
