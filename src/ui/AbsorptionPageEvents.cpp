// The tab "Absoption": loading the absorption data, the drag onto the surface table, its
// edit rules and the calculation.

#include "ui/AbsorptionPage.h"

#include "auxcalc/CellNumbers.h"
#include "data/AbsorptionData.h"
#include "project/ProgramFolders.h"
#include "ui/ReportPrinting.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace aurelix::ui {

namespace {

// A null w gives false, so when no widget has focus every check built on this fails. A widget
// counts when it is the container itself or lies anywhere inside it.
bool Within(const QWidget *w, const QWidget *container) {
    return w && (w == container || container->isAncestorOf(w));
}

} // namespace

// The drag carries only the pressed AbsorpGrid row number as decimal text. The YtGrid viewport
// filter refuses any drag without this format.
const QString AbsorptionPage::EntryMimeType =
    QStringLiteral("application/x-aurelix-absorption-entry");

void AbsorptionPage::wire() {
    // The insert and delete buttons take no focus, so clicking them leaves the focus in YtGrid,
    // which their handlers require through ytGridHasFocus.
    for (QPushButton *b : {InfogaAbsYta, RaderaAbsYta})
        b->setFocusPolicy(Qt::NoFocus);
    // Row 0 is the heading and stays plain. A row whose AbsorpColNr cell is blank is centred in
    // dark green; in other rows, columns from 1 on are right-aligned with padding.
    AbsorpGrid->setStyler([this](int col, int row) {
        CellStyle s;
        if (row == 0)
            return s;
        if (IsBlank(AbsorpGrid->cell(AbsorpColNr, row))) {
            s.text = Qt::darkGreen;
            s.alignment = Qt::AlignCenter;
        } else if (col >= 1) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        return s;
    });
    YtGrid->setStyler([this](int col, int row) {
        CellStyle s;
        if (row == 0)
            return s;
        // Cells the table has marked are shown on red; the marks live in the table, so a repaint
        // is enough to show new ones.
        if (table_->marks().isMarked(col, row))
            s.background = Qt::red;
        if (col >= 1) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        return s;
    });
    connect(AbsorpDataComboBox, &QComboBox::activated, this, [this] { HamtaAbsoptionsData(); });
    connect(YtGrid, &StringGrid::setEditText, this, [this](int col, int row) {
        table_->YtGridSetEditText(col, row, YtGrid->cell(col, row));
        showResult();
    });
    connect(YtGrid, &StringGrid::cellSelected, this, [this](int col, int row) {
        // The cell being left is reported to the table before the new one is remembered. After a
        // deletion ytRow_ can lie past the last row, and then the leave call is skipped.
        if (ytRow_ < YtGrid->rowCountTotal())
            table_->YtGridLeaveCell(ytCol_, ytRow_);
        ytCol_ = col;
        ytRow_ = row;
        YtGrid->repaintGrid();
    });
    connect(YtGrid, &StringGrid::gridExit, this, [this] {
        // Leaving the grid counts as leaving its current cell, so the same table rule runs as on a
        // cell change.
        table_->YtGridLeaveCell(YtGrid->currentCol(), YtGrid->currentRow());
        YtGrid->repaintGrid();
    });
    connect(CalcSabine, &QPushButton::clicked, this, &AbsorptionPage::CalcSabineClick);
    connect(InfogaAbsYta, &QPushButton::clicked, this, [this] {
        if (!ytGridHasFocus())
            return;
        // An edit still open is committed first, so the table sees the text being typed.
        YtGrid->commitEdit();
        const int row = table_->InfogaAbsYtaClick(YtGrid->currentCol(), YtGrid->currentRow());
        YtGrid->setCurrentCell(YtGrid->currentCol(), row);
        showResult();
    });
    connect(RaderaAbsYta, &QPushButton::clicked, this, [this] {
        if (!ytGridHasFocus())
            return;
        YtGrid->commitEdit();
        const SurfaceTable::Deletion d =
            table_->RaderaAbsYtaClick(YtGrid->currentCol(), YtGrid->currentRow(), prompts_);
        // Only an actual deletion marks the project changed. The prompt may end with nothing
        // deleted, and then the current row is still set from the table's answer.
        if (d.deleted)
            ctx_.changed();
        YtGrid->setCurrentCell(YtGrid->currentCol(), d.currentRow);
        showResult();
    });
    connect(UtskriftAbs, &QPushButton::clicked, this, &AbsorptionPage::UtskriftAbsClick);

    // The filters sit on the viewports because an item view's mouse and drag events arrive there,
    // not at the view itself.
    AbsorpGrid->viewport()->installEventFilter(this);
    YtGrid->setAcceptDrops(true);
    YtGrid->viewport()->setAcceptDrops(true);
    YtGrid->viewport()->installEventFilter(this);
}

bool AbsorptionPage::ytGridHasFocus() const {
    return Within(QApplication::focusWidget(), YtGrid);
}

