// The band chart: the gap between the room's level and the permitted level drawn red where
// attenuation is missing and green where there is a margin, the ratings under it, and a
// note instead of a chart for a room without a result.

#include "ui/BandChart.h"

#include "TestSupport.h"

#include <QImage>
#include <QTest>

using namespace aurelix;
using namespace aurelix::ui;

namespace {

BandChartData ChartOf(const TRoomData &room) {
    const NumberFormat fmt = NumberFormat::comma();
    return OverviewRowOf(1, room, SummarizeRoom(support::ExampleGeneral(), room, fmt), fmt).chart;
}

// The coloured columns of the plot from left to right: 'r' for a red one, 'g' for a green
// one (the bars with their figures; the legend below the plot is left out).
QString ColouredColumns(const QImage &img) {
    QString runs;
    int lastInkX = -100;
    for (int x = 0; x < img.width(); ++x) {
        int red = 0, green = 0;
        for (int y = 0; y < img.height() * 3 / 4; ++y) {
            const QColor c = img.pixelColor(x, y);
            // By hue, so grey text and lines count as neither.
            if (c.red() > c.green() + 80 && c.red() > c.blue() + 80)
                ++red;
            else if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++green;
        }
        if (red == 0 && green == 0)
            continue;
        const QChar ink = red >= green ? QChar('r') : QChar('g');
        // A gap of a few pixels (between a figure's glyphs) does not start a new column.
        if (runs.isEmpty() || runs.back() != ink || x - lastInkX > 6)
            runs += ink;
        lastInkX = x;
    }
    return runs;
}

} // namespace

class BandChartTest : public QObject {
    Q_OBJECT
  private slots:
    void failingBandsRedMarginsGreen() {
        // Last row -2 -2 -1 -1 -2 -1 2 3: missing at 4 and 8 kHz only.
        TRoomData room = support::ExampleRoom("101 Kontor");
        const char *silencer[] = {"20", "27", "28", "28", "28", "24", "18", "12"};
        for (int b = 0; b < 8; ++b)
            room.DampningsGrid[0][2 + b] = silencer[b];
        BandChart chart;
        chart.resize(620, 340);
        chart.setData(ChartOf(room));
        QCOMPARE(chart.objectName(), QStringLiteral("BandChart"));
        QVERIFY(chart.data().available);
        QCOMPARE(chart.ratingText(), QStringLiteral("NR 30 (8 kHz)   NC 27 (8 kHz)"));
        // 63 Hz to 2 kHz a margin, 4 and 8 kHz missing.
        QCOMPARE(ColouredColumns(chart.grab().toImage()), QStringLiteral("ggggggrr"));
    }

    void noResultShowsANote() {
        TRoomData room = support::ExampleRoom("Utan Q");
        room.Q = "";
        BandChart chart;
        chart.resize(400, 240);
        chart.setData(ChartOf(room));
        QVERIFY(!chart.data().available);
        QCOMPARE(chart.ratingText(), QString());
        QCOMPARE(ColouredColumns(chart.grab().toImage()), QString());
    }
};

QTEST_MAIN(BandChartTest)
#include "band_chart_test.moc"
