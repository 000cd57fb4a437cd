/*
 * Wraps the band-chart drawing in a widget. setData stores the room, refreshes the rating tooltip
 * and repaints. Both the paint event and a printed page go through the static paintChart, which
 * hands the painter to the shared drawing code through a PainterCanvas.
 */
#include "ui/BandChart.h"

#include "reports/BandChartDrawing.h"
#include "ui/PrintCanvas.h"

#include <QPainter>

namespace aurelix::ui {

QString RatingText(const BandChartData &data) {
    return QString::fromStdString(reports::RatingLine(data));
}

BandChart::BandChart(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BandChart"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void BandChart::setData(const BandChartData &data) {
    data_ = data;
    setToolTip(RatingText(data_));
    update();
}

QString BandChart::ratingText() const {
    return RatingText(data_);
}

void BandChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintChart(p, QRectF(rect()), data_);
}

void BandChart::paintChart(QPainter &p, const QRectF &area, const BandChartData &d) {
    // Saving and restoring keeps the caller's pen, brush and font, so a page can go on drawing
    // after the chart.
    p.save();
    QPaintDevice *device = p.device();
    PainterCanvas canvas(p, *device);
    reports::Font font;
    font.family = p.font().family().toStdString();
    // The family follows the painter's current font; only the size is fixed.
    font.pointSize = 9;
    reports::DrawBandChart(canvas, {area.x(), area.y(), area.width(), area.height()}, d, font);
    p.restore();
}

} // namespace aurelix::ui
