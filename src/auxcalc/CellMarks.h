#pragma once
// The red marks of a grid's cells, each with the reason in words. The store has no fixed
// size: rows inserted beyond any count are marked like the others, and marks move with
// their rows when rows are inserted or deleted.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace aurelix {

struct CellIssue {
    int col = 0;
    int row = 0;
    std::string reason; // Swedish, e.g. "yta saknas"
};

class CellMarks {
  public:
    void clear() { marks_.clear(); }
    void mark(int col, int row, std::string reason);
    void unmark(int col, int row) { marks_.erase({row, col}); }
    bool isMarked(int col, int row) const { return marks_.count({row, col}) != 0; }
    bool any() const { return !marks_.empty(); }
    void unmarkRow(int row);

    // Marks of `row` and below move one row down, or (delete) the row's marks go and the
    // marks below move up.
    void insertRow(int row);
    void deleteRow(int row);

    // Every mark, row by row and left to right.
    std::vector<CellIssue> issues() const;

  private:
    std::map<std::pair<int, int>, std::string> marks_; // (row, col) -> reason
};

} // namespace aurelix
