#pragma once
// A canvas that keeps what is drawn, with a fixed-width font metric: every character is half
// an em wide, so positions and page breaks can be checked to the pixel.

#include "reports/Canvas.h"

#include <string>
#include <vector>

namespace aurelix::reports {

struct DrawnText {
    int page = 0; // from 1 within the job
    int x = 0, y = 0;
    std::string text;
    Font font;
    Colour colour;
};

// A line, polyline, rectangle or dot of a chart.
struct DrawnShape {
    enum Kind { Line, Polyline, StrokeRect, FillRect, Dot };
    int page = 0;
    Kind kind = Line;
    std::vector<Point> points; // the ends, the corners (rectangles: top-left, bottom-right)
    Colour colour;
};

class RecordingCanvas : public Canvas {
  public:
    // A4 at `dpi` pixels per inch, the whole sheet printable.
    explicit RecordingCanvas(int dpi = 600);
    explicit RecordingCanvas(const PageGeometry &geometry) : geometry_(geometry) {}

    PageGeometry geometry() const override { return geometry_; }
    bool beginJob(const std::string &title) override;
    void endJob() override { ++jobsEnded; }
    void newPage() override { ++pages; }
    void setFont(const Font &font) override { font_ = font; }
    const Font &font() const override { return font_; }
    // Characters (code points) x point size x dpi / 144, rounded down.
    int textWidth(std::string_view text) const override;
    int textHeight() const override { return font_.pointSize * geometry_.dpi / 72; }
    void text(int x, int y, std::string_view text) override;
    void setTextColour(const Colour &colour) override { colour_ = colour; }
    void line(Point from, Point to, const Pen &pen) override;
    void polyline(const std::vector<Point> &points, const Pen &pen) override;
    void strokeRect(double x, double y, double w, double h, const Pen &pen) override;
    void fillRect(double x, double y, double w, double h, const Colour &colour) override;
    void dot(Point centre, double radius, const Colour &colour) override;

    // The first drawn text equal to `text` (nullptr when none), or beginning with it.
    const DrawnText *find(std::string_view text) const;
    const DrawnText *findStarting(std::string_view prefix) const;
    std::vector<DrawnText> onPage(int page) const;

    bool refuseJob = false; // beginJob fails, as a file that cannot be written
    std::string title;
    int jobsBegun = 0, jobsEnded = 0;
    int pages = 0; // pages of the job so far
    std::vector<DrawnText> drawn;
    std::vector<DrawnShape> shapes;

  private:
    PageGeometry geometry_;
    Font font_;
    Colour colour_;
};

} // namespace aurelix::reports
