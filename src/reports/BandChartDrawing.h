#pragma once
// A room's band chart drawn on any canvas: the level the fan's sound reaches in the room
// through the duct system and the terminals against the permitted level, with the gap as a
// bar (red where attenuation is still missing, green where there is a margin, the numbers
// of the summary's last row above them), a legend and the room's NR and NC. The window
// draws it on screen and the room report on paper with this one function.

#include "core/RoomOverview.h"
#include "reports/Canvas.h"

#include <string>

namespace aurelix::reports {

struct ChartArea {
    double x = 0, y = 0, w = 0, h = 0;
};

// "NR 30 (8 kHz)   NC 27 (8 kHz)"; empty without a result.
std::string RatingLine(const BandChartData &data);

extern const char *const NoChartText; // "Inget resultat att visa"

// Draws the chart into `area` in `font`. Fixed lengths (margins, line widths, dots) are
// screen pixels scaled by the canvas's resolution over 96 dpi, so the chart looks the same
// on a screen and on a page. The text colour is black afterwards.
void DrawBandChart(Canvas &canvas, const ChartArea &area, const BandChartData &data,
                   const Font &font);

} // namespace aurelix::reports
