/*
 * Draws the floating diagram window: a grid with dB labels down the left and band labels under it,
 * then the measured, reference and third-octave curves in blue, dark green and fuchsia. Each box
 * is a PaintBox running a lambda, so the diagram box paints whatever data_ holds and each legend
 * paints a line and its text. RitaDiagram refills data_ from the DiagramSource with the check
 * box's state, and the box then repaints.
 */
#include "ui/ReferenceCurveWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace aurelix::ui {

namespace {

// A widget that paints through a function: the paint boxes of the window.
class PaintBox : public QWidget {
  public:
    using Painter = std::function<void(QPainter &, const QRect &)>;
    // The function is kept and called on every paint with the widget's own rectangle, so the
    // drawing follows each resize.
    PaintBox(Painter paint, QWidget *parent) : QWidget(parent), paint_(std::move(paint)) {}

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        paint_(p, rect());
    }

  private:
    Painter paint_;
};

const QColor Fuchsia(255, 0, 255);
const QColor DarkGreen(0, 128, 0);

// Returns at once for fewer than two points, so an empty curve leaves no mark.
void DrawCurve(QPainter &p, const RwDiagramScale &s, const std::vector<RwCurvePoint> &points,
               const QColor &colour) {
    if (points.size() < 2)
        return;
    QPolygon line;
    for (const RwCurvePoint &pt : points)
        line << QPoint(s.x(pt.band), s.y(pt.level));
    p.setPen(QPen(colour, 3));
    p.drawPolyline(line);
}

// Paints in a fixed order: background, frame and grid, axis labels, then the curves, with the
// third-octave curve last so it lies over the other two.
void DrawDiagram(QPainter &p, const QRect &box, const RwDiagramData &d) {
    p.fillRect(box, Qt::white);
    const RwDiagramScale s = DiagramScaleFor(box.width(), box.height());
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(QPoint(s.left(), s.top()), QPoint(s.right(), s.bottom())));
    for (int k = 1; k <= 14; ++k)
        p.drawLine(s.left(), s.top() + k * s.b, s.right(), s.top() + k * s.b);
    for (int i = 1; i <= 16; ++i)
        p.drawLine(s.x(i), s.top(), s.x(i), s.bottom());
    const QFontMetrics fm = p.fontMetrics();
    p.setPen(QColor(0, 0, 128));
    // Every second grid line gets a label, falling 5 dB per line: k = 0 reads 70 dB, k = 2 reads
    // 60 dB, down to k = 14 at 0 dB.
    for (int k = 0; k <= 14; k += 2)
        p.drawText(2, 4 + k * s.b + fm.ascent(), QStringLiteral("%1 dB").arg(70 - 5 * k));
    struct BandLabel {
        int band;
        const char *text;
        const char *centredOn;
        bool green;
    };
    const BandLabel labels[] = {{0, "100", "100", true},       {1, "125", "125", false},
                                {4, "250", "250", false},      {7, "500", "500", false},
                                {10, "1000", "1000", false},   {13, "2000", "2000", false},
                                {15, "3150 Hz", "3150", true}, {16, "4000 Hz", "4000", false}};
    for (const BandLabel &l : labels) {
        // Centred on the number alone: "3150 Hz" is placed by the width of "3150", so its unit
        // hangs to the right. Green labels sit 20 px under the frame instead of 5, a row below the
        // others.
        const int x = s.x(l.band) - fm.horizontalAdvance(QString::fromLatin1(l.centredOn)) / 2;
        const int y = s.bottom() + (l.green ? 20 : 5) + fm.ascent();
        p.setPen(l.green ? DarkGreen : QColor(Qt::blue));
        p.drawText(x, y, QString::fromLatin1(l.text));
    }
    DrawCurve(p, s, d.measured, Qt::blue);
    DrawCurve(p, s, d.reference, DarkGreen);
    DrawCurve(p, s, d.terskurva, Fuchsia);
}

// A legend: a thick line and its text in the line's colour.
QWidget *Legend(const char *text, const QColor &colour, QWidget *parent) {
    const QString t = QString::fromUtf8(text);
    auto *box = new PaintBox(
        [t, colour](QPainter &p, const QRect &r) {
            const int mid = r.height() / 2;
            p.setPen(QPen(colour, 3));
            p.drawLine(2, mid, 20, mid);
            p.setPen(colour);
            p.drawText(QRect(25, 0, r.width() - 25, r.height()), Qt::AlignVCenter, t);
        },
        parent);
    // Room for the 25 px before the text plus a margin after it, so the layout does not squeeze
    // the legend's text.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(t) + 30);
    return box;
}

} // namespace

// A tool window kept above others; the diagram box gets all the height the 30 px legend panel
// leaves.
ReferenceCurveWindow::ReferenceCurveWindow(DiagramSource diagram, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), diagram_(std::move(diagram)) {
    setObjectName(QStringLiteral("ReferenceCurveWindow"));
    setWindowTitle(QStringLiteral("Ljud och referenskurva"));
    setMinimumSize(350, 270);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    DiagramPaintBox =
        new PaintBox([this](QPainter &p, const QRect &r) { DrawDiagram(p, r, data_); }, this);
    DiagramPaintBox->setObjectName(QStringLiteral("DiagramPaintBox"));
    lay->addWidget(DiagramPaintBox, 1);
    auto *info = new QFrame(this);
    info->setObjectName(QStringLiteral("InfoPanel"));
    info->setFrameShape(QFrame::Panel);
    info->setFrameShadow(QFrame::Sunken);
    info->setFixedHeight(30);
    auto *infoLay = new QHBoxLayout(info);
    infoLay->setContentsMargins(2, 2, 2, 2);
    infoLay->addWidget(Legend(RwLegendLjudkurva, Qt::blue, info));
    infoLay->addWidget(Legend(RwLegendReferens, DarkGreen, info));
    infoLay->addWidget(Legend(RwLegendTerskurva, Fuchsia, info));
    TersCheckBox = new QCheckBox(QStringLiteral("Visa terskurva"), info);
    TersCheckBox->setObjectName(QStringLiteral("TersCheckBox"));
    TersCheckBox->setStyleSheet(QStringLiteral("color: #b0a000;"));
    infoLay->addWidget(TersCheckBox);
    infoLay->addStretch();
    lay->addWidget(info);
    // Toggling fetches the curves anew, since the source is asked with or without the third-octave
    // curve.
    connect(TersCheckBox, &QCheckBox::toggled, this, [this] { RitaDiagram(); });
    // Wide enough at first for the legends side by side.
    resize(std::max(560, info->sizeHint().width()), 330);
}

// Replaces the shown data and the caption from the source, then only schedules a repaint that
// draws data_.
void ReferenceCurveWindow::RitaDiagram() {
    data_ = diagram_(TersCheckBox->isChecked());
    setWindowTitle(QString::fromStdString(data_.caption));
    DiagramPaintBox->update();
}

// The base event runs first, then closed tells listeners the window has gone.
void ReferenceCurveWindow::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace aurelix::ui
