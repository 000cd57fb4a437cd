// The tab "Övriga beräkningar" in the window: what typing, the buttons, Enter, the diagram
// window and the directivity picture do with the side calculations.

#include "GridTyping.h"
#include "PdfOutput.h"
#include "WindowFixture.h"

#include "cli/AuxCommands.h"
#include "ui/OvrigaBerakningarPage.h"
#include "ui/ReferenceCurveWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QToolButton>

#include <fstream>
#include <sstream>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

class OvrigaBerakningarPageTest : public QObject {
    Q_OBJECT
    WindowFixture f;

    StringGrid *rwGrid() { return f.widget<StringGrid>("RwGrid"); }
    StringGrid *avstGrid() { return f.widget<StringGrid>("AvstGrid"); }
    QLineEdit *edit(const char *name) { return f.widget<QLineEdit>(QString::fromLatin1(name)); }
    QString cell(StringGrid *g, int col, int row) {
        return QString::fromStdString(g->cell(col, row));
    }
    int last(StringGrid *g) { return g->rowCountTotal() - 1; }

    void typeInto(QLineEdit *e, const QString &text) {
        e->setFocus();
        e->selectAll();
        TypeText(e, text);
    }
    QString rowText(StringGrid *g, int row) {
        QStringList cells;
        for (int c = 0; c < g->colCount(); ++c)
            cells << cell(g, c, row);
        return cells.join('\t');
    }

    // "&Print" with the print dialog answered "print to file": the PDF's one page and the
    // lines of the report that `expected` matches, in the report's words.
    void printsToAPdf(const char *button, const QString &file, const QStringList &expected) {
        f.dialogs->printToPdf = f.path(file);
        f.dialogs->printAnswers << true;
        f.widget<QAbstractButton>(QString::fromLatin1(button))->click();
        QVERIFY(f.dialogs->shown.isEmpty());
        const PdfOutput out = ReadPdf(f.path(file));
        QVERIFY(out.written);
        QCOMPARE(out.pages, 1);
        if (!out.hasText)
            return;
        const QString missing = FirstMissing(out.text, expected);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

  private slots:
    void init() {
        f.setUp();
        f.form->selectTab(MainWindow::TabOvrigt);
    }
    void cleanup() { f.tearDown(); }

    // The wall with a door: "Beräkna" and Enter in a cell still being edited give the same
    // result; a change clears it again.
    void wallWithDoorGivesItsResultByButtonAndByEnter() {
        TypeRow(rwGrid(), 1, 1, {"35", "10"});
        TypeRow(rwGrid(), 2, 0, {"Dörr", "25", "1"});
        f.widget<QPushButton>("RwCalcButton")->click();
        QCOMPARE(cell(rwGrid(), 1, last(rwGrid())), QStringLiteral("32 dB"));

        TypeCell(rwGrid(), 2, 2, "2"); // the door's area, editor still open
        QCOMPARE(cell(rwGrid(), 1, last(rwGrid())), QString());
        PressEnter(QApplication::focusWidget());
        QCOMPARE(cell(rwGrid(), 2, 2), QStringLiteral("2"));
        QCOMPARE(cell(rwGrid(), 1, last(rwGrid())), QStringLiteral("31 dB"));
    }

    void rwWithoutAreaIsMarkedAndGivesNoResult() {
        TypeRow(rwGrid(), 1, 1, {"35", "10"});
        TypeRow(rwGrid(), 2, 0, {"Dörr", "25"});
        f.widget<QPushButton>("RwCalcButton")->click();
        QCOMPARE(cell(rwGrid(), 1, last(rwGrid())), QString());
        QCOMPARE(rwGrid()->gridModel()->styleOf(2, 2).background, QColor(Qt::red));
    }

    // The fit of a row left from a band column, its deviations in the red group box.
    void octaveFitListsTheDeviationsOfTheRow() {
        TypeRow(rwGrid(), 2, 0, {"Fönster", "", "2", "40", "40", "28", "40", "40", "40"});
        rwGrid()->setCurrentCell(3, 3); // leaves row 2 from a band column
        QCOMPARE(cell(rwGrid(), 1, 2), QStringLiteral("36"));
        QCOMPARE(cell(rwGrid(), 9, 2), QStringLiteral("Fel"));
        auto *box = f.widget<QGroupBox>("DiffRwGroupBox");
        QVERIFY(!box->isVisible());
        rwGrid()->setCurrentCell(4, 2);
        QVERIFY(box->isVisible());
        auto *list = f.widget<QListWidget>("FattasRwListBox");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("500 Hz (ters 630) = 9"));
        rwGrid()->setCurrentCell(4, 3);
        QVERIFY(!box->isVisible());
    }

