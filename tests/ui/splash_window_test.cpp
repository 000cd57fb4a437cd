// The splash window: borderless, in the middle of the screen, painted at once with the
// program's name and version.

#include "ui/SplashWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QtTest>

using aurelix::ui::SplashWindow;

class SplashWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsCentredWithoutFrameAndPaintsThePicture() {
        SplashWindow splash;
        splash.showNow();
        QVERIFY(splash.isVisible());
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.versionText(), QStringLiteral("Version 1,15"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
        // The program's blue behind the text, not an empty window.
        const QImage picture = splash.grab().toImage();
        const QColor corner = picture.pixelColor(20, picture.height() / 2);
        QVERIFY(corner.blue() > 100 && corner.red() < 80);
    }
};

QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
