#pragma once
// "Sök fel" over the stored records without showing a room: the general check, then room by
// room the presence check of each room as it would be shown. Only the fields the check reads
// are decoded, so the window can run it over every room and show just the one it ends on.

#include "core/ProjectData.h"
#include "data/ProjectFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace aurelix {

struct RoomCheckStop {
    // 0 when the general data is incomplete; otherwise the first incomplete room, or the last
    // room checked when all pass (0 when there are none).
    size_t room = 0;
    std::vector<std::string> missing; // empty when everything passed
};

// `general` is the general record as shown (LoadGeneralFields); rooms first..last are checked
// in order. Throws FileError when a record cannot be read.
RoomCheckStop CheckRoomRecords(projectfile::RecordReader &records, const TGeneralData &general,
                               size_t first, size_t last);

} // namespace aurelix
