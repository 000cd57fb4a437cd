// Project handling in the window: the commands of the "Filhantering" tab, the tab change
// procedure, and the window's side of the project session (fields in and out, numbers,
// path label, enabling).

#include "ui/TForm1.h"

#include "ui/PlacementPicture.h"
#include "ui/QtText.h"
#include "ui/TabWidget.h"

#include "core/Attenuation.h"
#include "core/FanSound.h"
#include "core/InputChecks.h"
#include "core/RoomAcoustics.h"
#include "core/RoomLoad.h"
#include "data/UserList.h"
#include "project/ProjectFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace aurelix::ui {

namespace {

// Links the window's project commands and tab changes to the project session, and copies project
// data between the controls and the TGeneralData and TRoomData records. The file commands ask
// env_.dialogs for a path and pass it to session_. A tab change first lets session_ store the tab
// being left, then runs PageControl1Change, which checks the input and can switch to the tab that
// lacks it. generalFromWindow and roomFromWindow read the controls; generalFields and roomFields
// commit open cell edits first, and showGeneral and showRoom write records back in an order that
// keeps radio-group rules from replacing stored values. SetText and SetComboText write only when
// the shown text differs, so a field that already shows the value is left untouched.
void SetText(QLineEdit *e, const std::string &text) {
    const QString t = Q_(text);
    if (e->text() != t)
        e->setText(t);
}

// Same rule as SetText for an editable combo box; setEditText changes the edit text and does not
// select a list item.
void SetComboText(QComboBox *c, const std::string &text) {
    const QString t = Q_(text);
    if (c->currentText() != t)
        c->setEditText(t);
}

} // namespace

// ---- commands ----

QString TForm1::startFolder() const {
    // The open project's folder wins; with no project, the configured dialog start folder is used,
    // or ProgramFolder when that is empty too.
    const std::string path = state().ProjectPath.string();
    if (!path.empty())
        return Q_(ProjectFolderOf(state().ProjectPath));
    return env_.dialogStartFolder.isEmpty() ? ProgramFolder : env_.dialogStartFolder;
}

void TForm1::OpenButtonClick() {
    // Stores what the active tab shows before another project can replace the open one, as a tab
    // change does.
    session_.SkallSparaTest();
    FileDialogRequest r;
    r.title = QStringLiteral("Öppna");
    r.filter = QStringLiteral("Indata filer (*.adi)|*.adi|Alla filer (*.*)|*.*");
    // This handler also serves the "Ny" menu item (see connectHandlers), so a name that does not
    // exist yet is accepted once the dialog confirms creating it.
    r.confirmCreate = true;
    // A chosen user's last library stands; otherwise the open project's folder.
    r.startFolder = UserComboBox->currentText().isEmpty() || OpenDialogFolder.isEmpty()
                        ? startFolder()
                        : OpenDialogFolder;
    r.fileName = OpenDialogFileName;
    const QString name = env_.dialogs->openFileName(r);
    // Stays empty when the dialog is cancelled; OpenChosen then receives std::nullopt.
    std::optional<std::filesystem::path> chosen;
    if (!name.isEmpty())
        chosen = std::filesystem::path(S_(name));
    session_.OpenChosen(chosen);
}

