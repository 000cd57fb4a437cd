/*
 * Paints each cell of a TextGridModel by hand and hands cells of any other model to the base
 * delegate. Fixed cells get button colours and left-aligned text. Other cells take their fill,
 * ink, boldness, alignment and padding from the model's styleOf, and use palette colours where the
 * style leaves a colour invalid. Editing uses a frameless line editor that writes every keystroke
 * to the model through setData. setEditorData then replaces the editor's text only when the model
 * holds a different text.
 */
#include "ui/GridDelegate.h"

#include "ui/TextGridModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>

namespace aurelix::ui {

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    // The cast fails for any other model, and such a model is drawn entirely by
    // QStyledItemDelegate.
    const auto *model = qobject_cast<const TextGridModel *>(index.model());
    if (!model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QPalette &pal = option.palette;
    const QRect r = option.rect;
    // Every return path below calls restore, so the painter leaves here with the font and pen it
    // came with.
    painter->save();
    painter->setFont(option.font);

    if (model->isFixed(index.column(), index.row())) {
        painter->fillRect(r, pal.color(QPalette::Button));
        painter->setPen(pal.color(QPalette::ButtonText));
        // The text is inset 2 px on the left and 1 px on the right so it does not touch the cell's
        // edge.
        painter->drawText(r.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
        return;
    }

    const CellStyle style = model->styleOf(index.column(), index.row());
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    QColor fill = style.background;
    QColor ink = style.text;
    // Example: a selected cell with no style colours gets Highlight fill and HighlightedText ink.
    // A selected cell with its own background keeps that fill, uses Text ink unless the style sets
    // one, and gets the frame below.
    if (!fill.isValid())
        fill = selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
    if (!ink.isValid())
        ink = (selected && !style.background.isValid()) ? pal.color(QPalette::HighlightedText)
                                                        : pal.color(QPalette::Text);
    painter->fillRect(r, fill);
    if (selected && style.background.isValid()) {
        // A coloured cell keeps its colour when chosen; a frame shows the choice.
        painter->setPen(QPen(pal.color(QPalette::Highlight), 2));
        painter->drawRect(r.adjusted(1, 1, -1, -1));
    }
    QFont font = option.font;
    font.setBold(style.bold);
    painter->setFont(font);
    painter->setPen(ink);
    QRect tr = r;
    // Padding applies to the side the text is aligned to. For example, padding 4 with AlignRight
    // ends the text rectangle 4 px before the cell's right edge.
    if (style.alignment & Qt::AlignRight)
        tr.adjust(0, 0, -style.padding, 0);
    else if (style.alignment & Qt::AlignHCenter)
        ; // centred text needs no padding
    else
        tr.adjust(style.padding, 0, 0, 0);
    painter->drawText(tr, int(style.alignment), text);
    // The dotted focus frame is drawn last, so it lies over the text and any selection frame.
    if (focused) {
        painter->setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const {
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    const auto *constModel = qobject_cast<const TextGridModel *>(index.model());
    if (constModel) {
        const CellStyle style = constModel->styleOf(index.column(), index.row());
        // Only right-aligned cells edit right-aligned; centred and left cells edit left-aligned.
        edit->setAlignment(style.alignment & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft);
    }
    // A persistent index follows the cell if rows move while the editor is open. If the cell is
    // removed, isValid turns false and further keystrokes are dropped.
    QPersistentModelIndex pindex(index);
    // index.model() is const, but setData needs a non-const model.
    auto *model = const_cast<QAbstractItemModel *>(index.model());
    // textEdited fires only for user edits, not for setText, so setEditorData writing the editor
    // does not loop back into setData.
    connect(edit, &QLineEdit::textEdited, edit, [model, pindex](const QString &text) {
        if (pindex.isValid())
            model->setData(pindex, text, Qt::EditRole);
    });
    return edit;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    // The editor keeps its own text while open; the grid already follows every keystroke.
    const QString text = index.data(Qt::EditRole).toString();
    // QLineEdit::setText moves the cursor to the end, so the text is rewritten only when the model
    // holds something different.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace aurelix::ui
