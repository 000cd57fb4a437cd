/*
 * Draws a room's band chart on a canvas and builds its rating line. With no result, only the
 * centred notice is drawn; otherwise the plot area is cut from the chart area, a dB scale is
 * derived from the lowest and highest of both levels, and the grid, gap bars, both curves, band
 * names, legend rows and bold rating line are drawn in that order, each layer over the previous
 * one. Every return path runs `finish`, so the caller's font is restored and the text colour is
 * black afterwards.
 */
#include "reports/BandChartDrawing.h"

#include "core/Decibel.h"

#include <algorithm>
#include <cmath>

namespace aurelix::reports {

const char *const NoChartText = "Inget resultat att visa";

namespace {

constexpr Colour MissingColour = Red;
constexpr Colour MarginColour = DarkGreen;
constexpr Colour RoomColour{20, 60, 170};
constexpr Colour PermittedColour{60, 60, 60};
constexpr Colour GridColour{225, 225, 225};

// Alpha 150 lets the grid lines, which are drawn before the bars, show through them.
Colour Translucent(Colour c) {
    c.a = 150;
    return c;
}

// Rounded to the nearest whole number, halves away from zero: 44.5 gives "45 dB".
std::string WholeDb(double v) {
    return std::to_string(static_cast<long long>(std::lround(v))) + " dB";
}

} // namespace

std::string RatingLine(const BandChartData &data) {
    if (!data.available)
        return {};
    // The band that sets the rating, unless the spectrum lies outside the curves.
    auto one = [](const NoiseRating &r, const char *name) {
        const std::string text = r.text(name);
        // Outside the curves the band is left out and only the rating's own text remains.
        return r.range == NoiseRating::Range::Within
                   ? text + " (" + BandHeadings[static_cast<size_t>(r.band)] + ")"
                   : text;
    };
    return one(data.nr, "NR") + "   " + one(data.nc, "NC");
}

void DrawBandChart(Canvas &c, const ChartArea &area, const BandChartData &d, const Font &font) {
    const Font before = c.font();
    c.setFont(font);
    // The scale of every fixed length; at 300 dpi u is 3.125, and a canvas that reports no dpi
    // gets 1.
    const double u = c.geometry().dpi > 0 ? c.geometry().dpi / 96.0 : 1.0;
    const double line = c.textHeight();
    auto width = [&](const std::string &t) { return static_cast<double>(c.textWidth(t)); };
    // Texts centred on x, or ending at x, with their middle at y.
    auto centred = [&](double x, double y, const std::string &t) {
        c.text(static_cast<int>(std::lround(x - width(t) / 2)),
               static_cast<int>(std::lround(y - line / 2)), t);
    };
    auto endingAt = [&](double x, double y, const std::string &t) {
        c.text(static_cast<int>(std::lround(x - width(t))),
               static_cast<int>(std::lround(y - line / 2)), t);
    };
    // Run on every exit, including the early ones, to restore the caller's font and the black text
    // colour.
    auto finish = [&] {
        c.setTextColour(Black);
        c.setFont(before);
    };

    if (!d.available) {
        c.setTextColour(PermittedColour);
        centred(area.x + area.w / 2, area.y + area.h / 2, NoChartText);
        finish();
        return;
    }
    // Plot area: room for the dB scale on the left, band names, legend and ratings below.
    const double left = area.x + width("100 dB") + 8 * u, top = area.y + line;
    const double right = area.x + area.w - 10 * u, bottom = area.y + area.h - 4 * line - 16 * u;
    // An area too small for a 40-unit plot draws nothing at all.
    if (right - left < 40 * u || bottom - top < 40 * u) {
        finish();
        return;
    }
    double lo = 1e9, hi = -1e9;
    for (int b = 0; b < BandCount; ++b) {
        lo = std::min({lo, d.roomLevel[b], d.permittedLevel[b]});
        hi = std::max({hi, d.roomLevel[b], d.permittedLevel[b]});
    }
    // Whole steps of the scale, with a step of room above for the figures over the bars.
    const double step = (hi - lo) > 50 ? 20 : 10;
    lo = std::floor(lo / step) * step - (std::fmod(lo, step) == 0 ? step : 0);
    hi = std::ceil(hi / step) * step + step;
    const double colW = (right - left) / BandCount;
    auto x = [&](int b) { return left + colW * (b + 0.5); };
    auto y = [&](double level) { return bottom - (level - lo) / (hi - lo) * (bottom - top); };

    // Scale and grid.
    for (double v = lo; v <= hi + 0.01; v += step) {
        c.line({left, y(v)}, {right, y(v)}, Pen{GridColour, u});
        c.setTextColour(PermittedColour);
        endingAt(left - 6 * u, y(v), WholeDb(v));
    }
    c.strokeRect(left, top, right - left, bottom - top, Pen{PermittedColour, u});

    // The gap between the two levels per band: red where missing, green as a margin.
    for (int b = 0; b < BandCount; ++b) {
        const bool missing = d.result[b] >= 0; // "0" is red in the summary as well
        const Colour colour = missing ? MissingColour : MarginColour;
        const double barTop = y(std::max(d.roomLevel[b], d.permittedLevel[b]));
        const double barBottom = y(std::min(d.roomLevel[b], d.permittedLevel[b]));
        // The bar is 44% of a column wide, centred on the band. Its height is at least 2 units, so
        // equal levels still show a sliver.
        c.fillRect(x(b) - colW * 0.22, barTop, colW * 0.44, std::max(barBottom - barTop, 2 * u),
                   Translucent(colour));
        c.setTextColour(colour);
        // The result is placed half a line plus 2 units above the bar's top, in the bar's colour.
        centred(x(b), barTop - line / 2 - 2 * u, std::to_string(d.result[b]));
    }
    // The two curves.
    auto curve = [&](const std::array<double, BandCount> &v, const Colour &colour, bool dashed) {
        std::vector<Point> points;
        for (int b = 0; b < BandCount; ++b)
            points.push_back({x(b), y(v[b])});
        c.polyline(points, Pen{colour, 2 * u, dashed});
        for (const Point &p : points)
            c.dot(p, 3.5 * u, colour);
    };
    // The dashed permitted curve goes first so the room curve lies on top where they meet.
    curve(d.permittedLevel, PermittedColour, true);
    curve(d.roomLevel, RoomColour, false);

    // Band names, legend, ratings.
    c.setTextColour(PermittedColour);
    for (int b = 0; b < BandCount; ++b)
        centred(x(b), bottom + 2 * u + line / 2, BandHeadings[static_cast<size_t>(b)]);
    double lx = left;
    const double ly = bottom + line + 6 * u;
    auto legend = [&](const Colour &colour, bool dashed, const std::string &text) {
        c.line({lx, ly + line / 2}, {lx + 22 * u, ly + line / 2}, Pen{colour, 2 * u, dashed});
        c.setTextColour(PermittedColour);
        c.text(static_cast<int>(std::lround(lx + 26 * u)), static_cast<int>(std::lround(ly)), text);
        // Each entry takes a 22-unit line sample, a 4-unit gap, its text and 16 units before the
        // next entry.
        lx += 26 * u + width(text) + 16 * u;
    };
    legend(RoomColour, false, "Ljudnivå i rummet från fläkt via kanaler och don");
    legend(PermittedColour, true, "Tillåten nivå");
    const double ly2 = ly + line + 2 * u;
    // The colour swatches form a second row under the legend, laid out the same way.
    double bx = left;
    auto swatch = [&](const Colour &colour, const std::string &text) {
        c.fillRect(bx, ly2 + 2 * u, 12 * u, line - 4 * u, colour);
        c.setTextColour(PermittedColour);
        c.text(static_cast<int>(std::lround(bx + 16 * u)), static_cast<int>(std::lround(ly2)),
               text);
        bx += 16 * u + width(text) + 16 * u;
    };
    swatch(MissingColour, "Dämpning saknas");
    swatch(MarginColour, "Marginal");
    Font bold = font;
    bold.bold = true;
    c.setFont(bold);
    c.setTextColour(Black);
    // The ratings are drawn bold in black on the third row. `finish` then brings back the caller's
    // font.
    c.text(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(ly2 + line + 2 * u)),
           RatingLine(d));
    finish();
}

} // namespace aurelix::reports
