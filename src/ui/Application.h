#pragma once
// Start-up pieces shared by the program and the start-up benchmark: the display check, the
// Swedish translations of the toolkit's own texts, and the main window with its dialogs.

#include "ui/Dialogs.h"
#include "ui/MainWindow.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QApplication;

namespace aurelix::ui {

// On a desktop without a display the toolkit cannot start: the message that says so and how
// to run the program anyway. Empty when a display (or another platform) is available.
std::optional<QString> MissingDisplayMessage();

// The application style and the toolkit's Swedish texts (Ja, Nej, Avbryt, the file dialog).
void PrepareApplication(QApplication &app);

struct StartedWindow {
    std::unique_ptr<QtDialogs> dialogs;
    std::unique_ptr<MainWindow> window;
};
// The main window for the real machine: program folder of the running program, the
// system's number format and date, `arguments` as given after the program name.
StartedWindow CreateMainWindow(const QStringList &arguments);

} // namespace aurelix::ui
