#pragma once
// "&Print" for any report: the print dialog (a printer, or "print to file" as PDF), then
// the pages in a preview from which they are printed.

#include "reports/AuxReports.h"
#include "reports/RoomReport.h"
#include "ui/ReportPdf.h"

#include <optional>
#include <vector>

class QWidget;

namespace aurelix::ui {

class Dialogs;

// False when the user cancelled the print dialog or closed the preview without printing;
// nothing is printed then. `draw` may run more than once (the preview redraws).
bool PrintReportWithDialog(QWidget *parent, const ReportDrawing &draw);

// The room report through the window's print dialog (Dialogs::printReport): the outcome of
// the run that was printed (which rooms had no result), nothing when the user cancelled.
// `load` brings each room into the window and runs its summary; the preview may ask for the
// rooms more than once.
std::optional<reports::RoomReportOutcome>
PrintRoomReportWithDialog(Dialogs &dialogs, const reports::RoomReportJob &job,
                          const std::vector<int> &rooms, const reports::RoomLoader &load);

// The three auxiliary reports after their calculation has run in the window. A calculation
// without a result asks for no printer: the outcome's refusal says why, for the window to
// show. Otherwise the window's print dialog (Dialogs::printReport); printed is false when the
// user cancelled.
reports::AuxReportOutcome PrintAbsorptionReportWithDialog(Dialogs &dialogs,
                                                          const reports::AuxReportJob &job,
                                                          const reports::AbsorptionReport &report,
                                                          const NumberFormat &fmt);
reports::AuxReportOutcome PrintWallReportWithDialog(Dialogs &dialogs,
                                                    const reports::AuxReportJob &job,
                                                    const reports::WallReport &report,
                                                    const NumberFormat &fmt);
reports::AuxReportOutcome PrintOutdoorReportWithDialog(Dialogs &dialogs,
                                                       const reports::AuxReportJob &job,
                                                       const reports::OutdoorReport &report,
                                                       const NumberFormat &fmt);

} // namespace aurelix::ui
