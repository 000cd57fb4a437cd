// The tab "Övriga beräkningar": its controls, grid texts, cell drawing and column widths.

#include "ui/OvrigaBerakningarPage.h"

#include "auxcalc/CellNumbers.h"
#include "ui/DirectivityPicture.h"
#include "ui/Icons.h"
#include "ui/ReferenceCurveWindow.h"
#include "ui/StringGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace aurelix::ui {

using namespace layout;

// The constructor builds the layout first, then the grids' header texts, then the handlers, and
// last the two grid models and the cell stylers. The root grid puts the wall group across row 0
// and both columns, the outdoor group at row 1 column 0, and a side column at row 1 column 1. The
// side column holds the directivity picture, the new-area group and the reference group.
OvrigaBerakningarPage::OvrigaBerakningarPage(PageContext context, QWidget *parent)
    : QWidget(parent), ctx_(context), prompts_(context.dialogs), area_(context.fmt) {
    auto *root = Tight(new QGridLayout(this));

    auto *rw = Group(QStringLiteral("Väggens resulterande Rw på grund av fönster, dörrar, "
                                    "överluftsdon mm"));
    auto *rwLay = Tight(new QVBoxLayout(rw), 4);
    // The header texts set below fill columns 0 to 9 of this grid, one per heading.
    RwGrid = new StringGrid(10, 6, 1, 0, rw);
    RwGrid->setObjectName(QStringLiteral("RwGrid"));
    RwGrid->setEditable(true);
    // The minimum height keeps six rows visible when the window is made small, so the grid never
    // shrinks to its header.
    RwGrid->setMinimumHeight(RwGrid->heightForRows(6));
    RwGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rwLay->addWidget(RwGrid, 1);
    auto *rwButtons = new QHBoxLayout;
    rwButtons->setSpacing(Spacing);
    RwCalcButton = MakeButton(rw, QStringLiteral("Beräkna"), "RwCalcButton");
    RwInfogaSpeedButton = MakeButton(rw, QStringLiteral("Infoga rad"), "RwInfogaSpeedButton",
                                     QStringLiteral("Infogar rad under markerad rad"));
    RwRaderaSpeedButton = MakeButton(rw, QStringLiteral("Radera rad"), "RwRaderaSpeedButton",
                                     QStringLiteral("Raderar markerad rad"));
    // The room name typed here is passed to the wall report by UtskriftRWClick; "Rumsnamn" is only
    // its starting text.
    RumsnamnRW = MakeEdit(rw, "RumsnamnRW", 0);
    RumsnamnRW->setText(QStringLiteral("Rumsnamn"));
    Ljudkurva = new QCheckBox(QStringLiteral("Ljudkurva"), rw);
    Ljudkurva->setObjectName(QStringLiteral("Ljudkurva"));
    UtskriftRW = MakeButton(rw, QStringLiteral("&Print"), "UtskriftRW");
    rwButtons->addWidget(RwCalcButton);
    rwButtons->addWidget(RwInfogaSpeedButton);
    rwButtons->addWidget(RwRaderaSpeedButton);
    rwButtons->addSpacing(12);
    rwButtons->addWidget(RumsnamnRW, 1);
    rwButtons->addWidget(Ljudkurva);
    rwButtons->addWidget(UtskriftRW);
    rwLay->addLayout(rwButtons);
    // The box stays hidden until showDiffRw makes it visible for the current row. Its red title
    // and tooltips carry the 8 dB limit, which is shown only here.
    DiffRwGroupBox = Group(QStringLiteral("Diff till jämförelsekurva"), rw);
    DiffRwGroupBox->setObjectName(QStringLiteral("DiffRwGroupBox"));
    DiffRwGroupBox->setVisible(false);
    DiffRwGroupBox->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
    DiffRwGroupBox->setToolTip(QStringLiteral("Max tillåten diff är 8 dB"));
    {
        auto *diffLay = Tight(new QHBoxLayout(DiffRwGroupBox), 4);
        auto *maxLabel = Label(QStringLiteral("Max tillåten diff. = 8 dB"));
        diffLay->addWidget(maxLabel, 0, Qt::AlignTop);
        FattasRwListBox = new QListWidget(DiffRwGroupBox);
        FattasRwListBox->setObjectName(QStringLiteral("FattasRwListBox"));
        FattasRwListBox->setToolTip(QStringLiteral("Max tillåten avvikelse 8 dB"));
        FattasRwListBox->setStyleSheet(QStringLiteral("color: red;"));
        // The list is fixed at four text lines plus 8 pixels, so showing the box changes the
        // group's height by a known amount.
        FattasRwListBox->setFixedHeight(4 * FattasRwListBox->fontMetrics().height() + 8);
        diffLay->addWidget(FattasRwListBox, 1);
    }
    rwLay->addWidget(DiffRwGroupBox);
    root->addWidget(rw, 0, 0, 1, 2);

    auto *side = new QVBoxLayout;
    side->setSpacing(Spacing);
    // The directivity picture's place is kept while it is hidden, so nothing moves when a
    // cell of column 2 is selected.
    auto *pictureHolder = new QWidget;
    pictureHolder->setFixedSize(DirectivityPictureWidth, DirectivityPictureHeight);
    // The picture is a child of the holder, not of a layout. The outdoor grid's cell selection
    // shows or hides it.
    directivityPicture = new DirectivityPicture(pictureHolder);
    directivityPicture->setVisible(false);
    side->addWidget(pictureHolder, 0, Qt::AlignHCenter);
    auto *ny = Group(QStringLiteral("Räkna om Rw för ny area"));
    auto *nyLay = Tight(new QGridLayout(ny), 4);
    nyLay->setVerticalSpacing(2);
    DiamBef = MakeEdit(ny, "DiamBef", 0, 46);
    DiamNy = MakeEdit(ny, "DiamNy", 0, 46);
    AreaBef = MakeEdit(ny, "AreaBef", 0, 46);
    AreaNy = MakeEdit(ny, "AreaNy", 0, 46);
    RwBef = MakeEdit(ny, "RwBef", 0, 46);
    // RwNy is wider than the other fields because it also shows the text "Beräkna".
    RwNy = MakeEdit(ny, "RwNy", 0, 64);
    for (QLineEdit *e : {DiamBef, DiamNy})
        e->setToolTip(QStringLiteral("Alternativt ange diameter i millimeter"));
    for (QLineEdit *e : {AreaBef, AreaNy})
        e->setToolTip(QStringLiteral("Area i m2"));
    // RwNy is read only and acts as a button: a mouse press on it runs RwNyClick through the press
    // filter set up in wireNewArea.
    RwNy->setReadOnly(true);
    RwNy->setText(QStringLiteral("Beräkna"));
    RwNy->setToolTip(QStringLiteral("Tryck för beräkning"));
    SetEditColor(RwNy, EditColor::Grey);
    // Rows of the layout: 0 for headings, 1 for "Bef.", 2 for "Ny", 3 for unit labels. Columns: 1
    // for diameter, 2 for area, 3 for Rw, so "mm" stands under the diameters and "m2" under the
    // areas.
    nyLay->addWidget(Label(QStringLiteral("Area m2")), 0, 1, 1, 2, Qt::AlignHCenter);
    nyLay->addWidget(Label(QStringLiteral("Rw")), 0, 3, 1, 1, Qt::AlignHCenter);
    nyLay->addWidget(Label(QStringLiteral("Bef.")), 1, 0);
    nyLay->addWidget(DiamBef, 1, 1);
    nyLay->addWidget(AreaBef, 1, 2);
    nyLay->addWidget(RwBef, 1, 3);
    nyLay->addWidget(Label(QStringLiteral("Ny")), 2, 0);
    nyLay->addWidget(DiamNy, 2, 1);
    nyLay->addWidget(AreaNy, 2, 2);
    nyLay->addWidget(RwNy, 2, 3);
    nyLay->addWidget(Label(QStringLiteral("mm")), 3, 1, Qt::AlignHCenter);
    nyLay->addWidget(Label(QStringLiteral("m2")), 3, 2, Qt::AlignHCenter);
    side->addWidget(ny);

    auto *ref = Group(QStringLiteral("Beräkna erhållen ljudtrycksnivå"));
    auto *refLay = Tight(new QGridLayout(ref), 4);
    refLay->addWidget(Label(QStringLiteral("vid olika referensnivåer")), 0, 0, 1, 3);
    refLay->setVerticalSpacing(2);
    // Column 1 ("Verklig") holds the real values and column 2 ("Katalog") the catalogue values.
    // The level dBWanted exists only in the catalogue column. The bold grey result sits in row 5
    // beside the button.
    RefGiven = MakeEdit(ref, "RefGiven", 0, 46);
    RefWanted = MakeEdit(ref, "RefWanted", 0, 46);
    DistGiven = MakeEdit(ref, "DistGiven", 0, 46);
    DistWanted = MakeEdit(ref, "DistWanted", 0, 46);
    dBWanted = MakeEdit(ref, "dBWanted", 0, 46);
    RefResult = MakeEdit(ref, "RefResult", 0, 46);
    RefResult->setReadOnly(true);
    QFont bold = RefResult->font();
    bold.setBold(true);
    RefResult->setFont(bold);
    SetEditColor(RefResult, EditColor::Grey);
    RefCalcButton = MakeButton(ref, QStringLiteral("Beräkna"), "RefCalcButton");
    refLay->addWidget(Label(QStringLiteral("Verklig")), 1, 1, Qt::AlignHCenter);
    refLay->addWidget(Label(QStringLiteral("Katalog")), 1, 2, Qt::AlignHCenter);
    refLay->addWidget(Label(QStringLiteral("Ref.nivå m2 Sabine")), 2, 0);
    refLay->addWidget(RefGiven, 2, 1);
    refLay->addWidget(RefWanted, 2, 2);
    refLay->addWidget(Label(QStringLiteral("Avstånd m")), 3, 0);
    refLay->addWidget(DistGiven, 3, 1);
    refLay->addWidget(DistWanted, 3, 2);
    refLay->addWidget(Label(QStringLiteral("Ljudtrycksnivå dB")), 4, 0);
    refLay->addWidget(dBWanted, 4, 2);
    refLay->addWidget(Label(QStringLiteral("Korrigerat\nLjudtryck dB")), 5, 0);
    refLay->addWidget(RefResult, 5, 1);
    refLay->addWidget(RefCalcButton, 5, 2);
    side->addWidget(ref);
    // The stretch keeps both groups at the top of the side column when the window is taller than
    // they need.
    side->addStretch();
    root->addLayout(side, 1, 1);

    auto *avst = Group(QStringLiteral("Resulterande ljudtrycksnivå från flera ljudkällor, "
                                      "utomhus fritt fält"));
    auto *aLay = Tight(new QVBoxLayout(avst), 4);
    // The twelve header texts below match this grid's columns: name, distance, two directivity
    // columns and eight octave bands.
    AvstGrid = new StringGrid(12, 6, 2, 0, avst);
    AvstGrid->setObjectName(QStringLiteral("AvstGrid"));
    AvstGrid->setEditable(true);
    AvstGrid->setMinimumHeight(AvstGrid->heightForRows(6));
    AvstGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    aLay->addWidget(AvstGrid, 1);
    auto *aButtons = new QHBoxLayout;
    aButtons->setSpacing(Spacing);
    // This button shows only an icon, so its tooltip is the one place its meaning is written.
    AvstCalcButton = new QToolButton(avst);
    AvstCalcButton->setObjectName(QStringLiteral("AvstCalcButton"));
    AvstCalcButton->setIcon(Icon(BundledIcon::Apply));
    AvstCalcButton->setToolTip(QStringLiteral("Beräkna"));
    AvstInfogaButton = MakeButton(avst, QStringLiteral("Infoga rad"), "AvstInfogaButton",
                                  QStringLiteral("Infogar rad under markerad rad"));
    AvstRaderaButton = MakeButton(avst, QStringLiteral("Radera rad"), "AvstRaderaButton",
                                  QStringLiteral("Raderar markerad rad"));
    UtskriftUtomhus = MakeButton(avst, QStringLiteral("&Print"), "UtskriftUtomhus");
    dBAEdit = MakeEdit(avst, "dBAEdit", 0, 40);
    dBBEdit = MakeEdit(avst, "dBBEdit", 0, 40);
    dBCEdit = MakeEdit(avst, "dBCEdit", 0, 40);
    aButtons->addWidget(AvstCalcButton);
    aButtons->addWidget(AvstInfogaButton);
    aButtons->addWidget(AvstRaderaButton);
    aButtons->addStretch();
    aLay->addLayout(aButtons);
    // A second button row: the green "dB" label, then the three weighted results, each with its
    // own label, then the print button at the right end.
    aButtons = new QHBoxLayout;
    aButtons->setSpacing(Spacing);
    const QString green = QStringLiteral("color: green; font-weight: bold;");
    auto *dbLabel = Label(QStringLiteral("dB"));
    dbLabel->setStyleSheet(green);
    aButtons->addWidget(dbLabel);
    const char *weightNames[] = {"(A)", "(B)", "(C)"};
    QLineEdit *weighted[] = {dBAEdit, dBBEdit, dBCEdit};
    for (int i = 0; i < 3; ++i) {
        auto *l = Label(QString::fromLatin1(weightNames[i]), weighted[i]);
        l->setStyleSheet(green);
        weighted[i]->setReadOnly(true);
        weighted[i]->setAlignment(Qt::AlignRight);
        SetEditColor(weighted[i], EditColor::Grey);
        aButtons->addWidget(l);
        aButtons->addWidget(weighted[i]);
    }
    aButtons->addStretch();
    aButtons->addWidget(UtskriftUtomhus);
    aLay->addLayout(aButtons);
    root->addWidget(avst, 1, 0);
    // Only column 0 stretches, so the side column keeps its natural width. Both rows share the
    // extra height equally.
    root->setColumnStretch(0, 1);
    root->setRowStretch(0, 1);
    root->setRowStretch(1, 1);

    // Wall header row 0: name, Rw, area, six band columns from WallBands, and "Fel" in column 9.
    // Row 1 starts with the wall itself, and the last row holds the result label.
    RwGrid->setCell(0, 0, "Ytnamn");
    RwGrid->setCell(1, 0, "Rw dB");
    RwGrid->setCell(2, 0, "Yta m2");
    for (int b = 0; b < 6; ++b)
        RwGrid->setCell(b + 3, 0, WallBands[b]);
    RwGrid->setCell(9, 0, "Fel");
    RwGrid->setCell(0, 1, "Vägg");
    RwGrid->setCell(0, RwGrid->rowCountTotal() - 1, "Resultat Rw");

    // The outdoor headers span rows 0 and 1: "Riktn." stands over "faktor" in column 2 and over
    // "korr." in column 3. The bands 63 to 8000 stand over "Hz". Data therefore starts at row 2.
    const char *avst0[] = {"Källa", "Avst.", "Riktn.", "Riktn.", "63",   "125",
                           "250",   "500",   "1000",   "2000",   "4000", "8000"};
    for (int c = 0; c < 12; ++c)
        AvstGrid->setCell(c, 0, avst0[c]);
    const char *avst1[] = {"Namn", "m", "faktor", "korr."};
    for (int c = 0; c < 4; ++c)
        AvstGrid->setCell(c, 1, avst1[c]);
    for (int c = 4; c < 12; ++c)
        AvstGrid->setCell(c, 1, "Hz");
    AvstGrid->setCell(0, AvstGrid->rowCountTotal() - 1, "Resultat dB");

    // The handlers are connected before wall_ and outdoor_ exist. The lambdas dereference those
    // models only when a signal fires, so no grid signal may be emitted before the two lines after
    // this.
    wireWall();
    wireNewArea();
    wireRef();
    wireOutdoor();

    // Each model works on its grid's data through grid() and formats numbers with the shared
    // number format.
    wall_ = std::make_unique<WallGrid>(RwGrid->grid(), ctx_.fmt);
    outdoor_ = std::make_unique<OutdoorGrid>(AvstGrid->grid(), ctx_.fmt);
    // Wall cell style: header row 0 keeps the default. The last row is dark green. Data cells from
    // column 1 are right aligned with padding 4. A cell the model marked gets a red background,
    // and a row whose "Fel" cell is not blank shows its Rw in red.
    RwGrid->setStyler([this](int col, int row) {
        CellStyle s;
        if (row == 0)
            return s;
        if (row == RwGrid->grid().rowCount() - 1) {
            s.text = Qt::darkGreen;
            s.padding = 2;
        } else if (col >= 1) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        if (wall_->marks().isMarked(col, row))
            s.background = Qt::red;
        if (col == RwColRw && !IsBlank(RwGrid->cell(RwColFel, row)))
            s.text = Qt::red;
        return s;
    });
    // Outdoor cell style: marks count only from row 2, so the two header rows never turn red. The
    // last row is dark green, and data cells from column 1 are right aligned.
    AvstGrid->setStyler([this](int col, int row) {
        CellStyle s;
        const int last = AvstGrid->grid().rowCount() - 1;
        if (row >= 2 && outdoor_->marks().isMarked(col, row))
            s.background = Qt::red;
        if (row == last) {
            s.text = Qt::darkGreen;
            s.padding = 2;
        } else if (col >= 1 && row >= 2) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        return s;
    });
}

