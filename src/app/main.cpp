// aurelix: the desktop program. An optional argument names a project to open (created
// when missing).

#include "ui/Application.h"
#include "ui/SplashWindow.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[]) {
    if (const auto message = aurelix::ui::MissingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aurelix"));
    // The desktop file's name, so the window is matched with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("aurelix"));
    aurelix::ui::PrepareApplication(app);
    auto splash = std::make_unique<aurelix::ui::SplashWindow>();
    splash->showNow();
    auto main = aurelix::ui::CreateMainWindow(app.arguments().mid(1));
    splash.reset(); // the main window is built
    main.window->show();
    return app.exec();
}
