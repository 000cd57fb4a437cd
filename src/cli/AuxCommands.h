#pragma once
// aurelix-cli commands for the side calculations of "Övriga beräkningar" and "Absoption":
// wall, rw-area, refconv, outdoor, absorption. Same rules and texts as the window.

#include "cli/Cli.h"
#include "core/TextGrid.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace aurelix::cli {

int RunWall(const std::vector<std::string> &args, Context &ctx);
int RunRwArea(const std::vector<std::string> &args, Context &ctx);
int RunRefconv(const std::vector<std::string> &args, Context &ctx);
int RunOutdoor(const std::vector<std::string> &args, Context &ctx);
int RunAbsorption(const std::vector<std::string> &args, Context &ctx);

// The side-calculation files as their grids after "Beräkna", for the commands above and for
// printing them. Each returns ExitOk, ExitIncomplete (no result; the cells that could not be
// used are named on ctx.err, "Inget resultat" follows) or ExitUsage (the file cannot be read,
// or a data file named by "#N" cannot be loaded; message on ctx.err).

// Lines "name, Rw, area, 125 .. 4000 Hz", the first the wall; rows with complete 125-2000 Hz
// values get the fitted Rw. WallGrid(rwGrid, fmt).DeviationsOf(row) gives a row's deviations.
int CalculateWallFile(const std::string &path, Context &ctx, TextGrid &rwGrid);
// Lines "name, distance, Q, 63 .. 8000 Hz"; `weighted` gets dB(A), dB(B), dB(C).
int CalculateOutdoorFile(const std::string &path, Context &ctx, TextGrid &avstGrid,
                         std::array<std::string, 3> &weighted);
// Lines "name, area, 125 .. 4000 Hz" or "name, area, #N" (entry N of <dataName>.aab in
// `programFolder`).
struct AbsorptionTotals {
    std::string m2Sabine;
    std::array<std::string, 6> bandTotals;
};
inline constexpr const char *DefaultAbsorptionData = "Standard";
int CalculateAbsorptionFile(const std::string &path, const std::string &dataName,
                            const std::string &programFolder, Context &ctx, TextGrid &ytGrid,
                            AbsorptionTotals &totals);

// The command of that name, or nullptr.
using AuxCommand = int (*)(const std::vector<std::string> &, Context &);
AuxCommand FindAuxCommand(const std::string &name);

// The usage lines of these commands.
void AuxUsage(std::ostream &out);

} // namespace aurelix::cli
