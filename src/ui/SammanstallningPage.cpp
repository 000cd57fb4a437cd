// The tab "Sammanställning": the input summary and the room calculation of the shown room,
// written straight into the grids the tab shows.

#include "ui/SammanstallningPage.h"

#include "ui/BandChart.h"
#include "ui/StringGrid.h"

#include "core/RoomOverview.h"
#include "core/RoomSummary.h"
#include "core/Summary.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace aurelix::ui {

using namespace layout;

namespace {
// Used at 176 to size the result grid to all eight of its rows, so the grid never scrolls and the
// chart below gets the rest of the height.
constexpr int ResultRows = 8; // the heading and the seven rows of the calculation
}

// The top row holds the "Visa rum" group (stretching) and the "Ljudeffekt don" group. Below them
// is a tab widget with the input grid and the result page. The stepper buttons act on the session
// directly. "&Sök" and "&Print" are only passed on as the page's signals, so searching and
// printing are left to whoever listens.
SammanstallningPage::SammanstallningPage(PageContext context, QWidget *parent)
    : QWidget(parent), ctx_(context) {
    auto *root = Tight(new QVBoxLayout(this));
    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing);

    auto *visa = Group(QStringLiteral("Visa rum"));
    auto *vLay = Tight(new QHBoxLayout(visa), 4);
    auto *spin = new QVBoxLayout;
    spin->setSpacing(0);
    // Up and down arrows are stacked with no spacing to form one stepper, with the labels "Upp" /
    // "Ner" beside them.
    SummaryStepperUp = new QToolButton(visa);
    SummaryStepperUp->setObjectName(QStringLiteral("SummaryStepperUp"));
    SummaryStepperUp->setArrowType(Qt::UpArrow);
    SummaryStepperUp->setToolTip(QStringLiteral("Upp"));
    SummaryStepperDown = new QToolButton(visa);
    SummaryStepperDown->setObjectName(QStringLiteral("SummaryStepperDown"));
    SummaryStepperDown->setArrowType(Qt::DownArrow);
    SummaryStepperDown->setToolTip(QStringLiteral("Ner"));
    spin->addWidget(SummaryStepperUp);
    spin->addWidget(SummaryStepperDown);
    vLay->addLayout(spin);
    auto *upNer = new QVBoxLayout;
    upNer->setSpacing(0);
    upNer->addWidget(Label(QStringLiteral("Upp")));
    upNer->addWidget(Label(QStringLiteral("Ner")));
    vLay->addLayout(upNer);
    // Read-only and grey: the number changes only through setNumber, never by typing.
    LopNr = MakeEdit(visa, "LopNr", 5, 44);
    LopNr->setReadOnly(true);
    LopNr->setAlignment(Qt::AlignRight);
    SetEditColor(LopNr, EditColor::Grey);
    auto *lopBox = new QVBoxLayout;
    lopBox->setSpacing(0);
    lopBox->addWidget(Label(QStringLiteral("Löp Nr"), LopNr));
    lopBox->addWidget(LopNr);
    vLay->addLayout(lopBox);
    SoekSammanButton = MakeButton(visa, QStringLiteral("&Sök"), "SoekSammanButton");
    vLay->addWidget(SoekSammanButton, 0, Qt::AlignBottom);
    // Added with stretch 1 at 137, so the room name takes the group's spare width.
    RumsNamnSammanst = MakeEdit(visa, "RumsNamnSammanst", 0);
    RumsNamnSammanst->setReadOnly(true);
    SetEditColor(RumsNamnSammanst, EditColor::Grey);
    auto *namnBox = new QVBoxLayout;
    namnBox->setSpacing(0);
    namnBox->addWidget(Label(QStringLiteral("Rumsnr och rumsnamn"), RumsNamnSammanst));
    namnBox->addWidget(RumsNamnSammanst);
    vLay->addLayout(namnBox, 1);
    UtskriftsButton =
        MakeButton(visa, QStringLiteral("&Print"), "UtskriftsButton", QStringLiteral("Utskrift"));
    SkrivAlltCheckBox = new QCheckBox(QStringLiteral("Skriv ut alla rum"), visa);
    SkrivAlltCheckBox->setObjectName(QStringLiteral("SkrivAlltCheckBox"));
    vLay->addWidget(UtskriftsButton, 0, Qt::AlignBottom);
    vLay->addWidget(SkrivAlltCheckBox, 0, Qt::AlignBottom);
    top->addWidget(visa, 1);

    auto *lw = Group(QStringLiteral("Ljudeffekt don"));
    auto *lwLay = Tight(new QHBoxLayout(lw), 4);
    LwDon = MakeEdit(lw, "LwDon", 0, 50);
    LwDon->setReadOnly(true);
    LwDon->setAlignment(Qt::AlignRight);
    SetEditColor(LwDon, EditColor::Grey);
    ResultDbDon = new QLabel(QStringLiteral("dB(A)"), lw);
    ResultDbDon->setObjectName(QStringLiteral("ResultDbDon"));
    lwLay->addWidget(LwDon);
    lwLay->addWidget(ResultDbDon);
    top->addWidget(lw);
    root->addLayout(top);

    SammanPages = new QTabWidget(this);
    SammanPages->setObjectName(QStringLiteral("SammanPages"));
    // 10 columns, 8 rows, 1 fixed row and no fixed column. Column 0 holds the row text, column 1
    // is blank in the heading, and columns 2–9 carry the eight bands (see 183–186).
    SammanIndatGrid = new StringGrid(10, 8, 1, 0);
    SammanIndatGrid->setObjectName(QStringLiteral("SammanIndatGrid"));
    SammanResultatGrid = new StringGrid(10, 8, 1, 0);
    SammanResultatGrid->setObjectName(QStringLiteral("SammanResultatGrid"));
    // No horizontal bar: fitColumns sizes the columns to the grid's width instead. It also keeps
    // heightForRows at 176 from adding a bar's height.
    for (StringGrid *g : {SammanIndatGrid, SammanResultatGrid})
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SammanPages->addTab(SammanIndatGrid, QStringLiteral("Indata"));
    // The chart below the result grid, which keeps every result row in sight (the last one
    // with the verdict above all); the chart takes the height that is left.
    auto *resultat = new QWidget;
    resultat->setObjectName(QStringLiteral("ResultatPage"));
    auto *resultatLay = Tight(new QVBoxLayout(resultat));
    ResultatChart = new BandChart;
    ResultatChart->setObjectName(QStringLiteral("ResultatChart"));
    ResultatChart->setMinimumHeight(120);
    // Fixed height for all eight rows; the chart, with stretch 1 and at least 120 pixels, takes
    // what is left.
    SammanResultatGrid->setFixedHeight(SammanResultatGrid->heightForRows(ResultRows));
    resultatLay->addWidget(SammanResultatGrid);
    resultatLay->addWidget(ResultatChart, 1);
    SammanPages->addTab(resultat, QStringLiteral("Resultat"));
    root->addWidget(SammanPages, 1);

    for (StringGrid *g : {SammanIndatGrid, SammanResultatGrid}) {
        g->setCell(0, 0, "Aktivitet");
        g->setCell(1, 0, "");
        for (int b = 0; b < 8; ++b)
            g->setCell(b + 2, 0, RoomBands[b]);
    }
    // Data cells (row ≥ 1 and column ≥ 1) are right-aligned in blue with 4 pixels of padding. The
    // heading row and the first column keep the default style.
    const CellStyle rightBlue{QColor(), QColor(Qt::blue), Qt::AlignRight | Qt::AlignVCenter, 4};
    SammanIndatGrid->setStyler(
        [rightBlue](int col, int row) { return row >= 1 && col >= 1 ? rightBlue : CellStyle{}; });
    // The styler reads the grid each time a cell is drawn, so the colours follow whatever
    // VisaResultat or showSummary last wrote.
    SammanResultatGrid->setStyler([this](int col, int row) {
        CellStyle s;
        const TextGrid &g = SammanResultatGrid->grid();
        // With the grid's eight rows, last is 7.
        const int last = g.rowCount() - 1;
        if (row >= 1 && col >= 1) {
            s.alignment = Qt::AlignRight | Qt::AlignVCenter;
            s.padding = 4;
        }
        // The row ≥ 1 test keeps the heading from being coloured if the grid ever had only its
        // heading row.
        if (row == last && row >= 1) {
            // The last row: a band with a margin ("-") green, a band still too loud red.
            auto margin = [&](int c) { return g.cell(c, row).find('-') != std::string::npos; };
            // Empty band cells keep the default colour.
            if (col >= 2 && col <= 9 && !g.cell(col, row).empty())
                s.text = margin(col) ? QColor(Qt::darkGreen) : QColor(Qt::red);
            // The row's first cell is green only when all eight band cells, columns 2–9, contain
            // '-'. An empty band cell has no '-', so it turns this cell red.
            if (col == 0) {
                bool all = true;
                for (int c = 2; c <= 9; ++c)
                    all = all && margin(c);
                s.text = all ? QColor(Qt::darkGreen) : QColor(Qt::red);
                s.padding = 2;
            }
        }
        return s;
    });

    connect(SummaryStepperUp, &QToolButton::clicked, this, [this] { ctx_.session.StepUp(); });
    connect(SummaryStepperDown, &QToolButton::clicked, this, [this] { ctx_.session.StepDown(); });
    connect(SoekSammanButton, &QPushButton::clicked, this, &SammanstallningPage::searchClicked);
    connect(UtskriftsButton, &QPushButton::clicked, this, &SammanstallningPage::printClicked);
}

