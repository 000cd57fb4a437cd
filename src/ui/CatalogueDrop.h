#pragma once
// Drops from the catalogue window onto the room's grids: what a drag carries and a filter on
// a grid's viewport that answers drag-enter and drag-move and hands the drop on. The rules
// of what goes where are components/ComponentDrop.

#include "components/CatalogueLists.h"

#include <QObject>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QMimeData;

namespace aurelix::ui {

class StringGrid;

// The catalogue row a drag carries (CatalogueDragMimeType: "<list> <col> <row>").
struct CatalogueDrag {
    CatalogueListKind kind = CatalogueListKind::Terminals;
    int col = 0;
    int row = 0;
};
// Nothing for a drag of anything else or a payload that does not read.
std::optional<CatalogueDrag> CatalogueDragOf(const QMimeData *mime);
// The payload of a drag of `row` of list `kind`, as the catalogue window writes it.
QMimeData *CatalogueDragMime(CatalogueListKind kind, int col, int row);

// Makes `grid` accept drags from the catalogue window: `accept` answers for the row under
// the pointer, `drop` places the entry there.
class CatalogueDropTarget : public QObject {
  public:
    using Accept = std::function<bool(const CatalogueDrag &, int targetRow)>;
    using Drop = std::function<void(const CatalogueDrag &, int targetRow)>;
    CatalogueDropTarget(StringGrid *grid, Accept accept, Drop drop);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    StringGrid *grid_;
    QObject *viewport_;
    Accept accept_;
    Drop drop_;
};

// The attenuation list's sum row: its texts in green, right-aligned 4 pixels from the edge,
// on the heading colour.
class SumRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace aurelix::ui
