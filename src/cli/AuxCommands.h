#pragma once
// aurelix-cli commands for the side calculations of "Övriga beräkningar" and "Absoption":
// wall, rw-area, refconv, outdoor, absorption. Same rules and texts as the window.

#include "cli/Cli.h"

#include <ostream>
#include <string>
#include <vector>

namespace aurelix::cli {

int RunWall(const std::vector<std::string> &args, Context &ctx);
int RunRwArea(const std::vector<std::string> &args, Context &ctx);
int RunRefconv(const std::vector<std::string> &args, Context &ctx);
int RunOutdoor(const std::vector<std::string> &args, Context &ctx);
int RunAbsorption(const std::vector<std::string> &args, Context &ctx);

// The command of that name, or nullptr.
using AuxCommand = int (*)(const std::vector<std::string> &, Context &);
AuxCommand FindAuxCommand(const std::string &name);

// The usage lines of these commands.
void AuxUsage(std::ostream &out);

} // namespace aurelix::cli
