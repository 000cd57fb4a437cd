#pragma once
// A report written to a PDF file: A4 at 600 dpi, the job's title as the document's title,
// the program as its creator, text that can be selected.

#include "reports/Canvas.h"

#include <QString>

#include <functional>

namespace aurelix::ui {

// Draws a report onto the canvas it is given; false when the canvas refused the job.
using ReportDrawing = std::function<bool(reports::Canvas &)>;

extern const char *const PdfCreator; // "AURELIX Ljudberäkningsprogram. Version 1,15"

// Writes the report to `file`, replacing it. False with the reason in `error` when the
// file cannot be written (nothing is left behind then) or the drawing refused.
bool WriteReportPdf(const QString &file, const ReportDrawing &draw, QString *error = nullptr);

} // namespace aurelix::ui
