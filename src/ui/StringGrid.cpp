/*
 * Shows a TextGrid through a TextGridModel in a table view with hidden headers and fixed-size
 * sections, not editable until setEditable says so. Column widths are given in VCL terms, without
 * the grid line, and remembered so every model reset applies them again. freezeFixedRows can add a
 * second view on the same model that draws the fixed rows in a strip above the viewport.
 * syncFrozen and updateGeometries keep that view's columns, hidden columns, position and scroll
 * offset matched to the main view. Application-wide focus changes become gridEnter and gridExit
 * for the grid together with its children, such as the cell editor.
 */
#include "ui/StringGrid.h"

#include "ui/GridDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace aurelix::ui {

StringGrid::StringGrid(int columns, int rows, int fixedRows, int fixedColumns, QWidget *parent)
    : QTableView(parent), ownGrid_(columns, rows), grid_(ownGrid_) {
    setUp(fixedRows, fixedColumns);
}

StringGrid::StringGrid(TextGrid &shown, int fixedRows, int fixedColumns, QWidget *parent)
    : QTableView(parent), grid_(shown) {
    setUp(fixedRows, fixedColumns);
}

void StringGrid::setUp(int fixedRows, int fixedColumns) {
    // The model works on grid_ itself, so cell edits land directly in the referenced TextGrid.
    model_ = new TextGridModel(&grid_, fixedRows, fixedColumns, this);
    delegate_ = new GridDelegate(this);
    // The headers are set up before the model comes: visible headers would measure every
    // section's heading for their size.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight());
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setGridStyle(Qt::SolidLine);
    setTabKeyNavigation(true);
    // Each change the model reports is passed on as setEditText.
    connect(model_, &TextGridModel::cellEdited, this, &StringGrid::setEditText);
    // Listens to focus for the whole application; owns() then decides whether the grid was entered
    // or left.
    connect(qApp, &QApplication::focusChanged, this, &StringGrid::onFocusChanged);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // Hidden columns stay hidden when the rows change.
        if (!vclWidths_.empty())
            setColumnWidthsVcl(vclWidths_);
        // A reset shows all rows again, so the fixed rows must be hidden once more in the main
        // view.
        syncFrozen();
    });
}

void StringGrid::freezeFixedRows() {
    // Does nothing when already frozen or without fixed rows, so a second call never makes a
    // second view.
    if (frozen_ || model_->fixedRows() == 0)
        return;
    frozen_ = new QTableView(this);
    frozen_->setObjectName(objectName() + QStringLiteral("FixedRows"));
    frozen_->setModel(model_);
    frozen_->setItemDelegate(new GridDelegate(frozen_));
    frozen_->horizontalHeader()->hide();
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setMinimumSectionSize(1);
    frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->verticalHeader()->setMinimumSectionSize(1);
    frozen_->verticalHeader()->setDefaultSectionSize(defaultRowHeight());
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setSelectionMode(QAbstractItemView::NoSelection);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setWordWrap(false);
    frozen_->setTextElideMode(Qt::ElideNone);
    frozen_->setGridStyle(gridStyle());
    // The frozen view follows the main view's column widths and horizontal scrolling, so its cells
    // stay above their columns.
    connect(horizontalHeader(), &QHeaderView::sectionResized, frozen_,
            [this](int col, int, int size) { frozen_->setColumnWidth(col, size); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozen_->horizontalScrollBar(),
            &QScrollBar::setValue);
    syncFrozen();
    frozen_->show();
}

int StringGrid::frozenHeight() const {
    // Fixed rows times the row height; for example, 1 row at 17 pixels gives 17. It is 0 when not
    // frozen.
    return frozen_ ? model_->fixedRows() * verticalHeader()->defaultSectionSize() : 0;
}

void StringGrid::syncFrozen() {
    if (!frozen_)
        return;
    // The scrolling rows start below the frozen ones; their own copies are hidden.
    for (int r = 0; r < model_->fixedRows() && r < model_->rowCount(); ++r)
        setRowHidden(r, true);
    for (int c = 0; c < model_->columnCount(); ++c) {
        frozen_->setColumnHidden(c, isColumnHidden(c));
        frozen_->setColumnWidth(c, columnWidth(c));
    }
    updateGeometries();
}

void StringGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (!frozen_)
        return;
    // The table sets the margins for its (hidden) headers; the frozen rows take the top one.
    if (viewportMargins().top() != frozenHeight())
        setViewportMargins(0, frozenHeight(), 0, 0);
    const QRect vp = viewport()->geometry();
    // From frozenHeight above the viewport down to its top edge, the same width, scrolled to the
    // same offset.
    frozen_->setGeometry(vp.x(), vp.y() - frozenHeight(), vp.width(), frozenHeight());
    frozen_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void StringGrid::setEditable(bool editable) {
    // The model and the view's edit triggers change together; while not editable, no key or click
    // opens an editor.
    model_->setEditable(editable);
    setEditTriggers(editable
                        ? (QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed)
                        : QAbstractItemView::NoEditTriggers);
}

void StringGrid::setStyler(CellStyler styler) {
    model_->setStyler(std::move(styler));
    viewport()->update();
}

int StringGrid::currentCol() const {
    const QModelIndex i = currentIndex();
    // Without a current cell, the first non-fixed column is reported; with one fixed row,
    // currentRow likewise returns 1.
    return i.isValid() ? i.column() : model_->fixedColumns();
}

int StringGrid::currentRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : model_->fixedRows();
}