// Input first: VisaIndata fills the input grid and returns the row that becomes current. LwDon is
// emptied, then set from the calculation's outcome. Both grids are redrawn and the chart is
// rebuilt from the written result grid before any message appears, so the dialogs show over the
// updated summary. Information messages come first, then the error if there is one.
TextSource SammanstallningPage::VisaSammanstallning(const TGeneralData &general,
                                                    const TRoomData &room, const TextGrid &dampning,
                                                    CalcState &state) {
    // VisaIndata
    const int last = aurelix::VisaIndata(room, SammanIndatGrid->grid());
    LwDon->clear();
    SammanIndatGrid->setCurrentCell(0, last);
    // VisaResultat
    const CalcOutcome out =
        aurelix::VisaResultat(general, room, dampning, ctx_.fmt, state, SammanResultatGrid->grid());
    LwDon->setText(QString::fromStdString(out.LwDon));
    ResultatChart->setData(ChartDataOf(room, SammanResultatGrid->grid(), ctx_.fmt));
    // Both grids were written through their TextGrid; the viewports are redrawn once, after both
    // are complete.
    SammanIndatGrid->repaintGrid();
    SammanResultatGrid->repaintGrid();
    for (const std::string &m : out.messages)
        ctx_.dialogs.information(QString::fromStdString(m));
    if (out.error)
        ctx_.dialogs.error(QString::fromStdString(*out.error));
    return out.errorSource;
}

