// Renders every tab of the main window to PNG files: ui_screenshots OUTDIR WIDTH HEIGHT
// [PROJECT]. The project is copied to a temporary folder first, as changing tabs stores.

#include "ui/AllmannaIndataPage.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/IndataPage.h"
#include "ui/MainWindow.h"
#include "ui/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[]) {
    // With fewer than three arguments, the usage line is printed and the program exits with 2
    // before any Qt object exists.
    if (argc < 4) {
        std::fprintf(stderr, "usage: ui_screenshots OUTDIR WIDTH HEIGHT [PROJECT.adi]\n");
        return 2;
    }
    QApplication app(argc, argv);
    aurelix::ui::PrepareApplication(app);
    const QString out = QString::fromLocal8Bit(argv[1]);
    // atoi gives 0 for text that is not a number, so the window would be resized to zero.
    const int w = std::atoi(argv[2]);
    const int h = std::atoi(argv[3]);
    // The temporary folder and the copy in it are removed when tmp goes out of scope at the end of
    // main.
    QTemporaryDir tmp;
    QStringList args;
    // Only the copy is passed on, so storing on tab changes never touches the file that was given.
    if (argc > 4) {
        const QString copy = tmp.filePath(QFileInfo(QString::fromLocal8Bit(argv[4])).fileName());
        QFile::copy(QString::fromLocal8Bit(argv[4]), copy);
        args << copy;
    }
    auto main = aurelix::ui::CreateMainWindow(args);
    aurelix::ui::MainWindow &form = *main.window;
    form.resize(w, h);
    form.show();
    // Processing events first lets the shown window lay itself out before the project opens.
    QApplication::processEvents();
    form.OpenStartProject();
    QDir().mkpath(out);
    const char *names[] = {"1-filhantering",    "2-allmanna", "3-indata",
                           "4-sammanstallning", "5-ovriga",   "6-absoption"};
    for (int i = 0; i < form.widget<QTabWidget>("Tabs")->count(); ++i) {
        form.selectTab(aurelix::ui::MainWindow::Tab(i));
        // Several rounds of event processing let deferred layout and painting finish before the
        // grab.
        for (int k = 0; k < 5; ++k)
            QApplication::processEvents();
        const QString file = QStringLiteral("%1/%2x%3-%4.png")
                                 .arg(out)
                                 .arg(w)
                                 .arg(h)
                                 .arg(QString::fromLatin1(names[i]));
        form.grab().save(file);
        QWidget *page = form.widget<QTabWidget>("Tabs")->currentWidget();
        // For a scrolled page the inner widget is measured, not the viewport, so the printed sizes
        // describe the real content.
        if (auto *area = qobject_cast<QScrollArea *>(page))
            page = area->widget();
        std::printf("page %d: shown %dx%d, needs %dx%d\n", i, page->width(), page->height(),
                    page->minimumSizeHint().width(), page->minimumSizeHint().height());
        std::printf("%s\n", file.toLocal8Bit().constData());
    }
    // The guidance tables over "Allmänna Indata".
    form.selectTab(aurelix::ui::MainWindow::TabAllmIndata);
    // Ticking Ljudtabell brings up the guidance tables, which are saved as a separate file.
    form.widget<QCheckBox>("Ljudtabell")->setChecked(true);
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
    form.grab().save(QStringLiteral("%1/%2x%3-2b-tabell.png").arg(out).arg(w).arg(h));
    return 0;
}
