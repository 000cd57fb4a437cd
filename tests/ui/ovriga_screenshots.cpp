// Renders "Övriga beräkningar" with a filled wall grid beside its diagram window (without
// and with "Visa terskurva") and the tab "Absoption" to PNG files for looking at them:
// ui_ovriga_screenshots OUTDIR, run from the program folder (beside Standard.aab).

#include "ui/AbsorptionPage.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/OvrigaBerakningarPage.h"
#include "ui/ReferenceCurveWindow.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

using namespace aurelix::ui;

namespace {

// Runs five passes of event processing, since one pass can post further events, so that layouts
// and repaints from earlier changes are done before a widget is grabbed.
void Settle() {
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
}

// Writes the strings into consecutive columns of the row, starting at column 0, through setCell
// rather than by typing.
void Fill(StringGrid *g, int row, const QStringList &cells) {
    for (int c = 0; c < cells.size(); ++c)
        g->setCell(c, row, cells[c].toStdString());
}

// The main window with the diagram window to its right.
void SaveBeside(QWidget &left, QWidget &right, const QString &file) {
    // The combined picture is as wide as both grabs plus an 8-pixel gap and as tall as the taller
    // one; for example 900 and 400 wide give 1308. The dark gray shows in the gap and under the
    // shorter grab.
    const QPixmap a = left.grab(), b = right.grab();
    QPixmap both(a.width() + b.width() + 8, std::max(a.height(), b.height()));
    both.fill(Qt::darkGray);
    QPainter p(&both);
    p.drawPixmap(0, 0, a);
    p.drawPixmap(a.width() + 8, 0, b);
    // The painter is ended before saving so that all drawing is in the pixmap.
    p.end();
    both.save(file);
}

} // namespace

int main(int argc, char *argv[]) {
    // Without OUTDIR it returns 2 before any application is created.
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_ovriga_screenshots OUTDIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    PrepareApplication(app);
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Creates the folder and any missing parents, and succeeds if it already exists.
    QDir().mkpath(out);
    auto main = CreateMainWindow({});
    MainWindow &form = *main.window;
    form.resize(900, 640);
    form.show();
    Settle();

    form.selectTab(MainWindow::TabOvrigt);
    auto *rw = form.widget<StringGrid>("RwGrid");
    Fill(rw, 1, {"Vägg", "", "12", "38", "44", "50", "54", "58", "60"});
    Fill(rw, 2, {"Dörr", "30", "2"});
    Fill(rw, 3, {"Fönster", "", "3", "25", "28", "22", "36", "40", "42"});
    // Enters row 1 at band column 3, so that the next move leaves that row from a band column.
    rw->setCurrentCell(3, 1);
    rw->setCurrentCell(3, 2); // fits the wall row
    rw->setCurrentCell(3, 3);
    rw->setCurrentCell(4, 2); // fits the window row
    form.ovrigaBerakningarPage()->RwCalcButtonClick();
    // Ends on the window row, so the diagram window opened below shows that row.
    rw->setCurrentCell(4, 3);
    auto *avst = form.widget<StringGrid>("AvstGrid");
    Fill(avst, 2, {"Fläkt tak", "10", "2", "", "80", "80", "80", "80", "80", "80", "80", "80"});
    Fill(avst, 3, {"Kylmaskin", "25", "4", "", "85", "84", "82", "80", "78", "74", "70", "66"});
    form.ovrigaBerakningarPage()->AvstCalcButtonClick();
    // Column 2 of the outdoor grid, where the directivity picture shows, so it is in the shot.
    avst->setCurrentCell(2, 3);
    form.widget<QCheckBox>("Ljudkurva")->setChecked(true);
    ReferenceCurveWindow *curve = form.ovrigaBerakningarPage()->referenceCurveWindow();
    Settle();
    SaveBeside(form, *curve, out + QStringLiteral("/ovriga-diagram.png"));
    curve->findChild<QCheckBox *>(QStringLiteral("TersCheckBox"))->setChecked(true);
    Settle();
    SaveBeside(form, *curve, out + QStringLiteral("/ovriga-diagram-ters.png"));
    form.widget<QCheckBox>("Ljudkurva")->setChecked(false);

    form.selectTab(MainWindow::TabAbsorption);
    auto *yt = form.widget<StringGrid>("YtGrid");
    // Four rows: row 0 and the three surface rows filled below.
    yt->grid().setRowCount(4);
    Fill(yt, 1, {"Golv, linoleum", "50", "0,02", "0,03", "0,03", "0,03", "0,03", "0,02"});
    Fill(yt, 2, {"Undertak, absorbent", "50", "0,45", "0,70", "0,85", "0,90", "0,90", "0,85"});
    Fill(yt, 3, {"Stol", "4", "0,05", "0,08", "0,10", "0,12", "0,14", "0,15"});
    yt->setCurrentCell(1, 1);
    form.absorptionPage()->CalcSabineClick();
    Settle();
    // Only the main window is grabbed for this picture.
    form.grab().save(out + QStringLiteral("/absorption.png"));
    return 0;
}
