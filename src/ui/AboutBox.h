#pragma once
// The about box "Om..": program icon, name, comment, maker lines and the version label.

#include <QDialog>

class QLabel;

namespace aurelix::ui {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget *parent = nullptr);
    QLabel *Version = nullptr;
};

// The program icon, drawn rather than loaded so the program needs no image files.
QIcon ProgramIcon();

} // namespace aurelix::ui