    // Column 0 of the wall row and the result row stay unselectable.
    void forbiddenCellsKeepTheCurrentCell() {
        rwGrid()->setCurrentCell(2, 1);
        rwGrid()->setCurrentCell(0, 1);
        QCOMPARE(rwGrid()->currentCol(), 2);
        rwGrid()->setCurrentCell(1, last(rwGrid()));
        QCOMPARE(rwGrid()->currentRow(), 1);
    }

    void rowButtonsInsertAndDeleteAtTheGridsRow() {
        const int rows = rwGrid()->rowCountTotal();
        TypeRow(rwGrid(), 2, 0, {"Dörr", "25", "1"});
        rwGrid()->setFocus();
        rwGrid()->setCurrentCell(1, 2);
        f.widget<QPushButton>("RwInfogaSpeedButton")->click();
        QCOMPARE(rwGrid()->rowCountTotal(), rows + 1);
        QCOMPARE(rwGrid()->currentRow(), 3);
        rwGrid()->setCurrentCell(1, 2);
        f.dialogs->answers << Answer::Yes;
        f.widget<QPushButton>("RwRaderaSpeedButton")->click();
        QVERIFY(f.dialogs->showedText(QStringLiteral("Skall komponenten raderas?")));
        QCOMPARE(rwGrid()->rowCountTotal(), rows);
        QCOMPARE(cell(rwGrid(), 0, 2), QString());
    }

    // "Ljudkurva" shows the diagram of the current row; "Visa terskurva" adds the
    // third-octave curve; closing the window unticks "Ljudkurva".
    void diagramWindowFollowsTheCurrentRowAndUnticksOnClose() {
        TypeRow(rwGrid(), 2, 0, {"Fönster", "", "2", "40", "40", "28", "40", "40", "40"});
        rwGrid()->setCurrentCell(4, 2);
        auto *ljud = f.widget<QCheckBox>("Ljudkurva");
        ReferenceCurveWindow *w = f.form->ovrigaBerakningarPage()->referenceCurveWindow();
        ljud->setChecked(true);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Ljud och referenskurva - Fönster"));
        QCOMPARE(w->shown().measured.size(), size_t(6));
        QVERIFY(!w->shown().reference.empty());
        QVERIFY(w->shown().terskurva.empty());
        w->findChild<QCheckBox *>(QStringLiteral("TersCheckBox"))->setChecked(true);
        QVERIFY(!w->shown().terskurva.empty());
        w->close();
        QVERIFY(!ljud->isChecked());
        QVERIFY(!w->isVisible());
    }

    void newAreaPanelByEnterAndFromADiameter() {
        typeInto(edit("RwBef"), "30");
        typeInto(edit("AreaBef"), "1");
        typeInto(edit("AreaNy"), "2");
        QCOMPARE(edit("RwNy")->text(), QStringLiteral("Beräkna"));
        PressEnter(edit("AreaNy"));
        QCOMPARE(edit("RwNy")->text(), QStringLiteral("33"));
        typeInto(edit("AreaNy"), "0,5");
        QCOMPARE(edit("RwNy")->text(), QStringLiteral("Beräkna"));
        QTest::mouseClick(edit("RwNy"), Qt::LeftButton);
        QCOMPARE(edit("RwNy")->text(), QStringLiteral("27"));

        typeInto(edit("DiamBef"), "160");
        QCOMPARE(edit("AreaBef")->text(), QStringLiteral("0,0200"));
        QCOMPARE(edit("DiamBef")->text(), QStringLiteral("160"));
        typeInto(edit("AreaBef"), "0");
        QCOMPARE(EditColorOf(edit("AreaBef")), EditColor::Red);
        QCOMPARE(edit("DiamBef")->text(), QString()); // typing an area clears its diameter
    }

