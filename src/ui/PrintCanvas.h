#pragma once
// The report canvas over a QPainter on a paged device: a QPrinter for paper, a QPdfWriter
// for a PDF file. Text is drawn as text, so a PDF's text can be selected and searched.

#include "reports/Canvas.h"

#include <QFont>
#include <QPainter>

#include <functional>

class QPagedPaintDevice;
class QString;

namespace aurelix::ui {

class PrintCanvas : public reports::Canvas {
  public:
    // `setTitle` gives the job's title to the device before the job begins (the PDF's
    // title, the printer's document name).
    explicit PrintCanvas(QPagedPaintDevice &device,
                         std::function<void(const QString &)> setTitle = {});
    ~PrintCanvas() override;

    reports::PageGeometry geometry() const override;
    bool beginJob(const std::string &title) override;
    void endJob() override;
    void newPage() override;
    void setFont(const reports::Font &font) override;
    const reports::Font &font() const override { return font_; }
    int textWidth(std::string_view text) const override;
    int textHeight() const override;
    void text(int x, int y, std::string_view text) override;

  private:
    QPagedPaintDevice &device_;
    std::function<void(const QString &)> setTitle_;
    QPainter painter_;
    reports::Font font_;
    QFont qfont_;
};

// The font a report font asks for, sized for the device.
QFont ReportQFont(const reports::Font &font);

} // namespace aurelix::ui
