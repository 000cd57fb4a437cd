// The main window's side of the project session: the file commands of "Filhantering", the
// fields in and out through the pages, numbers, path label, enabling, the prompts, the room
// search and the summary.

#include "ui/MainWindow.h"

#include "ui/AllmannaIndataPage.h"
#include "ui/FilhanteringPage.h"
#include "ui/IndataPage.h"
#include "ui/QtText.h"
#include "ui/RoomSearchDialog.h"
#include "ui/SammanstallningPage.h"

#include "core/NumberFormat.h"
#include "project/ProjectFiles.h"
#include "project/RoomRecords.h"
#include "project/Users.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

namespace aurelix::ui {

// ---- commands ----

// ---- ProjectView ----

TGeneralData MainWindow::generalFromWindow() const {
    return allmannaIndata_->generalFromWindow();
}

TRoomData MainWindow::roomFromWindow() const {
    return indata_->roomFromWindow();
}

TGeneralData MainWindow::generalFields() {
    return allmannaIndata_->generalFields();
}

TRoomData MainWindow::roomFields() {
    return indata_->roomFields();
}

void MainWindow::showGeneral(const TGeneralData &stored) {
    allmannaIndata_->showGeneral(stored);
}

void MainWindow::showRoom(const TRoomData &stored) {
    indata_->showRoom(stored, allmannaIndata_->systemIndex());
}

void MainWindow::resetRoomFields() {
    indata_->NollStaellIndata();
}

void MainWindow::resetFanFields() {
    allmannaIndata_->NollStaellAllmData();
}

void MainWindow::setDatum(const std::string &text) {
    allmannaIndata_->setDatum(text);
}

void MainWindow::setRevDatum(const std::string &text) {
    allmannaIndata_->setRevDatum(text);
}

void MainWindow::showNumber(int nummer, int roomCount) {
    indata_->showNumber(nummer, roomCount);
    summaryHeader_.number = nummer;
    if (sammanstallning_)
        sammanstallning_->setNumber(nummer);
}

void MainWindow::showProjectPath(const std::string &label) {
    VisaFilNamn->setText(Q_(label));
}

void MainWindow::enableProjectControls(bool enabled) {
    indata_->setRoomPanelEnabled(enabled);
    filhantering_->setProjectControlsEnabled(enabled);
    SparaSomMenu->setEnabled(enabled);
    AnvantMtrlMenu->setEnabled(enabled);
    summaryHeader_.stepping = enabled;
    if (sammanstallning_)
        sammanstallning_->setSteppingEnabled(enabled);
}

void MainWindow::projectOpened() {
    filhantering_->SurnavelUpDate();
    indata_->projectOpened(Q_(state().ProjectPath.string()));
    filhantering_->UsedMtrlRutin();
}

void MainWindow::projectCopied() {
    filhantering_->projectCopied();
}

bool MainWindow::KontrolleraAllmIndata() {
    return allmannaIndata_->KontrolleraAllmIndata();
}

bool MainWindow::KontrolleraIndata() {
    return indata_->KontrolleraIndata();
}

// ---- the summary ----

TextSource MainWindow::VisaSammanstallning() {
    // The attenuation list's sums as leaving the list leaves them: the calculation
    // subtracts them, so they must be those of the rows shown.
    try {
        indata_->sumAttenuationList();
    } catch (const std::exception &e) {
        // No summary from sums that do not belong to the list.
        sammanstallningPage()->clearSummary();
        env_.dialogs->error(Q_(e.what()));
        const auto *input = dynamic_cast<const InputError *>(&e);
        return input ? input->source : TextSource{};
    }
    return sammanstallningPage()->VisaSammanstallning(generalFromWindow(), roomFromWindow(),
                                                      indata_->attenuationList(), calcState_);
}

// ---- the room search ----

void MainWindow::SoekButtonClick() {
    if (state().ProjectPath.empty())
        return;
    RoomSearchDialog *search = roomSearchDialog();
    search->PrepareRoomSearch(Q_(state().LastSearchNr));
    if (!search->DialogBoxRutin(session_))
        return;
    int number = 0;
    if (TryToInteger(S_(search->StrackNr->currentText()), number))
        session_.ShowFoundRoom(number);
}

} // namespace aurelix::ui
