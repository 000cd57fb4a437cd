#pragma once
// What a report draws on: a paged device with a resolution, a paper size and one font at a
// time. The window and aurelix-cli put a QPainter behind it (printer or PDF); tests record
// the calls.

#include <string>
#include <string_view>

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
};

} // namespace aurelix::reports
