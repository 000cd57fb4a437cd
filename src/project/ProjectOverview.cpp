#include "project/ProjectOverview.h"

#include "core/RoomLoad.h"
#include "core/RoomSummary.h"
#include "data/ProjectFile.h"

namespace aurelix {

std::vector<RoomOverviewRow> OverviewOfRooms(const TGeneralData &storedGeneral,
                                             const std::vector<TRoomData> &storedRooms,
                                             const NumberFormat &fmt,
                                             const OverviewProgress &progress) {
    const TGeneralData general = LoadGeneralFields(storedGeneral, fmt);
    CalcState state;
    std::vector<RoomOverviewRow> rows;
    rows.reserve(storedRooms.size());
    for (size_t i = 0; i < storedRooms.size(); ++i) {
        const TRoomData room = LoadRoomFields(storedRooms[i], general.System);
        const RoomSummaryResult res = SummarizeRoom(general, room, fmt, state);
        rows.push_back(OverviewRowOf(static_cast<int>(i + 1), room, res, fmt));
        if (progress && !progress(i + 1, storedRooms.size()))
            break;
    }
    return rows;
}

std::vector<RoomOverviewRow> OverviewOfProject(const std::filesystem::path &file,
                                               const NumberFormat &fmt,
                                               const OverviewProgress &progress) {
    const ProjectContents project = LoadProject(file);
    return OverviewOfRooms(project.general, project.rooms, fmt, progress);
}

} // namespace aurelix
