#pragma once
// The report canvas over a QPainter: PainterCanvas draws with a painter someone else began
// (a widget's paint event, so a chart looks the same on screen and on paper); PrintCanvas
// owns its painter on a paged device, a QPrinter for paper or a QPdfWriter for a PDF file.
// Text is drawn as text, so a PDF's text can be selected and searched.

#include "reports/Canvas.h"

#include <QFont>
#include <QPainter>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QString;

namespace aurelix::ui {

class PainterCanvas : public reports::Canvas {
  public:
    // The painter must be active on `device` while the canvas draws.
    PainterCanvas(QPainter &painter, QPaintDevice &device);

    reports::PageGeometry geometry() const override;
    // A painter already begun: a job is the painting at hand and has one page.
    bool beginJob(const std::string &) override { return true; }
    void endJob() override {}
    void newPage() override {}
    void setFont(const reports::Font &font) override;
    const reports::Font &font() const override { return font_; }
    int textWidth(std::string_view text) const override;
    int textHeight() const override;
    void text(int x, int y, std::string_view text) override;
    void setTextColour(const reports::Colour &colour) override;
    void line(reports::Point from, reports::Point to, const reports::Pen &pen) override;
    void polyline(const std::vector<reports::Point> &points, const reports::Pen &pen) override;
    void strokeRect(double x, double y, double w, double h, const reports::Pen &pen) override;
    void fillRect(double x, double y, double w, double h, const reports::Colour &colour) override;
    void dot(reports::Point centre, double radius, const reports::Colour &colour) override;

  protected:
    QPainter &painter_;
    QPaintDevice &device_;
    reports::Font font_;
    QFont qfont_;
    QColor textColour_ = Qt::black;
};

namespace detail {
// Constructed before PainterCanvas, which keeps a reference to it.
struct OwnedPainter {
    QPainter ownPainter;
};
} // namespace detail

class PrintCanvas : private detail::OwnedPainter, public PainterCanvas {
  public:
    // `setTitle` gives the job's title to the device before the job begins (the PDF's
    // title, the printer's document name).
    explicit PrintCanvas(QPagedPaintDevice &device,
                         std::function<void(const QString &)> setTitle = {});
    ~PrintCanvas() override;

    bool beginJob(const std::string &title) override;
    void endJob() override;
    void newPage() override;

  private:
    QPagedPaintDevice &paged_;
    std::function<void(const QString &)> setTitle_;
};

// The font a report font asks for, sized for the device.
QFont ReportQFont(const reports::Font &font);

} // namespace aurelix::ui
