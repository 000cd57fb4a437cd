#include "ui/BendInfoWindow.h"

#include "components/DuctBendLists.h"
#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace aurelix::ui {

void BendPicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // Drawn in a 220 x 190 frame, scaled to the widget.
    p.scale(width() / 220.0, height() / 190.0);
    const QPen wall(Qt::black, 2);
    const QBrush lining(QColor(250, 220, 80), Qt::Dense4Pattern);

    // Inlet leg from the left (no lining), bend at the right, outlet leg going down.
    const int b = 44; // free dimension
    const int t = 6;  // lining thickness (0,1 b and more)
    const int top = 30, left = 10, corner = 150;
    // Outlet lining on both walls of the leg, two widths long.
    p.setPen(Qt::NoPen);
    p.setBrush(lining);
    p.drawRect(corner - t, top + b, t, 2 * b); // inner wall of the outlet
    p.drawRect(corner + b, top + b, t, 2 * b); // outer wall of the outlet
    // Walls.
    p.setPen(wall);
    p.setBrush(Qt::NoBrush);
    p.drawLine(left, top - t, corner + b + t, top - t);               // outer wall, inlet
    p.drawLine(corner + b + t, top - t, corner + b + t, top + 3 * b); // outer wall, outlet
    p.drawLine(left, top + b + t, corner - t, top + b + t);           // inner wall, inlet
    p.drawLine(corner - t, top + b + t, corner - t, top + 3 * b);     // inner wall, outlet
    // Air flow.
    p.setPen(QPen(Qt::blue, 1.5));
    QPainterPath flow;
    flow.moveTo(left + 10, top + b / 2 + 4);
    flow.lineTo(corner + b / 2 - 20, top + b / 2 + 4);
    flow.quadTo(corner + b / 2 - 4, top + b / 2 + 4, corner + b / 2 - 4, top + b + 20);
    flow.lineTo(corner + b / 2 - 4, top + 3 * b - 10);
    p.drawPath(flow);
    p.drawLine(corner + b / 2 - 4, top + 3 * b - 10, corner + b / 2 - 9, top + 3 * b - 18);
    p.drawLine(corner + b / 2 - 4, top + 3 * b - 10, corner + b / 2 + 1, top + 3 * b - 18);
    // Dimension b across the inlet and the texts.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(left + 30, top, left + 30, top + b);
    p.drawText(QRect(left + 34, top + b / 2 - 8, 20, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("b"));
    p.drawText(QRect(left, 2, 140, 16), Qt::AlignLeft, QStringLiteral("Ingång, ej isolerad"));
    p.drawText(QRect(left, top + 3 * b + 4, 210, 16), Qt::AlignRight,
               QStringLiteral("Utgång, isolerad 2*b"));
}

BendInfoWindow::BendInfoWindow(QWidget *anchor)
    : InfoDialog(anchor, Corner::TopLeft, Q_(BendInfoCaption)) {
    setObjectName(QStringLiteral("BendInfoWindow"));
    auto *row = new QHBoxLayout;
    picture = new BendPicture(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setFixedSize(picture->sizeHint());
    row->addWidget(picture);
    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("text"));
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    QStringList lines;
    for (const auto &line : BendInfoLines)
        lines << Q_(line);
    text->setPlainText(lines.join(QLatin1Char('\n')));
    QPalette pal = text->palette();
    pal.setColor(QPalette::Text, Qt::red);
    text->setPalette(pal);
    const QFontMetrics fm(text->font());
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    text->setMinimumWidth(widest + 24);
    text->setMinimumHeight(fm.lineSpacing() * (int(lines.size()) + 1) + 12);
    row->addWidget(text);
    body()->addLayout(row);
    finish();
}

} // namespace aurelix::ui
