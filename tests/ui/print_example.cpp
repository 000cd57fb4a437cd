// Prints a project from the window as a user does, through the real print dialog ("print to
// file", PDF) and the preview: ui_print_example OUT.pdf PROJECT.adi [ROOM | --all]. The
// dialogs are answered by a timer; the project is copied to a temporary folder first.

#include "ui/Application.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ui_print_example OUT.pdf PROJECT.adi [ROOM | --all]\n");
        return 2;
    }
    QApplication app(argc, argv);
    aurelix::ui::PrepareApplication(app);
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QTemporaryDir tmp;
    const QString copy = tmp.filePath(QFileInfo(QString::fromLocal8Bit(argv[2])).fileName());
    QFile::copy(QString::fromLocal8Bit(argv[2]), copy);
    auto started = aurelix::ui::CreateMainWindow({copy});
    aurelix::ui::MainWindow &form = *started.window;
    form.show();
    QApplication::processEvents();
    form.OpenStartProject();
    const QString which = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!which.isEmpty() && which != QLatin1String("--all"))
        form.session().StepTo(which.toInt());
    form.selectTab(aurelix::ui::MainWindow::TabSammanstallning);
    form.widget<QCheckBox>("SkrivAlltCheckBox")->setChecked(which == QLatin1String("--all"));

    // The user's answers: "print to file" under the chosen name, then print from the preview.
    QTimer answer;
    answer.setInterval(100);
    int previews = 0;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            if (auto *printers = dialog->findChild<QComboBox *>("printers"))
                printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            if (auto *name = dialog->findChild<QLineEdit *>("filename"))
                name->setText(out);
            dialog->accept();
        } else if (auto *preview = qobject_cast<QPrintPreviewDialog *>(modal)) {
            auto *pages = preview->findChild<QPrintPreviewWidget *>();
            std::printf("preview: %d pages\n", pages ? pages->pageCount() : 0);
            ++previews;
            if (pages)
                pages->print();
            preview->accept();
        }
    });
    answer.start();
    form.widget<QPushButton>("UtskriftsButton")->click();
    answer.stop();
    std::printf("%s (%s)\n", out.toLocal8Bit().constData(),
                previews > 0 && QFileInfo::exists(out) ? "written" : "not written");
    return previews > 0 && QFileInfo::exists(out) ? 0 : 1;
}
