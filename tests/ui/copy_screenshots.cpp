// Renders the copy window (the worked example's project listed) and the folder chooser of
// "Radera Bibl" to PNG files: ui_copy_screenshots OUTDIR. Everything lies in a temporary
// folder.

#include "ScreenshotSupport.h"

#include "ui/Application.h"
#include "ui/CopyRoomWindow.h"
#include "ui/FilhanteringPage.h"
#include "ui/LibraryFolderDialog.h"
#include "ui/MainWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

using namespace aurelix;

using ui::test::Save;

// Takes the output folder as its only argument; without it, main prints the usage line and exits
// with 2.
int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_copy_screenshots OUTDIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // The project and the library folders are created in a QTemporaryDir, which is removed when
    // main returns.
    QTemporaryDir tmp;
    // Entry 5 has an empty name and space, so the listing also shows a room without them.
    const char *names[] = {"101 Kontor", "102 Kontor", "103 Mötesrum", "104 Korridor",
                           "105 Pentry", "",           "107 Förråd",   "108 Omklädning"};
    const char *spaces[] = {"Kontor", "Kontor", "Möte", "Korridor", "Pentry", "", "Förråd", "WC"};
    std::vector<TRoomData> rooms;
    for (int i = 0; i < 8; ++i) {
        TRoomData r = support::FilledExampleRoom(names[i]);
        r.Utrymme = spaces[i];
        rooms.push_back(r);
    }
    const QString project = tmp.filePath(QStringLiteral("Kontorshus.adi"));
    support::WriteProject(project.toStdString(), support::ExampleGeneral(), rooms);
    // These subfolders of Bibl are what the folder chooser lists in its screenshot.
    for (const char *f : {"Bibl/Gamla projekt", "Bibl/Hus 2024", "Bibl/Skolan", "Bibl/Tomt"})
        QDir(tmp.path()).mkpath(QString::fromUtf8(f));

    auto main = ui::CreateMainWindow({});
    main.window->show();
    auto *copy = main.window->findChild<ui::CopyRoomWindow *>(QStringLiteral("CopyRoomWindow"));
    copy->showWindow();
    // Lists the project directly, without going through the open dialog.
    copy->HamtaRumsData(project);
    Save(*copy, out + QStringLiteral("/copy-room-window.png"));
    // Keeps the height and widens to 600 for a second shot of the widened columns.
    copy->resize(600, copy->height());
    Save(*copy, out + QStringLiteral("/copy-room-window-wide.png"));

    ui::LibraryFolderDialog *chooser = main.window->filhanteringPage()->libraryFolderDialog();
    chooser->prepareDelete();
    chooser->setDirectory(tmp.filePath(QStringLiteral("Bibl")));
    Save(*chooser, out + QStringLiteral("/library-folder-dialog.png"));
    // The second chooser shot shows the file system root instead of Bibl.
    chooser->setDirectory(QDir::rootPath());
    Save(*chooser, out + QStringLiteral("/library-folder-dialog-root.png"));
    return 0;
}
