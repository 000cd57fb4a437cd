/*
 * Turns the canvas's geometry and the print settings into pixel units once, at construction:
 * pixels per millimetre, the line steps L0 and L, and the column x positions. After that it keeps
 * a cursor, the line y and the page number. The print calls draw at the cursor and `down` and
 * `newPage` move it on. `beginJob` must come first, since it sets the report font the print calls
 * rely on. `startReport` resets the page and line for each report or room, and `fit` shrinks a
 * path's font before shortening it in the middle.
 */
#include "reports/PageFrame.h"

#include "core/Decibel.h"

#include <algorithm>
#include <vector>

namespace aurelix::reports {

const char *const ProgramLine = "AURELIX ver. 1,15     KORVALDI";

namespace {

// The next smaller size tried for a path that does not fit.
int SmallerPathSize(int size) {
    // Sizes 8 to 12 drop by two; any other size, 7 for example, goes straight to the minimum.
    return size >= 8 && size <= 12 ? size - 2 : MinPathPointSize;
}

// Byte offsets of the code points of a UTF-8 text, and its length at the end.
std::vector<size_t> CodePointStarts(std::string_view text) {
    std::vector<size_t> starts;
    // UTF-8 continuation bytes have 10 as their top bits, so only lead bytes start a code point.
    // "aå" gives {0, 1, 3}.
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

} // namespace

std::string ElideMiddle(std::string_view text, size_t keep) {
    const auto starts = CodePointStarts(text);
    const size_t count = starts.size() - 1;
    if (keep >= count)
        return std::string(text);
    // With 10 code points and keep 5, the first 3 and the last 2 are kept around "…". With keep 0
    // only "…" remains.
    const size_t head = keep - keep / 2, tail = keep / 2;
    return std::string(text.substr(0, starts[head])) + "…" +
           std::string(text.substr(starts[count - tail]));
}

PageFrame::PageFrame(Canvas &canvas, const PrintSettings &settings) : canvas_(canvas) {
    const PageGeometry g = canvas.geometry();
    w_ = g.widthPx;
    h_ = g.heightPx;
    // A canvas reporting no width in millimetres gives 0 pixels per millimetre, and so zero line
    // steps and columns.
    p_ = g.widthMm > 0 ? static_cast<float>(g.widthPx / g.widthMm) : 0.0f;
    font_.pointSize = settings.textHeight;
    const long double p = p_;
    // L0 is 0.4 mm per text point. At 300 dpi, a text height of 10 and a spacing of 12: p ≈ 11.81,
    // L0 = 47.2 → 47, L = 56.4 → 56.
    l0_ = static_cast<int>(RoundHalfEven(settings.textHeight * 0.4L * p));
    l_ = static_cast<int>(RoundHalfEven(static_cast<long double>(l0_) * settings.lineSpacing / 10));
    for (size_t i = 0; i < columns_.size(); ++i)
        columns_[i] = static_cast<int>(RoundHalfEven(p * ColumnMm[i]));
    // The first line's top lies one step below the printable area's top.
    y_ = l_;
}

bool PageFrame::beginJob(const std::string &title) {
    if (!canvas_.beginJob(title))
        return false;
    canvas_.setFont(font_);
    return true;
}

void PageFrame::endJob() {
    canvas_.endJob();
}

void PageFrame::startReport(const PageLabelStyle &style) {
    label_ = style;
    page_ = 1;
    // Only the counters are reset; any page break is left to the caller.
    y_ = l_;
}

std::string PageFrame::pageLabel() const {
    // A title takes precedence. Room 3's page 2 reads "sida 3:2" when the room goes on every page,
    // otherwise "Sida 2".
    if (!label_.title.empty())
        return label_.title + " " + std::to_string(page_);
    if (page_ == 1 || label_.roomOnEveryPage)
        return "sida " + std::to_string(label_.roomNumber) + ":" + std::to_string(page_);
    return "Sida " + std::to_string(page_);
}

void PageFrame::printPageLabel() {
    print(PageLabelColumn, pageLabel());
}

void PageFrame::newPage() {
    canvas_.newPage();
    ++page_;
    y_ = l_;
    printPageLabel();
}

int PageFrame::print(int column, std::string_view text) {
    if (text.empty())
        return x(column);
    canvas_.text(x(column), y_, text);
    return x(column) + canvas_.textWidth(text);
}

int PageFrame::printBold(int column, std::string_view text) {
    Font bold = font_;
    bold.bold = true;
    canvas_.setFont(bold);
    const int end = print(column, text);
    // The report font is set back so later plain prints are not bold.
    canvas_.setFont(font_);
    return end;
}

void PageFrame::printAfter(int column, int after, std::string_view text) {
    if (!text.empty())
        canvas_.text(std::max(x(column), after + canvas_.textWidth(" ")), y_, text);
}

void PageFrame::printUnder(int column, std::string_view heading, std::string_view value) {
    if (value.empty())
        return;
    // A value wider than its heading starts left of the column.
    canvas_.text(x(column) + canvas_.textWidth(heading) - canvas_.textWidth(value), y_, value);
}

PageFrame::FittedText PageFrame::fit(std::string_view path, int room) {
    Font f = font_;
    canvas_.setFont(f);
    // The font is set before each measurement, because textWidth measures in the current font.
    while (canvas_.textWidth(path) > room && f.pointSize > MinPathPointSize) {
        f.pointSize = SmallerPathSize(f.pointSize);
        canvas_.setFont(f);
    }
    FittedText fitted{f.pointSize, std::string(path)};
    // Still too wide at the smallest size: the middle gives way, so a path's start and the
    // project's own name stay readable.
    for (size_t keep = CodePointStarts(path).size() - 1;
         canvas_.textWidth(fitted.text) > room && keep > 0;)
        fitted.text = ElideMiddle(path, --keep);
    // Restores the report font, since the loop left the fitted size set.
    canvas_.setFont(font_);
    return fitted;
}

void PageFrame::printHeader(const ReportHeader &header) {
    print(1, ProgramLine);
    printPageLabel();
    down(2);
    print(1, header.plantLabel);
    print(2, header.anl1);
    down();
    // The second plant line and its line step appear only when that line has text.
    if (!header.anl2.empty()) {
        print(2, header.anl2);
        down();
    }
    print(1, "Namn: ");
    print(2, header.signatur);
    down();
    print(1, "Datum: ");
    print(2, header.date);
    if (header.revDatum) {
        print(5, "Reviderad: ");
        print(7, *header.revDatum);
    }
    down();
    print(1, "Sökväg: ");
    // The y stays on this line; the caller moves down.
    printFitted(2, fitPath(header.projectPath));
}

void PageFrame::printFitted(int column, const FittedText &text) {
    Font f = font_;
    f.pointSize = text.pointSize;
    canvas_.setFont(f);
    print(column, text.text);
    canvas_.setFont(font_);
}

} // namespace aurelix::reports
