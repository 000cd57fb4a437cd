#pragma once
// The room report: for each chosen room the header, the room's acoustic data, the general
// input, the terminal, the other attenuating components and the result table, in the eight
// octave bands, on pages of its own.

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/RoomOverview.h"
#include "core/RoomSummary.h"
#include "core/TextGrid.h"
#include "reports/PageFrame.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aurelix::reports {

// Printing all rooms refused while data are missing (lines separated by "\n").
extern const char *const FelaktigaDataMessage;

// One room as the window shows it after loading it and running its summary.
struct RoomReportPage {
    int number = 0; // the room counter
    TGeneralData general;
    TRoomData room;
    TextGrid dampningsGrid;      // the attenuation list: rows from 2 are the components
    TextGrid sammanResultatGrid; // the result grid: rows from 1
    // Why the room has no result (the conversion error that ended its calculation). Its
    // page then prints the inputs and this text in place of a partial result table.
    std::optional<std::string> error;
    BandChartData chart; // printed after the result table when available
};

// A room's page from its summary as core/RoomSummary makes it, with its band chart; a room
// whose checks failed gets the missing items as its error.
RoomReportPage RoomReportPageFrom(int number, const TGeneralData &general, const TRoomData &room,
                                  const RoomSummaryResult &summary, const NumberFormat &fmt);

// Every room of the project at a glance, on pages of its own before the rooms.
struct OverviewPages {
    TGeneralData general; // the header
    std::vector<RoomOverviewRow> rows;
};
extern const char *const OverviewTitle;     // "ÖVERSIKT ALLA RUM"
extern const char *const OverviewPageTitle; // the page label's "Översikt"

struct RoomReportJob {
    RoomReportJob() = default;
    RoomReportJob(std::string jobTitle, std::string path, const PrintSettings &print)
        : title(std::move(jobTitle)), projectPath(std::move(path)), settings(print) {}

    std::string title;       // the project file's name without folder and extension
    std::string projectPath; // ProjectPath as the window shows it (no extension)
    PrintSettings settings;
    std::optional<OverviewPages> overview;
    bool bandChart = true; // each room's chart after its result table
};

// The chart's size on the page: the width of the print columns, this high.
constexpr double BandChartHeightMm = 80;

struct RoomReportOutcome {
    bool printed = false; // false: the canvas refused the job
    int pages = 0;
    std::vector<int> roomsWithoutResult; // in print order
};

// Gives room `number` loaded and summarised. The window loads it into its controls; the
// command line reads it from the file.
using RoomLoader = std::function<RoomReportPage(int number)>;

// One job holding the rooms in the given order, each starting on a new page with page 1.
RoomReportOutcome PrintRoomReport(Canvas &canvas, const RoomReportJob &job,
                                  const std::vector<int> &rooms, const RoomLoader &load);

// One room from its first page on, onto a started job. False when the room had no result.
bool PrintRoom(PageFrame &frame, const std::string &projectPath, const RoomReportPage &page,
               bool bandChart = true);

// The overview from its first page on, onto a started job.
void PrintOverview(PageFrame &frame, const std::string &projectPath, const OverviewPages &pages);

// What the window says after a job in which rooms had no result; empty when all had one.
std::string RoomsWithoutResultMessage(const std::vector<int> &rooms);

} // namespace aurelix::reports
