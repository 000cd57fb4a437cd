/*
 * Draws a fixed 100 by 65 pixel sketch of a room in perspective with four yellow numbered markers
 * on top, and reports each mouse press as raw pixel coordinates through the pressed signal.
 * paintEvent redraws the whole picture on each call from constant coordinates, so the widget keeps
 * no state. The marker rectangles only position the drawing; nothing here tests a press against
 * them.
 */
#include "ui/PlacementPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace aurelix::ui {

PlacementPicture::PlacementPicture(QWidget *parent) : QWidget(parent) {
    setFixedSize(PictureWidth, PictureHeight);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Klicka på placeringen"));
}

void PlacementPicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line(70, 70, 70);

    // Surfaces: ceiling, left wall, back wall, floor. The back wall's top left corner at
    // (38, 16) is the corner the "8" marker sits in.
    const QPolygon ceiling({QPoint(0, 0), QPoint(99, 0), QPoint(92, 16), QPoint(38, 16)});
    const QPolygon leftWall({QPoint(0, 0), QPoint(38, 16), QPoint(38, 50), QPoint(0, 64)});
    const QRect backWall(38, 16, 54, 34);
    const QPolygon floor({QPoint(0, 64), QPoint(38, 50), QPoint(92, 50), QPoint(99, 64)});
    p.setPen(QPen(line, 1));
    p.setBrush(QColor(236, 240, 246));
    p.drawPolygon(ceiling);
    p.setBrush(QColor(214, 221, 232));
    p.drawPolygon(leftWall);
    p.setBrush(QColor(226, 231, 240));
    p.drawRect(backWall);
    p.setBrush(QColor(200, 190, 170));
    p.drawPolygon(floor);
    // The right wall is never filled; these two lines draw its edges from the back wall's right
    // corners out to the widget's corners.
    p.drawLine(QPoint(92, 16), QPoint(99, 0));
    p.drawLine(QPoint(92, 50), QPoint(99, 64));

    // The free-hanging terminal: a rod from the ceiling and a small box.
    p.drawLine(QPoint(68, 4), QPoint(68, 34));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRect(63, 34, 10, 4));

    // Markers, each centred in the area that selects it.
    struct Marker {
        QRect area;
        const char *text;
    };
    const Marker markers[] = {
        {QRect(39, 19, 15, 17), "8"},
        {QRect(12, 10, 17, 17), "4"},
        {QRect(46, 0, 19, 18), "2"},
        {QRect(60, 31, 17, 17), "1"},
    };
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(10);
    p.setFont(f);
    // Pen and brush are set anew on each pass because drawing the text leaves a black pen; e.g.
    // the "8" area (39, 19, 15, 17) centres its circle and its 14-pixel text box at (46.5, 27.5).
    for (const Marker &m : markers) {
        const QPointF c = QRectF(m.area).center();
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(255, 214, 64));
        p.drawEllipse(c, 6.5, 6.5);
        p.setPen(Qt::black);
        p.drawText(QRectF(c.x() - 7, c.y() - 7, 14, 14), Qt::AlignCenter,
                   QString::fromLatin1(m.text));
    }
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the 1-pixel border inside the widget, on columns 0 to 99 and
    // rows 0 to 64.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PlacementPicture::mousePressEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    emit pressed(pos.x(), pos.y());
    QWidget::mousePressEvent(event);
}

} // namespace aurelix::ui
