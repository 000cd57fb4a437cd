// The string grid's column widths: kept through row changes, restored when something else
// moved them, and measured texts that follow the grid's font.

#include "ui/StringGrid.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

#include <vector>

using namespace aurelix::ui;

namespace {

std::vector<int> Widths(const StringGrid &g) {
    std::vector<int> w;
    for (int c = 0; c < g.colCount(); ++c)
        w.push_back(g.columnWidthVcl(c));
    return w;
}

} // namespace

class StringGridTest : public QObject {
    Q_OBJECT
  private slots:
    void widthsOutliveRowChangesAndAreRestored() {
        StringGrid g(4, 3, 1, 1);
        const std::vector<int> widths{40, 0, 25, 30};
        g.setColumnWidthsVcl(widths);
        QCOMPARE(Widths(g), widths);
        QVERIFY(g.isColumnHidden(1));

        g.grid().setRowCount(20); // a model reset
        QCOMPARE(Widths(g), widths);
        g.grid().insertRow(2);
        QCOMPARE(Widths(g), widths);

        // The same widths again put back what was changed behind the grid's back.
        g.setColumnWidth(2, 90);
        g.setColumnHidden(1, false);
        g.setColumnWidthsVcl(widths);
        QCOMPARE(Widths(g), widths);
        QVERIFY(g.isColumnHidden(1));
    }

    void measuredTextsFollowTheFont() {
        StringGrid g(2, 2, 1, 1);
        const QString text = QStringLiteral("500 Hz");
        QCOMPARE(g.textWidth(text), g.fontMetrics().horizontalAdvance(text));
        QFont big = g.font();
        big.setPointSize(big.pointSize() * 3);
        g.setFont(big);
        const int wide = QFontMetrics(big).horizontalAdvance(text);
        QVERIFY(wide > QFontMetrics(QFont()).horizontalAdvance(text));
        QCOMPARE(g.textWidth(text), wide);
    }
};

QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
