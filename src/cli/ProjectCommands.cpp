#include "cli/Cli.h"

namespace aurelix::cli {

namespace {
int NotBuilt(Context &ctx) {
    ctx.err << "Kommandot finns inte ännu i denna version\n";
    return ExitUsage;
}
} // namespace

int RunRooms(const std::vector<std::string> &, Context &ctx) { return NotBuilt(ctx); }
int RunCalc(const std::vector<std::string> &, Context &ctx) { return NotBuilt(ctx); }
int RunCheck(const std::vector<std::string> &, Context &ctx) { return NotBuilt(ctx); }
int RunExport(const std::vector<std::string> &, Context &ctx) { return NotBuilt(ctx); }
int RunImport(const std::vector<std::string> &, Context &ctx) { return NotBuilt(ctx); }

} // namespace aurelix::cli