void AbsorptionPage::HamtaAbsoptionsData() {
    const std::string name = AbsorpDataComboBox->currentText().toStdString();
    // An empty combo text means no file is chosen, and nothing is loaded or cleared.
    if (name.empty())
        return;
    const std::filesystem::path folder = AbsorptionDataFolder(folders_, name);
    const AbsorptionLoad load =
        aurelix::HamtaAbsoptionsData(folder.string(), name, ctx_.fmt, AbsorpGrid->grid());
    // A wrong version beeps and then also shows its message, since every status other than Loaded
    // is reported. DataChanged is cleared whatever the outcome.
    if (load.status == AbsorptionLoadStatus::WrongVersion)
        ctx_.dialogs.beep();
    if (load.status != AbsorptionLoadStatus::Loaded)
        ctx_.dialogs.information(QString::fromStdString(load.message));
    AbsorpGrid->repaintGrid();
    ctx_.session.setDataChanged(false);
}

void AbsorptionPage::CalcSabineClick() {
    YtGrid->commitEdit();
    table_->CalcSabineClick(YtGrid->currentCol(), YtGrid->currentRow());
    showResult();
}

void AbsorptionPage::showResult() {
    SetText(M2Sabine, table_->M2Sabine);
    for (int b = 0; b < 6; ++b)
        SetText(BandSabine[b], table_->bandTotals[b]);
    YtGrid->repaintGrid();
}

void AbsorptionPage::UtskriftAbsClick() {
    // The calculation runs first so the report carries current totals. Without a job source, a
    // default job is used.
    CalcSabineClick();
    const reports::AbsorptionReport report{YtGrid->grid(), Rumsnamn->text().toStdString(),
                                           table_->M2Sabine, table_->bandTotals};
    const reports::AuxReportOutcome o = PrintAbsorptionReportWithDialog(
        ctx_.dialogs, reportJob_ ? reportJob_() : reports::AuxReportJob{}, report, ctx_.fmt);
    if (!o.refusal.empty())
        ctx_.dialogs.information(QString::fromStdString(o.refusal));
}

// ---- the drag from AbsorpGrid onto YtGrid ----

bool AbsorptionPage::acceptsDrag(const QPoint &pos, int &targetRow) const {
    const QModelIndex i = YtGrid->indexAt(pos);
    // A position outside any cell gives -1 and a refusal. The focus must still be in AbsorpGrid,
    // where the drag started, and the table then decides for the row.
    targetRow = i.isValid() ? i.row() : -1;
    return targetRow >= 0 && Within(QApplication::focusWidget(), AbsorpGrid) &&
           table_->YtGridDragOver(AbsorpGrid->grid(), dragRow_, targetRow);
}

bool AbsorptionPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == AbsorpGrid->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *e = static_cast<QMouseEvent *>(event);
            pressPos_ = e->position().toPoint();
            const QModelIndex i = AbsorpGrid->indexAt(pressPos_);
            // A press on a heading or outside the cells leaves dragRow_ at 0 or -1, and no drag
            // can start from it.
            dragRow_ = i.isValid() ? i.row() : -1;
        } else if (event->type() == QEvent::MouseMove) {
            auto *e = static_cast<QMouseEvent *>(event);
            // A drag starts only with the left button held over a data row and after a move of at
            // least 4 pixels in Manhattan length; for example, 3 right and 1 down is enough. exec
            // returns when the drop ends, and returning true keeps this move from the grid.
            if ((e->buttons() & Qt::LeftButton) && dragRow_ > 0 &&
                (e->position().toPoint() - pressPos_).manhattanLength() >= 4) {
                auto *drag = new QDrag(AbsorpGrid);
                auto *mime = new QMimeData;
                mime->setData(EntryMimeType, QByteArray::number(dragRow_));
                drag->setMimeData(mime);
                drag->exec(Qt::CopyAction);
                return true;
            }
        }
        return false;
    }
    if (watched == YtGrid->viewport()) {
        const QEvent::Type t = event->type();
        // Both enter and move are checked, so the cursor shows acceptance row by row while it
        // travels.
        if (t == QEvent::DragEnter || t == QEvent::DragMove) {
            auto *e = static_cast<QDragMoveEvent *>(event);
            int row = -1;
            if (e->mimeData()->hasFormat(EntryMimeType) &&
                acceptsDrag(e->position().toPoint(), row))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        if (t == QEvent::Drop) {
            auto *e = static_cast<QDropEvent *>(event);
            int row = -1;
            if (!e->mimeData()->hasFormat(EntryMimeType) ||
                !acceptsDrag(e->position().toPoint(), row)) {
                e->ignore();
                return true;
            }
            e->acceptProposedAction();
            // The table inserts the entry and returns the row to make current; a negative value
            // leaves the current cell as it is.
            const int next = table_->YtGridDragDrop(AbsorpGrid->grid(), dragRow_, row, prompts_);
            if (next >= 0)
                YtGrid->setCurrentCell(YtGrid->currentCol(), next);
            showResult();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace aurelix::ui
