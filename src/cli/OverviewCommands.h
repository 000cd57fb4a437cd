#pragma once
// aurelix-cli overview and the JSON form of calc: the project at a glance, for scripts and
// spreadsheets.

#include "cli/Cli.h"
#include "core/ProjectData.h"
#include "core/RoomSummary.h"

#include <string>
#include <vector>

namespace aurelix::cli {

// overview PROJEKT.adi: a heading line, then one TAB-separated line per room.
int RunOverview(const std::vector<std::string> &args, Context &ctx);

// calc --json: one JSON object per room on a line of its own, with the input summary, every
// result row as numbers (null where a cell holds no number), the verdict, NR and NC.
void PrintRoomJson(size_t number, const TRoomData &room, const RoomSummaryResult &res,
                   const NumberFormat &fmt, std::string &out);

} // namespace aurelix::cli
