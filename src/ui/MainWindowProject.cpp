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

QString MainWindow::startFolder() const {
    if (!state().ProjectPath.empty())
        return Q_(ProjectFolderOf(state().ProjectPath));
    return ProgramFolder;
}

void MainWindow::OpenButtonClick() {
    session_.SkallSparaTest();
    FileDialogRequest r;
    r.title = QStringLiteral("Öppna");
    r.filter = QStringLiteral("Indata filer (*.adi)|*.adi|Alla filer (*.*)|*.*");
    r.confirmCreate = true;
    // A chosen user's last library stands; otherwise the open project's folder.
    r.startFolder = filhantering_->userName().isEmpty() || OpenDialogFolder.isEmpty()
                        ? startFolder()
                        : OpenDialogFolder;
    r.fileName = OpenDialogFileName;
    const QString name = env_.dialogs->openFileName(r);
    std::optional<std::filesystem::path> chosen;
    if (!name.isEmpty())
        chosen = std::filesystem::path(S_(name));
    session_.OpenChosen(chosen);
}

void MainWindow::SaveAsButtonClick() {
    if (!state().FileValid)
        return;
    // From the menu the active tab may hold edits, or a new room whose place in the file
    // still holds the room after it: the copy is taken from the file, so store them first.
    session_.SkallSparaTest();
    FileDialogRequest r;
    r.title = QStringLiteral("Spara som");
    r.filter = QStringLiteral("Indata filer(*.adi)|*.adi|Alla filer(*.*)|*.*");
    r.startFolder = startFolder();
    // The replace question is asked for the project file the copy would replace, which the
    // dialog cannot know when the name is typed without ".adi".
    r.confirmOverwrite = false;
    const QString name = env_.dialogs->saveFileName(r);
    if (name.isEmpty())
        return;
    session_.SaveAs(std::filesystem::path(S_(name)), false);
}

void MainWindow::RaderaFilButtonClick() {
    FileDialogRequest r;
    r.title = QStringLiteral("Radera");
    r.filter = QStringLiteral("Transmissionsfiler (*.adi)|*.adi|Alla filer (*.*)|*.*");
    r.startFolder = startFolder();
    r.mustExist = true;
    const QString name = env_.dialogs->openFileName(r);
    if (name.isEmpty())
        return;
    session_.RaderaFil(std::filesystem::path(S_(name)));
}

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
    sammanstallning_->setNumber(nummer);
}

void MainWindow::showProjectPath(const std::string &label) {
    VisaFilNamn->setText(Q_(label));
}

void MainWindow::enableProjectControls(bool enabled) {
    indata_->setRoomPanelEnabled(enabled);
    filhantering_->setSaveAsEnabled(enabled);
    SparaSomMenu->setEnabled(enabled);
    AnvantMtrlMenu->setEnabled(enabled);
    sammanstallning_->setSteppingEnabled(enabled);
}

void MainWindow::projectOpened() {
    SurnavelUpDate();
}

void MainWindow::projectCopied() {
    OpenDialogFolder = Q_(ProjectFolderOf(state().ProjectPath));
    SurnavelUpDate();
    OpenDialogFileName = Q_(ProjectFileOf(state().ProjectPath).string());
}

void MainWindow::SurnavelUpDate() {
    aurelix::SurnavelUpDate(S_(ProgramFolder), S_(filhantering_->userName()), state().ProjectPath,
                            prompts_);
}

bool MainWindow::KontrolleraAllmIndata() {
    return allmannaIndata_->KontrolleraAllmIndata();
}

bool MainWindow::KontrolleraIndata() {
    return indata_->KontrolleraIndata();
}

// ---- the summary ----

void MainWindow::VisaSammanstallning() {
    // The attenuation list's sums as leaving the list leaves them: the calculation
    // subtracts them, so they must be those of the rows shown.
    try {
        indata_->sumAttenuationList();
    } catch (const std::exception &e) {
        // No summary from sums that do not belong to the list.
        sammanstallning_->clearSummary();
        env_.dialogs->error(Q_(e.what()));
        return;
    }
    sammanstallning_->VisaSammanstallning(generalFromWindow(), roomFromWindow(),
                                          indata_->attenuationList(), calcState_);
}

// ---- the room search ----

void MainWindow::SoekButtonClick() {
    if (state().ProjectPath.empty())
        return;
    roomSearch_->PrepareRoomSearch(Q_(state().LastSearchNr));
    if (!roomSearch_->DialogBoxRutin(session_))
        return;
    int number = 0;
    if (TryToInteger(S_(roomSearch_->StrackNr->currentText()), number))
        session_.ShowFoundRoom(number);
}

} // namespace aurelix::ui
