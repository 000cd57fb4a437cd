/*
 * Builds one overview row per room. Each stored room passes through the load rules and is then
 * summarised, with a single CalcState carried from room to room. OverviewOfRooms feeds records
 * already in memory. OverviewOfProject checks the file's shape and major version, then decodes one
 * fixed-size record at a time into the same run. Both return the rows made so far when the
 * progress callback asks to stop.
 */
#include "project/ProjectOverview.h"

#include "core/RoomLoad.h"
#include "core/RoomSummary.h"
#include "data/ProjectFile.h"

#include <fstream>

namespace aurelix {

namespace {

// The rooms in order through one calculation state, as stepping through them does.
class OverviewRun {
  public:
    // The general fields are loaded once, and their System is then used for every room load.
    OverviewRun(const TGeneralData &storedGeneral, const NumberFormat &fmt, size_t total,
                const OverviewProgress &progress)
        : general_(LoadGeneralFields(storedGeneral, fmt)), fmt_(fmt), total_(total),
          progress_(progress) {
        rows_.reserve(total);
    }

    // False when the progress asks to stop.
    bool add(const TRoomData &storedRoom) {
        const TRoomData room = LoadRoomFields(storedRoom, general_.System);
        // state_ carries over between calls, so a room's result depends on the rooms added before
        // it.
        const RoomSummaryResult res = SummarizeRoom(general_, room, fmt_, state_);
        // Row numbers are 1-based positions in add order, so the first room gets 1.
        rows_.push_back(OverviewRowOf(static_cast<int>(rows_.size() + 1), room, res, fmt_));
        // With no callback the run never stops early; rows_.size() is the count of rooms done.
        return !progress_ || progress_(rows_.size(), total_);
    }

    // Moves the rows out, so call it once, after the last add.
    std::vector<RoomOverviewRow> take() { return std::move(rows_); }

  private:
    const TGeneralData general_;
    const NumberFormat fmt_;
    const size_t total_;
    // This is only a reference, so the callback must outlive the run; each caller keeps its own
    // parameter alive for the whole call.
    const OverviewProgress &progress_;
    CalcState state_;
    std::vector<RoomOverviewRow> rows_;
};

} // namespace

std::vector<RoomOverviewRow> OverviewOfRooms(const TGeneralData &storedGeneral,
                                             const std::vector<TRoomData> &storedRooms,
                                             const NumberFormat &fmt,
                                             const OverviewProgress &progress) {
    OverviewRun run(storedGeneral, fmt, storedRooms.size(), progress);
    for (const auto &room : storedRooms)
        if (!run.add(room))
            break;
    return run.take();
}

std::vector<RoomOverviewRow> OverviewOfProject(const std::filesystem::path &file,
                                               const NumberFormat &fmt,
                                               const OverviewProgress &progress) {
    // One record at a time, so a large project costs the memory of one room.
    if (auto problem = projectfile::CheckShape(file))
        throw FileError(*problem);
    // The count includes record 0 (the general data), so 4 records mean 3 rooms.
    const size_t records = projectfile::RecordCount(file);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError("Kan inte öppna filen " + file.string());
    RecordBytes rec{};
    auto next = [&] {
        in.read(reinterpret_cast<char *>(rec.data()), ProjectRecordSize);
        // A short read, such as a truncated last record, throws instead of decoding a partial
        // buffer.
        if (in.gcount() != static_cast<std::streamsize>(ProjectRecordSize))
            throw FileError("Kan inte läsa filen " + file.string());
    };
    next();
    const TGeneralData general = DecodeGeneral(rec);
    const auto version = ParseVersion(general.Version);
    if (!version)
        throw FileError(BadVersionMessage(general.Version));
    // Only an exact match of the program's major version is accepted.
    if (*version != ProgramMajorVersion())
        throw FileError(VersionRefusalMessage(*version));
    OverviewRun run(general, fmt, records - 1, progress);
    // Starts at 1 because record 0 has already been read into general.
    for (size_t n = 1; n < records; ++n) {
        next();
        if (!run.add(DecodeRoom(rec)))
            break;
    }
    return run.take();
}

} // namespace aurelix
