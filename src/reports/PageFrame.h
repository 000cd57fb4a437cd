#pragma once
// The frame every report prints on: the line step from the text height and the line
// spacing, the millimetre grid of print columns, the first page's header block, the page
// labels, page breaks and band values right-aligned under their headings.

#include "reports/Canvas.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace aurelix::reports {

// "Texthöjd" (TextStorlek, points) and "Radavstånd" (Radavst, tenths: 15 is 1.5).
struct PrintSettings {
    int textHeight = 10;
    int lineSpacing = 15;
};
constexpr int MinTextHeight = 8, MaxTextHeight = 12;
constexpr int MinLineSpacing = 10, MaxLineSpacing = 20;
// The smallest size the project path is fitted down to.
constexpr int MinPathPointSize = 6;

extern const char *const ProgramLine; // "AURELIX ver. 1,15     KORVALDI"

// Print columns 1..12 and the page label's column, in millimetres from the left edge of the
// printable area. Columns 5..12 carry the octave bands 63..8000 Hz.
constexpr int ColumnCount = 12;
constexpr int PageLabelColumn = 13;
constexpr std::array<int, 13> ColumnMm = {14,  47,  64,  85,  101, 113, 125,
                                          137, 149, 161, 173, 185, 182};
constexpr int FirstBandColumn = 5;

// The header block of a report's first page.
struct ReportHeader {
    std::string plantLabel = "Anläggning: "; // the other reports: "Anläggning; "
    std::string anl1, anl2, signatur;
    std::string date;                    // Datum (room report) or today's date
    std::optional<std::string> revDatum; // the room report's "Reviderad: "
    std::string projectPath;             // ProjectPath as the window shows it
};

// Which text a page label carries: "sida " + room + ":" + page on every page of the room
// report and on the first page of the others; "Sida " + page on their later pages.
// A page of its own in the room report (the overview of all rooms) carries its title and the
// page number instead: "Översikt 1".
struct PageLabelStyle {
    PageLabelStyle() = default;
    PageLabelStyle(int room, bool everyPage, std::string pageTitle = {})
        : roomNumber(room), roomOnEveryPage(everyPage), title(std::move(pageTitle)) {}

    int roomNumber = 1;
    bool roomOnEveryPage = true;
    std::string title;
};

class PageFrame {
  public:
    PageFrame(Canvas &canvas, const PrintSettings &settings);

    // Begins the job with its title and sets the report font. False when the canvas
    // refused the job.
    bool beginJob(const std::string &title);
    void endJob();

    float pixelsPerMm() const { return p_; }
    int lineStep0() const { return l0_; } // L0: the text height's share of a line
    int lineStep() const { return l_; }   // L: one line, the unit of every vertical move
    int pageWidth() const { return w_; }
    int pageHeight() const { return h_; }
    // x of column 1..12 or PageLabelColumn.
    int x(int column) const { return columns_.at(static_cast<size_t>(column - 1)); }

    int y() const { return y_; }
    void down(int lines = 1) { y_ += lines * l_; }
    int page() const { return page_; }
    Canvas &canvas() { return canvas_; }
    const Font &reportFont() const { return font_; }

    // A report, or a room of the room report, starts on the current page: page 1, y = L.
    void startReport(const PageLabelStyle &style);
    std::string pageLabel() const;
    void printPageLabel();
    // At y: the program line and the page label, then the plant, name, date and path lines;
    // y ends on the path line.
    void printHeader(const ReportHeader &header);

    // True when y has reached H - lines x L.
    bool reached(int lines) const { return y_ >= h_ - lines * l_; }
    // A new page of the same report: page + 1, y = L, its label at y.
    void newPage();

    // Both return the x where the printed text ends.
    int print(int column, std::string_view text);
    int printBold(int column, std::string_view text); // section titles
    // At the column, or a blank's width after `after` when a text before it on the line
    // reaches that far (a long label at a large text height), so texts never overprint.
    void printAfter(int column, int after, std::string_view text);
    // `value` right-aligned with the right edge of `heading` printed at the column.
    void printUnder(int column, std::string_view heading, std::string_view value);

    // A text at the largest size from the text height down (12 to 10, 11 to 9, 10 to 8,
    // 9 to 7, 8 to 6, other sizes to 6) at which it is at most `room` pixels wide; still too
    // wide at 6 points, it is shortened in the middle with "…".
    struct FittedText {
        int pointSize = 0;
        std::string text;
    };
    FittedText fit(std::string_view text, int room);
    // The path fitted from column 2 to the right edge.
    FittedText fitPath(std::string_view path) { return fit(path, w_ - x(2)); }
    void printFitted(int column, const FittedText &text);

  private:
    Canvas &canvas_;
    Font font_;
    float p_ = 0;
    int w_ = 0, h_ = 0, l0_ = 0, l_ = 0;
    std::array<int, 13> columns_{};
    int y_ = 0;
    int page_ = 1;
    PageLabelStyle label_;
};

// The texts' code points cut at `keep` in the middle, with "…" between the two halves.
std::string ElideMiddle(std::string_view text, size_t keep);

} // namespace aurelix::reports
