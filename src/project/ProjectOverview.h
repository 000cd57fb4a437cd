#pragma once
// Every room of a project at a glance: the summary of each room, run in room order with one
// calculation state as aurelix-cli calc --all and stepping through the rooms do, turned into
// one overview row per room.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/RoomOverview.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

namespace aurelix {

// Called after each room with the rooms done and the total; returning false stops the run
// (the rows so far are returned).
using OverviewProgress = std::function<bool(size_t done, size_t total)>;

// The stored records as read from the file (the window's load rules are applied here).
std::vector<RoomOverviewRow> OverviewOfRooms(const TGeneralData &storedGeneral,
                                             const std::vector<TRoomData> &storedRooms,
                                             const NumberFormat &fmt,
                                             const OverviewProgress &progress = {});

// The whole project file. Throws FileError with the user's message for a damaged file or a
// refused version.
std::vector<RoomOverviewRow> OverviewOfProject(const std::filesystem::path &file,
                                               const NumberFormat &fmt,
                                               const OverviewProgress &progress = {});

} // namespace aurelix
