/*
 * Runs reports through a print dialog followed by a preview. PrintReportWithDialog owns the
 * printer and gives each preview drawing a PrintCanvas. The room and auxiliary wrappers go through
 * Dialogs::printReport and keep the outcome of the last drawing. The auxiliary reports check their
 * refusal before any dialog opens.
 */
#include "ui/ReportPrinting.h"

#include "ui/Dialogs.h"
#include "ui/PrintCanvas.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <functional>

namespace aurelix::ui {

bool PrintReportWithDialog(QWidget *parent, const ReportDrawing &draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setCreator(QString::fromUtf8(PdfCreator));
    QPrintDialog dialog(&printer, parent);
    // Cancelling the print dialog ends here, before any page is drawn.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPrintPreviewDialog preview(&printer, parent);
    // The preview asks for its pages on each paintRequested, so draw can run several times. Each
    // run sets the document name from the report's title, and draw's own result is not used here.
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *device) {
            PrintCanvas canvas(*device,
                               [device](const QString &title) { device->setDocName(title); });
            draw(canvas);
        });
    // True only when the user printed from the preview.
    return preview.exec() == QDialog::Accepted;
}

std::optional<reports::RoomReportOutcome>
PrintRoomReportWithDialog(Dialogs &dialogs, const reports::RoomReportJob &job,
                          const std::vector<int> &rooms, const reports::RoomLoader &load) {
    reports::RoomReportOutcome outcome;
    // Each drawing overwrites outcome, so the one returned is that of the last run.
    const bool printed = dialogs.printReport([&](reports::Canvas &canvas) {
        outcome = reports::PrintRoomReport(canvas, job, rooms, load);
        return outcome.printed;
    });
    if (!printed)
        return std::nullopt;
    return outcome;
}

namespace {

reports::AuxReportOutcome
PrintAuxReport(Dialogs &dialogs, const std::string &refusal,
               const std::function<reports::AuxReportOutcome(reports::Canvas &)> &print) {
    // A non-empty refusal returns at once with printed false and the refusal as the reason; no
    // dialog opens.
    if (!refusal.empty())
        return reports::AuxReportOutcome{false, 0, refusal};
    reports::AuxReportOutcome outcome;
    const bool printed = dialogs.printReport([&](reports::Canvas &canvas) {
        outcome = print(canvas);
        return outcome.printed;
    });
    // Printed only when the dialog went through and the drawing itself printed.
    outcome.printed = printed && outcome.printed;
    return outcome;
}

} // namespace

reports::AuxReportOutcome PrintAbsorptionReportWithDialog(Dialogs &dialogs,
                                                          const reports::AuxReportJob &job,
                                                          const reports::AbsorptionReport &report,
                                                          const NumberFormat &fmt) {
    // The refusal is worked out from the report before printing is offered.
    return PrintAuxReport(
        dialogs, reports::AbsorptionReportRefusal(report, fmt),
        [&](reports::Canvas &c) { return reports::PrintAbsorptionReport(c, job, report, fmt); });
}

reports::AuxReportOutcome PrintWallReportWithDialog(Dialogs &dialogs,
                                                    const reports::AuxReportJob &job,
                                                    const reports::WallReport &report,
                                                    const NumberFormat &fmt) {
    return PrintAuxReport(
        dialogs, reports::WallReportRefusal(report, fmt),
        [&](reports::Canvas &c) { return reports::PrintWallReport(c, job, report, fmt); });
}

reports::AuxReportOutcome PrintOutdoorReportWithDialog(Dialogs &dialogs,
                                                       const reports::AuxReportJob &job,
                                                       const reports::OutdoorReport &report,
                                                       const NumberFormat &fmt) {
    return PrintAuxReport(
        dialogs, reports::OutdoorReportRefusal(report, fmt),
        [&](reports::Canvas &c) { return reports::PrintOutdoorReport(c, job, report, fmt); });
}

} // namespace aurelix::ui
