// The tab "Absoption" in the window: the data file loaded on entry, the drag of an entry
// onto the surface table with its question, the red marks and the result.

#include "GridTyping.h"
#include "PdfOutput.h"
#include "WindowFixture.h"

#include "data/AbsorptionData.h"
#include "ui/AbsorptionPage.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

class AbsorptionPageTest : public QObject {
    Q_OBJECT
    WindowFixture f;

    StringGrid *ytGrid() { return f.widget<StringGrid>("YtGrid"); }
    StringGrid *absorpGrid() { return f.widget<StringGrid>("AbsorpGrid"); }
    QString cell(StringGrid *g, int col, int row) {
        return QString::fromStdString(g->cell(col, row));
    }
    QPoint centreOf(StringGrid *g, int row) {
        return g->visualRect(g->gridModel()->index(row, 0)).center();
    }

    static TAbsorptionRecord Entry(const char *name, const char *coefficient) {
        TAbsorptionRecord r;
        r.Name = name;
        for (std::string &c : r.Coefficients)
            c = coefficient;
        return r;
    }

    // The user presses on an AbsorpGrid row and lets go over a YtGrid row: whether the
    // drag was accepted there.
    bool drag(int absorpRow, int ytRow) {
        QTest::mousePress(absorpGrid()->viewport(), Qt::LeftButton, {},
                          centreOf(absorpGrid(), absorpRow));
        QTest::mouseRelease(absorpGrid()->viewport(), Qt::LeftButton, {},
                            centreOf(absorpGrid(), absorpRow));
        QMimeData mime;
        mime.setData(AbsorptionPage::EntryMimeType, QByteArray::number(absorpRow));
        const QPoint at = centreOf(ytGrid(), ytRow);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ytGrid()->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ytGrid()->viewport(), &drop);
        return true;
    }

  private slots:
    void init() {
        f.setUp();
        std::string error;
        QVERIFY(WriteAbsorptionFile(
            f.path("Test.aab").toStdString(),
            {Entry("Golv", ""), Entry("Golv, trä", "0,20"), Entry("Stol", "0,5")}, error));
        f.makeWindow();
        f.form->session().setDataChanged(true);
        f.form->selectTab(MainWindow::TabAbsorption);
    }
    void cleanup() { f.tearDown(); }

    // Entering the tab loads the chosen file, clears DataChanged and shows the heading green
    // and centred; the file is read again on every entry.
    void enteringLoadsTheChosenFile() {
        QVERIFY(!f.form->session().state().DataChanged);
        QCOMPARE(absorpGrid()->rowCountTotal(), 4);
        QCOMPARE(cell(absorpGrid(), 0, 1), QStringLiteral("Golv"));
        QCOMPARE(cell(absorpGrid(), 1, 1), QString());
        QCOMPARE(cell(absorpGrid(), 1, 3), QStringLiteral("2"));
        const CellStyle heading = absorpGrid()->gridModel()->styleOf(0, 1);
        QCOMPARE(heading.text, QColor(Qt::darkGreen));
        QCOMPARE(heading.alignment, Qt::Alignment(Qt::AlignCenter));

        std::string error;
        QVERIFY(
            WriteAbsorptionFile(f.path("Test.aab").toStdString(), {Entry("Matta", "0,3")}, error));
        f.form->selectTab(MainWindow::TabOvrigt);
        f.form->selectTab(MainWindow::TabAbsorption);
        QCOMPARE(absorpGrid()->rowCountTotal(), 2);
        QCOMPARE(cell(absorpGrid(), 0, 1), QStringLiteral("Matta"));
    }

    // A heading cannot be dragged; a named target row asks, and Cancel, No and Yes do what
    // they say.
    void dragWithTheReplaceQuestion() {
        QVERIFY(!drag(1, 1)); // the heading
        QVERIFY(drag(2, 1));
        QCOMPARE(cell(ytGrid(), 0, 1), QStringLiteral("Golv, trä"));
        QCOMPARE(cell(ytGrid(), 2, 1), QStringLiteral("0,20"));
        QCOMPARE(ytGrid()->rowCountTotal(), 3); // an empty row follows the named last row
        QVERIFY(f.dialogs->shown.isEmpty());

        f.dialogs->answers << Answer::Cancel;
        QVERIFY(drag(3, 1));
        QCOMPARE(f.dialogs->lastText(), QStringLiteral("Ska Golv, trä\nersättas med \nStol ?"));
        QCOMPARE(cell(ytGrid(), 0, 1), QStringLiteral("Golv, trä"));
        QCOMPARE(ytGrid()->rowCountTotal(), 3);

        f.dialogs->answers << Answer::No;
        QVERIFY(drag(3, 1));
        QCOMPARE(cell(ytGrid(), 0, 1), QStringLiteral("Golv, trä"));
        QCOMPARE(cell(ytGrid(), 0, 2), QStringLiteral("Stol"));

        f.dialogs->answers << Answer::Yes;
        QVERIFY(drag(3, 1));
        QCOMPARE(cell(ytGrid(), 0, 1), QStringLiteral("Stol"));
    }

    // Floor 50 m2 at 0,20 and two chairs at 0,5: 11 in every band and 11 m2 Sabine; a row
    // with an area and a missing coefficient is red and gives no result.
    void calculationAndMissingCoefficient() {
        QVERIFY(drag(2, 1));
        QVERIFY(drag(3, 2));
        TypeCell(ytGrid(), 1, 1, "50");
        TypeCell(ytGrid(), 1, 2, "2");
        f.widget<QPushButton>("CalcSabine")->click();
        QCOMPARE(f.widget<QLineEdit>("M2Sabine")->text(), QStringLiteral("11"));
        for (int b = 0; b < 6; ++b)
            QCOMPARE(f.widget<QLineEdit>(QStringLiteral("BandSabine%1").arg(b))->text(),
                     QStringLiteral("11"));

        TypeRow(ytGrid(), 3, 0, {"Vägg", "10", "", "0,1"});
        QCOMPARE(f.widget<QLineEdit>("M2Sabine")->text(), QString());
        f.widget<QPushButton>("CalcSabine")->click();
        QCOMPARE(f.widget<QLineEdit>("M2Sabine")->text(), QString());
        QCOMPARE(ytGrid()->gridModel()->styleOf(2, 3).background, QColor(Qt::red));
        QCOMPARE(ytGrid()->gridModel()->styleOf(3, 3).background, QColor());
        f.widget<QPushButton>("UtskriftAbs")->click();
        QVERIFY(f.dialogs->lastText().startsWith(QStringLiteral("Ingen utskrift")));
    }

    // A list longer than the grid scrolls under its heading row: the top of the grid looks
    // the same at the end of the list as at its start, and the last entry can be reached.
    void theHeadingRowStaysWhenTheListScrolls() {
        std::vector<TAbsorptionRecord> entries;
        for (int i = 1; i <= 60; ++i)
            entries.push_back(Entry(("Material " + std::to_string(i)).c_str(), "0,5"));
        std::string error;
        QVERIFY(WriteAbsorptionFile(f.path("Test.aab").toStdString(), entries, error));
        f.form->selectTab(MainWindow::TabOvrigt);
        f.form->selectTab(MainWindow::TabAbsorption);
        StringGrid *g = absorpGrid();
        QCOMPARE(g->rowCountTotal(), 61);
        QCOMPARE(cell(g, 1, 0), QStringLiteral("Nr")); // the rules' coordinates are kept
        QVERIFY(g->verticalScrollBar()->maximum() > 0);
        // The top strip left of the scroll bar, whose slider moves.
        const QRect top(0, 0, g->viewport()->width(), g->frameWidth() + g->defaultRowHeight());
        const QImage before = g->grab(top).toImage();
        QCOMPARE(g->rowAt(0), 1); // no entry lies under the headings

        g->scrollToBottom();
        QCOMPARE(g->grab(top).toImage(), before);
        QCOMPARE(g->rowAt(g->viewport()->height() - 1), 60);
        g->setCurrentCell(0, 60);
        QVERIFY(g->viewport()->rect().contains(g->visualRect(g->currentIndex())));
    }

    // "&Print" with the print dialog answered "print to file": one page with the room, each
    // named surface with its values and the result.
    void printsTheSurfacesToAPdf() {
        QVERIFY(drag(2, 1));
        QVERIFY(drag(3, 2));
        TypeCell(ytGrid(), 1, 1, "50");
        TypeCell(ytGrid(), 1, 2, "2");
        auto *rumsnamn = f.widget<QLineEdit>("Rumsnamn");
        rumsnamn->setFocus();
        rumsnamn->selectAll();
        TypeText(rumsnamn, QStringLiteral("Kontor 12"));
        const QString pdf = f.path("absorption.pdf");
        f.dialogs->printToPdf = pdf;
        f.dialogs->printAnswers << true;
        f.widget<QPushButton>("UtskriftAbs")->click();
        QVERIFY(f.dialogs->shown.isEmpty());
        const PdfOutput out = ReadPdf(pdf);
        QVERIFY(out.written);
        QCOMPARE(out.pages, 1);
        if (!out.hasText)
            return;
        const QString missing = FirstMissing(
            out.text,
            {QStringLiteral("Beräkning av rumsabsorption m2 Sabine"), QStringLiteral("Anläggning;"),
             QStringLiteral("Datum: +2025-01-31"), QStringLiteral("Rumsnamn: +Kontor 12"),
             QStringLiteral("Namn yta / föremål +m2 / +125 +250 +500 +1000 +2000 +4000"),
             QStringLiteral("Golv, trä +50( +0,20){6}"), QStringLiteral("Stol +2( +0,5){6}"),
             QStringLiteral("Total absorptionsarea: 11 m2 Sabine")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // A result is printed through the window's print dialog, which tests answer: cancelled
    // first, then printed with the surface on the page.
    void printGoesThroughTheWindowsDialogs() {
        QVERIFY(drag(2, 1));
        TypeCell(ytGrid(), 1, 1, "50");
        f.dialogs->printAnswers << false << true;
        // A print dialog of its own would wait for an answer: closed, so the test fails.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        closer.start(500);
        f.widget<QPushButton>("UtskriftAbs")->click();
        QVERIFY(f.dialogs->printed.empty());
        f.widget<QPushButton>("UtskriftAbs")->click();
        QVERIFY(f.dialogs->printAnswers.isEmpty());
        QCOMPARE(f.dialogs->printed.size(), size_t(1));
        const auto &texts = f.dialogs->printed[0]->drawn;
        QVERIFY(std::any_of(texts.begin(), texts.end(),
                            [](const reports::DrawnText &t) { return t.text == "Golv, trä"; }));
    }

    // The row buttons act on the table's row; a deletion marks the project changed.
    void insertAndDelete() {
        QVERIFY(drag(2, 1));
        ytGrid()->setFocus();
        ytGrid()->setCurrentCell(1, 1);
        f.widget<QPushButton>("InfogaAbsYta")->click();
        QCOMPARE(ytGrid()->rowCountTotal(), 4);
        QCOMPARE(ytGrid()->currentRow(), 2);
        ytGrid()->setCurrentCell(1, 1);
        f.dialogs->answers << Answer::Yes;
        f.widget<QPushButton>("RaderaAbsYta")->click();
        QCOMPARE(f.dialogs->lastText(), QStringLiteral("Skall ytan raderas?"));
        QCOMPARE(ytGrid()->rowCountTotal(), 3);
        QCOMPARE(cell(ytGrid(), 0, 1), QString());
        QVERIFY(f.form->session().state().DataChanged);
    }
};

QTEST_MAIN(AbsorptionPageTest)
#include "absorption_page_test.moc"
