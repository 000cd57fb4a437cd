/*
 * Paints a fixed scene of ground, house and mast, with a labelled marker for each entry of
 * DirectivitySpots. Each mouse press is reported as pixel coordinates through pressedAt, and the
 * receiver decides which spot, if any, was hit.
 */
#include "ui/DirectivityPicture.h"

#include "auxcalc/OutdoorSources.h"

#include <QMouseEvent>
#include <QPainter>

namespace aurelix::ui {

DirectivityPicture::DirectivityPicture(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("directivityPicture"));
    // The size is fixed because the scene and the spot rectangles are drawn in unscaled picture
    // pixels.
    setFixedSize(DirectivityPictureWidth, DirectivityPictureHeight);
    setToolTip(QStringLiteral("Riktningsfaktor"));
    setCursor(Qt::PointingHandCursor);
}

void DirectivityPicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(224, 240, 255));
    // Ground, the building's wall with its roof, and a mast on the roof.
    p.fillRect(QRect(0, 84, width(), 16), QColor(150, 200, 120));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 220, 200));
    p.drawRect(40, 45, 80, 39);
    p.setBrush(QColor(170, 80, 60));
    p.drawPolygon(QPolygon({QPoint(30, 45), QPoint(130, 45), QPoint(112, 28), QPoint(48, 28)}));
    p.drawLine(95, 28, 95, 14);
    p.setPen(Qt::black);
    p.drawText(QRect(2, 0, width() - 2, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Riktningsfaktor"));
    // The positions: a red dot and the factor beside it.
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 0.8);
    f.setBold(true);
    p.setFont(f);
    for (const DirectivitySpot &s : DirectivitySpots) {
        // A spot's right and bottom are inclusive, hence the + 1: left 10 and right 29 give a
        // width of 20.
        const QRect r(s.left, s.top, s.right - s.left + 1, s.bottom - s.top + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(r);
        p.setBrush(Qt::red);
        p.drawEllipse(r.center(), 2, 2);
        p.setPen(Qt::darkBlue);
        // TextDontClip lets a label wider than its spot run past the rectangle.
        p.drawText(r, Qt::AlignCenter | Qt::TextDontClip, QString::fromLatin1(s.text));
    }
}

void DirectivityPicture::mousePressEvent(QMouseEvent *event) {
    // Every press is emitted, including one outside all spots.
    const QPoint pos = event->position().toPoint();
    emit pressedAt(pos.x(), pos.y());
}

} // namespace aurelix::ui
