#include "ui/BandChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace aurelix::ui {

namespace {

const QColor MissingColour(Qt::red);
const QColor MarginColour(Qt::darkGreen);
const QColor RoomColour(20, 60, 170);
const QColor PermittedColour(60, 60, 60);

QString Band(int b) {
    return QString::fromUtf8(BandHeadings[b]);
}

} // namespace

QString RatingText(const BandChartData &data) {
    if (!data.available)
        return {};
    // The band that sets the rating, unless the spectrum lies outside the curves.
    auto one = [](const NoiseRating &r, const char *name) {
        const QString text = QString::fromStdString(r.text(name));
        return r.range == NoiseRating::Range::Within
                   ? QStringLiteral("%1 (%2)").arg(text, Band(r.band))
                   : text;
    };
    return one(data.nr, "NR") + QStringLiteral("   ") + one(data.nc, "NC");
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
    p.save();
    p.setFont(QFont(p.font().family(), 9));
    const QFontMetricsF fm(p.font());
    const double line = fm.height();
    if (!d.available) {
        p.setPen(PermittedColour);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("Inget resultat att visa"));
        p.restore();
        return;
    }
    // Plot area: room for the dB scale on the left, band names, legend and ratings below.
    const QRectF box(QPointF(area.left() + fm.horizontalAdvance(QStringLiteral("100 dB")) + 8,
                             area.top() + line),
                     QPointF(area.right() - 10, area.bottom() - 4 * line - 16));
    if (box.width() < 40 || box.height() < 40) {
        p.restore();
        return;
    }
    double lo = 1e9, hi = -1e9;
    for (int b = 0; b < BandCount; ++b) {
        lo = std::min({lo, d.roomLevel[b], d.permittedLevel[b]});
        hi = std::max({hi, d.roomLevel[b], d.permittedLevel[b]});
    }
    // Whole steps of the scale, with a step of room above for the figures over the bars.
    const double step = (hi - lo) > 50 ? 20 : 10;
    lo = std::floor(lo / step) * step - (std::fmod(lo, step) == 0 ? step : 0);
    hi = std::ceil(hi / step) * step + step;
    const double colW = box.width() / BandCount;
    auto x = [&](int b) { return box.left() + colW * (b + 0.5); };
    auto y = [&](double level) { return box.bottom() - (level - lo) / (hi - lo) * box.height(); };

    // Scale and grid.
    p.setPen(QPen(QColor(225, 225, 225), 1));
    for (double v = lo; v <= hi + 0.01; v += step) {
        p.setPen(QPen(QColor(225, 225, 225), 1));
        p.drawLine(QPointF(box.left(), y(v)), QPointF(box.right(), y(v)));
        p.setPen(PermittedColour);
        p.drawText(QRectF(area.left(), y(v) - line / 2, box.left() - area.left() - 6, line),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 dB").arg(v, 0, 'f', 0));
    }
    p.setPen(QPen(PermittedColour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);

    // The gap between the two levels per band: red where missing, green as a margin.
    for (int b = 0; b < BandCount; ++b) {
        const bool missing = d.result[b] >= 0; // "0" is red in the summary as well
        const QColor c = missing ? MissingColour : MarginColour;
        const double top = y(std::max(d.roomLevel[b], d.permittedLevel[b]));
        const double bottom = y(std::min(d.roomLevel[b], d.permittedLevel[b]));
        QRectF bar(x(b) - colW * 0.22, top, colW * 0.44, std::max(bottom - top, 2.0));
        p.fillRect(bar, QColor(c.red(), c.green(), c.blue(), 150));
        p.setPen(c);
        p.drawText(QRectF(x(b) - colW / 2, top - line - 2, colW, line), Qt::AlignCenter,
                   QString::number(d.result[b]));
    }
    // The two curves.
    auto curve = [&](const std::array<double, BandCount> &v, const QColor &colour,
                     Qt::PenStyle style) {
        QPainterPath path(QPointF(x(0), y(v[0])));
        for (int b = 1; b < BandCount; ++b)
            path.lineTo(QPointF(x(b), y(v[b])));
        p.setPen(QPen(colour, 2, style));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        for (int b = 0; b < BandCount; ++b)
            p.drawEllipse(QPointF(x(b), y(v[b])), 2.5, 2.5);
    };
    curve(d.permittedLevel, PermittedColour, Qt::DashLine);
    curve(d.roomLevel, RoomColour, Qt::SolidLine);

    // Band names, legend, ratings.
    p.setPen(PermittedColour);
    for (int b = 0; b < BandCount; ++b)
        p.drawText(QRectF(x(b) - colW / 2, box.bottom() + 2, colW, line), Qt::AlignCenter, Band(b));
    double lx = box.left();
    const double ly = box.bottom() + line + 6;
    auto legend = [&](const QColor &colour, Qt::PenStyle style, const QString &text) {
        p.setPen(QPen(colour, 2, style));
        p.drawLine(QPointF(lx, ly + line / 2), QPointF(lx + 22, ly + line / 2));
        p.setPen(PermittedColour);
        p.drawText(QPointF(lx + 26, ly + fm.ascent()), text);
        lx += 26 + fm.horizontalAdvance(text) + 16;
    };
    legend(RoomColour, Qt::SolidLine,
           QStringLiteral("Ljudnivå i rummet från fläkt via kanaler och don"));
    legend(PermittedColour, Qt::DashLine, QStringLiteral("Tillåten nivå"));
    const double ly2 = ly + line + 2;
    double bx = box.left();
    auto swatch = [&](const QColor &colour, const QString &text) {
        p.fillRect(QRectF(bx, ly2 + 2, 12, line - 4), colour);
        p.setPen(PermittedColour);
        p.drawText(QPointF(bx + 16, ly2 + fm.ascent()), text);
        bx += 16 + fm.horizontalAdvance(text) + 16;
    };
    swatch(MissingColour, QStringLiteral("Dämpning saknas"));
    swatch(MarginColour, QStringLiteral("Marginal"));
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::black);
    p.drawText(QRectF(box.left(), ly2 + line + 2, box.width(), line), Qt::AlignLeft, RatingText(d));
    p.restore();
}

} // namespace aurelix::ui
