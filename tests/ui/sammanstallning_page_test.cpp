// The summary tab "Sammanställning" in the window: refused while input is missing, the
// worked example with its red and green verdict, the calculation's messages, stepping on
// the tab, and the same numbers as aurelix-cli calc for the example project.

#include "CatalogueFixtures.h"
#include "RoomFixtures.h"

#include "cli/Cli.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <map>
#include <sstream>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

// Text colours that the result grid gives the verdict row. Cells without a verdict have no colour
// at all.
const QColor Green(Qt::darkGreen);
const QColor Red(Qt::red);

// Takes columns 2 to 9, the eight band cells, and skips column 0 (the row text) and column 1.
// Row(g, 7) therefore always yields eight strings.
QStringList Row(const StringGrid *g, int row) {
    QStringList cells;
    for (int c = 2; c <= 9; ++c)
        cells << QString::fromStdString(g->cell(c, row));
    return cells;
}

// Splits at each single space, so Words("80 78") gives {"80", "78"}. A double space would add an
// empty entry and break the comparison.
QStringList Words(const char *text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

// Reads the colour from the model's style. A cell with no style gives an invalid QColor, which is
// how unmarked rows are told apart below.
QColor TextColour(const StringGrid *g, int col, int row) {
    return g->gridModel()->styleOf(col, row).text;
}

// A grid row as the CLI prints it: column 0 and the eight bands.
QStringList CliRow(const StringGrid *g, int row) {
    // Column 1 is skipped just as in Row, so a CLI line is compared as nine strings.
    return QStringList{QString::fromStdString(g->cell(0, row))} + Row(g, row);
}

} // namespace

// Each test gets a fresh window through the fixture member w, set up in init and torn down in
// cleanup, so no project carries over between tests.
class SammanstallningPageTest : public QObject {
    Q_OBJECT
    WindowFixture w;

    // The room under test is placed second and the number 2 is passed, so the summary starts on
    // it. LopNr then reads 2 while the storage room sits first.
    void openExample(const TGeneralData &g = ExampleGeneral(),
                     const TRoomData &room = FilledExampleRoom("101 Kontor")) {
        w.openProject({FilledExampleRoom("100 Förråd"), room}, 2, g);
    }

  private slots:
    void init() { w.setUp(); }
    void cleanup() { w.tearDown(); }

    void theWorkedExampleWithItsVerdict() {
        openExample();
        // Selecting the tab runs the calculation for the current room and fills both summary
        // grids.
        w.form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(w.form->currentTab(), MainWindow::TabSammanstallning);
        // Calculating the summary must not count as an edit of the project.
        QVERIFY(!w.form->state().DataChanged);
        const StringGrid *res = w.form->widget<StringGrid>("SammanResultatGrid");
        // Rows 1 to 7 hold the results; row 0 is never compared.
        QCOMPARE(res->rowCountTotal(), 8);
        QCOMPARE(w.form->widget<QLineEdit>("LwDon")->text(), QStringLiteral("30"));
        QCOMPARE(Row(res, 1), Words("80 78 75 72 70 66 62 58"));
        QCOMPARE(res->cell(0, 2), std::string("Tillåten ljudeffektnivå från fläkt per don dB(A)"));
        QCOMPARE(Row(res, 2), Words("46 36 29 23 20 19 19 21"));
        QCOMPARE(Row(res, 3), Words("34 42 46 49 50 47 43 37"));
        QCOMPARE(Row(res, 4), Words("-14 -14 -14 -14 -14 -14 -14 -14"));
        QCOMPARE(Row(res, 5), Words("-2 -3 -5 -8 -10 -10 -9 -8"));
        QCOMPARE(Row(res, 6), Words("-20 -25 -28 -28 -26 -22 -18 -12"));
        QCOMPARE(Row(res, 7), Words("-2 0 -1 -1 0 1 2 3"));
        // The verdict follows the sign of row 7 band by band: -2 green, 0 red, -1 and -1 green,
        // then 0, 1, 2 and 3 red. So here only values below zero pass.
        const QList<QColor> verdict = {Green, Red, Green, Green, Red, Red, Red, Red};
        for (int b = 0; b < 8; ++b)
            QCOMPARE(TextColour(res, b + 2, 7), verdict[b]);
        // With red bands present, the row text in column 0 is red as well.
        QCOMPARE(TextColour(res, 0, 7), Red);
        // Only the last row carries a verdict.
        QVERIFY(!TextColour(res, 2, 5).isValid());

        const StringGrid *in = w.form->widget<StringGrid>("SammanIndatGrid");
        QCOMPARE(in->cell(0, 1), std::string("101 Kontor"));
        QCOMPARE(in->cell(0, 8), std::string("Antal don 2 st, Placeringskod 2"));
        QCOMPARE(in->cell(0, 17), std::string("Dämpab, LD 400"));
        // The silencer row is result row 6 with the sign flipped, for example 20 against -20 and
        // 12 against -12.
        QCOMPARE(Row(in, 17), Words("20 25 28 28 26 22 18 12"));
        QCOMPARE(in->rowCountTotal(), 19);
        // The input grid's current row is left on the silencer row, row 17 of 19.
        QCOMPARE(in->currentRow(), 17);
        QCOMPARE(TextColour(in, 3, 13), QColor(Qt::blue));
        QCOMPARE(w.form->widget<QLineEdit>("LopNr")->text(), QStringLiteral("2"));
        QCOMPARE(w.form->widget<QLineEdit>("RumsNamnSammanst")->text(),
                 QStringLiteral("101 Kontor"));
    }

