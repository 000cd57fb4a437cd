#include "cli/Cli.h"

namespace aurelix::cli {

namespace {
int NotBuilt(Context &ctx) {
    ctx.err << "Kommandot finns inte ännu i denna version\n";
    return ExitUsage;
}
} // namespace

int RunCatalogue(const std::vector<std::string> &, Context &ctx) { return NotBuilt(ctx); }
int RunDucts(const std::vector<std::string> &, Context &ctx) { return NotBuilt(ctx); }
int RunBends(const std::vector<std::string> &, Context &ctx) { return NotBuilt(ctx); }

} // namespace aurelix::cli
