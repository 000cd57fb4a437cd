// Renders the catalogue window beside the main window's "Indata" tab, one PNG per catalogue
// tab: ui_catalogue_screenshots OUTDIR WIDTH HEIGHT PROJECT.adi [PROGRAMFOLDER]. The main
// window is WIDTH x HEIGHT on a screen of at least 1920 x 1080; the catalogue window stands
// where it would be placed. The project and its catalogues are copied to a temporary folder
// first, as changing tabs stores. The duct list is shown at 3 m, the bend list at 2 bends.

#include "ui/AllmannaIndataPage.h"
#include "ui/Application.h"
#include "ui/BendInfoWindow.h"
#include "ui/CatalogueWindow.h"
#include "ui/DimensionSearchWindow.h"
#include "ui/IndataPage.h"
#include "ui/LengthInfoWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/StringGrid.h"
#include "ui/TabWidget.h"
#include "ui/WindowEnv.h"

#include "components/ComponentDrop.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace aurelix::ui;

int main(int argc, char *argv[]) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: ui_catalogue_screenshots OUTDIR WIDTH HEIGHT PROJECT.adi [FOLDER]\n");
        return 2;
    }
    QApplication app(argc, argv);
    PrepareApplication(app);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int w = std::atoi(argv[2]);
    const int h = std::atoi(argv[3]);
    const QFileInfo source(QString::fromLocal8Bit(argv[4]));
    const QString programFolder = argc > 5 ? QString::fromLocal8Bit(argv[5])
                                           : QCoreApplication::applicationDirPath() + "/../bin";
    QTemporaryDir tmp;
    for (const char *ext : {".adi", ".am1", ".am2"}) {
        const QString from = source.path() + "/" + source.completeBaseName() + ext;
        QFile::copy(from, tmp.filePath(source.completeBaseName() + ext));
    }
    const QString copy = tmp.filePath(source.fileName());

    // The window of the real machine, but with the given program folder: its catalogue
    // window reads the duct and bend catalogues there.
    QtDialogs dialogs(nullptr);
    MainWindow form(
        WindowEnv::System(&dialogs, QDir(programFolder).absolutePath(), QStringList{copy}));
    form.resize(w, h);
    form.show();
    QApplication::processEvents();
    form.OpenStartProject();
    form.selectTab(MainWindow::TabIndata);

    // The main window's own catalogue window, loaded by the open.
    CatalogueWindow &catalogue = *form.catalogue().window();
    catalogue.setModalRunner([](QDialog &) {});
    catalogue.show();
    catalogue.LangdKanal->setText(QStringLiteral("3"));
    catalogue.BojAntal->setText(QStringLiteral("2"));

    const QRect screen(0, 0, std::max(1920, w), std::max(1080, h));
    QDir().mkpath(out);
    // The main window with the catalogue window where it would stand, on the desktop.
    auto saveBeside = [&](const QString &file) {
        const QPixmap mainShot = form.grab();
        const QPixmap catShot = catalogue.grab();
        const QPoint at = CatalogueWindow::PlaceBeside(QRect(QPoint(0, 0), mainShot.size()),
                                                       catShot.size() + QSize(2, 2), screen);
        const QRect both =
            QRect(QPoint(0, 0), mainShot.size()).united(QRect(at, catShot.size() + QSize(2, 2)));
        QPixmap canvas(both.size());
        canvas.fill(QColor(90, 110, 130)); // the desktop
        QPainter p(&canvas);
        p.drawPixmap(0, 0, mainShot);
        p.setPen(Qt::black);
        p.drawRect(QRect(at, catShot.size() + QSize(1, 1)));
        p.drawPixmap(at + QPoint(1, 1), catShot);
        p.end();
        canvas.save(file);
        std::printf("%s (catalogue %dx%d at %d,%d)\n", file.toLocal8Bit().constData(),
                    catShot.width(), catShot.height(), at.x(), at.y());
    };
    const char *names[] = {"1-don", "2-ljuddampare", "3-rak-kanal", "4-bojar"};
    for (int i = 0; i < catalogue.Tabs->count(); ++i) {
        catalogue.Tabs->setCurrentIndex(i);
        for (int k = 0; k < 5; ++k)
            QApplication::processEvents();
        saveBeside(
            QStringLiteral("%1/%2x%3-%4.png").arg(out).arg(w).arg(h).arg(QLatin1String(names[i])));
    }
    // A room built only by drops: the shown room emptied of its terminal and list, then a
    // terminal, a silencer, 3 m of lined duct and two bends placed, the list focused.
    {
        IndataPage *indata = form.indataPage();
        aurelix::TRoomData room = form.roomFromWindow();
        room.RumsNrNamn = "105 Konferens";
        room.DonFabrikat.clear();
        room.DonTypStorlek.clear();
        room.KorrDampn = {};
        room.KorrFaktor = {};
        for (auto &row : room.DampningsGrid)
            row = {};
        indata->showRoom(room, form.allmannaIndataPage()->systemIndex());
        using aurelix::CatalogueListKind;
        using aurelix::DropTarget;
        indata->dropFromCatalogue(CatalogueListKind::Terminals, 1, DropTarget::DonDataGrid, 2);
        indata->dropFromCatalogue(CatalogueListKind::Silencers, 1, DropTarget::DampningsGrid, 2);
        indata->dropFromCatalogue(CatalogueListKind::Ducts, 5, DropTarget::DampningsGrid, 3);
        indata->dropFromCatalogue(CatalogueListKind::Bends, 3, DropTarget::DampningsGrid, 4);
        catalogue.hide();
        form.activateWindow();
        form.widget<StringGrid>(QStringLiteral("DampningsGrid"))->setFocus();
        for (int k = 0; k < 10; ++k)
            QApplication::processEvents();
        std::printf("catalogue shown by the focus: %d\n", int(catalogue.isVisible()));
        saveBeside(QStringLiteral("%1/%2x%3-5-rum-av-drag.png").arg(out).arg(w).arg(h));
    }
    // The window alone, widened: the type column takes the extra width.
    catalogue.resize(820, 260);
    for (int i = 0; i < catalogue.Tabs->count(); ++i) {
        catalogue.Tabs->setCurrentIndex(i);
        for (int k = 0; k < 5; ++k)
            QApplication::processEvents();
        catalogue.grab().save(
            QStringLiteral("%1/wide-%2.png").arg(out).arg(QLatin1String(names[i])));
    }
    // The dimension search and the two information windows.
    catalogue.Tabs->setCurrentWidget(catalogue.RakKanal);
    catalogue.SokDimLabelClick();
    const std::pair<QWidget *, const char *> small[] = {
        {catalogue.dimensionSearch(), "dimension-search"},
        {catalogue.lengthInfo(), "length-info"},
        {catalogue.bendInfo(), "bend-info"}};
    for (const auto &[window, name] : small) {
        window->show();
        for (int k = 0; k < 5; ++k)
            QApplication::processEvents();
        window->grab().save(QStringLiteral("%1/%2.png").arg(out).arg(QLatin1String(name)));
        window->hide();
    }
    return 0;
}
