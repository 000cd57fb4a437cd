/*
 * Holds cells as rows of strings in which storage may outlast the visible row count; the extra
 * rows are hidden, not freed. Every mutation calls the observer after the change. setCell reports
 * only a real change of text, and only in-range cells.
 */
#include "core/TextGrid.h"

#include <algorithm>

namespace aurelix {

namespace {
// Gives cell() a lasting reference to return for out-of-range reads.
const std::string EmptyText;
}

TextGrid::TextGrid(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)),
      cells_(rows_, std::vector<std::string>(columns_)) {}

const std::string &TextGrid::cell(int col, int row) const {
    if (col < 0 || col >= columns_ || row < 0 || row >= rows_)
        return EmptyText;
    return cells_[row][col];
}

void TextGrid::setCell(int col, int row, std::string text) {
    if (col < 0 || col >= columns_ || row < 0 || row >= rows_)
        return;
    // An unchanged text is neither written nor reported, so clearing already empty rows sends no
    // notifications.
    if (cells_[row][col] == text)
        return;
    cells_[row][col] = std::move(text);
    if (observer_)
        observer_->cellChanged(col, row);
}

void TextGrid::setRowCount(int rows) {
    rows = std::max(rows, 0);
    if (rows == rows_)
        return;
    // Storage only grows; shrinking just lowers rows_, which hides the rows.
    if (static_cast<size_t>(rows) > cells_.size())
        cells_.resize(rows, std::vector<std::string>(columns_));
    rows_ = rows;
    if (observer_)
        observer_->shapeChanged();
}

void TextGrid::setColumnCount(int columns) {
    columns = std::max(columns, 0);
    if (columns == columns_)
        return;
    for (auto &r : cells_)
        r.resize(columns);
    columns_ = columns;
    if (observer_)
        observer_->shapeChanged();
}

void TextGrid::clearRows(int fromRow) {
    // Only visible rows are cleared, because setCell ignores rows at or past rows_; hidden rows
    // keep their texts.
    for (int r = std::max(fromRow, 0); r < rows_; ++r)
        clearRow(r);
}

void TextGrid::clearRow(int row) {
    for (int c = 0; c < columns_; ++c)
        setCell(c, row, std::string());
}

void TextGrid::insertRow(int row) {
    row = std::clamp(row, 0, rows_);
    cells_.insert(cells_.begin() + row, std::vector<std::string>(columns_));
    ++rows_;
    if (observer_)
        observer_->shapeChanged();
}

void TextGrid::deleteRow(int row) {
    if (row < 0 || row >= rows_)
        return;
    // Storage and rows_ both drop by one, so the number of hidden rows is unchanged.
    cells_.erase(cells_.begin() + row);
    --rows_;
    if (observer_)
        observer_->shapeChanged();
}

} // namespace aurelix
