/*
 * Turns each Dialogs call into a real Qt window, parented to parent_: message boxes through Ask
 * and Show, file dialogs through MakeDialog, and printing through PrintReportWithDialog. A filter
 * in the pipe-separated form is converted by NameFiltersFromVclFilter before a file dialog gets
 * it. DialogPrompts sits on top of any Dialogs: it turns std::string texts into QString and a Yes
 * answer into true.
 */
#include "ui/Dialogs.h"

#include "ui/ReportPrinting.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace aurelix::ui {

// Reads the parts in pairs of text and pattern. For example, "Indata filer (*.adi)|*.adi|Alla
// filer (*.*)|*.*" gives "Indata filer (*.adi)" and "Alla filer (*)". A last text without a
// pattern is dropped, and an empty filter gives an empty list.
QStringList NameFiltersFromVclFilter(const QString &filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        // The pattern list written in the text is cut off and rebuilt from the pattern part, so
        // the two always agree. A text without a parenthesis is kept untrimmed.
        const int paren = text.indexOf(QLatin1Char('('));
        if (paren >= 0)
            text = text.left(paren).trimmed();
        // Patterns separated by ';' are joined with spaces for Qt, and empty pieces, as in
        // "*.adi;;*.bak", are skipped.
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            // On this platform "*.*" would hide files without an extension.
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        out << QStringLiteral("%1 (%2)").arg(text, patterns.join(QLatin1Char(' ')));
    }
    return out;
}

namespace {

// Every result other than Yes or No, such as the Cancel button, maps to Answer::Cancel. The title
// is always "Bekräfta".
Answer Ask(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons,
           QMessageBox::Icon icon = QMessageBox::Question) {
    QMessageBox box(icon, QStringLiteral("Bekräfta"), text, buttons, parent);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void Show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

// The caller owns the returned dialog, and both callers hold it in a unique_ptr. An open dialog
// with mustExist accepts only existing files. Otherwise a new name can be typed, which
// openFileName then checks through confirmCreate.
QFileDialog *MakeDialog(QWidget *parent, const FileDialogRequest &r, QFileDialog::AcceptMode mode) {
    auto *dlg = new QFileDialog(parent, r.title, r.startFolder);
    // The toolkit's own dialog, so its texts follow the program's Swedish translation.
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    dlg->setAcceptMode(mode);
    dlg->setNameFilters(NameFiltersFromVclFilter(r.filter));
    if (mode == QFileDialog::AcceptOpen)
        dlg->setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    else
        dlg->setFileMode(QFileDialog::AnyFile);
    // Qt asks before replacing a file unless told not to, so this option is the inverse of
    // confirmOverwrite.
    dlg->setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    if (!r.fileName.isEmpty())
        dlg->selectFile(r.fileName);
    return dlg;
}

} // namespace

void QtDialogs::information(const QString &text) {
    Show(parent_, QMessageBox::Information, QStringLiteral("Information"), text);
}

void QtDialogs::warning(const QString &text) {
    Show(parent_, QMessageBox::Warning, QStringLiteral("Varning"), text);
}

void QtDialogs::error(const QString &text) {
    Show(parent_, QMessageBox::Critical, QStringLiteral("Fel"), text);
}

Answer QtDialogs::askYesNo(const QString &text) {
    return Ask(parent_, text, QMessageBox::Yes | QMessageBox::No);
}

Answer QtDialogs::askYesCancel(const QString &text) {
    return Ask(parent_, text, QMessageBox::Yes | QMessageBox::Cancel);
}

Answer QtDialogs::askYesNoCancel(const QString &text) {
    return Ask(parent_, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Warning);
}

QString QtDialogs::openFileName(const FileDialogRequest &request) {
    std::unique_ptr<QFileDialog> dlg(MakeDialog(parent_, request, QFileDialog::AcceptOpen));
    // Answering No to the create question shows the same dialog again, with its folder and filter
    // kept. Only Cancel, an empty selection or an accepted name ends the loop.
    while (dlg->exec() == QDialog::Accepted) {
        const QStringList files = dlg->selectedFiles();
        if (files.isEmpty())
            return QString();
        const QString name = files.first();
        if (!request.confirmCreate || QFileInfo::exists(name))
            return name;
        // A typed name that does not exist starts a new project, but only when the user
        // says so: a typing mistake must not create a file.
        if (askYesNo(QStringLiteral("%1\nFilen finns inte.\nVill du skapa filen?")
                         .arg(QFileInfo(name).fileName())) == Answer::Yes)
            return name;
    }
    return QString();
}

// There is no existence check here: the name comes back as typed or chosen.
QString QtDialogs::saveFileName(const FileDialogRequest &request) {
    std::unique_ptr<QFileDialog> dlg(MakeDialog(parent_, request, QFileDialog::AcceptSave));
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty())
        return QString();
    return dlg->selectedFiles().first();
}

bool QtDialogs::printReport(const ReportDrawing &draw) {
    return PrintReportWithDialog(parent_, draw);
}

void QtDialogs::beep() {
    QApplication::beep();
}

void DialogPrompts::information(const std::string &text) {
    dialogs_->information(QString::fromStdString(text));
}

void DialogPrompts::error(const std::string &text) {
    dialogs_->error(QString::fromStdString(text));
}

// No and Cancel both become false.
bool DialogPrompts::askYesNo(const std::string &text) {
    return dialogs_->askYesNo(QString::fromStdString(text)) == Answer::Yes;
}

} // namespace aurelix::ui
