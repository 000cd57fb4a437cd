// The terminal group on "Indata": its controls, grid texts, cell drawing and handlers.

#include "ui/TerminalGroup.h"

#include "ui/PlacementPicture.h"
#include "ui/QtText.h"
#include "ui/StringGrid.h"

#include "core/InputChecks.h"
#include "core/RoomAcoustics.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace aurelix::ui {

using namespace layout;

// Fills the group with two parts. On the left, two editable grids are stacked. On the right, the
// placement picture sits above the Q box and the count. The stylers call filterIndex_ each time a
// cell is drawn, so the required correction cells follow the current filter without rebuilding
// anything.
TerminalGroup::TerminalGroup(PageContext context, std::function<int()> filterIndex, QWidget *parent)
    : QGroupBox(QStringLiteral("Dondata ljudalstring"), parent), ctx_(context),
      filterIndex_(std::move(filterIndex)) {
    setObjectName(QStringLiteral("TerminalGroup"));
    auto *donLay = Tight(new QHBoxLayout(this), 2);
    auto *donGrids = new QVBoxLayout;
    donGrids->setSpacing(2);
    // Row 0 holds the captions and row 1 the units. Row 2 holds the terminal's values, and it is
    // the only row readInto and showRoom use.
    DonDataGrid = new StringGrid(7, 3, 2, 0, this);
    DonDataGrid->setObjectName(QStringLiteral("DonDataGrid"));
    DonDataGrid->setEditable(true);
    DonDataGrid->fitHeightToRows(3);
    donGrids->addWidget(DonDataGrid);
    donGrids->addWidget(Label(QStringLiteral("Dämpning och Korrektionsfaktor dB(A) per "
                                             "frekvensband")));
    // Column 0 holds the row captions and columns 1 to 8 the eight bands. Row 1 is the attenuation
    // and row 2 the correction, as readInto reads them.
    KorrektionGrid = new StringGrid(9, 3, 1, 1, this);
    KorrektionGrid->setObjectName(QStringLiteral("KorrektionGrid"));
    KorrektionGrid->setEditable(true);
    KorrektionGrid->fitHeightToRows(3);
    donGrids->addWidget(KorrektionGrid);
    donLay->addLayout(donGrids, 1);
    auto *place = new QGridLayout;
    place->setSpacing(2);
    placementPicture = new PlacementPicture(this);
    placementPicture->setObjectName(QStringLiteral("placementPicture"));
    place->addWidget(placementPicture, 0, 0, 1, 2, Qt::AlignHCenter);
    Q = new QComboBox(this);
    Q->setObjectName(QStringLiteral("Q"));
    Q->setEditable(true);
    // Typed values are not added to the list, and with no completer a typed "1" is not extended
    // into another item.
    Q->setInsertPolicy(QComboBox::NoInsert);
    Q->setCompleter(nullptr);
    Q->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")});
    // A new group starts with no Q chosen and empty text, so enter() shows it red until one is
    // set.
    Q->setCurrentIndex(-1);
    Q->setEditText(QString());
    Q->lineEdit()->setMaxLength(5);
    AntalDon = MakeSpinEdit(this, "AntalDon", AntalDonMin, AntalDonMax, 1, 1);
    place->addWidget(Label(QStringLiteral("Placering"), Q), 1, 0);
    place->addWidget(Q, 1, 1);
    place->addWidget(Label(QStringLiteral("Antal don"), AntalDon), 2, 0);
    place->addWidget(AntalDon, 2, 1);
    place->setRowStretch(3, 1);
    donLay->addLayout(place);

    // Grid texts.
    const char *don[] = {"Fabrikat", "Typ-Storlek", "Lw", "Flöde", "Strypn", "Min.", "Max."};
    for (int c = 0; c < 7; ++c)
        DonDataGrid->setCell(c, 0, don[c]);
    const char *units[] = {"dB(A)", "l/s", "Pa", "Pa", "Pa"};
    // Units start at column 2: maker and type have none.
    for (int c = 0; c < 5; ++c)
        DonDataGrid->setCell(c + 2, 1, units[c]);
    KorrektionGrid->setCell(0, 0, "Frekvens");
    KorrektionGrid->setCell(0, 1, "Dämpn.");
    KorrektionGrid->setCell(0, 2, "Korr. om ej dB(A)");
    for (int b = 0; b < 8; ++b)
        KorrektionGrid->setCell(b + 1, 0, RoomBands[b]);

    // Cell drawing: the terminal's sound power and flow, and the correction cells the filter
    // requires, are red while empty.
    const CellStyle rightBlue{QColor(), QColor(Qt::blue), Qt::AlignRight | Qt::AlignVCenter, 4};
    // Only the value row from column 2 on is styled; captions, units, maker and type keep the
    // grid's default. Lw (column 2) and Flöde (column 3) turn red while empty, and the other value
    // cells are right-aligned in blue.
    DonDataGrid->setStyler([this, rightBlue](int col, int row) {
        CellStyle s;
        if (row != 2 || col < 2)
            return s;
        if ((col == 2 || col == 3) && DonDataGrid->cell(col, row).empty()) {
            s.background = Qt::red;
            return s;
        }
        return rightBlue;
    });
    // A band cell is red only while the current filter requires its row and the cell is empty. The
    // filter is read at draw time, so repaintCorrections is enough after a filter change.
    KorrektionGrid->setStyler([this](int col, int row) {
        CellStyle s;
        if (row < 1 || col < 1)
            return s;
        s.alignment = Qt::AlignRight | Qt::AlignVCenter;
        s.padding = 4;
        if (KorrektionCellRequired(filterIndex_(), row) && KorrektionGrid->cell(col, row).empty())
            s.background = Qt::red;
        return s;
    });

    auto changed = [this] { ctx_.changed(); };
    // Q edits go through QChange, which reports the change itself after checking the text.
    connect(Q, &QComboBox::editTextChanged, this, &TerminalGroup::QChange);
    connect(placementPicture, &PlacementPicture::pressed, this,
            &TerminalGroup::placementPictureMouseDown);
    connect(AntalDon, &SpinEdit::textChanged, this, changed);
    for (StringGrid *g : {DonDataGrid, KorrektionGrid})
        connect(g, &StringGrid::setEditText, this, changed);
    // Only a move to another control of this window leaves the group: a message box or the
    // catalogue window taking the focus for a moment does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // The group is left only when `old` is inside it and `now` is outside it but in the same
        // window. A null `now`, which happens when the application loses focus, does not count.
        if (old && isAncestorOf(old) && now && !isAncestorOf(now) && now->window() == window())
            emit groupExit();
    });
}

