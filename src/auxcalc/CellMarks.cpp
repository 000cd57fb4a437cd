/*
 * Keeps one reason per cell in a map keyed by (row, col), so marks iterate row by row and each
 * row's marks form one contiguous range.
 */
#include "auxcalc/CellMarks.h"

#include <climits>

namespace aurelix {

void CellMarks::mark(int col, int row, std::string reason) {
    // The first reason found for a cell is the one shown.
    marks_.emplace(std::pair{row, col}, std::move(reason));
}

void CellMarks::unmarkRow(int row) {
    // INT_MIN as the column makes the range cover every column of this row and none of the next.
    marks_.erase(marks_.lower_bound({row, INT_MIN}), marks_.lower_bound({row + 1, INT_MIN}));
}

void CellMarks::insertRow(int row) {
    // Map keys cannot change in place, so the shifted marks go into a new map that replaces the
    // old one.
    std::map<std::pair<int, int>, std::string> moved;
    for (auto &[key, reason] : marks_)
        moved.emplace(std::pair{key.first >= row ? key.first + 1 : key.first, key.second},
                      std::move(reason));
    marks_ = std::move(moved);
}

void CellMarks::deleteRow(int row) {
    std::map<std::pair<int, int>, std::string> moved;
    for (auto &[key, reason] : marks_) {
        if (key.first == row)
            continue;
        moved.emplace(std::pair{key.first > row ? key.first - 1 : key.first, key.second},
                      std::move(reason));
    }
    marks_ = std::move(moved);
}

std::vector<CellIssue> CellMarks::issues() const {
    std::vector<CellIssue> out;
    for (const auto &[key, reason] : marks_)
        out.push_back({key.second, key.first, reason});
    return out;
}

} // namespace aurelix
