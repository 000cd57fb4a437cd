// The project overview window: one row per room from the stored records, sorting by any
// column, the verdict coloured like the summary's last row, a double-click naming the room,
// and the progress bar while a long project is computed.

#include "ui/ProjectOverviewWindow.h"

#include "TestSupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace aurelix;
using namespace aurelix::ui;

namespace {

// Five rooms: the worked example (saknas 3 dB), one without Q, one met with a margin of 1 dB,
// one whose terminal attenuation is a word, and a quiet one with a large margin.
std::vector<TRoomData> Rooms() {
    TRoomData noQ = support::ExampleRoom("102 Utan Q");
    noQ.Q = "";
    TRoomData met = support::ExampleRoom("103 Tyst");
    for (int b = 0; b < 8; ++b)
        met.DampningsGrid[0][2 + b] = b == 4 ? "27" : "30";
    TRoomData bad = support::ExampleRoom("104 Fel");
    bad.KorrDampn[0] = "två";
    TRoomData quiet = support::ExampleRoom("105 Förråd");
    for (int b = 0; b < 8; ++b)
        quiet.DampningsGrid[0][2 + b] = "45";
    return {support::ExampleRoom("101 Kontor"), noQ, met, bad, quiet};
}

QStringList Column(QTableView *t, int col) {
    QStringList texts;
    for (int r = 0; r < t->model()->rowCount(); ++r)
        texts << t->model()->index(r, col).data().toString();
    return texts;
}

} // namespace

class ProjectOverviewWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void rowsSortAndColours() {
        ProjectOverviewWindow w;
        w.setProject(support::ExampleGeneral(), Rooms(), NumberFormat::comma());
        w.show();
        auto *table = w.findChild<QTableView *>("OverviewTable");
        QVERIFY(table);
        QCOMPARE(w.windowTitle(), QStringLiteral("Översikt alla rum"));
        QCOMPARE(table->model()->headerData(ColResultat, Qt::Horizontal).toString(),
                 QStringLiteral("Resultat"));
        QCOMPARE(Column(table, ColRumsNrNamn),
                 QStringList({"101 Kontor", "102 Utan Q", "103 Tyst", "104 Fel", "105 Förråd"}));
        QCOMPARE(Column(table, ColResultat), QStringList({"saknas 3 dB", "ofullständig", "uppfyllt",
                                                          "fel i indata", "uppfyllt"}));
        QCOMPARE(Column(table, ColErforderlig), QStringList({"3", "", "-1", "", "-18"}));
        auto colour = [&](int row) {
            return table->model()->index(row, ColResultat).data(Qt::ForegroundRole).value<QColor>();
        };
        QCOMPARE(colour(0), QColor(Qt::red));
        QCOMPARE(colour(1), QColor(Qt::red));
        QCOMPARE(colour(2), QColor(Qt::darkGreen));
        QCOMPARE(table->model()->index(1, ColResultat).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Q"));
        QCOMPARE(w.findChild<QLabel *>("OverviewCounts")->text(),
                 QStringLiteral("5 rum: 2 uppfyllda, 1 för höga, 2 utan resultat"));

        // A click on a heading sorts by that column: the verdict from the worst.
        table->horizontalHeader()->setSortIndicator(ColResultat, Qt::AscendingOrder);
        QCOMPARE(Column(table, ColResultat), QStringList({"fel i indata", "ofullständig",
                                                          "saknas 3 dB", "uppfyllt", "uppfyllt"}));
        QCOMPARE(Column(table, ColErforderlig).mid(3), QStringList({"-1", "-18"}));
        // Numbers as numbers, descending: 3 before -1 before -18, rooms without one last.
        table->horizontalHeader()->setSortIndicator(ColErforderlig, Qt::DescendingOrder);
        QCOMPARE(Column(table, ColErforderlig), QStringList({"3", "-1", "-18", "", ""}));
        // Names by their text.
        table->horizontalHeader()->setSortIndicator(ColRumsNrNamn, Qt::DescendingOrder);
        QCOMPARE(Column(table, ColRumsNrNamn).first(), QStringLiteral("105 Förråd"));
    }

    void doubleClickNamesTheRoom() {
        ProjectOverviewWindow w;
        w.setProject(support::ExampleGeneral(), Rooms(), NumberFormat::comma());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *table = w.findChild<QTableView *>("OverviewTable");
        table->horizontalHeader()->setSortIndicator(ColResultat, Qt::AscendingOrder);
        QSignalSpy spy(&w, &ProjectOverviewWindow::roomActivated);
        // The first row after sorting is room 4, "fel i indata".
        const QRect cell = table->visualRect(table->model()->index(0, ColRumsNrNamn));
        // A double-click arrives as a click and then the double-click event.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
    }

    void progressBarWhileComputing() {
        ProjectOverviewWindow w;
        auto *bar = w.findChild<QProgressBar *>("OverviewProgress");
        QVERIFY(bar);
        std::vector<TRoomData> many;
        for (int i = 0; i < 40; ++i)
            many.push_back(support::ExampleRoom("Rum " + std::to_string(i + 1)));
        QList<int> seen;
        bool visible = false;
        connect(bar, &QProgressBar::valueChanged, this, [&](int v) {
            seen << v;
            visible = visible || bar->isVisibleTo(&w);
        });
        // A quick run shows no bar at all.
        w.setProject(support::ExampleGeneral(), many, NumberFormat::comma());
        QVERIFY(seen.isEmpty() || seen == QList<int>({0}));
        QVERIFY(!visible);
        // Past the moment, the bar counts the rooms and goes when done.
        seen.clear();
        w.setProgressDelay(0);
        w.setProject(support::ExampleGeneral(), many, NumberFormat::comma());
        QVERIFY(visible);
        QCOMPARE(seen.last(), 40);
        QCOMPARE(bar->maximum(), 40);
        QVERIFY(bar->isHidden());
        QCOMPARE(w.rows().size(), size_t(40));
    }
};

QTEST_MAIN(ProjectOverviewWindowTest)
#include "project_overview_window_test.moc"
