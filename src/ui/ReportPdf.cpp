#include "ui/ReportPdf.h"

#include "ui/PrintCanvas.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace aurelix::ui {

const char *const PdfCreator = "AURELIX Ljudberäkningsprogram. Version 1,15";

namespace {
// Margins of the printable area, millimetres. The columns sit 14 mm in from the left edge
// and end about as far from the right one; the top leaves room that a printer's own
// unprintable edge would have left.
constexpr double TopMarginMm = 8;
constexpr double BottomMarginMm = 4;
} // namespace

bool WriteReportPdf(const QString &file, const ReportDrawing &draw, QString *error) {
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    {
        // QPdfWriter would only complain on the terminal: say which file and why.
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly))
            return fail(
                QStringLiteral("Kan inte skriva filen %1: %2").arg(file, probe.errorString()));
    }
    bool drawn = false;
    {
        QPdfWriter writer(file);
        writer.setResolution(600);
        writer.setCreator(QString::fromUtf8(PdfCreator));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, TopMarginMm, 0, BottomMarginMm),
                                         QPageLayout::Millimeter));
        PrintCanvas canvas(writer, [&](const QString &title) { writer.setTitle(title); });
        drawn = draw(canvas);
    }
    if (!drawn) {
        QFile::remove(file);
        return fail(QStringLiteral("Kan inte skriva filen %1").arg(file));
    }
    return true;
}

} // namespace aurelix::ui
