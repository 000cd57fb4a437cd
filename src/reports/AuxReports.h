#pragma once
// The three reports of the side calculations: the room absorption from surfaces, the wall's
// resulting Rw and the outdoor level from several sources. Each prints the window's grid as
// its calculation left it, one job per report, on the common page frame. A calculation
// without a result prints nothing: the caller gets the reason to show instead.

#include "core/NumberFormat.h"
#include "core/TextGrid.h"
#include "reports/PageFrame.h"

#include <array>
#include <string>
#include <vector>

namespace aurelix::reports {

// What every auxiliary report's header and job take from the window.
struct AuxReportJob {
    std::string title;       // the project file's name without folder and extension
    std::string projectPath; // ProjectPath as the window shows it (no extension)
    std::string anl1, anl2, signatur;
    std::string today;  // today's date, yyyy-MM-dd
    int roomNumber = 1; // the room counter, for the first page's label
    PrintSettings settings;
};

struct AuxReportOutcome {
    bool printed = false;
    int pages = 0;
    // Why nothing was printed although the canvas was never asked: the calculation gave
    // no result. Empty when printed or when the canvas refused the job.
    std::string refusal;
};

// The tab "Absoption": YtGrid, the room name and the results of "Beräkna".
struct AbsorptionReport {
    const TextGrid &ytGrid;
    std::string rumsnamn;
    std::string m2Sabine;
    std::array<std::string, 6> bandTotals; // 125 .. 4000 Hz, printed when shown
};

// The wall grid RwGrid and RumsnamnRW. `deviationRows` are the rows whose deviations from
// the reference curve are printed, each list under the row's own name: the window passes
// the current row while "Diff till jämförelsekurva" is shown.
struct WallReport {
    const TextGrid &rwGrid;
    std::string rumsnamnRW;
    std::vector<int> deviationRows;
};

// The outdoor grid AvstGrid and dBAEdit, dBBEdit, dBCEdit.
struct OutdoorReport {
    const TextGrid &avstGrid;
    std::array<std::string, 3> weighted;
};

// Empty when the report can be printed, otherwise why not ("Ingen utskrift: ..." and the
// cells that kept the calculation from a result).
std::string AbsorptionReportRefusal(const AbsorptionReport &report, const NumberFormat &fmt);
std::string WallReportRefusal(const WallReport &report, const NumberFormat &fmt);
std::string OutdoorReportRefusal(const OutdoorReport &report, const NumberFormat &fmt);

AuxReportOutcome PrintAbsorptionReport(Canvas &canvas, const AuxReportJob &job,
                                       const AbsorptionReport &report, const NumberFormat &fmt);
AuxReportOutcome PrintWallReport(Canvas &canvas, const AuxReportJob &job, const WallReport &report,
                                 const NumberFormat &fmt);
AuxReportOutcome PrintOutdoorReport(Canvas &canvas, const AuxReportJob &job,
                                    const OutdoorReport &report, const NumberFormat &fmt);

// The rows of the wall grid that the fit marked "Fel", for printing every list at once.
std::vector<int> RowsWithDeviations(const TextGrid &rwGrid);

} // namespace aurelix::reports
