#include "ui/PrintCanvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QString>

namespace aurelix::ui {

namespace {
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

PrintCanvas::PrintCanvas(QPagedPaintDevice &device, std::function<void(const QString &)> setTitle)
    : device_(device), setTitle_(std::move(setTitle)), qfont_(ReportQFont(font_)) {}

PrintCanvas::~PrintCanvas() {
    if (painter_.isActive())
        painter_.end();
}

reports::PageGeometry PrintCanvas::geometry() const {
    reports::PageGeometry g;
    g.widthPx = device_.width();
    g.heightPx = device_.height();
    g.dpi = device_.logicalDpiX();
    if (g.dpi > 0) {
        g.widthMm = g.widthPx * 25.4 / g.dpi;
        g.heightMm = g.heightPx * 25.4 / device_.logicalDpiY();
    }
    return g;
}

bool PrintCanvas::beginJob(const std::string &title) {
    if (setTitle_)
        setTitle_(QString::fromStdString(title));
    if (!painter_.begin(&device_))
        return false;
    painter_.setPen(Qt::black);
    painter_.setFont(qfont_);
    return true;
}

void PrintCanvas::endJob() {
    if (painter_.isActive())
        painter_.end();
}

void PrintCanvas::newPage() {
    device_.newPage();
}

void PrintCanvas::setFont(const reports::Font &font) {
    font_ = font;
    qfont_ = ReportQFont(font);
    if (painter_.isActive())
        painter_.setFont(qfont_);
}

int PrintCanvas::textWidth(std::string_view text) const {
    return QFontMetrics(qfont_, &device_).horizontalAdvance(Utf8(text));
}

int PrintCanvas::textHeight() const {
    return QFontMetrics(qfont_, &device_).height();
}

void PrintCanvas::text(int x, int y, std::string_view text) {
    // The canvas places a text by its top, QPainter by its baseline.
    painter_.drawText(QPoint(x, y + QFontMetrics(qfont_, &device_).ascent()), Utf8(text));
}

} // namespace aurelix::ui
