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

    // The first drawn text equal to `text` (nullptr when none), or beginning with it.
    const DrawnText *find(std::string_view text) const;
    const DrawnText *findStarting(std::string_view prefix) const;
    std::vector<DrawnText> onPage(int page) const;

    bool refuseJob = false; // beginJob fails, as a file that cannot be written
    std::string title;
    int jobsBegun = 0, jobsEnded = 0;
    int pages = 0; // pages of the job so far
    std::vector<DrawnText> drawn;

  private:
    PageGeometry geometry_;
    Font font_;
};

} // namespace aurelix::reports
