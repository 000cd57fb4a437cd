/*
 * Turns the report layer's drawing calls into QPainter calls, converting colours, pens and fonts
 * on each call. PainterCanvas holds references to a painter and a device it does not own, plus the
 * report font and its QFont, so text is measured at the device's resolution. PrintCanvas paints
 * with its own painter on a paged device: beginJob names the job and begins painting, newPage
 * moves to the next sheet, and endJob or the destructor ends painting.
 */
#include "ui/PrintCanvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QString>

namespace aurelix::ui {

namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor Qt_(const reports::Colour &c) {
    return QColor(c.r, c.g, c.b, c.a);
}

QPen QtPen(const reports::Pen &pen) {
    QPen p(Qt_(pen.colour), pen.width, pen.dashed ? Qt::DashLine : Qt::SolidLine);
    // Flat caps end a line at its endpoints instead of half the pen width beyond them.
    p.setCapStyle(Qt::FlatCap);
    return p;
}

} // namespace

QFont ReportQFont(const reports::Font &font) {
    QFont f(QString::fromStdString(font.family));
    f.setPointSize(font.pointSize);
    f.setBold(font.bold);
    // Widths from the outlines as they are, not fitted to a screen's pixel grid, so they
    // are the same on every device.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

PainterCanvas::PainterCanvas(QPainter &painter, QPaintDevice &device)
    : painter_(painter), device_(device), qfont_(ReportQFont(font_)) {}

reports::PageGeometry PainterCanvas::geometry() const {
    reports::PageGeometry g;
    g.widthPx = device_.width();
    g.heightPx = device_.height();
    g.dpi = device_.logicalDpiX();
    if (g.dpi > 0) {
        // Without a DPI the millimetre sizes stay as PageGeometry leaves them; otherwise e.g. 4960
        // pixels at 600 DPI give 4960 * 25.4 / 600 ≈ 209.97 mm, with the height using the vertical
        // DPI.
        g.widthMm = g.widthPx * 25.4 / g.dpi;
        g.heightMm = g.heightPx * 25.4 / device_.logicalDpiY();
    }
    return g;
}

void PainterCanvas::setFont(const reports::Font &font) {
    font_ = font;
    qfont_ = ReportQFont(font);
    if (painter_.isActive())
        painter_.setFont(qfont_);
}

int PainterCanvas::textWidth(std::string_view text) const {
    return QFontMetrics(qfont_, &device_).horizontalAdvance(Utf8(text));
}

int PainterCanvas::textHeight() const {
    return QFontMetrics(qfont_, &device_).height();
}

void PainterCanvas::text(int x, int y, std::string_view text) {
    // The canvas places a text by its top, QPainter by its baseline.
    painter_.setFont(qfont_);
    painter_.setPen(textColour_);
    // E.g. a top at y = 100 with an ascent of 12 puts the baseline at 112.
    painter_.drawText(QPoint(x, y + QFontMetrics(qfont_, &device_).ascent()), Utf8(text));
}

void PainterCanvas::setTextColour(const reports::Colour &colour) {
    textColour_ = Qt_(colour);
}

void PainterCanvas::line(reports::Point from, reports::Point to, const reports::Pen &pen) {
    painter_.setPen(QtPen(pen));
    painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void PainterCanvas::polyline(const std::vector<reports::Point> &points, const reports::Pen &pen) {
    if (points.empty())
        return;
    // One path, so a dashed curve keeps its pattern across the corners.
    QPainterPath path(QPointF(points[0].x, points[0].y));
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(QPointF(points[i].x, points[i].y));
    painter_.setPen(QtPen(pen));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void PainterCanvas::strokeRect(double x, double y, double w, double h, const reports::Pen &pen) {
    painter_.setPen(QtPen(pen));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(x, y, w, h));
}

void PainterCanvas::fillRect(double x, double y, double w, double h,
                             const reports::Colour &colour) {
    painter_.fillRect(QRectF(x, y, w, h), Qt_(colour));
}

void PainterCanvas::dot(reports::Point centre, double radius, const reports::Colour &colour) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt_(colour));
    painter_.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
    // Clearing the brush keeps a later shape drawn without its own brush from being filled in this
    // colour.
    painter_.setBrush(Qt::NoBrush);
}

PrintCanvas::PrintCanvas(QPagedPaintDevice &device, std::function<void(const QString &)> setTitle)
    : PainterCanvas(ownPainter, device), paged_(device), setTitle_(std::move(setTitle)) {}

PrintCanvas::~PrintCanvas() {
    // The painter lives in a base that is destroyed after this body runs, so it can still be ended
    // here if a job was left open.
    if (painter_.isActive())
        painter_.end();
}

bool PrintCanvas::beginJob(const std::string &title) {
    if (setTitle_)
        setTitle_(QString::fromStdString(title));
    // If the device cannot start, false is returned and the painter stays inactive.
    if (!painter_.begin(&paged_))
        return false;
    // begin resets the painter's settings, so the text colour and font are set again.
    textColour_ = Qt::black;
    painter_.setPen(textColour_);
    painter_.setFont(qfont_);
    return true;
}

void PrintCanvas::endJob() {
    if (painter_.isActive())
        painter_.end();
}

void PrintCanvas::newPage() {
    paged_.newPage();
}

} // namespace aurelix::ui
