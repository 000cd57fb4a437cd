/*
 * Opens and checks a project for the commands. The constructor decodes record 0 and refuses any
 * Version other than the program's major version. Open turns any exception into a stderr line and
 * an empty optional. SoekFel passes the reader's record stream to the room check and reports only
 * when something is missing.
 */
#include "cli/ProjectReader.h"

#include "project/RoomCheck.h"

namespace aurelix::cli {

int UsageError(Context &ctx, const std::string &message) {
    ctx.err << message << "\n";
    return ExitUsage;
}

void CheckVersion(const std::string &version) {
    const auto v = ParseVersion(version);
    if (!v)
        throw FileError(BadVersionMessage(version));
    if (*v != ProgramMajorVersion())
        throw FileError(VersionRefusalMessage(*v));
}

ProjectReader::ProjectReader(const std::string &file) : records_(file) {
    general_ = DecodeGeneral(records_.record(0));
    CheckVersion(general_.Version);
}

std::optional<Finding> SoekFel(ProjectReader &project, const TGeneralData &general, size_t first,
                               size_t last) {
    RoomCheckStop stop = CheckRoomRecords(project.records(), general, first, last);
    // An empty missing list means the general data and every room first..last passed the check.
    if (stop.missing.empty())
        return std::nullopt;
    return Finding{stop.room, std::move(stop.missing)};
}

std::optional<ProjectReader> Open(const std::string &file, Context &ctx) {
    try {
        // Built in place inside the optional, so the reader is never copied or moved.
        return std::optional<ProjectReader>(std::in_place, file);
    } catch (const std::exception &e) {
        ctx.err << e.what() << "\n";
    }
    return std::nullopt;
}

} // namespace aurelix::cli
