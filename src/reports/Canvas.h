#pragma once
// What a report draws on: a paged device with a resolution, a paper size and one font at a
// time. The window and aurelix-cli put a QPainter behind it (printer or PDF); tests record
// the calls.

#include <string>
#include <string_view>
#include <vector>

namespace aurelix::reports {

// The printable area of a page.
struct PageGeometry {
    int widthPx = 0;  // W: the width in device pixels
    int heightPx = 0; // H: the height in device pixels
    double widthMm = 0;
    double heightMm = 0;
    int dpi = 0; // device pixels per inch
};

struct Font {
    std::string family = "Arial";
    int pointSize = 10;
    bool bold = false;

    bool operator==(const Font &) const = default;
};

// Colours of charts and marked texts; a below 255 lets what is under it show through.
struct Colour {
    int r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Colour &) const = default;
};
constexpr Colour Black{0, 0, 0};
constexpr Colour Red{255, 0, 0};
constexpr Colour DarkGreen{0, 128, 0};

struct Pen {
    Colour colour;
    double width = 1; // device pixels
    bool dashed = false;
};

struct Point {
    double x = 0, y = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual PageGeometry geometry() const = 0;

    // One job per report run. False when the device cannot take a job (a file that cannot
    // be written, a printer that is gone); nothing is drawn then.
    virtual bool beginJob(const std::string &title) = 0;
    virtual void endJob() = 0;
    virtual void newPage() = 0;

    virtual void setFont(const Font &font) = 0;
    virtual const Font &font() const = 0;
    // In device pixels, in the current font. Texts are UTF-8.
    virtual int textWidth(std::string_view text) const = 0;
    virtual int textHeight() const = 0;
    // The text with its top-left corner at (x, y), device pixels from the printable area's
    // top-left corner.
    virtual void text(int x, int y, std::string_view text) = 0;
    // The colour of the texts that follow; black at the start of a job.
    virtual void setTextColour(const Colour &colour) = 0;

    // Drawing for charts, in device pixels; fractions are kept where the device can.
    virtual void line(Point from, Point to, const Pen &pen) = 0;
    virtual void polyline(const std::vector<Point> &points, const Pen &pen) = 0;
    virtual void strokeRect(double x, double y, double w, double h, const Pen &pen) = 0;
    virtual void fillRect(double x, double y, double w, double h, const Colour &colour) = 0;
    virtual void dot(Point centre, double radius, const Colour &colour) = 0;
};

} // namespace aurelix::reports
