#pragma once
// A room's result per octave band, drawn: the level the fan's sound reaches in the room through
// the duct system and the terminals against the permitted level, with the gap between them as
// a bar (red where attenuation is still missing, green where there is a margin, the numbers
// of the summary's last row beside them), and the room's NR and NC under the chart.

#include "core/RoomOverview.h"

#include <QWidget>

namespace aurelix::ui {

class BandChart : public QWidget {
    Q_OBJECT
  public:
    explicit BandChart(QWidget *parent = nullptr);

    // The room to show; a chart without a result shows a note instead.
    void setData(const BandChartData &data);
    const BandChartData &data() const { return data_; }

    // "NR 30 (8 kHz)   NC 27 (8 kHz)"; empty without a result.
    QString ratingText() const;

    // Draws the chart into `area` of any painter, so a printed page can carry it too.
    static void paintChart(QPainter &painter, const QRectF &area, const BandChartData &data);

    QSize sizeHint() const override { return {620, 340}; }
    QSize minimumSizeHint() const override { return {360, 220}; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    BandChartData data_;
};

QString RatingText(const BandChartData &data);

} // namespace aurelix::ui
