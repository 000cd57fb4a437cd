#pragma once
// Texts between the widgets (QString) and the Qt-free modules (UTF-8 std::string).

#include <QString>

#include <string>

namespace aurelix::ui {

inline QString Q_(const std::string &s) {
    return QString::fromStdString(s);
}

inline std::string S_(const QString &s) {
    return s.toStdString();
}

} // namespace aurelix::ui
