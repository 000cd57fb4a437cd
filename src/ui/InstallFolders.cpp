/*
 * Finds the program folder from the executable's directory. Unless that folder takes the user's
 * files, it picks per-user folders: the writable app-data location, and the documents folder,
 * falling back to home. ChooseUserFolders then sets env's user folder, absorption folders and
 * dialog start folder.
 */
#include "ui/InstallFolders.h"

#include "project/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace aurelix::ui {

QString RunningProgramFolder() {
    const auto folder =
        ProgramFolderFor(QCoreApplication::applicationDirPath().toStdString()).string();
    return QString::fromStdString(folder);
}

void UseUserFolders(WindowEnv &env, const QString &executableFolder) {
    const std::filesystem::path program = env.programFolder.toStdString();
    if (ProgramFolderTakesUserFiles(program, executableFolder.toStdString()))
        return;
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An app-data path that cannot be created is cleared and passed on empty.
    if (!data.isEmpty() && !QDir().mkpath(data))
        data.clear();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    const UserFolders f =
        ChooseUserFolders(program, false, data.toStdString(), documents.toStdString());
    env.userFolder = QString::fromStdString(f.userList.string());
    env.absorptionFolders = f.absorptionData;
    env.dialogStartFolder = QString::fromStdString(f.openDialogStart.string());
}

} // namespace aurelix::ui
