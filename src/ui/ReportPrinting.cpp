#include "ui/ReportPrinting.h"

#include "ui/PrintCanvas.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace aurelix::ui {

bool PrintReportWithDialog(QWidget *parent, const ReportDrawing &draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setCreator(QString::fromUtf8(PdfCreator));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *device) {
            PrintCanvas canvas(*device,
                               [device](const QString &title) { device->setDocName(title); });
            draw(canvas);
        });
    return preview.exec() == QDialog::Accepted;
}

std::optional<reports::RoomReportOutcome>
PrintRoomReportWithDialog(QWidget *parent, const reports::RoomReportJob &job,
                          const std::vector<int> &rooms, const reports::RoomLoader &load) {
    reports::RoomReportOutcome outcome;
    const bool printed = PrintReportWithDialog(parent, [&](reports::Canvas &canvas) {
        outcome = reports::PrintRoomReport(canvas, job, rooms, load);
        return outcome.printed;
    });
    if (!printed)
        return std::nullopt;
    return outcome;
}

} // namespace aurelix::ui
