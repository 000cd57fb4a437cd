// Printing rooms from "Sammanställning", the overview of all rooms and the band chart under
// the result grid, in the window: the print dialog is scripted and what it let through is
// drawn onto a recording canvas.

#include "RoomFixtures.h"

#include "reports/RoomReport.h"
#include "ui/BandChart.h"
#include "ui/ProjectOverviewWindow.h"
#include "ui/ResultCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using namespace aurelix;
using namespace aurelix::ui;
using namespace aurelix::ui::test;

namespace {

// A room whose calculation ends on a number that does not convert (dB(B) reads "2,5" as a
// whole number).
TRoomData ConversionErrorRoom(const char *name) {
    TRoomData room = FilledExampleRoom(name);
    room.Filter = 1;
    room.KorrFaktor = {"0", "0", "2,5", "0", "0", "0", "0", "0"};
    return room;
}

std::vector<std::string> PageLabels(const reports::RecordingCanvas &canvas) {
    std::vector<std::string> labels;
    for (const auto &d : canvas.drawn)
        if (d.text.rfind("sida ", 0) == 0)
            labels.push_back(d.text);
    return labels;
}

} // namespace

class ResultCommandsTest : public QObject {
    Q_OBJECT
    WindowFixture w;

    void print() { w.widget<QPushButton>("UtskriftsButton")->click(); }
    void tickAllRooms() { w.widget<QCheckBox>("SkrivAlltCheckBox")->setChecked(true); }

  private slots:
    void init() { w.setUp(); }
    void cleanup() { w.tearDown(); }

    void theShownRoomPrintsWithTheSettingsOfFilhantering() {
        w.openProject({FilledExampleRoom("100 Förråd"), FilledExampleRoom("101 Kontor")}, 2);
        w.widget<QSpinBox>("TextStorlek")->setValue(12);
        w.widget<QSpinBox>("Radavst")->setValue(20);
        w.form->selectTab(MainWindow::TabSammanstallning);
        w.dialogs->shown.clear();
        w.dialogs->printAnswers << true;
        print();
        QCOMPARE(w.dialogs->printed.size(), size_t(1));
        const reports::RecordingCanvas &canvas = *w.dialogs->printed.front();
        QCOMPARE(canvas.title, std::string("Hus"));
        QCOMPARE(canvas.jobsEnded, 1);
        QVERIFY(canvas.find("101 Kontor"));
        QVERIFY(!canvas.find("100 Förråd"));
        QCOMPARE(PageLabels(canvas).front(), std::string("sida 2:1"));
        QCOMPARE(canvas.find("RESULTAT")->font.pointSize, 12);
        // Text height 12, spacing 20 at 600 dpi: L0 = round(12 x 0.4 x 23.62) = 113, L = 226.
        QCOMPARE(canvas.findStarting("AURELIX ver.")->y, 226);
        QVERIFY(w.dialogs->shown.isEmpty());
        QCOMPARE(w.widget<QLineEdit>("LopNr")->text(), QStringLiteral("2"));
        QCOMPARE(w.form->currentTab(), MainWindow::TabSammanstallning);
    }

    void cancelPrintsNothing() {
        w.openProject({FilledExampleRoom("100 Förråd"), FilledExampleRoom("101 Kontor")}, 1);
        w.form->selectTab(MainWindow::TabSammanstallning);
        tickAllRooms();
        w.dialogs->shown.clear();
        w.dialogs->printAnswers << false;
        print();
        QVERIFY(w.dialogs->printed.empty());
        QVERIFY(w.dialogs->shown.isEmpty());
        // The search went through every room: the last one is shown with its own summary.
        QCOMPARE(w.widget<QLineEdit>("LopNr")->text(), QStringLiteral("2"));
        QCOMPARE(w.widget<StringGrid>("SammanIndatGrid")->cell(0, 1), std::string("101 Kontor"));
    }

    void allRoomsRefusedWhileDataAreMissing() {
        TRoomData noQ = FilledExampleRoom("102 Utan Q");
        noQ.Q = "";
        w.openProject({FilledExampleRoom("101 Kontor"), noQ, FilledExampleRoom("103 Kontor")}, 1);
        w.form->selectTab(MainWindow::TabSammanstallning);
        tickAllRooms();
        print(); // no print dialog: an unexpected one throws
        QVERIFY(w.dialogs->printed.empty());
        QCOMPARE(w.dialogs->lastText(), QString::fromUtf8(reports::FelaktigaDataMessage));
        // The search left the first faulty room on show, marked red.
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        QCOMPARE(w.form->state().Nummer, 2);
        QVERIFY(IsRed(w.widget<QComboBox>("Q")));
    }

