// Start-up of the desktop program: from main() to the shown main window with the example
// project open on "Indata". Each run is a fresh process, as a user's start is.
//
//   window_startup PROJECT.adi [RUNS]    runs itself RUNS times (default 15) and reports
//   window_startup --once PROJECT.adi    one start; prints the milliseconds
//
// Runs on the platform of the environment (xvfb-run for a real X server, or
// QT_QPA_PLATFORM=offscreen). The project is copied first, as opening stores nothing but
// the window may.

#include "ui/AllmannaIndataPage.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int Once(int argc, char *argv[], Clock::time_point start) {
    QApplication app(argc, argv);
    aurelix::ui::PrepareApplication(app);
    auto main = aurelix::ui::CreateMainWindow({QString::fromLocal8Bit(argv[2])});
    aurelix::ui::MainWindow &form = *main.window;
    form.show();
    // Shown means exposed on the screen with the project's last room on "Indata".
    QElapsedTimer guard;
    guard.start();
    while (!(form.windowHandle() && form.windowHandle()->isExposed() && form.state().FileValid &&
             form.currentTab() == aurelix::ui::MainWindow::TabIndata)) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (guard.elapsed() > 20000) {
            std::fprintf(stderr, "the window did not show the project\n");
            return 1;
        }
    }
    form.repaint();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%.1f\n", ms);
    return 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    const Clock::time_point start = Clock::now();
    if (argc >= 3 && QByteArray(argv[1]) == "--once")
        return Once(argc, argv, start);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_startup PROJECT.adi [RUNS]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Kontor.adi"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), copy)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 2;
    }
    std::vector<double> inProcess, wall;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), copy});
        if (!p.waitForStarted() || !p.waitForReadyRead(30000)) {
            std::fprintf(stderr, "run %d failed: %s\n", i, p.readAllStandardError().constData());
            return 1;
        }
        wall.push_back(t.nsecsElapsed() / 1e6);
        inProcess.push_back(p.readAllStandardOutput().trimmed().toDouble());
        p.waitForFinished(30000);
    }
    std::printf("window start-up, %d runs (platform %s)\n", runs,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? "default"
                    : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  main() to shown window with the project open: median %.1f ms, min %.1f ms\n",
                Median(inProcess), *std::min_element(inProcess.begin(), inProcess.end()));
    std::printf("  process start to shown window:                median %.1f ms, min %.1f ms\n",
                Median(wall), *std::min_element(wall.begin(), wall.end()));
    return 0;
}
