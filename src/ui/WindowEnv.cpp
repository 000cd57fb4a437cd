// The real machine's surroundings of the main window.

#include "ui/WindowEnv.h"

#include <QDate>
#include <QDesktopServices>
#include <QLocale>
#include <QProcess>
#include <QUrl>

namespace aurelix::ui {

NumberFormat SystemNumberFormat(const QLocale &locale) {
    // A machine without a locale (C/POSIX: servers, containers, a fresh install) gets the
    // decimal comma our users' files hold; any other locale keeps its own separator.
    if (locale.language() == QLocale::C)
        return NumberFormat::comma();
    return NumberFormat{locale.decimalPoint() == QStringLiteral(",") ? ',' : '.'};
}

WindowEnv WindowEnv::System(Dialogs *dialogs, const QString &programFolder,
                            const QStringList &arguments) {
    WindowEnv env;
    env.dialogs = dialogs;
    env.programFolder = programFolder;
    env.arguments = arguments;
    env.fmt = SystemNumberFormat(QLocale::system());
    // One date form in every project file, whatever the machine's short date format.
    env.today = [] { return QDate::currentDate().toString(Qt::ISODate); };
    env.startProgram = [](const QString &path) {
        // A fixed path and no shell: nothing in the name is interpreted.
        return QProcess::startDetached(path, QStringList());
    };
    env.openDocument = [](const QString &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return env;
}

} // namespace aurelix::ui
