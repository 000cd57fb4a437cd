// The tab "Indata" with the catalogue window beside it: drops and the double-click gesture
// onto the attenuation list and the terminal, the list's own handlers and buttons, and the
// typed silencers and terminals that join the project's catalogues.

#include "ui/IndataPage.h"

#include "ui/CatalogueDrop.h"
#include "ui/CatalogueWindow.h"
#include "ui/QtText.h"
#include "ui/RoomPanel.h"
#include "ui/RoomSearchDialog.h"
#include "ui/StringGrid.h"
#include "ui/TerminalGroup.h"

#include "components/ComponentDrop.h"
#include "core/NumberFormat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

namespace aurelix::ui {

namespace {

// The questions of the list's rules in the window's message boxes.
Prompt DialogPrompt(Dialogs *dialogs) {
    // The prompt keeps only the dialogs pointer, so that object must outlive every call.
    // Buttons::Ok shows an information box and answers Yes; YesCancel asks with two choices; any
    // other button set asks Yes, No or Cancel.
    return [dialogs](const std::string &text, Buttons buttons) {
        const QString t = Q_(text);
        ui::Answer a = ui::Answer::Yes;
        if (buttons == Buttons::Ok)
            dialogs->information(t);
        else if (buttons == Buttons::YesCancel)
            a = dialogs->askYesCancel(t);
        else
            a = dialogs->askYesNoCancel(t);
        // Yes and No pass through to the core's answer; anything else, such as a closed box,
        // becomes Cancel.
        return a == ui::Answer::Yes  ? aurelix::Answer::Yes
               : a == ui::Answer::No ? aurelix::Answer::No
                                     : aurelix::Answer::Cancel;
    };
}

} // namespace

void IndataPage::attachCatalogue(CatalogueHolder *catalogue,
                                 std::function<RoomSearchDialog *()> roomSearch) {
    // catalogue must not be null: it is used two lines below without a check, while later uses of
    // catalogue_ do check it.
    catalogue_ = catalogue;
    roomSearch_ = std::move(roomSearch);
    // The connection is made when the holder reports a window built, so each built window's
    // placeRequested, the double-click placement, runs placeFromCatalogue.
    catalogue_->setOnBuilt([this](CatalogueWindow &window) {
        connect(&window, &CatalogueWindow::placeRequested, this, &IndataPage::placeFromCatalogue);
    });
}

void IndataPage::projectOpened(const QString &projectPath) {
    if (catalogue_)
        catalogue_->loadProject(projectPath);
}

void IndataPage::leave() {
    if (catalogue_)
        catalogue_->closeWindow();
}

void IndataPage::connectAttenuationList() {
    StringGrid *don = terminal_->donDataGrid();
    StringGrid *korr = terminal_->korrektionGrid();
    // The catalogue window comes up beside the grid that got the focus and leaves it there.
    // Only a focus that stays: a tab change passes it through a grid on its way elsewhere.
    for (StringGrid *g : {DampningsGrid, don, korr})
        connect(g, &StringGrid::gridEnter, this, [this, g] {
            // The zero-delay timer runs the check after the event loop has finished moving the
            // focus, so the widget read below is where the focus came to rest.
            QTimer::singleShot(0, this, [this, g] {
                const QWidget *f = QApplication::focusWidget();
                // The focus may sit in a child of the grid, such as its cell editor, and that
                // counts as the grid having it.
                if (!catalogue_ || !f || (f != g && !g->isAncestorOf(f)))
                    return;
                // The attenuation list gets the window's silencer view; the terminal's data and
                // correction grids get the terminal view.
                if (g == DampningsGrid)
                    catalogue_->window()->showForSilencers(g);
                else
                    catalogue_->window()->showForTerminals(g);
            });
        });
    // Leaving the list, selecting a cell and editing text each run the list's rules below; leaving
    // the terminal group offers its typed rows to the catalogues.
    connect(DampningsGrid, &StringGrid::gridExit, this, &IndataPage::DampningsGridExit);
    connect(DampningsGrid, &StringGrid::cellSelected, this, &IndataPage::DampningsGridSelectCell);
    connect(DampningsGrid, &StringGrid::setEditText, this, &IndataPage::DampningsGridSetEditText);
    connect(terminal_, &TerminalGroup::groupExit, this, &IndataPage::GroupBox7Exit);
    connect(InfogaRadSpeedButton, &QPushButton::clicked, this,
            &IndataPage::InfogaRadSpeedButtonClick);
    connect(RaderaRadSpeedButton, &QPushButton::clicked, this,
            &IndataPage::RaderaRadSpeedButtonClick);
    connect(kopierMtrlSpeedButton, &QPushButton::clicked, this,
            &IndataPage::kopierMtrlSpeedButtonClick);
    // Before the room panel makes a new room, the components typed into this room are offered to
    // the catalogues.
    roomPanel_->setBeforeNewRoom([this] { offerTypedComponents(); });

    const std::pair<StringGrid *, DropTarget> targets[] = {
        {DampningsGrid, DropTarget::DampningsGrid},
        {don, DropTarget::DonDataGrid},
        {korr, DropTarget::KorrektionGrid}};
    for (const auto &[grid, target] : targets) {
        // A lambda cannot capture a structured binding before C++20, so the target is first copied
        // into a plain variable.
        const DropTarget t = target;
        // The first callback answers whether a drag may land on a row, the second performs the
        // drop; dropFromCatalogue repeats the acceptance check before it changes anything.
        new CatalogueDropTarget(
            grid,
            [this, t](const CatalogueDrag &d, int row) {
                return acceptsDrop(d.kind, d.row, t, row);
            },
            [this, t](const CatalogueDrag &d, int row) {
                dropFromCatalogue(d.kind, d.row, t, row);
            });
    }
}

// ---- drops ----

RoomDropGrids IndataPage::dropGrids() {
    // Bundles the list with its mark table and the terminal's two grids, since the drop rules may
    // change any of them.
    return RoomDropGrids{DampningsGrid->grid(), *marks_, terminal_->donDataGrid()->grid(),
                         terminal_->korrektionGrid()->grid()};
}

DropSource IndataPage::dropSource(CatalogueListKind kind, int sourceRow) const {
    // The window must be built: both callers reach this only after acceptsDrop's check. The panel
    // entries are read as they stand at drop time and go with the dragged row.
    const CatalogueWindow *window = catalogue_->builtWindow();
    ComponentPanels panels;
    panels.LangdKanal = S_(window->LangdKanal->text());
    panels.IsolKanalCheck = window->IsolKanalCheck->isChecked();
    panels.BojAntal = S_(window->BojAntal->text());
    panels.InIsolCheckBox = window->InIsolCheckBox->isChecked();
    panels.UtIsolCheckBox = window->UtIsolCheckBox->isChecked();
    return DropSource{kind, window->grid(kind)->grid(), sourceRow, panels};
}

void IndataPage::showError(const std::optional<std::string> &error) {
    // An empty optional shows nothing; any text is shown in an error box.
    if (error)
        ctx_.dialogs.error(Q_(*error));
}

bool IndataPage::acceptsDrop(CatalogueListKind kind, int sourceRow, DropTarget target,
                             int targetRow) {
    // Rows come only from a catalogue window that is there.
    if (!catalogue_ || !catalogue_->builtWindow())
        return false;
    // A row outside the source list is refused: with 12 rows only rows 0 to 11 pass.
    const TextGrid &list = catalogue_->builtWindow()->grid(kind)->grid();
    if (sourceRow < 0 || sourceRow >= list.rowCount())
        return false;
    return AcceptDrop(dropSource(kind, sourceRow), target, targetRow, dropGrids());
}

void IndataPage::dropFromCatalogue(CatalogueListKind kind, int sourceRow, DropTarget target,
                                   int targetRow) {
    // Checked again because the double-click path arrives here without the drag's acceptance test.
    if (!acceptsDrop(kind, sourceRow, target, targetRow))
        return;
    // Pending cell edits are committed first, so the drop rules read what was typed rather than
    // the text stored before the edit.
    terminal_->commitEdits();
    DampningsGrid->commitEdit();
    RoomDropGrids grids = dropGrids();
    const DropResult r = DropComponent(dropSource(kind, sourceRow), target, targetRow, grids,
                                       ctx_.fmt, DialogPrompt(&ctx_.dialogs));
    // Any other status leaves the room unstored, and its error, if any, is not shown.
    if (r.status != DropResult::Placed)
        return;
    showError(r.error);
    DampningsGrid->repaintGrid();
    terminal_->repaintCorrections();
    // A drop stores the room at once.
    ctx_.changed();
    ctx_.session.SparaLjudData();
}

void IndataPage::placeFromCatalogue(CatalogueListKind kind, int row) {
    RoomDropGrids grids = dropGrids();
    // The double-click picks the target grid and row from the entry's kind and the grids as they
    // are now, then takes the same path as a drop.
    dropFromCatalogue(kind, row, PlaceTarget(kind), PlaceTargetRow(kind, grids));
}

// ---- the attenuation list ----

bool IndataPage::dampningsGridHasFocus() const {
    const QWidget *f = QApplication::focusWidget();
    // The cell editor is a child of the grid, so focus in the editor counts as focus in the list.
    return f && (f == DampningsGrid || DampningsGrid->isAncestorOf(f));
}

void IndataPage::markAttenuationList() {
    // The marks are recomputed from the list before the repaint, so the red cells follow the
    // current content.
    KontrollDampningsGrid(DampningsGrid->grid(), *marks_);
    DampningsGrid->repaintGrid();
}

void IndataPage::DampningsGridSelectCell(int, int row) {
    // The row being left is saved before the new row is stored. dampningsRow_ is updated even when
    // the checks below return early, so the next move compares against the correct row.
    const int r0 = dampningsRow_;
    dampningsRow_ = row;
    // Only the user's moves: a load or a reset moves the current cell of another list.
    if (!catalogue_ || !dampningsGridHasFocus() || row < DampningsFirstDataRow)
        return;
    // The rule gets both the new row and the row left: moving from row 4 to row 6 passes 6 and 4.
    showError(aurelix::DampningsGridSelectCell(DampningsGrid->grid(), row, r0, catalogue_->lists(),
                                               ctx_.fmt));
    markAttenuationList();
}

void IndataPage::DampningsGridExit() {
    DampningsGrid->commitEdit();
    // With a catalogue, the exit rule runs against its lists; without one, only the sum row is
    // recomputed.
    if (catalogue_)
        showError(aurelix::DampningsGridExit(DampningsGrid->grid(), DampningsGrid->currentRow(),
                                             catalogue_->lists(), ctx_.fmt));
    else
        summeraDampningsGrid();
    DampningsGrid->repaintGrid();
}

void IndataPage::DampningsGridSetEditText() {
    aurelix::DampningsGridSetEditText(DampningsGrid->grid(), *marks_);
    DampningsGrid->repaintGrid();
}

void IndataPage::InfogaRadSpeedButtonClick() {
    // The buttons take no focus, so the list keeps it after a click; when the focus is elsewhere,
    // a click does nothing.
    if (!dampningsGridHasFocus())
        return;
    DampningsGrid->commitEdit();
    const EditResult r = InfogaRad(DampningsGrid->grid(), DampningsGrid->currentRow(), *marks_,
                                   DialogPrompt(&ctx_.dialogs));
    // The room counts as changed only when the rule reports a change.
    if (r.changed)
        ctx_.changed();
    DampningsGrid->repaintGrid();
}

void IndataPage::RaderaRadSpeedButtonClick() {
    if (!dampningsGridHasFocus())
        return;
    DampningsGrid->commitEdit();
    const EditResult r = RaderaRad(DampningsGrid->grid(), DampningsGrid->currentRow(), *marks_,
                                   ctx_.fmt, DialogPrompt(&ctx_.dialogs));
    if (r.changed)
        ctx_.changed();
    showError(r.error);
    DampningsGrid->repaintGrid();
}

void IndataPage::kopierMtrlSpeedButtonClick() {
    const ProjectState &state = ctx_.session.state();
    // Nothing happens without an open project or a search-dialog factory.
    if (state.ProjectPath.empty() || !roomSearch_)
        return;
    RoomSearchDialog *search = roomSearch_();
    search->PrepareRoomSearch(Q_(state.LastSearchNr));
    // A cancelled dialog ends here, and so does a chosen number whose text does not convert to an
    // integer.
    if (!search->DialogBoxRutin(ctx_.session))
        return;
    int number = 0;
    if (!TryToInteger(S_(search->StrackNr->currentText()), number))
        return;
    DampningsGrid->commitEdit();
    // The attenuation of room `number` is copied from the project file into the list; its marks
    // are updated through marks_.
    const EditResult r = KopieraRumsDampning(ctx_.session.projectFile(), number,
                                             DampningsGrid->grid(), *marks_, ctx_.fmt);
    if (r.changed)
        ctx_.changed();
    showError(r.error);
    DampningsGrid->repaintGrid();
}

// ---- typed components join the catalogues ----

void IndataPage::GroupBox7Exit() {
    if (!catalogue_)
        return;
    // Both terminal grids are committed, so the exit rule sees what was typed.
    terminal_->commitEdits();
    TerminalGroupExit(terminal_->donDataGrid()->grid(), terminal_->korrektionGrid()->grid(),
                      catalogue_->lists());
}

void IndataPage::offerTypedComponents() {
    if (!catalogue_)
        return;
    terminal_->commitEdits();
    DampningsGrid->commitEdit();
    // The list's current row and both terminal grids go to OfferTypedComponents.
    OfferTypedComponents(DampningsGrid->grid(), DampningsGrid->currentRow(),
                         terminal_->donDataGrid()->grid(), terminal_->korrektionGrid()->grid(),
                         catalogue_->lists());
}

void IndataPage::offerTypedSilencer() {
    if (catalogue_)
        DamparDataBas(DampningsGrid->grid(), DampningsGrid->currentRow(), catalogue_->lists());
}

} // namespace aurelix::ui
