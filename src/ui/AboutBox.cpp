/*
 * Draws the program icon in code and builds the modal about dialog that shows it. ProgramIcon
 * paints the same picture at 16, 32, 48 and 64 pixels and collects the pixmaps in one QIcon. The
 * AboutBox constructor lays out a grid: the 64-pixel icon down the left, then the program name,
 * the Version label, two lines of description, and an OK button that accepts the dialog. The
 * constructor gives Version no text; the label is a public member and is also named "Version" so
 * it can be found by object name.
 */
#include "ui/AboutBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace aurelix::ui {

// Each size is painted on its own, not scaled from one large image, so thin strokes stay sharp at
// 16 px; QIcon then picks the pixmap closest to the size asked for.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        // QPixmap starts with undefined contents, so it is cleared to transparent; the corners
        // outside the rounded square then stay see-through.
        pm.fill(Qt::transparent);
        {
            // The painter lives in an inner block so it is destroyed, and painting ends, before
            // addPixmap takes the pixmap.
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal s = size;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 60, 130));
            // The corner radius is a sixth of the side, for example about 10.7 px at 64.
            p.drawRoundedRect(QRectF(0, 0, s, s), s / 6, s / 6);
            // A loudspeaker with three sound arcs.
            p.setBrush(Qt::white);
            QPainterPath speaker;
            // All coordinates are fractions of the side and mirror around half the height, so the
            // speaker's shape is the same at every size; at 32 px the back runs from x 4.8 to 9.6
            // and the cone reaches 15.36.
            speaker.moveTo(s * 0.15, s * 0.40);
            speaker.lineTo(s * 0.30, s * 0.40);
            speaker.lineTo(s * 0.48, s * 0.22);
            speaker.lineTo(s * 0.48, s * 0.78);
            speaker.lineTo(s * 0.30, s * 0.60);
            speaker.lineTo(s * 0.15, s * 0.60);
            speaker.closeSubpath();
            p.drawPath(speaker);
            p.setBrush(Qt::NoBrush);
            // The pen width is a sixteenth of the side, but never below one pixel: 1 px at 16, 4
            // px at 64.
            p.setPen(QPen(Qt::white, std::max(1.0, s / 16), Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 3; ++i) {
                // The arc radii are 0.14, 0.25 and 0.36 of the side, so at 64 px they are about 9,
                // 16 and 23 px.
                const qreal r = s * (0.14 + 0.11 * i);
                // Qt gives arc angles in sixteenths of a degree, so this arc starts at -45° and
                // spans 90°, a quarter circle opening to the right of the cone's tip.
                p.drawArc(QRectF(s * 0.50 - r, s * 0.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
            }
        }
        icon.addPixmap(pm);
    }
    return icon;
}

AboutBox::AboutBox(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Om.."));
    setModal(true);
    auto *lay = new QGridLayout(this);
    auto *icon = new QLabel(this);
    // Asking for 64×64 gets the 64-pixel pixmap exactly as drawn, with no scaling.
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    lay->addWidget(icon, 0, 0, 4, 1, Qt::AlignTop);
    auto *name = new QLabel(QStringLiteral("AURELIX"), this);
    QFont f = name->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    name->setFont(f);
    lay->addWidget(name, 0, 1);
    Version = new QLabel(this);
    Version->setObjectName(QStringLiteral("Version"));
    lay->addWidget(Version, 1, 1);
    lay->addWidget(new QLabel(QStringLiteral("Beräkning av ljudnivåer"), this), 2, 1);
    lay->addWidget(new QLabel(QStringLiteral("Aurelix-projektet\n"
                                             "Ljudberäkning för ventilationsanläggningar"),
                              this),
                   3, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // OK is the only button. Its accepted signal calls accept(), which closes the modal dialog
    // with the Accepted result.
    lay->addWidget(buttons, 4, 0, 1, 2);
}

} // namespace aurelix::ui
