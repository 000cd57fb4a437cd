#pragma once
// The one table-model adapter: shows a TextGrid to a Qt view. The TextGrid stays the only
// owner of the texts; the model follows its changes through the grid's observer.

#include "core/TextGrid.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <set>
#include <utility>

namespace aurelix::ui {

// How one cell is drawn. An invalid colour leaves the grid's default.
struct CellStyle {
    QColor background;
    QColor text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int padding = 2; // pixels from the aligned edge
    bool bold = false;
};

// Returns the style of the cell (col, row); called for every cell drawn.
using CellStyler = std::function<CellStyle(int col, int row)>;

class TextGridModel : public QAbstractTableModel, private TextGrid::Observer {
    Q_OBJECT
  public:
    static constexpr int StyleRole = Qt::UserRole + 1;
    static constexpr int FixedRole = Qt::UserRole + 2;

    TextGridModel(TextGrid *grid, int fixedRows, int fixedColumns, QObject *parent = nullptr);
    ~TextGridModel() override;

    TextGrid &grid() { return *grid_; }
    int fixedRows() const { return fixedRows_; }
    int fixedColumns() const { return fixedColumns_; }
    bool isFixed(int col, int row) const { return row < fixedRows_ || col < fixedColumns_; }

    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    // Cells that may not be chosen (result rows and the like), besides the fixed ones.
    void setSelectable(std::function<bool(int col, int row)> selectable) {
        selectable_ = std::move(selectable);
    }
    void setStyler(CellStyler styler) { styler_ = std::move(styler); }
    CellStyle styleOf(int col, int row) const;

    // A cell whose text stopped a calculation: drawn red over what the styler says until its
    // text changes or the grid's rows change.
    void markError(int col, int row);
    bool isErrorMarked(int col, int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

  signals:
    // A cell's text was changed through the view (each keystroke of the cell editor).
    void cellEdited(int col, int row);

  private:
    void cellChanged(int col, int row) override;
    void shapeChanged() override;

    TextGrid *grid_;
    int fixedRows_;
    int fixedColumns_;
    bool editable_ = false;
    std::function<bool(int, int)> selectable_;
    CellStyler styler_;
    std::set<std::pair<int, int>> errorMarks_; // (col, row)
};

} // namespace aurelix::ui