    // Each data row changes the general LjudKanalSystem and the room's MaxLjudLevel, then gives
    // the expected last row, whether the refusal message appears and the row colour.
    void otherVerdicts_data() {
        QTest::addColumn<QString>("ljudKanalSystem");
        QTest::addColumn<QString>("maxLevel");
        QTest::addColumn<QStringList>("lastRow");
        QTest::addColumn<bool>("tooLoud"); // "Går ej" shown
        QTest::addColumn<QColor>("rowText");
        // Every band is negative, so the row text turns green.
        QTest::newRow("margin in every band")
            << QStringLiteral("25") << QStringLiteral("45")
            << Words("-18 -16 -17 -17 -16 -15 -14 -13") << false << Green;
        // Different inputs that still give the worked example's last row, and so the same red.
        QTest::newRow("g still 31") << QStringLiteral("26") << QStringLiteral("35")
                                    << Words("-2 0 -1 -1 0 1 2 3") << false << Red;
        // Here every band shows #### and a message is shown instead of figures.
        QTest::newRow("terminals alone too loud")
            << QStringLiteral("27") << QStringLiteral("35")
            << Words("#### #### #### #### #### #### #### ####") << true << Red;
    }
    void otherVerdicts() {
        QFETCH(QString, ljudKanalSystem);
        QFETCH(QString, maxLevel);
        QFETCH(QStringList, lastRow);
        QFETCH(bool, tooLoud);
        QFETCH(QColor, rowText);
        TGeneralData g = ExampleGeneral();
        g.LjudKanalSystem = ljudKanalSystem.toStdString();
        TRoomData room = FilledExampleRoom("101 Kontor");
        room.MaxLjudLevel = maxLevel.toStdString();
        openExample(g, room);
        w.form->selectTab(MainWindow::TabSammanstallning);
        const StringGrid *res = w.form->widget<StringGrid>("SammanResultatGrid");
        QCOMPARE(Row(res, 7), lastRow);
        QCOMPARE(TextColour(res, 0, 7), rowText);
        // showedText tells whether a dialog with exactly this text appeared, so in the first two
        // data rows it must not have.
        QCOMPARE(w.dialogs->showedText(QStringLiteral("Går ej. Don med kanaler alstrar för mycket "
                                                      "ljud")),
                 tooLoud);
        if (tooLoud) {
            // When the budget is refused, the allowed-level row shows #### and the damping heading
            // keeps its trailing space.
            QCOMPARE(Row(res, 2)[0], QStringLiteral("####"));
            QCOMPARE(res->cell(0, 3), std::string("Erforderlig dämpning "));
            QCOMPARE(TextColour(res, 2, 7), Red);
            // The rows that need no budget are still filled.
            QCOMPARE(Row(res, 4)[0], QStringLiteral("-14"));
        }
    }

    // Entry 2 of KorrFaktor holds "2,5". The correction row is read only under dB(B), which is why
    // Filter is set to 1.
    void aTextThatDoesNotConvertShowsTheErrorReport() {
        TRoomData room = FilledExampleRoom("101 Kontor");
        room.Filter = 1; // dB(B) reads the correction row
        room.KorrFaktor = {"0", "0", "2,5", "0", "0", "0", "0", "0"};
        openExample(ExampleGeneral(), room);
        w.form->selectTab(MainWindow::TabSammanstallning);
        QVERIFY(!w.dialogs->shown.isEmpty());
        QCOMPARE(w.dialogs->shown.last().kind, QStringLiteral("error"));
        // After the report the correction cell it stopped on is shown, marked.
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        // Vector entry 2 is marked at column 3 of row 2, so the correction columns sit one to the
        // right of the vector index.
        QVERIFY(w.form->widget<StringGrid>("KorrektionGrid")->gridModel()->isErrorMarked(3, 2));
        // The calculation ended before the terminal level.
        QCOMPARE(w.form->widget<QLineEdit>("LwDon")->text(), QString());
        QCOMPARE(w.form->widget<StringGrid>("SammanResultatGrid")->cell(2, 2), std::string());
    }