// The texts are copied as they stand, without any checking; the value checks happen elsewhere.
void TerminalGroup::readInto(TRoomData &r) const {
    r.AntalDon = S_(AntalDon->text());
    r.Q = S_(Q->currentText());
    r.DonFabrikat = DonDataGrid->cell(0, 2);
    r.DonTypStorlek = DonDataGrid->cell(1, 2);
    r.DonLw = DonDataGrid->cell(2, 2);
    r.DonFlode = DonDataGrid->cell(3, 2);
    r.DonStrypn = DonDataGrid->cell(4, 2);
    r.DonMinPa = DonDataGrid->cell(5, 2);
    r.DonMaxPa = DonDataGrid->cell(6, 2);
    for (int b = 0; b < 8; ++b) {
        r.KorrDampn[b] = KorrektionGrid->cell(b + 1, 1);
        r.KorrFaktor[b] = KorrektionGrid->cell(b + 1, 2);
    }
}

void TerminalGroup::showRoom(const TRoomData &r) {
    AntalDon->setText(Q_(r.AntalDon));
    // A setEditText that changes the text runs QChange through editTextChanged, and QChange
    // reports a change. Skipping text that is already shown keeps a plain display of a room from
    // doing that.
    if (Q->currentText() != Q_(r.Q))
        Q->setEditText(Q_(r.Q));
    DonDataGrid->setCell(0, 2, r.DonFabrikat);
    DonDataGrid->setCell(1, 2, r.DonTypStorlek);
    DonDataGrid->setCell(2, 2, r.DonLw);
    DonDataGrid->setCell(3, 2, r.DonFlode);
    DonDataGrid->setCell(4, 2, r.DonStrypn);
    DonDataGrid->setCell(5, 2, r.DonMinPa);
    DonDataGrid->setCell(6, 2, r.DonMaxPa);
    for (int b = 0; b < 8; ++b) {
        KorrektionGrid->setCell(b + 1, 1, r.KorrDampn[b]);
        KorrektionGrid->setCell(b + 1, 2, r.KorrFaktor[b]);
    }
}

