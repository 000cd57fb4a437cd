// The fixed texts of the eleven grids and their column widths, which follow the window's
// size: band columns keep a width that fits their heading and one text column takes the rest.

#include "ui/TForm1.h"
#include "ui/TabWidget.h"

#include "core/Attenuation.h"
#include "core/FanSound.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace aurelix::ui {

namespace {

// Eight octave bands from 63 Hz to 8 kHz for the room grids; WallBands holds six bands from 125 to
// 4000 Hz for walls and surfaces.
const char *const RoomBands[] = {"63 Hz", "125 Hz", "250 Hz", "500 Hz",
                                 "1 kHz", "2 kHz",  "4 kHz",  "8 kHz"};
const char *const WallBands[] = {"125 Hz", "250 Hz", "500 Hz", "1000 Hz", "2000 Hz", "4000 Hz"};

// Writes the texts into consecutive columns of one row. For example, Row(g, 1, 2, {"dB(A)",
// "l/s"}) fills cells (2,1) and (3,1); setCell takes column first.
void Row(StringGrid *g, int row, int firstCol, std::initializer_list<const char *> texts) {
    int c = firstCol;
    for (const char *t : texts)
        g->setCell(c++, row, t);
}

} // namespace

void TForm1::Gridar() {
    Row(DonDataGrid, 0, 0, {"Fabrikat", "Typ-Storlek", "Lw", "Flöde", "Strypn", "Min.", "Max."});
    // The units start at column 2 so they sit under "Lw" through "Max.".
    Row(DonDataGrid, 1, 2, {"dB(A)", "l/s", "Pa", "Pa", "Pa"});

    Row(KorrektionGrid, 0, 0, {"Frekvens"});
    // Column 0 carries the row labels, and the eight bands fill columns 1 to 8 of row 0.
    KorrektionGrid->setCell(0, 1, "Dämpn.");
    KorrektionGrid->setCell(0, 2, "Korr. om ej dB(A)");
    for (int b = 0; b < 8; ++b)
        KorrektionGrid->setCell(b + 1, 0, RoomBands[b]);

    for (int b = 0; b < 8; ++b) {
        FlaktDataGrid->setCell(b, 0, RoomBands[b]);
        AMCAGrid->setCell(b, 0, RoomBands[b]);
        AMCAGrid->setCell(b, 1, AmcaCorrections[b]);
    }

    SetDampningsGridHeadings(DampningsGrid->grid());

    for (StringGrid *g : {SammanIndatGrid, SammanResultatGrid}) {
        g->setCell(0, 0, "Aktivitet");
        // Column 1 has an empty heading and the bands take columns 2 to 9. KolumnBredd gives
        // column 1 the remaining width in these two grids.
        g->setCell(1, 0, "");
        for (int b = 0; b < 8; ++b)
            g->setCell(b + 2, 0, RoomBands[b]);
    }

    Row(RwGrid, 0, 0, {"Ytnamn", "Rw dB", "Yta m2"});
    for (int b = 0; b < 6; ++b)
        RwGrid->setCell(b + 3, 0, WallBands[b]);
    RwGrid->setCell(9, 0, "Fel");
    RwGrid->setCell(0, 1, "Vägg");
    // The last row is found through rowCountTotal, so the grid's row count must already be set.
    RwGrid->setCell(0, RwGrid->rowCountTotal() - 1, "Resultat Rw");

    Row(AvstGrid, 0, 0,
        {"Källa", "Avst.", "Riktn.", "Riktn.", "63", "125", "250", "500", "1000", "2000", "4000",
         "8000"});
    Row(AvstGrid, 1, 0, {"Namn", "m", "faktor", "korr."});
    for (int c = 4; c < 12; ++c)
        AvstGrid->setCell(c, 1, "Hz");
    AvstGrid->setCell(0, AvstGrid->rowCountTotal() - 1, "Resultat dB");

    Row(YtGrid, 0, 0, {"Namn yta / föremål", "m2 / st"});
    Row(AbsorpGrid, 0, 0, {"Absorptionsfaktorer per m2 alternativt per st", "Nr"});
    for (int b = 0; b < 6; ++b) {
        YtGrid->setCell(b + 2, 0, WallBands[b]);
        AbsorpGrid->setCell(b + 2, 0, WallBands[b]);
    }
}

