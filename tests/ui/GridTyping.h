#pragma once
// Typing into a string grid as a user does: the first key opens the cell editor, the rest
// goes to the editor, which stays open until the test moves on or commits.

#include "ui/StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace aurelix::ui::test {

// Keys with any character, ö included.
inline void TypeText(QWidget *w, const QString &text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

inline void TypeCell(StringGrid *grid, int col, int row, const QString &text) {
    grid->setFocus();
    grid->setCurrentCell(col, row);
    if (text.isEmpty())
        return;
    TypeText(grid, text.left(1));
    QWidget *editor = QApplication::focusWidget();
    QVERIFY2(editor && editor != grid, "no cell editor opened");
    if (text.size() > 1)
        TypeText(editor, text.mid(1));
}

// A row of cells from `col` on, each committed by moving to the next cell.
inline void TypeRow(StringGrid *grid, int row, int col, const QStringList &texts) {
    for (const QString &t : texts) {
        if (!t.isEmpty())
            TypeCell(grid, col, row, t);
        ++col;
    }
    grid->commitEdit();
}

inline void PressEnter(QWidget *focus) {
    QTest::keyClick(focus ? focus : QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace aurelix::ui::test
