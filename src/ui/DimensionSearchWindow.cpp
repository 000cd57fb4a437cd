/*
 * Builds a small tool window with the lining box, the two side fields and "Sök", tied to the duct
 * grid it searches. Each show and each activation runs FormActivate, which fills the lining list
 * from the grid and places the window at the anchor's top right corner. SearchDimClick passes the
 * grid and the typed values to aurelix::SearchDim. It then either shows the returned error through
 * dialogs_, or writes the found sides back and scrolls the grid.
 */
#include "ui/DimensionSearchWindow.h"

#include "components/DuctBendLists.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/QtText.h"
#include "ui/StringGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace aurelix::ui {

DimensionSearchWindow::DimensionSearchWindow(StringGrid *kanalGrid, Dialogs *dialogs,
                                             NumberFormat fmt, QWidget *anchor)
    : QDialog(anchor, Qt::Tool | Qt::WindowStaysOnTopHint), kanalGrid_(kanalGrid),
      dialogs_(dialogs), fmt_(fmt), anchor_(anchor) {
    setObjectName(QStringLiteral("DimensionSearchWindow"));
    setWindowTitle(Caption());
    setModal(false);
    auto *lay = new QGridLayout(this);
    liningCombo = new QComboBox(this);
    liningCombo->setObjectName(QStringLiteral("liningCombo"));
    liningCombo->setEditable(true);
    liningCombo->setInsertPolicy(QComboBox::NoInsert);
    liningCombo->setMinimumWidth(70);
    firstSideEdit = new QLineEdit(this);
    firstSideEdit->setObjectName(QStringLiteral("firstSideEdit"));
    secondSideEdit = new QLineEdit(this);
    secondSideEdit->setObjectName(QStringLiteral("secondSideEdit"));
    for (QLineEdit *e : {firstSideEdit, secondSideEdit})
        e->setFixedWidth(60);
    SearchDim = new QPushButton(QStringLiteral("Sök"), this);
    SearchDim->setObjectName(QStringLiteral("SearchDim"));
    // Enter anywhere in the window presses it.
    SearchDim->setDefault(true);
    SearchDim->setAutoDefault(true);

    lay->addWidget(new QLabel(QStringLiteral("Isolering"), this), 0, 0);
    lay->addWidget(new QLabel(QStringLiteral("kanalsida"), this), 0, 1);
    lay->addWidget(new QLabel(QStringLiteral("kanalsida"), this), 0, 3);
    lay->addWidget(liningCombo, 1, 0);
    lay->addWidget(firstSideEdit, 1, 1);
    lay->addWidget(new QLabel(QStringLiteral("x"), this), 1, 2);
    lay->addWidget(secondSideEdit, 1, 3);
    lay->addWidget(SearchDim, 1, 4);
    // Runs once before the signal is connected, so the window opens with the second side empty,
    // disabled and grey.
    firstSideEditChange(QString());
    // The size is fixed at the layout's hint, taken after that initial state is set.
    setFixedSize(sizeHint());

    connect(firstSideEdit, &QLineEdit::textChanged, this,
            &DimensionSearchWindow::firstSideEditChange);
    connect(SearchDim, &QPushButton::clicked, this, &DimensionSearchWindow::SearchDimClick);
}

void DimensionSearchWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormActivate();
}

bool DimensionSearchWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void DimensionSearchWindow::FormActivate() {
    if (liningCombo->currentText().isEmpty()) {
        for (const auto &lining : SearchLinings(kanalGrid_->grid()))
            liningCombo->addItem(Q_(lining));
    }
    // With an empty duct list there is no first item: nothing is chosen.
    if (liningCombo->count() > 0)
        liningCombo->setCurrentIndex(0);
    if (anchor_) {
        // Lines up the right edges and matches the tops. For example, an anchor frame from x 100
        // to 699 and a window 300 wide give x = 699 - 300 + 1 = 400.
        const QRect a = anchor_->frameGeometry();
        move(a.right() - frameGeometry().width() + 1, a.top());
    }
}

void DimensionSearchWindow::firstSideEditChange(const QString &text) {
    if (!text.isEmpty()) {
        secondSideEdit->setEnabled(true);
        SetEditColor(secondSideEdit, EditColor::Window);
    } else {
        // The second side is cleared, so a search never gets a second side without a first.
        secondSideEdit->clear();
        secondSideEdit->setEnabled(false);
        SetEditColor(secondSideEdit, EditColor::Grey);
    }
}

void DimensionSearchWindow::SearchDimClick() {
    // The row at the top of the visible list, taken before the search. rowAt gives -1 when no row
    // is there, and max turns that, or row 0, into 1.
    const int topRow = std::max(kanalGrid_->rowAt(0), 1);
    const DimSearch found =
        aurelix::SearchDim(kanalGrid_->grid(), S_(liningCombo->currentText()),
                           S_(firstSideEdit->text()), S_(secondSideEdit->text()), fmt_);
    // On an error the fields and the list are left as they were.
    if (!found.error.empty()) {
        dialogs_->error(Q_(found.error));
        return;
    }
    firstSideEdit->setText(Q_(found.side1));
    secondSideEdit->setText(Q_(found.side2));
    // Without a found row, the current cell stays and the list scrolls to the top row captured
    // before the search, so it does not move. With a found row, that row becomes current in the
    // current column and goes to the top.
    const int row = found.row >= 0 ? found.row : topRow;
    if (found.row >= 0)
        kanalGrid_->setCurrentCell(kanalGrid_->currentCol(), found.row);
    kanalGrid_->scrollTo(kanalGrid_->gridModel()->index(row, 0), QAbstractItemView::PositionAtTop);
}

} // namespace aurelix::ui
