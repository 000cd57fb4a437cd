// The tab "Övriga beräkningar": the controls' events routed to the side calculations.

#include "ui/OvrigaBerakningarPage.h"

#include "auxcalc/CellNumbers.h"
#include "ui/DirectivityPicture.h"
#include "ui/ReferenceCurveWindow.h"
#include "ui/ReportPrinting.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QListWidget>
#include <QToolButton>

namespace aurelix::ui {

namespace {

// This is true when w is the container itself or lies anywhere inside it. A null w gives false.
bool Within(const QWidget *w, const QWidget *container) {
    return w && (w == container || container->isAncestorOf(w));
}

std::string Text(const QLineEdit *e) {
    return e->text().toStdString();
}

// Runs `handler` on a mouse press on `w`: the read-only result fields that calculate.
class PressFilter : public QObject {
  public:
    // The filter is parented to the watched widget, so it is deleted with that widget and needs no
    // owner.
    PressFilter(QWidget *w, std::function<void()> handler)
        : QObject(w), handler_(std::move(handler)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonPress)
            handler_();
        // Returning false lets the press go on to the field after the handler has run.
        return false;
    }

  private:
    std::function<void()> handler_;
};

// A row button acts on its grid's current row while the grid has the focus (the button
// takes none), the open edit committed first; the row it returns becomes current.
void OnRowButton(QPushButton *button, StringGrid *grid, std::function<int(int row)> action,
                 std::function<void()> after) {
    // The button takes no focus, so the grid still has the focus when the click is handled. A
    // click while the grid is unfocused does nothing. The row returned by action becomes current
    // in the same column.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, grid, [=] {
        if (!Within(QApplication::focusWidget(), grid))
            return;
        grid->commitEdit();
        grid->setCurrentCell(grid->currentCol(), action(grid->currentRow()));
        after();
    });
}

} // namespace

// ---- the wall grid ----

void OvrigaBerakningarPage::wireWall() {
    connect(RwCalcButton, &QPushButton::clicked, this, &OvrigaBerakningarPage::RwCalcButtonClick);
    // Each finished cell text goes to the wall model. The repaint shows the marks and red Rw the
    // model may have changed.
    connect(RwGrid, &StringGrid::setEditText, this, [this](int col, int row) {
        wall_->RwGridSetEditText(col, row, RwGrid->cell(col, row));
        RwGrid->repaintGrid();
    });
    // Moving back to the previous cell emits cellSelected again. reselecting_ makes that nested
    // call return at once, so it is not taken as a new choice. A cell the model refuses puts the
    // selection back on rwCol_, rwRow_. Otherwise the model gets the old and new cell before the
    // new one is stored as previous.
    connect(RwGrid, &StringGrid::cellSelected, this, [this](int col, int row) {
        if (reselecting_)
            return;
        if (!wall_->RwCellSelectable(col, row)) {
            reselecting_ = true;
            RwGrid->setCurrentCell(rwCol_, rwRow_);
            reselecting_ = false;
            return;
        }
        const RwSelectOutcome o = wall_->RwGridSelectCell(rwCol_, rwRow_, col, row);
        rwCol_ = col;
        rwRow_ = row;
        showDiffRw(o.showDiffRwGroupBox);
        RwGrid->repaintGrid();
        if (Ljudkurva->isChecked())
            curveWindow_->RitaDiagram();
    });
    // A press also redraws the curve while "Ljudkurva" is ticked, even when the press does not
    // change the cell.
    connect(RwGrid, &StringGrid::mousePressedAt, this, [this] {
        if (Ljudkurva->isChecked())
            curveWindow_->RitaDiagram();
    });
    connect(RwGrid, &StringGrid::gridExit, this, [this] {
        wall_->RwGridExit();
        RwGrid->repaintGrid();
    });
    const auto repaint = [this] { RwGrid->repaintGrid(); };
    OnRowButton(
        RwInfogaSpeedButton, RwGrid,
        [this](int row) { return wall_->RwInfogaSpeedButtonClick(row); }, repaint);
    OnRowButton(
        RwRaderaSpeedButton, RwGrid,
        [this](int row) { return wall_->RwRaderaSpeedButtonClick(row, prompts_); }, repaint);
    // Ticking draws the curve, shows the window and brings it to the front. Unticking hides it.
    connect(Ljudkurva, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            curveWindow_->RitaDiagram();
            curveWindow_->show();
            curveWindow_->raise();
        } else {
            curveWindow_->hide();
        }
    });
    // Closing the curve window unticks the box, so the box and the window agree.
    connect(curveWindow_, &ReferenceCurveWindow::closed, this,
            [this] { Ljudkurva->setChecked(false); });
    connect(UtskriftRW, &QPushButton::clicked, this, &OvrigaBerakningarPage::UtskriftRWClick);
}