void TForm1::SaveAsButtonClick() {
    // With no valid project open there is nothing to copy.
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

void TForm1::RaderaFilButtonClick() {
    FileDialogRequest r;
    r.title = QStringLiteral("Radera");
    r.filter = QStringLiteral("Transmissionsfiler (*.adi)|*.adi|Alla filer (*.*)|*.*");
    r.startFolder = startFolder();
    // Deletion only makes sense for an existing file, so the dialog rejects names that are not on
    // disk.
    r.mustExist = true;
    const QString name = env_.dialogs->openFileName(r);
    if (name.isEmpty())
        return;
    session_.RaderaFil(std::filesystem::path(S_(name)));
}

// Resets the room tab to a new room: empty texts, zero dimensions, room type "Normalt", level 35,
// distance 15, the first filter and one terminal, and empty terminal, correction and damping rows.
void TForm1::NollStaellIndata() {
    RumsNrNamn->clear();
    Utrymme->clear();
    Sabine->clear();
    StandardRum->setEditText(QString());
    Q->setEditText(QString());
    Tilluftdon->setChecked(false);
    Franluftdon->setChecked(false);
    Langd->setText(QStringLiteral("0"));
    Bredd->setText(QStringLiteral("0"));
    Hojd->setText(QStringLiteral("0"));
    Absorption->setText(QStringLiteral("0"));
    // The room type's rules give "Normalt" its alpha. Setting the index the group already
    // has runs no rules, and the "0" above would stay under "Normalt" as a zero area.
    if (RumTypRadioGroup->itemIndex() == RumTypNormalt)
        RumTypRadioGroupClick();
    else
        RumTypRadioGroup->setItemIndex(RumTypNormalt);
    MaxLjudLevel->setText(QStringLiteral("35"));
    Distans->setText(QStringLiteral("15"));
    Filter->setItemIndex(0);
    AntalDon->setText(QStringLiteral("1"));
    // Open cell editors are committed before the cells they edit are overwritten below.
    DonDataGrid->commitEdit();
    KorrektionGrid->commitEdit();
    DampningsGrid->commitEdit();
    DonDataGrid->grid().clearRows(2);
    // Columns 1 to 8 hold the eight bands; row 1 is the correction damping and row 2 the factor,
    // as roomFromWindow reads them.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c)
            KorrektionGrid->setCell(c, r, std::string());
    DampningsGrid->grid().clearRows(2);
    // The sum row is no data row: it would still show the list that was cleared.
    summeraDampningsGrid();
    setDataChanged();
}

// Only the fan data are emptied (texts and the eight bands in row 1 of FlaktDataGrid); project
// identity such as Signatur, Anl1 and the dates stays.
void TForm1::NollStaellAllmData() {
    for (QLineEdit *e : {Fabrikat, Typ, Storlek, Luftflow, Varvtal, Tryck, LwTot})
        e->clear();
    FlaktDataGrid->commitEdit();
    for (int c = 0; c < 8; ++c)
        FlaktDataGrid->setCell(c, 1, std::string());
}

// ---- the tab control ----

void TForm1::onTabChanged(int index) {
    // setActiveTab raises this flag, so a switch made by the code neither stores nor runs the
    // change procedure here; the caller runs PageControl1Change itself.
    if (settingTab_)
        return;
    // Before the change: store what the tab being left shows. It never blocks the change.
    session_.SkallSparaTest();
    activeTab_ = index;
    PageControl1Change();
}

// Because onTabChanged returns early while the flag is set, activeTab_ is recorded here instead.
void TForm1::setActiveTab(ProjectTab tab) {
    settingTab_ = true;
    tabs_->setCurrentIndex(int(tab));
    settingTab_ = false;
    activeTab_ = int(tab);
}

void TForm1::PageControl1Change() {
    // Read once for the branches below; the fan branch reads currentTab() again, because the
    // summary checks may already have switched to another tab.
    const Tab tab = currentTab();
    if (tab == TabIndata) {
        SetEditColor(Q, Q->currentText().isEmpty() ? EditColor::Red : EditColor::Window);
        summeraDampningsGrid();
        if (RumTypRadioGroup->itemIndex() < 0)
            RumTypRadioGroup->setItemIndex(RumTypNormalt);
        RumsNrNamn->setFocus();
    }
    if (tab == TabSammanstallning) {
        FilterClick();
        // FilterClick ends with setDataChanged(); the flag is cleared right after, so merely
        // opening the summary does not count as an edit.
        session_.setDataChanged(false);
        // The summary needs a complete room and complete general data; the tab with the
        // missing input is shown instead, its fields marked red.
        const bool roomError = KontrolleraIndata();
        // When both checks fail, the room tab is shown and then the general tab, so the general
        // tab is the one left on screen and both tabs have their fields marked.
        if (roomError) {
            setActiveTab(ProjectTab::Indata);
            PageControl1Change();
        }
        const bool generalError = KontrolleraAllmIndata();
        if (generalError) {
            setActiveTab(ProjectTab::AllmIndata);
            PageControl1Change();
        }
        session_.setInputErrors(roomError, generalError);
        if (!roomError && !generalError)
            VisaSammanstallning();
    }
    // With the summary redirected to "Allmänna Indata", this branch also gives that tab its
    // default fan choice.
    if (currentTab() == TabAllmIndata && FanRadioGroup->itemIndex() < 0) {
        // Only a default choice: the rules of choosing "Katalogdata" would empty the total
        // and the spectrum the project holds. Its marking of missing values stays.
        const QSignalBlocker quiet(FanRadioGroup);
        FanRadioGroup->setItemIndex(FanKatalogdata);
        SetEditColor(Luftflow, Luftflow->text().isEmpty() ? EditColor::Red : EditColor::Window);
        SetEditColor(LwTot, LwTot->text().isEmpty() ? EditColor::Red : EditColor::Window);
        SetEditColor(Tryck, EditColor::Window);
    }
    // Row 0 is the header, so the cursor goes to at least row 1, column 1.
    if (tab == TabOvrigt)
        RwGrid->setCurrentCell(1, std::max(1, RwGrid->currentRow()));
    if (tab == TabAbsorption) {
        YtGrid->setCurrentCell(1, 1);
        YtGrid->setFocus();
    }
}

// ---- ProjectView ----

TGeneralData TForm1::generalFromWindow() const {
    // Reads the controls as they stand; callers that need open cell edits included commit
    // FlaktDataGrid first, as generalFields and KontrolleraAllmIndata do.
    TGeneralData g;
    g.Signatur = S_(Signatur->text());
    g.Anl1 = S_(Anl1->text());
    g.Anl2 = S_(Anl2->text());
    g.Datum = S_(Datum->text());
    g.RevDatum = S_(RevDatum->text());
    g.System = System->itemIndex();
    g.FanRadioGroup = FanRadioGroup->itemIndex();
    g.LjudKanalSystem = S_(LjudKanalSystem->text());
    g.Fabrikat = S_(Fabrikat->text());
    g.Typ = S_(Typ->text());
    g.Storlek = S_(Storlek->text());
    g.Luftflow = S_(Luftflow->text());
    g.Varvtal = S_(Varvtal->text());
    g.Tryck = S_(Tryck->text());
    g.LwTot = S_(LwTot->text());
    // Row 1, columns 0 to 7, holds the fan's eight-band spectrum.
    for (int b = 0; b < 8; ++b)
        g.FlaktDataGrid[b] = FlaktDataGrid->cell(b, 1);
    return g;
}

TRoomData TForm1::roomFromWindow() const {
    TRoomData r;
    r.RumsNrNamn = S_(RumsNrNamn->text());
    r.Utrymme = S_(Utrymme->text());
    r.StandardRum = S_(StandardRum->currentText());
    r.Tilluftdon = Tilluftdon->isChecked();
    r.Franluftdon = Franluftdon->isChecked();
    r.RumTypRadioGroup = RumTypRadioGroup->itemIndex();
    r.Filter = Filter->itemIndex();
    r.Langd = S_(Langd->text());
    r.Hojd = S_(Hojd->text());
    r.Bredd = S_(Bredd->text());
    r.Absorption = S_(Absorption->text());
    r.Sabine = S_(Sabine->text());
    r.MaxLjudLevel = S_(MaxLjudLevel->text());
    r.Distans = S_(Distans->text());
    r.AntalDon = S_(AntalDon->text());
    r.Q = S_(Q->currentText());
    // Row 2 of DonDataGrid is the terminal's data row; columns 0 to 6 map to the seven terminal
    // fields in this order.
    r.DonFabrikat = DonDataGrid->cell(0, 2);
    r.DonTypStorlek = DonDataGrid->cell(1, 2);
    r.DonLw = DonDataGrid->cell(2, 2);
    r.DonFlode = DonDataGrid->cell(3, 2);
    r.DonStrypn = DonDataGrid->cell(4, 2);
    r.DonMinPa = DonDataGrid->cell(5, 2);
    r.DonMaxPa = DonDataGrid->cell(6, 2);
    for (int b = 0; b < 8; ++b) {
        r.KorrDampn[b] = KorrektionGrid->cell(b + 1, 1);
        r.KorrFaktor[b] = KorrektionGrid->cell(b + 1, 2);
    }
    // Record row 0 is grid row DampningsFixedRows, so the header rows above it are never copied.
    for (int row = 0; row < DampningsRows; ++row)
        for (int c = 0; c < DampningsColumns; ++c)
            r.DampningsGrid[row][c] = DampningsGrid->cell(c, row + DampningsFixedRows);
    return r;
}

TGeneralData TForm1::generalFields() {
    FlaktDataGrid->commitEdit();
    return generalFromWindow();
}

TRoomData TForm1::roomFields() {
    for (StringGrid *g : {DonDataGrid, KorrektionGrid, DampningsGrid})
        g->commitEdit();
    TRoomData r = roomFromWindow();
    // After the plain cell copy, StoreDampningsGrid fills the record from the grid model itself.
    StoreDampningsGrid(DampningsGrid->grid(), r);
    return r;
}

void TForm1::showGeneral(const TGeneralData &stored) {
    // The stored record is formatted with env_.fmt first, and the result is what the controls
    // receive.
    const TGeneralData g = LoadGeneralFields(stored, env_.fmt);
    FlaktDataGrid->commitEdit();
    SetText(Signatur, g.Signatur);
    SetText(Anl1, g.Anl1);
    SetText(Anl2, g.Anl2);
    SetText(Datum, g.Datum);
    SetText(RevDatum, g.RevDatum);
    // The system choice comes before the fan data and the room; showRoom reads System->itemIndex()
    // when it loads a room.
    System->setItemIndex(g.System);
    // The fan choice before the stored total and spectrum, so they stay as stored.
    FanRadioGroup->setItemIndex(g.FanRadioGroup);
    SetText(LjudKanalSystem, g.LjudKanalSystem);
    SetText(Fabrikat, g.Fabrikat);
    SetText(Typ, g.Typ);
    SetText(Storlek, g.Storlek);
    SetText(Luftflow, g.Luftflow);
    SetText(Varvtal, g.Varvtal);
    SetText(Tryck, g.Tryck);
    SetText(LwTot, g.LwTot);
    for (int b = 0; b < 8; ++b)
        FlaktDataGrid->setCell(b, 1, g.FlaktDataGrid[b]);
    FlaktDataGrid->repaintGrid();
}

void TForm1::showRoom(const TRoomData &stored) {
    // How the room is loaded depends on the System choice currently shown.
    const TRoomData r = LoadRoomFields(stored, System->itemIndex());
    for (StringGrid *g : {DonDataGrid, KorrektionGrid, DampningsGrid})
        g->commitEdit();
    // The room type first: its rules would otherwise replace the stored alpha, standard
    // room and area, which are set after it.
    RumTypRadioGroup->setItemIndex(r.RumTypRadioGroup);
    SetText(RumsNrNamn, r.RumsNrNamn);
    SetText(Utrymme, r.Utrymme);
    Tilluftdon->setChecked(r.Tilluftdon);
    Franluftdon->setChecked(r.Franluftdon);
    Filter->setItemIndex(r.Filter);
    SetText(Langd, r.Langd);
    SetText(Hojd, r.Hojd);
    SetText(Bredd, r.Bredd);
    SetText(Absorption, r.Absorption);
    SetComboText(StandardRum, r.StandardRum);
    SetText(Sabine, r.Sabine);
    MaxLjudLevel->setText(Q_(r.MaxLjudLevel));
    Distans->setText(Q_(r.Distans));
    AntalDon->setText(Q_(r.AntalDon));
    SetComboText(Q, r.Q);
    DonDataGrid->setCell(0, 2, r.DonFabrikat);
    DonDataGrid->setCell(1, 2, r.DonTypStorlek);
    DonDataGrid->setCell(2, 2, r.DonLw);
    DonDataGrid->setCell(3, 2, r.DonFlode);
    DonDataGrid->setCell(4, 2, r.DonStrypn);
    DonDataGrid->setCell(5, 2, r.DonMinPa);
    DonDataGrid->setCell(6, 2, r.DonMaxPa);
    for (int b = 0; b < 8; ++b) {
        KorrektionGrid->setCell(b + 1, 1, r.KorrDampn[b]);
        KorrektionGrid->setCell(b + 1, 2, r.KorrFaktor[b]);
    }
    // Fills the damping rows below the fixed header rows, the reverse of StoreDampningsGrid.
    LoadDampningsGrid(r, DampningsGrid->grid());
    // What follows a load: the sum row, the directivity check, the room type's caption.
    summeraDampningsGrid();
    QChange();
    // A filled Sabine value gives the room type caption blue, as choosing a standard room does.
    if (!Sabine->text().isEmpty())
        RumTypRadioGroup->setFontColor(Qt::blue);
}

void TForm1::setDatum(const std::string &text) {
    SetText(Datum, text);
}
void TForm1::setRevDatum(const std::string &text) {
    SetText(RevDatum, text);
}

// Both number labels show the current room; the stepper is limited to the stored rooms, so for
// room 3 of 5 it runs from 1 to 5 and stands at 3.
void TForm1::showNumber(int nummer, int roomCount) {
    const QString n = QString::number(nummer);
    Nummer->setText(n);
    LopNr->setText(n);
    UpDown1->setRange(1, roomCount);
    UpDown1->setPosition(nummer);
    DampningsGrid->repaintGrid();
}

void TForm1::showProjectPath(const std::string &label) {
    VisaFilNamn->setText(Q_(label));
}

void TForm1::enableProjectControls(bool enabled) {
    Panel2->setEnabled(enabled);
    SaveAsButton->setEnabled(enabled);
    SparaSomMenu->setEnabled(enabled);
    AnvantMtrlMenu->setEnabled(enabled);
    SpinButton1Up->setEnabled(enabled);
    SpinButton1Down->setEnabled(enabled);
    SoekSammanButton->setEnabled(enabled);
}

void TForm1::projectOpened() {
    SurnavelUpDate();
}

// After Save As the next open dialog starts at the copy: OpenButtonClick uses OpenDialogFolder
// while a user is chosen, and OpenDialogFileName preselects the copy's file.
void TForm1::projectCopied() {
    OpenDialogFolder = Q_(ProjectFolderOf(state().ProjectPath));
    SurnavelUpDate();
    OpenDialogFileName = Q_(ProjectFileOf(state().ProjectPath).string());
}

// Records the open project in the chosen user's list; does nothing without a chosen user or an
// open project. Any message is shown, and a beep comes before it only when the result asks for
// one.
void TForm1::SurnavelUpDate() {
    const QString name = UserComboBox->currentText();
    if (name.isEmpty() || state().ProjectPath.empty())
        return;
    const UserListResult r =
        UserList(S_(env_.userListFolder())).SurnavelUpDate(S_(name), state().ProjectPath.string());
    if (!r.message.empty()) {
        if (r.beep)
            env_.dialogs->beep();
        env_.dialogs->information(Q_(r.message));
    }
}

// ---- ProjectPrompts ----

void TForm1::beep() {
    env_.dialogs->beep();
}
void TForm1::information(const std::string &text) {
    env_.dialogs->information(Q_(text));
}
void TForm1::error(const std::string &text) {
    env_.dialogs->error(Q_(text));
}
bool TForm1::askYesNo(const std::string &text) {
    // Only an explicit Yes counts; every other answer is taken as no.
    return env_.dialogs->askYesNo(Q_(text)) == Answer::Yes;
}

// ---- input checks ----

bool TForm1::KontrolleraAllmIndata() {
    FlaktDataGrid->commitEdit();
    const TGeneralData g = generalFromWindow();
    // Returns true when any general input is missing. System's caption is red only when "System"
    // is missing, otherwise maroon; LjudKanalSystem and Luftflow are marked by emptiness alone,
    // and the repaint lets FlaktDataGrid's styler mark empty bands.
    const auto missing = MissingGeneralInputs(g);
    auto has = [&](const char *name) {
        return std::find(missing.begin(), missing.end(), name) != missing.end();
    };
    System->setFontColor(has("System") ? QColor(Qt::red) : QColor(128, 0, 0));
    SetEditColor(LjudKanalSystem, g.LjudKanalSystem.empty() ? EditColor::Red : EditColor::Window);
    SetEditColor(Luftflow, g.Luftflow.empty() ? EditColor::Red : EditColor::Window);
    FlaktDataGrid->repaintGrid();
    return !missing.empty();
}

bool TForm1::KontrolleraIndata() {
    for (StringGrid *g : {DonDataGrid, KorrektionGrid})
        g->commitEdit();
    const TRoomData r = roomFromWindow();
    // Returns true when any room input is missing. The name and Q fields are only ever turned red
    // here, never back; their change handlers reset them. The caption is red with no room type
    // chosen, otherwise blue, and the repaints let the grid stylers mark empty required cells.
    const auto missing = MissingRoomInputs(r);
    if (r.RumsNrNamn.empty())
        SetEditColor(RumsNrNamn, EditColor::Red);
    if (r.Q.empty())
        SetEditColor(Q, EditColor::Red);
    RumTypRadioGroup->setFontColor(r.RumTypRadioGroup < 0 ? QColor(Qt::red) : QColor(Qt::blue));
    DonDataGrid->repaintGrid();
    KorrektionGrid->repaintGrid();
    return !missing.empty();
}

} // namespace aurelix::ui
