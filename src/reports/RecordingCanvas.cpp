/*
 * Stands in for a real device by keeping every text and shape call in the `drawn` and `shapes`
 * lists. Each entry is tagged with the current page number, which `beginJob` sets to 1. The page
 * is a 210 × 297 mm sheet derived from the dpi, and text widths are estimated from the code point
 * count and font size. Lookups find a text by exact content, by prefix or by page.
 */
#include "reports/RecordingCanvas.h"

namespace aurelix::reports {

RecordingCanvas::RecordingCanvas(int dpi) {
    // 210 x 297 mm, in whole pixels; the millimetres follow from the pixels, so the pixels
    // per millimetre are exactly dpi / 25.4.
    geometry_.dpi = dpi;
    // At 300 dpi, 2480.3 truncates to 2480 and 3507.9 to 3507; widthMm then becomes 209.97.
    geometry_.widthPx = static_cast<int>(210 * dpi / 25.4);
    geometry_.heightPx = static_cast<int>(297 * dpi / 25.4);
    geometry_.widthMm = geometry_.widthPx * 25.4 / dpi;
    geometry_.heightMm = geometry_.heightPx * 25.4 / dpi;
}

bool RecordingCanvas::beginJob(const std::string &jobTitle) {
    // A refused job is not counted and leaves the title and page unchanged.
    if (refuseJob)
        return false;
    ++jobsBegun;
    title = jobTitle;
    pages = 1;
    // The text colour is reset to black, as the Canvas contract requires at a job's start.
    colour_ = Black;
    return true;
}

int RecordingCanvas::textWidth(std::string_view text) const {
    long long chars = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++chars;
    // Each code point is taken as pointSize·dpi/144 pixels, with integer division: "100 dB" at 10
    // points and 300 dpi is 6·10·300/144 = 125.
    return static_cast<int>(chars * font_.pointSize * geometry_.dpi / 144);
}

void RecordingCanvas::text(int x, int y, std::string_view text) {
    drawn.push_back(DrawnText{pages, x, y, std::string(text), font_, colour_});
}

void RecordingCanvas::line(Point from, Point to, const Pen &pen) {
    shapes.push_back(DrawnShape{pages, DrawnShape::Line, {from, to}, pen.colour});
}

void RecordingCanvas::polyline(const std::vector<Point> &points, const Pen &pen) {
    shapes.push_back(DrawnShape{pages, DrawnShape::Polyline, points, pen.colour});
}

void RecordingCanvas::strokeRect(double x, double y, double w, double h, const Pen &pen) {
    shapes.push_back(
        DrawnShape{pages, DrawnShape::StrokeRect, {{x, y}, {x + w, y + h}}, pen.colour});
}

void RecordingCanvas::fillRect(double x, double y, double w, double h, const Colour &colour) {
    shapes.push_back(DrawnShape{pages, DrawnShape::FillRect, {{x, y}, {x + w, y + h}}, colour});
}

void RecordingCanvas::dot(Point centre, double radius, const Colour &colour) {
    // A dot is recorded as its bounding square, from centre − radius to centre + radius.
    shapes.push_back(
        DrawnShape{pages,
                   DrawnShape::Dot,
                   {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}},
                   colour});
}

// Returns the first match. The pointer refers into `drawn` and is invalidated when more texts are
// recorded.
const DrawnText *RecordingCanvas::find(std::string_view text) const {
    for (const auto &d : drawn)
        if (d.text == text)
            return &d;
    return nullptr;
}

const DrawnText *RecordingCanvas::findStarting(std::string_view prefix) const {
    for (const auto &d : drawn)
        if (d.text.rfind(prefix, 0) == 0)
            return &d;
    return nullptr;
}

std::vector<DrawnText> RecordingCanvas::onPage(int page) const {
    std::vector<DrawnText> out;
    for (const auto &d : drawn)
        if (d.page == page)
            out.push_back(d);
    return out;
}

} // namespace aurelix::reports
