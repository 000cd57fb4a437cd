#pragma once
// The one item delegate of every string grid: fills and aligns each cell as the grid's
// CellStyler says, draws fixed cells like buttons, and writes the cell editor's text into
// the grid at every keystroke (the grids' edit handlers react to each change).

#include <QStyledItemDelegate>

namespace aurelix::ui {

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
};

} // namespace aurelix::ui
