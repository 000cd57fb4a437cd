#pragma once
// "&Print" for any report: the print dialog (a printer, or "print to file" as PDF), then
// the pages in a preview from which they are printed.

#include "ui/ReportPdf.h"

class QWidget;

namespace aurelix::ui {

// False when the user cancelled the print dialog or closed the preview without printing;
// nothing is printed then. `draw` may run more than once (the preview redraws).
bool PrintReportWithDialog(QWidget *parent, const ReportDrawing &draw);

} // namespace aurelix::ui