    void refusedWhileInputIsMissing() {
        openExample();
        w.form->selectTab(MainWindow::TabSammanstallning);
        // Kept to prove that a refused switch leaves the previous result in place.
        const QStringList shown = Row(w.form->widget<StringGrid>("SammanResultatGrid"), 7);

        // An empty room name: back on "Indata", the summary left as it was.
        w.form->selectTab(MainWindow::TabIndata);
        // Two room inputs are emptied together: the room name and one correction cell on row 1.
        w.form->widget<QLineEdit>("RumsNrNamn")->clear();
        w.form->widget<StringGrid>("KorrektionGrid")->setCell(4, 1, std::string());
        w.form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        QVERIFY(w.form->state().RoomInputError);
        QVERIFY(!w.form->state().GeneralInputError);
        QVERIFY(IsRed(w.form->widget<QLineEdit>("RumsNrNamn")));
        // Only the emptied cell turns red; its neighbour in column 5 keeps no background.
        QCOMPARE(
            w.form->widget<StringGrid>("KorrektionGrid")->gridModel()->styleOf(4, 1).background,
            QColor(Qt::red));
        QVERIFY(!w.form->widget<StringGrid>("KorrektionGrid")
                     ->gridModel()
                     ->styleOf(5, 1)
                     .background.isValid());
        // Both summary grids still show the earlier calculation of 101 Kontor.
        QCOMPARE(Row(w.form->widget<StringGrid>("SammanResultatGrid"), 7), shown);
        QCOMPARE(w.form->widget<StringGrid>("SammanIndatGrid")->cell(0, 1),
                 std::string("101 Kontor"));

        // A terminal without its flow: only that cell is red; dB(B) asks for the correction
        // row as well.
        auto background = [&](StringGrid *g, int col, int row) {
            return g->gridModel()->styleOf(col, row).background;
        };
        // Both inputs are restored, then one terminal cell is emptied. The marking follows this
        // edit at once, before any tab change.
        w.form->widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("101 Kontor"));
        w.form->widget<StringGrid>("KorrektionGrid")->setCell(4, 1, "8");
        w.form->widget<StringGrid>("DonDataGrid")->setCell(3, 2, std::string());
        QCOMPARE(background(w.form->widget<StringGrid>("DonDataGrid"), 3, 2), QColor(Qt::red));
        QVERIFY(!background(w.form->widget<StringGrid>("DonDataGrid"), 2, 2).isValid());
        QVERIFY(!background(w.form->widget<StringGrid>("KorrektionGrid"), 1, 2).isValid());
        // Choosing dB(B) makes correction row 2 required, so its empty cell is marked immediately.
        w.form->widget<RadioGroup>("Filter")->setItemIndex(1);
        QCOMPARE(background(w.form->widget<StringGrid>("KorrektionGrid"), 1, 2), QColor(Qt::red));
        w.form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        QVERIFY(w.form->state().RoomInputError);

