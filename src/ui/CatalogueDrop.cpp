/*
 * Writes a catalogue row as drag data and reads it back. A filter on a grid's viewport lets the
 * grid's accept callback judge the row under the pointer, and the drop callback runs only for an
 * accepted drop. It also paints the attenuation list's sum row.
 */
#include "ui/CatalogueDrop.h"

#include "ui/CatalogueWindow.h"
#include "ui/StringGrid.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

namespace aurelix::ui {

std::optional<CatalogueDrag> CatalogueDragOf(const QMimeData *mime) {
    const QString type = QString::fromLatin1(CatalogueDragMimeType);
    if (!mime || !mime->hasFormat(type))
        return std::nullopt;
    // The payload is three space-separated integers: list kind, column and row. For example, "2 0
    // 5" gives kind 2, column 0, row 5.
    const QStringList parts = QString::fromLatin1(mime->data(type)).split(QLatin1Char(' '));
    if (parts.size() != 3)
        return std::nullopt;
    bool ok[3] = {false, false, false};
    const int kind = parts[0].toInt(&ok[0]);
    CatalogueDrag d;
    d.col = parts[1].toInt(&ok[1]);
    d.row = parts[2].toInt(&ok[2]);
    // The kind must lie from 0 to Bends and the row must not be negative; the column is not
    // range-checked.
    if (!ok[0] || !ok[1] || !ok[2] || kind < 0 || kind > int(CatalogueListKind::Bends) || d.row < 0)
        return std::nullopt;
    d.kind = CatalogueListKind(kind);
    return d;
}

// The returned object is new and belongs to the caller, for example a QDrag it is handed to.
QMimeData *CatalogueDragMime(CatalogueListKind kind, int col, int row) {
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(CatalogueDragMimeType),
                  QStringLiteral("%1 %2 %3").arg(int(kind)).arg(col).arg(row).toLatin1());
    return mime;
}

CatalogueDropTarget::CatalogueDropTarget(StringGrid *grid, Accept accept, Drop drop)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()), accept_(std::move(accept)),
      drop_(std::move(drop)) {
    grid->setAcceptDrops(true);
    grid->viewport()->setAcceptDrops(true);
    viewport_->installEventFilter(this);
}

bool CatalogueDropTarget::eventFilter(QObject *watched, QEvent *event) {
    // The grid is not asked for its viewport here: while the grid is destroyed, the viewport
    // still sends events and the grid is no scroll area any more.
    const QEvent::Type t = event->type();
    if (watched != viewport_ ||
        (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop))
        return QObject::eventFilter(watched, event);
    auto *e = static_cast<QDropEvent *>(event);
    const auto drag = CatalogueDragOf(e->mimeData());
    // rowAt gives -1 below the last row, which makes ok false.
    const int row = grid_->rowAt(e->position().toPoint().y());
    const bool ok = drag && row >= 0 && accept_(*drag, row);
    if (t == QEvent::DragEnter) {
        // Entering is accepted for any catalogue row, so the moves over the rows are seen.
        if (drag)
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    // A move or drop with no row, or one the callback refuses, is ignored but still consumed, so
    // the grid's own drag handling never sees it.
    if (!ok) {
        e->ignore();
        return true;
    }
    // The action is set to copy whatever the source proposed.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    if (t == QEvent::Drop)
        drop_(*drag, row);
    return true;
}

void SumRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const {
    const QPalette &pal = option.palette;
    painter->save();
    painter->setFont(option.font);
    painter->fillRect(option.rect, pal.color(QPalette::Button));
    painter->setPen(QColor(0, 128, 0));
    // Only the display text is drawn; selection and focus are not painted.
    painter->drawText(option.rect.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace aurelix::ui