// Some widths are measured from heading texts already in the cells, so Gridar and
// SetDampningsGridHeadings must have run first.
void TForm1::KolumnBredd() {
    const int L = StringGrid::LineWidth;
    auto tw = [](StringGrid *g, const char *t) { return g->textWidth(QString::fromUtf8(t)); };
    auto S = [](StringGrid *g) {
        const int sb = qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The right edge is reserved: the scroll bar's extent plus 3 px when a vertical bar shows,
        // otherwise 3 px.
        return g->hasVerticalScrollBar() ? sb + 3 : 3;
    };
    // Columns of width `w`, the one at `hidden` (if above 0) at no width, and the first
    // column taking what the others leave.
    auto firstTakesTheRest = [&](StringGrid *g, int columns, int w, int hidden) {
        std::vector<int> widths(columns, w);
        int shown = columns - 1;
        if (hidden > 0) {
            widths[hidden] = 0;
            --shown;
        }
        // The first column gets what is left. Example: width 600, 10 columns of 50, column 1
        // hidden: shown is 8, so widths[0] = 600 − 400 − 10·L − S(g). Passing hidden 0 hides
        // nothing, because column 0 is overwritten here anyway.
        widths[0] = g->width() - shown * w - 10 * L - S(g);
        g->setColumnWidthsVcl(widths);
    };

    {
        StringGrid *g = DonDataGrid;
        const int W = g->width(), C = g->colCount();
        const int w4 = tw(g, "Strypn") + 15;
        // Five columns take the width of "Strypn" plus 15, and the rest R is split between the two
        // text columns. Example: W 700, w4 60, C 7, L 1 gives R = 393, so w0 = 196 and the second
        // column gets 194.
        const int R = W - 5 * w4 - C * L;
        const int w0 = R / 2;
        g->setColumnWidthsVcl({w0, R - w0 - 3, w4, w4, w4, w4, w4});
    }
    {
        StringGrid *g = KorrektionGrid;
        const int W = g->width(), C = g->colCount();
        const int w1 = tw(g, "500 Hz") + 10;
        std::vector<int> w(9, w1);
        // The eight band columns fit "500 Hz", and column 0 takes the rest less 5 px.
        w[0] = W - 8 * w1 - C * L - 5;
        g->setColumnWidthsVcl(w);
    }
    for (StringGrid *g : {FlaktDataGrid, AMCAGrid}) {
        const int W = g->width();
        // Each column gets an equal eighth less a line width. Column 0 absorbs what the integer
        // division leaves. Example: W 805 gives a = 100 and column 0 = 105.
        const int a = W / 8;
        std::vector<int> w(8, a - L);
        w[0] = W - 7 * a - 5;
        g->setColumnWidthsVcl(w);
    }
    {
        StringGrid *g = DampningsGrid;
        const int W = g->width(), C = g->colCount();
        // The band width is measured from the text in cell (5,1), and column 1 takes the rest.
        const int w5 = g->textWidth(QString::fromStdString(g->cell(5, 1))) + 10;
        std::vector<int> w(10, w5);
        w[0] = g->textWidth(QString::fromStdString(g->cell(0, 0))) + 10;
        int others = 0;
        for (int c = 0; c < 10; ++c)
            if (c != 1)
                others += w[c];
        w[1] = W - others - C * L - S(g);
        g->setColumnWidthsVcl(w);
    }
    for (StringGrid *g : {SammanIndatGrid, SammanResultatGrid})
        firstTakesTheRest(g, 10, tw(g, "500 Hz") + 10, 1);
    firstTakesTheRest(RwGrid, 10, tw(RwGrid, "2000 Hz") + 10, 9);
    {
        StringGrid *g = AvstGrid;
        const int W = g->width(), C = g->colCount();
        // Columns 1 and 2 fit the "Riktn." heading, the band columns fit the heading of column 11,
        // and column 3 is given no width.
        const int w2 = g->textWidth(QString::fromStdString(g->cell(2, 0))) + 10;
        const int w11 = g->textWidth(QString::fromStdString(g->cell(11, 0))) + 10;
        std::vector<int> w(12, w11);
        w[1] = w2;
        w[2] = w2;
        w[3] = 0;
        int sum = 0;
        for (int c = 1; c < 12; ++c)
            sum += w[c];
        w[0] = W - sum - C * L - S(g);
        g->setColumnWidthsVcl(w);
    }
    auto heading = [](StringGrid *g, int col) {
        return g->textWidth(QString::fromStdString(g->cell(col, 0))) + 10;
    };
    firstTakesTheRest(YtGrid, 8, heading(YtGrid, 7), 0);
    // AbsorpGrid hides column 1 ("Nr"), while YtGrid passes 0 and so shows all eight columns.
    firstTakesTheRest(AbsorpGrid, 8, heading(AbsorpGrid, 7), 1);
}

void TForm1::FormConstrainedResize() {
    TabBar *bar = tabs_->bar();
    const int n = tabs_->count();
    // Each tab gets an equal share, for example 800 px over 8 tabs gives 99. With no tabs the
    // width is 0, which avoids dividing by zero.
    int width = n > 0 ? tabs_->width() / n - 1 : 0;
    // A caption wider than its share gives every tab its natural width.
    for (int i = 0; i < n; ++i) {
        if (bar->naturalWidth(i) > width) {
            width = 0;
            break;
        }
    }
    bar->setTabWidth(width);
    // Grid widths follow the window, so the column widths are computed again on every resize.
    KolumnBredd();
    AvstGrid->repaintGrid();
}

} // namespace aurelix::ui
