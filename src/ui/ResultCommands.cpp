#include "ui/ResultCommands.h"

#include "ui/FilhanteringPage.h"
#include "ui/MainWindow.h"
#include "ui/ProjectOverviewWindow.h"
#include "ui/QtText.h"
#include "ui/ReportPrinting.h"
#include "ui/SammanstallningPage.h"

#include "core/RoomSummary.h"
#include "data/ProjectFile.h"
#include "reports/PageFrame.h"

#include <filesystem>
#include <numeric>

namespace aurelix::ui {

ResultCommands::ResultCommands(MainWindow &window) : QObject(&window), window_(window) {}

ProjectOverviewWindow *ResultCommands::overview() const {
    return overview_;
}

void ResultCommands::UtskriftsButtonClick() {
    ProjectSession &session = window_.session();
    Dialogs &dialogs = *window_.env().dialogs;
    const NumberFormat &fmt = window_.env().fmt;
    SammanstallningPage &page = *window_.sammanstallningPage();
    const bool all = page.printAllRooms();
    if (session.state().ProjectPath.empty() || !session.state().FileValid) {
        dialogs.information(Q_(ProjectSession::IngenFilVald));
        return;
    }
    std::vector<int> rooms;
    if (all) {
        // The search sets both flags; one that ends on a read error before the general check
        // leaves this preset, so nothing prints.
        session.setInputErrors(false, true);
        session.SoekFel();
        if (session.state().GeneralInputError || session.state().RoomInputError) {
            dialogs.information(Q_(reports::FelaktigaDataMessage));
            return;
        }
        int count = 0;
        try {
            count = static_cast<int>(projectfile::RecordCount(session.projectFile())) - 1;
        } catch (const std::exception &e) {
            dialogs.error(Q_(e.what()));
            return;
        }
        rooms.resize(static_cast<size_t>(std::max(count, 0)));
        std::iota(rooms.begin(), rooms.end(), 1);
    } else {
        rooms = {session.state().Nummer};
    }
    if (rooms.empty() || rooms.front() < 1)
        return;

    const std::string path = session.state().ProjectPath;
    const reports::RoomReportJob job{std::filesystem::path(path).filename().string(), path,
                                     window_.filhanteringPage()->printSettings()};
    // Each room as stepping onto it shows it. The preview draws the job again: each drawing
    // starts from the window's calculation state, so every drawing prints the same.
    CalcState state;
    auto load = [&](int number) {
        if (number == rooms.front())
            state = window_.calcState();
        session.StepTo(number);
        const TGeneralData general = window_.generalFromWindow();
        const TRoomData room = window_.roomFromWindow();
        const RoomSummaryResult summary = SummarizeRoom(general, room, fmt, state);
        page.showSummary(room, summary);
        return reports::RoomReportPageFrom(number, general, room, summary, fmt);
    };
    const auto outcome = PrintRoomReportWithDialog(dialogs, job, rooms, load);
    if (!outcome) {
        // The search may have left another room on show: its own summary, not the old one.
        if (all && window_.currentTab() == MainWindow::TabSammanstallning)
            window_.TabsChange();
        return;
    }
    const std::string without = reports::RoomsWithoutResultMessage(outcome->roomsWithoutResult);
    if (!without.empty())
        dialogs.information(Q_(without));
}

void ResultCommands::OeversiktClick() {
    ProjectSession &session = window_.session();
    Dialogs &dialogs = *window_.env().dialogs;
    if (session.state().ProjectPath.empty() || !session.state().FileValid) {
        dialogs.information(Q_(ProjectSession::IngenFilVald));
        return;
    }
    // The overview reads the file: what the window shows is stored first.
    session.SkallSparaTest();
    ProjectContents project;
    try {
        project = LoadProject(session.projectFile());
    } catch (const std::exception &e) {
        dialogs.error(Q_(e.what()));
        return;
    }
    if (!overview_) {
        overview_ = new ProjectOverviewWindow(&window_);
        connect(overview_, &ProjectOverviewWindow::roomActivated, this, &ResultCommands::showRoom);
    }
    overview_->setProject(project.general, project.rooms, window_.env().fmt);
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void ResultCommands::showRoom(int number) {
    // Stepping stores the shown room first.
    if (window_.session().StepTo(number))
        window_.selectTab(MainWindow::TabIndata);
}

} // namespace aurelix::ui
