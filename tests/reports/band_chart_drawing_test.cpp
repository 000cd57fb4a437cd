/*
 * Tests DrawBandChart, which draws a result as eight coloured bars in a chart area, with each
 * bar's figure above it in the bar's colour and a bold rating line starting "NR ". Without data it
 * draws only NoChartText. The tests check the colour rule, that every shape stays inside the area,
 * and that the canvas font and colour are given back afterwards.
 */
#include "reports/BandChartDrawing.h"
#include "reports/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace aurelix;
using namespace aurelix::reports;

namespace {

BandChartData TwoBandsShort() {
    BandChartData d;
    // Without available set, the chart draws only the note.
    d.available = true;
    d.roomLevel = {43, 33, 27, 21, 17, 17, 20, 23};
    d.permittedLevel = {45, 35, 28, 22, 19, 18, 18, 20};
    // Each result is room level minus permitted level: 43 - 45 = -2 in the first band, 23 - 20 = 3
    // in the last.
    d.result = {-2, -2, -1, -1, -2, -1, 2, 3};
    return d;
}

// Bars red where attenuation is missing ("0" too), green for a margin, each with its figure
// in the bar's colour above it; everything inside the area.
TEST(BandChartDrawing, BarsAndFiguresTakeTheColourOfTheResult) {
    RecordingCanvas canvas(600);
    canvas.beginJob("t");
    BandChartData d = TwoBandsShort();
    // Zero counts as missing attenuation and must be drawn red like the positive values.
    d.result[1] = 0;
    const ChartArea area{300, 1000, 4300, 1890};
    DrawBandChart(canvas, area, d, Font{"Arial", 9, false});

    std::vector<Colour> bars;
    for (const auto &s : canvas.shapes) {
        // Bars are told from other fills by their alpha of 150.
        if (s.kind == DrawnShape::FillRect && s.colour.a == 150)
            bars.push_back(Colour{s.colour.r, s.colour.g, s.colour.b});
        for (const auto &p : s.points) {
            EXPECT_GE(p.x, area.x);
            EXPECT_LE(p.x, area.x + area.w);
            EXPECT_GE(p.y, area.y);
            EXPECT_LE(p.y, area.y + area.h);
        }
    }
    const std::vector<Colour> expected = {DarkGreen, Red,       DarkGreen, DarkGreen,
                                          DarkGreen, DarkGreen, Red,       Red};
    EXPECT_EQ(bars, expected);
    const char *const figures[] = {"-2", "0", "-1", "-1", "-2", "-1", "2", "3"};
    for (int b = 0; b < 8; ++b) {
        const DrawnText *t = nullptr;
        for (const auto &d2 : canvas.drawn)
            if (d2.text == figures[b] && d2.colour == expected[b])
                t = &d2;
        EXPECT_TRUE(t) << figures[b];
    }
    const DrawnText *rating = canvas.findStarting("NR ");
    ASSERT_TRUE(rating);
    EXPECT_TRUE(rating->font.bold);
    // The rating line ends above the bottom of the area.
    EXPECT_LT(rating->y + canvas.textHeight(), area.y + area.h);
    // Colour and font are given back.
    EXPECT_EQ(canvas.font(), Font{});
    canvas.text(0, 0, "x");
    // Text drawn after the chart comes out black.
    EXPECT_EQ(canvas.drawn.back().colour, Black);
}

TEST(BandChartDrawing, WithoutAResultOnlyTheNote) {
    RecordingCanvas canvas(96);
    canvas.beginJob("t");
    // A default BandChartData is not available, so only the note is drawn and no shape.
    DrawBandChart(canvas, ChartArea{0, 0, 620, 340}, BandChartData{}, Font{"Arial", 9, false});
    ASSERT_EQ(canvas.drawn.size(), 1u);
    EXPECT_EQ(canvas.drawn[0].text, NoChartText);
    EXPECT_TRUE(canvas.shapes.empty());
    // Without a result there is no rating line either.
    EXPECT_EQ(RatingLine(BandChartData{}), "");
}

} // namespace
