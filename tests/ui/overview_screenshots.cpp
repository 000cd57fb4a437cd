// Renders the project overview and band charts to PNG files for looking at them:
// ui_overview_screenshots OUTDIR PROJECT.adi. Writes overview.png (every room of the
// project), chart-two-bands.png (the worked example's room with a silencer that leaves
// 4 and 8 kHz short) and chart-room-N.png for each room of the project with a result.

#include "ScreenshotSupport.h"

#include "ui/Application.h"
#include "ui/BandChart.h"
#include "ui/ProjectOverviewWindow.h"

#include "TestSupport.h"
#include "data/ProjectFile.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

using namespace aurelix;

using ui::test::Save;

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ui_overview_screenshots OUTDIR PROJECT.adi\n");
        return 2;
    }
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const NumberFormat fmt = NumberFormat::comma();
    const ProjectContents project = LoadProject(argv[2]);

    ui::ProjectOverviewWindow overview;
    overview.setProject(project.general, project.rooms, fmt);
    Save(overview, out + QStringLiteral("/overview.png"));

    TRoomData room = support::ExampleRoom("101 Kontor");
    const char *silencer[] = {"20", "27", "28", "28", "28", "24", "18", "12"};
    for (int b = 0; b < BandCount; ++b)
        room.DampningsGrid[0][2 + b] = silencer[b];
    ui::BandChart chart;
    chart.resize(chart.sizeHint());
    chart.setData(
        OverviewRowOf(1, room, SummarizeRoom(support::ExampleGeneral(), room, fmt), fmt).chart);
    Save(chart, out + QStringLiteral("/chart-two-bands.png"));

    for (const auto &row : overview.rows()) {
        if (!row.chart.available)
            continue;
        chart.setData(row.chart);
        Save(chart, out + QStringLiteral("/chart-room-%1.png").arg(row.number));
    }
    return 0;
}
