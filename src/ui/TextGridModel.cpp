/*
 * Shows a TextGrid to Qt views, reading each cell's text straight from the grid and writing edits
 * back with setCell. The model registers as the grid's observer for its whole lifetime, so changes
 * made to the grid from either side arrive through cellChanged and shapeChanged. Error marks live
 * in a (col, row) set apart from the texts, and styleOf lays them over whatever the styler
 * returns. Fixed cells come from the row and column counts given at construction.
 */
#include "ui/TextGridModel.h"

namespace aurelix::ui {

TextGridModel::TextGridModel(TextGrid *grid, int fixedRows, int fixedColumns, QObject *parent)
    : QAbstractTableModel(parent), grid_(grid), fixedRows_(fixedRows), fixedColumns_(fixedColumns) {
    grid_->setObserver(this);
}

TextGridModel::~TextGridModel() {
    grid_->setObserver(nullptr);
}

CellStyle TextGridModel::styleOf(int col, int row) const {
    // With no styler set, a cell gets the default CellStyle.
    CellStyle style = styler_ ? styler_(col, row) : CellStyle{};
    if (isErrorMarked(col, row))
        style.background = Qt::red;
    return style;
}

void TextGridModel::markError(int col, int row) {
    errorMarks_.insert({col, row});
    const QModelIndex i = index(row, col);
    // Only StyleRole is reported changed, because the text stays the same.
    emit dataChanged(i, i, {StyleRole});
}

bool TextGridModel::isErrorMarked(int col, int row) const {
    return errorMarks_.count({col, row}) != 0;
}

int TextGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : grid_->rowCount();
}

int TextGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : grid_->columnCount();
}

QVariant TextGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The grid is addressed column first, while a QModelIndex gives the row first.
        return QString::fromStdString(grid_->cell(index.column(), index.row()));
    case FixedRole:
        return isFixed(index.column(), index.row());
    default:
        return {};
    }
}

bool TextGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const std::string text = value.toString().toStdString();
    // Unchanged text returns true without writing, so no cellEdited is emitted and any error mark
    // stays.
    if (grid_->cell(index.column(), index.row()) == text)
        return true;
    grid_->setCell(index.column(), index.row(), text);
    emit cellEdited(index.column(), index.row());
    return true;
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells are enabled only, never selectable or editable.
    if (isFixed(index.column(), index.row()))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    // With no selectable_ set, every non-fixed cell can be chosen. A cell is editable only if it
    // is also selectable.
    if (!selectable_ || selectable_(index.column(), index.row())) {
        f |= Qt::ItemIsSelectable;
        if (editable_)
            f |= Qt::ItemIsEditable;
    }
    return f;
}

void TextGridModel::cellChanged(int col, int row) {
    // Any change to a cell's text drops that cell's mark.
    errorMarks_.erase({col, row});
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void TextGridModel::shapeChanged() {
    // Rows moved: a mark would point at another text.
    errorMarks_.clear();
    // The reset makes the views ask again for the row and column counts.
    beginResetModel();
    endResetModel();
}

} // namespace aurelix::ui
