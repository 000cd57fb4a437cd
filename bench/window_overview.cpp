// The project overview window filled for a large project: the rows of every room computed
// (with the progress bar that shows after a moment) and put into the sortable table.
//
//   window_overview [ROOMS] [RUNS]     defaults 1000 rooms, 5 runs; prints median and minimum
//
// Runs on the platform of the environment (QT_QPA_PLATFORM=offscreen, or xvfb-run).

#include "ui/Application.h"
#include "ui/ProjectOverviewWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace aurelix;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    const int rooms = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    // Complete rooms that differ in their silencer, so verdicts and sorting vary.
    std::vector<TRoomData> records;
    for (int n = 1; n <= rooms; ++n) {
        TRoomData r = support::ExampleRoom(std::to_string(100 + n) + " Kontor");
        for (int b = 0; b < 8; ++b)
            r.DampningsGrid[0][2 + b] = std::to_string(14 + (n * 7 + b * 3) % 20);
        records.push_back(r);
    }
    ui::ProjectOverviewWindow w;
    w.show();
    std::vector<double> ms;
    for (int k = 0; k < runs; ++k) {
        QElapsedTimer t;
        t.start();
        w.setProject(support::ExampleGeneral(), records, NumberFormat::comma());
        QApplication::processEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("overview window, %d rooms: median %.1f ms, min %.1f ms over %d runs\n", rooms,
                ms[ms.size() / 2], ms.front(), runs);
    return 0;
}
