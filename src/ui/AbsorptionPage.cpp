// The tab "Absoption": its controls, grid texts and column widths.

#include "ui/AbsorptionPage.h"

#include "ui/StringGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace aurelix::ui {

using namespace layout;

// Builds the whole tab in order: the file and result row, the per-band row, the two grids, and
// then their headings. The surface table is made over YtGrid's data only after those headings are
// set. wire() runs last, so every widget it connects already exists.
AbsorptionPage::AbsorptionPage(PageContext context, std::vector<std::filesystem::path> folders,
                               QWidget *parent)
    : QWidget(parent), ctx_(context), folders_(std::move(folders)), prompts_(context.dialogs) {
    auto *root = Tight(new QVBoxLayout(this));
    auto *group = Group(QStringLiteral("Beräkning av rumsabsoption m2 Sabine"));
    auto *gLay = Tight(new QVBoxLayout(group), 4);

    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing);
    auto *fil = Group(QStringLiteral("Absoptionsdatafil"));
    auto *filLay = Tight(new QHBoxLayout(fil), 3);
    AbsorpDataComboBox = new QComboBox(fil);
    AbsorpDataComboBox->setObjectName(QStringLiteral("AbsorpDataComboBox"));
    // A minimum content length of 16 characters keeps the combo box wide even while it holds no
    // file names.
    AbsorpDataComboBox->setMinimumContentsLength(16);
    filLay->addWidget(AbsorpDataComboBox);
    top->addWidget(fil);
    Rumsnamn = MakeEdit(group, "Rumsnamn", 0, 160);
    Rumsnamn->setText(QStringLiteral("Rumsnamn"));
    top->addWidget(Rumsnamn, 0, Qt::AlignBottom);
    top->addStretch();
    CalcSabine = MakeButton(group, QStringLiteral("Beräkna"), "CalcSabine");
    // The Sabine total is a result, not an input, so the field is read-only and grey, like the six
    // band fields below.
    M2Sabine = MakeEdit(group, "M2Sabine", 0, 56);
    M2Sabine->setReadOnly(true);
    M2Sabine->setAlignment(Qt::AlignRight);
    SetEditColor(M2Sabine, EditColor::Grey);
    UtskriftAbs = MakeButton(group, QStringLiteral("&Print"), "UtskriftAbs");
    top->addWidget(CalcSabine, 0, Qt::AlignBottom);
    top->addWidget(M2Sabine, 0, Qt::AlignBottom);
    top->addWidget(Label(QStringLiteral("m2 Sabine"), M2Sabine), 0, Qt::AlignBottom);
    top->addWidget(UtskriftAbs, 0, Qt::AlignBottom);
    gLay->addLayout(top);

    // The absorption per band beside the room's single figure.
    auto *bands = new QHBoxLayout;
    bands->setSpacing(Spacing);
    bands->addStretch();
    // There is one read-only field for each of the six WallBands entries, named BandSabine0 to
    // BandSabine5 and each labelled with its band.
    for (int b = 0; b < 6; ++b) {
        BandSabine[b] = MakeEdit(group, "", 0, 40);
        BandSabine[b]->setObjectName(QStringLiteral("BandSabine%1").arg(b));
        BandSabine[b]->setReadOnly(true);
        BandSabine[b]->setAlignment(Qt::AlignRight);
        SetEditColor(BandSabine[b], EditColor::Grey);
        bands->addWidget(Label(QString::fromLatin1(WallBands[b]), BandSabine[b]));
        bands->addWidget(BandSabine[b]);
    }
    bands->addWidget(Label(QStringLiteral("m2 Sabine")));
    gLay->addLayout(bands);

    InfogaAbsYta = MakeButton(group, QStringLiteral("Infoga"), "InfogaAbsYta",
                              QStringLiteral("Infogar rad under markerad rad"));
    RaderaAbsYta = MakeButton(group, QStringLiteral("Radera"), "RaderaAbsYta",
                              QStringLiteral("Raderar markerad rad"));
    YtGrid = new StringGrid(8, 2, 1, 0, group);
    YtGrid->setObjectName(QStringLiteral("YtGrid"));
    YtGrid->setEditable(true);
    YtGrid->setMinimumHeight(YtGrid->heightForRows(5));
    YtGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    YtGrid->freezeFixedRows();
    // Stretch factors 2 and 3 share extra height between YtGrid and AbsorpGrid in the ratio 2:3.
    // Both grids are kept at least five rows high.
    gLay->addWidget(YtGrid, 2);
    auto *rows = new QHBoxLayout;
    rows->setSpacing(Spacing);
    rows->addWidget(InfogaAbsYta);
    rows->addWidget(RaderaAbsYta);
    rows->addStretch();
    gLay->addLayout(rows);
    AbsorpGrid = new StringGrid(8, 30, 1, 0, group);
    AbsorpGrid->setObjectName(QStringLiteral("AbsorpGrid"));
    AbsorpGrid->setMinimumHeight(AbsorpGrid->heightForRows(5));
    AbsorpGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AbsorpGrid->freezeFixedRows();
    gLay->addWidget(AbsorpGrid, 3);
    root->addWidget(group, 1);

    // Row 0 holds the headings. Column 0 is the name, column 1 the area or count (YtGrid) or the
    // number (AbsorpGrid), and columns 2 to 7 the six bands.
    YtGrid->setCell(0, 0, "Namn yta / föremål");
    YtGrid->setCell(1, 0, "m2 / st");
    AbsorpGrid->setCell(0, 0, "Absorptionsfaktorer per m2 alternativt per st");
    AbsorpGrid->setCell(1, 0, "Nr");
    for (int b = 0; b < 6; ++b) {
        YtGrid->setCell(b + 2, 0, WallBands[b]);
        AbsorpGrid->setCell(b + 2, 0, WallBands[b]);
    }
    table_ = std::make_unique<SurfaceTable>(YtGrid->grid(), ctx_.fmt);
    wire();
}

AbsorptionPage::~AbsorptionPage() = default;

void AbsorptionPage::setDataFiles(const std::vector<std::string> &names) {
    // The list is rebuilt from scratch. With at least one name the first is selected; an empty
    // list leaves the combo box empty.
    AbsorpDataComboBox->clear();
    for (const std::string &n : names)
        AbsorpDataComboBox->addItem(QString::fromStdString(n));
    if (AbsorpDataComboBox->count() > 0)
        AbsorpDataComboBox->setCurrentIndex(0);
}

// The absorption data are fetched first. Then the current cell moves to (1, 1), past the heading
// row and the first column, and the grid takes focus so typing goes into it at once.
void AbsorptionPage::enter() {
    HamtaAbsoptionsData();
    YtGrid->setCurrentCell(1, 1);
    YtGrid->setFocus();
}

void AbsorptionPage::fitColumns() {
    auto heading = [](StringGrid *g, int col) {
        // The heading's text width plus a 10-pixel margin.
        return g->textWidth(QString::fromStdString(g->cell(col, 0))) + 10;
    };
    // Both grids take column 7's heading width (its last band) as measured above. YtGrid passes 0
    // as the last argument and AbsorpGrid passes 1.
    YtGrid->fitFirstColumnToRest(8, heading(YtGrid, 7), 0);
    AbsorpGrid->fitFirstColumnToRest(8, heading(AbsorpGrid, 7), 1);
}

} // namespace aurelix::ui
