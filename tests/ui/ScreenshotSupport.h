#pragma once
// Shared by the programs that render windows to PNG files.

#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstdio>

namespace aurelix::ui::test {

// Shows `w`, lets it settle, saves it as `file` and prints the file's name.
inline void Save(QWidget &w, const QString &file) {
    w.show();
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
    w.grab().save(file);
    std::printf("%s\n", file.toLocal8Bit().constData());
}

} // namespace aurelix::ui::test
