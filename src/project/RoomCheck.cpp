/*
 * Runs the general presence check and then, room by room, decodes only the checked fields of each
 * stored record into one reused TRoomData, stopping at the first room with missing inputs.
 */
#include "project/RoomCheck.h"

#include "core/InputChecks.h"
#include "core/RoomLoad.h"
#include "data/ProjectRecord.h"

namespace aurelix {

RoomCheckStop CheckRoomRecords(projectfile::RecordReader &records, const TGeneralData &general,
                               size_t first, size_t last) {
    if (auto missing = MissingGeneralInputs(general); !missing.empty())
        return {0, std::move(missing)};
    TRoomData room;
    for (size_t n = first; n <= last; ++n) {
        DecodeRoomInputs(records.record(n), room);
        LoadRoomFieldsInPlace(room, general.System);
        if (auto missing = MissingRoomInputs(room); !missing.empty())
            return {n, std::move(missing)};
    }
    // With first 3 and last 5 all passing, room is 5; with first greater than last no record is
    // read and room is 0.
    return {first <= last ? last : 0, {}};
}

} // namespace aurelix