// The open edit is committed first so that the text being typed takes part. A negative
// scrollTopRow means the view stays where it is; otherwise that row is scrolled to the top.
void OvrigaBerakningarPage::RwCalcButtonClick() {
    RwGrid->commitEdit();
    wall_->RwCalcButtonClick();
    const int top = wall_->scrollTopRow();
    if (top >= 0)
        RwGrid->scrollTo(RwGrid->gridModel()->index(top, 0), QAbstractItemView::PositionAtTop);
    RwGrid->repaintGrid();
    if (Ljudkurva->isChecked())
        curveWindow_->RitaDiagram();
}

void OvrigaBerakningarPage::showDiffRw(bool visible) {
    // The list belongs to the row the box is shown for, not to whichever row was fitted
    // last, so a red box never stands beside another row's bands.
    FattasRwListBox->clear();
    // Deviations are read for the current row, which is the row the box is shown for.
    if (visible)
        for (const RwDeviation &d : wall_->DeviationsOf(RwGrid->currentRow()))
            FattasRwListBox->addItem(QString::fromStdString(d.text()));
    DiffRwGroupBox->setVisible(visible);
}

void OvrigaBerakningarPage::UtskriftRWClick() {
    // The grid is recalculated before printing, so the report matches the sums on screen.
    RwCalcButtonClick();
    std::vector<int> rows;
    // The report gets the current row only while the diff box is shown; otherwise its row list is
    // empty.
    if (DiffRwGroupBox->isVisible())
        rows.push_back(RwGrid->currentRow());
    const reports::WallReport report{RwGrid->grid(), Text(RumsnamnRW), rows};
    // Without a job source the report gets a default header. A non-empty refusal is shown as
    // information instead of printing.
    const reports::AuxReportOutcome o = PrintWallReportWithDialog(
        ctx_.dialogs, reportJob_ ? reportJob_() : reports::AuxReportJob{}, report, ctx_.fmt);
    if (!o.refusal.empty())
        ctx_.dialogs.information(QString::fromStdString(o.refusal));
}

// ---- "Räkna om Rw för ny area" ----

void OvrigaBerakningarPage::wireNewArea() {
    // The two area fields and RwBef share one handler. The edited text is copied into the matching
    // field of area_, the model reacts through AreaBefChange, and the panel is redrawn. Leaving
    // any of them runs FieldExit.
    struct Field {
        QLineEdit *edit;
        RwAreaField field;
    };
    const Field areas[] = {{AreaBef, RwAreaField::AreaBef},
                           {AreaNy, RwAreaField::AreaNy},
                           {RwBef, RwAreaField::RwBef}};
    for (const Field &f : areas) {
        connect(f.edit, &QLineEdit::textEdited, this, [this, f](const QString &text) {
            std::string &target = f.field == RwAreaField::AreaBef  ? area_.fields.AreaBef
                                  : f.field == RwAreaField::AreaNy ? area_.fields.AreaNy
                                                                   : area_.fields.RwBef;
            target = text.toStdString();
            area_.AreaBefChange(f.field, true);
            showAreaPanel();
        });
        OnExit(f.edit, [this, f] {
            area_.FieldExit(f.field);
            showAreaPanel();
        });
    }
    // Each diameter field has its own change routine in the model.
    connect(DiamBef, &QLineEdit::textEdited, this, [this](const QString &text) {
        area_.fields.DiamBef = text.toStdString();
        area_.DiamBefChange();
        showAreaPanel();
    });
    connect(DiamNy, &QLineEdit::textEdited, this, [this](const QString &text) {
        area_.fields.DiamNy = text.toStdString();
        area_.DiamNyChange();
        showAreaPanel();
    });
    // The filter is owned by RwNy, so the page keeps no pointer to it.
    new PressFilter(RwNy, [this] { RwNyClick(); });
}

