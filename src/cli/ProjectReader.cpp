#include "cli/ProjectReader.h"

#include "core/InputChecks.h"
#include "core/RoomLoad.h"
#include "data/ProjectFile.h"

#include <cerrno>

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

ProjectReader::ProjectReader(const std::string &file) : file_(file) {
    if (auto problem = projectfile::CheckShape(file))
        throw FileError(*problem);
    records_ = projectfile::RecordCount(file);
    in_.open(file, std::ios::binary);
    if (!in_)
        throw FileError(projectfile::OpenFailedMessage(file, errno));
    next(0);
    general_ = DecodeGeneral(buffer_);
    CheckVersion(general_.Version);
}

const RecordBytes &ProjectReader::room(size_t n) {
    next(n);
    return buffer_;
}

void ProjectReader::next(size_t index) {
    if (index != position_)
        in_.seekg(static_cast<std::streamoff>(index * ProjectRecordSize));
    in_.read(reinterpret_cast<char *>(buffer_.data()), ProjectRecordSize);
    if (in_.gcount() != static_cast<std::streamsize>(ProjectRecordSize))
        throw FileError("Kan inte läsa post " + std::to_string(index) + " i filen " + file_ +
                        " (läsning efter filens slut).");
    position_ = index + 1;
}

std::optional<Finding> SoekFel(ProjectReader &project, const TGeneralData &general, size_t first,
                               size_t last) {
    if (auto missing = MissingGeneralInputs(general); !missing.empty())
        return Finding{0, std::move(missing)};
    for (size_t n = first; n <= last; ++n) {
        auto missing =
            MissingRoomInputs(LoadRoomFields(DecodeRoom(project.room(n)), general.System));
        if (!missing.empty())
            return Finding{n, std::move(missing)};
    }
    return std::nullopt;
}

std::optional<ProjectReader> Open(const std::string &file, Context &ctx) {
    try {
        return std::optional<ProjectReader>(std::in_place, file);
    } catch (const std::exception &e) {
        ctx.err << e.what() << "\n";
    }
    return std::nullopt;
}

} // namespace aurelix::cli
