#pragma once
// The frame of the catalogue window's small modal information windows: a body, a centred
// "OK" button that closes, and a place by one of the catalogue window's top corners.

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace aurelix::ui {

class InfoDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Corner { TopLeft, TopRight };
    InfoDialog(QWidget *anchor, Corner corner, const QString &caption);
    QPushButton *OKButton = nullptr;

  protected:
    QVBoxLayout *body() const { return body_; }
    // Adds the OK row under the body and fixes the window's size.
    void finish();
    void showEvent(QShowEvent *event) override;

  private:
    QWidget *anchor_;
    Corner corner_;
    QVBoxLayout *body_;
};

} // namespace aurelix::ui
