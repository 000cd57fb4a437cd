#pragma once
// What the main window takes from its surroundings: the dialogs, the program folder, the
// number format, today's date, the command line and how programs and documents are started.

#include "core/NumberFormat.h"
#include "ui/Dialogs.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <vector>

class QLocale;

namespace aurelix::ui {

// The decimal separator of `locale`, and "," for the C/POSIX locale.
NumberFormat SystemNumberFormat(const QLocale &locale);

// What the window takes from its surroundings, so tests can run it in a temporary folder
// on a fixed date with scripted answers.
struct WindowEnv {
    Dialogs *dialogs = nullptr; // required
    QString programFolder;      // folder of the program file, no trailing separator
    // Where the user's files go when the program folder is read-only; empty: program folder.
    QString userFolder;                                   // Custom.aoi
    std::vector<std::filesystem::path> absorptionFolders; // *.aab, shipped ones first
    QString dialogStartFolder; // open dialogs with no project open and no library
    NumberFormat fmt = NumberFormat::comma();
    std::function<QString()> today; // today's date as written into a project (yyyy-MM-dd)
    QStringList arguments;          // command-line arguments after the program name
    // Starts an executable by its full path, without a shell and without waiting.
    std::function<bool(const QString &path)> startProgram;
    // Hands a document to the desktop's viewer.
    std::function<bool(const QString &path)> openDocument;

    QString userListFolder() const { return userFolder.isEmpty() ? programFolder : userFolder; }
    std::vector<std::filesystem::path> absorptionDataFolders() const {
        return absorptionFolders.empty()
                   ? std::vector<std::filesystem::path>{programFolder.toStdString()}
                   : absorptionFolders;
    }

    // The real machine: SystemNumberFormat of the system locale, today's date as
    // yyyy-MM-dd, QProcess and QDesktopServices.
    static WindowEnv System(Dialogs *dialogs, const QString &programFolder,
                            const QStringList &arguments);
};

} // namespace aurelix::ui