        // Errors in both: the user ends on the general data.
        w.form->widget<QLineEdit>("Luftflow")->clear();
        w.form->selectTab(MainWindow::TabSammanstallning);
        // The general-data error wins over the room error, and the QTabWidget index agrees with
        // currentTab.
        QCOMPARE(w.form->currentTab(), MainWindow::TabAllmIndata);
        QCOMPARE(w.form->widget<QTabWidget>("Tabs")->currentIndex(),
                 int(MainWindow::TabAllmIndata));
        QVERIFY(w.form->state().RoomInputError);
        QVERIFY(w.form->state().GeneralInputError);
        QVERIFY(IsRed(w.form->widget<QLineEdit>("Luftflow")));
    }

    void steppingOnTheSummaryTab() {
        TRoomData second = FilledExampleRoom("102 Mötesrum");
        second.MaxLjudLevel = "40";
        // Number 1 starts on the first room, whose last row equals the worked example.
        w.openProject({FilledExampleRoom("101 Kontor"), second}, 1);
        w.form->selectTab(MainWindow::TabSammanstallning);
        QCOMPARE(Row(w.form->widget<StringGrid>("SammanResultatGrid"), 7),
                 Words("-2 0 -1 -1 0 1 2 3"));

        w.form->widget<QToolButton>("SummaryStepperUp")->click();
        QCOMPARE(w.form->widget<QLineEdit>("LopNr")->text(), QStringLiteral("2"));
        QCOMPARE(w.form->widget<QLineEdit>("RumsNamnSammanst")->text(),
                 QStringLiteral("102 Mötesrum"));
        QCOMPARE(w.form->widget<StringGrid>("SammanIndatGrid")->cell(0, 1),
                 std::string("102 Mötesrum"));
        // With MaxLjudLevel 40, each band is 10 lower than the first room's, for example -2
        // becomes -12 and 3 becomes -7.
        QCOMPARE(Row(w.form->widget<StringGrid>("SammanResultatGrid"), 7),
                 Words("-12 -10 -11 -11 -10 -9 -8 -7"));

        // Up at the last room does nothing, by button or by Page Up.
        const int shown = w.dialogs->shown.size();
        w.form->widget<QToolButton>("SummaryStepperUp")->click();
        w.form->widget<QPushButton>("SoekSammanButton")->setFocus();
        QTest::keyClick(w.form->widget<QPushButton>("SoekSammanButton"), Qt::Key_PageUp);
        QCOMPARE(w.form->widget<QLineEdit>("LopNr")->text(), QStringLiteral("2"));
        // Neither LopNr nor the session's Nummer moves, and no dialog appears.
        QCOMPARE(w.form->state().Nummer, 2);
        QCOMPARE(w.dialogs->shown.size(), shown);

        // Page Down shows the previous room's summary.
        QTest::keyClick(w.form->widget<QPushButton>("SoekSammanButton"), Qt::Key_PageDown);
        QCOMPARE(w.form->widget<QLineEdit>("LopNr")->text(), QStringLiteral("1"));
        QCOMPARE(Row(w.form->widget<StringGrid>("SammanResultatGrid"), 7),
                 Words("-2 0 -1 -1 0 1 2 3"));
        QCOMPARE(w.form->currentTab(), MainWindow::TabSammanstallning);
    }

    // The example JSON is imported with the CLI's own entry point and the CLI's calc output is
    // read per room. The window then steps through those rooms and compares each one.
    void theExampleProjectShowsWhatTheCliPrints() {
        const QString json = QStringLiteral(AURELIX_SOURCE_DIR "/examples/kontor.json");
        const QString adi = w.path("Kontor.adi");
        std::ostringstream out, err;
        QCOMPARE(
            cli::Run({"import", json.toStdString(), adi.toStdString()}, "aurelix-cli", out, err),
            cli::ExitOk);
        const std::map<int, CliRoom> expected = CliCalc(adi);
        // At least nine rooms, so stepping is exercised across many rooms and not just one or two.
        QVERIFY(expected.size() >= 9);

        w.open(adi);
        w.form->selectTab(MainWindow::TabSammanstallning);
        // From the first room upwards, as the CLI goes.
        w.searchSteps << WindowFixture::Number(QStringLiteral("1"));
        w.form->widget<QPushButton>("SoekSammanButton")->click();
        // std::map yields the numbers in ascending order, one Up click per room. LopNr must
        // therefore match each key in turn.
        for (const auto &[number, room] : expected) {
            QCOMPARE(w.form->widget<QLineEdit>("LopNr")->text(), QString::number(number));
            QCOMPARE(w.form->currentTab(), MainWindow::TabSammanstallning);
            QCOMPARE(w.form->widget<QLineEdit>("LwDon")->text(), room.lwDon);
            const StringGrid *in = w.form->widget<StringGrid>("SammanIndatGrid");
            // CLI input line r sits on grid row r + 1; rows past what the CLI printed must be
            // blank.
            for (size_t r = 0; r < room.in.size(); ++r)
                QCOMPARE(CliRow(in, int(r) + 1), room.in[r]);
            for (int r = int(room.in.size()) + 1; r < in->rowCountTotal(); ++r)
                QCOMPARE(CliRow(in, r).join(QString()), QString());
            const StringGrid *res = w.form->widget<StringGrid>("SammanResultatGrid");
            // The result grid has one more row than the CLI output: row 0, which is left out of
            // the comparison.
            QCOMPARE(int(room.out.size()), res->rowCountTotal() - 1);
            for (size_t r = 0; r < room.out.size(); ++r)
                QCOMPARE(CliRow(res, int(r) + 1), room.out[r]);
            w.form->widget<QToolButton>("SummaryStepperUp")->click();
        }
    }
};

QTEST_MAIN(SammanstallningPageTest)
#include "sammanstallning_page_test.moc"