void OvrigaBerakningarPage::RwNyClick() {
    area_.RwNyClick();
    showAreaPanel();
}

// All six texts are written back from the model, which may change fields other than the one
// edited. Each input turns red or white by isRed. RwNy turns red on a negative result and is grey
// otherwise.
void OvrigaBerakningarPage::showAreaPanel() {
    const RwAreaFields &f = area_.fields;
    SetText(DiamBef, f.DiamBef);
    SetText(DiamNy, f.DiamNy);
    SetText(AreaBef, f.AreaBef);
    SetText(AreaNy, f.AreaNy);
    SetText(RwBef, f.RwBef);
    SetText(RwNy, f.RwNy);
    const std::pair<QLineEdit *, RwAreaField> fields[] = {{DiamBef, RwAreaField::DiamBef},
                                                          {DiamNy, RwAreaField::DiamNy},
                                                          {AreaBef, RwAreaField::AreaBef},
                                                          {AreaNy, RwAreaField::AreaNy},
                                                          {RwBef, RwAreaField::RwBef}};
    for (const auto &[edit, field] : fields)
        SetEditColor(edit, area_.isRed(field) ? EditColor::Red : EditColor::Window);
    SetEditColor(RwNy, area_.RwNyNegative() ? EditColor::Red : EditColor::Grey);
}

// ---- "Beräkna erhållen ljudtrycksnivå vid olika referensnivåer" ----

void OvrigaBerakningarPage::wireRef() {
    // An edit stores its text and runs RefGivenChange, whose red flags are shown at once. Leaving
    // a field rewrites its text through DecimalFormat with the page's number format.
    const std::pair<QLineEdit *, RefField> fields[] = {{RefGiven, RefField::RefGiven},
                                                       {RefWanted, RefField::RefWanted},
                                                       {DistGiven, RefField::DistGiven},
                                                       {DistWanted, RefField::DistWanted},
                                                       {dBWanted, RefField::dBWanted}};
    for (const auto &[edit, field] : fields) {
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) {
            ref_.text(field) = text.toStdString();
            showRef(RefGivenChange(ref_, ctx_.fmt));
        });
        OnExit(edit, [this, e = edit, f = field] {
            ref_.text(f) = DecimalFormat(Text(e), ctx_.fmt);
            SetText(e, ref_.text(f));
        });
    }
    connect(RefCalcButton, &QPushButton::clicked, this, &OvrigaBerakningarPage::RefCalcButtonClick);
}

void OvrigaBerakningarPage::RefCalcButtonClick() {
    // The aurelix:: qualifier reaches the free function of the same name; unqualified, the name
    // would find this member and call itself.
    showRef(aurelix::RefCalcButtonClick(ref_, ctx_.fmt).red);
}

void OvrigaBerakningarPage::showRef(const std::array<bool, RefFieldCount> &red) {
    // This array must follow the order of RefField, because index i is used both as RefField(i)
    // and as red[i].
    QLineEdit *edits[] = {RefGiven, RefWanted, DistGiven, DistWanted, dBWanted};
    for (int i = 0; i < RefFieldCount; ++i) {
        SetText(edits[i], ref_.text(RefField(i)));
        SetEditColor(edits[i], red[i] ? EditColor::Red : EditColor::Window);
    }
    SetText(RefResult, ref_.RefResult);
}

// ---- the outdoor grid ----

