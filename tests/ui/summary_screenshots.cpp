// Renders the summary tab, the overview of all rooms and the room-search dialog to PNG files
// for looking at them: ui_summary_screenshots OUTDIR PROJECT.adi [ROOM]. The project is
// copied to a temporary folder first, as changing tabs stores. The dialog is shown as it is
// after a name search with several matches ("kontor").

#include "ui/AllmannaIndataPage.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/ProjectOverviewWindow.h"
#include "ui/ResultCommands.h"
#include "ui/RoomSearchDialog.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void Settle() {
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ui_summary_screenshots OUTDIR PROJECT.adi [ROOM]\n");
        return 2;
    }
    QApplication app(argc, argv);
    aurelix::ui::PrepareApplication(app);
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir tmp;
    const QString copy = tmp.filePath(QFileInfo(QString::fromLocal8Bit(argv[2])).fileName());
    QFile::copy(QString::fromLocal8Bit(argv[2]), copy);
    auto main = aurelix::ui::CreateMainWindow({copy});
    aurelix::ui::MainWindow &form = *main.window;
    form.show();
    Settle();
    form.OpenStartProject();
    if (argc > 3)
        form.session().StepTo(std::atoi(argv[3]));
    form.selectTab(aurelix::ui::MainWindow::TabSammanstallning);
    for (int page = 0; page < 2; ++page) {
        form.widget<QTabWidget>("SammanPages")->setCurrentIndex(page);
        Settle();
        const QString file =
            QStringLiteral("%1/summary-%2.png").arg(out, page == 0 ? "indata" : "resultat");
        form.grab().save(file);
        std::printf("%s\n", file.toLocal8Bit().constData());
    }

    // "Översikt" beside "Sök fel": the overview of every room, as the window opens it.
    form.widget<QPushButton>("OeversiktButton")->click();
    Settle();
    if (QWidget *overview = form.resultCommands()->overview()) {
        const QString file = QStringLiteral("%1/overview-from-window.png").arg(out);
        overview->grab().save(file);
        std::printf("%s\n", file.toLocal8Bit().constData());
        overview->close();
    }

    // The search dialog: a name search, then the choice among the matches.
    aurelix::ui::RoomSearchDialog &dlg = *form.roomSearchDialog();
    int showing = 0;
    dlg.setRunner([&](aurelix::ui::RoomSearchDialog &d) {
        if (showing++ == 0) {
            d.RumsNamn->setEditText(QStringLiteral("kontor"));
            return int(QDialog::Accepted);
        }
        d.move(d.screen()->availableGeometry().center() - d.rect().center());
        d.show();
        Settle();
        const QString file = QStringLiteral("%1/search-dialog.png").arg(out);
        d.grab().save(file);
        std::printf("%s\n", file.toLocal8Bit().constData());
        d.RumsNamnFunnet->showPopup();
        Settle();
        // The open list is a window of its own: the screen shows both.
        const QString popupFile = QStringLiteral("%1/search-dialog-list.png").arg(out);
        QGuiApplication::primaryScreen()->grabWindow(0).save(popupFile);
        std::printf("%s\n", popupFile.toLocal8Bit().constData());
        d.RumsNamnFunnet->hidePopup();
        d.hide();
        return int(QDialog::Rejected);
    });
    form.widget<QPushButton>("SoekSammanButton")->click();
    return 0;
}
