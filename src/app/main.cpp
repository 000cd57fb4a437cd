// aurelix: the desktop program. An optional argument names a project to open (created
// when missing).

#include "ui/Application.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (const auto message = aurelix::ui::MissingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aurelix"));
    aurelix::ui::PrepareApplication(app);
    auto main = aurelix::ui::CreateMainWindow(app.arguments().mid(1));
    main.window->show();
    return app.exec();
}