namespace {

// Cell by cell, so the grid's view is told of every change.
void CopyCells(const TextGrid &from, TextGrid &to) {
    // The size is set before copying, so every setCell below is in range and rows the source lacks
    // are dropped.
    to.setColumnCount(from.columnCount());
    to.setRowCount(from.rowCount());
    for (int r = 0; r < from.rowCount(); ++r)
        for (int c = 0; c < from.columnCount(); ++c)
            to.setCell(c, r, from.cell(c, r));
}

} // namespace

// Shows the same cells, field and chart as VisaSammanstallning, but copies them from a finished
// result; no messages and no error source.
void SammanstallningPage::showSummary(const TRoomData &room, const RoomSummaryResult &summary) {
    CopyCells(summary.sammanIndatGrid, SammanIndatGrid->grid());
    CopyCells(summary.sammanResultatGrid, SammanResultatGrid->grid());
    SammanIndatGrid->setCurrentCell(0, summary.lastIndatRowWithText());
    LwDon->setText(QString::fromStdString(summary.LwDon));
    ResultatChart->setData(ChartDataOf(room, summary, ctx_.fmt));
    SammanIndatGrid->repaintGrid();
    SammanResultatGrid->repaintGrid();
}

void SammanstallningPage::clearSummary() {
    // Given 1, the first row below the heading; the fields and chart are emptied with the grids,
    // so no old value is left beside empty grids.
    SammanIndatGrid->grid().clearRows(1);
    SammanResultatGrid->grid().clearRows(1);
    LwDon->clear();
    ResultatChart->setData({});
}

bool SammanstallningPage::printAllRooms() const {
    return SkrivAlltCheckBox->isChecked();
}

void SammanstallningPage::setNumber(int nummer) {
    LopNr->setText(QString::number(nummer));
}

void SammanstallningPage::setRoomName(const QString &name) {
    RumsNamnSammanst->setText(name);
}

void SammanstallningPage::setFilterCaption(const QString &caption) {
    ResultDbDon->setText(caption);
}

// All three controls that move to another room switch together. This is why steppingEnabled can
// answer from the up button alone.
void SammanstallningPage::setSteppingEnabled(bool enabled) {
    SummaryStepperUp->setEnabled(enabled);
    SummaryStepperDown->setEnabled(enabled);
    SoekSammanButton->setEnabled(enabled);
}

bool SammanstallningPage::steppingEnabled() const {
    return SummaryStepperUp->isEnabled();
}

void SammanstallningPage::fitColumns() {
    // Ten columns, each as wide as "500 Hz" plus 10 pixels, with column 1 hidden and column 0
    // taking the rest. For example, if "500 Hz" measures 40 pixels, each of the eight band columns
    // gets 50.
    for (StringGrid *g : {SammanIndatGrid, SammanResultatGrid})
        g->fitFirstColumnToRest(10, g->textWidth(QStringLiteral("500 Hz")) + 10, 1);
}

} // namespace aurelix::ui