void OvrigaBerakningarPage::wireOutdoor() {
    // Without focus the button leaves the grid focused. AvstCalcButtonClick commits any open edit
    // itself.
    AvstCalcButton->setFocusPolicy(Qt::NoFocus);
    connect(AvstCalcButton, &QToolButton::clicked, this,
            &OvrigaBerakningarPage::AvstCalcButtonClick);
    connect(AvstGrid, &StringGrid::setEditText, this, [this](int col, int row) {
        outdoor_->AvstGridSetEditText(col, row, AvstGrid->cell(col, row));
        showOutdoorResults();
    });
    // Unlike the wall grid, the model judges only the new cell. A refused cell puts the selection
    // back on the last allowed one, which starts at column 0, row 2, the first data row.
    connect(AvstGrid, &StringGrid::cellSelected, this, [this](int col, int row) {
        if (reselecting_)
            return;
        const AvstSelectOutcome o = outdoor_->AvstGridSelectCell(col, row);
        if (!o.allowed) {
            reselecting_ = true;
            AvstGrid->setCurrentCell(avstCol_, avstRow_);
            reselecting_ = false;
            return;
        }
        avstCol_ = col;
        avstRow_ = row;
        directivityPicture->setVisible(o.showDirectivityPicture);
    });
    connect(AvstGrid, &StringGrid::gridExit, this, [this] {
        outdoor_->AvstGridExit();
        AvstGrid->repaintGrid();
    });
    // A press on the picture commits the open edit and applies the pressed point to the current
    // cell. The results are redrawn only when the model reports a change.
    connect(directivityPicture, &DirectivityPicture::pressedAt, this, [this](int x, int y) {
        AvstGrid->commitEdit();
        if (outdoor_->Image3MouseDown(x, y, AvstGrid->currentCol(), AvstGrid->currentRow()))
            showOutdoorResults();
    });
    const auto show = [this] { showOutdoorResults(); };
    OnRowButton(
        AvstInfogaButton, AvstGrid,
        [this](int row) { return outdoor_->AvstInfogaButtonClick(row); }, show);
    OnRowButton(
        AvstRaderaButton, AvstGrid,
        [this](int row) { return outdoor_->AvstRaderaButtonClick(row, prompts_); }, show);
    connect(UtskriftUtomhus, &QPushButton::clicked, this,
            &OvrigaBerakningarPage::UtskriftUtomhusClick);
}

void OvrigaBerakningarPage::AvstCalcButtonClick() {
    AvstGrid->commitEdit();
    outdoor_->AvstCalcButtonClick();
    // As with the wall grid, a negative top row leaves the scroll position alone.
    const int top = outdoor_->scrollTopRow();
    if (top >= 0)
        AvstGrid->scrollTo(AvstGrid->gridModel()->index(top, 0), QAbstractItemView::PositionAtTop);
    showOutdoorResults();
}

void OvrigaBerakningarPage::showOutdoorResults() {
    SetText(dBAEdit, outdoor_->dBAEdit);
    SetText(dBBEdit, outdoor_->dBBEdit);
    SetText(dBCEdit, outdoor_->dBCEdit);
    AvstGrid->repaintGrid();
}

void OvrigaBerakningarPage::UtskriftUtomhusClick() {
    // The calculation runs first, so the three weighted levels in the report are the ones just
    // computed.
    AvstCalcButtonClick();
    const reports::OutdoorReport report{AvstGrid->grid(),
                                        {outdoor_->dBAEdit, outdoor_->dBBEdit, outdoor_->dBCEdit}};
    const reports::AuxReportOutcome o = PrintOutdoorReportWithDialog(
        ctx_.dialogs, reportJob_ ? reportJob_() : reports::AuxReportJob{}, report, ctx_.fmt);
    if (!o.refusal.empty())
        ctx_.dialogs.information(QString::fromStdString(o.refusal));
}

// ---- Enter ----

bool OvrigaBerakningarPage::enterPressed(QWidget *focus) {
    // Enter runs the calculation of the part holding the focus: either grid first, then the
    // reference fields, then the area and RwBef fields. The diameter fields, RwNy and the room
    // name are not listed, so Enter there gives false.
    if (Within(focus, RwGrid)) {
        RwCalcButtonClick();
        return true;
    }
    if (Within(focus, AvstGrid)) {
        AvstCalcButtonClick();
        return true;
    }
    for (QLineEdit *e : {RefGiven, DistGiven, RefWanted, DistWanted, dBWanted}) {
        if (focus == e) {
            RefCalcButtonClick();
            return true;
        }
    }
    for (QLineEdit *e : {AreaNy, AreaBef, RwBef}) {
        if (focus == e) {
            RwNyClick();
            return true;
        }
    }
    return false;
}

} // namespace aurelix::ui
