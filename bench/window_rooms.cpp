// Moving through the rooms of a large project in the window: "Sök fel" over every room,
// stepping room by room on "Indata" (Page Up) and on "Sammanställning" (the summary is
// computed for each room).
//
//   window_rooms [ROOMS] [RUNS] [COPY.adi]   defaults 1000 rooms, 5 runs; prints median and
//                                            minimum; COPY.adi keeps the generated project, so
//                                            `aurelix-cli check` can be timed on the same file
//
// Runs on the platform of the environment (QT_QPA_PLATFORM=offscreen, or xvfb-run). The
// project is generated in a temporary folder: complete rooms, each with three components.

#include "ui/AllmannaIndataPage.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/StringGrid.h"

#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace aurelix;
using namespace aurelix::ui;

namespace {

// Answers nothing: a benchmark run that asks a question has gone wrong.
class SilentDialogs : public Dialogs {
  public:
    int shown = 0;
    QString first;
    void information(const QString &text) override { note(text); }
    void warning(const QString &text) override { note(text); }
    void error(const QString &text) override { note(text); }
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesCancel(const QString &) override { return Answer::Cancel; }
    Answer askYesNoCancel(const QString &) override { return Answer::Cancel; }
    QString openFileName(const FileDialogRequest &) override { return {}; }
    QString saveFileName(const FileDialogRequest &) override { return {}; }
    bool printReport(const ReportDrawing &) override { return false; }
    void beep() override {}

  private:
    void note(const QString &text) {
        if (shown++ == 0)
            first = text;
    }
};

// The worked example's room, numbered, with a louder limit in every third room and the
// silencer's attenuation split over three components.
TRoomData Room(int n) {
    TRoomData r = support::FilledExampleRoom(std::to_string(100 + n) + " Kontor");
    r.MaxLjudLevel = n % 3 == 0 ? "40" : "35";
    r.DonStrypn = "40";
    const char *rows[3][10] = {
        {"Dämpab", "LD 400-1200", "6", "11", "19", "28", "32", "30", "24", "17"},
        {"", "400x500/50, 3 m", "2", "3", "4", "5", "6", "5", "4", "3"},
        {"", "Böj, b=400, 2 st, ", "1", "2", "3", "3", "3", "3", "3", "3"}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 10; ++c)
            r.DampningsGrid[i][c] = rows[i][c];
    return r;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Report(const char *what, const std::vector<double> &ms, int rooms) {
    std::printf("  %-44s median %8.1f ms  min %8.1f ms  (%.3f ms per room)\n", what, Median(ms),
                *std::min_element(ms.begin(), ms.end()), Median(ms) / rooms);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    PrepareApplication(app);
    const int rooms = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Stor.adi"));
    {
        std::vector<TRoomData> generated;
        for (int n = 1; n <= rooms; ++n)
            generated.push_back(Room(n));
        support::WriteProject(file.toStdString(), support::ExampleGeneral(), generated);
        if (argc > 3) {
            QFile::remove(QString::fromLocal8Bit(argv[3]));
            QFile::copy(file, QString::fromLocal8Bit(argv[3]));
        }
    }

    SilentDialogs dialogs;
    WindowEnv env;
    env.dialogs = &dialogs;
    env.programFolder = dir.path();
    env.fmt = NumberFormat::comma();
    env.today = [] { return QStringLiteral("2025-01-31"); };
    MainWindow form(env);
    form.show();
    QApplication::processEvents();
    form.session().OpenChosen(std::filesystem::path(file.toStdString()));
    if (!form.state().FileValid || form.state().RoomCount != rooms) {
        std::fprintf(stderr, "the generated project did not open\n");
        return 1;
    }

    auto time = [](const std::function<void()> &f) {
        QElapsedTimer t;
        t.start();
        f();
        QApplication::processEvents(); // the repaints the command scheduled
        return t.nsecsElapsed() / 1e6;
    };

    std::vector<double> soekFel, stepIndata, stepSumman;
    for (int run = 0; run < runs; ++run) {
        // "Sök fel" over complete rooms visits every one and ends on the last.
        form.selectTab(MainWindow::TabIndata);
        form.session().StepTo(1);
        soekFel.push_back(time([&] { form.widget<QPushButton>("SoekFelButton")->click(); }));
        if (form.state().Nummer != rooms || form.state().RoomInputError) {
            std::fprintf(stderr, "Sök fel did not reach the last room\n");
            return 1;
        }

        // Page Up on "Indata" from the first room to the last.
        form.session().StepTo(1);
        form.widget<QLineEdit>("RumsNrNamn")->setFocus();
        stepIndata.push_back(time([&] {
            for (int n = 1; n < rooms; ++n)
                emit form.widget<UpDown>("RoomStepper")->stepRequested(1);
        }));
        if (form.state().Nummer != rooms) {
            std::fprintf(stderr, "stepping did not reach the last room\n");
            return 1;
        }

        // "Upp" on "Sammanställning": each step computes the room's summary.
        form.session().StepTo(1);
        form.selectTab(MainWindow::TabSammanstallning);
        stepSumman.push_back(time([&] {
            for (int n = 1; n < rooms; ++n)
                form.widget<QToolButton>("SummaryStepperUp")->click();
        }));
        if (form.widget<QLineEdit>("LopNr")->text().toInt() != rooms ||
            form.currentTab() != MainWindow::TabSammanstallning) {
            std::fprintf(stderr, "summary stepping did not reach the last room\n");
            return 1;
        }
    }
    if (dialogs.shown != 0)
        std::fprintf(stderr, "note: %d messages were shown, the first: %s\n", dialogs.shown,
                     dialogs.first.toLocal8Bit().constData());

    std::printf("window, %d rooms, %d runs (platform %s)\n", rooms, runs,
                QApplication::platformName().toLocal8Bit().constData());
    Report("\"Sök fel\" over every room", soekFel, rooms);
    Report("Page Up through every room on \"Indata\"", stepIndata, rooms);
    Report("\"Upp\" through every room on \"Sammanställning\"", stepSumman, rooms);
    return 0;
}
