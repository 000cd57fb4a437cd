/*
 * A frameless, always-on-top splash window of fixed size 440 × 240 that paints everything itself:
 * a blue gradient with a darker border, the program icon, the name, a subtitle, the version and a
 * start-up line. showNow centres it on the primary screen, then forces a paint and one pass of the
 * event loop, so the picture is on screen before the start-up work that follows holds up the event
 * loop.
 */
#include "ui/SplashWindow.h"

#include "ui/AboutBox.h"

#include "data/ProjectFile.h"

#include <QApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace aurelix::ui {

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashWindow"));
    // Closing only hides the window; its owner keeps the object and deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(440, 240);
}

QString SplashWindow::versionText() const {
    return QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion);
}

void SplashWindow::showNow() {
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Pending paint events run now, while user input is held back, so clicks on the splash are not
    // handled during start-up.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SplashWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, height());
    bg.setColorAt(0, QColor(42, 95, 176));
    bg.setColorAt(1, QColor(20, 60, 130));
    p.fillRect(rect(), bg);
    p.setPen(QPen(QColor(14, 42, 92), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));

    // The icon sits at the left at 64 × 64; the texts start at x 110, to its right, and width() -
    // 130 leaves a 20-pixel margin at the right edge.
    p.drawPixmap(28, 36, ProgramIcon().pixmap(64, 64));
    p.setPen(Qt::white);
    QFont f = font();
    f.setPointSize(28);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(110, 28, width() - 130, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("AURELIX"));
    f.setPointSize(12);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(110, 78, width() - 130, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ljudberäkningsprogram"));
    f.setPointSize(10);
    p.setFont(f);
    p.drawText(QRect(110, 104, width() - 130, 20), Qt::AlignLeft | Qt::AlignVCenter, versionText());
    p.setPen(QColor(200, 215, 240));
    p.drawText(QRect(28, height() - 60, width() - 56, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ljudberäkning för ventilationsanläggningar\nStartar …"));
}

} // namespace aurelix::ui