    // Catalogue 35 dB at 10 m2 and 3 m, real room 20 m2 and 2 m: 32 dB, by Enter.
    void referenceConversionByEnter() {
        typeInto(edit("RefGiven"), "20");
        typeInto(edit("DistGiven"), "2");
        typeInto(edit("RefWanted"), "10");
        typeInto(edit("DistWanted"), "3");
        typeInto(edit("dBWanted"), "35");
        PressEnter(edit("dBWanted"));
        QCOMPARE(edit("RefResult")->text(), QStringLiteral("32"));
        typeInto(edit("DistGiven"), "2,5");
        QCOMPARE(edit("RefResult")->text(), QString());
        typeInto(edit("RefGiven"), "10,5");
        QCOMPARE(EditColorOf(edit("RefGiven")), EditColor::Red);
        QCOMPARE(EditColorOf(edit("DistGiven")), EditColor::Window);
    }

    // 80 dB in every band at 10 m with Q 2: 52 per band, 59/59/61 weighted, by Enter.
    void outdoorSourceByEnter() {
        QStringList row{"Fläkt", "10", "2", ""};
        for (int b = 0; b < 8; ++b)
            row << "80";
        TypeRow(avstGrid(), 2, 0, row);
        avstGrid()->setFocus();
        PressEnter(avstGrid());
        for (int c = 4; c < 12; ++c)
            QCOMPARE(cell(avstGrid(), c, last(avstGrid())), QStringLiteral("52"));
        QCOMPARE(edit("dBAEdit")->text(), QStringLiteral("59"));
        QCOMPARE(edit("dBBEdit")->text(), QStringLiteral("59"));
        QCOMPARE(edit("dBCEdit")->text(), QStringLiteral("61"));
    }

