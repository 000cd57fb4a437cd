// The tab "Indata": where each control lives, the attenuation list's headings and cell
// drawing, and how wide the grids' columns are.

#include "ui/IndataPage.h"

#include "ui/CatalogueDrop.h"
#include "ui/RoomPanel.h"
#include "ui/StringGrid.h"
#include "ui/TerminalGroup.h"

#include "components/ComponentDrop.h"
#include "core/Attenuation.h"
#include "core/RoomAcoustics.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace aurelix::ui {

using namespace layout;

// Four rows stack in the page: the name and terminal kinds, the acoustic data beside the room
// panel, the terminal, and the attenuation list. Only the list gets stretch factor 1, so it takes
// any extra height.
void IndataPage::buildLayout() {
    auto *root = Tight(new QVBoxLayout(this), 2);
    root->setSpacing(2);

    // Row 1: room name and the terminal kinds.
    auto *row1 = new QHBoxLayout;
    row1->setSpacing(Spacing);
    auto *namn = Group(QStringLiteral("Rumsnr och rumsnamn"));
    auto *namnLay = Tight(new QHBoxLayout(namn), 2);
    RumsNrNamn = MakeEdit(namn, "RumsNrNamn", 15);
    Utrymme = MakeEdit(namn, "Utrymme", 15);
    namnLay->addWidget(RumsNrNamn, 1);
    namnLay->addSpacing(6);
    namnLay->addWidget(Label(QStringLiteral("Typ av utrymme"), Utrymme));
    namnLay->addWidget(Utrymme, 1);
    namnLay->addStretch();
    // The name group stretches with factor 1, while the two small groups keep their size-hint
    // width.
    row1->addWidget(namn, 1);
    auto *har = Group(QStringLiteral("Rummet har"));
    auto *harLay = Tight(new QHBoxLayout(har), 2);
    Tilluftdon = new QCheckBox(QStringLiteral("Tilluftsdon"), har);
    Tilluftdon->setObjectName(QStringLiteral("Tilluftdon"));
    Franluftdon = new QCheckBox(QStringLiteral("Frånluftsdon"), har);
    Franluftdon->setObjectName(QStringLiteral("Franluftdon"));
    harLay->addWidget(Tilluftdon);
    harLay->addWidget(Franluftdon);
    row1->addWidget(har, 0);
    auto *kop = Group(QStringLiteral("Kopiera"));
    kop->setToolTip(QStringLiteral("Kopiera rum från annan fil"));
    auto *kopLay = Tight(new QHBoxLayout(kop), 2);
    KopieraSoekButton = MakeButton(kop, QStringLiteral("Sök"), "KopieraSoekButton",
                                   QStringLiteral("Kopiera in rumsdata från en annan fil."));
    kopLay->addWidget(KopieraSoekButton);
    row1->addWidget(kop, 0);
    root->addLayout(row1);

    // Row 2: the room's acoustic data, and the room panel at the right.
    auto *row2 = new QHBoxLayout;
    row2->setSpacing(Spacing);
    auto *rum = Group(QStringLiteral("Rumsdata"));
    auto *rumLay = Tight(new QHBoxLayout(rum), 2);
    auto *dims = new QFormLayout;
    dims->setHorizontalSpacing(4);
    dims->setVerticalSpacing(2);
    dims->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dims->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    Langd = MakeEdit(rum, "Langd", 5, 48);
    Bredd = MakeEdit(rum, "Bredd", 5, 48);
    Hojd = MakeEdit(rum, "Hojd", 5, 48);
    Absorption = MakeEdit(rum, "Absorption", 5, 48);
    Sabine = MakeEdit(rum, "Sabine", 5, 48);
    for (QLineEdit *e : {Langd, Bredd, Hojd, Absorption, Sabine})
        e->setAlignment(Qt::AlignRight);
    dims->addRow(Label(QStringLiteral("Längd, m"), Langd), Langd);
    dims->addRow(Label(QStringLiteral("Bredd, m"), Bredd), Bredd);
    dims->addRow(Label(QStringLiteral("Höjd, m"), Hojd), Hojd);
    dims->addRow(Label(QStringLiteral("alfa medel"), Absorption), Absorption);
    dims->addRow(Label(QStringLiteral("m2 Sabine"), Sabine), Sabine);
    rumLay->addLayout(dims);

    QStringList types;
    // There is one radio button per entry of RumTypCaptions, in the table's order.
    for (const char *c : RumTypCaptions)
        types << QString::fromUtf8(c);
    RumTypRadioGroup = new RadioGroup(QStringLiteral("Rumstyp"), types, 2);
    RumTypRadioGroup->setObjectName(QStringLiteral("RumTypRadioGroup"));
    rumLay->addWidget(RumTypRadioGroup, 0, Qt::AlignTop);

    auto *col3 = new QVBoxLayout;
    col3->setSpacing(2);
    Filter = new RadioGroup(
        QStringLiteral("Filter"),
        {QStringLiteral("dB(A)"), QStringLiteral("dB(B)"), QStringLiteral("dB(C)")}, 1);
    Filter->setObjectName(QStringLiteral("Filter"));
    col3->addWidget(Filter);
    col3->addStretch();
    rumLay->addLayout(col3);

    auto *col4 = new QVBoxLayout;
    col4->setSpacing(2);
    auto *std = Group(QStringLiteral("Standardvärden rum"));
    auto *stdLay = Tight(new QHBoxLayout(std), 2);
    StandardRum = new QComboBox(std);
    StandardRum->setObjectName(QStringLiteral("StandardRum"));
    // The box is editable, but with NoInsert and no completer: typed text never becomes a new item
    // and is not completed from the list. The text is limited to 18 characters.
    StandardRum->setEditable(true);
    StandardRum->setInsertPolicy(QComboBox::NoInsert);
    StandardRum->setCompleter(nullptr);
    StandardRum->lineEdit()->setMaxLength(18);
    for (const StandardRoom &s : StandardRooms)
        StandardRum->addItem(QString::fromUtf8(s.caption));
    // At the start no entry is chosen, the edit text is empty and the box is disabled.
    StandardRum->setCurrentIndex(-1);
    StandardRum->setEditText(QString());
    StandardRum->setEnabled(false);
    StandardRum->setMinimumContentsLength(14);
    StandardRum->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    stdLay->addWidget(StandardRum);
    col4->addWidget(std);

    auto *max = Group(QStringLiteral("Max ljudtrycksnivå"));
    auto *maxLay = Tight(new QGridLayout(max), 2);
    maxLay->setVerticalSpacing(2);
    MaxLjudLevel = MakeSpinEdit(max, "MaxLjudLevel", MaxLjudLevelMin, MaxLjudLevelMax, 5, 35);
    Distans = MakeSpinEdit(max, "Distans", DistansMin, DistansMax, 5, 15);
    // The caption starts as dB(A), the first of the three Filter choices.
    dBFilter = new QLabel(QStringLiteral("dB(A)"), max);
    dBFilter->setObjectName(QStringLiteral("dBFilter"));
    maxLay->addWidget(MaxLjudLevel, 0, 1);
    maxLay->addWidget(dBFilter, 0, 2);
    maxLay->addWidget(Label(QStringLiteral("På avstånd"), Distans), 1, 0);
    maxLay->addWidget(Distans, 1, 1);
    maxLay->addWidget(Label(QStringLiteral("dm")), 1, 2);
    col4->addWidget(max);
    col4->addStretch();
    rumLay->addLayout(col4);
    rumLay->addStretch();
    row2->addWidget(rum, 1);

    roomPanel_ = new RoomPanel(ctx_);
    row2->addWidget(roomPanel_, 0);
    root->addLayout(row2);

    // Row 3: the terminal.
    terminal_ = new TerminalGroup(ctx_, [this] { return Filter->itemIndex(); });
    // The terminal group built above reads the filter through a callback, so it always sees
    // Filter's index at the moment of the call, not a copy taken at construction.
    root->addWidget(terminal_);

    // Row 4: the attenuation list.
    auto *damp = Group(QStringLiteral("Ljuddämpning i ljuddämpare, böjar och invändig "
                                      "isolering (max 50 st)"));
    auto *dampLay = Tight(new QHBoxLayout(damp), 2);
    // fitColumns below sizes exactly 10 columns, which matches the 10 given here.
    DampningsGrid = new StringGrid(10, 5, 2, 0, damp);
    DampningsGrid->setObjectName(QStringLiteral("DampningsGrid"));
    DampningsGrid->setEditable(true);
    // The list never gets shorter than five rows. The horizontal scroll bar is always off because
    // fitColumns fits the columns to the grid's width.
    DampningsGrid->setMinimumHeight(DampningsGrid->heightForRows(5));
    DampningsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dampLay->addWidget(DampningsGrid, 1);
    auto *dampButtons = new QVBoxLayout;
    dampButtons->setSpacing(2);
    InfogaRadSpeedButton = MakeButton(damp, QStringLiteral("Infoga rad"), "InfogaRadSpeedButton",
                                      QStringLiteral("Infogar rad under markerad rad"));
    RaderaRadSpeedButton = MakeButton(damp, QStringLiteral("Radera rad"), "RaderaRadSpeedButton",
                                      QStringLiteral("Raderar markerad rad"));
    kopierMtrlSpeedButton =
        MakeButton(damp, QStringLiteral("Sök-kopiera"), "kopierMtrlSpeedButton",
                   QStringLiteral("Sök tidigare inmatat rum och kopiera in ljuddämpning hit "));
    dampButtons->addWidget(InfogaRadSpeedButton);
    dampButtons->addWidget(RaderaRadSpeedButton);
    dampButtons->addWidget(kopierMtrlSpeedButton);
    dampButtons->addStretch();
    dampLay->addLayout(dampButtons);
    root->addWidget(damp, 1);
    SetDampningsGridHeadings(DampningsGrid->grid());
    // The texts of marked cells (a row with values but no type) are red; the sum row is green.
    DampningsGrid->setStyler([this](int col, int row) {
        // Columns 2 and up are right aligned with padding 4; columns 0 and 1 keep the default
        // alignment.
        CellStyle s;
        if (col >= 2) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        if ((*marks_)(col, row))
            s.text = Qt::red;
        return s;
    });
    // Row 0, the sum row, is drawn by its own delegate.
    DampningsGrid->setItemDelegateForRow(0, new SumRowDelegate(DampningsGrid));
    // They act on the list's current row: a click must leave the focus in the list. A click
    // on a control that takes no focus gives it to the first parent that does: the group
    // passes it on to the list, before the page's scroll area could take it.
    for (QPushButton *b : {InfogaRadSpeedButton, RaderaRadSpeedButton, kopierMtrlSpeedButton})
        b->setFocusPolicy(Qt::NoFocus);
    damp->setFocusPolicy(Qt::ClickFocus);
    damp->setFocusProxy(DampningsGrid);
    // Compact edits: the tab holds a whole room at the smallest window size.
    const int editHeight = fontMetrics().height() + 7;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
            qobject_cast<QComboBox *>(w) || qobject_cast<QPushButton *>(w)) {
            // Widgets inside an edit, combo box or spin box, such as a combo box's own line edit,
            // are left alone; only the outer controls get the fixed height.
            if (!qobject_cast<QLineEdit *>(w->parentWidget()) &&
                !qobject_cast<QComboBox *>(w->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
                w->setFixedHeight(editHeight);
        }
    }
}

void IndataPage::fitColumns() {
    const int L = StringGrid::LineWidth;
    // The terminal's grids are sized first, by their own group.
    terminal_->fitColumns();
    {
        StringGrid *g = DampningsGrid;
        const int W = g->width(), C = g->colCount();
        // Every column but 1 is as wide as its text plus 10. Column 0 fits its heading in cell
        // (0,0); the other eight all fit the text of cell (5,1). Column 1 takes what remains.
        const int w5 = g->textWidth(QString::fromStdString(g->cell(5, 1))) + 10;
        std::vector<int> w(10, w5);
        w[0] = g->textWidth(QString::fromStdString(g->cell(0, 0))) + 10;
        int others = 0;
        for (int c = 0; c < 10; ++c)
            if (c != 1)
                others += w[c];
        // For example, W 800 with width 40 for column 0 and 50 for each of the eight others gives
        // others 440; with 10 columns, L 1 and an allowance of 20, column 1 gets 800-440-10-20 =
        // 330.
        w[1] = W - others - C * L - g->scrollBarAllowance();
        g->setColumnWidthsVcl(w);
    }
}

} // namespace aurelix::ui