void StringGrid::setCurrentCell(int col, int row) {
    const QModelIndex i = model_->index(row, col);
    // Coordinates outside the grid are ignored and leave the current cell as it was.
    if (i.isValid())
        setCurrentIndex(i);
}

int StringGrid::defaultRowHeight() const {
    // For example, a font height of 13 gives 17 and a font height of 16 gives 20.
    return std::max(17, fontMetrics().height() + 4);
}

int StringGrid::heightForRows(int rows) const {
    // For example, 8 rows at 17 pixels with a 1-pixel frame give 2 + 136 = 138, plus the bar's
    // height only if the horizontal bar is visible at the time of the call.
    int h = 2 * frameWidth() + rows * defaultRowHeight();
    if (horizontalScrollBar()->isVisible())
        h += horizontalScrollBar()->sizeHint().height();
    return h;
}

void StringGrid::fitHeightToRows(int rows) {
    // Both bars are off, so the height computed next is exact and no bar takes space from the
    // rows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(heightForRows(rows));
}

void StringGrid::setColumnWidthsVcl(const std::vector<int> &widths) {
    vclWidths_ = widths;
    bool changed = false;
    // Widths past the grid's columns are ignored, and columns without a width keep theirs. A width
    // of 50 becomes a section of 51.
    for (int c = 0; c < int(widths.size()) && c < grid_.columnCount(); ++c) {
        const bool hide = widths[c] <= 0;
        if (isColumnHidden(c) != hide) {
            setColumnHidden(c, hide);
            changed = true;
        }
        // A Qt section holds its grid line, a VCL column width does not.
        if (!hide && columnWidth(c) != widths[c] + LineWidth) {
            setColumnWidth(c, widths[c] + LineWidth);
            changed = true;
        }
    }
    syncFrozen();
    if (changed)
        viewport()->update();
}

int StringGrid::columnWidthVcl(int col) const {
    if (isColumnHidden(col))
        return 0;
    // The inverse of 637: a section of 51 gives 50, and a hidden column gives 0.
    return columnWidth(col) - LineWidth;
}

int StringGrid::scrollBarAllowance() const {
    const int bar = qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The bar's width plus 3 when a vertical bar is expected, otherwise a 3-pixel margin.
    return hasVerticalScrollBar() ? bar + 3 : 3;
}

void StringGrid::fitFirstColumnToRest(int columns, int width, int hidden) {
    std::vector<int> widths(columns, width);
    int shown = columns - 1;
    if (hidden > 0) {
        widths[hidden] = 0;
        --shown;
    }
    // For example: 10 columns of 50 with column 1 hidden leave 8 shown. In a 600-pixel grid
    // without a vertical bar, column 0 gets 600 - 400 - 10 - 3 = 187.
    widths[0] = this->width() - shown * width - 10 * LineWidth - scrollBarAllowance();
    setColumnWidthsVcl(widths);
}

bool StringGrid::hasVerticalScrollBar() const {
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return false;
    // Decided from the rows, not from the bar's visibility, so a hidden window answers too.
    const int needed = grid_.rowCount() * defaultRowHeight();
    // For example, 8 rows of 17 need 136 pixels, compared with the height inside the frame.
    return needed > height() - 2 * frameWidth();
}

int StringGrid::textWidth(const QString &text) const {
    auto known = textWidths_.constFind(text);
    if (known != textWidths_.cend())
        return *known;
    const int width = fontMetrics().horizontalAdvance(text);
    // Past 256 entries the cache is emptied before inserting; changeEvent also empties it, because
    // the widths depend on the font and style.
    if (textWidths_.size() > 256) // texts of cells that change: no use keeping them all
        textWidths_.clear();
    textWidths_.insert(text, width);
    return width;
}

void StringGrid::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        textWidths_.clear();
    QTableView::changeEvent(event);
}

void StringGrid::commitEdit() {
    if (state() != QAbstractItemView::EditingState)
        return;
    // The open editor is the focus widget placed on the viewport. commitData writes its text to
    // the model, then the editor is closed with no hint to move on.
    QWidget *editor = QApplication::focusWidget();
    if (editor && editor->parentWidget() == viewport()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void StringGrid::mousePressEvent(QMouseEvent *event) {
    const QModelIndex i = indexAt(event->position().toPoint());
    // Emitted before the base class handles the press, so listeners see it before the current cell
    // moves.
    if (i.isValid())
        emit mousePressedAt(i.column(), i.row());
    QTableView::mousePressEvent(event);
}

void StringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    // Only a valid current cell is reported; clearing the selection emits nothing.
    if (current.isValid())
        emit cellSelected(current.column(), current.row());
}

bool StringGrid::owns(QWidget *w) const {
    // Walks up the parent chain, so the cell editor counts as part of the grid; a null widget
    // gives false.
    for (; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void StringGrid::onFocusChanged(QWidget *old, QWidget *now) {
    const bool wasIn = owns(old);
    const bool isIn = owns(now);
    // A signal comes only when focus crosses the grid's boundary; moving between a cell and its
    // editor emits nothing.
    if (!wasIn && isIn)
        emit gridEnter();
    else if (wasIn && !isIn)
        emit gridExit();
}

} // namespace aurelix::ui