    // The picture shows only on column 2; a click writes the factor and clears the results.
    void directivityPictureOnlyOnColumnTwo() {
        QStringList row{"Fläkt", "10", "2", ""};
        for (int b = 0; b < 8; ++b)
            row << "80";
        TypeRow(avstGrid(), 2, 0, row);
        f.widget<QToolButton>("AvstCalcButton")->click();
        auto *picture = f.widget<QWidget>("directivityPicture");
        avstGrid()->setCurrentCell(1, 2);
        QVERIFY(!picture->isVisible());
        avstGrid()->setCurrentCell(2, 2);
        QVERIFY(picture->isVisible());
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(128, 47));
        QCOMPARE(cell(avstGrid(), 2, 2), QStringLiteral("8/7"));
        QCOMPARE(cell(avstGrid(), 4, last(avstGrid())), QString());
        QCOMPARE(edit("dBAEdit")->text(), QString());
        avstGrid()->setCurrentCell(4, 2);
        QVERIFY(!picture->isVisible());
    }

    // aurelix-cli wall and the window show the same rows for the same input.
    void cliWallAndTheWindowAgree() {
        const QString tsv = f.path("vagg.tsv");
        {
            std::ofstream out(tsv.toStdString());
            out << "Vägg\t\t10\t40\t40\t28\t40\t40\t40\n"
                << "Dörr\t25\t1\n"
                << "Fönster\t\t2\t30\t32\t35\t38\t40\n";
        }
        std::ostringstream cliOut, cliErr;
        cli::Context ctx{NumberFormat::comma(), f.dir->path().toStdString(), cliOut, cliErr};
        QCOMPARE(cli::RunWall({tsv.toStdString()}, ctx), 0);

        TypeRow(rwGrid(), 1, 2, {"10", "40", "40", "28", "40", "40", "40"});
        rwGrid()->setCurrentCell(3, 2); // fits the wall row
        TypeRow(rwGrid(), 2, 0, {"Dörr", "25", "1"});
        TypeRow(rwGrid(), 3, 0, {"Fönster", "", "2", "30", "32", "35", "38", "40"});
        rwGrid()->setCurrentCell(3, 2); // fits the window row
        f.widget<QPushButton>("RwCalcButton")->click();

        QStringList windowLines;
        for (int row = 1; row <= last(rwGrid()); ++row)
            if (!rowText(rwGrid(), row).remove('\t').isEmpty()) // the grid's spare empty row
                windowLines << rowText(rwGrid(), row);
        QStringList cliLines = QString::fromStdString(cliOut.str()).split('\n', Qt::SkipEmptyParts);
        QStringList deviations;
        while (!cliLines.isEmpty() && cliLines.last().startsWith(QStringLiteral("deviation")))
            deviations.prepend(cliLines.takeLast());
        QCOMPARE(windowLines, cliLines);
        QVERIFY(!cell(rwGrid(), 1, last(rwGrid())).isEmpty());
        // The wall row's deviations as the window lists them.
        rwGrid()->setCurrentCell(4, 1);
        auto *list = f.widget<QListWidget>("FattasRwListBox");
        QCOMPARE(list->count(), deviations.size());
        for (int i = 0; i < list->count(); ++i) {
            const QStringList parts = deviations[i].split('\t');
            QCOMPARE(parts[1], QStringLiteral("1"));
            QCOMPARE(list->item(i)->text(), parts[2] + QStringLiteral(" = ") + parts[3]);
        }
    }

    // The wall with a door and a window whose fit deviates: the rows under their headings,
    // the result and the deviations of the row shown.
    void wallReportPrintsToAPdf() {
        typeInto(edit("RumsnamnRW"), QStringLiteral("Sovrum 3"));
        TypeRow(rwGrid(), 1, 1, {"35", "10"});
        TypeRow(rwGrid(), 2, 0, {"Dörr", "25", "1"});
        TypeRow(rwGrid(), 3, 0, {"Fönster", "", "2", "40", "40", "28", "40", "40", "40"});
        rwGrid()->setCurrentCell(4, 3);
        QVERIFY(f.widget<QGroupBox>("DiffRwGroupBox")->isVisible());
        printsToAPdf("UtskriftRW", QStringLiteral("vagg.pdf"),
                     {QStringLiteral("Väggens resulterande ljudreduktion Rw"),
                      QStringLiteral("Rumsnamn: +Sovrum 3"),
                      QStringLiteral("Ytnamn +Rw dB +Yta m2 +125 +250 +500 +1000 +2000 +4000"),
                      QStringLiteral("Dörr +25 +1"),
                      QStringLiteral("Fönster +36 +2 +40 +40 +28 +40 +40 +40"),
                      QStringLiteral("Resultat Rw: \\d+ dB"),
                      QStringLiteral("Differens till jämförelsekurva, Fönster"),
                      QStringLiteral("500 Hz \\(ters 630\\) = 9"),
                      QStringLiteral("Max tillåten differens är 8 dB")});
    }

    // Two sources at 10 m: the heading, both rows and the weighted result.
    void outdoorReportPrintsToAPdf() {
        for (int row : {2, 3}) {
            QStringList cells{row == 2 ? "Fläkt" : "Kylare", "10", "2", ""};
            for (int b = 0; b < 8; ++b)
                cells << "80";
            TypeRow(avstGrid(), row, 0, cells);
        }
        printsToAPdf("UtskriftUtomhus", QStringLiteral("utomhus.pdf"),
                     {QStringLiteral("Resulterande ljudtrycksnivå vid en bestämd punkt utomhus"),
                      QStringLiteral("Källa +Avst. +Riktn. +63 +125 +250 +500 +1000 +2000 "
                                     "+4000 +8000"),
                      QStringLiteral("Fläkt +10 +2( +80){8}"),
                      QStringLiteral("Kylare +10 +2( +80){8}"),
                      QStringLiteral("Resultat : 62 dB\\(A\\), 62 dB\\(B\\), 64 dB\\(C\\)")});
    }

    // The wall report's button prints nothing without a result and says why.
    void wallPrintWithoutResultIsRefused() {
        f.widget<QPushButton>("UtskriftRW")->click();
        QVERIFY(!f.dialogs->shown.isEmpty());
        QVERIFY(f.dialogs->lastText().startsWith(QStringLiteral("Ingen utskrift")));
        f.widget<QPushButton>("UtskriftUtomhus")->click();
        QVERIFY(f.dialogs->lastText().startsWith(QStringLiteral("Ingen utskrift")));
    }
};

QTEST_MAIN(OvrigaBerakningarPageTest)
#include "ovriga_berakningar_page_test.moc"
