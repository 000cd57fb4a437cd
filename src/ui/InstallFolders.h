#pragma once
// The folders of the real machine: the program folder found from the program file, and where
// the user's own files go when that folder is read-only (an installed program).

#include "ui/WindowEnv.h"

#include <QString>

namespace aurelix::ui {

// The program folder of the running program (share/aurelix of an installation, or the
// program's own folder).
QString RunningProgramFolder();

// Fills the user folders of `env` for its program folder and the program file's folder:
// nothing changes when the program folder takes the user's files (a writable build tree or
// portable copy); otherwise the user list and the user's absorption data go to the
// application data folder (created here) and open dialogs start in the documents folder.
void UseUserFolders(WindowEnv &env, const QString &executableFolder);

} // namespace aurelix::ui
