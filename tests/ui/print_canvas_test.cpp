// The report canvas over QPainter: the PDF's geometry and fonts, a file that cannot be
// written, and the print dialog with its preview, cancelled at either step.

#include "auxcalc/WallRw.h"
#include "reports/PageFrame.h"
#include "ui/Dialogs.h"
#include "ui/PrintCanvas.h"
#include "ui/ReportPdf.h"
#include "ui/ReportPrinting.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace aurelix;
using namespace aurelix::ui;

namespace {

// Answers the next modal dialog of type T, when it shows.
template <typename T> void AnswerNext(bool accept) {
    // The timer is set before the call that opens the dialog, which blocks in the dialog's own
    // event loop; after 50 ms the dialog is the active modal widget.
    QTimer::singleShot(50, [accept] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "the expected dialog is not on show");
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

} // namespace

class PrintCanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void arialIsTheMetricCompatibleLiberationSans() {
        // QFontInfo reports the font actually resolved on this system, not the family that was
        // asked for.
        const QFontInfo info(ReportQFont(reports::Font{"Arial", 10, false}));
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    }

    void pdfPagesAreA4At600DpiWithTextWidthsOfTheFont() {
        QTemporaryDir dir;
        QPdfWriter writer(dir.filePath("g.pdf"));
        // 600 dpi, A4 and zero margins give a canvas covering the whole sheet; the 0.2 mm
        // tolerance allows for converting between pixels and millimetres.
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PrintCanvas canvas(writer);
        const reports::PageGeometry g = canvas.geometry();
        QCOMPARE(g.dpi, 600);
        QVERIFY(qAbs(g.widthMm - 210) < 0.2);
        QVERIFY(qAbs(g.heightMm - 297) < 0.2);
        const reports::PageFrame frame(canvas, reports::PrintSettings{});
        QCOMPARE(frame.lineStep(), 141);
        QCOMPARE(frame.x(reports::PageLabelColumn), 4299);

        QCOMPARE(canvas.textWidth(""), 0);
        const int at10 = canvas.textWidth("8000");
        // Four digits of Arial are 2.22 em wide: at 10 points and 600 dpi about 185 pixels.
        QVERIFY2(at10 > 175 && at10 < 195, qPrintable(QString::number(at10)));
        canvas.setFont(reports::Font{"Arial", 12, false});
        // The same text in a larger font must be wider.
        QVERIFY(canvas.textWidth("8000") > at10);
        canvas.setFont(reports::Font{"Arial", 10, true});
        QVERIFY(canvas.textWidth("RESULTAT") > 0);
    }

    void pdfThatCannotBeWrittenIsRefusedWithItsName() {
        QTemporaryDir dir;
        // The folder "saknas" is never created, so the file cannot be opened.
        const QString file = dir.filePath("saknas/ut.pdf");
        bool drawn = false;
        QString error;
        QVERIFY(!WriteReportPdf(
            file, [&](reports::Canvas &) { return drawn = true; }, &error));
        // The failure must come before the drawing function is called.
        QVERIFY(!drawn);
        QVERIFY2(error.startsWith("Kan inte skriva filen " + file), qPrintable(error));
    }

    void pdfOfARefusedDrawingIsNotLeftBehind() {
        QTemporaryDir dir;
        const QString file = dir.filePath("ut.pdf");
        // Here the drawing itself returns false, so no file may remain afterwards.
        QVERIFY(!WriteReportPdf(file, [](reports::Canvas &) { return false; }));
        QVERIFY(!QFile::exists(file));
    }

    void cancellingThePrintDialogDrawsNothing() {
        int draws = 0;
        AnswerNext<QPrintDialog>(false);
        QVERIFY(!PrintReportWithDialog(nullptr, [&](reports::Canvas &) {
            ++draws;
            return true;
        }));
        // Rejecting the print dialog means the drawing function is never called.
        QCOMPARE(draws, 0);
    }

    void previewShowsThePagesAndClosingItPrintsNothing() {
        int draws = 0;
        AnswerNext<QPrintDialog>(true);
        bool preview = false;
        // 400 ms falls after the 50 ms answer to the print dialog, so the preview opened by
        // accepting it is on show by then.
        QTimer::singleShot(400, [&preview] {
            // Whatever shows is closed, so a wrong dialog fails the test instead of hanging it.
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            preview = qobject_cast<QPrintPreviewDialog *>(dialog) != nullptr;
            if (dialog)
                dialog->reject();
        });
        // Closing the preview by rejecting it prints nothing, so the call returns false even
        // though drawing succeeded.
        QVERIFY(!PrintReportWithDialog(nullptr, [&](reports::Canvas &canvas) {
            ++draws;
            reports::PageFrame frame(canvas, reports::PrintSettings{});
            if (!frame.beginJob("Kontor"))
                return false;
            frame.print(1, "RESULTAT");
            frame.endJob();
            return true;
        }));
        QVERIFY2(preview, "no preview after the print dialog");
        // The preview itself calls the drawing function to render the pages.
        QVERIFY(draws >= 1);
    }

    // A wall without a result asks for no printer and says why; with one, the dialog shows.
    void auxiliaryReportWithoutResultAsksForNoPrinter() {
        TextGrid grid = NewRwGrid();
        // Only the Rw column is filled, so the calculation has no result.
        grid.setCell(RwColRw, RwWallRow, "40"); // no area
        const NumberFormat fmt = NumberFormat::comma();
        WallGrid(grid, fmt).RwCalcButtonClick();
        const reports::WallReport report{grid, "Sovrum", {}};
        QtDialogs dialogs(nullptr);
        bool asked = false;
        // Any modal dialog that appears within 200 ms is recorded and rejected; the refusal must
        // open none.
        QTimer::singleShot(200, [&asked] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        const auto refused = PrintWallReportWithDialog(dialogs, {}, report, fmt);
        QVERIFY(!refused.printed);
        QVERIFY(refused.refusal.rfind("Ingen utskrift: ", 0) == 0);
        // Waits past the 200 ms timer so that asked is checked only after it has fired.
        QTest::qWait(300);
        QVERIFY(!asked);

        // With an area the wall has a result; a cancelled print dialog then gives an empty
        // refusal, which tells cancelling apart from refusing.
        grid.setCell(RwColArea, RwWallRow, "10");
        WallGrid(grid, fmt).RwCalcButtonClick();
        AnswerNext<QPrintDialog>(false);
        const auto cancelled = PrintWallReportWithDialog(dialogs, {}, report, fmt);
        QVERIFY(!cancelled.printed);
        QVERIFY(cancelled.refusal.empty());
    }
};

QTEST_MAIN(PrintCanvasTest)
#include "print_canvas_test.moc"
