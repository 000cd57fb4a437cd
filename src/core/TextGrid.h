#pragma once
// The texts of one string grid: columns x rows of UTF-8 strings. Cells are addressed
// (column, row), as the grids of the window address them. The window shows a TextGrid
// through one table-model adapter; the logic below the window works on the same object.

#include <string>
#include <vector>

namespace aurelix {

class TextGrid {
public:
    // Told about every change, so a view can follow. All calls come after the change.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void cellChanged(int col, int row) = 0;
        virtual void shapeChanged() = 0; // rows or columns added, removed or moved
    };

    TextGrid() = default;
    TextGrid(int columns, int rows);

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }

    // Out-of-range cells read as empty; writes to them are ignored.
    const std::string &cell(int col, int row) const;
    void setCell(int col, int row, std::string text);

    // Shrinking hides the last rows but keeps their texts, as a string grid does: growing
    // again shows them as they were (rows never shown before are empty). A room list shown
    // with fewer rows than it stores must not lose the hidden cells on its next store.
    void setRowCount(int rows);
    void setColumnCount(int columns);

    // Empties every cell of the rows from fromRow down (all columns).
    void clearRows(int fromRow);
    void clearRow(int row);
    // Inserts an empty row before `row` (row == rowCount() appends); hidden rows move with
    // the rows above them.
    void insertRow(int row);
    void deleteRow(int row);

    const std::vector<std::string> &row(int row) const { return cells_.at(row); }

    void setObserver(Observer *observer) { observer_ = observer; }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<std::string>> cells_; // [row][col], visible rows then hidden ones
    Observer *observer_ = nullptr;
};

} // namespace aurelix
