// The main window points at a text that stopped a calculation: the field or grid cell is
// marked red, its tab is shown and it gets the focus, so the user need not hunt for it.

#include "ui/MainWindow.h"

#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/StringGrid.h"
#include "ui/TabWidget.h"

#include <QLineEdit>

namespace aurelix::ui {

void MainWindow::showInputError(const TextSource &source) {
    if (!source.known())
        return;
    // Only the tabs: the catalogue window has grids of its own.
    QWidget *control = Tabs->findChild<QWidget *>(Q_(source.name));
    if (!control)
        return;
    // The tab is shown as it stands: its entry rules would run the sums again and repeat
    // the message just closed.
    for (int i = 0; i < Tabs->count(); ++i) {
        if (i != activeTab_ && Tabs->widget(i)->isAncestorOf(control)) {
            setActiveTab(ProjectTab(i));
            break;
        }
    }
    if (auto *grid = qobject_cast<StringGrid *>(control)) {
        if (!source.isCell())
            return;
        grid->commitEdit();
        grid->gridModel()->markError(source.col, source.row);
        grid->setCurrentCell(source.col, source.row);
        grid->setFocus();
        return;
    }
    SetEditColor(control, EditColor::Red);
    control->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
}

} // namespace aurelix::ui