// Pending cell edits are committed before the cells are emptied. The band loop clears rows 1 and 2
// in columns 1 to 8, which leaves the captions in place.
void TerminalGroup::reset() {
    Q->setEditText(QString());
    AntalDon->setText(QStringLiteral("1"));
    commitEdits();
    DonDataGrid->grid().clearRows(2);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c)
            KorrektionGrid->setCell(c, r, std::string());
}

void TerminalGroup::commitEdits() {
    DonDataGrid->commitEdit();
    KorrektionGrid->commitEdit();
}

// Only Q is turned red here. The grid cells get their red from the stylers, so a repaint is enough
// to re-check them for emptiness.
void TerminalGroup::markMissing(const TRoomData &room) {
    if (room.Q.empty())
        SetEditColor(Q, EditColor::Red);
    DonDataGrid->repaintGrid();
    KorrektionGrid->repaintGrid();
}

void TerminalGroup::enter() {
    SetEditColor(Q, Q->currentText().isEmpty() ? EditColor::Red : EditColor::Window);
}

void TerminalGroup::repaintCorrections() {
    KorrektionGrid->repaintGrid();
}

// Columns 2 to 6 each get the width of "Strypn" plus 15. Columns 0 and 1 share what is left, and
// column 1 gets 3 less. With W = 500, L = 1 and w4 = 55: R = 500 − 275 − 7 = 218, so column 0 gets
// 109 and column 1 gets 106.
void TerminalGroup::fitColumns() {
    const int L = StringGrid::LineWidth;
    {
        StringGrid *g = DonDataGrid;
        const int W = g->width(), C = g->colCount();
        const int w4 = g->textWidth(QStringLiteral("Strypn")) + 15;
        const int R = W - 5 * w4 - C * L;
        const int w0 = R / 2;
        g->setColumnWidthsVcl({w0, R - w0 - 3, w4, w4, w4, w4, w4});
    }
    StringGrid *g = KorrektionGrid;
    const int W = g->width(), C = g->colCount();
    const int w1 = g->textWidth(QStringLiteral("500 Hz")) + 10;
    std::vector<int> w(9, w1);
    // Column 0 takes the rest after the eight band columns. With W = 600, L = 1 and w1 = 50: 600 −
    // 400 − 9 − 5 = 186.
    w[0] = W - 8 * w1 - C * L - 5;
    g->setColumnWidthsVcl(w);
}

void TerminalGroup::QChange() {
    const QString text = Q->currentText();
    const QString checked = Q_(QChecked(S_(text)));
    if (checked != text)
        Q->setEditText(checked); // runs this handler again with the emptied text
    // The colour reads currentText again, not `text`, so it reflects the corrected value.
    SetEditColor(Q, QValid(S_(Q->currentText())) ? EditColor::Window : EditColor::Red);
    ctx_.changed();
}

void TerminalGroup::placementPictureMouseDown(int x, int y) {
    const int q = PlacementHit(x, y);
    // PlacementHit returns 0 for a press outside every spot, and such presses are ignored.
    if (q == 0)
        return;
    const QString text = QString::number(q);
    if (Q->currentText() == text)
        QChange();
    else
        Q->setEditText(text);
}

} // namespace aurelix::ui
