#pragma once
// A string grid: a table view over a TextGrid (its own, or one kept elsewhere that outlives
// it), with fixed heading rows and columns
// drawn like buttons, VCL-style column widths (the width of a column excludes its grid
// line) and enter/exit notifications for the grid as a whole, its cell editor included.

#include "core/TextGrid.h"
#include "ui/TextGridModel.h"

#include <QHash>
#include <QTableView>

#include <vector>

namespace aurelix::ui {

class GridDelegate;

class StringGrid : public QTableView {
    Q_OBJECT
  public:
    static constexpr int LineWidth = 1;

    StringGrid(int columns, int rows, int fixedRows, int fixedColumns, QWidget *parent = nullptr);
    // Shows `shown`, which stays where it is and must outlive the grid.
    StringGrid(TextGrid &shown, int fixedRows, int fixedColumns, QWidget *parent = nullptr);

    TextGrid &grid() { return grid_; }
    const TextGrid &grid() const { return grid_; }
    TextGridModel *gridModel() const { return model_; }

    const std::string &cell(int col, int row) const { return grid_.cell(col, row); }
    void setCell(int col, int row, const std::string &text) { grid_.setCell(col, row, text); }
    int colCount() const { return grid_.columnCount(); }
    int rowCountTotal() const { return grid_.rowCount(); }

    void setEditable(bool editable);
    void setStyler(CellStyler styler);

    int currentCol() const;
    int currentRow() const;
    void setCurrentCell(int col, int row);

    // The row height: 17 pixels at the design font, more when the font needs it.
    int defaultRowHeight() const;
    // Height that shows `rows` rows without a scroll bar.
    int heightForRows(int rows) const;
    void fitHeightToRows(int rows);

    // VCL column widths: a width of 0 hides the column. Columns already at their width are
    // left alone, so fitting again after every reset costs nothing when nothing moved.
    void setColumnWidthsVcl(const std::vector<int> &widths);
    int columnWidthVcl(int col) const;
    bool hasVerticalScrollBar() const;
    // What a width fit leaves at the right: the vertical scroll bar when shown, and a margin.
    int scrollBarAllowance() const;
    // Measured once per text and font: the widths are fitted again on every reset.
    int textWidth(const QString &text) const;
    // `columns` columns of width `width`, the one at `hidden` (when above 0) at no width, and
    // the first column taking what the others leave.
    void fitFirstColumnToRest(int columns, int width, int hidden);

    // The fixed rows stay in view while the others scroll, as a VCL grid's fixed rows do: they
    // are drawn by a view of their own above the scrolling rows. Cell coordinates stay those
    // of the TextGrid.
    void freezeFixedRows();
    bool fixedRowsFrozen() const { return frozen_ != nullptr; }

    // Finish an open cell edit, keeping its text.
    void commitEdit();
    void repaintGrid() { viewport()->update(); }

  signals:
    // A cell's text was changed by the user (each keystroke of the editor).
    void setEditText(int col, int row);
    void gridEnter();
    void gridExit();
    void cellSelected(int col, int row);
    void mousePressedAt(int col, int row);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;
    void changeEvent(QEvent *event) override;

  private:
    void setUp(int fixedRows, int fixedColumns);
    int frozenHeight() const;
    void syncFrozen();

    void onFocusChanged(QWidget *old, QWidget *now);
    bool owns(QWidget *w) const;

    TextGrid ownGrid_;
    TextGrid &grid_;
    TextGridModel *model_;
    GridDelegate *delegate_;
    std::vector<int> vclWidths_;
    QTableView *frozen_ = nullptr; // the fixed rows, when frozen
    mutable QHash<QString, int> textWidths_;
};

} // namespace aurelix::ui