OvrigaBerakningarPage::~OvrigaBerakningarPage() = default;

// Column 1 (Rw) becomes current. The row stays where it was but is never below 1, so entering from
// a fresh grid lands on the "Vägg" row rather than the header.
void OvrigaBerakningarPage::enter() {
    RwGrid->setCurrentCell(1, std::max(1, RwGrid->currentRow()));
}

// The outdoor grid's widths are chosen by hand. Columns 1 and 2 get the width of the "Riktn."
// heading plus 10. Column 3 gets 0. Columns 4 to 11 get the width of "8000" plus 10. Column 0
// takes what is left. Example: W=600, w2=50, w11=40 gives sum 50+50+0+8·40=420, so
// w[0]=180−12·LineWidth−allowance.
void OvrigaBerakningarPage::fitColumns() {
    RwGrid->fitFirstColumnToRest(10, RwGrid->textWidth(QStringLiteral("2000 Hz")) + 10, 9);
    StringGrid *g = AvstGrid;
    const int W = g->width(), C = g->colCount();
    const int w2 = g->textWidth(QString::fromStdString(g->cell(2, 0))) + 10;
    const int w11 = g->textWidth(QString::fromStdString(g->cell(11, 0))) + 10;
    std::vector<int> w(12, w11);
    w[1] = w2;
    w[2] = w2;
    w[3] = 0;
    int sum = 0;
    for (int c = 1; c < 12; ++c)
        sum += w[c];
    w[0] = W - sum - C * StringGrid::LineWidth - g->scrollBarAllowance();
    g->setColumnWidthsVcl(w);
    g->repaintGrid();
}

} // namespace aurelix::ui