    void allRoomsEachOnPagesOfTheirOwnThenTheRoomsWithoutResult() {
        w.openProject({FilledExampleRoom("101 Kontor"), ConversionErrorRoom("102 Fel"),
                       FilledExampleRoom("103 Kontor")},
                      1);
        w.form->selectTab(MainWindow::TabSammanstallning);
        tickAllRooms();
        w.dialogs->shown.clear();
        w.dialogs->printAnswers << true;
        print();
        QCOMPARE(w.dialogs->printed.size(), size_t(1));
        const reports::RecordingCanvas &canvas = *w.dialogs->printed.front();
        const std::vector<std::string> labels = PageLabels(canvas);
        for (const char *first : {"sida 1:1", "sida 2:1", "sida 3:1"})
            QVERIFY2(std::find(labels.begin(), labels.end(), first) != labels.end(), first);
        QVERIFY(canvas.find("102 Fel"));
        QCOMPARE(w.dialogs->shown.size(), 1);
        QCOMPARE(w.dialogs->lastText(),
                 QString::fromStdString(reports::RoomsWithoutResultMessage({2})));
        // The last room printed stays on show with its summary and chart.
        QCOMPARE(w.widget<QLineEdit>("LopNr")->text(), QStringLiteral("3"));
        QCOMPARE(w.widget<StringGrid>("SammanIndatGrid")->cell(0, 1), std::string("103 Kontor"));
        QVERIFY(w.widget<BandChart>("ResultatChart")->data().available);
    }

    void theChartFollowsTheShownRoom() {
        w.openProject({FilledExampleRoom("101 Kontor"), ConversionErrorRoom("102 Fel")}, 1);
        auto *chart = w.widget<BandChart>("ResultatChart");
        QVERIFY(!chart->data().available);
        w.form->selectTab(MainWindow::TabSammanstallning);
        QVERIFY(chart->data().available);
        // The worked example's last row: -2 0 -1 -1 0 1 2 3.
        const std::array<int, BandCount> last{-2, 0, -1, -1, 0, 1, 2, 3};
        QVERIFY(chart->data().result == last);
        QVERIFY(!chart->ratingText().isEmpty());

        w.form->session().StepUp(); // the calculation of room 2 ends on its error
        // ...and the tab holding the text it stopped on is shown.
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        QCOMPARE(w.dialogs->shown.last().kind, QStringLiteral("error"));
        QVERIFY(!chart->data().available);
        QVERIFY(chart->ratingText().isEmpty());
    }

    void theOverviewShowsEveryRoomWithItsVerdict() {
        w.widget<QPushButton>("OeversiktButton")->click();
        QCOMPARE(w.dialogs->lastText(), QStringLiteral("Ingen fil är vald"));
        QVERIFY(!w.form->resultCommands()->overview());

        TRoomData noQ = FilledExampleRoom("102 Utan Q");
        noQ.Q = "";
        w.openProject({FilledExampleRoom("101 Kontor"), noQ, ConversionErrorRoom("103 Fel")}, 1);
        // An edit of the shown room not yet stored: the overview sees it.
        w.form->selectTab(MainWindow::TabIndata);
        w.widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("101 Kontor A"));
        w.form->findChild<QAction *>("OeversiktMenu")->trigger();
        ProjectOverviewWindow *overview = w.form->resultCommands()->overview();
        QVERIFY(overview);
        QVERIFY(overview->isVisible());
        QVERIFY(overview->isWindow());
        const std::vector<RoomOverviewRow> &rows = overview->rows();
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].RumsNrNamn, std::string("101 Kontor A"));
        QCOMPARE(rows[0].verdictText, std::string("saknas 3 dB"));
        QCOMPARE(rows[1].verdictText, std::string("ofullständig"));
        QCOMPARE(rows[2].verdictText, std::string("fel i indata"));
        QCOMPARE(StoredRoom(w.path("Hus.adi"), 1).RumsNrNamn, std::string("101 Kontor A"));

        // A double-click on room 2 stores the shown room's edit and shows room 2 on "Indata".
        w.widget<QLineEdit>("RumsNrNamn")->setText(QStringLiteral("101 Kontor B"));
        QVERIFY(QTest::qWaitForWindowExposed(overview));
        auto *table = overview->findChild<QTableView *>("OverviewTable");
        const QRect cell = table->visualRect(table->model()->index(1, ColRumsNrNamn));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w.form->state().Nummer, 2);
        QCOMPARE(w.form->currentTab(), MainWindow::TabIndata);
        QCOMPARE(w.widget<QLineEdit>("RumsNrNamn")->text(), QStringLiteral("102 Utan Q"));
        QCOMPARE(StoredRoom(w.path("Hus.adi"), 1).RumsNrNamn, std::string("101 Kontor B"));
    }
};

QTEST_MAIN(ResultCommandsTest)
#include "result_commands_test.moc"
